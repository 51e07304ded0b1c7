// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include <gtest/gtest.h>

#include <functional>

#include "player/PlayerPreview.h"

namespace plimor {
namespace {

using E = PlayerElement;

// Drives the player window's mouse handling by coordinates and checks the PlayerState that
// results. hitTest maps a point to an element; pressAt records that element and, on a slider, the
// grip; dragTo moves the held slider; releaseAt clears the press and acts if the mouse is still
// over the same element. The calls share one PlayerState and must come in that order. The slider
// tests bypass pressAt by setting pressed and grabOffset themselves.
struct Hit {
    int x;
    int y;
    E element;
};

// Corners of elements and the pixels just outside them.
TEST(PlayerHitTest, MainWindow) {
    // Left and top edges belong to an element, and the pixel past its last column or row does not:
    // Options still answers at x 14, but x 15 gives None.
    const Hit hits[] = {
        {6, 3, E::Options},      {14, 11, E::Options},    {15, 3, E::None},
        {5, 3, E::None},         {244, 3, E::Minimize},   {254, 11, E::Shade},
        {272, 3, E::Close},      {273, 3, E::None},       {10, 22, E::None},
        {10, 25, E::ClutterO},   {17, 32, E::ClutterO},   {10, 33, E::ClutterA},
        {10, 40, E::ClutterI},   {10, 54, E::ClutterD},   {10, 61, E::ClutterV},
        {10, 62, E::None},       {107, 57, E::Volume},    {174, 69, E::Volume},
        {175, 60, E::None},      {177, 57, E::Balance},   {214, 69, E::Balance},
        {219, 58, E::Equalizer}, {241, 69, E::Equalizer}, {242, 58, E::Playlist},
        {264, 69, E::Playlist},  {265, 60, E::None},      {16, 72, E::Position},
        {263, 81, E::Position},  {16, 82, E::None},       {16, 88, E::Previous},
        {38, 105, E::Previous},  {39, 88, E::Play},       {62, 88, E::Pause},
        {85, 88, E::Stop},       {108, 88, E::Next},      {129, 105, E::Next},
        {130, 95, E::None},      {136, 89, E::Eject},     {157, 104, E::Eject},
        {136, 88, E::None},      {164, 89, E::Shuffle},   {209, 103, E::Shuffle},
        {210, 89, E::Repeat},    {237, 103, E::Repeat},   {238, 95, E::None},
        {30, 30, E::None},       {-1, 0, E::None},        {275, 115, E::None},
    };
    const PlayerState state;
    for (const Hit& h : hits) {
        EXPECT_EQ(hitTest(state, h.x, h.y), h.element) << h.x << ", " << h.y;
    }
}

TEST(PlayerHitTest, ShadeModeAndHiddenKnob) {
    PlayerState state;
    state.shade = true;
    // The last two points lie on Previous and Volume in the full window, and must be dead in shade
    // mode. The position slider shrinks to columns 226 to 242.
    const Hit hits[] = {
        {6, 3, E::Options},     {254, 3, E::Shade}, {264, 11, E::Close}, {226, 4, E::Position},
        {242, 10, E::Position}, {243, 4, E::None},  {20, 95, E::None},   {107, 57, E::None},
    };
    for (const Hit& h : hits) {
        EXPECT_EQ(hitTest(state, h.x, h.y), h.element) << h.x << ", " << h.y;
    }
    state.shade = false;
    state.positionKnob = false;
    // The point lies inside the position bar, which answers across its whole width while the knob
    // is shown.
    EXPECT_EQ(hitTest(state, 100, 75), E::None);
}

TEST(PlayerSliders, KnobOffsetsAndFrames) {
    EXPECT_EQ(volumeKnobX(0), 0);
    EXPECT_EQ(volumeKnobX(100), 54);
    EXPECT_EQ(balanceKnobX(-100), 0);
    EXPECT_EQ(balanceKnobX(0), 12);
    EXPECT_EQ(balanceKnobX(100), 24);
    EXPECT_EQ(positionKnobX(1.0), 219);
    EXPECT_EQ(shadePositionKnobX(1.0), 14);
    EXPECT_EQ(volumeFrame(0), 0);
    EXPECT_EQ(volumeFrame(100), 27);
    // Balance frames depend on the distance from the centre, so both ends give frame 27, whereas
    // volume frames rise from one end to the other.
    EXPECT_EQ(balanceFrame(-100), 27);
    EXPECT_EQ(balanceFrame(100), 27);
    // Every knob offset maps to a volume that maps back to it.
    for (int knob = 0; knob <= 54; ++knob) {
        // 101 volumes share 55 knob offsets, so dragTo has to pick a volume that rounds back to
        // the same pixel, or the knob would jump away from the mouse. With a grabOffset of 0 the
        // mouse x is the knob's left edge.
        PlayerState s;
        s.pressed = E::Volume;
        s.grabOffset = 0;
        dragTo(s, 107 + knob);
        EXPECT_EQ(volumeKnobX(s.volume), knob);
    }
    for (int knob = 0; knob <= 24; ++knob) {
        // Tighter still than volume: 201 balance values fall on 25 offsets.
        PlayerState s;
        s.pressed = E::Balance;
        s.grabOffset = 0;
        dragTo(s, 177 + knob);
        EXPECT_EQ(balanceKnobX(s.balance), knob);
    }
}

TEST(PlayerMouse, PressOnTheTrackCentresTheKnobAndDragFollows) {
    PlayerState s;
    s.volume = 0;  // knob at 107..120
    EXPECT_EQ(pressAt(s, 150, 60), E::Volume);
    EXPECT_EQ(s.pressed, E::Volume);
    // The knob is 14 pixels wide, so centring puts its left edge 7 pixels before the mouse, at
    // offset 36.
    EXPECT_EQ(volumeKnobX(s.volume), 150 - 107 - 7);
    dragTo(s, 1000);
    EXPECT_EQ(s.volume, 100);
    dragTo(s, -1000);
    EXPECT_EQ(s.volume, 0);
    // Letting go far outside the window only ends the drag; the slider keeps its last value.
    releaseAt(s, 500, 500);
    EXPECT_EQ(s.pressed, E::None);
    EXPECT_EQ(s.volume, 0);
}

TEST(PlayerMouse, PressOnTheKnobKeepsItsGrip) {
    PlayerState s;
    s.position = 0.0;  // knob at 16..44
    pressAt(s, 20, 75);
    EXPECT_EQ(s.pressed, E::Position);
    EXPECT_EQ(s.position, 0.0);  // a press on the knob does not move it
    dragTo(s, 20 + 100);
    // The grip is 20 - 16 = 4 pixels, so a mouse at 120 puts the knob's left edge at 116, which is
    // offset 100.
    EXPECT_EQ(positionKnobX(s.position), 100);

    PlayerState b;  // balance centred: knob at 189..202
    pressAt(b, 200, 60);
    EXPECT_EQ(b.balance, 0);
    dragTo(b, 200 - 12);
    // The grip is 200 - 189 = 11. At 188 the left edge lands on 177, the slider's start, hence
    // -100.
    EXPECT_EQ(b.balance, -100);

    PlayerState shade;
    shade.shade = true;
    shade.position = 0;
    pressAt(shade, 240, 6);
    // The small knob is 3 pixels wide, so centring takes off 1 and the offset is 13, just short of
    // the maximum of 14.
    EXPECT_EQ(shadePositionKnobX(shade.position), 240 - 226 - 1);
}

TEST(PlayerMouse, ReleaseOverThePressedElementActs) {
    struct Click {
        int x;
        int y;
        // Must be false for a fresh PlayerState, because the same check also proves that a release
        // elsewhere changed nothing.
        std::function<bool(const PlayerState&)> after;
    };
    const Click clicks[] = {
        {170, 95, [](const PlayerState& s) { return s.shuffleOn; }},
        {220, 95, [](const PlayerState& s) { return s.repeatOn; }},
        // Both windows are shown at the start: a click hides them.
        {225, 62, [](const PlayerState& s) { return !s.equalizerOn; }},
        {250, 62, [](const PlayerState& s) { return !s.playlistOn; }},
        {256, 5, [](const PlayerState& s) { return s.shade; }},
        {90, 95, [](const PlayerState& s) { return s.playState == PlayState::Stopped; }},
        {70, 95, [](const PlayerState& s) { return s.playState == PlayState::Paused; }},
    };
    for (const Click& c : clicks) {
        PlayerState s;
        pressAt(s, c.x, c.y);
        EXPECT_NE(s.pressed, E::None);
        releaseAt(s, c.x, c.y);
        EXPECT_TRUE(c.after(s)) << c.x << ", " << c.y;
        EXPECT_EQ(s.pressed, E::None);

        // Released elsewhere, nothing happens.
        PlayerState away;
        pressAt(away, c.x, c.y);
        // No element lies at 30, 30, so the release cannot count as a click on something else.
        releaseAt(away, 30, 30);
        EXPECT_FALSE(c.after(away)) << c.x << ", " << c.y;
    }
}

TEST(PlayerMouse, TogglesAndPlayStates) {
    PlayerState s;
    // The same state runs through all three clicks, so each one has to undo the last, starting
    // from shuffle off.
    for (bool expected : {true, false, true}) {
        pressAt(s, 170, 95);
        releaseAt(s, 170, 95);
        EXPECT_EQ(s.shuffleOn, expected);
    }
    // Pause switches between playing and paused, and does nothing when stopped.
    pressAt(s, 70, 95);
    releaseAt(s, 70, 95);
    // A new PlayerState is already playing, which is why the first click pauses.
    EXPECT_EQ(s.playState, PlayState::Paused);
    pressAt(s, 70, 95);
    releaseAt(s, 70, 95);
    EXPECT_EQ(s.playState, PlayState::Playing);
    // Set directly so that the pause click starts from stopped. The play click that follows then
    // shows that playback can still be started from there.
    s.playState = PlayState::Stopped;
    pressAt(s, 70, 95);
    releaseAt(s, 70, 95);
    EXPECT_EQ(s.playState, PlayState::Stopped);
    pressAt(s, 45, 95);
    releaseAt(s, 45, 95);
    EXPECT_EQ(s.playState, PlayState::Playing);
    // The shade button brings the full window back from shade mode.
    s.shade = true;
    // The shade button sits at the same place in both modes, so one point works for switching
    // either way.
    pressAt(s, 256, 5);
    releaseAt(s, 256, 5);
    EXPECT_FALSE(s.shade);
}

}  // namespace
}  // namespace plimor
