// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// Where the classic player draws each element of its windows, and where in the skin's
// sheets it reads each sprite. Every rectangle the program cuts, composes, draws or hits
// is written here once; the pipeline, the complete skin, the player preview and the
// visualisation preview take theirs from this header.
//
// Coordinates are (x, y, width, height) in pixels from the top-left of the window or the
// sheet named by the enclosing namespace.

#include <array>

#include "image/Rect.h"

namespace plimor::geometry {

// The 9 x 9 title-bar buttons of every window.
inline constexpr int kTitleButtonSize = 9;

// ---- The main window (main.bmp) ------------------------------------------------------

namespace mainwin {

inline constexpr Rect kWindow{0, 0, 275, 116};
inline constexpr int kShadeHeight = 14;  // window-shade mode shows only the title bar
inline constexpr Rect kTitleBar{0, 0, 275, 14};

inline constexpr Rect kOptions{6, 3, 9, 9};
inline constexpr Rect kMinimize{244, 3, 9, 9};
inline constexpr Rect kShade{254, 3, 9, 9};
inline constexpr Rect kClose{264, 3, 9, 9};

inline constexpr Rect kClutterBar{10, 22, 8, 43};
inline constexpr Rect kPlayIndicator{26, 28, 9, 9};
inline constexpr Rect kWorkIndicator{24, 28, 3, 9};

// The time: four digits of 9 x 13 (mm:ss) and the minus sign before them.
inline constexpr std::array<int, 4> kDigitX{48, 60, 78, 90};
inline constexpr int kDigitY = 26;
inline constexpr int kDigitWidth = 9;
inline constexpr int kDigitHeight = 13;
inline constexpr Rect kMinus{38, 32, 5, 1};

inline constexpr Rect kVisualisation{24, 43, 76, 16};
inline constexpr Rect kMarquee{111, 27, 154, 6};
inline constexpr Rect kKbps{111, 43, 15, 6};
inline constexpr Rect kKhz{156, 43, 10, 6};
inline constexpr Rect kMono{212, 41, 27, 12};
inline constexpr Rect kStereo{239, 41, 29, 12};

inline constexpr Rect kVolume{107, 57, 68, 13};
inline constexpr Rect kBalance{177, 57, 38, 13};
inline constexpr Rect kEqualizer{219, 58, 23, 12};
inline constexpr Rect kPlaylist{242, 58, 23, 12};
inline constexpr Rect kPosition{16, 72, 248, 10};

inline constexpr Rect kPrevious{16, 88, 23, 18};
inline constexpr Rect kPlay{39, 88, 23, 18};
inline constexpr Rect kPause{62, 88, 23, 18};
inline constexpr Rect kStop{85, 88, 23, 18};
inline constexpr Rect kNext{108, 88, 22, 18};
inline constexpr Rect kEject{136, 89, 22, 16};
inline constexpr Rect kShuffle{164, 89, 47, 15};
inline constexpr Rect kRepeat{210, 89, 28, 15};

// In window-shade mode: the small position bar on the shaded title bar, and the small
// visualiser.
inline constexpr Rect kShadePosition{226, 4, 17, 7};
inline constexpr Rect kShadeVisualisation{79, 5, 38, 5};
// The time on the shaded title bar, in the 5 x 6 font: the minus sign (or a space) and
// the four digits of mm:ss. The bar's own picture holds the colon between them.
inline constexpr Rect kShadeMinus{125, 4, 5, 6};
inline constexpr std::array<int, 4> kShadeDigitX{130, 135, 147, 152};
inline constexpr int kShadeDigitY = 4;

}  // namespace mainwin

// ---- The main window's sheets --------------------------------------------------------

namespace titlebar {

inline constexpr int kWidth = 344;
inline constexpr int kHeight = 87;
inline constexpr Rect kActive{27, 0, 275, 14};
inline constexpr Rect kInactive{27, 15, 275, 14};
inline constexpr Rect kShadeActive{27, 29, 275, 14};
inline constexpr Rect kShadeInactive{27, 42, 275, 14};

// The 9 x 9 button cells, at rest and pressed.
inline constexpr Point kOptions{0, 0};
inline constexpr Point kOptionsPressed{0, 9};
inline constexpr Point kMinimize{9, 0};
inline constexpr Point kMinimizePressed{9, 9};
inline constexpr Point kClose{18, 0};
inline constexpr Point kClosePressed{18, 9};
inline constexpr Point kShade{0, 18};
inline constexpr Point kShadePressed{9, 18};
inline constexpr Point kUnshade{0, 27};
inline constexpr Point kUnshadePressed{9, 27};

// The shade-mode position bar and its three thumbs (left, middle, right third).
inline constexpr Rect kShadePosbar{0, 36, 17, 7};
inline constexpr std::array<int, 3> kShadeThumbX{17, 20, 23};
inline constexpr int kShadeThumbWidth = 3;

inline constexpr Point kClutterBar{304, 0};
inline constexpr Point kClutterBarDisabled{312, 0};

// The pressed clutter letters O, A, I, D, V: where the sheet holds each. They lie one
// bar height (43) and one pixel below the letters' places in the bar.
struct ClutterLetter {
    int sx;
    int sy;
    int height;
};
inline constexpr std::array<ClutterLetter, 5> kClutterLetters{{
    {304, 47, 8},
    {312, 55, 7},
    {320, 62, 7},
    {328, 69, 8},
    {336, 77, 7},
}};
inline constexpr int kClutterPressedTop = 44;

}  // namespace titlebar

namespace cbuttons {

inline constexpr int kWidth = 136;
inline constexpr int kHeight = 36;
// The five transport buttons side by side from x = 0 (previous 0, play 23, pause 46,
// stop 69, next 92), pressed ones 18 rows below; eject at x = 114, pressed 16 rows below.
inline constexpr std::array<int, 5> kTransportX{0, 23, 46, 69, 92};
inline constexpr int kTransportPressedY = 18;
inline constexpr int kEjectX = 114;
inline constexpr int kEjectPressedY = 16;

}  // namespace cbuttons

namespace shufrep {

inline constexpr int kWidth = 92;
inline constexpr int kHeight = 85;
// Repeat (x = 0) and shuffle (x = 28): at rest, pressed, on, on and pressed, 15 rows
// apart.
inline constexpr int kRepeatX = 0;
inline constexpr int kShuffleX = 28;
inline constexpr int kToggleStep = 15;
inline constexpr int kPressedY = 15;
inline constexpr int kOnY = 30;
// Equaliser (x = 0) and playlist (x = 23) buttons at rest at y = 61, on at y = 73; the
// pressed ones 46 columns to the right.
inline constexpr int kEqualizerX = 0;
inline constexpr int kPlaylistX = 23;
inline constexpr int kWindowButtonY = 61;
inline constexpr int kWindowButtonOnY = 73;
inline constexpr int kWindowButtonPressedDx = 46;

}  // namespace shufrep

namespace monoster {

inline constexpr int kWidth = 58;
inline constexpr int kHeight = 24;
inline constexpr Point kStereo{0, 0};  // lit; unlit 12 rows below
inline constexpr Point kMono{29, 0};
inline constexpr int kUnlitY = 12;

}  // namespace monoster

// volume.bmp; balance.bmp has the same layout with 38-pixel backgrounds at x = 9.
namespace volume {

inline constexpr int kWidth = 68;
inline constexpr int kHeight = 433;
inline constexpr int kFrames = 28;
inline constexpr int kFrameHeight = 15;
inline constexpr Rect kKnob{15, 422, 14, 11};
inline constexpr Rect kKnobPressed{0, 422, 14, 11};
inline constexpr int kBalanceFrameX = 9;

}  // namespace volume

namespace posbar {

inline constexpr int kWidth = 307;
inline constexpr int kHeight = 10;
inline constexpr Rect kKnob{248, 0, 29, 10};
inline constexpr Rect kKnobPressed{278, 0, 29, 10};

}  // namespace posbar

namespace playpaus {

inline constexpr std::array<int, 3> kStateX{0, 9, 18};  // playing, paused, stopped
inline constexpr int kNotWorkingX = 36;
inline constexpr int kWorkingX = 39;

}  // namespace playpaus

namespace numbers {

inline constexpr Point kMinusSign{20, 6};
inline constexpr Point kMinusBlank{9, 6};

}  // namespace numbers

namespace text {

inline constexpr int kGlyphWidth = 5;
inline constexpr int kGlyphHeight = 6;

}  // namespace text

// ---- The equaliser window (eqmain.bmp, eq_ex.bmp) --------------------------------------

namespace eqwin {

inline constexpr Rect kWindow{0, 0, 275, 116};
inline constexpr Rect kTitleBar{0, 0, 275, 14};
inline constexpr Rect kShade{254, 3, 9, 9};
inline constexpr Rect kClose{264, 3, 9, 9};
inline constexpr Rect kOn{14, 18, 26, 12};
inline constexpr Rect kAuto{40, 18, 32, 12};
inline constexpr Rect kPresets{217, 18, 44, 12};
inline constexpr Rect kGraph{86, 17, 113, 19};
inline constexpr Rect kPreamp{21, 38, 14, 63};
// The ten band sliders, 14 x 63 at x = 78 + 18 k.
inline constexpr int kBandX = 78;
inline constexpr int kBandStep = 18;
inline constexpr int kBands = 10;
constexpr Rect band(int k) noexcept {
    return {kBandX + kBandStep * k, kPreamp.y, kPreamp.width, kPreamp.height};
}

// A slider's 11 x 11 knob lies one column in; its top moves from the slider's top down to
// 51 rows below it.
inline constexpr int kKnobDx = 1;
inline constexpr int kKnobTravel = 51;

// Rolled up: the shaded title bar with its small volume and balance sliders.
inline constexpr int kShadeHeight = 14;
inline constexpr Rect kShadeVolume{61, 4, 97, 7};
inline constexpr Rect kShadeBalance{164, 4, 42, 7};
// Their 3 x 7 knobs: the volume's moves 94 pixels from silent to full; the balance's 38,
// centred at 19. Each shows one of three knobs (eq_ex::kKnobX) by the third of the way it
// stands in: before the first limit, before the second, or after it.
inline constexpr int kShadeKnobWidth = 3;
inline constexpr int kShadeVolumeTravel = 94;
inline constexpr int kShadeBalanceTravel = 38;
inline constexpr std::array<int, 2> kShadeVolumeThirds{32, 63};
inline constexpr std::array<int, 2> kShadeBalanceThirds{13, 26};

}  // namespace eqwin

namespace eqmain {

inline constexpr int kWidth = 275;
inline constexpr int kHeight = 315;
inline constexpr Rect kBackground{0, 0, 275, 116};
inline constexpr Rect kTitleActive{0, 134, 275, 14};
inline constexpr Rect kTitleInactive{0, 149, 275, 14};
inline constexpr Rect kClose{0, 116, 9, 9};
inline constexpr Rect kClosePressed{0, 125, 9, 9};
// "on" and "auto": off, on, pressed, on and pressed, 59 columns apart.
inline constexpr Rect kOn{10, 119, 26, 12};
inline constexpr Rect kAuto{36, 119, 32, 12};
inline constexpr int kToggleStep = 59;
// The 28 slider backgrounds: 14 columns x 2 rows of 15 x 65 frames from (13, 164).
inline constexpr Rect kSliderFrames{13, 164, 209, 129};
inline constexpr int kSliderFrameCount = 28;
inline constexpr int kSliderFramesPerRow = 14;
inline constexpr int kSliderFrameWidth = 15;
inline constexpr int kSliderFrameHeight = 65;
inline constexpr Rect kSliderKnob{0, 164, 11, 11};
inline constexpr Rect kSliderKnobPressed{0, 176, 11, 11};
inline constexpr Rect kPresets{224, 164, 44, 12};
inline constexpr Rect kPresetsPressed{224, 176, 44, 12};
inline constexpr Rect kGraphBackground{0, 294, 113, 19};
inline constexpr Rect kGraphColours{115, 294, 1, 19};
inline constexpr Rect kPreampLine{0, 314, 113, 1};

}  // namespace eqmain

namespace eq_ex {

inline constexpr int kWidth = 275;
inline constexpr int kHeight = 56;
inline constexpr Rect kTitleActive{0, 0, 275, 14};
inline constexpr Rect kTitleInactive{0, 15, 275, 14};
inline constexpr Point kShadePressed{1, 38};
inline constexpr Point kUnshadePressed{1, 47};
inline constexpr Point kClose{11, 38};
inline constexpr Point kClosePressed{11, 47};
// The 3 x 7 knobs of the small sliders: the volume's three, then the balance's.
inline constexpr std::array<int, 6> kKnobX{1, 4, 7, 11, 14, 17};
inline constexpr int kKnobY = 30;
inline constexpr int kKnobHeight = 7;

}  // namespace eq_ex

// ---- The playlist window (pledit.bmp) ------------------------------------------------

namespace plwin {

// The window at its smallest useful size, as the player opens it beside the others.
inline constexpr int kWidth = 275;
inline constexpr int kHeight = 116;
inline constexpr int kTopHeight = 20;
inline constexpr int kBottomHeight = 38;
inline constexpr int kLeftWidth = 12;
inline constexpr int kRightWidth = 20;
inline constexpr int kShadeHeight = 14;
// As the player first opens it, docked below the equaliser: four side tiles taller.
inline constexpr int kOpenHeight = 232;
// The title in the middle of the top, the scroll knob at the top of the right side.
inline constexpr int kTitleX = (kWidth - 100) / 2;
inline constexpr int kScrollKnobFromRight = 15;
// The entries: rows of 13 pixels from the top of the list (between the sides, the top and
// the bottom), the text 2 pixels in from the list's edges.
inline constexpr int kRowHeight = 13;
inline constexpr int kTextPad = 2;
// The shade and close buttons, from the window's right edge.
inline constexpr int kShadeFromRight = 21;
inline constexpr int kCloseFromRight = 11;
inline constexpr int kButtonY = 3;
// Rolled up, the playing entry's line in the skin's font from (4, 4), 35 pixels narrower
// than the window.
inline constexpr Rect kShadeTitle{4, 4, kWidth - 35, text::kGlyphHeight};
// In the bottom right corner, in the skin's font: the length of the selection and of the
// whole list ("m:ss/m:ss", 90 pixels from 143 left of the right edge, 28 above the
// bottom), and the playing time's minutes (15 pixels) and seconds (10 pixels), 15 above
// the bottom, 82 and 64 left of the right edge.
inline constexpr int kInfoFromRight = 143;
inline constexpr int kInfoFromBottom = 28;
inline constexpr int kInfoWidth = 90;
inline constexpr int kMinutesFromRight = 82;
inline constexpr int kMinutesWidth = 15;
inline constexpr int kSecondsFromRight = 64;
inline constexpr int kSecondsWidth = 10;
inline constexpr int kTimeFromBottom = 15;

}  // namespace plwin

namespace pledit {

inline constexpr int kWidth = 280;
inline constexpr int kHeight = 186;
inline constexpr int kActiveY = 0;
inline constexpr int kInactiveY = 21;
// The top, active at y = 0 and inactive at y = 21.
inline constexpr Rect kTopLeft{0, 0, 25, 20};
inline constexpr Rect kTopTitle{26, 0, 100, 20};
inline constexpr Rect kTopTile{127, 0, 25, 20};
inline constexpr Rect kTopRight{153, 0, 25, 20};
// The sides, repeated downwards.
inline constexpr Rect kLeftTile{0, 42, 12, 29};
inline constexpr Rect kRightTile{31, 42, 20, 29};
inline constexpr Rect kScrollKnob{52, 53, 8, 18};
inline constexpr Rect kScrollKnobPressed{61, 53, 8, 18};
// The bottom: two corners and the tile between them.
inline constexpr Rect kBottomLeft{0, 72, 125, 38};
inline constexpr Rect kBottomRight{126, 72, 150, 38};
inline constexpr Rect kBottomTile{179, 0, 25, 38};
inline constexpr Rect kVisBackground{205, 0, 75, 38};
// Rolled up: left end, tile, right end (inactive and active).
inline constexpr Rect kShadeLeft{72, 42, 25, 14};
inline constexpr Rect kShadeTile{72, 57, 25, 14};
inline constexpr Rect kShadeRight{99, 57, 50, 14};
inline constexpr Rect kShadeRightActive{99, 42, 50, 14};
// The pressed title buttons: close, shade, and un-shade of the rolled-up bar.
inline constexpr Rect kClosePressed{52, 42, 9, 9};
inline constexpr Rect kShadePressed{62, 42, 9, 9};
inline constexpr Rect kUnshadePressed{150, 42, 9, 9};
// The menus' 22 x 18 buttons from y = 111, 19 rows apart, the pressed ones 23 columns to
// the right; a 3-pixel bar beside each menu.
struct Menu {
    int x;
    int count;
    int barX;
};
inline constexpr std::array<Menu, 5> kMenus{{
    {0, 3, 48},
    {54, 4, 100},
    {104, 3, 150},
    {154, 3, 200},
    {204, 3, 250},
}};
inline constexpr int kMenuY = 111;
inline constexpr int kMenuStep = 19;
inline constexpr int kMenuButtonWidth = 22;
inline constexpr int kMenuButtonHeight = 18;
inline constexpr int kMenuPressedDx = 23;

}  // namespace pledit

}  // namespace plimor::geometry
