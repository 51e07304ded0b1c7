#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
"""Writes the hand-made files of this corpus: small BMP files with the layouts and the
damage the reader must handle. Run it from this folder; files found by fuzzing are kept
beside them under names beginning with "fuzz-"."""
import struct


def bmp(path, *, header=40, width=1, height=1, planes=1, depth=24, compression=0,
        used=0, masks=(), palette=(), pixels=b"", offbits=None, trailer=b""):
    core = header == 12
    if core:
        info = struct.pack("<IHHHH", 12, width, height, planes, depth)
    else:
        info = struct.pack("<IiiHHIIiiII", header, width, height, planes, depth, compression,
                           len(pixels), 2835, 2835, used, 0)
        if header >= 52:
            extra = b"".join(struct.pack("<I", m) for m in masks)
            info = (info + extra).ljust(header, b"\0")[:header]
        else:
            info = info.ljust(header, b"\0")[:header]
            info += b"".join(struct.pack("<I", m) for m in masks)
    table = b"".join(bytes((c[2], c[1], c[0])) + (b"" if core else b"\0") for c in palette)
    start = 14 + len(info) + len(table)
    data = info + table + pixels + trailer
    head = b"BM" + struct.pack("<IHHI", 14 + len(data), 0, 0,
                               start if offbits is None else offbits)
    with open(path, "wb") as f:
        f.write(head + data)


GREY, WHITE, RED, GREEN, BLUE = (128, 128, 128), (255, 255, 255), (255, 0, 0), (0, 255, 0), (0, 0, 255)

bmp("rle8-delta-eol.bmp", width=6, height=4, depth=8, compression=1, used=5,
    palette=[GREY, WHITE, RED, GREEN, BLUE],
    pixels=bytes([3, 2, 0, 3, 1, 3, 4, 0, 0, 0, 8, 3, 0, 0, 2, 1, 0, 2, 3, 1, 1, 0, 3, 2, 0, 1]))
bmp("rle4-odd-absolute.bmp", width=7, height=2, depth=4, compression=2, used=4,
    palette=[GREY, WHITE, RED, GREEN],
    pixels=bytes([5, 0x12, 0, 3, 0x30, 0x10, 0, 0, 0, 5, 0x12, 0x31, 0x20, 0]))
bmp("rle8-no-eob.bmp", width=3, height=3, depth=8, compression=1, used=2, palette=[RED, BLUE],
    pixels=bytes([3, 1, 0, 0, 0, 3, 0, 1, 1, 0]))
bmp("rle8-huge-refused.bmp", width=30000, height=30000, depth=8, compression=1, used=1,
    palette=[RED], pixels=bytes([0, 1]))
bmp("core-1bit.bmp", header=12, width=9, height=2, depth=1, palette=[WHITE, BLUE],
    pixels=bytes([0xAA, 0x80, 0, 0, 0x55, 0x00, 0, 0]))
bmp("core-8bit-short-palette.bmp", header=12, width=4, height=1, depth=8,
    palette=[RED, GREEN, BLUE], pixels=bytes([2, 1, 0, 3]))
bmp("v4-565.bmp", header=108, width=3, height=1, depth=16, compression=3,
    masks=[0xF800, 0x07E0, 0x001F], pixels=bytes([0, 0xF8, 0xE0, 0x07, 0x1F, 0, 0, 0]))
bmp("v5-rgb-ignores-masks.bmp", header=124, width=1, height=1, depth=16,
    masks=[0xF800, 0x07E0, 0x001F], pixels=bytes([0, 0x7C, 0, 0]))
bmp("h52-32bit.bmp", header=52, width=2, height=1, depth=32, compression=3,
    masks=[0x0000FF00, 0x00FF0000, 0xFF000000], pixels=bytes([0, 1, 2, 3, 0, 4, 5, 6]))
bmp("h56-alpha.bmp", header=56, width=1, height=1, depth=32, compression=3,
    masks=[0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000], pixels=bytes([9, 8, 7, 0x80]))
bmp("alphabitfields.bmp", width=1, height=1, depth=32, compression=6,
    masks=[0x0000FF00, 0x00FF0000, 0xFF000000, 0x000000FF], pixels=bytes([0x80, 1, 2, 3]))
bmp("topdown-24.bmp", width=1, height=-2, pixels=bytes([0, 0, 255, 0, 0, 255, 0, 0]))
bmp("pal1-one-entry.bmp", width=5, height=1, depth=1, used=1, palette=[GREEN],
    pixels=bytes([0xF0, 0, 0, 0]))
bmp("pal8-offbits-zero.bmp", width=1, height=1, depth=8, used=2, palette=[RED, GREEN],
    pixels=bytes([1, 0, 0, 0]), offbits=0)
bmp("pal4-gap.bmp", width=3, height=1, depth=4, used=2, palette=[RED, GREEN],
    pixels=bytes([0xEE] * 8 + [0x01, 0x10, 0, 0]), offbits=14 + 40 + 8 + 8)
bmp("truncated-pixels.bmp", width=4, height=4, depth=24, pixels=bytes(20))
bmp("last-row-unpadded.bmp", width=1, height=2, pixels=bytes([0, 0, 255, 0, 255, 0, 0]))
bmp("bitfields-cut.bmp", width=1, height=1, depth=16, compression=3, masks=[0xF800])
with open("short-13.bmp", "wb") as f:
    f.write(b"BM" + bytes(11))
with open("empty.bmp", "wb") as f:
    pass


# Decompression bombs: run-length files whose stream is far too short to paint the size
# they claim (runs of 255 pixels, then the end of the bitmap), and a header past the pixel
# limit. Each is refused from its headers; the last two mark the edges of what passes.
def runs(stream_bytes, index):
    count = (stream_bytes - 2) // 2
    return bytes([255, index]) * count + bytes([0, 1])


bmp("bomb-rle8-65536x128.bmp", width=65536, height=128, depth=8, compression=1, used=2,
    palette=[GREY, RED], pixels=runs(4000, 1))
bmp("bomb-rle4-65536x128.bmp", width=65536, height=128, depth=4, compression=2, used=2,
    palette=[GREY, RED], pixels=runs(4000, 0x11))
bmp("bomb-rle8-65536x4096.bmp", width=65536, height=4096, depth=8, compression=1, used=2,
    palette=[GREY, RED], pixels=runs(2000, 1))
bmp("bomb-rle8-1025x1024-end.bmp", width=1025, height=1024, depth=8, compression=1, used=2,
    palette=[GREY, RED], pixels=bytes([0, 1]))
bmp("bomb-24bit-4097x4096-header.bmp", width=4097, height=4096, pixels=bytes(12))
bmp("limit-rle8-1024x1024-end.bmp", width=1024, height=1024, depth=8, compression=1, used=2,
    palette=[GREY, RED], pixels=bytes([0, 1]))
