#!/usr/bin/env python3
"""Reads a screenshot of a terminal window (XWD, as xwd writes it) of COLS x
ROWS cells whose own ground and ink are KEY, and checks the art shown in it:
the first LINES rows of cells are art from edge to edge (no pixel column of
any of them is KEY throughout the row, so no row is short), and every row
below them is KEY alone (nothing scrolled, nothing wrapped). Writes the art's
rows as a 24-bit BMP picture to OUT, for the likeness to be measured.

  screen_rows.py SHOT.xwd COLS ROWS LINES KEY(rrggbb) OUT.bmp"""

import struct
import sys


def read_xwd(path):
    with open(path, "rb") as f:
        data = f.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, version, pixmap_format = fields[0], fields[1], fields[2]
    if version != 7 or pixmap_format != 2:
        sys.exit(f"{path}: not a ZPixmap XWD file of version 7")
    width, height, byte_order = fields[4], fields[5], fields[7]
    bits, bytes_per_line = fields[11], fields[12]
    masks = fields[14:17]
    ncolors = fields[19]
    if bits not in (24, 32):
        sys.exit(f"{path}: {bits} bits a pixel, not 24 or 32")
    start = header_size + 12 * ncolors
    step = bits // 8
    endian = "little" if byte_order == 0 else "big"
    shifts = [(m & -m).bit_length() - 1 for m in masks]
    rows = []
    for y in range(height):
        line = data[start + y * bytes_per_line:start + y * bytes_per_line + width * step]
        row = []
        for x in range(0, width * step, step):
            v = int.from_bytes(line[x:x + step], endian)
            row.append(tuple((v & m) >> s for m, s in zip(masks, shifts)))
        rows.append(row)
    return width, height, rows


def write_bmp(path, rows):
    height, width = len(rows), len(rows[0])
    pad = (4 - 3 * width % 4) % 4
    body = bytearray()
    for row in reversed(rows):
        for r, g, b in row:
            body += bytes((b, g, r))
        body += bytes(pad)
    header = struct.pack("<2sIHHI", b"BM", 54 + len(body), 0, 0, 54)
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    with open(path, "wb") as f:
        f.write(header + info + body)


def write_box(out, pixels, key, cell_w, cell_h):
    shown_rows = [y for y, row in enumerate(pixels) if any(p != key for p in row)]
    if not shown_rows:
        sys.exit("nothing is shown")
    shown_cols = [x for x in range(len(pixels[0])) if any(row[x] != key for row in pixels)]
    top, bottom = shown_rows[0] // cell_h, shown_rows[-1] // cell_h + 1
    left, right = shown_cols[0] // cell_w, shown_cols[-1] // cell_w + 1
    print(f"art: {right - left} x {bottom - top}")
    write_bmp(out, [row[left * cell_w:right * cell_w] for row in pixels[top * cell_h:bottom * cell_h]])


def main():
    shot, cols, rows, lines, key, out = sys.argv[1:7]
    cols, rows = int(cols), int(rows)
    key = tuple(int(key[i:i + 2], 16) for i in (0, 2, 4))
    width, height, pixels = read_xwd(shot)
    if width % cols or height % rows:
        sys.exit(f"the window is {width} x {height} pixels, not whole cells of {cols} x {rows}")
    cell_w, cell_h = width // cols, height // rows
    print(f"cells of {cell_w} x {cell_h} pixels")
    if lines == "any":
        return write_box(out, pixels, key, cell_w, cell_h)
    lines = int(lines)
    faults = []
    for r in range(rows):
        band = pixels[r * cell_h:(r + 1) * cell_h]
        keyed = [all(row[x] == key for row in band) for x in range(width)]
        if r < lines:
            empty = [x // cell_w for x in range(width) if keyed[x]]
            if empty:
                faults.append(f"row {r} of the art leaves columns {sorted(set(empty))} empty")
        elif not all(keyed):
            faults.append(f"row {r}, below the art, is not empty")
    for fault in faults:
        print(fault)
    if faults:
        sys.exit(1)
    print(f"every one of the {lines} rows is {cols} columns wide, and the art fits the window")
    write_bmp(out, pixels[:lines * cell_h])


main()
