// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Pixel access, filled rectangles, drawing, rectangle copies and image copies, at every
// depth the raster keeps.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "image/Raster.h"
#include "image/Rect.h"
#include "tests/skin/TestRasters.h"

namespace plimor {
namespace {

using test::kDepths;
using test::patterned;
using test::withStandardPalette;

// Runs each TEST_P below once per entry of kDepths, with GetParam() giving the bits per pixel of
// the rasters under test. Those tests can compare colours exactly because they stay with kBlack
// and kWhite, the palette of withStandardPalette or the contents of patterned(). Tests that hang
// on one pixel layout are plain TESTs further down and name their own depths. A test added here
// has to hold for paletted, 16-bit and true-colour pixels alike.
class AtEveryDepth : public ::testing::TestWithParam<int> {};

// The lambda turns a parameter of 24 into the test name suffix "depth24". GoogleTest needs these
// suffixes to be unique, so kDepths must hold no depth twice.
INSTANTIATE_TEST_SUITE_P(Raster, AtEveryDepth, ::testing::ValuesIn(kDepths),
                         [](const auto& info) { return "depth" + std::to_string(info.param); });

// The image is filled with white first, so that the black found at the end can come only from the
// writes and not from the initial state of the pixels.
TEST_P(AtEveryDepth, ReadsOutsideYieldTheInvalidColourAndWritingItBackStoresBlack) {
    Raster image = withStandardPalette(Raster(20, 7, GetParam()));
    fillRect(image, 0, 0, 20, 7, kWhite);
    // One step over each edge and two corners. Width and height are exclusive bounds, so x = 20
    // and y = 7 are the first positions outside a 20 x 7 image.
    const Point outside[] = {{-1, 0}, {20, 0}, {0, -1}, {0, 7}, {-1, -1}, {20, 7}};
    for (const Point p : outside) {
        EXPECT_EQ(image.pixel(p.x, p.y), kInvalidColor) << p.x << "," << p.y;
    }
    image.setPixel(0, 0, image.pixel(-1, 0));
    image.setPixel(19, 0, image.pixel(20, 0));
    EXPECT_EQ(image.pixel(0, 0), kBlack);
    EXPECT_EQ(image.pixel(19, 0), kBlack);
    // The neighbour of a written pixel stays white. This matters where one byte holds several
    // pixels and a write has to leave the other bits alone.
    EXPECT_EQ(image.pixel(1, 0), kWhite);
}

TEST_P(AtEveryDepth, WritesOutsideChangeNothing) {
    Raster image = withStandardPalette(Raster(9, 5, GetParam()));
    const Raster before = image;
    // The far points catch an offset computed before the bounds check: at 24 bits a row of 9
    // pixels takes 28 bytes, and 28 times 1 << 30 does not fit a 32-bit int.
    for (const Point p : {Point{-1, 0}, Point{9, 0}, Point{0, -1}, Point{0, 5}, Point{-100000, 3},
                          Point{3, 1 << 30}}) {
        image.setPixel(p.x, p.y, kWhite);
    }
    EXPECT_EQ(image, before);
}

TEST_P(AtEveryDepth, FilledRectangleExcludesTheRightAndBottomEdges) {
    Raster image = withStandardPalette(Raster(275, 116, GetParam()));
    // The arguments are left, top, right and bottom, not a size: 24 to 100 fills columns 24 to 99,
    // and 43 to 59 fills rows 43 to 58.
    fillRect(image, 24, 43, 100, 59, kWhite);
    for (int y = 0; y < 116; ++y) {
        for (int x = 0; x < 275; ++x) {
            const bool inside = x >= 24 && x <= 99 && y >= 43 && y <= 58;
            ASSERT_EQ(image.pixel(x, y), inside ? kWhite : kBlack) << x << "," << y;
        }
    }
}

TEST_P(AtEveryDepth, FilledRectangleIsClippedAndEmptyOnesDrawNothing) {
    Raster image = withStandardPalette(Raster(13, 6, GetParam()));
    const Raster untouched = image;
    fillRect(image, 5, 2, 5, 4, kWhite);    // no width
    fillRect(image, 5, 4, 9, 2, kWhite);    // upside down
    fillRect(image, 13, 0, 20, 6, kWhite);  // right of the image
    // The right edge of 0 is exclusive, so this covers columns -9 to -1 and misses column 0 by
    // one.
    fillRect(image, -9, -9, 0, 6, kWhite);  // left of it
    EXPECT_EQ(image, untouched);
    // What remains after clipping is columns 0 to 2 in all six rows.
    fillRect(image, -5, -5, 3, 100, kWhite);  // clipped on three sides
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 13; ++x) {
            ASSERT_EQ(image.pixel(x, y), x < 3 ? kWhite : kBlack) << x << "," << y;
        }
    }
}

