// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "image/Color.h"

namespace plimor {

inline constexpr int kColorFileLines = 24;

// The largest colour file "Load color" reads: 23 short lines take under a kilobyte, and a
// megabyte leaves room for any comments while a wrong file is refused at once.
inline constexpr std::uint64_t kMaxColorFileBytes = std::uint64_t(1) << 20;

// The text of VisColor.txt: 24 lines ended by CR LF, each "%d, %d, %d" of red, green and
// blue. Line 0 is the background (" // 0 = black (background color #1)"), line 1 the grid
// (" // 1 = grey (background color #2)"), line 2 the top colour (" // 2"), lines 3 to 17
// the gradient gradientColor(top, bottom, 17 - line) (" // 3" to " // 17"), lines 18 to
// 22 white without a comment (the oscilloscope), line 23 the analyser's peak dots in
// peakDotColor(background, top) (" // 23 = peak dots"). Only the three low bytes of each
// colour count, and every value written is 0 to 255: a gradient row is written as the
// colour the preview draws.
std::string visColorFileText(Color background, Color grid, Color top, Color bottom);

// The colours of those lines, in order (the players' visualisation colours).
std::array<Color, kColorFileLines> visColorLines(Color background, Color grid, Color top,
                                                 Color bottom) noexcept;

// Cuts a text file into lines: a line ends at CR LF, at a lone LF or at a lone CR; a last
// line without an ending still counts; a zero byte ends the text.
std::vector<std::string> splitColorFileLines(std::span<const std::uint8_t> bytes);

// Line `index` of the list; "List index out of bounds (%d)" when there is no such line.
const std::string& colorFileLine(const std::vector<std::string>& lines, int index);

// The string-to-integer conversion of the colour file: an optional sign and decimal
// digits within the signed 32-bit range, or a leading "$", "x" or "0x" (x in either case)
// followed by hexadecimal digits of an unsigned 32-bit value (above 0x7FFFFFFF it wraps
// to a negative integer). Nothing else is accepted: no blanks, no sign before a hex
// prefix, no empty text. "'%s' is not a valid integer value" with the text otherwise,
// quoted as quotedInput (image/Error.h) gives it: at most 40 characters, control
// characters escaped.
int colorFileInteger(std::string_view text);

// One colour line: the first field is the text before the first comma, the second the
// text before the next comma (a missing comma gives an empty field and drops nothing),
// the third the leading run of blanks and digits of the rest. Blanks are removed from all
// three, which are converted in order by colorFileInteger; the first that fails ends the
// parse with its error. Each integer is cut to its low 8 bits.
Color ParseColorLine(std::string_view line);

// The colours of a skin's VisColor.txt as the players read it: line n gives colour n
// (0 to 23); a line gives its colour when it begins with three whole numbers from 0 to
// 255, separated by commas (blanks and tabs around them allowed), whatever follows the
// third. A line that does not (blank, a comment, a number past 255) gives none, and the
// players keep their own colour for it, as for every line the file lacks. Lines end as
// splitColorFileLines cuts them; lines past the 24th are not read.
inline constexpr int kSkinVisColors = 24;
struct SkinVisColors {
    std::array<std::optional<Color>, kSkinVisColors> colors{};
    int lines = 0;              // lines the file has, up to 24
    std::vector<int> badLines;  // the lines (0 to 23) that are there but give no colour
};
SkinVisColors readSkinVisColors(std::span<const std::uint8_t> bytes);

}  // namespace plimor
