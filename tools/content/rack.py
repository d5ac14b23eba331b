"""The rack of a boss level (Prefabs/Objects/Objects_rack_00): a long plank on two trestles with seven places in a
row, on which the boss mode parks the ground grindables standing up (the places' up axis is the plank's).

The boss mode uses the middle slots (GrindablesRack): with 3 grindables, slots 2, 3 and 4. Every boss record lists
at most seven grindables.
"""

from palette import material_color

PATH = "Prefabs/Objects/Objects_rack_00"
MESH_ROOT = "Meshes/Objects/Objects_rack_"
MATERIAL = "Materials/Objects/Objects_rack_00"
SLOTS = 7
SLOT_SPACING = 0.7
PLANK = [SLOTS * SLOT_SPACING + 0.3, 0.12, 0.6]
TRESTLE_HEIGHT = 0.5

MESHES = {
    "Plank": {"generator": "roundedBox", "parameters": {"size": PLANK, "radius": 0.04}},
    "Trestle": {"generator": "roundedBox", "parameters": {"size": [0.12, TRESTLE_HEIGHT, 0.5], "radius": 0.03}},
}


def renderer(name, mesh, position):
    return {"name": name, "transform": {"position": position}, "components": [
        {"type": "MeshFilter", "fields": {"sharedMesh": {"asset": MESH_ROOT + mesh}}},
        {"type": "MeshRenderer", "fields": {"sharedMaterials": [{"asset": MATERIAL}]}}]}


def template():
    top = TRESTLE_HEIGHT + PLANK[1]
    half = (SLOTS - 1) / 2
    slots = [{"name": f"Slot_{i}", "transform": {"position": [round((i - half) * SLOT_SPACING, 4), top, 0]}}
             for i in range(SLOTS)]
    children = [
        renderer("Plank", "Plank", [0, TRESTLE_HEIGHT + PLANK[1] / 2, 0]),
        renderer("Trestle_L", "Trestle", [-PLANK[0] / 2 + 0.3, TRESTLE_HEIGHT / 2, 0]),
        renderer("Trestle_R", "Trestle", [PLANK[0] / 2 - 0.3, TRESTLE_HEIGHT / 2, 0]),
        {"name": "Slots", "children": slots},
    ]
    components = [{"type": "Brindle.Modes.Boss.GrindablesRack", "fields": {
        "slots": [{"ref": f"Slots/Slot_{i}", "component": "Transform"} for i in range(SLOTS)]}}]
    return {"template": {"name": "Objects_rack_00", "components": components, "children": children}}


COMMENT = "The boss level's rack: seven slots in a row on a plank; the boss mode parks ground grindables on them."


def build(out):
    for name, mesh in MESHES.items():
        out.json(MESH_ROOT + name + ".json", {"mesh": mesh})
    out.json(MATERIAL + ".json", {"material": {"shader": "Standard", "colors": {"_Color": material_color("rack_wood")}}})
    out.json(PATH + ".json", template(), comment=COMMENT)
