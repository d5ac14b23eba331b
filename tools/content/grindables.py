"""The 34 grindables: one closed mesh each, its material and colour-band texture, and its template.

Every grindable is one mesh recipe (a lathe, or one implicit shape combining its parts), since the grinder slices
one closed, consistently wound mesh per grindable. Shapes are drawn in their natural pose, standing on y = 0 and
`height` tall; the template then places the mesh so that its top lies at the root's origin and the end the grinder
takes away points up. The kinds in UPSIDE_DOWN are ground from their natural bottom, so they are turned over: their
natural top points toward -y.

A grindable's colours are bands along its height: a small texture, one row per texel of height, that the mesh's
texture coordinates read (a lathe's v runs along its profile, an implicit shape's v up its bounds), tinted white by
its material. The barks and the wooden kinds use a grey surface texture of materials.py tinted by a palette colour
instead.

Template: the root (named after the template) holds one child "<Kind>_Base" with the mesh filter and the mesh
renderer; no rotation or scale stands between them, so the mesh's own space is the root's. A second child,
"<Kind>_Trail", carries the ribbon the grindable leaves behind it while it flies as the cannon's shot: the grinding
code hides it when it sets the grindable up, keeps it on the grindable's far side from the camera and shows it only
while the shot flies. It stands half way down the model (in the part to save, which every grind leaves) a little off
its axis, so that it has a side to be turned to.
"""

import math

from palette import rgb
from pictures.raster import encode_png

TEMPLATE_COMMON = "Prefabs/Grindables/Grindables_"
TEMPLATE_KITCHEN = "Prefabs/Grindables/Kitchen/Grindables_Kitchen_"
TEMPLATE_PIRATES = "Prefabs/Grindables/Pirates/Grindables_Pirates_"
MESH_ROOT = "Meshes/Grindables/Grindables_"
MATERIAL_ROOT = "Materials/Grindables/Grindables_"
TEXTURE_ROOT = "Textures/Grindables/Grindables_"
SURFACE_BARK = "Textures/Surfaces/Surfaces_Bark"
SURFACE_WOOD = "Textures/Surfaces/Surfaces_Wood"

# Lathe segments round the axis, and the implicit shapes' grid and triangle budget.
LATHE_SEGMENTS = 28
IMPLICIT_RESOLUTION = 44
IMPLICIT_TRIANGLES = 1500
# How far an implicit shape's natural end stands above the root's origin before it is cut flat there.
TOP_OVERSHOOT = 0.03
# Texels of the colour bands along the height.
BAND_TEXELS = 128

# The trail: a fading white ribbon about as wide as a slim grindable, a third of a second of flight long (ten units
# at the cannon's speed), standing TRAIL_OFFSET off the model's axis.
TRAIL_OFFSET = 0.06
TRAIL = {"time": 0.35, "minVertexDistance": 0.1, "startWidth": 0.22, "endWidth": 0.02,
         "colorGradient": {"mode": "Blend", "colorKeys": [{"color": [1, 1, 1, 1], "time": 0}],
                           "alphaKeys": [{"alpha": 0.65, "time": 0}, {"alpha": 0, "time": 1}]}}

# Ground from their natural bottom: built with their natural top toward -y.
UPSIDE_DOWN = {"Lollipop", "ChickenLeg", "Flashlight", "Rocket_00", "Rocket_01", "PiratesHook", "Spin"}


# [SECTION] Shape helpers


def lathe(points, segments=LATHE_SEGMENTS, crease=40):
    """A lathe from natural [radius, y, colour] points, bottom to top; a point's colour paints the span after it."""
    return {"recipe": "lathe", "points": points, "segments": segments, "crease": crease}


def implicit(field, height, bands, noise=None, blend_root=0.0, resolution=IMPLICIT_RESOLUTION,
             triangles=IMPLICIT_TRIANGLES):
    """An implicit shape standing on y = 0, `height` tall, with colour bands [(natural y where it starts, colour)]."""
    return {"recipe": "implicit", "field": field, "height": height, "bands": bands, "noise": noise,
            "resolution": resolution, "triangles": triangles}


def node(kind, **values):
    return {"type": kind, **values}


