// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "image/Orientation.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace plimor {

// Finds the orientation tag in an Exif block and rearranges a 24-bit raster's pixels to match.
// exifOrientation checks the header, walks the first directory and hands the value to fromTag,
// which turns it into three flags; orient then applies them as mirror, flip and quarter turn. The
// flags are chosen for that fixed order, so changing it in orient would break the values that
// combine a turn with a single mirror or flip.
Orientation Orientation::fromTag(int tag) noexcept {
    switch (tag) {
        case 2:  // mirrored
            return {true, false, false};
        case 3:  // turned half
            return {true, true, false};
        case 4:  // flipped
            return {false, true, false};
        case 5:  // flipped, then turned a quarter
            return {false, true, true};
        case 6:  // turned a quarter clockwise
            return {false, false, true};
        case 7:  // mirrored, then turned a quarter
            return {true, false, true};
        case 8:  // turned three quarters
            return {true, true, true};
        default:
            return {};
    }
}

Orientation exifOrientation(const std::uint8_t* data, std::size_t size) noexcept {
    // "Exif\0\0", then a TIFF header and its first directory.
    constexpr std::size_t kTiff = 6;
    // The 8 bytes after the prefix are the TIFF header, so the reads at offsets 2 and 4 below stay
    // inside the block.
    if (data == nullptr || size < kTiff + 8 || std::memcmp(data, "Exif\0\0", 6) != 0) {
        return {};
    }
    const std::uint8_t* tiff = data + kTiff;
    const std::size_t length = size - kTiff;
    bool little = false;
    if (tiff[0] == 'I' && tiff[1] == 'I') {
        little = true;
    } else if (!(tiff[0] == 'M' && tiff[1] == 'M')) {
        return {};
    }
    // Neither reader checks bounds; the caller must have made sure the bytes exist.
    const auto read16 = [&](std::size_t at) -> unsigned {
        return little ? unsigned(tiff[at]) | unsigned(tiff[at + 1]) << 8
                      : unsigned(tiff[at]) << 8 | unsigned(tiff[at + 1]);
    };
    const auto read32 = [&](std::size_t at) -> std::uint32_t {
        return little ? std::uint32_t(read16(at)) | std::uint32_t(read16(at + 2)) << 16
                      : std::uint32_t(read16(at)) << 16 | std::uint32_t(read16(at + 2));
    };
    if (read16(2) != 42) {
        return {};
    }
    const std::uint32_t directory = read32(4);
    // Offsets count from the TIFF header. Subtracting avoids a sum that could wrap, and 2 bytes
    // are needed for the entry count.
    if (directory > length || length - directory < 2) {
        return {};
    }
    const unsigned entries = read16(directory);
    for (unsigned i = 0; i < entries; ++i) {
        const std::size_t at = std::size_t(directory) + 2 + std::size_t(i) * 12;
        // The count may promise more entries than the block holds; a truncated entry ends the
        // search.
        if (at + 12 > length) {
            break;
        }
        if (read16(at) == 0x0112) {
            const unsigned type = read16(at + 2);
            // Type 3 is a 16-bit value in the first two bytes of the field, so reading 32 bits
            // would misplace it in big-endian data. Type 4 fills the field; another type gives 0,
            // hence upright.
            const unsigned value = type == 3 ? read16(at + 8) : type == 4 ? read32(at + 8) : 0;
            return Orientation::fromTag(int(value));
        }
    }
    return {};
}

Raster orient(Raster picture, const Orientation& orientation) {
    const int width = picture.width();
    const int height = picture.height();
    if (orientation.mirror) {
        for (int y = 0; y < height; ++y) {
            std::uint8_t* row = picture.row(y);
            // The indexes meet in the middle, so the centre pixel of an odd width stays put.
            for (int a = 0, b = width - 1; a < b; ++a, --b) {
                std::swap_ranges(row + 3 * a, row + 3 * a + 3, row + 3 * b);
            }
        }
    }
    if (orientation.flip) {
        for (int a = 0, b = height - 1; a < b; ++a, --b) {
            std::swap_ranges(picture.row(a), picture.row(a) + picture.stride(), picture.row(b));
        }
    }
    if (!orientation.quarter) {
        return picture;
    }
    // Column x of the turned picture is row height - 1 - x of the picture.
    Raster turned(height, width, 24);
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* in = picture.row(y);
        // With a height of 4, row 0 goes to column 3, at byte 9 of each turned row.
        const std::size_t column = std::size_t(height - 1 - y) * 3;
        for (int x = 0; x < width; ++x, in += 3) {
            std::memcpy(turned.row(x) + column, in, 3);
        }
    }
    return turned;
}

}  // namespace plimor
