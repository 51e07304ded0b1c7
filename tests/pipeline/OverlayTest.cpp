// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The mask overlay: key colour, extent, and its agreement with the pixel-by-pixel rule
// on every depth; and the whole regeneration repeated.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "document/SkinDocument.h"
#include "skin/Pipeline.h"
#include "tests/common/TestImages.h"

namespace plimor {
namespace {

using test::kSentinel;

constexpr Color kRed = makeColor(255, 0, 0);
constexpr Color kYellow = makeColor(243, 255, 17);

// The overlay as the rule states it: the key read once at the mask's bottom-left, then
// column by column over the target's extent, every differing mask read written.
void overlayByDefinition(Raster& target, const Raster& mask) {
    const Color key = mask.pixel(0, mask.height() - 1);
    for (int x = 0; x < target.width(); ++x) {
        for (int y = 0; y < target.height(); ++y) {
            const Color c = mask.pixel(x, y);
            if (c != key) {
                target.setPixel(x, y, c);
            }
        }
    }
}

// A mask of the given key with a few symbol pixels of other colours.
Raster symbolMask(int width, int height, Color key) {
    return test::filled(width, height, [key](int x, int y) {
        if ((x * 7 + y * 3) % 11 == 0) {
            return kWhite;
        }
        if ((x + 2 * y) % 13 == 0) {
            return kYellow;
        }
        return key;
    });
}

TEST(Overlay, SmallerMaskBlackensTheTargetBeyondIt) {
    Raster target = test::solid(344, 87, kSentinel);
    const Raster mask = symbolMask(300, 80, kBlack);
    overlayMask(target, mask);
    EXPECT_TRUE(test::everyPixel(target, [&](int x, int y, Color c) {
        if (x >= 300 || y >= 80) {
            return c == kBlack;
        }
        const Color m = mask.pixel(x, y);
        return c == (m == kBlack ? kSentinel : m);
    }));
}

TEST(Overlay, LargerMaskTakesItsKeyFromItsOwnCorner) {
    // The mask's bottom-left (0, 19), yellow, lies outside the 10 x 10 target, whose own
    // bottom-left (0, 9) lies over red. Over the target the mask is red on the left half
    // and yellow on the right.
    Raster mask =
        test::filled(20, 20, [](int x, int y) { return y >= 10 || x >= 5 ? kYellow : kRed; });
    Raster target = test::solid(10, 10, kSentinel);
    overlayMask(target, mask);
    EXPECT_TRUE(test::everyPixel(
        target, [](int x, int, Color c) { return c == (x < 5 ? kRed : kSentinel); }));
}

TEST(Overlay, WhiteKeyLaysTheBlackPixels) {
    const Raster mask =
        test::filled(12, 6, [](int x, int y) { return (x + y) % 3 == 0 ? kBlack : kWhite; });
    ASSERT_EQ(mask.pixel(0, 5), kWhite);
    Raster target = test::solid(12, 6, kSentinel);
    overlayMask(target, mask);
    EXPECT_TRUE(test::everyPixel(target, [](int x, int y, Color c) {
        return c == ((x + y) % 3 == 0 ? kBlack : kSentinel);
    }));
}

TEST(Overlay, KeyIsReadAfreshAtEveryOverlay) {
    Raster mask = test::filled(4, 4, [](int x, int) { return x < 2 ? kRed : kYellow; });
    Raster target = test::solid(4, 4, kSentinel);
    overlayMask(target, mask);  // key red: the yellow half is laid
    EXPECT_EQ(target.pixel(3, 0), kYellow);
    EXPECT_EQ(target.pixel(1, 0), kSentinel);

    mask.setPixel(0, 3, kYellow);  // now the key is yellow
    target = test::solid(4, 4, kSentinel);
    overlayMask(target, mask);
    EXPECT_EQ(target.pixel(1, 0), kRed);
    EXPECT_EQ(target.pixel(3, 0), kSentinel);
    EXPECT_EQ(target.pixel(0, 3), kSentinel);
}

TEST(Overlay, EmptyMaskChangesNothing) {
    Raster target = test::solid(5, 5, kSentinel);
    overlayMask(target, Raster());
    EXPECT_EQ(target, test::solid(5, 5, kSentinel));
}

TEST(Overlay, EmptySheetBecomesBlankFirst) {
    SkinImage sheet("CButtons", 136, 36);
    overlayMask(sheet, symbolMask(136, 36, kBlack));
    Raster expected = Raster::blank(136, 36);
    overlayByDefinition(expected, symbolMask(136, 36, kBlack));
    EXPECT_EQ(sheet.raster, expected);
}

// An image of the given depth; paletted ones get a palette holding the colours used.
Raster imageOfDepth(int width, int height, int depth, Color key) {
    Raster r(width, height, depth);
    if (depth <= 8) {
        std::vector<Color> palette = {key, kWhite, kYellow, kSentinel, kBlack, kRed};
        palette.resize(std::min(palette.size(), std::size_t(1) << depth));
        r.setPalette(palette);
    }
    const Raster pattern = symbolMask(width, height, key);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            r.setPixel(x, y, pattern.pixel(x, y));
        }
    }
    return r;
}

