"""The screens, pop-ups and fade panel: the eight full screens (Gui_Screens_<type>), each with a ScreenBase root and
the ScreenAnimations controller that fades it in and out; the Settings and NoInternet pop-ups with their close
buttons and switches; the fade panel; and the animation controller that every screen shares.

The grinding screen has its own content: the grind sticks, the two progress bars, the first level's tap hint and
the boss intro card. Each other screen is a placeholder that the screen's own content later fills: a title band
naming the screen over a see-through body, so the level scene behind the menu stays visible. The menu carries the
settings button. Every button and pop-up gets its scale, click and pop-up cues from buttons.dressed().
"""

import buttons
from templates import component, node, stretch, text

SCREENS = ["Menu", "Grinding", "ShootingGallery", "Result", "Shop", "Chests", "NewTrophy", "SingleChest"]
# The menu's title reads as the game's menu; the others read as their screen's name.
# Screens whose content a module of their own makes (gallery_screen.py).
SCREENS_MADE_ELSEWHERE = {"ShootingGallery"}
SCREEN_TITLES = {"ShootingGallery": "Shooting Gallery", "NewTrophy": "New Trophy", "SingleChest": "Single Chest"}

CONTROLLER = "Animations/Gui/Animations_Gui_Screen"
SHOW_TRIGGER = "Show"
HIDE_TRIGGER = "Hide"
# Seconds: short enough that a change of screens never feels slow, long enough to read as a fade.
SHOW_SECONDS = 0.3
HIDE_SECONDS = 0.25
# The show starts a little small and grows to its size as it fades in.
SHOW_START_SCALE = 0.96

WHITE = [1, 1, 1, 1]
INK = [0.12, 0.14, 0.2, 1]
DIM = [0, 0, 0, 0.6]
PANEL = "Textures/Gui/Common/Gui_Common_Panel"
PANEL_DARK = "Textures/Gui/Common/Gui_Common_Panel_Dark"
BUTTON_BLUE = "Textures/Gui/Common/Gui_Common_Button_Blue"
ICONS = "Textures/Gui/Icons/Gui_Icons_"

# The title band at the top of each screen: (height, font size, colour of the band).
TITLE_BAND = (220, 84, [0.18, 0.2, 0.31, 0.85])
SETTINGS_BUTTON = (150, 60)  # (size, inset from the top right corner)

# The pop-ups' panel and rows.
POPUP_PANEL_SIZE = [860, 1040]
POPUP_TITLE = (0.82, 0.95, 80)  # (bottom, top of its band in the panel, font size)
CLOSE_BUTTON = (130, 40)  # (size, inset from the panel's top right corner)
SWITCH_SIZE = [560, 170]
SWITCH_ICON = 120
# (field prefix, row name, label, icon name) of the settings switches, top to bottom.
SWITCHES = [("vibration", "Vibration", "Vibration", "Vibration"), ("music", "Music", "Music", "Sound"),
            ("sfx", "Sound", "Sound", "Sound")]
SWITCH_TOP = 660  # the first row's centre above the panel's bottom edge
SWITCH_STEP = 210
NO_INTERNET_TEXT = "No internet connection.\nPlease check your connection and try again."
NO_INTERNET_OK = ([440, 160], 220)  # (size of the OK button, its centre above the panel's bottom edge)


def sprite(path):
    return {"asset": path}


def image(path=None, color=WHITE, **fields):
    if path is not None:
        fields["sprite"] = sprite(path)
    return component("Engine.UI.Image", color=color, **fields)


def rect(anchor, position, size):
    return component("Engine.RectTransform", anchorMin=anchor, anchorMax=anchor, anchoredPosition=position,
                     sizeDelta=size)


def curve(*keys):
    return [list(key) for key in keys]


