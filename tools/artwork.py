#!/usr/bin/python3
"""Draws the editor's background, its four image strips and the three cursors into resources/ (./dev artwork).

The output is committed, so a build needs neither Python nor Pillow. Every run gives the same bytes.
"""

import math
import struct
from pathlib import Path
from typing import Callable, NamedTuple

from PIL import Image, ImageColor, ImageFilter, ImageOps

import lettering

RESOURCES = Path(__file__).resolve().parent.parent / "resources"


class Box(NamedTuple):
    """The right and bottom edges are exclusive."""

    left: float
    top: float
    right: float
    bottom: float

    def grown(self, by):
        return Box(self.left - by, self.top - by, self.right + by, self.bottom + by)

    def moved(self, x, y):
        return Box(self.left + x, self.top + y, self.right + x, self.bottom + y)

    def centre(self):
        return (self.left + self.right) / 2, (self.top + self.bottom) / 2


def control(left, top, width, height):
    return Box(left, top, left + width, top + height)


# Where the editor's form puts its controls. Move one there, and it must move here.
PANEL = control(0, 0, 269, 161)
KNOBS = {"a": control(148, 12, 17, 17), "b": control(184, 12, 17, 17), "c": control(220, 12, 17, 17)}
METER = control(255, 20, 7, 29)
HELP_BUTTON = control(106, 13, 13, 10)
COMPILE_BUTTON = control(74, 42, 45, 10)
PAGE_SELECTOR = control(5, 96, 88, 10)
GRAPH = control(8, 110, 254, 41)

FORMULA_WELL = Box(5, 53, 264, 89)
ERROR_RULE = 72
PAGE_WELL = Box(5, 106, 264, 155)

BLACK = "#000000"
WHITE = "#ffffff"
SHADOW = "#0b0d1a"
LEGEND = "#a3add3"
IVORY = "#f4efe4"
FORMULA_TEXT = "#ffdfae"
AMBER = "#ffab2e"
GRID = "#1f2740"
GRID_LEGEND = "#4d5785"

# Shades, from top to bottom.
PLATE = "#394268", "#232842"
BUTTON = "#6672a6", "#4d5785"
BUTTON_HOVER = "#ffcf7d", AMBER
METER_LIT = "#e2f7fc", "#6cbfdc"
METER_UNLIT = GRID, GRID


class Shape(NamedTuple):
    """An outline given by the distance from it, negative inside, which makes smooth edges a matter of one clamp."""

    bounds: Box
    distance: Callable[[float, float], float]


def rounded(box, radius=0.0):
    centre_x, centre_y = box.centre()

    def distance(x, y):
        beyond_x = abs(x - centre_x) - (box.right - centre_x - radius)
        beyond_y = abs(y - centre_y) - (box.bottom - centre_y - radius)
        return math.hypot(max(beyond_x, 0), max(beyond_y, 0)) + min(max(beyond_x, beyond_y), 0) - radius

    return Shape(box, distance)


def disc(x, y, radius):
    return rounded(Box(x, y, x, y).grown(radius), radius)


def stroke(width, *paths):
    """Lines with round ends through the points of each path."""
    points = [[complex(*point) for point in path] for path in paths]
    segments = [segment for path in points for segment in zip(path, path[1:])]

    def from_segment(point, start, end):
        along = clamp(((point - start) / (end - start)).real)
        return abs(point - start - along * (end - start))

    xs, ys = zip(*(point for path in paths for point in path))
    return Shape(Box(min(xs), min(ys), max(xs), max(ys)).grown(width / 2),
                 lambda x, y: min(from_segment(complex(x, y), *segment) for segment in segments) - width / 2)


def clamp(value):
    return min(max(value, 0.0), 1.0)


def mix(under, over, amount):
    return tuple(round(a + (b - a) * amount) for a, b in zip(under, over))


def fill(image, shape, colour, bottom_colour=None, *, opacity=1.0, blur=1.0):
    """Paints a shape, shaded from top to bottom if two colours are given. Its edge is `blur` pixels wide."""
    top, bottom = ImageColor.getrgb(colour), ImageColor.getrgb(bottom_colour or colour)
    bounds, reach, pixels = shape.bounds, shape.bounds.grown(blur), image.load()
    for y in range(max(int(reach.top), 0), min(int(reach.bottom) + 1, image.height)):
        shade = mix(top, bottom, clamp((y + 0.5 - bounds.top) / (bounds.bottom - bounds.top)))
        for x in range(max(int(reach.left), 0), min(int(reach.right) + 1, image.width)):
            coverage = clamp(0.5 - shape.distance(x + 0.5, y + 0.5) / blur)
            pixels[x, y] = mix(pixels[x, y], shade, coverage * opacity)


