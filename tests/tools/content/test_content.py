"""The content tool: its writer's stable format and its check against a resources folder.

Run from the repository: python3 -m unittest discover -s tests/tools/content
"""

import contextlib
import io
import os
import sys
import tempfile
import unittest
from unittest import mock

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(REPO, "tools", "content"))

import ads  # noqa: E402
import brindle_content  # noqa: E402
import levels  # noqa: E402
import project  # noqa: E402
import targets  # noqa: E402
from writer import INLINE_WIDTH, Writer, format_json  # noqa: E402


def read(path):
    with open(path, "rb") as f:
        return f.read()


def run_main(*argv):
    printed = io.StringIO()
    with contextlib.redirect_stdout(printed):
        code = brindle_content.main(list(argv))
    return code, printed.getvalue().splitlines()


# The check's own tests run over the small table modules only: the pictures and sounds take seconds each to make,
# and what the check does with a file does not depend on which module made it.
SMALL_MODULES = ["levels", "targets", "ads", "project"]


class WriterFormatTest(unittest.TestCase):
    def test_scalars_and_short_values_stay_on_one_line(self):
        cases = [
            (None, "null"), (True, "true"), (False, "false"), (3, "3"), (1.0, "1"), (0.3, "0.3"), (-2.5, "-2.5"),
            ("a \"b\" é", '"a \\"b\\" é"'), ([], "[]"), ({}, "{}"),
            ({"b": 1, "a": [0.5, None]}, '{"b": 1, "a": [0.5, null]}'),
        ]
        for value, text in cases:
            with self.subTest(value=value):
                self.assertEqual(format_json(value), text)

    def test_a_value_longer_than_the_line_is_broken_one_member_a_line_and_its_short_parts_stay_inline(self):
        text = format_json({"short": [1, 2], "long": ["x" * 50, "y" * 50]})
        self.assertEqual(text, '{\n    "short": [1, 2],\n    "long": [\n        "' + "x" * 50 + '",\n        "'
                         + "y" * 50 + '"\n    ]\n}')
        for line in format_json({"rows": [{"name": f"row{i}", "value": i} for i in range(30)]}).splitlines():
            self.assertLessEqual(len(line), INLINE_WIDTH)

    def test_the_inline_rule_counts_the_indent(self):
        # The same value fits at the top level but not four levels deep.
        value = ["z" * 45, "w" * 45]
        self.assertNotIn("\n", format_json(value))
        self.assertIn("\n", format_json({"a": {"b": {"c": {"d": value}}}}))

    def test_the_same_tables_give_the_same_bytes(self):
        # Across runs and machines the committed-content test below shows it for every module; here, twice in one
        # process over the small tables, so that no set order or shared state leaks into the bytes.
        first, second = brindle_content.generate(SMALL_MODULES), brindle_content.generate(SMALL_MODULES)
        self.assertEqual(first.files, second.files)
        self.assertTrue(first.files)

    def test_a_comment_goes_above_the_document_as_comment_lines(self):
        out = Writer()
        out.json("A.json", {"k": 1}, comment="first line\n\nthird line")
        self.assertEqual(out.files["A.json"], b'// first line\n//\n// third line\n{"k": 1}\n')

    def test_refused_values_and_paths(self):
        cases = [
            ("a non-finite number", lambda out: out.json("A.json", {"k": float("nan")}), ValueError),
            ("an object that is no JSON", lambda out: out.json("A.json", {"k": object()}), TypeError),
            ("a path that climbs out", lambda out: out.text("../outside.json", "x"), ValueError),
            ("a path that climbs out inside", lambda out: out.text("Data/../../outside.json", "x"), ValueError),
            ("an absolute path", lambda out: out.text("/etc/passwd", "x"), ValueError),
            ("an empty part", lambda out: out.text("Data//A.json", "x"), ValueError),
            ("a dot part", lambda out: out.text("./A.json", "x"), ValueError),
            ("a backslash path that climbs out", lambda out: out.text("..\\outside.json", "x"), ValueError),
        ]
        for name, write, error in cases:
            with self.subTest(name):
                out = Writer()
                with self.assertRaises(error):
                    write(out)
                self.assertEqual(out.files, {})

    def test_a_path_written_twice_is_refused_and_keeps_the_first_bytes(self):
        out = Writer()
        out.text("Data/A.txt", "first")
        with self.assertRaisesRegex(ValueError, "Data/A.txt: written twice"):
            out.json("Data/A.txt", {"k": 2})
        self.assertEqual(out.files["Data/A.txt"], b"first")


