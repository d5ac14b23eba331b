"""The 60 targets of the shooting gallery's rows and the three bosses: one model each, its material, and its template.

An ordinary target's template (Prefabs/Targets/<Set>/Targets_<Kind>):
  root                 the target, with its break-sound family (TargetSound); the row's factory adds its TargetDef here
    "Model"            the model: its mesh, the fracture component that breaks it, DefaultTargetBehaviour, a solid
                       box collider on the Default layer (ray casts see it) marked as the target's hit shape
    "Stand"            under a model too low for the shot: a plinth that lifts it into the shot's line (below)
    "ApproachZone"     a trigger box ahead of the target (toward the cannon, -z), on "Ignore Raycast" so that the
                       shot's ray finds the model and not the zone
    "HealthBar"        a world-space canvas over the model: a dark back and a filled bar (TargetHealthBar)
    "Label"            the distance text over the bar (TargetLabel)
  The key box has its key ("Key") on its lid.

A model stands on the root's origin (y = 0 is the ground) and faces -z, where the cannon is. The shot flies straight
at the cannon's axis height (SHOT_LINE above the row's ground): a model whose top is not at least LINE_MARGIN above
that line stands on a plinth that lifts it so, since a shot would otherwise pass over it (or graze it where its axis
meets nothing); the plinth's collider is not the hit shape, so the shot ignores it, and the pieces land on it. Its colours are bands
along its height (as the grindables'), a surface texture of materials.py tinted by a colour, or one flat colour.

A boss's template (Prefabs/Targets/Boss/Targets_Boss_<Kind>):
  root                 Animator (the "Offscreen" and "FallDown" triggers; the landing event), BossTargetAnimation,
                       BossTargetAimZones, BossTargetVfx, BossTargetEmotions, TargetSound
    "RotateRoot"       what the animation moves and the hit punch scales; the stuck shots go under it
      "Body"           the boss's mesh, its pre-fractured geometry, BossTargetBehaviour, the solid hit collider
      "Face"           the face's renderer (idle and lose materials)
      "CenterAnchor"   the centre of the aim rings, facing the cannon
      "ApproachZone"   as an ordinary target's, further ahead: the boss mode's slow motion of the decisive hit starts
                       when the shot enters it
    "FallDownVfxAnchor" where the landing effect stands
The bosses' effects (landing, stuck shot, destruction) and decals live under Prefabs/VFX/Boss.
"""

import math

from cannons import AXIS_HEIGHT
from level_scenes import CANNON, TARGETS as TARGETS_ROOT

from pictures.raster import Canvas, circle, rect, rounded_rect, segment
from pictures.raster import encode_png
from templates import component

TEMPLATE_ROOT = "Prefabs/Targets/"
MESH_ROOT = "Meshes/Targets/Targets_"
MATERIAL_ROOT = "Materials/Targets/Targets_"
TEXTURE_ROOT = "Textures/Targets/Targets_"
VFX_BOSS_ROOT = "Prefabs/VFX/Boss/"
ANIMATION_ROOT = "Animations/Targets/Animations_Targets_"

SURFACE_WOOD = "Textures/Surfaces/Surfaces_Wood"
SURFACE_METAL = "Textures/Surfaces/Surfaces_Metal"
SURFACE_STRIPES = "Textures/Surfaces/Surfaces_Stripes"
SURFACE_RINGS = "Textures/Surfaces/Surfaces_Rings"

# Lathe segments, implicit grids and budgets: small, since a target breaks into pieces once and then lies there.
LATHE_SEGMENTS = 24
IMPLICIT_RESOLUTION = 26
IMPLICIT_TRIANGLES = 1000
BAND_TEXELS = 64
# The fracture: pieces per model, and the explosion that throws them when the target is destroyed.
PIECES = 8
BOSS_PIECES = 12
FORCE = 300
RADIUS = 3
BOSS_FORCE = 700
BOSS_RADIUS = 7
# The approach zone: how far ahead of the model's front it stands, and its depth.
APPROACH_AHEAD = 1.6
APPROACH_DEPTH = 0.4
# A boss's zone stands further ahead: the decisive shot's slow motion lasts while the shot flies from it to the boss.
BOSS_APPROACH_AHEAD = 3.0
# The height of the straight shot's axis over the row's ground, and how far above it a model's top must reach.
SHOT_LINE = AXIS_HEIGHT + CANNON[1] - TARGETS_ROOT[1]
LINE_MARGIN = 0.25
# The plinth: its mesh (a unit box scaled to the model's footprint and the lift) and its colour.
STAND_INSET = 0.85
STAND_COLOUR = "stand"
# The break-sound family of each kind that has one (TargetSoundType); every other kind breaks with None.
SOUND_FAMILIES = {
    "Wood": ["Pirates_Barrel", "Pirates_BoxWooden_L", "Pirates_BoxWooden_M", "Pirates_BoxWooden_S", "Pirates_Chest",
             "Pirates_PlankWooden_L", "Pirates_PlankWooden_M", "Pirates_PlankWooden_S", "Common_Target_S",
             "Common_Target_M", "Common_Target_L", "Common_Target_XL", "Common_Target_XXL"],
    "Organic": ["Kitchen_Watermelon", "Kitchen_Cake", "Kitchen_Blackberry", "Kitchen_Raspberries",
                "Kitchen_Strawberry", "Kitchen_Pepper_00", "Kitchen_Pepper_01", "Kitchen_Pepper_02",
                "Kitchen_Candy_00", "Kitchen_Candy_01", "Kitchen_Candy_02", "Kitchen_Bear_Blue", "Kitchen_Bear_Red",
                "Kitchen_Bear_Yellow", "Common_Llama"],
}
# Above the model's top: the health bar, then the label.
BAR_RISE = 0.25
LABEL_RISE = 0.6
BAR_SIZE = [110, 14]
CANVAS_SCALE = 0.01
LABEL_CHARACTER_SIZE = 0.32

COLORS = {
    "ice": "#BFE9FF", "ice_dark": "#7CC7EE",
    "pig": "#F7A8C0", "pig_dark": "#D9768F", "eye": "#20202A",
    "gold": "#F2C233", "silver": "#C9D1DB", "bronze": "#C27C3E",
    "red": "#E23B3B", "white": "#F6F4EF", "blue": "#3D7FE0", "yellow": "#F7D23A", "black": "#26262E",
    "vase_blue": "#3A68C8", "vase_green": "#3FA35C", "vase_orange": "#EE8A2C", "vase_red": "#C9303A",
    "vase_rim": "#F1E4C8",
    "marble": "#EDE8DF", "marble_dark": "#C9C0B2",
    "porcelain": "#F8F8F6", "porcelain_dark": "#D6DADF",
    "glass": "#CFEFF5", "sand": "#E8C27A", "wood": "#A8733F", "wood_dark": "#6E4424",
    "lamp_shade": "#F5D98C", "lamp_base": "#5B6170",
    "llama": "#EFE3CC", "llama_dark": "#B99B73",
    "steel": "#A9B3C0", "steel_dark": "#6F7886",
    "melon": "#3E9B45", "melon_dark": "#25692C", "melon_red": "#E8474F",
    "cake": "#F7E3B8", "cream": "#FFF8F0", "cherry": "#C5152F", "chocolate": "#6B3E22",
    "berry": "#3B1E4F", "raspberry": "#D9345A", "leaf": "#3FA047", "strawberry": "#E52B3C",
    "candy_pink": "#FF6FA8", "candy_blue": "#5AB8F0", "candy_green": "#7BD35A",
    "pepper_red": "#D9261C", "pepper_yellow": "#F5C518", "pepper_green": "#3C9A2E", "stem": "#4E7A2A",
    "bear_blue": "#4A8FE8", "bear_red": "#E8404C", "bear_yellow": "#F6C531",
    "parchment": "#EAD7A4", "parchment_dark": "#C5A66A",
    "chest_wood": "#8A5A2E", "chest_band": "#D9A93A",
    "goal_white": "#F4F4F4", "net": "#D5DCE3",
    "keybox": "#7A4FD6", "keybox_band": "#F2C233", "key": "#F2C233",
    "phone": "#2A2D38", "phone_screen": "#3AB0E8", "diamond": "#7FE0F0", "diamond_dark": "#3FA9C8",
    "safe": "#7D858F", "safe_dark": "#4A5058", "safe_dial": "#D9D4C7",
    "stand": "#5E6472", "bar_back": "#262B40", "bar_fill": "#4CC35A", "label": "#FFFFFF",
    "face_ink": "#1B1B24", "face_cheek": "#FF8FA8", "smoke": "#D8D8D8", "spark": "#FFD24A",
}


