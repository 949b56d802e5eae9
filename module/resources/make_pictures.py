#!/usr/bin/env python3
"""Draws the module's pictures: the software maker's logo (logo.bmp, 128 x 147), the
transmitter with the red word INFO across it (device.bmp, 128 x 189), both 8-bit BMP files
with a 256-colour palette, and the maker's two-letter logo VO as a 16 x 16 icon with a
256-colour image (maker.ico). The resource script builds them into the module.

The generated files are kept beside this script, so the build needs no Python. After a
change here, regenerate them and commit them with the script:

    python3 module/resources/make_pictures.py

`--preview DIR` also writes each picture enlarged as a PNG file into DIR, to look at it.

Python 3 standard library only.
"""

import argparse
import pathlib
import struct
import zlib

# The palette, by name; the rest of the 256 entries stay black and unused.
COLOURS = {
    "white": (255, 255, 255),
    "black": (0, 0, 0),
    "navy": (16, 42, 92),
    "blue": (36, 94, 170),
    "sky": (120, 172, 226),
    "orange": (240, 128, 24),
    "red": (210, 20, 20),
    "dark red": (130, 0, 0),
    "paper": (236, 240, 244),
    "outline": (70, 76, 84),
    "grey 1": (110, 116, 124),
    "grey 2": (150, 156, 164),
    "grey 3": (186, 192, 198),
    "grey 4": (214, 218, 222),
    "grey 5": (236, 238, 240),
    "display": (40, 70, 60),
    "display text": (150, 230, 170),
}
NAMES = list(COLOURS)
INDEX = {name: i for i, name in enumerate(NAMES)}
PALETTE = [COLOURS[name] for name in NAMES] + [(0, 0, 0)] * (256 - len(NAMES))

