// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "image/FileIO.h"
#include "image/Orientation.h"
#include "image/Raster.h"
#include "image/Work.h"

namespace plimor {

// Decodes a JPEG picture with libjpeg a row at a time, without holding it whole: grey,
// YCbCr and RGB pictures, and CMYK ones as Adobe writes them (inverted). The header should
// have been checked first (checkPictureHeader). Failures raise plimor::Error with the reason
// alone ("truncated: ...", "damaged: ..."); libjpeg's messages are dropped. The monitor hears
// the progress, also while a progressive picture's scans are read, and may stop it.
class JpegDecoder {
  public:
    // Reads the header.
    JpegDecoder(const ByteSource& source, const WorkMonitor& monitor);
    JpegDecoder(const JpegDecoder&) = delete;
    JpegDecoder& operator=(const JpegDecoder&) = delete;
    ~JpegDecoder();

    int width() const noexcept;
    int height() const noexcept;
    // As the Exif data says (the rows come as stored).
    Orientation orientation() const noexcept;

    // Decodes the rows top down, handing each to `row` with its index: blue, green and red
    // bytes a pixel. Once only.
    void decodeRows(const std::function<void(int y, const std::uint8_t* bgr)>& row);
    // Decodes the picture into a 24-bit raster, as stored. Once only.
    Raster decode();

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace plimor