def union(*children, blend=0.0, **values):
    return {"type": "union", "blend": blend, "children": list(children), **values}


def hexagon_prism(across, height, y):
    """A hexagonal prism standing along y: three slabs turned by 60 degrees, intersected."""
    slabs = [node("box", size=[across, height, across * 2], rotation=[0, angle, 0]) for angle in (0, 60, 120)]
    return {"type": "intersect", "children": slabs, "position": [0, y, 0]}


# [SECTION] The grindables
#
# Kind -> (shape, material). A material is "bands" (the shape's own colours), or ("bark" | "wood", palette colour).

BARK_LOG = dict(field=node("cylinder", radius=0.34, height=1.4, position=[0, 0.7, 0]), height=1.4)


def bark_log(colour, seed, stub=None):
    parts = [BARK_LOG["field"]]
    if stub is not None:
        y, angle = stub
        parts.append(node("capsule", radius=0.09, height=0.45, position=[0.4, y, -0.1], rotation=[0, 0, angle]))
    return (implicit(union(*parts, blend=0.06), 1.4, [(0, colour)],
                     noise={"amplitude": 0.03, "frequency": 5, "seed": seed, "octaves": 2}, resolution=24),
            ("bark", colour))


GRINDABLES = {
    "Bat": (lathe([[0.075, 0, None], [0.08, 0.03, None], [0.045, 0.08, None], [0.042, 0.5, None],
                   [0.07, 0.95, None], [0.115, 1.35, None], [0.125, 1.65, None], [0.1, 1.76, None],
                   [0.0, 1.8, None]]), ("wood", "wood_light")),
    "Bomb": (implicit(union(node("sphere", radius=0.5, position=[0, 0.5, 0]),
                            node("cylinder", radius=0.15, height=0.16, position=[0, 1.02, 0]),
                            node("segment", **{"from": [0, 1.05, 0], "to": [0.08, 1.28, 0]}, radius=0.035),
                            blend=0.02), 1.32,
                      [(0, "bomb_black"), (0.97, "metal_dark"), (1.1, "fuse")]), "bands"),
    "Bone": (implicit(union(node("capsule", radius=0.085, height=1.3, position=[0, 0.8, 0]),
                            node("sphere", radius=0.15, position=[0.1, 0.15, 0]),
                            node("sphere", radius=0.15, position=[-0.1, 0.15, 0]),
                            node("sphere", radius=0.15, position=[0.1, 1.45, 0]),
                            node("sphere", radius=0.15, position=[-0.1, 1.45, 0]), blend=0.08), 1.6,
                      [(0, "bone")]), "bands"),
    "BrownBark": bark_log("bark", 4),
    "Candle": (lathe([[0.2, 0, "candle_wax"], [0.21, 0.04, "candle_wax"], [0.2, 0.95, "candle_wax"],
                      [0.17, 1.0, "candle_wax"], [0.02, 1.0, "rubber"], [0.02, 1.1, "flame"],
                      [0.06, 1.16, "flame"], [0.0, 1.3, None]]), "bands"),
    "Crystal_00": (lathe([[0.0, 0, "grinder_crystal"], [0.22, 0.05, "grinder_crystal"],
                          [0.3, 0.25, "grinder_crystal"], [0.3, 1.1, "crystal_light"], [0.0, 1.55, None]],
                         segments=6, crease=20), "bands"),
    "DarkBark": bark_log("bark_dark", 8),
    "GreyBark": bark_log("bark_grey", 9),
    "WhiteBark": bark_log("bark_white", 10),
    "Gildon": (lathe([[0.32, 0, "gold_metal"], [0.32, 0.08, "gold_metal"], [0.22, 0.14, "gold_metal"],
                      [0.12, 0.3, "gold_metal"], [0.1, 0.7, "gold_metal"], [0.2, 0.8, "gold_metal"],
                      [0.12, 0.88, "gold_metal"], [0.17, 1.05, "gold_metal"], [0.17, 1.15, "gold_metal"],
                      [0.06, 1.22, "gold_metal"], [0.1, 1.34, "gold_metal"], [0.0, 1.42, None]]), "bands"),
    "Pencil": (implicit(union(node("cylinder", radius=0.085, height=0.14, position=[0, 0.07, 0]),
                              node("cylinder", radius=0.095, height=0.12, position=[0, 0.19, 0]),
                              hexagon_prism(0.17, 1.2, 0.85),
                              node("cone", radius=0.098, topRadius=0.012, height=0.3, position=[0, 1.6, 0])),
                        1.75, [(0, "eraser"), (0.13, "metal"), (0.25, "pencil_yellow"), (1.45, "wood_light"),
                               (1.66, "graphite")]), "bands"),
    "Bark_01": bark_log("bark_birch", 14, stub=(0.9, -50)),
    "Bolt": (implicit(union(hexagon_prism(0.4, 0.22, 0.11),
                            node("cylinder", radius=0.11, height=1.1, position=[0, 0.75, 0]),
                            *[node("torus", majorRadius=0.11, minorRadius=0.03, position=[0, 0.45 + 0.09 * i, 0])
                              for i in range(10)]), 1.3, [(0, "metal_dark"), (0.22, "metal")], resolution=40),
             "bands"),
    "Pin": (lathe([[0.17, 0, "plastic_white"], [0.2, 0.08, "plastic_white"], [0.26, 0.35, "plastic_white"],
                   [0.26, 0.5, "plastic_white"], [0.2, 0.75, "plastic_white"], [0.1, 0.98, "plastic_red"],
                   [0.09, 1.05, "plastic_white"], [0.09, 1.1, "plastic_red"], [0.1, 1.17, "plastic_white"],
                   [0.14, 1.3, "plastic_white"], [0.12, 1.42, "plastic_white"], [0.0, 1.47, None]]), "bands"),
    "Plunger": (lathe([[0.34, 0, "plunger_red"], [0.33, 0.08, "plunger_red"], [0.27, 0.2, "plunger_red"],
                       [0.14, 0.3, "plunger_red"], [0.05, 0.34, "wood_light"], [0.045, 1.55, "wood_light"],
                       [0.0, 1.58, None]]), "bands"),
    "Rocket_00": (implicit(union(node("cylinder", radius=0.2, height=0.9, position=[0, 0.65, 0]),
                                 node("cone", radius=0.2, topRadius=0.0, height=0.4, position=[0, 1.3, 0]),
                                 node("cone", radius=0.16, topRadius=0.11, height=0.2, position=[0, 0.1, 0]),
                                 *[node("box", size=[0.34, 0.4, 0.05], position=[0.22 * math.cos(math.radians(a)),
                                                                                  0.38,
                                                                                  0.22 * math.sin(math.radians(a))],
                                        rotation=[0, -a, 0]) for a in (0, 120, 240)], blend=0.02), 1.5,
                           [(0, "metal_dark"), (0.2, "plastic_red"), (0.6, "plastic_white"), (1.12, "plastic_red")]),
                  "bands"),
    "Spyglass": (lathe([[0.07, 0, "brass"], [0.07, 0.12, "leather"], [0.085, 0.14, "leather"],
                        [0.085, 0.5, "brass"], [0.1, 0.52, "brass"], [0.1, 0.9, "brass"], [0.12, 0.92, "leather"],
                        [0.12, 1.35, "brass"], [0.15, 1.4, "brass"], [0.15, 1.5, "lens"], [0.0, 1.5, None]]),
                 "bands"),
    "Flashlight": (lathe([[0.1, 0, "rubber"], [0.11, 0.04, "rubber"], [0.11, 0.9, "metal"], [0.12, 0.95, "metal"],
                          [0.17, 1.15, "metal"], [0.17, 1.27, "lens"], [0.0, 1.27, None]]), "bands"),
    "Bark_00": bark_log("bark", 25, stub=(0.5, -60)),
    # Six galleries round a marble drum, the belfry on top, the whole leaning.
    "PisaTower": (implicit(union(node("cylinder", radius=0.24, height=1.45, position=[0, 0.725, 0]),
                                 node("cylinder", radius=0.29, height=0.12, position=[0, 0.06, 0]),
                                 *[node("cylinder", radius=0.27, height=0.05, position=[0, 0.3 + 0.22 * i, 0])
                                   for i in range(6)],
                                 node("cylinder", radius=0.18, height=0.2, position=[0, 1.55, 0]),
                                 node("cylinder", radius=0.2, height=0.04, position=[0, 1.67, 0]),
                                 blend=0.02, rotation=[0, 0, 7], position=[0.1, 0, 0]), 1.72,
                           [(0, "marble_dark"), (0.12, "marble")]
                           + [band for i in range(6) for band in ((0.27 + 0.22 * i, "marble_dark"),
                                                                  (0.33 + 0.22 * i, "marble"))]
                           + [(1.45, "marble_dark")], resolution=32, triangles=1000),
                  "bands"),
    "Rocket_01": (implicit(union(node("ellipsoid", radii=[0.24, 0.7, 0.24], position=[0, 0.8, 0]),
                                 node("cylinder", radius=0.12, height=0.2, position=[0, 0.1, 0]),
                                 *[node("box", size=[0.3, 0.45, 0.04], position=[0.26 * math.cos(math.radians(a)),
                                                                                 0.3,
                                                                                 0.26 * math.sin(math.radians(a))],
                                        rotation=[0, -a, 0]) for a in (45, 135, 225, 315)], blend=0.04), 1.5,
                           [(0, "metal_dark"), (0.2, "plastic_blue"), (0.62, "metal"), (1.2, "plastic_blue")]),
                  "bands"),
    "Spin": (lathe([[0.0, 0, "metal_dark"], [0.03, 0.04, "plastic_red"], [0.3, 0.3, "pencil_yellow"],
                    [0.36, 0.4, "plastic_red"], [0.3, 0.5, "plastic_red"], [0.06, 0.62, "wood_light"],
                    [0.05, 0.95, "wood_light"], [0.0, 0.98, None]]), "bands"),
    "Baluster": (lathe([[0.17, 0, None], [0.17, 0.22, None], [0.12, 0.26, None], [0.14, 0.32, None],
                        [0.07, 0.45, None], [0.2, 0.75, None], [0.07, 1.1, None], [0.05, 1.2, None],
                        [0.12, 1.28, None], [0.09, 1.34, None], [0.17, 1.38, None], [0.17, 1.6, None],
                        [0.0, 1.6, None]], crease=50), ("wood", "wood_light")),
    "Battery": (lathe([[0.2, 0, "metal"], [0.21, 0.02, "battery_black"], [0.21, 0.72, "battery_copper"],
                       [0.21, 1.0, "metal"], [0.19, 1.02, "metal"], [0.07, 1.02, "metal"], [0.07, 1.08, "metal"],
                       [0.0, 1.08, None]]), "bands"),
    "Cactus": (implicit(union(node("cylinder", radius=0.3, height=0.32, position=[0, 0.16, 0]),
                              union(node("capsule", radius=0.16, height=1.3, position=[0, 0.95, 0]),
                                    node("segment", **{"from": [0, 0.8, 0], "to": [0.32, 0.85, 0]}, radius=0.09),
                                    node("segment", **{"from": [0.32, 0.85, 0], "to": [0.34, 1.2, 0]}, radius=0.09),
                                    node("segment", **{"from": [0, 1.0, 0], "to": [-0.3, 1.05, 0]}, radius=0.08),
                                    node("segment", **{"from": [-0.3, 1.05, 0], "to": [-0.32, 1.35, 0]},
                                         radius=0.08), blend=0.06)), 1.6,
                        [(0, "terracotta"), (0.33, "cactus_green")],
                        noise={"amplitude": 0.01, "frequency": 12, "seed": 32, "octaves": 1}, resolution=36,
                        triangles=1100), "bands"),
    "ChickenLeg": (implicit(union(node("ellipsoid", radii=[0.3, 0.45, 0.28], position=[0, 1.0, 0]),
                                  node("capsule", radius=0.06, height=0.7, position=[0, 0.45, 0]),
                                  node("sphere", radius=0.09, position=[0.06, 0.1, 0]),
                                  node("sphere", radius=0.09, position=[-0.06, 0.1, 0]), blend=0.1), 1.45,
                            [(0, "bone"), (0.5, "chicken")],
                            noise={"amplitude": 0.01, "frequency": 6, "seed": 33, "octaves": 1}, resolution=36), "bands"),
    "Gnome": (implicit(union(node("cylinder", radius=0.3, height=0.1, position=[0, 0.05, 0]),
                             node("cone", radius=0.3, topRadius=0.2, height=0.5, position=[0, 0.35, 0]),
                             node("ellipsoid", radii=[0.2, 0.22, 0.14], position=[0, 0.6, 0.1]),
                             node("sphere", radius=0.17, position=[0, 0.8, 0]),
                             node("sphere", radius=0.05, position=[0, 0.8, 0.17]),
                             node("cone", radius=0.2, topRadius=0.01, height=0.7, position=[0, 1.2, 0],
                                  rotation=[0, 0, 8]), blend=0.02), 1.56,
                       [(0, "rubber"), (0.1, "gnome_blue"), (0.5, "plastic_white"), (0.75, "skin_hand"),
                        (0.88, "plastic_red")], resolution=40, triangles=1100), "bands"),
    "Lollipop": (implicit(union(node("cylinder", radius=0.035, height=1.0, position=[0, 0.5, 0]),
                                node("cylinder", radius=0.34, height=0.14, position=[0, 1.3, 0], rotation=[90, 0, 0]),
                                node("torus", majorRadius=0.3, minorRadius=0.07, position=[0, 1.3, 0],
                                     rotation=[90, 0, 0]), blend=0.02), 1.68,
                          [(0, "plastic_white"), (0.95, "lolly_pink"), (1.15, "lolly_yellow"), (1.25, "lolly_pink"),
                           (1.35, "lolly_yellow"), (1.45, "lolly_pink")]), "bands"),
    "KitchenBanana": (implicit(union(*[node("sphere", radius=0.16 * math.sin(math.pi * (0.15 + 0.7 * t)),
                                            position=[0.35 * (1 - math.cos(1.6 * (t - 0.5))) - 0.05,
                                                      0.1 + 1.3 * t, 0]) for t in [i / 10 for i in range(11)]],
                                     node("segment", **{"from": [0.15, 1.4, 0], "to": [0.22, 1.6, 0]}, radius=0.04),
                                     blend=0.12), 1.64, [(0, "banana_brown"), (0.12, "banana"), (1.4, "banana_brown")]),
                      "bands"),
    "KitchenMarshmallow": (lathe([[0.03, 0, "wood_light"], [0.03, 0.1, "wood_light"], [0.26, 0.11, "marsh_pink"],
                                  [0.28, 0.2, "marsh_pink"], [0.26, 0.42, "marsh_pink"], [0.03, 0.43, "wood_light"],
                                  [0.03, 0.5, "wood_light"], [0.26, 0.51, "marsh_white"], [0.28, 0.6, "marsh_white"],
                                  [0.26, 0.82, "marsh_white"], [0.03, 0.83, "wood_light"], [0.03, 0.9, "wood_light"],
                                  [0.26, 0.91, "marsh_pink"], [0.28, 1.0, "marsh_pink"], [0.26, 1.22, "marsh_pink"],
                                  [0.03, 1.23, "wood_light"], [0.03, 1.45, "wood_light"], [0.0, 1.46, None]]),
                           "bands"),
    "KitchenSausage": (implicit(union(node("capsule", radius=0.16, height=0.8, position=[0.03, 0.45, 0],
                                           rotation=[0, 0, 8]),
                                      node("capsule", radius=0.16, height=0.8, position=[0.03, 1.05, 0],
                                           rotation=[0, 0, -8]),
                                      node("sphere", radius=0.04, position=[0.08, 0.04, 0]),
                                      node("sphere", radius=0.04, position=[0.08, 1.46, 0]), blend=0.1), 1.5,
                                [(0, "sausage")]), "bands"),
    "KitchenZucchini": (implicit(union(node("ellipsoid", radii=[0.17, 0.7, 0.17], position=[0, 0.72, 0],
                                            rotation=[0, 0, 4]),
                                       node("cylinder", radius=0.05, height=0.2, position=[-0.02, 1.45, 0]),
                                       blend=0.05), 1.55,
                                 [(0, "zucchini_tip"), (0.06, "zucchini"), (1.38, "zucchini_stem")],
                                 noise={"amplitude": 0.008, "frequency": 8, "seed": 1003, "octaves": 1}, resolution=36),
                        "bands"),
    "PiratesLeg": (lathe([[0.06, 0, None], [0.07, 0.05, None], [0.06, 0.1, None], [0.07, 0.6, None],
                          [0.1, 0.65, None], [0.1, 0.7, None], [0.12, 1.1, None], [0.26, 1.4, None],
                          [0.27, 1.55, None], [0.0, 1.55, None]]), ("wood", "wood_dark")),
    "PiratesHook": (implicit(union(node("cylinder", radius=0.22, height=0.5, position=[0, 0.25, 0]),
                                   node("cylinder", radius=0.26, height=0.08, position=[0, 0.5, 0]),
                                   node("segment", **{"from": [0, 0.5, 0], "to": [0, 1.05, 0]}, radius=0.05),
                                   {"type": "subtract", "children": [
                                       node("torus", majorRadius=0.2, minorRadius=0.05, position=[0.2, 1.05, 0],
                                            rotation=[90, 0, 0]),
                                       node("box", size=[0.6, 0.3, 0.3], position=[0.2, 0.9, 0])]},
                                   node("cone", radius=0.05, topRadius=0.005, height=0.12, position=[0.4, 0.98, 0],
                                        rotation=[180, 0, 0]), blend=0.02), 1.3,
                             [(0, "leather"), (0.54, "metal")]), "bands"),
}


