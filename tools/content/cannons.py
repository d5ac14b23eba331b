"""The 20 cannon skins, their shot animation and the shooting gallery's effects.

Every cannon is one of three bodies (a classic barrel on a wooden carriage, a sleek blaster on a turret, a vase on
a pedestal) in its skin's colours, with the decoration or hat that names it. The template's root sits on the level's
cannon holder and the gun points along +z, toward the targets. The working parts, which the code reads through the
root's Cannon component:
  "YawRoot"                   turned about world up to aim sideways; rest rotation identity
  "YawRoot/PitchFrame"        a fixed quarter turn, so that the pitch root's local z axis is the gun's sideways
                              axis: a turn of the pitch root about its z by -x degrees pitches the gun by x (down
                              for positive x, as euler angles have it)
  ".../PitchRoot"             the pitch root; ".../PitchRoot/Gun" brings the gun back to the root's axes and is
                              what the shot clip moves
  ".../Gun/Muzzle"            where the loaded grindable sits: at the bore's mouth, its up axis along +z, so the
                              grindable (top at its origin, the rest below) lies in the bore
  ".../Gun/PhysicsRoot"       where the shot object is made; its forward axis is the flight
  ".../Gun/ShotVfx"           the shot effect's parent, just before the mouth
  ".../Gun/PowerVfx"          the charge effect (sparks round the mouth), shown between ShotStart and ShotEnd
The root also carries the Animator with the shared controller (trigger "Shot": the gun draws back while it charges,
ShotEnd sends the shot at the clip's SHOT_TIME, then it recoils and settles) and the CannonAnimation.
"""

from palette import material_color

TEMPLATE_ROOT = "Prefabs/Cannons/Cannons_"
MESH_ROOT = "Meshes/Cannons/Cannons_"
MATERIAL_ROOT = "Materials/Skins/Skins_Cannon_"
CONTROLLER = "Animations/Cannons/Animations_Cannon_Shot"
SHOT_VFX = "Prefabs/VFX/VFX_Cannon_shot"
WALL_VFX = "Prefabs/VFX/VFX_Wall_destruction"
VFX_MATERIAL_ROOT = "Materials/VFX/VFX_"
VFX_MESH_ROOT = "Meshes/VFX/VFX_"

# The gun's axis runs from the breech at z = -BREECH to the bore's mouth at z = MUZZLE (Gun's own axes); the
# grindables are at most 1.4 long and 0.5 in radius, so the bore takes them whole.
BREECH = 0.7
MUZZLE = 1.2
BORE_RADIUS = 0.56
# Where the yaw root stands above the root (the gun's axis height).
AXIS_HEIGHT = 0.95

# The shot clip: the gun draws back while charging, the shot leaves at SHOT_TIME, the recoil settles by CLIP_LENGTH.
SHOT_TIME = 0.35
CLIP_LENGTH = 0.7
DRAW_BACK = 0.12
RECOIL = 0.3

GUN_PATH = "YawRoot/PitchFrame/PitchRoot/Gun"


def lathe(profile, segments=32):
    return {"generator": "lathe", "parameters": {"profile": profile, "segments": segments}}


def extrusion(outline, depth, bevel=0.02):
    return {"generator": "extrusion", "parameters": {"outline": outline, "depth": depth, "bevel": bevel}}


def star_outline(points, outer, inner):
    import math
    return [[round(math.sin(math.pi * i / points) * (outer if i % 2 == 0 else inner), 4),
             round(math.cos(math.pi * i / points) * (outer if i % 2 == 0 else inner), 4)] for i in range(points * 2)]


def hollow(outer, length, bore=BORE_RADIUS, floor=0.25):
    """A gun of that outer profile ([radius, y] from the breech up) with a bore open at the mouth, y = length."""
    return lathe(outer + [[bore, length], [bore, floor], [0, floor]])


