#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
# Installs what is missing, builds everything Plimor ships and tests it, in three build
# folders of its own (tools/run.sh builds in build-run/):
#  1. build/: a Release build of the programs, the tests and the benchmarks; every test,
#     then each benchmark program once on its smallest work (no figure is checked);
#  2. build-asan/: the programs and the tests with AddressSanitizer and
#     UndefinedBehaviorSanitizer, where any report fails the test that caused it;
#  3. build-fuzz/: every fuzz target, built with clang, each run for a few seconds on its
#     corpus (tests/fuzz/CMakeLists.txt finds them);
# and prints how long each stage took (after installing). In CI (CI=true) warnings are
# errors and a test that would skip for a missing corpus, tool or display fails instead.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs="$(nproc)"
strict="-DPLIMOR_WERROR=OFF"
if [ "${CI:-}" = "true" ]; then
    strict="-DPLIMOR_WERROR=ON"
fi
sanitizers() {
    ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
    UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0" \
        "$@"
}

# How long each stage takes: the wall time, and the processor time of everything it ran
# (user and system, all cores; on a shared machine the fairer figure).
clock="$(mktemp)"
trap 'rm -f "$clock"' EXIT
# Sets cpu to the processor seconds of this script's finished commands so far (in this
# shell: a subshell would count only its own).
read_cpu() {
    times > "$clock"
    cpu=$(awk 'NR == 2 { t = 0; for (i = 1; i <= 2; i++) { split($i, p, "m"); sub("s", "", p[2]);
                         t += p[1] * 60 + p[2] } printf "%d", t }' "$clock")
}
report=""
began=$(date +%s)
stage() {
    now=$(date +%s)
    read_cpu
    if [ -n "${stage_name:-}" ]; then
        report="$report$(printf '%-46s %5d s %7d s' "$stage_name" $((now - stage_began)) \
            $((cpu - stage_cpu)))
"
    fi
    stage_name="$1"
    stage_began=$now
    stage_cpu=$cpu
    [ -z "$1" ] || echo "== $1 =="
}

stage "Release build (programs, tests, benchmarks)"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPLIMOR_BENCH=ON "$strict"
cmake --build build -j"$jobs"
stage "Release tests"
ctest --test-dir build --output-on-failure -j"$jobs" -LE bench
stage "Benchmarks, each program once"
ctest --test-dir build --output-on-failure -j"$jobs" -L bench

stage "Sanitizer build"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DPLIMOR_SANITIZE=ON -DPLIMOR_BENCH=OFF \
    "$strict"
cmake --build build-asan -j"$jobs"
stage "Sanitizer tests"
sanitizers ctest --test-dir build-asan --output-on-failure -j"$jobs"

stage "Fuzz targets, built with clang"
CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPLIMOR_FUZZ=ON \
    -DPLIMOR_GUI=OFF -DPLIMOR_TESTS=OFF -DPLIMOR_BENCH=OFF "$strict"
cmake --build build-fuzz -j"$jobs" --target plimor_fuzz_targets
stage "Fuzz runs"
ctest --test-dir build-fuzz --output-on-failure -j"$jobs" -L fuzz

stage ""
echo "== Times =="
printf '%-46s %7s %9s\n' "Stage" "wall" "processor"
printf '%s' "$report"
read_cpu
printf '%-46s %5d s %7d s\n' "Total" $(($(date +%s) - began)) "$cpu"
