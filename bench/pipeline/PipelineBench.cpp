// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The cost of regenerating the skin (extraction, composition, mask overlay), which runs
// on every keystroke while a set name is typed, against plainly copying the same number
// of pixels with one memcpy.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "document/SkinDocument.h"
#include "skin/Pipeline.h"

namespace plimor {
namespace {

// The built-in set; where pictures are not compiled in, grey stand-ins of their sizes.
SkinImageSet benchSet() {
    SkinImageSet s = SkinImageSet::builtin();
    auto standIn = [](SkinImage& img, int width, int height) {
        if (img.empty()) {
            img.raster = Raster(width, height, 24);
            for (int y = 0; y < height; ++y) {
                for (int x = 0; x < width; ++x) {
                    img.raster.setPixel(x, y, makeColor(x, y, x ^ y));
                }
            }
        }
    };
    standIn(s.imgMain, 275, 116);
    standIn(s.titlebar, 344, 87);
    standIn(s.volume, 68, 433);
    standIn(s.Posbar, 307, 10);
    standIn(s.imgMaskcbuttons, 136, 36);
    standIn(s.imgMaskShufRep, 92, 85);
    standIn(s.imgMaskMonoSter, 58, 24);
    standIn(s.imgMaskTitleBar, 344, 87);
    return s;
}

int overlap(int size, int pos, int extent) {
    return std::max(0, std::min(size, pos + extent) - std::max(0, pos));
}

// Pixels a regeneration writes or decides: every region image, every drawing clipped at
// its sheet, the title cells, and every pixel of the four masked sheets.
std::size_t pixelsOfRegeneration(const SkinImageSet& s) {
    std::size_t n = 0;
    for (const Region& r : kRegions) {
        const Raster& img = (s.*r.image).raster;
        n += std::size_t(img.width()) * std::size_t(img.height());
    }
    auto drawn = [&](const SheetDraw& d) {
        const Raster& sheet = (s.*d.sheet).raster;
        const Raster& region = (s.*d.region).raster;
        return std::size_t(overlap(sheet.width(), d.x, region.width())) *
               std::size_t(overlap(sheet.height(), d.y, region.height()));
    };
    for (const SheetDraw& d : kSheetDraws) {
        n += drawn(d);
    }
    for (const SheetDraw& d : kLateSheetDraws) {
        n += drawn(d);
    }
    n += kTitleCells.size() * kTitleCellSize * kTitleCellSize;
    for (const MaskOverlay& m : kMaskOverlays) {
        const Raster& sheet = (s.*m.sheet).raster;
        n += std::size_t(sheet.width()) * std::size_t(sheet.height());
    }
    return n;
}

void BM_Regeneration(benchmark::State& state) {
    SkinImageSet s = benchSet();
    regenerate(s);  // the first run creates the region images and the blank sheets
    const std::size_t pixels = pixelsOfRegeneration(s);
    for (auto _ : state) {
        regenerate(s);
        benchmark::DoNotOptimize(s.titlebar.raster.bits());
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = double(pixels);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(pixels * 3));
}
BENCHMARK(BM_Regeneration);

void BM_PlainCopyOfAsManyPixels(benchmark::State& state) {
    SkinImageSet s = benchSet();
    regenerate(s);
    const std::size_t bytes = pixelsOfRegeneration(s) * 3;
    std::vector<std::uint8_t> from(bytes, 0x5A);
    std::vector<std::uint8_t> to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.counters["pixels"] = double(bytes / 3);
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(bytes));
}
BENCHMARK(BM_PlainCopyOfAsManyPixels);

// The overlay alone, the one step that decides pixel by pixel.
void BM_ApplyMasks(benchmark::State& state) {
    SkinImageSet s = benchSet();
    regenerate(s);
    for (auto _ : state) {
        applyMasks(s);
        benchmark::DoNotOptimize(s.titlebar.raster.bits());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ApplyMasks);

}  // namespace
}  // namespace plimor
