// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "player/PlayerWindows.h"

#include <algorithm>

#include "player/SheetBlit.h"

namespace plimor {

namespace {

using namespace sheet;
namespace eqw = geometry::eqwin;
namespace eqs = geometry::eqmain;
namespace eqx = geometry::eq_ex;

// ---- equaliser ---------------------------------------------------------------------------

Raster renderEqualizerShade(const Raster& eqEx, const PlayerState& player,
                            const EqualizerState& eq) {
    Raster out(eqw::kWindow.width, eqw::kShadeHeight, 24);
    // The title bar goes first because the close button and the knobs lie on it.
    blit(out, eqw::kTitleBar, 0, 0, eqEx,
         focused(player.titleActive, eqx::kTitleActive, eqx::kTitleInactive));
    const Point close = eq.pressed == EqElement::Close ? eqx::kClosePressed : eqx::kClose;
    blit(out, eqElementRect(EqElement::Close, true), eqEx, close.x, close.y);
    // The small volume and balance sliders: their knobs on the title bar.
    const auto knob = [&](const Rect& slider, ShadeKnob k) {
        blit(out, slider, slider.x + k.offset, slider.y, eqEx, k.spriteX, eqx::kKnobY,
             eqw::kShadeKnobWidth, eqx::kKnobHeight);
    };
    knob(eqw::kShadeVolume, eqShadeVolumeKnob(player.volume));
    knob(eqw::kShadeBalance, eqShadeBalanceKnob(player.balance));
    return out;
}

// The response curve: the ten bands spread over the graph's width, joined by straight
// lines, each pixel in the colour of its row.
void drawResponse(Raster& out, const Raster& eqmain, const EqualizerState& eq) {
    const Rect& graph = eqw::kGraph;
    // Distances are counted between columns, so band 1 falls on column 0 and band 10 on the last
    // column.
    const int last = graph.width - 1;
    const int gaps = eqw::kBands - 1;
    // No row is negative, so -1 marks the first column, which has nothing to join to.
    int previousRow = -1;
    for (int x = 0; x <= last; ++x) {
        // Band k lies at x = k * last / gaps; interpolate between the two bands around x.
        const int scaled = x * gaps;
        // At x = last the division gives gaps, which would make b read past the tenth band. Capped
        // at gaps - 1, the last column uses the final pair with along equal to last, which yields
        // exactly b.
        const int k = std::min(scaled / last, gaps - 1);
        const int a = eq.sliders[std::size_t(1 + k)];
        const int b = eq.sliders[std::size_t(2 + k)];
        const int along = scaled - k * last;  // 0 to last
        // Rounds to the nearest value, halves away from zero: the product is doubled and half the
        // divisor added with the sign of the slope, since integer division cuts towards zero.
        // Halfway between 50 and 53 the step is 1.5 and gives 52; halfway between 50 and 47 it
        // gives 48.
        const int value = a + ((b - a) * along * 2 + (b > a ? last : -last)) / (2 * last);
        // The previous column's own row is left out, so steep parts don't thicken. Going from row
        // 5 to row 9 fills 6 to 9; going from 9 to 5 fills 5 to 8; an unchanged row fills one
        // pixel.
        const int row = eqGraphRow(value);
        // Down to the row or up to it from the column before, so that the line is whole.
        const int from = previousRow < 0 ? row : std::min(row, previousRow + (row > previousRow));
        const int to = previousRow < 0 ? row : std::max(row, previousRow - (row < previousRow));
        for (int y = from; y <= to; ++y) {
            // The sheet holds one colour per graph row, one below the other. An invalid colour
            // leaves the pixel as the background and the preamplifier's line made it.
            const Color c = eqmain.pixel(eqs::kGraphColours.x, eqs::kGraphColours.y + y);
            if (c != kInvalidColor) {
                out.setPixel(graph.x + x, graph.y + y, c);
            }
        }
        previousRow = row;
    }
}

Raster renderEqualizerMain(const Raster& eqmain, const PlayerState& player,
                           const EqualizerState& eq) {
    // Painted from back to front: background, title bar, buttons, graph, sliders. A part moved
    // earlier would be covered by what is drawn after it.
    Raster out(eqw::kWindow.width, eqw::kWindow.height, 24);
    blit(out, eqw::kWindow, eqmain, eqs::kBackground.x, eqs::kBackground.y);
    blit(out, eqw::kTitleBar, 0, 0, eqmain,
         focused(player.titleActive, eqs::kTitleActive, eqs::kTitleInactive));
    const auto down = [&](EqElement e) { return eq.pressed == e; };
    const Rect& close = down(EqElement::Close) ? eqs::kClosePressed : eqs::kClose;
    blit(out, eqElementRect(EqElement::Close, false), eqmain, close.x, close.y);
    // "on" and "auto": off, on, pressed, on and pressed, one step apart.
    const auto toggleX = [&](const Rect& sprite, bool lit, EqElement e) {
        return sprite.x + eqs::kToggleStep * ((lit ? 1 : 0) + (down(e) ? 2 : 0));
    };
    blit(out, eqElementRect(EqElement::On, false), eqmain, toggleX(eqs::kOn, eq.on, EqElement::On),
         eqs::kOn.y);
    blit(out, eqElementRect(EqElement::Auto, false), eqmain,
         toggleX(eqs::kAuto, eq.autoOn, EqElement::Auto), eqs::kAuto.y);
    const Rect& presets = down(EqElement::Presets) ? eqs::kPresetsPressed : eqs::kPresets;
    blit(out, eqElementRect(EqElement::Presets, false), eqmain, presets.x, presets.y);

    // The response graph: its background, the preamplifier's line, the curve.
    blit(out, eqw::kGraph, eqmain, eqs::kGraphBackground.x, eqs::kGraphBackground.y);
    // The line is shifted down by the preamplifier's row: a value of 50 gives row 9, the middle of
    // rows 0 to 18. It comes before the curve, which therefore stays visible where the two cross.
    blit(out, eqw::kGraph, eqw::kGraph.x, eqw::kGraph.y + eqGraphRow(eq.sliders[0]), eqmain,
         eqs::kPreampLine);
    drawResponse(out, eqmain, eq);

    for (int i = 0; i < kEqSliders; ++i) {
        // The cast holds because the sliders lead EqElement in the order of
        // EqualizerState::sliders. Reordering either one would draw values on the wrong sliders.
        const auto slider = static_cast<EqElement>(i);
        const Rect place = eqElementRect(slider, false);
        const int value = eq.sliders[std::size_t(i)];
        const int frame = eqSliderFrame(value);
        // The frames are laid out in rows on the sheet, so the remainder picks the column and the
        // quotient the row. The value 0 takes frame 0 and 100 takes frame 27.
        blit(out, place, eqmain,
             eqs::kSliderFrames.x + eqs::kSliderFrameWidth * (frame % eqs::kSliderFramesPerRow),
             eqs::kSliderFrames.y + eqs::kSliderFrameHeight * (frame / eqs::kSliderFramesPerRow));
        // The knob follows the frame because it lies on top of it. Its height comes from
        // eqKnobTop, which eqPressAt also uses, so what is drawn and what can be grabbed agree.
        blit(out, place, place.x + eqw::kKnobDx, place.y + eqKnobTop(value), eqmain,
             down(slider) ? eqs::kSliderKnobPressed : eqs::kSliderKnob);
    }
    return out;
}

}  // namespace

Raster renderEqualizer(const SkinImageSet& sheets, const PlayerState& player,
                       const EqualizerState& eq) {
    // The shaded form reads only eq_ex and the open one only eqmain, so each mode depends on a
    // single sheet.
    return player.shade ? renderEqualizerShade(sheets.eq_ex.raster, player, eq)
                        : renderEqualizerMain(sheets.eqmain.raster, player, eq);
}

Raster renderPlayerStack(const SkinImageSet& images, const PlayerState& player,
                         const EqualizerState& eq, const PlaylistState& playlist,
                         const StackLook& look) {
    // The height counts only the windows the state shows. The tops below must come from the same
    // player state, or the windows would not fill this image exactly.
    Raster out(kPlayerWidth, stackHeight(player), 24);
    // Without separate sheets, the main window's images serve the other windows as well.
    const SkinImageSet& sheets = look.sheets != nullptr ? *look.sheets : images;
    // The main window comes from images even when sheets are given; only its balance sheet is
    // taken from sheets, and from images again if that one is empty.
    draw(out, renderPlayer(images, player, balanceSheet(sheets.balance.empty() ? images : sheets)),
         0, 0);
    if (player.equalizerOn) {
        draw(out, renderEqualizer(sheets, player, eq), 0, stackTop(StackWindow::Equalizer, player));
    }
    if (player.playlistOn) {
        draw(out, renderPlaylist(sheets, player, playlist, look.playlist, look.text), 0,
             stackTop(StackWindow::Playlist, player));
    }
    return out;
}

}  // namespace plimor
