// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// Every image the generator draws. Each function returns a finished 24-bit image.

#include <optional>
#include <string>

#include "tools/generate-assets/Draw.h"

namespace gen {

// The glyph background of the three glyph sheets, and the lamp colours of playpaus.bmp.
inline constexpr Color kGlyphBack = makeColor(8, 8, 168);
inline constexpr Color kLampGreen = makeColor(24, 66, 41);
inline constexpr Color kLampDarkRed = makeColor(90, 16, 0);
inline constexpr Color kLampRed = makeColor(255, 41, 41);

// The clutter-bar letters O, A, I, D, V: the rows each occupies in the 8 x 43 strip
// (where the player reads its pressed image) and the top row of the letter itself.
struct ClutterLetter {
    char32_t letter;
    int zoneTop;
    int zoneHeight;
    int letterTop;
};
inline constexpr ClutterLetter kClutter[] = {
    {U'O', 3, 8, 5}, {U'A', 11, 7, 12}, {U'I', 18, 7, 19}, {U'D', 25, 8, 27}, {U'V', 33, 7, 34},
};

// The built-in main window picture (275 x 116).
Raster mainImage();

// The glyph sheets: text.bmp (155 x 18), numbers.bmp (99 x 13), playpaus.bmp (42 x 9).
Raster textSheet();
Raster numbersSheet();
Raster playSheet();

// A look for the template sheets: the unused background and the slider knobs.
struct TemplateStyle {
    std::string name;
    Color background;  // everything the composition covers or the player never reads
    Color knobTop;     // slider knob gradient
    Color knobBottom;
    Color grip;        // the grip lines on the knobs
    Color pressedTop;  // pressed knob gradient
    Color pressedBottom;
    Color slot;         // clutter-bar slot
    Color letter;       // clutter-bar letters
    Color pressedSlot;  // pressed clutter-bar letter background
    Color pressedLetter;
};

// "default" (mid grey, as built in), "dark" and "light".
const TemplateStyle& templateStyle(const std::string& name);

Raster titlebarTemplate(const TemplateStyle& style);  // 344 x 87
Raster volumeTemplate(const TemplateStyle& style);    // 68 x 433
Raster posbarTemplate(const TemplateStyle& style);    // 307 x 10

// A look for the mask sets: symbol colours and how the symbols are drawn.
struct MaskStyle {
    std::string name;
    Color cbuttonsKey;            // key colour of the control-button mask
    Color normal;                 // symbols of buttons at rest
    Color pressed;                // symbols of pressed buttons
    Color on;                     // lettering of switched-on buttons
    Color lit;                    // the lit mono/stereo rings
    Color unlit;                  // the unlit mono/stereo rings
    std::optional<Color> shadow;  // drawn under every symbol, if any
    bool outlined;                // control buttons at rest drawn as outlines
    bool bold;                    // thicker symbols and rings
    bool glow;                    // the shadow surrounds a symbol instead of falling right-down
};

// "default" (as built in), "bold" and "neon".
const MaskStyle& maskStyle(const std::string& name);

Raster cbuttonsMask(const MaskStyle& style);  // 136 x 36
Raster shufrepMask(const MaskStyle& style);   // 92 x 85
Raster monosterMask(const MaskStyle& style);  // 58 x 24
Raster titlebarMask(const MaskStyle& style);  // 344 x 87

// The masks of the equaliser, its shaded bar and the playlist (key colour black).
Raster eqmainMask(const MaskStyle& style);  // 275 x 316: one row more than eqmain.bmp
Raster eqexMask(const MaskStyle& style);    // 275 x 56
Raster pleditMask(const MaskStyle& style);  // 280 x 186

}  // namespace gen
