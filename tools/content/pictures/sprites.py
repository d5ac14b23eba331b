"""The UI sprite set: one table (SPRITES) of every picture's resource path, size and drawing, and the drawings.

Paths follow the content's naming rule: the root folder "Textures/", a folder per domain, and a file name that
repeats the folders below the root ("Textures/Gui/Common/Gui_Common_Button_Green"). The tickets icon sits at the
fixed path the chests load ("Textures/Common/Common_Tickets").

The engine's sprites have no borders, so panels, buttons and bars are drawn at the size they are mostly shown
at, with corner radii that still read well when a layout stretches them.

Icons are white or coloured glyphs with a dark outline and a soft drop shadow, so they read on any button.
"""

from palette import mix, rgb
from pictures import raster
from pictures.raster import Canvas, Gradient

OUTLINE = 3.0
SHADOW_OFFSET = 4.0
WHITE = rgb("ui_white")
INK = rgb("ui_ink")


def _lighter(color, t):
    return mix(color, WHITE, t)


def _glyph(canvas, shape, paint, outline=OUTLINE, shadow=True):
    """A shape with a drop shadow, a dark outline and its paint."""
    if shadow:
        canvas.fill(shape.grow(outline).moved(0, SHADOW_OFFSET), rgb("ui_shadow", 0.35))
    if outline:
        canvas.fill(shape.grow(outline), INK)
    canvas.fill(shape, paint)


def _vertical(shape, top, bottom):
    x0, y0, x1, y1 = shape.box
    return Gradient(y0, y1, top, bottom)


# [SECTION] Panels, buttons and bars


def panel(size, fill, edge):
    w, h = size
    c = Canvas(w, h)
    body = raster.rounded_rect(4, 4, w - 4, h - 8, 24)
    c.fill(body.moved(0, SHADOW_OFFSET), rgb("ui_shadow", 0.3))
    c.fill(body, rgb(edge))
    c.fill(raster.rounded_rect(10, 10, w - 10, h - 14, 18), _vertical(body, _lighter(rgb(fill), 0.3), rgb(fill)))
    return c


def button(size, color, dark):
    """A raised button: its darker base shows below the face."""
    w, h = size
    c = Canvas(w, h)
    face = raster.rounded_rect(6, 6, w - 6, h - 18, 28)
    c.fill(face.moved(0, 12).grow(2), rgb("ui_shadow", 0.3))
    c.fill(face.moved(0, 8).grow(2), INK)
    c.fill(face.grow(2), INK)
    c.fill(face.moved(0, 8), rgb(dark))
    c.fill(face, _vertical(face, _lighter(rgb(color), 0.35), rgb(color)))
    gloss = raster.rounded_rect(22, 12, w - 22, 12 + (h - 36) * 0.4, 14)
    c.fill(gloss, rgb("ui_white", 0.22))
    return c


def bar_frame(size):
    w, h = size
    c = Canvas(w, h)
    outer = raster.rounded_rect(2, 2, w - 2, h - 2, (h - 4) / 2)
    c.fill(outer, INK)
    groove = raster.rounded_rect(6, 6, w - 6, h - 6, (h - 12) / 2)
    c.fill(groove, _vertical(groove, rgb("ui_shadow"), rgb("ui_bar_frame")))
    return c


def bar_fill(size, color="ui_bar_fill", dark="ui_bar_fill_dark"):
    """The fill of a bar, sized to lie inside the frame's groove."""
    w, h = size
    c = Canvas(w, h)
    body = raster.rounded_rect(6, 6, w - 6, h - 6, (h - 12) / 2)
    c.fill(body, _vertical(body, _lighter(rgb(color), 0.3), rgb(dark)))
    c.fill(raster.rounded_rect(14, 9, w - 14, 9 + (h - 18) * 0.35, (h - 18) * 0.175), rgb("ui_white", 0.35))
    return c


# [SECTION] Rewards


def star_icon(size, color, dark):
    w, h = size
    c = Canvas(w, h)
    shape = raster.star(w / 2, h / 2 + 4, w * 0.45, w * 0.21, 5, roundness=5)
    _glyph(c, shape, _vertical(shape, _lighter(rgb(color), 0.4), rgb(dark)))
    c.fill(raster.star(w / 2, h / 2 + 4, w * 0.26, w * 0.12, 5, roundness=3), rgb("ui_white", 0.25))
    return c