def controller():
    show_clip = {"length": SHOW_SECONDS,
                 "tracks": [{"path": "", "property": "alpha", "curve": curve((0, 0), (SHOW_SECONDS, 1))}] +
                           [{"path": "", "property": "scale." + axis,
                             "curve": curve((0, SHOW_START_SCALE), (SHOW_SECONDS, 1))} for axis in "xy"],
                 "events": [{"time": SHOW_SECONDS, "function": "Animator_OnShow_Internal"}]}
    hide_clip = {"length": HIDE_SECONDS,
                 "tracks": [{"path": "", "property": "alpha", "curve": curve((0, 1), (HIDE_SECONDS, 0))}],
                 "events": [{"time": HIDE_SECONDS, "function": "Animator_OnHide_Internal"}]}
    hidden_clip = {"length": 0, "tracks": [{"path": "", "property": "alpha", "curve": curve((0, 0))}]}
    return {"dataAsset": "AnimatorController", "fields": {
        "parameters": [{"name": SHOW_TRIGGER, "type": "Trigger"}, {"name": HIDE_TRIGGER, "type": "Trigger"}],
        "defaultState": "Hidden",
        "states": [{"name": "Hidden", "clip": hidden_clip},
                   {"name": "Showing", "clip": show_clip},
                   {"name": "Hiding", "clip": hide_clip}],
        "anyStateTransitions": [
            {"destination": "Showing", "conditions": [{"parameter": SHOW_TRIGGER, "mode": "If"}]},
            {"destination": "Hiding", "conditions": [{"parameter": HIDE_TRIGGER, "mode": "If"}]}]}}


def label(name, size, content, color=WHITE, anchors=None, **rect_fields):
    """A text over its parent, or over the band of the parent that `anchors` (min, max) gives."""
    shape = stretch(**rect_fields) if anchors is None else component(
        "Engine.RectTransform", anchorMin=anchors[0], anchorMax=anchors[1], **rect_fields)
    # A text draws through a canvas renderer of its own, which (unlike an image's) it does not add by itself.
    return node(name, [shape, component("Engine.CanvasRenderer"), text(size, color, content)])


def settings_button():
    size, inset = SETTINGS_BUTTON
    return node("SettingsButton", [
        rect([1, 1], [-inset - size / 2, -inset - size / 2], [size, size]),
        image(ICONS + "Settings"),
        component("Engine.UI.Button"),
        component("Brindle.Gui.SettingsButton", settingsButton={"ref": "SettingsButton", "component": "Button"})])


def screen(name):
    height, font, band = TITLE_BAND
    title = node("Title", [component("Engine.RectTransform", anchorMin=[0, 1], anchorMax=[1, 1],
                                     anchoredPosition=[0, -height / 2], sizeDelta=[0, height]),
                           image(color=band)],
                 [label("Label", font, SCREEN_TITLES.get(name, name))])
    children = [title] + ([settings_button()] if name == "Menu" else [])
    root = node("Gui_Screens_" + name, [
        stretch(),
        component("CanvasGroup"),
        component("Engine.Animator", controller={"asset": CONTROLLER}),
        component("Gx.Gui.ScreenBase"),
        component("Gx.Services.ScreenAnimations", screenAnimator={"ref": "", "component": "Animator"},
                  showTrigger=SHOW_TRIGGER, hideTrigger=HIDE_TRIGGER)],
        children)
    return {"template": root}


# [SECTION] The grinding screen

BAR_FILL = "Textures/Gui/Common/Gui_Common_ProgressBar_Fill"
BAR_FRAME = "Textures/Gui/Common/Gui_Common_ProgressBar_Frame"
# The two progress bars under the top edge: (name, fill picture, caption, centre below the group's top).
GRIND_BARS = [("Positive", BAR_FILL, "GRIND", -70), ("Negative", BAR_FILL + "_Red", "TOO DEEP", -170)]
GRIND_BAR_SIZE = [760, 72]
GRIND_BAR_GROUP = ([0, -60], [900, 240])  # (centre below the screen's top, size)
# The hint of the first level, a little below the middle of the screen where the grindable is ground.
TAP_TO_PLAY = ([0, -380], [760, 420], "Hold to grind, drag to tilt")
# The visible stick's area (its diameter and its centre above the bottom edge) and its knob.
STICK_AREA = (460, 400)
STICK_KNOB = 190
# The boss intro card over a dimmed screen: the alert sign and text, the boss's picture and its title.
BOSS_CARD_PANEL = ([0, 60], [860, 1080])
BOSS_ALERT_SIGN = ([0, 470], 190)
BOSS_ALERT_TEXT = ([0, 320], "BOSS FIGHT!")
BOSS_IMAGE_AT = [0, 40]
BOSS_TITLE_AT = [0, -330]
# The title slides up into its place as the card opens.
BOSS_TITLE_START = [0, -160]
BOSS_SPARKS = {"looping": True, "playOnAwake": False, "duration": 1.0, "startLifetime": 1.0, "startSpeed": 760.0,
               "startSize": 30.0, "startColor": [1.0, 0.82, 0.3, 1.0], "gravityModifier": 0.0,
               "simulationSpace": "Local", "maxParticles": 120, "rateOverTime": 110.0, "shapeAngle": 70.0,
               "shapeRadius": 300.0}
