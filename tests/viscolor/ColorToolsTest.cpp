// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Exact colour values as text, the contrast of glyph pairs, and the colours suggested
// from a main picture.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "skin/ImageSet.h"
#include "tests/viscolor/TestSheets.h"
#include "viscolor/ColorText.h"
#include "viscolor/Contrast.h"
#include "viscolor/Suggest.h"

namespace plimor {
namespace {

using test::filled;

// ---------------------------------------------------------------------------------------
// Colour text

TEST(ColorText, ParsesWhatABoxTakesFromTheClipboard) {
    struct Case {
        const char* text;
        std::optional<Color> want;
    };
    const Case cases[] = {
        {"#FF0080", makeColor(255, 0, 128)},
        {"#ff0080", makeColor(255, 0, 128)},
        {"#aBcDeF", makeColor(0xAB, 0xCD, 0xEF)},
        {"#000000", kBlack},
        {"#F08", makeColor(0xFF, 0x00, 0x88)},
        {"#fff", kWhite},
        {"255,0,128", makeColor(255, 0, 128)},
        {"255, 0, 128", makeColor(255, 0, 128)},  // as the tooltip shows it
        {" 8 ,\t8 , 168 ", makeColor(8, 8, 168)},
        {"  #0808A8\n", makeColor(8, 8, 168)},  // a copied line with its end
        {"\r\n0,0,0\r\n", kBlack},
        {"007,08,9", makeColor(7, 8, 9)},
        // Not colours.
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"#", std::nullopt},
        {"#FF00", std::nullopt},
        {"#FF008", std::nullopt},
        {"#FF00800", std::nullopt},
        {"#GG0080", std::nullopt},
        {"# FF0080", std::nullopt},
        {"FF0080", std::nullopt},  // hexadecimal needs its "#"
        {"0xFF0080", std::nullopt},
        {"##FF0080", std::nullopt},
        {"256,0,0", std::nullopt},
        {"1000,0,0", std::nullopt},
        {"-1,0,0", std::nullopt},
        {"+1,0,0", std::nullopt},
        {"1,2", std::nullopt},
        {"1,2,3,4", std::nullopt},
        {"1,2,3,", std::nullopt},
        {",1,2", std::nullopt},
        {"1,,2", std::nullopt},
        {"1 2,3,4", std::nullopt},
        {"1.5,2,3", std::nullopt},
        {"(1,2,3)", std::nullopt},
        {"0001,2,3", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parseColorText(c.text), c.want) << '"' << c.text << '"';
    }
}

TEST(ColorText, AZeroByteInsideIsNoColour) {
    EXPECT_EQ(parseColorText(std::string_view("1,2,\0"
                                              "3",
                                              6)),
              std::nullopt);
    EXPECT_EQ(parseColorText(std::string_view("#FF\0"
                                              "080",
                                              7)),
              std::nullopt);
}

TEST(ColorText, WritesHexAndValuesThatReadBack) {
    const Color colors[] = {kBlack, kWhite, makeColor(8, 8, 168), makeColor(255, 0, 128),
                            makeColor(1, 16, 254)};
    for (const Color c : colors) {
        EXPECT_EQ(parseColorText(colorHexText(c)), c);
        EXPECT_EQ(parseColorText(colorValuesText(c)), c);
    }
    EXPECT_EQ(colorHexText(makeColor(8, 8, 168)), "#0808A8");
    EXPECT_EQ(colorValuesText(makeColor(8, 8, 168)), "8, 8, 168");
    // The high byte of a colour value is no part of its text.
    EXPECT_EQ(colorHexText(0xFF0A0B0Cu), "#0C0B0A");
}

TEST(ColorText, TheTooltipShowsCaptionValuesAndHex) {
    EXPECT_EQ(colorBoxTooltip("Text background", makeColor(255, 0, 128)),
              "Text background\n255, 0, 128\n#FF0080");
}

TEST(ColorText, TheMessageForNoColourShowsTheTextOnOneShortLine) {
    EXPECT_EQ(notAColorMessage("  hello\n"),
              "\"hello\" is not a colour; paste one as #RGB, #RRGGBB or R,G,B");
    const std::string message = notAColorMessage(std::string(500, 'x') + "\nsecond line");
    EXPECT_EQ(message.find('\n'), std::string::npos);
    EXPECT_LT(message.size(), 120u);
}

// ---------------------------------------------------------------------------------------
// Contrast

TEST(Contrast, FollowsWcag2) {
    struct Case {
        Color a;
        Color b;
        double ratio;
    };
    const Case cases[] = {
        {kBlack, kWhite, 21.0},
        {kWhite, kBlack, 21.0},
        {kWhite, kWhite, 1.0},
        {makeColor(8, 8, 168), makeColor(8, 8, 168), 1.0},
        {makeColor(119, 119, 119), kWhite, 4.48},  // the classic "#777 is not enough"
        {makeColor(118, 118, 118), kWhite, 4.54},
        {makeColor(255, 0, 0), kWhite, 4.00},
        {makeColor(0, 0, 255), kBlack, 2.44},
        {makeColor(0, 128, 0), kWhite, 5.14},
        {makeColor(8, 8, 168), kWhite, 13.04},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.005)
            << colorHexText(c.a) << " on " << colorHexText(c.b);
    }
    EXPECT_DOUBLE_EQ(relativeLuminance(kBlack), 0.0);
    EXPECT_DOUBLE_EQ(relativeLuminance(kWhite), 1.0);
    // Only the colour bytes count.
    EXPECT_DOUBLE_EQ(relativeLuminance(0xFF000000u), 0.0);
}