def coin(size):
    w, h = size
    c = Canvas(w, h)
    cx, cy, r = w / 2, h / 2, w * 0.42
    body = raster.circle(cx, cy, r)
    _glyph(c, body, _vertical(body, rgb("gold_light"), rgb("gold_dark")))
    c.fill(raster.ring(cx, cy, r * 0.74, 4), rgb("gold_dark"))
    c.fill(raster.star(cx, cy + 2, r * 0.46, r * 0.2, 5, roundness=2), rgb("gold_dark"))
    c.fill(raster.star(cx, cy, r * 0.46, r * 0.2, 5, roundness=2), rgb("gold_light"))
    return c


def ticket(size):
    w, h = size
    c = Canvas(w, h)
    body = raster.rounded_rect(12, 34, w - 12, h - 34, 10)
    for x in (12, w - 12):
        body = body.subtract(raster.circle(x, h / 2, 11))
    body = body.rotated(-14, w / 2, h / 2)
    _glyph(c, body, _vertical(body, _lighter(rgb("ticket"), 0.25), rgb("ticket_dark")))
    dashes = [raster.rect(44, y, 48, y + 6) for y in range(40, int(h - 40), 11)]
    c.fill(dashes[0].union(*dashes[1:]).rotated(-14, w / 2, h / 2), rgb("ui_white", 0.7))
    c.fill(raster.star(w * 0.6, h / 2, 20, 9, 5, roundness=2).rotated(-14, w / 2, h / 2), WHITE)
    return c


def key(size):
    w, h = size
    c = Canvas(w, h)
    head = raster.ring(38, 64, 20, 14)
    shaft = raster.rounded_rect(54, 57, 114, 71, 3)
    teeth = raster.rect(90, 68, 99, 88).union(raster.rect(104, 68, 113, 82))
    shape = head.union(shaft, teeth).rotated(-35, w / 2, h / 2)
    _glyph(c, shape, _vertical(shape, rgb("gold_light"), rgb("gold_dark")))
    return c


def lock(size):
    w, h = size
    c = Canvas(w, h)
    shackle_ring = raster.ring(64, 50, 26, 12).intersect(raster.rect(0, 0, 128, 52))
    legs = raster.rect(32, 50, 44, 70).union(raster.rect(84, 50, 96, 70))
    shackle = shackle_ring.union(legs)
    _glyph(c, shackle, _vertical(shackle, rgb("steel"), rgb("steel_dark")))
    body = raster.rounded_rect(20, 58, 108, 118, 14)
    _glyph(c, body, _vertical(body, rgb("gold_light"), rgb("gold_dark")))
    hole = raster.circle(64, 82, 9).union(raster.polygon([(58, 84), (70, 84), (66, 104), (62, 104)]))
    c.fill(hole, INK)
    return c


# [SECTION] Icons


def arrow(size, pointing):
    w, h = size
    c = Canvas(w, h)
    points = [(18, 50), (62, 50), (62, 24), (108, 64), (62, 104), (62, 78), (18, 78)]
    if pointing == "left":
        points = [(w - x, y) for x, y in points]
    shape = raster.polygon(points).grow(4)
    _glyph(c, shape, _vertical(shape, WHITE, rgb("ui_grey")))
    return c


def gear(size):
    w, h = size
    c = Canvas(w, h)
    teeth = 8
    # Four points per tooth: two on the outer rim, two at the root, for flat-topped teeth.
    radii = (50, 50, 37, 37)
    points = raster.regular_points(w / 2, h / 2, radii, teeth * 4, start_degrees=-90 - 360 / teeth / 8)
    shape = raster.polygon(points).grow(3).subtract(raster.circle(w / 2, h / 2, 16))
    _glyph(c, shape, _vertical(shape, rgb("steel"), rgb("steel_dark")))
    return c


def close(size):
    w, h = size
    c = Canvas(w, h)
    disc = raster.circle(w / 2, h / 2, 50)
    _glyph(c, disc, _vertical(disc, _lighter(rgb("ui_red"), 0.3), rgb("ui_red_dark")))
    cross = raster.segment(44, 44, 84, 84, 16).union(raster.segment(84, 44, 44, 84, 16))
    c.fill(cross, WHITE)
    return c


def play(size):
    w, h = size
    c = Canvas(w, h)
    disc = raster.circle(w / 2, h / 2, 50)
    _glyph(c, disc, _vertical(disc, _lighter(rgb("ui_green"), 0.3), rgb("ui_green_dark")))
    c.fill(raster.polygon([(52, 40), (52, 88), (90, 64)]).grow(5), WHITE)
    return c


def _speaker():
    return raster.polygon([(20, 50), (40, 50), (64, 28), (64, 100), (40, 78), (20, 78)]).grow(3)


def _slash(canvas, from_point, to_point):
    line = raster.segment(*from_point, *to_point, 10)
    canvas.fill(line.grow(OUTLINE), INK)
    canvas.fill(line, rgb("ui_red"))


