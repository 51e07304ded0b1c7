#include "Pipeline.h"

#include <algorithm>
#include <cstring>

namespace plimor {

namespace {

// The overlay of a 24-bit mask on a 24-bit target, row by row. Gives the same pixels
// as the column-by-column definition: every (x, y) is decided on its own.
void overlay24(Raster& target, const Raster& mask, Color key) noexcept {
    const int tw = target.width();
    const int th = target.height();
    const int w = std::min(tw, mask.width());
    const int h = std::min(th, mask.height());
    const std::uint8_t kb = std::uint8_t(key >> 16);
    const std::uint8_t kg = std::uint8_t(key >> 8);
    const std::uint8_t kr = std::uint8_t(key);
    const std::size_t rowBytes = std::size_t(tw) * 3;
    const std::size_t overlapBytes = std::size_t(w) * 3;
    for (int y = 0; y < h; ++y) {
        std::uint8_t* d = target.row(y);
        const std::uint8_t* s = mask.row(y);
        for (int x = 0; x < w; ++x, d += 3, s += 3) {
            // A pixel read equals the key exactly when all three bytes do.
            if ((s[0] ^ kb) | (s[1] ^ kg) | (s[2] ^ kr)) {
                d[0] = s[0];
                d[1] = s[1];
                d[2] = s[2];
            }
        }
        // Right of the mask: the invalid colour, written as black.
        std::memset(target.row(y) + overlapBytes, 0, rowBytes - overlapBytes);
    }
    for (int y = h; y < th; ++y) {
        std::memset(target.row(y), 0, rowBytes);
    }
}

}  // namespace

void CopyButtons(SkinImageSet& images) {
    const Raster& main = images.imgMain.raster;
    for (const Region& region : kRegions) {
        Raster& target = (images.*region.image).canvas();
        draw(target, main, -region.x, -region.y);
    }
}

void CopyMainRect(const Raster& source, SkinImage& target, int sx, int sy, int width, int height,
                  int tx, int ty) {
    copyRect(target.canvas(), tx, ty, source, sx, sy, width, height);
}

void composeSheets(SkinImageSet& images) {
    for (const SheetDraw& step : kSheetDraws) {
        draw((images.*step.sheet).canvas(), (images.*step.region).raster, step.x, step.y);
    }
    for (const TitleCell& cell : kTitleCells) {
        CopyMainRect(images.imgMain.raster, images.titlebar, cell.mainX, cell.mainY, kTitleCellSize,
                     kTitleCellSize, cell.titleX, cell.titleY);
    }
    for (const SheetDraw& step : kLateSheetDraws) {
        draw((images.*step.sheet).canvas(), (images.*step.region).raster, step.x, step.y);
    }
}

void overlayMask(Raster& target, const Raster& mask) {
    const Color key = mask.pixel(0, mask.height() - 1);
    if (mask.empty()) {
        // Every read yields the invalid colour, and so does the key: nothing differs.
        return;
    }
    if (target.depth() == 24 && mask.depth() == 24) {
        overlay24(target, mask, key);
        return;
    }
    for (int x = 0; x < target.width(); ++x) {
        for (int y = 0; y < target.height(); ++y) {
            const Color c = mask.pixel(x, y);
            if (c != key) {
                target.setPixel(x, y, c);
            }
        }
    }
}

void OverlayMask(SkinImage& target, const Raster& mask) {
    overlayMask(target.canvas(), mask);
}

void applyMasks(SkinImageSet& images) {
    for (const MaskOverlay& overlay : kMaskOverlays) {
        OverlayMask(images.*overlay.sheet, (images.*overlay.mask).raster);
    }
}

void regenerate(SkinImageSet& images) {
    CopyButtons(images);
    composeSheets(images);
    applyMasks(images);
}

}  // namespace plimor
