// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// How light a colour looks and how well two colours stand apart: the WCAG 2 luminance and
// contrast ratio, and the moves of a colour that keep its hue while they change its
// lightness. The colour editor's suggestions and marks, the playlist's colours and the
// finishing of a skin all measure with these.

#include <array>

#include "image/Color.h"

namespace plimor {

// The 256 channel values decoded from sRGB into linear light (linearFromSrgb), made once.
const std::array<double, 256>& linearChannelTable() noexcept;

// The relative luminance of a colour as WCAG 2 defines it: 0 for black, 1 for white.
// Only the three colour bytes count.
double relativeLuminance(Color color) noexcept;

// The WCAG 2 contrast ratio of two colours, (L1 + 0.05) / (L2 + 0.05) with L1 the
// lighter: from 1 (the same luminance) to 21 (black and white). Symmetric.
double contrastRatio(Color a, Color b) noexcept;

// The colour `share` (0 to 1) of the way from `from` to `to`, channel by channel, rounded.
Color mixColors(Color from, Color to, double share) noexcept;

// `color` made lighter or darker, whichever gives the background more contrast, by the
// smallest step (of 1/64 of the way to white or black) that reaches `ratio`; `color`
// itself when it already does. `ratio` must be at most 4.5, which white or black always
// reach.
Color withContrast(Color color, Color background, double ratio);

// `color` moved towards white (when it is darker than `low`) or towards black (when it is
// lighter than `high`) just far enough for its luminance to lie from `low` to `high`;
// `color` itself when it already does. Needs 0 <= low <= high <= 1.
Color withLuminanceIn(Color color, double low, double high) noexcept;

// The luminance limits within which a colour stands at least `ratio` from `other`: the
// darkest luminance a lighter colour may have, and the lightest a darker one may have.
// A colour lighter than `other` needs a luminance of at least lighterFrom; a darker one
// at most darkerTo (below 0 when no colour is dark enough).
struct ContrastLimits {
    double darkerTo = 0.0;
    double lighterFrom = 0.0;
};
ContrastLimits contrastLimits(Color other, double ratio) noexcept;

// Chroma: the largest channel less the smallest, 0 for greys.
int chromaOf(Color color) noexcept;

}  // namespace plimor
