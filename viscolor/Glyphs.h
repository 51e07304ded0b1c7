// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <array>

#include "image/Color.h"
#include "image/Raster.h"
#include "image/Rect.h"
#include "skin/ImageSet.h"
#include "viscolor/Slots.h"

namespace plimor {

// Replaces every pixel of exactly the colour `from` by `to`, each pixel looked at once,
// rows top to bottom, columns left to right.
void replaceColor(Raster& image, Color from, Color to);

// The untouched copies of the three glyph sheets, taken once when the window is shown.
struct GlyphOriginals {
    Raster TextOriginal;
    Raster NumbersOriginal;
    Raster PlayOriginal;
};

// One glyph sheet: the image, its untouched copy, the two key pixels and the slots whose
// colours replace the key colours.
struct GlyphSheet {
    SkinImage SkinImageSet::*sheet;
    Raster GlyphOriginals::*original;
    Point key1;
    int slot1;
    Point key2;
    int slot2;
    SlotHandler handler;
};

inline const std::array<GlyphSheet, 3> kGlyphSheets{{
    {&SkinImageSet::imgText,
     &GlyphOriginals::TextOriginal,
     {0, 0},
     kSlotTextBack,
     {0, 1},
     kSlotTextFore,
     SlotHandler::Text},
    {&SkinImageSet::imgNumbers,
     &GlyphOriginals::NumbersOriginal,
     {0, 0},
     kSlotNumbersBack,
     {0, 1},
     kSlotNumbersFore,
     SlotHandler::Numbers},
    {&SkinImageSet::imgPlay,
     &GlyphOriginals::PlayOriginal,
     {0, 0},
     kSlotPlayBack,
     {4, 0},
     kSlotPlayFore,
     SlotHandler::Play},
}};

// Kept when the window first shows: copies of imgText, imgNumbers and imgPlay, in this order.
GlyphOriginals takeGlyphOriginals(const SkinImageSet& images);

// Rebuild of one sheet: the sheet becomes a copy of its untouched original; K1, the colour
// at key 1, is replaced by the first slot's colour; then K2, the colour at key 2 read only
// now, after the first replacement, is replaced by the second slot's colour.
void rebuildGlyphSheet(SkinImage& sheet, const Raster& original, Point key1, Color slot1,
                       Point key2, Color slot2);

// The same for a sheet of the table, with the colours of its two slots.
void rebuildGlyphSheet(SkinImageSet& images, const GlyphOriginals& originals,
                       const GlyphSheet& glyphs, Color slot1, Color slot2);

}  // namespace plimor