class ContentCheckTest(unittest.TestCase):
    def setUp(self):
        patcher = mock.patch.object(brindle_content, "MODULES", SMALL_MODULES)
        patcher.start()
        self.addCleanup(patcher.stop)
        self.folder = tempfile.TemporaryDirectory()
        self.root = self.folder.name
        brindle_content.generate().write_to(self.root)

    def tearDown(self):
        self.folder.cleanup()

    def test_a_fresh_output_passes(self):
        self.assertEqual(brindle_content.check(brindle_content.generate(), self.root), [])
        code, printed = run_main("--check", "--out", self.root)
        self.assertEqual(code, 0)
        self.assertRegex(printed[-1], r"content: \d+ files up to date")

    def test_a_changed_table_value_makes_the_check_fail_naming_the_file(self):
        boss = list(levels.BOSS_LEVELS)
        boss[1] = (boss[1][0], boss[1][1] + 50) + boss[1][2:]
        cases = [
            ("a boss's health", levels, "BOSS_LEVELS", boss, ["Data/Levels/Boss/Data_Levels_Boss_02.json"]),
            ("the default levels' reward step", levels, "REWARD_STEP", 3,
             [f"Data/Levels/Default/Data_Levels_Default_{n:02d}.json"
              for n in (4, 7, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21)]),
            ("a weight", targets, "WEIGHT_SAME_SET", "4", ["Data/Targets/Data_Targets_Weights.csv"]),
            ("the banner's size", ads, "BANNER_SIZE", [900, 150], ["AdvertisingEditorCanvas.json"]),
            ("the version", project, "VERSION", "0.2.0", ["TargetSettings.json", "jenkins_build_info.json"]),
        ]
        for name, module, attribute, value, stale in cases:
            with self.subTest(name), mock.patch.object(module, attribute, value):
                problems = brindle_content.check(brindle_content.generate(), self.root)
                self.assertEqual(problems, [f"stale: {path}" for path in stale])
                code, printed = run_main("--check", "--out", self.root)
                self.assertEqual(code, 1)
                self.assertEqual(printed[:-1], problems)
                self.assertRegex(printed[-1], r"^content: \d+ file\(s\) differ.*commit the result$")

    def test_missing_and_foreign_files_are_named(self):
        os.remove(os.path.join(self.root, "QxMoPubSettings.json"))
        os.makedirs(os.path.join(self.root, "Retired"))
        with open(os.path.join(self.root, "Retired", "Old.json"), "w") as f:
            f.write("{}")
        self.assertEqual(brindle_content.check(brindle_content.generate(), self.root),
                         ["missing: QxMoPubSettings.json", "not generated: Retired/Old.json"])
        self.assertEqual(brindle_content.check(brindle_content.generate(), self.root, ["Data/", "Retired/"]),
                         ["not generated: Retired/Old.json"])

    def test_prune_removes_only_what_no_table_makes_and_never_follows_a_link_out(self):
        outside = tempfile.TemporaryDirectory()
        self.addCleanup(outside.cleanup)
        kept = os.path.join(outside.name, "kept.json")
        with open(kept, "w") as f:
            f.write("{}")
        os.makedirs(os.path.join(self.root, "Retired", "Old"))
        with open(os.path.join(self.root, "Retired", "Old", "Stale.json"), "w") as f:
            f.write("{}")
        os.symlink(outside.name, os.path.join(self.root, "Linked"))
        code, printed = run_main("--prune", "--out", self.root)
        self.assertEqual(code, 0)
        self.assertIn("removed: Retired/Old/Stale.json", printed)
        self.assertFalse(os.path.exists(os.path.join(self.root, "Retired")))
        self.assertTrue(os.path.exists(kept))
        self.assertTrue(os.path.exists(os.path.join(self.root, "QxMoPubSettings.json")))

    def test_prune_is_refused_over_a_partial_run(self):
        with open(os.path.join(self.root, "Foreign.json"), "w") as f:
            f.write("{}")
        for argv in (["--prune", "--only", "Data/"], ["--prune", "--check"]):
            with self.subTest(argv=argv), contextlib.redirect_stderr(io.StringIO()):
                with self.assertRaises(SystemExit):
                    brindle_content.main(argv + ["--out", self.root])
        self.assertTrue(os.path.exists(os.path.join(self.root, "Foreign.json")))

    def test_a_failing_table_writes_nothing(self):
        target = os.path.join(self.root, "Data/Targets/Data_Targets.json")
        before = read(target)
        with mock.patch.object(targets, "TARGETS_UNLOCKED_BY_DEFAULT", ["Common_Target_L"]), \
                mock.patch.object(project, "VERSION", float("inf")):
            with self.assertRaises(ValueError):
                run_main("--out", self.root)
        self.assertEqual(read(target), before)


class CommittedContentTest(unittest.TestCase):
    def test_the_committed_files_are_what_the_tables_make(self):
        problems = brindle_content.check(brindle_content.generate(), brindle_content.RESOURCES)
        self.assertEqual([line for line in problems if not line.startswith("not generated: ")], [])


if __name__ == "__main__":
    unittest.main()
