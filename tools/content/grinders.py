"""The 12 grinders: a grinding wheel spinning on the front of a motor housing, on a stand, in each skin's colours.

The root's own position and forward axis (+z) are the slicing plane: whatever of a grindable lies beyond z = 0 is
taken away, so the wheel's grinding face lies in that plane, facing -z (toward the camera and the grindable), and the
wheel, the housing and the stand lie behind it. Named children for the grinding code:
  "Wheel"         the wheel's pivot on the face's centre; it spins about its own z axis (its "Stone" and "Rim"
                  children turn with it)
  "CutPoint"      an empty on the wheel's axis behind the face, turned so that its forward axis points away from the
                  wheel (-z of the root) and its up axis is the root's: the sweep runs down along up, the grindable
                  stands along forward. It lies CUT_POINT_DEPTH behind the face, so that the grindable held at the
                  data's cut offset has its top a little beyond the face (that much is ground at once, and tilting
                  grinds around it) and at the idle offset stands clear in front
  "SparksParent"  an empty on the face just below the centre, where sparks and smoke stand
  "BlinkZone"     a box collider over the wheel's face, which the part to save's blink zone touches
The root carries the grinding code's components: the Grinder (its sweep box and the cut point) and the GrinderVfx
(the sparks parent). The sweep box starts above the cut point clear of any grindable's radius and reaches across the
wheel's face, so every part the wheel can touch is in it.
The skins recolour the housing and stand ("body") and the rim and axle ("trim"): palette.SKINS; the themed ones
(kitchen, pirates) carry their own parts besides.
"""

from palette import material_color

TEMPLATE_ROOT = "Prefabs/Grinders/Grinders_"
MESH_ROOT = "Meshes/Grinders/Grinders_"
SKIN_MATERIALS = "Materials/Skins/Skins_Grinder_"
STONE_MATERIAL = "Materials/Grinders/Grinders_Stone"
CRYSTAL_STONE_MATERIAL = "Materials/Grinders/Grinders_Stone_Crystal"
# The wheel's face: growth rings read as the grooves of a grinding stone.
STONE_SURFACE = "Textures/Surfaces/Surfaces_Rings"

# Template postfix -> the palette skin it wears and the wheel's material.
GRINDERS = {
    "Purple_00": ("Purple", STONE_MATERIAL),
    "Blue_00": ("Blue", STONE_MATERIAL),
    "Brown_00": ("Brown", STONE_MATERIAL),
    "Green_00": ("Green", STONE_MATERIAL),
    "Red_00": ("Red", STONE_MATERIAL),
    "Yellow_00": ("Yellow", STONE_MATERIAL),
    "Crystal_00": ("Crystal", CRYSTAL_STONE_MATERIAL),
    "LightBlue_00": ("LightBlue", STONE_MATERIAL),
    "Space_00": ("Space", CRYSTAL_STONE_MATERIAL),
    "SpaceTurquoise_00": ("SpaceTurquoise", STONE_MATERIAL),
    "Kitchen_00": ("Kitchen", STONE_MATERIAL),
    "Pirates_00": ("Pirates", STONE_MATERIAL),
}

WHEEL_RADIUS = 0.8
WHEEL_THICKNESS = 0.22
HOUSING_RADIUS = 0.45
HOUSING_LENGTH = 0.9
STAND_HEIGHT = 1.4
# The blink zone's depth in front of and into the face.
BLINK_DEPTH = 0.3
SPARKS_DROP = 0.25
CUT_POINT_DEPTH = 0.4
# The sweep box: as wide as the wheel, tall enough to start above a grindable's radius, deep enough to cover what
# crosses the face when the grindable tilts.
BOX_CAST_SIZE = [WHEEL_RADIUS * 2, 1.0, 0.8]

