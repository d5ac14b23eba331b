"""Pictures: the UI sprite set (sprites.py) and the loader picture (loader.py), drawn by the rasteriser in
raster.py. build(out) writes them all as PNG files; sheet.py draws the labelled sheet of the whole set."""

from pictures import loader, sprites


def build(out):
    sprites.build(out)
    loader.build(out)
