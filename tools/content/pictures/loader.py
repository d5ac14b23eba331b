"""The loader picture: the title card the game shows while it starts (Textures/Loader/Loader_Picture), a
portrait 270 x 480 picture: the game's name above a spinning grinder wheel throwing sparks, on the evening sky."""

import math

from palette import mix, rgb
from pictures import font, raster
from pictures.raster import Canvas, Gradient

PATH = "Textures/Loader/Loader_Picture"
WIDTH, HEIGHT = 270, 480
TITLE = "BRINDLE"


def draw():
    c = Canvas(WIDTH, HEIGHT)
    c.fill(raster.rect(0, 0, WIDTH, HEIGHT), Gradient(0, HEIGHT, rgb("sky_top"), rgb("sky_bottom")))
    ink = rgb("ui_ink")

    # Soft glow behind the wheel.
    cx, cy, r = WIDTH / 2, 268, 78
    for i, grow in enumerate((46, 30, 16)):
        c.fill(raster.circle(cx, cy, r + grow), rgb("title", 0.06 + 0.04 * i))

    # Sparks thrown off the wheel's rim to the lower right.
    for i in range(9):
        angle = math.radians(-10 + i * 12)
        start = r + 10 + (i % 3) * 6
        length = 26 + (i * 7) % 20
        ax, ay = cx + start * math.cos(angle), cy + start * math.sin(angle)
        bx, by = cx + (start + length) * math.cos(angle), cy + (start + length) * math.sin(angle)
        c.fill(raster.segment(ax, ay, bx, by, 4), rgb("title", 0.9))
        c.fill(raster.circle(bx, by, 3.5), rgb("gold_light"))

    # The wheel: a dark rim, a steel face with grooves, the hub.
    c.fill(raster.circle(cx, cy + 6, r + 6), rgb("ui_shadow", 0.4))
    c.fill(raster.circle(cx, cy, r + 6), ink)
    face = raster.circle(cx, cy, r)
    c.fill(face, Gradient(cy - r, cy + r, mix(rgb("steel"), rgb("ui_white"), 0.4), rgb("steel_dark")))
    for i in range(24):
        angle = math.radians(i * 15)
        a = (cx + 26 * math.cos(angle), cy + 26 * math.sin(angle))
        b = (cx + (r - 8) * math.cos(angle), cy + (r - 8) * math.sin(angle))
        c.fill(raster.segment(*a, *b, 3), rgb("steel_dark", 0.55))
    c.fill(raster.ring(cx, cy, r - 4, 3), rgb("ui_white", 0.35))
    c.fill(raster.circle(cx, cy, 24), ink)
    c.fill(raster.circle(cx, cy, 17), rgb("grinder_purple"))
    c.fill(raster.circle(cx - 5, cy - 5, 6), rgb("ui_white", 0.35))

    # The title with a drop shadow and a dark edge.
    scale = 6
    left = (WIDTH - font.text_width(TITLE, scale)) / 2
    top = 84
    font.draw_text(c, TITLE, left + 3, top + 5, scale, rgb("ui_shadow", 0.45))
    for dx, dy in ((-2, 0), (2, 0), (0, -2), (0, 2)):
        font.draw_text(c, TITLE, left + dx, top + dy, scale, ink)
    font.draw_text(c, TITLE, left, top, scale, Gradient(top, top + 42, rgb("gold_light"), rgb("title")))

    # The loading bar's empty track.
    bar = raster.rounded_rect(40, 410, WIDTH - 40, 428, 9)
    c.fill(bar.grow(3), ink)
    c.fill(bar, rgb("ui_bar_frame"))
    c.fill(raster.rounded_rect(43, 413, 120, 425, 6), rgb("ui_bar_fill"))
    return c


def build(out):
    out.bytes(PATH + ".png", draw().png())
