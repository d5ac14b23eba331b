#!/usr/bin/env python3
"""Writes the game's content under assets/Resources from the tables in this folder.

    tools/content/brindle_content.py             regenerate assets/Resources in place
    tools/content/brindle_content.py --out DIR   write into DIR instead
    tools/content/brindle_content.py --prune     in place, and remove the files that no table makes
    tools/content/brindle_content.py --check     regenerate in memory and compare with assets/Resources; exits 1
                                                 naming every file that differs, is missing or is not generated
    ... --only PREFIX [PREFIX ...]               limit the run to the paths that start with one of the prefixes

Each generator module in MODULES has a build(out) function that hands its files to the Writer (writer.py). The
run is deterministic: the same tables give the same bytes, on any machine. Nothing is written unless every module
has run to its end, so a failing table leaves the folder as it was.

--prune lists every file it removes. It removes only regular files below the output folder (a symbolic link is
never followed out of it), and only after every generated file is written; it cannot be combined with --only,
since a partial run would take everything outside the prefixes for files no table makes.
"""

import argparse
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
RESOURCES = os.path.join(REPO, "assets", "Resources")

# The generator modules, in the order they run. Each is a module of this folder with build(out); a later issue
# adds its own module here.
MODULES = ["levels", "level_scenes", "targets", "ads", "project", "hub_data", "scene", "pictures", "materials", "sounds",
           "sound_player", "money", "screens", "grindables", "grinders", "buttons",
           "cannons", "target_models", "effects", "rack"]

sys.path.insert(0, HERE)
from writer import Writer  # noqa: E402


def generate(modules=None):
    out = Writer()
    for name in MODULES if modules is None else modules:
        importlib.import_module(name).build(out)
    return out


def existing_files(root):
    found = set()
    for folder, _, names in os.walk(root):
        for name in names:
            found.add(os.path.relpath(os.path.join(folder, name), root).replace(os.sep, "/"))
    return found


def selected(path, only):
    return not only or any(path.startswith(prefix) for prefix in only)


def check(out, root, only=None):
    """The differences between the generated files and the folder, one line each, in path order."""
    problems = []
    on_disk = {path for path in existing_files(root) if selected(path, only)}
    generated = {path for path in out.files if selected(path, only)}
    for path in sorted(generated):
        if path not in on_disk:
            problems.append(f"missing: {path}")
        else:
            with open(os.path.join(root, path), "rb") as f:
                if f.read() != out.files[path]:
                    problems.append(f"stale: {path}")
    for path in sorted(on_disk - generated):
        problems.append(f"not generated: {path}")
    return problems


def prune(out, root):
    """Removes the regular files below root that no table makes, and the folders that leaves empty."""
    removed = []
    for path in sorted(existing_files(root) - set(out.files)):
        full = os.path.join(root, path)
        if os.path.islink(full) or not os.path.isfile(full):
            continue
        os.remove(full)
        removed.append(path)
    # Deepest folders first, so a folder whose only content was an emptied folder goes too.
    for folder in sorted((folder for folder, _, _ in os.walk(root)), reverse=True):
        if folder != root and not os.path.islink(folder) and not os.listdir(folder):
            os.rmdir(folder)
    return removed


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", help="the folder to write into (default: assets/Resources)")
    parser.add_argument("--check", action="store_true", help="compare with the committed content instead")
    parser.add_argument("--prune", action="store_true", help="remove files under the output that no table makes")
    parser.add_argument("--only", nargs="+", metavar="PREFIX", help="limit the run to paths with these prefixes")
    args = parser.parse_args(argv)
    if args.prune and args.only:
        parser.error("--prune removes every file no table makes, so it runs only over the whole output")
    if args.prune and args.check:
        parser.error("--check compares and never changes a file; run --prune on its own")

    out = generate()
    root = args.out or RESOURCES
    if args.check:
        problems = check(out, root, args.only)
        for line in problems:
            print(line)
        if problems:
            print(f"content: {len(problems)} file(s) differ from what tools/content/brindle_content.py makes;"
                  " run it (a file that no table makes: add its table, or remove it with --prune) and commit the"
                  " result")
            return 1
        print(f"content: {sum(selected(p, args.only) for p in out.files)} files up to date")
        return 0
    out.write_to(root, [path for path in out.files if selected(path, args.only)])
    if args.prune:
        for path in prune(out, root):
            print(f"removed: {path}")
    print(f"content: {sum(selected(p, args.only) for p in out.files)} files written to {root}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