def rgb(name):
    text = COLORS[name].lstrip("#")
    return tuple(int(text[i:i + 2], 16) / 255 for i in range(0, 6, 2))


def flat(name):
    return [round(v, 4) for v in rgb(name)]


# [SECTION] Shape recipes


def lathe(points, segments=LATHE_SEGMENTS, crease=40, pose=None):
    """A lathe from [radius, y, colour] points; a point's colour paints the span after it."""
    return {"recipe": "lathe", "points": points, "segments": segments, "crease": crease, "pose": pose}


def disc(radius, thickness, colours):
    """A round board facing -z, standing on its edge: rings of the colours from the centre out."""
    step = radius / len(colours)
    points = [[0.0, thickness, colours[0]]]
    points += [[step * (i + 1), thickness, colours[min(i + 1, len(colours) - 1)]] for i in range(len(colours))]
    points += [[radius, 0.0, colours[-1]], [0.0, 0.0, None]]
    return lathe(points, segments=32, crease=30, pose=([0, radius, 0], [-90, 0, 0]))


def implicit(field, bands, resolution=IMPLICIT_RESOLUTION, triangles=IMPLICIT_TRIANGLES, noise=None):
    """An implicit shape standing on y = 0, with colour bands [(y where it starts, colour)]."""
    return {"recipe": "implicit", "field": field, "bands": bands, "resolution": resolution, "triangles": triangles,
            "noise": noise, "pose": None}


def rounded_box(size, radius=0.05):
    return {"recipe": "roundedBox", "size": size, "radius": radius, "pose": ([0, size[1] / 2, 0], None)}


def extrusion(outline, depth, bevel=0.0):
    return {"recipe": "extrusion", "outline": outline, "depth": depth, "bevel": bevel, "pose": None}


def node(kind, **values):
    return {"type": kind, **values}


def union(*children, blend=0.0, **values):
    return {"type": "union", "blend": blend, "children": list(children), **values}


def subtract(*children, **values):
    return {"type": "subtract", "children": list(children), **values}


# [SECTION] Bounds of the shapes, for the colliders, the zone and the bar's height


def rotate(point, euler):
    """The point turned by Euler angles in degrees (z, then x, then y, as the engine composes them)."""
    x, y, z = point
    ax, ay, az = (math.radians(a) for a in euler)
    x, y = x * math.cos(az) - y * math.sin(az), x * math.sin(az) + y * math.cos(az)
    y, z = y * math.cos(ax) - z * math.sin(ax), y * math.sin(ax) + z * math.cos(ax)
    x, z = x * math.cos(ay) + z * math.sin(ay), -x * math.sin(ay) + z * math.cos(ay)
    return (x, y, z)


def box_corners(lo, hi):
    return [(a, b, c) for a in (lo[0], hi[0]) for b in (lo[1], hi[1]) for c in (lo[2], hi[2])]


def bounds_of(points):
    return ([min(p[i] for p in points) for i in range(3)], [max(p[i] for p in points) for i in range(3)])


def place(lo, hi, values):
    """A node's local box (lo, hi) moved into its parent's space by its scale, rotation and position."""
    scale = values.get("scale", 1)
    corners = [tuple(c * scale for c in corner) for corner in box_corners(lo, hi)]
    corners = [rotate(c, values.get("rotation", [0, 0, 0])) for c in corners]
    position = values.get("position", [0, 0, 0])
    return bounds_of([tuple(c[i] + position[i] for i in range(3)) for c in corners])


def field_bounds(field):
    kind = field["type"]
    if kind in ("union", "intersect", "subtract"):
        boxes = [field_bounds(child) for child in field["children"]]
        if kind == "union":
            lo, hi = bounds_of([b for box in boxes for b in box])
        elif kind == "subtract":
            lo, hi = boxes[0]
        else:
            lo = [max(b[0][i] for b in boxes) for i in range(3)]
            hi = [min(b[1][i] for b in boxes) for i in range(3)]
        grow = field.get("blend", 0.0)
        lo, hi = [v - grow for v in lo], [v + grow for v in hi]
    elif kind == "sphere":
        r = field.get("radius", 0.5)
        lo, hi = [-r] * 3, [r] * 3
    elif kind in ("box", "roundedBox"):
        s = field.get("size", [1, 1, 1])
        lo, hi = [-v / 2 for v in s], [v / 2 for v in s]
    elif kind == "ellipsoid":
        r = field.get("radii", [0.5, 0.25, 0.5])
        lo, hi = [-v for v in r], list(r)
    elif kind == "capsule":
        r, h = field.get("radius", 0.25), field.get("height", 1)
        lo, hi = [-r, -h / 2, -r], [r, h / 2, r]
    elif kind in ("cylinder", "cone"):
        r, h = max(field.get("radius", 0.5), field.get("topRadius", 0)), field.get("height", 1)
        lo, hi = [-r, -h / 2, -r], [r, h / 2, r]
    elif kind == "torus":
        r = field.get("majorRadius", 0.5) + field.get("minorRadius", 0.15)
        m = field.get("minorRadius", 0.15)
        lo, hi = [-r, -m, -r], [r, m, r]
    elif kind == "segment":
        a, b, r = field["from"], field["to"], field.get("radius", 0.1)
        lo = [min(a[i], b[i]) - r for i in range(3)]
        hi = [max(a[i], b[i]) + r for i in range(3)]
    else:
        raise ValueError(f"no bounds for the field node {kind}")
    return place(lo, hi, field)


def mesh_bounds(shape):
    """The model's box in its own (mesh) space."""
    recipe = shape["recipe"]
    if recipe == "lathe":
        r = max(p[0] for p in shape["points"])
        ys = [p[1] for p in shape["points"]]
        return [-r, min(ys), -r], [r, max(ys), r]
    if recipe == "implicit":
        lo, hi = field_bounds(shape["field"])
        return [max(lo[0], -3), max(lo[1], 0.0), max(lo[2], -3)], [min(hi[0], 3), hi[1], min(hi[2], 3)]
    if recipe == "roundedBox":
        s = shape["size"]
        return [-s[0] / 2, -s[1] / 2, -s[2] / 2], [s[0] / 2, s[1] / 2, s[2] / 2]
    xs = [p[0] for p in shape["outline"]]
    ys = [p[1] for p in shape["outline"]]
    d = shape["depth"] / 2
    return [min(xs), min(ys), -d], [max(xs), max(ys), d]


def world_bounds(shape):
    lo, hi = mesh_bounds(shape)
    position, rotation = shape["pose"] or ([0, 0, 0], None)
    return place(lo, hi, {"position": position, "rotation": rotation or [0, 0, 0]})


# [SECTION] The ordinary targets
#
# Kind -> (shape, material). A material is "bands" (the shape's own colours), ("surface", texture, colour) or
# ("flat", colour).


