// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "viscolor/Suggest.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "viscolor/Contrast.h"
#include "viscolor/Preview.h"

namespace plimor {

namespace {

// Colours are counted in bins of 4 bits per channel; a bin stands for the mean of the
// exact colours that fell into it.
constexpr int kBinBits = 4;
constexpr int kBinCount = 1 << (3 * kBinBits);

// A flat area is "large" from this share of the counted pixels on.
constexpr double kLargeAreaShare = 0.02;
// Below this share of flat pixels the picture counts as having no flat areas.
constexpr double kFlatShare = 0.05;
// A colour is "dominant" from this share of the picture's pixels on.
constexpr double kDominantShare = 0.005;
// Two dominant colours closer than this (in the sum of channel differences) are one.
constexpr int kDistinctDistance = 96;
// How far the grid colour goes from the background towards the first dominant colour.
constexpr double kGridShare = 0.35;
// A background must leave room for the spectrum: the end of the scale at least
// kBackgroundRoom from it, or it is darkened until it stands kDarkenedRoom from white.
constexpr double kBackgroundRoom = 8.0;
constexpr double kDarkenedRoom = 12.0;
// The steps by which the spectrum's ends are moved.
constexpr int kSteps = 32;

struct Bin {
    std::int64_t count = 0;
    std::int64_t red = 0;
    std::int64_t green = 0;
    std::int64_t blue = 0;
};

struct Histogram {
    std::vector<Bin> bins = std::vector<Bin>(kBinCount);
    std::int64_t total = 0;

    void add(Color c) {
        Bin& bin = bins[std::size_t(binOf(c))];
        ++bin.count;
        bin.red += redOf(c);
        bin.green += greenOf(c);
        bin.blue += blueOf(c);
        ++total;
    }

    static int binOf(Color c) noexcept {
        constexpr int shift = 8 - kBinBits;
        return (redOf(c) >> shift) << (2 * kBinBits) | (greenOf(c) >> shift) << kBinBits |
               (blueOf(c) >> shift);
    }

    Color mean(int index) const {
        const Bin& bin = bins[std::size_t(index)];
        const auto average = [&](std::int64_t sum) {
            return int((sum + bin.count / 2) / bin.count);
        };
        return makeColor(average(bin.red), average(bin.green), average(bin.blue));
    }
};

int colorDistance(Color a, Color b) noexcept {
    return std::abs(redOf(a) - redOf(b)) + std::abs(greenOf(a) - greenOf(b)) +
           std::abs(blueOf(a) - blueOf(b));
}

// The picture's colours, each pixel once: all of them, and those of flat pixels (whose
// four neighbours inside the picture fall into the same bin).
void countColors(const Raster& picture, Histogram& all, Histogram& flat) {
    if (picture.empty()) {
        all.add(kBlack);
        flat.add(kBlack);
        return;
    }
    const int w = picture.width();
    const int h = picture.height();
    std::vector<int> bins(std::size_t(w) * std::size_t(h));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            bins[std::size_t(y) * std::size_t(w) + std::size_t(x)] =
                Histogram::binOf(picture.pixel(x, y));
        }
    }
    const auto binAt = [&](int x, int y) {
        return bins[std::size_t(y) * std::size_t(w) + std::size_t(x)];
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Color c = picture.pixel(x, y);
            all.add(c);
            const int b = binAt(x, y);
            const bool isFlat =
                (x == 0 || binAt(x - 1, y) == b) && (x + 1 == w || binAt(x + 1, y) == b) &&
                (y == 0 || binAt(x, y - 1) == b) && (y + 1 == h || binAt(x, y + 1) == b);
            if (isFlat) {
                flat.add(c);
            }
        }
    }
}

// The darkest bin of at least `share` of the histogram's pixels; the largest bin when
// none is that large. Ties go to the larger bin, then to the lower bin number.
Color darkestLargeArea(const Histogram& histogram, double share) {
    const auto minimum = std::int64_t(std::ceil(double(histogram.total) * share));
    int best = -1;
    double bestLuminance = 0.0;
    int largest = 0;
    for (int i = 0; i < kBinCount; ++i) {
        const std::int64_t count = histogram.bins[std::size_t(i)].count;
        if (count > histogram.bins[std::size_t(largest)].count) {
            largest = i;
        }
        if (count == 0 || count < minimum) {
            continue;
        }
        const double luminance = relativeLuminance(histogram.mean(i));
        if (best < 0 || luminance < bestLuminance ||
            (luminance == bestLuminance && count > histogram.bins[std::size_t(best)].count)) {
            best = i;
            bestLuminance = luminance;
        }
    }
    return histogram.mean(best >= 0 ? best : largest);
}

