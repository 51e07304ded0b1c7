#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
# Installs the Debian packages Plimor needs, when any is missing: with "run", only what
# building and running the two programs needs (tools/run.sh); otherwise also what the
# tests, the benchmarks, the fuzz targets (clang and its runtime) and the format check
# need (tools/test.sh). Run as root (or with sudo available).
set -eu

run_packages="
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-image-formats-plugins zlib1g-dev
    libstb-dev libminizip-dev libpng-dev libjpeg-dev libtiff-dev libfontconfig-dev help2man
    fonts-dejavu-core
"
test_packages="
    git libgtest-dev libgmock-dev libbenchmark-dev time
    clang libclang-rt-14-dev clang-format
    xvfb xauth xdotool imagemagick zip unzip appstream dpkg-dev lintian
"

packages="$run_packages"
if [ "${1:-}" != "run" ]; then
    packages="$packages $test_packages"
fi

missing=""
for p in $packages; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -n "$missing" ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing:$missing"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
fi
