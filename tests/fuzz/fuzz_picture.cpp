// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// libFuzzer target for the picture entry point behind "Load main" and --main: the routing
// by contents (whatever the name), the header checks and limits, and the decoders behind
// them (the BMP codec, libpng, libtiff, Qt's readers). Any input either reads or fails
// with the program's own error, and what reads is a picture within the limits whose
// pixels can be taken and fitted.
//
// The first byte picks the name the bytes come under (each extension "Load main" takes);
// the rest are the file. Pictures whose header passes but that claim more than 4
// megapixels stop after the checks, so that the fuzzer spends its time on the checks and
// on decoding rather than on filling large images. What reads is also read and fitted in
// one step, which must give the same main picture.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "app/picture/PictureReader.h"
#include "image/Error.h"
#include "image/FileIO.h"
#include "image/Fit.h"
#include "image/PictureHeader.h"

namespace {

constexpr const char* kNames[] = {"fuzz.png",  "fuzz.jpg", "fuzz.jpeg", "fuzz.gif",
                                  "fuzz.webp", "fuzz.tif", "fuzz.tiff", "fuzz.bmp"};

[[noreturn]] void broken(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string name = kNames[data[0] % (sizeof kNames / sizeof kNames[0])];
    const plimor::MemorySource source(std::span<const std::uint8_t>(data + 1, size - 1));
    if (name != "fuzz.bmp") {
        try {
            const plimor::PictureFacts facts = plimor::checkPictureHeader(source);
            if (facts.format != plimor::PictureFormat::Bmp &&
                std::int64_t(facts.width) * facts.height > (std::int64_t(1) << 22)) {
                return 0;
            }
        } catch (const plimor::Error&) {
            // The entry point must refuse it the same way.
        }
    }
    plimor::MainPicture picture(plimor::Raster{});
    try {
        picture = plimor::readMainPicture(source, name);
    } catch (const plimor::Error& e) {
        const std::string message = e.what();
        if (message.empty() || message.find('\n') != std::string::npos) {
            broken("a message that is empty or more than one line");
        }
        return 0;
    }
    const int width = picture.width();
    const int height = picture.height();
    if (width < 0 || height < 0 || std::int64_t(width) * height > plimor::kMaxPicturePixels) {
        broken("a picture beyond the limits");
    }
    if (plimor::needsFit(width, height)) {
        const plimor::Raster inside =
            plimor::fitPixels(picture.pixels(), {plimor::FitMode::Inside, {}});
        if (inside.width() != plimor::kMainPictureWidth ||
            inside.height() != plimor::kMainPictureHeight) {
            broken("a fitted picture of the wrong size");
        }
    }
    // Read and fitted in one step (as the batch tool does, a JPEG fitted as its rows come),
    // the picture gives the same main picture as when held whole.
    if (plimor::needsFit(width, height)) {
        const plimor::FitChoice fill{plimor::FitMode::Fill, plimor::defaultCrop(width, height)};
        const plimor::FittedPicture fitted =
            plimor::readFittedPicture(source, name, [&](int, int) { return fill; });
        if (fitted.width != width || fitted.height != height ||
            fitted.image != plimor::fitPixels(picture.pixels(), fill)) {
            broken("a picture fitted as it is read differs from the one fitted whole");
        }
    }
    const plimor::Raster taken = std::move(picture).take();
    if (taken.width() != width || taken.height() != height) {
        broken("the picture taken is not the one read");
    }
    return 0;
}
