"""The grinder's effects (Prefabs/VFX/Grinder/*): sparks and smoke, which stand on the grinder's sparks parent, and
the chips that fly off where the wheel cuts (one per kind of material: wood and the like, metal and the like); and
the confetti of a won level (Prefabs/VFX/VFX_Confetti_00).

Each effect is a root with one "Emitter" child carrying the particle system, turned so that its forward axis (the
direction the particles leave in) points where they should fly: the effects are placed with their root's pose reset
under the grinder, whose forward axis points into the wheel, so the emitters turn back toward the camera and down.
None plays on its own: the grinder starts and stops them with the slices.
"""

from palette import rgb

ROOT = "Prefabs/VFX/Grinder/VFX_Grinder_"
SPARKS = ROOT + "Sparks_00"
SMOKE = ROOT + "Smoke_00"
# Chips by the grindable's material: kinds that throw sparks are metal or stone and shed grey grit.
CHIPS_WOOD = ROOT + "Parts_Wood"
CHIPS_METAL = ROOT + "Parts_Metal"


def rgba(name, alpha=1.0):
    return [round(value, 4) for value in rgb(name, alpha)]


def effect(name, rotation, **system):
    fields = {"playOnAwake": False, "looping": True, "duration": 1, "simulationSpace": "World"}
    fields.update(system)
    return {"template": {"name": name, "children": [
        {"name": "Emitter", "transform": {"rotation": rotation},
         "components": [{"type": "ParticleSystem", "fields": fields}]}]}}


EFFECTS = {
    # Bright, fast and short-lived, falling in an arc toward the camera.
    SPARKS: effect("VFX_Grinder_Sparks_00", [35, 180, 0], rateOverTime=90, startLifetime=0.35, startSpeed=4.5,
                   startSize=0.035, startColor=rgba("vfx_sparks"), gravityModifier=0.6, shapeAngle=25,
                   shapeRadius=0.05, maxParticles=120),
    # Slow, large and pale, drifting up.
    SMOKE: effect("VFX_Grinder_Smoke_00", [-70, 180, 0], rateOverTime=12, startLifetime=1.2, startSpeed=0.5,
                  startSize=0.35, startColor=rgba("vfx_smoke", 0.35), gravityModifier=-0.02, shapeAngle=30,
                  shapeRadius=0.1, maxParticles=30),
    CHIPS_WOOD: effect("VFX_Grinder_Parts_Wood", [-30, 180, 0], rateOverTime=60, startLifetime=0.6, startSpeed=2.5,
                       startSize=0.05, startColor=rgba("vfx_chips_wood"), gravityModifier=1.0, shapeAngle=40,
                       shapeRadius=0.05, maxParticles=80),
    CHIPS_METAL: effect("VFX_Grinder_Parts_Metal", [-30, 180, 0], rateOverTime=60, startLifetime=0.5, startSpeed=2.8,
                        startSize=0.035, startColor=rgba("vfx_chips_metal"), gravityModifier=1.0, shapeAngle=40,
                        shapeRadius=0.05, maxParticles=80),
}

# The confetti: the mode controllers put it under the GUI root (a canvas the GUI camera draws on a plane 10 units
# tall) when every target is down or the boss is destroyed, and destroy it 4 s later. Its root stretches over the
# canvas and two cannons of paper stand at the bottom corners (placed by their anchors, so at any screen size),
# each shooting one burst per colour up and inward; the bits rise about two thirds of the screen and rain down.
# Sizes and speeds are world units of that plane. All of it is on the UI layer, which only the GUI camera draws.
CONFETTI = "Prefabs/VFX/VFX_Confetti_00"
CONFETTI_COLOURS = ["confetti_red", "confetti_yellow", "confetti_blue", "confetti_green", "confetti_pink"]
CONFETTI_BURST = 14
CONFETTI_SYSTEM = {"playOnAwake": True, "looping": False, "duration": 0.2, "simulationSpace": "World",
                   "startLifetime": 2.6, "startSpeed": 12.5, "startSize": 0.16, "gravityModifier": 0.9,
                   "shapeAngle": 18, "shapeRadius": 0.15, "rateOverTime": 0, "maxParticles": CONFETTI_BURST,
                   "colorOverLifetime": {"alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 1, "time": 0.75},
                                                       {"alpha": 0, "time": 1}]}}


def confetti():
    def rect(anchor):
        return {"type": "Engine.RectTransform", "fields": {"anchorMin": anchor, "anchorMax": anchor,
                                                            "sizeDelta": [0, 0]}}

    def side(name, anchor, yaw):
        # Turned up by 60 degrees, then toward the middle: the burst leaves 30 degrees off the vertical.
        bursts = [{"name": name + "_" + colour.split("_")[1], "layer": "UI",
                   "components": [{"type": "ParticleSystem", "fields": {
                       **CONFETTI_SYSTEM, "startColor": rgba(colour),
                       "bursts": [{"time": 0.03 * index, "count": CONFETTI_BURST}]}}]}
                  for index, colour in enumerate(CONFETTI_COLOURS)]
        return {"name": name, "layer": "UI", "transform": {"rotation": [-60, yaw, 0]},
                "components": [rect(anchor)], "children": bursts}

    stretch = {"type": "Engine.RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
                                                          "sizeDelta": [0, 0]}}
    return {"template": {"name": "VFX_Confetti_00", "layer": "UI", "components": [stretch], "children": [
        side("Left", [0, 0], 90), side("Right", [1, 0], -90)]}}


COMMENT = "A grinder effect: started and stopped by the grinder as it cuts; its Emitter points where the bits fly."


def chips_for(sparks):
    return CHIPS_METAL if sparks else CHIPS_WOOD


def build(out):
    for path, template in EFFECTS.items():
        out.json(path + ".json", template, comment=COMMENT)
    out.json(CONFETTI + ".json", confetti(),
             comment="The confetti of a won level: shown under the GUI root, bursting from the bottom corners.")
