// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// The visualisation area of the main window as the players draw it from a skin's
// VisColor.txt: 24 colours, those the file lacks taken from the players' own.

#include <array>
#include <optional>
#include <span>

#include "image/Color.h"
#include "image/Raster.h"

namespace plimor {

inline constexpr int kVisPaletteSize = 24;
using VisPalette = std::array<Color, kVisPaletteSize>;

// The colours the players keep for the lines a VisColor.txt lacks: the classic base
// skin's background, dots, the 16 analyser rows from the top of a bar to its foot, the
// five oscilloscope colours and the peak dots.
inline constexpr VisPalette kPlayerVisColors{
    makeColor(0, 0, 0),       makeColor(24, 33, 41),    makeColor(239, 49, 16),
    makeColor(206, 41, 16),   makeColor(214, 90, 0),    makeColor(214, 102, 0),
    makeColor(214, 115, 0),   makeColor(198, 123, 8),   makeColor(222, 165, 24),
    makeColor(214, 181, 33),  makeColor(189, 222, 41),  makeColor(148, 222, 33),
    makeColor(41, 206, 16),   makeColor(50, 190, 16),   makeColor(57, 181, 16),
    makeColor(49, 156, 8),    makeColor(41, 148, 0),    makeColor(24, 132, 8),
    makeColor(255, 255, 255), makeColor(214, 214, 222), makeColor(181, 189, 189),
    makeColor(160, 170, 175), makeColor(148, 156, 165), makeColor(150, 150, 150),
};

// The palette of a skin: each colour it gives, the players' own for the others.
VisPalette visPaletteWithFallbacks(
    std::span<const std::optional<Color>, kVisPaletteSize> colors) noexcept;

// The 76 x 16 visualisation area drawn as the players' spectrum analyser draws it: the
// background colour, the dots of colour 1 on every other pixel of every other row, and one
// bar per column of the given height (0 to 16) from the area's foot, each row in its
// analyser colour (colour 2 at the top row, colour 17 at the foot). Columns past the
// heights given, and heights outside 0 to 16, draw no bar (or a full one).
Raster drawVisualisation(const VisPalette& palette, std::span<const int> barHeights);

// The rolled-up main window's small visualiser as the players draw it: 38 x 5 pixels in
// the background colour, and a bar in each column as tall as its height (0 to 5; columns
// past the heights given draw none), its rows from the foot up in the analyser colours 17,
// 14, 11, 8 and 4.
Raster drawSmallVisualiser(const VisPalette& palette, std::span<const int> barHeights);

// Bar heights for a still picture of the area: a spectrum's usual fall from the low
// frequencies to the high ones, the same every time.
std::array<int, 76> sampleSpectrum() noexcept;

}  // namespace plimor
