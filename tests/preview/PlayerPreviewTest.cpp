// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "player/PlayerPreview.h"
#include "tests/preview/PreviewTestImages.h"
#include "tests/preview/SpriteExpect.h"

namespace plimor::test {
namespace {

using Setup = std::function<void(PlayerState&)>;

// One row of the tables below. The setup changes a default PlayerState, the window is rendered
// once from it, and the expected sprites are compared one after the other. Parts of the window
// that a case does not list are not checked by it, so a case names just the regions that it is
// about.
struct SpriteCase {
    std::string name;
    Setup setup;
    std::vector<SpriteExpect> expects;
};

// The element is captured by value, because the returned function is kept in a table and runs long
// after this call has ended.
Setup press(PlayerElement e) {
    return [e](PlayerState& s) { s.pressed = e; };
}
// The cases for the default state need a function that does nothing: calling an empty
// std::function would throw.
Setup none() {
    return [](PlayerState&) {};
}

// A slider's background except the knob's columns, plus the knob's rows.
std::vector<SpriteExpect> sliderAt(Rect rect, int bgSx, int frame, int knobX, int knobSx) {
    std::vector<SpriteExpect> v;
    // At knobX 0 there is nothing left of the knob, so no rectangle without width is put into the
    // list.
    if (knobX > 0) {
        v.push_back({{rect.x, rect.y, knobX, rect.height}, kVolume, bgSx, 15 * frame});
    }
    // The knob is 14 pixels wide. With the volume at 100 it stands at 54 and ends at 68, the width
    // of the slider, so nothing is left to compare on its right.
    const int after = knobX + 14;
    if (after < rect.width) {
        // The background frames lie 15 rows apart in the sheet, though just 13 rows of each are
        // shown: frame 14 starts at row 210.
        v.push_back({{rect.x + after, rect.y, rect.width - after, rect.height},
                     kVolume,
                     bgSx + after,
                     15 * frame});
    }
    // The knob is 11 rows high and starts one row down in a slider of 13 rows. The frame therefore
    // stays visible in the row above it and the row below it, and these two are checked in the
    // knob's own columns. The knob's sprites start at row 422, after the last frame: 28 frames of
    // 15 rows end at row 420.
    v.push_back({{rect.x + knobX, rect.y, 14, 1}, kVolume, bgSx + knobX, 15 * frame});
    v.push_back({{rect.x + knobX, rect.y + 1, 14, 11}, kVolume, knobSx, 422});
    v.push_back({{rect.x + knobX, rect.y + 12, 14, 1}, kVolume, bgSx + knobX, 15 * frame + 12});
    return v;
}

// The position bar has a single background, 248 by 10 pixels at (16, 72). Its knob is 29 wide and
// as high as the bar, so only the parts left and right of it are compared as background. The knob
// can travel 248 - 29 = 219 pixels.
std::vector<SpriteExpect> positionAt(int knobX, int knobSx) {
    std::vector<SpriteExpect> v;
    if (knobX > 0) {
        v.push_back({{16, 72, knobX, 10}, kPosbar, 0, 0});
    }
    // At the far end, 219 + 29 = 248, and no background is left on the right.
    if (knobX + 29 < 248) {
        v.push_back({{16 + knobX + 29, 72, 248 - knobX - 29, 10}, kPosbar, knobX + 29, 0});
    }
    v.push_back({{16 + knobX, 72, 29, 10}, kPosbar, knobSx, 0});
    return v;
}

std::vector<SpriteCase> mainWindowCases() {
    using E = PlayerElement;
    // Cases with an empty setup pin down the defaults of PlayerState: active title bar, playing
    // and working, stereo, both other windows shown, shuffle and repeat off. If a default changes,
    // they fail. The clutter bar's pressed letters follow a pattern: each has its own column of 8
    // pixels from 304 on, 44 rows below its place in the strip at (10, 22). The letter A lies 11
    // rows down the strip, so its pressed picture is at column 312, row 55.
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
             // 309 seconds read as 05:09. A digit's picture starts at 9 times its value, so 5 is
             // at column 45 and 9 at column 81. The flag changes just the sign, which is read from
             // column 20 here and from column 9 while the elapsed time is shown.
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
        {"equaliser and playlist hidden",
         [](PlayerState& s) { s.equalizerOn = s.playlistOn = false; },
         {{{219, 58, 23, 12}, kShufrep, 0, 61}, {{242, 58, 23, 12}, kShufrep, 23, 61}}},
        // Both windows are shown as the player starts: their buttons are lit.
        {"equaliser and playlist shown",
         none(),
         {{{219, 58, 23, 12}, kShufrep, 0, 73}, {{242, 58, 23, 12}, kShufrep, 23, 73}}},
        {"equaliser pressed",
         [](PlayerState& s) {
             // The button is lit by default, so it has to be switched off to reach the unlit
             // pressed picture. Pressing moves the source 46 columns to the right, while being on
             // moves it 12 rows down; the two are independent.
             s.equalizerOn = false;
             s.pressed = PlayerElement::Equalizer;
         },
         {{{219, 58, 23, 12}, kShufrep, 46, 61}}},
        {"equaliser on and pressed",
         [](PlayerState& s) {
             // On and pressed takes both steps: column 0 + 46 and row 61 + 12 = 73.
             s.equalizerOn = true;
             s.pressed = PlayerElement::Equalizer;
         },
         {{{219, 58, 23, 12}, kShufrep, 46, 73}}},
        {"playlist pressed",
         [](PlayerState& s) {
             // The playlist's button follows the same rule from its own column: 23 + 46 = 69, in
             // the unlit row 61.
             s.playlistOn = false;
             s.pressed = PlayerElement::Playlist;
         },
         {{{242, 58, 23, 12}, kShufrep, 69, 61}}},
        {"playlist on and pressed",
         [](PlayerState& s) {
             // Again the lit row, 73, with the pressed column. The flag is written out although it
             // is the default, so the case holds if the default changes.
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
             // Shuffle and repeat have their four pictures one below the other: pressed adds 15
             // rows and on adds 30, so both together give row 45.
             s.shuffleOn = true;
             s.pressed = PlayerElement::Shuffle;
         },
         {{{164, 89, 46, 15}, kShufrep, 28, 45}}},
        {"repeat on and pressed",
         [](PlayerState& s) {
             // Repeat uses the same rows as shuffle, from column 0 and not 28.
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
        // The expected numbers are written out for each case and not computed from the value, so
        // that the test does not repeat the arithmetic it checks. knobX counts from the slider's
        // left edge; knobSx is 15 for the idle knob and 0 for the pressed one.
        std::string name;
        Setup setup;
        Rect rect;
        int bgSx;
        int frame;
        int knobX;
        int knobSx;
    };
    // With a knob of 14 pixels, the volume's travel is 68 - 14 = 54 and the balance's is 38 - 14 =
    // 24.
    const Rect vol{107, 57, 68, 13};
    const Rect bal{177, 57, 38, 13};
    // The balance's frame depends on the distance from the centre, so -100 and 100 share frame 27,
    // while the knob runs from 0 to 24. Halves round up: at volume 50, 27 * 0.5 = 13.5 gives frame
    // 14.
    const std::vector<SliderCase> sliders = {
        {"volume 0", [](PlayerState& s) { s.volume = 0; }, vol, 0, 0, 0, 15},
        {"volume 100", [](PlayerState& s) { s.volume = 100; }, vol, 0, 27, 54, 15},
        {"volume 50", [](PlayerState& s) { s.volume = 50; }, vol, 0, 14, 27, 15},
        {"volume 37 pressed",
         [](PlayerState& s) {
             // 37 tells rounding from cutting off: 27 * 0.37 = 9.99 must give frame 10, and 54 *
             // 0.37 = 19.98 must give knob position 20.
             s.volume = 37;
             s.pressed = PlayerElement::Volume;
         },
         vol, 0, 10, 20, 0},
        {"balance centre", [](PlayerState& s) { s.balance = 0; }, bal, 9, 0, 12, 15},
        {"balance left", [](PlayerState& s) { s.balance = -100; }, bal, 9, 27, 0, 15},
        {"balance right", [](PlayerState& s) { s.balance = 100; }, bal, 9, 27, 24, 15},
        {"balance half right pressed",
         [](PlayerState& s) {
             // Half right is three quarters of the way from -100 to 100, so the knob is at 24 *
             // 0.75 = 18, while the frame is 14 as for half left.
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
    // 219 * 0.5 = 109.5 rounds up to 110.
    c.push_back(
        {"position middle", [](PlayerState& s) { s.position = 0.5; }, positionAt(110, 248)});
    c.push_back({"position pressed",
                 [](PlayerState& s) {
                     // 219 * 0.25 = 54.75 gives 55. The pressed knob is read from column 278, the
                     // idle one from 248, just past the bar's own picture in the same sheet.
                     s.position = 0.25;
                     s.pressed = PlayerElement::Position;
                 },
                 positionAt(55, 278)});
    return c;
}

std::vector<SpriteCase> shadeCases() {
    using E = PlayerElement;
    const Setup shade = [](PlayerState& s) { s.shade = true; };
    // Puts a further setup on top of shade mode. Both functions are captured by value, since the
    // combined one is stored in the table and called after this function has returned.
    const auto with = [shade](Setup more) {
        return [shade, more](PlayerState& s) {
            shade(s);
            more(s);
        };
    };
    // The small position bar is 17 by 7 pixels at (226, 4), with a thumb 3 pixels wide that fills
    // its height, so the thumb travels 14 pixels. As in positionAt, a side without any width is
    // left out.
    const auto thumbAt = [](int knobX, int thumbSx) {
        std::vector<SpriteExpect> v;
        if (knobX > 0) {
            v.push_back({{226, 4, knobX, 7}, kTitle, 0, 36});
        }
        if (knobX + 3 < 17) {
            // The width is 17 - 3 - knobX, written as 14 - knobX. At 14 the condition above is
            // false and nothing is added.
            v.push_back({{226 + knobX + 3, 4, 14 - knobX, 7}, kTitle, knobX + 3, 36});
        }
        v.push_back({{226 + knobX, 4, 3, 7}, kTitle, thumbSx, 36});
        return v;
    };
    // The active strip starts at row 29 of the title sheet and the inactive one at row 42. Each is
    // 14 rows high, so row 42 serves both. The rectangles leave out the cells in which the time is
    // written, and the colon between them is checked as part of the bar.
    std::vector<SpriteCase> c = {
        {"shaded title bar",
         shade,
         {{{0, 0, 6, 14}, kTitle, 27, 29},
          {{15, 0, 110, 14}, kTitle, 42, 29},
          {{125, 0, 32, 4}, kTitle, 152, 29},
          {{140, 4, 7, 6}, kTitle, 167, 33},  // the colon of the time
          {{125, 10, 32, 4}, kTitle, 152, 39},
          {{157, 0, 69, 14}, kTitle, 184, 29},
          {{226, 0, 17, 4}, kTitle, 253, 29},
          {{6, 3, 9, 9}, kTitle, 0, 0},
          {{244, 3, 9, 9}, kTitle, 9, 0},
          {{254, 3, 9, 9}, kTitle, 0, 27},
          {{264, 3, 9, 9}, kTitle, 18, 0}}},
        {"shaded inactive",
         with([](PlayerState& s) { s.titleActive = false; }),
         {{{0, 0, 6, 14}, kTitle, 27, 42},
          {{15, 0, 110, 14}, kTitle, 42, 42},
          {{140, 4, 7, 6}, kTitle, 167, 46},
          {{157, 0, 69, 14}, kTitle, 184, 42}}},
        {"un-shade pressed", with(press(E::Shade)), {{{254, 3, 9, 9}, kTitle, 9, 27}}},
        {"shaded close pressed", with(press(E::Close)), {{{264, 3, 9, 9}, kTitle, 18, 9}}},
        {"shaded position hidden",
         with([](PlayerState& s) { s.positionKnob = false; }),
         {{{226, 4, 17, 7}, kTitle, 0, 36}}},
    };
    // The thumb's picture changes with its place as well: column 17 at the start, 20 in the middle
    // and 23 at the end.
    c.push_back(
        {"shaded position start", with([](PlayerState& s) { s.position = 0; }), thumbAt(0, 17)});
    // Half of the 14 pixels of travel is 7.
    c.push_back(
        {"shaded position middle", with([](PlayerState& s) { s.position = 0.5; }), thumbAt(7, 20)});
    c.push_back(
        {"shaded position end", with([](PlayerState& s) { s.position = 1; }), thumbAt(14, 23)});
    return c;
}

class SpriteTest : public ::testing::TestWithParam<SpriteCase> {};

// Runs once for every row of the two tables. The sizes are asserted first, so that no sprite is
// compared in a window of the wrong shape.
TEST_P(SpriteTest, WindowShowsTheSheetsSprites) {
    const SkinImageSet set = syntheticSet();
    PlayerState state;
    GetParam().setup(state);
    const Raster out = renderPlayer(set, state);
    ASSERT_EQ(out.width(), kPlayerWidth);
    // The height is chosen from the state after the setup has run, so the same test serves the
    // full window and the rolled-up one.
    ASSERT_EQ(out.height(), state.shade ? kPlayerShadeHeight : kPlayerHeight);
    ASSERT_EQ(out.depth(), 24);
    for (const SpriteExpect& e : GetParam().expects) {
        // EXPECT lets the remaining rectangles of a case be compared after one has failed, and the
        // message tells which one it was.
        EXPECT_TRUE(matches(out, set, e))
            << "window rect (" << e.window.x << ", " << e.window.y << ", " << e.window.width << ", "
            << e.window.height << ")";
    }
}

// GoogleTest builds the test's name from this text and does not accept spaces or punctuation in
// it, so "time 12:34" becomes time_12_34. Names must stay unique within a table after this change:
// two that differ in punctuation alone would clash.
std::string caseName(const ::testing::TestParamInfo<SpriteCase>& info) {
    std::string name;
    for (char ch : info.param.name) {
        // Passing a negative char to isalnum is undefined, hence the cast to unsigned char.
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
}

// The prefix keeps the two tables apart, so a name has to be unique only within its own table.
INSTANTIATE_TEST_SUITE_P(MainWindow, SpriteTest, ::testing::ValuesIn(mainWindowCases()), caseName);
INSTANTIATE_TEST_SUITE_P(ShadeMode, SpriteTest, ::testing::ValuesIn(shadeCases()), caseName);

}  // namespace
}  // namespace plimor::test