TEST_P(AtEveryDepth, FillingWithTheInvalidColourStoresBlack) {
    Raster image = withStandardPalette(Raster(6, 3, GetParam()));
    fillRect(image, 0, 0, 6, 3, kWhite);
    // Covers columns 1 to 4 of row 1 only; the four checks look at the first and last filled pixel
    // and at the white one beyond each end.
    fillRect(image, 1, 1, 5, 2, kInvalidColor);
    EXPECT_EQ(image.pixel(0, 1), kWhite);
    EXPECT_EQ(image.pixel(1, 1), kBlack);
    EXPECT_EQ(image.pixel(4, 1), kBlack);
    EXPECT_EQ(image.pixel(5, 1), kWhite);
}

TEST_P(AtEveryDepth, CopiesAreIndependent) {
    Raster a = withStandardPalette(Raster(10, 4, GetParam()));
    Raster b = a;
    fillRect(b, 0, 0, 10, 4, kWhite);
    EXPECT_EQ(a.pixel(3, 3), kBlack);
    a.setPixel(1, 1, kWhite);
    EXPECT_EQ(b.pixel(1, 1), kWhite);
    b.setPixel(1, 1, kBlack);
    EXPECT_EQ(a.pixel(1, 1), kWhite);
    Raster c;
    c = a;
    // The drawing puts b's black over a's white pixel at (1, 1), while c, assigned just before,
    // has to keep the white one.
    draw(a, b, 0, 0);
    EXPECT_EQ(c.pixel(1, 1), kWhite);
}

// A copy costs nothing until one of the two is written to; then that one gets pixels of
// its own and the other is left as it was, whatever wrote to it.
TEST_P(AtEveryDepth, CopiesSharePixelsUntilOneIsWrittenTo) {
    const Raster original = patterned(12, 5, GetParam());
    // Picks a colour that surely differs from the one already there. A fixed colour might match
    // the pattern, and then the write would leave the image equal to the original.
    const auto opposite = [](const Raster& r, int x, int y) {
        return r.pixel(x, y) == kWhite ? kBlack : kWhite;
    };
    // For each way of writing, the loop below requires that the pixels are no longer shared,
    // whether or not a value changed. Only entries with changes set must also end up different
    // from the original: copying or drawing may happen to put down the colours that were already
    // there.
    struct Write {
        const char* name;
        std::function<void(Raster&)> write;
        bool changes;  // certainly changes a pixel
    };
    const Write writes[] = {
        {"setPixel", [&](Raster& r) { r.setPixel(2, 1, opposite(r, 2, 1)); }, true},
        {"fillRect", [&](Raster& r) { fillRect(r, 0, 0, 3, 3, opposite(r, 0, 0)); }, true},
        {"copyRect", [](Raster& r) { copyRect(r, 0, 0, r, 4, 2, 5, 3); }, false},
        {"draw", [](Raster& r) { draw(r, Raster(2, 2, 24), 1, 1); }, false},
        {"row", [](Raster& r) { r.row(3)[0] ^= 0xFF; }, true},
        {"bits", [](Raster& r) { r.bits()[1] ^= 0xFF; }, true},
    };
    // Both rasters are made anew for each entry, so a write that unshared them cannot hide a later
    // one that fails to.
    for (const Write& w : writes) {
        SCOPED_TRACE(w.name);
        Raster a = original;
        Raster b = a;
        EXPECT_TRUE(b.sharesPixelsWith(a));
        // Reading shares on.
        const Raster& reader = b;
        // Going through the const reference selects the const row(). The writable row() counts as
        // a write and would end the sharing, as its entry in the table shows.
        EXPECT_EQ(reader.row(2)[0], original.row(2)[0]);
        EXPECT_EQ(b.pixel(3, 3), original.pixel(3, 3));
        EXPECT_TRUE(b.sharesPixelsWith(a));
        w.write(b);
        EXPECT_FALSE(b.sharesPixelsWith(a));
        // Here a stands for the copy not written to; original is a third holder of the same pixels
        // and must not have changed along with b.
        EXPECT_EQ(a, original);
        if (w.changes) {
            EXPECT_NE(b, original);
        }
    }
}

