// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include "tools/generate-assets/Draw.h"

namespace gen {

// The pictures a preview is made of: the main picture, a template set, a mask set and
// the glyph sheets.
struct PreviewInput {
    Raster main;
    Raster titlebar, volume, posbar;                               // template set
    Raster maskCButtons, maskShufRep, maskMonoSter, maskTitleBar;  // mask set
    Raster text, numbers, play;                                    // glyph sheets
};

// Runs the program's own extraction, composition and overlay on the input and draws the
// player's main window from the resulting sheets, the way a player lays out the sprites:
// at rest, with buttons pressed and an inactive title, and shaded (active, inactive),
// one under another.
Raster previewSkin(const PreviewInput& input);

}  // namespace gen