def sound(size, on):
    w, h = size
    c = Canvas(w, h)
    shape = _speaker()
    if on:
        wedge = raster.polygon([(62, 64), (128, 4), (128, 124)])
        waves = raster.ring(62, 64, 22, 9).union(raster.ring(62, 64, 40, 9)).intersect(wedge)
        shape = shape.union(waves)
    _glyph(c, shape, WHITE)
    if not on:
        cross = raster.segment(78, 48, 106, 80, 10).union(raster.segment(106, 48, 78, 80, 10))
        c.fill(cross.grow(OUTLINE), INK)
        c.fill(cross, rgb("ui_red"))
    return c


def vibration(size, on):
    w, h = size
    c = Canvas(w, h)
    phone = raster.rounded_rect(44, 18, 84, 110, 10)
    left = raster.stroke([(30, 38), (20, 51), (30, 64), (20, 77), (30, 90)], 7)
    right = raster.stroke([(98, 38), (108, 51), (98, 64), (108, 77), (98, 90)], 7)
    _glyph(c, phone.union(left, right), WHITE)
    c.fill(raster.rounded_rect(50, 28, 78, 94, 4), rgb("ui_panel_dark"))
    if not on:
        _slash(c, (22, 106), (106, 22))
    return c


def video(size):
    w, h = size
    c = Canvas(w, h)
    stand = raster.rounded_rect(44, 98, 84, 110, 5).union(raster.rect(58, 90, 70, 100))
    screen = raster.rounded_rect(10, 22, 118, 96, 12)
    _glyph(c, screen.union(stand), WHITE)
    c.fill(raster.rounded_rect(18, 30, 110, 88, 7), _vertical(screen, rgb("ui_blue"), rgb("ui_blue_dark")))
    c.fill(raster.polygon([(54, 42), (54, 76), (82, 59)]).grow(3), WHITE)
    return c


def check(size):
    w, h = size
    c = Canvas(w, h)
    shape = raster.stroke([(26, 66), (52, 92), (102, 36)], 20)
    _glyph(c, shape, _vertical(shape, _lighter(rgb("ui_green"), 0.3), rgb("ui_green_dark")))
    return c


def hand(size):
    """A hand pointing up with its fingertip on a tap ripple: the hint to tap or hold."""
    w, h = size
    c = Canvas(w, h)
    c.fill(raster.ring(58, 24, 22, 4), rgb("ui_white", 0.45))
    c.fill(raster.ring(58, 24, 12, 4), rgb("ui_white", 0.8))
    index = raster.rounded_rect(48, 18, 68, 82, 10)
    middle = raster.rounded_rect(66, 52, 84, 90, 9)
    ring_finger = raster.rounded_rect(82, 58, 98, 94, 8)
    little = raster.rounded_rect(96, 66, 110, 98, 7)
    palm = raster.rounded_rect(44, 68, 108, 122, 20)
    thumb = raster.rounded_rect(24, 70, 60, 88, 9).rotated(35, 48, 84)
    shape = index.union(middle, ring_finger, little, palm, thumb)
    _glyph(c, shape, _vertical(shape, rgb("skin_hand"), rgb("skin_hand_dark")))
    c.fill(raster.rounded_rect(52, 22, 64, 34, 5), rgb("ui_white", 0.5))
    return c


def alert(size):
    """A warning sign: a red triangle with a white exclamation mark, the boss card's alarm."""
    w, h = size
    c = Canvas(w, h)
    triangle = raster.polygon([(w / 2, 14), (w - 10, h - 16), (10, h - 16)]).grow(6)
    _glyph(c, triangle, _vertical(triangle, _lighter(rgb("ui_red"), 0.3), rgb("ui_red_dark")))
    c.fill(raster.rounded_rect(w / 2 - 8, 44, w / 2 + 8, 86, 6), WHITE)
    c.fill(raster.circle(w / 2, 100, 9), WHITE)
    return c


def stick_area(size):
    """The visible stick's circular area: a see-through disc with a light rim and four direction marks."""
    w, h = size
    c = Canvas(w, h)
    cx, cy, r = w / 2, h / 2, w / 2 - 6
    c.fill(raster.circle(cx, cy, r), rgb("ui_ink", 0.35))
    c.fill(raster.ring(cx, cy, r - 3, 6), rgb("ui_white", 0.75))
    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
        tip = (cx + dx * (r - 18), cy + dy * (r - 18))
        side = (-dy * 12, dx * 12)
        base = (cx + dx * (r - 36), cy + dy * (r - 36))
        c.fill(raster.polygon([tip, (base[0] + side[0], base[1] + side[1]), (base[0] - side[0], base[1] - side[1])]),
               rgb("ui_white", 0.6))
    return c