def ice_box(side):
    return rounded_box([side, side, side], radius=0.06 * side), ("surface", SURFACE_STRIPES, "ice")


def plank(height, surface, colour, width=0.8, depth=0.18):
    return rounded_box([width, height, depth], radius=0.04), ("surface", surface, colour)


def shield(colour):
    outline = [[0, 0], [0.28, 0.12], [0.46, 0.38], [0.52, 0.72], [0.52, 1.1], [0.26, 1.16], [0, 1.22],
               [-0.26, 1.16], [-0.52, 1.1], [-0.52, 0.72], [-0.46, 0.38], [-0.28, 0.12]]
    return extrusion(outline, 0.16, bevel=0.04), ("surface", SURFACE_RINGS, colour)


def archery(radius):
    return disc(radius, 0.16, ["yellow", "red", "blue", "black", "white"]), "bands"


def vase(colour):
    return lathe([[0.2, 0, "vase_rim"], [0.22, 0.04, colour], [0.36, 0.3, colour], [0.38, 0.5, colour],
                  [0.3, 0.78, colour], [0.15, 0.95, colour], [0.13, 1.05, "vase_rim"], [0.19, 1.15, "vase_rim"],
                  [0.17, 1.2, "vase_rim"], [0.0, 1.2, None]]), "bands"


def column(points):
    return lathe(points, segments=20, crease=35), "bands"


def bear(colour):
    return implicit(union(node("ellipsoid", radii=[0.36, 0.42, 0.28], position=[0, 0.5, 0]),
                          node("sphere", radius=0.3, position=[0, 1.05, 0]),
                          node("sphere", radius=0.11, position=[0.22, 1.3, 0]),
                          node("sphere", radius=0.11, position=[-0.22, 1.3, 0]),
                          node("sphere", radius=0.12, position=[0, 1.0, -0.26]),
                          node("capsule", radius=0.11, height=0.45, position=[0.36, 0.65, 0], rotation=[0, 0, 35]),
                          node("capsule", radius=0.11, height=0.45, position=[-0.36, 0.65, 0],
                               rotation=[0, 0, -35]),
                          node("capsule", radius=0.13, height=0.36, position=[0.2, 0.15, -0.05], rotation=[70, 0, 0]),
                          node("capsule", radius=0.13, height=0.36, position=[-0.2, 0.15, -0.05],
                               rotation=[70, 0, 0]), blend=0.08), [(0, colour)]), "bands"


def candy(colour, stripe):
    wrapper = [node("cone", radius=0.24, topRadius=0.04, height=0.34, position=[side * 0.52, 0.5, 0],
                    rotation=[0, 0, -side * 90]) for side in (1, -1)]
    return implicit(union(node("ellipsoid", radii=[0.38, 0.3, 0.3], position=[0, 0.5, 0]), *wrapper, blend=0.05),
                    [(0, colour), (0.3, stripe), (0.42, colour), (0.58, stripe), (0.7, colour)]), "bands"


def pepper(colour):
    lobes = [node("ellipsoid", radii=[0.22, 0.42, 0.22], position=[0.14 * math.cos(math.radians(a)), 0.45,
                                                                   0.14 * math.sin(math.radians(a))])
             for a in (0, 90, 180, 270)]
    return implicit(union(*lobes, node("cylinder", radius=0.05, height=0.22, position=[0, 0.95, 0]),
                          node("cylinder", radius=0.14, height=0.06, position=[0, 0.86, 0]), blend=0.06),
                    [(0, colour), (0.86, "stem")]), "bands"


def pan(surface_colour):
    return implicit(union(node("cylinder", radius=0.55, height=0.08, position=[0, 0.6, 0], rotation=[90, 0, 0]),
                          node("torus", majorRadius=0.55, minorRadius=0.05, position=[0, 0.6, 0],
                               rotation=[90, 0, 0]),
                          node("capsule", radius=0.05, height=0.7, position=[0, 1.45, 0.02]),
                          node("capsule", radius=0.07, height=0.4, position=[0, 1.65, 0.02]), blend=0.02),
                    [(0, surface_colour)], triangles=900), ("surface", SURFACE_METAL, surface_colour)


def crate(side):
    return rounded_box([side, side, side], radius=0.04), ("surface", SURFACE_WOOD, "wood")


