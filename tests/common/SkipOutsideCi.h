// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// Tests that need something the machine may lack (a corpus, a tool, a display that runs
// drags) skip without it, except in CI (CI=true), where the same test fails instead: a CI
// run cannot pass by skipping.

#include <cstdlib>
#include <string_view>

#include <gtest/gtest.h>

namespace plimor::test {

inline bool runningInCi() {
    const char* ci = std::getenv("CI");
    return ci != nullptr && std::string_view(ci) == "true";
}

}  // namespace plimor::test

// Skips the current test for `reason` (a streamed message), or fails it under CI.
#define PLIMOR_SKIP_OUTSIDE_CI(reason)                                     \
    do {                                                                   \
        if (::plimor::test::runningInCi()) {                               \
            GTEST_FAIL() << reason << " (under CI=true no test may skip)"; \
        }                                                                  \
        GTEST_SKIP() << reason;                                            \
    } while (false)
