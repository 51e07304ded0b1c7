// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/picture/PictureReader.h"

#include <QByteArray>
#include <QFileInfo>
#include <QIODevice>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string_view>
#include <vector>

#include "app/picture/JpegDecoder.h"
#include "app/picture/PngDecoder.h"
#include "app/picture/TiffDecoder.h"
#include "app/picture/TiffLibrary.h"
#include "image/Bmp.h"
#include "image/Error.h"
#include "image/FileIO.h"
#include "image/Orientation.h"
#include "image/Paths.h"

namespace plimor {

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN,
              "32-bit pixels are read as their blue, green and red bytes in this order");

namespace {

// The extensions of the pictures read by contents (a ".bmp" name is the BMP codec's).
constexpr std::array<std::string_view, 7> kReaderExtensions{"png",  "jpg", "jpeg", "gif",
                                                            "webp", "tif", "tiff"};

std::string lowerExtension(const std::string& path) {
    return foldCase(extensionOf(path));
}

bool readByContents(const std::string& extension) {
    return std::find(kReaderExtensions.begin(), kReaderExtensions.end(), extension) !=
           kReaderExtensions.end();
}

// ---- The libraries' messages ----

// While one lives on a thread, the messages Qt and its image libraries give on that thread
// (a damaged profile's name, missing data, a TIFF's unknown tag) are kept here instead of
// reaching standard error: they are taken from the file, say nothing the user can act on,
// and would come before the program's own message. A picture whose data ends early may be
// reported only that way, so such a warning is what `truncated` tells. Qt's
// messages come through its message handler; libtiff's, under Qt's TIFF reader, through
// the handlers that loading it installs (TiffLibrary.h).
class LibraryMessages {
  public:
    LibraryMessages() {
        installOnce();
        outer_ = current_;
        current_ = this;
    }
    LibraryMessages(const LibraryMessages&) = delete;
    LibraryMessages& operator=(const LibraryMessages&) = delete;
    ~LibraryMessages() { current_ = outer_; }

    bool truncated() const noexcept { return truncated_; }

  private:
    static void installOnce() {
        static std::once_flag once;
        std::call_once(once, [] {
            previous_ = qInstallMessageHandler(&LibraryMessages::handle);
            // libtiff is loaded here, the first time a picture is read, instead of with
            // the program; Qt's TIFF reader then finds it loaded, its handlers replaced.
            (void)tiffLibrary();
        });
    }

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (LibraryMessages* self = current_; self != nullptr && type != QtFatalMsg) {
            if (text.contains(QLatin1String("premature end"), Qt::CaseInsensitive)) {
                self->truncated_ = true;
            }
            return;
        }
        if (previous_ != nullptr) {
            previous_(type, context, text);
        } else {
            // No handler was installed before: write it as Qt's default handler would.
            const QByteArray line = qFormatLogMessage(type, context, text).toLocal8Bit();
            std::fprintf(stderr, "%s\n", line.constData());
        }
    }

    static inline QtMessageHandler previous_ = nullptr;
    static inline thread_local LibraryMessages* current_ = nullptr;
    LibraryMessages* outer_ = nullptr;
    TiffMessages tiff_;  // libtiff's messages, under Qt's TIFF reader
    bool truncated_ = false;
};

// ---- Bytes as Qt's readers read them ----

// A source as a device for Qt's readers: read where they ask, telling the monitor how far
// they have come, and failing every read once the monitor asks to stop.
class SourceDevice : public QIODevice {
  public:
    SourceDevice(const ByteSource& source, const WorkMonitor& monitor)
        : source_(source), monitor_(monitor) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return qint64(source_.size()); }
    bool seek(qint64 pos) override {
        if (pos < 0) {
            return false;
        }
        offset_ = std::uint64_t(pos);
        return QIODevice::seek(pos);
    }
    bool atEnd() const override { return offset_ >= source_.size(); }
    bool cancelled() const noexcept { return cancelled_; }
    bool failed() const noexcept { return failed_; }

  protected:
    qint64 readData(char* data, qint64 maxSize) override {
        try {
            const double done =
                double(offset_) / double(std::max<std::uint64_t>(1, source_.size()));
            if (done - reported_ >= 0.01) {
                reported_ = done;
                monitor_.progress(done);
            } else {
                monitor_.check();
            }
            const std::size_t n = source_.readAt(
                offset_, std::span(reinterpret_cast<std::uint8_t*>(data), std::size_t(maxSize)));
            offset_ += n;
            return qint64(n);
        } catch (const WorkCancelled&) {
            cancelled_ = true;
        } catch (...) {
            failed_ = true;
        }
        return -1;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

  private:
    const ByteSource& source_;
    const WorkMonitor& monitor_;
    std::uint64_t offset_ = 0;
    double reported_ = 0;
    bool cancelled_ = false;
    bool failed_ = false;
};

