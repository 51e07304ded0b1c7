// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The real program on a virtual X server: it shows its window titled "Plimor" and ends
// with exit code 0 when "Exit" is clicked. Skipped where Xvfb or xdotool is missing.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>
#include "tests/common/SkipOutsideCi.h"

#include "image/Bmp.h"
#include "image/Raster.h"

#ifndef PLIMOR_PROGRAM
#error "PLIMOR_PROGRAM must name the program to start"
#endif

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::optional<std::string> findInPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        const std::size_t end = dirs.find(':', start);
        const std::string dir = dirs.substr(start, end == std::string::npos ? end : end - start);
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return std::nullopt;
}

// Starts a program with extra environment variables; its output goes to the log file.
pid_t spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            const std::string& log) {
    const pid_t pid = fork();
    if (pid == 0) {
        for (const std::string& assignment : env) {
            putenv(const_cast<char*>(assignment.c_str()));
        }
        unsetenv("QT_QPA_PLATFORM");
        const int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd >= 0) {
            dup2(fd, 1);
            dup2(fd, 2);
        }
        std::vector<char*> args;
        for (const std::string& a : argv) {
            args.push_back(const_cast<char*>(a.c_str()));
        }
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    return pid;
}

// Runs a command and returns its standard output (trimmed), or nothing when it failed.
std::optional<std::string> capture(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return std::nullopt;
    }
    std::string out;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
        out += buffer;
    }
    if (pclose(pipe) != 0) {
        return std::nullopt;
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) {
        out.pop_back();
    }
    return out;
}

// Waits for a child to end; its exit status, or nothing when it did not end in time.
std::optional<int> waitFor(pid_t pid, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        int status = 0;
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            return status;
        }
        std::this_thread::sleep_for(50ms);
    }
    return std::nullopt;
}

void stop(pid_t pid) {
    if (pid > 0 && !waitFor(pid, 0ms)) {
        kill(pid, SIGTERM);
        if (!waitFor(pid, 3s)) {
            kill(pid, SIGKILL);
            waitFor(pid, 3s);
        }
    }
}

class RealProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        xvfb = findInPath("Xvfb");
        xdotool = findInPath("xdotool");
        if (!xvfb || !xdotool) {
            PLIMOR_SKIP_OUTSIDE_CI("Xvfb or xdotool is not installed");
        }
        char pattern[] = "/tmp/plimor-xvfb-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        work = pattern;
        // Xvfb picks a free display number itself and tells it through a pipe. It keeps
        // running as it is when its last client leaves (no reset, during which a new client
        // would be turned away).
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        server = spawn({*xvfb, "-displayfd", std::to_string(fds[1]), "-screen", "0", "1024x768x24",
                        "-nolisten", "tcp", "-noreset"},
                       {}, work + "/xvfb.log");
        close(fds[1]);
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        while (poll(&wait, 1, 10000) > 0) {
            char c = 0;
            if (read(fds[0], &c, 1) != 1 || c == '\n') {
                break;
            }
            number += c;
        }
        close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not start";
        display = ":" + number;
        // The server has told its number; wait until it also takes connections.
        bool ready = false;
        for (int i = 0; i < 100 && !ready; ++i) {
            ready = !capture(xdo("getdisplaygeometry")).value_or("").empty();
            if (!ready) {
                std::this_thread::sleep_for(100ms);
            }
        }
        ASSERT_TRUE(ready) << "Xvfb on " << display << " takes no connections";
    }

    void TearDown() override {
        stop(program);
        stop(server);
        if (!work.empty()) {
            std::error_code ignored;
            fs::remove_all(work, ignored);
        }
    }

    std::string xdo(const std::string& arguments) const {
        return "DISPLAY=" + display + " " + *xdotool + " " + arguments + " 2>/dev/null";
    }

    // The window titled exactly "Plimor", once it is mapped.
    std::optional<std::string> findWindow() const {
        for (int i = 0; i < 200; ++i) {
            if (const auto id = capture(xdo("search --onlyvisible --name '^Plimor$'"))) {
                if (!id->empty()) {
                    return id->substr(0, id->find('\n'));
                }
            }
            std::this_thread::sleep_for(100ms);
        }
        return std::nullopt;
    }

    // What the program wrote to its standard output and error.
    std::string log() const {
        std::string text;
        if (FILE* file = std::fopen((work + "/plimor.log").c_str(), "r")) {
            char buffer[512];
            std::size_t n = 0;
            while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
                text.append(buffer, n);
            }
            std::fclose(file);
        }
        return text;
    }

    std::optional<std::string> xvfb;
    std::optional<std::string> xdotool;
    std::string work;
    std::string display;
    pid_t server = -1;
    pid_t program = -1;
};

