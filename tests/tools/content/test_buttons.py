"""The buttons' cues: which shipped button presses, breathes and clicks how, and the scale steps they share.

Run from the repository: python3 -m unittest discover -s tests/tools/content
"""

import json
import os
import sys
import unittest

REPO = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))))
sys.path.insert(0, os.path.join(REPO, "tools", "content"))

import buttons  # noqa: E402
import gallery_screen  # noqa: E402
import screens  # noqa: E402
from templates import component, node  # noqa: E402
from writer import Writer  # noqa: E402


def gui_templates():
    """{template name: its root} of every GUI template the screen modules write."""
    out = Writer()
    screens.build(out)
    gallery_screen.build(out)
    found = {}
    for path, data in out.files.items():
        if path.startswith("Prefabs/Gui/"):
            text = "".join(line for line in data.decode().splitlines(True) if not line.startswith("//"))
            root = json.loads(text)["template"]
            found[root["name"]] = (path, root)
    return found


def components_of(root, path):
    at = root
    for name in path.split("/") if path else []:
        at = next(child for child in at["children"] if child["name"] == name)
    return {entry["type"]: entry.get("fields", {}) for entry in at["components"]}


def hermite(keys, t):
    """The ease curve's value at t, as the engine evaluates unweighted keys [time, value, in slope, out slope]."""
    for (t0, v0, _, m0), (t1, v1, m1, _) in zip(keys, keys[1:]):
        if t0 <= t <= t1:
            dt = t1 - t0
            s = (t - t0) / dt
            return ((2 * s ** 3 - 3 * s ** 2 + 1) * v0 + (s ** 3 - 2 * s ** 2 + s) * dt * m0
                    + (-2 * s ** 3 + 3 * s ** 2) * v1 + (s ** 3 - s ** 2) * dt * m1)
    raise ValueError(t)


class ShippedButtonsTest(unittest.TestCase):
    def test_every_shipped_button_is_in_the_table_and_every_entry_is_a_shipped_button(self):
        shipped = set()
        for name, (_, root) in gui_templates().items():
            shipped.update((name, path) for path, _ in buttons.buttons_in(root))
        self.assertEqual(shipped, set(buttons.BUTTONS))

    def test_each_button_carries_the_cues_of_its_kind(self):
        templates = gui_templates()
        for (name, path), kind in buttons.BUTTONS.items():
            with self.subTest(template=name, button=path):
                found = components_of(templates[name][1], path)
                breathes, click = buttons.BUTTON_KINDS[kind]
                scale = found["ButtonScaleBehaviour"]
                self.assertEqual(scale["enableIdleAnimation"], breathes)
                self.assertEqual("scaleUpIdleData" in scale and "scaleDownIdleData" in scale, breathes)
                self.assertEqual(found["Brindle.Sounds.ButtonSound"], {"clickType": click, "haptic": "LightImpact"})

    def test_every_pop_up_sounds_and_no_screen_does(self):
        for name, (path, root) in gui_templates().items():
            with self.subTest(template=name):
                popup = path.startswith("Prefabs/Gui/Popups/")
                self.assertEqual("Brindle.Sounds.PopupSound" in components_of(root, ""), popup)
                self.assertEqual(name in buttons.POPUPS, popup)

    def test_a_button_that_the_table_does_not_name_is_refused_with_its_template_and_path(self):
        button = component("Engine.UI.Button")
        cases = [
            ("a new button on a known template", "Gui_Screens_Menu", [node("PlayButton", [button])], "PlayButton"),
            ("a button inside a plain object", "Gui_Popups_Settings", [node("Panel", [], [node("Help", [button])])],
             "Panel/Help"),
            ("a button on a template the table does not know", "Gui_Screens_Lobby",
             [node("SettingsButton", [button])], "SettingsButton"),
        ]
        for what, name, children, path in cases:
            with self.subTest(what):
                document = {"template": node(name, [], children)}
                with self.assertRaisesRegex(ValueError, f"^{name}: the button '{path}' has no kind"):
                    buttons.dressed(document)


class ScaleStepsTest(unittest.TestCase):
    def test_every_ease_starts_where_the_button_is_and_ends_on_the_steps_scale(self):
        for name, (_, _, ease, _) in buttons.SCALE_STEPS.items():
            with self.subTest(name):
                self.assertEqual(ease[0][:2], [0, 0])
                self.assertEqual(ease[-1][:2], [1, 1])

    def test_a_press_gives_at_once_and_every_step_that_ends_an_animation_rests_at_scale_one(self):
        press, press_seconds, _, _ = buttons.SCALE_STEPS["Press"]
        self.assertTrue(0.85 <= press <= 0.95 and press_seconds <= 0.1, (press, press_seconds))
        for name in ("Release", "BreatheOut"):
            self.assertEqual(buttons.SCALE_STEPS[name][0], 1.0, name)
        breathe, breathe_seconds, _, _ = buttons.SCALE_STEPS["BreatheIn"]
        self.assertTrue(1.0 < breathe <= 1.06 and breathe_seconds >= 0.4, (breathe, breathe_seconds))

    def test_a_release_from_the_press_springs_a_little_past_the_size_and_never_back_below_the_press(self):
        press = buttons.SCALE_STEPS["Press"][0]
        _, _, ease, _ = buttons.SCALE_STEPS["Release"]
        sizes = [press + (1.0 - press) * hermite(ease, i / 200) for i in range(201)]
        self.assertTrue(1.01 <= max(sizes) <= 1.05, max(sizes))
        self.assertGreaterEqual(min(sizes), press)
        self.assertAlmostEqual(sizes[-1], 1.0)


if __name__ == "__main__":
    unittest.main()