// The picture's dominant colours apart from the background, vivid and frequent ones
// first, no two of them close to each other.
std::vector<Color> dominantColors(const Histogram& histogram, Color background) {
    struct Candidate {
        int bin;
        Color color;
        double weight;
    };
    const auto minimum = std::max<std::int64_t>(
        1, std::int64_t(std::ceil(double(histogram.total) * kDominantShare)));
    std::vector<Candidate> candidates;
    for (int i = 0; i < kBinCount; ++i) {
        const std::int64_t count = histogram.bins[std::size_t(i)].count;
        if (count < minimum) {
            continue;
        }
        const Color c = histogram.mean(i);
        // Vivid colours first: a grey counts for a fiftieth of a pure colour of as many
        // pixels, so a large grey body does not outweigh a few coloured buttons.
        candidates.push_back({i, c, double(count) * (0.02 + chromaOf(c) / 255.0)});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        return a.weight != b.weight ? a.weight > b.weight : a.bin < b.bin;
    });
    std::vector<Color> chosen;
    for (const Candidate& candidate : candidates) {
        if (colorDistance(candidate.color, background) < kDistinctDistance) {
            continue;
        }
        const bool distinct = std::all_of(chosen.begin(), chosen.end(), [&](Color c) {
            return colorDistance(c, candidate.color) >= kDistinctDistance;
        });
        if (distinct) {
            chosen.push_back(candidate.color);
        }
    }
    return chosen;
}

// The end of the scale away from the background: white on a dark one, black on a light.
Color farEnd(Color background) noexcept {
    return contrastRatio(kWhite, background) >= contrastRatio(kBlack, background) ? kWhite : kBlack;
}

// Whether every row of the gradient reads on the background.
bool gradientReads(Color top, Color bottom, Color background) noexcept {
    for (int n = 0; n < kMaxBarHeight; ++n) {
        if (contrastRatio(gradientColor(top, bottom, n), background) < kLegibleContrast) {
            return false;
        }
    }
    return true;
}

struct Gradient {
    Color top;
    Color bottom;
};

// The spectrum's foot and top: the foot in the first dominant colour, the top in the
// second, each legible on the background; the top moved on towards the end of the scale
// (away from the background) until it stands kGradientSpread from the foot, and when even
// that end is too close, the foot moved back towards the background as far as it stays
// legible.
Gradient spectrumGradient(Color first, Color second, Color background) {
    const Color far = farEnd(background);
    Color bottom = withContrast(first, background, kLegibleContrast);
    for (int dim = 0; dim <= kSteps; ++dim) {
        if (dim > 0) {
            const Color dimmer = mixColors(bottom, background, 1.0 / kSteps);
            if (contrastRatio(dimmer, background) < kLegibleContrast) {
                break;
            }
            bottom = dimmer;
        }
        for (int step = 0; step <= kSteps; ++step) {
            const Color top = mixColors(second, far, double(step) / kSteps);
            if (contrastRatio(top, bottom) >= kGradientSpread &&
                gradientReads(top, bottom, background)) {
                return {top, bottom};
            }
        }
    }
    return {far, bottom};
}

}  // namespace

SuggestedColors suggestColors(const Raster& picture) {
    Histogram all;
    Histogram flat;
    countColors(picture, all, flat);
    const Histogram& areas = double(flat.total) >= double(all.total) * kFlatShare ? flat : all;
    Color background = darkestLargeArea(areas, kLargeAreaShare);
    if (contrastRatio(farEnd(background), background) < kBackgroundRoom) {
        // A mid tone leaves no room for a gradient that reads: a display panel's darkness.
        background = withLuminanceIn(background, 0.0, 1.05 / kDarkenedRoom - 0.05);
    }

    std::vector<Color> accents = dominantColors(all, background);
    if (accents.empty()) {
        accents.push_back(farEnd(background));
    }
    const Color first = accents[0];
    const Color second = accents.size() > 1 ? accents[1] : mixColors(first, kWhite, 0.5);

    const Color text = withContrast(first, background, kSuggestedContrast);
    const Color play = withContrast(second, background, kSuggestedContrast);
    const Gradient gradient = spectrumGradient(first, second, background);
    const Color grid = mixColors(background, first, kGridShare);

    SuggestedColors suggested;
    AllSlotColors& colors = suggested.slotColors;
    colors[kSlotBackground - 1] = background;
    colors[kSlotGrid - 1] = grid;
    colors[kSlotTextBack - 1] = background;
    colors[kSlotTextFore - 1] = text;
    colors[kSlotNumbersBack - 1] = background;
    colors[kSlotNumbersFore - 1] = text;
    colors[kSlotPlayBack - 1] = background;
    colors[kSlotPlayFore - 1] = play;
    colors[kSlotTop - 1] = gradient.top;
    colors[kSlotBottom - 1] = gradient.bottom;
    suggested.playlist = playlistColorsFromText(text, background);
    return suggested;
}

AllSlotColors suggestSlotColors(const Raster& picture) {
    return suggestColors(picture).slotColors;
}

void assignSlotColors(const AllSlotColors& colors, const SlotAssign& assign) {
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        assign(slot, colors[std::size_t(slot - 1)]);
    }
}

}  // namespace plimor
