// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The picture entry point against hostile files: the format taken from the contents, never
// the name; headers checked before any data is decoded (sizes, depths, scans, data far too
// short for the size claimed, files cut short); pictures of every depth read within their
// own size; transparent and turned pictures; messages in plain words that name the file;
// the libraries' own messages kept off standard error; progress and cancelling.

#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>
#include <unistd.h>
#include <zlib.h>

#include <QBuffer>
#include <QByteArray>
#include <QFloat16>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QtEndian>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/picture/PictureReader.h"
#include "image/Bmp.h"
#include "image/Error.h"
#include "image/PictureHeader.h"
#include "tests/common/PictureFiles.h"
#include "tests/common/TempFolder.h"

namespace plimor {
namespace {

namespace fs = std::filesystem;

using test::TempFolder;

// Opening the stream empties a file that is already there, so loops that use one name over and
// over always read the bytes written last.
std::string write(const std::string& path, const QByteArray& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.constData(), bytes.size());
    return path;
}

QByteArray bytesOf(const std::vector<std::uint8_t>& v) {
    return QByteArray(reinterpret_cast<const char*>(v.data()), qsizetype(v.size()));
}

// The message a read fails with ("" when it reads).
std::string failureOf(const std::string& path) {
    // An exception of another type is not caught here and fails the test that called. An Error
    // must also carry the path of the picture, so each test that goes through this function checks
    // that as well.
    try {
        (void)readMainPicture(path);
    } catch (const Error& e) {
        EXPECT_EQ(e.file(), path);
        return e.what();
    }
    return "";
}

// A picture whose pixels tell places apart (in 256 colours, so that a GIF holds it).
Raster pattern(int width, int height) {
    // The colours repeat every 16 pixels both ways, which makes 16 x 16 = 256 of them. Pixel (17,
    // 3) has red 1 x 16 + 8 = 24 and green 3 x 16 + 4 = 52.
    Raster r(width, height, 24);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            r.setPixel(x, y, makeColor((x % 16) * 16 + 8, (y % 16) * 16 + 4, 100));
        }
    }
    return r;
}

QByteArray encoded(const QImage& image, const char* format, int quality = 100,
                   bool progressive = false,
                   QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone) {
    // Tests that use a lossy format compare with another decoding of these same bytes and not with
    // the image given, since encoding may already have changed its pixels.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    writer.setTransformation(turn);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

// A 24-bit raster of a QImage, read plainly (the reference), transparent pixels laid over
// black.
Raster plainRaster(const QImage& image) {
    // Premultiplying scales each colour by its alpha, which is what laying it over black comes to.
    // The format is then renamed without touching the pixels, as both are 32 bits wide with the
    // colours in the same places; a second conversion would divide the alpha out again. A colour
    // of (200, 100, 50) with alpha 128 becomes (100, 50, 25).
    QImage rgb = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                               : QImage::Format_RGB32);
    rgb.reinterpretAsFormat(QImage::Format_RGB32);
    Raster r(rgb.width(), rgb.height(), 24);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            r.setPixel(x, y, makeColor(qRed(c), qGreen(c), qBlue(c)));
        }
    }
    return r;
}

// A picture that cannot be read throws out of here and fails the test, so callers need no check of
// their own.
Raster readRaster(const std::string& path) {
    return std::move(readMainPicture(path)).take();
}

// A BMP whose run-length data (a few bytes) claims a picture of 8192 x 8192 pixels: Qt's
// own reader fills the rest in silently.
std::vector<std::uint8_t> rleBomb() {
    // A file header of 14 bytes, an information header of 40 and two palette entries of 4 bytes
    // each: the pixel data starts at byte 62.
    std::vector<std::uint8_t> file(14 + 40 + 8, 0);
    // The least significant byte goes first, as in every BMP field: 8192, which is 0x2000, is
    // stored as 00 20 00 00.
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            file[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
        }
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(10, 14 + 40 + 8);
    put32(14, 40);
    // 8192 x 8192 is 67,108,864 pixels, while the finished file has 66 bytes.
    put32(18, 8192);
    put32(22, 8192);
    file[26] = 1;
    file[28] = 8;
    put32(30, 1);  // RLE8
    put32(46, 2);  // two colours
    for (const std::uint8_t b : {0x00, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0x00}) {
        file[54 + (file.size() - 54 - 8)] = b;  // (the table is the last 8 bytes)
    }
    file[54] = 0x00;
    // Palette entries take four bytes, so the second one begins at 58. It is made white, while the
    // first stays black.
    file[58] = 0xFF;
    file[59] = 0xFF;
    file[60] = 0xFF;
    // The run gives 255 pixels of colour 1, and 00 01 then ends the bitmap. All the other pixels
    // the header claims are never given.
    const std::uint8_t stream[] = {0xFF, 1, 0x00, 0x01};  // a run, then the end
    file.insert(file.end(), std::begin(stream), std::end(stream));
    return file;
}

// A progressive JPEG with one of its scans repeated: every copy is a pass over the picture.
QByteArray jpegWithScans(const QByteArray& progressive, int copies) {
    // The first scan: from its SOS marker to the next marker that is not a restart.
    const auto* p = reinterpret_cast<const std::uint8_t*>(progressive.constData());
    qsizetype sos = -1;
    // The search starts behind the two bytes of the start-of-image marker.
    for (qsizetype i = 2; i + 1 < progressive.size(); ++i) {
        if (p[i] == 0xFF && p[i + 1] == 0xDA) {
            sos = i;
            break;
        }
    }
    EXPECT_GE(sos, 0);
    // The length behind the marker counts its own two bytes but not the marker, so this lands on
    // the first byte of compressed data.
    qsizetype end = sos + 2 + qFromBigEndian<quint16>(p + sos + 2);
    // Inside compressed data an FF byte is followed by 00, and restart markers D0 to D7 belong to
    // the scan. Any other byte after FF begins the next segment and so ends the scan.
    while (end + 1 < progressive.size() &&
           !(p[end] == 0xFF && p[end + 1] != 0 && (p[end + 1] < 0xD0 || p[end + 1] > 0xD7))) {
        ++end;
    }
    const QByteArray scan = progressive.mid(sos, end - sos);
    // The copies go directly behind the original scan, ahead of any new tables, so each one is
    // decoded with the Huffman tables its original used. The result has as many scans as before
    // plus the copies.
    QByteArray out = progressive.left(end);
    for (int i = 0; i < copies; ++i) {
        out += scan;
    }
    out += progressive.mid(end);
    return out;
}

