// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The three glyph sheets: the text font, the time digits and the play-state indicator.

#include <span>
#include <string_view>

#include "tools/generate-assets/Fonts.h"
#include "tools/generate-assets/Images.h"

namespace gen {

namespace {

// The characters of the text sheet, row by row; column c of a row holds its c-th
// character. U+0001 marks an unused cell.
constexpr std::u32string_view kSheetRows[] = {
    U"ABCDEFGHIJKLMNOPQRSTUVWXYZ\"@\x01\x01 ",
    U"0123456789\u2026.:()-'!_+\\/[]^&%,=$#",
    U"\u00C5\u00D6\u00C4?*",
};

// Seven segments of a 9 x 13 digit, each as a list of inclusive runs.
struct Run {
    int x1, y1, x2, y2;
};

constexpr Run kSegmentA[] = {{2, 0, 6, 1}};
constexpr Run kSegmentB[] = {{7, 1, 8, 5}};
constexpr Run kSegmentC[] = {{7, 7, 8, 11}};
constexpr Run kSegmentD[] = {{2, 11, 6, 12}};
constexpr Run kSegmentE[] = {{0, 7, 1, 11}};
constexpr Run kSegmentF[] = {{0, 1, 1, 5}};
constexpr Run kSegmentG[] = {{2, 6, 6, 6}};

// Which segments (a to g, bit 0 to 6) each digit lights.
constexpr int kDigitSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

}  // namespace

Raster textSheet() {
    Raster sheet(155, 18, 24);
    plimor::fillRect(sheet, 0, 0, 155, 18, kGlyphBack);
    const Font& font = sheetFont();
    for (int row = 0; row < 3; ++row) {
        int column = 0;
        for (char32_t c : kSheetRows[row]) {
            if (c != U'\x01') {
                paint(sheet, font.glyph(c), 5 * column, 6 * row, plimor::kWhite);
            }
            ++column;
        }
    }
    return sheet;
}

Raster numbersSheet() {
    Raster sheet(99, 13, 24);
    plimor::fillRect(sheet, 0, 0, 99, 13, kGlyphBack);
    const std::span<const Run> segments[7] = {kSegmentA, kSegmentB, kSegmentC, kSegmentD,
                                              kSegmentE, kSegmentF, kSegmentG};
    for (int digit = 0; digit < 10; ++digit) {
        const int left = 9 * digit;
        for (int s = 0; s < 7; ++s) {
            if ((kDigitSegments[digit] >> s & 1) == 0) {
                continue;
            }
            for (const Run& run : segments[s]) {
                plimor::fillRect(sheet, left + run.x1, run.y1, left + run.x2 + 1, run.y2 + 1,
                                 plimor::kWhite);
            }
        }
    }
    return sheet;
}

Raster playSheet() {
    Raster sheet(42, 9, 24);
    plimor::fillRect(sheet, 0, 0, 42, 9, kGlyphBack);
    // Playing: a triangle whose left edge runs down column 4.
    paint(sheet, triangleRight(9), 4, 0, plimor::kWhite);
    // Paused: two bars.
    plimor::fillRect(sheet, 9 + 3, 1, 9 + 5, 8, plimor::kWhite);
    plimor::fillRect(sheet, 9 + 6, 1, 9 + 8, 8, plimor::kWhite);
    // Stopped: a square.
    plimor::fillRect(sheet, 18 + 3, 2, 18 + 8, 7, plimor::kWhite);
    // The working lamps: not working (x 36) and working (x 39), lit at the top and bottom.
    plimor::fillRect(sheet, 36, 0, 39, 3, plimor::kWhite);
    plimor::fillRect(sheet, 39, 0, 42, 3, kLampGreen);
    plimor::fillRect(sheet, 36, 6, 39, 9, kLampDarkRed);
    plimor::fillRect(sheet, 39, 6, 42, 9, kLampRed);
    return sheet;
}

}  // namespace gen
