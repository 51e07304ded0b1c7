#pragma once

#include <QString>
#include <string>

#include "skin/Raster.h"

class QImage;

namespace plimor {

// The most pixel memory a picture may ask for, in megabytes: a picture whose header
// claims more is refused before anything of that size is allocated.
inline constexpr int kPictureAllocationLimitMb = 256;

// The open dialog's filter of "Load main" ("Description|patterns" pairs): every picture
// the program reads first, then "Bitmap|*.bmp".
QString mainPictureFilter();

// Whether a file name has the extension of a picture "Load main" reads (any letter case).
bool isMainPictureName(const QString& fileName);

// Reads a picture for the main image. The extension decides: "bmp" goes through the BMP
// codec (loadPictureFile, which keeps the file's depth); "png", "jpg", "jpeg", "gif",
// "webp", "tif" and "tiff" through Qt's image readers (the format is taken from the
// contents), giving a 24-bit image with transparent pixels laid over black; any other
// extension is refused as loadPictureFile refuses it. Failures raise plimor::Error:
// "Cannot open file %s", or "Cannot read picture %s: " followed by the reader's reason
// (damaged or cut-short data, an unknown format, a size beyond the allocation limit).
Raster readMainPicture(const std::string& path);

// A decoded picture as a 24-bit raster, transparent pixels laid over black.
Raster rasterFromImage(const QImage& image);

// A 24-bit raster as an image that shares its pixels (valid while the raster lives and
// stays unchanged); other depths are converted into an image of its own.
QImage imageOfRaster(const Raster& raster);

}  // namespace plimor
