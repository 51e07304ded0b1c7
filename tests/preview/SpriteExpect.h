// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <gtest/gtest.h>

#include "image/Raster.h"
#include "player/PlayerPreview.h"
#include "tests/preview/PreviewTestImages.h"

namespace plimor::test {

// One sprite expected on a drawn window: the window rectangle must equal the sheet's
// rectangle of the same size starting at (sx, sy). `what` names it in a failure.
struct SpriteExpect {
    SpriteExpect(Rect window, ImageMember sheet, int sx, int sy)
        : window(window), sheet(sheet), sx(sx), sy(sy) {}
    SpriteExpect(const char* what, Rect window, ImageMember sheet, int sx, int sy)
        : what(what), window(window), sheet(sheet), sx(sx), sy(sy) {}

    const char* what = "";
    Rect window;
    ImageMember sheet;
    int sx;
    int sy;
};

// Every pixel of the sprite as expected. A rectangle that reaches past its sheet fails
// too: the expectation itself is wrong then.
inline ::testing::AssertionResult matches(const Raster& out, const SkinImageSet& set,
                                          const SpriteExpect& e) {
    const Raster& sheet = (set.*e.sheet).raster;
    for (int y = 0; y < e.window.height; ++y) {
        for (int x = 0; x < e.window.width; ++x) {
            const Color got = out.pixel(e.window.x + x, e.window.y + y);
            const Color want = sheet.pixel(e.sx + x, e.sy + y);
            if (got != want || want == kInvalidColor) {
                ::testing::AssertionResult failure = ::testing::AssertionFailure();
                if (*e.what != '\0') {
                    failure << e.what << ": ";
                }
                return failure << "window (" << e.window.x + x << ", " << e.window.y + y
                               << ") holds " << std::hex << got << ", want " << want << std::dec
                               << " from sheet (" << e.sx + x << ", " << e.sy + y << ")";
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace plimor::test
