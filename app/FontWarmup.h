// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <thread>

// Reading the system's font configuration (fontconfig parses its XML files and maps its
// caches) is the largest single cost of the first text the window measures, and it does
// not need the application object. The program starts it on a thread of its own before
// anything else and meets it again just before the window measures its first text, so
// that it runs beside the start of the application object and the decoding of the
// built-in images.
//
// Only one warm-up runs at a time; where the platform has no fontconfig it does nothing.
class FontWarmup {
  public:
    FontWarmup();
    ~FontWarmup();
    FontWarmup(const FontWarmup&) = delete;
    FontWarmup& operator=(const FontWarmup&) = delete;

    // Waits for the running warm-up, if there is one. Called before the first text is
    // measured: fontconfig would otherwise read its configuration a second time on the
    // calling thread instead of waiting for the first.
    static void finish();

  private:
    std::thread thread_;
};