TARGETS = {
    # Common
    "Common_IceBox_L": ice_box(1.1),
    "Common_IceBox_M": ice_box(0.9),
    "Common_IceBox_S": ice_box(0.7),
    "Common_IceBox_XL": ice_box(1.35),
    "Common_IcePlank_L": plank(2.0, SURFACE_STRIPES, "ice"),
    "Common_IcePlank_M": plank(1.6, SURFACE_STRIPES, "ice"),
    "Common_IcePlank_S": plank(1.2, SURFACE_STRIPES, "ice"),
    "Common_PiggyBank": (implicit(union(node("ellipsoid", radii=[0.42, 0.36, 0.55], position=[0, 0.55, 0]),
                                        node("cylinder", radius=0.14, height=0.16, position=[0, 0.55, -0.56],
                                             rotation=[90, 0, 0]),
                                        node("cone", radius=0.1, topRadius=0.0, height=0.2,
                                             position=[0.2, 0.92, -0.25], rotation=[-20, 0, -15]),
                                        node("cone", radius=0.1, topRadius=0.0, height=0.2,
                                             position=[-0.2, 0.92, -0.25], rotation=[-20, 0, 15]),
                                        *[node("cylinder", radius=0.09, height=0.3, position=[x, 0.15, z])
                                          for x in (0.22, -0.22) for z in (0.3, -0.3)],
                                        node("box", size=[0.22, 0.03, 0.04], position=[0, 0.91, 0.05]),
                                        blend=0.06),
                                  [(0, "pig_dark"), (0.28, "pig")]), "bands"),
    "Common_Shield_Gold": shield("gold"),
    "Common_Shield_Silver": shield("silver"),
    "Common_Shield_Bronze": shield("bronze"),
    "Common_Target_S": archery(0.45),
    "Common_Target_M": archery(0.6),
    "Common_Target_L": archery(0.75),
    "Common_Target_XL": archery(0.9),
    "Common_Target_XXL": archery(1.1),
    "Common_Vase_Blue": vase("vase_blue"),
    "Common_Vase_Green": vase("vase_green"),
    "Common_Vase_Orange": vase("vase_orange"),
    "Common_Vase_Red": vase("vase_red"),
    "Common_Column_00": column([[0.34, 0, "marble_dark"], [0.34, 0.12, "marble"], [0.24, 0.18, "marble"],
                                [0.22, 1.7, "marble"], [0.3, 1.8, "marble_dark"], [0.36, 1.85, "marble_dark"],
                                [0.36, 1.95, "marble_dark"], [0.0, 1.95, None]]),
    "Common_Column_01": column([[0.36, 0, "marble_dark"], [0.36, 0.1, "marble_dark"], [0.27, 0.16, "marble"],
                                [0.24, 0.5, "marble_dark"], [0.25, 0.55, "marble"], [0.24, 1.0, "marble_dark"],
                                [0.25, 1.05, "marble"], [0.23, 1.5, "marble"], [0.34, 1.6, "marble_dark"],
                                [0.34, 1.7, "marble_dark"], [0.0, 1.7, None]]),
    # A broken column: the shaft ends below its capital.
    "Common_Column_02": column([[0.36, 0, "marble_dark"], [0.36, 0.1, "marble_dark"], [0.26, 0.16, "marble"],
                                [0.24, 1.05, "marble"], [0.18, 1.12, "marble_dark"], [0.1, 1.08, "marble_dark"],
                                [0.0, 1.15, None]]),
    "Common_WC": (implicit(union(subtract(node("ellipsoid", radii=[0.34, 0.3, 0.42], position=[0, 0.5, -0.08]),
                                          node("ellipsoid", radii=[0.26, 0.3, 0.34], position=[0, 0.72, -0.1])),
                                 node("cylinder", radius=0.2, height=0.4, position=[0, 0.2, 0]),
                                 node("torus", majorRadius=0.3, minorRadius=0.05, position=[0, 0.72, -0.1]),
                                 node("roundedBox", size=[0.62, 0.55, 0.24], radius=0.06, position=[0, 1.0, 0.38]),
                                 node("roundedBox", size=[0.66, 0.06, 0.28], radius=0.02, position=[0, 1.3, 0.38]),
                                 blend=0.04),
                           [(0, "porcelain_dark"), (0.06, "porcelain"), (1.27, "porcelain_dark")]), "bands"),
    "Common_Hourglass": (lathe([[0.34, 0, "wood_dark"], [0.34, 0.08, "wood_dark"], [0.28, 0.09, "glass"],
                               [0.26, 0.3, "sand"], [0.08, 0.62, "glass"], [0.04, 0.7, "glass"],
                               [0.08, 0.78, "glass"], [0.26, 1.1, "glass"], [0.28, 1.31, "wood_dark"],
                               [0.34, 1.32, "wood_dark"], [0.34, 1.4, "wood_dark"], [0.0, 1.4, None]]), "bands"),
    "Common_Lamp": (lathe([[0.32, 0, "lamp_base"], [0.3, 0.08, "lamp_base"], [0.08, 0.14, "lamp_base"],
                          [0.05, 0.2, "lamp_base"], [0.05, 1.0, "lamp_base"], [0.45, 1.02, "lamp_shade"],
                          [0.22, 1.55, "lamp_shade"], [0.0, 1.56, None]], crease=30), "bands"),
    "Common_Llama": (implicit(union(node("ellipsoid", radii=[0.3, 0.32, 0.55], position=[0, 0.95, 0.1]),
                                    node("capsule", radius=0.13, height=0.8, position=[0, 1.45, -0.36],
                                         rotation=[-15, 0, 0]),
                                    node("ellipsoid", radii=[0.14, 0.14, 0.24], position=[0, 1.86, -0.5]),
                                    node("capsule", radius=0.04, height=0.2, position=[0.08, 2.05, -0.4]),
                                    node("capsule", radius=0.04, height=0.2, position=[-0.08, 2.05, -0.4]),
                                    *[node("capsule", radius=0.07, height=0.75, position=[x, 0.36, z])
                                      for x in (0.16, -0.16) for z in (-0.28, 0.45)],
                                    blend=0.08),
                              [(0, "llama_dark"), (0.25, "llama")],
                              noise={"amplitude": 0.015, "frequency": 10, "seed": 28, "octaves": 1}), "bands"),
    "Common_PlankMetallic_L": plank(2.0, SURFACE_METAL, "steel"),
    "Common_PlankMetallic_M": plank(1.6, SURFACE_METAL, "steel"),
    "Common_PlankMetallic_S": plank(1.2, SURFACE_METAL, "steel"),
    "Common_Tube_L": (implicit(union(subtract(node("cylinder", radius=0.36, height=1.5, position=[0, 0.75, 0]),
                                              node("cylinder", radius=0.25, height=1.7, position=[0, 0.75, 0])),
                                     node("torus", majorRadius=0.36, minorRadius=0.05, position=[0, 0.06, 0]),
                                     node("torus", majorRadius=0.36, minorRadius=0.05, position=[0, 1.45, 0])),
                               [(0, "steel_dark"), (0.1, "steel"), (1.4, "steel_dark")], resolution=38),
                      ("surface", SURFACE_METAL, "steel")),
    "Common_Tube_XL": (implicit(union(subtract(node("cylinder", radius=0.46, height=2.0, position=[0, 1.0, 0]),
                                               node("cylinder", radius=0.33, height=2.2, position=[0, 1.0, 0])),
                                      node("torus", majorRadius=0.46, minorRadius=0.06, position=[0, 0.07, 0]),
                                      node("torus", majorRadius=0.46, minorRadius=0.06, position=[0, 1.93, 0])),
                                [(0, "steel_dark"), (0.12, "steel"), (1.88, "steel_dark")], resolution=44),
                       ("surface", SURFACE_METAL, "steel_dark")),
    # Kitchen
    "Kitchen_Watermelon": (implicit(node("ellipsoid", radii=[0.5, 0.42, 0.62], position=[0, 0.42, 0]),
                                    [(0, "melon")]), ("surface", SURFACE_STRIPES, "melon")),
    "Kitchen_Cake": (lathe([[0.5, 0, "cake"], [0.5, 0.3, "cream"], [0.5, 0.36, "cake"], [0.5, 0.62, "cream"],
                           [0.48, 0.7, "cream"], [0.3, 0.72, "cream"], [0.08, 0.74, "cherry"], [0.1, 0.82, "cherry"],
                           [0.06, 0.9, "cherry"], [0.0, 0.92, None]], crease=50), "bands"),
    "Kitchen_Blackberry": (implicit(union(*[node("sphere", radius=0.16,
                                                 position=[0.26 * math.cos(math.radians(a)) * math.sin(math.radians(b)),
                                                           0.45 + 0.3 * math.cos(math.radians(b)),
                                                           0.26 * math.sin(math.radians(a)) * math.sin(math.radians(b))])
                                            for b in (20, 60, 100, 140) for a in range(0, 360, 60)],
                                          node("sphere", radius=0.2, position=[0, 0.45, 0]),
                                          node("cylinder", radius=0.03, height=0.15, position=[0, 0.85, 0]),
                                          blend=0.03), [(0, "berry"), (0.8, "stem")]), "bands"),
    "Kitchen_Candy_00": candy("candy_pink", "white"),
    "Kitchen_Candy_01": candy("candy_blue", "white"),
    "Kitchen_Candy_02": candy("candy_green", "yellow"),
    "Kitchen_Pepper_00": pepper("pepper_red"),
    "Kitchen_Pepper_01": pepper("pepper_yellow"),
    "Kitchen_Pepper_02": pepper("pepper_green"),
    "Kitchen_Raspberries": (implicit(union(*[node("sphere", radius=0.13,
                                                  position=[0.3 * math.cos(math.radians(a + b)) * math.sin(math.radians(b)),
                                                            0.38 + 0.28 * math.cos(math.radians(b)),
                                                            0.3 * math.sin(math.radians(a + b)) * math.sin(math.radians(b))])
                                             for b in (30, 75, 120) for a in range(0, 360, 45)],
                                           node("ellipsoid", radii=[0.26, 0.32, 0.26], position=[0, 0.38, 0]),
                                           node("ellipsoid", radii=[0.18, 0.04, 0.18], position=[0, 0.72, 0]),
                                           blend=0.03), [(0, "raspberry"), (0.68, "leaf")]), "bands"),
    "Kitchen_Strawberry": (implicit(union(node("cone", radius=0.42, topRadius=0.08, height=0.7, position=[0, 0.38, 0],
                                               rotation=[180, 0, 0]),
                                          node("ellipsoid", radii=[0.42, 0.22, 0.42], position=[0, 0.66, 0]),
                                          *[node("ellipsoid", radii=[0.16, 0.03, 0.06],
                                                 position=[0.16 * math.cos(math.radians(a)), 0.88,
                                                           0.16 * math.sin(math.radians(a))], rotation=[0, -a, 0])
                                            for a in range(0, 360, 72)],
                                          node("cylinder", radius=0.03, height=0.15, position=[0, 0.95, 0]),
                                          blend=0.08), [(0, "strawberry"), (0.84, "leaf")]), "bands"),
    "Kitchen_Bear_Blue": bear("bear_blue"),
    "Kitchen_Bear_Red": bear("bear_red"),
    "Kitchen_Bear_Yellow": bear("bear_yellow"),
    "Kitchen_Pan_Bronze": pan("bronze"),
    "Kitchen_Pan_Silver": pan("silver"),
    "Kitchen_Pan_Gold": pan("gold"),
    # Pirates
    "Pirates_BoxWooden_L": crate(1.15),
    "Pirates_BoxWooden_M": crate(0.9),
    "Pirates_BoxWooden_S": crate(0.7),
    "Pirates_PlankWooden_L": plank(2.0, SURFACE_WOOD, "wood"),
    "Pirates_PlankWooden_M": plank(1.6, SURFACE_WOOD, "wood"),
    "Pirates_PlankWooden_S": plank(1.2, SURFACE_WOOD, "wood"),
    "Pirates_Barrel": (lathe([[0.36, 0, "wood_dark"], [0.37, 0.08, "wood"], [0.44, 0.3, "wood_dark"],
                             [0.46, 0.38, "wood"], [0.48, 0.62, "wood_dark"], [0.46, 0.7, "wood"],
                             [0.44, 0.9, "wood_dark"], [0.37, 1.12, "wood_dark"], [0.36, 1.2, "wood_dark"],
                             [0.0, 1.2, None]]), "bands"),
    # A parchment map on a stand of two rolls, facing the cannon.
    "Pirates_Map": (implicit(union(node("box", size=[1.1, 0.8, 0.06], position=[0, 0.85, 0]),
                                   node("cylinder", radius=0.06, height=1.25, position=[0, 1.27, 0],
                                        rotation=[0, 0, 90]),
                                   node("cylinder", radius=0.06, height=1.25, position=[0, 0.43, 0],
                                        rotation=[0, 0, 90]),
                                   node("segment", **{"from": [0.45, 0.0, 0.15], "to": [0.45, 0.43, 0.02]}, radius=0.04),
                                   node("segment", **{"from": [-0.45, 0.0, 0.15], "to": [-0.45, 0.43, 0.02]},
                                        radius=0.04), blend=0.02),
                             [(0, "wood_dark"), (0.37, "parchment_dark"), (0.5, "parchment"), (1.2, "parchment_dark")],
                             resolution=34), "bands"),
    "Pirates_Chest": (implicit(union(node("roundedBox", size=[1.0, 0.55, 0.62], radius=0.04, position=[0, 0.28, 0]),
                                     node("cylinder", radius=0.31, height=1.0, position=[0, 0.56, 0],
                                          rotation=[0, 0, 90]),
                                     node("box", size=[0.14, 0.18, 0.06], position=[0, 0.55, -0.32]),
                                     blend=0.01),
                               [(0, "chest_wood"), (0.06, "chest_band"), (0.12, "chest_wood"), (0.5, "chest_band"),
                                (0.6, "chest_wood"), (0.82, "chest_band")], resolution=40), "bands"),
    # Surprise
    "Surprise_Goal": (implicit(union(node("capsule", radius=0.06, height=1.3, position=[0.8, 0.6, 0]),
                                     node("capsule", radius=0.06, height=1.3, position=[-0.8, 0.6, 0]),
                                     node("capsule", radius=0.06, height=1.7, position=[0, 1.22, 0],
                                          rotation=[0, 0, 90]),
                                     node("box", size=[1.55, 1.15, 0.05], position=[0, 0.62, 0.35]),
                                     node("segment", **{"from": [0.8, 1.2, 0], "to": [0.8, 0.02, 0.4]}, radius=0.03),
                                     node("segment", **{"from": [-0.8, 1.2, 0], "to": [-0.8, 0.02, 0.4]},
                                          radius=0.03), blend=0.01),
                               [(0, "goal_white")], resolution=40, triangles=1200), ("surface", SURFACE_STRIPES,
                                                                                     "net")),
    "Surprise_KeyBox": (implicit(union(node("roundedBox", size=[0.9, 0.7, 0.9], radius=0.05, position=[0, 0.35, 0]),
                                       node("roundedBox", size=[0.98, 0.16, 0.98], radius=0.04,
                                            position=[0, 0.74, 0]), blend=0.0),
                                 [(0, "keybox"), (0.3, "keybox_band"), (0.42, "keybox"), (0.66, "keybox_band")],
                                 resolution=40), "bands"),
}

