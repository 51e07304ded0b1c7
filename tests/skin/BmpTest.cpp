// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The BMP reader and writer on files built field by field.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "image/Bmp.h"
#include "image/Error.h"
#include "tests/skin/BmpBuilder.h"
#include "tests/skin/TestRasters.h"

namespace plimor {
namespace {

using namespace test;
using Bytes = std::vector<std::uint8_t>;

// Puts four bytes together, lowest first: 0x36, 0, 0, 0 gives 54. The index is not checked, so the
// caller must know that at + 3 still lies in the file.
std::uint32_t le32(const Bytes& b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}
// Widened to 32 bits, so that results compare with the same unsigned literals as those of le32.
std::uint32_t le16(const Bytes& b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8;
}

// ---------------------------------------------------------------------------------
// Writing and reading back

struct RoundTripCase {
    int depth;
    HeaderKind header;
    // Empty for a plain image; the image read back must then report that it has no masks either.
    std::optional<ChannelMasks> masks;
    std::size_t paletteSize;  // 0: the full 2^depth palette
};

// Builds the test name from what varies between the cases: 16 bits with 5-6-5 masks gives
// "depth16_info_redF800". Names within a suite must differ and may hold just letters, digits and
// underscores. The red mask alone is enough while no two cases of one depth and header share it; a
// new case that does needs more in its name.
std::string caseName(const RoundTripCase& c) {
    std::string name = "depth" + std::to_string(c.depth);
    name += c.header == HeaderKind::Core ? "_core" : "_info";
    if (c.masks) {
        // Room for the eight hex digits of a 32-bit mask and the closing zero.
        char red[16];
        std::snprintf(red, sizeof red, "%X", unsigned(c.masks->red));
        name += std::string("_red") + red;
    }
    if (c.paletteSize) {
        name += "_palette" + std::to_string(c.paletteSize);
    }
    return name;
}

// Short palettes appear with both headers because each stores their length differently: the
// 40-byte header has a count field, while the 12-byte one has none, so 252 entries must be
// recovered from a pixel offset of 14 + 12 + 252 * 3 = 782.
const RoundTripCase kRoundTrips[] = {
    {1, HeaderKind::Info, {}, 0},
    {1, HeaderKind::Core, {}, 0},
    {1, HeaderKind::Info, {}, 1},
    {4, HeaderKind::Info, {}, 0},
    {4, HeaderKind::Core, {}, 0},
    {4, HeaderKind::Info, {}, 12},
    {8, HeaderKind::Info, {}, 0},
    {8, HeaderKind::Core, {}, 0},
    {8, HeaderKind::Info, {}, 5},
    {8, HeaderKind::Core, {}, 252},
    {16, HeaderKind::Info, {}, 0},
    {16, HeaderKind::Core, {}, 0},
    {16, HeaderKind::Info, ChannelMasks{0xF800, 0x07E0, 0x001F}, 0},
    {16, HeaderKind::Info, ChannelMasks{0x7C00, 0x03E0, 0x001F}, 0},
    {24, HeaderKind::Info, {}, 0},
    {24, HeaderKind::Core, {}, 0},
    {32, HeaderKind::Info, {}, 0},
    {32, HeaderKind::Core, {}, 0},
    {32, HeaderKind::Info, ChannelMasks{0xFF000000, 0x00FF0000, 0x0000FF00}, 0},
    {32, HeaderKind::Info, ChannelMasks{0x3FF00000, 0x000FFC00, 0x000003FF}, 0},
};

class RoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

// The generator names each case through caseName, so a failure shows its depth and header instead
// of an index.
INSTANTIATE_TEST_SUITE_P(Bmp, RoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return caseName(info.param); });

// Every row padding (widths 1 to 9 cover every remainder at every depth): the image
// read back equals the one written, and writing it again gives the same bytes.
TEST_P(RoundTrip, ReadBackEqualsAndRewritesTheSameBytes) {
    const RoundTripCase& c = GetParam();
    for (int width = 1; width <= 9; ++width) {
        Raster image(width, 3, c.depth);
        if (c.masks) {
            image.setMasks(*c.masks);
        }
        if (c.depth <= 8) {
            std::vector<Color> palette = test::standardPalette(c.depth);
            if (c.paletteSize) {
                // Keeps the first entries of the standard palette, so the pattern has to be drawn
                // with the few colours left.
                palette.resize(c.paletteSize);
            }
            image.setPalette(palette);
        }
        // Masks and palette are in place before this step, so the 24-bit pattern is stored in the
        // format under test. The lambda draws into the captured image and returns a copy, which is
        // then assigned back.
        image = [&] {
            const Raster pattern = patterned(width, 3, 24);
            draw(image, pattern, 0, 0);
            return image;
        }();
        image.setHeader(c.header);

        const Bytes written = encodeBmp(image);
        const Raster read = decodeBmp(written);
        EXPECT_EQ(read, image) << "width " << width;
        // Equal pixels could still be stored in different layouts; encoding the decoded image
        // again shows that header kind, palette length and masks survived as well.
        EXPECT_EQ(encodeBmp(read), written) << "width " << width;
        EXPECT_EQ(read.header(), c.header);
        EXPECT_EQ(read.hasMasks(), c.masks.has_value());
    }
}

TEST(BmpWrite, TwentyFourBitLayout) {
    Raster image(3, 2, 24);
    // The two pixels sit in opposite corners and have six different channel values, so a swapped
    // row order, a mirrored row or a wrong channel order would each show in the bytes.
    image.setPixel(0, 0, makeColor(1, 2, 3));
    image.setPixel(2, 1, makeColor(4, 5, 6));
    const Bytes b = encodeBmp(image);
    // The file header takes 14 bytes and the info header 40. Three pixels of 3 bytes make 9,
    // padded to a multiple of four: 12 for each of the two rows.
    ASSERT_EQ(b.size(), 54u + 2 * 12);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(le32(b, 2), b.size());
    EXPECT_EQ(le32(b, 10), 54u);  // pixels straight after the headers
    EXPECT_EQ(le32(b, 14), 40u);
    EXPECT_EQ(le32(b, 18), 3u);
    EXPECT_EQ(le32(b, 22), 2u);  // positive: bottom-up
    EXPECT_EQ(le16(b, 26), 1u);
    EXPECT_EQ(le16(b, 28), 24u);
    EXPECT_EQ(le32(b, 30), 0u);  // uncompressed
    // Bottom row first, blue-green-red, padded to 12 bytes.
    const Bytes bottom(b.begin() + 54, b.begin() + 66);
    const Bytes top(b.begin() + 66, b.end());
    // Pixel (2, 1) lies at bytes 6 to 8 of its row; the last three bytes are padding. Pixels that
    // were not set are black.
    EXPECT_EQ(bottom, (Bytes{0, 0, 0, 0, 0, 0, 6, 5, 4, 0, 0, 0}));
    EXPECT_EQ(top, (Bytes{3, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(BmpWrite, CoreHeaderWithThreeBytePaletteEntries) {
    Raster image(2, 1, 1);
    image.setPalette({kRed, kBlue});
    image.setHeader(HeaderKind::Core);
    image.setPixel(1, 0, kBlue);
    const Bytes b = encodeBmp(image);
    // File header, 12-byte header, two palette entries of three bytes, and one row: two pixels of
    // one bit fill part of a byte, padded to four.
    ASSERT_EQ(b.size(), 14u + 12 + 2 * 3 + 4);
    EXPECT_EQ(le32(b, 10), 32u);
    EXPECT_EQ(le32(b, 14), 12u);
    // Width, height, planes and depth take two bytes each in this header, where the 40-byte one
    // gives four to width and height.
    EXPECT_EQ(le16(b, 18), 2u);
    EXPECT_EQ(le16(b, 20), 1u);
    EXPECT_EQ(le16(b, 22), 1u);
    EXPECT_EQ(le16(b, 24), 1u);
    // Entries are stored blue, green, red, without the fourth byte that the info header's entries
    // carry.
    EXPECT_EQ((Bytes(b.begin() + 26, b.begin() + 32)), (Bytes{0, 0, 255, 255, 0, 0}));
    // The leftmost pixel is the highest bit. Pixel 0 has index 0 and pixel 1 has index 1, so the
    // byte is binary 01000000.
    EXPECT_EQ(b[32], 0x40);
}

TEST(BmpWrite, ColourMasksFollowTheInfoHeader) {
    Raster image(1, 1, 16);
    image.setMasks({0xF800, 0x07E0, 0x001F});
    const Bytes b = encodeBmp(image);
    EXPECT_EQ(le32(b, 14), 40u);
    EXPECT_EQ(le32(b, 30), 3u);  // BI_BITFIELDS
    EXPECT_EQ(le32(b, 54), 0xF800u);
    EXPECT_EQ(le32(b, 58), 0x07E0u);
    EXPECT_EQ(le32(b, 62), 0x001Fu);
    // Three masks of four bytes lie between the headers and the pixels: 54 + 12 = 66.
    EXPECT_EQ(le32(b, 10), 66u);
}

// The count field at offset 46 holds the number of palette entries, and zero stands for all that
// the depth allows. The pixel offset has to agree with the entries written in either case: 66 for
// three of them, 1078 for 256.
TEST(BmpWrite, ShortPaletteIsCountedAndFullOneIsNot) {
    Raster image(1, 1, 8);
    image.setPalette({kRed, kGreen, kBlue});
    Bytes b = encodeBmp(image);
    EXPECT_EQ(le32(b, 46), 3u);
    EXPECT_EQ(le32(b, 10), 54u + 3 * 4);
    image.setPalette(test::standardPalette(8));
    b = encodeBmp(image);
    EXPECT_EQ(le32(b, 46), 0u);
    EXPECT_EQ(le32(b, 10), 54u + 256 * 4);
}

TEST(BmpWrite, CoreHeaderFallsBackWhereItCannotHoldTheImage) {
    // 70000 is more than the 65535 that a two-byte width field can hold, so the 40-byte header is
    // written although Core was asked for.
    Raster wide(70000, 1, 1);
    wide.setHeader(HeaderKind::Core);
    EXPECT_EQ(le32(encodeBmp(wide), 14), 40u);
    Raster masked(1, 1, 32);
    masked.setHeader(HeaderKind::Core);
    // The 12-byte header has no compression field to announce masks. Dropping them would change
    // the colours, so they too force the larger header, and the read below checks that they
    // arrive.
    masked.setMasks({0xFF, 0xFF00, 0xFF0000});
    const Bytes b = encodeBmp(masked);
    EXPECT_EQ(le32(b, 14), 40u);
    EXPECT_EQ(decodeBmp(b).masks(), masked.masks());
}

TEST(BmpWrite, EmptyImageGivesNoBytesAndNoBytesGiveAnEmptyImage) {
    EXPECT_TRUE(encodeBmp(Raster()).empty());
    // A zero width alone makes the image empty. Its height of 10 has no place in zero bytes, so
    // reading back gives 0 x 0.
    EXPECT_TRUE(encodeBmp(Raster(0, 10, 24)).empty());
    const Raster read = decodeBmp({});
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(read.width(), 0);
    EXPECT_EQ(read.height(), 0);
}

// ---------------------------------------------------------------------------------
// Reading the many layouts

TEST(BmpRead, TopDownRowsComeFirst) {
    BmpBuilder f;
    f.width = 1;
    // A negative height means that the first row in the file is the top one; the image still
    // reports 2.
    f.height = -2;
    f.pixels = {0, 0, 255, 0, 0, 255, 0, 0};  // top row red, bottom row green
    const Raster image = decodeBmp(f.bytes());
    EXPECT_EQ(image.height(), 2);
    EXPECT_EQ(image.pixel(0, 0), kRed);
    EXPECT_EQ(image.pixel(0, 1), kGreen);
    // The same bytes with a positive height are bottom-up, so the second stored row, the green
    // one, becomes row 0.
    f.height = 2;
    EXPECT_EQ(decodeBmp(f.bytes()).pixel(0, 0), kGreen);
}

TEST(BmpRead, ThirtyTwoBitsWithoutMasksIgnoreTheFourthByte) {
    BmpBuilder f;
    f.depth = 32;
    // Stored blue, green, red and then the unused byte, which is not zero here so that it would
    // show if it were read as a channel.
    f.pixels = {0x30, 0x20, 0x10, 0xFF};
    const Raster image = decodeBmp(f.bytes());
    EXPECT_EQ(image.pixel(0, 0), makeColor(0x10, 0x20, 0x30));
    EXPECT_FALSE(image.hasMasks());
}

// 5-6-5 masks at every place a file can hold them: after the 40-byte header, and inside
// the 52-, 56-, 108- and 124-byte ones.
TEST(BmpRead, ColourMasksWhereverTheHeaderKeepsThem) {
    for (const std::uint32_t headerSize : {40u, 52u, 56u, 108u, 124u}) {
        BmpBuilder f;
        f.headerSize = headerSize;
        f.width = 3;
        f.depth = 16;
        f.compression = 3;
        f.masks = {0xF800, 0x07E0, 0x001F};
        // Each pixel is one mask value with its low byte first: 00 F8 is 0xF800, all red bits set.
        // Three pixels take 6 bytes, padded to 8.
        f.pixels = {0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0, 0};
        const Raster image = decodeBmp(f.bytes());
        EXPECT_EQ(rowOf(image, 0), (std::vector<Color>{kRed, kGreen, kBlue})) << headerSize;
        EXPECT_TRUE(image.hasMasks());
        EXPECT_EQ(image.masks(), (ChannelMasks{0xF800, 0x07E0, 0x001F}));
        // The larger headers are not remembered as such: they all come back as Info.
        EXPECT_EQ(image.header(), HeaderKind::Info);
    }
}

TEST(BmpRead, MasksInAHeaderAreIgnoredWithoutBitFieldCompression) {
    BmpBuilder f;
    f.headerSize = 124;
    f.depth = 16;
    f.masks = {0xF800, 0x07E0, 0x001F};
    // Taken as 5-6-5, 0x7C00 would give red 15 of 31 and green 32 of 63; full red shows that the
    // masks in the header were left aside.
    f.pixels = {0x00, 0x7C, 0, 0};  // 5-5-5 red
    const Raster image = decodeBmp(f.bytes());
    EXPECT_EQ(image.pixel(0, 0), kRed);
    EXPECT_FALSE(image.hasMasks());
}

TEST(BmpRead, AlphaBitFieldsReadTheColourMasks) {
    BmpBuilder f;
    f.depth = 32;
    f.compression = 6;
    // Red, green, blue, then alpha. The red mask picks the second byte, 0x10, green the third and
    // blue the fourth; the first, 0x80, is alpha and has no part in the colour.
    f.masks = {0x0000FF00, 0x00FF0000, 0xFF000000, 0x000000FF};
    f.pixels = {0x80, 0x10, 0x20, 0x30};
    const Raster image = decodeBmp(f.bytes());
    EXPECT_EQ(image.pixel(0, 0), makeColor(0x10, 0x20, 0x30));
}

TEST(BmpRead, ShortPalettesAndIndicesBeyondThem) {
    BmpBuilder f;
    f.width = 3;
    f.depth = 8;
    f.colorsUsed = 2;
    f.palette = {kGrey, kWhite};
    // Index 7 has no entry in a palette of two and reads as black. The fourth byte is padding.
    f.pixels = {0, 1, 7, 0};
    const Raster image = decodeBmp(f.bytes());
    EXPECT_TRUE(paddingIsZero(image));
    EXPECT_EQ(image.palette().size(), 2u);
    EXPECT_EQ(rowOf(image, 0), (std::vector<Color>{kGrey, kWhite, kBlack}));
}

TEST(BmpRead, OversizedPaletteKeepsTheEntriesTheDepthCanReach) {
    BmpBuilder f;
    f.depth = 8;
    f.colorsUsed = 300;
    f.palette.assign(300, kBlue);
    // Entry 255 is the last that an 8-bit index can reach, so red here proves that the cut falls
    // after it and not before.
    f.palette[255] = kRed;
    f.pixels = {255, 0, 0, 0};
    const Raster image = decodeBmp(f.bytes());
    EXPECT_EQ(image.palette().size(), 256u);
    EXPECT_EQ(image.pixel(0, 0), kRed);
}

TEST(BmpRead, CorePaletteSizeComesFromThePixelOffset) {
    BmpBuilder f;
    f.headerSize = 12;
    f.width = 4;
    f.depth = 8;
    // The 12-byte header cannot say how many entries there are. Three entries of three bytes put
    // the pixels at 14 + 12 + 9 = 35, and the space before them gives the count. Index 3 then lies
    // beyond the palette and reads as black.
    f.palette = {kRed, kGreen, kBlue};
    f.pixels = {2, 1, 0, 3};
    const Raster image = decodeBmp(f.bytes());
    EXPECT_EQ(image.header(), HeaderKind::Core);
    EXPECT_EQ(image.palette(), (std::vector<Color>{kRed, kGreen, kBlue}));
    EXPECT_EQ(rowOf(image, 0), (std::vector<Color>{kBlue, kGreen, kRed, kBlack}));
}

TEST(BmpRead, PixelOffsetSkipsAGapAndAPaletteOfATrueColourFile) {
    BmpBuilder f;
    f.palette = {kRed, kGreen};
    f.pixels = {9, 9, 9, 9, 9, 9, 0x30, 0x20, 0x10, 0};
    // Headers, two palette entries of four bytes and six bytes of gap. The offset thus points at
    // the seventh byte of the pixel data; a reader that ignored it would give the colour 9, 9, 9
    // or a palette byte.
    f.offBits = 14 + 40 + 8 + 6;
    EXPECT_EQ(decodeBmp(f.bytes()).pixel(0, 0), makeColor(0x10, 0x20, 0x30));
}

TEST(BmpRead, PixelOffsetInsideTheHeadersMeansStraightAfterThePalette) {
    BmpBuilder f;
    f.depth = 8;
    f.colorsUsed = 2;
    f.palette = {kRed, kGreen};
    f.pixels = {1, 0, 0, 0};
    // Zero would point at the file header itself. The pixels are then taken from 14 + 40 + 2 * 4 =
    // 62, which needs the entry count from the header, as the offset cannot supply it.
    f.offBits = 0;
    EXPECT_EQ(decodeBmp(f.bytes()).pixel(0, 0), kGreen);
}

TEST(BmpRead, LastRowMayLackItsPadding) {
    BmpBuilder f;
    f.height = 2;
    // The first four bytes are the bottom row, red with its padding; the top row is blue and ends
    // with its third byte. What is missing carries no pixel.
    f.pixels = {0, 0, 255, 0, 255, 0, 0};  // 7 of 8 bytes
    const Raster image = decodeBmp(f.bytes());
    EXPECT_EQ(image.pixel(0, 0), kBlue);
    EXPECT_EQ(image.pixel(0, 1), kRed);
}

TEST(BmpRead, WrongFileSizeFieldIsIgnored) {
    BmpBuilder f;
    f.pixels = {1, 2, 3, 0};
    // One value far beyond the real size and one smaller than the headers alone: the reader has to
    // go by the bytes it was given.
    f.fileSize = 0xFFFFFFF0u;
    EXPECT_EQ(decodeBmp(f.bytes()).pixel(0, 0), makeColor(3, 2, 1));
    f.fileSize = 26;
    EXPECT_EQ(decodeBmp(f.bytes()).pixel(0, 0), makeColor(3, 2, 1));
}

// ---------------------------------------------------------------------------------
// Reading pictures whose bytes outlive their images, where they lie

// Whether the image's pixels are the file's own bytes rather than a copy of them.
bool readWhereItLies(const Raster& image, const Bytes& file) {
    const std::uint8_t* pixels = std::as_const(image).bits();
    // Compares addresses, so the file passed must be the very vector that was decoded; an equal
    // copy of it would give false.
    return pixels >= file.data() && pixels < file.data() + file.size();
}

TEST(BmpReadInPlace, ATopDownTrueColourFileIsUsedWhereItLiesAndNeverWritten) {
    BmpBuilder f;
    f.width = 2;
    f.height = -2;
    // Top row red, green; bottom row blue, white; two bytes of padding each.
    f.pixels = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
    // The image reads from this vector, so it must stay alive and unmoved for as long as an image
    // still uses it.
    const Bytes file = f.bytes();
    const Bytes before = file;
    Raster image = decodeBmpInPlace(file);
    EXPECT_EQ(image, decodeBmp(file));
    EXPECT_TRUE(readWhereItLies(image, file));

    // A write, to the image or to a copy of it, goes to pixels of that image's own.
    Raster copy = image;
    // Image and copy are written in different corners, and each is then checked in the corner that
    // the other changed. A write that reached shared pixels would show there, or in the file bytes
    // compared with their earlier copy.
    copy.setPixel(0, 0, kWhite);
    image.setPixel(1, 1, kBlack);
    EXPECT_EQ(file, before);
    EXPECT_FALSE(readWhereItLies(image, file));
    EXPECT_FALSE(readWhereItLies(copy, file));
    EXPECT_EQ(copy.pixel(0, 0), kWhite);
    EXPECT_EQ(copy.pixel(1, 1), kWhite);
    EXPECT_EQ(image.pixel(0, 0), kRed);
    EXPECT_EQ(image.pixel(1, 1), kBlack);
    // An unchanged copy still reads the file's bytes.
    const Raster untouched = decodeBmpInPlace(file);
    EXPECT_TRUE(readWhereItLies(Raster(untouched), file));
}

// Written top-down, every image reads back the same, and a 24-bit one is then used where
// it lies; an image of the 12-byte header, which cannot say top-down, is written bottom-up.
TEST(BmpReadInPlace, AnImageWrittenTopDownReadsBackTheSame) {
    for (const int depth : kDepths) {
        SCOPED_TRACE(depth);
        const Raster image = patterned(7, 5, depth);
        const Bytes file = encodeBmpTopDown(image);
        // The height field is read as a signed number here: -5 marks five rows stored from the
        // top.
        EXPECT_EQ(static_cast<std::int32_t>(le32(file, 22)), -5);
        EXPECT_EQ(decodeBmp(file), image);
        EXPECT_EQ(decodeBmpInPlace(file), image);
        EXPECT_EQ(readWhereItLies(decodeBmpInPlace(file), file), depth == 24);
    }
    Raster core = patterned(7, 5, 8);
    core.setHeader(HeaderKind::Core);
    // With no way to mark the row order, rows stored from the top would be read upside down, so
    // both encoders must give the same bytes.
    EXPECT_EQ(encodeBmpTopDown(core), encodeBmp(core));
    EXPECT_TRUE(encodeBmpTopDown(Raster()).empty());
}

TEST(BmpReadInPlace, OtherFilesAreDecodedIntoImagesOfTheirOwn) {
    // The starting point is a small top-down 24-bit file with zero padding, a shape that can be
    // used in place. Each case changes it into one that cannot, and the result must still equal
    // what decodeBmp gives.
    const auto topDown = [] {
        BmpBuilder f;
        f.width = 1;
        f.height = -2;
        f.pixels = {0, 0, 255, 0, 0, 255, 0, 0};
        return f;
    };
    struct Case {
        const char* name;
        BmpBuilder file;
    };
    std::vector<Case> cases;
    cases.push_back({"bottom-up rows", topDown()});
    cases.back().file.height = 2;
    cases.push_back({"padding that is not zero", topDown()});
    // The byte after the top row's single pixel.
    cases.back().file.pixels[3] = 7;
    cases.push_back({"a last row without its padding", topDown()});
    cases.back().file.pixels.pop_back();
    cases.push_back({"32 bits per pixel", topDown()});
    // At 32 bits a one-pixel row fills its four bytes, so the same eight bytes still make two
    // rows, now without padding.
    cases.back().file.depth = 32;
    cases.push_back({"a palette", topDown()});
    cases.back().file.depth = 8;
    cases.back().file.palette = {kRed, kGreen};
    cases.push_back({"the core header", topDown()});
    cases.back().file.headerSize = 12;
    // The 12-byte header cannot hold a negative height, so this case is bottom-up as well.
    cases.back().file.height = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes file = c.file.bytes();
        const Raster image = decodeBmpInPlace(file);
        EXPECT_EQ(image, decodeBmp(file));
        EXPECT_FALSE(readWhereItLies(image, file));
    }
}

TEST(BmpReadInPlace, DamageIsToldAsTheDecoderTellsIt) {
    BmpBuilder cut;
    cut.width = 4;
    cut.height = -4;
    // Four pixels of 3 bytes make rows of 12, and four rows need 48; the data ends within the
    // second row.
    cut.pixels.assign(20, 0);  // of 48 bytes
    Bytes notBmp = cut.bytes();
    notBmp[0] = 'X';
    // Three kinds of damage: too few pixel bytes, a wrong signature, and a file that ends after
    // its signature.
    for (const Bytes& file : {cut.bytes(), notBmp, Bytes{'B', 'M'}}) {
        std::string expected;
        try {
            (void)decodeBmp(file);
        } catch (const Error& e) {
            expected = e.what();
        }
        // Without this, a file that decodeBmp accepts would leave nothing to compare the other
        // message with.
        ASSERT_FALSE(expected.empty());
        try {
            (void)decodeBmpInPlace(file);
            // Reached when nothing was thrown; it records the failure and lets the remaining files
            // run.
            ADD_FAILURE() << "no error for " << expected;
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), expected);
        }
    }
}

}  // namespace
}  // namespace plimor
