// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// Small synthetic images for the raster and codec tests.
#include <array>
#include <vector>

#include "image/Raster.h"

namespace plimor::test {

inline constexpr std::array<int, 6> kDepths = {1, 4, 8, 16, 24, 32};

// A palette of 2^depth distinct colours beginning with black and white.
inline std::vector<Color> standardPalette(int depth) {
    const int count = 1 << depth;
    std::vector<Color> palette(std::size_t(count), kBlack);
    if (count > 1) {
        palette[1] = kWhite;
    }
    for (int i = 2; i < count; ++i) {
        palette[std::size_t(i)] = makeColor(i * 37 + 11, i * 91 + 3, 255 - i);
    }
    return palette;
}

// The image with the standard palette when it is paletted.
inline Raster withStandardPalette(Raster image) {
    if (image.depth() <= 8) {
        image.setPalette(standardPalette(image.depth()));
    }
    return image;
}

// An image whose neighbouring pixels differ, so that misplaced pixels show.
inline Raster patterned(int width, int height, int depth) {
    Raster image = withStandardPalette(Raster(width, height, depth));
    const int colours = depth <= 8 ? 1 << depth : 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (colours > 0) {
                image.setPixel(x, y, image.palette()[std::size_t((x * 7 + y * 13) % colours)]);
            } else {
                image.setPixel(x, y, makeColor(x * 9 + y, y * 11 + 5, x ^ (y * 3)));
            }
        }
    }
    return image;
}

inline const Color kGrey = makeColor(128, 128, 128);
inline const Color kRed = makeColor(255, 0, 0);
inline const Color kGreen = makeColor(0, 255, 0);
inline const Color kBlue = makeColor(0, 0, 255);

// Whether every row's padding bytes are zero (readers must set every byte).
inline bool paddingIsZero(const Raster& image) {
    const std::size_t used = (std::size_t(image.width()) * std::size_t(image.depth()) + 7) / 8;
    for (int y = 0; y < image.height(); ++y) {
        for (std::size_t i = used; i < image.stride(); ++i) {
            if (image.row(y)[i] != 0) {
                return false;
            }
        }
    }
    return true;
}

// The colours of row y, from the left.
inline std::vector<Color> rowOf(const Raster& image, int y) {
    std::vector<Color> row;
    for (int x = 0; x < image.width(); ++x) {
        row.push_back(image.pixel(x, y));
    }
    return row;
}

}  // namespace plimor::test