# [SECTION] Building


def template_path(kind):
    if kind.startswith("Kitchen"):
        return TEMPLATE_KITCHEN + kind[len("Kitchen"):] + "_00"
    if kind.startswith("Pirates"):
        return TEMPLATE_PIRATES + kind[len("Pirates"):] + "_00"
    if len(kind) > 3 and kind[-3] == "_" and kind[-2:].isdigit():
        return TEMPLATE_COMMON + kind
    return TEMPLATE_COMMON + kind + "_00"


def placed_y(kind, y, height):
    """A natural height as the template places it: the top at 0, the ground end up."""
    return -y if kind in UPSIDE_DOWN else y - height


def lathe_profile(kind, shape):
    points = shape["points"]
    height = max(p[1] for p in points)
    return [[p[0], round(placed_y(kind, p[1], height), 6)] for p in points]


def lathe_band_spans(kind, shape):
    """[(v from, v to, colour)] of the lathe's profile as the generator measures it: the profile closed onto the axis
    at both ends, turned counter-clockwise in (radius, y), v the share of its length."""
    profile = [(p[0], y, p[2]) for p, (_, y) in zip(shape["points"], lathe_profile(kind, shape))]
    if profile[0][0] > 0:
        profile.insert(0, (0.0, profile[0][1], profile[0][2]))
    if profile[-1][0] > 0:
        profile.append((0.0, profile[-1][1], profile[-1][2]))
    area = sum(a[0] * b[1] - b[0] * a[1] for a, b in zip(profile, profile[1:]))
    spans = [(a, b, a[2] if a[2] is not None else b[2]) for a, b in zip(profile, profile[1:])]
    if area < 0:
        spans = [(b, a, colour) for a, b, colour in reversed(spans)]
    lengths = [math.hypot(b[0] - a[0], b[1] - a[1]) for a, b, _ in spans]
    total = sum(lengths)
    result, at = [], 0.0
    for length, (_, _, colour) in zip(lengths, spans):
        result.append((at / total, (at + length) / total, colour))
        at += length
    return result


