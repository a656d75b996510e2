#!/usr/bin/env python3
"""Writes the stub's pictures as 4-bit BMP files from the pixel art below.

Run it after changing the art; the .bmp files it writes are what the build embeds.
Letters name colours of the standard 16-colour palette; c, b and g are checker
fills (yellow/white, black/white, yellow/light grey) whose phase follows x + y.
"""
import os
import struct

PALETTE = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
SOLID = {'K': 0, 'D': 8, 'L': 7, 'W': 15, '.': 15, 'Y': 11}
CHECKER = {'c': (11, 15), 'b': (0, 15), 'g': (11, 7)}

# Drive pictures, 16 x 9: outline, white top/left edge, dark grey bottom/right edge.
DRIVES = {
    1: [  # removable: a slot across the middle, thicker in its centre, a mark at upper right
        "KKKKKKKKKKKKKKKK",
        "KWWWWWWWWWWWWWWK",
        "KWLLLLLLLLLDDLDK",
        "KWLLLLLLLLLLLLDK",
        "KWLKKKKKKKKKKLDK",
        "KWLLLLKKKKLLLLDK",
        "KWLLLLLLLLLLLLDK",
        "KDDDDDDDDDDDDDDK",
        "KKKKKKKKKKKKKKKK",
    ],
    2: [  # fixed: two lines across the face, an activity light at lower left
        "KKKKKKKKKKKKKKKK",
        "KWWWWWWWWWWWWWWK",
        "KWKKKKKKKKKKKKDK",
        "KWLLLLLLLLLLLLDK",
        "KWKKKKKKKKKKKKDK",
        "KWLLLLLLLLLLLLDK",
        "KWLKKLLLLLLLLLDK",
        "KDDDDDDDDDDDDDDK",
        "KKKKKKKKKKKKKKKK",
    ],
    3: [  # network: a line with a gap, a stem from its middle down to a small base
        "KKKKKKKKKKKKKKKK",
        "KWWWWWWWWWWWWWWK",
        "KWKKKKKLLKKKKKDK",
        "KWLLLLLKKLLLLLDK",
        "KWLLLLLKKLLLLLDK",
        "KWLLLLKKKKLLLLDK",
        "KWLLLLKKKKLLLLDK",
        "KDDDDDDDDDDDDDDK",
        "KKKKKKKKKKKKKKKK",
    ],
    4: [  # CD-ROM: a tray line across the top, a disc under it
        "KKKKKKKKKKKKKKKK",
        "KWWWWWWWWWWWWWWK",
        "KWKKKKKKKKKKKKDK",
        "KWLLLLKKKKLLLLDK",
        "KWLLLKWWDDKLLLDK",
        "KWLLLKWKKDKLLLDK",
        "KWLLLLKKKKLLLLDK",
        "KDDDDDDDDDDDDDDK",
        "KKKKKKKKKKKKKKKK",
    ],
    5: [  # RAM disk: a memory chip with pins above and below
        "KKKKKKKKKKKKKKKK",
        "KWWWWWWWWWWWWWWK",
        "KWLKLKLKLKLKLLDK",
        "KWKKKKKKKKKKKLDK",
        "KWKKKKKKKKKKKLDK",
        "KWKKKKKKKKKKKLDK",
        "KWLKLKLKLKLKLLDK",
        "KDDDDDDDDDDDDDDK",
        "KKKKKKKKKKKKKKKK",
    ],
}

# Folder pictures, 16 x 15 on white.
FOLDERS = {
    6: [  # closed folder with a tab, checkered body, light grey foot line
        "................",
        "................",
        "................",
        ".KKKKK..........",
        "KcccccK.........",
        "KKKKKKKKKKKKKK..",
        "KccccccccccccK..",
        "KccccccccccccK..",
        "KccccccccccccK..",
        "KccccccccccccK..",
        "KccccccccccccK..",
        "KccccccccccccK..",
        "KLLLLLLLLLLLLK..",
        "KKKKKKKKKKKKKK..",
        "................",
    ],
    7: [  # open folder: back panel with its tab, front flap slanting forward
        "................",
        "................",
        ".KKKKK..........",
        "KcccccK.........",
        "KccccccKKKKKKK..",
        "KccccccccccccK..",
        "KccKKKKKKKKKKKKK",
        "KcKccccccccccccK",
        "KcKcccccccccccK.",
        "KKccccccccccccK.",
        "KKcccccccccccK..",
        "KcccccccccccK...",
        "KcccccccccccK...",
        "KKKKKKKKKKKKK...",
        "................",
    ],
}
# The current directory: the open folder shaded, back panel black/white, flap yellow/grey.
FOLDERS[8] = [row for row in FOLDERS[7]]


def shade_current(rows):
    out = []
    for y, row in enumerate(rows):
        chars = list(row)
        # Flap cells lie right of the flap's left outline from row 6 on.
        flap_left = None
        if y >= 6:
            ks = [x for x, ch in enumerate(row) if ch == 'K']
            if y == 6:
                flap_left = 3
            elif y < 13:
                # second outline from the left on rows 7-8, the first non-outline run after col 0 below
                flap_left = ks[1] if len(ks) > 2 and ks[1] < 4 else 1
        for x, ch in enumerate(chars):
            if ch == 'c':
                chars[x] = 'g' if flap_left is not None and x > flap_left else 'b'
        out.append(''.join(chars))
    return out


FOLDERS[8] = shade_current(FOLDERS[7])


def pixel(ch, x, y):
    if ch in CHECKER:
        a, b = CHECKER[ch]
        return a if (x + y) % 2 == 0 else b
    return SOLID[ch]


def write_bmp(path, rows):
    height = len(rows)
    width = len(rows[0])
    assert all(len(r) == width for r in rows), path
    row_bytes = ((width * 4 + 31) // 32) * 4
    data = bytearray()
    for y in range(height - 1, -1, -1):  # bottom-up
        line = bytearray(row_bytes)
        for x in range(width):
            v = pixel(rows[y][x], x, y)
            line[x // 2] |= v << 4 if x % 2 == 0 else v
        data += line
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in PALETTE)
    offset = 14 + 40 + len(palette)
    header = struct.pack('<2sIHHI', b'BM', offset + len(data), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 4, 0, len(data), 3780, 3780, 16, 0)
    with open(path, 'wb') as f:
        f.write(header + info + palette + data)


if __name__ == '__main__':
    here = os.path.dirname(os.path.abspath(__file__))
    for number, rows in {**DRIVES, **FOLDERS}.items():
        write_bmp(os.path.join(here, f'bitmap{number}.bmp'), rows)