# The key box's key, lying on its lid: a ring, a shaft and two teeth.
KEY = {"generator": "implicit", "parameters": {"resolution": 40, "maxTriangles": 600, "field": union(
    node("torus", majorRadius=0.12, minorRadius=0.035, rotation=[90, 0, 0], position=[-0.2, 0, 0]),
    node("capsule", radius=0.03, height=0.36, rotation=[0, 0, 90], position=[0.06, 0, 0]),
    node("box", size=[0.04, 0.1, 0.05], position=[0.18, -0.05, 0]),
    node("box", size=[0.04, 0.07, 0.05], position=[0.1, -0.04, 0]))}}
KEY_POSE = ([0.0, 0.98, -0.1], [0, 0, 20])
# How far the key reaches above its pose (its ring, tilted by the pose): the bar and the label stand over it.
KEY_REACH = 0.24


def set_of(kind):
    return kind.split("_", 1)[0]


def template_path(kind):
    return TEMPLATE_ROOT + set_of(kind) + "/Targets_" + kind


# [SECTION] Meshes, materials and colour bands


def lathe_spans(points):
    """[(v from, v to, colour)] along the lathe's profile closed onto the axis, v the share of its length, turned
    counter-clockwise in (radius, y) as the generator measures it."""
    profile = [tuple(p) for p in points]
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


def implicit_spans(shape):
    top = mesh_bounds(shape)[1][1]
    bands = shape["bands"]
    return [(start / top, (bands[i + 1][0] if i + 1 < len(bands) else top) / top, colour)
            for i, (start, colour) in enumerate(bands)]


def band_png(spans):
    rows = []
    for texel in range(BAND_TEXELS):
        v = (texel + 0.5) / BAND_TEXELS
        colour = next((c for a, b, c in spans if a <= v < b and c is not None), None)
        if colour is None:
            colour = min((s for s in spans if s[2] is not None), key=lambda s: min(abs(v - s[0]), abs(v - s[1])))[2]
        r, g, b = rgb(colour)
        rows.append(bytes((round(r * 255), round(g * 255), round(b * 255), 255)) * 2)
    return encode_png(2, BAND_TEXELS, b"".join(reversed(rows)))


def mesh_parameters(shape):
    recipe = shape["recipe"]
    if recipe == "lathe":
        return {"generator": "lathe", "parameters": {"profile": [[p[0], p[1]] for p in shape["points"]],
                                                     "segments": shape["segments"],
                                                     "creaseAngle": shape["crease"]}}
    if recipe == "implicit":
        # Cut flat at the ground, so the model stands on y = 0.
        field = {"type": "intersect", "children": [shape["field"],
                                                   {"type": "box", "size": [8, 8, 8], "position": [0, 4, 0]}]}
        parameters = {"resolution": shape["resolution"], "maxTriangles": shape["triangles"], "field": field}
        if shape["noise"]:
            parameters["noise"] = shape["noise"]
        return {"generator": "implicit", "parameters": parameters}
    if recipe == "roundedBox":
        return {"generator": "roundedBox", "parameters": {"size": shape["size"], "radius": shape["radius"],
                                                          "segments": 2}}
    return {"generator": "extrusion", "parameters": {"outline": shape["outline"], "depth": shape["depth"],
                                                     "bevel": shape["bevel"]}}