def implicit_band_spans(kind, shape):
    height = shape["height"]
    bands = shape["bands"]
    spans = [(start / height, (bands[i + 1][0] if i + 1 < len(bands) else height) / height, colour)
             for i, (start, colour) in enumerate(bands)]
    if kind in UPSIDE_DOWN:
        spans = [(1 - b, 1 - a, colour) for a, b, colour in reversed(spans)]
    return spans


def band_png(spans):
    """One column of texels up the height (row 0 of the picture is the top, v = 1), each the colour of its span."""
    rows = []
    for texel in range(BAND_TEXELS):
        v = (texel + 0.5) / BAND_TEXELS
        colour = next((c for a, b, c in spans if a <= v < b and c is not None), None)
        if colour is None:
            colour = min((s for s in spans if s[2] is not None), key=lambda s: min(abs(v - s[0]), abs(v - s[1])))[2]
        r, g, b, _ = rgb(colour)
        rows.append(bytes((round(r * 255), round(g * 255), round(b * 255), 255)) * 2)
    return encode_png(2, BAND_TEXELS, b"".join(reversed(rows)))


def mesh_parameters(kind, shape):
    if shape["recipe"] == "lathe":
        return {"generator": "lathe", "parameters": {"profile": lathe_profile(kind, shape),
                                                     "segments": shape["segments"],
                                                     "creaseAngle": shape["crease"]}}
    # The shape stands a little above the root's origin and is cut flat there, so that its top lies at 0 exactly
    # whatever the grid makes of its rounded end.
    height = shape["height"]
    placed = {"type": "union", "children": [shape["field"]]}
    if kind in UPSIDE_DOWN:
        placed["rotation"] = [0, 0, 180]
        placed["position"] = [0, TOP_OVERSHOOT, 0]
    else:
        placed["position"] = [0, TOP_OVERSHOOT - height, 0]
    below = {"type": "box", "size": [4, 4, 4], "position": [0, -2, 0]}
    placed = {"type": "intersect", "children": [placed, below]}
    parameters = {"resolution": shape["resolution"], "maxTriangles": shape["triangles"], "field": placed}
    if shape["noise"]:
        parameters["noise"] = shape["noise"]
    return {"generator": "implicit", "parameters": parameters}


