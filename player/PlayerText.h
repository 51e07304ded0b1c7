// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// Writing in the skin's 5 x 6 font (text.bmp) as the players do: one cell of the sheet
// per character, at a fixed step, cut at the edges of the place it is written in.

#include <cstddef>
#include <string>
#include <string_view>

#include "image/Raster.h"
#include "skin/Geometry.h"

namespace plimor {

// Decodes UTF-8; a malformed sequence gives one U+FFFD per offending byte.
std::u32string decodeUtf8(std::string_view s);

// Draws a run of characters from (x, y), clipped to clip, starting with character first
// and going round the text again until the clip's right edge; characters the font lacks
// show as spaces. An empty text draws nothing.
void drawTextRun(Raster& target, const Rect& clip, int x, int y, const Raster& font,
                 std::u32string_view text, std::size_t first = 0);

// A text box of the players: the text from the box's left edge, every cell after it a
// space, as far as the box reaches; what does not fit is cut off.
void drawTextBox(Raster& target, const Rect& box, const Raster& font, std::string_view utf8);

}  // namespace plimor
