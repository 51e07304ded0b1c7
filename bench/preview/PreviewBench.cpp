// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "player/PlayerPreview.h"
#include "skin/ImageSet.h"

namespace {

using plimor::Raster;

// Sheets at the player's sizes filled with varied colours, at 24 bits as the pipeline
// makes them.
Raster varied(int width, int height) {
    Raster r(width, height, 24);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            r.setPixel(x, y, plimor::makeColor(x * 7 + y, x ^ y, y * 3));
        }
    }
    return r;
}

plimor::SkinImageSet benchSet() {
    plimor::SkinImageSet set;
    set.imgMain.raster = varied(275, 116);
    set.titlebar.raster = varied(344, 87);
    set.CButtons.raster = varied(136, 36);
    set.monoster.raster = varied(58, 24);
    set.shufrep.raster = varied(92, 85);
    set.volume.raster = varied(68, 433);
    set.Posbar.raster = varied(307, 10);
    set.imgText.raster = varied(155, 18);
    set.imgNumbers.raster = varied(99, 13);
    set.imgPlay.raster = varied(42, 9);
    set.imgVisColorExample.raster = varied(275, 118);
    return set;
}

plimor::PlayerState benchState(const plimor::SkinImageSet& set) {
    plimor::PlayerState state;
    state.title = "1. A rather long song title that has to scroll (3:42)";
    state.scrollOffset = 37;
    state.kbps = 192;
    state.khz = 44;
    state.elapsedSeconds = 123;
    state.volume = 64;
    state.balance = -20;
    state.position = 0.4;
    state.pressed = plimor::PlayerElement::Volume;
    state.visualisation = &set.imgVisColorExample.raster;
    return state;
}

// What a knob drag costs: drawing the window and zooming it to 3x.
void BM_PreviewRedraw3x(benchmark::State& st) {
    const auto set = benchSet();
    auto state = benchState(set);
    for (auto _ : st) {
        state.volume = (state.volume + 1) % 101;
        Raster out = plimor::zoomNearest(plimor::renderPlayer(set, state), 3);
        benchmark::DoNotOptimize(out.bits());
    }
    st.SetBytesProcessed(st.iterations() * 825 * 348 * 3);
}
BENCHMARK(BM_PreviewRedraw3x);

void BM_PreviewRenderOnly(benchmark::State& st) {
    const auto set = benchSet();
    const auto state = benchState(set);
    for (auto _ : st) {
        Raster out = plimor::renderPlayer(set, state);
        benchmark::DoNotOptimize(out.bits());
    }
}
BENCHMARK(BM_PreviewRenderOnly);

void BM_PreviewZoomOnly3x(benchmark::State& st) {
    const auto set = benchSet();
    const Raster window = plimor::renderPlayer(set, benchState(set));
    for (auto _ : st) {
        Raster out = plimor::zoomNearest(window, 3);
        benchmark::DoNotOptimize(out.bits());
    }
}
BENCHMARK(BM_PreviewZoomOnly3x);

// The yardstick: a plain copy of as many bytes as the 3x picture has (825 x 348 x 3).
void BM_PlainCopySamePixels(benchmark::State& st) {
    const std::size_t bytes = std::size_t(825) * 348 * 3;
    std::vector<unsigned char> from(bytes, 0x5A);
    std::vector<unsigned char> to(bytes);
    for (auto _ : st) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    st.SetBytesProcessed(st.iterations() * std::int64_t(bytes));
}
BENCHMARK(BM_PlainCopySamePixels);

// The same copy as a raster copy, allocation included, as a redraw makes a new picture.
void BM_PlainRasterCopySamePixels(benchmark::State& st) {
    const Raster from = varied(825, 348);
    for (auto _ : st) {
        Raster to = from;
        benchmark::DoNotOptimize(to.bits());
    }
}
BENCHMARK(BM_PlainRasterCopySamePixels);

}  // namespace