MESHES = {
    "Stone": {"generator": "cylinder", "parameters": {"radius": WHEEL_RADIUS, "height": WHEEL_THICKNESS,
                                                       "segments": 40}},
    "Rim": {"generator": "torus", "parameters": {"majorRadius": WHEEL_RADIUS, "minorRadius": 0.05, "segments": 40,
                                                  "sides": 8}},
    "Housing": {"generator": "capsule", "parameters": {"radius": HOUSING_RADIUS, "height": HOUSING_LENGTH + 0.4,
                                                        "segments": 24}},
    "Axle": {"generator": "cylinder", "parameters": {"radius": 0.1, "height": 0.4, "segments": 16}},
    "Stand": {"generator": "lathe", "parameters": {"profile": [[0.75, 0], [0.75, 0.12], [0.2, 0.25], [0.16, 1.0],
                                                               [0.22, STAND_HEIGHT]], "segments": 24}},
    # Themed parts: the kitchen grinder's mixer bowl on the housing, the pirate grinder's ship's-wheel spokes.
    "Bowl": {"generator": "lathe", "parameters": {"profile": [[0.08, 0], [0.3, 0.05], [0.38, 0.3], [0.4, 0.32]],
                                                  "segments": 24}},
    "Spokes": {"generator": "implicit", "parameters": {"resolution": 48, "maxTriangles": 1500, "field": {
        "type": "union", "children": [
            {"type": "capsule", "radius": 0.04, "height": 2.3, "rotation": [0, 0, angle]} for angle in (0, 45, 90, 135)]
        + [{"type": "torus", "majorRadius": 0.95, "minorRadius": 0.05, "rotation": [90, 0, 0]}]}}},
}


def renderer(name, mesh, material, **transform):
    value = {"name": name}
    if transform:
        value["transform"] = transform
    value["components"] = [{"type": "MeshFilter", "fields": {"sharedMesh": {"asset": MESH_ROOT + mesh}}},
                           {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"asset": material}]}}]
    return value


def template(postfix):
    skin, stone = GRINDERS[postfix]
    body = f"{SKIN_MATERIALS}{skin}_Body"
    trim = f"{SKIN_MATERIALS}{skin}_Trim"
    wheel = {"name": "Wheel", "transform": {"position": [0, 0, WHEEL_THICKNESS / 2]}, "children": [
        renderer("Stone", "Stone", stone, rotation=[90, 0, 0]),
        renderer("Rim", "Rim", trim, rotation=[90, 0, 0], position=[0, 0, -WHEEL_THICKNESS / 2])]}
    housing_z = WHEEL_THICKNESS + HOUSING_LENGTH / 2 + 0.1
    children = [
        wheel,
        renderer("Axle", "Axle", trim, position=[0, 0, WHEEL_THICKNESS + 0.1], rotation=[90, 0, 0]),
        renderer("Housing", "Housing", body, position=[0, 0, housing_z], rotation=[90, 0, 0]),
        renderer("Stand", "Stand", body, position=[0, -STAND_HEIGHT - HOUSING_RADIUS + 0.05, housing_z]),
    ]
    if skin == "Kitchen":
        children.append(renderer("Bowl", "Bowl", trim, position=[0, HOUSING_RADIUS - 0.05, housing_z + 0.1]))
    if skin == "Pirates":
        children.append(renderer("Spokes", "Spokes", trim, position=[0, 0, housing_z + HOUSING_LENGTH / 2 + 0.25]))
    children += [
        {"name": "CutPoint", "transform": {"position": [0, 0, CUT_POINT_DEPTH], "rotation": [0, 180, 0]}},
        {"name": "SparksParent", "transform": {"position": [0, -SPARKS_DROP, -0.02]}},
        {"name": "BlinkZone", "components": [{"type": "BoxCollider", "fields": {
            "center": [0, 0, BLINK_DEPTH / 2 - 0.1], "size": [WHEEL_RADIUS * 2, WHEEL_RADIUS * 2, BLINK_DEPTH]}}]},
    ]
    components = [
        {"type": "Brindle.Grinding.Grinders.Grinder", "fields": {
            "boxCastSize": BOX_CAST_SIZE, "cutPointRoot": {"ref": "CutPoint", "component": "Transform"}}},
        {"type": "Brindle.Grinding.Grinders.GrinderVfx", "fields": {
            "sparksParent": {"ref": "SparksParent", "component": "Transform"}}},
    ]
    return {"template": {"name": "Grinders_" + postfix, "components": components, "children": children}}


COMMENT = """A grinder: the wheel's face is the slicing plane (the root's z = 0, facing -z); "Wheel" spins about its z
axis; "CutPoint", "SparksParent" and "BlinkZone" are the grinding code's anchors."""


def build(out):
    for name, mesh in MESHES.items():
        out.json(MESH_ROOT + name + ".json", {"mesh": mesh})
    for path, colour in ((STONE_MATERIAL, "grinder_stone"), (CRYSTAL_STONE_MATERIAL, "crystal_light")):
        out.json(path + ".json", {"material": {"shader": "Standard", "colors": {"_Color": material_color(colour)},
                                               "textures": {"_MainTex": {"asset": STONE_SURFACE}}}})
    for postfix in GRINDERS:
        out.json(TEMPLATE_ROOT + postfix + ".json", template(postfix), comment=COMMENT)
