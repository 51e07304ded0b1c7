// Start-up time and peak memory of the main window beside an empty Qt window. Each
// iteration starts the program afresh on the offscreen platform and waits for it to end
// right after its (first) activation; the time runs from before the process is started
// to its end, and the peak resident memory comes from the kernel's accounting of the
// ended child.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

struct Run {
    double seconds = 0;
    double peakKiB = 0;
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

Run runOnce(const char* program) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("XDG_CONFIG_HOME", configFolder().c_str(), 1);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) {
        throw std::runtime_error("cannot start the program");
    }
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(std::string(program) + " did not end cleanly");
    }
    return {std::chrono::duration<double>(end - start).count(), double(usage.ru_maxrss)};
}

void measure(benchmark::State& state, const char* program) {
    double peak = 0;
    for (auto _ : state) {
        const Run run = runOnce(program);
        state.SetIterationTime(run.seconds);
        peak += run.peakKiB;
    }
    state.counters["peak_KiB"] = benchmark::Counter(peak / double(state.iterations()));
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

// The main window and a reference program in turn, so that both see the same machine
// load: the ratios of the main window's time and peak memory to the reference's.
void ratio(benchmark::State& state, const char* reference) {
    double windowTime = 0, emptyTime = 0, windowPeak = 0, emptyPeak = 0;
    for (auto _ : state) {
        const Run window = runOnce(PLIMOR_STARTUP_WINDOW);
        const Run empty = runOnce(reference);
        state.SetIterationTime(window.seconds + empty.seconds);
        windowTime += window.seconds;
        emptyTime += empty.seconds;
        windowPeak += window.peakKiB;
        emptyPeak += empty.peakKiB;
    }
    state.counters["time_ratio"] = benchmark::Counter(windowTime / emptyTime);
    state.counters["memory_ratio"] = benchmark::Counter(windowPeak / emptyPeak);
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

BENCHMARK(BM_StartupMainWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupEmptyWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupWindowWithText)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupRatio)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupRatioToText)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
