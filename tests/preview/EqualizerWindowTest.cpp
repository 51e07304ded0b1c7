// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The equaliser drawn from its sheets, and the mouse on its sliders and buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/PlayerWindows.h"
#include "tests/preview/SpriteExpect.h"
#include "tests/preview/WindowSheets.h"

namespace plimor::test {
namespace {

struct EqCase {
    const char* name;
    bool active;
    EqualizerState eq;
    std::vector<SpriteExpect> expects;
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
        for (const SpriteExpect& e : c.expects) {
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
