// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// Pixel fonts drawn for the built-in images.

#include <map>
#include <string_view>

#include "tools/generate-assets/Draw.h"

namespace gen {

struct Font {
    int height = 0;
    int gap = 1;  // blank columns between two characters
    std::map<char32_t, Shape> glyphs;

    // The glyph of c; lower case takes the upper-case glyph, unknown characters a blank.
    const Shape& glyph(char32_t c) const;
};

// The 5 x 6 cell font of the player's text sheet (glyphs of at most 4 x 5, M and W 5 wide).
const Font& sheetFont();

// A compact 3 x 5 capitals font for labels on buttons and panels.
const Font& labelFont();

// The bold 7-pixel capitals of the product name.
const Font& nameFont();

// Width in pixels of a text set in a font.
int textWidth(const Font& font, std::u32string_view text);

// Draws a text with its top-left corner at (x, y); returns its width.
int drawText(Raster& target, const Font& font, std::u32string_view text, int x, int y, Color c);

// The shape of a whole text set in a font.
Shape textShape(const Font& font, std::u32string_view text);

}  // namespace gen
