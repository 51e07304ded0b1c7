// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "viscolor/Picking.h"

namespace plimor {

std::string pickLabel(Color color) {
    // Channels are written in decimal without padding: red 0, green 0, blue 128 ends in "(0, 0,
    // 128) ".
    return "Color (R, G, B) = (" + std::to_string(redOf(color)) + ", " +
           std::to_string(greenOf(color)) + ", " + std::to_string(blueOf(color)) + ") ";
}

std::optional<Pick> pickAt(const Raster& palette, int x, int y) {
    // Both tests come before the read below, so pixel() is only asked for points inside a 24-bit
    // picture.
    if (!palette.contains(x, y) || palette.depth() != 24) {
        return std::nullopt;
    }
    const Color color = palette.pixel(x, y);
    return Pick{color, pickLabel(color)};
}

}  // namespace plimor
