// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Extraction and composition on a synthetic main image whose every pixel has its own
// colour, so that any wrong offset, size or order shows in the sheets.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "skin/Pipeline.h"
#include "tests/common/TestImages.h"

namespace plimor {
namespace {

using test::kGrey;
using test::kSentinel;
using test::mainColor;

// A set as the program starts with a synthetic main image and grey sheets of the
// built-in sizes; regions, CButtons, monoster and shufrep empty.
SkinImageSet startSet(Raster main = test::syntheticMain()) {
    SkinImageSet s;
    s.imgMain.raster = std::move(main);
    s.titlebar.raster = test::solid(344, 87, kGrey);
    s.volume.raster = test::solid(68, 433, kGrey);
    s.Posbar.raster = test::solid(307, 10, kGrey);
    return s;
}

struct RegionCase {
    const char* name;
    ImageMember image;
    int x, y, width, height;
};

// The regions with their rectangles in the main image.
const RegionCase kRegionCases[] = {
    {"imgButtons", &SkinImageSet::imgButtons, 16, 88, 114, 18},
    {"imgEject", &SkinImageSet::imgEject, 136, 89, 22, 16},
    {"imgTitle", &SkinImageSet::imgTitle, 0, 0, 275, 15},
    {"imgMono", &SkinImageSet::imgMono, 212, 41, 29, 12},
    {"imgSter", &SkinImageSet::imgSter, 239, 41, 29, 12},
    {"imgShuffle", &SkinImageSet::imgShuffle, 164, 89, 47, 15},
    {"imgReplay", &SkinImageSet::imgReplay, 210, 89, 28, 15},
    {"imgEQ", &SkinImageSet::imgEQ, 219, 58, 46, 12},
    {"imgVolume", &SkinImageSet::imgVolume, 107, 57, 68, 15},
    {"imgMenu", &SkinImageSet::imgMenu, 10, 22, 8, 43},
    {"imgPosbar", &SkinImageSet::imgPosbar, 16, 72, 250, 10},
};

TEST(Extraction, CutsEachRegionAtItsPlaceAndSize) {
    SkinImageSet s = startSet();
    extractRegions(s);
    for (const RegionCase& r : kRegionCases) {
        SCOPED_TRACE(r.name);
        const Raster& img = (s.*r.image).raster;
        ASSERT_EQ(img.width(), r.width);
        ASSERT_EQ(img.height(), r.height);
        EXPECT_EQ(img.pixel(0, 0), mainColor(r.x, r.y));
        EXPECT_EQ(img.pixel(r.width - 1, r.height - 1),
                  mainColor(r.x + r.width - 1, r.y + r.height - 1));
        EXPECT_TRUE(test::sameRect(img, 0, 0, s.imgMain.raster, r.x, r.y, r.width, r.height));
    }
    // Columns 239 and 240 go into both indicators.
    EXPECT_TRUE(test::sameRect(s.imgMono.raster, 27, 0, s.imgSter.raster, 0, 0, 2, 12));
}

TEST(Extraction, SmallMainLeavesTheRestOfEachRegionAsItWas) {
    // First extraction from a 100 x 50 main: what lies beyond it stays blank white.
    SkinImageSet s = startSet(test::syntheticMain(100, 50));
    extractRegions(s);
    for (const RegionCase& r : kRegionCases) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ((s.*r.image).raster.width(), r.width);
        EXPECT_EQ((s.*r.image).raster.height(), r.height);
    }
    const Raster& title = s.imgTitle.raster;
    EXPECT_TRUE(test::sameRect(title, 0, 0, s.imgMain.raster, 0, 0, 100, 15));
    EXPECT_TRUE(
        test::everyPixel(title, [](int x, int, Color c) { return x < 100 || c == kWhite; }));
    const Raster& menu = s.imgMenu.raster;  // rows 22 to 49 of the main image, then white
    EXPECT_TRUE(test::sameRect(menu, 0, 0, s.imgMain.raster, 10, 22, 8, 28));
    EXPECT_TRUE(test::everyPixel(menu, [](int, int y, Color c) { return y < 28 || c == kWhite; }));
    EXPECT_TRUE(
        test::everyPixel(s.imgButtons.raster, [](int, int, Color c) { return c == kWhite; }));

