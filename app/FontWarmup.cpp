// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/FontWarmup.h"

#ifdef PLIMOR_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace {

// The warm-up that runs now; only the thread that starts the program touches it.
FontWarmup* running = nullptr;

}  // namespace

FontWarmup::FontWarmup() {
#ifdef PLIMOR_HAVE_FONTCONFIG
    if (running == nullptr) {
        thread_ = std::thread([] { FcInit(); });
        running = this;
    }
#endif
}

FontWarmup::~FontWarmup() {
    if (running == this) {
        finish();
    }
}

void FontWarmup::finish() {
    if (running != nullptr) {
        if (running->thread_.joinable()) {
            running->thread_.join();
        }
        running = nullptr;
    }
}
