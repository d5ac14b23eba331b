"""The surface textures: those meant to tile join their opposite edges as smoothly as any two neighbouring rows
or columns inside them, and every material names a texture and a colour that exist.

    python3 -m unittest discover -s tests/tools/content
"""

import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "content"))

import materials  # noqa: E402
import palette  # noqa: E402
from test_pictures import decode_png  # noqa: E402

# The rings picture is the face of a log or a target, centred, and is not meant to tile.
NOT_TILING = {"Textures/Surfaces/Surfaces_Rings"}


def grey(path, shade, seed, periods):
    width, height, rows = decode_png(materials.surface_png(shade, seed, periods))
    return [[row[x * 4] for x in range(width)] for row in rows]


def mean_step(pixels, a, b, across):
    """The mean difference between columns a and b (or rows, when not `across`)."""
    if across:
        return sum(abs(row[a] - row[b]) for row in pixels) / len(pixels)
    return sum(abs(x - y) for x, y in zip(pixels[a], pixels[b])) / len(pixels[a])


class SurfaceTest(unittest.TestCase):
    def test_tiling_surfaces_have_no_seam(self):
        for surface in materials.SURFACES:
            if surface[0] in NOT_TILING:
                continue
            pixels = grey(*surface)
            last = len(pixels) - 1
            for across in (True, False):
                with self.subTest(surface[0], across=across):
                    inside = max(mean_step(pixels, i, i + 1, across) for i in range(last))
                    self.assertLessEqual(mean_step(pixels, last, 0, across), inside * 1.5 + 0.5)


class MaterialTest(unittest.TestCase):
    def test_every_material_names_a_known_colour_and_a_made_texture(self):
        textures = {surface[0] for surface in materials.SURFACES}
        for path, shader, color, texture in materials.MATERIALS + materials.skin_materials():
            with self.subTest(path):
                self.assertIn(color, palette.COLORS)
                self.assertIn(shader, (materials.LIT, materials.UNLIT))
                if texture is not None:
                    self.assertIn(texture, textures)


if __name__ == "__main__":
    unittest.main()
