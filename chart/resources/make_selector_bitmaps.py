#!/usr/bin/env python3
"""Writes the two faces of the selector button, 25 x 25 pixels in 16 colours:

  selector_normal.bmp   a raised grey face (light top and left edges, dark
                        bottom and right edges)
  selector_latched.bmp  the same face pressed in (edges swapped, the face a
                        little darker and bluer)

  make_selector_bitmaps.py [FOLDER]

FOLDER defaults to the one this script lies in. The bitmaps are checked in;
run the script again only to change the pictures.
"""
import os
import struct
import sys

SIZE = 25

# The palette, red-green-blue. None of its colours is black or magenta: the
# button draws a black frame around the face and a magenta label on the
# latched face, and both must stay distinguishable from the picture.
PALETTE = [
    (0xFF, 0xFF, 0xFF),  # 0 highlight
    (0xE3, 0xE3, 0xE3),  # 1 light edge
    (0xC0, 0xC0, 0xC0),  # 2 face
    (0x80, 0x80, 0x80),  # 3 shadow
    (0x40, 0x40, 0x40),  # 4 dark shadow
    (0xA4, 0xAC, 0xBC),  # 5 pressed face
]
PALETTE += [(0xC0, 0xC0, 0xC0)] * (16 - len(PALETTE))
HIGHLIGHT, LIGHT, FACE, SHADOW, DARK, PRESSED = range(6)

# Colour indices of each face: the two edge rings (outer first), each as
# (top and left, bottom and right), and the face inside them.
FACES = {
    "selector_normal.bmp": {"rings": [(HIGHLIGHT, DARK), (LIGHT, SHADOW)], "face": FACE},
    "selector_latched.bmp": {"rings": [(DARK, HIGHLIGHT), (SHADOW, LIGHT)], "face": PRESSED},
}


def pixel(x, y, rings, face):
    ring = min(x, y, SIZE - 1 - x, SIZE - 1 - y)
    if ring >= len(rings):
        return face
    top_left, bottom_right = rings[ring]
    # The far corners of a ring (top right, bottom left) belong to the
    # bottom and right edges, as light falls from the top left.
    on_bottom_right = x == SIZE - 1 - ring or y == SIZE - 1 - ring
    return bottom_right if on_bottom_right else top_left


def bmp(rings, face):
    row_bytes = ((SIZE * 4 + 31) // 32) * 4
    rows = []
    for y in reversed(range(SIZE)):  # BMP rows run bottom up
        indices = [pixel(x, y, rings, face) for x in range(SIZE)] + [0]
        packed = bytes((indices[i] << 4) | indices[i + 1] for i in range(0, SIZE, 2))
        rows.append(packed.ljust(row_bytes, b"\0"))
    pixels = b"".join(rows)
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in PALETTE)
    info = struct.pack("<IiiHHIIiiII", 40, SIZE, SIZE, 1, 4, 0, len(pixels), 2835, 2835, 16, 0)
    offset = 14 + len(info) + len(palette)
    header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    return header + info + palette + pixels


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.abspath(__file__))
    for name, look in FACES.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(bmp(look["rings"], look["face"]))


if __name__ == "__main__":
    main()
