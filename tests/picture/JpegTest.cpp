// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// JPEG pictures through the program's own libjpeg decoder: the pixels Qt's reader gives
// for every colour model, the same fitted picture whether it is held whole or fitted as its
// rows come, Exif orientations, and pictures cut short, damaged or stopped halfway.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

// jpeglib.h needs the definitions of <cstdio> first.
#include <jpeglib.h>

#include "app/picture/PictureReader.h"
#include "image/Error.h"
#include "image/Orientation.h"
#include "tests/common/PictureFiles.h"
#include "tests/common/TempFolder.h"

namespace plimor {
namespace {

namespace fs = std::filesystem;

// A file of these bytes in the folder; its path.
std::string write(const test::TempFolder& folder, const std::string& name,
                  const QByteArray& bytes) {
    // Binary mode keeps the bytes as they are on every platform. The stream closes as the function
    // ends, so the file is complete before the caller hands its path to a reader.
    const std::string path = folder / name;
    std::ofstream out(path, std::ios::binary);
    out.write(bytes.constData(), bytes.size());
    return path;
}

// A photo's light: smooth gradients, fine detail and sharp edges, in full colour.
QImage photo(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // The cells are 37 x 23 pixels in a chessboard, brighter by 40 in every other one: (0,
            // 0) gives 0 + 0, even, so 40, and (37, 0) gives 1 + 0, odd, so 0. These sides are no
            // multiples of 8, so the edges fall inside the JPEG blocks at changing places. The
            // remainders by 256 keep each channel in a byte and add a sharp jump wherever a
            // gradient wraps.
            const int edge = (x / 37 + y / 23) % 2 == 0 ? 40 : 0;
            line[x] = qRgb((x * 255 / width + edge) % 256, (y * 255 / height) ^ (x & 31),
                           (x * y / 7 + edge) % 256);
        }
    }
    return image;
}

QByteArray jpegOf(const QImage& image, bool progressive = false,
                  QImageIOHandler::Transformations turn = QImageIOHandler::TransformationNone) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(85);
    writer.setProgressiveScanWrite(progressive);
    // The turn is recorded as an Exif orientation and the pixels are stored unturned, so a reader
    // has to apply it to show the picture upright.
    writer.setTransformation(turn);
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

// A CMYK JPEG as Adobe's programs write it (libjpeg adds the Adobe marker; the channels are
// stored as given, which Adobe's programs give inverted).
QByteArray cmykJpegOf(const QImage& image) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error handler has to be in place before jpeg_create_compress, which already reports
    // through it.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With a null pointer and a size of zero libjpeg allocates the buffer itself and may move it
    // as it grows. Both values are final only after jpeg_finish_compress, and the buffer is the
    // caller's to free.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = JDIMENSION(image.width());
    info.image_height = JDIMENSION(image.height());
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    // The defaults are chosen from the input colour space, so that must be set first. They also
    // set a quality, so jpeg_set_quality has to come after them.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row(std::size_t(image.width()) * 4);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            row[std::size_t(x) * 4] = JSAMPLE(qRed(c));
            row[std::size_t(x) * 4 + 1] = JSAMPLE(qGreen(c));
            row[std::size_t(x) * 4 + 2] = JSAMPLE(qBlue(c));
            // The fourth channel runs from 255 down to 128 and repeats: (0, 0) gives 255, and (40,
            // 7) gives 255 - 127 = 128. It varies from pixel to pixel, so a reader that ignored it
            // would give other colours.
            row[std::size_t(x) * 4 + 3] = JSAMPLE(255 - (x * 3 + y) % 128);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // QByteArray copies the bytes here, so libjpeg's buffer can be freed right after.
    QByteArray bytes(reinterpret_cast<const char*>(out), qsizetype(size));
    std::free(out);
    return bytes;
}

Raster rasterOf(const QImage& decoded) {
    // Converting first lets grey pictures go through the same loop, and their raster too gets 24
    // bits.
    const QImage rgb = decoded.convertToFormat(QImage::Format_RGB32);
    Raster r(rgb.width(), rgb.height(), 24);
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            r.setPixel(x, y, makeColor(qRed(c), qGreen(c), qBlue(c)));
        }
    }
    return r;
}

// What Qt's own JPEG reader decodes, turned as the Exif data says.
Raster qtDecoded(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(true);
    return rasterOf(reader.read());
}

TEST(Jpeg, EveryColourModelReadsAsQtDecodesIt) {
    const test::TempFolder folder;
    // Neither side is a multiple of 8 (61 = 7 x 8 + 5, 43 = 5 x 8 + 3), so the last blocks of a
    // row and of a column are only partly used. The one-pixel and 17 x 3 pictures take this
    // further.
    const QImage picture = photo(61, 43);
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"baseline.jpg", jpegOf(picture)},
        {"progressive.jpg", jpegOf(picture, true)},
        {"grey.jpg", jpegOf(picture.convertToFormat(QImage::Format_Grayscale8))},
        {"grey-progressive.jpg", jpegOf(picture.convertToFormat(QImage::Format_Grayscale8), true)},
        {"cmyk.jpg", cmykJpegOf(picture)},
        {"one-pixel.jpg", jpegOf(photo(1, 1))},
        {"odd-size.jpg", jpegOf(photo(17, 3), true)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Raster read = std::move(readMainPicture(write(folder, c.name, c.bytes))).take();
        EXPECT_EQ(read.depth(), 24);
        // The comparison is exact, with no tolerance: both readers must turn the same bytes into
        // the same pixels.
        EXPECT_EQ(read, qtDecoded(c.bytes));
    }
}

