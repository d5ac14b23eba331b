"""Materials and their surface textures.

SURFACES are small procedural textures (wood grain, bark, stripes, brushed metal, growth rings), drawn in shades
of grey so that a material's colour tints them: one texture serves every colour of a surface, and a skin changes
colour without new geometry or pictures. All but the rings tile seamlessly (their noise repeats with the picture);
the rings are the face of a cut log or a target, centred, and are meant to cover a face once.

MATERIALS is the table of material assets: resource path, shader, palette colour and surface (or none for a flat
colour). The renderer's shaders (engine/render/Shader.h): "Standard" is lit by the sun and the ambient colour,
"Unlit/Color" is drawn as it is; both multiply "_Color" by "_MainTex". Skin materials come from palette.SKINS, one
per skin and part, so the skins table stays the one place a skin's colours are chosen.
"""

import math
import random

from palette import SKINS, material_color
from pictures.raster import encode_png

SIZE = 128


# [SECTION] Tileable noise


class PeriodicNoise:
    """Smooth value noise on a lattice of `columns` x `rows` cells that wraps around the picture, so the noise (and
    everything drawn from it) tiles. Seeded: the same seed gives the same values everywhere."""

    def __init__(self, seed, columns, rows):
        rng = random.Random(seed)
        self.columns, self.rows = columns, rows
        self.values = [[rng.random() for _ in range(columns)] for _ in range(rows)]

    def at(self, x, y):
        """The noise at pixel (x, y), 0 .. 1; the lattice spans the picture once."""
        u, v = x * self.columns / SIZE, y * self.rows / SIZE
        x0, y0 = math.floor(u), math.floor(v)
        fx, fy = u - x0, v - y0
        sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        x0, y0 = int(x0) % self.columns, int(y0) % self.rows
        x1, y1 = (x0 + 1) % self.columns, (y0 + 1) % self.rows
        row0, row1 = self.values[y0], self.values[y1]
        top = row0[x0] + (row0[x1] - row0[x0]) * sx
        bottom = row1[x0] + (row1[x1] - row1[x0]) * sx
        return top + (bottom - top) * sy


def fractal(layers, x, y):
    """The weighted sum of the noise layers (noise, weight) at pixel (x, y), 0 .. 1."""
    return sum(noise.at(x, y) * weight for noise, weight in layers)


def _octaves(seed, periods):
    """Noise layers from coarse to fine, each half the weight of the one before; a period is a number of cells
    across and down the picture, or a (columns, rows) pair for streaks."""
    weights = [0.5 ** i for i in range(len(periods))]
    norm = sum(weights)
    layers = []
    for i, (period, weight) in enumerate(zip(periods, weights)):
        columns, rows = period if isinstance(period, tuple) else (period, period)
        layers.append((PeriodicNoise(seed + i, columns, rows), weight / norm))
    return layers


# [SECTION] Surfaces


def wood(x, y, layers):
    # Grain lines along x, an integer number of them down the picture, bent by the noise.
    t = y * 6 / SIZE + fractal(layers, x, y) * 2.2
    grain = 0.5 + 0.5 * math.sin(2 * math.pi * t)
    return 0.62 + 0.38 * (1 - grain ** 4) - 0.08 * fractal(layers, x * 3, y * 3)


def bark(x, y, layers):
    # Vertical ridges with dark furrows between them, broken up by the noise.
    t = x * 9 / SIZE + fractal(layers, x, y) * 1.6
    ridge = abs(math.sin(math.pi * t)) ** 0.6
    return 0.45 + 0.45 * ridge + 0.1 * fractal(layers, x * 4, y * 4)


def stripes(x, y, layers):
    # Diagonal bands, eight across; the edge is smoothed over about a pixel.
    t = ((x + 0.5) + (y + 0.5)) * 8 / SIZE
    edge = abs((t % 1.0) - 0.5) * 2  # 0 in the middle of one band, 1 in the middle of the other
    width = 8 / SIZE * 2
    blend = min(max((edge - 0.5) / width + 0.5, 0.0), 1.0)
    return 1.0 - 0.28 * blend


def metal(x, y, layers):
    # Brushed metal: fine streaks along x, a soft sheen down the picture.
    streak = fractal(layers, x, y)
    sheen = 0.5 + 0.5 * math.cos(2 * math.pi * y / SIZE)
    return 0.78 + 0.14 * streak + 0.08 * sheen


def rings(x, y, layers):
    # Growth rings around the centre, wobbling with the noise.
    cx = cy = SIZE / 2
    r = math.hypot(x + 0.5 - cx, y + 0.5 - cy)
    t = r / 7 + fractal(layers, x, y) * 1.4
    ring = 0.5 + 0.5 * math.cos(2 * math.pi * t)
    return 0.7 + 0.3 * (1 - ring ** 6)


