"""The level scenes (Prefabs/Levels/**): one template per environment, its materials and its sky.

Every level scene has the same working layout, so the gameplay parts find their places in each: the grinder
holder at the origin, the place the ground grindable is shown beside it, the cannon holder further along +z, the
row of targets and the wall behind it, the judges' seats and area at the side, and the six camera poses. What
tells the environments apart is their look: the ground, the backdrop, a few props and the sky, from the palette's
level colours (palette.py, "level_<key>_<part>").

Meshes are the engine's unit shapes (Meshes/Levels/*), scaled by each object's transform.
"""

from palette import material_color

ROOT = "Prefabs/Levels"
MATERIAL_ROOT = "Materials/Levels"
MESH_ROOT = "Meshes/Levels"

# The engine's mesh generators at unit size; objects scale them.
MESHES = {
    "Box": {"generator": "box"},
    "Sphere": {"generator": "sphere"},
    "Cylinder": {"generator": "cylinder", "parameters": {"height": 1}},
    "Plane": {"generator": "plane", "parameters": {"size": [1, 1], "segments": [1, 1]}},
}

# The working layout shared by every level scene (positions in the level's own axes).
GRINDER = [0, 0, 0]
GRINDABLE_DEMO = [1.6, 1.0, 0.4]
CANNON = [0, 0, 6]
GRINDABLE_BEFORE_SHOT = [0, 1.2, 4.8]
TARGETS = [0, 0, 16]
WALL = {"position": [0, 2.5, 21], "scale": [16, 5, 0.6]}
JUDGE_SEATS = [[-4.5, 0, 11], [-5.5, 0, 13], [-4.5, 0, 15]]
JUDGE_BOUNDS = {"position": [-5, 1, 13], "scale": [3, 2, 6]}
# name: (position, Euler rotation in degrees)
CAMERAS = {
    "CameraGrinderIdle": ([0, 2.2, -3.2], [22, 0, 0]),
    "CameraGrinderCut": ([0.4, 1.8, -2.2], [28, -6, 0]),
    "CameraDemo": ([2.8, 1.8, -1.2], [18, -40, 0]),
    "CameraBeforeShot": ([0, 2.6, 2.4], [10, 0, 0]),
    "CameraBeforeShotSide": ([3.2, 2.2, 4.0], [12, -35, 0]),
    "CameraJudgesFace": ([-1.0, 1.8, 13], [5, -90, 0]),
}
GROUND_SIZE = [60, 1, 80]
GROUND_CENTRE = [0, 0, 20]
BACKDROP = {"position": [0, 12, 40], "scale": [90, 30, 1]}

# The eight default environments: template name, palette key, prop set.
DEFAULTS = [
    ("DefaultBlue", "Default/Levels_Default_blue", "blue", "rocks"),
    ("DefaultBrightBlue", "Default/Levels_Default_bright_blue", "bright_blue", "trees"),
    ("DefaultVioletBlue", "Default/Levels_Default_violet_blue", "violet_blue", "pillars"),
    ("DefaultViolet", "Default/Levels_Default_violet", "violet", "rocks"),
    ("DefaultLightGreen", "Default/Levels_Default_light_green", "light_green", "trees"),
    ("DefaultGreen", "Default/Levels_Default_green", "green", "pillars"),
    ("DefaultYellow", "Default/Levels_Default_yellow", "yellow", "trees"),
    ("DefaultOrange", "Default/Levels_Default_orange", "orange", "rocks"),
]
# The boss and bonus environments: template name, palette key, prop set.
SPECIALS = [
    ("BossPhone", "Boss/Levels_Boss_phone", "boss_phone", "city"),
    ("BossDiamond", "Boss/Levels_Boss_diamond", "boss_diamond", "crystals"),
    ("BossSafe", "Boss/Levels_Boss_safe", "boss_safe", "vault"),
    ("BonusPirates", "Bonus/Levels_Bonus_pirates", "bonus_pirates", "ship"),
    ("BonusKitchen", "Bonus/Levels_Bonus_kitchen", "bonus_kitchen", "kitchen"),
]
ENVIRONMENTS = DEFAULTS + SPECIALS
BOSS_RACK = [-2.2, 0, 1.5]
# The level parts each environment colours: a lit material per part, and the sky's two colours.
PARTS = ["ground", "backdrop", "prop", "accent", "wall"]