INVISIBLE = [1, 1, 1, 0]
ALERT_RED = [1.0, 0.32, 0.28, 1]


def ref(path, component_name=None):
    value = {"ref": path}
    if component_name:
        value["component"] = component_name
    return value


def passive_image(path=None, color=WHITE):
    """A picture that lets touches through to the sticks beneath it."""
    return image(path, color, raycastTarget=False)


def grind_bar(name, fill, caption, centre):
    path = "ProgressBar/" + name
    bar = component("GxUiSystem.ProgressBar", fillTransform=ref(path + "/Fill", "RectTransform"),
                    fillImage=ref(path + "/Fill", "Image"), minAnchor=0, maxAnchor=1,
                    shouldDisableFillOnZeroProgress=True)
    # The fill spans the frame from its left edge to the anchor the bar moves, exactly (no size of its own).
    fill_node = node("Fill", [component("Engine.RectTransform", anchorMin=[0, 0], anchorMax=[0, 1], sizeDelta=[0, 0]),
                              passive_image(fill)])
    return node(name, [rect([0.5, 1], [0, centre], GRIND_BAR_SIZE), passive_image(BAR_FRAME), bar],
                [fill_node, label("Label", 40, caption)])


def sticks():
    invisible = node("InvisibleStick", [
        stretch(), image(color=INVISIBLE),
        component("Engine.EventSystems.EventTrigger"),
        component("Brindle.Grinding.Input.InvisibleStickInput",
                  touchZoneEventTrigger=ref("Sticks/InvisibleStick", "EventTrigger"))])
    size, centre = STICK_AREA
    # The area is the stick's own rectangle exactly: half its width is the stick's radius.
    area = node("Area", [stretch(), image("Textures/Gui/Common/Gui_Common_Stick_Area"),
                         component("Engine.EventSystems.EventTrigger")],
                [node("Knob", [rect([0.5, 0.5], [0, 0], [STICK_KNOB, STICK_KNOB]),
                               passive_image("Textures/Gui/Common/Gui_Common_Stick_Knob")])])
    visible = node("VisibleStick", [
        rect([0.5, 0], [0, centre], [size, size]),
        component("Brindle.Grinding.Input.VisibleStickInput",
                  knobRoot=ref("Sticks/VisibleStick/Area/Knob", "RectTransform"),
                  knobEventTrigger=ref("Sticks/VisibleStick/Area", "EventTrigger"),
                  knobContainer=ref("Sticks/VisibleStick/Area", "RectTransform"))], [area])
    return node("Sticks", [stretch()], [invisible, visible])


def progress_bars():
    centre, size = GRIND_BAR_GROUP
    return node("ProgressBar", [
        rect([0.5, 1], [0, centre[1] - size[1] / 2], size),
        # Shown from the start: the level makes its first grindable before the screen is shown, so the screen
        # never hears that one's GrindableCreated. It never takes a touch.
        component("CanvasGroup", blocksRaycasts=False),
        component("Brindle.Gui.GrindingProgressBar", positiveProgressBar=ref("ProgressBar/Positive", "ProgressBar"),
                  negativeProgressBar=ref("ProgressBar/Negative", "ProgressBar"))],
        [grind_bar(*bar) for bar in GRIND_BARS])