TEST(RasterBasics, EqualImagesHoldEqualPixelsWhereverTheyAre) {
    const Raster a = patterned(7, 3, 24);
    Raster b = patterned(7, 3, 24);
    EXPECT_FALSE(b.sharesPixelsWith(a));
    EXPECT_EQ(a, b);
    b.setPixel(6, 2, kWhite);
    EXPECT_NE(a, b);
    EXPECT_EQ(Raster(), Raster());
    // Both are black and of the same size, so the depth alone makes them unequal.
    EXPECT_NE(Raster(2, 2, 24), Raster(2, 2, 32));
}

TEST(RasterBasics, FirstRowsKeepTheFormat) {
    for (const int depth : kDepths) {
        SCOPED_TRACE(depth);
        const Raster image = patterned(9, 6, depth);
        const Raster top = firstRows(image, 4);
        ASSERT_EQ(top.height(), 4);
        EXPECT_EQ(top.width(), 9);
        EXPECT_EQ(top.depth(), depth);
        EXPECT_EQ(top.palette(), image.palette());
        for (int y = 0; y < 4; ++y) {
            for (int x = 0; x < 9; ++x) {
                EXPECT_EQ(top.pixel(x, y), image.pixel(x, y));
            }
        }
        // Asking for every row gives back an equal image, and asking for none gives an empty one
        // rather than an error.
        EXPECT_EQ(firstRows(image, 6), image);
        EXPECT_TRUE(firstRows(image, 0).empty());
    }
}

TEST(RasterBasics, AnAdoptedBufferBecomesTheImageWithoutACopy) {
    // Five pixels of three bytes make 15, padded to 16. Pixel (4, 1) starts 12 bytes into the
    // second row, and its red is the third byte, hence stride + 14.
    const std::size_t stride = rowStride(5, 24);
    auto owner = std::make_shared<std::vector<std::uint8_t>>(stride * 2, 0);
    (*owner)[0] = 10;             // blue of (0, 0)
    (*owner)[stride + 14] = 200;  // red of (4, 1)
    // This shared_ptr points at the bytes but shares ownership of the vector, so the vector lives
    // as long as the image uses its memory.
    Raster image = Raster::adopt(5, 2, std::shared_ptr<std::uint8_t>(owner, owner->data()));
    // The cast selects the const bits(). The writable one could give the image pixels of its own,
    // since owner still holds the buffer, and the addresses would then differ.
    EXPECT_EQ(static_cast<const Raster&>(image).bits(), owner->data());
    EXPECT_EQ(image.pixel(0, 0), makeColor(0, 0, 10));
    EXPECT_EQ(image.pixel(4, 1), makeColor(200, 0, 0));
    // Written to while the buffer's owner still holds it: the image takes pixels of its own.
    image.setPixel(1, 1, kWhite);
    // Byte stride + 3 is the blue of (1, 1), the pixel just written; it is still 0 in the buffer
    // because the write went elsewhere.
    EXPECT_EQ((*owner)[stride + 3], 0);
}

