// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "image/Raster.h"
#include "skin/ImageSet.h"

namespace plimor::test {

// The two colours of the built-in glyph sheets and the play sheet's three lamp colours.
inline constexpr Color kSheetBack = makeColor(8, 8, 168);
inline constexpr Color kGreenLamp = makeColor(24, 66, 41);
inline constexpr Color kDarkRedLamp = makeColor(90, 16, 0);
inline constexpr Color kRedLamp = makeColor(255, 41, 41);

inline constexpr Color kYellow = makeColor(255, 255, 0);
inline constexpr Color kGreen = makeColor(0, 255, 0);
inline constexpr Color kBlue = makeColor(0, 0, 255);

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

// A main picture whose every pixel differs from its neighbours and from the colours the
// tests paint with (blue is always 77).
inline Color mainColor(int x, int y) {
    return makeColor(x, y, 77);
}
inline Raster syntheticMain(int width = 275, int height = 116) {
    return filled(width, height, mainColor);
}

// Glyph sheets laid out like the built-in ones, only smaller: background everywhere,
// white glyph strokes in column 0 from row 1 down (the text and numbers key 2 pixel is
// (0, 1)) and a few more strokes; the play sheet has its white key at (4, 0) and three
// 3 x 3 lamps.
inline Raster textLikeSheet(int width = 12, int height = 6) {
    return filled(width, height, [](int x, int y) {
        const bool stroke = (x == 0 && y >= 1) || (x == 3 && y == 2) || (x == 7 && y >= 3);
        return stroke ? kWhite : kSheetBack;
    });
}
inline Raster playLikeSheet() {
    return filled(14, 9, [](int x, int y) {
        if (x >= 11 && y < 3) {
            return kGreenLamp;
        }
        if (x >= 11 && y >= 6) {
            return kRedLamp;
        }
        if (x >= 8 && x < 11 && y >= 6) {
            return kDarkRedLamp;
        }
        const bool triangle = x >= 4 && x <= 6 && y <= x - 4 + 2;
        return triangle ? kWhite : kSheetBack;
    });
}

// An image set with the synthetic main picture and glyph sheets.
inline SkinImageSet syntheticImages() {
    SkinImageSet images;
    images.imgMain.raster = syntheticMain();
    images.imgText.raster = textLikeSheet();
    images.imgNumbers.raster = textLikeSheet(9, 5);
    images.imgPlay.raster = playLikeSheet();
    return images;
}

// How many pixels of the image have the colour.
inline int countColor(const Raster& image, Color c) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            n += image.pixel(x, y) == c ? 1 : 0;
        }
    }
    return n;
}

// A fresh empty folder, removed with everything in it at the end of the test.
class TempDir {
  public:
    TempDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "plimor-viscolor-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot make a temporary folder";
        }
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

}  // namespace plimor::test
