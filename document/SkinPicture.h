// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// The picture skin galleries show: the player's three windows stacked as the player docks
// them, focused, drawn by the player model from the document's skin.

#include "document/SkinDocument.h"
#include "image/Raster.h"
#include "player/PlayerPreview.h"
#include "player/PlayerWindows.h"

namespace plimor {

// The main window as the picture shows it: focused, playing a sample song a little way in,
// stereo at 128 kbps and 44 kHz, the title in the marquee. The visualisation is left to
// the caller (skinPreviewPicture draws a still spectrum in the skin's colours).
PlayerState previewPlayerState();

// The stacked view, focused: at scale 1 the main window is the picture's top-left
// 275 x 116, the equaliser below it and the playlist below that (275 x 464 in all); a
// larger scale enlarges every pixel to a scale x scale block (scales below 1 count as
// 1). Drawn from the document's player sheets, playlist look and visualisation colours;
// `text` writes the playlist's entries (none: the entries without text).
Raster skinPreviewPicture(const SkinDocument& document, const TextMasker& text, int scale = 1);

}  // namespace plimor