    // A later small main leaves the earlier main's pixels beyond it.
    SkinImageSet t = startSet();
    extractRegions(t);
    const Raster before = t.imgTitle.raster;
    t.imgMain.raster = test::solid(100, 50, kSentinel);
    extractRegions(t);
    EXPECT_TRUE(test::everyPixel(t.imgTitle.raster, [&](int x, int y, Color c) {
        return c == (x < 100 ? kSentinel : before.pixel(x, y));
    }));
}

TEST(Extraction, EmptyMainDrawsNothing) {
    // Regions that were filled keep their pixels.
    SkinImageSet s = startSet();
    extractRegions(s);
    const Raster buttons = s.imgButtons.raster;
    s.imgMain.raster = Raster();
    extractRegions(s);
    EXPECT_EQ(s.imgButtons.raster, buttons);

    // Regions still empty come into being blank white, at their controls' sizes.
    SkinImageSet fresh;
    extractRegions(fresh);
    for (const RegionCase& r : kRegionCases) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ((fresh.*r.image).raster, Raster::blank(r.width, r.height));
    }
}

// Where composition puts main pixels into each sheet of the start sizes, written out
// cell by cell; nullopt where it draws nothing.
std::optional<Color> composedPixel(ImageMember sheet, int x, int y) {
    auto main = [](int mx, int my) { return std::optional<Color>(mainColor(mx, my)); };
    if (sheet == &SkinImageSet::volume) {
        return y < 420 ? main(107 + x, 57 + y % 15) : std::nullopt;
    }
    if (sheet == &SkinImageSet::CButtons) {
        if (x < 114) {
            return main(16 + x, 88 + y % 18);
        }
        return y < 32 ? main(136 + x - 114, 89 + y % 16) : std::nullopt;
    }
    if (sheet == &SkinImageSet::monoster) {  // stereo left, mono right
        return x < 29 ? main(239 + x, 41 + y % 12) : main(212 + x - 29, 41 + y % 12);
    }
    if (sheet == &SkinImageSet::shufrep) {
        if (y < 60) {
            if (x < 28) {
                return main(210 + x, 89 + y % 15);
            }
            return x < 75 ? main(164 + x - 28, 89 + y % 15) : std::nullopt;
        }
        return y == 60 ? std::nullopt : main(219 + x % 46, 58 + (y - 61) % 12);
    }
    if (sheet == &SkinImageSet::titlebar) {
        if (x >= 27 && x <= 301 && y <= 56) {
            const int titleRow = y < 15 ? y : y < 29 ? y - 15 : y < 42 ? y - 29 : y - 42;
            return main(x - 27, titleRow);
        }
        if (x >= 304 && x <= 319 && y <= 42) {
            return main(10 + (x - 304) % 8, 22 + y);
        }
        if (x < 27 && y < 36) {
            // Cell columns 0, 9, 18 by cell rows 0, 9, 18, 27.
            const int squares[4][3] = {
                {6, 244, 264}, {6, 244, 264}, {254, 254, -1}, {254, 254, -1}};
            const int sx = squares[y / 9][x / 9];
            return sx < 0 ? std::nullopt : main(sx + x % 9, 3 + y % 9);
        }
        return std::nullopt;
    }
    if (sheet == &SkinImageSet::Posbar) {
        return x < 250 ? main(16 + x, 72 + y) : std::nullopt;
    }
    return std::nullopt;
}

struct SheetCase {
    const char* name;
    ImageMember sheet;
    int width, height;
};

