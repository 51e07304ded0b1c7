// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The masks of the equaliser and playlist windows. Composition gives these windows the
// main picture's texture, title strip and button plates; the masks lay a dark well over
// the parts where the main window's own panels would show through, and the symbols,
// lettering, slider grooves and the response graph's colours on top. Their key colour is
// black, as for the main window's masks; the wells and grooves are very dark but never
// black.

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "tools/generate-assets/Fonts.h"
#include "tools/generate-assets/Images.h"
#include "tools/generate-assets/MaskParts.h"

namespace gen {

namespace {

constexpr Color kWell = makeColor(18, 20, 28);
constexpr Color kGroove = makeColor(8, 9, 13);

// Labels on the wells: the style's symbol colour, a little dimmed.
Color labelColour(const MaskStyle& style) {
    return mix(style.normal, kWell, 0.3);
}

// A well whose edges run on: a flat fill with a dark line along the top and a light one
// along the bottom, so that copies placed side by side join seamlessly.
void horizontalWell(Raster& mask, int x, int y, int w, int h) {
    plimor::fillRect(mask, x, y, x + w, y + h, kWell);
    hline(mask, x, x + w - 1, y, scale(kWell, 0.35));
    hline(mask, x, x + w - 1, y + h - 1, mix(kWell, plimor::kWhite, 0.3));
}

// The same standing up: dark on the left, light on the right.
void verticalWell(Raster& mask, int x, int y, int w, int h) {
    plimor::fillRect(mask, x, y, x + w, y + h, kWell);
    vline(mask, x, y, y + h - 1, scale(kWell, 0.35));
    vline(mask, x + w - 1, y, y + h - 1, mix(kWell, plimor::kWhite, 0.3));
}

// Lets the sheet show through: the key colour over a rectangle.
void clear(Raster& mask, int x, int y, int w, int h) {
    plimor::fillRect(mask, x, y, x + w, y + h, plimor::kBlack);
}

// A title-bar button symbol in its 9 x 9 cell, as the title-bar mask draws them.
void titleButton(Raster& mask, const Shape& symbol, int x, int y, bool pressed,
                 const MaskStyle& style) {
    const int offset = pressed ? 3 : 2;
    paintSymbol(mask, symbol, x + offset, y + offset, pressed ? style.pressed : style.normal,
                style);
}

// One or two lines of label text centred in a box, pushed down and right when pressed.
void labelLines(Raster& mask, std::u32string_view first, std::u32string_view second, int x, int y,
                int w, int h, Color c, bool pressed, const MaskStyle& style) {
    const Font& font = labelFont();
    const int offset = pressed ? 1 : 0;
    const int lines = second.empty() ? 1 : 2;
    const int height = lines * font.height + (lines - 1) * 2;
    int top = y + (h - height) / 2 + offset;
    for (std::u32string_view line : {first, second}) {
        if (line.empty()) {
            continue;
        }
        const Shape text = textShape(font, line);
        paintSymbol(mask, text, x + (w - text.width()) / 2 + offset, top, c, style);
        top += font.height + 2;
    }
}

// A toggle button's face (the equaliser's "on" and "auto"): a lamp and a word, off or
// on, at rest or pressed.
void toggleFace(Raster& mask, std::u32string_view word, int x, int y, int w, int h, bool on,
                bool pressed, const MaskStyle& style) {
    const Font& font = labelFont();
    const Shape text = textShape(font, word);
    const Shape lamp = box(2, 3);
    const int offset = pressed ? 1 : 0;
    const int total = lamp.width() + 3 + text.width();
    const int left = x + (w - total) / 2 + offset;
    const int top = y + (h - font.height) / 2 + offset;
    const Color c = on ? style.on : style.normal;
    paintSymbol(mask, on ? lamp : lamp.dotted(), left, top + 1, c, style);
    paintSymbol(mask, text, left + lamp.width() + 3, top, c, style);
}

// A triangle pointing down: triangleUp upside down.
Shape triangleDown(int width) {
    const Shape up = triangleUp(width);
    Shape down(up.width(), up.height());
    for (int y = 0; y < up.height(); ++y) {
        for (int x = 0; x < up.width(); ++x) {
            down.set(x, up.height() - 1 - y, up.at(x, y));
        }
    }
    return down;
}

// One of the playlist's small transport symbols and its left edge.
struct MiniSymbol {
    Shape shape;
    int x;
};

}  // namespace

Raster eqmainMask(const MaskStyle& style) {
    // One row taller than the sheet: the key sits alone in the extra row, so the sheet's
    // last row (the preamp line) can be drawn in full.
    Raster mask(275, 316, 24);
    const Color label = labelColour(style);
    const Font& font = labelFont();

    // The window: a well over everything but a frame of the picture's texture.
    sunkenPanel(mask, 6, 16, 263, 94, kWell);
    // A frame around the response graph at (86, 17).
    frame(mask, 85, 16, 115, 21, scale(kWell, 0.35), mix(kWell, plimor::kWhite, 0.3));
    // Slider labels: preamp, and the ten bands at x = 78 + 18 k.
    auto centredLabel = [&](std::u32string_view text, int centre, int y) {
        const Shape shape = textShape(font, text);
        paint(mask, shape, centre - shape.width() / 2, y, label);
    };
    centredLabel(U"PREAMP", 28, 103);
    constexpr std::u32string_view bands[10] = {U"60", U"170", U"310", U"600", U"1K",
                                               U"3K", U"6K",  U"12K", U"14K", U"16K"};
    for (int k = 0; k < 10; ++k) {
        centredLabel(bands[k], 78 + 18 * k + 7, 103);
    }
    // The gain scale between the preamp and the bands: +12, 0 and -12 dB at the knob
    // centres of the top, middle and bottom positions.
    for (auto [text, y] :
         {std::pair{U"+12DB", 41}, std::pair{U"0DB", 66}, std::pair{U"-12DB", 91}}) {
        const Shape shape = textShape(font, text);
        paint(mask, shape, 74 - shape.width(), y, label);
    }

    // The title bars (active, inactive): shade and close symbols on the picture's cells.
    for (int top : {134, 149}) {
        titleButton(mask, shadeSymbol(), 254, top + 3, false, style);
        titleButton(mask, closeSymbol(), 264, top + 3, false, style);
    }
    // The close button, at rest and pressed.
    titleButton(mask, closeSymbol(), 0, 116, false, style);
    titleButton(mask, closeSymbol(), 0, 125, true, style);

    // "on" (26 wide) and "auto" (32 wide): off, on, off pressed, on pressed.
    for (int state = 0; state < 4; ++state) {
        const bool on = state % 2 == 1;
        const bool pressed = state >= 2;
        toggleFace(mask, U"ON", 10 + 59 * state, 119, 26, 12, on, pressed, style);
        toggleFace(mask, U"AUTO", 36 + 59 * state, 119, 32, 12, on, pressed, style);
    }
    // "presets", at rest and pressed.
    labelLines(mask, U"PRESETS", U"", 224, 164, 44, 12, style.normal, false, style);
    labelLines(mask, U"PRESETS", U"", 224, 176, 44, 12, style.pressed, true, style);

    // The 28 slider frames, 14 x 63 each on a 15 x 65 grid from (13, 164): frame i shows
    // the gain i / 27 of the way from -12 dB to +12 dB. The knob (11 x 11, drawn by the
    // player at (1, pos)) is centred on row pos + 5, pos running from 50 (frame 0) to 0
    // (frame 27); the groove is lit from the 0 dB row to the knob's centre.
    for (int i = 0; i < 28; ++i) {
        const int x = 13 + 15 * (i % 14);
        const int y = 164 + 65 * (i / 14);
        plimor::fillRect(mask, x, y, x + 14, y + 63, kWell);
        sunkenPanel(mask, x + 5, y + 2, 4, 59, kGroove);
        const int middle = y + 30;
        hline(mask, x + 1, x + 3, middle, label);
        hline(mask, x + 10, x + 12, middle, label);
        const int pos = (27 - i) * 50 / 27;
        const int knob = y + pos + 5;
        for (int row = std::min(middle, knob); row <= std::max(middle, knob); ++row) {
            hline(mask, x + 6, x + 7, row, style.on);
        }
    }

    // The response graph (its background is the picture's visualisation area): a dotted
    // 0 dB line, the colours of the curve from its top row to its bottom row, and the
    // preamp line.
    for (int x = 0; x < 113; x += 2) {
        mask.setPixel(x, 294 + 9, mix(label, kWell, 0.4));
    }
    for (int row = 0; row < 19; ++row) {
        const double t = row / 18.0;
        const Color c = t < 0.5 ? mix(style.on, style.normal, 2 * t)
                                : mix(style.normal, style.pressed, 2 * t - 1);
        mask.setPixel(115, 294 + row, c);
    }
    hline(mask, 0, 112, 314, mix(style.normal, kWell, 0.5));

    dimInactiveBar(mask, 0, 149, 275, 14, plimor::kBlack);
    return mask;
}

Raster eqexMask(const MaskStyle& style) {
    Raster mask(275, 56, 24);
    // The shaded bars (active, inactive): one well over the middle of the title strip
    // holding the grooves of the small volume (61 to 157) and balance (164 to 205)
    // sliders, the un-shade and close symbols.
    for (int top : {0, 15}) {
        sunkenPanel(mask, 58, top + 1, 151, 12, kWell);
        hline(mask, 62, 156, top + 7, kGroove);
        hline(mask, 62, 156, top + 8, scale(kGroove, 0.5));
        hline(mask, 165, 204, top + 7, kGroove);
        hline(mask, 165, 204, top + 8, scale(kGroove, 0.5));
        titleButton(mask, unshadeSymbol(), 254, top + 3, false, style);
        titleButton(mask, closeSymbol(), 264, top + 3, false, style);
    }
    // The 3 x 7 knobs of the two small sliders: three for volume, three for balance.
    for (int x : {1, 4, 7, 11, 14, 17}) {
        raisedPlate(mask, x, 30, 3, 7, style.normal, mix(style.normal, kWell, 0.55));
    }
    // Shade (pressed), un-shade (pressed), close at rest and pressed.
    titleButton(mask, shadeSymbol(), 1, 38, true, style);
    titleButton(mask, unshadeSymbol(), 1, 47, true, style);
    titleButton(mask, closeSymbol(), 11, 38, false, style);
    titleButton(mask, closeSymbol(), 11, 47, true, style);

    dimInactiveBar(mask, 0, 15, 275, 14, plimor::kBlack);
    return mask;
}

Raster pleditMask(const MaskStyle& style) {
    Raster mask(280, 186, 24);
    const Color label = labelColour(style);

    // Top, active and inactive: shade and close symbols in the right corner, where the
    // player puts those buttons (4 and 14 pixels into the 25-pixel corner), and a dark
    // band along the list's top edge below the title strip.
    for (int top : {0, 21}) {
        titleButton(mask, shadeSymbol(), 157, top + 3, false, style);
        titleButton(mask, closeSymbol(), 167, top + 3, false, style);
        for (int x : {0, 26, 127, 153}) {
            const int w = x == 26 ? 100 : 25;
            plimor::fillRect(mask, x, top + 14, x + w, top + 20, kWell);
            hline(mask, x, x + w - 1, top + 14, scale(kWell, 0.35));
        }
    }

    // Right side: a well holding the scroll bar's groove (the knob runs in columns 36 to
    // 43); only the outer five columns keep the picture.
    verticalWell(mask, 31, 42, 15, 29);
    plimor::fillRect(mask, 35, 42, 45, 71, kGroove);

    // Pressed title buttons: close, shade, and un-shade of the shaded bar.
    titleButton(mask, closeSymbol(), 52, 42, true, style);
    titleButton(mask, shadeSymbol(), 62, 42, true, style);
    titleButton(mask, unshadeSymbol(), 150, 42, true, style);
    // Shaded bar, right end (active, inactive): un-shade and close.
    for (int top : {42, 57}) {
        titleButton(mask, unshadeSymbol(), 128, top + 3, false, style);
        titleButton(mask, closeSymbol(), 138, top + 3, false, style);
    }

    // Bottom bar: one well across the bar (rows 3 to 30 of each piece) under its buttons
    // and displays, from 10 pixels in on the left to 5 pixels in on the right; the button
    // plates of the composition show through.
    constexpr int bar = 72;
    constexpr int wellTop = 3;
    constexpr int wellHeight = 28;
    horizontalWell(mask, 10, bar + wellTop, 115, wellHeight);
    vline(mask, 10, bar + wellTop, bar + wellTop + wellHeight - 1, scale(kWell, 0.35));
    horizontalWell(mask, 126, bar + wellTop, 145, wellHeight);
    vline(mask, 126 + 144, bar + wellTop, bar + wellTop + wellHeight - 1,
          mix(kWell, plimor::kWhite, 0.3));
    horizontalWell(mask, 179, wellTop, 25, wellHeight);
    horizontalWell(mask, 205, wellTop, 75, wellHeight);
    sunkenPanel(mask, 205 + 4, wellTop + 3, 67, wellHeight - 6, kGlyphBack);

    // The left corner's four buttons (add, remove, select, misc) and the right corner's
    // list button, each 25 x 18.
    struct BarButton {
        int x;
        std::u32string_view word;
    };
    for (BarButton b : {BarButton{12, U"ADD"}, BarButton{40, U"REM"}, BarButton{68, U"SEL"},
                        BarButton{100, U"MISC"}, BarButton{126 + 104, U"LIST"}}) {
        clear(mask, b.x, bar + 9, 25, 18);
        labelLines(mask, b.word, U"", b.x, bar + 9, 25, 18, style.normal, false, style);
    }

    // Right corner (150 x 38 at x = 126): the track information, the small transport
    // buttons, the time, the scroll buttons and the resize grip, at the places the player
    // reads them (offsets from the corner's left edge).
    constexpr int corner = 126;
    sunkenPanel(mask, corner + 6, bar + 9, 92, 8, kGlyphBack);
    sunkenPanel(mask, corner + 66, bar + 21, 32, 9, kGlyphBack);
    mask.setPixel(corner + 84, bar + 24, style.normal);
    mask.setPixel(corner + 84, bar + 26, style.normal);
    const Shape previous = previousSymbol(5, 1);
    const MiniSymbol mini[] = {
        {previous, 7},   {triangleRight(5), 15},    {pauseSymbol(2, 1, 5), 24},
        {box(5, 5), 34}, {previous.mirrored(), 42}, {ejectSymbol(5, 1), 51},
    };
    for (const MiniSymbol& s : mini) {
        paintSymbol(mask, s.shape, corner + s.x, bar + 23, style.normal, style);
    }
    // Scroll up and down (8 x 5 each at (136, 3) and (136, 8)).
    paint(mask, triangleUp(5), corner + 137, bar + 4, label);
    paint(mask, triangleDown(5), corner + 137, bar + 9, label);
    // The resize grip: three diagonal ridges in the corner's last 12 x 12.
    for (int d = 0; d < 3; ++d) {
        const int length = 4 + 4 * d;
        for (int i = 0; i < length; ++i) {
            const int x = corner + 149 - i;
            const int y = bar + 37 - length + 1 + i;
            mask.setPixel(x, y, label);
            mask.setPixel(x, y - 1, scale(label, 0.4));
        }
    }

    // The menus' buttons (22 x 18), at rest and, 23 pixels to the right, pressed; the
    // 3-pixel bars beside each menu.
    struct MenuButton {
        std::u32string_view first, second;
    };
    struct Menu {
        int x;
        int barX;
        std::initializer_list<MenuButton> buttons;
    };
    const Menu menus[] = {
        {0, 48, {{U"ADD", U"URL"}, {U"ADD", U"DIR"}, {U"ADD", U"FILE"}}},
        {54, 100, {{U"REM", U"ALL"}, {U"CROP", U""}, {U"REM", U"SEL"}, {U"REM", U"MISC"}}},
        {104, 150, {{U"INV", U"SEL"}, {U"SEL", U"ZERO"}, {U"SEL", U"ALL"}}},
        {154, 200, {{U"SORT", U"LIST"}, {U"FILE", U"INFO"}, {U"MISC", U"OPTS"}}},
        {204, 250, {{U"NEW", U"LIST"}, {U"SAVE", U"LIST"}, {U"LOAD", U"LIST"}}},
    };
    for (const Menu& menu : menus) {
        int y = 111;
        for (const MenuButton& b : menu.buttons) {
            labelLines(mask, b.first, b.second, menu.x, y, 22, 18, style.normal, false, style);
            labelLines(mask, b.first, b.second, menu.x + 23, y, 22, 18, style.pressed, true, style);
            y += 19;
        }
        raisedPlate(mask, menu.barX, 111, 3, y - 111 - 1, label, mix(label, kWell, 0.6));
    }

    // The inactive top (its four pieces) and the inactive right end of the shaded bar.
    for (int x : {0, 26, 127, 153}) {
        dimInactiveBar(mask, x, 21, x == 26 ? 100 : 25, 20, plimor::kBlack);
    }
    dimInactiveBar(mask, 99, 57, 50, 14, plimor::kBlack);
    return mask;
}

}  // namespace gen