MESHES = {
    # The three guns, breech at y = 0, mouth at y = BREECH + MUZZLE (their nodes turn y onto the gun's +z).
    "Barrel": hollow([[0, 0], [0.42, 0.02], [0.6, 0.14], [0.66, 0.32], [0.62, 0.55], [0.64, 1.55], [0.72, 1.62],
                      [0.72, 1.9]], BREECH + MUZZLE),
    "Blaster": hollow([[0, 0], [0.5, 0.0], [0.66, 0.2], [0.66, 1.0], [0.62, 1.05], [0.62, 1.6], [0.76, 1.7],
                       [0.76, 1.9]], BREECH + MUZZLE),
    "Vase": hollow([[0, 0], [0.45, 0.05], [0.82, 0.55], [0.86, 0.9], [0.7, 1.4], [0.62, 1.7], [0.72, 1.82],
                    [0.72, 1.9]], BREECH + MUZZLE),
    # Carriages and stands.
    "Cheek": {"generator": "roundedBox", "parameters": {"size": [0.16, 0.7, 1.5], "radius": 0.06}},
    "Wheel": {"generator": "cylinder", "parameters": {"radius": 0.45, "height": 0.16, "segments": 28}},
    "Hub": {"generator": "cylinder", "parameters": {"radius": 0.12, "height": 1.3, "segments": 12}},
    "Turret": lathe([[0, 0], [0.85, 0], [0.85, 0.18], [0.55, 0.3], [0.4, 0.75], [0, 0.75]], 32),
    "Fork": {"generator": "roundedBox", "parameters": {"size": [0.14, 0.6, 0.5], "radius": 0.05}},
    "Pedestal": lathe([[0, 0], [0.7, 0], [0.7, 0.12], [0.35, 0.3], [0.3, 0.6], [0.5, 0.7], [0, 0.7]], 32),
    # Rings round a gun (the classic's bands, the blaster's coils).
    "Band": {"generator": "torus", "parameters": {"majorRadius": 0.65, "minorRadius": 0.06, "segments": 32,
                                                  "sides": 8}},
    # Decorations and hats.
    "Star": extrusion(star_outline(5, 0.34, 0.15), 0.08),
    "Fin": extrusion([[0, 0], [0.7, 0], [0.15, 0.45]], 0.07),
    "Flame": extrusion([[0, 0], [0.18, 0.1], [0.26, 0.35], [0.14, 0.3], [0.16, 0.62], [0.02, 0.4], [-0.08, 0.7],
                        [-0.2, 0.35], [-0.12, 0.1]], 0.08),
    "Ear": extrusion([[-0.2, 0], [0.2, 0], [0.04, 0.42]], 0.08),
    "Crescent": {"generator": "implicit", "parameters": {"resolution": 40, "maxTriangles": 900, "field": {
        "type": "subtract", "children": [{"type": "cylinder", "radius": 0.38, "height": 0.08, "rotation": [90, 0, 0]},
                                         {"type": "cylinder", "radius": 0.32, "height": 0.2, "position": [0.16, 0.1, 0],
                                          "rotation": [90, 0, 0]}]}}},
    "Crank": {"generator": "torus", "parameters": {"majorRadius": 0.32, "minorRadius": 0.05, "segments": 24,
                                                   "sides": 8}},
    "Handle": {"generator": "torus", "parameters": {"majorRadius": 0.34, "minorRadius": 0.07, "segments": 24,
                                                    "sides": 8}},
    "Spout": lathe([[0, 0], [0.16, 0], [0.08, 0.6], [0.1, 0.65], [0, 0.65]], 16),
    "Lid": lathe([[0, 0], [0.42, 0], [0.36, 0.12], [0.08, 0.2], [0.1, 0.3], [0, 0.32]], 24),
    "Orb": {"generator": "sphere", "parameters": {"radius": 0.14, "longitudeSegments": 14, "latitudeSegments": 8}},
    "TopHat": lathe([[0, 0], [0.55, 0], [0.55, 0.05], [0.32, 0.06], [0.34, 0.62], [0, 0.62]], 28),
    "HatBand": {"generator": "cylinder", "parameters": {"radius": 0.335, "height": 0.12, "segments": 28}},
    "Fedora": lathe([[0, 0], [0.58, 0], [0.62, 0.06], [0.34, 0.08], [0.36, 0.3], [0.2, 0.38], [0, 0.34]], 28),
    "WitchHat": lathe([[0, 0], [0.6, 0], [0.6, 0.04], [0.3, 0.06], [0.12, 0.6], [0.02, 0.9], [0, 0.9]], 28),
    "ChefHat": {"generator": "implicit", "parameters": {"resolution": 40, "maxTriangles": 1200, "field": {
        "type": "union", "blend": 0.08, "children": [
            {"type": "cylinder", "radius": 0.3, "height": 0.3, "position": [0, 0.15, 0]}]
        + [{"type": "sphere", "radius": 0.22, "position": [x, 0.42, z]}
           for x, z in ((0.15, 0), (-0.15, 0), (0, 0.15), (0, -0.15))]}}},
    "Tricorn": {"generator": "implicit", "parameters": {"resolution": 40, "maxTriangles": 1200, "field": {
        "type": "union", "blend": 0.05, "children": [
            {"type": "ellipsoid", "radii": [0.3, 0.24, 0.3], "position": [0, 0.12, 0]}]
        + [{"type": "capsule", "radius": 0.07, "height": 0.75, "position": [0.2 * dx, 0.06, 0.2 * dz],
            "rotation": [0, angle, 90]} for dx, dz, angle in ((0, 1, 0), (0.87, -0.5, 60), (-0.87, -0.5, -60))]}}},
}