const SheetCase kSheetCases[] = {
    {"volume", &SkinImageSet::volume, 68, 433},     {"CButtons", &SkinImageSet::CButtons, 136, 36},
    {"monoster", &SkinImageSet::monoster, 58, 24},  {"shufrep", &SkinImageSet::shufrep, 92, 85},
    {"titlebar", &SkinImageSet::titlebar, 344, 87}, {"Posbar", &SkinImageSet::Posbar, 307, 10},
};

TEST(Composition, DrawsEveryCoveredPixelAndLeavesTheRest) {
    SkinImageSet s = startSet();
    for (const SheetCase& c : kSheetCases) {
        (s.*c.sheet).raster = test::solid(c.width, c.height, kSentinel);
    }
    extractRegions(s);
    composeSheets(s);
    for (const SheetCase& c : kSheetCases) {
        SCOPED_TRACE(c.name);
        const Raster& r = (s.*c.sheet).raster;
        ASSERT_EQ(r.width(), c.width);
        ASSERT_EQ(r.height(), c.height);
        EXPECT_TRUE(test::everyPixel(r, [&](int x, int y, Color got) {
            return got == composedPixel(c.sheet, x, y).value_or(kSentinel);
        }));
    }
}

TEST(Composition, LaterTitleCopiesWinWhereTheyOverlap) {
    SkinImageSet s = startSet();
    extractRegions(s);
    composeSheets(s);
    const Raster& tb = s.titlebar.raster;
    const Raster& main = s.imgMain.raster;
    EXPECT_TRUE(test::sameRect(tb, 27, 29, main, 0, 0, 275, 1));
    EXPECT_TRUE(test::sameRect(tb, 27, 42, main, 0, 0, 275, 2));
    EXPECT_TRUE(test::sameRect(tb, 27, 28, main, 0, 13, 275, 1));  // second copy, cut at 29
    EXPECT_TRUE(test::sameRect(tb, 27, 41, main, 0, 12, 275, 1));  // third copy, cut at 42
    EXPECT_TRUE(test::sameRect(tb, 27, 56, main, 0, 14, 275, 1));
}

TEST(Composition, MonosterHoldsStereoLeftAndMonoRight) {
    SkinImageSet s = startSet();
    extractRegions(s);
    composeSheets(s);
    for (int row : {0, 12}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(test::sameRect(s.monoster.raster, 0, row, s.imgMain.raster, 239, 41, 29, 12));
        EXPECT_TRUE(test::sameRect(s.monoster.raster, 29, row, s.imgMain.raster, 212, 41, 29, 12));
    }
}

TEST(Composition, NewSheetsStayWhiteWhereNothingIsDrawn) {
    SkinImageSet s = startSet();
    extractRegions(s);
    composeSheets(s);
    EXPECT_TRUE(test::everyPixel(s.shufrep.raster, [](int x, int y, Color c) {
        const bool uncovered = (x >= 75 && y < 60) || y == 60;
        return uncovered == (c == kWhite);
    }));
    EXPECT_TRUE(test::everyPixel(s.CButtons.raster, [](int x, int y, Color c) {
        return (x >= 114 && y >= 32) == (c == kWhite);
    }));
}

TEST(Composition, BeforeExtractionDrawsOnlyTheTitleCells) {
    SkinImageSet s = startSet();
    composeSheets(s);
    EXPECT_EQ(s.CButtons.raster, Raster::blank(136, 36));
    EXPECT_EQ(s.monoster.raster, Raster::blank(58, 24));
    EXPECT_EQ(s.shufrep.raster, Raster::blank(92, 85));
    EXPECT_EQ(s.volume.raster, test::solid(68, 433, kGrey));
    EXPECT_EQ(s.Posbar.raster, test::solid(307, 10, kGrey));
    EXPECT_TRUE(test::everyPixel(s.titlebar.raster, [](int x, int y, Color c) {
        const bool cell = x < 27 && y < 36 && !(x >= 18 && y >= 18);
        return cell ? c == composedPixel(&SkinImageSet::titlebar, x, y) : c == kGrey;
    }));
    for (const RegionCase& r : kRegionCases) {
        EXPECT_TRUE((s.*r.image).empty()) << r.name;
    }

    // The extraction that follows still gives every region its control's size.
    extractRegions(s);
    for (const RegionCase& r : kRegionCases) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ((s.*r.image).raster.width(), r.width);
        EXPECT_EQ((s.*r.image).raster.height(), r.height);
    }
}