# Capital letters, 5 x 7 pixels, as many as the pictures use.
FONT = {
    "A": [".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"],
    "E": ["XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"],
    "F": ["XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "X...."],
    "I": [".XXX.", "..X..", "..X..", "..X..", "..X..", "..X..", ".XXX."],
    "N": ["X...X", "XX..X", "X.X.X", "X..XX", "X...X", "X...X", "X...X"],
    "O": [".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."],
    "R": ["XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"],
    "V": ["X...X", "X...X", "X...X", "X...X", "X...X", ".X.X.", "..X.."],
    "X": ["X...X", "X...X", ".X.X.", "..X..", ".X.X.", "X...X", "X...X"],
}
GLYPH_WIDTH = 5


class Picture:
    """A picture of palette indices, row 0 at the top."""

    def __init__(self, width, height, background):
        self.width, self.height = width, height
        self.pixels = [[INDEX[background]] * width for _ in range(height)]

    def fill(self, inside, colour):
        """Paints every pixel whose centre `inside(x, y)` accepts."""
        for y in range(self.height):
            for x in range(self.width):
                if inside(x + 0.5, y + 0.5):
                    self.pixels[y][x] = INDEX[colour]

    def rectangle(self, left, top, right, bottom, colour):
        self.fill(lambda x, y: left <= x < right and top <= y < bottom, colour)

    def rounded(self, left, top, right, bottom, radius, colour):
        def inside(x, y):
            if not (left <= x < right and top <= y < bottom):
                return False
            dx = max(left + radius - x, 0, x - (right - radius))
            dy = max(top + radius - y, 0, y - (bottom - radius))
            return dx * dx + dy * dy <= radius * radius
        self.fill(inside, colour)

    def disc(self, cx, cy, radius, colour):
        self.fill(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius, colour)

    def polygon(self, points, colour):
        """Even-odd fill of the polygon through `points`."""
        def inside(x, y):
            crossings = 0
            for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]):
                if (y0 <= y) != (y1 <= y) and x < x0 + (y - y0) * (x1 - x0) / (y1 - y0):
                    crossings += 1
            return crossings % 2 == 1
        self.fill(inside, colour)

    def text(self, word, left, top, scale, colour, halo=None):
        """Writes `word` in the 5 x 7 font, each font pixel `scale` pixels square, one
        font pixel apart; `halo` rings the letters with one pixel of another colour."""
        cells = []
        for n, letter in enumerate(word):
            for row, line in enumerate(FONT[letter]):
                for column, mark in enumerate(line):
                    if mark == "X":
                        x = left + (n * (GLYPH_WIDTH + 1) + column) * scale
                        cells.append((x, top + row * scale))
        if halo:
            for x, y in cells:
                self.rectangle(x - 1, y - 1, x + scale + 1, y + scale + 1, halo)
        for x, y in cells:
            self.rectangle(x, y, x + scale, y + scale, colour)

    def centred_text(self, word, top, scale, colour, halo=None):
        width = (len(word) * (GLYPH_WIDTH + 1) - 1) * scale
        self.text(word, (self.width - width) // 2, top, scale, colour, halo)


def logo():
    """The software maker's logo: a blue disc with a white V and two small dots,
    the maker's name VARNEXON under it, underlined in orange."""
    p = Picture(128, 147, "white")
    p.disc(64, 56, 42, "navy")
    p.disc(64, 56, 36, "blue")
    # The V: two broad white strokes meeting low in the disc.
    p.polygon([(36, 34), (48, 34), (64, 70), (80, 34), (92, 34), (70, 84), (58, 84)], "white")
    p.disc(64, 24, 6, "orange")
    p.disc(96, 78, 5, "sky")
    p.centred_text("VARNEXON", 112, 2, "navy")
    p.rectangle(17, 132, 111, 135, "orange")
    return p


def device():
    """The transmitter: housing with display and cable gland, neck with thread, flange
    and sensor horn, and the red word INFO across it."""
    p = Picture(128, 189, "paper")
    # Housing: an outlined rounded head with a display window and a cable gland.
    p.rectangle(104, 38, 118, 54, "outline")
    p.rectangle(105, 39, 117, 53, "grey 2")
    p.rounded(20, 12, 108, 80, 12, "outline")
    p.rounded(22, 14, 106, 78, 10, "grey 4")
    p.rectangle(22, 62, 106, 66, "grey 3")
    p.rounded(38, 24, 90, 54, 4, "outline")
    p.rectangle(41, 27, 87, 51, "display")
    p.rectangle(46, 33, 82, 36, "display text")
    p.rectangle(46, 41, 70, 44, "display text")
    # Neck with thread, then the flange.
    p.rectangle(50, 80, 78, 112, "outline")
    p.rectangle(52, 80, 76, 112, "grey 3")
    for y in range(84, 110, 4):
        p.rectangle(52, y, 76, y + 1, "grey 1")
    p.rectangle(30, 112, 98, 122, "outline")
    p.rectangle(32, 114, 96, 120, "grey 2")
    # The horn widens downwards; vertical bands of grey make it look round.
    p.polygon([(44, 122), (84, 122), (108, 178), (20, 178)], "outline")
    shades = ["grey 1", "grey 2", "grey 3", "grey 4", "grey 5", "grey 4", "grey 3", "grey 2", "grey 1"]
    for band, shade in enumerate(shades):
        def inside(x, y, band=band):
            if not 123 <= y < 177:
                return False
            half = 20 + (y - 122) * 24 / 56 - 1.5
            return 64 - half <= x < 64 + half and int((x - 64 + half) / (2 * half) * len(shades)) == band
        p.fill(inside, shade)
    p.rectangle(20, 177, 108, 180, "outline")
    p.centred_text("INFO", 82, 4, "red", halo="white")
    return p


# The icon pixel by pixel: the maker's two letters VO in white (W) on a blue tile (b) with a
# navy rim (n); blank is transparent.
ICON = [
    " nnnnnnnnnnnnnn ",
    "nbbbbbbbbbbbbbbn",
    "nbbbbbbbbbbbbbbn",
    "nWWbbbWWbbWWWWbn",
    "nWWbbbWWbWWbbWWn",
    "nWWbbbWWbWWbbWWn",
    "nWWbbbWWbWWbbWWn",
    "nbWWbWWbbWWbbWWn",
    "nbWWbWWbbWWbbWWn",
    "nbWWbWWbbWWbbWWn",
    "nbbWWWbbbWWbbWWn",
    "nbbWWWbbbWWbbWWn",
    "nbbbWbbbbbWWWWbn",
    "nbbbbbbbbbbbbbbn",
    "nbbbbbbbbbbbbbbn",
    " nnnnnnnnnnnnnn ",
]
ICON_COLOURS = {" ": "black", "n": "navy", "b": "blue", "W": "white"}


def icon():
    """The maker's two-letter logo as a 16 x 16 icon, with its transparency mask."""
    p = Picture(16, 16, "black")
    p.pixels = [[INDEX[ICON_COLOURS[mark]] for mark in line] for line in ICON]
    mask = [[mark == " " for mark in line] for line in ICON]
    return p, mask


def palette_bytes():
    return b"".join(bytes((b, g, r, 0)) for r, g, b in PALETTE)


def bitmap_rows(picture):
    """The pixel rows bottom-up, each padded to a multiple of four bytes."""
    padding = b"\0" * (-picture.width % 4)
    return b"".join(bytes(row) + padding for row in reversed(picture.pixels))


def info_header(width, height, image_size):
    # BITMAPINFOHEADER: 8 bits per pixel, uncompressed, the whole 256-colour palette.
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, 8, 0, image_size, 2835, 2835, 256, 0)


