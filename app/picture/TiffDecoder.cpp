// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/picture/TiffDecoder.h"

#include <QRgb>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/picture/TiffLibrary.h"
#include "image/Bmp.h"
#include "image/Error.h"
#include "image/Orientation.h"
#include "image/PictureHeader.h"

namespace plimor {

namespace {

// The most libtiff may allocate at once (a strip or tile it decodes): the largest picture
// there may be at 16 bits a channel with alpha.
constexpr std::uint64_t kMaxAllocation = std::uint64_t(kMaxPicturePixels) * 8;

// About how many bytes of 32-bit pixels libtiff fills at a time.
constexpr std::size_t kBandBytes = std::size_t(4) << 20;

// ---- The source as libtiff reads it ----

struct TiffSource {
    const ByteSource* source = nullptr;
    std::uint64_t offset = 0;
    bool cutShort = false;  // a read ended early: the file ends (or fails) there
};

TiffSource& sourceOf(thandle_t handle) {
    return *static_cast<TiffSource*>(handle);
}

tmsize_t readBytes(thandle_t handle, void* data, tmsize_t size) {
    TiffSource& in = sourceOf(handle);
    if (size <= 0) {
        return 0;
    }
    std::size_t got = 0;
    try {
        got = in.source->readAt(in.offset,
                                std::span(static_cast<std::uint8_t*>(data), std::size_t(size)));
    } catch (...) {
        got = 0;  // a read error: the data ends here
    }
    in.offset += got;
    if (got < std::size_t(size)) {
        in.cutShort = true;
    }
    return tmsize_t(got);
}

tmsize_t writeBytes(thandle_t, void*, tmsize_t) {
    return -1;
}

// libtiff gives backward moves as offsets that wrap around.
toff_t seekTo(thandle_t handle, toff_t offset, int whence) {
    TiffSource& in = sourceOf(handle);
    const std::uint64_t from =
        whence == SEEK_CUR ? in.offset : (whence == SEEK_END ? in.source->size() : 0);
    in.offset = from + offset;
    return in.offset;
}

int closeSource(thandle_t) {
    return 0;
}

toff_t sizeOf(thandle_t handle) {
    return sourceOf(handle).source->size();
}

// The source is never mapped: libtiff reads it.
int mapNothing(thandle_t, void**, toff_t*) {
    return 0;
}

void unmapNothing(thandle_t, void*, toff_t) {}

int onError(TIFF*, void* messages, const char*, const char* format, va_list arguments) {
    static_cast<TiffMessages*>(messages)->error(format, arguments);
    return 1;
}

int onWarning(TIFF*, void* messages, const char*, const char* format, va_list arguments) {
    static_cast<TiffMessages*>(messages)->warning(format, arguments);
    return 1;
}

// ---- Refusals ----

bool mentions(std::string text, std::initializer_list<std::string_view> words) {
    for (char& c : text) {
        c = char(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view w) { return text.find(w) != std::string::npos; });
}

[[noreturn]] void failed(const TiffSource& in, const TiffMessages& messages) {
    const std::string message = messages.firstError();
    if (in.cutShort || messages.endedEarly() || messages.cutShort()) {
        throw Error(std::string(refusal::kTruncated) +
                    ": the TIFF picture's data ends before its last row");
    }
    if (mentions(message, {"byte limit"})) {
        throw Error(std::string(refusal::kTooLarge) +
                    ": the TIFF picture's strips or tiles are beyond the program's limit");
    }
    throw Error(std::string(refusal::kDamaged) + ": the TIFF picture's data cannot be decoded" +
                (message.empty() ? std::string() : " (" + quotedInput(message) + ")"));
}

[[noreturn]] void unknownCompression(int compression) {
    throw Error(std::string(refusal::kUnsupportedKind) +
                ": the TIFF picture's compression (number " + std::to_string(compression) +
                ") is not one the program reads");
}

std::string colourModelName(int photometric) {
    switch (photometric) {
        case PHOTOMETRIC_MINISWHITE:
            return "grey, white at zero";
        case PHOTOMETRIC_MINISBLACK:
            return "grey";
        case PHOTOMETRIC_RGB:
            return "RGB";
        case PHOTOMETRIC_PALETTE:
            return "palette";
        case PHOTOMETRIC_MASK:
            return "transparency mask";
        case PHOTOMETRIC_SEPARATED:
            return "separated inks";
        case PHOTOMETRIC_YCBCR:
            return "YCbCr";
        case PHOTOMETRIC_CIELAB:
        case PHOTOMETRIC_ICCLAB:
        case PHOTOMETRIC_ITULAB:
            return "L*a*b*";
        case PHOTOMETRIC_LOGL:
        case PHOTOMETRIC_LOGLUV:
            return "logarithmic light";
        default:
            return "colour model " + std::to_string(photometric);
    }
}

// A picture libtiff's RGBA interface does not convert, in the reader's words: `why` is
// libtiff's reason.
[[noreturn]] void unconvertible(const TiffLibrary& lib, TIFF* tif, const char* why) {
    std::uint16_t bits = 1;
    std::uint16_t samples = 1;
    std::uint16_t format = SAMPLEFORMAT_UINT;
    std::uint16_t compression = COMPRESSION_NONE;
    std::uint16_t photometric = 0xFFFF;
    lib.getFieldDefaulted(tif, TIFFTAG_BITSPERSAMPLE, &bits);
    lib.getFieldDefaulted(tif, TIFFTAG_SAMPLESPERPIXEL, &samples);
    lib.getFieldDefaulted(tif, TIFFTAG_SAMPLEFORMAT, &format);
    lib.getFieldDefaulted(tif, TIFFTAG_COMPRESSION, &compression);
    lib.getField(tif, TIFFTAG_PHOTOMETRIC, &photometric);
    const std::string reason = why;
    if (mentions(reason, {"not configured"})) {
        unknownCompression(compression);
    }
    if (format == SAMPLEFORMAT_IEEEFP) {
        throw Error(std::string(refusal::kUnsupportedDepth) + ": floating-point samples of " +
                    std::to_string(bits) + " bits in a TIFF picture");
    }
    const std::string colours =
        photometric == 0xFFFF ? std::string("unnamed colours") : colourModelName(photometric);
    const std::string perPixel =
        std::to_string(samples) + (samples == 1 ? " sample a pixel" : " samples a pixel");
    if (mentions(reason, {"-bit", "bits/"}) ||
        (reason == "Sorry, can not handle image" && bits != 8)) {
        throw Error(std::string(refusal::kUnsupportedDepth) + ": " + std::to_string(bits) +
                    " bits per sample in a TIFF picture of " + colours + " with " + perPixel);
    }
    throw Error(std::string(refusal::kUnsupportedKind) + ": a TIFF picture of " + colours +
                " with " + perPixel);
}

// ---- libtiff's structures, released whatever happens ----

struct OpenOptions {
    const TiffLibrary& lib;
    TIFFOpenOptions* options;
    ~OpenOptions() { lib.openOptionsFree(options); }
};

struct OpenFile {
    const TiffLibrary& lib;
    TIFF* tif;
    ~OpenFile() {
        if (tif != nullptr) {
            lib.close(tif);
        }
    }
};

struct RgbaImage {
    const TiffLibrary& lib;
    TIFFRGBAImage image{};  // all null until begun: ending it is then harmless
    ~RgbaImage() { lib.rgbaImageEnd(&image); }
};

// ---- Placing the pixels ----

// One of libtiff's pixels (red, green, blue and alpha from the lowest byte up) as blue,
// green and red bytes; colours not yet multiplied by their alpha are laid over black as
// Qt premultiplies them.
inline void putPixel(std::uint8_t* out, std::uint32_t abgr, bool premultiply) {
    if (premultiply) {
        const QRgb laid = qPremultiply(qRgba(int(TIFFGetR(abgr)), int(TIFFGetG(abgr)),
                                             int(TIFFGetB(abgr)), int(TIFFGetA(abgr))));
        out[0] = std::uint8_t(qBlue(laid));
        out[1] = std::uint8_t(qGreen(laid));
        out[2] = std::uint8_t(qRed(laid));
        return;
    }
    out[0] = std::uint8_t(TIFFGetB(abgr));
    out[1] = std::uint8_t(TIFFGetG(abgr));
    out[2] = std::uint8_t(TIFFGetR(abgr));
}

// Row `y` of the picture as stored (`width` pixels of `height` rows) into the raster,
// each pixel where the turn puts it.
void placeRow(const std::uint32_t* in, int y, int width, int height, const Orientation& turn,
              bool premultiply, Raster& out) {
    const int turnedY = turn.flip ? height - 1 - y : y;
    if (!turn.quarter) {
        std::uint8_t* row = out.row(turnedY);
        for (int x = 0; x < width; ++x) {
            const int turnedX = turn.mirror ? width - 1 - x : x;
            putPixel(row + std::size_t(turnedX) * 3, in[x], premultiply);
        }
        return;
    }
    // Turned a quarter clockwise, row y becomes column height - 1 - y.
    const std::size_t column = std::size_t(height - 1 - turnedY) * 3;
    for (int x = 0; x < width; ++x) {
        const int turnedX = turn.mirror ? width - 1 - x : x;
        putPixel(out.row(turnedX) + column, in[x], premultiply);
    }
}

// How many rows libtiff fills at a time: whole strips or rows of tiles (each is decoded
// once), as many as make about kBandBytes of pixels; a strip far larger than that is
// read in eight parts or fewer (libtiff decodes it from its start for each).
int bandRows(const TiffLibrary& lib, TIFF* tif, int width, int height) {
    std::uint32_t unit = 0;
    if (lib.isTiled(tif) != 0) {
        if (lib.getField(tif, TIFFTAG_TILELENGTH, &unit) == 0) {
            unit = 0;
        }
    } else {
        lib.getFieldDefaulted(tif, TIFFTAG_ROWSPERSTRIP, &unit);
    }
    const std::size_t rows = std::clamp<std::size_t>(unit, 1, std::size_t(height));
    const std::size_t rowBytes = std::size_t(width) * 4;
    const std::size_t wanted = std::max<std::size_t>(1, kBandBytes / rowBytes);
    std::size_t band = 0;
    if (rows <= wanted) {
        band = rows * (wanted / rows);
    } else if (rows * rowBytes <= 8 * kBandBytes) {
        band = rows;
    } else {
        // Parts of a multiple of 16 rows start where subsampled colours do.
        band = (std::max(wanted, (rows + 7) / 8) + 15) / 16 * 16;
    }
    return int(std::min(band, std::size_t(height)));
}

}  // namespace

Raster decodeTiff(const ByteSource& source, const WorkMonitor& monitor) {
    const TiffLibrary* library = tiffLibrary();
    if (library == nullptr) {
        throw Error(std::string(refusal::kUnsupportedKind) +
                    ": TIFF pictures cannot be read without libtiff (" PLIMOR_TIFF_LIBRARY ")");
    }
    const TiffLibrary& lib = *library;
    TiffMessages messages;
    TiffSource in;
    in.source = &source;
    const OpenOptions options{lib, lib.openOptionsAlloc()};
    if (options.options == nullptr) {
        throw std::bad_alloc();
    }
    lib.openOptionsSetMaxSingleMemAlloc(options.options, tmsize_t(kMaxAllocation));
    lib.openOptionsSetErrorHandler(options.options, &onError, &messages);
    lib.openOptionsSetWarningHandler(options.options, &onWarning, &messages);
    // libtiff 4.5.0 refuses an uncompressed tile it read into a buffer of its own, which it
    // makes a multiple of 1024 bytes; one of exactly a tile's size keeps it from that. The
    // buffer outlives the file.
    std::vector<std::uint8_t> tileBuffer;
    // Read only, never mapped; the first directory is read on opening.
    const OpenFile file{
        lib, lib.clientOpen("TIFF picture", "rm", &in, readBytes, writeBytes, seekTo, closeSource,
                            sizeOf, mapNothing, unmapNothing, options.options)};
    if (file.tif == nullptr) {
        failed(in, messages);
    }
    std::uint16_t compression = COMPRESSION_NONE;
    lib.getFieldDefaulted(file.tif, TIFFTAG_COMPRESSION, &compression);
    if (lib.isCodecConfigured(compression) == 0) {
        unknownCompression(compression);
    }
    if (lib.isTiled(file.tif) != 0 && compression == COMPRESSION_NONE) {
        const tmsize_t size = lib.tileSize(file.tif);
        if (size <= 0 || std::uint64_t(size) > kMaxAllocation) {
            throw Error(std::string(refusal::kDamaged) +
                        ": the TIFF picture's tiles are of an impossible size");
        }
        tileBuffer.resize(std::size_t(size));
        if (lib.readBufferSetup(file.tif, tileBuffer.data(), size) == 0) {
            failed(in, messages);
        }
    }
    char why[1024] = {};
    if (lib.rgbaImageOK(file.tif, why) == 0) {
        unconvertible(lib, file.tif, why);
    }
    RgbaImage rgba{lib};
    TIFFRGBAImage& image = rgba.image;
    if (lib.rgbaImageBegin(&image, file.tif, 1, why) == 0) {
        unconvertible(lib, file.tif, why);
    }
    if (image.width == 0 || image.height == 0 || image.width > 65535 || image.height > 65535 ||
        std::int64_t(image.width) * image.height > kMaxPicturePixels) {
        throw Error(std::string(refusal::kTooLarge) +
                    ": the TIFF picture's size is beyond the program's limit");
    }
    const int width = int(image.width);
    const int height = int(image.height);
    // The rows as stored: the turn is the program's own, below.
    // TIFF orientations are numbered as Exif ones.
    const Orientation turn = Orientation::fromTag(image.orientation);
    image.req_orientation = image.orientation;
    // Colours are laid over black multiplied by their alpha. libtiff multiplies those of
    // RGB pictures of unassociated alpha itself, not those of grey ones; those of
    // associated alpha are so already. An extra sample of no stated meaning is taken for
    // unassociated alpha, as Qt takes it (libtiff takes it for associated alpha).
    std::uint16_t extraCount = 0;
    std::uint16_t* extraKinds = nullptr;
    lib.getFieldDefaulted(file.tif, TIFFTAG_EXTRASAMPLES, &extraCount, &extraKinds);
    const bool unstated =
        extraCount > 0 && extraKinds != nullptr && extraKinds[0] == EXTRASAMPLE_UNSPECIFIED;
    const bool premultiply =
        (image.alpha == EXTRASAMPLE_ASSOCALPHA && unstated) ||
        (image.alpha == EXTRASAMPLE_UNASSALPHA && image.photometric != PHOTOMETRIC_RGB);
    monitor.check();
    Raster picture =
        turn.quarter ? Raster::unfilled(height, width, 24) : Raster::unfilled(width, height, 24);
    // The padding at each row's end stays zero.
    const std::size_t used = std::size_t(picture.width()) * 3;
    for (int y = 0; y < picture.height(); ++y) {
        std::memset(picture.row(y) + used, 0, picture.stride() - used);
    }
    const int band = bandRows(lib, file.tif, width, height);
    std::vector<std::uint32_t> pixels(std::size_t(width) * std::size_t(band));
    for (int first = 0; first < height; first += band) {
        const int rows = std::min(band, height - first);
        image.row_offset = first;
        if (lib.rgbaImageGet(&image, pixels.data(), image.width, std::uint32_t(rows)) == 0 ||
            messages.endedEarly()) {
            failed(in, messages);
        }
        for (int i = 0; i < rows; ++i) {
            placeRow(pixels.data() + std::size_t(i) * std::size_t(width), first + i, width, height,
                     turn, premultiply, picture);
        }
        monitor.progress(double(first + rows) / height);
    }
    return picture;
}

}  // namespace plimor