# Texture resource path, the shade function, the noise seed and the noise periods (coarse to fine).
SURFACES = [
    ("Textures/Surfaces/Surfaces_Wood", wood, 11, (2, 4, 8)),
    ("Textures/Surfaces/Surfaces_Bark", bark, 23, (4, 8, 16)),
    ("Textures/Surfaces/Surfaces_Stripes", stripes, 31, (4,)),
    ("Textures/Surfaces/Surfaces_Metal", metal, 47, ((2, 32), (4, 64), (8, 128))),
    ("Textures/Surfaces/Surfaces_Rings", rings, 59, (2, 4)),
]


def surface_png(shade, seed, periods):
    layers = _octaves(seed, periods)
    pixels = bytearray()
    for y in range(SIZE):
        for x in range(SIZE):
            v = int(min(max(shade(x, y, layers), 0.0), 1.0) * 255 + 0.5)
            pixels += bytes((v, v, v, 255))
    return encode_png(SIZE, SIZE, bytes(pixels))


# [SECTION] Materials

LIT = "Standard"
UNLIT = "Unlit/Color"

# Resource path, shader, palette colour, surface texture (None for a flat colour).
MATERIALS = [
    ("Materials/Common/Common_Wood_Light", LIT, "wood_light", "Textures/Surfaces/Surfaces_Wood"),
    ("Materials/Common/Common_Wood_Dark", LIT, "wood_dark", "Textures/Surfaces/Surfaces_Wood"),
    ("Materials/Common/Common_Bark", LIT, "bark", "Textures/Surfaces/Surfaces_Bark"),
    ("Materials/Common/Common_Bark_Grey", LIT, "bark_grey", "Textures/Surfaces/Surfaces_Bark"),
    ("Materials/Common/Common_Wood_Rings", LIT, "wood_light", "Textures/Surfaces/Surfaces_Rings"),
    ("Materials/Common/Common_Metal", LIT, "metal", "Textures/Surfaces/Surfaces_Metal"),
    ("Materials/Common/Common_Metal_Dark", LIT, "metal_dark", "Textures/Surfaces/Surfaces_Metal"),
    ("Materials/Common/Common_Gold", LIT, "gold_metal", "Textures/Surfaces/Surfaces_Metal"),
    ("Materials/Common/Common_Stripes_Red", LIT, "plastic_red", "Textures/Surfaces/Surfaces_Stripes"),
    ("Materials/Common/Common_Stripes_Blue", LIT, "plastic_blue", "Textures/Surfaces/Surfaces_Stripes"),
    ("Materials/Common/Common_Target_Rings", LIT, "plastic_red", "Textures/Surfaces/Surfaces_Rings"),
    ("Materials/Common/Common_Bone", LIT, "bone", None),
    ("Materials/Common/Common_Pencil_Yellow", LIT, "pencil_yellow", None),
    ("Materials/Common/Common_Rubber", LIT, "rubber", None),
    ("Materials/Common/Common_Stone", LIT, "stone", None),
    ("Materials/Common/Common_Plastic_Red", LIT, "plastic_red", None),
    ("Materials/Common/Common_Plastic_Blue", LIT, "plastic_blue", None),
    ("Materials/Common/Common_Plastic_Green", LIT, "plastic_green", None),
    ("Materials/Common/Common_Plastic_White", LIT, "plastic_white", None),
    ("Materials/Common/Common_Unlit_White", UNLIT, "plastic_white", None),
    ("Materials/Common/Common_Unlit_Shadow", UNLIT, "ui_shadow", None),
]


def skin_materials():
    """One flat lit material per skin and part: Materials/Skins/Skins_<Kind>_<Skin>_<Part>."""
    rows = []
    for kind in sorted(SKINS):
        for skin in sorted(SKINS[kind]):
            for part in sorted(SKINS[kind][skin]):
                path = f"Materials/Skins/Skins_{kind.capitalize()}_{skin}_{part.capitalize()}"
                rows.append((path, LIT, SKINS[kind][skin][part], None))
    return rows


def material_document(shader, color, texture):
    body = {"shader": shader, "colors": {"_Color": material_color(color)}}
    if texture:
        body["textures"] = {"_MainTex": {"asset": texture}}
    return {"material": body}


def build(out):
    for path, shade, seed, periods in SURFACES:
        out.bytes(path + ".png", surface_png(shade, seed, periods))
    for path, shader, color, texture in MATERIALS + skin_materials():
        out.json(path + ".json", material_document(shader, color, texture))
