// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <array>

#include "image/Color.h"
#include "image/Raster.h"
#include "viscolor/Editor.h"
#include "viscolor/Slots.h"

namespace plimor {

// Colours for all ten slots, entry i for slot i + 1.
using AllSlotColors = std::array<Color, kSlotCount>;

// Suggests the ten slot colours from a main picture, the same for the same picture:
// - the visualisation background and the three glyph backgrounds: the darkest of the
//   picture's large flat areas (its display panels); where the picture has hardly any
//   flat area, the darkest of its frequent colours;
// - the glyph foregrounds and the visualisation gradient (bottom, top): its dominant
//   colours, vivid ones first, each made lighter or darker as far as needed for a
//   contrast ratio of at least kSuggestedContrast with the background (the gradient at
//   least kLegibleContrast);
// - the visualisation grid: the first dominant colour toned down towards the background.
// An empty picture counts as one black pixel.
AllSlotColors suggestSlotColors(const Raster& picture);

// Assigns the colours to slots 1 to 10 in this order.
void assignSlotColors(const AllSlotColors& colors, const SlotAssign& assign);

// `color` made lighter or darker, whichever gives the background more contrast, by the
// smallest step (of 1/64 of the way to white or black) that reaches `ratio`; `color`
// itself when it already does. `ratio` must be at most 4.5, which white or black always
// reach.
Color withContrast(Color color, Color background, double ratio);

}  // namespace plimor
