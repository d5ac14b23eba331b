"""The money display's content: the coin picture that the tickets counters' coin flights instantiate (a screen's
CoinsFlightController names it as its coinTemplate).

The coin is a small UI element with the coin icon; the flight scales it from nothing to this size.
"""

COIN_TEMPLATE_PATH = "Prefabs/Gui/Common/Gui_Common_Coin"
COIN_PICTURE = "Textures/Gui/Icons/Gui_Icons_Coin"
# Canvas units of the portrait 1080 x 1920 GUI.
COIN_SIZE = [72, 72]
UI_LAYER = "UI"


def coin_template():
    return {"template": {"name": "Coin", "layer": UI_LAYER, "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": COIN_SIZE}},
        {"type": "Image", "fields": {"sprite": {"asset": COIN_PICTURE}, "raycastTarget": False}}]}}


COMMENT = """One coin of a tickets counter's coin flight: it grows, spreads out and flies into the counter's icon, and is
destroyed when it lands."""


def build(out):
    out.json(COIN_TEMPLATE_PATH + ".json", coin_template(), comment=COMMENT)
