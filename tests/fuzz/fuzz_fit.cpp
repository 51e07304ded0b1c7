// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// libFuzzer target for fitting a picture to the main window: random sizes and depths of
// picture, random frames and frame moves (the fit dialog's drags, keys and wheel), then
// Fill and Inside. Every frame the moves give stays inside the picture in the main
// window's proportions, and every fitted picture is 275 x 116.
//
// The input: width and height (a byte each, and a third for the depth), then the moves,
// three bytes each (what, and two values); the pixels are made from the input's bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "image/Error.h"
#include "image/Fit.h"
#include "image/Raster.h"

namespace {

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

void checkFitted(const plimor::Raster& fitted) {
    if (fitted.width() != plimor::kMainPictureWidth ||
        fitted.height() != plimor::kMainPictureHeight || fitted.depth() != 24) {
        broken("a fitted picture that is not 275 x 116 at 24 bits");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    // Sizes from 1 to about 500 pixels a side, weighted towards the small.
    const int width = 1 + data[0] * data[0] / 128;
    const int height = 1 + data[1] * data[1] / 128;
    constexpr int kDepths[] = {24, 32, 8, 16, 4, 1};
    const int depth = kDepths[data[2] % 6];
    plimor::Raster picture = plimor::Raster::unfilled(width, height, depth);
    // The pixels: the input's bytes over and over (padding included: any value).
    std::uint8_t* bits = picture.bits();
    for (std::size_t i = 0; i < picture.byteSize(); ++i) {
        bits[i] = data[i % size];
    }
    if (depth <= 8) {
        std::vector<plimor::Color> palette(std::size_t(data[size - 1]) % (1u << depth) + 1);
        for (std::size_t i = 0; i < palette.size(); ++i) {
            palette[i] = plimor::makeColor(int(i * 37), int(i * 91), int(i * 13));
        }
        picture.setPalette(palette);
    } else if (depth == 16 && (data[2] & 8) != 0) {
        picture.setMasks({0xF800u, 0x07E0u, 0x001Fu});
    }
    const plimor::PixelView view = plimor::viewOf(picture);

    plimor::Rect frame = plimor::defaultCrop(width, height);
    const auto checkFrame = [&](const plimor::Rect& f) {
        if (!plimor::cropInside(f, width, height)) {
            broken("a frame outside the picture");
        }
    };
    checkFrame(frame);
    for (std::size_t at = 3; at + 3 <= size; at += 3) {
        const int a = std::int8_t(data[at + 1]) * 7;
        const int b = std::int8_t(data[at + 2]) * 7;
        switch (data[at] % 4) {
            case 0:
                frame = plimor::moveFrame(frame, a, b, width, height);
                break;
            case 1:
                frame = plimor::scaleFrame(frame, 1.0 + a / 1000.0, width, height);
                break;
            case 2:
                frame = plimor::frameAround(data[at + 1] * width / 255.0,
                                            data[at + 2] * height / 255.0, a * 3, width, height);
                break;
            default:
                // A frame given as it is (the batch tool's --crop): used only when inside.
                frame = plimor::Rect{a, b, std::abs(a) + 1, std::abs(b) + 1};
                if (!plimor::cropInside(frame, width, height)) {
                    try {
                        (void)plimor::fitPixels(view, {plimor::FitMode::Fill, frame});
                        broken("a frame outside the picture was fitted");
                    } catch (const plimor::Error&) {
                    }
                    frame = plimor::defaultCrop(width, height);
                }
                break;
        }
        checkFrame(frame);
    }
    if (plimor::needsFit(width, height)) {
        checkFitted(plimor::fitPixels(view, {plimor::FitMode::Fill, frame}));
        checkFitted(plimor::fitPixels(view, {plimor::FitMode::Inside, {}}));
    }
    checkFitted(
        plimor::resizeRegion(view, frame, plimor::kMainPictureWidth, plimor::kMainPictureHeight));
    (void)plimor::averageColor(view);
    return 0;
}