def tap_to_play():
    centre, size, caption = TAP_TO_PLAY
    return node("TapToPlay", [rect([0.5, 0.5], centre, size), component("CanvasGroup", blocksRaycasts=False)], [
        node("Hand", [rect([0.5, 0.5], [0, 90], [220, 220]), passive_image(ICONS + "Hand")]),
        label("Label", 64, caption, anchors=([0, 0], [1, 0.35]))])


def boss_intro():
    card_path = "BossIntro/Card"
    sign_at, sign_size = BOSS_ALERT_SIGN
    text_at, alert = BOSS_ALERT_TEXT
    panel_at, panel_size = BOSS_CARD_PANEL
    title = node("TitleAnchor", [rect([0.5, 0.5], BOSS_TITLE_AT, [860, 160])], [
        node("Title", [rect([0.5, 0.5], BOSS_TITLE_START, [860, 160]), component("Engine.CanvasRenderer"),
                       text(120, WHITE, "Boss")])])
    card = node("Card", [stretch(), component("CanvasGroup", alpha=0, blocksRaycasts=False),
                         passive_image(color=DIM)], [
        # The sparks fountain up from behind the card: the system emits along its forward axis, turned to the
        # canvas's up.
        dict(node("Back", [rect([0.5, 0.5], BOSS_IMAGE_AT, [10, 10]), component("ParticleSystem", **BOSS_SPARKS),
                           component("Engine.UI.UiParticles")]), transform={"rotation": [-90, 0, 0]}),
        node("Panel", [rect([0.5, 0.5], panel_at, panel_size), passive_image(PANEL_DARK)]),
        node("AlertSign", [rect([0.5, 0.5], sign_at, [sign_size, sign_size]), passive_image(ICONS + "Alert")]),
        node("AlertText", [rect([0.5, 0.5], text_at, [860, 120]), component("Engine.CanvasRenderer"),
                           text(92, ALERT_RED, alert)]),
        node("BossImage", [rect([0.5, 0.5], BOSS_IMAGE_AT, [256, 256]), passive_image()]),
        title])
    card["active"] = False
    panel = component("Brindle.Gui.BossIntroPanel", canvasGroup=ref(card_path, "CanvasGroup"),
                      titleLabel=ref(card_path + "/TitleAnchor/Title", "Text"),
                      alertSignAnchor=ref(card_path + "/AlertSign", "RectTransform"),
                      alertTextAnchor=ref(card_path + "/AlertText", "RectTransform"),
                      bossImage=ref(card_path + "/BossImage", "Image"),
                      backParticleSystem=ref(card_path + "/Back", "ParticleSystem"))
    return node("BossIntro", [stretch(), panel], [card])


def grinding_screen():
    screen_component = component("Brindle.Gui.GrindingScreen", progressBarCanvasGroup=ref("ProgressBar", "CanvasGroup"),
                                 bossIntroPanel=ref("BossIntro"), tapToPlayPanel=ref("TapToPlay", "CanvasGroup"))
    root = node("Gui_Screens_Grinding", [
        stretch(),
        component("CanvasGroup"),
        component("Engine.Animator", controller={"asset": CONTROLLER}),
        screen_component,
        component("Gx.Services.ScreenAnimations", screenAnimator={"ref": "", "component": "Animator"},
                  showTrigger=SHOW_TRIGGER, hideTrigger=HIDE_TRIGGER)],
        [sticks(), progress_bars(), tap_to_play(), boss_intro()])
    return {"template": root}


def close_button():
    size, inset = CLOSE_BUTTON
    return node("CloseButton", [rect([1, 1], [-inset - size / 2, -inset - size / 2], [size, size]),
                                image(ICONS + "Close"), component("Engine.UI.Button")])


def popup_panel(title, rows):
    low, high, font = POPUP_TITLE
    heading = label("Title", font, title, INK, anchors=([0, low], [1, high]))
    return node("Panel", [rect([0.5, 0.5], [0, 0], POPUP_PANEL_SIZE), image(PANEL)],
                [heading] + rows + [close_button()])


