"""The advertising content: the mediation SDK's settings (QxMoPubSettings) and the simulated ad screen's two
templates (AdvertisingEditorCanvas, AdvertisingEditorEventSystem)."""

from templates import component, node, stretch, text

# The ad unit id of each format.
AD_UNITS = [("RewardedVideo", "brindle-rewarded-video"), ("Interstitial", "brindle-interstitial"),
            ("Banner", "brindle-banner")]
BANNER = {"isNeedUseSafeArea": True, "sizeType": "BannerType_320x50", "position": "Bottom"}
TEST_MODE = True
ADAPTERS = "All"

# The simulated ad screen: drawn above everything, laid out for a portrait reference screen.
SCREEN_SORTING_ORDER = 1000
SCREEN_REFERENCE_RESOLUTION = [1080, 1920]
BANNER_SIZE = [960, 150]
BANNER_COLOR = [0.2, 0.45, 0.9, 1]
BANNER_LABEL = ("BANNER", 40)  # (text, font size)
PANEL_COLOR = [0.08, 0.08, 0.1, 0.96]
WHITE = [1, 1, 1, 1]
# (name, vertical band of the panel, font size, colour) of the full-screen panel's three lines.
PANEL_TEXTS = [
    ("FormatText", (0.55, 0.65), 72, WHITE),
    ("PlacementText", (0.47, 0.54), 48, [0.8, 0.8, 0.8, 1]),
    ("TimerText", (0.35, 0.45), 96, [1, 0.85, 0.2, 1]),
]
CLOSE_BUTTON_SIZE = 120
CLOSE_BUTTON_INSET = 90
CLOSE_BUTTON_COLOR = [0.9, 0.9, 0.9, 1]
CLOSE_LABEL = ("X", 64)  # (text, font size)
CLOSE_LABEL_COLOR = [0.1, 0.1, 0.1, 1]


def canvas():
    banner = node("BannerView", [
        component("Engine.RectTransform", anchorMin=[0.5, 0], anchorMax=[0.5, 0], sizeDelta=BANNER_SIZE),
        component("Engine.UI.Image", color=BANNER_COLOR),
        component("Modules.Advertising.BannerView", viewRect={"ref": "BannerView"},
                  viewText={"ref": "BannerView/Label"})],
        [node("Label", [stretch(), text(BANNER_LABEL[1], WHITE, BANNER_LABEL[0])])])
    lines = [node(name, [component("Engine.RectTransform", anchorMin=[0, low], anchorMax=[1, high]), text(size, color)])
             for name, (low, high), size, color in PANEL_TEXTS]
    close = node("CloseButton", [
        component("Engine.RectTransform", anchorMin=[1, 1], anchorMax=[1, 1],
                  anchoredPosition=[-CLOSE_BUTTON_INSET, -CLOSE_BUTTON_INSET],
                  sizeDelta=[CLOSE_BUTTON_SIZE, CLOSE_BUTTON_SIZE]),
        component("Engine.UI.Image", color=CLOSE_BUTTON_COLOR),
        component("Engine.UI.Button")],
        [node("Label", [stretch(), text(CLOSE_LABEL[1], CLOSE_LABEL_COLOR, CLOSE_LABEL[0])])])
    panel = node("FullScreenAdView", [stretch(), component("Engine.UI.Image", color=PANEL_COLOR)], lines + [close])
    root = node("AdvertisingEditorCanvas", [
        component("Engine.RectTransform"),
        component("Engine.Canvas", renderMode="ScreenSpaceOverlay", sortingOrder=SCREEN_SORTING_ORDER),
        component("Engine.UI.CanvasScaler", uiScaleMode="ScaleWithScreenSize",
                  referenceResolution=SCREEN_REFERENCE_RESOLUTION),
        component("Engine.UI.GraphicRaycaster"),
        component("Modules.Advertising.AdvertisingEditorCanvas",
                  closeButton={"ref": "FullScreenAdView/CloseButton"},
                  bannerView={"ref": "BannerView"},
                  fullScreenAdView={"ref": "FullScreenAdView"},
                  fullScreenAdText={"ref": "FullScreenAdView/FormatText"},
                  timerText={"ref": "FullScreenAdView/TimerText"},
                  placementText={"ref": "FullScreenAdView/PlacementText"},
                  eventSystemTemplate={"asset": "AdvertisingEditorEventSystem"},
                  canvasScaler={"ref": ""})],
        [banner, panel])
    return {"template": root}


def build(out):
    out.json("QxMoPubSettings.json", {"dataAsset": "Modules.MoPub.QxMoPubSettings", "fields": {
        "moduleInfos": [{"module": module, "moduleId": unit} for module, unit in AD_UNITS],
        "bannerSettings": BANNER,
        "isTestModeActive": TEST_MODE,
        "moPubAdapterTypes": ADAPTERS}},
        comment="The mediation SDK's settings: the three formats with the game's ad unit ids, a 320x50 banner at the"
                " bottom\ninside the safe area, test mode in development builds, every network selected. The"
                " networks' keys are set\nhere (or by the remote values) for a build that reaches the networks; the"
                " desktop build's stand-in needs none.")
    out.json("AdvertisingEditorCanvas.json", canvas(),
             comment="The simulated ad screen (AdvertisingEditorCanvas): an overlay above the game with the banner"
                     " and, drawn over\nit, the full-screen panel with the format, the placement, the countdown and"
                     " the close button at the top right.")
    out.json("AdvertisingEditorEventSystem.json",
             {"template": node("EventSystem", [component("Engine.EventSystems.EventSystem")], layer=None)},
             comment="The UI input event system the simulated ad screen makes when the scene has none.")
