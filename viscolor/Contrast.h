// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "image/Color.h"
#include "image/ColorMath.h"
#include "skin/PleditText.h"
#include "viscolor/Glyphs.h"

namespace plimor {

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
// The same for a pair that needs another ratio: nothing from `required` on, and the
// message names it ("4.5:1 or more is legible").
std::optional<std::string> contrastWarning(std::string_view pairName, Color background,
                                           Color foreground, double required);

// The name of a playlist contrast rule: the text's caption on the background's
// ("Playlist text on Selection background").
std::string playlistPairName(const PlaylistContrastRule& rule);

// What the mark of a playlist contrast rule says, or nothing when its colours keep it.
std::optional<std::string> playlistContrastWarning(const PlaylistColors& colors,
                                                   const PlaylistContrastRule& rule);

}  // namespace plimor
