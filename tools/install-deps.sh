#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
# Installs the Debian packages Plimor needs to build, test and run, when any is missing.
# Run as root (or with sudo available).
set -eu

packages="
    build-essential cmake pkg-config git
    qt6-base-dev qt6-base-dev-tools libgl-dev qt6-image-formats-plugins zlib1g-dev
    libgtest-dev libgmock-dev libbenchmark-dev libstb-dev libminizip-dev libpng-dev libtiff-dev
    libfontconfig-dev
    xvfb xauth xdotool imagemagick zip unzip appstream dpkg-dev lintian help2man
    clang-format
    fonts-dejavu-core
"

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
