// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Geometry of the stacked windows and the mouse on the equaliser.
#include <algorithm>

#include "player/PlayerMath.h"
#include "player/PlayerWindows.h"

namespace plimor {

namespace {

namespace eqw = geometry::eqwin;

// These sizes come from the skin's geometry and set the ends of the conversions below, so that
// drawing and mouse handling work from the same numbers.
constexpr int kKnobHeight = geometry::eqmain::kSliderKnob.height;
constexpr int kFrames = geometry::eqmain::kSliderFrameCount;
constexpr int kGraphRows = eqw::kGraph.height;

// Guards the use of an element as an index into the sliders: None is -1 and On is 11, just outside
// 0 to 10.
bool isSlider(EqElement e) noexcept {
    return int(e) >= int(EqElement::Preamp) && int(e) < kEqSliders;
}

}  // namespace

int stackTop(StackWindow window, const PlayerState& player) noexcept {
    const bool shade = player.shade;
    const int main = shade ? kPlayerShadeHeight : kPlayerHeight;
    // A hidden window counts as height 0, which moves everything below it up.
    const int eq = !player.equalizerOn ? 0
                   : shade             ? geometry::eqwin::kShadeHeight
                                       : kEqualizerHeight;
    const int playlist = !player.playlistOn ? 0
                         : shade            ? geometry::plwin::kShadeHeight
                                            : kPlaylistHeight;
    switch (window) {
        case StackWindow::Main:
            return 0;
        case StackWindow::Equalizer:
            return main;
        case StackWindow::Playlist:
            return main + eq;
        case StackWindow::None:
            break;
    }
    // Past the last window lies the end of the stack; stackHeight asks for None to get it.
    return main + eq + playlist;
}

int stackHeight(const PlayerState& player) noexcept {
    return stackTop(StackWindow::None, player);
}

StackWindow stackWindowAt(const PlayerState& player, int y) noexcept {
    if (y < 0 || y >= stackHeight(player)) {
        return StackWindow::None;
    }
    // Tested from the bottom up, so each window needs only its top compared: the range check above
    // bounds the playlist, and each failed test bounds the window above it.
    if (player.playlistOn && y >= stackTop(StackWindow::Playlist, player)) {
        return StackWindow::Playlist;
    }
    return player.equalizerOn && y >= stackTop(StackWindow::Equalizer, player)
               ? StackWindow::Equalizer
               : StackWindow::Main;
}

namespace {

// A state showing both other windows, in the given mode.
PlayerState allShown(bool shade) noexcept {
    // Only the mode and the two visibility flags matter to the stack functions; the rest keeps its
    // defaults.
    PlayerState player;
    player.shade = shade;
    player.equalizerOn = true;
    player.playlistOn = true;
    return player;
}

}  // namespace

int stackTop(StackWindow window, bool shade) noexcept {
    return stackTop(window, allShown(shade));
}

int stackHeight(bool shade) noexcept {
    return stackHeight(allShown(shade));
}

StackWindow stackWindowAt(bool shade, int y) noexcept {
    return stackWindowAt(allShown(shade), y);
}

Rect eqElementRect(EqElement element, bool shade) noexcept {
    // Comes before the shade test because the close button has the same place in both modes, while
    // the other elements vanish when rolled up.
    if (element == EqElement::Close) {
        return eqw::kClose;
    }
    if (shade) {
        return {};
    }
    switch (element) {
        case EqElement::None:
            return {};
        case EqElement::On:
            return eqw::kOn;
        case EqElement::Auto:
            return eqw::kAuto;
        case EqElement::Presets:
            return eqw::kPresets;
        case EqElement::Preamp:
            return eqw::kPreamp;
        default:
            break;
    }
    // Only the bands are left here; Band1 becomes band 0 and Band10 band 9.
    return eqw::band(int(element) - int(EqElement::Band1));
}

EqElement eqHitTest(bool shade, int x, int y) noexcept {
    // Elements the mode hides have empty rectangles, so rolled up only Close can be hit.
    for (int e = int(EqElement::Preamp); e <= int(EqElement::Close); ++e) {
        if (eqElementRect(EqElement(e), shade).contains(x, y)) {
            return EqElement(e);
        }
    }
    return EqElement::None;
}

int eqKnobTop(int value) noexcept {
    // The scale is turned over because y grows downwards: 100 gives offset 0, and 0 gives the full
    // travel. Values outside the range are held at its ends.
    return roundDiv((kEqSliderTop - std::clamp(value, 0, kEqSliderTop)) * eqw::kKnobTravel,
                    kEqSliderTop);
}

int eqSliderFrame(int value) noexcept {
    return roundDiv(std::clamp(value, 0, kEqSliderTop) * (kFrames - 1), kEqSliderTop);
}

int eqGraphRow(int value) noexcept {
    // With 19 rows, 100 lands on row 0, 50 on row 9 and 0 on row 18.
    return roundDiv((kEqSliderTop - std::clamp(value, 0, kEqSliderTop)) * (kGraphRows - 1),
                    kEqSliderTop);
}

namespace {

// The knob of a small slider at an offset: one of three sprites by the third it stands in.
ShadeKnob shadeKnob(int offset, const std::array<int, 2>& thirds, std::size_t first) noexcept {
    // An offset equal to a limit belongs to the next third. first picks the slider's group of
    // three sprites in kKnobX: 0 for volume, 3 for balance.
    const std::size_t third = offset < thirds[0] ? 0 : offset < thirds[1] ? 1 : 2;
    return {offset, geometry::eq_ex::kKnobX[first + third]};
}

}  // namespace

ShadeKnob eqShadeVolumeKnob(int volume) noexcept {
    return shadeKnob(roundDiv(std::clamp(volume, 0, 100) * eqw::kShadeVolumeTravel, 100),
                     eqw::kShadeVolumeThirds, 0);
}

ShadeKnob eqShadeBalanceKnob(int balance) noexcept {
    // Adding 100 shifts the range to 0 to 200, so a centred balance lands halfway along the
    // travel.
    return shadeKnob(
        roundDiv((std::clamp(balance, -100, 100) + 100) * eqw::kShadeBalanceTravel, 200),
        eqw::kShadeBalanceThirds, 3);
}

EqElement eqPressAt(EqualizerState& eq, bool shade, int x, int y) noexcept {
    const EqElement e = eqHitTest(shade, x, y);
    // Must be set before eqDragTo is called below, which moves whichever slider is stored here.
    eq.pressed = e;
    if (isSlider(e)) {
        const Rect r = eqElementRect(e, shade);
        const int knob = eqKnobTop(eq.sliders[std::size_t(e)]);
        const int inSlider = y - r.y;
        if (inSlider >= knob && inSlider < knob + kKnobHeight) {
            // Remembering where the knob was hit leaves the value unchanged on the press and keeps
            // the knob from jumping when the drag begins.
            eq.grabOffset = inSlider - knob;
        } else {
            eq.grabOffset = kKnobHeight / 2;
            eqDragTo(eq, y);
        }
    }
    return e;
}

void eqDragTo(EqualizerState& eq, int y) noexcept {
    if (!isSlider(eq.pressed)) {
        return;
    }
    // The open layout is right here because no slider can be pressed while rolled up.
    const Rect r = eqElementRect(eq.pressed, false);
    // The clamp lets the mouse leave the slider during a drag; the knob then waits at the nearer
    // end.
    const int knob = std::clamp(y - r.y - eq.grabOffset, 0, eqw::kKnobTravel);
    // The reverse of eqKnobTop: offset 0 gives 100 and the full travel gives 0.
    eq.sliders[std::size_t(eq.pressed)] =
        roundDiv((eqw::kKnobTravel - knob) * kEqSliderTop, eqw::kKnobTravel);
}

void eqReleaseAt(EqualizerState& eq, bool shade, int x, int y) noexcept {
    const EqElement pressed = eq.pressed;
    // Cleared before any return, so a release elsewhere also ends the press. The copy above still
    // tells which element it was.
    eq.pressed = EqElement::None;
    if (pressed == EqElement::None || eqHitTest(shade, x, y) != pressed) {
        return;
    }
    if (pressed == EqElement::On) {
        eq.on = !eq.on;
    } else if (pressed == EqElement::Auto) {
        eq.autoOn = !eq.autoOn;
    }
}

}  // namespace plimor
