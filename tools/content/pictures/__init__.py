"""Pictures: the UI sprite set (sprites.py), the loader picture (loader.py), the boss intro pictures
(boss_intro.py) and the announcer's emotion icons (announcer.py), drawn by the rasteriser in raster.py. build(out) writes them all as PNG files; sheet.py draws the labelled sheet of the whole set."""

from pictures import announcer, boss_intro, loader, sprites


def build(out):
    sprites.build(out)
    loader.build(out)
    boss_intro.build(out)
    announcer.build(out)