// ---- Decoded images as rasters ----

// The image's colours laid over black, in 32 or 64 bits a pixel without alpha, in place.
void layOverBlack(QImage& image) {
    if (!image.hasAlphaChannel()) {
        return;
    }
    if (image.depth() > 32) {
        image.convertTo(QImage::Format_RGBA64_Premultiplied);
        image.reinterpretAsFormat(QImage::Format_RGBX64);
    } else {
        image.convertTo(QImage::Format_ARGB32_Premultiplied);
        image.reinterpretAsFormat(QImage::Format_RGB32);
    }
}

// An image without alpha as a 24-bit raster over the image's own buffer, converted where
// it lies when its pixels are as large or larger.
Raster rasterOfImage(QImage image) {
    image.convertTo(QImage::Format_BGR888);
    const int width = image.width();
    const int height = image.height();
    if (image.isNull() || width <= 0 || height <= 0) {
        return {};
    }
    const std::size_t stride = rowStride(width, 24);
    if (std::size_t(image.bytesPerLine()) != stride) {
        Raster raster = Raster::unfilled(width, height, 24);
        for (int y = 0; y < height; ++y) {
            std::memcpy(raster.row(y), image.constScanLine(y), std::size_t(width) * 3);
            std::memset(raster.row(y) + std::size_t(width) * 3, 0, stride - std::size_t(width) * 3);
        }
        return raster;
    }
    auto owner = std::make_shared<QImage>(std::move(image));
    std::uint8_t* bits = owner->bits();  // the only owner: no copy
    const std::size_t used = std::size_t(width) * 3;
    for (int y = 0; y < height; ++y) {
        std::memset(bits + stride * std::size_t(y) + used, 0, stride - used);
    }
    return Raster::adopt(width, height, std::shared_ptr<std::uint8_t>(owner, bits));
}

// ---- Reading ----

[[noreturn]] void refuse(const std::string& name, const std::string& reason) {
    throw Error("Cannot read picture" + (name.empty() ? std::string() : " " + name) + ": " + reason,
                name);
}

// The BMP codec's message for a picture read by its contents, in the reader's words.
std::string bmpReason(const std::string& message) {
    constexpr std::string_view kPrefix = "Cannot read bitmap: ";
    std::string what = message.rfind(kPrefix, 0) == 0 ? message.substr(kPrefix.size()) : message;
    if (what == "Stream read error" || what.find("cut short") != std::string::npos ||
        what.find("ends inside") != std::string::npos ||
        what.find("too short") != std::string::npos) {
        return std::string(refusal::kTruncated) + ": the BMP picture " +
               (what == "Stream read error" ? std::string("ends inside its header") : what);
    }
    if (what.find("too large") != std::string::npos) {
        return std::string(refusal::kTooLarge) + ": " + what;
    }
    if (what.find("unsupported") != std::string::npos ||
        what.find("not supported") != std::string::npos) {
        return std::string(refusal::kUnsupportedKind) + ": " + what;
    }
    return std::string(refusal::kDamaged) + ": " + what;
}

const char* qtFormat(PictureFormat format) {
    switch (format) {
        case PictureFormat::Gif:
            return "gif";
        case PictureFormat::WebP:
            return "webp";
        case PictureFormat::Tiff:
            return "tiff";
        default:
            return "";
    }
}

// Runs a step of decoding, its failures told as the picture's.
template <typename F>
decltype(auto) decodingStep(const std::string& name, F&& f) {
    try {
        return f();
    } catch (const Error& e) {
        if (e.what() == std::string_view("Stream read error")) {
            throw Error("Stream read error", name);
        }
        refuse(name, e.what());
    }
}

