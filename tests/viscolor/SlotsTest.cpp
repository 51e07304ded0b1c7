// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include <gtest/gtest.h>

#include "tests/viscolor/TestSheets.h"
#include "viscolor/Picking.h"
#include "viscolor/Slots.h"

namespace plimor {
namespace {

// Checks how slot names are matched, how a radio tag leads to a row of the slot table, and what a
// pick from a picture returns. A tag is turned into a name, and the name is searched for without
// regard to letter case, so "clr3" reaches the row spelled "Clr3". A pick yields a colour and its
// label, or nothing when the position or the picture's depth does not qualify.
TEST(ComponentName, LettersIgnoreCaseAndNamesCompareWhole) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"clr1", "clr1", true},    {"clr3", "Clr3", true},   {"CLR10", "clr10", true},
        {"clr1", "clr10", false},  {"clr10", "clr1", false}, {"clr1", "clr1 ", false},
        {"clr01", "clr1", false},  {"", "", true},           {"clr_1", "CLR_1", true},
        {"clr[1", "clr{1", false},  // only letters fold: '[' and '{' differ by 32 as well
        {"clr@1", "clr`1", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sameComponentName(c.a, c.b), c.same) << c.a << " vs " << c.b;
    }
}

TEST(ComponentName, EveryRadioTagFindsItsOwnSlot) {
    for (std::size_t i = 0; i < kColorSlots.size(); ++i) {
        const ColorSlot& slot = kColorSlots[i];
        EXPECT_EQ(slot.tag, int(i) + 1);
        const ColorSlot* found = findColorSlot(slotNameForTag(slot.tag));
        ASSERT_NE(found, nullptr) << slot.boxName;
        // Addresses are compared, not contents, so two rows answering to the same name would fail
        // here: the search could return only one of them.
        EXPECT_EQ(found, &slot) << slotNameForTag(slot.tag);
    }
    EXPECT_EQ(slotNameForTag(3), "clr3");
    EXPECT_EQ(findColorSlot("clr3")->boxName, "Clr3");
    EXPECT_EQ(findColorSlot("clr10")->boxName, "clr10");
    EXPECT_EQ(findColorSlot("clr0"), nullptr);
    EXPECT_EQ(findColorSlot("clr11"), nullptr);
    EXPECT_EQ(findColorSlot("clrCurrent"), nullptr);
}

TEST(Picking, ActsOnlyInsideA24BitPicture) {
    const Raster palette =
        test::filled(3, 2, [](int x, int y) { return makeColor(255 - x, 0, 128 + y); });

    const auto pick = pickAt(palette, 0, 0);
    ASSERT_TRUE(pick.has_value());
    EXPECT_EQ(pick->color, makeColor(255, 0, 128));
    EXPECT_EQ(pick->label, "Color (R, G, B) = (255, 0, 128) ");

    const auto corner = pickAt(palette, 2, 1);
    ASSERT_TRUE(corner.has_value());
    // The colour varies with x in red and with y in blue, so a mix-up of axes shows: 255 - 2 = 253
    // and 128 + 1 = 129.
    EXPECT_EQ(corner->color, makeColor(253, 0, 129));

    for (const auto& [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}, {3, 2}}) {
        EXPECT_FALSE(pickAt(palette, x, y).has_value()) << x << "," << y;
    }
    EXPECT_FALSE(pickAt(Raster(), 0, 0).has_value());
    // The position lies inside the picture, so only the depth can be the reason for refusing.
    for (int depth : {1, 4, 8, 16, 32}) {
        EXPECT_FALSE(pickAt(Raster(3, 2, depth), 1, 1).has_value()) << depth;
    }
}

TEST(Picking, LabelHasNoLeadingZerosAndEndsWithABlank) {
    EXPECT_EQ(pickLabel(kBlack), "Color (R, G, B) = (0, 0, 0) ");
    EXPECT_EQ(pickLabel(makeColor(7, 80, 255)), "Color (R, G, B) = (7, 80, 255) ");
}

}  // namespace
}  // namespace plimor
