// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once
// How a start-up program tells the benchmark that it has reached its end point (the end
// of the activation sequence, or an empty window's first activation): the monotonic clock
// and the peak resident memory at that moment, as one line on the descriptor named by
// PLIMOR_STARTUP_REPORT_FD. The program then ends as it always does.
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>

inline long peakResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return 0;
}

inline void reportStartupEnd() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    const long peak = peakResidentKiB();
    const char* fd = std::getenv("PLIMOR_STARTUP_REPORT_FD");
    if (fd == nullptr) {
        return;
    }
    char line[96];
    const int n = std::snprintf(line, sizeof line, "%lld %ld %ld\n",
                                static_cast<long long>(now.tv_sec), now.tv_nsec, peak);
    if (n > 0 && write(std::atoi(fd), line, std::size_t(n)) < 0) {
        std::perror("start-up report");
    }
}

// The end point of a start-up program's window: reported once, at the first activation
// of the window after which `reached` holds, and the event loop ends there.
class EndPoint {
  public:
    void check(const QEvent* e, bool reached = true) {
        if (e->type() == QEvent::WindowActivate && reached && !reported_) {
            reported_ = true;
            reportStartupEnd();
            QCoreApplication::exit(0);
        }
    }

  private:
    bool reported_ = false;
};

// A plain window whose end point is its first activation.
class EndPointWindow : public QWidget {
  protected:
    bool event(QEvent* e) override {
        const bool result = QWidget::event(e);
        endPoint_.check(e);
        return result;
    }

  private:
    EndPoint endPoint_;
};