// The picture with its size as the header gives it changed to width x height.
QByteArray claimingSize(const QByteArray& bytes, const std::string& format, int width, int height) {
    // The bytes are a copy, and data() makes it separate before the first write, so the caller's
    // picture keeps its true size.
    QByteArray b = bytes;
    auto* p = reinterpret_cast<uchar*>(b.data());
    if (format == "png") {
        // In a PNG the width lies at byte 16 and the height at 20. The checksum at 29 covers the
        // chunk's type and its 13 bytes of data, 17 bytes from byte 12, and is computed anew so
        // that the false size is the only thing wrong with the header.
        qToBigEndian<quint32>(quint32(width), p + 16);
        qToBigEndian<quint32>(quint32(height), p + 20);
        qToBigEndian<quint32>(quint32(crc32(0, p + 12, 17)), p + 29);
    } else if (format == "jpg") {
        for (qsizetype i = 2; i + 9 < b.size(); ++i) {
            // C0 to C2 are the frame headers of baseline, extended and progressive pictures.
            // Behind the marker come two bytes of length and one of sample depth, then the height
            // at 5 and, after it, the width at 7.
            if (p[i] == 0xFF && p[i + 1] >= 0xC0 && p[i + 1] <= 0xC2) {
                qToBigEndian<quint16>(quint16(height), p + i + 5);
                qToBigEndian<quint16>(quint16(width), p + i + 7);
                break;
            }
        }
    } else if (format == "gif") {
        // A GIF gives its size twice, for the screen and for the image, and both are changed so
        // that they agree. The image descriptor is expected right behind 13 bytes of header and a
        // colour table of 256 entries, at 13 + 768 = 781; a GIF with a smaller table or an
        // extension block in between would be written to in the wrong place.
        qToLittleEndian<quint16>(quint16(width), p + 6);
        qToLittleEndian<quint16>(quint16(height), p + 8);
        const qsizetype descriptor = 13 + 256 * 3;
        qToLittleEndian<quint16>(quint16(width), p + descriptor + 5);
        qToLittleEndian<quint16>(quint16(height), p + descriptor + 7);
    }
    return b;
}

TEST(PictureReader, TheContentsDecideTheFormatNotTheName) {
    TempFolder folder;
    const Raster picture = pattern(40, 30);
    const QImage image = plimor_test::qimageOf(picture);
    const struct {
        QByteArray bytes;
        const char* name;
    } cases[] = {
        {encoded(image, "png"), "png-named.jpg"},
        {encoded(image, "jpeg"), "jpeg-named.png"},
        {plimor_test::encodeGif(picture), "gif-named.webp"},
        {encoded(image, "webp"), "webp-named.tiff"},
        {encoded(image, "tiff"), "tiff-named.gif"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Raster read = readRaster(write(folder / c.name, c.bytes));
        // The reference is loaded without a format hint, so Qt too has to go by the contents.
        QImage reference;
        ASSERT_TRUE(reference.loadFromData(c.bytes));
        EXPECT_EQ(read, plainRaster(reference));
    }
    // A bitmap under another name is read by the program's own codec, its depth kept.
    Raster paletted(30, 20, 8);
    // The palette has to be there before the pixels are set, as each pixel is given as a colour
    // that must be found in it.
    paletted.setPalette({kBlack, makeColor(200, 10, 10), makeColor(10, 200, 10)});
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            paletted.setPixel(x, y, paletted.palette()[std::size_t((x + y) % 3)]);
        }
    }
    const std::string bitmap = write(folder / "bitmap.png", bytesOf(encodeBmp(paletted)));
    const Raster read = readRaster(bitmap);
    // An 8-bit bitmap keeps its palette, while the pictures of the other formats come out in 24
    // bits.
    EXPECT_EQ(read.depth(), 8);
    EXPECT_EQ(read, paletted);
}

TEST(PictureReader, ABitmapUnderAnotherNameMeetsTheCodecsLimits) {
    TempFolder folder;
    for (const char* name : {"bomb.png", "bomb.jpg", "bomb.gif", "bomb.webp", "bomb.tif"}) {
        SCOPED_TRACE(name);
        const std::string path = write(folder / name, bytesOf(rleBomb()));
        const std::string message = failureOf(path);
        // Had the reader gone by the name, another format's decoder would have refused the file
        // with other words, or Qt would have filled in the pixels that are not there and no error
        // would have come at all.
        EXPECT_EQ(message.rfind("Cannot read picture " + path + ": truncated: ", 0), 0u) << message;
    }
}