struct DepthCase {
    int targetDepth;
    int maskDepth;
};

class OverlayDepths : public ::testing::TestWithParam<DepthCase> {};

TEST_P(OverlayDepths, AgreesWithThePixelRule) {
    const auto [targetDepth, maskDepth] = GetParam();
    // Masks smaller, equal and larger than the target, overlaps of every width modulo
    // 4, and keys that a 16-bit or paletted image may not hold exactly.
    using Size = std::pair<int, int>;
    for (const auto& [tw, th] : std::vector<Size>{{29, 17}, {32, 17}}) {
        for (const auto& [mw, mh] : std::vector<Size>{{13, 9}, {30, 17}, {31, 18}, {40, 25}}) {
            for (Color key : {kBlack, makeColor(40, 50, 254), kWhite}) {
                SCOPED_TRACE(::testing::Message() << "target " << tw << "x" << th << " mask " << mw
                                                  << "x" << mh << " key " << std::hex << key);
                const Raster mask = imageOfDepth(mw, mh, maskDepth, key);
                Raster target = imageOfDepth(tw, th, targetDepth, kSentinel);
                Raster expected = target;
                overlayByDefinition(expected, mask);
                overlayMask(target, mask);
                EXPECT_EQ(target, expected);
            }
        }
    }
}

