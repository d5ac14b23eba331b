"""The shooting-gallery screen (Gui_Screens_ShootingGallery): the cannon area that fires on a press, the angle bar
with its power arrow, the hidden camera-mode button, the boss levels' shots counter and extra-try offer (a video
button with its skip button, or a free button), and the row of key icons that won keys fly into.

Units are the GUI canvas's (1080 x 1920 reference). Anchors count from the bottom left, so the power arrow's
anchor height is the power itself: 1 at the top of the bar.
"""

import buttons
from screens import (BUTTON_BLUE, CONTROLLER, DIM, HIDE_TRIGGER, ICONS, INK, PANEL, SHOW_TRIGGER, WHITE, image, label,
                     rect)
from templates import component, node, stretch

SCREEN = "Gui_Screens_ShootingGallery"
CLEAR = [1, 1, 1, 0]

# The cannon area: the lower part of the screen, under the counters and above nothing else that takes presses.
CANNON_AREA = ([0, 0], [1, 0.82])
# The angle bar on the left: (centre from the bottom left, size); the arrow sits on its right edge.
ANGLE_BAR = ([110, 960], [56, 620])
ANGLE_BAR_COLORS = [[0.96, 0.36, 0.3, 1], [0.98, 0.8, 0.3, 1], [0.4, 0.85, 0.45, 1]]  # bottom, middle, top thirds
ARROW_SIZE = [90, 46]
# The hidden camera-mode button: (size, inset from the top left corner).
CAMERA_BUTTON = (120, 40)
# The shots counter under the title band: (centre below the top, size of the icon, font size).
SHOTS_COUNTER = (300, 120, 88)
# The key icons in a row at the top right: (count, size, spacing, centre of the row below the top).
KEYS_ROW = (3, 96, 112, 300)
KEY_BOUNCE = {"scale": 1.1, "duration": 1.0}
# The extra-try offer's panel and buttons.
OFFER_PANEL = [860, 900]
OFFER_TITLE = ("One more try?", 84)
OFFER_TEXT = ("The boss still stands.\nGet one more shot!", 56)
OFFER_BUTTON = ([560, 180], 64)
SKIP_TEXT = ("No, thanks", 52)
SKIP_DELAY = 2.0


def ref(path, kind=None):
    value = {"ref": path}
    if kind is not None:
        value["component"] = kind
    return value


def angle_bar():
    centre, size = ANGLE_BAR
    thirds = [node("Part%d" % index, [component("Engine.RectTransform", anchorMin=[0, index / 3],
                                                anchorMax=[1, (index + 1) / 3]), image(color=colour)])
              for index, colour in enumerate(ANGLE_BAR_COLORS)]
    arrow = node("Arrow", [component("Engine.RectTransform", anchorMin=[1, 1], anchorMax=[1, 1],
                                     anchoredPosition=[ARROW_SIZE[0] / 2, 0], sizeDelta=ARROW_SIZE),
                           image(ICONS + "Arrow_Left", color=WHITE)])
    return node("AngleBar", [
        component("Engine.RectTransform", anchorMin=[0, 0], anchorMax=[0, 0], anchoredPosition=centre,
                  sizeDelta=size),
        component("CanvasGroup", alpha=0),
        image(PANEL, color=INK),
        component("Brindle.Gui.CannonPowerBar", arrowRoot=ref("AngleBar/Arrow", "RectTransform"))],
        thirds + [arrow])


def camera_button():
    size, inset = CAMERA_BUTTON
    button = node("CameraButton", [rect([0, 1], [inset + size / 2, -inset - size / 2], [size, size]),
                                   image(BUTTON_BLUE), component("Engine.UI.Button")],
                  [label("Label", 56, "1")])
    button["active"] = False
    return button


def shots_counter():
    below, icon, font = SHOTS_COUNTER
    return node("ShotsCounter", [
        rect([0.5, 1], [0, -below], [2 * icon + 40, icon]),
        component("Brindle.Gui.CannonShotsCounter", amountLabel=ref("ShotsCounter/Label", "Text"))],
        [node("Icon", [component("Engine.RectTransform", anchorMin=[0, 0], anchorMax=[0, 1],
                                 anchoredPosition=[icon / 2, 0], sizeDelta=[icon, 0]),
                       image(ICONS + "Play")]),
         label("Label", font, "0", anchors=([0.5, 0], [1, 1]))])


def keys_row():
    count, size, spacing, below = KEYS_ROW
    width = spacing * (count - 1) + size
    icons = [node("Key%d" % index, [component("Engine.RectTransform", anchorMin=[0, 0.5], anchorMax=[0, 0.5],
                                              anchoredPosition=[size / 2 + spacing * index, 0],
                                              sizeDelta=[size, size]),
                                    image(ICONS + "Key")])
             for index in range(count)]
    # Each icon lights over a dim copy of itself, so the row shows how many keys a chest needs.
    slots = [node("Slot%d" % index, [component("Engine.RectTransform", anchorMin=[0, 0.5], anchorMax=[0, 0.5],
                                               anchoredPosition=[size / 2 + spacing * index, 0],
                                               sizeDelta=[size, size]),
                                     image(ICONS + "Key", color=[0, 0, 0, 0.35])])
             for index in range(count)]
    return node("KeysRow", [
        rect([1, 1], [-40 - width / 2, -below], [width, size]),
        component("Brindle.Gui.KeysProgressController",
                  uiKeys=[ref("KeysRow/Key%d" % index, "Transform") for index in range(count)],
                  targetBounceScale=KEY_BOUNCE["scale"], bounceDuration=KEY_BOUNCE["duration"])],
        slots + icons)


