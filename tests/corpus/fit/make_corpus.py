#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
"""Writes the seeds of fuzz_fit: a picture's width, height and depth (a byte each; the
side is 1 + byte * byte / 128 pixels, the depth one of 24, 32, 8, 16, 4, 1), then frame moves
of three bytes each (0 move, 1 scale, 2 centre on, 3 a frame given as it is). Run it from
this folder; inputs found by fuzzing are kept beside them under names beginning with
"fuzz-"."""

SEEDS = {
    # About the main window's size (274 x 117).
    "near-size.bin": bytes([187, 122, 0, 0, 10, 246, 1, 20, 0]),
    # A wide and a tall picture, 24 and 32 bits, moved to every edge and scaled.
    "wide-24.bin": bytes([200, 40, 0, 0, 127, 127, 0, 128, 128, 1, 100, 0, 1, 156, 0]),
    "tall-32.bin": bytes([40, 200, 1, 0, 0, 127, 1, 60, 0, 2, 255, 255, 2, 0, 0]),
    # Paletted, 16-bit (with masks) and one-bit pictures read through their depth.
    "paletted-8.bin": bytes([120, 90, 2, 2, 128, 128, 1, 200, 0, 255]),
    "masks-16.bin": bytes([150, 70, 11, 0, 3, 3, 3, 1, 2, 3, 4]),
    "one-bit.bin": bytes([255, 255, 5, 1, 128, 0, 0, 127, 127]),
    # Tiny pictures and frames given beyond them.
    "one-pixel.bin": bytes([0, 0, 0, 3, 5, 5, 3, 255, 255]),
    "thin.bin": bytes([255, 0, 1, 3, 0, 0, 0, 200, 200]),
}

for name, data in SEEDS.items():
    with open(name, "wb") as f:
        f.write(data)
