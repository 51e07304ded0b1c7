// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "viscolor/Contrast.h"

#include <algorithm>
#include <cmath>

namespace plimor {

namespace {

double linearChannel(int value) noexcept {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(Color color) noexcept {
    return 0.2126 * linearChannel(redOf(color)) + 0.7152 * linearChannel(greenOf(color)) +
           0.0722 * linearChannel(blueOf(color));
}

double contrastRatio(Color a, Color b) noexcept {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string_view glyphPairName(const GlyphSheet& glyphs) noexcept {
    const std::string_view caption = colorSlot(glyphs.slot1).caption;
    return caption.substr(0, caption.find(' '));
}

std::optional<std::string> contrastWarning(std::string_view pairName, Color background,
                                           Color foreground) {
    const double ratio = contrastRatio(background, foreground);
    if (ratio >= kLegibleContrast) {
        return std::nullopt;
    }
    const int tenths = int(std::floor(ratio * 10.0));
    const std::string shown = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    return std::string(pairName) + ": hard to read on its background, contrast " + shown +
           ":1 (3:1 or more is legible)";
}

}  // namespace plimor
