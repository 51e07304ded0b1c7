// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Long work off the window's thread: reading and fitting a picture and writing a skin
// archive run while the window answers events, with their progress shown and a Cancel
// that leaves everything as it was.
#include <QCoreApplication>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <new>
#include <stdexcept>
#include <thread>
#include "app/UndoHistory.h"

#include "app/BackgroundWork.h"
#include "image/Error.h"
#include "image/Fit.h"
#include "tests/gui/WindowTest.h"

namespace {

using namespace plimor_test;
using Kind = ScriptedDialogs::Kind;
using namespace std::chrono_literals;

// Waits on the work's thread until `flag` is set, at most `limit`: whether it was set.
bool waitFor(const std::atomic<bool>& flag, const plimor::WorkMonitor& monitor,
             std::chrono::milliseconds limit = 20s) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!flag.load()) {
        monitor.check();
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(1ms);
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// runInBackground

TEST(BackgroundWork, RunsTheWorkOnAnotherThreadAndTellsHowItEnded) {
    ScriptedDialogs dialogs;
    const std::thread::id here = std::this_thread::get_id();
    std::thread::id there;
    EXPECT_TRUE(
        runInBackground(dialogs, nullptr, QStringLiteral("Counting"),
                        [&](const plimor::WorkMonitor&) { there = std::this_thread::get_id(); }));
    EXPECT_NE(there, here);
    ASSERT_EQ(dialogs.callsOf(Kind::Progress).size(), 1u);
    EXPECT_EQ(dialogs.callsOf(Kind::Progress)[0].caption, QStringLiteral("Counting"));

    // A failure comes back on this thread with its message; the error box is the
    // caller's (the event boundary's).
    try {
        runInBackground(
            dialogs, nullptr, QStringLiteral("Failing"),
            [](const plimor::WorkMonitor&) { throw plimor::Error("Stream write error"); });
        ADD_FAILURE() << "the failure was not thrown again";
    } catch (const plimor::Error& e) {
        EXPECT_STREQ(e.what(), "Stream write error");
    }
    EXPECT_THROW(runInBackground(dialogs, nullptr, QString(),
                                 [](const plimor::WorkMonitor&) { throw std::bad_alloc(); }),
                 std::bad_alloc);
    EXPECT_TRUE(dialogs.errors().empty());
}

TEST(BackgroundWork, TheCallingThreadAnswersEventsAndFollowsTheProgressWhileTheWorkRuns) {
    ScriptedDialogs dialogs;
    std::atomic<bool> answered{false};
    QTimer poll;
    // The work reports half done and waits until this thread has shown that report: it
    // can only end if this thread goes on handling events while the work runs.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!dialogs.progressValues.empty() && dialogs.progressValues.back() == 0.5) {
            answered = true;
        }
    });
    dialogs.whenWorking = [&](const std::function<void()>&) { poll.start(1); };
    bool sawAnswer = false;
    EXPECT_TRUE(runInBackground(dialogs, nullptr, QStringLiteral("Waiting"),
                                [&](const plimor::WorkMonitor& monitor) {
                                    monitor.progress(0.5);
                                    sawAnswer = waitFor(answered, monitor);
                                }));
    EXPECT_TRUE(sawAnswer);
}

TEST(BackgroundWork, CancelStopsTheWorkWhereverItIs) {
    // Cancel pressed as the progress opens, and while the work runs.
    for (const bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce ? "at once" : "while running");
        ScriptedDialogs dialogs;
        std::atomic<bool> running{false};
        QTimer poll;
        std::function<void()> cancel;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (running) {
                cancel();
            }
        });
        dialogs.whenWorking = [&](const std::function<void()>& pressCancel) {
            cancel = pressCancel;
            if (atOnce) {
                cancel();
            } else {
                poll.start(1);
            }
        };
        bool stopped = false;
        bool finished = false;
        const bool ended = runInBackground(dialogs, nullptr, QStringLiteral("Endless"),
                                           [&](const plimor::WorkMonitor& monitor) {
                                               running = true;
                                               try {
                                                   // Work that only a stop ends (within the time a
                                                   // test may take).
                                                   const std::atomic<bool> never{false};
                                                   finished = !waitFor(never, monitor);
                                               } catch (const plimor::WorkCancelled&) {
                                                   stopped = true;
                                                   throw;
                                               }
                                           });
        EXPECT_FALSE(ended);
        EXPECT_TRUE(stopped);
        EXPECT_FALSE(finished);
        EXPECT_TRUE(dialogs.errors().empty());
    }
}

// ---------------------------------------------------------------------------------------
// The window

// A picture whose every pixel tells where it is.
plimor::Raster pattern(int width, int height) {
    plimor::Raster image(width, height, 24);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, plimor::makeColor(x & 0xFF, y & 0xFF, (x * 7 + y) & 0xFF));
        }
    }
    return image;
}