TEST(Contrast, TheGlyphPairsAreNamedAfterTheirBackgroundSlots) {
    ASSERT_EQ(kGlyphSheets.size(), 3u);
    EXPECT_EQ(glyphPairName(kGlyphSheets[0]), "Text");
    EXPECT_EQ(glyphPairName(kGlyphSheets[1]), "Numbers");
    EXPECT_EQ(glyphPairName(kGlyphSheets[2]), "Play");
}

TEST(Contrast, WarnsBelowThreeToOneOnly) {
    struct Case {
        Color back;
        Color fore;
        const char* shown;  // nullptr: no warning
    };
    const Case cases[] = {
        {makeColor(8, 8, 168), kWhite, nullptr},              // the built-in pair
        {kBlack, kWhite, nullptr},                            // 21:1
        {kWhite, kWhite, "1.0"},                              // the same colour
        {makeColor(8, 8, 168), makeColor(8, 8, 168), "1.0"},  // merged
        {kBlack, makeColor(0, 0, 255), "2.4"},                // 2.44
        {kWhite, makeColor(149, 149, 149), "2.9"},            // 2.995 is cut, not rounded
        {kWhite, makeColor(148, 148, 148), nullptr},          // 3.03
        {makeColor(255, 0, 0), kWhite, nullptr},              // 4.0
        {makeColor(0, 255, 0), kWhite, "1.3"},
    };
    for (const Case& c : cases) {
        const std::optional<std::string> warning = contrastWarning("Text", c.back, c.fore);
        if (c.shown == nullptr) {
            EXPECT_FALSE(warning) << colorHexText(c.fore) << " on " << colorHexText(c.back);
            EXPECT_GE(contrastRatio(c.back, c.fore), kLegibleContrast);
            continue;
        }
        ASSERT_TRUE(warning) << colorHexText(c.fore) << " on " << colorHexText(c.back);
        EXPECT_LT(contrastRatio(c.back, c.fore), kLegibleContrast);
        EXPECT_EQ(warning->rfind("Text: ", 0), 0u) << *warning;
        EXPECT_NE(warning->find(std::string("contrast ") + c.shown + ":1"), std::string::npos)
            << *warning;
        // Symmetric: which colour is the lighter does not matter.
        EXPECT_EQ(contrastWarning("Text", c.fore, c.back), warning);
    }
}

// ---------------------------------------------------------------------------------------
// Suggested colours

// A fixed pseudo-random sequence for the pictures' noise.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    int next(int range) {
        state_ = state_ * 1103515245u + 12345u;
        return int((state_ >> 16) % std::uint32_t(range));
    }

  private:
    std::uint32_t state_;
};

int clampChannel(int v) {
    return v < 0 ? 0 : v > 255 ? 255 : v;
}

// A player picture as a skin author draws one: a brushed mid-grey body, a near-black
// display panel with the visualisation area, green text on it, orange buttons.
Raster playerPicture() {
    Noise noise(11);
    const Color panel = makeColor(12, 14, 22);
    return filled(275, 116, [&](int x, int y) {
        if (x >= 9 && x < 120 && y >= 20 && y < 62) {
            const bool glyph = x >= 30 && x < 100 && y >= 26 && y < 32 && (x + y) % 3 == 0;
            return glyph ? makeColor(40, 220, 90) : panel;
        }
        if (y >= 88 && y < 106 && x >= 16 && x < 130) {
            return makeColor(230, 130, 30);
        }
        const int grey = 120 + noise.next(24) - 12;
        return makeColor(grey, grey, clampChannel(grey + 6));
    });
}

