"""The content writer: every generator module hands its files to one Writer, which keeps them in memory until the
whole run has succeeded and then writes them under the output folder in a stable format.

A path is relative to the resources folder and carries its extension ("Data/Gui/Data_Gui.json"). Writing the
same path twice is an error, so two tables can never silently fight over one file.
"""

import json
import math
import os

# JSON values whose one-line form fits in this many characters stay on one line; longer ones are broken up, one
# member or element a line. The rule only depends on the value, so the same tables give the same bytes.
INLINE_WIDTH = 100


def _scalar(value):
    if value is None:
        return "null"
    if value is True:
        return "true"
    if value is False:
        return "false"
    if isinstance(value, int):
        return str(value)
    if isinstance(value, float):
        if not math.isfinite(value):
            raise ValueError(f"a JSON number must be finite, not {value}")
        if value == int(value) and abs(value) < 1e15:
            return str(int(value))
        return repr(value)
    if isinstance(value, str):
        return json.dumps(value, ensure_ascii=False)
    raise TypeError(f"no JSON form for {type(value).__name__}")


def _inline(value):
    if isinstance(value, dict):
        return "{" + ", ".join(f"{_scalar(str(k))}: {_inline(v)}" for k, v in value.items()) + "}"
    if isinstance(value, (list, tuple)):
        return "[" + ", ".join(_inline(v) for v in value) + "]"
    return _scalar(value)


def format_json(value, indent=0):
    """The stable text of a JSON value: compact where it fits, four spaces per level otherwise."""
    one_line = _inline(value)
    if len(one_line) + indent <= INLINE_WIDTH or not isinstance(value, (dict, list, tuple)) or not value:
        return one_line
    pad = " " * (indent + 4)
    if isinstance(value, dict):
        items = [f"{pad}{_scalar(str(k))}: {format_json(v, indent + 4)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + format_json(v, indent + 4) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


class Writer:
    def __init__(self):
        self.files = {}

    def bytes(self, path, data):
        path = path.replace("\\", "/")
        # The engine finds nothing at a path with an empty, "." or ".." part, and such a path could leave the
        # output folder, so it is refused rather than written where no load would read it.
        if any(part in ("", ".", "..") for part in path.split("/")):
            raise ValueError(f"{path}: a content path is relative and stays inside the resources folder")
        if path in self.files:
            raise ValueError(f"{path}: written twice")
        self.files[path] = bytes(data)

    def text(self, path, text):
        self.bytes(path, text.encode("utf-8"))

    def json(self, path, value, comment=None):
        """Writes a JSON file; `comment` (one or more lines) goes above it as // lines, which the reader skips."""
        head = "".join(f"// {line}\n" if line else "//\n" for line in comment.splitlines()) if comment else ""
        self.text(path, head + format_json(value) + "\n")

    def write_to(self, root, paths=None):
        """Writes every file (or those of `paths`) under `root`, each through a temporary file and a rename, so a
        file is either its old bytes or its new ones. A file that already holds its bytes is left untouched."""
        for path in sorted(self.files if paths is None else paths):
            target = os.path.join(root, path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            if os.path.exists(target):
                with open(target, "rb") as f:
                    if f.read() == self.files[path]:
                        continue
            temp = target + ".tmp"
            with open(temp, "wb") as f:
                f.write(self.files[path])
                f.flush()
                os.fsync(f.fileno())
            os.replace(temp, target)