# Props per set: (mesh, part, position, scale, Euler rotation).
PROPS = {
    "rocks": [
        ("Sphere", "prop", [-9, 0.6, 10], [4, 2.4, 3.5], [0, 20, 0]),
        ("Sphere", "accent", [10, 0.8, 14], [5, 3, 4], [0, -15, 0]),
        ("Sphere", "prop", [-12, 1.2, 28], [7, 5, 6], [0, 40, 0]),
        ("Sphere", "accent", [13, 1.0, 30], [6, 4, 5], [0, 0, 0]),
    ],
    "trees": [
        ("Cylinder", "prop", [-8, 1.0, 9], [0.5, 2, 0.5], [0, 0, 0]),
        ("Sphere", "accent", [-8, 2.8, 9], [2.6, 2.6, 2.6], [0, 0, 0]),
        ("Cylinder", "prop", [9, 1.3, 13], [0.6, 2.6, 0.6], [0, 0, 0]),
        ("Sphere", "accent", [9, 3.4, 13], [3.2, 3.2, 3.2], [0, 0, 0]),
        ("Cylinder", "prop", [-12, 1.5, 26], [0.7, 3, 0.7], [0, 0, 0]),
        ("Sphere", "accent", [-12, 4, 26], [4, 4, 4], [0, 0, 0]),
    ],
    "pillars": [
        ("Cylinder", "prop", [-7, 2, 8], [1, 4, 1], [0, 0, 0]),
        ("Cylinder", "prop", [7, 2, 8], [1, 4, 1], [0, 0, 0]),
        ("Cylinder", "prop", [-8, 3, 18], [1.2, 6, 1.2], [0, 0, 0]),
        ("Cylinder", "prop", [8, 3, 18], [1.2, 6, 1.2], [0, 0, 0]),
        ("Box", "accent", [0, 6.4, 8], [15, 0.8, 1.4], [0, 0, 0]),
    ],
    "city": [
        ("Box", "prop", [-10, 4, 26], [5, 8, 5], [0, 0, 0]),
        ("Box", "accent", [-4, 6, 30], [4, 12, 4], [0, 0, 0]),
        ("Box", "prop", [5, 5, 29], [5, 10, 5], [0, 0, 0]),
        ("Box", "accent", [11, 3, 25], [4, 6, 4], [0, 0, 0]),
        ("Box", "prop", [-9, 0.4, 8], [3, 0.8, 3], [0, 0, 0]),
    ],
    "crystals": [
        ("Box", "accent", [-8, 1.5, 10], [1.2, 3, 1.2], [0, 45, 20]),
        ("Box", "prop", [-9.5, 1, 11], [0.8, 2, 0.8], [0, 30, -25]),
        ("Box", "accent", [9, 2, 12], [1.5, 4, 1.5], [0, 45, -15]),
        ("Box", "prop", [10.5, 1.2, 13], [1, 2.4, 1], [0, 20, 30]),
        ("Box", "accent", [-12, 3, 27], [2.5, 6, 2.5], [0, 45, 10]),
        ("Box", "prop", [12, 3.5, 28], [3, 7, 3], [0, 45, -10]),
    ],
    "vault": [
        ("Cylinder", "prop", [-7, 3, 10], [1.4, 6, 1.4], [0, 0, 0]),
        ("Cylinder", "prop", [7, 3, 10], [1.4, 6, 1.4], [0, 0, 0]),
        ("Box", "accent", [-9, 0.6, 16], [2, 1.2, 1.2], [0, 15, 0]),
        ("Box", "accent", [-9, 1.6, 16], [1.6, 0.8, 1], [0, 5, 0]),
        ("Box", "accent", [9, 0.6, 17], [2, 1.2, 1.2], [0, -10, 0]),
        ("Cylinder", "prop", [0, 9, 30], [10, 0.6, 10], [90, 0, 0]),
    ],
    "ship": [
        ("Plane", "accent", [0, 0.05, 48], [120, 1, 40], [0, 0, 0]),
        ("Box", "prop", [11, 1.2, 28], [6, 2.4, 12], [0, -10, 0]),
        ("Cylinder", "prop", [11, 6, 28], [0.4, 10, 0.4], [0, 0, 0]),
        ("Box", "wall", [11, 6.5, 28], [5, 5, 0.1], [0, -10, 0]),
        ("Cylinder", "prop", [-9, 2, 10], [0.5, 4, 0.5], [0, 0, 12]),
        ("Sphere", "accent", [-9.4, 4.2, 10], [3.6, 0.8, 3.6], [0, 0, 12]),
    ],
    "kitchen": [
        ("Box", "prop", [-9, 1.2, 14], [3, 2.4, 18], [0, 0, 0]),
        ("Box", "accent", [-9, 2.5, 14], [3.3, 0.2, 18.3], [0, 0, 0]),
        ("Box", "prop", [10, 3, 24], [4, 6, 3], [0, 0, 0]),
        ("Cylinder", "accent", [-9, 2.7, 8], [1.6, 0.15, 1.6], [0, 0, 0]),
        ("Cylinder", "accent", [-9, 2.7, 12], [1.6, 0.15, 1.6], [0, 0, 0]),
        ("Cylinder", "wall", [-9, 3.1, 18], [1, 0.9, 1], [0, 0, 0]),
    ],
}


def sky_path(environment):
    """The sky material of an environment (the level records of default and bonus levels name it)."""
    return f"{MATERIAL_ROOT}/Levels_{environment}_Sky"


def part_path(environment, part):
    return f"{MATERIAL_ROOT}/Levels_{environment}_{part.capitalize()}"


def mesh_ref(name):
    return {"asset": f"{MESH_ROOT}/Levels_{name}"}


