// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Reading run-length compressed bitmaps, the limits that keep a hostile file from
// exhausting memory, and the messages for damaged files.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "image/Bmp.h"
#include "image/Error.h"
#include "tests/skin/BmpBuilder.h"
#include "tests/skin/TestRasters.h"

namespace plimor {
namespace {

using namespace test;
using Bytes = std::vector<std::uint8_t>;

// The message decodeBmp throws, or "" when it decodes.
std::string decodeError(const Bytes& bytes) {
    try {
        (void)decodeBmp(bytes);
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

// ---------------------------------------------------------------------------------
// Run-length compressed files

// RLE8, bottom row first: runs, an odd absolute run with its pad byte, a run clipped at
// the right edge, an early end of line, a delta and the end of the bitmap. Skipped
// pixels are black, which palette entry 0 (grey here) is not.
TEST(BmpRle, EightBitStream) {
    BmpBuilder f;
    f.width = 6;
    f.height = 4;
    f.depth = 8;
    f.compression = 1;
    f.colorsUsed = 5;
    f.palette = {kGrey, kWhite, kRed, kGreen, kBlue};
    f.pixels = {
        3, 2, 0, 3, 1, 3, 4, 0, 0, 0,  // bottom row: 3 red, absolute white green blue; EOL
        8, 3, 0, 0,                    // 8 green, clipped to 6; EOL
        2, 1, 0, 2, 3, 1,              // 2 white; delta 3 right, 1 up
        1, 0, 3, 2,                    // 1 grey; 3 red, all past the edge
        0, 1,                          // end of bitmap
        5, 4, 0, 0,                    // ignored
    };
    const Raster image = decodeBmp(f.bytes());
    ASSERT_EQ(image.depth(), 24);
    const Color K = kBlack;
    EXPECT_EQ(rowOf(image, 3), (std::vector<Color>{kRed, kRed, kRed, kWhite, kGreen, kBlue}));
    EXPECT_EQ(rowOf(image, 2), std::vector<Color>(6, kGreen));
    EXPECT_EQ(rowOf(image, 1), (std::vector<Color>{kWhite, kWhite, K, K, K, K}));
    EXPECT_EQ(rowOf(image, 0), (std::vector<Color>{K, K, K, K, K, kGrey}));
    EXPECT_TRUE(image.palette().empty());
    EXPECT_TRUE(paddingIsZero(image));
    EXPECT_EQ(decodeBmp(encodeBmp(image)), image);
}

// The run-length reader stores whole patterns of pixels past a run's end where the row
// has room: every stream, at every width, must still give what a plain reading of it
// gives, pixel by pixel, padding zero. Streams of random runs, absolute runs, ends of line
// and deltas, with runs that end at or past the right edge.
TEST(BmpRle, EightBitStreamsAgreeWithAPlainReading) {
    std::uint32_t seed = 99;
    const auto next = [&seed] {
        seed ^= seed << 13;
        seed ^= seed >> 17;
        seed ^= seed << 5;
        return seed;
    };
    std::vector<Color> palette;
    for (int i = 0; i < 200; ++i) {
        palette.push_back(makeColor(i, 255 - i, (i * 7) & 255));
    }
    for (const int width : {1, 2, 3, 5, 15, 16, 17, 31, 47, 48, 49, 64, 100}) {
        for (int round = 0; round < 20; ++round) {
            const int height = 1 + int(next() % 6);
            Bytes stream;
            // The plain reading, built alongside: bottom row first, black where skipped.
            std::vector<std::vector<Color>> rows(std::size_t(height),
                                                 std::vector<Color>(std::size_t(width), kBlack));
            int x = 0;
            int y = 0;
            const auto put = [&](int index) {
                if (x < width && y < height) {
                    rows[std::size_t(y)][std::size_t(x)] =
                        std::size_t(index) < palette.size() ? palette[std::size_t(index)] : kBlack;
                }
                ++x;
            };
            while (y < height && stream.size() < 4000) {
                const std::uint32_t r = next();
                switch (r % 5) {
                    case 0:
                    case 1: {  // a run, often reaching the right edge
                        const int n = 1 + int((r >> 8) % std::uint32_t(width + 20));
                        const int index = int((r >> 16) % 220);
                        stream.insert(stream.end(),
                                      {std::uint8_t(std::min(n, 255)), std::uint8_t(index)});
                        for (int i = 0; i < std::min(n, 255) && x < width; ++i) {
                            put(index);
                        }
                        x = std::min(x, width);
                        break;
                    }
                    case 2: {  // an absolute run
                        const int n = 3 + int((r >> 8) % 40);
                        stream.insert(stream.end(), {0, std::uint8_t(n)});
                        for (int i = 0; i < n; ++i) {
                            const int index = int(next() % 220);
                            stream.push_back(std::uint8_t(index));
                            if (x < width) {
                                put(index);
                            }
                        }
                        x = std::min(x, width);
                        if (n % 2 == 1) {
                            stream.push_back(0);
                        }
                        break;
                    }
                    case 3:  // end of line
                        stream.insert(stream.end(), {0, 0});
                        x = 0;
                        ++y;
                        break;
                    default: {  // a delta
                        const int dx = int((r >> 8) % 4);
                        const int dy = int((r >> 12) % 2);
                        stream.insert(stream.end(), {0, 2, std::uint8_t(dx), std::uint8_t(dy)});
                        if (dy > 0) {
                            y += dy;
                        }
                        x = std::min(x + dx, width);
                        break;
                    }
                }
            }
            stream.insert(stream.end(), {0, 1});
            BmpBuilder f;
            f.width = width;
            f.height = height;
            f.depth = 8;
            f.compression = 1;
            f.palette = palette;
            f.colorsUsed = std::uint32_t(palette.size());
            f.pixels = stream;
            SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + ", round " +
                         std::to_string(round));
            const Raster image = decodeBmp(f.bytes());
            ASSERT_EQ(image.width(), width);
            for (int row = 0; row < height; ++row) {
                ASSERT_EQ(rowOf(image, height - 1 - row), rows[std::size_t(row)]) << row;
            }
            ASSERT_TRUE(paddingIsZero(image));
        }
    }
}

// RLE4: alternating nibbles in runs, an odd absolute run (its pad nibble is not a
// pixel), clipping, and a stream that ends without an end-of-bitmap code.
TEST(BmpRle, FourBitStream) {
    BmpBuilder f;
    f.width = 7;
    f.height = 2;
    f.depth = 4;
    f.compression = 2;
    f.colorsUsed = 4;
    f.palette = {kGrey, kWhite, kRed, kGreen};
    f.pixels = {
        5, 0x12, 0,    3,    0x30, 0x10,
        0, 0,                          // bottom: W R W R W, absolute G grey (W clipped); EOL
        0, 5,    0x12, 0x31, 0x20, 0,  // top: absolute W R G W R
    };
    const Raster image = decodeBmp(f.bytes());
    EXPECT_EQ(rowOf(image, 1),
              (std::vector<Color>{kWhite, kRed, kWhite, kRed, kWhite, kGreen, kGrey}));
    EXPECT_EQ(rowOf(image, 0),
              (std::vector<Color>{kWhite, kRed, kGreen, kWhite, kRed, kBlack, kBlack}));
    EXPECT_TRUE(paddingIsZero(image));
}

TEST(BmpRle, DataPastTheImageOrTheStreamEndsTheImage) {
    BmpBuilder f;
    f.width = 2;
    f.height = 2;
    f.depth = 8;
    f.compression = 1;
    f.colorsUsed = 2;
    f.palette = {kGrey, kWhite};
    // A delta up past the top, then more data; an index beyond the palette.
    f.pixels = {1, 9, 1, 1, 0, 2, 0, 200, 2, 1};
    const Raster image = decodeBmp(f.bytes());
    EXPECT_EQ(rowOf(image, 1), (std::vector<Color>{kBlack, kWhite}));
    EXPECT_EQ(rowOf(image, 0), (std::vector<Color>{kBlack, kBlack}));
    EXPECT_TRUE(paddingIsZero(image));
    // Cut inside an absolute run, inside a delta, and after a lone byte.
    for (const Bytes& stream : {Bytes{0, 9, 1, 1}, Bytes{0, 2, 1}, Bytes{2, 1, 0}}) {
        f.pixels = stream;
        const Raster cut = decodeBmp(f.bytes());
        EXPECT_EQ(cut.width(), 2);
        EXPECT_TRUE(paddingIsZero(cut));
        EXPECT_EQ(cut.pixel(0, 0), kBlack);
    }
    f.pixels = {0, 9, 1};  // absolute run of 9 with one byte present
    EXPECT_EQ(rowOf(decodeBmp(f.bytes()), 1), (std::vector<Color>{kWhite, kBlack}));
}

// ---------------------------------------------------------------------------------
// Limits: what a picture may cost

// A picture above 64 megapixels is refused whatever its kind, and run-length data must
// be able to paint what it claims (128 pixels a byte) once the image is larger than
// 1024 x 1024; the bombs (17 KB for 65536 x 128, 525 KB for 65536 x 4096) are
// refused from their headers, before any pixel is allocated.
TEST(BmpLimits, PixelLimitAndRunLengthExpansion) {
    struct Case {
        const char* what;
        Bytes bytes;
        std::string expected;  // part of the message, or "" when it decodes
    };
    BmpBuilder over;
    over.width = 8193;
    over.height = 8192;
    BmpBuilder side;
    side.width = 65537;
    const Case cases[] = {
        {"17 KB claiming 65536 x 128", test::rleFile(65536, 128, 17 * 1024),
         "far too short for a 65536 x 128 image"},
        {"RLE4, 17 KB claiming 65536 x 128", test::rleFile(65536, 128, 17 * 1024, 4),
         "far too short"},
        {"525 KB claiming 65536 x 4096", test::rleFile(65536, 4096, 525 * 1024),
         "size 65536 x 4096 is too large"},
        {"uncompressed header above the limit", over.bytes(), "size 8193 x 8192 is too large"},
        {"a side above 65536", side.bytes(), "size 65537 x 1 is too large"},
        {"one byte short of 128 pixels a byte", test::rleFile(4096, 2048, 65535), "far too short"},
        {"1025 x 1024 from an end of bitmap", test::rleFile(1025, 1024, 2), "far too short"},
        {"1024 x 1024 from an end of bitmap", test::rleFile(1024, 1024, 2), ""},
        {"128 pixels a byte", test::rleFile(4096, 2048, 65536), ""},
        {"RLE4 at 128 pixels a byte", test::rleFile(4096, 2048, 65536, 4), ""},
    };
    for (const Case& c : cases) {
        const std::string message = decodeError(c.bytes);
        if (c.expected.empty()) {
            EXPECT_EQ(message, "") << c.what;
        } else {
            EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
        }
    }
    // The largest picture there may be: 8192 x 8192, here from a stream that paints it.
    const Raster largest = decodeBmp(test::rleFile(8192, 8192, 8192 * 8192 / 128));
    EXPECT_EQ(largest.width() * std::int64_t(largest.height()), kMaxPicturePixels);
    EXPECT_EQ(largest.pixel(0, 8191), makeColor(200, 40, 90));
}

// ---------------------------------------------------------------------------------
// Damaged files

TEST(BmpMessages, FileHeaderProblemsUseTheStandardMessages) {
    struct Case {
        Bytes bytes;
        std::string message;
    };
    Bytes thirteen(13, 0);
    thirteen[0] = 'B';
    thirteen[1] = 'M';
    Bytes notBm = BmpBuilder().bytes();
    notBm[1] = 'X';
    Bytes lowerCase = BmpBuilder().bytes();
    lowerCase[0] = 'b';
    lowerCase[1] = 'm';
    const Case cases[] = {
        {{'B'}, "Stream read error"},
        {thirteen, "Stream read error"},
        {Bytes(13, 'x'), "Stream read error"},
        {notBm, "Bitmap image is not valid"},
        {lowerCase, "Bitmap image is not valid"},
        {Bytes(14, 0), "Bitmap image is not valid"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decodeError(c.bytes), c.message) << c.bytes.size() << " bytes";
    }
}

// Every other kind of damage has a message that says what is wrong.
TEST(BmpMessages, DamageIsNamed) {
    struct Case {
        const char* what;
        std::function<void(BmpBuilder&)> damage;
        std::string expected;  // part of the message
    };
    const Case cases[] = {
        {"header size 66", [](BmpBuilder& f) { f.headerSize = 66; }, "header size of 66 bytes"},
        {"header size 20", [](BmpBuilder& f) { f.headerSize = 20; }, "header size of 20 bytes"},
        {"2 bits", [](BmpBuilder& f) { f.depth = 2; }, "depth of 2 bits per pixel"},
        {"64 bits", [](BmpBuilder& f) { f.depth = 64; }, "depth of 64 bits per pixel"},
        {"30000 bits", [](BmpBuilder& f) { f.depth = 30000; }, "depth of 30000 bits"},
        {"JPEG",
         [](BmpBuilder& f) {
             f.headerSize = 124;
             f.depth = 0;
             f.compression = 4;
         },
         "embedded JPEG images are not supported"},
        {"PNG",
         [](BmpBuilder& f) {
             f.depth = 0;
             f.compression = 5;
         },
         "embedded PNG images are not supported"},
        {"OS/2 Huffman",
         [](BmpBuilder& f) {
             f.headerSize = 64;
             f.depth = 1;
             f.compression = 3;
         },
         "Huffman"},
        {"OS/2 RLE24",
         [](BmpBuilder& f) {
             f.headerSize = 64;
             f.compression = 4;
         },
         "24-bit run-length compression is not supported"},
        {"compression 9", [](BmpBuilder& f) { f.compression = 9; }, "unknown compression"},
        {"huge",
         [](BmpBuilder& f) {
             f.width = 3000000;
             f.height = 2000000;
         },
         "size 3000000 x 2000000 is too large"},
        {"most negative height", [](BmpBuilder& f) { f.height = INT_MIN; }, "too large"},
        {"negative width", [](BmpBuilder& f) { f.width = -127; }, "invalid image size -127 x 1"},
        {"zero width", [](BmpBuilder& f) { f.width = 0; }, "invalid image size 0 x 1"},
        {"zero height", [](BmpBuilder& f) { f.height = 0; }, "invalid image size 1 x 0"},
        {"planes", [](BmpBuilder& f) { f.planes = 3; }, "planes is 3, not 1"},
        {"RLE8 at 4 bits",
         [](BmpBuilder& f) {
             f.depth = 4;
             f.compression = 1;
         },
         "8-bit run-length compression with 4 bits per pixel"},
        {"RLE4 at 8 bits",
         [](BmpBuilder& f) {
             f.depth = 8;
             f.compression = 2;
         },
         "4-bit run-length compression with 8 bits per pixel"},
        {"RLE top-down",
         [](BmpBuilder& f) {
             f.depth = 8;
             f.height = -1;
             f.compression = 1;
         },
         "cannot be stored top-down"},
        {"masks at 24 bits", [](BmpBuilder& f) { f.compression = 3; },
         "colour masks with 24 bits per pixel"},
        {"masks cut off",
         [](BmpBuilder& f) {
             f.depth = 16;
             f.compression = 3;
             f.masks = {0xF800, 0x07E0};
             f.pixels.clear();
         },
         "ends inside the colour masks"},
        {"pixels cut short",
         [](BmpBuilder& f) {
             f.height = 3;
             f.pixels.resize(8);
         },
         "pixel data is cut short"},
        {"no pixels", [](BmpBuilder& f) { f.pixels.clear(); }, "pixel data is cut short"},
        {"RLE far too short",
         [](BmpBuilder& f) {
             f.width = 4000;
             f.height = 4000;
             f.depth = 8;
             f.compression = 1;
             f.pixels = {0, 1};
         },
         "far too short for a 4000 x 4000 image"},
    };
    for (const Case& c : cases) {
        BmpBuilder f;
        f.pixels = {1, 2, 3, 0};
        c.damage(f);
        const std::string message = decodeError(f.bytes());
        EXPECT_EQ(message.rfind("Cannot read bitmap: ", 0), 0u) << c.what << ": " << message;
        EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
    }
}

TEST(BmpMessages, FileEndingInsideTheInformationHeader) {
    const Bytes whole = BmpBuilder().bytes();
    for (std::size_t size = 14; size < 54; ++size) {
        const Bytes cut(whole.begin(), whole.begin() + std::ptrdiff_t(size));
        EXPECT_EQ(decodeError(cut),
                  "Cannot read bitmap: the file ends inside the information header")
            << size;
    }
}

// Any prefix of a sound file either decodes or fails with our message; none crashes or
// reads past the end (the sanitizer build checks the latter).
TEST(BmpMessages, EveryPrefixOfSoundFilesFailsCleanly) {
    std::vector<Bytes> files;
    for (const int depth : test::kDepths) {
        Raster image = patterned(5, 3, depth);
        files.push_back(encodeBmp(image));
        image.setHeader(HeaderKind::Core);
        files.push_back(encodeBmp(image));
    }
    BmpBuilder rle;
    rle.width = 4;
    rle.height = 2;
    rle.depth = 8;
    rle.compression = 1;
    rle.palette = {kRed, kGreen};
    rle.colorsUsed = 2;
    rle.pixels = {2, 1, 0, 3, 1, 0, 1, 0, 0, 0, 4, 1, 0, 1};
    files.push_back(rle.bytes());
    for (const Bytes& file : files) {
        for (std::size_t size = 0; size <= file.size(); ++size) {
            const Bytes cut(file.begin(), file.begin() + std::ptrdiff_t(size));
            try {
                (void)decodeBmp(cut);
            } catch (const Error&) {
            }
        }
    }
}

}  // namespace
}  // namespace plimor
