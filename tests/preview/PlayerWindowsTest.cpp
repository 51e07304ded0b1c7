// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The equaliser and the playlist drawn from their sheets, stacked under the main window,
// and the mouse on the equaliser's sliders and buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/CompleteSkin.h"
#include "skin/PlayerWindows.h"
#include "tests/preview/PreviewTestImages.h"

namespace plimor::test {
namespace {

constexpr ImageMember kEq = &SkinImageSet::eqmain;
constexpr ImageMember kEqEx = &SkinImageSet::eq_ex;
constexpr ImageMember kPl = &SkinImageSet::pledit;
constexpr ImageMember kBal = &SkinImageSet::balance;
constexpr ImageMember kFont = &SkinImageSet::imgText;

// The sheets of the other windows in colours of their own (numbers after the main
// window's images).
SkinImageSet windowSheets() {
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

// A window rectangle that must equal the sheet's rectangle of the same size at (sx, sy).
struct Expect {
    const char* what;
    PlayerRect window;
    ImageMember sheet;
    int sx;
    int sy;
};

::testing::AssertionResult matches(const Raster& out, const SkinImageSet& set, const Expect& e) {
    const Raster& sheet = (set.*e.sheet).raster;
    for (int y = 0; y < e.window.height; ++y) {
        for (int x = 0; x < e.window.width; ++x) {
            const Color got = out.pixel(e.window.x + x, e.window.y + y);
            const Color want = sheet.pixel(e.sx + x, e.sy + y);
            if (got != want || want == kInvalidColor) {
                return ::testing::AssertionFailure()
                       << e.what << ": window (" << e.window.x + x << ", " << e.window.y + y
                       << ") holds " << std::hex << got << ", want " << want << std::dec;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The text as the skin's font writes it from (x, y): each character the cell of imgText
// that textGlyph names, a space for one the font lacks.
::testing::AssertionResult writes(const Raster& out, const SkinImageSet& set, int x, int y,
                                  std::u32string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Point cell = textGlyph(text[i]).value_or(*textGlyph(U' '));
        const Expect e{"character", {x + 5 * int(i), y, 5, 6}, kFont, cell.x * 5, cell.y * 6};
        if (::testing::AssertionResult r = matches(out, set, e); !r) {
            return r << " (character " << i << " of the text)";
        }
    }
    return ::testing::AssertionSuccess();
}

// The text padded with spaces to the given number of cells.
std::u32string padded(std::u32string text, std::size_t cells) {
    text.resize(cells, U' ');
    return text;
}

// Every band flat except where a case sets it.
EqualizerState flat() {
    EqualizerState eq;
    eq.sliders.fill(50);
    return eq;
}

struct EqCase {
    const char* name;
    bool active;
    EqualizerState eq;
    std::vector<Expect> expects;
};

TEST(EqualizerDrawing, EverySpriteLiesAtItsPlace) {
    const SkinImageSet set = windowSheets();
    EqualizerState lit = flat();
    lit.autoOn = true;
    lit.sliders[0] = 100;  // preamp at the top: frame 27, knob at the top
    lit.sliders[10] = 0;   // the last band at the foot: frame 0, knob 51 down
    EqualizerState pressed = flat();
    pressed.on = false;
    pressed.pressed = EqElement::Band3;
    EqualizerState onPressed = flat();
    onPressed.pressed = EqElement::On;
    EqualizerState presets = flat();
    presets.pressed = EqElement::Presets;
    EqualizerState close = flat();
    close.pressed = EqElement::Close;
    const EqCase cases[] = {
        {"lit, sliders at both ends",
         true,
         lit,
         {
             {"background left of the buttons", {0, 14, 14, 102}, kEq, 0, 14},
             {"background under the graph", {86, 36, 113, 2}, kEq, 86, 36},
             {"active title bar", {0, 0, 264, 3}, kEq, 0, 134},
             {"close", {264, 3, 9, 9}, kEq, 0, 116},
             {"on, lit", {14, 18, 26, 12}, kEq, 69, 119},
             {"auto, lit", {40, 18, 32, 12}, kEq, 95, 119},
             {"presets", {217, 18, 44, 12}, kEq, 224, 164},
             {"preamp frame 27 above its knob", {21, 49, 1, 52}, kEq, 13 + 15 * 13, 164 + 65 + 11},
             {"preamp knob at the top", {22, 38, 11, 11}, kEq, 0, 164},
             {"last band frame 0", {78 + 18 * 9, 38, 14, 51}, kEq, 13, 164},
             {"last band knob at the foot", {79 + 18 * 9, 89, 11, 11}, kEq, 0, 164},
             {"flat band frame 14 beside its knob", {78, 38, 1, 63}, kEq, 13, 164 + 65},
             {"flat band knob in the middle", {79, 64, 11, 11}, kEq, 0, 164},
         }},
        {"inactive, a band and nothing lit",
         false,
         pressed,
         {
             {"inactive title bar", {0, 0, 264, 3}, kEq, 0, 149},
             {"on, off", {14, 18, 26, 12}, kEq, 10, 119},
             {"auto, off", {40, 18, 32, 12}, kEq, 36, 119},
             {"pressed knob", {79 + 18 * 2, 64, 11, 11}, kEq, 0, 176},
             {"other knobs at rest", {79 + 18 * 3, 64, 11, 11}, kEq, 0, 164},
         }},
        {"on pressed", true, onPressed, {{"on, lit and pressed", {14, 18, 26, 12}, kEq, 187, 119}}},
        {"presets pressed", true, presets, {{"presets pressed", {217, 18, 44, 12}, kEq, 224, 176}}},
        {"close pressed", true, close, {{"close pressed", {264, 3, 9, 9}, kEq, 0, 125}}},
    };
    for (const EqCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerState player;
        player.titleActive = c.active;
        const Raster out = renderEqualizer(set, player, c.eq);
        ASSERT_EQ(out.width(), 275);
        ASSERT_EQ(out.height(), 116);
        for (const Expect& e : c.expects) {
            EXPECT_TRUE(matches(out, set, e));
        }
    }
}

TEST(EqualizerDrawing, TheGraphShowsThePreampLineAndTheCurveInTheRowColours) {
    const SkinImageSet set = windowSheets();
    const Raster& eqmain = set.eqmain.raster;
    EqualizerState eq = flat();
    eq.sliders[0] = 0;  // preamp line on the graph's lowest row
    const Raster out = renderEqualizer(set, PlayerState{}, eq);
    // All bands flat: the curve is the middle row (9), each pixel in row 9's colour.
    for (int x = 0; x < 113; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(out.pixel(86 + x, 17 + 9), eqmain.pixel(115, 294 + 9));
        EXPECT_EQ(out.pixel(86 + x, 17 + 18), eqmain.pixel(x, 314));
        EXPECT_EQ(out.pixel(86 + x, 17 + 8), eqmain.pixel(x, 294 + 8));
        EXPECT_EQ(out.pixel(86 + x, 17 + 10), eqmain.pixel(x, 294 + 10));
    }

    // A step from the first band at the top to the second at the foot: the curve runs from
    // row 0 at the left edge to row 18 at the second band, with no gap between columns.
    eq.sliders[1] = 100;
    eq.sliders[2] = 0;
    const Raster step = renderEqualizer(set, PlayerState{}, eq);
    EXPECT_EQ(step.pixel(86, 17), eqmain.pixel(115, 294));
    const int secondBand = 86 + 112 / 9 + 1;  // band 2 lies at 12.4: column 13 is at the foot
    EXPECT_EQ(step.pixel(secondBand, 17 + 18), eqmain.pixel(115, 294 + 18));
    for (int row = 0; row < 19; ++row) {
        bool found = false;
        for (int x = 86; x <= secondBand; ++x) {
            found = found || step.pixel(x, 17 + row) == eqmain.pixel(115, 294 + row);
        }
        EXPECT_TRUE(found) << "row " << row << " of the curve";
    }
}

TEST(EqualizerDrawing, ShadedItIsTheShadedTitleBar) {
    const SkinImageSet set = windowSheets();
    for (bool active : {true, false}) {
        PlayerState player;
        player.shade = true;
        player.titleActive = active;
        player.volume = 0;      // knob at the volume slider's left end
        player.balance = -100;  // and at the balance slider's
        const Raster out = renderEqualizer(set, player, flat());
        ASSERT_EQ(out.height(), 14);
        const int ty = active ? 0 : 15;
        EXPECT_TRUE(matches(out, set, {"title above the sliders", {0, 0, 264, 4}, kEqEx, 0, ty}));
        EXPECT_TRUE(matches(out, set, {"title below them", {0, 11, 264, 3}, kEqEx, 0, ty + 11}));
        EXPECT_TRUE(matches(out, set, {"title left of them", {0, 4, 61, 7}, kEqEx, 0, ty + 4}));
        EXPECT_TRUE(matches(
            out, set, {"volume slider right of its knob", {64, 4, 94, 7}, kEqEx, 64, ty + 4}));
        EXPECT_TRUE(matches(
            out, set, {"balance slider right of its knob", {167, 4, 39, 7}, kEqEx, 167, ty + 4}));
        EXPECT_TRUE(
            matches(out, set, {"title right of them", {206, 4, 58, 7}, kEqEx, 206, ty + 4}));
        EXPECT_TRUE(matches(out, set, {"close", {264, 3, 9, 9}, kEqEx, 11, 38}));
    }
}

TEST(EqualizerDrawing, ShadedTheSmallSlidersShowTheVolumeAndTheBalance) {
    const SkinImageSet set = windowSheets();
    // The knob's offset and its sprite: one of three by the third of the way it stands in.
    struct Case {
        int value;
        int offset;
        int spriteX;
    };
    const Case volumes[] = {{0, 0, 1},   {33, 31, 1}, {34, 32, 4},
                            {66, 62, 4}, {67, 63, 7}, {100, 94, 7}};
    const Case balances[] = {{-100, 0, 11}, {-35, 12, 11}, {-34, 13, 14}, {0, 19, 14},
                             {34, 25, 14},  {35, 26, 17},  {100, 38, 17}};
    PlayerState player;
    player.shade = true;
    for (const Case& c : volumes) {
        SCOPED_TRACE(testing::Message() << "volume " << c.value);
        player.volume = c.value;
        EXPECT_EQ(eqShadeVolumeKnob(c.value).offset, c.offset);
        EXPECT_EQ(eqShadeVolumeKnob(c.value).spriteX, c.spriteX);
        const Raster out = renderEqualizer(set, player, flat());
        EXPECT_TRUE(matches(out, set, {"knob", {61 + c.offset, 4, 3, 7}, kEqEx, c.spriteX, 30}));
        EXPECT_TRUE(matches(out, set, {"left of it", {61, 4, c.offset, 7}, kEqEx, 61, 4}));
    }
    player.volume = 50;
    for (const Case& c : balances) {
        SCOPED_TRACE(testing::Message() << "balance " << c.value);
        player.balance = c.value;
        EXPECT_EQ(eqShadeBalanceKnob(c.value).offset, c.offset);
        EXPECT_EQ(eqShadeBalanceKnob(c.value).spriteX, c.spriteX);
        const Raster out = renderEqualizer(set, player, flat());
        EXPECT_TRUE(matches(out, set, {"knob", {164 + c.offset, 4, 3, 7}, kEqEx, c.spriteX, 30}));
        EXPECT_TRUE(matches(out, set, {"left of it", {164, 4, c.offset, 7}, kEqEx, 164, 4}));
    }
    // Beyond the ends the knobs stay at them.
    EXPECT_EQ(eqShadeVolumeKnob(250).offset, 94);
    EXPECT_EQ(eqShadeVolumeKnob(-5).offset, 0);
    EXPECT_EQ(eqShadeBalanceKnob(-300).offset, 0);
    EXPECT_EQ(eqShadeBalanceKnob(300).offset, 38);
}

// A font of boxes: every character a 4 x 7 block of full coverage, so that where the
// text lies shows in the text's colour.
TextMask boxFont(std::string_view text) {
    TextMask m;
    m.width = 4 * int(text.size());
    m.height = 7;
    m.coverage.assign(std::size_t(m.width * m.height), 255);
    return m;
}

TEST(PlaylistDrawing, TheFrameIsTiledFromItsSprites) {
    const SkinImageSet set = windowSheets();
    for (bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "inactive");
        PlayerState player;
        player.titleActive = active;
        const int ty = active ? 0 : 21;
        const Raster out = renderPlaylist(set, player, samplePlaylist(), PlaylistLook{}, boxFont);
        ASSERT_EQ(out.width(), 275);
        ASSERT_EQ(out.height(), 232);
        const Expect expects[] = {
            {"top left corner", {0, 0, 25, 20}, kPl, 0, ty},
            {"top tile", {25, 0, 25, 20}, kPl, 127, ty},
            {"top tile again", {50, 0, 25, 20}, kPl, 127, ty},
            {"top tile before the title", {75, 0, 12, 20}, kPl, 127, ty},
            {"title", {87, 0, 100, 20}, kPl, 26, ty},
            {"top tile cut by the title", {187, 0, 13, 20}, kPl, 139, ty},
            {"top tile after the title", {200, 0, 25, 20}, kPl, 127, ty},
            {"last top tile", {225, 0, 25, 20}, kPl, 127, ty},
            {"top right corner", {250, 0, 25, 20}, kPl, 153, ty},
            {"left side", {0, 20, 12, 29}, kPl, 0, 42},
            {"left side repeated", {0, 165, 12, 29}, kPl, 0, 42},
            {"right side", {255, 20, 5, 29}, kPl, 31, 42},
            {"right side below the knob", {255, 49, 20, 29}, kPl, 31, 42},
            {"scroll knob", {260, 20, 8, 18}, kPl, 52, 53},
            {"bottom left", {0, 194, 125, 38}, kPl, 0, 72},
            // the bottom right corner around its texts (PlaylistTexts)
            {"bottom right above the lengths", {125, 194, 150, 10}, kPl, 126, 72},
            {"bottom right beside the lengths", {125, 204, 7, 6}, kPl, 126, 82},
            {"bottom right below the lengths", {125, 210, 150, 7}, kPl, 126, 88},
            {"bottom right beside the minutes", {125, 217, 68, 6}, kPl, 126, 95},
            {"bottom right between the fields", {208, 217, 3, 6}, kPl, 209, 95},
            {"bottom right after the seconds", {221, 217, 54, 6}, kPl, 222, 95},
            {"bottom right below the time", {125, 223, 150, 9}, kPl, 126, 101},
        };
        for (const Expect& e : expects) {
            EXPECT_TRUE(matches(out, set, e));
        }
    }
}

TEST(PlaylistDrawing, EntriesTakeTheColoursOfPleditTxt) {
    const SkinImageSet set = windowSheets();
    PlaylistLook look;
    look.normal = makeColor(10, 200, 10);
    look.current = makeColor(250, 250, 250);
    look.normalBackground = makeColor(5, 5, 40);
    look.selectedBackground = makeColor(0, 0, 180);
    const PlaylistState list = samplePlaylist();
    ASSERT_EQ(list.playing, 0);
    ASSERT_EQ(list.selected, 2);
    const Raster out = renderPlaylist(set, PlayerState{}, list, look, boxFont);

    // Row i spans y = 20 + 13 i to 32 + 13 i; its text (7 rows high) is centred: rows 3
    // to 9 of the row. "N. " is 3 characters: the title starts at x = 14 + 12.
    const auto rowY = [](int i) { return 20 + 13 * i; };
    for (int i = 0; i < int(list.entries.size()); ++i) {
        SCOPED_TRACE(i);
        const Color background = i == 2 ? look.selectedBackground : look.normalBackground;
        const Color ink = i == 0 ? look.current : look.normal;
        EXPECT_EQ(out.pixel(12, rowY(i)), background);        // left edge, above the text
        EXPECT_EQ(out.pixel(254, rowY(i) + 12), background);  // right edge, below it
        EXPECT_EQ(out.pixel(14, rowY(i) + 3), ink);           // the number's first pixel
        EXPECT_EQ(out.pixel(13, rowY(i) + 3), background);    // the pad before it
        EXPECT_EQ(out.pixel(14, rowY(i) + 2), background);    // the row above the text
        // The time, right-aligned 2 pixels from the area's right edge (x = 254).
        const int timeWidth = 4 * int(playlistEntryTime(list.entries[std::size_t(i)]).size());
        EXPECT_EQ(out.pixel(252, rowY(i) + 5), ink);
        EXPECT_EQ(out.pixel(253, rowY(i) + 5), background);
        EXPECT_EQ(out.pixel(253 - timeWidth, rowY(i) + 5), ink);
        EXPECT_EQ(out.pixel(252 - timeWidth, rowY(i) + 5), background);
    }
    // Below the last entry, the background alone.
    const int below = rowY(int(list.entries.size())) + 4;
    for (int x = 12; x < 255; ++x) {
        EXPECT_EQ(out.pixel(x, below), look.normalBackground) << x;
    }
    // Without a font the rows still show their backgrounds.
    const Raster plain = renderPlaylist(set, PlayerState{}, list, look, TextMasker{});
    EXPECT_EQ(plain.pixel(14, rowY(0) + 3), look.normalBackground);
    EXPECT_EQ(plain.pixel(14, rowY(2) + 3), look.selectedBackground);
}

TEST(PlaylistDrawing, ALongTitleStopsBeforeTheTime) {
    const SkinImageSet set = windowSheets();
    PlaylistState list;
    list.entries = {{std::string(100, 'x'), 65}};
    PlaylistLook look;
    const Raster out = renderPlaylist(set, PlayerState{}, list, look, boxFont);
    // "1:05" is 16 pixels wide from x = 237; the title stops 2 pixels before it.
    EXPECT_EQ(out.pixel(236, 25), look.normalBackground);
    EXPECT_EQ(out.pixel(235, 25), look.normalBackground);
    EXPECT_EQ(out.pixel(234, 25), look.normal);
    EXPECT_EQ(out.pixel(237, 25), look.normal);
    EXPECT_EQ(playlistEntryTime(list.entries[0]), "1:05");
    EXPECT_EQ(playlistEntryText(1, list.entries[0]).substr(0, 4), "1. x");
}

TEST(PlaylistDrawing, ShadedItIsTheShadedBar) {
    const SkinImageSet set = windowSheets();
    for (bool active : {true, false}) {
        PlayerState player;
        player.shade = true;
        player.titleActive = active;
        const Raster out = renderPlaylist(set, player, samplePlaylist(), PlaylistLook{}, boxFont);
        ASSERT_EQ(out.height(), 14);
        // Above and below the playing entry's line, and right of it.
        const int ry = active ? 42 : 57;
        for (const auto& [top, height] : {std::pair{0, 4}, std::pair{10, 4}}) {
            EXPECT_TRUE(matches(out, set, {"left", {0, top, 25, height}, kPl, 72, 42 + top}));
            EXPECT_TRUE(matches(out, set, {"tile", {25, top, 25, height}, kPl, 72, 57 + top}));
            EXPECT_TRUE(matches(out, set, {"tile cut", {200, top, 25, height}, kPl, 72, 57 + top}));
            EXPECT_TRUE(matches(out, set, {"right", {225, top, 50, height}, kPl, 99, ry + top}));
        }
        EXPECT_TRUE(matches(out, set, {"left of the line", {0, 4, 4, 6}, kPl, 72, 46}));
        EXPECT_TRUE(matches(out, set, {"right of the line", {244, 4, 31, 6}, kPl, 118, ry + 4}));
        EXPECT_TRUE(
            writes(out, set, 4, 4, padded(U"1. Plimor - Player preview of the skin (3:30)", 48)));
    }
    // Nothing playing: a line of spaces.
    PlayerState player;
    player.shade = true;
    PlaylistState quiet = samplePlaylist();
    quiet.playing = -1;
    const Raster out = renderPlaylist(set, player, quiet, PlaylistLook{}, boxFont);
    EXPECT_TRUE(writes(out, set, 4, 4, padded(U"", 48)));
    EXPECT_EQ(playlistShadeText(quiet), "");
}

TEST(PlaylistDrawing, TheCornerShowsTheLengthsAndThePlayingTime) {
    const SkinImageSet set = windowSheets();
    const PlaylistState list = samplePlaylist();  // the third selected: 4:14 of 22:51
    struct Case {
        const char* name;
        PlayState play;
        bool visible;
        bool remaining;
        int elapsed;
        std::u32string minutes;
        std::u32string seconds;
    };
    const Case cases[] = {
        {"playing", PlayState::Playing, true, false, 75, U"  1", U"15"},
        {"remaining of 3:30", PlayState::Playing, true, true, 75, U" -2", U"15"},
        {"paused", PlayState::Paused, true, false, 9 * 60 + 5, U"  9", U"05"},
        {"paused, blinked away", PlayState::Paused, false, false, 65, U"   ", U"  "},
        {"stopped", PlayState::Stopped, true, false, 0, U"   ", U"  "},
        {"past the display's end", PlayState::Playing, true, false, 200 * 60, U" 99", U"59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerState player;
        player.playState = c.play;
        player.timeVisible = c.visible;
        player.remainingTime = c.remaining;
        player.elapsedSeconds = c.elapsed;
        const Raster out = renderPlaylist(set, player, list, PlaylistLook{}, boxFont);
        EXPECT_TRUE(writes(out, set, 275 - 143, 232 - 28, padded(U"4:14/22:51", 18)));
        EXPECT_TRUE(writes(out, set, 275 - 82, 232 - 15, c.minutes));
        EXPECT_TRUE(writes(out, set, 275 - 64, 232 - 15, c.seconds));
    }
    // The texts themselves: no selection counts 0:00; an hour on shows the hours.
    PlaylistState long_ = list;
    long_.selected = -1;
    long_.entries.push_back({"Long", 3 * 3600 + 62});
    PlayerState stopped;
    stopped.playState = PlayState::Stopped;
    EXPECT_EQ(playlistTimes(long_, stopped).lengths, "0:00/3:23:53");
    EXPECT_EQ(playlistTimes(long_, stopped).minutes, "");
}

TEST(TextMaskDrawing, CoverageBlendsTheColourOverWhatLiesBelowWithinTheClip) {
    Raster target(6, 2, 24);
    fillRect(target, 0, 0, 6, 2, makeColor(0, 100, 200));
    TextMask mask;
    mask.width = 4;
    mask.height = 1;
    mask.coverage = {0, 128, 255, 255};
    drawTextMask(target, PlayerRect{0, 0, 3, 2}, 0, 1, mask, makeColor(255, 0, 100));
    EXPECT_EQ(target.pixel(0, 1), makeColor(0, 100, 200));   // no coverage
    EXPECT_EQ(target.pixel(1, 1), makeColor(128, 50, 150));  // half way
    EXPECT_EQ(target.pixel(2, 1), makeColor(255, 0, 100));   // full
    EXPECT_EQ(target.pixel(3, 1), makeColor(0, 100, 200));   // outside the clip
    EXPECT_EQ(target.pixel(2, 0), makeColor(0, 100, 200));   // above the mask
    // A mask that lies about its size draws nothing; one off the image is clipped.
    mask.coverage.pop_back();
    drawTextMask(target, PlayerRect{0, 0, 6, 2}, 0, 0, mask, kWhite);
    EXPECT_EQ(target.pixel(2, 0), makeColor(0, 100, 200));
    mask.coverage.push_back(255);
    drawTextMask(target, PlayerRect{-10, -10, 100, 100}, 4, -1, mask, kWhite);
    EXPECT_EQ(target.pixel(5, 0), makeColor(0, 100, 200));
}

TEST(PlayerStack, TheWindowsLieUnderEachOtherInEitherMode) {
    const SkinImageSet set = windowSheets();
    const PlaylistState list = samplePlaylist();
    const EqualizerState eq;
    for (bool shade : {false, true}) {
        for (bool active : {true, false}) {
            SCOPED_TRACE(testing::Message() << "shade " << shade << ", active " << active);
            PlayerState player;
            player.shade = shade;
            player.titleActive = active;
            StackLook look{&set, PlaylistLook{}, boxFont};
            const Raster stack = renderPlayerStack(set, player, eq, list, look);
            const int mainHeight = shade ? 14 : 116;
            const int eqHeight = shade ? 14 : 116;
            const int plHeight = shade ? 14 : 232;
            ASSERT_EQ(stack.width(), 275);
            ASSERT_EQ(stack.height(), mainHeight + eqHeight + plHeight);
            EXPECT_EQ(stackTop(StackWindow::Equalizer, shade), mainHeight);
            EXPECT_EQ(stackTop(StackWindow::Playlist, shade), mainHeight + eqHeight);
            const Raster parts[] = {renderPlayer(set, player), renderEqualizer(set, player, eq),
                                    renderPlaylist(set, player, list, look.playlist, boxFont)};
            int top = 0;
            for (const Raster& part : parts) {
                Raster cut(part.width(), part.height(), 24);
                copyRect(cut, 0, 0, stack, 0, top, part.width(), part.height());
                EXPECT_EQ(cut, part) << "at " << top;
                top += part.height();
            }
        }
    }
    EXPECT_EQ(stackWindowAt(false, 115), StackWindow::Main);
    EXPECT_EQ(stackWindowAt(false, 116), StackWindow::Equalizer);
    EXPECT_EQ(stackWindowAt(false, 232), StackWindow::Playlist);
    EXPECT_EQ(stackWindowAt(false, 463), StackWindow::Playlist);
    EXPECT_EQ(stackWindowAt(false, 464), StackWindow::None);
    EXPECT_EQ(stackWindowAt(true, 13), StackWindow::Main);
    EXPECT_EQ(stackWindowAt(true, 14), StackWindow::Equalizer);
    EXPECT_EQ(stackWindowAt(true, 28), StackWindow::Playlist);
    EXPECT_EQ(stackWindowAt(true, 42), StackWindow::None);
    EXPECT_EQ(stackWindowAt(true, -1), StackWindow::None);
}

TEST(PlayerStack, TheMainWindowsBalanceComesFromTheBalanceSheet) {
    // The main window's images without a balance sheet, the complete skin's with one.
    const SkinImageSet sheets = windowSheets();
    SkinImageSet images = sheets;
    images.balance.raster = Raster();
    struct Case {
        const char* name;
        int balance;
        bool pressed;
        int frame;
        int knobX;
    };
    const Case cases[] = {
        {"centre", 0, false, 0, 12},
        {"left", -100, false, 27, 0},
        {"right", 100, false, 27, 24},
        {"half right, held", 50, true, 14, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerState player;
        player.balance = c.balance;
        player.pressed = c.pressed ? PlayerElement::Balance : PlayerElement::None;
        const int knobSx = c.pressed ? 0 : 15;
        const auto check = [&](const Raster& out, ImageMember from) {
            EXPECT_TRUE(
                matches(out, sheets,
                        {"frame left of the knob", {177, 57, c.knobX, 13}, from, 9, 15 * c.frame}));
            EXPECT_TRUE(matches(out, sheets,
                                {"frame above the knob", {177, 57, 38, 1}, from, 9, 15 * c.frame}));
            EXPECT_TRUE(matches(out, sheets,
                                {"frame right of the knob",
                                 {177 + c.knobX + 14, 57, 24 - c.knobX, 13},
                                 from,
                                 9 + c.knobX + 14,
                                 15 * c.frame}));
            EXPECT_TRUE(
                matches(out, sheets, {"knob", {177 + c.knobX, 58, 14, 11}, from, knobSx, 422}));
        };
        // A set with a balance sheet draws from it; one without, from its volume sheet.
        check(renderPlayer(sheets, player), kBal);
        check(renderPlayer(images, player), &SkinImageSet::volume);
        check(renderPlayer(images, player, sheets.balance.raster), kBal);
        // The stack takes the complete skin's balance sheet for the main window.
        const StackLook look{&sheets, PlaylistLook{}, boxFont};
        const Raster stack = renderPlayerStack(images, player, flat(), samplePlaylist(), look);
        Raster main(275, 116, 24);
        copyRect(main, 0, 0, stack, 0, 0, 275, 116);
        check(main, kBal);
    }
    EXPECT_EQ(&balanceSheet(images), &images.volume.raster);
    EXPECT_EQ(&balanceSheet(sheets), &sheets.balance.raster);
}

TEST(PlayerStack, TheDefaultSkinsWindowsComeFromItsCompleteSheets) {
    const SkinImageSet complete = completeSkinImages(SkinImageSet::builtin());
    ASSERT_FALSE(complete.eqmain.empty());
    ASSERT_FALSE(complete.pledit.empty());
    PlayerState player;
    const Raster eq = renderEqualizer(complete, player, flat());
    EXPECT_TRUE(matches(eq, complete, {"title", {0, 0, 264, 3}, kEq, 0, 134}));
    const Raster pl = renderPlaylist(complete, player, samplePlaylist(), PlaylistLook{}, {});
    EXPECT_TRUE(matches(pl, complete, {"corner", {0, 0, 25, 20}, kPl, 0, 0}));
}

// ---- the mouse on the equaliser ----

TEST(EqualizerMouse, HitTest) {
    struct Hit {
        int x, y;
        EqElement element;
    };
    const Hit hits[] = {
        {21, 38, EqElement::Preamp},   {34, 100, EqElement::Preamp}, {35, 60, EqElement::None},
        {21, 37, EqElement::None},     {21, 101, EqElement::None},   {78, 38, EqElement::Band1},
        {91, 60, EqElement::Band1},    {92, 60, EqElement::None},    {96, 60, EqElement::Band2},
        {240, 100, EqElement::Band10}, {14, 18, EqElement::On},      {40, 18, EqElement::Auto},
        {260, 29, EqElement::Presets}, {272, 11, EqElement::Close},  {0, 0, EqElement::None},
    };
    for (const Hit& h : hits) {
        EXPECT_EQ(eqHitTest(false, h.x, h.y), h.element) << h.x << ", " << h.y;
    }
    EXPECT_EQ(eqHitTest(true, 21, 10), EqElement::None);
    EXPECT_EQ(eqHitTest(true, 264, 3), EqElement::Close);
}

TEST(EqualizerMouse, AKnobFollowsTheMouseBetweenTheSlidersEnds) {
    EqualizerState eq = flat();  // knobs 26 pixels down: rows 64 to 74
    // Grabbed 3 pixels into the knob: it keeps that hold.
    EXPECT_EQ(eqPressAt(eq, false, 100, 67), EqElement::Band2);
    EXPECT_EQ(eq.grabOffset, 3);
    EXPECT_EQ(eq.sliders[2], 50);
    eqDragTo(eq, 41);  // knob top at 38: the top
    EXPECT_EQ(eq.sliders[2], 100);
    eqDragTo(eq, 0);  // beyond the top
    EXPECT_EQ(eq.sliders[2], 100);
    eqDragTo(eq, 38 + 51 + 3);  // the foot
    EXPECT_EQ(eq.sliders[2], 0);
    eqDragTo(eq, 500);
    EXPECT_EQ(eq.sliders[2], 0);
    eqReleaseAt(eq, false, 300, 500);  // released anywhere: the value stays
    EXPECT_EQ(eq.pressed, EqElement::None);
    EXPECT_EQ(eq.sliders[2], 0);
    eqDragTo(eq, 38);  // nothing is held
    EXPECT_EQ(eq.sliders[2], 0);
    for (int i = 0; i < kEqSliders; ++i) {
        EXPECT_EQ(eq.sliders[std::size_t(i)], i == 2 ? 0 : 50) << i;
    }

    // A press on the track: the knob centres on the mouse at once.
    eqPressAt(eq, false, 25, 38 + 5);
    EXPECT_EQ(eq.pressed, EqElement::Preamp);
    EXPECT_EQ(eq.grabOffset, 5);
    EXPECT_EQ(eq.sliders[0], 100);
    EXPECT_EQ(eqKnobTop(eq.sliders[0]), 0);
    EXPECT_EQ(eqSliderFrame(100), 27);
    EXPECT_EQ(eqSliderFrame(0), 0);
    EXPECT_EQ(eqKnobTop(0), 51);
}

TEST(EqualizerMouse, OnAndAutoSwitchWhenReleasedOverThem) {
    EqualizerState eq;
    const bool on = eq.on;
    eqPressAt(eq, false, 20, 22);
    EXPECT_EQ(eq.pressed, EqElement::On);
    eqReleaseAt(eq, false, 20, 22);
    EXPECT_EQ(eq.on, !on);
    eqPressAt(eq, false, 50, 22);
    eqReleaseAt(eq, false, 150, 22);  // moved off before the release
    EXPECT_FALSE(eq.autoOn);
    eqPressAt(eq, false, 50, 22);
    eqReleaseAt(eq, false, 50, 22);
    EXPECT_TRUE(eq.autoOn);
    eqPressAt(eq, false, 220, 22);
    eqReleaseAt(eq, false, 220, 22);  // presets: a pressed look, no switch
    EXPECT_EQ(eq.on, !on);
    EXPECT_TRUE(eq.autoOn);
}

}  // namespace
}  // namespace plimor::test

namespace plimor::test {
namespace {

// ---- the mouse on the playlist ----

TEST(PlaylistMouse, AClickOnAnEntrySelectsIt) {
    struct Click {
        int x, y;
        int selected;  // afterwards
    };
    // Rows of 13 pixels from y = 20, between x = 12 and 254; six entries.
    const Click clicks[] = {
        {12, 20, 0},           {254, 32, 0},   {100, 33, 1},   {30, 20 + 13 * 5 + 12, 5},
        {30, 20 + 13 * 6, -1},  // below the entries: none
        {11, 40, -1},           // on the frame: nothing changes
        {255, 40, -1},         {100, 193, -1}, {100, 194, -1},
    };
    PlaylistState list = samplePlaylist();
    int selected = list.selected;
    for (const Click& c : clicks) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const PlaylistElement e = playlistPressAt(list, false, c.x, c.y);
        if (playlistHitTest(false, c.x, c.y) == PlaylistElement::Entry) {
            EXPECT_EQ(e, PlaylistElement::Entry);
            selected = c.selected;
        } else {
            EXPECT_EQ(e, PlaylistElement::None);
        }
        EXPECT_EQ(list.selected, selected);
        EXPECT_EQ(list.pressed, PlaylistElement::None);
        PlayerState player;
        playlistReleaseAt(list, player, c.x, c.y);
        EXPECT_FALSE(player.shade);
    }
    // Rolled up there are no entries to click.
    list.selected = 3;
    EXPECT_EQ(playlistPressAt(list, true, 100, 8), PlaylistElement::None);
    EXPECT_EQ(list.selected, 3);

    // The selection shows on the selection colour.
    const SkinImageSet set = windowSheets();
    PlaylistLook look;
    look.selectedBackground = makeColor(1, 2, 3);
    playlistPressAt(list, false, 100, 20 + 13 * 4 + 1);
    const Raster out = renderPlaylist(set, PlayerState{}, list, look, TextMasker{});
    EXPECT_EQ(out.pixel(12, 20 + 13 * 4), look.selectedBackground);
    EXPECT_EQ(out.pixel(254, 20 + 13 * 5 - 1), look.selectedBackground);
    EXPECT_EQ(out.pixel(12, 20 + 13 * 3), look.normalBackground);
}

TEST(PlaylistMouse, TitleBarButtonsShowPressedWhileHeld) {
    const SkinImageSet set = windowSheets();
    struct Case {
        const char* name;
        bool shade;
        int x, y;
        PlaylistElement element;
        int sx, sy;  // the pressed sprite in pledit.bmp
    };
    const Case cases[] = {
        {"shade", false, 254, 3, PlaylistElement::Shade, 62, 42},
        {"close", false, 272, 11, PlaylistElement::Close, 52, 42},
        {"un-shade, rolled up", true, 258, 7, PlaylistElement::Shade, 150, 42},
        {"close, rolled up", true, 264, 3, PlaylistElement::Close, 52, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerState player;
        player.shade = c.shade;
        PlaylistState list = samplePlaylist();
        const Raster before = renderPlaylist(set, player, list, PlaylistLook{}, boxFont);
        EXPECT_EQ(playlistPressAt(list, c.shade, c.x, c.y), c.element);
        EXPECT_EQ(list.pressed, c.element);
        EXPECT_EQ(list.selected, 2);
        const PlayerRect place = playlistElementRect(c.element, c.shade);
        const Raster held = renderPlaylist(set, player, list, PlaylistLook{}, boxFont);
        EXPECT_TRUE(matches(held, set, {"pressed", place, kPl, c.sx, c.sy}));
        // Only the button changes.
        Raster rest = held;
        copyRect(rest, place.x, place.y, before, place.x, place.y, place.width, place.height);
        EXPECT_EQ(rest, before);

        // Released elsewhere: nothing happens; released over the shade button: the windows
        // roll up or down.
        PlaylistState moved = list;
        PlayerState unchanged = player;
        playlistReleaseAt(moved, unchanged, 100, 200);
        EXPECT_EQ(moved.pressed, PlaylistElement::None);
        EXPECT_EQ(unchanged.shade, c.shade);
        playlistReleaseAt(list, player, c.x, c.y);
        EXPECT_EQ(list.pressed, PlaylistElement::None);
        EXPECT_EQ(player.shade, c.element == PlaylistElement::Shade ? !c.shade : c.shade);
        PlayerState unpressed;
        unpressed.titleActive = player.titleActive;
        unpressed.shade = c.shade;
        EXPECT_EQ(renderPlaylist(set, unpressed, list, PlaylistLook{}, boxFont), before);
    }
}

}  // namespace
}  // namespace plimor::test
