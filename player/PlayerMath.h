// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// The arithmetic the player's drawing and its mouse handling share.

namespace plimor {

// A song position as the player takes it: 0 to 1, anything else (NaN too) brought
// inside.
constexpr double clampPosition(double p) noexcept {
    if (!(p > 0.0)) {  // also NaN
        return 0.0;
    }
    return p < 1.0 ? p : 1.0;
}

// Rounded division of a non-negative numerator by a positive denominator.
constexpr int roundDiv(int num, int den) noexcept {
    return (num + den / 2) / den;
}

}  // namespace plimor