std::vector<DepthCase> allDepthPairs() {
    std::vector<DepthCase> cases;
    for (int t : {1, 4, 8, 16, 24, 32}) {
        for (int m : {1, 4, 8, 16, 24, 32}) {
            cases.push_back({t, m});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Depths, OverlayDepths, ::testing::ValuesIn(allDepthPairs()),
                         [](const auto& info) {
                             return "target" + std::to_string(info.param.targetDepth) + "mask" +
                                    std::to_string(info.param.maskDepth);
                         });

// A set with the synthetic main, grey templates and masks of the built-in sizes.
SkinImageSet setWithMasks() {
    SkinImageSet s;
    s.imgMain.raster = test::syntheticMain();
    s.titlebar.raster = test::solid(344, 87, test::kGrey);
    s.volume.raster = test::solid(68, 433, test::kGrey);
    s.Posbar.raster = test::solid(307, 10, test::kGrey);
    s.imgMaskcbuttons.raster = symbolMask(136, 36, makeColor(40, 50, 254));
    s.imgMaskShufRep.raster = symbolMask(92, 85, kBlack);
    s.imgMaskMonoSter.raster = symbolMask(58, 24, kBlack);
    s.imgMaskTitleBar.raster = symbolMask(344, 87, kBlack);
    return s;
}

TEST(ApplyMasks, LaysEachMaskOnItsOwnSheet) {
    SkinImageSet s;
    const struct {
        ImageMember sheet;
        ImageMember mask;
        Color colour;
    } pairs[] = {
        {&SkinImageSet::CButtons, &SkinImageSet::imgMaskcbuttons, makeColor(1, 0, 0)},
        {&SkinImageSet::shufrep, &SkinImageSet::imgMaskShufRep, makeColor(2, 0, 0)},
        {&SkinImageSet::monoster, &SkinImageSet::imgMaskMonoSter, makeColor(3, 0, 0)},
        {&SkinImageSet::titlebar, &SkinImageSet::imgMaskTitleBar, makeColor(4, 0, 0)},
    };
    for (const auto& p : pairs) {
        (s.*p.mask).raster = test::solid(3, 3, p.colour);
        (s.*p.mask).raster.setPixel(0, 2, kBlack);  // the key
        (s.*p.sheet).raster = test::solid(3, 3, kSentinel);
    }
    applyMasks(s);
    for (const auto& p : pairs) {
        const Raster& r = (s.*p.sheet).raster;
        EXPECT_EQ(r.pixel(1, 1), p.colour);
        EXPECT_EQ(r.pixel(0, 2), kSentinel);
    }
    EXPECT_TRUE(s.volume.empty());
    EXPECT_TRUE(s.Posbar.empty());
}

TEST(Regeneration, FirstRunGivesTheSheetsTheirSizes) {
    SkinImageSet s = setWithMasks();
    regenerate(s);
    EXPECT_EQ(s.CButtons.raster.width(), 136);
    EXPECT_EQ(s.CButtons.raster.height(), 36);
    EXPECT_EQ(s.monoster.raster.width(), 58);
    EXPECT_EQ(s.monoster.raster.height(), 24);
    EXPECT_EQ(s.shufrep.raster.width(), 92);
    EXPECT_EQ(s.shufrep.raster.height(), 85);
    EXPECT_EQ(s.titlebar.raster.width(), 344);
    EXPECT_EQ(s.titlebar.raster.height(), 87);
    for (const Region& r : kRegions) {
        const SkinImage& img = s.*r.image;
        EXPECT_EQ(img.raster.width(), img.controlWidth) << img.name;
        EXPECT_EQ(img.raster.height(), img.controlHeight) << img.name;
    }
}

TEST(Regeneration, ComposeAndOverlayAgainChangeNothing) {
    SkinImageSet s = setWithMasks();
    regenerate(s);
    const SkinImageSet first = s;
    composeSheets(s);
    applyMasks(s);
    for (ImageMember sheet :
         {&SkinImageSet::titlebar, &SkinImageSet::CButtons, &SkinImageSet::monoster,
          &SkinImageSet::shufrep, &SkinImageSet::volume, &SkinImageSet::Posbar}) {
        EXPECT_EQ((s.*sheet).raster, (first.*sheet).raster) << (s.*sheet).name;
    }
}

TEST(Regeneration, EarlierMaskPixelsStayWhereNothingIsDrawn) {
    // A first mask marks every pixel of CButtons; then a mask of the key colour only.
    const Color key = makeColor(40, 50, 254);
    SkinImageSet s = setWithMasks();
    s.imgMaskcbuttons.raster = test::solid(136, 36, kYellow);
    s.imgMaskcbuttons.raster.setPixel(0, 35, key);
    regenerate(s);
    s.imgMaskcbuttons.raster = test::solid(136, 36, key);
    composeSheets(s);
    applyMasks(s);
    // The 22 x 4 block at (114, 32) keeps the first mask's yellow; the rest is composed.
    EXPECT_TRUE(test::everyPixel(s.CButtons.raster, [](int x, int y, Color c) {
        return (x >= 114 && y >= 32) == (c == kYellow);
    }));
}

}  // namespace
}  // namespace plimor