// A sparse image is the plain black image in every respect, and writes to it and to its
// copies behave as they do on any image.
TEST_P(AtEveryDepth, ASparseImageIsThePlainBlackImage) {
    for (const auto& [width, height] : {std::pair{105, 105}, {1, 1}, {3000, 2}, {0, 5}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const Raster plain = withStandardPalette(Raster(width, height, GetParam()));
        Raster sparse = withStandardPalette(Raster::sparse(width, height, GetParam()));
        EXPECT_EQ(sparse, plain);
        if (plain.empty()) {
            // An empty image has no first or last pixel to write, so equality is all that is
            // checked for 0 x 5.
            continue;
        }
        // Taken before the writes, this copy must still equal the plain black image after them.
        const Raster before = sparse;
        fillRect(sparse, 0, 0, 1, 1, kWhite);
        sparse.setPixel(width - 1, height - 1, kWhite);
        EXPECT_EQ(sparse.pixel(0, 0), kWhite);
        EXPECT_EQ(sparse.pixel(width - 1, height - 1), kWhite);
        EXPECT_EQ(before, plain);
        Raster copy = sparse;
        copy.setPixel(0, 0, kBlack);
        EXPECT_EQ(sparse.pixel(0, 0), kWhite);
    }
}

// Same-image copies in every direction, including overlapping rectangles; the expected
// result comes from copying through an independent image.
TEST_P(AtEveryDepth, CopyWithinOneImageReadsEverySourcePixelBeforeOverwritingIt) {
    // The 12 x 9 block moves by less than its own size each time, so source and target overlap in
    // each case. Two moves also leave the 23 x 17 image: (-5, 0) starts at column -1, and (-1, 7)
    // ends below the last row.
    const Point moves[] = {{3, 2}, {-3, -2}, {5, 0}, {-5, 0}, {0, 4}, {0, -4}, {7, -1}, {-1, 7}};
    for (const Point move : moves) {
        Raster image = patterned(23, 17, GetParam());
        const Raster original = image;
        Raster expected = image;
        copyRect(expected, 4 + move.x, 4 + move.y, original, 4, 4, 12, 9);
        // Moving right by 5, a plain left-to-right pass would overwrite column 9 with column 4
        // before reading column 9 as a source. The copy from original above has no such clash.
        copyRect(image, 4 + move.x, 4 + move.y, image, 4, 4, 12, 9);
        EXPECT_EQ(image, expected) << "move " << move.x << "," << move.y;
    }
}

TEST_P(AtEveryDepth, PixelsOfTheSameFormatCopyUnchanged) {
    const Raster source = patterned(31, 9, GetParam());
    Raster target = withStandardPalette(Raster(40, 12, GetParam()));
    // With equal palettes the same index means the same colour on both sides, so the colours can
    // be compared exactly.
    if (GetParam() <= 8) {
        target.setPalette(source.palette());
    }
    copyRect(target, 3, 2, source, 1, 1, 29, 7);  // odd offsets exercise sub-byte pixels
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 40; ++x) {
            // The 29 x 7 block lands on columns 3 to 31 and rows 2 to 8. Source (1, 1) goes to
            // target (3, 2), hence x - 2 and y - 1 in the next line.
            const bool inside = x >= 3 && x < 32 && y >= 2 && y < 9;
            const Color want = inside ? source.pixel(x - 2, y - 1) : kBlack;
            ASSERT_EQ(target.pixel(x, y), want) << x << "," << y;
        }
    }
}

TEST(RasterPixels, TrueColourDepthsStoreEveryColourExactly) {
    for (const int depth : {24, 32}) {
        Raster image(256, 3, depth);
        for (int x = 0; x < 256; ++x) {
            image.setPixel(x, 0, makeColor(x, 255 - x, x * 7));
            image.setPixel(x, 1, makeColor(x * 3, x, 255));
            // The mask matters at x = 255, where the product is 0x10100FD and no longer fits the
            // 24 bits of a colour.
            image.setPixel(x, 2, Color(0x010203u * unsigned(x)) & 0xFFFFFFu);
        }
        for (int x = 0; x < 256; ++x) {
            EXPECT_EQ(image.pixel(x, 0), makeColor(x, 255 - x, x * 7));
            EXPECT_EQ(image.pixel(x, 1), makeColor(x * 3, x, 255));
            EXPECT_EQ(image.pixel(x, 2), Color(0x010203u * unsigned(x)) & 0xFFFFFFu);
        }
    }
}

