#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "CompleteSkin.h"
#include "Raster.h"

namespace plimor::test {

// A main picture that differs at every pixel, so that a shifted copy shows:
// red = x mod 256, green = y, blue = 16 + x / 256.
inline Color mainColor(int x, int y) {
    return makeColor(x & 0xFF, y, 16 + (x >> 8));
}

// A volume sheet that differs at every pixel, and from every main pixel by its blue:
// red = x, green = y mod 256, blue = 200 + y / 256.
inline Color volumeColor(int x, int y) {
    return makeColor(x, y & 0xFF, 200 + (y >> 8));
}

inline Raster filled(int width, int height, const std::function<Color(int, int)>& colour) {
    Raster r(width, height, 24);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            r.setPixel(x, y, colour(x, y));
        }
    }
    return r;
}

// A set with the synthetic main picture and volume sheet and no masks: composition alone.
inline SkinImageSet syntheticSet() {
    SkinImageSet s;
    s.imgMain.raster = filled(275, 116, mainColor);
    s.volume.raster = filled(68, 433, volumeColor);
    return s;
}

// Compares a width x height rectangle of two images and names the first difference.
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

// The sum of the channel differences of two colours.
inline int channelDistance(Color a, Color b) {
    auto d = [](int u, int v) { return u > v ? u - v : v - u; };
    return d(redOf(a), redOf(b)) + d(greenOf(a), greenOf(b)) + d(blueOf(a), blueOf(b));
}

}  // namespace plimor::test
