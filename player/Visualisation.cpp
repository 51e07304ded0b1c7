// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "player/Visualisation.h"

#include <algorithm>

#include "skin/Geometry.h"

namespace plimor {

namespace {

constexpr int kWidth = geometry::mainwin::kVisualisation.width;
constexpr int kHeight = geometry::mainwin::kVisualisation.height;
constexpr int kBackground = 0;
constexpr int kDots = 1;
constexpr int kBarTop = 2;  // colour of a bar's top row; kBarTop + 15 at its foot

}  // namespace

VisPalette visPaletteWithFallbacks(
    std::span<const std::optional<Color>, kVisPaletteSize> colors) noexcept {
    // Starting from a complete set means an empty slot needs no handling: it simply keeps the
    // default.
    VisPalette palette = kPlayerVisColors;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        if (colors[i]) {
            palette[i] = *colors[i];
        }
    }
    return palette;
}

Raster drawVisualisation(const VisPalette& palette, std::span<const int> barHeights) {
    Raster area(kWidth, kHeight, 24);
    fillRect(area, 0, 0, kWidth, kHeight, palette[kBackground]);
    // Odd rows and odd columns only, so row 0 and column 0 stay plain background. The bars come
    // afterwards and cover the dots.
    for (int y = 1; y < kHeight; y += 2) {
        for (int x = 1; x < kWidth; x += 2) {
            area.setPixel(x, y, palette[kDots]);
        }
    }
    for (int x = 0; x < kWidth && std::size_t(x) < barHeights.size(); ++x) {
        const int height = std::clamp(barHeights[std::size_t(x)], 0, kHeight);
        // The colour follows the row of the area, not the place within the bar: a height of 3
        // fills rows 13 to 15 with colours 15, 16 and 17, so short bars show only the foot
        // colours.
        for (int y = kHeight - height; y < kHeight; ++y) {
            area.setPixel(x, y, palette[std::size_t(kBarTop + y)]);
        }
    }
    return area;
}

Raster drawSmallVisualiser(const VisPalette& palette, std::span<const int> barHeights) {
    const Rect& area = geometry::mainwin::kShadeVisualisation;
    // The bar colours from the foot up.
    constexpr std::size_t kBarColors[] = {17, 14, 11, 8, 4};
    Raster out(area.width, area.height, 24);
    fillRect(out, 0, 0, area.width, area.height, palette[kBackground]);
    for (int x = 0; x < area.width && std::size_t(x) < barHeights.size(); ++x) {
        // The clamp to area.height also bounds the index into kBarColors, whose five entries match
        // the five rows. A height of 2 colours y = 4 with 17 and y = 3 with 14.
        const int h = std::clamp(barHeights[std::size_t(x)], 0, area.height);
        for (int row = 0; row < h; ++row) {
            out.setPixel(x, area.height - 1 - row, palette[kBarColors[std::size_t(row)]]);
        }
    }
    return out;
}

std::array<int, 76> sampleSpectrum() noexcept {
    // Bars three pixels wide with a gap, as the analyser draws them, falling off towards
    // the high frequencies with a little unevenness.
    static constexpr int kBars[] = {11, 14, 15, 13, 12, 13, 10, 11, 9, 10, 8, 9, 7,
                                    8,  6,  7,  5,  6,  4,  5,  3,  4, 2,  3, 2};
    std::array<int, 76> heights{};
    for (int x = 0; x < 76; ++x) {
        // Four columns make one bar and its gap: columns 4 to 6 take kBars[1], which is 14, and
        // column 7 is 0.
        heights[std::size_t(x)] = x % 4 == 3 ? 0 : kBars[std::min(x / 4, 24)];
    }
    return heights;
}

}  // namespace plimor