def ref(path, component="Transform"):
    return {"ref": path, "component": component}


def node(name, position=None, rotation=None, scale=None, components=None, children=None):
    result = {"name": name}
    transform = {}
    if position is not None:
        transform["position"] = position
    if rotation is not None:
        transform["rotation"] = rotation
    if scale is not None:
        transform["scale"] = scale
    if transform:
        result["transform"] = transform
    if components:
        result["components"] = components
    if children:
        result["children"] = children
    return result


def shape(name, mesh, material, position, scale, rotation=None, extra=None):
    components = [
        {"type": "MeshFilter", "fields": {"sharedMesh": mesh_ref(mesh)}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"asset": material}]}},
    ] + (extra or [])
    return node(name, position=position, rotation=rotation, scale=scale, components=components)


def environment_node(environment, props):
    children = [
        shape("Ground", "Plane", part_path(environment, "ground"), GROUND_CENTRE, GROUND_SIZE),
        shape("Backdrop", "Box", part_path(environment, "backdrop"), BACKDROP["position"], BACKDROP["scale"]),
    ]
    for i, (mesh, part, position, scale, rotation) in enumerate(PROPS[props], 1):
        children.append(shape(f"Prop_{i:02d}", mesh, part_path(environment, part), position, scale, rotation))
    return node("Environment", children=children)


def template(environment, name, props, boss):
    components = [{"type": "Brindle.Level.LevelAnchors", "fields": {
        "grindableDemoRoot": ref("Anchors/GrindableDemo"),
        "grindableBeforeShotRoot": ref("Anchors/GrindableBeforeShot"),
        "cannonSkinController": ref("Cannon", "Brindle.Upgrade.CannonSkinController"),
        "targetsRoot": ref("Targets"),
        "judgeAnchors": [ref(f"Anchors/Judges/Seat_{i}") for i in range(1, len(JUDGE_SEATS) + 1)],
        "judgeBounds": ref("Anchors/JudgeBounds"),
        **{camera[0].lower() + camera[1:]: ref(f"Anchors/Cameras/{camera}") for camera in CAMERAS}}}]
    anchors = [
        node("GrindableDemo", position=GRINDABLE_DEMO),
        node("GrindableBeforeShot", position=GRINDABLE_BEFORE_SHOT),
        node("Judges", children=[node(f"Seat_{i}", position=seat, rotation=[0, 90, 0])
                                 for i, seat in enumerate(JUDGE_SEATS, 1)]),
        node("JudgeBounds", position=JUDGE_BOUNDS["position"], scale=JUDGE_BOUNDS["scale"]),
        node("Cameras", children=[node(camera, position=pose[0], rotation=pose[1])
                                  for camera, pose in CAMERAS.items()]),
    ]
    if boss:
        components.append({"type": "Brindle.Level.BossAnchors", "fields": {
            "grindablesRack": ref("Anchors/GrindablesRack")}})
        anchors.append(node("GrindablesRack", position=BOSS_RACK))
    wall = shape("Wall", "Box", part_path(environment, "wall"), WALL["position"], WALL["scale"], extra=[
        {"type": "BoxCollider", "fields": {"isTrigger": False, "size": [1, 1, 1]}},
        {"type": "Brindle.ShootingGallery.LevelWall", "fields": {"crackDirectionType": "None"}}])
    children = [
        environment_node(environment, props),
        node("Grinder", position=GRINDER, components=[
            {"type": "Brindle.Upgrade.GrinderSkinController", "fields": {
                "grinderRoot": ref("Grinder/Root"), "defaultGrinderSkin": "None"}}],
            children=[node("Root")]),
        node("Cannon", position=CANNON, components=[
            {"type": "Brindle.Upgrade.CannonSkinController", "fields": {
                "canonRoot": ref("Cannon/Root"), "defaultCannonSkin": "None"}}],
            children=[node("Root")]),
        node("Targets", position=TARGETS),
        wall,
        node("Anchors", children=anchors),
    ]
    return {"template": {"name": name.split("/")[-1], "components": components, "children": children}}


def build(out):
    for mesh, generator in MESHES.items():
        out.json(f"{MESH_ROOT}/Levels_{mesh}.json", {"mesh": generator})
    for environment, name, key, props in ENVIRONMENTS:
        for part in PARTS:
            out.json(part_path(environment, part) + ".json", {"material": {
                "shader": "Standard", "colors": {"_Color": material_color(f"level_{key}_{part}")}}})
        out.json(sky_path(environment) + ".json", {"material": {"shader": "Skybox/Gradient", "colors": {
            "_SkyColor": material_color(f"level_{key}_sky_top"),
            "_GroundColor": material_color(f"level_{key}_sky_bottom")}}})
        out.json(f"{ROOT}/{name}.json", template(environment, name, props, environment.startswith("Boss")),
                 comment=f"The level scene of the {environment} environment: the level anchors on the root, the skin "
                         "holders,\nthe wall and the look of the environment (ground, backdrop, props).")
