#pragma once
// How a start-up program tells the benchmark that it has reached its end point (the end
// of the activation sequence, or an empty window's first activation): the monotonic clock
// and the peak resident memory at that moment, as one line on the descriptor named by
// PLIMOR_STARTUP_REPORT_FD. The program then ends as it always does.
#include <unistd.h>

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