TEST(PictureReader, OnlyTheFormatsTheProgramReadsReachADecoder) {
    TempFolder folder;
    const QImage image = plimor_test::qimageOf(pattern(16, 16));
    // Formats Qt reads but the program does not hand it, and plain junk.
    const struct {
        QByteArray bytes;
        const char* name;
    } cases[] = {
        {encoded(image, "ico"), "icon.png"},
        {encoded(image, "xpm"), "pixmap.jpg"},
        {encoded(image, "ppm"), "portable.gif"},
        {QByteArray("Dear reader, this is no picture at all."), "letter.webp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = write(folder / c.name, c.bytes);
        // The message is compared whole here, as it holds no detail that depends on a library or
        // on the file apart from its path.
        EXPECT_EQ(failureOf(path), "Cannot read picture " + path +
                                       ": not a picture: its contents are none of the formats "
                                       "the program reads (BMP, PNG, JPEG, GIF, WebP, TIFF)");
    }
    // An empty file has a reason of its own and is not called a file of an unknown format.
    const std::string empty = write(folder / "empty.png", QByteArray());
    EXPECT_EQ(failureOf(empty), "Cannot read picture " + empty + ": the file is empty");
}

TEST(PictureReader, AJpegOfThousandsOfScansIsRefusedBeforeItIsDecoded) {
    TempFolder folder;
    const QByteArray progressive =
        encoded(plimor_test::qimageOf(pattern(64, 48)), "jpeg", 90, true);
    // As cameras and editors write it, a progressive JPEG reads.
    EXPECT_EQ(failureOf(write(folder / "progressive.jpg", progressive)), "");
    // The 80 copies come on top of the scans the encoder wrote and must together stay within the
    // limit of 100. With 8600 the file is far past it, though it stays small and each of its scans
    // is well formed.
    EXPECT_EQ(failureOf(write(folder / "ninety.jpg", jpegWithScans(progressive, 80))), "");
    const std::string bomb = write(folder / "bomb.jpg", jpegWithScans(progressive, 8600));
    EXPECT_EQ(failureOf(bomb),
              "Cannot read picture " + bomb +
                  ": too costly to decode: the JPEG picture has more than 100 scans, far more "
                  "than any camera or editor writes, and each one is a pass over the whole "
                  "picture");
}

TEST(PictureReader, HeadersThatClaimMoreThanTheDataHoldsAreRefused) {
    TempFolder folder;
    const Raster picture = pattern(64, 48);
    const QImage image = plimor_test::qimageOf(picture);
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        // A few kilobytes claiming 8192 x 8192 pixels.
        {"large.png", claimingSize(encoded(image, "png"), "png", 8192, 8192), "truncated: "},
        {"large.jpg", claimingSize(encoded(image, "jpeg"), "jpg", 8192, 8192), "truncated: "},
        {"large.gif", claimingSize(plimor_test::encodeGif(picture), "gif", 8192, 8192),
         "truncated: "},
        // Beyond the limit, in every format.
        {"huge.png", plimor_test::hugeHeader(encoded(image, "png"), "png"), "too large: "},
        {"huge.jpg", plimor_test::hugeHeader(encoded(image, "jpeg"), "jpg"), "too large: "},
        {"huge.gif", plimor_test::hugeHeader(plimor_test::encodeGif(picture), "gif"),
         "too large: "},
        {"huge.webp", plimor_test::hugeHeader(encoded(image, "webp"), "webp"), "too large: "},
        {"huge.tiff", plimor_test::hugeHeader(encoded(image, "tiff"), "tiff"), "too large: "},
        // Cut short, in every format.
        {"cut.png", plimor_test::truncated(encoded(image, "png")), "truncated: "},
        {"cut.jpg", plimor_test::truncated(encoded(image, "jpeg")), "truncated: "},
        {"cut.gif", plimor_test::truncated(plimor_test::encodeGif(picture)), "truncated: "},
        {"cut.webp", plimor_test::truncated(encoded(image, "webp")), "truncated: "},
        {"cut.tiff", plimor_test::truncated(encoded(image, "tiff")), "truncated: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = write(folder / c.name, c.bytes);
        const std::string message = failureOf(path);
        EXPECT_EQ(message.rfind("Cannot read picture " + path + ": " + c.reason, 0), 0u) << message;
        // Messages are one line each, even where a library's own text goes into them.
        EXPECT_EQ(message.find('\n'), std::string::npos);
    }
}

TEST(PictureReader, DepthsTheProgramDoesNotReadAreSaidToBeUnsupported) {
    TempFolder folder;
    QByteArray jpeg = encoded(plimor_test::qimageOf(pattern(16, 16)), "jpeg");
    // The precision byte follows the marker and the two bytes of length, so it is at offset 4.
    // Only this claim changes; the samples behind it are still coded in 8 bits, so the refusal
    // rests on the header.
    for (qsizetype i = 2; i + 4 < jpeg.size(); ++i) {
        if (uchar(jpeg[i]) == 0xFF && uchar(jpeg[i + 1]) == 0xC0) {
            jpeg[i + 4] = char(12);  // 12 bits per sample
            break;
        }
    }
    const std::string path = write(folder / "twelve.jpg", jpeg);
    EXPECT_EQ(failureOf(path),
              "Cannot read picture " + path +
                  ": unsupported depth: 12 bits per sample in a JPEG picture (only 8 are read)");
}

// A 16-bit PNG of width x height, every pixel (r, g, b) in 16 bits, compressed row by row.
QByteArray png16(int width, int height, quint16 r, quint16 g, quint16 b, bool alpha = false,
                 quint16 a = 0xFFFF) {
    // The length is given because the signature is a run of bytes and not text to be measured.
    QByteArray out("\x89PNG\r\n\x1a\n", 8);
    // A chunk's length counts only its data, but its checksum covers the type and the data
    // together. That is why the two are joined first and the length is written on its own.
    const auto chunk = [&out](const char* type, const QByteArray& data) {
        QByteArray c(type, 4);
        c += data;
        uchar length[4];
        qToBigEndian<quint32>(quint32(data.size()), length);
        out.append(reinterpret_cast<const char*>(length), 4);
        out += c;
        uchar crc[4];
        qToBigEndian<quint32>(
            quint32(crc32(0, reinterpret_cast<const Bytef*>(c.constData()), uInt(c.size()))), crc);
        out.append(reinterpret_cast<const char*>(crc), 4);
    };
    QByteArray header(13, 0);
    qToBigEndian<quint32>(quint32(width), header.data());
    qToBigEndian<quint32>(quint32(height), header.data() + 4);
    // Byte 8 is the depth and byte 9 the colour type, 6 with alpha and 2 without. The three bytes
    // after them stay zero: the usual compression and filters, and no interlacing.
    header[8] = 16;
    header[9] = char(alpha ? 6 : 2);
    chunk("IHDR", header);
    const int channels = alpha ? 4 : 3;
    // Each row begins with a filter byte, left at 0 for no filter. Behind it come two bytes per
    // channel, so red of pixel 1 without alpha lies at 1 + (1 x 3 + 0) x 2 = 7.
    QByteArray row(1 + width * channels * 2, 0);
    for (int x = 0; x < width; ++x) {
        const quint16 values[4] = {r, g, b, a};
        for (int c = 0; c < channels; ++c) {
            qToBigEndian<quint16>(values[c], row.data() + 1 + (x * channels + c) * 2);
        }
    }
    z_stream z{};
    deflateInit(&z, 1);
    QByteArray data;
    std::vector<Bytef> buffer(1 << 16);
    // One row is built once and fed to the compressor for every line, so the picture is never held
    // whole: at 6144 x 6144 that would be 6144 x 36,865 bytes, about 226 million. The extra round
    // after the last row gives no input and only finishes the stream.
    for (int y = 0; y <= height; ++y) {
        const bool last = y == height;
        z.next_in = last ? nullptr : reinterpret_cast<Bytef*>(row.data());
        z.avail_in = last ? 0 : uInt(row.size());
        // An output buffer that came back full may mean that more is waiting, so deflate is called
        // again until it leaves room.
        do {
            z.next_out = buffer.data();
            z.avail_out = uInt(buffer.size());
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            data.append(reinterpret_cast<const char*>(buffer.data()),
                        qsizetype(buffer.size() - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    chunk("IDAT", data);
    chunk("IEND", QByteArray());
    return out;
}

TEST(PictureReader, SixteenBitPicturesAreReadAtAnySizeWithinTheLimit) {
    TempFolder folder;
    // 36 megapixels: Qt would decode them at eight bytes a pixel, past its allocation limit.
    const std::string large =
        write(folder / "large16.png", png16(6144, 6144, 0x1234, 0x8080, 0xFFFF));
    const Raster read = readRaster(large);
    ASSERT_EQ(read.width(), 6144);
    ASSERT_EQ(read.height(), 6144);
    EXPECT_EQ(read.depth(), 24);
    EXPECT_EQ(read.pixel(0, 0), makeColor(0x12, 0x80, 0xFF));
    // The last pixel shows that every row was decoded, and not only the first ones.
    EXPECT_EQ(read.pixel(6143, 6143), makeColor(0x12, 0x80, 0xFF));
    // 16-bit TIFF (Qt's reader) and PNG with alpha, small.
    QImage deep(40, 30, QImage::Format_RGBX64);
    deep.fill(QColor::fromRgba64(0x1234, 0x8080, 0xFFFF));
    const Raster tiff = readRaster(write(folder / "deep.tiff", encoded(deep, "tiff")));
    EXPECT_EQ(tiff.pixel(39, 29), makeColor(0x12, 0x80, 0xFF));
    const Raster halfSeen =
        readRaster(write(folder / "alpha16.png", png16(8, 8, 0xFFFF, 0x8000, 0, true, 0x8000)));
    // Alpha 0x8000 is half of the range, so full red comes out as 0x80 and green at 0x8000 is
    // halved to 0x4000, of which the upper byte is 0x40.
    EXPECT_EQ(halfSeen.pixel(3, 3), makeColor(0x80, 0x40, 0));
}

TEST(PictureReader, TransparentPixelsAreLaidOverBlackInEveryFormat) {
    TempFolder folder;
    QImage image(20, 10, QImage::Format_ARGB32);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 20; ++x) {
            // Three upright bands: opaque up to column 9, half transparent from 10 to 14, fully
            // transparent from 15. The colour is the same throughout, so whatever shows in the
            // last band would be a colour that should have been hidden.
            image.setPixel(x, y, qRgba(200, 100, 50, x < 10 ? 255 : (x < 15 ? 128 : 0)));
        }
    }
    // The half transparent band becomes (100, 50, 25), as 200 x 128 / 255 is about 100.
    const QRgb half = qPremultiply(qRgba(200, 100, 50, 128));
    for (const char* format : {"png", "webp", "tiff"}) {
        SCOPED_TRACE(format);
        const Raster read =
            readRaster(write(folder / (std::string("alpha.") + format), encoded(image, format)));
        EXPECT_EQ(read.pixel(2, 2), makeColor(200, 100, 50));
        EXPECT_EQ(read.pixel(12, 2), makeColor(qRed(half), qGreen(half), qBlue(half)));
        EXPECT_EQ(read.pixel(17, 2), kBlack);
    }
}

// The same picture as an interlaced PNG, written with libpng.
QByteArray interlacedPng(const QImage& image) {
    QByteArray out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng hands the encoded bytes to this callback, which finds the byte array again through
    // the pointer registered with it. There is nothing to flush, so the second callback is null.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            static_cast<QByteArray*>(png_get_io_ptr(p))
                ->append(reinterpret_cast<const char*>(data), qsizetype(n));
        },
        nullptr);
    png_set_IHDR(png, info, png_uint_32(image.width()), png_uint_32(image.height()), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_ADAM7, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    // RGBA8888 is defined by the order of its bytes, the one libpng expects. The ARGB32 formats
    // are machine words, and their bytes would come out in another order.
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    std::vector<png_bytep> rows;
    for (int y = 0; y < rgba.height(); ++y) {
        // libpng keeps only these pointers, so the image and the list of rows must stay alive
        // until png_write_png returns. The cast is needed because its interface takes rows that
        // are not const.
        rows.push_back(const_cast<png_bytep>(rgba.constScanLine(y)));
    }
    png_set_rows(png, info, rows.data());
    // This one call writes the header, the seven interlacing passes and the end of the file.
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

TEST(PictureReader, InterlacedPngsAreReadWhole) {
    TempFolder folder;
    // The small sizes leave some of the seven passes empty: the second pass starts at column 4, so
    // a picture 3 wide has nothing in it, and a single pixel is in the first pass alone.
    for (const auto& [width, height] : {std::pair{37, 23}, {1, 1}, {3, 9}, {64, 5}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        QImage image =
            plimor_test::qimageOf(pattern(width, height)).convertToFormat(QImage::Format_ARGB32);
        // One pixel that is partly transparent makes the reader blend over black in an interlaced
        // picture too. Its channels of 100 at alpha 100 come out as 39.
        image.setPixel(0, 0, qRgba(100, 100, 100, 100));
        const Raster read = readRaster(write(folder / "interlaced.png", interlacedPng(image)));
        EXPECT_EQ(read, plainRaster(image));
    }
}

TEST(PictureReader, PicturesAreTurnedAsTheirOrientationSays) {
    TempFolder folder;
    const QImage image = plimor_test::qimageOf(pattern(24, 16));
    using T = QImageIOHandler::Transformation;
    for (const T turn :
         {T::TransformationRotate90, T::TransformationRotate180, T::TransformationRotate270,
          T::TransformationMirror, T::TransformationFlipAndRotate90}) {
        SCOPED_TRACE(int(turn));
        for (const char* format : {"jpeg", "tiff"}) {
            SCOPED_TRACE(format);
            // The reference decodes these same bytes, so what a lossy format did to the colours
            // cancels out and only a wrong turn can show.
            const QByteArray bytes = encoded(image, format, 100, false, turn);
            QBuffer buffer;
            buffer.setData(bytes);
            QImageReader reference(&buffer);
            reference.setAutoTransform(true);
            const Raster expected = plainRaster(reference.read());
            const Raster read =
                readRaster(write(folder / (std::string("turned.") + format), bytes));
            EXPECT_EQ(read, expected);
            // Fitted, the turned picture is what is fitted.
            const MainPicture picture = readMainPicture(folder / (std::string("turned.") + format));
            // A quarter turn makes the 24 x 16 picture 16 wide, so a width taken from the header
            // before turning would be caught here.
            EXPECT_EQ(picture.width(), expected.width());
        }
    }
}

// Runs f with standard error going to a file; what was written there.
template <typename F>
std::string standardErrorOf(F&& f) {
    // Text still waiting in the buffer belongs to the real standard error and has to go there
    // before the descriptor is changed.
    std::fflush(stderr);
    // mkstemp writes the name it chose over the six X, so this must be an array and not a pointer
    // to a literal.
    char name[] = "/tmp/plimor-stderr-XXXXXX";
    const int file = ::mkstemp(name);
    // The descriptor itself is redirected, since C libraries write to stderr directly and would
    // pass by any change made to the C++ streams. The copy kept here is what leads back to the
    // real one.
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file, STDERR_FILENO);
    f();
    // The buffer is emptied while the descriptor still leads to the file. Done after switching
    // back, the captured text would end up on the real standard error and the test would miss it.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    // The file is opened a second time to be read from its start, as the first descriptor shares
    // its position with the writing and stands at the end.
    std::ifstream in(name, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ::close(file);
    ::unlink(name);
    return text;
}

// A PNG chunk of any type.
QByteArray pngChunk(const char* type, const QByteArray& data) {
    // Type and data are joined first because the checksum runs over both, while the length ahead
    // of them counts the data alone.
    QByteArray c(type, 4);
    c += data;
    QByteArray out(4, 0);
    qToBigEndian<quint32>(quint32(data.size()), out.data());
    out += c;
    QByteArray crc(4, 0);
    qToBigEndian<quint32>(
        quint32(crc32(0, reinterpret_cast<const Bytef*>(c.constData()), uInt(c.size()))),
        crc.data());
    return out + crc;
}

TEST(PictureReader, TheLibrariesOwnMessagesStayOffStandardError) {
    TempFolder folder;
    const QImage image = plimor_test::qimageOf(pattern(32, 16));
    // A PNG with a colour profile whose name steers a terminal and whose data is broken.
    QByteArray png = encoded(image, "png");
    // Byte 33 is just behind the header chunk: 8 bytes of signature, then 4 of length, 4 of type,
    // 13 of data and 4 of checksum. A colour profile has to come before the image data.
    png.insert(33, pngChunk("iCCP", QByteArray("\x1b]0;owned\x07\x1b[2J\0\0", 14) +
                                        QByteArray("no profile at all")));
    // A JPEG with stray bytes before a marker, and one with a broken colour profile.
    const QByteArray plain = encoded(image, "jpeg");
    QByteArray junk = plain;
    // The bytes go in ahead of the first scan's marker, where a decoder looking for the next
    // marker has to skip them.
    junk.insert(junk.indexOf("\xFF\xDA"), QByteArray("\x1b[31mjunk"));
    QByteArray icc("ICC_PROFILE\0\x01\x01", 14);
    icc += QByteArray("\0\0\0\xC8", 4) + QByteArray(200, '\x1b');
    QByteArray app2("\xFF\xE2", 2);
    // The segment's length is stored high byte first and counts its own two bytes. Here 14 + 4 +
    // 200 = 218 bytes of content give 220, written as 00 DC.
    app2 += char((icc.size() + 2) >> 8);
    app2 += char((icc.size() + 2) & 0xFF);
    QByteArray profiled = plain;
    // Position 2 is behind the start-of-image marker, which must stay first.
    profiled.insert(2, app2 + icc);
    // A TIFF whose directory holds a tag no one knows (libtiff warns of it).
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    // Each row is a tag, its type (3 for 16 bits, 4 for 32) and its value, in rising order of tags
    // as TIFF asks. They describe 4 x 2 pixels of three 8-bit samples in one strip, hence the 24
    // bytes under tag 279. The 0 of tag 273, the strip's offset, is replaced when the entries are
    // written.
    const quint16 tags[][3] = {{256, 3, 4}, {257, 3, 2}, {258, 3, 8}, {259, 3, 1},  {262, 3, 2},
                               {273, 4, 0}, {277, 3, 3}, {278, 3, 2}, {279, 4, 24}, {65000, 3, 7}};
    const int count = int(std::size(tags));
    // The pixels follow the header (8), the entry count (2), ten entries of 12 bytes and the four
    // bytes that would lead to a next directory: 8 + 2 + 120 + 4 = 134.
    const quint32 data = 8 + 2 + 12 * quint32(count) + 4;
    tiff += char(count);
    tiff += char(0);
    for (const auto& tag : tags) {
        QByteArray entry(12, 0);
        qToLittleEndian<quint16>(tag[0], entry.data());
        qToLittleEndian<quint16>(tag[1], entry.data() + 2);
        qToLittleEndian<quint32>(1, entry.data() + 4);
        // The value is written as 32 bits even for a 16-bit type: in little-endian order the low
        // half comes first, where a 16-bit value is looked for, and the rest is the zero padding.
        qToLittleEndian<quint32>(tag[0] == 273 ? data : tag[2], entry.data() + 8);
        tiff += entry;
    }
    tiff += QByteArray(4, 0);
    tiff += QByteArray(24, char(120));
    const std::string err = standardErrorOf([&] {
        for (const auto& [name, bytes] : {std::pair{"profile.png", png},
                                          {"junk.jpg", junk},
                                          {"profile.jpg", profiled},
                                          {"tag.tiff", tiff}}) {
            const std::string path = write(folder / name, bytes);
            // Each picture must still be read without an error, so what is kept quiet here are
            // warnings about parts the picture can do without.
            EXPECT_EQ(failureOf(path), "") << name;
        }
    });
    EXPECT_EQ(err, "");
}

TEST(PictureReader, ReadingReportsItsProgressAndStopsWhenAsked) {
    TempFolder folder;
    const QImage image = plimor_test::qimageOf(pattern(300, 200));
    for (const char* format : {"png", "jpeg", "tiff", "bmp"}) {
        SCOPED_TRACE(format);
        const std::string path =
            std::string(format) == "bmp"
                ? write(folder / "picture.bmp", bytesOf(encodeBmp(pattern(300, 200))))
                : write(folder / (std::string("picture.") + format), encoded(image, format));
        std::vector<double> reports;
        std::atomic<bool> stop{false};
        const MainPicture read = readMainPicture(
            path, WorkMonitor([&](double done) { reports.push_back(done); }, &stop));
        // The last report is looked at below, so the list must not be empty.
        ASSERT_FALSE(reports.empty());
        EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
        EXPECT_LE(reports.back(), 1.0);
        EXPECT_EQ(read.width(), 300);
        // Asked to stop at its first report, it stops.
        EXPECT_THROW((void)readMainPicture(path, WorkMonitor([&](double) { stop = true; }, &stop)),
                     WorkCancelled);
        // The cancelled read leaves the flag set, and the next monitor looks at the same one;
        // without this the fit would stop before its first report and prove nothing about it.
        stop = false;
        // Fitting too.
        const MainPicture picture = readMainPicture(path);
        // The inner read has no monitor, so the cancellation can only come from the fitting.
        EXPECT_THROW((void)fitMainPicture(readMainPicture(path), FitChoice{FitMode::Inside, {}},
                                          WorkMonitor([&](double) { stop = true; }, &stop)),
                     WorkCancelled);
        stop = false;
        const Raster fitted = fitMainPicture(readMainPicture(path), FitChoice{FitMode::Inside, {}});
        EXPECT_EQ(fitted.width(), kMainPictureWidth);
    }
}

// ---- TIFF pictures, read by libtiff a band of rows at a time ----

// How a TIFF written by libtiff itself is laid out (for what Qt's writer does not make).
struct TiffLayout {
    // The tests set these fields with designated initialisers, which must follow the order of
    // declaration. Moving a field would stop calls such as the one giving tile before compression
    // from compiling.
    int photometric = PHOTOMETRIC_RGB;
    int bits = 8;
    // No extra sample is -1 and not 0, because 0 is EXTRASAMPLE_UNSPECIFIED, a kind that one of
    // the tests writes.
    int alpha = -1;  // the extra sample's kind (EXTRASAMPLE_...), or none
    int orientation = ORIENTATION_TOPLEFT;
    int rowsPerStrip = 4;
    // TIFF wants tile sides that are multiples of 16. When this is set, rowsPerStrip is not used.
    int tile = 0;  // square tiles of this side instead of strips
    bool planar = false;
    int compression = COMPRESSION_NONE;
    bool floatingPoint = false;
};

// A picture as its samples: sample s (red, green, blue or grey, then alpha) of (x, y),
// from 0 to 65535.
struct TiffPicture {
    int width = 0;
    int height = 0;
    // Samples are computed when asked for, so a large picture costs no memory before it is
    // written, and a test can ask again for the exact value that went into the file.
    std::function<quint16(int x, int y, int s)> sample;
};

TiffPicture tiffPattern(int width, int height) {
    // The factors make neighbouring pixels differ strongly and the channels differ from each
    // other, so swapped rows, columns or channels show. Sample 0 of (1, 0) is 2909, of (0, 1) only
    // 13. The alpha goes in five steps: on row 0 it climbs from 0 at column 0 to 65532 at column
    // 4, then starts again.
    return {width, height, [](int x, int y, int s) {
                switch (s) {
                    case 0:
                        return quint16((x * 2909 + y * 13) & 0xFFFF);
                    case 1:
                        return quint16((y * 4099 + x * 7) & 0xFFFF);
                    case 2:
                        return quint16(((x ^ y) * 771) & 0xFFFF);
                    default:
                        return quint16(((x + 2 * y) % 5) * 0x3FFF + 0x00F0 * (y % 2));
                }
            }};
}

// The picture written by libtiff in the layout, as the file's bytes.
QByteArray libtiffWritten(const TiffPicture& picture, const TiffLayout& l,
                          const std::string& path) {
    // The file at the path is written over by each call, so one scratch name serves all layouts;
    // what counts is the bytes returned.
    TIFF* tif = TIFFOpen(path.c_str(), "w");
    EXPECT_NE(tif, nullptr);
    const bool colour = l.photometric != PHOTOMETRIC_MINISBLACK &&
                        l.photometric != PHOTOMETRIC_MINISWHITE &&
                        l.photometric != PHOTOMETRIC_PALETTE && l.photometric != PHOTOMETRIC_MASK;
    // Three samples for colour and one for grey, a palette index or a mask, and one more for
    // alpha: grey with alpha has 2, RGB with alpha 4.
    const int samples = (colour ? 3 : 1) + (l.alpha >= 0 ? 1 : 0);
    // TIFFSetField takes a variable argument list and trusts the types it is given, so widths and
    // lengths are cast to the 32 bits that libtiff reads for them.
    TIFFSetField(tif, TIFFTAG_IMAGEWIDTH, std::uint32_t(picture.width));
    TIFFSetField(tif, TIFFTAG_IMAGELENGTH, std::uint32_t(picture.height));
    TIFFSetField(tif, TIFFTAG_BITSPERSAMPLE, std::uint16_t(l.bits));
    TIFFSetField(tif, TIFFTAG_SAMPLESPERPIXEL, std::uint16_t(samples));
    TIFFSetField(tif, TIFFTAG_PLANARCONFIG, l.planar ? PLANARCONFIG_SEPARATE : PLANARCONFIG_CONTIG);
    TIFFSetField(tif, TIFFTAG_ORIENTATION, std::uint16_t(l.orientation));
    // The compression is set before the JPEG settings below, since libtiff knows those tags only
    // once the JPEG codec is chosen.
    TIFFSetField(tif, TIFFTAG_COMPRESSION, std::uint16_t(l.compression));
    if (l.compression == COMPRESSION_JPEG) {
        // RGB given, YCbCr written.
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_YCBCR);
        TIFFSetField(tif, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
        TIFFSetField(tif, TIFFTAG_JPEGQUALITY, 90);
    } else {
        TIFFSetField(tif, TIFFTAG_PHOTOMETRIC, std::uint16_t(l.photometric));
    }
    if (l.floatingPoint) {
        TIFFSetField(tif, TIFFTAG_SAMPLEFORMAT, SAMPLEFORMAT_IEEEFP);
    }
    if (l.alpha >= 0) {
        const std::uint16_t kind = std::uint16_t(l.alpha);
        TIFFSetField(tif, TIFFTAG_EXTRASAMPLES, 1, &kind);
    }
    std::vector<std::uint16_t> red, green, blue;
    if (l.photometric == PHOTOMETRIC_PALETTE) {
        // libtiff reads as many entries from each of the three arrays as the depth has values, 16
        // for 4 bits. Red then runs evenly from 0 to 15 x 0x1111 = 0xFFFF, while green falls and
        // blue goes round in threes, so that no two indices look alike.
        for (int i = 0; i < 1 << l.bits; ++i) {
            red.push_back(std::uint16_t(i * 0x1111 % 0x10000));
            green.push_back(std::uint16_t(0xFFFF - i * 0x0F0F % 0x10000));
            blue.push_back(std::uint16_t(i % 3 * 0x7FFF));
        }
        TIFFSetField(tif, TIFFTAG_COLORMAP, red.data(), green.data(), blue.data());
    }
    if (l.tile > 0) {
        TIFFSetField(tif, TIFFTAG_TILEWIDTH, std::uint32_t(l.tile));
        TIFFSetField(tif, TIFFTAG_TILELENGTH, std::uint32_t(l.tile));
    } else {
        TIFFSetField(tif, TIFFTAG_ROWSPERSTRIP, std::uint32_t(l.rowsPerStrip));
    }
    // Stored in planes, each sample is written as a picture of its own with one value per pixel;
    // otherwise there is one pass with all samples of a pixel side by side.
    const int planes = l.planar ? samples : 1;
    const int perPixel = l.planar ? 1 : samples;
    // The samples of pixel (x, y) of a plane, the column-th of its row of a strip or
    // tile; outside the picture (in a tile) zero. Samples of less than 8 bits are packed
    // from each byte's highest bits down.
    const auto put = [&](std::vector<std::uint8_t>& out, int x, int y, int column, int plane) {
        for (int i = 0; i < perPixel; ++i) {
            const int s = l.planar ? plane : i;
            quint16 v = x < picture.width && y < picture.height ? picture.sample(x, y, s) : 0;
            if (l.floatingPoint) {
                // The 16-bit sample is mapped to 0 to 1 and turned into a half float, whose bits
                // are then put in place of the integer. The code below writes them like any 16-bit
                // value.
                const qfloat16 half(float(v) / 65535.0f);
                std::memcpy(&v, &half, 2);
            }
            if (l.bits == 16) {
                out.push_back(std::uint8_t(v & 0xFF));  // in the machine's order
                out.push_back(std::uint8_t(v >> 8));
            } else if (l.bits < 8) {
                // n counts the samples from the start of the row. With 4 bits and one sample,
                // column 2 opens a new byte and takes its upper half (shift 4), and column 3 the
                // lower (shift 0). As column begins at 0 in each row, every row starts on a fresh
                // byte, as TIFF requires.
                const int n = column * perPixel + i;
                const int perByte = 8 / l.bits;
                if (n % perByte == 0) {
                    out.push_back(0);
                }
                const int shift = 8 - l.bits * (n % perByte + 1);
                // The highest bits of the 16-bit sample are kept: at 4 bits v is shifted down by
                // 12, so 0xABCD is stored as 0xA.
                out.back() = std::uint8_t(out.back() | ((v >> (16 - l.bits)) << shift));
            } else {
                out.push_back(std::uint8_t(v >> 8));
            }
        }
    };
    std::vector<std::uint8_t> buffer;
    for (int plane = 0; plane < planes; ++plane) {
        if (l.tile > 0) {
            // Tiles are written whole even where they reach past the picture, with zeros outside
            // it. A picture of 37 x 23 in tiles of 16 takes 3 x 2 of them.
            for (int ty = 0; ty < picture.height; ty += l.tile) {
                for (int tx = 0; tx < picture.width; tx += l.tile) {
                    buffer.clear();
                    for (int y = ty; y < ty + l.tile; ++y) {
                        for (int x = tx; x < tx + l.tile; ++x) {
                            // The column is counted from the tile's own left edge, so packed
                            // samples begin a new byte in each of its rows.
                            put(buffer, x, y, x - tx, plane);
                        }
                    }
                    EXPECT_GT(TIFFWriteTile(tif, buffer.data(), std::uint32_t(tx),
                                            std::uint32_t(ty), 0, std::uint16_t(plane)),
                              0);
                }
            }
        } else {
            // Rows go in from top to bottom, one plane after the other, as compressed strips can
            // only be written in sequence.
            for (int y = 0; y < picture.height; ++y) {
                buffer.clear();
                for (int x = 0; x < picture.width; ++x) {
                    put(buffer, x, y, x, plane);
                }
                EXPECT_EQ(
                    TIFFWriteScanline(tif, buffer.data(), std::uint32_t(y), std::uint16_t(plane)),
                    1);
            }
        }
    }
    // Closing is what writes the directory and the last strip, so the file must not be read back
    // before this.
    TIFFClose(tif);
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// The picture as Qt's TIFF reader reads it, turned as its orientation says, transparent
// pixels laid over black.
Raster qtReading(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "tiff");
    reader.setAutoTransform(true);
    // Zero lifts Qt's limit on the memory of one image, so the large pictures can be read for
    // comparison. The setting belongs to Qt as a whole and not to this reader, so it stays in
    // force afterwards.
    reader.setAllocationLimit(0);
    const QImage image = reader.read();
    EXPECT_FALSE(image.isNull()) << reader.errorString().toStdString();
    return plainRaster(image);
}

// The largest difference of one channel between two pictures of the same size.
int largestDifference(const Raster& a, const Raster& b) {
    EXPECT_EQ(a.width(), b.width());
    EXPECT_EQ(a.height(), b.height());
    if (a.width() != b.width() || a.height() != b.height()) {
        // Two channels differ by 255 at most, so 256 exceeds any tolerance a test could allow.
        // Returning here also keeps the loops from asking for pixels that one of the pictures
        // lacks.
        return 256;
    }
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const Color p = a.pixel(x, y);
            const Color q = b.pixel(x, y);
            largest =
                std::max({largest, std::abs(redOf(p) - redOf(q)), std::abs(greenOf(p) - greenOf(q)),
                          std::abs(blueOf(p) - blueOf(q))});
        }
    }
    return largest;
}

// The picture's colours (samples 0 to 2) multiplied by its alpha (sample 3) in 8 bits.
Raster laidOverBlack(const TiffPicture& picture) {
    Raster r(picture.width, picture.height, 24);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const double alpha = picture.sample(x, y, 3) / 65535.0;
            const auto laid = [&](int s) {
                // Everything is computed in floating point and rounded once. A full channel at
                // alpha 32766 gives 127.496 and so 127; a reader that rounds in stages may be one
                // off, which is why the case compared with this allows a difference of 1.
                return int(std::lround(picture.sample(x, y, s) / 65535.0 * alpha * 255));
            };
            r.setPixel(x, y, makeColor(laid(0), laid(1), laid(2)));
        }
    }
    return r;
}

