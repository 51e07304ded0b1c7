// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/picture/PictureReader.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "image/Bmp.h"
#include "image/Error.h"
#include "image/FileIO.h"
#include "image/Paths.h"

namespace plimor {

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN,
              "32-bit pixels are read as their blue, green and red bytes in this order");

namespace {

// The extensions read through Qt's image readers.
constexpr std::array<std::string_view, 7> kReaderExtensions{"png",  "jpg", "jpeg", "gif",
                                                            "webp", "tif", "tiff"};

std::string lowerExtension(const std::string& path) {
    return foldCase(extensionOf(path));
}

bool readByQt(const std::string& extension) {
    return std::find(kReaderExtensions.begin(), kReaderExtensions.end(), extension) !=
           kReaderExtensions.end();
}

// The JPEG reader reports data that ends early or breaks off only as a warning, and then
// gives the picture with its missing part filled in grey. While one picture is read,
// those warnings are caught and make the read fail; every other message goes on to the
// handler that was installed before.
class JpegWarnings {
  public:
    JpegWarnings() {
        current_ = this;
        previous_ = qInstallMessageHandler(&JpegWarnings::handle);
    }
    JpegWarnings(const JpegWarnings&) = delete;
    JpegWarnings& operator=(const JpegWarnings&) = delete;
    ~JpegWarnings() {
        qInstallMessageHandler(previous_);
        current_ = nullptr;
    }
    const std::optional<QString>& damage() const noexcept { return damage_; }

  private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        JpegWarnings* self = current_;
        if (self != nullptr && context.category != nullptr &&
            std::strcmp(context.category, "qt.gui.imageio.jpeg") == 0 &&
            text.contains(QLatin1String("premature end"), Qt::CaseInsensitive)) {
            if (!self->damage_) {
                self->damage_ = text.trimmed();
            }
            return;
        }
        if (self != nullptr && self->previous_ != nullptr) {
            self->previous_(type, context, text);
        } else {
            // No handler was installed before: write it as Qt's default handler would.
            const QByteArray line = qFormatLogMessage(type, context, text).toLocal8Bit();
            std::fprintf(stderr, "%s\n", line.constData());
        }
    }

    static inline JpegWarnings* current_ = nullptr;
    QtMessageHandler previous_ = nullptr;
    std::optional<QString> damage_;
};

[[noreturn]] void refuse(const std::string& path, const QString& reason) {
    throw Error("Cannot read picture" + (path.empty() ? std::string() : " " + path) + ": " +
                reason.toStdString());
}

}  // namespace

QString mainPictureFilter() {
    QStringList patterns;
    for (const std::string_view extension : kReaderExtensions) {
        patterns << QStringLiteral("*.") + QLatin1String(extension.data(), extension.size());
    }
    patterns << QStringLiteral("*.bmp");
    return QStringLiteral("Pictures|") + patterns.join(QLatin1Char(' ')) +
           QStringLiteral("|Bitmap|*.bmp");
}

bool isMainPictureName(const QString& fileName) {
    const std::string extension = lowerExtension(QFileInfo(fileName).fileName().toStdString());
    return extension == "bmp" || readByQt(extension);
}

MainPicture::MainPicture(Raster raster) : raster_(std::move(raster)) {
    if (raster_.depth() != 24) {
        fit24_ = with24Bits(raster_);
    }
}

MainPicture::MainPicture(const QImage& image)
    : image_(image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                           : QImage::Format_RGB32)),
      decoded_(true) {}

int MainPicture::width() const noexcept {
    return decoded_ ? image_.width() : raster_.width();
}

int MainPicture::height() const noexcept {
    return decoded_ ? image_.height() : raster_.height();
}

PixelView MainPicture::pixels() const noexcept {
    if (decoded_) {
        // A 32-bit pixel holds blue, green, red and alpha in this byte order on a
        // little-endian machine; a premultiplied one is its colour laid over black.
        return {image_.constBits(), image_.width(), image_.height(),
                std::size_t(image_.bytesPerLine()), 4};
    }
    return viewOf(raster_.depth() == 24 ? raster_ : fit24_);
}

Raster MainPicture::take() && {
    return decoded_ ? rasterFromImage(image_) : std::move(raster_);
}

