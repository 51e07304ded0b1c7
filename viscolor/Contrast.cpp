// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "viscolor/Contrast.h"

#include <algorithm>
#include <cmath>

namespace plimor {

// Without a space, find returns npos and substr yields the whole caption. The result is a view of
// the slot's caption, not a string of its own.
std::string_view glyphPairName(const GlyphSheet& glyphs) noexcept {
    const std::string_view caption = colorSlot(glyphs.slot1).caption;
    return caption.substr(0, caption.find(' '));
}

std::optional<std::string> contrastWarning(std::string_view pairName, Color background,
                                           Color foreground) {
    return contrastWarning(pairName, background, foreground, kLegibleContrast);
}

std::optional<std::string> contrastWarning(std::string_view pairName, Color background,
                                           Color foreground, double required) {
    const double ratio = contrastRatio(background, foreground);
    // A ratio exactly at the limit passes.
    if (ratio >= required) {
        return std::nullopt;
    }
    // Cut, not rounded; the limit in whole tenths, without a zero after the point.
    const auto tenthsText = [](int tenths) {
        std::string text = std::to_string(tenths / 10);
        if (tenths % 10 != 0) {
            text += '.';
            text += std::to_string(tenths % 10);
        }
        return text;
    };
    // A ratio of 2.97 gives 29 and is shown as "2.9", where rounding would have shown the limit
    // itself.
    const int tenths = int(std::floor(ratio * 10.0));
    const std::string shown = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    // The limit is rounded, because the product with 10 may fall just short of a whole number and
    // a cut would then lose a tenth. A limit of 4.5 becomes 45 and reads "4.5"; 3.0 becomes 30 and
    // reads "3".
    return std::string(pairName) + ": hard to read on its background, contrast " + shown + ":1 (" +
           tenthsText(int(std::lround(required * 10.0))) + ":1 or more is legible)";
}

namespace {

std::string_view playlistCaption(PlaylistColorRole role) noexcept {
    for (const PlaylistColorSlot& slot : kPlaylistColorSlots) {
        if (slot.role == role) {
            return slot.caption;
        }
    }
    // A role without a slot gives an empty caption, not an error.
    return {};
}

}  // namespace

std::string playlistPairName(const PlaylistContrastRule& rule) {
    return std::string(playlistCaption(rule.text)) + " on " +
           std::string(playlistCaption(rule.background));
}

std::optional<std::string> playlistContrastWarning(const PlaylistColors& colors,
                                                   const PlaylistContrastRule& rule) {
    // The background goes before the text colour, the reverse of the order in the pair's name.
    return contrastWarning(playlistPairName(rule), playlistColor(colors, rule.background),
                           playlistColor(colors, rule.text), rule.ratio);
}

}  // namespace plimor
