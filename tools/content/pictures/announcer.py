"""The announcer's emotion icons ("Textures/Announcer/Announcer_<postfix>"): one round face per emotion, shown
beside the announcer's phrase. The three negative faces frown (worried, angry, crying) on cool or reddish skins;
the five positive faces smile (a smile, a wide grin, a wink, star eyes, sunglasses) on a warm yellow. Each face
differs from the others in its eyes or its mouth, so that no two read alike even at a small size.

Every face is drawn on the same plan: a drop shadow, a dark outline and a shaded disc, then the features in ink.
"""

import math

from palette import rgb
from pictures import raster
from pictures.raster import Canvas, Gradient

PREFIX = "Textures/Announcer/Announcer_"
SIZE = 128
CENTRE = (64.0, 62.0)
RADIUS = 54.0
OUTLINE = 4.0
SHADOW_OFFSET = 4.0
FEATURE = 6.0
INK = rgb("ui_ink")
WHITE = rgb("ui_white")
EYE_Y = 50.0
EYE_X = 20.0


def _arc(cx, cy, r, start, end, width, steps=18):
    """A stroke along the circle about (cx, cy) from `start` to `end` degrees (0 to the right, 90 downwards)."""
    points = []
    for i in range(steps + 1):
        a = math.radians(start + (end - start) * i / steps)
        points.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return raster.stroke(points, width)


def _face(skin, dark):
    c = Canvas(SIZE, SIZE)
    cx, cy = CENTRE
    disc = raster.circle(cx, cy, RADIUS)
    c.fill(disc.grow(OUTLINE).moved(0, SHADOW_OFFSET), rgb("ui_shadow", 0.35))
    c.fill(disc.grow(OUTLINE), INK)
    c.fill(disc, Gradient(cy - RADIUS, cy + RADIUS, rgb(skin), rgb(dark)))
    # A soft highlight near the top, clear of the brows.
    c.fill(raster.circle(cx - 14, cy - 42, 6), rgb("ui_white", 0.4))
    return c


def _eyes(c, height=9.0):
    cx = CENTRE[0]
    for x in (cx - EYE_X, cx + EYE_X):
        c.fill(raster.rounded_rect(x - 5, EYE_Y - height, x + 5, EYE_Y + height, 5), INK)
        c.fill(raster.circle(x - 1.5, EYE_Y - height + 5, 2.2), WHITE)


def _brows(c, inner_dy, outer_dy):
    """Two eyebrows above the eyes; a negative dy lifts that end."""
    cx = CENTRE[0]
    y = EYE_Y - 18
    for side in (-1, 1):
        inner = (cx + side * 8, y + inner_dy)
        outer = (cx + side * 32, y + outer_dy)
        c.fill(raster.segment(*inner, *outer, FEATURE), INK)


def _smile(c, r=24.0, width=FEATURE):
    cx, cy = CENTRE
    c.fill(_arc(cx, cy + 2, r, 25, 155, width), INK)


def _frown(c, r=22.0, drop=0.0):
    cx, cy = CENTRE
    c.fill(_arc(cx, cy + 46 + drop, r, 215, 325, FEATURE), INK)


def _tear(c, x, y, r):
    drop = raster.circle(x, y, r).union(raster.polygon([(x - r * 0.95, y - r * 0.3), (x, y - r * 2.3),
                                                        (x + r * 0.95, y - r * 0.3)]))
    c.fill(drop.grow(2), INK)
    c.fill(drop, rgb("face_tear"))


def _blush(c):
    cx = CENTRE[0]
    for x in (cx - 34, cx + 34):
        c.fill(raster.circle(x, EYE_Y + 20, 8), rgb("face_blush", 0.55))


# [SECTION] The negative faces


def worried():
    """Raised inner brows, a small frown and a bead of sweat."""
    c = _face("face_worried", "face_worried_dark")
    _brows(c, -6, 4)
    _eyes(c, 8)
    _frown(c, 16, 4)
    _tear(c, CENTRE[0] + 44, 38, 6)
    return c


def angry():
    """Brows pulled down to the middle, narrowed eyes and a deep frown on a red face."""
    c = _face("face_angry", "face_angry_dark")
    _brows(c, 8, -6)
    _eyes(c, 6)
    _frown(c, 24)
    return c


