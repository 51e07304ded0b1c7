// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "skin/PlayerPreview.h"
#include "tests/preview/PreviewTestImages.h"
#include "tests/preview/SpriteExpect.h"

namespace plimor::test {
namespace {

using Setup = std::function<void(PlayerState&)>;

struct SpriteCase {
    std::string name;
    Setup setup;
    std::vector<SpriteExpect> expects;
};

constexpr ImageMember kMain = &SkinImageSet::imgMain;
constexpr ImageMember kTitle = &SkinImageSet::titlebar;
constexpr ImageMember kButtons = &SkinImageSet::CButtons;
constexpr ImageMember kMonoster = &SkinImageSet::monoster;
constexpr ImageMember kShufrep = &SkinImageSet::shufrep;
constexpr ImageMember kVolume = &SkinImageSet::volume;
constexpr ImageMember kPosbar = &SkinImageSet::Posbar;
constexpr ImageMember kText = &SkinImageSet::imgText;
constexpr ImageMember kNumbers = &SkinImageSet::imgNumbers;
constexpr ImageMember kPlay = &SkinImageSet::imgPlay;
constexpr ImageMember kVis = &SkinImageSet::imgVisColorExample;

Setup press(PlayerElement e) {
    return [e](PlayerState& s) { s.pressed = e; };
}
Setup none() {
    return [](PlayerState&) {};
}

// A slider's background except the knob's columns, plus the knob's rows.
std::vector<SpriteExpect> sliderAt(PlayerRect rect, int bgSx, int frame, int knobX, int knobSx) {
    std::vector<SpriteExpect> v;
    if (knobX > 0) {
        v.push_back({{rect.x, rect.y, knobX, rect.height}, kVolume, bgSx, 15 * frame});
    }
    const int after = knobX + 14;
    if (after < rect.width) {
        v.push_back({{rect.x + after, rect.y, rect.width - after, rect.height},
                     kVolume,
                     bgSx + after,
                     15 * frame});
    }
    v.push_back({{rect.x + knobX, rect.y, 14, 1}, kVolume, bgSx + knobX, 15 * frame});
    v.push_back({{rect.x + knobX, rect.y + 1, 14, 11}, kVolume, knobSx, 422});
    v.push_back({{rect.x + knobX, rect.y + 12, 14, 1}, kVolume, bgSx + knobX, 15 * frame + 12});
    return v;
}

std::vector<SpriteExpect> positionAt(int knobX, int knobSx) {
    std::vector<SpriteExpect> v;
    if (knobX > 0) {
        v.push_back({{16, 72, knobX, 10}, kPosbar, 0, 0});
    }
    if (knobX + 29 < 248) {
        v.push_back({{16 + knobX + 29, 72, 248 - knobX - 29, 10}, kPosbar, knobX + 29, 0});
    }
    v.push_back({{16 + knobX, 72, 29, 10}, kPosbar, knobSx, 0});
    return v;
}

std::vector<SpriteCase> mainWindowCases() {
    using E = PlayerElement;
    std::vector<SpriteCase> c = {
        {"background and title bar",
         none(),
         {{{0, 14, 10, 58}, kMain, 0, 14},
          {{0, 106, 275, 10}, kMain, 0, 106},
          {{0, 0, 6, 14}, kTitle, 27, 0},
          {{15, 0, 229, 14}, kTitle, 42, 0},
          {{273, 0, 2, 14}, kTitle, 300, 0},
          {{6, 3, 9, 9}, kTitle, 0, 0},
          {{244, 3, 9, 9}, kTitle, 9, 0},
          {{254, 3, 9, 9}, kTitle, 0, 18},
          {{264, 3, 9, 9}, kTitle, 18, 0},
          {{10, 22, 8, 43}, kTitle, 304, 0}}},
        {"inactive title bar",
         [](PlayerState& s) { s.titleActive = false; },
         {{{0, 0, 6, 14}, kTitle, 27, 15}, {{15, 0, 229, 14}, kTitle, 42, 15}}},
        {"options pressed", press(E::Options), {{{6, 3, 9, 9}, kTitle, 0, 9}}},
        {"minimise pressed", press(E::Minimize), {{{244, 3, 9, 9}, kTitle, 9, 9}}},
        {"shade pressed", press(E::Shade), {{{254, 3, 9, 9}, kTitle, 9, 18}}},
        {"close pressed", press(E::Close), {{{264, 3, 9, 9}, kTitle, 18, 9}}},
        {"clutter O pressed",
         press(E::ClutterO),
         {{{10, 22, 8, 3}, kTitle, 304, 0},
          {{10, 25, 8, 8}, kTitle, 304, 47},
          {{10, 33, 8, 32}, kTitle, 304, 11}}},
        {"clutter A pressed", press(E::ClutterA), {{{10, 33, 8, 7}, kTitle, 312, 55}}},
        {"clutter I pressed", press(E::ClutterI), {{{10, 40, 8, 7}, kTitle, 320, 62}}},
        {"clutter D pressed", press(E::ClutterD), {{{10, 47, 8, 8}, kTitle, 328, 69}}},
        {"clutter V pressed",
         press(E::ClutterV),
         {{{10, 55, 8, 7}, kTitle, 336, 77}, {{10, 62, 8, 3}, kTitle, 304, 40}}},
        {"playing and working",
         none(),
         {{{24, 28, 3, 9}, kPlay, 39, 0}, {{27, 28, 8, 9}, kPlay, 1, 0}}},
        {"playing, not working",
         [](PlayerState& s) { s.working = false; },
         {{{24, 28, 3, 9}, kPlay, 36, 0}, {{27, 28, 8, 9}, kPlay, 1, 0}}},
        {"paused",
         [](PlayerState& s) { s.playState = PlayState::Paused; },
         {{{26, 28, 9, 9}, kPlay, 9, 0}, {{24, 28, 2, 9}, kMain, 24, 28}}},
        {"stopped",
         [](PlayerState& s) { s.playState = PlayState::Stopped; },
         {{{26, 28, 9, 9}, kPlay, 18, 0}, {{24, 28, 2, 9}, kMain, 24, 28}}},
        {"time 12:34",
         [](PlayerState& s) { s.elapsedSeconds = 12 * 60 + 34; },
         {{{48, 26, 9, 13}, kNumbers, 9, 0},
          {{60, 26, 9, 13}, kNumbers, 18, 0},
          {{78, 26, 9, 13}, kNumbers, 27, 0},
          {{90, 26, 9, 13}, kNumbers, 36, 0},
          {{38, 32, 5, 1}, kNumbers, 9, 6},
          {{57, 26, 3, 13}, kMain, 57, 26}}},
        {"time 05:09 remaining",
         [](PlayerState& s) {
             s.elapsedSeconds = 5 * 60 + 9;
             s.remainingTime = true;
         },
         {{{48, 26, 9, 13}, kNumbers, 0, 0},
          {{60, 26, 9, 13}, kNumbers, 45, 0},
          {{78, 26, 9, 13}, kNumbers, 0, 0},
          {{90, 26, 9, 13}, kNumbers, 81, 0},
          {{38, 32, 5, 1}, kNumbers, 20, 6}}},
        {"time past the display's end",
         [](PlayerState& s) { s.elapsedSeconds = 200 * 60; },
         {{{48, 26, 9, 13}, kNumbers, 81, 0},
          {{60, 26, 9, 13}, kNumbers, 81, 0},
          {{78, 26, 9, 13}, kNumbers, 45, 0},
          {{90, 26, 9, 13}, kNumbers, 81, 0}}},
        {"time hidden",
         [](PlayerState& s) { s.timeVisible = false; },
         {{{38, 26, 61, 13}, kMain, 38, 26}}},
        {"no visualisation", none(), {{{24, 43, 76, 16}, kMain, 24, 43}}},
        {"stereo",
         none(),
         {{{239, 41, 29, 12}, kMonoster, 0, 0}, {{212, 41, 27, 12}, kMonoster, 29, 12}}},
        {"mono",
         [](PlayerState& s) { s.channels = Channels::Mono; },
         {{{239, 41, 29, 12}, kMonoster, 0, 12}, {{212, 41, 27, 12}, kMonoster, 29, 0}}},
        {"no channels",
         [](PlayerState& s) { s.channels = Channels::None; },
         {{{239, 41, 29, 12}, kMonoster, 0, 12}, {{212, 41, 27, 12}, kMonoster, 29, 12}}},
        {"equaliser and playlist off",
         none(),
         {{{219, 58, 23, 12}, kShufrep, 0, 61}, {{242, 58, 23, 12}, kShufrep, 23, 61}}},
        {"equaliser and playlist on",
         [](PlayerState& s) { s.equalizerOn = s.playlistOn = true; },
         {{{219, 58, 23, 12}, kShufrep, 0, 73}, {{242, 58, 23, 12}, kShufrep, 23, 73}}},
        {"equaliser pressed", press(E::Equalizer), {{{219, 58, 23, 12}, kShufrep, 46, 61}}},
        {"equaliser on and pressed",
         [](PlayerState& s) {
             s.equalizerOn = true;
             s.pressed = PlayerElement::Equalizer;
         },
         {{{219, 58, 23, 12}, kShufrep, 46, 73}}},
        {"playlist pressed", press(E::Playlist), {{{242, 58, 23, 12}, kShufrep, 69, 61}}},
        {"playlist on and pressed",
         [](PlayerState& s) {
             s.playlistOn = true;
             s.pressed = PlayerElement::Playlist;
         },
         {{{242, 58, 23, 12}, kShufrep, 69, 73}}},
        {"shuffle and repeat off",
         none(),
         {{{164, 89, 46, 15}, kShufrep, 28, 0}, {{210, 89, 28, 15}, kShufrep, 0, 0}}},
        {"shuffle and repeat on",
         [](PlayerState& s) { s.shuffleOn = s.repeatOn = true; },
         {{{164, 89, 46, 15}, kShufrep, 28, 30}, {{210, 89, 28, 15}, kShufrep, 0, 30}}},
        {"shuffle pressed", press(E::Shuffle), {{{164, 89, 46, 15}, kShufrep, 28, 15}}},
        {"repeat pressed", press(E::Repeat), {{{210, 89, 28, 15}, kShufrep, 0, 15}}},
        {"shuffle and repeat on and pressed",
         [](PlayerState& s) {
             s.shuffleOn = true;
             s.pressed = PlayerElement::Shuffle;
         },
         {{{164, 89, 46, 15}, kShufrep, 28, 45}}},
        {"repeat on and pressed",
         [](PlayerState& s) {
             s.repeatOn = true;
             s.pressed = PlayerElement::Repeat;
         },
         {{{210, 89, 28, 15}, kShufrep, 0, 45}}},
        {"transport buttons",
         none(),
         {{{16, 88, 23, 18}, kButtons, 0, 0},
          {{39, 88, 23, 18}, kButtons, 23, 0},
          {{62, 88, 23, 18}, kButtons, 46, 0},
          {{85, 88, 23, 18}, kButtons, 69, 0},
          {{108, 88, 22, 18}, kButtons, 92, 0},
          {{136, 89, 22, 16}, kButtons, 114, 0}}},
        {"previous pressed", press(E::Previous), {{{16, 88, 23, 18}, kButtons, 0, 18}}},
        {"play pressed", press(E::Play), {{{39, 88, 23, 18}, kButtons, 23, 18}}},
        {"pause pressed", press(E::Pause), {{{62, 88, 23, 18}, kButtons, 46, 18}}},
        {"stop pressed", press(E::Stop), {{{85, 88, 23, 18}, kButtons, 69, 18}}},
        {"next pressed", press(E::Next), {{{108, 88, 22, 18}, kButtons, 92, 18}}},
        {"eject pressed", press(E::Eject), {{{136, 89, 22, 16}, kButtons, 114, 16}}},
        {"position hidden",
         [](PlayerState& s) { s.positionKnob = false; },
         {{{16, 72, 248, 10}, kPosbar, 0, 0}}},
    };

    // Sliders at both ends and in the middle, with the matching background frames.
    struct SliderCase {
        std::string name;
        Setup setup;
        PlayerRect rect;
        int bgSx;
        int frame;
        int knobX;
        int knobSx;
    };
    const PlayerRect vol{107, 57, 68, 13};
    const PlayerRect bal{177, 57, 38, 13};
    const std::vector<SliderCase> sliders = {
        {"volume 0", [](PlayerState& s) { s.volume = 0; }, vol, 0, 0, 0, 15},
        {"volume 100", [](PlayerState& s) { s.volume = 100; }, vol, 0, 27, 54, 15},
        {"volume 50", [](PlayerState& s) { s.volume = 50; }, vol, 0, 14, 27, 15},
        {"volume 37 pressed",
         [](PlayerState& s) {
             s.volume = 37;
             s.pressed = PlayerElement::Volume;
         },
         vol, 0, 10, 20, 0},
        {"balance centre", [](PlayerState& s) { s.balance = 0; }, bal, 9, 0, 12, 15},
        {"balance left", [](PlayerState& s) { s.balance = -100; }, bal, 9, 27, 0, 15},
        {"balance right", [](PlayerState& s) { s.balance = 100; }, bal, 9, 27, 24, 15},
        {"balance half right pressed",
         [](PlayerState& s) {
             s.balance = 50;
             s.pressed = PlayerElement::Balance;
         },
         bal, 9, 14, 18, 0},
        {"balance half left", [](PlayerState& s) { s.balance = -50; }, bal, 9, 14, 6, 15},
    };
    for (const SliderCase& s : sliders) {
        c.push_back({s.name, s.setup, sliderAt(s.rect, s.bgSx, s.frame, s.knobX, s.knobSx)});
    }
    c.push_back({"position start", [](PlayerState& s) { s.position = 0; }, positionAt(0, 248)});
    c.push_back({"position end", [](PlayerState& s) { s.position = 1; }, positionAt(219, 248)});
    c.push_back(
        {"position middle", [](PlayerState& s) { s.position = 0.5; }, positionAt(110, 248)});
    c.push_back({"position pressed",
                 [](PlayerState& s) {
                     s.position = 0.25;
                     s.pressed = PlayerElement::Position;
                 },
                 positionAt(55, 278)});
    return c;
}

std::vector<SpriteCase> shadeCases() {
    using E = PlayerElement;
    const Setup shade = [](PlayerState& s) { s.shade = true; };
    const auto with = [shade](Setup more) {
        return [shade, more](PlayerState& s) {
            shade(s);
            more(s);
        };
    };
    const auto thumbAt = [](int knobX, int thumbSx) {
        std::vector<SpriteExpect> v;
        if (knobX > 0) {
            v.push_back({{226, 4, knobX, 7}, kTitle, 0, 36});
        }
        if (knobX + 3 < 17) {
            v.push_back({{226 + knobX + 3, 4, 14 - knobX, 7}, kTitle, knobX + 3, 36});
        }
        v.push_back({{226 + knobX, 4, 3, 7}, kTitle, thumbSx, 36});
        return v;
    };
    std::vector<SpriteCase> c = {
        {"shaded title bar",
         shade,
         {{{0, 0, 6, 14}, kTitle, 27, 29},
          {{15, 0, 211, 14}, kTitle, 42, 29},
          {{226, 0, 17, 4}, kTitle, 253, 29},
          {{6, 3, 9, 9}, kTitle, 0, 0},
          {{244, 3, 9, 9}, kTitle, 9, 0},
          {{254, 3, 9, 9}, kTitle, 0, 27},
          {{264, 3, 9, 9}, kTitle, 18, 0}}},
        {"shaded inactive",
         with([](PlayerState& s) { s.titleActive = false; }),
         {{{0, 0, 6, 14}, kTitle, 27, 42}, {{15, 0, 211, 14}, kTitle, 42, 42}}},
        {"un-shade pressed", with(press(E::Shade)), {{{254, 3, 9, 9}, kTitle, 9, 27}}},
        {"shaded close pressed", with(press(E::Close)), {{{264, 3, 9, 9}, kTitle, 18, 9}}},
        {"shaded position hidden",
         with([](PlayerState& s) { s.positionKnob = false; }),
         {{{226, 4, 17, 7}, kTitle, 0, 36}}},
    };
    c.push_back(
        {"shaded position start", with([](PlayerState& s) { s.position = 0; }), thumbAt(0, 17)});
    c.push_back(
        {"shaded position middle", with([](PlayerState& s) { s.position = 0.5; }), thumbAt(7, 20)});
    c.push_back(
        {"shaded position end", with([](PlayerState& s) { s.position = 1; }), thumbAt(14, 23)});
    return c;
}

class SpriteTest : public ::testing::TestWithParam<SpriteCase> {};

TEST_P(SpriteTest, WindowShowsTheSheetsSprites) {
    const SkinImageSet set = syntheticSet();
    PlayerState state;
    GetParam().setup(state);
    const Raster out = renderPlayer(set, state);
    ASSERT_EQ(out.width(), kPlayerWidth);
    ASSERT_EQ(out.height(), state.shade ? kPlayerShadeHeight : kPlayerHeight);
    ASSERT_EQ(out.depth(), 24);
    for (const SpriteExpect& e : GetParam().expects) {
        EXPECT_TRUE(matches(out, set, e))
            << "window rect (" << e.window.x << ", " << e.window.y << ", " << e.window.width << ", "
            << e.window.height << ")";
    }
}

std::string caseName(const ::testing::TestParamInfo<SpriteCase>& info) {
    std::string name;
    for (char ch : info.param.name) {
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(MainWindow, SpriteTest, ::testing::ValuesIn(mainWindowCases()), caseName);
INSTANTIATE_TEST_SUITE_P(ShadeMode, SpriteTest, ::testing::ValuesIn(shadeCases()), caseName);

// ---- text --------------------------------------------------------------------------------

// Expects the characters' glyph cells (column, row) side by side from (x, y).
void expectCells(const Raster& out, const SkinImageSet& set, int x, int y,
                 const std::vector<Point>& cells, int firstWidth = 5, int firstSkip = 0) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int skip = i == 0 ? firstSkip : 0;
        const int width = i == 0 ? firstWidth : 5;
        EXPECT_TRUE(
            matches(out, set, {{x, y, width, 6}, kText, cells[i].x * 5 + skip, cells[i].y * 6}))
            << "character " << i;
        x += width;
    }
}

TEST(PlayerText, ShortTitleStandsLeftAndSpacesFillTheMarquee) {
    const SkinImageSet set = syntheticSet();
    PlayerState state;
    state.title = "Ab 1.";
    state.scrollOffset = 17;  // a title that fits does not scroll
    const Raster out = renderPlayer(set, state);
    expectCells(out, set, 111, 27, {{0, 0}, {1, 0}, {30, 0}, {1, 1}, {11, 1}});
    std::vector<Point> spaces(25, Point{30, 0});
    expectCells(out, set, 136, 27, spaces);
    // The 31st cell is cut at the marquee's right edge: what lies beyond is main bitmap.
    EXPECT_TRUE(matches(out, set, {{261, 27, 4, 6}, kText, 150, 0}));
    EXPECT_TRUE(matches(out, set, {{265, 27, 10, 6}, kMain, 265, 27}));
    EXPECT_TRUE(matches(out, set, {{111, 26, 154, 1}, kMain, 111, 26}));
    EXPECT_TRUE(matches(out, set, {{111, 33, 154, 1}, kMain, 111, 33}));
}

TEST(PlayerText, CharacterMap) {
    struct Glyph {
        char32_t c;
        Point cell;
    };
    const Glyph glyphs[] = {
        {U'A', {0, 0}},      {U'z', {25, 0}},     {U'"', {26, 0}},     {U'@', {27, 0}},
        {U' ', {30, 0}},     {U'0', {0, 1}},      {U'9', {9, 1}},      {U'\u2026', {10, 1}},
        {U'.', {11, 1}},     {U':', {12, 1}},     {U'(', {13, 1}},     {U')', {14, 1}},
        {U'-', {15, 1}},     {U'\'', {16, 1}},    {U'!', {17, 1}},     {U'_', {18, 1}},
        {U'+', {19, 1}},     {U'\\', {20, 1}},    {U'/', {21, 1}},     {U'[', {22, 1}},
        {U']', {23, 1}},     {U'^', {24, 1}},     {U'&', {25, 1}},     {U'%', {26, 1}},
        {U',', {27, 1}},     {U'=', {28, 1}},     {U'$', {29, 1}},     {U'#', {30, 1}},
        {U'<', {22, 1}},     {U'{', {22, 1}},     {U'>', {23, 1}},     {U'}', {23, 1}},
        {U'\u00C5', {0, 2}}, {U'\u00F6', {1, 2}}, {U'\u00C4', {2, 2}}, {U'?', {3, 2}},
        {U'*', {4, 2}},
    };
    for (const Glyph& g : glyphs) {
        const auto cell = textGlyph(g.c);
        ASSERT_TRUE(cell.has_value()) << std::hex << unsigned(g.c);
        EXPECT_EQ(*cell, g.cell) << std::hex << unsigned(g.c);
    }
    EXPECT_FALSE(textGlyph(U'~').has_value());
    EXPECT_FALSE(textGlyph(U'\u00E9').has_value());
}

TEST(PlayerText, Utf8TitleAndUnknownCharactersAsSpaces) {
    const SkinImageSet set = syntheticSet();
    PlayerState state;
    state.title = "\xC3\xA5\xC3\x96~\xE2\x80\xA6\xFFz";  // å Ö ~ … (bad byte) z
    const Raster out = renderPlayer(set, state);
    expectCells(out, set, 111, 27, {{0, 2}, {1, 2}, {30, 0}, {10, 1}, {30, 0}, {25, 0}});
}

TEST(PlayerText, LongTitleRunsRoundWithAGap) {
    const SkinImageSet set = syntheticSet();
    PlayerState state;
    state.title = std::string(40, 'B');  // 200 pixels: too long
    // 40 letters and the 7-character gap make a loop of 235 pixels; an offset of
    // 235 * 2 + 38 * 5 + 3 starts 3 pixels into the 39th letter.
    state.scrollOffset = 235 * 2 + 38 * 5 + 3;
    const Raster out = renderPlayer(set, state);
    std::vector<Point> cells = {{1, 0}, {1, 0},  {30, 0}, {30, 0}, {4, 2}, {4, 2},
                                {4, 2}, {30, 0}, {30, 0}, {1, 0},  {1, 0}};
    expectCells(out, set, 111, 27, cells, 2, 3);

    state.scrollOffset = -5;  // one letter before the start: the gap's last space
    const Raster back = renderPlayer(set, state);
    expectCells(back, set, 111, 27, {{30, 0}, {1, 0}, {1, 0}});
}

TEST(PlayerText, KbpsAndKhzRightAligned) {
    const SkinImageSet set = syntheticSet();
    PlayerState state;
    state.kbps = 128;
    state.khz = 44;
    Raster out = renderPlayer(set, state);
    expectCells(out, set, 111, 43, {{1, 1}, {2, 1}, {8, 1}});
    expectCells(out, set, 156, 43, {{4, 1}, {4, 1}});

    state.kbps = 64;
    state.khz = 8;
    out = renderPlayer(set, state);
    expectCells(out, set, 111, 43, {{30, 0}, {6, 1}, {4, 1}});
    expectCells(out, set, 156, 43, {{30, 0}, {8, 1}});

    state.kbps = 1411;  // more than three digits: the field's largest
    out = renderPlayer(set, state);
    expectCells(out, set, 111, 43, {{9, 1}, {9, 1}, {9, 1}});

    state.kbps = 0;
    state.khz = 0;
    out = renderPlayer(set, state);
    EXPECT_TRUE(matches(out, set, {{111, 43, 15, 6}, kMain, 111, 43}));
    EXPECT_TRUE(matches(out, set, {{156, 43, 10, 6}, kMain, 156, 43}));
}

// ---- visualisation -----------------------------------------------------------------------

TEST(PlayerVisualisation, CopiesTheAreaFromTheGivenPicture) {
    const SkinImageSet set = syntheticSet();
    PlayerState state;
    state.visualisation = &set.imgVisColorExample.raster;
    Raster out = renderPlayer(set, state);
    EXPECT_TRUE(matches(out, set, {{24, 43, 76, 16}, kVis, 24, 43}));
    EXPECT_TRUE(matches(out, set, {{100, 43, 7, 16}, kMain, 100, 43}));
    EXPECT_TRUE(matches(out, set, {{24, 59, 76, 1}, kMain, 24, 59}));

    // A picture of just the area.
    state.visualisationOrigin = {10, 20};
    out = renderPlayer(set, state);
    EXPECT_TRUE(matches(out, set, {{24, 43, 76, 16}, kVis, 10, 20}));
}

// ---- images that do not fit --------------------------------------------------------------

TEST(PlayerClipping, SmallAndEmptySheetsDrawWhatTheyHave) {
    SkinImageSet set = syntheticSet();
    set.titlebar.raster = uniqueRaster(&SkinImageSet::titlebar, 40, 10);
    set.volume.raster = uniqueRaster(&SkinImageSet::volume, 20, 30);
    set.Posbar.raster = Raster();
    set.imgText.raster = uniqueRaster(&SkinImageSet::imgText, 12, 3);
    set.imgMain.raster = uniqueRaster(&SkinImageSet::imgMain, 100, 50);
    PlayerState state;
    state.volume = 100;
    state.title = "AAB";
    const Raster out = renderPlayer(set, state);
    ASSERT_EQ(out.width(), kPlayerWidth);
    ASSERT_EQ(out.height(), kPlayerHeight);
    // Title bar: the 13 x 10 pixels that the sheet has from (27, 0), the options button
    // over them; the shade button's sprite lies beyond the sheet.
    EXPECT_TRUE(matches(out, set, {{0, 0, 6, 10}, kTitle, 27, 0}));
    EXPECT_TRUE(matches(out, set, {{6, 0, 7, 3}, kTitle, 33, 0}));
    EXPECT_TRUE(matches(out, set, {{6, 3, 9, 9}, kTitle, 0, 0}));
    EXPECT_TRUE(matches(out, set, {{15, 0, 85, 14}, kMain, 15, 0}));
    EXPECT_TRUE(matches(out, set, {{0, 10, 6, 4}, kMain, 0, 10}));
    EXPECT_EQ(out.pixel(150, 5), kBlack);
    EXPECT_EQ(out.pixel(256, 5), kBlack);
    EXPECT_TRUE(matches(out, set, {{244, 3, 9, 9}, kTitle, 9, 0}));
    // Volume frame 27 and the knob lie beyond the short sheet; the balance's frame 0 is
    // there for the 11 columns the sheet has from x = 9.
    EXPECT_TRUE(matches(out, set, {{0, 40, 100, 10}, kMain, 0, 40}));
    EXPECT_EQ(out.pixel(110, 60), kBlack);
    EXPECT_TRUE(matches(out, set, {{177, 57, 11, 13}, kVolume, 9, 0}));
    EXPECT_EQ(out.pixel(188, 60), kBlack);
    // The text sheet has two cells, 3 rows each; the spaces are missing.
    EXPECT_TRUE(matches(out, set, {{111, 27, 5, 3}, kText, 0, 0}));
    EXPECT_TRUE(matches(out, set, {{116, 27, 5, 3}, kText, 0, 0}));
    EXPECT_TRUE(matches(out, set, {{121, 27, 5, 3}, kText, 5, 0}));
    EXPECT_EQ(out.pixel(126, 27), kBlack);
    EXPECT_EQ(out.pixel(111, 30), kBlack);
}

TEST(PlayerClipping, AnEmptySetGivesABlackWindow) {
    const SkinImageSet set;
    for (bool shade : {false, true}) {
        PlayerState state;
        state.shade = shade;
        state.title = "X";
        state.kbps = 128;
        const Raster out = renderPlayer(set, state);
        ASSERT_EQ(out.height(), shade ? kPlayerShadeHeight : kPlayerHeight);
        for (int y = 0; y < out.height(); ++y) {
            for (int x = 0; x < out.width(); ++x) {
                ASSERT_EQ(out.pixel(x, y), kBlack) << x << ", " << y;
            }
        }
    }
}

TEST(PlayerClipping, PalettedSheetsDrawTheirColours) {
    SkinImageSet set = syntheticSet();
    Raster cbuttons(136, 36, 8);
    cbuttons.setPalette({makeColor(1, 2, 3), makeColor(200, 100, 50)});
    for (int y = 0; y < 36; ++y) {
        for (int x = 0; x < 136; ++x) {
            cbuttons.setPixel(x, y, (x + y) % 2 ? makeColor(200, 100, 50) : makeColor(1, 2, 3));
        }
    }
    set.CButtons.raster = cbuttons;
    PlayerState state;
    state.pressed = PlayerElement::Stop;
    const Raster out = renderPlayer(set, state);
    EXPECT_TRUE(matches(out, set, {{85, 88, 23, 18}, &SkinImageSet::CButtons, 69, 18}));
    EXPECT_TRUE(matches(out, set, {{16, 88, 23, 18}, &SkinImageSet::CButtons, 0, 0}));
}

TEST(PlayerClipping, ValuesOutOfRangeCountAsTheNearestEnd) {
    const SkinImageSet set = syntheticSet();
    PlayerState high;
    high.volume = 250;
    high.balance = 300;
    high.position = 7.5;
    high.elapsedSeconds = -40;
    PlayerState ends;
    ends.volume = 100;
    ends.balance = 100;
    ends.position = 1;
    ends.elapsedSeconds = 0;
    EXPECT_EQ(renderPlayer(set, high), renderPlayer(set, ends));

    PlayerState low;
    low.volume = -3;
    low.balance = -300;
    low.position = -1;
    PlayerState starts;
    starts.volume = 0;
    starts.balance = -100;
    starts.position = 0;
    EXPECT_EQ(renderPlayer(set, low), renderPlayer(set, starts));
}

// ---- zoom --------------------------------------------------------------------------------

TEST(PlayerZoom, EveryPixelBecomesASquareBlock) {
    const Raster source = uniqueRaster(&SkinImageSet::imgMain, 13, 7);
    Raster paletted4(5, 4, 4);
    paletted4.setPalette({kBlack, makeColor(9, 8, 7), makeColor(250, 0, 3)});
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            paletted4.setPixel(x, y, (x * y) % 3 == 1 ? makeColor(9, 8, 7) : makeColor(250, 0, 3));
        }
    }
    const Raster& paletted = paletted4;
    for (const Raster* src : {&source, &paletted}) {
        for (int zoom : {1, 2, 3, 4, 5}) {
            const Raster out = zoomNearest(*src, zoom);
            ASSERT_EQ(out.width(), src->width() * zoom);
            ASSERT_EQ(out.height(), src->height() * zoom);
            ASSERT_EQ(out.depth(), 24);
            for (int y = 0; y < out.height(); ++y) {
                for (int x = 0; x < out.width(); ++x) {
                    ASSERT_EQ(out.pixel(x, y), src->pixel(x / zoom, y / zoom))
                        << "zoom " << zoom << " at " << x << ", " << y;
                }
            }
        }
    }
}

TEST(PlayerZoom, FactorBelowOneAndEmptyPictures) {
    const Raster source = uniqueRaster(&SkinImageSet::imgMain, 6, 3);
    EXPECT_EQ(zoomNearest(source, 0), source);
    EXPECT_EQ(zoomNearest(source, -2), source);
    EXPECT_TRUE(zoomNearest(Raster(), 3).empty());
}

}  // namespace
}  // namespace plimor::test