// 16-bit pixels keep the top bits of each channel; reading widens them again by bit
// replication, so that the largest value reads as 255.
TEST(RasterPixels, SixteenBitPixelsTruncateEachChannel) {
    struct Case {
        ChannelMasks masks;
        Color written;
        Color read;
    };
    // With five bits a channel, 200 is 11001000 and keeps 11001; repeating its top bits gives
    // 11001110, or 206. Green 100 reads as 99 from five bits (01100) but as 101 from six (011001).
    // With a mask of 0, as for blue in the last case, the channel reads as 0.
    const Case cases[] = {
        {defaultMasks(16), makeColor(200, 100, 50), makeColor(206, 99, 49)},
        {defaultMasks(16), makeColor(7, 7, 7), kBlack},
        {defaultMasks(16), kWhite, kWhite},
        {{0xF800, 0x07E0, 0x001F}, makeColor(200, 100, 50), makeColor(206, 101, 49)},
        {{0xF800, 0x07E0, 0x001F}, makeColor(255, 3, 255), makeColor(255, 0, 255)},
        {{0x0F00, 0x00F0, 0x000F}, makeColor(0x12, 0x34, 0x56), makeColor(0x11, 0x33, 0x55)},
        {{0xFF00, 0x00FF, 0}, makeColor(0x12, 0x34, 0x56), makeColor(0x12, 0x34, 0)},
    };
    for (const Case& c : cases) {
        Raster image(2, 1, 16);
        // The masks are set before the pixel is written, since they decide which bits each channel
        // goes to.
        image.setMasks(c.masks);
        image.setPixel(1, 0, c.written);
        EXPECT_EQ(image.pixel(1, 0), c.read) << std::hex << c.masks.red << " " << c.written;
        EXPECT_EQ(image.pixel(0, 0), kBlack);
    }
}

TEST(RasterPixels, PalettedPixelsTakeTheNearestReachableEntry) {
    const Color red = makeColor(255, 0, 0);
    const Color grey = makeColor(128, 128, 128);
    Raster image(4, 1, 8);
    image.setPalette({kBlack, kWhite, red, grey});
    image.setPixel(0, 0, makeColor(250, 10, 10));
    // No entry matches exactly; grey is off by at most 28 in a channel, and the other three
    // entries by far more.
    image.setPixel(1, 0, makeColor(100, 140, 120));
    image.setPixel(2, 0, makeColor(230, 230, 230));
    EXPECT_EQ(image.pixel(0, 0), red);
    EXPECT_EQ(image.pixel(1, 0), grey);
    EXPECT_EQ(image.pixel(2, 0), kWhite);

    // A 4-bit image can index only the first 16 entries of a longer palette.
    std::vector<Color> palette(20, kBlack);
    // The exact red sits at entry 18, beyond the 16 a 4-bit index can reach, so the write has to
    // settle for the darker red at entry 5.
    palette[18] = red;
    palette[5] = makeColor(200, 0, 0);
    Raster four(3, 1, 4);
    four.setPalette(palette);
    four.setPixel(1, 0, red);
    EXPECT_EQ(four.pixel(1, 0), makeColor(200, 0, 0));

    Raster one(9, 1, 1);
    one.setPalette({kWhite, kBlack, red});
    one.setPixel(8, 0, red);  // red is entry 2, out of reach: black is nearer than white
    EXPECT_EQ(one.pixel(8, 0), kBlack);
    // Pixel 7 is the last in the first byte and pixel 8 the first in the second. Index 0 is white
    // in this palette, so an untouched pixel reads as white here.
    EXPECT_EQ(one.pixel(7, 0), kWhite);
}

