// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <cstddef>
#include <cstdint>

#include "image/Raster.h"

namespace plimor {

// How a picture's pixels are turned to stand upright, as its orientation tag says: mirrored
// (left to right), flipped (top to bottom), then turned a quarter clockwise, in this order.
struct Orientation {
    bool mirror = false;
    bool flip = false;
    bool quarter = false;

    bool upright() const noexcept { return !mirror && !flip && !quarter; }
    // The turn for an Exif or TIFF orientation value (1 to 8); upright for any other.
    static Orientation fromTag(int tag) noexcept;
    friend bool operator==(const Orientation&, const Orientation&) = default;
};

// The orientation an Exif block gives (an APP1 marker's contents, beginning "Exif\0\0");
// upright when it gives none or cannot be read.
Orientation exifOrientation(const std::uint8_t* data, std::size_t size) noexcept;

// The 24-bit raster turned upright.
Raster orient(Raster picture, const Orientation& orientation);

}  // namespace plimor
