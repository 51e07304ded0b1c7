// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <array>

#include "image/Color.h"
#include "image/ColorMath.h"
#include "image/Raster.h"
#include "skin/PleditText.h"
#include "viscolor/Editor.h"
#include "viscolor/Slots.h"

namespace plimor {

// Colours for all ten slots, entry i for slot i + 1.
using AllSlotColors = std::array<Color, kSlotCount>;

// Suggests the ten slot colours from a main picture, the same for the same picture:
// - the visualisation background and the three glyph backgrounds: the darkest of the
//   picture's large flat areas (its display panels); where the picture has hardly any
//   flat area, the darkest of its frequent colours;
// - the glyph foregrounds: its dominant colours, vivid ones first, each made lighter or
//   darker as far as needed for a contrast ratio of at least kSuggestedContrast with the
//   background;
// - the visualisation gradient: the bottom in the first dominant colour, the top in the
//   second, every row of the gradient at least kLegibleContrast on the background and the
//   top at least kGradientSpread from the bottom (the top moved towards white on a dark
//   background, black on a light one, and the bottom dimmed when that is not enough);
// - the visualisation grid: the first dominant colour toned down towards the background.
// An empty picture counts as one black pixel.
AllSlotColors suggestSlotColors(const Raster& picture);

// The colours "Suggest colours" gives a skin: the ten slots, and the playlist's four.
struct SuggestedColors {
    AllSlotColors slotColors{};
    PlaylistColors playlist;
    friend bool operator==(const SuggestedColors&, const SuggestedColors&) = default;
};

// How far apart the spectrum's top and foot are: their contrast ratio.
inline constexpr double kGradientSpread = 2.0;

// The slots as suggestSlotColors gives them, and the playlist's colours those of the
// suggested text colours (playlistColorsFromText), which pledit.txt is written with as
// long as no playlist colour is given.
SuggestedColors suggestColors(const Raster& picture);

// Assigns the colours to slots 1 to 10 in this order.
void assignSlotColors(const AllSlotColors& colors, const SlotAssign& assign);

}  // namespace plimor