# Skin: (gun and carriage, and its decorations; its colours are palette.SKINS["cannon"]). A decoration is
# (mesh, part, position, rotation, scale) in the gun's axes, where the breech is at z = -BREECH and the gun's top
# at y = 0.7.
HAT_TOP = [0, 0.64, -0.2]
SKINS = {
    "Star": ("Barrel", [
        ("Star", "accent", [0.7, 0.05, 0.1], [0, 90, 0], 1), ("Star", "accent", [-0.7, 0.05, 0.1], [0, 90, 0], 1)]),
    "Speed": ("Blaster", [
        ("Fin", "accent", [0, 0.6, -0.5], [0, -90, 0], 1),
        ("Fin", "trim", [0.6, 0, -0.5], [0, -90, -90], 0.8), ("Fin", "trim", [-0.6, 0, -0.5], [0, -90, 90], 0.8)]),
    "American": ("Barrel", [
        ("Band", "trim", [0, 0, 0.2], [90, 0, 0], 1), ("Band", "accent", [0, 0, 0.6], [90, 0, 0], 1),
        ("Star", "trim", [0, 0.7, -0.25], [-90, 0, 0], 0.8)]),
    "Gold": ("Barrel", [
        ("Band", "accent", [0, 0, -0.3], [90, 0, 0], 1.05), ("Band", "accent", [0, 0, 0.9], [90, 0, 0], 1.1)]),
    "Classic": ("Barrel", [
        ("Band", "accent", [0, 0, 0.85], [90, 0, 0], 1.08)]),
    "Crankle": ("Barrel", [
        ("Crank", "accent", [0.75, 0, -0.3], [0, 0, 90], 1), ("Orb", "accent", [0.8, 0.32, -0.3], [0, 0, 0], 0.8)]),
    "Fire": ("Blaster", [
        ("Flame", "accent", [0.68, -0.25, -0.4], [0, 90, 0], 1), ("Flame", "accent", [-0.68, -0.25, -0.4],
                                                                 [0, 90, 0], 1),
        ("Flame", "accent", [0, 0.6, -0.55], [0, 90, 0], 0.8)]),
    "YellowBlue": ("Blaster", [
        ("Band", "accent", [0, 0, 0.0], [90, 0, 0], 1.05), ("Band", "accent", [0, 0, 0.5], [90, 0, 0], 1.05)]),
    "Amphora": ("Vase", [
        ("Band", "accent", [0, 0, -0.05], [90, 0, 0], 1.3), ("Handle", "body", [0.72, 0, 0.3], [0, 0, 90], 1),
        ("Handle", "body", [-0.72, 0, 0.3], [0, 0, 90], 1)]),
    "Batcat": ("Blaster", [
        ("Ear", "body", [0.3, 0.58, -0.45], [0, 0, -15], 1), ("Ear", "body", [-0.3, 0.58, -0.45], [0, 0, 15], 1),
        ("Orb", "accent", [0.25, 0.3, -0.72], [0, 0, 0], 0.7), ("Orb", "accent", [-0.25, 0.3, -0.72], [0, 0, 0], 0.7)]),
    "Moon": ("Blaster", [
        ("Crescent", "accent", [0, 1.0, -0.3], [0, 90, 0], 1.2), ("Star", "accent", [0.7, 0.1, 0.4], [0, 90, 0], 0.5)]),
    "RedBlue": ("Barrel", [
        ("Band", "accent", [0, 0, -0.1], [90, 0, 0], 1.05), ("Band", "accent", [0, 0, 0.5], [90, 0, 0], 1.0)]),
    "RedGreen": ("Barrel", [
        ("Band", "accent", [0, 0, -0.1], [90, 0, 0], 1.05), ("Band", "accent", [0, 0, 0.5], [90, 0, 0], 1.0)]),
    "Shine": ("Blaster", [
        ("Orb", "accent", [0.66, 0.2, 0.2], [0, 0, 0], 1), ("Orb", "accent", [-0.66, 0.2, 0.2], [0, 0, 0], 1),
        ("Orb", "accent", [0, 0.68, 0.2], [0, 0, 0], 1), ("Star", "accent", [0, 0.9, -0.4], [0, 0, 0], 0.6)]),
    "Englishbreakfast": ("Vase", [
        ("Lid", "body", [0, 0, -BREECH - 0.02], [-90, 0, 0], 1.4), ("Orb", "accent", [0, 0, -BREECH - 0.45],
                                                                    [0, 0, 0], 1),
        ("Spout", "body", [0, 0.35, 0.2], [-35, 0, 0], 1), ("Handle", "accent", [0, -0.1, -0.3], [0, 90, 90], 1),
        ("Band", "accent", [0, 0, 0.15], [90, 0, 0], 1.3)]),
    "Hat_American": ("Barrel", [
        ("TopHat", "trim", HAT_TOP, [0, 0, 0], 1), ("HatBand", "accent", [0, 0.86, -0.2], [0, 0, 0], 1),
        ("Star", "trim", [0, 1.2, 0.14], [0, 0, 0], 0.5)]),
    "Hat_Casino": ("Barrel", [
        ("Fedora", "trim", HAT_TOP, [0, 0, 0], 1.05), ("HatBand", "accent", [0, 0.8, -0.2], [0, 0, 0], 1.08)]),
    "Hat_Violet": ("Barrel", [
        ("WitchHat", "trim", HAT_TOP, [-8, 0, 0], 1), ("Star", "accent", [0, 1.1, 0.1], [0, 0, 0], 0.4)]),
    "Bonus_Kitchen": ("Vase", [
        ("ChefHat", "accent", [0, 0.72, -0.25], [0, 0, 0], 1.2), ("Handle", "trim", [0.75, 0, 0.2], [0, 0, 90], 1)]),
    "Bonus_Pirates": ("Barrel", [
        ("Tricorn", "trim", [0, 0.68, -0.25], [0, 0, 0], 1.2), ("Band", "accent", [0, 0, 0.85], [90, 0, 0], 1.08),
        ("Orb", "accent", [0, 1.0, 0.08], [0, 0, 0], 0.6)]),
}

