// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include "document/SkinDocument.h"

namespace plimor {

// Whether two documents hold the same skin: the same slot colours, finishing option and
// playlist colours (given or following the text colours), and every image the same pixel
// for pixel, apart from the visualisation preview, which is drawn from a random source
// and so differs after every redraw.
bool sameSkin(const SkinDocument& a, const SkinDocument& b);

// Takes the skin of `saved` back into `document`, exactly: its images, slot colours,
// finishing option and playlist colours.
// What belongs to the moment rather than to the skin stays as it is: the random source
// goes on with its sequence, and the bar-height position is kept. The preview is then
// drawn anew from those, with the restored colours.
void restoreSkin(SkinDocument& document, const SkinDocument& saved);

}  // namespace plimor