def stick_knob(size):
    """The visible stick's knob: a raised white disc."""
    w, h = size
    c = Canvas(w, h)
    disc = raster.circle(w / 2, h / 2, w / 2 - 10)
    _glyph(c, disc, _vertical(disc, WHITE, rgb("ui_grey")))
    c.fill(raster.circle(w / 2 - w * 0.12, h / 2 - h * 0.14, w * 0.12), rgb("ui_white", 0.6))
    return c


# [SECTION] The table

ICON = (128, 128)
BUTTON = (256, 112)
BAR = (256, 48)
STICK_AREA = (320, 320)

# Resource path (without extension), size (width, height) and the drawing with its arguments, in sheet order.
SPRITES = [
    ("Textures/Gui/Common/Gui_Common_Panel", ICON, panel, ("ui_panel", "ui_panel_edge")),
    ("Textures/Gui/Common/Gui_Common_Panel_Dark", ICON, panel, ("ui_panel_dark", "ui_panel_dark_edge")),
    ("Textures/Gui/Common/Gui_Common_Button_Green", BUTTON, button, ("ui_green", "ui_green_dark")),
    ("Textures/Gui/Common/Gui_Common_Button_Blue", BUTTON, button, ("ui_blue", "ui_blue_dark")),
    ("Textures/Gui/Common/Gui_Common_Button_Orange", BUTTON, button, ("ui_orange", "ui_orange_dark")),
    ("Textures/Gui/Common/Gui_Common_Button_Red", BUTTON, button, ("ui_red", "ui_red_dark")),
    ("Textures/Gui/Common/Gui_Common_Button_Grey", BUTTON, button, ("ui_grey", "ui_grey_dark")),
    ("Textures/Gui/Common/Gui_Common_ProgressBar_Frame", BAR, bar_frame, ()),
    ("Textures/Gui/Common/Gui_Common_ProgressBar_Fill", BAR, bar_fill, ()),
    ("Textures/Gui/Common/Gui_Common_ProgressBar_Fill_Red", BAR, bar_fill, ("ui_red", "ui_red_dark")),
    ("Textures/Gui/Common/Gui_Common_Stick_Area", STICK_AREA, stick_area, ()),
    ("Textures/Gui/Common/Gui_Common_Stick_Knob", ICON, stick_knob, ()),
    ("Textures/Gui/Icons/Gui_Icons_Star", ICON, star_icon, ("gold", "gold_dark")),
    ("Textures/Gui/Icons/Gui_Icons_Star_Empty", ICON, star_icon, ("ui_grey", "ui_grey_dark")),
    ("Textures/Gui/Icons/Gui_Icons_Coin", ICON, coin, ()),
    ("Textures/Common/Common_Tickets", ICON, ticket, ()),
    ("Textures/Gui/Icons/Gui_Icons_Key", ICON, key, ()),
    ("Textures/Gui/Icons/Gui_Icons_Lock", ICON, lock, ()),
    ("Textures/Gui/Icons/Gui_Icons_Arrow_Left", ICON, arrow, ("left",)),
    ("Textures/Gui/Icons/Gui_Icons_Arrow_Right", ICON, arrow, ("right",)),
    ("Textures/Gui/Icons/Gui_Icons_Settings", ICON, gear, ()),
    ("Textures/Gui/Icons/Gui_Icons_Close", ICON, close, ()),
    ("Textures/Gui/Icons/Gui_Icons_Play", ICON, play, ()),
    ("Textures/Gui/Icons/Gui_Icons_Sound_On", ICON, sound, (True,)),
    ("Textures/Gui/Icons/Gui_Icons_Sound_Off", ICON, sound, (False,)),
    ("Textures/Gui/Icons/Gui_Icons_Vibration_On", ICON, vibration, (True,)),
    ("Textures/Gui/Icons/Gui_Icons_Vibration_Off", ICON, vibration, (False,)),
    ("Textures/Gui/Icons/Gui_Icons_Video", ICON, video, ()),
    ("Textures/Gui/Icons/Gui_Icons_Check", ICON, check, ()),
    ("Textures/Gui/Icons/Gui_Icons_Hand", ICON, hand, ()),
    ("Textures/Gui/Icons/Gui_Icons_Alert", ICON, alert, ()),
]


def draw(entry):
    """The canvas of one table entry."""
    _, size, drawing, args = entry
    return drawing(size, *args)


def build(out):
    for entry in SPRITES:
        out.bytes(entry[0] + ".png", draw(entry).png())
