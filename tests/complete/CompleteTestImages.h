// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include "image/Raster.h"
#include "skin/CompleteSkin.h"
#include "tests/common/TestImages.h"

namespace plimor::test {

// A volume sheet that differs at every pixel, and from every main pixel by its blue:
// red = x, green = y mod 256, blue = 200 + y / 256.
inline Color volumeColor(int x, int y) {
    return makeColor(x, y & 0xFF, 200 + (y >> 8));
}

// A set with the synthetic main picture and volume sheet and no masks: composition alone.
inline SkinImageSet syntheticSet() {
    SkinImageSet s;
    s.imgMain.raster = filled(275, 116, mainColor);
    s.volume.raster = filled(68, 433, volumeColor);
    return s;
}

// The sum of the channel differences of two colours.
inline int channelDistance(Color a, Color b) {
    auto d = [](int u, int v) { return u > v ? u - v : v - u; };
    return d(redOf(a), redOf(b)) + d(greenOf(a), greenOf(b)) + d(blueOf(a), blueOf(b));
}

}  // namespace plimor::test
