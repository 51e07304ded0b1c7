// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Reading a skin's pledit.txt.
#include <gtest/gtest.h>

#include "skin/CompleteSkin.h"
#include "skin/PleditText.h"

namespace plimor {
namespace {

// Writes the text with pleditText and reads it back, so the two are held to the same format; a
// change to one alone fails here.
TEST(PleditText, ReadsTheColoursAndTheFontItWrites) {
    const Color fg = makeColor(0x12, 0xAB, 0x3C);
    const Color bg = makeColor(0x01, 0x02, 0x80);
    const PlaylistLook look = readPleditText(pleditText(fg, bg));
    const PlaylistColors written = playlistColorsFromText(fg, bg);
    EXPECT_EQ(look.normal, fg);
    EXPECT_EQ(look.normalBackground, bg);
    // Only fg and bg were passed in. The other two colours are derived, so they are compared with
    // playlistColorsFromText instead of fixed values.
    EXPECT_EQ(look.current, written.current);
    EXPECT_EQ(look.selectedBackground, written.selectedBackground);
    EXPECT_EQ(look.font, "Arial");
    // Any four colours come back as written.
    const PlaylistColors own{makeColor(1, 2, 3), makeColor(4, 5, 6), makeColor(7, 8, 9),
                             makeColor(250, 251, 252)};
    const PlaylistLook back = readPleditText(pleditText(own));
    // The order is normal, current, then the two backgrounds. All four differ, so a swapped pair
    // would show.
    EXPECT_EQ(
        PlaylistColors({back.normal, back.current, back.normalBackground, back.selectedBackground}),
        own);
}

TEST(PleditText, ReadsWhatOtherSkinsWriteAndKeepsDefaultsForTheRest) {
    // Each expected look starts as a copy of this, so a key that wrongly changes another field
    // fails the whole comparison.
    const PlaylistLook defaults;
    struct Case {
        const char* name;
        const char* text;
        PlaylistLook want;
    };
    PlaylistLook lower = defaults;
    lower.normal = makeColor(0xFF, 0x00, 0x80);
    lower.font = "Tahoma Bold";
    // The digits are read as hex with or without the #: 102030 gives red 0x10, which is 16.
    PlaylistLook noHash = defaults;
    noHash.selectedBackground = makeColor(0x10, 0x20, 0x30);
    // Serves two cases. In the first, Normal stands before any section and under [Other], and
    // NormalBG under [Next], so neither may leave a trace.
    PlaylistLook onlyText = defaults;
    onlyText.current = makeColor(1, 2, 3);
    const Case cases[] = {
        {"names in any case, spaces, LF lines", "[text]\n  normal = #ff0080 \nFONT= Tahoma Bold\n",
         lower},
        {"a colour without #", "[Text]\r\nSelectedBG=102030\r\n", noHash},
        {"bad colours and empty values keep the defaults",
         "[Text]\r\nNormal=#12345\r\nNormalBG=#GG0000\r\nCurrent=\r\nFont=\r\n", defaults},
        {"other sections and keys are ignored",
         "Normal=#010203\r\n[Other]\r\nNormal=#010203\r\n[Text]\r\nCurrent=#010203\r\nMbBG=#"
         "ffffff\r\n[Next]\r\nNormalBG=#010203",
         onlyText},
        {"empty", "", defaults},
        {"no end of line, a comment", "; about\n[Text]\nCurrent=#010203", onlyText},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(readPleditText(c.text), c.want) << c.name;
    }
}

}  // namespace
}  // namespace plimor
