// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// A 4000 x 3000 JPEG photo, loaded as "Load main" loads it and fitted with "Crop to fill"
// (read, fit, then cut, compose, overlay and reset the colour editor: the click to the
// regenerated sheets, without the dialog), beside a plain decode of the same file by
// QImageReader, which that load cannot beat. The steps in between are measured apart.
// The same photo as a PNG is read by the entry point (through libpng) beside QImageReader.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/batch/Batch.h"
#include "app/picture/PictureReader.h"
#include "image/Fit.h"

namespace {

namespace fs = std::filesystem;

// The photo: smooth light over the frame, with fine grain, as a camera gives it; written
// once at quality 90.
QImage photoImage() {
    QImage image(4000, 3000, QImage::Format_RGB32);
    unsigned seed = 12345;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            const int grain = int((seed >> 16) & 15) - 8;
            const double u = x / 4000.0;
            const double v = y / 3000.0;
            const int r = int(128 + 100 * std::sin(6 * u + 2 * v)) + grain;
            const int g = int(120 + 90 * std::cos(5 * v - 3 * u)) + grain;
            const int b = int(110 + 80 * std::sin(9 * u * v + 1)) + grain;
            line[x] = qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
        }
    }
    return image;
}

// The photo written once in a format.
std::string photoFile(const char* format, const char* extension) {
    const fs::path file =
        fs::temp_directory_path() / (std::string("plimor-picture-bench-4000x3000.") + extension);
    if (!fs::exists(file)) {
        QImageWriter writer(QString::fromStdString(file.string()), format);
        writer.setQuality(90);
        if (!writer.write(photoImage())) {
            std::abort();
        }
    }
    return file.string();
}

const std::string& photo() {
    static const std::string path = photoFile("jpeg", "jpg");
    return path;
}

const std::string& photoPng() {
    static const std::string path = photoFile("png", "png");
    return path;
}

void BM_QImageReaderDecode(benchmark::State& state) {
    const QString path = QString::fromStdString(state.range(0) == 0 ? photo() : photoPng());
    for (auto _ : state) {
        QImageReader reader(path);
        QImage image;
        if (!reader.read(&image)) {
            state.SkipWithError("cannot decode");
            break;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_QImageReaderDecode)
    ->ArgName("png")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_LoadAndFitToRegeneratedSheets(benchmark::State& state) {
    const std::string& path = photo();
    plimor::batch::BatchSkin skin;
    skin.activate();
    for (auto _ : state) {
        skin.loadMain(path, plimor::FitMode::Fill);
        benchmark::DoNotOptimize(skin.images().titlebar.raster.bits());
    }
}
BENCHMARK(BM_LoadAndFitToRegeneratedSheets)->Unit(benchmark::kMillisecond)->UseRealTime();

// The steps of that load, one by one.
void BM_ReadMainPicture(benchmark::State& state) {
    const std::string& path = state.range(0) == 0 ? photo() : photoPng();
    for (auto _ : state) {
        benchmark::DoNotOptimize(plimor::readMainPicture(path).pixels().bits);
    }
}
BENCHMARK(BM_ReadMainPicture)
    ->ArgName("png")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_FitFill(benchmark::State& state) {
    const plimor::MainPicture picture = plimor::readMainPicture(photo());
    const plimor::FitChoice fill{plimor::FitMode::Fill,
                                 plimor::defaultCrop(picture.width(), picture.height())};
    for (auto _ : state) {
        benchmark::DoNotOptimize(plimor::fitPixels(picture.pixels(), fill).bits());
    }
}
BENCHMARK(BM_FitFill)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FitInside(benchmark::State& state) {
    const plimor::MainPicture picture = plimor::readMainPicture(photo());
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            plimor::fitPixels(picture.pixels(), {plimor::FitMode::Inside, {}}).bits());
    }
}
BENCHMARK(BM_FitInside)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
