// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "image/ColorMath.h"
#include "image/Error.h"
#include "viscolor/ColorFile.h"
#include "viscolor/Editor.h"
#include "viscolor/Preview.h"
#include "viscolor/Slots.h"

namespace plimor {
namespace {

// Checks the colour text file from both ends: reading one line into a colour, writing the 24 lines
// from four colours, and cutting raw bytes into lines. Most tests walk a table of inputs and exact
// results. The writer's output goes through this helper, which views the string's bytes as
// unsigned and splits them, and single lines then go back through ParseColorLine, so writer and
// reader are held to the same format. Failures are compared as message text, caught by errorOf. A
// line's index in the split list equals the number in its written comment, where it has one.
std::vector<std::string> linesOf(const std::string& text) {
    return splitColorFileLines(
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// Only Error is caught, so any other exception escapes to the test framework and fails the test.
// The text for "nothing thrown" matches no expected message, so a call that wrongly succeeds fails
// its comparison too.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(ParseColorLine, ReadsGoodLines) {
    struct Case {
        const char* line;
        Color color;
    };
    // Values outside a byte keep their low eight bits: 300 gives 300 - 256 = 44 and -13 gives 256
    // - 13 = 243. Blanks are dropped before conversion, so "$1 2 3" is $123, whose low byte is
    // 0x23. The third field ends at the first character that is neither digit nor blank, which is
    // how a trailing comment is skipped: "3 4 // five" gives 34 and "0x1f" gives 0.
    const Case cases[] = {
        {"10, 20, 30", makeColor(10, 20, 30)},
        {"10,20,30", makeColor(10, 20, 30)},
        {"1 0, 2 0, 3 0", makeColor(10, 20, 30)},
        {"  10  ,  20  ,  30  ", makeColor(10, 20, 30)},
        {"0, 0, 0 // 0 = black (background color #1)", kBlack},
        {"255, 255, 255", kWhite},
        {"1, 2, 3abc", makeColor(1, 2, 3)},
        {"1, 2, 3/4", makeColor(1, 2, 3)},
        {"1, 2, 3 4 // five", makeColor(1, 2, 34)},
        {"1, 2, 3, 4", makeColor(1, 2, 3)},
        {"1, 2, 3\t4", makeColor(1, 2, 3)},
        {"300, 0, 256", makeColor(44, 0, 0)},
        {"-13, -13, 13", makeColor(243, 243, 13)},
        {"+5, +0, 007", makeColor(5, 0, 7)},
        {"-2147483648, 2147483647, 255", makeColor(0, 255, 255)},
        {"$FF, 0x1f, 1", makeColor(255, 31, 1)},
        {"x10, X1F, 0x1f", makeColor(16, 31, 0)},  // the third field is digits and blanks only
        {"0X10, X10, 1", makeColor(16, 16, 1)},
        {"$ff, $0000000000000041, 2", makeColor(255, 0x41, 2)},
        {"$FFFFFFFF, $80000000, 3", makeColor(255, 0, 3)},  // above 0x7FFFFFFF: negative
        {"$1 2 3, 0, 0", makeColor(0x23, 0, 0)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseColorLine(c.line), c.color) << c.line;
    }
}

// A message quotes at most 40 characters of the file, and shows its control characters
// escaped, so that neither a huge field nor an escape sequence reaches the error box or a
// terminal.
TEST(ParseColorLine, QuotesABadFieldCutShortAndEscaped) {
    // Exactly at the length limit, and far too large for an integer, so this field is refused yet
    // quoted whole, without dots.
    const std::string forty(40, '7');
    struct Case {
        std::string line;
        std::string quoted;
    };
    // The limit counts characters of the field, not bytes: 39 letters and one two-byte letter make
    // 40 characters in 41 bytes, and only the second two-byte letter gives way to the dots.
    // Escapes may make the quoted text longer than the field. The literal before "31m" is split
    // because a hexadecimal escape would otherwise swallow the digits after it.
    const Case cases[] = {
        {forty + ", 0, 0", forty},
        {forty + "x, 0, 0", forty + "..."},
        {std::string(10u << 20, 'a') + ", 0, 0", std::string(40, 'a') + "..."},
        {"\x1b[31mred\x1b[0m, 0, 0", "\\x1b[31mred\\x1b[0m"},
        {"bell\a\x7f, 0, 0", "bell\\x07\\x7f"},
        // Letters of other languages stay; a UTF-8 sequence is never cut; C1 controls and
        // stray bytes are escaped.
        {"gr\xc3\xbcn, 0, 0", "gr\xc3\xbcn"},
        {std::string(39, 'z') + "\xc3\xbc\xc3\xbc, 0, 0", std::string(39, 'z') + "\xc3\xbc..."},
        {"\xc2\x9b"
         "31m, 0, 0",
         "\\xc2\\x9b31m"},
        {"\xff\xc3, 0, 0", "\\xff\\xc3"},
    };
    for (const Case& c : cases) {
        const std::string message = errorOf([&] { (void)ParseColorLine(c.line); });
        // The label is cut to 60 bytes because one of the lines holds a field of 10 MiB, which a
        // failure would otherwise print in full.
        EXPECT_EQ(message, "'" + c.quoted + "' is not a valid integer value")
            << c.line.substr(0, 60);
    }
}

TEST(ParseColorLine, FailsOnTheFirstBadFieldWithItsText) {
    struct Case {
        const char* line;
        const char* message;
    };
    // Fields are judged from the left, so "a, b, 3" names only 'a'. Decimal numbers must fit a
    // signed 32-bit integer, while hexadecimal ones may use all 32 bits: 2147483648 fails though
    // $80000000 is read, and $100000000 fails because it needs a 33rd bit. The third field takes
    // no sign or prefix, so "$10" there leaves an empty run of digits and the message quotes
    // nothing.
    const Case cases[] = {
        {"1, 2, -3", "'' is not a valid integer value"},  // a minus ends the digit run
        {"1, 2", "'' is not a valid integer value"},      // one comma: empty second field
        {"1 2 3", "'' is not a valid integer value"},     // no comma: empty first field
        {"", "'' is not a valid integer value"},
        {"1, , 3", "'' is not a valid integer value"},
        {"1, 2, ", "'' is not a valid integer value"},
        {"1, 2, $10", "'' is not a valid integer value"},
        {"a, b, 3", "'a' is not a valid integer value"},
        {"1 a, 2, 3", "'1a' is not a valid integer value"},      // blanks are gone from the text
        {"1, 2\t, 3", "'2\\x09' is not a valid integer value"},  // tabs stay, shown escaped
        {"\t1, 2, 3", "'\\x091' is not a valid integer value"},
        {"1.5, 2, 3", "'1.5' is not a valid integer value"},
        {"2147483648, 0, 0", "'2147483648' is not a valid integer value"},
        {"-2147483649, 0, 0", "'-2147483649' is not a valid integer value"},
        {"1, 99999999999, 0", "'99999999999' is not a valid integer value"},
        {"$100000000, 0, 0", "'$100000000' is not a valid integer value"},
        {"$, 0, 0", "'$' is not a valid integer value"},
        {"0x, 0, 0", "'0x' is not a valid integer value"},
        {"x, 0, 0", "'x' is not a valid integer value"},
        {"$FG, 0, 0", "'$FG' is not a valid integer value"},
        {"0x-1, 0, 0", "'0x-1' is not a valid integer value"},
        {"-, 0, 0", "'-' is not a valid integer value"},
        {"+, 0, 0", "'+' is not a valid integer value"},
        {"--1, 0, 0", "'--1' is not a valid integer value"},
        {"1e3, 0, 0", "'1e3' is not a valid integer value"},
        // No sign before a hexadecimal prefix.
        {"-$10, 0, 0", "'-$10' is not a valid integer value"},
        {"+0x10, 0, 0", "'+0x10' is not a valid integer value"},
        {"0, -x1, 0", "'-x1' is not a valid integer value"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(errorOf([&] { ParseColorLine(c.line); }), c.message) << c.line;
    }
}

TEST(ColorFileText, RedOverWhiteIsWrittenExactly) {
    const std::string expected =
        "8, 8, 168 // 0 = black (background color #1)\r\n"
        "255, 255, 255 // 1 = grey (background color #2)\r\n"
        "255, 0, 0 // 2\r\n"
        "255, 31, 31 // 3\r\n"
        "255, 47, 47 // 4\r\n"
        "255, 63, 63 // 5\r\n"
        "255, 79, 79 // 6\r\n"
        "255, 95, 95 // 7\r\n"
        "255, 111, 111 // 8\r\n"
        "255, 127, 127 // 9\r\n"
        "255, 143, 143 // 10\r\n"
        "255, 159, 159 // 11\r\n"
        "255, 175, 175 // 12\r\n"
        "255, 191, 191 // 13\r\n"
        "255, 207, 207 // 14\r\n"
        "255, 223, 223 // 15\r\n"
        "255, 239, 239 // 16\r\n"
        "255, 255, 255 // 17\r\n"
        "255, 255, 255\r\n"
        "255, 255, 255\r\n"
        "255, 255, 255\r\n"
        "255, 255, 255\r\n"
        "255, 255, 255\r\n"
        "255, 128, 128 // 23 = peak dots\r\n";
    EXPECT_EQ(visColorFileText(makeColor(8, 8, 168), kWhite, kRed, kWhite), expected);
}

TEST(ColorFileText, GradientRowsAreWrittenAsThePreviewDrawsThem) {
    const std::vector<std::string> lines =
        linesOf(visColorFileText(kBlack, kBlack, kBlack, makeColor(1, 1, 1)));
    // Must stop the test on failure, since the lines below index the list without a bounds check.
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[3], "243, 243, 243 // 3");
    EXPECT_EQ(lines[4], "244, 244, 244 // 4");
    EXPECT_EQ(lines[15], "255, 255, 255 // 15");
    EXPECT_EQ(lines[16], "0, 0, 0 // 16");
    EXPECT_EQ(lines[17], "1, 1, 1 // 17");

    const Color same = makeColor(10, 200, 30);
    // Equal ends give a step of zero, so no row may drift from the colour.
    const std::vector<std::string> flat = linesOf(visColorFileText(kWhite, kBlack, same, same));
    for (int line = 3; line <= 17; ++line) {
        EXPECT_EQ(flat[std::size_t(line)], "10, 200, 30 // " + std::to_string(line));
    }
    // The comments of lines 0 and 1 are fixed whatever the colours.
    EXPECT_EQ(flat[0], "255, 255, 255 // 0 = black (background color #1)");
    EXPECT_EQ(flat[1], "0, 0, 0 // 1 = grey (background color #2)");
    // Only the three low bytes of a colour are written.
    EXPECT_EQ(linesOf(visColorFileText(0xFF000000u | kRed, 0, 0, 0))[0],
              "255, 0, 0 // 0 = black (background color #1)");
}

TEST(ColorFileText, EveryValueIsAByteAndLineSeventeenIsTheBottom) {
    // Steps of 3 and 5 both reach 0 and 255 exactly, giving 86 * 52 = 4472 pairs that include the
    // extremes.
    for (int top = 0; top < 256; top += 3) {
        for (int bottom = 0; bottom < 256; bottom += 5) {
            // Red rises while green falls as the loop value grows, so the channels of one gradient
            // often run in opposite directions and both signs of the step are covered.
            const Color t = makeColor(top, 255 - top, top / 2);
            const Color b = makeColor(bottom, bottom / 3, 255 - bottom);
            // The bottom colour doubles as the background, so the contrast check at the end of the
            // loop meets many different backgrounds.
            const std::string text = visColorFileText(b, t, t, b);
            const std::vector<std::string> lines = linesOf(text);
            ASSERT_EQ(lines.size(), 24u);
            for (std::size_t i = 0; i < lines.size(); ++i) {
                int r = -1, g = -1, bl = -1;
                ASSERT_EQ(std::sscanf(lines[i].c_str(), "%d, %d, %d", &r, &g, &bl), 3);
                ASSERT_TRUE(r >= 0 && r <= 255 && g >= 0 && g <= 255 && bl >= 0 && bl <= 255)
                    << lines[i];
                // Catches a "-0" as well, which the range check above would read as a plain 0.
                EXPECT_EQ(lines[i].find('-'), std::string::npos) << lines[i];
            }
            ASSERT_EQ(ParseColorLine(lines[17]), b);
            ASSERT_EQ(ParseColorLine(lines[2]), t);
            for (std::size_t i = 18; i < 23; ++i) {
                ASSERT_EQ(lines[i], "255, 255, 255");
            }
            // The peak dots read on the background.
            ASSERT_GE(contrastRatio(ParseColorLine(lines[23]), b), 4.5) << lines[23];
        }
    }
}

TEST(ColorFileText, ThePeakDotsAreTheTopColourTowardsTheFarEndOfTheScale) {
    struct Case {
        Color background;
        Color top;
    };
    // The last row needs the dark direction: white on this grey reaches only about 3.9 to 1, while
    // black reaches about 5.3 to 1.
    const Case cases[] = {
        {kBlack, makeColor(0, 200, 0)},                  // a bright top on black: lighter still
        {kWhite, makeColor(40, 40, 200)},                // on white: darker
        {makeColor(12, 14, 22), makeColor(12, 14, 22)},  // the top on its own background
        {makeColor(128, 128, 128), makeColor(128, 128, 128)},
    };
    for (const Case& c : cases) {
        const Color peak = peakDotColor(c.background, c.top);
        EXPECT_GE(contrastRatio(peak, c.background), 4.5) << std::hex << c.background;
        // Black and white contrast equally with a background of luminance near 0.18. Below that
        // white is the farther end of the scale, above it black; the grey 128 has about 0.216 and
        // so counts as light.
        const bool darkBackground = relativeLuminance(c.background) < 0.18;
        // On a dark background the peak must be strictly lighter than the top, even where the top
        // alone already has enough contrast, as the green on black does. On a light one it must
        // not be lighter, and an equal luminance would pass.
        EXPECT_EQ(relativeLuminance(peak) > relativeLuminance(c.top), darkBackground)
            << std::hex << c.background;
        const std::vector<std::string> lines =
            linesOf(visColorFileText(c.background, kBlack, c.top, kBlack));
        EXPECT_EQ(ParseColorLine(lines[23]), peak);
        // "Load color" reads its four lines and no other.
        std::vector<std::pair<int, Color>> log;
        const std::string text = visColorFileText(c.background, kBlack, c.top, kBlack);
        applyVisColorText(
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
            [&](int slot, Color color) { log.emplace_back(slot, color); });
        EXPECT_EQ(log.size(), 4u);
    }
}

TEST(SplitLines, EndsAtCrLfLoneLfLoneCrAndZero) {
    using Lines = std::vector<std::string>;
    struct Case {
        std::string bytes;
        Lines lines;
    };
    // CR LF is one line end, but LF CR is two, with an empty line between. A final line end adds
    // no empty line. A zero byte ends the text: an unfinished line before it is kept, as "b" is,
    // and nothing after it is read. Strings with a zero byte inside are given their length, since
    // construction from a plain literal would stop at the zero. Blanks and tabs stay in the line.
    const Case cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"\n\n", {"", ""}},
        {"\r\n", {""}},
        {"", {}},
        {std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
        {std::string("a\r\n\0junk\r\n", 10), {"a"}},
        {std::string("\0a", 2), {}},
        {"  x y \t\r\n", {"  x y \t"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(linesOf(c.bytes), c.lines) << ::testing::PrintToString(c.bytes);
    }
}

// The index counts from zero, so three lines end at index 2 and index 3 is the first to fail.
// Index 17 is where the gradient's bottom colour stands, so a file that is too short for it fails
// with that number.
TEST(SplitLines, MissingLineNamesItsIndex) {
    const std::vector<std::string> lines{"a", "b", "c"};
    EXPECT_EQ(colorFileLine(lines, 2), "c");
    EXPECT_EQ(errorOf([&] { colorFileLine(lines, 3); }), "List index out of bounds (3)");
    EXPECT_EQ(errorOf([&] { colorFileLine(lines, 17); }), "List index out of bounds (17)");
    EXPECT_EQ(errorOf([&] { colorFileLine({}, 0); }), "List index out of bounds (0)");
}

}  // namespace
}  // namespace plimor