// A QImage of the pattern in a format of Qt's, for Qt's writer.
QImage qtPattern(int width, int height, QImage::Format format) {
    const TiffPicture p = tiffPattern(width, height);
    // The pattern is set in 16 bits a channel and converted once at the end, so the deep formats
    // keep their full samples and the others are reduced by Qt in a single step.
    QImage image(width, height, QImage::Format_RGBA64);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixelColor(x, y,
                                QColor::fromRgba64(p.sample(x, y, 0), p.sample(x, y, 1),
                                                   p.sample(x, y, 2), p.sample(x, y, 3)));
        }
    }
    return image.convertToFormat(format);
}

TEST(PictureReader, TiffPicturesOfEveryLayoutReadAsQtReadsThem) {
    TempFolder folder;
    const std::string scratch = folder / "written.tif";
    // Neither side fits the strips or tiles used: the last strip of 4 rows holds 23 - 20 = 3, and
    // tiles of 16 reach past the right and lower edges.
    const TiffPicture small = tiffPattern(37, 23);
    // Larger than the rows libtiff fills at a time.
    const TiffPicture tall = tiffPattern(640, 1800);
    // One strip far larger than those rows: read in parts.
    const TiffPicture wide{
        4100, 2100, [](int x, int y, int) { return quint16(((x / 3 + y * 5) & 0xFF) * 257); }};
    const struct {
        const char* name;
        QByteArray bytes;
        int tolerance;          // 16-bit channels are rounded by each reader its own way
        bool qtReadsIt = true;  // else compared with the samples written, laid over black
    } cases[] = {
        // As Qt writes them.
        {"RGB", encoded(qtPattern(37, 23, QImage::Format_RGB32), "tiff"), 0},
        {"RGB and alpha", encoded(qtPattern(37, 23, QImage::Format_ARGB32), "tiff"), 0},
        {"grey", encoded(qtPattern(37, 23, QImage::Format_Grayscale8), "tiff"), 0},
        {"palette", encoded(qtPattern(37, 23, QImage::Format_Indexed8), "tiff"), 0},
        {"black and white", encoded(qtPattern(37, 23, QImage::Format_Mono), "tiff"), 0},
        {"16-bit RGB", encoded(qtPattern(37, 23, QImage::Format_RGBX64), "tiff"), 1},
        {"16-bit RGB and alpha", encoded(qtPattern(37, 23, QImage::Format_RGBA64), "tiff"), 1},
        {"16-bit grey", encoded(qtPattern(37, 23, QImage::Format_Grayscale16), "tiff"), 1},
        // As libtiff writes them.
        {"unassociated alpha", libtiffWritten(small, {.alpha = EXTRASAMPLE_UNASSALPHA}, scratch),
         0},
        {"an extra sample of no stated kind",
         libtiffWritten(small, {.alpha = EXTRASAMPLE_UNSPECIFIED}, scratch), 0},
        {"4-bit palette",
         libtiffWritten(small, {.photometric = PHOTOMETRIC_PALETTE, .bits = 4}, scratch), 0},
        {"tiled", libtiffWritten(small, {.tile = 16, .compression = COMPRESSION_LZW}, scratch), 0},
        {"planar",
         libtiffWritten(small, {.planar = true, .compression = COMPRESSION_ADOBE_DEFLATE}, scratch),
         0},
        {"tiled, planar, 16-bit, alpha",
         libtiffWritten(small,
                        {.bits = 16, .alpha = EXTRASAMPLE_UNASSALPHA, .tile = 16, .planar = true},
                        scratch),
         1, false},
        {"JPEG-compressed YCbCr",
         libtiffWritten(small, {.rowsPerStrip = 16, .compression = COMPRESSION_JPEG}, scratch), 0},
        {"16-bit floating point (Qt's to read)",
         libtiffWritten(small, {.bits = 16, .floatingPoint = true}, scratch), 0},
        {"strips in several bands",
         libtiffWritten(tall, {.rowsPerStrip = 7, .compression = COMPRESSION_LZW}, scratch), 0},
        {"tiles in several bands",
         libtiffWritten(tall, {.tile = 48, .compression = COMPRESSION_LZW}, scratch), 0},
        {"one large strip",
         libtiffWritten(wide,
                        {.photometric = PHOTOMETRIC_MINISBLACK,
                         .rowsPerStrip = 2100,
                         .compression = COMPRESSION_LZW},
                        scratch),
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = write(folder / "picture.tif", c.bytes);
        // Reading through failureOf first puts the reason for a refusal into the test's output; an
        // exception from readRaster would end the test at that case.
        ASSERT_EQ(failureOf(path), "");
        const Raster read = readRaster(path);
        EXPECT_EQ(read.depth(), 24);
        // A case that Qt does not read is compared with the samples of small, so a new case of
        // that kind has to be written from small as well.
        EXPECT_LE(largestDifference(read, c.qtReadsIt ? qtReading(c.bytes) : laidOverBlack(small)),
                  c.tolerance);
    }
}

TEST(PictureReader, TiffPicturesAreTurnedAsQtTurnsThem) {
    TempFolder folder;
    const struct {
        const char* name;
        TiffPicture picture;
        // These are the values of the orientation tag itself. From 5 on they swap width and
        // height, so the output's rows are columns of the file, which matters when only a band of
        // rows is in memory at a time.
        std::vector<int> orientations;
    } cases[] = {
        {"small", tiffPattern(24, 16), {1, 2, 3, 4, 5, 6, 7, 8}},
        // Flipped, flipped and turned, and all three, over bands of rows.
        {"in several bands", tiffPattern(1100, 1000), {3, 5, 8}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const int orientation : c.orientations) {
            SCOPED_TRACE(orientation);
            const QByteArray bytes = libtiffWritten(
                c.picture, {.orientation = orientation, .compression = COMPRESSION_LZW},
                folder / "written.tif");
            const Raster read = readRaster(write(folder / "turned.tif", bytes));
            // With 8-bit samples and compression without loss there is nothing to round, so a
            // single wrong pixel counts.
            EXPECT_EQ(largestDifference(read, qtReading(bytes)), 0);
        }
    }
}

TEST(PictureReader, GreyTiffPicturesWithAlphaAreLaidOverBlack) {
    TempFolder folder;
    const TiffPicture picture = tiffPattern(20, 10);
    for (const int kind : {EXTRASAMPLE_UNASSALPHA, EXTRASAMPLE_ASSOCALPHA}) {
        SCOPED_TRACE(kind);
        const Raster read = readRaster(
            write(folder / "grey.tif",
                  libtiffWritten(picture, {.photometric = PHOTOMETRIC_MINISBLACK, .alpha = kind},
                                 folder / "written.tif")));
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 20; ++x) {
                // The file holds the upper 8 bits of each sample, so the expected value starts
                // from the same byte.
                const int grey = picture.sample(x, y, 0) >> 8;
                // In a grey picture alpha is the second sample of a pixel, so it is sample 1 and
                // not 3. At (10, 5) the grey is 113 and the alpha 80: unassociated this is laid to
                // 35, associated it stays 113.
                const int alpha = picture.sample(x, y, 1) >> 8;
                // Associated alpha: the grey is already multiplied by it.
                const int laid = kind == EXTRASAMPLE_ASSOCALPHA
                                     ? grey
                                     : qRed(qPremultiply(qRgba(grey, grey, grey, alpha)));
                ASSERT_EQ(read.pixel(x, y), makeColor(laid, laid, laid)) << x << ", " << y;
            }
        }
    }
}

