// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "tests/viscolor/TestSheets.h"
#include "viscolor/Editor.h"
#include "viscolor/Preview.h"
#include "viscolor/Random.h"

namespace plimor {
namespace {

using test::kBlue;
using test::mainColor;

// The state a fresh random source has after n draws.
std::uint32_t stateAfter(int n) {
    VisRandom r;
    for (int i = 0; i < n; ++i) {
        // The range does not matter, as each draw advances the state by the same rule.
        r.draw(16);
    }
    return r.state();
}

// The bar heights the next pass will draw at the given position.
std::vector<int> nextHeights(VisRandom r, int position) {
    // The source is taken by value, so looking ahead leaves the caller's state where it was.
    std::vector<int> heights;
    for (int k = 0; k < kBarColumns; ++k) {
        // Position 0 gives heights 1 to 16 and position 10 gives 1 to 6. At position 16 the range
        // is 0, the draw gives 0 and every height is 1.
        heights.push_back(r.draw(16 - position) + 1);
    }
    return heights;
}

constexpr Color kSentinel = makeColor(1, 2, 3);  // no bar colour of these tests

// The sequence is fixed because the state starts at zero. The first draw moves it to 1, and 16 * 1
// / 2^32 rounds down to 0, hence height 1.
TEST(RandomSource, StartsAtZeroAndGivesTheKnownHeights) {
    VisRandom r;
    EXPECT_EQ(r.state(), 0u);
    std::vector<int> heights;
    for (int i = 0; i < 12; ++i) {
        heights.push_back(r.draw(16) + 1);
    }
    EXPECT_EQ(heights, (std::vector<int>{1, 1, 14, 4, 5, 11, 6, 3, 6, 7, 2, 8}));
}

TEST(RandomSource, EveryDrawAdvancesTheStateWhateverTheRange) {
    VisRandom r;
    // A range of 0 can only give 0, yet the state still moves from 0 to 1. The number of draws in
    // a pass therefore does not depend on the bar position.
    EXPECT_EQ(r.draw(0), 0);
    EXPECT_EQ(r.state(), 1u);
    EXPECT_EQ(r.draw(16), 0);  // 16 * 134775814 / 2^32 = 0.50...
    EXPECT_EQ(r.state(), 134775814u);
    r.setState(0xFFFFFFFFu);
    // The result is the whole part of 16 * state / 2^32, here 15.49..., so the largest states stay
    // below the range.
    EXPECT_EQ(r.draw(16), 15);  // state 0xFFFFFFFF * 134775813 + 1 = 0xF7F77BFC (mod 2^32)
    EXPECT_EQ(r.state(), 0xF7F77BFCu);
}

TEST(Gradient, StepKeepsTheSignAndRowsWrapAt8Bits) {
    struct Step {
        int top, bottom, step;
    };
    // The step is (top - bottom) / 16 rounded down, not towards zero: 0 over 1 gives -1 and 0 over
    // 17 gives -2, while 15 over 0 gives 0.
    for (const Step& s : {Step{255, 255, 0}, Step{0, 1, -1}, Step{0, 17, -2}, Step{16, 0, 1},
                          Step{15, 0, 0}, Step{255, 0, 15}, Step{0, 255, -16}, Step{0, 16, -1}}) {
        EXPECT_EQ(channelStep(s.top, s.bottom), s.step) << s.top << " over " << s.bottom;
    }

    const Color grey1 = makeColor(1, 1, 1);
    std::vector<int> rows;
    for (int f = 0; f < kMaxBarHeight; ++f) {
        // The step is -1, so row f holds 1 - f modulo 256: 1, 0, then 255 down to 242 at row 15.
        const Color c = gradientColor(kBlack, grey1, f);
        // Equal channels show that a channel passing below zero wraps by itself and borrows
        // nothing from its neighbour.
        ASSERT_EQ(c, makeColor(redOf(c), redOf(c), redOf(c)));
        rows.push_back(redOf(c));
    }
    EXPECT_EQ(rows, (std::vector<int>{1, 0, 255, 254, 253, 252, 251, 250, 249, 248, 247, 246, 245,
                                      244, 243, 242}));
    // Only the three low bytes of the colours count.
    EXPECT_EQ(gradientColor(0xFF000000u | kRed, 0x7F000000u | kWhite, 15), makeColor(255, 15, 15));
}

// Expected colour of bar row f for the three pairs of the table below.
struct BarCase {
    const char* name;
    Color top;
    Color bottom;
    // Takes the row counted upwards from the foot of the bar, where row 0 has the bottom colour.
    std::function<Color(int)> row;
};

// The three cases cover a falling channel (green goes 255, 239 and so on to 15), a channel that
// wraps below zero, and a step of zero.
const BarCase kBarCases[] = {
    {"red over white", kRed, kWhite,
     [](int f) { return makeColor(255, 255 - 16 * f, 255 - 16 * f); }},
    {"black over grey 1", kBlack, makeColor(1, 1, 1),
     [](int f) {
         // The same as 1 - f modulo 256, written out: row 2 gives 255 and row 15 gives 242.
         const int v = f == 0 ? 1 : f == 1 ? 0 : 257 - f;
         return makeColor(v, v, v);
     }},
    {"top equals bottom", makeColor(10, 20, 30), makeColor(10, 20, 30),
     [](int) { return makeColor(10, 20, 30); }},
};

TEST(Bars, OnePassDrawsSeventySevenBarsOfTheNextHeights) {
    for (const BarCase& c : kBarCases) {
        SCOPED_TRACE(c.name);
        SkinImage preview("imgVisColorExample", 275, 118);
        // The picture is smaller than the control but still contains the whole bar area, and the
        // sentinel shows every pixel the pass left alone.
        preview.raster = test::filled(120, 70, [](int, int) { return kSentinel; });
        VisRandom random;
        random.draw(16);  // any state: the pass takes the draws from where it stands
        // Must be worked out before the pass, which moves random on.
        const std::vector<int> heights = nextHeights(random, 0);

        previewBars(preview, c.top, c.bottom, 0, random);

        // One draw made above plus one for each of the 77 columns.
        EXPECT_EQ(random.state(), stateAfter(1 + kBarColumns));
        const Raster& p = preview.raster;
        for (int x = 0; x < p.width(); ++x) {
            const int k = x - kVisLeft;
            // Columns outside the bar area get height 0, so the loop below expects the sentinel
            // there from top to bottom.
            const int h = k >= 0 && k < kBarColumns ? heights[std::size_t(k)] : 0;
            for (int y = 0; y < p.height(); ++y) {
                // Row 0 is the foot and rows rise upwards. A bar of height h covers rows 0 to h -
                // 1, so the row at h must be untouched.
                const int f = kVisBottom - y;
                const Color expected = f >= 0 && f < h ? c.row(f) : kSentinel;
                ASSERT_EQ(p.pixel(x, y), expected) << "at " << x << "," << y;
            }
        }
    }
}

TEST(Bars, FirstPassAfterStartShowsTheKnownHeights) {
    SkinImage preview("imgVisColorExample", 275, 118);  // empty: the pass draws on blank white
    VisRandom random;
    // Equal colours make each bar solid red, so its height can be read by counting red pixels up
    // from the foot until the white ground.
    previewBars(preview, kRed, kRed, 0, random);
    ASSERT_EQ(preview.raster.width(), 275);
    ASSERT_EQ(preview.raster.height(), 118);
    std::vector<int> heights;
    for (int k = 0; k < 12; ++k) {
        int h = 0;
        while (preview.raster.pixel(kVisLeft + k, kVisBottom - h) == kRed) {
            ++h;
        }
        heights.push_back(h);
    }
    EXPECT_EQ(heights, (std::vector<int>{1, 1, 14, 4, 5, 11, 6, 3, 6, 7, 2, 8}));
}

TEST(Bars, PositionBoundsTheHeight) {
    for (int position : {16, 10, 1, 0}) {
        SCOPED_TRACE(position);
        SkinImage preview("imgVisColorExample", 275, 118);
        preview.raster = test::filled(275, 116, [](int, int) { return kSentinel; });
        VisRandom random;
        int tallest = 0;
        // The passes pile up on one picture and the source runs on, so each column ends up showing
        // the tallest of its 40 bars.
        for (int pass = 0; pass < 40; ++pass) {
            previewBars(preview, kRed, kWhite, position, random);
        }
        // All positions use the same number of draws, including 16, where the range is 0.
        EXPECT_EQ(random.state(), stateAfter(40 * kBarColumns));
        for (int x = kVisLeft; x <= kVisRight; ++x) {
            // The foot row is always exactly the bottom colour.
            ASSERT_EQ(preview.raster.pixel(x, kVisBottom), kWhite);
            int h = 0;
            while (preview.raster.pixel(x, kVisBottom - h) != kSentinel) {
                ++h;
            }
            tallest = std::max(tallest, h);
        }
        // Forty passes reach the limit in some column; nothing ever goes above it.
        EXPECT_EQ(tallest, std::max(1, 16 - position));
        for (int y = 0; y < 116; ++y) {
            for (int x = 0; x < 275; ++x) {
                if (preview.raster.pixel(x, y) != kSentinel) {
                    ASSERT_TRUE(x >= kVisLeft && x <= kVisRight && y <= kVisBottom &&
                                y > kVisBottom - std::max(1, 16 - position))
                        << x << "," << y;
                }
            }
        }
    }
}

// The preview a full redraw must give: the main picture, the background block, the
// dots, and the taller of the two passes of bars in each column.
Raster expectedFullRedraw(const Raster& main, Color background, Color grid, Color top, Color bottom,
                          const std::vector<int>& pass1, const std::vector<int>& pass2) {
    // The layers follow in painting order, so a later one overrides an earlier one: block, dots,
    // bars.
    Raster r = main;
    for (int y = 0; y < r.height(); ++y) {
        for (int x = 0; x < r.width(); ++x) {
            Color c = r.pixel(x, y);
            // The block is 76 columns by 16 rows. It stops one column short of the dots and bars,
            // and one row above the foot of the bars.
            if (x >= 24 && x <= 99 && y >= 43 && y <= 58) {
                c = background;
            }
            // Dots stand on every second column from 24 to 100 and on the even rows 44 to 58.
            if (x >= 24 && x <= 100 && (x - 24) % 2 == 0 && y >= 44 && y <= 58 &&
                (y - 43) % 2 == 1) {
                c = grid;
            }
            if (x >= 24 && x <= 100) {
                const std::size_t k = std::size_t(x - 24);
                const int f = 59 - y;
                // A row's colour depends only on its distance from the foot, so two overlaid bars
                // look like the taller one alone.
                if (f >= 0 && f < std::max(pass1[k], pass2[k])) {
                    c = gradientColor(top, bottom, f);
                }
            }
            r.setPixel(x, y, c);
        }
    }
    return r;
}

class FullRedraw : public ::testing::Test {
  protected:
    FullRedraw() : core(images) {
        images.imgMain.raster = test::syntheticMain();
        images.imgText.raster = test::textLikeSheet();
        images.imgNumbers.raster = test::textLikeSheet(9, 5);
        images.imgPlay.raster = test::playLikeSheet();
        // Called after the sheets are filled, so that the kept originals are these pictures and
        // not empty ones.
        core.keepGlyphOriginals();
    }