# The grindables' shader: lit like "Standard", with the limit band the grinding code switches on while grinding.
SHADER = "Brindle/Grindable"


def material(kind, choice):
    if choice == "bands":
        return {"material": {"shader": SHADER, "colors": {"_Color": [1, 1, 1]},
                             "textures": {"_MainTex": {"asset": TEXTURE_ROOT + kind + "_Bands"}}}}
    surface, colour = choice
    r, g, b, _ = rgb(colour)
    return {"material": {"shader": SHADER, "colors": {"_Color": [round(r, 4), round(g, 4), round(b, 4)]},
                         "textures": {"_MainTex": {"asset": SURFACE_BARK if surface == "bark" else SURFACE_WOOD}}}}


def natural_height(shape):
    return max(p[1] for p in shape["points"]) if shape["recipe"] == "lathe" else shape["height"]


def template(kind, shape):
    name = template_path(kind).rsplit("/", 1)[1]
    base = {"name": kind + "_Base", "components": [
        {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": MESH_ROOT + kind}}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"asset": MATERIAL_ROOT + kind}]}}]}
    trail = {"name": kind + "_Trail",
             "transform": {"position": [TRAIL_OFFSET, round(-natural_height(shape) / 2, 6), 0]},
             "components": [{"type": "TrailRenderer", "fields": TRAIL}]}
    return {"template": {"name": name, "children": [base, trail]}}


COMMENT = ("The grindable {kind}: its one closed mesh under \"{kind}_Base\", its top at the root's origin and the end "
           "the grinder takes away pointing up{turned}; its flight's trail under \"{kind}_Trail\".")


def build(out):
    for kind, (shape, choice) in GRINDABLES.items():
        out.json(MESH_ROOT + kind + ".json", {"mesh": mesh_parameters(kind, shape)})
        out.json(MATERIAL_ROOT + kind + ".json", material(kind, choice))
        if choice == "bands":
            spans = lathe_band_spans(kind, shape) if shape["recipe"] == "lathe" else implicit_band_spans(kind, shape)
            out.bytes(TEXTURE_ROOT + kind + "_Bands.png", band_png(spans))
        turned = " (turned over: its natural top points down)" if kind in UPSIDE_DOWN else ""
        out.json(template_path(kind) + ".json", template(kind, shape), comment=COMMENT.format(kind=kind, turned=turned))


def colours_of(shape):
    if shape["recipe"] == "lathe":
        return [p[2] for p in shape["points"] if p[2] is not None]
    return [colour for _, colour in shape["bands"]]