def spans_of(shape):
    return lathe_spans(shape["points"]) if shape["recipe"] == "lathe" else implicit_spans(shape)


def material(kind, choice):
    if choice == "bands":
        return {"material": {"shader": "Standard", "colors": {"_Color": [1, 1, 1]},
                             "textures": {"_MainTex": {"asset": TEXTURE_ROOT + kind + "_Bands"}}}}
    if choice[0] == "surface":
        return {"material": {"shader": "Standard", "colors": {"_Color": flat(choice[2])},
                             "textures": {"_MainTex": {"asset": choice[1]}}}}
    return {"material": {"shader": "Standard", "colors": {"_Color": flat(choice[1])}}}


INSIDE_MATERIAL = MATERIAL_ROOT + "Inside"
STAND_MESH = MESH_ROOT + "Stand"
STAND_MATERIAL = MATERIAL_ROOT + "Stand"
BAR_BACK_MATERIAL = None


# [SECTION] Templates of the ordinary targets


def transform(position=None, rotation=None, scale=None):
    value = {}
    if position is not None:
        value["position"] = [round(v, 4) for v in position]
    if rotation is not None:
        value["rotation"] = rotation
    if scale is not None:
        value["scale"] = scale
    return value


def obj(name, components, children=(), layer=None, **pose):
    value = {"name": name}
    if layer is not None:
        value["layer"] = layer
    t = transform(**pose)
    if t:
        value["transform"] = t
    value["components"] = components
    if children:
        value["children"] = list(children)
    return value


def box_collider(lo, hi, trigger=False):
    fields = {"center": [round((a + b) / 2, 4) for a, b in zip(lo, hi)],
              "size": [round(b - a, 4) for a, b in zip(lo, hi)]}
    if trigger:
        fields["isTrigger"] = True
    return component("BoxCollider", **fields)


def renderer(mesh, material_path):
    return [component("MeshFilter", sharedMesh={"asset": mesh}),
            component("MeshRenderer", sharedMaterials=[{"asset": material_path}])]


