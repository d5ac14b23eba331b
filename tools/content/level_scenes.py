"""The level scenes (Prefabs/Levels/**): one template per environment, its materials and its sky.

Every level scene has the same working layout, so the gameplay parts find their places in each: the grinder
holder at the origin, the place the ground grindable is shown beside it, the cannon holder further along +z, the
row of targets and the wall behind it, the judges' seats and area at the side, and the six camera poses. What
tells the environments apart is their look: the ground, the backdrop, a few props and the sky, from the palette's
level colours (palette.py, "level_<key>_<part>").

The backdrop of every default and bonus level scene carries the level colour changer, which tints it to the colour
of a target slot of the level record when that target is hit (levels.py). Boss level scenes have none: a boss has
no level colour.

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
# The grinder's wheel centre stands at the height the grindable is held at, in the grinder cameras' view.
GRINDER = [0, 1.2, 0]
GRINDABLE_DEMO = [1.6, 1.0, 0.4]
CANNON = [0, 0, 6]
GRINDABLE_BEFORE_SHOT = [0, 1.2, 4.8]
TARGETS = [0, 0, 16]
# The wall stands behind the row of targets (the last of 12 at 24 units past TARGETS), so that every shot ends on it.
WALL = {"position": [0, 1.25, 43], "scale": [16, 2.5, 0.6]}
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
BACKDROP = {"position": [0, 2.5, 52], "scale": [90, 5, 1]}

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

# Props per set: (mesh, part, position, scale, Euler rotation). They stand beside the line of the shot (|x| from
# 3.5) and behind the wall, where the view from the grinder shows them.
PROPS = {
    "rocks": [
        ("Sphere", "prop", [-4.5, 0.5, 8], [2.4, 1.6, 2], [0, 20, 0]),
        ("Sphere", "accent", [5, 0.7, 12], [3, 2, 2.6], [0, -15, 0]),
        ("Sphere", "prop", [-6, 2, 28], [8, 6, 6], [0, 40, 0]),
        ("Sphere", "accent", [6, 1.6, 30], [7, 5, 5], [0, 0, 0]),
        ("Sphere", "prop", [0, 1.2, 34], [9, 4, 5], [0, 0, 0]),
    ],
    "trees": [
        ("Cylinder", "prop", [-4.5, 1.0, 8], [0.4, 2, 0.4], [0, 0, 0]),
        ("Sphere", "accent", [-4.5, 2.6, 8], [2, 2, 2], [0, 0, 0]),
        ("Cylinder", "prop", [5, 1.3, 12], [0.5, 2.6, 0.5], [0, 0, 0]),
        ("Sphere", "accent", [5, 3.2, 12], [2.6, 2.6, 2.6], [0, 0, 0]),
        ("Cylinder", "prop", [-5, 2, 27], [0.8, 4, 0.8], [0, 0, 0]),
        ("Sphere", "accent", [-5, 5, 27], [4.5, 4.5, 4.5], [0, 0, 0]),
        ("Cylinder", "prop", [4, 2, 30], [0.8, 4, 0.8], [0, 0, 0]),
        ("Sphere", "accent", [4, 5.2, 30], [5, 5, 5], [0, 0, 0]),
    ],
    "pillars": [
        ("Cylinder", "prop", [-4, 1.5, 8], [0.8, 3, 0.8], [0, 0, 0]),
        ("Cylinder", "prop", [4, 1.5, 8], [0.8, 3, 0.8], [0, 0, 0]),
        ("Box", "accent", [0, 3.3, 8], [9, 0.6, 1], [0, 0, 0]),
        ("Cylinder", "prop", [-5, 3, 26], [1.4, 6, 1.4], [0, 0, 0]),
        ("Cylinder", "prop", [5, 3, 26], [1.4, 6, 1.4], [0, 0, 0]),
        ("Box", "accent", [0, 6.4, 26], [12, 0.8, 1.6], [0, 0, 0]),
    ],
    "city": [
        ("Box", "prop", [-7, 4, 28], [4, 8, 4], [0, 0, 0]),
        ("Box", "accent", [-2.5, 5.5, 31], [3.5, 11, 3.5], [0, 0, 0]),
        ("Box", "prop", [2.5, 4.5, 30], [4, 9, 4], [0, 0, 0]),
        ("Box", "accent", [7, 3, 27], [4, 6, 4], [0, 0, 0]),
        ("Box", "prop", [-4.5, 0.4, 9], [2, 0.8, 2], [0, 0, 0]),
        ("Box", "accent", [4.5, 0.6, 11], [1.5, 1.2, 1.5], [0, 20, 0]),
    ],
    "crystals": [
        ("Box", "accent", [-4.5, 1.2, 9], [0.9, 2.4, 0.9], [0, 45, 20]),
        ("Box", "prop", [-5.3, 0.8, 10], [0.6, 1.6, 0.6], [0, 30, -25]),
        ("Box", "accent", [4.8, 1.5, 12], [1.1, 3, 1.1], [0, 45, -15]),
        ("Box", "prop", [5.6, 0.9, 13], [0.7, 1.8, 0.7], [0, 20, 30]),
        ("Box", "accent", [-5, 3.5, 28], [2.5, 7, 2.5], [0, 45, 10]),
        ("Box", "prop", [5, 4, 29], [3, 8, 3], [0, 45, -10]),
        ("Box", "accent", [0, 2.5, 33], [2, 5, 2], [0, 45, 0]),
    ],
    "vault": [
        ("Cylinder", "prop", [-4.5, 2, 9], [1, 4, 1], [0, 0, 0]),
        ("Cylinder", "prop", [4.5, 2, 9], [1, 4, 1], [0, 0, 0]),
        ("Box", "accent", [-4.5, 0.4, 14], [1.4, 0.8, 0.8], [0, 15, 0]),
        ("Box", "accent", [-4.4, 1.1, 14], [1.2, 0.6, 0.7], [0, 5, 0]),
        ("Box", "accent", [4.6, 0.4, 15], [1.4, 0.8, 0.8], [0, -10, 0]),
        ("Cylinder", "prop", [0, 5, 30], [9, 0.6, 9], [90, 0, 0]),
        ("Cylinder", "accent", [0, 5, 29.6], [2, 0.4, 2], [90, 0, 0]),
    ],
    "ship": [
        ("Plane", "accent", [0, 0.05, 36], [120, 1, 30], [0, 0, 0]),
        ("Box", "prop", [5, 1.2, 30], [5, 2.4, 10], [0, -10, 0]),
        ("Cylinder", "prop", [5, 5, 30], [0.4, 8, 0.4], [0, 0, 0]),
        ("Box", "wall", [5, 5.5, 30], [4, 4, 0.1], [0, -10, 0]),
        ("Cylinder", "prop", [-4.5, 1.5, 9], [0.35, 3, 0.35], [0, 0, 12]),
        ("Sphere", "accent", [-4.8, 3.1, 9], [2.6, 0.6, 2.6], [0, 0, 12]),
        ("Cylinder", "prop", [4.5, 0.5, 10], [0.9, 1, 0.9], [0, 0, 0]),
    ],
    "kitchen": [
        ("Box", "prop", [-5, 1.2, 14], [2.5, 2.4, 16], [0, 0, 0]),
        ("Box", "accent", [-5, 2.5, 14], [2.8, 0.2, 16.3], [0, 0, 0]),
        ("Box", "prop", [5, 3, 26], [4, 6, 3], [0, 0, 0]),
        ("Cylinder", "wall", [-4.6, 2.7, 8], [1.4, 0.12, 1.4], [0, 0, 0]),
        ("Cylinder", "wall", [-4.6, 2.7, 11], [1.4, 0.12, 1.4], [0, 0, 0]),
        ("Cylinder", "accent", [-4.8, 3.1, 16], [0.9, 0.8, 0.9], [0, 0, 0]),
        ("Box", "accent", [4.5, 0.5, 10], [1.2, 1, 1.2], [0, 15, 0]),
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


def environment_node(environment, props, boss):
    changer = [] if boss else [{"type": "Brindle.Level.LevelColorChanger"}]
    children = [
        shape("Ground", "Plane", part_path(environment, "ground"), GROUND_CENTRE, GROUND_SIZE),
        shape("Backdrop", "Box", part_path(environment, "backdrop"), BACKDROP["position"], BACKDROP["scale"],
              extra=changer),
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
        {"type": "Brindle.ShootingGallery.Cannon.LevelWall", "fields": {"crackDirectionType": "None"}}])
    children = [
        environment_node(environment, props, boss),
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