std::optional<Raster> mainImageFrom(MainPicture picture, const AskFit& ask) {
    if (!needsFit(picture.width(), picture.height())) {
        return std::move(picture).take();
    }
    const std::optional<FitChoice> choice = ask(picture.pixels());
    if (!choice) {
        return std::nullopt;
    }
    if (choice->mode == FitMode::Keep) {
        return std::move(picture).take();
    }
    return fitPixels(picture.pixels(), *choice);
}

namespace {

// Decodes a picture of a format Qt reads from its bytes; `path` names it in messages
// ("Cannot read picture PATH: ...", or "Cannot read picture: ..." without one).
QImage decodeImage(std::span<const std::uint8_t> bytes, const std::string& path) {
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              qsizetype(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAllocationLimit(kPictureAllocationLimitMb);
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        refuse(path, bytes.empty() ? QStringLiteral("the file is empty")
                                   : QStringLiteral("not a picture in a format the program reads"));
    }
    // The size the header claims, checked before the reader allocates anything.
    if (const QSize size = reader.size(); size.isValid()) {
        if (std::int64_t(size.width()) * size.height() > kMaxPicturePixels) {
            refuse(path, QStringLiteral("its size of %1 x %2 pixels is beyond the %3 MB the "
                                        "program reads")
                             .arg(size.width())
                             .arg(size.height())
                             .arg(kPictureAllocationLimitMb));
        }
    }
    const QByteArray format = reader.format();
    QImage image;
    {
        const JpegWarnings warnings;
        const bool read = reader.read(&image);
        if (!read || image.isNull()) {
            refuse(path, reader.errorString());
        }
        if (warnings.damage()) {
            refuse(path, *warnings.damage());
        }
    }
    // A GIF file ends with its trailer; the reader shows what there is of a cut-short one.
    if (format == "gif" && (bytes.empty() || bytes.back() != 0x3B)) {
        refuse(path, QStringLiteral("the file ends before the picture does"));
    }
    return image;
}

}  // namespace

MainPicture readMainPicture(const std::string& path) {
    const std::string extension = lowerExtension(path);
    if (!readByQt(extension)) {
        return MainPicture(loadPictureFile(path));
    }
    const std::vector<std::uint8_t> bytes = readWholeFile(path);
    return MainPicture(decodeImage(bytes, path));
}

Raster decodePicture(std::span<const std::uint8_t> bytes) {
    return rasterFromImage(decodeImage(bytes, {}));
}

Raster rasterFromImage(const QImage& source) {
    const QImage image = source.convertToFormat(
        source.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    Raster raster = Raster::unfilled(image.width(), image.height(), 24);
    const int width = image.width();
    for (int y = 0; y < image.height(); ++y) {
        // A 32-bit pixel holds blue, green, red and alpha in this byte order on a
        // little-endian machine, and a premultiplied one is its colour laid over black:
        // the first three bytes of each are the raster's pixel. Four pixels at a time.
        const auto* in = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        std::uint8_t* out = raster.row(y);
        int x = 0;
        for (; x + 4 <= width; x += 4, in += 4, out += 12) {
            const std::uint32_t words[3] = {
                (in[0] & 0xFFFFFFu) | (in[1] << 24),
                ((in[1] >> 8) & 0xFFFFu) | (in[2] << 16),
                ((in[2] >> 16) & 0xFFu) | (in[3] << 8),
            };
            std::memcpy(out, words, sizeof words);
        }
        for (; x < width; ++x, ++in, out += 3) {
            out[0] = std::uint8_t(*in);
            out[1] = std::uint8_t(*in >> 8);
            out[2] = std::uint8_t(*in >> 16);
        }
        std::memset(out, 0, raster.stride() - std::size_t(width) * 3);
    }
    return raster;
}

QImage imageOfRaster(const Raster& raster) {
    if (raster.empty()) {
        return {};
    }
    if (raster.depth() == 24) {
        return QImage(raster.bits(), raster.width(), raster.height(), qsizetype(raster.stride()),
                      QImage::Format_BGR888);
    }
    QImage image(raster.width(), raster.height(), QImage::Format_RGB32);
    for (int y = 0; y < raster.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < raster.width(); ++x) {
            const Color c = raster.pixel(x, y);
            line[x] = qRgb(redOf(c), greenOf(c), blueOf(c));
        }
    }
    return image;
}

}  // namespace plimor
