"""The buttons' shared content: the two animation controllers of the GUI data asset (Data/Gui/Data_Gui, written by
hub_data.py), between which GuiData.SetButtonBounceActive switches a button's animator.

- The static controller holds the button at its own size: one state whose clip writes scale 1, so a button
  switched back from bouncing stands still at once instead of freezing mid-bounce.
- The bounce controller loops a short hop that calls for a tap: the button swells, squashes back a little past
  its size and settles, then rests until the next loop.
"""

STATIC_CONTROLLER = "Animations/Gui/Animations_Gui_Button_Static"
BOUNCE_CONTROLLER = "Animations/Gui/Animations_Gui_Button_Bounce"

# Seconds of one bounce loop, the hop included; the rest of the loop the button stands at its size.
BOUNCE_LOOP_SECONDS = 1.2
# (time, x scale, y scale) of the hop: up, squash back past the size, settle.
BOUNCE_KEYS = [(0.0, 1.0, 1.0), (0.15, 1.08, 1.12), (0.3, 0.97, 0.95), (0.45, 1.02, 1.03), (0.6, 1.0, 1.0),
               (BOUNCE_LOOP_SECONDS, 1.0, 1.0)]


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
    out.json(STATIC_CONTROLLER + ".json", static_controller(),
             comment="A button standing still at its own size (GuiData's static button controller).")
    out.json(BOUNCE_CONTROLLER + ".json", bounce_controller(),
             comment="A button that hops every 1.2 s to call for a tap (GuiData's bouncing button controller).")
