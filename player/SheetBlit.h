// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// Copying sprites of a sheet onto a window, clipped: what the drawings of the player's
// equaliser and playlist share.

#include <algorithm>

#include "image/Raster.h"
#include "skin/Geometry.h"

namespace plimor::sheet {

// Copies a sprite of a sheet to (tx, ty), keeping only what lies inside clip and inside
// the sheet; an empty sheet draws nothing.
inline void blit(Raster& target, const Rect& clip, int tx, int ty, const Raster& sheet, int sx,
                 int sy, int width, int height) noexcept {
    if (sheet.empty()) {
        return;
    }
    const int x0 = std::max(tx, clip.x);
    const int y0 = std::max(ty, clip.y);
    const int x1 = std::min(tx + width, clip.right());
    const int y1 = std::min(ty + height, clip.bottom());
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    copyRect(target, x0, y0, sheet, sx + (x0 - tx), sy + (y0 - ty), x1 - x0, y1 - y0);
}

// A sprite of the sheet at (tx, ty), clipped.
inline void blit(Raster& target, const Rect& clip, int tx, int ty, const Raster& sheet,
                 const Rect& sprite) noexcept {
    blit(target, clip, tx, ty, sheet, sprite.x, sprite.y, sprite.width, sprite.height);
}

// A sprite exactly the size of its place, its top-left corner at (sx, sy) of the sheet.
inline void blit(Raster& target, const Rect& place, const Raster& sheet, int sx, int sy) noexcept {
    blit(target, place, place.x, place.y, sheet, sx, sy, place.width, place.height);
}

// A sprite repeated from the clip's left edge to its right, at row y.
inline void tileAcross(Raster& target, const Rect& clip, int y, const Raster& sheet,
                       const Rect& sprite) noexcept {
    for (int x = clip.x; x < clip.right(); x += sprite.width) {
        blit(target, clip, x, y, sheet, sprite);
    }
}

// A sprite repeated from the clip's top edge down, at column x.
inline void tileDown(Raster& target, const Rect& clip, int x, const Raster& sheet,
                     const Rect& sprite) noexcept {
    for (int y = clip.y; y < clip.bottom(); y += sprite.height) {
        blit(target, clip, x, y, sheet, sprite);
    }
}

// The sprite of the active or the inactive form.
inline const Rect& focused(bool active, const Rect& activeForm, const Rect& inactiveForm) noexcept {
    return active ? activeForm : inactiveForm;
}

}  // namespace plimor::sheet
