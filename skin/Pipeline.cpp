// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "skin/Pipeline.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace plimor {

namespace {

// A 24-bit mask prepared once: for each row, the runs of pixels that differ from its key
// colour, which replace the target's pixels. Laying it over a sheet is then a copy of each
// run and a clear of what lies beyond the mask.
struct MaskRuns {
    struct Run {
        int y;
        int x;
        int length;
    };
    Raster mask;  // shares the mask's pixels: while it does, they cannot change unseen
    std::vector<Run> runs;
};

MaskRuns prepareRuns(const Raster& mask, Color key) {
    MaskRuns prepared{mask, {}};
    const std::uint8_t k[3] = {std::uint8_t(key >> 16), std::uint8_t(key >> 8), std::uint8_t(key)};
    for (int y = 0; y < mask.height(); ++y) {
        const std::uint8_t* p = mask.row(y);
        int x = 0;
        while (x < mask.width()) {
            while (x < mask.width() && p[3 * x] == k[0] && p[3 * x + 1] == k[1] &&
                   p[3 * x + 2] == k[2]) {
                ++x;
            }
            const int start = x;
            while (x < mask.width() &&
                   (p[3 * x] != k[0] || p[3 * x + 1] != k[1] || p[3 * x + 2] != k[2])) {
                ++x;
            }
            if (x > start) {
                prepared.runs.push_back({y, start, x - start});
            }
        }
    }
    return prepared;
}

// The masks prepared so far on this thread (a skin has a handful), the most recent first.
const MaskRuns& runsOf(const Raster& mask, Color key) {
    thread_local std::vector<MaskRuns> prepared;
    for (std::size_t i = 0; i < prepared.size(); ++i) {
        // The same pixels, shared: the mask has not been written to since.
        if (prepared[i].mask.sharesPixelsWith(mask) && prepared[i].mask.width() == mask.width() &&
            prepared[i].mask.height() == mask.height()) {
            std::rotate(prepared.begin(), prepared.begin() + std::ptrdiff_t(i),
                        prepared.begin() + std::ptrdiff_t(i) + 1);
            return prepared.front();
        }
    }
    constexpr std::size_t kKept = 16;
    if (prepared.size() == kKept) {
        prepared.pop_back();
    }
    prepared.insert(prepared.begin(), prepareRuns(mask, key));
    return prepared.front();
}

// Copies n bytes (at least 3, as a run holds whole pixels): short runs, which most are, by
// two copies of a fixed size that overlap, with no call.
inline void copyRun(std::uint8_t* d, const std::uint8_t* s, std::size_t n) noexcept {
    if (n <= 4) {
        std::memcpy(d, s, 2);
        std::memcpy(d + n - 2, s + n - 2, 2);
    } else if (n <= 8) {
        std::memcpy(d, s, 4);
        std::memcpy(d + n - 4, s + n - 4, 4);
    } else if (n <= 16) {
        std::memcpy(d, s, 8);
        std::memcpy(d + n - 8, s + n - 8, 8);
    } else if (n <= 32) {
        std::memcpy(d, s, 16);
        std::memcpy(d + n - 16, s + n - 16, 16);
    } else {
        std::memcpy(d, s, n);
    }
}

// The overlay of a 24-bit mask on a 24-bit target: the mask's runs replace the target's
// pixels; right of and below the mask, every read gives the invalid colour, written as
// black. Gives the same pixels as the column-by-column rule.
void overlay24(Raster& target, const Raster& mask, Color key) {
    const MaskRuns& prepared = runsOf(mask, key);
    const int tw = target.width();
    const int th = target.height();
    const int w = std::min(tw, mask.width());
    const int h = std::min(th, mask.height());
    std::uint8_t* bits = target.bits();
    const std::size_t stride = target.stride();
    const std::size_t rowBytes = std::size_t(tw) * 3;
    for (const MaskRuns::Run& run : prepared.runs) {
        if (run.y >= h || run.x >= w) {
            continue;
        }
        const int length = std::min(run.length, w - run.x);
        copyRun(bits + stride * std::size_t(run.y) + std::size_t(run.x) * 3,
                mask.row(run.y) + std::size_t(run.x) * 3, std::size_t(length) * 3);
    }
    const std::size_t overlapBytes = std::size_t(w) * 3;
    if (overlapBytes < rowBytes) {
        for (int y = 0; y < h; ++y) {
            std::memset(bits + stride * std::size_t(y) + overlapBytes, 0, rowBytes - overlapBytes);
        }
    }
    for (int y = h; y < th; ++y) {
        std::memset(bits + stride * std::size_t(y), 0, rowBytes);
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
