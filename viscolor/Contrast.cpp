// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "viscolor/Contrast.h"

#include <algorithm>

namespace plimor {

// WCAG 2 writes the decoding's threshold as 0.03928 rather than sRGB's 0.04045; no 8-bit
// value lies between the two, so both give the same luminance.
double relativeLuminance(Color color) noexcept {
    return 0.2126 * linearFromSrgb(redOf(color)) + 0.7152 * linearFromSrgb(greenOf(color)) +
           0.0722 * linearFromSrgb(blueOf(color));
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
