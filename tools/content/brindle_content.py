#!/usr/bin/env python3
"""Writes the game's content under assets/Resources from the tables in this folder.

    tools/content/brindle_content.py             regenerate assets/Resources in place
    tools/content/brindle_content.py --out DIR   write into DIR instead
    tools/content/brindle_content.py --prune     in place, and remove the files that no table makes
    tools/content/brindle_content.py --check     regenerate in memory and compare with assets/Resources; exits 1
                                                 naming every file that differs, is missing or is not generated

Each generator module in MODULES has a build(out) function that hands its files to the Writer (writer.py). The
run is deterministic: the same tables give the same bytes, on any machine.
"""

import argparse
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
RESOURCES = os.path.join(REPO, "assets", "Resources")

# The generator modules, in the order they run. Each is a module of this folder with build(out).
MODULES = ["hub_data", "scene"]

sys.path.insert(0, HERE)
from writer import Writer  # noqa: E402


def generate():
    out = Writer()
    for name in MODULES:
        importlib.import_module(name).build(out)
    return out


def existing_files(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return found


def check(out, root):
    problems = []
    on_disk = existing_files(root)
    for path in sorted(out.files):
        if path not in on_disk:
            problems.append(f"missing: {path}")
        else:
            with open(os.path.join(root, path), "rb") as f:
                if f.read() != out.files[path]:
                    problems.append(f"stale: {path}")
    for path in sorted(on_disk - set(out.files)):
        problems.append(f"not generated: {path}")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", help="the folder to write into (default: assets/Resources)")
    parser.add_argument("--check", action="store_true", help="compare with the committed content instead")
    parser.add_argument("--prune", action="store_true", help="remove files under the output that no table makes")
    args = parser.parse_args()

    out = generate()
    root = args.out or RESOURCES
    if args.check:
        problems = check(out, root)
        for line in problems:
            print(line)
        if problems:
            print(f"content: {len(problems)} file(s) differ from what tools/content/brindle_content.py makes;"
                  " run it and commit the result")
            return 1
        print(f"content: {len(out.files)} files up to date")
        return 0
    out.write_to(root)
    if args.prune:
        # Files that no table makes any more are removed, so the folder is exactly the tables' output.
        for path in sorted(existing_files(root) - set(out.files)):
            os.remove(os.path.join(root, path))
    print(f"content: {len(out.files)} files written to {root}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
