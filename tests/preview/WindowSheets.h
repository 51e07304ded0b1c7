// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The sheets of the equaliser, the playlist and the balance in colours of their own, and
// the states and the font the tests of those windows draw them with.
#pragma once

#include <string_view>
#include <tuple>

#include "image/Raster.h"
#include "player/PlayerWindows.h"
#include "skin/ImageSet.h"
#include "tests/preview/PreviewTestImages.h"

namespace plimor::test {

inline constexpr ImageMember kEq = &SkinImageSet::eqmain;
inline constexpr ImageMember kEqEx = &SkinImageSet::eq_ex;
inline constexpr ImageMember kPl = &SkinImageSet::pledit;
inline constexpr ImageMember kBal = &SkinImageSet::balance;

// The sheets of the other windows in colours of their own (numbers after the main
// window's images).
inline SkinImageSet windowSheets() {
    SkinImageSet set = syntheticSet();
    int n = int(kPreviewImages.size());
    for (const auto& [member, w, h] : {std::tuple{kEq, 275, 315}, std::tuple{kEqEx, 275, 56},
                                       std::tuple{kPl, 280, 186}, std::tuple{kBal, 68, 433}}) {
        Raster r(w, h, 24);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                r.setPixel(x, y, uniqueColor(n, x, y));
            }
        }
        (set.*member).raster = std::move(r);
        ++n;
    }
    return set;
}

// Every band flat except where a case sets it.
inline EqualizerState flat() {
    EqualizerState eq;
    eq.sliders.fill(50);
    return eq;
}

// A font of boxes: every character a 4 x 7 block of full coverage, so that where the
// text lies shows in the text's colour.
inline TextMask boxFont(std::string_view text) {
    TextMask m;
    m.width = 4 * int(text.size());
    m.height = 7;
    m.coverage.assign(std::size_t(m.width * m.height), 255);
    return m;
}

}  // namespace plimor::test
