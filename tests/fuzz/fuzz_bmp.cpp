// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// libFuzzer target for the BMP reader: any input either decodes or fails with our
// error, and whatever decodes survives a write and a read unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "image/Bmp.h"
#include "image/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    plimor::Raster image;
    try {
        image = plimor::decodeBmp(std::span<const std::uint8_t>(data, size));
    } catch (const plimor::Error&) {
        return 0;
    }
    const std::vector<std::uint8_t> written = plimor::encodeBmp(image);
    const plimor::Raster again = plimor::decodeBmp(written);
    if (!(again == image)) {
        std::fprintf(stderr, "image read back differs from the one written\n");
        std::abort();
    }
    if (plimor::encodeBmp(again) != written) {
        std::fprintf(stderr, "writing the image read back gives other bytes\n");
        std::abort();
    }
    return 0;
}