def health_bar(top):
    # The bar is a root canvas in world space: its RectTransform places it (the anchored position is its local
    # position over the target's origin), so the height goes there as well as into the transform. It stays on the
    # default layer, which the game camera draws with the scene: the UI layer is the GUI camera's, which would draw
    # every bar of the row a second time in its flat projection, over the scene.
    height = round(top + BAR_RISE, 4)
    rect = component("Engine.RectTransform", sizeDelta=BAR_SIZE, anchoredPosition=[0, height])
    stretch = component("Engine.RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0])
    inset = component("Engine.RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[-6, -6])
    back = obj("Back", [stretch, component("Engine.UI.Image", color=flat("bar_back"), raycastTarget=False)])
    fill = obj("Fill", [inset, component("Engine.UI.Image", color=flat("bar_fill"), raycastTarget=False,
                                         type="Filled", fillMethod="Horizontal", fillAmount=1)])
    return obj("HealthBar", [rect, component("Engine.Canvas", renderMode="WorldSpace"),
                             component("Brindle.ShootingGallery.Targets.TargetHealthBar",
                                       fill={"ref": "HealthBar/Fill", "component": "Engine.UI.Image"})],
               [back, fill], position=[0, height, 0],
               scale=[CANVAS_SCALE, CANVAS_SCALE, CANVAS_SCALE])


def label(top):
    return obj("Label", [component("Engine.TextMesh", text="", fontSize=48, alignment="MiddleCenter",
                                   color=flat("label"), characterSize=LABEL_CHARACTER_SIZE),
                         component("Engine.UI.Outline", effectColor=flat("bar_back"), effectDistance=[2, -2]),
                         component("Brindle.ShootingGallery.Targets.TargetLabel",
                                   label={"ref": "Label", "component": "Engine.TextMesh"})],
               position=[0, top + LABEL_RISE, 0])


def approach_zone(lo, hi, ahead=APPROACH_AHEAD):
    width = max(hi[0] - lo[0], 1.0) + 0.6
    height = max(hi[1], 1.0) + 0.6
    zone_lo = [-width / 2, 0.0, -APPROACH_DEPTH / 2]
    zone_hi = [width / 2, height, APPROACH_DEPTH / 2]
    return obj("ApproachZone", [box_collider(zone_lo, zone_hi, trigger=True),
                                component("Brindle.ShootingGallery.Targets.TargetApproachZone")],
               layer="Ignore Raycast", position=[0, 0, round(lo[2] - ahead, 4)])


def sound_family(kind):
    return next((family for family, kinds in SOUND_FAMILIES.items() if kind in kinds), "None")


def lift_of(shape):
    """How far the model must be lifted for its top to reach LINE_MARGIN above the shot's line (0: not at all)."""
    return round(max(0.0, SHOT_LINE + LINE_MARGIN - world_bounds(shape)[1][1]), 4)


def stand(lo, hi, lift):
    """The plinth under a lifted model: up to the model's lifted bottom, a little inside its footprint."""
    width = (hi[0] - lo[0]) * STAND_INSET
    depth = (hi[2] - lo[2]) * STAND_INSET
    height = round(lift + max(0.0, lo[1]), 4)
    centre = [(lo[0] + hi[0]) / 2, height / 2, (lo[2] + hi[2]) / 2]
    return obj("Stand", renderer(STAND_MESH, STAND_MATERIAL) + [box_collider([-0.5, -0.5, -0.5], [0.5, 0.5, 0.5])],
               position=centre, scale=[round(width, 4), height, round(depth, 4)])


def target_template(kind, shape):
    lo, hi = mesh_bounds(shape)
    position, rotation = shape["pose"] or (None, None)
    lift = lift_of(shape)
    if lift > 0:
        position = [p + (lift if i == 1 else 0) for i, p in enumerate(position or [0, 0, 0])]
    model = obj("Model", renderer(MESH_ROOT + kind, MATERIAL_ROOT + kind) + [
        component("FractureGeometry", pieceCount=PIECES, seed=sum(map(ord, kind)) % 1000 + 1,
                  insideMaterial={"asset": INSIDE_MATERIAL}),
        component("Brindle.ShootingGallery.Targets.DefaultTargetBehaviour", force=FORCE, radius=RADIUS),
        box_collider(lo, hi),
        component("Brindle.ShootingGallery.Targets.TargetHitCollider")],
        position=position, rotation=rotation)
    world_lo, world_hi = world_bounds(shape)
    children = [model]
    if lift > 0:
        children.append(stand(world_lo, world_hi, lift))
        world_hi = [world_hi[0], world_hi[1] + lift, world_hi[2]]
    top = world_hi[1]
    if kind == "Surprise_KeyBox":
        key_position = [KEY_POSE[0][0], KEY_POSE[0][1] + lift, KEY_POSE[0][2]]
        children.append(obj("Key", renderer(MESH_ROOT + "Key", MATERIAL_ROOT + "Key"),
                            position=key_position, rotation=KEY_POSE[1]))
        top = max(top, key_position[1] + KEY_REACH)
    children += [approach_zone(world_lo, world_hi), health_bar(top), label(top)]
    return {"template": {"name": "Targets_" + kind,
                         "components": [component("Brindle.Sounds.TargetSound", targetSoundType=sound_family(kind))],
                         "children": children}}


COMMENT = ("The target {kind}: its model under \"Model\" (mesh, fracture, behaviour, hit collider), its approach zone "
           "ahead of it, its health bar and its distance label.")


def build_targets(out):
    out.json(INSIDE_MATERIAL + ".json", {"material": {"shader": "Standard", "colors": {"_Color": flat("marble")}}})
    out.json(MESH_ROOT + "Key.json", {"mesh": KEY})
    out.json(STAND_MESH + ".json", {"mesh": {"generator": "roundedBox", "parameters": {
        "size": [1, 1, 1], "radius": 0.04, "segments": 2}}})
    out.json(STAND_MATERIAL + ".json", {"material": {"shader": "Standard", "colors": {"_Color": flat(STAND_COLOUR)},
                                                     "textures": {"_MainTex": {"asset": SURFACE_METAL}}}})
    out.json(MATERIAL_ROOT + "Key.json", {"material": {"shader": "Standard", "colors": {"_Color": flat("key")},
                                                       "textures": {"_MainTex": {"asset": SURFACE_METAL}}}})
    for kind, (shape, choice) in TARGETS.items():
        out.json(MESH_ROOT + kind + ".json", {"mesh": mesh_parameters(shape)})
        out.json(MATERIAL_ROOT + kind + ".json", material(kind, choice))
        if choice == "bands":
            out.bytes(TEXTURE_ROOT + kind + "_Bands.png", band_png(spans_of(shape)))
        out.json(template_path(kind) + ".json", target_template(kind, shape), comment=COMMENT.format(kind=kind))


# [SECTION] The bosses
#
# Kind -> the body's mesh and material, where the body stands in the rotate root, the face's box (centre, size) in
# front of it, the aim rings' centre and radii per zone (Green innermost), and extra parts.

BOSS_HIDDEN_HEIGHT = 14.0
OFFSCREEN_SECONDS = 0.5
FALL_DOWN_SECONDS = 0.6
RING_RADII = {"Green": 0.15, "LightGreen1": 0.3, "LightGreen2": 0.45, "Yellow1": 0.6, "Yellow2": 0.72,
              "Yellow3": 0.85}

BOSSES = {
    "Boss_Phone": {
        "mesh": {"generator": "roundedBox", "parameters": {"size": [1.7, 3.1, 0.32], "radius": 0.14,
                                                           "segments": 3}},
        "colour": "phone", "surface": None, "body_at": [0, 1.6, 0], "bounds": ([-0.85, -1.55, -0.16],
                                                                             [0.85, 1.55, 0.16]),
        "face": ([0, 1.65, -0.17], [1.45, 2.6, 0.02]), "screen": "phone_screen", "centre": [0, 1.65, -0.2],
        "ring_scale": 0.9,
        "parts": [("Camera", {"generator": "cylinder", "parameters": {"radius": 0.06, "height": 0.04,
                                                                     "segments": 12}},
                   "steel_dark", [0, 3.05, -0.17], [90, 0, 0])],
    },
    "Boss_Diamond": {
        "mesh": {"generator": "lathe", "parameters": {"profile": [[0.0, 0.0], [1.2, 1.6], [1.2, 1.9],
                                                                  [0.7, 2.4], [0.0, 2.4]],
                                                      "segments": 8, "creaseAngle": 10}},
        "colour": "diamond", "surface": None, "body_at": [0, 0, 0], "bounds": ([-1.2, 0.0, -1.2],
                                                                            [1.2, 2.4, 1.2]),
        "face": ([0, 1.75, -1.16], [0.95, 0.3, 0.02]), "screen": "diamond_dark", "centre": [0, 1.5, -1.2],
        "ring_scale": 1.3, "parts": [],
    },
    "Boss_Safe": {
        "mesh": {"generator": "roundedBox", "parameters": {"size": [2.0, 2.3, 1.6], "radius": 0.1, "segments": 2}},
        "colour": "safe", "surface": SURFACE_METAL, "body_at": [0, 1.15, 0], "bounds": ([-1.0, -1.15, -0.8],
                                                                                      [1.0, 1.15, 0.8]),
        "face": ([0, 1.15, -0.81], [1.5, 1.7, 0.02]), "screen": "safe_dark", "centre": [0, 1.15, -0.85],
        "ring_scale": 1.25,
        "parts": [("Dial", {"generator": "cylinder", "parameters": {"radius": 0.2, "height": 0.1, "segments": 20}},
                   "safe_dial", [0.55, 1.5, -0.86], [90, 0, 0]),
                  ("Handle", {"generator": "capsule", "parameters": {"radius": 0.05, "height": 0.6, "segments": 12}},
                   "safe_dial", [0.55, 0.85, -0.9], [0, 0, 90])],
    },
}

DECAL_SIZES = {"S": 0.45, "M": 0.75, "L": 1.05}


def boss_title(kind):
    return kind[len("Boss_"):]


def face_png(screen, mood):
    """The boss's face on its screen colour: eyes and a mouth; "lose" is the face the boss makes when the player
    loses: eyes shut with glee and a wide grin."""
    size = 128
    canvas = Canvas(size, size, background=rgb(screen) + (1.0,))
    ink = rgb("face_ink") + (1.0,)
    cheek = rgb("face_cheek") + (0.8,)
    if mood == "idle":
        canvas.fill(circle(40, 52, 12), ink)
        canvas.fill(circle(88, 52, 12), ink)
        canvas.fill(circle(44, 48, 4), (1.0, 1.0, 1.0, 1.0))
        canvas.fill(circle(92, 48, 4), (1.0, 1.0, 1.0, 1.0))
        canvas.fill(segment(44, 90, 64, 96, 6).union(segment(64, 96, 84, 90, 6)), ink)
    else:
        canvas.fill(segment(28, 56, 40, 46, 6).union(segment(40, 46, 52, 56, 6)), ink)
        canvas.fill(segment(76, 56, 88, 46, 6).union(segment(88, 46, 100, 56, 6)), ink)
        canvas.fill(rounded_rect(36, 76, 92, 104, 14), ink)
        canvas.fill(rect(40, 78, 88, 86), (1.0, 1.0, 1.0, 1.0))
    canvas.fill(circle(24, 78, 8), cheek)
    canvas.fill(circle(104, 78, 8), cheek)
    return canvas.png()


def decal_png():
    """A crack splash: dark, soft at the rim, transparent outside."""
    size = 64
    canvas = Canvas(size, size)
    ink = (0.12, 0.1, 0.1, 0.85)
    canvas.fill(circle(32, 32, 9), ink)
    for angle in range(0, 360, 45):
        a = math.radians(angle + 10)
        canvas.fill(segment(32, 32, 32 + 26 * math.cos(a), 32 + 26 * math.sin(a), 3), ink)
    return canvas.png()


def boss_controller():
    up, down = BOSS_HIDDEN_HEIGHT, 0.0
    return {"dataAsset": "AnimatorController", "fields": {
        "parameters": [{"name": "Offscreen", "type": "Trigger"}, {"name": "FallDown", "type": "Trigger"}],
        "defaultState": "Idle",
        "states": [
            {"name": "Idle", "clip": {"length": 2.0, "loop": True, "tracks": [
                {"path": "RotateRoot", "property": "position.y", "curve": [[0, down]]},
                {"path": "RotateRoot", "property": "rotation.y", "curve": [[0, -4], [1, 4], [2, -4]]}]}},
            {"name": "Offscreen", "clip": {"length": OFFSCREEN_SECONDS, "tracks": [
                {"path": "RotateRoot", "property": "position.y", "curve": [[0, down], [OFFSCREEN_SECONDS, up]]}]},
             "transitions": [{"destination": "Hidden", "hasExitTime": True, "exitTime": 1}]},
            {"name": "Hidden", "clip": {"length": 0, "tracks": [
                {"path": "RotateRoot", "property": "position.y", "curve": [[0, up]]}]}},
            {"name": "FallDown", "clip": {"length": FALL_DOWN_SECONDS, "tracks": [
                {"path": "RotateRoot", "property": "position.y",
                 "curve": [[0, up, 0, 0], [FALL_DOWN_SECONDS, down, -2 * up / FALL_DOWN_SECONDS, 0]]}],
                "events": [{"time": FALL_DOWN_SECONDS, "function": "Animator_OnFallenDown"}]},
             "transitions": [{"destination": "Idle", "hasExitTime": True, "exitTime": 1}]}],
        "anyStateTransitions": [
            {"destination": "Offscreen", "conditions": [{"parameter": "Offscreen", "mode": "If"}]},
            {"destination": "FallDown", "conditions": [{"parameter": "FallDown", "mode": "If"}]}]}}


def burst(name, colour, count, speed, size, lifetime, gravity=0.6, angle=70):
    return {"template": {"name": name, "components": [component(
        "ParticleSystem", duration=lifetime, looping=False, playOnAwake=True, startLifetime=lifetime,
        startSpeed=speed, startSize=size, startColor=flat(colour) + [1], gravityModifier=gravity,
        simulationSpace="World", maxParticles=count, rateOverTime=0, bursts=[{"time": 0, "count": count}],
        shapeAngle=angle, shapeRadius=0.2,
        sizeOverLifetime=[[0, 1], [1, 0.2]])]}}


def boss_template(kind, boss):
    title = boss_title(kind)
    lo, hi = boss["bounds"]
    body = obj("Body", renderer(MESH_ROOT + kind, MATERIAL_ROOT + kind) + [
        component("PreFracturedGeometry", pieceCount=BOSS_PIECES, seed=sum(map(ord, kind)) % 1000 + 1,
                  insideMaterial={"asset": INSIDE_MATERIAL}),
        component("Brindle.ShootingGallery.Targets.BossTargetBehaviour", force=BOSS_FORCE, radius=BOSS_RADIUS),
        box_collider(lo, hi),
        component("Brindle.ShootingGallery.Targets.TargetHitCollider")], position=boss["body_at"])
    face_at, face_size = boss["face"]
    face = obj("Face", [component("MeshFilter", sharedMesh={"asset": MESH_ROOT + "BossFace"}),
                        component("MeshRenderer", sharedMaterials=[{"asset": MATERIAL_ROOT + kind + "_Face_Idle"}])],
               position=face_at, scale=face_size)
    parts = [obj(name, renderer(MESH_ROOT + kind + "_" + name, MATERIAL_ROOT + kind + "_" + name),
                 position=at, rotation=turn) for name, _, _, at, turn in boss["parts"]]
    body_lo = [a + b for a, b in zip(boss["body_at"], lo)]
    body_hi = [a + b for a, b in zip(boss["body_at"], hi)]
    rotate_root = obj("RotateRoot", [], [body, face, *parts,
                                         obj("CenterAnchor", [], position=boss["centre"]),
                                         approach_zone(body_lo, body_hi, BOSS_APPROACH_AHEAD)])
    radii = {zone: round(r * boss["ring_scale"], 4) for zone, r in RING_RADII.items()}
    root_components = [
        component("Animator", controller={"asset": ANIMATION_ROOT + "Boss"}),
        component("Brindle.ShootingGallery.Targets.BossTargetAnimation", rotateRoot={"ref": "RotateRoot"}),
        component("Brindle.ShootingGallery.Targets.BossTargetAimZones",
                  centerAnchor={"ref": "RotateRoot/CenterAnchor"}, radiuses=radii),
        component("Brindle.ShootingGallery.Targets.BossTargetVfx", fallDownVfxAnchor={"ref": "FallDownVfxAnchor"}),
        component("Brindle.ShootingGallery.Targets.BossTargetEmotions",
                  emotionsRenderer={"ref": "RotateRoot/Face", "component": "MeshRenderer"},
                  idleMaterial={"asset": MATERIAL_ROOT + kind + "_Face_Idle"},
                  playerLoseMaterial={"asset": MATERIAL_ROOT + kind + "_Face_Lose"}),
        component("Brindle.Sounds.TargetSound", targetSoundType=sound_family(kind)),
    ]
    return {"template": {"name": "Targets_" + kind, "components": root_components,
                         "children": [rotate_root, obj("FallDownVfxAnchor", [], position=[0, 0, -0.4])]}}


BOSS_COMMENT = ("The boss {title}: its animation (\"Offscreen\", \"FallDown\" and the landing event), aim rings round "
                "RotateRoot/CenterAnchor, pre-fractured body, face and effects.")


def build_bosses(out):
    out.json(ANIMATION_ROOT + "Boss.json", boss_controller(),
             comment="The bosses' moves: off screen while the first grindable is loaded, back with the fall-down, "
                     "whose end calls Animator_OnFallenDown.")
    out.json(MESH_ROOT + "BossFace.json", {"mesh": {"generator": "box"}})
    out.json(VFX_BOSS_ROOT + "VFX_Boss_fall_down.json", burst("VFX_Boss_fall_down", "smoke", 40, 4, 0.35, 1.2,
                                                           gravity=0.2, angle=85),
             comment="The dust of a boss's landing.")
    out.bytes(TEXTURE_ROOT + "Boss_Decal.png", decal_png())
    out.json(MATERIAL_ROOT + "Boss_Decal.json", {"material": {"shader": "Unlit/Transparent",
                                                              "colors": {"_Color": [1, 1, 1, 1]},
                                                              "textures": {"_MainTex": {"asset": TEXTURE_ROOT +
                                                                                        "Boss_Decal"}}}})
    for kind, boss in BOSSES.items():
        title = boss_title(kind)
        out.json(MESH_ROOT + kind + ".json", {"mesh": boss["mesh"]})
        body = {"shader": "Standard", "colors": {"_Color": flat(boss["colour"])}}
        if boss["surface"]:
            body["textures"] = {"_MainTex": {"asset": boss["surface"]}}
        out.json(MATERIAL_ROOT + kind + ".json", {"material": body})
        for mood in ("Idle", "Lose"):
            out.bytes(TEXTURE_ROOT + kind + "_Face_" + mood + ".png", face_png(boss["screen"], mood.lower()))
            out.json(MATERIAL_ROOT + kind + "_Face_" + mood + ".json", {"material": {
                "shader": "Unlit/Texture", "colors": {"_Color": [1, 1, 1]},
                "textures": {"_MainTex": {"asset": TEXTURE_ROOT + kind + "_Face_" + mood}}}})
        for name, mesh, colour, _, _ in boss["parts"]:
            out.json(MESH_ROOT + kind + "_" + name + ".json", {"mesh": mesh})
            out.json(MATERIAL_ROOT + kind + "_" + name + ".json",
                     {"material": {"shader": "Standard", "colors": {"_Color": flat(colour)}}})
        out.json(template_path(kind) + ".json", boss_template(kind, boss), comment=BOSS_COMMENT.format(title=title))
        folder = f"{VFX_BOSS_ROOT}{title}/VFX_Boss_{title}_"
        out.json(folder + "stuck.json", burst(f"VFX_Boss_{title}_stuck", "spark", 24, 3, 0.12, 0.6),
                 comment=f"Sparks where a grindable sticks in the {title} boss.")
        out.json(folder + "destruction.json", burst(f"VFX_Boss_{title}_destruction", boss["colour"], 80, 7, 0.3,
                                                    1.5), comment=f"The burst of the {title} boss breaking apart.")
        for size, side in DECAL_SIZES.items():
            out.json(f"{folder}Decal_{size}.json", {"template": {"name": f"VFX_Boss_{title}_Decal_{size}",
                                                                 "components": [
                component("Decal", size=[side, side, 0.6]),
                component("MeshRenderer", sharedMaterials=[{"asset": MATERIAL_ROOT + "Boss_Decal"}])]}},
                comment=f"The mark a shot leaves on the {title} boss ({size}).")


def build(out):
    build_targets(out)
    build_bosses(out)
