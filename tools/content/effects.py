"""The grinder's effects (Prefabs/VFX/Grinder/*): sparks and smoke, which stand on the grinder's sparks parent, and
the chips that fly off where the wheel cuts (one per kind of material: wood and the like, metal and the like).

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

COMMENT = "A grinder effect: started and stopped by the grinder as it cuts; its Emitter points where the bits fly."


def chips_for(sparks):
    return CHIPS_METAL if sparks else CHIPS_WOOD


def build(out):
    for path, template in EFFECTS.items():
        out.json(path + ".json", template, comment=COMMENT)
