"""The rasteriser: filled shapes match a pixel-by-pixel evaluation (the tile shortcut changes nothing), distances
of polygons are right inside and out, and the PNG holds straight (not premultiplied) alpha. The committed sprite
sheet is the one the tables draw.

    python3 -m unittest discover -s tests/tools/content
"""

import os
import struct
import sys
import unittest
import zlib

REPO = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", ".."))
sys.path.insert(0, os.path.join(REPO, "tools", "content"))

from pictures import announcer, raster, sheet  # noqa: E402
from pictures.raster import Canvas  # noqa: E402

WHITE = (1.0, 1.0, 1.0, 1.0)


def coverage_by_pixel(shape, width, height):
    return [min(max(0.5 - shape.sdf(x + 0.5, y + 0.5), 0.0), 1.0) for y in range(height) for x in range(width)]


def decode_png(data):
    """The (width, height, rows) of an unfiltered 8-bit RGBA PNG as the rasteriser writes it."""
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    pos, idat, width, height = 8, b"", 0, 0
    while pos < len(data):
        (length,) = struct.unpack(">I", data[pos:pos + 4])
        kind, body = data[pos + 4:pos + 8], data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height = struct.unpack(">II", body[:8])
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * 4 + 1
    return width, height, [raw[y * stride + 1:(y + 1) * stride] for y in range(height)]


class FillTest(unittest.TestCase):
    SHAPES = {
        "circle": raster.circle(40, 36, 27.3),
        "thin ring": raster.ring(40, 40, 30, 1.5),
        "rounded star": raster.star(40, 42, 36, 15, 5, roundness=4),
        "notched rotated ticket": raster.rounded_rect(8, 24, 72, 56, 6).subtract(raster.circle(8, 40, 7))
        .rotated(-14, 40, 40),
        "stroke": raster.stroke([(6, 40), (30, 70), (76, 8)], 3),
        "intersection": raster.circle(40, 40, 30).intersect(raster.rect(0, 0, 80, 42)),
        "grown polygon": raster.polygon([(10, 10), (70, 20), (40, 70)]).grow(5),
        "outline": raster.rounded_rect(10, 10, 70, 70, 12).outline(2),
    }

    def test_filled_coverage_is_the_per_pixel_coverage(self):
        for name, shape in self.SHAPES.items():
            with self.subTest(name):
                canvas = Canvas(80, 80)
                canvas.fill(shape, WHITE)
                expected = coverage_by_pixel(shape, 80, 80)
                wrong = [i for i, (a, e) in enumerate(zip(canvas.a, expected)) if abs(a - e) > 1e-9]
                self.assertEqual(wrong[:5], [], f"{len(wrong)} pixels differ")
                self.assertGreater(sum(expected), 0)


class PolygonTest(unittest.TestCase):
    L_SHAPE = [(0, 0), (20, 0), (20, 10), (10, 10), (10, 20), (0, 20)]
    CASES = [  # point, signed distance
        ((5, 5), -5.0),
        ((15, 5), -5.0),
        ((15, 15), 5.0),  # in the notch of the L
        ((25, 5), 5.0),
        ((-3, -4), 5.0),
        ((5, 18), -2.0),
    ]

    def test_distance_inside_and_outside_for_either_winding(self):
        for winding, points in (("clockwise", self.L_SHAPE), ("anticlockwise", self.L_SHAPE[::-1])):
            shape = raster.polygon(points)
            for point, distance in self.CASES:
                with self.subTest(winding=winding, point=point):
                    self.assertAlmostEqual(shape.sdf(*point), distance, places=9)


class PngTest(unittest.TestCase):
    def test_pixels_are_written_with_straight_alpha_rows_from_the_top(self):
        canvas = Canvas(2, 2)
        canvas.fill(raster.rect(0, 0, 1, 1), (1.0, 0.0, 0.0, 0.5))  # half-transparent red over nothing
        canvas.fill(raster.rect(1, 0, 2, 1), (0.0, 0.0, 1.0, 1.0))
        canvas.fill(raster.rect(1, 0, 2, 1), (1.0, 1.0, 1.0, 0.5))  # half white over blue
        width, height, rows = decode_png(canvas.png())
        self.assertEqual((width, height), (2, 2))
        self.assertEqual(rows[0], bytes([255, 0, 0, 128, 128, 128, 255, 255]))
        self.assertEqual(rows[1], bytes(8))


class SheetTest(unittest.TestCase):
    SHEETS = [  # committed file, drawing, the command that writes it
        ("ui_sprites.png", sheet.draw, ""),
        ("announcer_icons.png", sheet.draw_announcer, "--announcer "),
    ]

    def test_the_committed_sheets_show_the_current_tables(self):
        for name, draw, option in self.SHEETS:
            with self.subTest(name):
                with open(os.path.join(REPO, "docs", "images", name), "rb") as f:
                    self.assertTrue(f.read() == draw().png(),
                                    f"docs/images/{name} is stale: run python3 tools/content/pictures/sheet.py "
                                    f"{option}docs/images/{name}")


class AnnouncerIconsTest(unittest.TestCase):
    def test_each_emotion_has_its_own_face_drawn_whole_inside_its_picture(self):
        pictures = {postfix: drawing() for postfix, drawing in announcer.ICONS}
        self.assertEqual(len(pictures), len(announcer.ICONS), "one picture per postfix")
        seen = {}
        for postfix, picture in pictures.items():
            with self.subTest(postfix):
                pixels = picture.rgba_bytes()
                self.assertNotIn(pixels, seen, f"{postfix} looks exactly like {seen.get(pixels)}")
                seen[pixels] = postfix
                w, h = picture.width, picture.height
                border = [picture.a[i] for i in range(w)] + [picture.a[(h - 1) * w + i] for i in range(w)] + \
                    [picture.a[j * w] for j in range(h)] + [picture.a[j * w + w - 1] for j in range(h)]
                self.assertEqual(max(border), 0.0, "the face is cut by the picture's edge")


if __name__ == "__main__":
    unittest.main()
