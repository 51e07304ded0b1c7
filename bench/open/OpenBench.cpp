// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Opening a skin archive as "Open skin..." does (unpack it, find and decode its sheets,
// make it the document) and drawing the player's three windows from it, beside the floor
// of unpacking the same archive alone. The archive is a typical one of about 100 KB: the
// complete skin Plimor makes from a photo-like picture, each file deflated, inside one
// folder as many archives have it.

#include <benchmark/benchmark.h>

#include <ctime>
#include <vector>

#include "document/SkinBundle.h"
#include "document/SkinDocument.h"
#include "document/SkinPicture.h"
#include "skin/SkinArchive.h"
#include "skin/SkinReader.h"

namespace {

std::vector<std::uint8_t> typicalArchive() {
    plimor::SkinDocument document;
    document.keepGlyphOriginals();
    document.activate(document.steps());
    plimor::Raster picture(275, 116, 24);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Smooth shading with some grain: compresses about as well as a photo-like skin.
            const int grain = ((x / 4) * 7919 + (y / 3) * 104729) % 5;
            picture.setPixel(x, y, plimor::makeColor(x / 2 + grain, y * 2 + grain, 90 + grain));
        }
    }
    document.loadMain(picture, document.steps());
    std::vector<plimor::SkinFileData> files = document.skinFiles().files;
    for (plimor::SkinFileData& file : files) {
        file.name = "Typical/" + file.name;
    }
    return plimor::makeSkinArchive(files, std::time_t(0));
}

const std::vector<std::uint8_t>& archive() {
    static const std::vector<std::uint8_t> bytes = typicalArchive();
    return bytes;
}

void BM_UnzipOnly(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(plimor::readSkinArchive(archive()));
    }
    state.counters["archive_kb"] = double(archive().size()) / 1024;
}
BENCHMARK(BM_UnzipOnly)->Unit(benchmark::kMillisecond);

void BM_OpenAndDraw(benchmark::State& state) {
    (void)plimor::builtinSkinImages();  // made once per program, as the window does at start
    for (auto _ : state) {
        plimor::SkinDocument document;
        document.openSkin(plimor::skinSourceFromArchive(archive(), "typical.wsz"),
                          plimor::PictureDecoder{});
        benchmark::DoNotOptimize(plimor::skinPreviewPicture(document, {}));
    }
    state.counters["archive_kb"] = double(archive().size()) / 1024;
}
BENCHMARK(BM_OpenAndDraw)->Unit(benchmark::kMillisecond);

}  // namespace