    static constexpr Color kBack = makeColor(200, 10, 10);
    static constexpr Color kGrid = makeColor(10, 200, 10);
    static constexpr Color kTop = makeColor(250, 250, 0);
    static constexpr Color kBottom = makeColor(0, 40, 250);

    // Declared before core, which is constructed from it.
    SkinImageSet images;
    ColorEditorCore core;
};

TEST_F(FullRedraw, PaintsBackgroundDotsAndTwoPassesOverAFreshCopy) {
    core.setPosition(0);
    core.assign(kSlotGrid, kGrid);
    core.assign(kSlotTop, kTop);
    core.assign(kSlotBottom, kBottom);
    // Taken after the three assignments above, because assigning a preview colour can draw bars
    // and move the source on.
    const VisRandom before = core.random();
    VisRandom r = before;
    const std::vector<int> pass1 = nextHeights(r, 0);
    // nextHeights worked on a copy, so r still stands at the start of the first pass and must be
    // moved past its 77 draws by hand.
    for (int k = 0; k < kBarColumns; ++k) {
        r.draw(16);
    }
    const std::vector<int> pass2 = nextHeights(r, 0);

    core.assign(kSlotBackground, kBack);

    const Raster& preview = images.imgVisColorExample.raster;
    EXPECT_EQ(preview,
              expectedFullRedraw(images.imgMain.raster, kBack, kGrid, kTop, kBottom, pass1, pass2));
    VisRandom twoPasses = before;
    for (int i = 0; i < 2 * kBarColumns; ++i) {
        twoPasses.draw(16);
    }
    // A full redraw uses exactly two passes, 154 draws.
    EXPECT_EQ(core.random().state(), twoPasses.state());
    // The edges that differ between the block, the dots and the bars.
    EXPECT_EQ(preview.pixel(99, 43), kBack);
    EXPECT_EQ(preview.pixel(100, 43), mainColor(100, 43));  // column 100 has no block
    EXPECT_EQ(preview.pixel(23, 50), mainColor(23, 50));
    EXPECT_EQ(preview.pixel(50, 42), mainColor(50, 42));
    EXPECT_EQ(preview.pixel(101, 59), mainColor(101, 59));
    EXPECT_EQ(preview.pixel(23, 59), mainColor(23, 59));
    EXPECT_EQ(preview.pixel(100, 59), kBottom);  // every bar stands on row 59
    EXPECT_EQ(preview.pixel(24, 59), kBottom);
    // The main picture itself is untouched.
    EXPECT_EQ(images.imgMain.raster, test::syntheticMain());
}

TEST_F(FullRedraw, StartsAfreshWhileAGridChangeKeepsEarlierBars) {
    core.assign(kSlotTop, kTop);     // a full redraw
    // With both colours equal, a bar pixel can be recognised by its colour alone, whatever its
    // row.
    core.assign(kSlotBottom, kTop);  // bars all of one colour
    core.assign(kSlotBackground, kBack);
    const Raster before = images.imgVisColorExample.raster;

    const Color newGrid = makeColor(1, 1, 1);
    // The new dots go onto the picture already shown, so earlier bars survive wherever no dot
    // falls on them.
    core.assign(kSlotGrid, newGrid);
    const Raster& after = images.imgVisColorExample.raster;
    for (int y = 43; y <= 59; ++y) {
        for (int x = 24; x <= 100; ++x) {
            // Row 59 is no dot row, since 59 - 43 is even, so the feet of the bars are checked as
            // well.
            const bool dot = (x - 24) % 2 == 0 && (y - 43) % 2 == 1;
            if (before.pixel(x, y) == kTop && !dot) {
                ASSERT_EQ(after.pixel(x, y), kTop) << x << "," << y;
            }
            // A dot pixel ends in the new grid colour or, where a bar covers it, in the bar
            // colour. Which one depends on the random heights, so both are accepted.
            if (dot) {
                ASSERT_TRUE(after.pixel(x, y) == newGrid || after.pixel(x, y) == kTop);
            }
        }
    }
    // A full redraw clears every earlier bar and dot: only the new passes remain.
    VisRandom r = core.random();
    // This test never sets a position, so the heights assume that the core starts at position 0.
    const std::vector<int> pass1 = nextHeights(r, 0);
    for (int k = 0; k < kBarColumns; ++k) {
        r.draw(16);
    }
    const std::vector<int> pass2 = nextHeights(r, 0);
    // The background already has this colour. Assigning it again must still redraw everything.
    core.assign(kSlotBackground, kBack);
    EXPECT_EQ(images.imgVisColorExample.raster,
              expectedFullRedraw(images.imgMain.raster, kBack, newGrid, kTop, kTop, pass1, pass2));
}

TEST_F(FullRedraw, TrackBarScrollRedrawsEvenAtTheSamePosition) {
    core.scrollBarHeight(16);
    // Read after the first scroll, so that the second one, to the same position, is measured
    // alone.
    const std::uint32_t state = core.random().state();
    core.scrollBarHeight(16);
    VisRandom expected;
    expected.setState(state);
    for (int i = 0; i < 2 * kBarColumns; ++i) {
        // At position 16 the range is 0, yet two passes still move the state by 154 draws.
        expected.draw(0);
    }
    EXPECT_EQ(core.random().state(), expected.state());
    for (int x = kVisLeft; x <= kVisRight; ++x) {
        EXPECT_EQ(images.imgVisColorExample.raster.pixel(x, 59), kWhite);  // clr10 of the layout
        // Bars are one row high at position 16, so row 58 is free of them. It is a dot row, and
        // the dots show on every second column from 24.
        EXPECT_EQ(images.imgVisColorExample.raster.pixel(x, 58),
                  (x - 24) % 2 == 0 ? kNavy : kWhite);
    }
    // Setting the position from code draws nothing.
    const Raster shown = images.imgVisColorExample.raster;
    core.setPosition(0);
    EXPECT_EQ(images.imgVisColorExample.raster, shown);
    EXPECT_EQ(core.random().state(), expected.state());
}

TEST(SmallMain, DrawsAsFarAsThePictureReachesAndStillDrawsEveryRandomNumber) {
    struct Size {
        int width, height;
    };
    // The sizes cut the area at different places: 1x1 misses it entirely, 100x60 lacks column 100,
    // 101x59 lacks the foot row 59, and 275x44 keeps only row 43, the top of the block.
    for (const Size s :
         {Size{1, 1}, Size{30, 50}, Size{100, 60}, Size{101, 59}, Size{50, 116}, Size{275, 44}}) {
        SCOPED_TRACE(::testing::Message() << s.width << "x" << s.height);
        SkinImageSet images;
        images.imgMain.raster = test::syntheticMain(s.width, s.height);
        ColorEditorCore core(images);
        core.assign(kSlotBackground, kBlue);
        const Raster& preview = images.imgVisColorExample.raster;
        EXPECT_EQ(preview.width(), s.width);
        EXPECT_EQ(preview.height(), s.height);
        // Columns outside the picture still take their draws. If they were skipped, the second
        // pass would start from another state and its bars would differ from those on a full
        // picture.
        EXPECT_EQ(core.random().state(), stateAfter(2 * kBarColumns));
        // What lies inside is painted as on a full-size picture.
        const Raster full = [&] {
            SkinImageSet big;
            big.imgMain.raster = test::syntheticMain();
            ColorEditorCore c(big);
            c.assign(kSlotBackground, kBlue);
            return big.imgVisColorExample.raster;
        }();
        for (int y = 0; y < s.height; ++y) {
            for (int x = 0; x < s.width; ++x) {
                ASSERT_EQ(preview.pixel(x, y), full.pixel(x, y)) << x << "," << y;
            }
        }
    }
}

// A main picture taller than the control: the preview holds the rows the control shows,
// drawn as on a picture of the player's size, and the main picture keeps its pixels to
// itself (no copy of a large picture is made for the preview).
TEST(LargeMain, ThePreviewHoldsTheRowsItsControlShows) {
    SkinImageSet images;
    images.imgMain.raster = test::syntheticMain(600, 900);
    ColorEditorCore core(images);
    core.assign(kSlotBackground, kBlue);
    const Raster& preview = images.imgVisColorExample.raster;
    EXPECT_EQ(preview.width(), 600);
    EXPECT_EQ(preview.height(), images.imgVisColorExample.controlHeight);
    EXPECT_FALSE(preview.sharesPixelsWith(images.imgMain.raster));
    // Row 43 lies above the tallest bar and holds no dots, so the background colour is certain
    // here whatever the draws.
    EXPECT_EQ(preview.pixel(25, 43), kBlue);
    for (int y = 0; y < preview.height(); ++y) {
        // These columns lie outside 24 to 100, so nothing is painted over them and the main
        // picture must show through.
        for (const int x : {0, 150, 599}) {
            ASSERT_EQ(preview.pixel(x, y), images.imgMain.raster.pixel(x, y)) << x << "," << y;
        }
    }
}

TEST(SmallMain, AnEmptyMainGivesTheBlankPictureOfTheControl) {
    SkinImageSet images;  // imgMain empty
    ColorEditorCore core(images);
    core.assign(kSlotBackground, kBlue);
    const Raster& preview = images.imgVisColorExample.raster;
    EXPECT_EQ(preview.width(), 275);
    EXPECT_EQ(preview.height(), 118);
    EXPECT_EQ(preview.pixel(0, 0), kWhite);
    EXPECT_EQ(preview.pixel(25, 43), kBlue);
    // Column 100 is outside the block and row 43 has no dots or bars, so the blank white remains.
    EXPECT_EQ(preview.pixel(100, 43), kWhite);
    // The blank picture belongs to the preview alone. Drawing must not fill in the main picture.
    EXPECT_TRUE(images.imgMain.empty());
}

}  // namespace
}  // namespace plimor
