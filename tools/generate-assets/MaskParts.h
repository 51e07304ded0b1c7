// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// Symbols and painting helpers shared by the masks of the main window (Masks.cpp) and of
// the equaliser and playlist windows (CompleteMasks.cpp).

#include "tools/generate-assets/Images.h"

namespace gen {

// Paints a shape with the style's shadow (offset or glow) below it.
void paintSymbol(Raster& image, const Shape& shape, int x, int y, Color c, const MaskStyle& style);

// Paints a shape centred in the w x h box at (x, y), pushed one pixel down and right
// when the button is pressed.
void paintCentred(Raster& image, const Shape& shape, int x, int y, int w, int h, Color c,
                  bool pressed, const MaskStyle& style);

// Dims an inactive title bar: a diagonal stipple over three pixels in five of the w x h bar
// at (x, y) turns a very dark colour wherever the mask still shows the sheet (holds the
// key colour); symbols and panels stay as drawn. The stipple repeats every five columns,
// which divides the width of every title piece, so tiles keep joining their copies.
void dimInactiveBar(Raster& mask, int x, int y, int w, int h, Color key);

// Two triangles pointing left, then a bar: the "previous" symbol; mirrored for "next".
Shape previousSymbol(int height, int barWidth);
Shape pauseSymbol(int barWidth, int gap, int height);
Shape ejectSymbol(int width, int barHeight);

// The symbols of the title-bar buttons, 5 x 5, drawn at (2, 2) of their 9 x 9 cells.
const Shape& optionsSymbol();
const Shape& minimiseSymbol();
const Shape& shadeSymbol();
const Shape& unshadeSymbol();
const Shape& closeSymbol();

}  // namespace gen
