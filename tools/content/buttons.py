"""The buttons' shared content: the two animation controllers of the GUI data asset (Data/Gui/Data_Gui, written by
hub_data.py), between which GuiData.SetButtonBounceActive switches a button's animator; the scale steps of the
buttons' press, release and idle breathing (ScaleData assets); and what every shipped button and pop-up does when it
is touched or shown, in one table each.

- The static controller holds the button at its own size: one state whose clip writes scale 1, so a button
  switched back from bouncing stands still at once instead of freezing mid-bounce.
- The bounce controller loops a short hop that calls for a tap: the button swells, squashes back a little past
  its size and settles, then rests until the next loop.

Every button of a GUI template is dressed by dressed(): its ButtonScaleBehaviour (the press and release steps, and
the breathing for the buttons that call for a tap) and its ButtonSound (the click, or the back click of a button
that leaves, with a light haptic). A template with a button that BUTTONS does not name is refused, so a new button
never ships mute by oversight.
"""

from templates import component

STATIC_CONTROLLER = "Animations/Gui/Animations_Gui_Button_Static"
BOUNCE_CONTROLLER = "Animations/Gui/Animations_Gui_Button_Bounce"

# Seconds of one bounce loop, the hop included; the rest of the loop the button stands at its size.
BOUNCE_LOOP_SECONDS = 1.2
# (time, x scale, y scale) of the hop: up, squash back past the size, settle.
BOUNCE_KEYS = [(0.0, 1.0, 1.0), (0.15, 1.08, 1.12), (0.3, 0.97, 0.95), (0.45, 1.02, 1.03), (0.6, 1.0, 1.0),
               (BOUNCE_LOOP_SECONDS, 1.0, 1.0)]


# [SECTION] Scale steps

STEP_ROOT = "Data/Gui/Buttons/Data_Gui_Buttons_"
# An ease as keys [time, value, in slope, out slope] over 0..1 of the step.
EASE_OUT = [[0, 0, 0, 2], [1, 1, 0, 0]]  # fast start, soft landing (a quadratic ease out)
# Passes the target by 30% of the way and settles back: from a press at 0.9 the button swells to about 1.03.
EASE_OUT_OVERSHOOT = [[0, 0, 0, 4], [0.55, 1.3, 0, 0], [1, 1, 0, 0]]
EASE_IN_OUT = [[0, 0, 0, 0], [1, 1, 0, 0]]
# name: (target scale of x and y, seconds, ease, what it is). A press gives at once and a release springs back; the
# breathing is slow and small, so a resting button looks alive without drawing the eye from the rest of the screen.
SCALE_STEPS = {
    "Press": (0.9, 0.08, EASE_OUT, "shrinks a pressed button"),
    "Release": (1.0, 0.2, EASE_OUT_OVERSHOOT, "springs a released button back to its size, a little past it"),
    "BreatheIn": (1.04, 0.7, EASE_IN_OUT, "swells a resting button that calls for a tap"),
    "BreatheOut": (1.0, 0.7, EASE_IN_OUT, "brings a breathing button back to its size"),
}


def step_path(name):
    return STEP_ROOT + name


def scale_step(name):
    size, seconds, ease, _ = SCALE_STEPS[name]
    return {"dataAsset": "ScaleData", "fields": {"scale": [size, size, 1], "duration": seconds, "ease": ease}}


# [SECTION] What the shipped buttons and pop-ups do

