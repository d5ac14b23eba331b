"""The grindables and grinders tables against the code's enumerations, and the colour bands against the meshes'
texture coordinates.

    python3 -m unittest discover -s tests/tools/content
"""

import os
import re
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.join(HERE, "..", "..", "..")
sys.path.insert(0, os.path.join(REPO, "tools", "content"))

import grindables  # noqa: E402
import grinders  # noqa: E402
import palette  # noqa: E402
from test_pictures import decode_png  # noqa: E402


def enumerators(header, enum):
    """The names of a C++ enum class's enumerators, None left out."""
    with open(os.path.join(REPO, header)) as file:
        body = re.search(r"enum class " + enum + r"\b[^{]*\{(.*?)\};", file.read(), re.S).group(1)
    return [name for name in re.findall(r"^\s*(\w+)\s*=", body, re.M) if name != "None"]


def band_colours(kind):
    """The texture's colours from the bottom texel (v = 0) up, as palette names."""
    shape, _ = grindables.GRINDABLES[kind]
    spans = (grindables.lathe_band_spans(kind, shape) if shape["recipe"] == "lathe"
             else grindables.implicit_band_spans(kind, shape))
    _, _, rows = decode_png(grindables.band_png(spans))
    by_value = {}
    for name in palette.COLORS:
        r, g, b, _ = palette.rgb(name)
        by_value.setdefault((round(r * 255), round(g * 255), round(b * 255)), name)
    return [by_value[tuple(row[:3])] for row in reversed(rows)]


class GrindablesTest(unittest.TestCase):
    def test_every_grindable_type_and_grinder_skin_has_its_model(self):
        self.assertEqual(sorted(grindables.GRINDABLES),
                         sorted(enumerators("game/services/GrindableType.h", "GrindableType")))
        skins = [name.replace("Bonus", "") + "_00"
                 for name in enumerators("game/services/GrinderSkinType.h", "GrinderSkinType")]
        self.assertEqual(sorted(grinders.GRINDERS), sorted(skins))

    def test_template_paths_follow_the_code_rule(self):
        for kind, path in [("Bat", "Prefabs/Grindables/Grindables_Bat_00"),
                           ("Rocket_01", "Prefabs/Grindables/Grindables_Rocket_01"),
                           ("KitchenBanana", "Prefabs/Grindables/Kitchen/Grindables_Kitchen_Banana_00"),
                           ("PiratesHook", "Prefabs/Grindables/Pirates/Grindables_Pirates_Hook_00")]:
            self.assertEqual(grindables.template_path(kind), path)

    def test_bands_keep_every_colour_and_paint_the_ground_end_on_top(self):
        for kind, (shape, choice) in grindables.GRINDABLES.items():
            if choice != "bands":
                continue
            with self.subTest(kind=kind):
                colours = band_colours(kind)
                named = grindables.colours_of(shape)
                # A band thinner than a texel would vanish from the picture.
                self.assertEqual(set(colours), set(named))
                # The mesh's top (v = 1) is the natural bottom for the kinds turned over, else the natural top.
                ground_end = named[0] if kind in grindables.UPSIDE_DOWN else named[-1]
                self.assertEqual(colours[-1], ground_end)


if __name__ == "__main__":
    unittest.main()
