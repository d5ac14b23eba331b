"""The game's named colours: one table that the pictures, the materials and every other generator module take
their colours from, so the look is changed in one place and a skin varies by colour alone.

Colours are "#RRGGBB" texts (or "#RRGGBBAA"); rgb(name) gives them as floats 0 .. 1 for drawing and for
material files. SKINS holds the skin variants: for each skin, the palette entry of every part it recolours.
"""

COLORS = {
    # UI
    "ui_ink": "#1F2433",
    "ui_shadow": "#0D1020",
    "ui_panel": "#F4F1EA",
    "ui_panel_edge": "#D6CFC2",
    "ui_panel_dark": "#2E3450",
    "ui_panel_dark_edge": "#1C2036",
    "ui_white": "#FFFFFF",
    "ui_green": "#4CC35A",
    "ui_green_dark": "#2F8A3C",
    "ui_blue": "#3D8EF0",
    "ui_blue_dark": "#2460B0",
    "ui_orange": "#FF9F2E",
    "ui_orange_dark": "#C86A10",
    "ui_red": "#EE4B4B",
    "ui_red_dark": "#A82A2E",
    "ui_grey": "#A7ADBA",
    "ui_grey_dark": "#6C7283",
    "ui_bar_frame": "#262B40",
    "ui_bar_fill": "#FFC83D",
    "ui_bar_fill_dark": "#E89B12",
    "gold": "#FFCE3A",
    "gold_dark": "#D88E0E",
    "gold_light": "#FFF0A6",
    "ticket": "#F25C8A",
    "ticket_dark": "#B8345F",
    "steel": "#B9C2CF",
    "steel_dark": "#6E7787",
    "skin_hand": "#FFD3B0",
    "skin_hand_dark": "#D69B73",
    # Loader and backgrounds
    "sky_top": "#2A2360",
    "sky_bottom": "#D9673A",
    "title": "#FFD23F",
    # Surfaces
    "wood_light": "#D9A86C",
    "wood_dark": "#8A5A33",
    "bark": "#6B4A31",
    "bark_grey": "#7C776E",
    "bone": "#EFE6D2",
    "pencil_yellow": "#F4C21B",
    "metal": "#C4CAD3",
    "metal_dark": "#59606C",
    "gold_metal": "#E2B33C",
    "rubber": "#2B2B30",
    "plastic_red": "#E0403A",
    "plastic_blue": "#3A77E0",
    "plastic_green": "#3FB35A",
    "plastic_white": "#F2F2F2",
    "stone": "#9A9A94",
    # Grindables
    "bark_dark": "#3F2C20",
    "bark_white": "#E4E0D6",
    "bark_birch": "#CFC8B8",
    "bomb_black": "#2A2D36",
    "fuse": "#C9A46A",
    "candle_wax": "#F3E9D0",
    "flame": "#FFB52E",
    "crystal_light": "#C9F6FF",
    "eraser": "#F28FA0",
    "graphite": "#3A3A40",
    "plunger_red": "#C8322C",
    "brass": "#C99A3B",
    "leather": "#6A4126",
    "lens": "#CFE8FF",
    "marble": "#EDE8DC",
    "marble_dark": "#CFC7B5",
    "battery_black": "#24262C",
    "battery_copper": "#D9832B",
    "terracotta": "#C0623A",
    "cactus_green": "#4E9A3C",
    "chicken": "#B8692E",
    "gnome_blue": "#3558B5",
    "lolly_pink": "#F2589B",
    "lolly_yellow": "#FFE15A",
    "banana": "#F7D84A",
    "banana_brown": "#6B4B22",
    "marsh_pink": "#F7C3D3",
    "marsh_white": "#FBF6F0",
    "sausage": "#A8462D",
    "zucchini": "#2F6B2A",
    "zucchini_tip": "#C9B04A",
    "zucchini_stem": "#8FBF55",
    "grinder_purple": "#8A4FD8",
    "grinder_blue": "#3C7BE8",
    "grinder_brown": "#8B5B3A",
    "grinder_green": "#43B25B",
    "grinder_red": "#DD3E3E",
    "grinder_yellow": "#F2C230",
    "grinder_crystal": "#9FE8F2",
    "grinder_light_blue": "#7CC8F5",
    "grinder_space": "#2C2A55",
    "grinder_space_turquoise": "#2FC3B5",
    "grinder_kitchen": "#9FDCC4",
    "grinder_stone": "#8E8A84",
    "cannon_star": "#3552C8",
    "cannon_speed": "#E4512F",
    "cannon_american": "#B22234",
    "cannon_gold": "#E2B33C",
}

# Skin variants: the parts a skin recolours ("body", "trim") and the palette entry each takes.
SKINS = {
    "grinder": {
        "Purple": {"body": "grinder_purple", "trim": "metal"},
        "Blue": {"body": "grinder_blue", "trim": "metal"},
        "Brown": {"body": "grinder_brown", "trim": "metal_dark"},
        "Green": {"body": "grinder_green", "trim": "metal"},
        "Red": {"body": "grinder_red", "trim": "metal"},
        "Yellow": {"body": "grinder_yellow", "trim": "metal_dark"},
        "Crystal": {"body": "grinder_crystal", "trim": "plastic_white"},
        "LightBlue": {"body": "grinder_light_blue", "trim": "metal"},
        "Space": {"body": "grinder_space", "trim": "grinder_crystal"},
        "SpaceTurquoise": {"body": "grinder_space_turquoise", "trim": "grinder_space"},
        "Kitchen": {"body": "grinder_kitchen", "trim": "plastic_red"},
        "Pirates": {"body": "wood_dark", "trim": "gold_metal"},
    },
    "cannon": {
        "Star": {"body": "cannon_star", "trim": "plastic_white"},
        "Speed": {"body": "cannon_speed", "trim": "rubber"},
        "American": {"body": "cannon_american", "trim": "plastic_white"},
        "Gold": {"body": "cannon_gold", "trim": "metal_dark"},
    },
}


def rgb(name, alpha=None):
    """The colour of that name as (r, g, b, a) floats 0 .. 1; `alpha` replaces the colour's own."""
    text = COLORS[name].lstrip("#")
    values = [int(text[i:i + 2], 16) / 255 for i in range(0, len(text), 2)]
    if len(values) == 3:
        values.append(1.0)
    if alpha is not None:
        values[3] = alpha
    return tuple(values)


def mix(a, b, t):
    """The colour a share t of the way from colour a to colour b (both (r, g, b, a) tuples)."""
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def material_color(name):
    """The colour as a material file writes it: [r, g, b] rounded to four places, or [r, g, b, a]."""
    r, g, b, a = rgb(name)
    values = [round(r, 4), round(g, 4), round(b, 4)]
    return values if a == 1.0 else values + [round(a, 4)]
