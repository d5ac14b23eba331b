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
    "cannon_star": "#3552C8",
    "cannon_speed": "#E4512F",
    "cannon_american": "#B22234",
    "cannon_gold": "#E2B33C",
    # Level environments: ground, backdrop, props, accents, wall, and the sky's top and bottom
    "level_blue_ground": "#6FA8DC",
    "level_blue_backdrop": "#3D6FB0",
    "level_blue_prop": "#9CC3E6",
    "level_blue_accent": "#2F5C9A",
    "level_blue_wall": "#E9F1FA",
    "level_blue_sky_top": "#2E5FA8",
    "level_blue_sky_bottom": "#BFDDF6",
    "level_bright_blue_ground": "#5CC8F0",
    "level_bright_blue_backdrop": "#2A9BD8",
    "level_bright_blue_prop": "#8A5A33",
    "level_bright_blue_accent": "#46C46E",
    "level_bright_blue_wall": "#F2FAFD",
    "level_bright_blue_sky_top": "#1E8FE0",
    "level_bright_blue_sky_bottom": "#C9F0FF",
    "level_violet_blue_ground": "#8088D8",
    "level_violet_blue_backdrop": "#5058B0",
    "level_violet_blue_prop": "#C9CCF2",
    "level_violet_blue_accent": "#3A3F8F",
    "level_violet_blue_wall": "#EEEFFC",
    "level_violet_blue_sky_top": "#3B3F9E",
    "level_violet_blue_sky_bottom": "#C2C6F5",
    "level_violet_ground": "#A57ED8",
    "level_violet_backdrop": "#7148B0",
    "level_violet_prop": "#CDB4EE",
    "level_violet_accent": "#5A2F95",
    "level_violet_wall": "#F3ECFB",
    "level_violet_sky_top": "#5B2C9A",
    "level_violet_sky_bottom": "#E0C8F8",
    "level_light_green_ground": "#9ED98A",
    "level_light_green_backdrop": "#5FB86A",
    "level_light_green_prop": "#7A5634",
    "level_light_green_accent": "#3F9F4E",
    "level_light_green_wall": "#F1FAEE",
    "level_light_green_sky_top": "#5DBE7A",
    "level_light_green_sky_bottom": "#E2F7C8",
    "level_green_ground": "#58B368",
    "level_green_backdrop": "#2F8040",
    "level_green_prop": "#D8E6C6",
    "level_green_accent": "#226B32",
    "level_green_wall": "#EDF7EF",
    "level_green_sky_top": "#2D7F4A",
    "level_green_sky_bottom": "#BDE8B0",
    "level_yellow_ground": "#F2D46B",
    "level_yellow_backdrop": "#D9A52E",
    "level_yellow_prop": "#8A5A33",
    "level_yellow_accent": "#E88A2E",
    "level_yellow_wall": "#FFF9E6",
    "level_yellow_sky_top": "#E8A93A",
    "level_yellow_sky_bottom": "#FFF0B8",
    "level_orange_ground": "#F2A65A",
    "level_orange_backdrop": "#D06A28",
    "level_orange_prop": "#F6CFA4",
    "level_orange_accent": "#A84E1C",
    "level_orange_wall": "#FFF3E8",
    "level_orange_sky_top": "#C8572A",
    "level_orange_sky_bottom": "#FFD9A8",
    "level_boss_phone_ground": "#4A4E5E",
    "level_boss_phone_backdrop": "#2B2E3A",
    "level_boss_phone_prop": "#6E7487",
    "level_boss_phone_accent": "#3AB0E8",
    "level_boss_phone_wall": "#D9DCE3",
    "level_boss_phone_sky_top": "#1B1E2C",
    "level_boss_phone_sky_bottom": "#5C6380",
    "level_boss_diamond_ground": "#3B3356",
    "level_boss_diamond_backdrop": "#221C38",
    "level_boss_diamond_prop": "#7FE0F0",
    "level_boss_diamond_accent": "#B48CF2",
    "level_boss_diamond_wall": "#DCD6EC",
    "level_boss_diamond_sky_top": "#140F26",
    "level_boss_diamond_sky_bottom": "#4D3F7A",
    "level_boss_safe_ground": "#8C8478",
    "level_boss_safe_backdrop": "#4F4840",
    "level_boss_safe_prop": "#C9C1B2",
    "level_boss_safe_accent": "#E2B33C",
    "level_boss_safe_wall": "#E8E3DA",
    "level_boss_safe_sky_top": "#2F2A24",
    "level_boss_safe_sky_bottom": "#8A7E6C",
    "level_bonus_pirates_ground": "#E8D29A",
    "level_bonus_pirates_backdrop": "#5AA7D6",
    "level_bonus_pirates_prop": "#8A5A33",
    "level_bonus_pirates_accent": "#2F86C8",
    "level_bonus_pirates_wall": "#F4EBD6",
    "level_bonus_pirates_sky_top": "#3B9BE0",
    "level_bonus_pirates_sky_bottom": "#BFE7FA",
    "level_bonus_kitchen_ground": "#E9E2D6",
    "level_bonus_kitchen_backdrop": "#B9D8D2",
    "level_bonus_kitchen_prop": "#F2F2F2",
    "level_bonus_kitchen_accent": "#D9534F",
    "level_bonus_kitchen_wall": "#FFFFFF",
    "level_bonus_kitchen_sky_top": "#F5E6C8",
    "level_bonus_kitchen_sky_bottom": "#FFF8EC",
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
