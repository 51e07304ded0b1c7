// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "image/Color.h"
#include "image/Raster.h"
#include "skin/Geometry.h"
#include "skin/ImageSet.h"

namespace plimor {

// The player's main window drawn from the current images of a skin, as the classic
// player composes it: the main bitmap as background and every sprite of the sheets at its
// place on top. Drawing only reads the images; nothing here changes a skin.

inline constexpr int kPlayerWidth = geometry::mainwin::kWindow.width;
inline constexpr int kPlayerHeight = geometry::mainwin::kWindow.height;
inline constexpr int kPlayerShadeHeight = geometry::mainwin::kShadeHeight;

// Everything on the window that the mouse can press. The five clutter letters stand in
// the order of their sprites in the title bar sheet.
enum class PlayerElement {
    None,
    // transport
    Previous,
    Play,
    Pause,
    Stop,
    Next,
    Eject,
    // toggles
    Shuffle,
    Repeat,
    Equalizer,
    Playlist,
    // title bar buttons
    Options,
    Minimize,
    Shade,
    Close,
    // the five letters of the clutter bar
    ClutterO,
    ClutterA,
    ClutterI,
    ClutterD,
    ClutterV,
    // sliders (pressing one grabs its knob)
    Volume,
    Balance,
    Position,
};

enum class PlayState { Playing, Paused, Stopped };
enum class Channels { None, Mono, Stereo };

// What the window shows besides the skin's images.
struct PlayerState {
    bool titleActive = true;
    bool shade = false;  // window-shade mode: only the 275 x 14 shaded title bar

    // The element the mouse went down on (pressed sprite, or the grabbed knob of a
    // slider), None when the mouse is up.
    PlayerElement pressed = PlayerElement::None;
    // Where in the grabbed knob the mouse holds it, in pixels from the knob's left edge.
    int grabOffset = 0;

    bool shuffleOn = false;
    bool repeatOn = false;
    // The equaliser and playlist buttons are lit while those windows are shown, as the
    // player first shows them.
    bool equalizerOn = true;
    bool playlistOn = true;

    int volume = 78;           // 0 to 100
    int balance = 0;           // -100 (left) to 100 (right)
    double position = 0.0;     // 0 to 1 of the song
    bool positionKnob = true;  // the player hides the knob while nothing plays

    PlayState playState = PlayState::Playing;
    bool working = true;

    bool timeVisible = true;     // the four digits (the player blinks them while paused)
    bool remainingTime = false;  // the minus sign before the digits
    int elapsedSeconds = 0;      // shown as mm:ss, at most 99:59

    std::string title;     // UTF-8; lower case shows with the upper-case glyphs
    int scrollOffset = 0;  // pixels the marquee has scrolled a title too long to fit
    int kbps = 0;          // three characters; 0 or less leaves the field empty
    int khz = 0;           // two characters; 0 or less leaves the field empty
    Channels channels = Channels::Stereo;

    // The visualisation area, already drawn (the colour editor's drawing of it), or none
    // to leave the main bitmap there. visualisationOrigin is where the area's top-left
    // pixel lies in that picture: (24, 43) for a picture in main-window coordinates,
    // (0, 0) for a picture of just the area.
    const Raster* visualisation = nullptr;
    Point visualisationOrigin{24, 43};
    // The rolled-up window's small visualiser (drawSmallVisualiser, player/Visualisation.h),
    // or none to leave the shaded title bar there.
    const Raster* shadeVisualisation = nullptr;
};

// Draws the main window (275 x 116), or in shade mode the shaded title bar (275 x 14),
// into a new 24-bit picture. Sprites are clipped to their places on the window and to
// their sheets: a sheet smaller than a sprite's position gives what it has, and where an
// image is empty the picture keeps what lies below it (black where nothing does).
// The balance slider is drawn from the set's balance sheet, or from its volume sheet when
// it has none, as the players do without balance.bmp.
Raster renderPlayer(const SkinImageSet& images, const PlayerState& state);
// The same with the balance drawn from the given sheet (balance.bmp's layout).
Raster renderPlayer(const SkinImageSet& images, const PlayerState& state, const Raster& balance);
// The sheet renderPlayer(images, state) draws the balance slider from.
const Raster& balanceSheet(const SkinImageSet& images) noexcept;

// The picture enlarged by a whole-number factor, each pixel becoming a zoom x zoom block
// of its colour (24-bit result). A factor below 1 counts as 1.
Raster zoomNearest(const Raster& source, int zoom);

// ---- Geometry the drawing and the hit test share -------------------------------------

// Where an element lies on the window (in shade mode, on the shaded title bar); an
// empty rectangle for an element the mode does not show.
Rect elementRect(PlayerElement element, bool shade) noexcept;

// The element at (x, y) of the unzoomed window; None where nothing can be pressed.
PlayerElement hitTest(const PlayerState& state, int x, int y) noexcept;

// Knob offsets inside the sliders and the volume background frame (0 to 27).
int volumeKnobX(int volume) noexcept;              // 0 to 54
int balanceKnobX(int balance) noexcept;            // 0 to 24
int positionKnobX(double position) noexcept;       // 0 to 219
int shadePositionKnobX(double position) noexcept;  // 0 to 14
int volumeFrame(int volume) noexcept;
int balanceFrame(int balance) noexcept;

// The text sheet cell (column, row) of a character, if the font has one.
std::optional<Point> textGlyph(char32_t c) noexcept;

// ---- Trying the window out: pure updates of the state by the mouse -------------------

// Mouse down at (x, y): presses the element there. A slider's knob is grabbed where it
// was hit, or, for a press on its track, the knob jumps to centre on the mouse.
PlayerElement pressAt(PlayerState& state, int x, int y) noexcept;

// Mouse moved with the button down: a grabbed knob follows x.
void dragTo(PlayerState& state, int x) noexcept;

// Mouse up at (x, y): when it is still over the pressed element, that element acts
// (toggles switch, play / pause / stop change the play state, shade switches the mode);
// nothing stays pressed afterwards.
void releaseAt(PlayerState& state, int x, int y) noexcept;

}  // namespace plimor