TEST_F(RealProgram, ShowsItsWindowAndEndsWithExitCodeZeroOnExit) {
    fs::create_directories(work + "/config");
    std::vector<std::string> env{"DISPLAY=" + display, "XDG_CONFIG_HOME=" + work + "/config"};
    if (const char* asan = std::getenv("ASAN_OPTIONS")) {
        // The X keyboard library hands strndup a length beyond its buffer's end (the text
        // ends before it); strict string checks would take that for an overflow.
        env.push_back(std::string("ASAN_OPTIONS=") + asan + ":strict_string_checks=0");
    }
    program = spawn({PLIMOR_PROGRAM}, env, work + "/plimor.log");
    const std::optional<std::string> window = findWindow();
    ASSERT_TRUE(window.has_value()) << "no window titled Plimor appeared\n" << log();
    EXPECT_FALSE(waitFor(program, 0ms).has_value()) << "the program ended by itself";

    // The client area is 536 x 423, centred on the 1024 x 768 screen.
    const auto geometry = capture(xdo("getwindowgeometry " + *window));
    ASSERT_TRUE(geometry.has_value());
    EXPECT_NE(geometry->find("Geometry: 536x423"), std::string::npos) << *geometry;
    EXPECT_NE(geometry->find("Position: 244,172"), std::string::npos) << *geometry;

    // The window makes itself the active window (the activation sequence runs then), also
    // without a window manager to give it the focus.
    std::optional<std::string> focus;
    for (int i = 0; i < 100 && focus != window; ++i) {
        std::this_thread::sleep_for(50ms);
        focus = capture(xdo("getwindowfocus"));
    }
    EXPECT_EQ(focus, window);

    // Click "Exit" (442, 385, 75 x 25).
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(capture(xdo("mousemove --window " + *window + " 480 397")).has_value());
    ASSERT_TRUE(capture(xdo("click 1")).has_value());
    const std::optional<int> status = waitFor(program, 20s);
    ASSERT_TRUE(status.has_value()) << "the program did not end on Exit\n" << log();
    program = -1;
    EXPECT_TRUE(WIFEXITED(*status)) << log();
    EXPECT_EQ(WEXITSTATUS(*status), 0) << log();
    // The first run saves nothing: no settings file was written.
    EXPECT_FALSE(fs::exists(work + "/config/quenlad/plimor.conf"));
}

// "plimor PICTURE": the window starts as always, then the picture is loaded as "Load main"
// loads it; one of another size opens "Fit picture", whose OK (Return) takes the frame.
TEST_F(RealProgram, LoadsThePictureNamedOnItsCommandLineAfterStartUp) {
    fs::create_directories(work + "/config");
    const std::string picture = work + "/wide picture.bmp";
    plimor::Raster wide(400, 200, 24);
    plimor::fillRect(wide, 0, 0, 400, 200, plimor::makeColor(200, 40, 10));
    plimor::saveBmpFile(wide, picture);
    std::vector<std::string> env{"DISPLAY=" + display, "XDG_CONFIG_HOME=" + work + "/config"};
    if (const char* asan = std::getenv("ASAN_OPTIONS")) {
        env.push_back(std::string("ASAN_OPTIONS=") + asan + ":strict_string_checks=0");
    }
    program = spawn({PLIMOR_PROGRAM, picture}, env, work + "/plimor.log");
    const std::optional<std::string> window = findWindow();
    ASSERT_TRUE(window.has_value()) << "no window titled Plimor appeared\n" << log();

    std::optional<std::string> fit;
    for (int i = 0; i < 200 && !fit; ++i) {
        if (const auto id = capture(xdo("search --onlyvisible --name '^Fit picture$'"))) {
            if (!id->empty()) {
                fit = id->substr(0, id->find('\n'));
            }
        }
        std::this_thread::sleep_for(100ms);
    }
    ASSERT_TRUE(fit.has_value()) << "the picture did not ask to be fitted\n" << log();
    // The dialog takes the keyboard focus when it opens, so the key goes to it.
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(capture(xdo("key Return")).has_value());
    bool closed = false;
    for (int i = 0; i < 100 && !closed; ++i) {
        std::this_thread::sleep_for(100ms);
        const auto id = capture(xdo("search --onlyvisible --name '^Fit picture$'"));
        closed = !id || id->empty();
    }
    EXPECT_TRUE(closed) << "Return did not close the fit dialog";
    EXPECT_FALSE(waitFor(program, 0ms).has_value()) << "the program ended by itself\n" << log();

    // "Exit" ends the program as always (a modal error box would have kept the click from
    // the window).
    ASSERT_TRUE(capture(xdo("mousemove --window " + *window + " 480 397")).has_value());
    ASSERT_TRUE(capture(xdo("click 1")).has_value());
    const std::optional<int> status = waitFor(program, 20s);
    ASSERT_TRUE(status.has_value()) << "the program did not end on Exit\n" << log();
    program = -1;
    EXPECT_EQ(WEXITSTATUS(*status), 0) << log();
}

// --help and --version print and end the program, also with no display at all.
TEST(ProgramCommandLine, HelpAndVersionNeedNoDisplay) {
    const std::string program = PLIMOR_PROGRAM;
    const auto version = capture("env -u DISPLAY -u WAYLAND_DISPLAY '" + program + "' --version");
    ASSERT_TRUE(version.has_value());
    EXPECT_EQ(version->rfind("plimor ", 0), 0u) << *version;
    const auto help = capture("env -u DISPLAY -u WAYLAND_DISPLAY '" + program + "' --help");
    ASSERT_TRUE(help.has_value());
    EXPECT_NE(help->find("[PICTURE]"), std::string::npos) << *help;
}

// Two pictures: a line says what is wrong before the usage, on standard error, exit 2.
TEST(ProgramCommandLine, TwoPicturesAreRefusedWithTheReason) {
    const std::string program = PLIMOR_PROGRAM;
    const auto answer = capture("env -u DISPLAY -u WAYLAND_DISPLAY '" + program +
                                "' a.png b.png 2>&1 >/dev/null; echo \"exit $?\"");
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->rfind("plimor: one picture at most can be opened; 2 were named.\n", 0), 0u)
        << *answer;
    EXPECT_NE(answer->find("[PICTURE]"), std::string::npos) << *answer;
    EXPECT_NE(answer->find("exit 2"), std::string::npos) << *answer;
}

}  // namespace
