// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "image/ColorMath.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace plimor {

const std::array<double, 256>& linearChannelTable() noexcept {
    // Filled on the first call, with concurrent first callers waiting for it; later calls return
    // the same array.
    static const std::array<double, 256> table = [] {
        std::array<double, 256> t{};
        for (int i = 0; i < 256; ++i) {
            t[std::size_t(i)] = linearFromSrgb(i);
        }
        return t;
    }();
    return table;
}

// WCAG 2 writes the decoding's threshold as 0.03928 rather than sRGB's 0.04045; no 8-bit
// value lies between the two, so both give the same luminance.
double relativeLuminance(Color color) noexcept {
    const auto& linear = linearChannelTable();
    return 0.2126 * linear[std::size_t(redOf(color))] +
           0.7152 * linear[std::size_t(greenOf(color))] +
           0.0722 * linear[std::size_t(blueOf(color))];
}

double contrastRatio(Color a, Color b) noexcept {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color mixColors(Color from, Color to, double share) noexcept {
    // Halves round away from zero: from 0 to 255 at share 0.5 gives 127.5, stored as 128. A share
    // outside 0 to 1 could leave the byte range, and makeColor would then wrap the channel.
    const auto channel = [share](int a, int b) { return int(std::lround(a + (b - a) * share)); };
    return makeColor(channel(redOf(from), redOf(to)), channel(greenOf(from), greenOf(to)),
                     channel(blueOf(from), blueOf(to)));
}

Color withContrast(Color color, Color background, double ratio) {
    // Drops the top byte, so kInvalidColor is treated as white.
    color &= 0xFFFFFFu;
    if (contrastRatio(color, background) >= ratio) {
        return color;
    }
    // The direction depends on the background alone, so the colour may have to pass through the
    // background's luminance. Contrast then falls before it rises, which is why the steps are
    // tried in order rather than bisected.
    const Color target =
        contrastRatio(kWhite, background) >= contrastRatio(kBlack, background) ? kWhite : kBlack;
    constexpr int kSteps = 64;
    for (int step = 1; step < kSteps; ++step) {
        const Color c = mixColors(color, target, double(step) / kSteps);
        if (contrastRatio(c, background) >= ratio) {
            return c;
        }
    }
    // Step 64 would be the target itself; it is returned without testing the ratio.
    return target;
}

Color withLuminanceIn(Color color, double low, double high) noexcept {
    color &= 0xFFFFFFu;
    const double l = relativeLuminance(color);
    if (l >= low && l <= high) {
        return color;
    }
    const Color end = l < low ? kWhite : kBlack;
    const auto inside = [&](Color c) {
        const double v = relativeLuminance(c);
        // Tests just the bound being approached. Luminance never turns back along the mix, so
        // bisection works.
        return l < low ? v >= low : v <= high;
    };
    // The smallest share towards the end that is inside, to a 1/1024.
    int lo = 0;
    // Throughout, lo is outside and hi inside. 1024 is the end colour itself, so ten halvings
    // leave them adjacent.
    int hi = 1024;
    while (hi - lo > 1) {
        const int mid = (lo + hi) / 2;
        (inside(mixColors(color, end, mid / 1024.0)) ? hi : lo) = mid;
    }
    return mixColors(color, end, hi / 1024.0);
}

ContrastLimits contrastLimits(Color other, double ratio) noexcept {
    const double l = relativeLuminance(other);
    // The contrast formula solved for the other luminance. Black at 4.5 gives lighterFrom 4.5 *
    // 0.05 - 0.05 = 0.175; for white it is 4.675, above any colour's luminance.
    return {(l + 0.05) / ratio - 0.05, ratio * (l + 0.05) - 0.05};
}

int chromaOf(Color color) noexcept {
    const int high = std::max({redOf(color), greenOf(color), blueOf(color)});
    const int low = std::min({redOf(color), greenOf(color), blueOf(color)});
    return high - low;
}

}  // namespace plimor