def renderer(name, mesh, material, position=None, rotation=None, scale=None, root=MESH_ROOT):
    value = {"name": name}
    transform = {}
    if position is not None:
        transform["position"] = position
    if rotation is not None:
        transform["rotation"] = rotation
    if scale is not None:
        transform["scale"] = [scale] * 3 if isinstance(scale, (int, float)) else scale
    if transform:
        value["transform"] = transform
    value["components"] = [{"type": "MeshFilter", "fields": {"sharedMesh": {"asset": root + mesh}}},
                           {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"asset": material}]}}]
    return value


def carriage(body, materials):
    """The part that stays put under the gun: wheels and cheeks, a turret, or a pedestal."""
    if body == "Barrel":
        return [renderer("CheekLeft", "Cheek", materials["trim"], [0.55, 0.45, -0.1]),
                renderer("CheekRight", "Cheek", materials["trim"], [-0.55, 0.45, -0.1]),
                renderer("Axle", "Hub", materials["accent"], [0, 0.45, 0.2], [0, 0, 90]),
                renderer("WheelLeft", "Wheel", materials["trim"], [0.72, 0.45, 0.2], [0, 0, 90]),
                renderer("WheelRight", "Wheel", materials["trim"], [-0.72, 0.45, 0.2], [0, 0, 90])]
    if body == "Blaster":
        return [renderer("Turret", "Turret", materials["trim"]),
                renderer("ForkLeft", "Fork", materials["trim"], [0.74, 0.75, 0]),
                renderer("ForkRight", "Fork", materials["trim"], [-0.74, 0.75, 0])]
    return [renderer("Pedestal", "Pedestal", materials["trim"])]


def particles(name, fields, material, position=None, rotation=None):
    value = {"name": name}
    transform = {}
    if position is not None:
        transform["position"] = position
    if rotation is not None:
        transform["rotation"] = rotation
    if transform:
        value["transform"] = transform
    value["components"] = [{"type": "ParticleSystem", "fields": {
        **fields, "sharedMaterials": [{"asset": material}]}}]
    return value