def switch(row, caption, icon, index):
    centre = SWITCH_TOP - index * SWITCH_STEP
    icon_x = -SWITCH_SIZE[0] / 2 + SWITCH_ICON / 2 + 30
    state = [node(part, [rect([0.5, 0.5], [icon_x, 0], [SWITCH_ICON, SWITCH_ICON]), image(ICONS + icon + "_" + part)])
             for part in ("On", "Off")]
    # Every switch starts on (its stored default); the pop-up shows the stored state once it reads it.
    state[1]["active"] = False
    return node(row, [rect([0.5, 0], [0, centre], SWITCH_SIZE), image(BUTTON_BLUE), component("Engine.UI.Button")],
                state + [label("Label", 64, caption, anchoredPosition=[(SWITCH_ICON + 40) / 2, 0], sizeDelta=[-(SWITCH_ICON + 40), 0])])


def settings_popup():
    rows = [switch(row, caption, icon, index) for index, (_, row, caption, icon) in enumerate(SWITCHES)]
    fields = {"closeButtons": [{"ref": "Panel/CloseButton", "component": "Button"}]}
    for prefix, row, _, _ in SWITCHES:
        fields[prefix + "Button"] = {"ref": "Panel/" + row, "component": "Button"}
        fields[prefix + "ButtonOn"] = {"ref": "Panel/" + row + "/On"}
        fields[prefix + "ButtonOff"] = {"ref": "Panel/" + row + "/Off"}
    root = node("Gui_Popups_Settings", [stretch(), image(color=DIM), component("Brindle.Gui.SettingsPopup", **fields)],
                [popup_panel("Settings", rows)])
    return {"template": root}


def no_internet_popup():
    size, centre = NO_INTERNET_OK
    message = label("Message", 48, NO_INTERNET_TEXT, INK, anchors=([0.05, 0.35], [0.95, 0.78]))
    ok = node("OkButton", [rect([0.5, 0], [0, centre], size), image(BUTTON_BLUE), component("Engine.UI.Button")],
              [label("Label", 64, "OK")])
    root = node("Gui_Popups_NoInternet", [
        stretch(), image(color=DIM),
        component("Brindle.Gui.NoInternetPopup", closeButtons=[{"ref": "Panel/CloseButton", "component": "Button"},
                                                               {"ref": "Panel/OkButton", "component": "Button"}])],
        [popup_panel("No Internet", [message, ok])])
    return {"template": root}


def fade_panel():
    root = node("Gui_Common_FadePanel", [stretch(), component("CanvasGroup", alpha=0), image(color=[0, 0, 0, 1]),
                                         component("Brindle.Gui.FadePanel")])
    return {"template": root}


def build(out):
    out.json(CONTROLLER + ".json", controller(),
             comment="The screens' show and hide animations: the Show trigger fades a screen in (growing it slightly)"
                     " and ends in\nAnimator_OnShow_Internal, the Hide trigger fades it out and ends in"
                     " Animator_OnHide_Internal.")
    for name in SCREENS:
        if name == "Grinding":
            out.json("Prefabs/Gui/Screens/Gui_Screens_Grinding.json", buttons.dressed(grinding_screen()),
                     comment="The grinding screen: the grind sticks (the invisible touch zone over the whole screen"
                             " and the visible\nstick with its knob), the correct and incorrect progress bars, the"
                             " first level's tap hint and the boss\nintro card, with the shared show and hide"
                             " animations.")
            continue
        if name in SCREENS_MADE_ELSEWHERE:
            continue
        out.json("Prefabs/Gui/Screens/Gui_Screens_" + name + ".json", buttons.dressed(screen(name)),
                 comment="The " + name + " screen: its ScreenBase root with the shared show and hide animations, and"
                         " a title band\nnaming the screen until the screen's own content fills it.")
    out.json("Prefabs/Gui/Popups/Gui_Popups_Settings.json", buttons.dressed(settings_popup()),
             comment="The settings pop-up: the vibration, music and sound switches, each with its on and off"
                     " pictures, and the close\nbutton, on a panel over a dimmed screen.")
    out.json("Prefabs/Gui/Popups/Gui_Popups_NoInternet.json", buttons.dressed(no_internet_popup()),
             comment="The no-internet pop-up: its message, and the OK and close buttons that both close it.")
    out.json("Prefabs/Gui/Common/Gui_Common_FadePanel.json", fade_panel(),
             comment="The fade panel: a black overlay whose canvas group's alpha the panel fades in and out.")
