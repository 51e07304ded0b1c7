// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "skin/Pipeline.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace plimor {

namespace {

// Byte patterns, one entry per byte of a row of w pixels, that let the 24-bit overlay
// work byte by byte in loops the compiler can vectorise.
struct RowPatterns {
    std::vector<std::uint8_t> key;  // the key's bytes in file order, repeated
    // 0xFF where the byte is the first, second or third of its pixel, else 0.
    std::vector<std::uint8_t> first, second, third;
    std::vector<std::uint8_t> diff;  // scratch: 2 trailing zeros
    std::vector<std::uint8_t> any;   // scratch: 2 leading zeros

    RowPatterns(int w, Color key_) {
        const std::size_t n = std::size_t(w) * 3;
        const std::uint8_t bytes[3] = {std::uint8_t(key_ >> 16), std::uint8_t(key_ >> 8),
                                       std::uint8_t(key_)};
        key.resize(n);
        first.resize(n);
        second.resize(n);
        third.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            key[i] = bytes[i % 3];
            first[i] = i % 3 == 0 ? 0xFF : 0;
            second[i] = i % 3 == 1 ? 0xFF : 0;
            third[i] = i % 3 == 2 ? 0xFF : 0;
        }
        diff.assign(n + 2, 0);
        any.assign(n + 2, 0);
    }
};

// One row of the overlay of a 24-bit mask on a 24-bit target: a mask pixel whose three
// bytes are not all the key's replaces the target's pixel.
void overlayRow24(std::uint8_t* d, const std::uint8_t* s, RowPatterns& p) noexcept {
    const std::size_t n = p.key.size();
    std::uint8_t* diff = p.diff.data();
    std::uint8_t* any = p.any.data();
    const std::uint8_t* key = p.key.data();
    const std::uint8_t* first = p.first.data();
    const std::uint8_t* second = p.second.data();
    const std::uint8_t* third = p.third.data();
    for (std::size_t i = 0; i < n; ++i) {
        diff[i] = s[i] ^ key[i];
    }
    // any[i + 2] is non-zero where the pixel starting at byte i differs from the key.
    for (std::size_t i = 0; i < n; ++i) {
        any[i + 2] = diff[i] | diff[i + 1] | diff[i + 2];
    }
    for (std::size_t i = 0; i < n; ++i) {
        // The value at the first byte of this byte's pixel.
        const std::uint8_t start =
            std::uint8_t((any[i + 2] & first[i]) | (any[i + 1] & second[i]) | (any[i] & third[i]));
        const std::uint8_t take = start != 0 ? 0xFF : 0x00;
        d[i] = std::uint8_t((d[i] & ~take) | (s[i] & take));
    }
}

// The overlay of a 24-bit mask on a 24-bit target, row by row. Gives the same pixels
// as the column-by-column rule: every (x, y) is decided on its own.
void overlay24(Raster& target, const Raster& mask, Color key) {
    const int tw = target.width();
    const int th = target.height();
    const int w = std::min(tw, mask.width());
    const int h = std::min(th, mask.height());
    const std::size_t rowBytes = std::size_t(tw) * 3;
    const std::size_t overlapBytes = std::size_t(w) * 3;
    RowPatterns patterns(w, key);
    for (int y = 0; y < h; ++y) {
        overlayRow24(target.row(y), mask.row(y), patterns);
        // Right of the mask: the invalid colour, written as black.
        std::memset(target.row(y) + overlapBytes, 0, rowBytes - overlapBytes);
    }
    for (int y = h; y < th; ++y) {
        std::memset(target.row(y), 0, rowBytes);
    }
}

}  // namespace

void extractRegions(SkinImageSet& images) {
    const Raster& main = images.imgMain.raster;
    for (const Region& region : kRegions) {
        Raster& target = (images.*region.image).canvas();
        draw(target, main, -region.x, -region.y);
    }
}

void copyRect(const Raster& source, SkinImage& target, int sx, int sy, int width, int height,
              int tx, int ty) {
    copyRect(target.canvas(), tx, ty, source, sx, sy, width, height);
}

void composeSheets(SkinImageSet& images) {
    for (const SheetDraw& step : kSheetDraws) {
        draw((images.*step.sheet).canvas(), (images.*step.region).raster, step.x, step.y);
    }
    for (const TitleCell& cell : kTitleCells) {
        copyRect(images.imgMain.raster, images.titlebar, cell.mainX, cell.mainY, kTitleCellSize,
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

void overlayMask(SkinImage& target, const Raster& mask) {
    overlayMask(target.canvas(), mask);
}

void applyMasks(SkinImageSet& images) {
    for (const MaskOverlay& overlay : kMaskOverlays) {
        overlayMask(images.*overlay.sheet, (images.*overlay.mask).raster);
    }
}

}  // namespace plimor