def crying():
    """A sad frown on a blue face with a tear running from one eye."""
    c = _face("face_sad", "face_sad_dark")
    _brows(c, -4, 2)
    _eyes(c, 8)
    _frown(c, 20, 2)
    _tear(c, CENTRE[0] - EYE_X - 2, EYE_Y + 24, 7)
    return c


# [SECTION] The positive faces


def smiling():
    """Open eyes and a plain smile."""
    c = _face("face_happy", "face_happy_dark")
    _eyes(c)
    _smile(c)
    _blush(c)
    return c


def grinning():
    """Eyes shut in laughter (upturned arcs) and a wide open mouth with its tongue."""
    c = _face("face_happy", "face_happy_dark")
    cx, cy = CENTRE
    for x in (cx - EYE_X, cx + EYE_X):
        c.fill(_arc(x, EYE_Y + 4, 10, 200, 340, FEATURE), INK)
    mouth = raster.circle(cx, cy + 8, 30).intersect(raster.rect(cx - 31, cy + 8, cx + 31, cy + 40))
    c.fill(mouth.grow(2), INK)
    c.fill(mouth.grow(-3), rgb("ui_red_dark"))
    c.fill(raster.circle(cx, cy + 40, 14).intersect(mouth.grow(-3)), rgb("face_blush"))
    c.fill(raster.rect(cx - 24, cy + 8, cx + 24, cy + 15).intersect(mouth.grow(-3)), WHITE)
    return c


def winking():
    """One eye open, the other closed in a wink, and a lopsided smile."""
    c = _face("face_happy", "face_happy_dark")
    cx, cy = CENTRE
    x = cx - EYE_X
    c.fill(raster.rounded_rect(x - 5, EYE_Y - 9, x + 5, EYE_Y + 9, 5), INK)
    c.fill(raster.circle(x - 1.5, EYE_Y - 4, 2.2), WHITE)
    c.fill(raster.stroke([(cx + EYE_X - 10, EYE_Y - 6), (cx + EYE_X + 6, EYE_Y), (cx + EYE_X - 10, EYE_Y + 6)],
                         FEATURE), INK)
    c.fill(_arc(cx + 4, cy + 4, 22, 15, 150, FEATURE), INK)
    _blush(c)
    return c


def star_eyes():
    """Gold stars for eyes and a broad smile."""
    c = _face("face_happy", "face_happy_dark")
    cx = CENTRE[0]
    for x in (cx - EYE_X, cx + EYE_X):
        eye = raster.star(x, EYE_Y, 15, 6.5, 5, roundness=1.5)
        c.fill(eye.grow(3), INK)
        c.fill(eye, Gradient(EYE_Y - 15, EYE_Y + 15, rgb("gold_light"), rgb("gold")))
    _smile(c, 28)
    return c


def sunglasses():
    """Dark glasses with a shine and a confident half smile."""
    c = _face("face_happy", "face_happy_dark")
    cx, cy = CENTRE
    for x in (cx - EYE_X, cx + EYE_X):
        lens = raster.rounded_rect(x - 17, EYE_Y - 11, x + 17, EYE_Y + 11, 8)
        c.fill(lens, INK)
        c.fill(raster.segment(x - 10, EYE_Y - 3, x - 3, EYE_Y - 7, 3), rgb("ui_white", 0.7))
    c.fill(raster.segment(cx - 6, EYE_Y - 6, cx + 6, EYE_Y - 6, 4), INK)
    for side in (-1, 1):
        c.fill(raster.segment(cx + side * 37, EYE_Y - 6, cx + side * 50, EYE_Y - 10, 4), INK)
    mouth = _arc(cx + 4, cy - 2, 28, 30, 140, FEATURE)
    end = (cx + 4 + 28 * math.cos(math.radians(30)), cy - 2 + 28 * math.sin(math.radians(30)))
    c.fill(mouth.union(raster.segment(end[0] - 3, end[1] + 5, end[0] + 5, end[1] - 5, FEATURE)), INK)
    return c


# The postfix of each emotion's picture and its drawing, in the emotions' order.
ICONS = [
    ("negative_00", worried),
    ("negative_01", angry),
    ("negative_02", crying),
    ("positive_00", smiling),
    ("positive_01", grinning),
    ("positive_02", winking),
    ("positive_03", star_eyes),
    ("positive_04", sunglasses),
]


def build(out):
    for postfix, drawing in ICONS:
        out.bytes(PREFIX + postfix + ".png", drawing().png())