TEST_F(WindowTest, AClickOnAnotherPageIsAnsweredWhileAPictureLoads) {
    TfrmMain& w = start();
    const plimor::Raster before = imagesOf(w).imgMain.raster;
    const plimor::Raster picture = pattern(1100, 464);
    const QString file = path(QStringLiteral("large.bmp"));
    writeBmp(file, picture);
    QTabWidget* pages = ui(w).PageControl1;
    ASSERT_EQ(pages->currentWidget(), ui(w).tabVisColor);
    const int sheets = pages->indexOf(ui(w).TabWinamp);

    // As the reading starts, a click on the "Winamp bitmaps" tab is queued; when the
    // window answers it, the picture must not be in yet.
    struct Seen {
        bool answered = false;
        bool pageShown = false;
        bool mainAsBefore = false;
        bool working = false;
        bool pagesWait = false;
    } seen;
    dialogs.whenWorking = [&](const std::function<void()>&) {
        if (dialogs.callsOf(Kind::Progress).size() != 1) {
            return;
        }
        QTimer::singleShot(0, pages, [&] {
            QTabBar* tabs = pages->tabBar();
            QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(sheets).center());
            seen.answered = true;
            seen.pageShown = pages->currentIndex() == sheets;
            seen.mainAsBefore = imagesOf(w).imgMain.raster == before;
            seen.working = w.working();
            seen.pagesWait = !ui(w).TabWinamp->isEnabled() && !ui(w).tabVisColor->isEnabled();
        });
    };
    const plimor::FitChoice choice{plimor::FitMode::Fill, {0, 0, 1100, 464}};
    dialogs.fitAnswers.push_back(choice);
    dialogs.openAnswers.push_back(file);
    visColorPage(w).btnLoad->click();

    EXPECT_TRUE(seen.answered);
    EXPECT_TRUE(seen.pageShown);
    EXPECT_TRUE(seen.mainAsBefore) << "the click was answered only after the picture was in";
    EXPECT_TRUE(seen.working);
    EXPECT_TRUE(seen.pagesWait);
    // Then the picture loads as it always did: reading, "Fit picture", fitting.
    EXPECT_TRUE(dialogs.errors().empty());
    EXPECT_EQ(dialogs.callsOf(Kind::Progress).size(), 2u);
    EXPECT_EQ(dialogs.callsOf(Kind::Fit).size(), 1u);
    EXPECT_EQ(imagesOf(w).imgMain.raster, plimor::fitPicture(picture, choice));
    EXPECT_EQ(imagesOf(w).imgVisColorMain.raster, imagesOf(w).imgMain.raster);
    EXPECT_FALSE(w.working());
    EXPECT_TRUE(ui(w).TabWinamp->isEnabled());
    EXPECT_TRUE(ui(w).tabVisColor->isEnabled());
    EXPECT_TRUE(w.acceptDrops());
}

TEST_F(WindowTest, CancellingAPictureThatLoadsLeavesEverythingAsItWas) {
    TfrmMain& w = start();
    const plimor::SkinImageSet before = imagesOf(w);
    const QString file = path(QStringLiteral("wide.bmp"));
    writeBmp(file, pattern(600, 200));
    // Cancel while the picture is read (before "Fit picture"), and while it is fitted.
    for (const std::size_t at : {1u, 2u}) {
        SCOPED_TRACE(at);
        dialogs.calls.clear();
        dialogs.whenWorking = [&](const std::function<void()>& cancel) {
            if (dialogs.callsOf(Kind::Progress).size() == at) {
                cancel();
            }
        };
        dialogs.fitAnswers.push_back(plimor::FitChoice{plimor::FitMode::Inside, {}});
        dialogs.openAnswers.push_back(file);
        const int steps = int(w.undoHistory().steps().size());
        visColorPage(w).btnLoad->click();
        dialogs.fitAnswers.clear();
        EXPECT_TRUE(dialogs.errors().empty());
        EXPECT_EQ(dialogs.callsOf(Kind::Progress).size(), at);
        EXPECT_EQ(dialogs.callsOf(Kind::Fit).size(), at - 1);
        EXPECT_EQ(imagesOf(w).imgMain.raster, before.imgMain.raster);
        EXPECT_EQ(imagesOf(w).CButtons.raster, before.CButtons.raster);
        EXPECT_EQ(imagesOf(w).imgVisColorMain.raster, before.imgVisColorMain.raster);
        EXPECT_EQ(int(w.undoHistory().steps().size()), steps);
        EXPECT_TRUE(ui(w).tabVisColor->isEnabled());
    }
}

TEST_F(WindowTest, CancellingASkinArchiveLeavesTheFileOfThatNameAsItWas) {
    TfrmMain& w = start();
    const QString out = path(QStringLiteral("out"));
    const QString archive = out + QStringLiteral("/skin.wsz");
    writeBytes(archive, "an earlier archive");
    dialogs.whenWorking = [](const std::function<void()>& cancel) { cancel(); };
    dialogs.saveAnswers.push_back(archive);
    ui(w).actSaveSkinAs->trigger();
    EXPECT_TRUE(dialogs.errors().empty());
    ASSERT_EQ(dialogs.callsOf(Kind::Progress).size(), 1u);
    EXPECT_EQ(readBytes(archive), QByteArray("an earlier archive"));
    EXPECT_EQ(QDir(out).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QStringLiteral("skin.wsz")});

    // Not cancelled, it is replaced by the skin's archive.
    dialogs.whenWorking = nullptr;
    dialogs.saveAnswers.push_back(archive);
    ui(w).actSaveSkinAs->trigger();
    EXPECT_TRUE(dialogs.errors().empty());
    EXPECT_TRUE(readBytes(archive).startsWith("PK\x03\x04"));
}

}  // namespace
