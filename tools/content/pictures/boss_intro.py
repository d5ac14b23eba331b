"""The boss intro card's pictures, one per boss target ("Textures/BossIntro/BossIntro_<TargetType name>"): the
phone, the diamond and the safe that a boss level's grindables are shot at, each drawn large and plain so that it
reads at a glance behind the card's title."""

from palette import mix, rgb
from pictures import raster
from pictures.raster import Canvas, Gradient

SIZE = (256, 256)
OUTLINE = 4.0
INK = rgb("ui_ink")
WHITE = rgb("ui_white")


def _vertical(shape, top, bottom):
    _, y0, _, y1 = shape.box
    return Gradient(y0, y1, top, bottom)


def _body(canvas, shape, top, bottom):
    canvas.fill(shape.grow(OUTLINE).moved(0, 6), rgb("ui_shadow", 0.35))
    canvas.fill(shape.grow(OUTLINE), INK)
    canvas.fill(shape, _vertical(shape, top, bottom))


def phone():
    c = Canvas(*SIZE)
    body = raster.rounded_rect(68, 16, 188, 240, 22)
    _body(c, body, rgb("steel"), rgb("steel_dark"))
    screen = raster.rounded_rect(80, 40, 176, 204, 8)
    c.fill(screen, _vertical(screen, rgb("ui_blue"), rgb("ui_blue_dark")))
    c.fill(raster.polygon([(80, 120), (150, 40), (176, 40), (176, 60), (98, 150), (80, 150)]), rgb("ui_white", 0.18))
    c.fill(raster.rounded_rect(110, 26, 146, 31, 2), INK)
    c.fill(raster.circle(128, 222, 9), INK)
    return c


def diamond():
    c = Canvas(*SIZE)
    top, girdle, bottom = 56, 104, 228
    outline = [(76, top), (180, top), (228, girdle), (128, bottom), (28, girdle)]
    shape = raster.polygon(outline)
    light, dark = rgb("crystal_light"), mix(rgb("ui_blue"), rgb("crystal_light"), 0.4)
    _body(c, shape, light, dark)
    # Facets: the crown's triangles and the pavilion's two halves, in alternating shades.
    c.fill(raster.polygon([(76, top), (128, girdle), (28, girdle)]), rgb("ui_white", 0.35))
    c.fill(raster.polygon([(180, top), (228, girdle), (128, girdle)]), rgb("ui_white", 0.2))
    c.fill(raster.polygon([(128, girdle), (228, girdle), (128, bottom)]), rgb("ui_blue_dark", 0.25))
    c.fill(raster.segment(28, girdle, 228, girdle, 3), rgb("ui_white", 0.7))
    c.fill(raster.star(96, 78, 14, 4, 4), WHITE)
    return c


def safe():
    c = Canvas(*SIZE)
    body = raster.rounded_rect(28, 36, 228, 220, 16)
    _body(c, body, rgb("metal"), rgb("metal_dark"))
    door = raster.rounded_rect(48, 56, 208, 200, 10)
    c.fill(door.grow(3), INK)
    c.fill(door, _vertical(door, mix(rgb("metal"), WHITE, 0.25), rgb("metal")))
    c.fill(raster.circle(128, 128, 40), INK)
    c.fill(raster.circle(128, 128, 34), _vertical(raster.circle(128, 128, 34), rgb("gold_light"), rgb("gold_dark")))
    c.fill(raster.ring(128, 128, 22, 3), rgb("gold_dark"))
    for degrees in range(0, 360, 30):
        c.fill(raster.rect(126, 96, 130, 104).rotated(degrees, 128, 128), INK)
    c.fill(raster.rounded_rect(178, 110, 192, 146, 5), INK)
    for x in (52, 188):
        c.fill(raster.rounded_rect(x, 218, x + 16, 236, 4), INK)
    return c


# The boss target type's name and its drawing.
PICTURES = [("Boss_Phone", phone), ("Boss_Diamond", diamond), ("Boss_Safe", safe)]


def build(out):
    for name, drawing in PICTURES:
        out.bytes("Textures/BossIntro/BossIntro_" + name + ".png", drawing().png())
