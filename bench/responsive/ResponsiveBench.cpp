// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The window while "Load main" reads and fits a large JPEG (8000 x 8000, 64 megapixels,
// the largest a picture may be, beside a 1600 x 1200 one): every 10 ms a click on the tab
// of another page is posted to the window, and the time from posting it to the page
// changing is measured. Counters: the slowest and the mean answer in milliseconds, the
// clicks answered, and how long the load took. Run on the offscreen platform.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "app/MainWindow.h"
#include "app/SettingsPage.h"
#include "app/VisColorPage.h"
#include "image/Fit.h"
#include "tests/common/ScriptedDialogs.h"

namespace {

// Smooth shades with fine grain, so that decoding and resampling have work to do.
QImage picture(int width, int height) {
    QImage image(width, height, QImage::Format_RGB888);
    unsigned seed = 7;
    for (int y = 0; y < height; ++y) {
        std::uint8_t* p = image.scanLine(y);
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

void postClick(QWidget* target, QPoint at) {
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QCoreApplication::postEvent(
            target,
            new QMouseEvent(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton,
                            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                            Qt::NoModifier));
    }
}

void BM_ClickWhileLoading(benchmark::State& state) {
    const int width = int(state.range(0));
    const int height = int(state.range(1));
    QTemporaryDir folder;
    const QString file = folder.path() + QStringLiteral("/large.jpg");
    if (!picture(width, height).save(file, "JPEG", 90)) {
        state.SkipWithError("cannot write the picture");
        return;
    }
    ScriptedDialogs dialogs;
    TfrmMain window(dialogs);
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) {
        state.SkipWithError("the window did not become active");
        return;
    }
    QTabWidget* pages = window.controls().PageControl1;
    QTabBar* tabs = pages->tabBar();
    const int first = pages->indexOf(window.controls().tabVisColor);
    const int other = pages->indexOf(window.controls().TabSettings);

    QElapsedTimer clock;
    clock.start();
    qint64 posted = -1;  // when the click waiting for its answer was posted (ns)
    double slowest = 0;
    double total = 0;
    int answered = 0;
    QObject::connect(pages, &QTabWidget::currentChanged, pages, [&] {
        if (posted >= 0) {
            const double ms = double(clock.nsecsElapsed() - posted) / 1e6;
            slowest = std::max(slowest, ms);
            total += ms;
            ++answered;
            posted = -1;
        }
    });
    QTimer clicker;
    QObject::connect(&clicker, &QTimer::timeout, pages, [&] {
        if (posted >= 0) {
            return;  // the last click is not answered yet
        }
        const int to = pages->currentIndex() == first ? other : first;
        posted = clock.nsecsElapsed();
        postClick(tabs, tabs->tabRect(to).center());
    });

    double loading = 0;
    for (auto _ : state) {
        pages->setCurrentIndex(first);
        dialogs.openAnswers.push_back(file);
        dialogs.fitAnswers.push_back(
            plimor::FitChoice{plimor::FitMode::Fill, plimor::defaultCrop(width, height)});
        posted = -1;
        const qint64 start = clock.nsecsElapsed();
        clicker.start(10);
        window.controls().tabVisColor->controls().btnLoad->click();
        clicker.stop();
        loading += double(clock.nsecsElapsed() - start) / 1e6;
    }
    if (!dialogs.errors().empty()) {
        state.SkipWithError(dialogs.errors().front().toStdString().c_str());
        return;
    }
    state.counters["slowest_answer_ms"] = slowest;
    state.counters["mean_answer_ms"] = answered > 0 ? total / answered : 0.0;
    state.counters["answered"] = double(answered);
    state.counters["load_ms"] = loading / double(state.iterations());
}
BENCHMARK(BM_ClickWhileLoading)
    ->Args({1600, 1200})
    ->Args({8000, 8000})
    ->Iterations(3)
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
