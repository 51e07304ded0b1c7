// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// Builds BMP files field by field, so that a test can state exactly which field of an
// otherwise sound file is odd or damaged.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "image/Color.h"

namespace plimor::test {

struct BmpBuilder {
    std::uint32_t headerSize = 40;  // 12 writes the core header with 16-bit sizes
    std::int32_t width = 1;
    std::int32_t height = 1;
    std::uint16_t planes = 1;
    std::uint16_t depth = 24;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
    // Written inside headers of 52 bytes or more, else straight after the header.
    std::vector<std::uint32_t> masks;
    std::vector<Color> palette;
    std::vector<std::uint8_t> pixels;       // the pixel data exactly as stored
    std::optional<std::uint32_t> offBits;   // default: straight after the palette
    std::optional<std::uint32_t> fileSize;  // default: the real size

    std::vector<std::uint8_t> bytes() const {
        std::vector<std::uint8_t> out;
        auto put16 = [&](std::uint32_t v) {
            out.push_back(std::uint8_t(v));
            out.push_back(std::uint8_t(v >> 8));
        };
        auto put32 = [&](std::uint32_t v) {
            put16(v & 0xFFFF);
            put16(v >> 16);
        };
        const bool core = headerSize == 12;
        const std::size_t entry = core ? 3 : 4;
        const std::size_t masksAfter = headerSize < 52 ? masks.size() * 4 : 0;
        const std::size_t start = 14 + headerSize + masksAfter + palette.size() * entry;
        const std::size_t total = start + pixels.size();
        out.push_back('B');
        out.push_back('M');
        put32(fileSize.value_or(std::uint32_t(total)));
        put32(0);
        put32(offBits.value_or(std::uint32_t(start)));
        put32(headerSize);
        if (core) {
            put16(std::uint32_t(width));
            put16(std::uint32_t(height));
            put16(planes);
            put16(depth);
        } else {
            put32(std::uint32_t(width));
            put32(std::uint32_t(height));
            put16(planes);
            put16(depth);
            put32(compression);
            put32(std::uint32_t(pixels.size()));
            put32(2835);
            put32(2835);
            put32(colorsUsed);
            put32(0);
            std::size_t field = 0;
            while (out.size() < 14 + headerSize) {
                // Masks first, then the rest of a V4/V5 header as zeros.
                put32(field < masks.size() && headerSize >= 52 ? masks[field] : 0);
                ++field;
            }
            out.resize(14 + headerSize);
            if (headerSize < 52) {
                for (const std::uint32_t m : masks) {
                    put32(m);
                }
            }
        }
        for (const Color c : palette) {
            out.push_back(std::uint8_t(blueOf(c)));
            out.push_back(std::uint8_t(greenOf(c)));
            out.push_back(std::uint8_t(redOf(c)));
            if (!core) {
                out.push_back(0);
            }
        }
        out.insert(out.end(), pixels.begin(), pixels.end());
        return out;
    }
};

// A run-length file (RLE8, or RLE4 with depth 4) that claims width x height pixels with a
// stream of streamBytes bytes: runs of 255 pixels of colour 1, then the end of the bitmap.
// A stream far too short for the size it claims is what a decompression bomb is made of.
inline std::vector<std::uint8_t> rleFile(std::int32_t width, std::int32_t height,
                                         std::size_t streamBytes, std::uint16_t depth = 8) {
    BmpBuilder f;
    f.width = width;
    f.height = height;
    f.depth = depth;
    f.compression = depth == 4 ? 2 : 1;
    f.palette = {makeColor(0, 0, 0), makeColor(200, 40, 90)};
    f.colorsUsed = 2;
    f.pixels.reserve(streamBytes);
    while (f.pixels.size() + 4 <= streamBytes) {
        f.pixels.insert(f.pixels.end(), {255, std::uint8_t(depth == 4 ? 0x11 : 1)});
    }
    f.pixels.insert(f.pixels.end(), {0, 1});
    f.pixels.resize(std::max<std::size_t>(streamBytes, 2), 0);
    return f.bytes();
}

}  // namespace plimor::test
