// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The template sheets: title bar, volume and position bar. Composition covers most of
// them with the main picture; what stays is the background of unused areas, the slider
// knobs, the shade-mode position bar and the clutter-bar letters.

#include <stdexcept>

#include "tools/generate-assets/Fonts.h"
#include "tools/generate-assets/Images.h"

namespace gen {

namespace {

void drawKnob(Raster& image, int x, int y, int w, int h, Color top, Color bottom, Color grip) {
    raisedPlate(image, x, y, w, h, top, bottom);
    // Three short grip lines in the middle, each with a highlight beside it.
    const int centre = x + w / 2;
    for (int dx : {-2, 0, 2}) {
        vline(image, centre + dx - 1, y + 3, y + h - 4, grip);
        vline(image, centre + dx, y + 3, y + h - 4, mix(top, plimor::kWhite, 0.5));
    }
}

}  // namespace

const TemplateStyle& templateStyle(const std::string& name) {
    static const TemplateStyle styles[] = {
        {"default", makeColor(128, 128, 128), makeColor(222, 228, 242), makeColor(112, 124, 164),
         makeColor(52, 62, 104), makeColor(255, 232, 120), makeColor(176, 138, 30),
         makeColor(30, 34, 58), makeColor(226, 232, 246), makeColor(18, 20, 40),
         makeColor(255, 214, 40)},
        {"dark", makeColor(40, 40, 46), makeColor(104, 106, 118), makeColor(30, 32, 40),
         makeColor(236, 150, 30), makeColor(150, 110, 50), makeColor(56, 36, 10),
         makeColor(18, 18, 22), makeColor(236, 160, 50), makeColor(8, 8, 10),
         makeColor(255, 196, 80)},
        {"light", makeColor(214, 214, 218), makeColor(255, 255, 255), makeColor(176, 184, 202),
         makeColor(40, 84, 190), makeColor(204, 226, 255), makeColor(110, 146, 214),
         makeColor(226, 230, 238), makeColor(30, 60, 150), makeColor(150, 176, 224),
         makeColor(255, 255, 255)},
    };
    for (const TemplateStyle& style : styles) {
        if (style.name == name) {
            return style;
        }
    }
    throw std::invalid_argument("unknown template style " + name);
}

Raster titlebarTemplate(const TemplateStyle& style) {
    Raster sheet(344, 87, 24);
    plimor::fillRect(sheet, 0, 0, 344, 87, style.background);
    const Font& font = sheetFont();

    // The clutter bar with its letters.
    sunkenPanel(sheet, 304, 0, 8, 43, style.slot);
    for (const ClutterLetter& c : kClutter) {
        paint(sheet, font.glyph(c.letter), 305, c.letterTop, style.letter);
    }

    // The same letters pressed, each in its own column of the block at (304, 44).
    for (int k = 0; k < 5; ++k) {
        const ClutterLetter& c = kClutter[k];
        const int x = 304 + 8 * k;
        const int y = 44 + c.zoneTop;
        sunkenPanel(sheet, x, y, 8, c.zoneHeight, style.pressedSlot);
        paint(sheet, font.glyph(c.letter), x + 1, 44 + c.letterTop, style.pressedLetter);
    }

    // Shade-mode position bar: a sunken slot and its three thumbs.
    sunkenPanel(sheet, 0, 36, 17, 7, style.slot);
    hline(sheet, 2, 14, 39, mix(style.slot, style.letter, 0.35));
    for (int x : {17, 20, 23}) {
        raisedPlate(sheet, x, 36, 3, 7, style.knobTop, style.knobBottom);
    }
    raisedPlate(sheet, 23, 36, 3, 7, style.pressedTop, style.pressedBottom);
    return sheet;
}

Raster volumeTemplate(const TemplateStyle& style) {
    Raster sheet(68, 433, 24);
    plimor::fillRect(sheet, 0, 0, 68, 433, style.background);
    drawKnob(sheet, 0, 422, 14, 11, style.pressedTop, style.pressedBottom, style.grip);
    drawKnob(sheet, 15, 422, 14, 11, style.knobTop, style.knobBottom, style.grip);
    hline(sheet, 0, 29, 421, scale(style.background, 0.85));
    return sheet;
}

Raster posbarTemplate(const TemplateStyle& style) {
    Raster sheet(307, 10, 24);
    plimor::fillRect(sheet, 0, 0, 307, 10, style.background);
    drawKnob(sheet, 248, 0, 29, 10, style.knobTop, style.knobBottom, style.grip);
    drawKnob(sheet, 278, 0, 29, 10, style.pressedTop, style.pressedBottom, style.grip);
    return sheet;
}

}  // namespace gen