// A photograph-like picture: a sky from deep blue to haze over a sunlit field, with grain,
// a dark tree line and no flat area at all.
Raster photoPicture() {
    Noise noise(29);
    return filled(275, 116, [&](int x, int y) {
        const int grain = noise.next(17) - 8;
        if (y < 50) {
            return makeColor(clampChannel(40 + 3 * y + grain), clampChannel(80 + 2 * y + grain),
                             clampChannel(200 - y + grain));
        }
        if (y < 62 + (x * 7 % 11)) {
            return makeColor(clampChannel(20 + grain), clampChannel(35 + grain),
                             clampChannel(18 + grain));
        }
        return makeColor(clampChannel(200 + grain - y / 3), clampChannel(170 + grain - y / 2),
                         clampChannel(40 + grain));
    });
}

// A pale, washed-out picture without any dark area: light greys and pastels.
Raster palePicture() {
    return filled(275, 116, [](int x, int y) {
        if (x < 137) {
            return makeColor(236, 232, 224);
        }
        if (y < 58) {
            return makeColor(250, 210, 220);
        }
        return makeColor(200, 230, 250);
    });
}

// The same picture stored with a palette of 8 bits per pixel.
Raster paletted(const Raster& picture) {
    std::map<Color, int> indices;
    std::vector<Color> palette;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (indices.emplace(picture.pixel(x, y), int(palette.size())).second) {
                palette.push_back(picture.pixel(x, y));
            }
        }
    }
    EXPECT_LE(palette.size(), 256u);
    Raster result(picture.width(), picture.height(), 8);
    result.setPalette(palette);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            result.setPixel(x, y, picture.pixel(x, y));
        }
    }
    return result;
}

void expectLegible(const AllSlotColors& colors, const std::string& name) {
    for (const GlyphSheet& glyphs : kGlyphSheets) {
        const Color back = colors[std::size_t(glyphs.slot1 - 1)];
        const Color fore = colors[std::size_t(glyphs.slot2 - 1)];
        EXPECT_GE(contrastRatio(back, fore), kSuggestedContrast)
            << name << ", " << glyphPairName(glyphs) << ": " << colorHexText(fore) << " on "
            << colorHexText(back);
    }
    const Color background = colors[kSlotBackground - 1];
    for (const int slot : {kSlotTop, kSlotBottom}) {
        EXPECT_GE(contrastRatio(colors[std::size_t(slot - 1)], background), kLegibleContrast)
            << name << ", slot " << slot;
    }
    for (const Color c : colors) {
        EXPECT_EQ(c & 0xFF000000u, 0u) << name;
    }
}

TEST(Suggest, EveryPictureGetsLegibleGlyphsTheSameEveryTime) {
    const std::pair<const char*, Raster> pictures[] = {
        {"player", playerPicture()},
        {"photo", photoPicture()},
        {"pale", palePicture()},
        {"built-in", SkinImageSet::builtin().imgMain.raster},
        {"one grey", filled(275, 116, [](int, int) { return makeColor(119, 119, 119); })},
        {"empty", Raster()},
    };
    for (const auto& [name, picture] : pictures) {
        const AllSlotColors colors = suggestSlotColors(picture);
        expectLegible(colors, name);
        // Deterministic: again, and on a copy.
        EXPECT_EQ(suggestSlotColors(picture), colors) << name;
        const Raster copy = picture;
        EXPECT_EQ(suggestSlotColors(copy), colors) << name;
        // The glyph backgrounds are the visualisation background.
        for (const int slot : {kSlotTextBack, kSlotNumbersBack, kSlotPlayBack}) {
            EXPECT_EQ(colors[std::size_t(slot - 1)], colors[kSlotBackground - 1]) << name;
        }
    }
}

TEST(Suggest, TheBackgroundIsTheDarkestLargeArea) {
    // The player picture's display panel, exactly: it is flat, large and the darkest.
    const AllSlotColors player = suggestSlotColors(playerPicture());
    EXPECT_EQ(player[kSlotBackground - 1], makeColor(12, 14, 22));

    // A small black spot is no panel: the darker of the two large areas is taken.
    const Raster spotted = filled(275, 116, [](int x, int y) {
        if (x < 5 && y < 5) {
            return kBlack;
        }
        return x < 100 ? makeColor(30, 60, 40) : makeColor(200, 200, 190);
    });
    EXPECT_EQ(suggestSlotColors(spotted)[kSlotBackground - 1], makeColor(30, 60, 40));

    // The photo has no flat area; its dark tree line is the darkest frequent colour.
    const Color photoBack = suggestSlotColors(photoPicture())[kSlotBackground - 1];
    EXPECT_LT(relativeLuminance(photoBack), 0.03) << colorHexText(photoBack);
}

