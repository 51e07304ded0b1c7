// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QImage>
#include <QString>
#include <functional>
#include <optional>
#include <span>
#include <string>

#include "image/Bmp.h"
#include "image/Fit.h"
#include "image/Raster.h"

namespace plimor {

// The most pixel memory a picture may ask for, in megabytes: the largest picture there may
// be (kMaxPicturePixels, image/Bmp.h) at 32 bits per pixel. A picture whose header claims
// more pixels is refused before anything of that size is allocated.
inline constexpr int kPictureAllocationLimitMb = int(kMaxPicturePixels * 4 / (1024 * 1024));

// The open dialog's filter of "Load main" ("Description|patterns" pairs): every picture
// the program reads first, then "Bitmap|*.bmp".
QString mainPictureFilter();

// Whether a file name has the extension of a picture "Load main" reads (any letter case).
bool isMainPictureName(const QString& fileName);

// A picture read for the main image, before it is fitted: a raster read by the BMP codec
// (its depth kept), or an image decoded by Qt, which becomes a raster only when it is
// taken as it is, so that fitting a large photo reads the decoder's pixels directly.
class MainPicture {
  public:
    explicit MainPicture(Raster raster);
    // Any image; transparent pixels are laid over black.
    explicit MainPicture(const QImage& image);

    int width() const noexcept;
    int height() const noexcept;
    // The pixels to fit (valid while the picture lives).
    PixelView pixels() const noexcept;
    // The picture as the main image: the raster as read, or the image as a 24-bit raster.
    Raster take() &&;

  private:
    Raster raster_;  // as read
    Raster fit24_;   // a raster of another depth than 24, at 24 bits for fitting
    QImage image_;   // 32 bits, laid over black
    bool decoded_ = false;
};

// Reads a picture for the main image. The extension decides: "bmp" goes through the BMP
// codec (loadPictureFile, which keeps the file's depth); "png", "jpg", "jpeg", "gif",
// "webp", "tif" and "tiff" through Qt's image readers (the format is taken from the
// contents), giving a 24-bit image with transparent pixels laid over black; any other
// extension is refused as loadPictureFile refuses it. Failures raise plimor::Error:
// "Cannot open file %s", or "Cannot read picture %s: " followed by the reader's reason
// (damaged or cut-short data, an unknown format, a size beyond the allocation limit).
MainPicture readMainPicture(const std::string& path);

// A sheet of a skin in a format other than BMP (PNG, as some players accept): decoded by
// Qt's image readers from the file's bytes into a 24-bit raster, transparent pixels laid
// over black, with the same limits and messages as readMainPicture ("Cannot read picture:
// " and the reason). The core's skin reader takes it as its PictureDecoder.
Raster decodePicture(std::span<const std::uint8_t> bytes);

// Asked how to fit a picture of another size than 275 x 116; nothing means cancelled.
using AskFit = std::function<std::optional<FitChoice>(const PixelView& picture)>;

// The main image for a picture: the picture itself when it is 275 x 116 (or empty);
// otherwise what `ask` chooses, the picture itself for Keep. Nothing when `ask` gives
// nothing.
std::optional<Raster> mainImageFrom(MainPicture picture, const AskFit& ask);

// A decoded picture as a 24-bit raster, transparent pixels laid over black.
Raster rasterFromImage(const QImage& image);

// A 24-bit raster as an image that shares its pixels (valid while the raster lives and
// stays unchanged); other depths are converted into an image of its own.
QImage imageOfRaster(const Raster& raster);

}  // namespace plimor