// A GIF, WebP or TIFF picture by Qt's reader of that format alone.
MainPicture readWithQt(const ByteSource& source, const std::string& name, const PictureFacts& facts,
                       const WorkMonitor& monitor) {
    const std::string formatName(pictureFormatName(facts.format));
    SourceDevice device(source, monitor);
    QImageReader reader(&device, qtFormat(facts.format));
    reader.setAutoDetectImageFormat(false);
    reader.setAllocationLimit(kPictureAllocationLimitMb);
    reader.setAutoTransform(false);  // turned below, on the smaller 24-bit pixels
    QImage image;
    bool read = false;
    QImageIOHandler::Transformations orientation = QImageIOHandler::TransformationNone;
    bool truncated = false;
    {
        const LibraryMessages messages;
        orientation = reader.transformation();
        read = reader.read(&image);
        truncated = messages.truncated();
    }
    if (device.cancelled()) {
        throw WorkCancelled();
    }
    if (device.failed()) {
        throw Error("Stream read error", name);
    }
    if (truncated) {
        refuse(name, std::string(refusal::kTruncated) + ": the " + formatName +
                         " picture's data ends before its last row");
    }
    if (!read || image.isNull()) {
        refuse(name, std::string(refusal::kDamaged) + ": the " + formatName +
                         " picture's data cannot be decoded");
    }
    monitor.check();
    layOverBlack(image);
    const Orientation turn{(orientation & QImageIOHandler::TransformationMirror) != 0,
                           (orientation & QImageIOHandler::TransformationFlip) != 0,
                           (orientation & QImageIOHandler::TransformationRotate90) != 0};
    if (turn.upright() && image.format() == QImage::Format_RGB32) {
        return MainPicture(std::move(image));
    }
    return MainPicture(orient(rasterOfImage(std::move(image)), turn));
}

// The header of a picture read by its contents, checked (checkPictureHeader).
PictureFacts checkHeader(const ByteSource& source, const std::string& name,
                         const WorkMonitor& monitor) {
    try {
        return checkPictureHeader(source, monitor);
    } catch (const WorkCancelled&) {
        throw;
    } catch (const Error& e) {
        if (e.what() == std::string_view("Stream read error")) {
            throw Error("Stream read error", name);
        }
        refuse(name, e.what());
    }
}

// Whether the picture is read by its contents: every name but ".bmp", and bytes with no
// name (a skin's sheet). A ".bmp" name reads as a bitmap whatever it holds; other names
// that are no picture's are refused.
bool readsByContents(const std::string& name) {
    if (name.empty() || readByContents(lowerExtension(name))) {
        return true;
    }
    checkPictureExtension(name);
    return false;
}

MainPicture decodeChecked(const ByteSource& source, const std::string& name,
                          const PictureFacts& facts, const WorkMonitor& decoding) {
    switch (facts.format) {
        case PictureFormat::Bmp:
            try {
                return MainPicture(decodeBmp(source, decoding));
            } catch (const Error& e) {
                refuse(name, bmpReason(e.what()));
            }
        case PictureFormat::Png:
            return MainPicture(decodingStep(name, [&] { return decodePng(source, decoding); }));
        case PictureFormat::Jpeg:
            return MainPicture(decodingStep(name, [&] {
                JpegDecoder jpeg(source, decoding);
                return orient(jpeg.decode(), jpeg.orientation());
            }));
        case PictureFormat::Tiff:
            // Floating-point samples are Qt's to read: libtiff converts none.
            if (!facts.floatingPoint) {
                return MainPicture(
                    decodingStep(name, [&] { return decodeTiff(source, decoding); }));
            }
            return readWithQt(source, name, facts, decoding);
        default:
            return readWithQt(source, name, facts, decoding);
    }
}

MainPicture readSource(const ByteSource& source, const std::string& name,
                       const WorkMonitor& monitor) {
    if (!readsByContents(name)) {
        return MainPicture(concerningFile(name, [&] { return decodeBmp(source, monitor); }));
    }
    const PictureFacts facts = checkHeader(source, name, monitor.part(0, 0.05));
    return decodeChecked(source, name, facts, monitor.part(0.05, 1));
}