TEST(Suggest, ForegroundsComeFromTheDominantColours) {
    const AllSlotColors player = suggestSlotColors(playerPicture());
    // The orange buttons are the most vivid large colour; already legible on the panel,
    // they stay as they are.
    EXPECT_EQ(player[kSlotTextFore - 1], makeColor(230, 130, 30));
    EXPECT_EQ(player[kSlotNumbersFore - 1], makeColor(230, 130, 30));
    EXPECT_EQ(player[kSlotBottom - 1], makeColor(230, 130, 30));
    // The grid lies between the panel and the first dominant colour.
    const Color grid = player[kSlotGrid - 1];
    EXPECT_GT(redOf(grid), 12);
    EXPECT_LT(redOf(grid), 230);

    // On a pale picture the foregrounds are darkened until legible.
    const AllSlotColors pale = suggestSlotColors(palePicture());
    EXPECT_LT(relativeLuminance(pale[kSlotTextFore - 1]),
              relativeLuminance(pale[kSlotTextBack - 1]));
}

TEST(Suggest, ThePictureStoredWithAPaletteGivesTheSameColours) {
    const Raster picture = palePicture();
    EXPECT_EQ(suggestSlotColors(paletted(picture)), suggestSlotColors(picture));
    const Raster player = filled(275, 116, [](int x, int y) {
        return x < 200 ? makeColor(10, 10, 10) : (y % 2 ? makeColor(0, 200, 0) : kWhite);
    });
    EXPECT_EQ(suggestSlotColors(paletted(player)), suggestSlotColors(player));
}

TEST(Suggest, WithContrastMovesOnlyAsFarAsNeeded) {
    struct Case {
        Color color;
        Color background;
        double ratio;
    };
    const Case cases[] = {
        {makeColor(8, 8, 168), makeColor(8, 8, 168), 4.5},  // the same: to white
        {kBlack, kBlack, 4.5},
        {kWhite, kWhite, 4.5},
        {makeColor(119, 119, 119), kWhite, 4.5},  // just short: one step darker
        {makeColor(118, 118, 118), kWhite, 4.5},  // already enough: kept
        {makeColor(100, 100, 255), makeColor(60, 60, 200), 3.0},
        {makeColor(128, 128, 128), makeColor(116, 116, 116), 4.5},  // the hardest background
    };
    for (const Case& c : cases) {
        const Color result = withContrast(c.color, c.background, c.ratio);
        EXPECT_GE(contrastRatio(result, c.background), c.ratio) << colorHexText(c.color);
        if (contrastRatio(c.color, c.background) >= c.ratio) {
            EXPECT_EQ(result, c.color);
        }
    }
    EXPECT_EQ(withContrast(makeColor(119, 119, 119), kWhite, 4.5), makeColor(117, 117, 117));
}

TEST(Suggest, TheSlotsAreAssignedInOrder) {
    AllSlotColors colors{};
    for (int i = 0; i < kSlotCount; ++i) {
        colors[std::size_t(i)] = makeColor(i, 2 * i, 3 * i);
    }
    std::vector<std::pair<int, Color>> log;
    assignSlotColors(colors, [&](int slot, Color c) { log.emplace_back(slot, c); });
    ASSERT_EQ(log.size(), 10u);
    for (int i = 0; i < kSlotCount; ++i) {
        EXPECT_EQ(log[std::size_t(i)], std::make_pair(i + 1, colors[std::size_t(i)]));
    }
}

TEST(Suggest, TheEditorAssignsTheSuggestionAndRebuildsTheSheets) {
    SkinImageSet images = test::syntheticImages();
    images.imgMain.raster = playerPicture();
    ColorEditorCore core(images);
    core.keepGlyphOriginals();
    core.resetColors();
    core.suggestColors();
    const AllSlotColors want = suggestSlotColors(images.imgMain.raster);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        EXPECT_EQ(core.color(slot), want[std::size_t(slot - 1)]) << slot;
    }
    // The text sheet now holds exactly the suggested pair.
    EXPECT_GT(test::countColor(images.imgText.raster, want[kSlotTextBack - 1]), 0);
    EXPECT_GT(test::countColor(images.imgText.raster, want[kSlotTextFore - 1]), 0);
    EXPECT_EQ(test::countColor(images.imgText.raster, test::kSheetBack), 0);
}

}  // namespace
}  // namespace plimor
