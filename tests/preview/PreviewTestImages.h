// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <array>

#include "image/Raster.h"
#include "skin/ImageSet.h"

namespace plimor::test {

using ImageMember = SkinImage SkinImageSet::*;

// The images the player preview draws from, each with its own number.
inline constexpr std::array<ImageMember, 11> kPreviewImages{
    &SkinImageSet::imgMain,
    &SkinImageSet::titlebar,
    &SkinImageSet::CButtons,
    &SkinImageSet::monoster,
    &SkinImageSet::shufrep,
    &SkinImageSet::volume,
    &SkinImageSet::Posbar,
    &SkinImageSet::imgText,
    &SkinImageSet::imgNumbers,
    &SkinImageSet::imgPlay,
    &SkinImageSet::imgVisColorExample,
};

// The sheets by short names.
inline constexpr ImageMember kMain = &SkinImageSet::imgMain;
inline constexpr ImageMember kTitle = &SkinImageSet::titlebar;
inline constexpr ImageMember kButtons = &SkinImageSet::CButtons;
inline constexpr ImageMember kMonoster = &SkinImageSet::monoster;
inline constexpr ImageMember kShufrep = &SkinImageSet::shufrep;
inline constexpr ImageMember kVolume = &SkinImageSet::volume;
inline constexpr ImageMember kPosbar = &SkinImageSet::Posbar;
inline constexpr ImageMember kText = &SkinImageSet::imgText;
inline constexpr ImageMember kNumbers = &SkinImageSet::imgNumbers;
inline constexpr ImageMember kPlay = &SkinImageSet::imgPlay;
inline constexpr ImageMember kVis = &SkinImageSet::imgVisColorExample;

// A colour that no other pixel of any synthetic image has: the image's number and the
// pixel's position packed into 24 bits, so a sprite taken from a wrong place or sheet
// shows.
constexpr Color uniqueColor(int image, int x, int y) {
    return Color(image + 1) << 18 | Color(y) << 9 | Color(x);
}

// Sheets at the sizes the player reads.
struct SheetSize {
    ImageMember image;
    int width;
    int height;
};
inline constexpr std::array<SheetSize, 11> kSheetSizes{{
    {&SkinImageSet::imgMain, 275, 116},
    {&SkinImageSet::titlebar, 344, 87},
    {&SkinImageSet::CButtons, 136, 36},
    {&SkinImageSet::monoster, 58, 24},
    {&SkinImageSet::shufrep, 92, 85},
    {&SkinImageSet::volume, 68, 433},
    {&SkinImageSet::Posbar, 307, 10},
    {&SkinImageSet::imgText, 155, 18},
    {&SkinImageSet::imgNumbers, 99, 13},
    {&SkinImageSet::imgPlay, 42, 9},
    {&SkinImageSet::imgVisColorExample, 275, 118},
}};

inline int imageNumber(ImageMember image) {
    for (std::size_t i = 0; i < kPreviewImages.size(); ++i) {
        if (kPreviewImages[i] == image) {
            return int(i);
        }
    }
    return -1;
}

inline Raster uniqueRaster(ImageMember image, int width, int height, int depth = 24) {
    Raster r(width, height, depth);
    const int n = imageNumber(image);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            r.setPixel(x, y, uniqueColor(n, x, y));
        }
    }
    return r;
}

inline SkinImageSet syntheticSet() {
    SkinImageSet set;
    for (const SheetSize& s : kSheetSizes) {
        (set.*s.image).raster = uniqueRaster(s.image, s.width, s.height);
    }
    return set;
}

}  // namespace plimor::test
