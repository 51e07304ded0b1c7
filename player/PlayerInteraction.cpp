// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Where the player's main window has its elements, and trying it out with the mouse: the
// hit test, the knobs' offsets and the pure state updates of press, drag and release
// (PlayerPreview.h).

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "player/PlayerMath.h"
#include "player/PlayerPreview.h"
#include "skin/Geometry.h"

namespace plimor {

namespace {

namespace g = geometry;
namespace mw = geometry::mainwin;

// Slider geometry: the knob's width and the knob offsets a slider allows.
constexpr int kSliderKnobWidth = g::volume::kKnob.width;  // volume and balance
constexpr int kPositionKnobWidth = g::posbar::kKnob.width;
constexpr int kShadeKnobWidth = g::titlebar::kShadeThumbWidth;
// A knob's offset is its left edge measured from the slider's left edge, so the largest one is the
// slider's width less the knob's. At that offset the knob's right edge meets the slider's.
constexpr int kVolumeKnobRange = mw::kVolume.width - kSliderKnobWidth;        // 54
constexpr int kBalanceKnobRange = mw::kBalance.width - kSliderKnobWidth;      // 24
constexpr int kPositionKnobRange = mw::kPosition.width - kPositionKnobWidth;  // 219
constexpr int kShadeKnobRange = mw::kShadePosition.width - kShadeKnobWidth;   // 14
constexpr int kVolumeFrames = g::volume::kFrames;

}  // namespace

// ---- geometry ---------------------------------------------------------------------------

Rect elementRect(PlayerElement element, bool shade) noexcept {
    using E = PlayerElement;
    // These elements exist in both modes. Only the position slider has a different rectangle for
    // each, so it alone looks at the mode here.
    switch (element) {
        case E::Options:
            return mw::kOptions;
        case E::Minimize:
            return mw::kMinimize;
        case E::Shade:
            return mw::kShade;
        case E::Close:
            return mw::kClose;
        case E::Position:
            return shade ? mw::kShadePosition : mw::kPosition;
        default:
            break;
    }
    // The remaining elements belong to the full window. An empty rectangle contains no point, so
    // in shade mode hitTest can never return one of them.
    if (shade) {
        return {};
    }
    switch (element) {
        case E::Previous:
            return mw::kPrevious;
        case E::Play:
            return mw::kPlay;
        case E::Pause:
            return mw::kPause;
        case E::Stop:
            return mw::kStop;
        case E::Next:
            return mw::kNext;
        case E::Eject:
            return mw::kEject;
        case E::Shuffle:
            return mw::kShuffle;
        case E::Repeat:
            return mw::kRepeat;
        case E::Equalizer:
            return mw::kEqualizer;
        case E::Playlist:
            return mw::kPlaylist;
        case E::Volume:
            return mw::kVolume;
        case E::Balance:
            return mw::kBalance;
        // The table index is the distance from ClutterO, so ClutterI takes entry 2. The five
        // enumerators must stay consecutive and in the table's order.
        case E::ClutterO:
        case E::ClutterA:
        case E::ClutterI:
        case E::ClutterD:
        case E::ClutterV: {
            // The pressed letters lie in the sheet one bar height and one pixel below the
            // letters' places in the bar.
            const auto& letter =
                g::titlebar::kClutterLetters[std::size_t(int(element) - int(E::ClutterO))];
            return {mw::kClutterBar.x,
                    mw::kClutterBar.y + letter.sy - g::titlebar::kClutterPressedTop,
                    mw::kClutterBar.width, letter.height};
        }
        default:
            return {};
    }
}

// Tests every candidate without stopping at the first match, so where rectangles overlap the last
// one in the order wins. Moving an entry can change which element answers in the shared pixels.
PlayerElement hitTest(const PlayerState& state, int x, int y) noexcept {
    using E = PlayerElement;
    // Later entries lie over earlier ones (repeat over the end of shuffle).
    constexpr E order[] = {E::Options,   E::Minimize, E::Shade,    E::Close,    E::ClutterO,
                           E::ClutterA,  E::ClutterI, E::ClutterD, E::ClutterV, E::Volume,
                           E::Balance,   E::Position, E::Previous, E::Play,     E::Pause,
                           E::Stop,      E::Next,     E::Eject,    E::Shuffle,  E::Repeat,
                           E::Equalizer, E::Playlist};
    E hit = E::None;
    for (E e : order) {
        if (e == E::Position && !state.positionKnob) {
            continue;  // nothing to seek
        }
        if (elementRect(e, state.shade).contains(x, y)) {
            hit = e;
        }
    }
    return hit;
}

// Clamping comes first because roundDiv needs a non-negative numerator. Volume 78 gives 78 * 54 =
// 4212, which rounds to offset 42.
int volumeKnobX(int volume) noexcept {
    return roundDiv(std::clamp(volume, 0, 100) * kVolumeKnobRange, 100);
}

// The shift by 100 turns -100 to 100 into 0 to 200, again to keep the numerator non-negative.
// Balance 0 gives 100 * 24 / 200 = 12, the middle of the range.
int balanceKnobX(int balance) noexcept {
    return roundDiv((std::clamp(balance, -100, 100) + 100) * kBalanceKnobRange, 200);
}

int positionKnobX(double position) noexcept {
    return int(std::lround(clampPosition(position) * kPositionKnobRange));
}

int shadePositionKnobX(double position) noexcept {
    return int(std::lround(clampPosition(position) * kShadeKnobRange));
}

// Spreads 0 to 100 over the frame indices, the last being one less than the number of frames. With
// 28 frames, volume 78 gives 78 * 27 / 100 = 21.06, frame 21.
int volumeFrame(int volume) noexcept {
    return roundDiv(std::clamp(volume, 0, 100) * (kVolumeFrames - 1), 100);
}

// The frame depends only on the distance from the centre: -50 and 50 both give frame 14. Clamping
// before abs keeps the lowest int, which has no positive counterpart, away from it.
int balanceFrame(int balance) noexcept {
    return volumeFrame(std::abs(std::clamp(balance, -100, 100)));
}

// Both cases of a letter share one cell, so C and c give column 2 of row 0. A character without a
// cell gives nullopt, and the caller decides what to show instead.
std::optional<Point> textGlyph(char32_t c) noexcept {
    if (c >= U'A' && c <= U'Z') {
        return Point{int(c - U'A'), 0};
    }
    if (c >= U'a' && c <= U'z') {
        return Point{int(c - U'a'), 0};
    }
    if (c >= U'0' && c <= U'9') {
        return Point{int(c - U'0'), 1};
    }
    switch (c) {
        case U'"':
            return Point{26, 0};
        case U'@':
            return Point{27, 0};
        case U' ':
            return Point{30, 0};
        case U'\u2026':
            return Point{10, 1};
        case U'.':
            return Point{11, 1};
        case U':':
            return Point{12, 1};
        case U'(':
            return Point{13, 1};
        case U')':
            return Point{14, 1};
        case U'-':
            return Point{15, 1};
        case U'\'':
            return Point{16, 1};
        case U'!':
            return Point{17, 1};
        case U'_':
            return Point{18, 1};
        case U'+':
            return Point{19, 1};
        case U'\\':
            return Point{20, 1};
        case U'/':
            return Point{21, 1};
        // Square, angle and curly brackets share one cell for each side.
        case U'[':
        case U'<':
        case U'{':
            return Point{22, 1};
        case U']':
        case U'>':
        case U'}':
            return Point{23, 1};
        case U'^':
            return Point{24, 1};
        case U'&':
            return Point{25, 1};
        case U'%':
            return Point{26, 1};
        case U',':
            return Point{27, 1};
        case U'=':
            return Point{28, 1};
        case U'$':
            return Point{29, 1};
        case U'#':
            return Point{30, 1};
        case U'\u00C5':  // Å
        case U'\u00E5':
            return Point{0, 2};
        case U'\u00D6':  // Ö
        case U'\u00F6':
            return Point{1, 2};
        case U'\u00C4':  // Ä
        case U'\u00E4':
            return Point{2, 2};
        case U'?':
            return Point{3, 2};
        case U'*':
            return Point{4, 2};
        default:
            return std::nullopt;
    }
}

// ---- trying it out ----------------------------------------------------------------------

namespace {

struct SliderGeometry {
    Rect rect;
    int knobWidth = 0;
    int knobX = 0;  // the knob's present offset in the slider
};

// Having a value is also the test for being a slider: pressAt and dragTo do nothing slider-like
// for an element that gives nullopt.
std::optional<SliderGeometry> slider(const PlayerState& state, PlayerElement e) noexcept {
    const Rect rect = elementRect(e, state.shade);
    switch (e) {
        case PlayerElement::Volume:
            return SliderGeometry{rect, kSliderKnobWidth, volumeKnobX(state.volume)};
        case PlayerElement::Balance:
            return SliderGeometry{rect, kSliderKnobWidth, balanceKnobX(state.balance)};
        case PlayerElement::Position:
            return state.shade
                       ? SliderGeometry{rect, kShadeKnobWidth, shadePositionKnobX(state.position)}
                       : SliderGeometry{rect, kPositionKnobWidth, positionKnobX(state.position)};
        default:
            return std::nullopt;
    }
}

}  // namespace

// A press outside every element stores None, so later drags and the release have no effect.
PlayerElement pressAt(PlayerState& state, int x, int y) noexcept {
    const PlayerElement e = hitTest(state, x, y);
    state.pressed = e;
    if (const auto s = slider(state, e)) {
        const int inSlider = x - s->rect.x;
        if (inSlider >= s->knobX && inSlider < s->knobX + s->knobWidth) {
            state.grabOffset = inSlider - s->knobX;
        } else {
            // The offset must be set before dragTo, which reads it together with the pressed
            // element stored above. Half the knob's width puts the knob's middle under the mouse,
            // except near the ends, where dragTo clamps it.
            state.grabOffset = s->knobWidth / 2;
            dragTo(state, x);
        }
    }
    return e;
}

void dragTo(PlayerState& state, int x) noexcept {
    const auto s = slider(state, state.pressed);
    if (!s) {
        return;
    }
    const int range = s->rect.width - s->knobWidth;
    // Taking off the grab offset keeps the held point of the knob under the mouse. Beyond either
    // end the knob stays at the limit, and the mouse's height plays no part.
    const int knob = std::clamp(x - s->rect.x - state.grabOffset, 0, range);
    switch (state.pressed) {
        case PlayerElement::Volume:
            // The inverse of volumeKnobX: offset 42 gives 4200 / 54, rounded to 78, which is drawn
            // at 42 again.
            state.volume = roundDiv(knob * 100, range);
            break;
        case PlayerElement::Balance:
            // One pixel is worth about 8 steps: offset 12 gives 0 and offset 13 gives 8.
            state.balance = roundDiv(knob * 200, range) - 100;
            break;
        default:
            // Only the position slider can arrive here, since slider() gave a value. Without the
            // cast, integer division would give 0 everywhere but at the far end.
            state.position = double(knob) / range;
            break;
    }
}

// The pressed element is copied and cleared first, so nothing stays pressed on any path, including
// a release elsewhere, which cancels the action.
void releaseAt(PlayerState& state, int x, int y) noexcept {
    const PlayerElement pressed = state.pressed;
    state.pressed = PlayerElement::None;
    if (pressed == PlayerElement::None || hitTest(state, x, y) != pressed) {
        return;
    }
    switch (pressed) {
        case PlayerElement::Play:
            state.playState = PlayState::Playing;
            break;
        case PlayerElement::Pause:
            // Pause switches between paused and playing, but leaves a stopped player stopped.
            if (state.playState != PlayState::Stopped) {
                state.playState =
                    state.playState == PlayState::Paused ? PlayState::Playing : PlayState::Paused;
            }
            break;
        case PlayerElement::Stop:
            state.playState = PlayState::Stopped;
            break;
        case PlayerElement::Shuffle:
            state.shuffleOn = !state.shuffleOn;
            break;
        case PlayerElement::Repeat:
            state.repeatOn = !state.repeatOn;
            break;
        case PlayerElement::Equalizer:
            state.equalizerOn = !state.equalizerOn;
            break;
        case PlayerElement::Playlist:
            state.playlistOn = !state.playlistOn;
            break;
        case PlayerElement::Shade:
            // From here on elementRect answers for the other mode. No grab carries over, since
            // pressed is already None.
            state.shade = !state.shade;
            break;
        // Sliders took their values during the press and drags, and the other elements change
        // nothing in the state beyond the press itself.
        default:
            break;
    }
}

}  // namespace plimor
