// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "image/Color.h"

namespace plimor {

// "#RRGGBB" in upper-case hexadecimal: what a colour box copies.
std::string colorHexText(Color color);

// "R, G, B" in decimal.
std::string colorValuesText(Color color);

// A colour box's tooltip: its caption, then "R, G, B", then "#RRGGBB", one to a line.
std::string colorBoxTooltip(std::string_view caption, Color color);

// "R,G,B": three decimal numbers from 0 to 255 (parseChannel), blanks and line ends
// allowed around each; the first two end at a comma, the third is the rest of the text.
// What a colour box takes from the clipboard and plimor-batch from --color. For other
// text, nothing, and whyNot (when given) says what is wrong: "expected three values R,G,B",
// or the first value that is no number from 0 to 255, quoted cut short and escaped.
std::optional<Color> parseColorValues(std::string_view text, std::string* whyNot = nullptr);

// A colour written as text, as a colour box takes it from the clipboard: "#RGB" (each
// digit doubled), "#RRGGBB" (hexadecimal digits in either case), or "R,G,B"
// (parseColorValues). Blanks and line ends around the whole text are ignored. Anything
// else is no colour.
std::optional<Color> parseColorText(std::string_view text);

// The error message for text that is no colour, quoting it (quotedInput) without the
// blanks around it.
std::string notAColorMessage(std::string_view text);

}  // namespace plimor
