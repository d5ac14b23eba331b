"""scripts/boundaries on a small fixture tree: the clean tree passes, and each planted violation is found and named.

Run: python3 -m unittest discover -s tests/tools/boundaries
"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

SCRIPT = Path(__file__).resolve().parents[3] / "scripts" / "boundaries"

LAYOUT = """# Rooms

## Rooms and their order

| room | folder | library | depends on |
| --- | --- | --- | --- |
| base | `base/` | `x_base` | {{fmt}} |
| core two | `core/two/` | `x_two` | base |
| top | `top/` | `x_top` | core two |
| side | `side/` | `x_side` | base |

## Inner order of the rooms

- `base/`: `low`,
  `high`
- `top/`: `a`, `b`

### Crossings still to remove

{crossings}

## Tests mirror the sources

### Folders still without tests of their own

{untested}
"""

# The clean tree: every room's folder with code and its mirror under tests/.
CLEAN = {
    "base/Base.h": "#pragma once\n",
    "base/low/Low.cpp": '#include "base/Base.h"\n',
    "base/low/detail/Inner.h": "#pragma once\n",
    "base/low/Uses.cpp": '#include "base/low/detail/Inner.h"\n',
    "base/high/High.cpp": '#include "base/low/Low.h"\n#include <nlohmann/json.hpp>\n',
    "base/high/High.h": "#pragma once\n#include <nlohmann/json_fwd.hpp>\n",
    "base/detail/Shared.h": "#pragma once\n",
    "base/high/Shares.cpp": '#include "base/detail/Shared.h"\n',
    "core/two/Two.cpp": '#include "base/Base.h"\n',
    "top/a/A.cpp": '#include "core/two/Two.h"\n',
    "top/b/B.cpp": '#include "top/a/A.h"\n',
    "side/Side.cpp": '#include "base/Base.h"\n',
    "tests/base/low/LowTest.cpp": '#include "base/low/detail/Inner.h"\n#include "tests/support/Help.h"\n',
    "tests/base/high/HighTest.cpp": "",
    "tests/base/BaseTest.cpp": "",
    "tests/core/two/TwoTest.cpp": "",
    "tests/top/a/ATest.cpp": "",
    "tests/top/b/BTest.cpp": "",
    "tests/side/SideTest.cpp": "",
    "tests/support/Help.h": "#pragma once\n",
    "fuzz/base/LowFuzz.cpp": '#include "base/low/detail/Inner.h"\n',
}


def run(files, crossings="", untested=""):
    with tempfile.TemporaryDirectory() as folder:
        root = Path(folder)
        (root / "docs").mkdir()
        (root / "docs" / "layout.md").write_text(LAYOUT.format(crossings=crossings, untested=untested))
        for path, text in files.items():
            if text is None:
                continue
            (root / path).parent.mkdir(parents=True, exist_ok=True)
            (root / path).write_text(text)
        result = subprocess.run([sys.executable, str(SCRIPT), str(root)], capture_output=True, text=True)
        return result.returncode, result.stdout


class BoundariesTest(unittest.TestCase):
    def test_the_clean_tree_passes(self):
        code, out = run(CLEAN)
        self.assertEqual((code, out), (0, ""))

    def test_each_planted_violation_is_found_and_named(self):
        # (what is planted, the files changed or added (None removes), the text the finding holds)
        cases = [
            ("a lower room includes a higher one",
             {"base/low/Low.cpp": '#include "top/a/A.h"\n'}, "base/low/Low.cpp:1: base includes top/a/A.h of top"),
            ("a room includes one it does not depend on",
             {"side/Side.cpp": '#include "core/two/Two.h"\n'}, "side/Side.cpp:1: side includes core/two/Two.h"),
            ("a room's test includes a higher room",
             {"tests/side/SideTest.cpp": '#include "top/a/A.h"\n'}, "tests/side/SideTest.cpp:1: side includes"),
            ("a source includes a test header",
             {"side/Side.cpp": '#include "tests/support/Help.h"\n'}, "a source file includes the test header"),
            ("a sub-folder includes one after it",
             {"base/low/Low.cpp": '#include "base/high/High.h"\n'},
             "base/low/Low.cpp:1: low/ includes base/high/High.h of high/, which comes after it"),
            ("a sub-folder is not in the order",
             {"base/new/New.cpp": "", "tests/base/new/NewTest.cpp": ""},
             "base/new/ is not in the inner order of base/"),
            ("a room with sub-folders has no order",
             {"side/part/P.cpp": "", "tests/side/part/PTest.cpp": ""}, "side/ has sub-folders but no inner order"),
            ("an internal is included from outside its module",
             {"base/high/High.cpp": '#include "base/low/detail/Inner.h"\n'},
             "base/high/High.cpp:1: base/low/detail/Inner.h is an internal of base/low/"),
            ("another room includes a room's own internal",
             {"core/two/Two.cpp": '#include "base/detail/Shared.h"\n'},
             "core/two/Two.cpp:1: base/detail/Shared.h is an internal of base/"),
            ("another room's fuzz target reaches an internal",
             {"fuzz/side/SideFuzz.cpp": '#include "base/low/detail/Inner.h"\n'},
             "fuzz/side/SideFuzz.cpp:1: base/low/detail/Inner.h is an internal"),
            ("a header includes the whole JSON library",
             {"base/high/High.h": "#pragma once\n#include <nlohmann/json.hpp>\n"},
             "base/high/High.h:2: a header outside a detail/ folder includes <nlohmann/json.hpp>"),
            ("a test folder mirrors nothing",
             {"tests/base/gone/GoneTest.cpp": ""}, "tests/base/gone:0: mirrors no source folder"),
            ("a folder with code has no tests",
             {"tests/top/b/BTest.cpp": None}, "top/b:0: holds code but has no test folder tests/top/b/"),
        ]
        for what, changes, finding in cases:
            with self.subTest(what):
                files = dict(CLEAN)
                files.update(changes)
                code, out = run(files)
                self.assertEqual(code, 1, out)
                self.assertIn(finding, out)

    def test_a_listed_crossing_passes_while_it_stands_and_is_reported_once_gone(self):
        crossing = "- `base/low/Low.cpp` → `base/high/High.h`: still to move."
        files = dict(CLEAN, **{"base/low/Low.cpp": '#include "base/high/High.h"\n'})
        self.assertEqual(run(files, crossings=crossing), (0, ""))
        code, out = run(CLEAN, crossings=crossing)
        self.assertEqual(code, 1)
        self.assertIn("the crossing base/low/Low.cpp -> base/high/High.h is gone", out)

    def test_a_listed_untested_folder_passes_until_it_has_its_tests(self):
        files = dict(CLEAN, **{"tests/top/b/BTest.cpp": None})
        self.assertEqual(run(files, untested="- `top/b/`"), (0, ""))
        code, out = run(CLEAN, untested="- `top/b/`")
        self.assertEqual(code, 1)
        self.assertIn("top/b/ has its tests now", out)

    def test_a_page_without_the_orders_is_refused(self):
        with tempfile.TemporaryDirectory() as folder:
            (Path(folder) / "docs").mkdir()
            (Path(folder) / "docs" / "layout.md").write_text("# Rooms\n")
            result = subprocess.run([sys.executable, str(SCRIPT), folder], capture_output=True, text=True)
        self.assertEqual(result.returncode, 2)
        self.assertIn("no section '## Rooms and their order'", result.stderr)


if __name__ == "__main__":
    unittest.main()
