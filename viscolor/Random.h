// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <cstdint>

namespace plimor {

// The random source of the visualisation preview: a linear congruential generator whose
// 32-bit state starts at 0 and is never seeded, so the bar heights after program start
// are the same in every run. The program keeps one for its whole life.
class VisRandom {
  public:
    // Advances the state to state * 134775813 + 1 (mod 2^32) and yields
    // floor(n * state / 2^32), a value from 0 to n - 1; 0 when n is 0 or less. The state
    // advances on every draw, whatever n is.
    int draw(int n) noexcept {
        state_ = state_ * 134775813u + 1u;
        if (n <= 0) {
            return 0;
        }
        return int((std::uint64_t(std::uint32_t(n)) * state_) >> 32);
    }

    std::uint32_t state() const noexcept { return state_; }
    void setState(std::uint32_t state) noexcept { state_ = state; }

  private:
    std::uint32_t state_ = 0;
};

}  // namespace plimor