def bmp(picture):
    pixels = bitmap_rows(picture)
    offset = 14 + 40 + 4 * 256
    return (b"BM" + struct.pack("<IHHI", offset + len(pixels), 0, 0, offset)
            + info_header(picture.width, picture.height, len(pixels)) + palette_bytes() + pixels)


def ico(picture, mask):
    """One icon image: header of twice the height, palette, pixels, then the AND mask
    (1 = transparent), one bit a pixel, rows bottom-up padded to four bytes."""
    mask_rows = b""
    for row in reversed(mask):
        bits = 0
        for transparent in row:
            bits = bits << 1 | transparent
        line = bits.to_bytes((picture.width + 7) // 8, "big")
        mask_rows += line + b"\0" * (-len(line) % 4)
    pixels = bitmap_rows(picture)
    image = (info_header(picture.width, 2 * picture.height, len(pixels) + len(mask_rows))
             + palette_bytes() + pixels + mask_rows)
    directory = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", picture.width, picture.height, 0, 0, 1, 8, len(image), 6 + 16)
    return directory + entry + image


def png(picture, zoom, mask=None):
    """A true-colour PNG copy for looking at the picture, each pixel `zoom` pixels square
    (transparent pixels grey)."""
    raw = b""
    for y, row in enumerate(picture.pixels):
        line = b"".join(
            bytes((128, 128, 128) if mask and mask[y][x] else PALETTE[i]) * zoom for x, i in enumerate(row))
        raw += (b"\0" + line) * zoom

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    header = struct.pack(">IIBBBBB", picture.width * zoom, picture.height * zoom, 8, 2, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw))
            + chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--preview", type=pathlib.Path, help="also write PNG copies into this directory")
    arguments = parser.parse_args()
    here = pathlib.Path(__file__).resolve().parent
    logo_picture, device_picture, (icon_picture, icon_mask) = logo(), device(), icon()
    (here / "logo.bmp").write_bytes(bmp(logo_picture))
    (here / "device.bmp").write_bytes(bmp(device_picture))
    (here / "maker.ico").write_bytes(ico(icon_picture, icon_mask))
    if arguments.preview:
        arguments.preview.mkdir(parents=True, exist_ok=True)
        (arguments.preview / "logo.png").write_bytes(png(logo_picture, 4))
        (arguments.preview / "device.png").write_bytes(png(device_picture, 4))
        (arguments.preview / "maker.png").write_bytes(png(icon_picture, 16, icon_mask))


if __name__ == "__main__":
    main()
