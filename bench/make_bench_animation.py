#!/usr/bin/env python3
"""Writes an animated GIF for the benchmarks: FRAMES frames of WIDTH x HEIGHT
in sixteen greys, rings moving across a gradient, each shown DELAY_CS
hundredths of a second, played for ever.

  bench/make_bench_animation.py WIDTH HEIGHT FRAMES DELAY_CS OUT.gif

The pixels go out as plain codes (a clear code every eight), so no
compressor is needed; the file is larger than a compressed one, which only
makes the decoding slower.
"""
import math
import struct
import sys

width, height, frames, delay = (int(v) for v in sys.argv[1:5])
out = sys.argv[5]

gif = bytearray(b"GIF89a" + struct.pack("<HH", width, height) + bytes([0xF3, 0, 0]))
for i in range(16):
    gif += bytes([i * 17] * 3)
gif += b"\x21\xFF\x0bNETSCAPE2.0\x03\x01" + struct.pack("<H", 0) + b"\x00"
for f in range(frames):
    cx = width * (0.2 + 0.6 * f / max(1, frames - 1))
    cy = height / 2
    pixels = []
    for y in range(height):
        for x in range(width):
            ring = 0.5 + 0.5 * math.sin(math.hypot(x - cx, y - cy) / 6)
            pixels.append(int(15 * (0.5 * ring + 0.5 * x / width)) & 15)
    gif += b"\x21\xF9\x04\x04" + struct.pack("<H", delay) + b"\x00\x00"
    gif += b"," + struct.pack("<HHHH", 0, 0, width, height) + b"\x00"
    data, bits, count = bytearray(), 0, 0
    codes = []
    for i, p in enumerate(pixels):
        if i % 8 == 0:
            codes.append(16)
        codes.append(p)
    codes.append(17)
    for c in codes:
        bits |= c << count
        count += 5
        while count >= 8:
            data.append(bits & 0xFF)
            bits >>= 8
            count -= 8
    if count:
        data.append(bits & 0xFF)
    gif += b"\x04"
    for at in range(0, len(data), 255):
        block = data[at:at + 255]
        gif += bytes([len(block)]) + block
    gif += b"\x00"
gif += b";"
with open(out, "wb") as f:
    f.write(gif)
