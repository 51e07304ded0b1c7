#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
# Installs what building and running needs, builds the two programs (not the tests or
# the benchmarks) into build-run/ and starts the window. tools/test.sh builds elsewhere,
# so that running one after the other does not rebuild everything.
set -eu
cd "$(dirname "$0")/.."
tools/install-deps.sh run
cmake -S . -B build-run -DCMAKE_BUILD_TYPE=Release -DPLIMOR_TESTS=OFF -DPLIMOR_BENCH=OFF
cmake --build build-run -j"$(nproc)" --target plimor plimor-batch
exec build-run/app/plimor "$@"