// The batch tool fits a JPEG as its rows are decoded; the window holds it whole first.
// Both must give the same main picture, for every mode and frame.
TEST(Jpeg, AFittedPictureIsTheSameWhetherHeldWholeOrFittedAsItsRowsCome) {
    const test::TempFolder folder;
    // The frames below are laid out for this size. The corner frame starts at 1300 - 275 = 1025
    // and 700 - 116 = 584, so it takes the last column and row at their own size; the 28 x 12
    // frame has to be enlarged, the 550 x 232 frame is exactly twice the result, and the 1300 x
    // 548 frame spans the full width.
    const QImage picture = photo(1300, 700);
    using T = QImageIOHandler::Transformation;
    const struct {
        const char* name;
        QByteArray bytes;
        FitChoice choice;
    } cases[] = {
        {"fill.jpg", jpegOf(picture), {FitMode::Fill, defaultCrop(1300, 700)}},
        {"inside.jpg", jpegOf(picture), {FitMode::Inside, {}}},
        {"corner.jpg", jpegOf(picture), {FitMode::Fill, {1300 - 275, 700 - 116, 275, 116}}},
        {"small-frame.jpg", jpegOf(picture), {FitMode::Fill, {3, 5, 28, 12}}},
        {"tall-frame.jpg", jpegOf(picture), {FitMode::Fill, {0, 0, 1300, 548}}},
        {"progressive-fill.jpg", jpegOf(picture, true), {FitMode::Fill, {100, 200, 550, 232}}},
        {"progressive-inside.jpg", jpegOf(picture, true), {FitMode::Inside, {}}},
        {"grey-inside.jpg",
         jpegOf(picture.convertToFormat(QImage::Format_Grayscale8)),
         {FitMode::Inside, {}}},
        {"cmyk-fill.jpg", cmykJpegOf(photo(600, 400)), {FitMode::Fill, defaultCrop(600, 400)}},
        {"keep.jpg", jpegOf(photo(300, 120)), {FitMode::Keep, {}}},
        // Turned pictures are fitted upright: their width is the stored height.
        {"turned-fill.jpg",
         jpegOf(picture, false, T::TransformationRotate90),
         {FitMode::Fill, defaultCrop(700, 1300)}},
        {"turned-inside.jpg",
         jpegOf(picture, true, T::TransformationRotate270),
         {FitMode::Inside, {}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = write(folder, c.name, c.bytes);
        const MainPicture whole = readMainPicture(path);
        const int width = whole.width();
        const int height = whole.height();
        const Raster expected = fitMainPicture(readMainPicture(path), c.choice);
        // The sizes start at zero, so a reader that never asked for the choice would fail the
        // comparisons below.
        int askedWidth = 0;
        int askedHeight = 0;
        // The choice is asked for through a callback because a fitting by rows must know its frame
        // before it has the rows. The size given must be the upright one, or a frame made for a
        // turned picture would lie across it.
        const FittedPicture fitted = readFittedPicture(path, [&](int w, int h) {
            askedWidth = w;
            askedHeight = h;
            return c.choice;
        });
        EXPECT_EQ(askedWidth, width);
        EXPECT_EQ(askedHeight, height);
        EXPECT_EQ(fitted.width, width);
        EXPECT_EQ(fitted.height, height);
        EXPECT_EQ(fitted.image, expected);
    }
}

TEST(Jpeg, BrokenPicturesAreRefusedWhetherHeldWholeOrFittedByRows) {
    const test::TempFolder folder;
    const QImage picture = photo(400, 300);
    QByteArray damaged = jpegOf(picture);
    // The Huffman tables' lengths, made to claim more codes than a table can hold.
    const qsizetype table = damaged.indexOf("\xFF\xC4");
    ASSERT_GT(table, 0);
    // After the marker's two bytes come two of length and one naming the table, so the 16 counts
    // lie at 5 to 20. Set to 255 each, they claim 16 x 255 = 4080 codes, where a table holds at
    // most 256.
    for (int i = 5; i < 21; ++i) {
        damaged[table + i] = char(0xFF);
    }
    const struct {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"cut.jpg", plimor_test::truncated(jpegOf(picture)), "truncated: "},
        {"cut-progressive.jpg", plimor_test::truncated(jpegOf(picture, true)), "truncated: "},
        {"damaged.jpg", damaged, "damaged: "},
    };
    const auto fill = [](int w, int h) { return FitChoice{FitMode::Fill, defaultCrop(w, h)}; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = write(folder, c.name, c.bytes);
        for (const bool byRows : {false, true}) {
            SCOPED_TRACE(byRows ? "fitted by rows" : "held whole");
            try {
                if (byRows) {
                    (void)readFittedPicture(path, fill);
                } else {
                    (void)readMainPicture(path);
                }
                ADD_FAILURE() << "read";
            } catch (const Error& e) {
                const std::string message = e.what();
                EXPECT_EQ(e.file(), path);
                // A rfind that may only match at position 0 tests how the message begins. The
                // words after the reason are left free.
                EXPECT_EQ(message.rfind("Cannot read picture " + path + ": " + c.reason, 0), 0u)
                    << message;
                EXPECT_EQ(message.find('\n'), std::string::npos);
            }
        }
    }
}

TEST(Jpeg, AProgressivePictureReportsItsScansAndStopsWhenAsked) {
    const test::TempFolder folder;
    const std::string path = write(folder, "progressive.jpg", jpegOf(photo(900, 700), true));
    std::vector<double> reports;
    std::atomic<bool> stop{false};
    (void)readMainPicture(path, WorkMonitor([&](double done) { reports.push_back(done); }, &stop));
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    // The scans, read before the first row comes, are reported as they are read.
    EXPECT_GT(std::count_if(reports.begin(), reports.end(), [](double d) { return d < 0.5; }), 3);
    for (const double at : {0.2, 0.4, 0.8}) {
        // The flag is latched once the share is reached, so a later report cannot take the request
        // back.
        SCOPED_TRACE(at);
        // The same flag serves both ways of reading and every round. The cancelled read leaves it
        // set, so it has to be cleared before each new one.
        stop = false;
        const WorkMonitor stopping([&](double done) { stop = stop || done >= at; }, &stop);
        EXPECT_THROW((void)readMainPicture(path, stopping), WorkCancelled);
        stop = false;
        EXPECT_THROW((void)readFittedPicture(
                         path,
                         [](int, int) {
                             return FitChoice{FitMode::Inside, {}};
                         },
                         stopping),
                     WorkCancelled);
    }
}

TEST(Jpeg, ExifOrientationsAreReadAsWrittenAndOddBlocksAreUpright) {
    // "Exif\0\0", a TIFF header and a directory of one entry: the orientation tag.
    const auto exif = [](bool little, int type, int value, int entries = 1) {
        std::vector<std::uint8_t> b{'E', 'x', 'i', 'f', 0, 0};
        const auto put16 = [&](int v) {
            b.push_back(std::uint8_t(little ? v & 0xFF : v >> 8));
            b.push_back(std::uint8_t(little ? v >> 8 : v & 0xFF));
        };
        const auto put32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) {
                b.push_back(std::uint8_t(little ? v >> (8 * i) : v >> (8 * (3 - i))));
            }
        };
        b.push_back(little ? 'I' : 'M');
        b.push_back(little ? 'I' : 'M');
        put16(42);
        // The directory's offset counts from the byte order mark, not from the start of the block,
        // so 8 means right behind the TIFF header.
        put32(8);
        put16(entries);
        put16(0x0112);
        put16(type);
        put32(1);
        // A 16-bit value sits in the first two bytes of the four-byte field in either byte order,
        // with padding after it. Orientation 6 ends the block as 06 00 00 00 in little-endian
        // order and as 00 06 00 00 in big-endian; written as one 32-bit number, the second would
        // come out as 00 00 00 06.
        if (type == 3) {
            put16(value);
            put16(0);
        } else {
            put32(std::uint32_t(value));
        }
        return b;
    };
    for (int tag = 1; tag <= 8; ++tag) {
        for (const bool little : {true, false}) {
            const std::vector<std::uint8_t> block = exif(little, 3, tag);
            EXPECT_EQ(exifOrientation(block.data(), block.size()), Orientation::fromTag(tag))
                << tag << (little ? " II" : " MM");
        }
    }
    const std::vector<std::uint8_t> longValue = exif(true, 4, 6);
    EXPECT_EQ(exifOrientation(longValue.data(), longValue.size()), Orientation::fromTag(6));
    // Blocks that say nothing readable leave the picture upright.
    std::vector<std::uint8_t> manyEntries = exif(true, 3, 6, 60000);
    // The two bytes taken away are the padding behind the value, so a 6 could still be picked out.
    // The block must count as upright all the same, because its entry lacks its full twelve bytes.
    manyEntries.resize(manyEntries.size() - 2);  // the entry itself cut short
    const std::vector<std::uint8_t> odd[] = {
        {},
        {'E', 'x', 'i', 'f', 0, 0},
        exif(true, 3, 9),
        exif(true, 3, 0),
        manyEntries,
        std::vector<std::uint8_t>{'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 0xFF, 0xFF, 0xFF,
                                  0xFF},
    };
    // The list also holds an empty block, whose data pointer may be null, tags just outside the
    // range 1 to 8, and a directory offset of 0xFFFFFFFF, to which nothing can be added in 32 bits
    // without wrapping round.
    for (const auto& block : odd) {
        EXPECT_TRUE(exifOrientation(block.data(), block.size()).upright()) << block.size();
    }
}

}  // namespace
}  // namespace plimor
