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
#include "image/FileIO.h"
#include "image/Fit.h"
#include "image/PictureHeader.h"
#include "image/Raster.h"
#include "image/Work.h"

namespace plimor {

// The most pixel memory Qt's readers may allocate for one picture, in megabytes: the
// largest picture there may be (kMaxPicturePixels, image/Bmp.h) at 16 bits a channel,
// which is what Qt decodes a 16-bit picture to. Sizes are checked before Qt is asked
// (checkPictureHeader), so this is only the last guard.
inline constexpr int kPictureAllocationLimitMb = int(kMaxPicturePixels * 8 / (1024 * 1024));

// The open dialog's filter of "Load main" ("Description|patterns" pairs): every picture
// the program reads first, then "Bitmap|*.bmp".
QString mainPictureFilter();

// Whether a file name has the extension of a picture "Load main" reads (any letter case).
bool isMainPictureName(const QString& fileName);

// A picture read for the main image, before it is fitted: a raster (read by the BMP codec,
// its depth kept, or decoded to 24 bits), or an image decoded by Qt in 32 bits, which
// becomes a raster only when it is taken as it is, so that fitting a large photo reads
// the decoder's pixels directly.
class MainPicture {
  public:
    explicit MainPicture(Raster raster);
    // A 32-bit image (QImage::Format_RGB32) whose colours are already laid over black.
    explicit MainPicture(QImage image);

    int width() const noexcept;
    int height() const noexcept;
    // The pixels to fit (valid while the picture lives).
    PixelView pixels() const noexcept;
    // The picture as the main image: the raster as read, or the image as a 24-bit raster,
    // converted where it lies (no second copy of it is made).
    Raster take() &&;

  private:
    Raster raster_;  // as read
    QImage image_;   // 32 bits, laid over black
    bool decoded_ = false;
};

// Reads a picture for the main image. The name's extension must be one "Load main"
// reads: "bmp", or "png", "jpg", "jpeg", "gif", "webp", "tif", "tiff" (any letter case);
// others are refused as loadPictureFile refuses them. A ".bmp" file is read by the BMP
// codec. For the others the contents decide, never the name: BMP contents go to the BMP
// codec whatever the name; a PNG to libpng (decodePng); a JPEG to libjpeg (JpegDecoder); a
// TIFF to libtiff (decodeTiff), unless its samples are floating-point numbers; a GIF, WebP
// or floating-point TIFF to Qt's reader of exactly that format; anything else is refused. The
// header is read and checked before the data (checkPictureHeader), so that a file refused for it
// costs next to nothing; no file is read whole into memory. Pictures other than BMP give 24-bit
// images, transparent pixels laid over black, turned as their orientation says.
//
// Failures raise plimor::Error naming the file (Error::file): "Cannot open file %s", or
// "Cannot read picture %s: " followed by the reason in plain words ("truncated: ...",
// "not a picture: ...", "too large: ...", "unsupported depth: ...", "damaged: ...",
// "too costly to decode: ..."). Messages of the libraries underneath never reach standard
// error. The monitor hears how far the reading has come and may stop it (WorkCancelled).
// It may run on any thread.
MainPicture readMainPicture(const std::string& path, const WorkMonitor& monitor = {});

// The same for bytes that are not a file (for the fuzzer): `name` decides as the path does.
MainPicture readMainPicture(const ByteSource& source, const std::string& name,
                            const WorkMonitor& monitor = {});

// A picture read and fitted in one step, for a caller whose choice depends only on the
// picture's size (the batch tool): the main image, and the size of the picture it came from.
struct FittedPicture {
    Raster image;
    int width = 0;
    int height = 0;
};

// Chooses how to fit a picture of width x height (it may raise plimor::Error).
using ChooseFit = std::function<FitChoice(int width, int height)>;

// The main image for the picture at `path`, read as readMainPicture reads it and fitted as
// fitMainPicture fits it for what `choose` chooses, to the same pixels. An upright JPEG
// picture is fitted as its rows are decoded, never held whole.
FittedPicture readFittedPicture(const std::string& path, const ChooseFit& choose,
                                const WorkMonitor& monitor = {});
// The same for bytes that are not a file (for the fuzzer): `name` decides as the path does.
FittedPicture readFittedPicture(const ByteSource& source, const std::string& name,
                                const ChooseFit& choose, const WorkMonitor& monitor = {});

// A sheet of a skin in a format other than BMP (PNG, as some players accept): decoded as
// readMainPicture decodes it, from the file's bytes into a 24-bit raster, transparent pixels laid
// over black, with the same limits and messages as readMainPicture ("Cannot read picture:
// " and the reason). The core's skin reader takes it as its PictureDecoder.
Raster decodePicture(std::span<const std::uint8_t> bytes);

// Asked how to fit a picture of another size than 275 x 116; nothing means cancelled.
using AskFit = std::function<std::optional<FitChoice>(const PixelView& picture)>;

// The main image for a picture and a choice: the picture itself when it is 275 x 116 (or
// empty) or for Keep, else the fitted 275 x 116 image. The choice's frame must lie inside
// the picture for Fill. May run on any thread; the monitor may stop it.
Raster fitMainPicture(MainPicture picture, const FitChoice& choice,
                      const WorkMonitor& monitor = {});

// The choice fitMainPicture takes for a picture: Keep when it is 275 x 116 (or empty),
// without asking; otherwise what `ask` chooses. Nothing when `ask` gives nothing.
std::optional<FitChoice> fitChoiceFor(const MainPicture& picture, const AskFit& ask);

// The main image for a picture: the picture itself when it is 275 x 116 (or empty);
// otherwise what `ask` chooses, fitted by fitMainPicture. Nothing when `ask` gives nothing.
std::optional<Raster> mainImageFrom(MainPicture picture, const AskFit& ask,
                                    const WorkMonitor& monitor = {});

// A decoded picture as a 24-bit raster, transparent pixels laid over black.
Raster rasterFromImage(const QImage& image);

// A 24-bit raster as an image that shares its pixels (valid while the raster lives and
// stays unchanged); other depths are converted into an image of its own.
QImage imageOfRaster(const Raster& raster);

}  // namespace plimor