def fade_out():
    return {"alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0, "time": 1}]}


CHARGE = {"duration": 1, "looping": True, "playOnAwake": True, "startLifetime": 0.35, "startSpeed": -1.2,
          "startSize": 0.1, "startColor": material_color("shot_charge") + [1], "maxParticles": 60,
          "rateOverTime": 90, "shapeAngle": 80, "shapeRadius": 0.75, "simulationSpace": "Local",
          "colorOverLifetime": fade_out()}


def template(skin):
    body, decorations = SKINS[skin]
    materials = {part: f"{MATERIAL_ROOT}{skin}_{part.capitalize()}" for part in ("body", "trim", "accent")}
    parts = [renderer("Body", body, materials["body"], [0, 0, -BREECH], [90, 0, 0])]
    for i, (mesh, part, position, rotation, scale) in enumerate(decorations):
        parts.append(renderer(f"{mesh}_{i}", mesh, materials[part], position, rotation, scale))
    parts += [
        {"name": "Muzzle", "transform": {"position": [0, 0, MUZZLE - 0.02], "rotation": [90, 0, 0]}},
        {"name": "PhysicsRoot", "transform": {"position": [0, 0, MUZZLE - 0.02]}},
        {"name": "ShotVfx", "transform": {"position": [0, 0, MUZZLE + 0.05]}},
        particles("PowerVfx", CHARGE, f"{VFX_MATERIAL_ROOT}Charge", [0, 0, MUZZLE - 0.1]),
    ]
    gun = {"name": "Gun", "transform": {"rotation": [0, 90, 0]}, "children": parts}
    pitch = {"name": "PitchFrame", "transform": {"rotation": [0, -90, 0]}, "children": [
        {"name": "PitchRoot", "children": [gun]}]}
    yaw = {"name": "YawRoot", "transform": {"position": [0, AXIS_HEIGHT, 0]}, "children": [pitch]}
    root_components = [
        {"type": "Brindle.ShootingGallery.Cannon.Cannon", "fields": {
            "grindableOnShotRoot": {"ref": GUN_PATH + "/Muzzle", "component": "Transform"},
            "rotateYawRoot": {"ref": "YawRoot", "component": "Transform"},
            "rotatePitchRoot": {"ref": "YawRoot/PitchFrame/PitchRoot", "component": "Transform"},
            "animation": {"ref": "", "component": "Brindle.ShootingGallery.Cannon.CannonAnimation"},
            "physicsRoot": {"ref": GUN_PATH + "/PhysicsRoot", "component": "Transform"}}},
        {"type": "Animator", "fields": {"controller": {"asset": CONTROLLER}}},
        {"type": "Brindle.ShootingGallery.Cannon.CannonAnimation", "fields": {
            "animator": {"ref": "", "component": "Animator"},
            "shotVfxRoot": {"ref": GUN_PATH + "/ShotVfx", "component": "Transform"},
            "powerVfxRoot": {"ref": GUN_PATH + "/PowerVfx"}}},
    ]
    return {"template": {"name": "Cannons_" + skin, "components": root_components,
                         "children": carriage(body, materials) + [yaw]}}


def controller():
    gun_z = GUN_PATH
    rest = {"length": 0, "tracks": [{"path": gun_z, "property": "position.z", "curve": [[0, 0]]}]}
    shot = {"length": CLIP_LENGTH,
            "tracks": [{"path": gun_z, "property": "position.z", "curve": [
                [0, 0], [SHOT_TIME - 0.05, -DRAW_BACK], [SHOT_TIME, 0.04], [SHOT_TIME + 0.08, -RECOIL],
                [CLIP_LENGTH, 0]]}],
            "events": [{"time": 0, "function": "ShotStart"}, {"time": SHOT_TIME, "function": "ShotEnd"}]}
    return {"dataAsset": "AnimatorController", "fields": {
        "parameters": [{"name": "Shot", "type": "Trigger"}],
        "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": rest},
                   {"name": "Shot", "clip": shot,
                    "transitions": [{"destination": "Idle", "hasExitTime": True, "exitTime": 1}]}],
        "anyStateTransitions": [{"destination": "Shot", "conditions": [{"parameter": "Shot", "mode": "If"}]}]}}


