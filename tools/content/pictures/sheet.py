#!/usr/bin/env python3
"""Draws the sheet of the whole UI sprite set: every picture of the table on a checkerboard (so transparency
shows), labelled with its resource path, and the loader picture beside them; with --announcer, the sheet of the
announcer's emotion icons in the emotions' order, each labelled with its postfix.

    python3 tools/content/pictures/sheet.py docs/images/ui_sprites.png
    python3 tools/content/pictures/sheet.py --announcer docs/images/announcer_icons.png

The sheet is drawn from the same tables as the content, so it always shows what the content tool writes.
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

from palette import rgb  # noqa: E402
from pictures import announcer, font, loader, raster, sprites  # noqa: E402
from pictures.raster import Canvas  # noqa: E402

CELL_WIDTH = 272
LABEL_HEIGHT = 22
MARGIN = 12
COLUMNS = 4
CHECKER = 16


def _checker(canvas, left, top, width, height):
    light, dark = rgb("ui_white"), rgb("steel")
    canvas.fill(raster.rect(left, top, left + width, top + height), light)
    for y in range(0, height, CHECKER):
        for x in range((y // CHECKER) % 2 * CHECKER, width, CHECKER * 2):
            canvas.fill(raster.rect(left + x, top + y, left + min(x + CHECKER, width), top + min(y + CHECKER, height)),
                        dark)


def _label(canvas, text, left, top, width):
    font.draw_text(canvas, text, left + (width - font.text_width(text)) / 2, top, 1, rgb("ui_white"))


def draw():
    pictures = [(entry[0], sprites.draw(entry)) for entry in sprites.SPRITES]
    # Rows of up to COLUMNS pictures; each row as tall as its tallest picture.
    rows = [pictures[i:i + COLUMNS] for i in range(0, len(pictures), COLUMNS)]
    row_heights = [max(p.height for _, p in row) + LABEL_HEIGHT + MARGIN for row in rows]
    loader_picture = loader.draw()
    grid_width = MARGIN + COLUMNS * (CELL_WIDTH + MARGIN)
    width = grid_width + loader_picture.width + MARGIN
    height = max(MARGIN + sum(row_heights), MARGIN + loader_picture.height + LABEL_HEIGHT + MARGIN)
    sheet = Canvas(width, height, rgb("ui_panel_dark"))
    top = MARGIN
    for row, row_height in zip(rows, row_heights):
        for column, (path, picture) in enumerate(row):
            left = MARGIN + column * (CELL_WIDTH + MARGIN)
            box_height = row_height - LABEL_HEIGHT - MARGIN
            _checker(sheet, left, top, CELL_WIDTH, box_height)
            sheet.paste(picture, left + (CELL_WIDTH - picture.width) // 2, top + (box_height - picture.height) // 2)
            _label(sheet, path.removeprefix("Textures/"), left, top + box_height + 7, CELL_WIDTH)
        top += row_height
    sheet.paste(loader_picture, grid_width, MARGIN)
    _label(sheet, loader.PATH.removeprefix("Textures/"), grid_width, MARGIN + loader_picture.height + 7,
           loader_picture.width)
    return sheet


ANNOUNCER_CELL = 160
ANNOUNCER_COLUMNS = 4


def draw_announcer():
    icons = [(postfix, drawing()) for postfix, drawing in announcer.ICONS]
    rows = (len(icons) + ANNOUNCER_COLUMNS - 1) // ANNOUNCER_COLUMNS
    step = ANNOUNCER_CELL + MARGIN
    sheet = Canvas(MARGIN + ANNOUNCER_COLUMNS * step, MARGIN + rows * (step + LABEL_HEIGHT), rgb("ui_panel_dark"))
    for i, (postfix, picture) in enumerate(icons):
        left = MARGIN + (i % ANNOUNCER_COLUMNS) * step
        top = MARGIN + (i // ANNOUNCER_COLUMNS) * (step + LABEL_HEIGHT)
        _checker(sheet, left, top, ANNOUNCER_CELL, ANNOUNCER_CELL)
        sheet.paste(picture, left + (ANNOUNCER_CELL - picture.width) // 2, top + (ANNOUNCER_CELL - picture.height) // 2)
        _label(sheet, postfix, left, top + ANNOUNCER_CELL + 7, ANNOUNCER_CELL)
    return sheet


def main():
    arguments = sys.argv[1:]
    icons = arguments[:1] == ["--announcer"]
    if icons:
        arguments = arguments[1:]
    if len(arguments) != 1:
        print(__doc__.strip())
        return 2
    target = arguments[0]
    folder = os.path.dirname(target)
    if folder:
        os.makedirs(folder, exist_ok=True)
    # Written whole or not at all: a temporary file, then a rename.
    with open(target + ".tmp", "wb") as f:
        f.write((draw_announcer() if icons else draw()).png())
    os.replace(target + ".tmp", target)
    count = len(announcer.ICONS) if icons else len(sprites.SPRITES) + 1
    print(f"sheet: {count} pictures written to {target}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
