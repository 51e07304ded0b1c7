#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
"""Writes the seeds of fuzz_picture: small pictures of every format "Load main" reads, in
the layouts a decoder must handle (interlaced, 16-bit, paletted, transparent, progressive,
turned, lossless, several strips, tiles, planes), and the hostile files of the picture reader's tests
(a bitmap under another name, sizes claimed beyond the data, thousands of scans, files cut
short). ImageMagick's convert draws the pictures from patterns made here. Each file begins
with the byte that makes the fuzzer read it under a name of its format: 0 png, 1 jpg,
3 gif, 4 webp, 5 tif, 7 bmp. Run it from this folder; inputs found by fuzzing are kept
beside them under names beginning with "fuzz-"."""
import os
import struct
import subprocess
import tempfile
import zlib

NAME_BYTE = {"png": 0, "jpg": 1, "gif": 3, "webp": 4, "tif": 5, "bmp": 7}


def convert(source, target, *options):
    subprocess.run(["convert", source, *options, target], check=True)


def keep(name, extension, data):
    with open(name, "wb") as f:
        f.write(bytes([NAME_BYTE[extension]]) + data)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(
        ">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


with tempfile.TemporaryDirectory() as work:
    # A 24 x 16 pattern of colours, written as a plain PPM for convert to read.
    pattern = os.path.join(work, "pattern.ppm")
    with open(pattern, "wb") as f:
        f.write(b"P6 24 16 255\n")
        for y in range(16):
            for x in range(24):
                f.write(bytes(((x * 10) & 255, (y * 16) & 255, ((x ^ y) * 20) & 255)))
    made = {}
    for name, target, options in [
        ("png-rgb", "a.png", []),
        ("png-interlaced", "b.png", ["-interlace", "PNG"]),
        ("png-16bit", "c.png", ["PNG48:"]),
        ("png-palette", "d.png", ["-colors", "8", "PNG8:"]),
        ("png-alpha", "e.png", ["-alpha", "set", "-channel", "A", "-evaluate", "set", "50%",
                                "+channel"]),
        ("png-grey", "f.png", ["-colorspace", "Gray", "-depth", "2"]),
        ("jpg-baseline", "a.jpg", ["-quality", "60"]),
        ("jpg-progressive", "b.jpg", ["-quality", "60", "-interlace", "JPEG"]),
        ("jpg-grey", "c.jpg", ["-colorspace", "Gray", "-quality", "50"]),
        ("jpg-turned", "d.jpg", ["-quality", "50", "-orient", "RightTop"]),
        ("jpg-cmyk", "e.jpg", ["-colorspace", "CMYK", "-quality", "50"]),
        ("gif", "a.gif", ["-colors", "16"]),
        ("webp-lossy", "a.webp", ["-quality", "50"]),
        ("webp-lossless", "b.webp", ["-define", "webp:lossless=true"]),
        ("tif-plain", "a.tif", ["-compress", "None"]),
        ("tif-lzw-strips", "b.tif", ["-compress", "LZW", "-define", "tiff:rows-per-strip=4"]),
        ("tif-16bit", "c.tif", ["-depth", "16", "-compress", "Zip"]),
        ("tif-turned", "d.tif", ["-orient", "BottomRight", "-compress", "None"]),
        ("tif-tiled", "e.tif", ["-define", "tiff:tile-geometry=16x16", "-compress", "LZW"]),
        ("tif-16bit-tiled-planar", "f.tif", ["-alpha", "set", "-channel", "A", "-evaluate", "set",
                                             "50%", "+channel", "-depth", "16", "-define",
                                             "tiff:tile-geometry=16x16", "-interlace", "Plane",
                                             "-compress", "Zip"]),
        ("bmp-rgb", "a.bmp", ["BMP3:"]),
    ]:
        out = os.path.join(work, target)
        if options and options[-1].endswith(":"):
            prefix = options.pop()
            convert(pattern, prefix + out, *options)
        else:
            convert(pattern, out, *options)
        data = read(out)
        made[name] = data
        keep(name + "." + target.split(".")[1], target.split(".")[1], data)

    # A bitmap of 8192 x 8192 pixels of run-length data in a few bytes, under a PNG's name.
    head = struct.pack("<IiiHHIIiiII", 40, 8192, 8192, 1, 8, 1, 4, 0, 0, 2, 0)
    table = bytes((0, 0, 0, 0, 255, 255, 255, 0))
    stream = bytes((255, 1, 0, 1))
    body = head + table + stream
    keep("bmp-bomb-named.png", "png", b"BM" + struct.pack("<IHHI", 14 + len(body), 0, 0,
                                                           14 + 40 + 8) + body)

    # Sizes claimed far beyond the data.
    png = bytearray(made["png-rgb"])
    png[16:24] = struct.pack(">II", 8192, 8192)
    png[29:33] = struct.pack(">I", zlib.crc32(bytes(png[12:29])) & 0xFFFFFFFF)
    keep("png-claims-8192.png", "png", bytes(png))
    jpg = bytearray(made["jpg-baseline"])
    at = jpg.find(b"\xff\xc0")
    jpg[at + 5:at + 9] = struct.pack(">HH", 8192, 8192)
    keep("jpg-claims-8192.jpg", "jpg", bytes(jpg))

    # A progressive JPEG with its first scan repeated: 120 scans in all.
    progressive = made["jpg-progressive"]
    sos = progressive.find(b"\xff\xda")
    end = sos + 2
    while not (progressive[end] == 0xFF and progressive[end + 1] not in (0, *range(0xD0, 0xD8))
               and end > sos + 4):
        end += 1
    scan = progressive[sos:end]
    keep("jpg-many-scans.jpg", "jpg", progressive[:end] + scan * 110 + progressive[end:])

    # Files cut short.
    for name in ("png-rgb", "jpg-baseline", "jpg-progressive", "gif", "webp-lossless",
                 "tif-plain"):
        extension = name.split("-")[0]
        keep(name + "-cut." + extension, extension, made[name][: len(made[name]) * 2 // 3])

    # A PNG whose colour profile's name steers a terminal.
    profile = chunk(b"iCCP", b"\x1b]0;owned\x07\0\0" + zlib.compress(b"no profile"))
    keep("png-profile.png", "png", made["png-rgb"][:33] + profile + made["png-rgb"][33:])
