// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Start-up time and peak memory of the main window beside an empty Qt window. Each
// iteration starts the program afresh on the offscreen platform. Two end points are
// measured in the same run:
//  - the end point itself: the end of the activation sequence (for the reference
//    programs, their window's first activation), as the program reports it with the
//    monotonic clock and its peak resident memory at that moment (Report.h);
//  - the end of the process, which adds the first painting of the window and the
//    teardown, with the peak resident memory from the kernel's accounting of the ended
//    child.
// Times run from just before the process is started.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

struct Run {
    double toEndPoint = 0;  // seconds
    double peakAtEndPointKiB = 0;
    double toExit = 0;  // seconds
    double peakAtExitKiB = 0;
};

// A configuration folder of the bench's own, so that no stored settings play a part.
const std::string& configFolder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/plimor-startup-XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made != nullptr ? made : "/tmp");
    }();
    return folder;
}

double monotonicNow() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

Run runOnce(const char* program) {
    int report[2];
    if (pipe(report) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    const double start = monotonicNow();
    const pid_t pid = fork();
    if (pid == 0) {
        close(report[0]);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("XDG_CONFIG_HOME", configFolder().c_str(), 1);
        setenv("PLIMOR_STARTUP_REPORT_FD", std::to_string(report[1]).c_str(), 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(report[1]);
    std::string line;
    char buffer[128];
    for (ssize_t n; (n = read(report[0], buffer, sizeof buffer)) > 0;) {
        line.append(buffer, std::size_t(n));
    }
    close(report[0]);
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) {
        throw std::runtime_error("cannot start the program");
    }
    const double end = monotonicNow();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(std::string(program) + " did not end cleanly");
    }
    long long seconds = 0;
    long nanoseconds = 0;
    long peak = 0;
    if (std::sscanf(line.c_str(), "%lld %ld %ld", &seconds, &nanoseconds, &peak) != 3) {
        throw std::runtime_error(std::string(program) + " did not report its end point");
    }
    return {double(seconds) + double(nanoseconds) * 1e-9 - start, double(peak), end - start,
            double(usage.ru_maxrss)};
}

void measure(benchmark::State& state, const char* program) {
    Run sum;
    for (auto _ : state) {
        const Run run = runOnce(program);
        state.SetIterationTime(run.toEndPoint);
        sum.toExit += run.toExit;
        sum.peakAtEndPointKiB += run.peakAtEndPointKiB;
        sum.peakAtExitKiB += run.peakAtExitKiB;
    }
    const double n = double(state.iterations());
    state.counters["peak_KiB"] = benchmark::Counter(sum.peakAtEndPointKiB / n);
    state.counters["exit_ms"] = benchmark::Counter(sum.toExit / n * 1e3);
    state.counters["exit_peak_KiB"] = benchmark::Counter(sum.peakAtExitKiB / n);
}

void BM_StartupMainWindow(benchmark::State& state) {
    measure(state, PLIMOR_STARTUP_WINDOW);
}

void BM_StartupEmptyWindow(benchmark::State& state) {
    measure(state, PLIMOR_STARTUP_MINIMAL);
}

void BM_StartupWindowWithText(benchmark::State& state) {
    measure(state, PLIMOR_STARTUP_TEXT);
}

void BM_StartupLayoutAlone(benchmark::State& state) {
    measure(state, PLIMOR_STARTUP_LAYOUT);
}

// The main window and a reference program in turn, so that both see the same machine
// load: the ratios of the main window's figures to the reference's, at the end point and
// at the end of the process.
void ratio(benchmark::State& state, const char* reference) {
    Run window, other;
    std::vector<double> ratios;
    for (auto _ : state) {
        const Run w = runOnce(PLIMOR_STARTUP_WINDOW);
        const Run o = runOnce(reference);
        ratios.push_back(w.toEndPoint / o.toEndPoint);
        state.SetIterationTime(w.toEndPoint + o.toEndPoint);
        for (auto [sum, run] : {std::pair{&window, &w}, std::pair{&other, &o}}) {
            sum->toEndPoint += run->toEndPoint;
            sum->peakAtEndPointKiB += run->peakAtEndPointKiB;
            sum->toExit += run->toExit;
            sum->peakAtExitKiB += run->peakAtExitKiB;
        }
    }
    state.counters["time_ratio"] = benchmark::Counter(window.toEndPoint / other.toEndPoint);
    // The median of the runs' own ratios, which one slow start on a busy machine moves less.
    std::sort(ratios.begin(), ratios.end());
    if (!ratios.empty()) {
        const std::size_t n = ratios.size();
        state.counters["time_ratio_median"] = benchmark::Counter(
            n % 2 == 1 ? ratios[n / 2] : (ratios[n / 2 - 1] + ratios[n / 2]) / 2);
    }
    state.counters["memory_ratio"] =
        benchmark::Counter(window.peakAtEndPointKiB / other.peakAtEndPointKiB);
    state.counters["exit_time_ratio"] = benchmark::Counter(window.toExit / other.toExit);
    state.counters["exit_memory_ratio"] =
        benchmark::Counter(window.peakAtExitKiB / other.peakAtExitKiB);
}

// Against the empty window.
void BM_StartupRatio(benchmark::State& state) {
    ratio(state, PLIMOR_STARTUP_MINIMAL);
}

// Against the window with one line of text: what the main window costs beyond loading
// the fonts.
void BM_StartupRatioToText(benchmark::State& state) {
    ratio(state, PLIMOR_STARTUP_TEXT);
}

// Against the first page's controls alone: what the skin work, the settings and the
// other pages cost.
void BM_StartupRatioToLayout(benchmark::State& state) {
    ratio(state, PLIMOR_STARTUP_LAYOUT);
}

BENCHMARK(BM_StartupMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupEmptyWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupWindowWithText)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupLayoutAlone)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupRatio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupRatioToText)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupRatioToLayout)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