// Where the values of a tag of the first directory of a little-endian TIFF lie, and their
// size in bytes.
std::pair<std::vector<qsizetype>, int> tagValues(const QByteArray& tiff, quint16 tag) {
    // It gives back places and not values, so that a test can read an entry and also write over
    // it.
    const auto* p = reinterpret_cast<const uchar*>(tiff.constData());
    const quint32 directory = qFromLittleEndian<quint32>(p + 4);
    const quint16 entries = qFromLittleEndian<quint16>(p + directory);
    for (quint16 i = 0; i < entries; ++i) {
        const uchar* entry = p + directory + 2 + 12 * i;
        if (qFromLittleEndian<quint16>(entry) != tag) {
            continue;
        }
        // Type 3 is a 16-bit number; any other is taken as 32 bits, which suits the tags asked for
        // here.
        const int size = qFromLittleEndian<quint16>(entry + 2) == 3 ? 2 : 4;
        const quint32 count = qFromLittleEndian<quint32>(entry + 4);
        // Up to four bytes of values lie in the entry itself, at its byte 8; more lie elsewhere
        // and the entry holds their offset. The 40 rows of the picture below, 4 to a strip, make
        // 10 strips, whose offsets and byte counts do not fit in the entry, while its single
        // compression value does.
        const qsizetype first = count * quint32(size) <= 4
                                    ? qsizetype(entry + 8 - p)
                                    : qsizetype(qFromLittleEndian<quint32>(entry + 8));
        std::vector<qsizetype> at;
        for (quint32 k = 0; k < count; ++k) {
            at.push_back(first + qsizetype(k) * size);
        }
        return {at, size};
    }
    ADD_FAILURE() << "no tag " << tag;
    return {};
}