def shot_vfx():
    """The puff at the mouth when the shot leaves: a flash and a ring of smoke, in world space so they stay."""
    flash = {"duration": 0.2, "looping": False, "startLifetime": 0.18, "startSpeed": 3, "startSize": 0.55,
             "startColor": material_color("shot_flash") + [1], "rateOverTime": 0, "maxParticles": 20,
             "bursts": [{"time": 0, "count": 12}], "shapeAngle": 35, "shapeRadius": 0.2, "simulationSpace": "World",
             "sizeOverLifetime": [[0, 0.6], [1, 1.4]], "colorOverLifetime": fade_out()}
    smoke = {"duration": 0.6, "looping": False, "startLifetime": 0.9, "startSpeed": 1.8, "startSize": 0.5,
             "startColor": material_color("shot_smoke") + [0.9], "rateOverTime": 0, "maxParticles": 40,
             "bursts": [{"time": 0, "count": 26}], "shapeAngle": 70, "shapeRadius": 0.45, "gravityModifier": -0.03,
             "simulationSpace": "World", "sizeOverLifetime": [[0, 0.5], [1, 1.8]], "colorOverLifetime": fade_out()}
    return {"template": {"name": "VFX_Cannon_shot", "children": [
        particles("Flash", flash, f"{VFX_MATERIAL_ROOT}Flash"), particles("Smoke", smoke, f"{VFX_MATERIAL_ROOT}Smoke")]}}


def wall_vfx():
    """Where a shot strikes a wall: a dark crack star on the face (the root looks out of the wall along its forward
    axis) and a burst of dust and chips."""
    dust = {"duration": 0.5, "looping": False, "startLifetime": 1.0, "startSpeed": 2.5, "startSize": 0.45,
            "startColor": material_color("wall_dust") + [0.9], "rateOverTime": 0, "maxParticles": 40,
            "bursts": [{"time": 0, "count": 30}], "shapeAngle": 60, "shapeRadius": 0.3, "gravityModifier": 0.05,
            "simulationSpace": "World", "sizeOverLifetime": [[0, 0.6], [1, 1.6]], "colorOverLifetime": fade_out()}
    chips = {"duration": 0.5, "looping": False, "startLifetime": 0.8, "startSpeed": 5, "startSize": 0.12,
             "startColor": material_color("wall_crack") + [1], "rateOverTime": 0, "maxParticles": 30,
             "bursts": [{"time": 0, "count": 20}], "shapeAngle": 50, "shapeRadius": 0.2, "gravityModifier": 1,
             "simulationSpace": "World", "colorOverLifetime": fade_out()}
    return {"template": {"name": "VFX_Wall_destruction", "children": [
        renderer("Crack", "Crack", f"{VFX_MATERIAL_ROOT}Crack", [0, 0, -0.08], [0, 0, 0], 1, VFX_MESH_ROOT),
        particles("Dust", dust, f"{VFX_MATERIAL_ROOT}Dust"), particles("Chips", chips, f"{VFX_MATERIAL_ROOT}Crack")]}}


CRACK_MESH = extrusion(star_outline(7, 0.9, 0.3), 0.03, 0.005)

VFX_MATERIALS = {
    "Flash": ("Unlit/Color", "shot_flash"),
    "Smoke": ("Unlit/Color", "shot_smoke"),
    "Charge": ("Unlit/Color", "shot_charge"),
    "Dust": ("Unlit/Color", "wall_dust"),
    "Crack": ("Standard", "wall_crack"),
}

COMMENT = """A cannon skin: the Cannon component names the muzzle, the yaw and pitch roots, the shot animation and
the physics root; the gun points along +z; the shared controller plays the shot (trigger "Shot", events ShotStart
and ShotEnd)."""


def build(out):
    for name, mesh in MESHES.items():
        out.json(MESH_ROOT + name + ".json", {"mesh": mesh})
    out.json(VFX_MESH_ROOT + "Crack.json", {"mesh": CRACK_MESH})
    for name, (shader, colour) in VFX_MATERIALS.items():
        out.json(f"{VFX_MATERIAL_ROOT}{name}.json",
                 {"material": {"shader": shader, "colors": {"_Color": material_color(colour)}}})
    out.json(CONTROLLER + ".json", controller(),
             comment="The cannon's shot: the gun draws back, ShotEnd sends the shot, the gun recoils and settles.")
    for skin in SKINS:
        out.json(TEMPLATE_ROOT + skin + ".json", template(skin), comment=COMMENT)
    out.json(SHOT_VFX + ".json", shot_vfx())
    out.json(WALL_VFX + ".json", wall_vfx())