// An upright JPEG picture fitted as its rows come, so that it is never held whole.
FittedPicture fitJpegRows(JpegDecoder& jpeg, const std::string& name, const ChooseFit& choose) {
    const int width = jpeg.width();
    const int height = jpeg.height();
    const FitChoice choice = choose(width, height);
    if (choice.mode == FitMode::Keep || !needsFit(width, height)) {
        return {decodingStep(name, [&] { return jpeg.decode(); }), width, height};
    }
    RowFit fit(width, height, choice);
    decodingStep(name, [&] {
        jpeg.decodeRows([&fit](int y, const std::uint8_t* bgr) {
            if (fit.wants(y)) {
                fit.addRow(y, bgr, 3);
            }
        });
    });
    return {fit.finish(), width, height};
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
    return extension == "bmp" || readByContents(extension);
}

MainPicture::MainPicture(Raster raster) : raster_(std::move(raster)) {}

MainPicture::MainPicture(QImage image) : image_(std::move(image)), decoded_(true) {}

int MainPicture::width() const noexcept {
    return decoded_ ? image_.width() : raster_.width();
}

int MainPicture::height() const noexcept {
    return decoded_ ? image_.height() : raster_.height();
}

PixelView MainPicture::pixels() const noexcept {
    if (decoded_) {
        // A 32-bit pixel holds blue, green, red and a byte not used, in this order on a
        // little-endian machine.
        return {image_.constBits(), image_.width(), image_.height(),
                std::size_t(image_.bytesPerLine()), 4};
    }
    return viewOf(raster_);
}

Raster MainPicture::take() && {
    if (decoded_) {
        decoded_ = false;
        return rasterOfImage(std::move(image_));
    }
    return std::move(raster_);
}

MainPicture readMainPicture(const ByteSource& source, const std::string& name,
                            const WorkMonitor& monitor) {
    return readSource(source, name, monitor);
}

MainPicture readMainPicture(const std::string& path, const WorkMonitor& monitor) {
    // The name is checked before the file is opened.
    (void)readsByContents(path);
    const InputFile file(path);
    return readSource(file, path, monitor);
}

FittedPicture readFittedPicture(const ByteSource& source, const std::string& name,
                                const ChooseFit& choose, const WorkMonitor& monitor) {
    std::optional<MainPicture> read;
    if (!readsByContents(name)) {
        read.emplace(concerningFile(name, [&] { return decodeBmp(source, monitor); }));
    } else {
        const PictureFacts facts = checkHeader(source, name, monitor.part(0, 0.05));
        const WorkMonitor decoding = monitor.part(0.05, 1);
        if (facts.format == PictureFormat::Jpeg) {
            JpegDecoder jpeg = decodingStep(name, [&] { return JpegDecoder(source, decoding); });
            if (jpeg.orientation().upright()) {
                return fitJpegRows(jpeg, name, choose);
            }
            read.emplace(
                decodingStep(name, [&] { return orient(jpeg.decode(), jpeg.orientation()); }));
        } else {
            read.emplace(decodeChecked(source, name, facts, decoding));
        }
    }
    const int width = read->width();
    const int height = read->height();
    const FitChoice choice = choose(width, height);
    return {fitMainPicture(std::move(*read), choice), width, height};
}

FittedPicture readFittedPicture(const std::string& path, const ChooseFit& choose,
                                const WorkMonitor& monitor) {
    (void)readsByContents(path);
    const InputFile file(path);
    return readFittedPicture(file, path, choose, monitor);
}

Raster decodePicture(std::span<const std::uint8_t> bytes) {
    const MemorySource source(bytes);
    return readMainPicture(source, std::string()).take();
}

Raster fitMainPicture(MainPicture picture, const FitChoice& choice, const WorkMonitor& monitor) {
    if (!needsFit(picture.width(), picture.height()) || choice.mode == FitMode::Keep) {
        monitor.check();
        return std::move(picture).take();
    }
    return fitPixels(picture.pixels(), choice, monitor);
}

std::optional<FitChoice> fitChoiceFor(const MainPicture& picture, const AskFit& ask) {
    if (!needsFit(picture.width(), picture.height())) {
        FitChoice keep;
        keep.mode = FitMode::Keep;
        return keep;
    }
    return ask(picture.pixels());
}

std::optional<Raster> mainImageFrom(MainPicture picture, const AskFit& ask,
                                    const WorkMonitor& monitor) {
    const std::optional<FitChoice> choice = fitChoiceFor(picture, ask);
    if (!choice) {
        return std::nullopt;
    }
    return fitMainPicture(std::move(picture), *choice, monitor);
}

Raster rasterFromImage(const QImage& source) {
    QImage image = source;
    layOverBlack(image);
    return rasterOfImage(std::move(image));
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