TEST(Composition, TemplateSheetsOfOtherSizesKeepTheirSizes) {
    SkinImageSet s = startSet();
    s.volume.raster = test::solid(30, 100, kSentinel);  // smaller than the drawings
    s.titlebar.raster = test::solid(20, 20, kSentinel);
    s.Posbar.raster = test::solid(320, 12, kSentinel);  // larger
    extractRegions(s);
    composeSheets(s);
    EXPECT_TRUE(test::everyPixel(s.volume.raster, [](int x, int y, Color c) {
        return c == composedPixel(&SkinImageSet::volume, x, y);
    }));
    EXPECT_TRUE(test::everyPixel(s.titlebar.raster, [](int x, int y, Color c) {
        return c == composedPixel(&SkinImageSet::titlebar, x, y).value_or(kSentinel);
    }));
    EXPECT_TRUE(test::everyPixel(s.Posbar.raster, [](int x, int y, Color c) {
        return c == (y < 10 ? composedPixel(&SkinImageSet::Posbar, x, y).value_or(kSentinel)
                            : kSentinel);
    }));
    EXPECT_EQ(s.volume.raster.width(), 30);
    EXPECT_EQ(s.titlebar.raster.height(), 20);
    EXPECT_EQ(s.Posbar.raster.width(), 320);
}

TEST(Composition, TitleCellsOutsideASmallMainKeepTheSheetPixels) {
    // A 250 x 10 main: the squares at x 244 and 264 lie partly or wholly beyond it, and
    // rows 10 and 11 of every square too.
    SkinImageSet s = startSet(test::syntheticMain(250, 10));
    composeSheets(s);
    const Raster& tb = s.titlebar.raster;
    EXPECT_EQ(tb.pixel(9, 0), mainColor(244, 3));
    EXPECT_EQ(tb.pixel(14, 6), mainColor(249, 9));
    EXPECT_EQ(tb.pixel(15, 0), kGrey);  // x 250 of the main
    EXPECT_EQ(tb.pixel(9, 7), kGrey);   // y 10 of the main
    EXPECT_EQ(tb.pixel(18, 0), kGrey);  // the square at 264
    EXPECT_EQ(tb.pixel(0, 0), mainColor(6, 3));
}

TEST(Composition, NonTwentyFourBitImagesAreDrawnThroughTheirDepth) {
    // An 8-bit main with a grey ramp palette and a 16-bit volume template.
    Raster main(275, 116, 8);
    std::vector<Color> palette;
    for (int i = 0; i < 256; ++i) {
        palette.push_back(makeColor(i, i, i));
    }
    main.setPalette(palette);
    for (int y = 0; y < 116; ++y) {
        for (int x = 0; x < 275; ++x) {
            main.setPixel(x, y, makeColor((x + y) & 0xFF, (x + y) & 0xFF, (x + y) & 0xFF));
        }
    }
    SkinImageSet s = startSet(main);
    s.volume.raster = Raster(68, 433, 16);
    extractRegions(s);
    composeSheets(s);
    EXPECT_TRUE(test::sameRect(s.imgButtons.raster, 0, 0, main, 16, 88, 114, 18));
    EXPECT_EQ(s.volume.raster.depth(), 16);
    // 5 bits per channel: (107 + 57) = 164 = 0b10100100 keeps 0b10100, widened to 165.
    EXPECT_EQ(s.volume.raster.pixel(0, 0), makeColor(165, 165, 165));
}

}  // namespace
}  // namespace plimor
