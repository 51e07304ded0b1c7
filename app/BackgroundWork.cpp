// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/BackgroundWork.h"

#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <exception>
#include <memory>

#include "app/Dialogs.h"

namespace {

// How often the progress shown follows the work's reports.
constexpr int kProgressIntervalMs = 50;

// What the work's thread and the window's thread share.
struct Shared {
    std::atomic<bool> stop{false};
    std::atomic<double> done{0};
    std::exception_ptr failure;  // written by the work's thread before it ends
    bool cancelled = false;      // the work stopped on WorkCancelled
};

}  // namespace

bool runInBackground(Dialogs& dialogs, QWidget* parent, const QString& label,
                     const std::function<void(const plimor::WorkMonitor&)>& work) {
    Shared shared;
    const plimor::WorkMonitor monitor(
        [&shared](double done) { shared.done.store(done, std::memory_order_relaxed); },
        &shared.stop);
    std::unique_ptr<QThread> thread(QThread::create([&shared, &work, &monitor] {
        try {
            work(monitor);
        } catch (const plimor::WorkCancelled&) {
            shared.cancelled = true;
        } catch (...) {
            shared.failure = std::current_exception();
        }
    }));

    QEventLoop loop;
    bool ended = false;
    // Queued: the thread ends on its own thread; the loop hears it on this one.
    QObject::connect(thread.get(), &QThread::finished, &loop, [&] {
        ended = true;
        loop.quit();
    });
    const std::unique_ptr<WorkProgress> progress =
        dialogs.showProgress(parent, label, [&shared] { shared.stop.store(true); });
    QTimer follow;
    QObject::connect(&follow, &QTimer::timeout, &loop, [&] {
        if (progress) {
            progress->setDone(shared.done.load(std::memory_order_relaxed));
        }
    });
    follow.start(kProgressIntervalMs);

    thread->start();
    // The loop returns when the work has ended, or early when the application ends all
    // event loops: the work is then asked to stop, and waited for.
    if (!ended) {
        loop.exec();
    }
    if (!ended) {
        shared.stop.store(true);
    }
    thread->wait();
    follow.stop();

    if (shared.failure && !shared.stop.load()) {
        std::rethrow_exception(shared.failure);
    }
    return !shared.cancelled && !shared.stop.load();
}
