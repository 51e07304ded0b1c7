// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "viscolor/Preview.h"

#include <algorithm>

#include "image/ColorMath.h"

namespace plimor {

Color gradientColor(Color top, Color bottom, int n) noexcept {
    const int red = redOf(bottom) + n * channelStep(redOf(top), redOf(bottom));
    const int green = greenOf(bottom) + n * channelStep(greenOf(top), greenOf(bottom));
    const int blue = blueOf(bottom) + n * channelStep(blueOf(top), blueOf(bottom));
    return makeColor(red, green, blue);
}

Color peakDotColor(Color background, Color top) noexcept {
    const Color far =
        contrastRatio(kWhite, background) >= contrastRatio(kBlack, background) ? kWhite : kBlack;
    return withContrast(mixColors(top & 0xFFFFFFu, far, 0.5), background, 4.5);
}

void previewBackground(SkinImage& preview, const Raster& main, Color background) {
    // The control shows the picture's top rows only: a taller main picture is not copied
    // whole for the preview to draw into.
    preview.raster =
        main.height() > preview.controlHeight ? firstRows(main, preview.controlHeight) : main;
    fillRect(preview.canvas(), kVisLeft, kVisTop, kVisRight, kVisBottom, background);
}

void previewGrid(SkinImage& preview, Color grid) {
    Raster& canvas = preview.canvas();
    for (int i = 0; i < kBarColumns; i += 2) {
        for (int j = 1; j < kMaxBarHeight; j += 2) {
            canvas.setPixel(kVisLeft + i, kVisTop + j, grid);
        }
    }
}

void previewBars(SkinImage& preview, Color top, Color bottom, int position, VisRandom& random) {
    Raster& canvas = preview.canvas();
    // The row colours depend only on the row, so they are worked out once per pass.
    Color rows[kMaxBarHeight];
    for (int f = 0; f < kMaxBarHeight; ++f) {
        rows[f] = gradientColor(top, bottom, f);
    }
    // The track bar only holds 0 to 16.
    const int range = kMaxBarHeight - std::clamp(position, 0, kMaxPosition);
    for (int k = 0; k < kBarColumns; ++k) {
        const int height = random.draw(range) + 1;
        for (int f = 0; f < height; ++f) {
            canvas.setPixel(kVisLeft + k, kVisBottom - f, rows[f]);
        }
    }
}

}  // namespace plimor
