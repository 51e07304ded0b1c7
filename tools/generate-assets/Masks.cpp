// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The mask sets: symbols, lettering and lamps laid over the composed sheets. Every pixel
// that is not the mask's key colour (its bottom-left pixel) replaces the sheet's pixel.

#include <stdexcept>

#include "tools/generate-assets/Fonts.h"
#include "tools/generate-assets/Images.h"
#include "tools/generate-assets/MaskParts.h"

namespace gen {

namespace {

constexpr Color kKeyBlue = makeColor(40, 50, 254);

}  // namespace

// Paints a shape with the style's shadow (offset or glow) below it.
void paintSymbol(Raster& image, const Shape& shape, int x, int y, Color c, const MaskStyle& style) {
    if (style.shadow) {
        if (style.glow) {
            paint(image, shape.grown(), x - 1, y - 1, *style.shadow);
        } else {
            paint(image, shape, x + 1, y + 1, *style.shadow);
        }
    }
    paint(image, shape, x, y, c);
}

// Paints a shape centred in the w x h box at (x, y), pushed one pixel down and right
// when the button is pressed.
void paintCentred(Raster& image, const Shape& shape, int x, int y, int w, int h, Color c,
                  bool pressed, const MaskStyle& style) {
    const int offset = pressed ? 1 : 0;
    paintSymbol(image, shape, x + (w - shape.width()) / 2 + offset,
                y + (h - shape.height()) / 2 + offset, c, style);
}

void dimInactiveBar(Raster& mask, int x, int y, int w, int h, Color key) {
    // Not black: black is the key of most masks.
    constexpr Color kDim = makeColor(10, 11, 16);
    for (int row = y; row < y + h; ++row) {
        for (int column = x; column < x + w; ++column) {
            const bool stipple = ((column - x) + 2 * (row - y)) % 5 < 3;
            if (stipple && mask.pixel(column, row) == key) {
                mask.setPixel(column, row, kDim);
            }
        }
    }
}

// Two triangles pointing left, then a bar: the "previous" symbol; mirrored for "next".
Shape previousSymbol(int height, int barWidth) {
    const Shape triangle = triangleRight(height).mirrored();
    const int tw = triangle.width();
    Shape shape(barWidth + 1 + 2 * tw - 1, height);
    shape.add(box(barWidth, height), 0, 0);
    shape.add(triangle, barWidth + 1, 0);
    shape.add(triangle, barWidth + tw, 0);
    return shape;
}

Shape pauseSymbol(int barWidth, int gap, int height) {
    Shape shape(2 * barWidth + gap, height);
    shape.add(box(barWidth, height), 0, 0);
    shape.add(box(barWidth, height), barWidth + gap, 0);
    return shape;
}

Shape ejectSymbol(int width, int barHeight) {
    const Shape triangle = triangleUp(width);
    Shape shape(width, triangle.height() + 1 + barHeight);
    shape.add(triangle, 0, 0);
    shape.add(box(width, barHeight), 0, triangle.height() + 1);
    return shape;
}

// The symbols of the title-bar buttons, 5 x 5, drawn at (2, 2) of their 9 x 9 cells.
const Shape& optionsSymbol() {
    static const Shape s = Shape::fromRows({"#####", ".....", "#####", ".....", "#####"});
    return s;
}
const Shape& minimiseSymbol() {
    static const Shape s = Shape::fromRows({".....", ".....", ".....", "#####", "#####"});
    return s;
}
const Shape& shadeSymbol() {
    static const Shape s = Shape::fromRows({"..#..", ".###.", "#####", ".....", "#####"});
    return s;
}
const Shape& unshadeSymbol() {
    static const Shape s = Shape::fromRows({"#####", ".....", "#####", ".###.", "..#.."});
    return s;
}
const Shape& closeSymbol() {
    static const Shape s = Shape::fromRows({"#...#", ".#.#.", "..#..", ".#.#.", "#...#"});
    return s;
}

const MaskStyle& maskStyle(const std::string& name) {
    static const MaskStyle styles[] = {
        // White outlines at rest, filled gold when pressed; yellow lettering when on.
        {"default", kKeyBlue, plimor::kWhite, makeColor(255, 214, 40), makeColor(243, 255, 17),
         makeColor(232, 254, 30), plimor::kWhite, std::nullopt, true, false, false},
        // Large filled white symbols with a dark drop shadow; amber when pressed or on.
        {"bold", plimor::kBlack, plimor::kWhite, makeColor(255, 176, 32), makeColor(255, 190, 40),
         makeColor(255, 190, 40), makeColor(226, 226, 226), makeColor(6, 8, 16), false, true,
         false},
        // Cyan outlines with a soft glow; magenta when pressed, green when on.
        {"neon", plimor::kBlack, makeColor(96, 232, 255), makeColor(255, 84, 210),
         makeColor(120, 255, 120), makeColor(120, 255, 120), makeColor(96, 232, 255),
         makeColor(14, 52, 72), true, false, true},
    };
    for (const MaskStyle& style : styles) {
        if (style.name == name) {
            return style;
        }
    }
    throw std::invalid_argument("unknown mask style " + name);
}

Raster cbuttonsMask(const MaskStyle& style) {
    const Color key = style.cbuttonsKey;
    Raster mask(136, 36, 24);
    plimor::fillRect(mask, 0, 0, 136, 36, key);

    const int big = style.bold ? 13 : 11;   // height of the play triangle
    const int small = style.bold ? 11 : 9;  // height of the skip triangles
    const int bar = style.bold ? 3 : 2;     // width of the skip bars
    const Shape previous = previousSymbol(small, bar);
    const Shape shapes[6] = {
        previous,
        triangleRight(big),
        pauseSymbol(style.bold ? 4 : 3, 3, big - 1),
        box(big - 2, big - 2),
        previous.mirrored(),
        ejectSymbol(big, bar),
    };
    struct Cell {
        int x, width, height;
    };
    constexpr Cell cells[6] = {{0, 23, 18},  {23, 23, 18}, {46, 23, 18},
                               {69, 23, 18}, {92, 22, 18}, {114, 22, 16}};
    for (int i = 0; i < 6; ++i) {
        const Cell& cell = cells[i];
        const Shape& shape = shapes[i];
        const Shape rest = style.outlined ? shape.outline() : shape;
        paintCentred(mask, rest, cell.x, 0, cell.width, cell.height, style.normal, false, style);
        paintCentred(mask, shape, cell.x, cell.height, cell.width, cell.height, style.pressed, true,
                     style);
    }
    return mask;
}

Raster shufrepMask(const MaskStyle& style) {
    Raster mask(92, 85, 24);
    const Font& font = labelFont();

    // Repeat (28 wide) and shuffle (47 wide): at rest, pressed, on, on and pressed.
    struct Button {
        int x, width;
        std::u32string_view label;
    };
    constexpr Button buttons[2] = {{0, 28, U"REPEAT"}, {28, 47, U"SHUFFLE"}};
    for (const Button& b : buttons) {
        const Shape text = textShape(font, b.label);
        for (int state = 0; state < 4; ++state) {
            const bool pressed = state % 2 == 1;
            const bool on = state >= 2;
            const int offset = pressed ? 1 : 0;
            const int x = b.x + (b.width - text.width()) / 2 + offset;
            const int y = 15 * state + 4 + offset;
            const Color c = on ? style.on : style.normal;
            paintSymbol(mask, text, x, y, c, style);
            // A lamp bar under the word: lit when on, a dotted trace when off.
            const Shape lamp = box(text.width(), 2);
            paintSymbol(mask, on ? lamp : lamp.dotted(), x, y + 7, c, style);
        }
    }

    // Equaliser and playlist: at rest (0, 61), on (0, 73), pressed (46, 61), on and
    // pressed (46, 73); each 46 wide, the equaliser in the left 23 columns.
    for (int pressedIndex = 0; pressedIndex < 2; ++pressedIndex) {
        for (int onIndex = 0; onIndex < 2; ++onIndex) {
            const bool pressed = pressedIndex == 1;
            const bool on = onIndex == 1;
            const int offset = pressed ? 1 : 0;
            const int top = 61 + 12 * onIndex + 3 + offset;
            const Color c = on ? style.on : style.normal;
            int left = 46 * pressedIndex;
            for (std::u32string_view label : {U"EQ", U"PL"}) {
                const Shape text = textShape(font, label);
                const int x = left + 10 + offset;
                paintSymbol(mask, text, x, top, c, style);
                if (on) {
                    paintSymbol(mask, box(2, 3), left + 5 + offset, top + 1, c, style);
                }
                left += 23;
            }
        }
    }
    return mask;
}

Raster monosterMask(const MaskStyle& style) {
    Raster mask(58, 24, 24);
    const double thickness = style.bold ? 2.4 : 1.5;
    const Shape circle = ring(10, thickness);
    Shape stereo(17, 10);
    stereo.add(circle, 0, 0);
    stereo.add(circle, 7, 0);
    for (int half = 0; half < 2; ++half) {
        const bool lit = half == 0;
        const Color c = lit ? style.lit : style.unlit;
        const int y = 12 * half + 1;
        paintSymbol(mask, lit ? stereo : stereo.dotted(), 6, y, c, style);
        paintSymbol(mask, lit ? circle : circle.dotted(), 29 + 8, y, c, style);
    }
    return mask;
}

Raster titlebarMask(const MaskStyle& style) {
    Raster mask(344, 87, 24);
    auto button = [&](const Shape& symbol, int x, int y, bool pressed) {
        const int offset = pressed ? 3 : 2;
        paintSymbol(mask, symbol, x + offset, y + offset, pressed ? style.pressed : style.normal,
                    style);
    };

    // The button cells: options, minimise, close, shade and un-shade, at rest and pressed.
    button(optionsSymbol(), 0, 0, false);
    button(optionsSymbol(), 0, 9, true);
    button(minimiseSymbol(), 9, 0, false);
    button(minimiseSymbol(), 9, 9, true);
    button(closeSymbol(), 18, 0, false);
    button(closeSymbol(), 18, 9, true);
    button(shadeSymbol(), 0, 18, false);
    button(shadeSymbol(), 9, 18, true);
    button(unshadeSymbol(), 0, 27, false);
    button(unshadeSymbol(), 9, 27, true);

    // The four title bars: the same symbols where the window's buttons sit.
    for (int top : {0, 15, 29, 42}) {
        const bool shaded = top >= 29;
        button(optionsSymbol(), 27 + 6, top + 3, false);
        button(minimiseSymbol(), 27 + 244, top + 3, false);
        button(shaded ? unshadeSymbol() : shadeSymbol(), 27 + 254, top + 3, false);
        button(closeSymbol(), 27 + 264, top + 3, false);
    }

    // The shaded title bars: a display for the small visualisation and the time, and a
    // strip of small transport buttons.
    for (int top : {29, 42}) {
        sunkenPanel(mask, 27 + 76, top + 2, 84, 10, kGlyphBack);
        sunkenPanel(mask, 27 + 167, top + 2, 58, 10, makeColor(16, 20, 46));
        const int y = top + 4;
        const int x = 27;
        const Shape previous = previousSymbol(5, 1);
        paintSymbol(mask, previous, x + 170, y, style.normal, style);
        paintSymbol(mask, triangleRight(5), x + 180, y, style.normal, style);
        paintSymbol(mask, pauseSymbol(2, 1, 5), x + 189, y, style.normal, style);
        paintSymbol(mask, box(5, 5), x + 199, y, style.normal, style);
        paintSymbol(mask, previous.mirrored(), x + 206, y, style.normal, style);
        paintSymbol(mask, ejectSymbol(5, 1), x + 217, y, style.normal, style);
        // The colon between the minutes (at 130) and the seconds (at 147) of the time,
        // halfway between their glyphs.
        mask.setPixel(x + 143, y + 1, plimor::kWhite);
        mask.setPixel(x + 143, y + 3, plimor::kWhite);
    }

    // The clutter-bar letters.
    for (const ClutterLetter& c : kClutter) {
        paint(mask, sheetFont().glyph(c.letter), 305, c.letterTop, style.normal);
    }

    // The inactive bars, dimmed. The shaded inactive bar's first row (42) is also the
    // active one's last: it stays.
    dimInactiveBar(mask, 27, 15, 275, 14, plimor::kBlack);
    dimInactiveBar(mask, 27, 43, 275, 13, plimor::kBlack);
    return mask;
}

}  // namespace gen
