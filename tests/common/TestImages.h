// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "image/Raster.h"

namespace plimor::test {

// Synthetic images shared by the image tests.

// A colour of the synthetic main image that differs at every pixel of a 275 x 116
// image, so that a shifted copy shows: red = x mod 256, green = y, blue = 16 + x / 256.
inline Color mainColor(int x, int y) {
    return makeColor(x & 0xFF, y, 16 + (x >> 8));
}

// Colours no synthetic main pixel takes (its blue is 16 or 17).
inline constexpr Color kSentinel = 0x00C0FFEE;
inline constexpr Color kGrey = makeColor(128, 128, 128);

inline Raster filled(int width, int height, const std::function<Color(int, int)>& colour,
                     int depth = 24) {
    Raster r(width, height, depth);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            r.setPixel(x, y, colour(x, y));
        }
    }
    return r;
}

inline Raster solid(int width, int height, Color c) {
    return filled(width, height, [c](int, int) { return c; });
}

inline Raster syntheticMain(int width = 275, int height = 116) {
    return filled(width, height, mainColor);
}

// Compares a width x height rectangle of two images pixel by pixel and names the first
// difference.
inline ::testing::AssertionResult sameRect(const Raster& a, int ax, int ay, const Raster& b, int bx,
                                           int by, int width, int height) {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color ca = a.pixel(ax + x, ay + y);
            const Color cb = b.pixel(bx + x, by + y);
            if (ca != cb) {
                return ::testing::AssertionFailure()
                       << "(" << ax + x << ", " << ay + y << ") holds " << std::hex << ca
                       << " but (" << std::dec << bx + x << ", " << by + y << ") holds " << std::hex
                       << cb;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Checks that every pixel of the image satisfies a predicate of its position and colour.
inline ::testing::AssertionResult everyPixel(const Raster& r,
                                             const std::function<bool(int, int, Color)>& ok) {
    for (int y = 0; y < r.height(); ++y) {
        for (int x = 0; x < r.width(); ++x) {
            if (!ok(x, y, r.pixel(x, y))) {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") holds " << std::hex << r.pixel(x, y);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace plimor::test
