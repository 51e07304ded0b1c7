// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The main window's texts, visualisation, clipping to small sheets and zoom.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/PlayerPreview.h"
#include "tests/preview/PreviewTestImages.h"
#include "tests/preview/SpriteExpect.h"

namespace plimor::test {
namespace {

// ---- text --------------------------------------------------------------------------------

// Expects the characters' glyph cells (column, row) side by side from (x, y).
void expectCells(const Raster& out, const SkinImageSet& set, int x, int y,
                 const std::vector<Point>& cells, int firstWidth = 5, int firstSkip = 0) {
    // A glyph cell is 5 pixels wide and 6 high, so cell (column, row) starts at (column * 5, row *
    // 6) in the text sheet. The two defaulted parameters concern the first cell alone, for text
    // that begins part way into a character: firstWidth 2 and firstSkip 3 compare its columns 3
    // and 4, and the next cell then starts 2 pixels on, not 5.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const int skip = i == 0 ? firstSkip : 0;
        const int width = i == 0 ? firstWidth : 5;
        EXPECT_TRUE(
            matches(out, set, {{x, y, width, 6}, kText, cells[i].x * 5 + skip, cells[i].y * 6}))
            << "character " << i;
        x += width;
    }
}

// The marquee is 154 pixels wide, from x = 111 up to but not including 265. That is 30 full cells
// and 4 pixels of a 31st, so five characters leave room for 25 whole spaces and one cut one.
TEST(PlayerText, ShortTitleStandsLeftAndSpacesFillTheMarquee) {
    const SkinImageSet set = syntheticSet();
    PlayerState state;
    state.title = "Ab 1.";
    state.scrollOffset = 17;  // a title that fits does not scroll
    const Raster out = renderPlayer(set, state);
    // The lower-case b is expected in the cell of its capital, and the space has a glyph of its
    // own at (30, 0). A space is therefore drawn from the text sheet and does not leave the main
    // bitmap showing.
    expectCells(out, set, 111, 27, {{0, 0}, {1, 0}, {30, 0}, {1, 1}, {11, 1}});
    std::vector<Point> spaces(25, Point{30, 0});
    expectCells(out, set, 136, 27, spaces);
    // The 31st cell is cut at the marquee's right edge: what lies beyond is main bitmap.
    EXPECT_TRUE(matches(out, set, {{261, 27, 4, 6}, kText, 150, 0}));
    EXPECT_TRUE(matches(out, set, {{265, 27, 10, 6}, kMain, 265, 27}));
    // The text covers rows 27 to 32. The rows directly above and below it must still be main
    // bitmap.
    EXPECT_TRUE(matches(out, set, {{111, 26, 154, 1}, kMain, 111, 26}));
    EXPECT_TRUE(matches(out, set, {{111, 33, 154, 1}, kMain, 111, 33}));
}

TEST(PlayerText, CharacterMap) {
    struct Glyph {
        char32_t c;
        Point cell;
    };
    // Several characters share a cell: the angle and curly brackets use those of the square
    // brackets. The accented letters are given as a mix of capitals and small letters, since both
    // cases lead to the same cell.
    const Glyph glyphs[] = {
        {U'A', {0, 0}},      {U'z', {25, 0}},     {U'"', {26, 0}},     {U'@', {27, 0}},
        {U' ', {30, 0}},     {U'0', {0, 1}},      {U'9', {9, 1}},      {U'\u2026', {10, 1}},
        {U'.', {11, 1}},     {U':', {12, 1}},     {U'(', {13, 1}},     {U')', {14, 1}},
        {U'-', {15, 1}},     {U'\'', {16, 1}},    {U'!', {17, 1}},     {U'_', {18, 1}},
        {U'+', {19, 1}},     {U'\\', {20, 1}},    {U'/', {21, 1}},     {U'[', {22, 1}},
        {U']', {23, 1}},     {U'^', {24, 1}},     {U'&', {25, 1}},     {U'%', {26, 1}},
        {U',', {27, 1}},     {U'=', {28, 1}},     {U'$', {29, 1}},     {U'#', {30, 1}},
        {U'<', {22, 1}},     {U'{', {22, 1}},     {U'>', {23, 1}},     {U'}', {23, 1}},
        {U'\u00C5', {0, 2}}, {U'\u00F6', {1, 2}}, {U'\u00C4', {2, 2}}, {U'?', {3, 2}},
        {U'*', {4, 2}},
    };
    for (const Glyph& g : glyphs) {
        const auto cell = textGlyph(g.c);
        // This has to be an ASSERT, because the next line dereferences the optional. The cast
        // makes the failure message show the code point as a hexadecimal number.
        ASSERT_TRUE(cell.has_value()) << std::hex << unsigned(g.c);
        EXPECT_EQ(*cell, g.cell) << std::hex << unsigned(g.c);
    }
    // A character without a glyph gives an empty optional, not the space's cell. Turning it into a
    // space is left to the drawing, which the next test covers.
    EXPECT_FALSE(textGlyph(U'~').has_value());
    EXPECT_FALSE(textGlyph(U'\u00E9').has_value());
}

TEST(PlayerText, Utf8TitleAndUnknownCharactersAsSpaces) {
    const SkinImageSet set = syntheticSet();
    PlayerState state;
    // A hexadecimal escape runs on for as long as hexadecimal digits follow. The z ends the last
    // one; a letter from a to f in its place would be taken into the escape.
    state.title = "\xC3\xA5\xC3\x96~\xE2\x80\xA6\xFFz";  // å Ö ~ … (bad byte) z
    const Raster out = renderPlayer(set, state);
    // Ten bytes make six cells: the two-byte and three-byte sequences take one cell each, and so
    // does the stray byte, which shows as a space. The small and the capital accented letter find
    // the cells that the character map lists under their other case.
    expectCells(out, set, 111, 27, {{0, 2}, {1, 2}, {30, 0}, {10, 1}, {30, 0}, {25, 0}});
}

TEST(PlayerText, LongTitleRunsRoundWithAGap) {
    const SkinImageSet set = syntheticSet();
    PlayerState state;
    state.title = std::string(40, 'B');  // 200 pixels: too long
    // 40 letters and the 7-character gap make a loop of 235 pixels; an offset of
    // 235 * 2 + 38 * 5 + 3 starts 3 pixels into the 39th letter.
    state.scrollOffset = 235 * 2 + 38 * 5 + 3;
    const Raster out = renderPlayer(set, state);
    // The offset is 663, and 663 modulo 235 is 193, which is 38 letters and 3 pixels. So 2 pixels
    // of the 39th letter come first, then the 40th, then the gap of two spaces, three asterisks
    // and two spaces, and then the title from its start again.
    std::vector<Point> cells = {{1, 0}, {1, 0},  {30, 0}, {30, 0}, {4, 2}, {4, 2},
                                {4, 2}, {30, 0}, {30, 0}, {1, 0},  {1, 0}};
    expectCells(out, set, 111, 27, cells, 2, 3);

    // In C++ the remainder of a negative number is negative, so -5 has to be brought into the loop
    // as 230. That is where the last of the 47 cells starts (46 * 5), and the title's first letter
    // follows it.
    state.scrollOffset = -5;  // one letter before the start: the gap's last space
    const Raster back = renderPlayer(set, state);
    expectCells(back, set, 111, 27, {{30, 0}, {1, 0}, {1, 0}});
}

TEST(PlayerText, KbpsAndKhzRightAligned) {
    const SkinImageSet set = syntheticSet();
    PlayerState state;
    state.kbps = 128;
    state.khz = 44;
    Raster out = renderPlayer(set, state);
    expectCells(out, set, 111, 43, {{1, 1}, {2, 1}, {8, 1}});
    expectCells(out, set, 156, 43, {{4, 1}, {4, 1}});

    // A shorter number is padded on the left with the space glyph, so the digits keep their right
    // edge. The padding is drawn from the text sheet and is not a hole in the field.
    state.kbps = 64;
    state.khz = 8;
    out = renderPlayer(set, state);
    expectCells(out, set, 111, 43, {{30, 0}, {6, 1}, {4, 1}});
    expectCells(out, set, 156, 43, {{30, 0}, {8, 1}});

    state.kbps = 1411;  // more than three digits: the field's largest
    out = renderPlayer(set, state);
    expectCells(out, set, 111, 43, {{9, 1}, {9, 1}, {9, 1}});

    // Zero stands for no value: neither a digit nor a padding space is drawn, and the main bitmap
    // shows through both fields.
    state.kbps = 0;
    state.khz = 0;
    out = renderPlayer(set, state);
    EXPECT_TRUE(matches(out, set, {{111, 43, 15, 6}, kMain, 111, 43}));
    EXPECT_TRUE(matches(out, set, {{156, 43, 10, 6}, kMain, 156, 43}));
}

TEST(PlayerText, ShadedTitleBarShowsTheTimeInTheFont) {
    const SkinImageSet set = syntheticSet();
    constexpr Point kMinus{15, 1};
    constexpr Point kSpace{30, 0};
    const auto digit = [](int d) { return Point{d, 1}; };
    struct Case {
        const char* name;
        int seconds;
        bool remaining;
        Point sign;
        std::vector<Point> minutes;
        std::vector<Point> seconds2;
    };
    // The sign follows the remainingTime flag, not the sign of the number, so -30 seconds with the
    // flag set reads as minus 00:00. At the other end 6001 seconds are held at 99:59; the minutes
    // are not cut to two digits.
    const Case cases[] = {
        {"elapsed", 12 * 60 + 34, false, kSpace, {digit(1), digit(2)}, {digit(3), digit(4)}},
        {"remaining", 5 * 60 + 7, true, kMinus, {digit(0), digit(5)}, {digit(0), digit(7)}},
        {"beyond 99:59", 100 * 60 + 1, false, kSpace, {digit(9), digit(9)}, {digit(5), digit(9)}},
        {"below zero", -30, true, kMinus, {digit(0), digit(0)}, {digit(0), digit(0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerState state;
        state.shade = true;
        state.elapsedSeconds = c.seconds;
        state.remainingTime = c.remaining;
        const Raster out = renderPlayer(set, state);
        // The field is 32 pixels wide: the sign at 125, two minute digits from 130, the bar's
        // 7-pixel colon from 140 and two second digits from 147, ending before 157.
        expectCells(out, set, 125, 4, {c.sign});
        expectCells(out, set, 130, 4, c.minutes);
        expectCells(out, set, 147, 4, c.seconds2);
        // Between minutes and seconds the bar shows its own colon.
        EXPECT_TRUE(matches(out, set, {{140, 4, 7, 6}, kTitle, 27 + 140, 29 + 4}));
    }

    // While the time blinks off, the bar shows through the whole field.
    PlayerState hidden;
    hidden.shade = true;
    hidden.timeVisible = false;
    hidden.elapsedSeconds = 61;
    // The shaded bar is copied from (27, 29) of the title sheet, so the window's (125, 4) comes
    // from (152, 33). A time other than zero is set so that hiding, and not an empty value, is
    // what clears the field.
    EXPECT_TRUE(matches(renderPlayer(set, hidden), set, {{125, 4, 32, 6}, kTitle, 152, 33}));

    // A text sheet too small for the digits leaves the bar where it has none.
    SkinImageSet small = syntheticSet();
    // With 12 columns and 3 rows the sheet ends before the digits, which start at row 6, and
    // before the space glyph at column 150. Nothing can be copied for the sign either, so the
    // whole field must stay bar.
    small.imgText.raster = uniqueRaster(&SkinImageSet::imgText, 12, 3);
    PlayerState state;
    state.shade = true;
    const Raster out = renderPlayer(small, state);
    EXPECT_TRUE(matches(out, small, {{125, 4, 32, 6}, kTitle, 152, 33}));
}

// ---- visualisation -----------------------------------------------------------------------

TEST(PlayerVisualisation, CopiesTheAreaFromTheGivenPicture) {
    const SkinImageSet set = syntheticSet();
    PlayerState state;
    // The state holds a plain pointer to the picture, so the picture must live until the rendering
    // is done. With no origin given, it is read from (24, 43), the same place that it fills in the
    // window.
    state.visualisation = &set.imgVisColorExample.raster;
    Raster out = renderPlayer(set, state);
    EXPECT_TRUE(matches(out, set, {{24, 43, 76, 16}, kVis, 24, 43}));
    // The column right of the area and the row below it must still be main bitmap, so a copy that
    // is one pixel too large fails here.
    EXPECT_TRUE(matches(out, set, {{100, 43, 7, 16}, kMain, 100, 43}));
    EXPECT_TRUE(matches(out, set, {{24, 59, 76, 1}, kMain, 24, 59}));

    // A picture of just the area.
    state.visualisationOrigin = {10, 20};
    // The origin moves only where the picture is read. The place in the window stays the same.
    out = renderPlayer(set, state);
    EXPECT_TRUE(matches(out, set, {{24, 43, 76, 16}, kVis, 10, 20}));
}

// ---- images that do not fit --------------------------------------------------------------

TEST(PlayerClipping, SmallAndEmptySheetsDrawWhatTheyHave) {
    // Each sheet is cut so that it ends inside or before a sprite that the window needs. What a
    // sheet has must still be drawn at its usual place, and what it lacks must leave the layer
    // below, or black where the main bitmap has ended too.
    SkinImageSet set = syntheticSet();
    set.titlebar.raster = uniqueRaster(&SkinImageSet::titlebar, 40, 10);
    set.volume.raster = uniqueRaster(&SkinImageSet::volume, 20, 30);
    set.Posbar.raster = Raster();
    set.imgText.raster = uniqueRaster(&SkinImageSet::imgText, 12, 3);
    set.imgMain.raster = uniqueRaster(&SkinImageSet::imgMain, 100, 50);
    PlayerState state;
    state.volume = 100;
    state.title = "AAB";
    const Raster out = renderPlayer(set, state);
    ASSERT_EQ(out.width(), kPlayerWidth);
    ASSERT_EQ(out.height(), kPlayerHeight);
    // Title bar: the 13 x 10 pixels that the sheet has from (27, 0), the options button
    // over them; the shade button's sprite lies beyond the sheet.
    EXPECT_TRUE(matches(out, set, {{0, 0, 6, 10}, kTitle, 27, 0}));
    // The options button covers rows 3 to 11 of columns 6 to 14, so above it only rows 0 to 2 of
    // the strip can be seen. They end at column 12, since the sheet has 40 - 27 = 13 columns for
    // the strip.
    EXPECT_TRUE(matches(out, set, {{6, 0, 7, 3}, kTitle, 33, 0}));
    EXPECT_TRUE(matches(out, set, {{6, 3, 9, 9}, kTitle, 0, 0}));
    EXPECT_TRUE(matches(out, set, {{15, 0, 85, 14}, kMain, 15, 0}));
    EXPECT_TRUE(matches(out, set, {{0, 10, 6, 4}, kMain, 0, 10}));
    // This point lies beyond the strip's 13 columns and beyond the main bitmap's 100, so no sheet
    // has a pixel for it.
    EXPECT_EQ(out.pixel(150, 5), kBlack);
    EXPECT_EQ(out.pixel(256, 5), kBlack);
    // Sprites are clipped one by one: the minimise button lies whole inside the small sheet and is
    // drawn, although the strip behind it is missing.
    EXPECT_TRUE(matches(out, set, {{244, 3, 9, 9}, kTitle, 9, 0}));
    // Volume frame 27 and the knob lie beyond the short sheet; the balance's frame 0 is
    // there for the 11 columns the sheet has from x = 9.
    EXPECT_TRUE(matches(out, set, {{0, 40, 100, 10}, kMain, 0, 40}));
    EXPECT_EQ(out.pixel(110, 60), kBlack);
    EXPECT_TRUE(matches(out, set, {{177, 57, 11, 13}, kVolume, 9, 0}));
    // The sheet's 20 columns less the 9 skipped leave 11, which end at x = 187. This is the first
    // column without a source.
    EXPECT_EQ(out.pixel(188, 60), kBlack);
    // The text sheet has two cells, 3 rows each; the spaces are missing.
    EXPECT_TRUE(matches(out, set, {{111, 27, 5, 3}, kText, 0, 0}));
    EXPECT_TRUE(matches(out, set, {{116, 27, 5, 3}, kText, 0, 0}));
    EXPECT_TRUE(matches(out, set, {{121, 27, 5, 3}, kText, 5, 0}));
    // The first point belongs to the space after the title, whose glyph the sheet lacks. The
    // second is the fourth row of the first letter, below the 3 rows that the sheet has.
    EXPECT_EQ(out.pixel(126, 27), kBlack);
    EXPECT_EQ(out.pixel(111, 30), kBlack);
}

TEST(PlayerClipping, AnEmptySetGivesABlackWindow) {
    const SkinImageSet set;
    for (bool shade : {false, true}) {
        PlayerState state;
        state.shade = shade;
        // A title and a bit rate are set so that the text drawing also runs against an empty
        // sheet.
        state.title = "X";
        state.kbps = 128;
        const Raster out = renderPlayer(set, state);
        ASSERT_EQ(out.height(), shade ? kPlayerShadeHeight : kPlayerHeight);
        for (int y = 0; y < out.height(); ++y) {
            for (int x = 0; x < out.width(); ++x) {
                // ASSERT ends the test at the first wrong pixel; EXPECT could report thousands.
                ASSERT_EQ(out.pixel(x, y), kBlack) << x << ", " << y;
            }
        }
    }
}

TEST(PlayerClipping, PalettedSheetsDrawTheirColours) {
    SkinImageSet set = syntheticSet();
    Raster cbuttons(136, 36, 8);
    // The palette is set before the pixels, so both colours have an entry when setPixel is given
    // them.
    cbuttons.setPalette({makeColor(1, 2, 3), makeColor(200, 100, 50)});
    for (int y = 0; y < 36; ++y) {
        for (int x = 0; x < 136; ++x) {
            // In a chequered pattern, a sprite read one column or one row off has its two colours
            // swapped and does not match.
            cbuttons.setPixel(x, y, (x + y) % 2 ? makeColor(200, 100, 50) : makeColor(1, 2, 3));
        }
    }
    set.CButtons.raster = cbuttons;
    PlayerState state;
    state.pressed = PlayerElement::Stop;
    const Raster out = renderPlayer(set, state);
    EXPECT_TRUE(matches(out, set, {{85, 88, 23, 18}, &SkinImageSet::CButtons, 69, 18}));
    EXPECT_TRUE(matches(out, set, {{16, 88, 23, 18}, &SkinImageSet::CButtons, 0, 0}));
}

TEST(PlayerClipping, ValuesOutOfRangeCountAsTheNearestEnd) {
    const SkinImageSet set = syntheticSet();
    PlayerState high;
    high.volume = 250;
    high.balance = 300;
    high.position = 7.5;
    high.elapsedSeconds = -40;
    PlayerState ends;
    ends.volume = 100;
    ends.balance = 100;
    ends.position = 1;
    ends.elapsedSeconds = 0;
    // Comparing whole images shows that each value beyond its range draws exactly what the nearest
    // end draws, with knob, background frame and digits included: volume 250 as 100, balance 300
    // as 100, position 7.5 as 1 and a time of -40 as 0.
    EXPECT_EQ(renderPlayer(set, high), renderPlayer(set, ends));

    PlayerState low;
    low.volume = -3;
    low.balance = -300;
    low.position = -1;
    PlayerState starts;
    starts.volume = 0;
    starts.balance = -100;
    starts.position = 0;
    EXPECT_EQ(renderPlayer(set, low), renderPlayer(set, starts));
}

// ---- zoom --------------------------------------------------------------------------------

TEST(PlayerZoom, EveryPixelBecomesASquareBlock) {
    const Raster source = uniqueRaster(&SkinImageSet::imgMain, 13, 7);
    Raster paletted4(5, 4, 4);
    paletted4.setPalette({kBlack, makeColor(9, 8, 7), makeColor(250, 0, 3)});
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            // Black is the palette's first entry, but no pixel uses it. If the colours were lost
            // and entry 0 taken instead, the comparison below would fail.
            paletted4.setPixel(x, y, (x * y) % 3 == 1 ? makeColor(9, 8, 7) : makeColor(250, 0, 3));
        }
    }
    // The list in the loop below needs pointers of one type. Through this reference both are
    // pointers to const Raster; the address of the non-const raster itself would stop the type
    // from being deduced.
    const Raster& paletted = paletted4;
    for (const Raster* src : {&source, &paletted}) {
        for (int zoom : {1, 2, 3, 4, 5}) {
            const Raster out = zoomNearest(*src, zoom);
            ASSERT_EQ(out.width(), src->width() * zoom);
            ASSERT_EQ(out.height(), src->height() * zoom);
            ASSERT_EQ(out.depth(), 24);
            for (int y = 0; y < out.height(); ++y) {
                for (int x = 0; x < out.width(); ++x) {
                    // Integer division gives the source pixel: at zoom 3, columns 0 to 2 read
                    // source column 0, and columns 3 to 5 read column 1. The result has 24 bits
                    // per pixel even when the source has a 4-bit palette.
                    ASSERT_EQ(out.pixel(x, y), src->pixel(x / zoom, y / zoom))
                        << "zoom " << zoom << " at " << x << ", " << y;
                }
            }
        }
    }
}

TEST(PlayerZoom, FactorBelowOneAndEmptyPictures) {
    const Raster source = uniqueRaster(&SkinImageSet::imgMain, 6, 3);
    // A factor below one counts as one, so the picture comes back unchanged and not empty.
    EXPECT_EQ(zoomNearest(source, 0), source);
    EXPECT_EQ(zoomNearest(source, -2), source);
    EXPECT_TRUE(zoomNearest(Raster(), 3).empty());
}

}  // namespace
}  // namespace plimor::test