def offer_button(base):
    """The video button: its picture, the video icon, the waiting indicator, the countdown and the skip button."""
    size, font = OFFER_BUTTON
    skip_text, skip_font = SKIP_TEXT
    skip = node("Skip", [rect([0.5, 0], [0, 90], [420, 110]), component("CanvasGroup", alpha=0),
                         image(color=CLEAR), component("Engine.UI.Button"),
                         component("Gx.Gui.NoThanksButton", showDelay=SKIP_DELAY,
                                   noThanksCanvasGroup=ref(base + "/Skip", "CanvasGroup"),
                                   noThanksButton=ref(base + "/Skip", "Button"))],
                [label("Label", skip_font, skip_text)])
    reward = node("Reward", [rect([0.5, 0], [0, 280], size), image(BUTTON_BLUE), component("Engine.UI.Button")],
                  [label("Label", font, "Watch", anchors=([0.3, 0], [1, 1])),
                   node("Video", [component("Engine.RectTransform", anchorMin=[0, 0.5], anchorMax=[0, 0.5],
                                            anchoredPosition=[100, 0], sizeDelta=[110, 110]),
                                  image(ICONS + "Video")]),
                   node("Loader", [component("Engine.RectTransform", anchorMin=[0, 0.5], anchorMax=[0, 0.5],
                                             anchoredPosition=[100, 0], sizeDelta=[96, 96]),
                                   image(ICONS + "Check", color=[1, 1, 1, 0.8]),
                                   component("Spinner")]),
                   label("Counter", 44, "9", anchors=([0, 0], [0.3, 0.4]))])
    reward["children"][2]["active"] = False
    return node("AdsButton", [
        stretch(),
        component("Gx.Gui.CancellableRewardVideoButton", rewardButton=ref(base + "/Reward", "Button"),
                  videoImageComponent=ref(base + "/Reward/Video"),
                  advertisingLoaderComponent=ref(base + "/Reward/Loader"),
                  counter=ref(base + "/Reward/Counter", "Text"),
                  skipButton=ref(base + "/Skip", "NoThanksButton"))],
        [reward, skip])


def extra_try_panel():
    title, title_font = OFFER_TITLE
    body, body_font = OFFER_TEXT
    size, font = OFFER_BUTTON
    base = "BossExtraTryPanel/Panel"
    window = node("Window", [rect([0.5, 0.5], [0, 0], OFFER_PANEL), image(PANEL)],
                  [label("Title", title_font, title, INK, anchors=([0, 0.8], [1, 0.95])),
                   label("Text", body_font, body, INK, anchors=([0, 0.5], [1, 0.78])),
                   offer_button(base + "/Window/AdsButton"),
                   node("FreeButton", [rect([0.5, 0], [0, 280], size), image(BUTTON_BLUE),
                                       component("Engine.UI.Button")],
                        [label("Label", font, "Try again")])])
    panel = node("Panel", [stretch(), component("CanvasGroup", alpha=0), image(color=DIM)], [window])
    panel["active"] = False
    return node("BossExtraTryPanel", [
        stretch(),
        component("Brindle.Gui.BossExtraTryRequestPanel", canvasGroup=ref(base, "CanvasGroup"),
                  adsButton=ref(base + "/Window/AdsButton", "CancellableRewardVideoButton"),
                  freeButton=ref(base + "/Window/FreeButton", "Button"))],
        [panel])


def shooting_gallery_screen():
    area = node("CannonArea", [component("Engine.RectTransform", anchorMin=CANNON_AREA[0], anchorMax=CANNON_AREA[1]),
                               image(color=CLEAR), component("Engine.EventSystems.EventTrigger")])
    screen_component = component("Brindle.Gui.ShootingGalleryScreen",
                                 cannonEventTrigger=ref("CannonArea", "EventTrigger"),
                                 cameraButton=ref("CameraButton", "Button"),
                                 cannonAngleBarCanvasGroup=ref("AngleBar", "CanvasGroup"),
                                 bossExtraTryPanel=ref("BossExtraTryPanel"))
    root = node(SCREEN, [
        stretch(),
        component("CanvasGroup"),
        component("Engine.Animator", controller={"asset": CONTROLLER}),
        screen_component,
        component("Gx.Services.ScreenAnimations", screenAnimator={"ref": "", "component": "Animator"},
                  showTrigger=SHOW_TRIGGER, hideTrigger=HIDE_TRIGGER)],
        [area, angle_bar(), camera_button(), shots_counter(), keys_row(), extra_try_panel()])
    return {"template": root}


def build(out):
    out.json("Prefabs/Gui/Screens/" + SCREEN + ".json", buttons.dressed(shooting_gallery_screen()),
             comment="The shooting-gallery screen: the cannon area, the angle bar with its power arrow, the hidden"
                     " camera button,\nthe boss shots counter, the keys row and the boss extra-try offer, with the"
                     " shared show and hide animations.")
