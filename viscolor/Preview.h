// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include "image/Color.h"
#include "skin/Geometry.h"
#include "skin/ImageSet.h"
#include "viscolor/Random.h"

namespace plimor {

// The visualisation area in the preview picture's coordinates. The background block
// covers x 24..99 and y 43..58; the dots and bars reach one column further (x = 100) and
// the bars stand on the row below the block (y = 59).
inline constexpr int kVisLeft = geometry::mainwin::kVisualisation.x;
inline constexpr int kVisTop = geometry::mainwin::kVisualisation.y;
// exclusive for the background, inclusive for dots and bars
inline constexpr int kVisRight = geometry::mainwin::kVisualisation.right();
// exclusive for the background; the bars' foot row
inline constexpr int kVisBottom = geometry::mainwin::kVisualisation.bottom();
inline constexpr int kBarColumns = kVisRight - kVisLeft + 1;  // x = 24 to 100
inline constexpr int kMaxBarHeight = geometry::mainwin::kVisualisation.height;
inline constexpr int kMaxPosition = 16;  // TrbVisualisation's range is 0 to 16

// The gradient step of one channel: (top - bottom) shifted right by 4 bits with the sign
// kept, so -1 gives -1 and -17 gives -2. The result lies between -16 and 15.
constexpr int channelStep(int top, int bottom) noexcept {
    return (top - bottom) >> 4;
}

// The gradient colour n steps above the bottom colour, each channel
// (bottom + n * step) cut to its low 8 bits: row n of every preview bar, and the colour
// the colour file writes for gradient line 17 - n. Only the three low bytes of top and
// bottom count.
Color gradientColor(Color top, Color bottom, int n) noexcept;

// The analyser's peak dots: the top colour moved half way towards the end of the scale
// away from the background (white on a dark one, black on a light one), then on until it
// reads at 4.5:1 on the background.
Color peakDotColor(Color background, Color top) noexcept;

// First step of the full redraw (redrawPreview): the preview becomes a copy of the main
// image (of its first rows, as many as the preview's control shows, when it is taller),
// then the background block (24, 43)-(100, 59) is filled with the background colour. An empty main
// image leaves the preview empty, and the fill then gives it the blank white picture of its control
// first.
void previewBackground(SkinImage& preview, const Raster& main, Color background);

// The grid (redrawGrid without its pass of bars): a dot of the grid colour at every
// even column offset 0..76 and odd row offset 1..15 from (24, 43). Nothing else changes.
void previewGrid(SkinImage& preview, Color grid);

// One pass of random bars (drawBars): for each of the 77 columns left to
// right, one draw with range 16 - position gives the height h = r + 1, and rows
// f = 0..h-1 up from y = 59 take gradientColor(top, bottom, f). Exactly 77 draws are
// made, also where the pixels fall outside the picture. A position outside 0..16 counts
// as the nearest end.
void previewBars(SkinImage& preview, Color top, Color bottom, int position, VisRandom& random);

}  // namespace plimor