def row(left, right, y):
    return rounded(Box(left, y, right, y + 1))


def write(image, text, left, top, colour, font=lettering.CAPITALS):
    for pixel in lettering.pixels(font, text, left, top):
        image.putpixel(pixel, ImageColor.getrgb(colour))


def centred(box, text, font=lettering.CAPITALS):
    """The left edge that puts a text in the middle of a box."""
    return (box.left + box.right - lettering.width(font, text)) // 2


def draw_plate(image):
    fill(image, rounded(PANEL), SHADOW)
    face = PANEL.grown(-1)
    fill(image, rounded(face, 1.5), *PLATE)
    fill(image, row(face.left + 1, face.right - 1, face.top), WHITE, opacity=0.16)


def draw_title(image):
    """The name, whose V runs on into a root sign over the other letters."""
    root = [(9, 15), (12, 14), (17.5, 23.5), (25, 8), (96, 8)]
    letters = [
        [(39, 13), (30, 13), (30, 23), (39, 23)], [(30, 18), (37, 18)],
        [(46, 13), (46, 23), (54, 23)],
        [(61, 13), (61, 23)], [(70, 13), (61, 20)], [(65, 17), (70, 23)],
        [(77, 13), (77, 23)],
        [(85, 23), (85, 13), (95, 23), (95, 13)],
    ]
    fill(image, stroke(2, root), "#ffc566", AMBER)
    fill(image, stroke(2, *letters), IVORY)
    write(image, "FORMULA CONTROLLER", 8, 28, LEGEND)


def draw_knob(image, name, box):
    """A pale cap, on which both colours of the pointer show, inside a scale over the pointer's 270 degrees."""
    x, y = box.centre()
    for step in range(11):
        angle = math.radians(225 - step * 27)
        mark_x, mark_y = x + round(14.6 * math.cos(angle)), y - round(14.6 * math.sin(angle))
        fill(image, disc(mark_x, mark_y, 0.7), LEGEND if step % 5 else AMBER)
    fill(image, disc(x, y + 2, 12), BLACK, opacity=0.55, blur=4)
    fill(image, disc(x, y, 12.3), SHADOW)
    fill(image, disc(x, y, 11.3), WHITE, "#8189a6")
    fill(image, disc(x, y, 9.9), "#dde2ee", "#f7f9fd")
    write(image, name, centred(box, name, lettering.BOLD), 38, FORMULA_TEXT, lettering.BOLD)


def draw_well(image, box, radius=2.5):
    """A recess whose floor is pure black, as the fields that lie in it are."""
    fill(image, rounded(box.moved(0, 1), radius), WHITE, opacity=0.14)
    fill(image, rounded(box, radius), BLACK)


def draw_grid(image):
    """A row for each quarter of the output's range, and a column for each 128 ticks back from the newest."""
    for y in range(GRAPH.top, GRAPH.bottom, 10):
        fill(image, row(GRAPH.left, GRAPH.right, y), GRID, opacity=0.5 if (y - GRAPH.top) % 20 else 1)
    for x in range(GRAPH.right - 1, GRAPH.left, -32):
        fill(image, rounded(Box(x, GRAPH.top, x + 1, GRAPH.bottom)), GRID, opacity=0.5)
    write(image, "1", GRAPH.left, GRAPH.top + 3, GRID_LEGEND)
    write(image, "0", GRAPH.left, GRAPH.bottom - 8, GRID_LEGEND)


def background():
    image = Image.new("RGB", (PANEL.right, PANEL.bottom))
    draw_plate(image)
    draw_title(image)
    for name, box in KNOBS.items():
        draw_knob(image, name, box)
    write(image, "OUT", centred(METER, "OUT", lettering.NARROW), 12, LEGEND, lettering.NARROW)
    draw_well(image, METER.grown(1), 1.5)
    write(image, "f(a,b,c) =", 8, 42, FORMULA_TEXT, lettering.SMALL)
    draw_well(image, FORMULA_WELL)
    fill(image, row(FORMULA_WELL.left, FORMULA_WELL.right, ERROR_RULE), GRID)
    draw_well(image, PAGE_WELL)
    corner_under_first_tab = control(PAGE_WELL.left, PAGE_WELL.top, 3, 3)
    fill(image, rounded(corner_under_first_tab), BLACK)
    draw_grid(image)
    return image


def draw_button(image, box, text, font, text_top, hover):
    face = box._replace(bottom=box.bottom - 1)
    fill(image, rounded(box, 2), SHADOW, opacity=0.8)
    fill(image, rounded(face, 2), *(BUTTON_HOVER if hover else BUTTON))
    write(image, text, centred(box, text, font), box.top + text_top, "#2a1800" if hover else WHITE, font)