# kind: (breathes while idle, click type of its ButtonSound). The buttons that call for a tap (the rewarded offer,
# playing on) breathe; the small icon buttons and switches only give and spring back; a button that leaves (close,
# no thanks) clicks as a back.
BUTTON_KINDS = {
    "call": (True, "Click"),
    "plain": (False, "Click"),
    "back": (False, "Back"),
}
# The haptic of every button's click: a light tap under the finger.
CLICK_HAPTIC = "LightImpact"
# (template, the button's path below the template's root): its kind.
BUTTONS = {
    ("Gui_Screens_Menu", "SettingsButton"): "plain",
    ("Gui_Popups_Settings", "Panel/Vibration"): "plain",
    ("Gui_Popups_Settings", "Panel/Music"): "plain",
    ("Gui_Popups_Settings", "Panel/Sound"): "plain",
    ("Gui_Popups_Settings", "Panel/CloseButton"): "back",
    ("Gui_Popups_NoInternet", "Panel/OkButton"): "plain",
    ("Gui_Popups_NoInternet", "Panel/CloseButton"): "back",
    ("Gui_Screens_ShootingGallery", "CameraButton"): "plain",
    ("Gui_Screens_ShootingGallery", "BossExtraTryPanel/Panel/Window/AdsButton/Reward"): "call",
    ("Gui_Screens_ShootingGallery", "BossExtraTryPanel/Panel/Window/AdsButton/Skip"): "back",
    ("Gui_Screens_ShootingGallery", "BossExtraTryPanel/Panel/Window/FreeButton"): "call",
}
# The pop-ups whose root sounds as it opens and closes (PopupSound).
POPUPS = {"Gui_Popups_Settings", "Gui_Popups_NoInternet"}


def button_cues(kind):
    """The components a button of the kind carries beside its Engine.UI.Button."""
    breathes, click = BUTTON_KINDS[kind]
    steps = {"pointerDownScaleData": {"asset": step_path("Press")},
             "pointerUpScaleData": {"asset": step_path("Release")}}
    if breathes:
        steps.update(scaleUpIdleData={"asset": step_path("BreatheIn")},
                     scaleDownIdleData={"asset": step_path("BreatheOut")})
    return [component("ButtonScaleBehaviour", **steps, enableIdleAnimation=breathes),
            component("Brindle.Sounds.ButtonSound", clickType=click, haptic=CLICK_HAPTIC)]


def buttons_in(node, path=""):
    """(path below the root, node) of every object below `node` that carries a UI button, in tree order."""
    found = []
    for child in node.get("children", []):
        child_path = path + "/" + child["name"] if path else child["name"]
        if any(entry["type"] == "Engine.UI.Button" for entry in child["components"]):
            found.append((child_path, child))
        found.extend(buttons_in(child, child_path))
    return found


def dressed(document):
    """The template with its buttons' and, for a pop-up, its root's cues added; a button not in BUTTONS is refused."""
    root = document["template"]
    name = root["name"]
    for path, button in buttons_in(root):
        kind = BUTTONS.get((name, path))
        if kind is None:
            raise ValueError(f"{name}: the button '{path}' has no kind in buttons.BUTTONS")
        button["components"] = button["components"] + button_cues(kind)
    if name in POPUPS:
        root["components"] = root["components"] + [component("Brindle.Sounds.PopupSound")]
    return document


# [SECTION] Animation controllers

def scale_tracks(keys):
    return [{"path": "", "property": "scale.x", "curve": [[time, x] for time, x, _ in keys]},
            {"path": "", "property": "scale.y", "curve": [[time, y] for time, _, y in keys]}]


def controller(state, clip):
    return {"dataAsset": "AnimatorController", "fields": {
        "parameters": [], "defaultState": state, "states": [{"name": state, "clip": clip}]}}


def static_controller():
    return controller("Static", {"length": 0, "tracks": scale_tracks([(0.0, 1.0, 1.0)])})


def bounce_controller():
    return controller("Bounce", {"length": BOUNCE_LOOP_SECONDS, "loop": True, "tracks": scale_tracks(BOUNCE_KEYS)})


def build(out):
    for name, (_, _, _, what) in SCALE_STEPS.items():
        out.json(step_path(name) + ".json", scale_step(name),
                 comment="The scale step that " + what + " (ButtonScaleBehaviour).")
    out.json(STATIC_CONTROLLER + ".json", static_controller(),
             comment="A button standing still at its own size (GuiData's static button controller).")
    out.json(BOUNCE_CONTROLLER + ".json", bounce_controller(),
             comment="A button that hops every 1.2 s to call for a tap (GuiData's bouncing button controller).")