quint32 valueAt(const QByteArray& tiff, qsizetype at, int size) {
    const auto* p = reinterpret_cast<const uchar*>(tiff.constData()) + at;
    return size == 2 ? qFromLittleEndian<quint16>(p) : qFromLittleEndian<quint32>(p);
}

void setValueAt(QByteArray& tiff, qsizetype at, int size, quint32 value) {
    // data() first separates the array from any copy that shares its bytes, so a change to broken
    // or unknown does not reach the deflated picture they were copied from.
    auto* p = reinterpret_cast<uchar*>(tiff.data()) + at;
    if (size == 2) {
        qToLittleEndian<quint16>(quint16(value), p);
    } else {
        qToLittleEndian<quint32>(value, p);
    }
}

TEST(PictureReader, TiffPicturesLibtiffCannotReadAreRefusedInPlainWords) {
    TempFolder folder;
    const std::string scratch = folder / "written.tif";
    const TiffPicture picture = tiffPattern(64, 40);
    const QByteArray deflated =
        libtiffWritten(picture, {.compression = COMPRESSION_ADOBE_DEFLATE}, scratch);
    // The last strip's compressed data ends halfway (its byte count says so).
    QByteArray cut = libtiffWritten(picture, {.compression = COMPRESSION_LZW}, scratch);
    {
        const auto [at, size] = tagValues(cut, TIFFTAG_STRIPBYTECOUNTS);
        // Only the recorded length of the last strip changes. The file keeps its size and its
        // directory stays readable, and the strips before the last are whole.
        setValueAt(cut, at.back(), size, valueAt(cut, at.back(), size) / 2);
    }
    // The first strip's compressed data does not begin as deflated data does.
    QByteArray broken = deflated;
    {
        const auto [at, size] = tagValues(broken, TIFFTAG_STRIPOFFSETS);
        const qsizetype data = qsizetype(valueAt(broken, at.front(), size));
        // Deflated data opens with a byte whose lower half names the method, 8; in 0xFF it is 15,
        // so the decoder must refuse the strip at once.
        broken[data] = char(0xFF);
        broken[data + 1] = char(0xFF);
    }
    // A compression no one knows.
    QByteArray unknown = deflated;
    {
        const auto [at, size] = tagValues(unknown, TIFFTAG_COMPRESSION);
        setValueAt(unknown, at.front(), size, 65000);
    }
    const struct {
        const char* name;
        QByteArray bytes;
        // The reasons are compared as beginnings. The one for damaged data ends with the opening
        // bracket, because the words inside it are not fixed by this test.
        std::string reason;
    } cases[] = {
        {"cut.tif", cut, "truncated: the TIFF picture's data ends before its last row"},
        {"broken.tif", broken, "damaged: the TIFF picture's data cannot be decoded ("},
        {"unknown.tif", unknown,
         "unsupported kind of picture: the TIFF picture's compression (number 65000) is not one "
         "the program reads"},
        {"grey4.tif",
         libtiffWritten(
             picture,
             {.photometric = PHOTOMETRIC_MINISBLACK, .bits = 4, .alpha = EXTRASAMPLE_UNASSALPHA},
             scratch),
         "unsupported depth: 4 bits per sample in a TIFF picture of grey with 2 samples a pixel"},
        {"mask.tif", libtiffWritten(picture, {.photometric = PHOTOMETRIC_MASK, .bits = 8}, scratch),
         "unsupported kind of picture: a TIFF picture of transparency mask with 1 sample a pixel"},
    };
    // Here libtiff meets real errors and not just warnings, and what it has to say about them must
    // not reach standard error either.
    const std::string err = standardErrorOf([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            const std::string path = write(folder / c.name, c.bytes);
            const std::string message = failureOf(path);
            EXPECT_EQ(message.rfind("Cannot read picture " + path + ": " + c.reason, 0), 0u)
                << message;
            EXPECT_EQ(message.find('\n'), std::string::npos);
        }
    });
    EXPECT_EQ(err, "");
}

TEST(PictureReader, ReadingATiffStopsBetweenBandsWhenAsked) {
    TempFolder folder;
    const std::string path =
        write(folder / "tall.tif",
              libtiffWritten(tiffPattern(640, 3000), {.compression = COMPRESSION_LZW},
                             folder / "written.tif"));
    std::vector<double> reports;
    std::atomic<bool> stop{false};
    // Asked to stop once the first band of rows is in.
    const WorkMonitor monitor(
        [&](double done) {
            reports.push_back(done);
            // The flag follows the latest report, so reports up to 0.06 let the reading go on and
            // the first one above it asks for the stop.
            stop = done > 0.06;
        },
        &stop);
    EXPECT_THROW((void)readMainPicture(path, monitor), WorkCancelled);
    ASSERT_FALSE(reports.empty());
    // The last report is the one that asked for the stop or one soon after. That it lies below 1
    // shows the reading ended with rows still to come, and not only at its end.
    EXPECT_GT(reports.back(), 0.06);
    EXPECT_LT(reports.back(), 1.0);
}

}  // namespace
}  // namespace plimor
