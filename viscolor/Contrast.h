// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "image/Color.h"
#include "viscolor/Glyphs.h"

namespace plimor {

// The relative luminance of a colour as WCAG 2 defines it: 0 for black, 1 for white.
// Only the three colour bytes count.
double relativeLuminance(Color color) noexcept;

// The WCAG 2 contrast ratio of two colours, (L1 + 0.05) / (L2 + 0.05) with L1 the
// lighter: from 1 (the same luminance) to 21 (black and white). Symmetric.
double contrastRatio(Color a, Color b) noexcept;

// Below this ratio a glyph pair is marked as hard to read.
inline constexpr double kLegibleContrast = 3.0;
// The ratio the suggested colours give every glyph pair.
inline constexpr double kSuggestedContrast = 4.5;

// The name of a glyph sheet's pair, taken from its background slot's caption: "Text",
// "Numbers", "Play".
std::string_view glyphPairName(const GlyphSheet& glyphs) noexcept;

// What the warning mark beside a glyph pair says, or nothing when the pair's contrast
// ratio is at least kLegibleContrast. The ratio is shown cut (not rounded) to one
// decimal, so a pair just under the limit never reads as "3.0:1".
std::optional<std::string> contrastWarning(std::string_view pairName, Color background,
                                           Color foreground);

}  // namespace plimor
