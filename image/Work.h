// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace plimor {

// Raised by long work that was asked to stop: not a failure, nothing to tell the user.
class WorkCancelled : public std::exception {
  public:
    const char* what() const noexcept override { return "The work was cancelled"; }
};

// What long work (reading and fitting a large picture) is given so that it can run away
// from the window's thread: a report of how far it has come, and a flag that asks it to
// stop. Both are used on the thread doing the work; the flag may be set from any thread.
// The default monitor reports nothing and never stops.
class WorkMonitor {
  public:
    // How much of the work is done, from 0 to 1.
    using Report = std::function<void(double done)>;

    WorkMonitor() = default;
    WorkMonitor(Report report, const std::atomic<bool>* stop)
        : report_(std::make_shared<Report>(std::move(report))), stop_(stop) {}

    // Throws WorkCancelled once the stop flag is set.
    void check() const {
        if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) {
            throw WorkCancelled();
        }
    }

    // Reports that `done` (0 to 1) of this work is done, after check().
    void progress(double done) const {
        check();
        if (report_ && *report_) {
            (*report_)(from_ + (to_ - from_) * std::clamp(done, 0.0, 1.0));
        }
    }

    // The stretch of this work from `from` to `to` (fractions of it), as work of its own:
    // its progress from 0 to 1 is reported as this work's from `from` to `to`.
    WorkMonitor part(double from, double to) const {
        WorkMonitor p = *this;
        p.from_ = from_ + (to_ - from_) * from;
        p.to_ = from_ + (to_ - from_) * to;
        return p;
    }

    // Whether anything listens or may ask to stop.
    bool active() const noexcept { return stop_ != nullptr || (report_ && *report_); }

  private:
    std::shared_ptr<Report> report_;
    const std::atomic<bool>* stop_ = nullptr;
    double from_ = 0;
    double to_ = 1;
};

// Progress over the rows of an image, reported about a hundred times in all.
class RowProgress {
  public:
    RowProgress(const WorkMonitor& monitor, int rows) noexcept
        : monitor_(monitor), rows_(rows), step_(std::max(1, rows / 100)) {}
    // It keeps the monitor it is given: a temporary one would be gone before the rows are.
    RowProgress(WorkMonitor&&, int) = delete;
    // Row y (0 to rows - 1) is done.
    void row(int y) const {
        if ((y + 1) % step_ == 0 || y + 1 == rows_) {
            monitor_.progress(double(y + 1) / rows_);
        }
    }

  private:
    const WorkMonitor& monitor_;
    int rows_;
    int step_;
};

}  // namespace plimor