TEST(RasterPixels, IndicesBeyondAShortPaletteReadAsBlack) {
    Raster image(3, 1, 8);
    image.setPalette({kWhite});
    // Writing through row() stores a raw index and goes round the search for the nearest entry,
    // which would not pick an index past the palette. Index 1 is the first one beyond a palette of
    // one entry.
    image.row(0)[1] = 1;
    image.row(0)[2] = 255;
    EXPECT_EQ(image.pixel(0, 0), kWhite);
    EXPECT_EQ(image.pixel(1, 0), kBlack);
    EXPECT_EQ(image.pixel(2, 0), kBlack);
}

TEST(RasterPixels, ThirtyTwoBitPixelsIgnoreTheUnusedByte) {
    Raster image(1, 1, 32);
    image.row(0)[0] = 0x30;  // blue
    image.row(0)[1] = 0x20;  // green
    image.row(0)[2] = 0x10;  // red
    image.row(0)[3] = 0xAB;  // unused
    EXPECT_EQ(image.pixel(0, 0), makeColor(0x10, 0x20, 0x30));
}

TEST(RasterBasics, BlankImagesAreWhiteAtTwentyFourBits) {
    const Raster blank = Raster::blank(136, 36);
    EXPECT_EQ(blank.depth(), 24);
    EXPECT_EQ(blank.width(), 136);
    EXPECT_EQ(blank.height(), 36);
    for (int y = 0; y < 36; ++y) {
        for (int x = 0; x < 136; ++x) {
            ASSERT_EQ(blank.pixel(x, y), kWhite);
        }
    }
    // A size of zero or below in either direction gives an empty raster, not an error.
    EXPECT_TRUE(Raster::blank(0, 5).empty());
    EXPECT_TRUE(Raster::blank(5, -1).empty());
}

TEST(RasterBasics, RowsArePaddedToFourBytes) {
    struct Case {
        int width;
        int depth;
        std::size_t stride;
    };
    // Rows are rounded up to whole bytes and then to a multiple of four: 33 pixels at 1 bit need 5
    // bytes and take 8, and 275 at 24 bits need 825 and take 828.
    const Case cases[] = {{1, 1, 4},   {32, 1, 4},  {33, 1, 8}, {7, 4, 4},     {9, 4, 8},
                          {3, 8, 4},   {5, 8, 8},   {1, 16, 4}, {3, 16, 8},    {1, 24, 4},
                          {3, 24, 12}, {5, 24, 16}, {1, 32, 4}, {275, 24, 828}};
    for (const Case& c : cases) {
        EXPECT_EQ(Raster(c.width, 2, c.depth).stride(), c.stride) << c.width << "@" << c.depth;
    }
}

TEST(RasterBasics, UnsupportedDepthsBecomeTwentyFourBits) {
    for (const int depth : {0, 2, 3, 64, -8}) {
        const Raster image(4, 4, depth);
        EXPECT_EQ(image.depth(), 24);
        // Four pixels of three bytes are 12, so the stride also follows the replaced depth and not
        // the one asked for.
        EXPECT_EQ(image.stride(), 12u);
    }
}

// The main bitmap drawn at (-16, -88) into a 114 x 18 image: each target pixel shows
// the source pixel 16 columns right and 88 rows down of it.
TEST(RasterDraw, NegativeOffsetsShowTheOverlapOnly) {
    for (const int depth : {24, 32, 16}) {
        const Raster source = patterned(275, 116, 24);
        Raster target = Raster::blank(114, 18);
        if (depth != 24) {
            target = Raster(114, 18, depth);
        }
        const Raster reference = target;
        draw(target, source, -16, -88);
        for (int y = 0; y < 18; ++y) {
            for (int x = 0; x < 114; ++x) {
                // The expected colour is written with setPixel into a copy of the same target, so
                // at 16 bits it loses the same low bits as the drawn one. Comparing with the
                // source directly would fail there.
                Raster one = reference;
                one.setPixel(x, y, source.pixel(x + 16, y + 88));
                ASSERT_EQ(target.pixel(x, y), one.pixel(x, y)) << x << "," << y << "@" << depth;
            }
        }
    }
}

