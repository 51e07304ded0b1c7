#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
# Installs what is missing, builds Plimor and runs every test twice: once in a normal
# build, once in a build with AddressSanitizer and UndefinedBehaviorSanitizer, where
# any report fails the test that caused it. In CI (CI=true) warnings are errors and a
# test that would skip for a missing corpus, tool or display fails instead.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs="$(nproc)"
strict="-DPLIMOR_WERROR=OFF"
if [ "${CI:-}" = "true" ]; then
    strict="-DPLIMOR_WERROR=ON"
fi

echo "== Build and test =="
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DPLIMOR_BENCH=OFF "$strict"
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer =="
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DPLIMOR_SANITIZE=ON -DPLIMOR_BENCH=OFF \
    "$strict"
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0" \
    ctest --test-dir build-asan --output-on-failure -j"$jobs"