def draw_compile_button(image, hover):
    draw_button(image, COMPILE_BUTTON, "COMPILE", lettering.CAPITALS, 2, hover)


def draw_help_button(image, hover):
    draw_button(image, HELP_BUTTON, "?", lettering.BOLD, 1, hover)


def draw_tabs(image, selected):
    """A selected tab is of one piece with the black page below it."""
    width = (PAGE_SELECTOR.right - PAGE_SELECTOR.left) // 2
    for index, text in enumerate(["INFO", "GRAPH"]):
        tab = control(PAGE_SELECTOR.left + index * width, PAGE_SELECTOR.top, width - 1, 14)
        fill(image, rounded(tab, 2.5), BLACK if selected else "#1b2036")
        write(image, text, centred(tab, text), tab.top + 3, FORMULA_TEXT if selected else LEGEND)


def draw_meter(image, lit):
    bar = rounded(METER.grown(-1)._replace(top=METER.top, bottom=METER.bottom))
    fill(image, bar, *(METER_LIT if lit else METER_UNLIT))
    for y in range(METER.top + 1, METER.bottom, 2):
        fill(image, row(METER.left, METER.right, y), BLACK, opacity=0.45)


def strip(back, box, draw):
    """A control's two looks side by side. Strips are opaque, so each look is drawn in its place and cut out."""
    width, height = box.right - box.left, box.bottom - box.top
    cells = Image.new("RGB", (2 * width, height))
    for index, active in enumerate([False, True]):
        scene = back.copy()
        draw(scene, active)
        cells.paste(scene.crop(box), (index * width, 0))
    return cells


def info_header(width, height, bits, image_size):
    return struct.pack("<IiiHHII16x", 40, width, height, 1, bits, 0, image_size)


def packed_dib(image):
    """8 bits per pixel, top row first, with a full colour table and no file header: what a form's image data is."""
    colours = sorted(set(image.getdata()))
    if len(colours) > 256:
        raise ValueError(f"a strip has room for 256 colours, not {len(colours)}")
    table = b"".join(bytes((blue, green, red, 0)) for red, green, blue in colours).ljust(1024, b"\0")
    indexes = Image.frombytes("L", image.size, bytes(map(colours.index, image.getdata())))
    rows = indexes.tobytes("raw", "L", (image.width + 3) // 4 * 4)
    return info_header(image.width, -image.height, 8, len(rows)) + table + rows


def cursor(up, down):
    """A black arrow with a white outline, which points away from the hot spot: up, down or both ways."""
    size, hot_spot = 32, 9
    half_widths = [0, 1, 2, 3, 0, 0, 0, 0, 0, 0]
    ink = Image.new("1", (size, size))
    for from_tip, half_width in enumerate(half_widths):
        for y in [1 + from_tip] * up + [17 - from_tip] * down:
            ink.paste(255, (hot_spot - half_width, y, hot_spot + half_width + 1, y + 1))
    # The filter leaves the outermost rows and columns as they are, so it works on a copy with a border to spare.
    spread = ImageFilter.Kernel((3, 3), [0, 1, 0, 1, 1, 1, 0, 1, 0], scale=1)
    shape = ImageOps.expand(ink.convert("L"), 1).filter(spread).crop((1, 1, size + 1, size + 1)).convert("1")
    outline = shape.copy()
    outline.paste(0, mask=ink)
    masks = outline.tobytes("raw", "1", 0, -1) + shape.tobytes("raw", "1;I", 0, -1)
    picture = info_header(size, 2 * size, 1, len(masks)) + b"\0\0\0\0\xff\xff\xff\0" + masks
    return struct.pack("<3H4B2H2I", 0, 2, 1, size, size, 2, 0, hot_spot, hot_spot, len(picture), 22) + picture


def output(name):
    path = RESOURCES / name
    path.parent.mkdir(parents=True, exist_ok=True)
    return path


def main():
    back = background()
    back.save(output("ship/Artwork/Back.bmp"))
    for name, box, draw in [("PeakIL", METER, draw_meter), ("CompileBtnIL", COMPILE_BUTTON, draw_compile_button),
                            ("HelpBtnIL", HELP_BUTTON, draw_help_button), ("PageSelectIL", PAGE_SELECTOR, draw_tabs)]:
        output(f"strips/{name}.dib").write_bytes(packed_dib(strip(back, box, draw)))
    for name, up, down in [("SelDown", False, True), ("SelUpDown", True, True), ("SelUp", True, False)]:
        output(f"cursors/{name}.cur").write_bytes(cursor(up, down))


if __name__ == "__main__":
    main()
