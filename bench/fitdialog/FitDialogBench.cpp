// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// "Fit picture" while the user moves the frame: one press of an arrow key, to the dialog
// drawn anew with the frame and the result where the key put them. The 8000 x 8000
// picture (64 megapixels, the largest a picture may be) is measured beside a 1600 x 1200
// one; the two should cost about the same, since the frame moves over a working copy of a
// large picture. Run on the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTest>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/FitDialog.h"
#include "image/Raster.h"

namespace {

// Smooth shades with fine grain, so that resampling has work to do.
plimor::Raster picture(int width, int height) {
    plimor::Raster image(width, height, 24);
    std::uint8_t* bits = image.bits();
    unsigned seed = 7;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* p = bits + std::size_t(y) * image.stride();
        for (int x = 0; x < width; ++x, p += 3) {
            seed = seed * 1103515245u + 12345u;
            const int grain = int((seed >> 16) & 7);
            p[0] = std::uint8_t((x * 255 / width + grain) & 0xFF);
            p[1] = std::uint8_t((y * 255 / height + grain) & 0xFF);
            p[2] = std::uint8_t(((x + y) * 127 / (width + height) + grain) & 0xFF);
        }
    }
    return image;
}

void BM_FitFrameMove(benchmark::State& state) {
    const plimor::Raster source = picture(int(state.range(0)), int(state.range(1)));
    FitDialog dialog(plimor::viewOf(source), nullptr, QSize(1920, 1080));
    dialog.show();
    QCoreApplication::processEvents();
    bool up = true;
    for (auto _ : state) {
        QTest::keyClick(dialog.view(), up ? Qt::Key_Up : Qt::Key_Down);
        dialog.repaint();
        up = !up;
    }
    state.SetLabel(std::to_string(source.width()) + " x " + std::to_string(source.height()));
}
BENCHMARK(BM_FitFrameMove)
    ->Args({1600, 1200})
    ->Args({8000, 8000})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
