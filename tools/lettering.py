"""The pixel lettering of the artwork. It is drawn here so that the result depends on no installed font."""


def _font(characters, sheet):
    """Cuts a sheet into one glyph per character: a tuple of rows, in which '#' is ink."""
    rows = [line.split() for line in sheet.strip().splitlines()]
    return dict(zip(characters, zip(*rows, strict=True), strict=True))


CAPITALS = _font("ACEFGHILMNOPRTU01 ", """
    .##. .### #### #### .### #..# ### #... #...# #..# .##. ###. ###. ##### #..# .#. .#. .
    #..# #... #... #... #... #..# .#. #... ##.## ##.# #..# #..# #..# ..#.. #..# #.# ##. .
    #### #... ###. ###. #.## #### .#. #... #.#.# #.## #..# ###. ###. ..#.. #..# #.# .#. .
    #..# #... #... #... #..# #..# .#. #... #...# #..# #..# #... #.#. ..#.. #..# #.# .#. .
    #..# .### #### #... .### #..# ### #### #...# #..# .##. #... #..# ..#.. .##. .#. ### .
""")

NARROW = _font("OUT", """
    ### #.# ###
    #.# #.# .#.
    #.# #.# .#.
    #.# #.# .#.
    ### ### .#.
""")

BOLD = _font("abc?", """
    ....... ##..... ....... .###.
    ....... ##..... ....... ##.##
    .#####. ######. .#####. ...##
    .....## ##...## ##...## ..##.
    .###### ##...## ##..... ..##.
    ##...## ##...## ##..... .....
    ##...## ##...## ##...## ..##.
    .###### ######. .#####. .....
""")

SMALL = _font("abcf(),= ", """
    .... #... .... ..## ..# #.. ... ..... .
    .... #... .... .#.. .#. .#. ... ..... .
    .##. ###. .### #### #.. ..# ... ..... .
    ...# #..# #... .#.. #.. ..# ... ##### .
    .### #..# #... .#.. #.. ..# ... ..... .
    #..# #..# #... .#.. #.. ..# ... ##### .
    .### ###. .### .#.. #.. ..# .#. ..... .
    .... .... .... .... .#. .#. .#. ..... .
    .... .... .... .... ..# #.. #.. ..... .
""")


def width(font, text):
    return sum(len(font[character][0]) + 1 for character in text) - 1


def pixels(font, text, left, top):
    """The inked pixels of a text, with one pixel between its glyphs."""
    for character in text:
        glyph = font[character]
        for y, row in enumerate(glyph):
            yield from ((left + x, top + y) for x, mark in enumerate(row) if mark == "#")
        left += len(glyph[0]) + 1