TEST(RasterDraw, SourcePartlyPastTheRightAndBottomEdges) {
    const Raster source = patterned(10, 10, 24);
    Raster target = Raster::blank(12, 8);
    // The source would reach column 14 and row 12; the 12 x 8 target shows only its first seven
    // columns and five rows.
    draw(target, source, 5, 3);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 12; ++x) {
            const bool inside = x >= 5 && y >= 3;
            ASSERT_EQ(target.pixel(x, y), inside ? source.pixel(x - 5, y - 3) : kWhite)
                << x << "," << y;
        }
    }
}

TEST(RasterDraw, EmptySourcesAndFarOffsetsDrawNothing) {
    Raster target = patterned(12, 8, 24);
    const Raster before = target;
    draw(target, Raster(), 0, 0);
    // This and the next one touch the target's edge without overlapping it: column 12 is the first
    // outside, and five columns from -5 end at -1.
    draw(target, patterned(5, 5, 24), 12, 0);
    draw(target, patterned(5, 5, 24), -5, 0);
    draw(target, patterned(5, 5, 24), 0, 1 << 30);
    draw(target, patterned(5, 5, 24), -(1 << 30) - 1, -(1 << 30) - 1);
    // Position plus width exceeds the largest int, so a right edge computed in int would overflow
    // before the clipping.
    copyRect(target, 2147483000, 0, patterned(5, 5, 24), 0, 0, 2147483647, 5);
    // The smallest int is written as a subtraction because 2147483648 by itself does not fit an
    // int.
    copyRect(target, 0, 0, patterned(5, 5, 24), -2147483647 - 1, 0, 2147483647, 5);
    EXPECT_EQ(target, before);
}

TEST(RasterDraw, DifferentDepthsConvertEachColour) {
    const Color red = makeColor(255, 0, 0);
    Raster source = Raster::blank(4, 2);
    source.setPixel(1, 0, red);
    source.setPixel(2, 1, makeColor(10, 10, 10));
    Raster target(6, 3, 8);
    target.setPalette({kBlack, kWhite, red});
    // The offset moves each source pixel one right and one down, so the red at (1, 0) arrives at
    // (2, 1) and the dark grey at (2, 1) arrives at (3, 2).
    draw(target, source, 1, 1);
    EXPECT_EQ(target.pixel(0, 0), kBlack);
    EXPECT_EQ(target.pixel(1, 1), kWhite);
    EXPECT_EQ(target.pixel(2, 1), red);
    EXPECT_EQ(target.pixel(3, 2), kBlack);  // (10, 10, 10) is nearest to black
    EXPECT_EQ(target.pixel(4, 2), kWhite);
    EXPECT_EQ(target.pixel(5, 2), kBlack);  // past the source
}

TEST(RasterCopyRect, SourcePixelsOutsideTheSourceAreLeftOut) {
    const Raster source = patterned(6, 6, 24);
    Raster target = Raster::blank(10, 10);
    copyRect(target, 2, 2, source, -2, 3, 8, 8);  // columns -2..5, rows 3..10 of the source
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 10; ++x) {
            // Target column 2 corresponds to source column -2, so source column 0 first appears at
            // column 4 and columns 2 and 3 stay white. Leaving out pixels does not shift the rest
            // towards the corner.
            const int sx = x - 2 - 2;
            // Target row 2 takes source row 3, and the source ends at row 5, so rows from 5 on
            // keep their white.
            const int sy = y - 2 + 3;
            const bool copied = x >= 2 && y >= 2 && sx >= 0 && sx < 6 && sy < 6 && x < 10;
            ASSERT_EQ(target.pixel(x, y), copied ? source.pixel(sx, sy) : kWhite) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace plimor
