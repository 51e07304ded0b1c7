// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include <gtest/gtest.h>

#include "tests/viscolor/TestSheets.h"
#include "viscolor/Editor.h"
#include "viscolor/Glyphs.h"

namespace plimor {
namespace {

using test::kBlue;
using test::kGreen;
using test::kSheetBack;
using test::kYellow;

// Checks how the glyph sheets are recoloured, from single colour replacement up to slot
// assignments in the editor core. A rebuild starts from the kept original, replaces the colour
// found at one key pixel, then reads a second key pixel from the half-finished result and replaces
// that colour too. The fixture tests drive this through assign(), which writes into the image set
// the core was built on. They compare against copies taken before the first assignment, so the
// originals must be kept while the sheets still have their first colours.
TEST(ReplaceColor, ReplacesExactlyTheOneColour) {
    // One step in the blue byte is the smallest difference two colours can have here, so a
    // replacement that matched approximately would also change these pixels and fail.
    const Color nearBack = kSheetBack + 0x010000;  // blue 169
    Raster image = test::filled(5, 4, [&](int x, int y) {
        return (x + y) % 3 == 0 ? kSheetBack : (x + y) % 3 == 1 ? nearBack : kWhite;
    });
    const Raster before = image;
    replaceColor(image, kSheetBack, kRed);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            const Color was = before.pixel(x, y);
            EXPECT_EQ(image.pixel(x, y), was == kSheetBack ? kRed : was) << x << "," << y;
        }
    }
    // Replacing with a colour the image already holds merges the two.
    replaceColor(image, kRed, kWhite);
    // The 5 by 4 pattern holds 6 white and 7 background pixels, so 13 must be white now. The 7
    // near-background pixels stay out of both counts.
    EXPECT_EQ(test::countColor(image, kWhite),
              test::countColor(before, kWhite) + test::countColor(before, kSheetBack));

    // A raster without pixels must pass through unchanged and still be empty.
    Raster empty;
    replaceColor(empty, kBlack, kWhite);
    EXPECT_TRUE(empty.empty());
}

TEST(ReplaceColor, WorksThroughAPalette) {
    Raster image(4, 1, 8);
    // The replacement colour is already a palette entry. Pixel 0 is never set and must read as the
    // first entry, before and after.
    image.setPalette({kBlack, kWhite, kRed});
    image.setPixel(1, 0, kWhite);
    image.setPixel(3, 0, kWhite);
    replaceColor(image, kWhite, kRed);
    EXPECT_EQ(image.pixel(0, 0), kBlack);
    EXPECT_EQ(image.pixel(1, 0), kRed);
    EXPECT_EQ(image.pixel(3, 0), kRed);
}

TEST(Rebuild, SecondKeyIsReadAfterTheFirstReplacement) {
    // Key 1 and key 2 share the colour A, and C is already in the sheet.
    const Color a = makeColor(50, 50, 50);
    const Color c = makeColor(60, 0, 0);
    const Color d = makeColor(0, 0, 70);
    const Color other = makeColor(1, 2, 3);
    const Raster original = test::filled(4, 2, [&](int x, int) {
        return x == 0 ? a : x == 1 ? c : other;
    });
    SkinImage sheet("imgText", 4, 2);
    // Column 0 goes from A to C to D and column 1 from C to D. The second key lies in column 0,
    // which held A at first. If its colour were read from the original, the second pass would look
    // for A, find none left, and D would appear nowhere.
    rebuildGlyphSheet(sheet, original, {0, 0}, c, {0, 1}, d);
    // A became C, and then every C, old and new, became D.
    EXPECT_EQ(sheet.raster, test::filled(4, 2, [&](int x, int) { return x <= 1 ? d : other; }));
    EXPECT_EQ(original.pixel(0, 0), a);
}

class Recolouring : public ::testing::Test {
  protected:
    Recolouring() : images(test::syntheticImages()), core(images) {
        // The originals are kept before any test assigns a colour, because later rebuilds start
        // from them.
        core.keepGlyphOriginals();
        text = images.imgText.raster;
        numbers = images.imgNumbers.raster;
        play = images.imgPlay.raster;
    }

    // The text sheet with background and glyph pixels in the given colours.
    Raster textIn(Color back, Color glyph) const {
        // Every pixel that is not background counts as glyph, so this fits only a sheet of two
        // colours.
        return test::filled(text.width(), text.height(), [&](int x, int y) {
            return text.pixel(x, y) == kSheetBack ? back : glyph;
        });
    }

    // Must stay declared before core: members are initialised in declaration order, and core is
    // built from images.
    SkinImageSet images;
    ColorEditorCore core;
    Raster text, numbers, play;
};

TEST_F(Recolouring, BackgroundAndGlyphsFollowTheirSlots) {
    core.assign(kSlotTextBack, kRed);
    core.assign(kSlotTextFore, kYellow);
    EXPECT_EQ(images.imgText.raster, textIn(kRed, kYellow));
    // Going back to the first background colour must not bring back the first glyph colour, since
    // a rebuild applies both slots.
    core.assign(kSlotTextBack, kSheetBack);
    EXPECT_EQ(images.imgText.raster, textIn(kSheetBack, kYellow));
    EXPECT_EQ(images.imgNumbers.raster, numbers);
    EXPECT_EQ(images.imgPlay.raster, play);
}

TEST_F(Recolouring, WhiteBackgroundMergesTheSheetUntilAnotherColourSeparatesIt) {
    core.assign(kSlotTextFore, kGreen);
    // The glyphs of the original are white, so after the first replacement the whole sheet is
    // white and the second one turns all of it green.
    core.assign(kSlotTextBack, kWhite);
    EXPECT_EQ(images.imgText.raster, textIn(kGreen, kGreen));
    // The two parts can separate again only because the rebuild starts from the original. The
    // sheet on display was green all over and no longer told them apart.
    core.assign(kSlotTextBack, kBlue);
    EXPECT_EQ(images.imgText.raster, textIn(kBlue, kGreen));
}

TEST_F(Recolouring, GlyphsVanishWhenBothSlotsMatchAndComeBack) {
    core.assign(kSlotTextBack, kRed);
    core.assign(kSlotTextFore, kRed);
    // Background and glyphs are both red, so the count must equal the full area of the sheet.
    EXPECT_EQ(test::countColor(images.imgText.raster, kRed), text.width() * text.height());
    core.assign(kSlotTextFore, kYellow);
    EXPECT_EQ(images.imgText.raster, textIn(kRed, kYellow));
}

TEST_F(Recolouring, EachSheetHasItsOwnSlotsAndOriginal) {
    core.assign(kSlotNumbersBack, kRed);
    core.assign(kSlotNumbersFore, kBlack);
    EXPECT_EQ(images.imgText.raster, text);
    EXPECT_EQ(images.imgPlay.raster, play);
    // Counts are enough here because red and black differ from both colours being replaced, so
    // neither pass touches the other's result.
    EXPECT_EQ(test::countColor(images.imgNumbers.raster, kRed),
              test::countColor(numbers, kSheetBack));
    EXPECT_EQ(test::countColor(images.imgNumbers.raster, kBlack),
              test::countColor(numbers, kWhite));

    core.assign(kSlotPlayBack, kGreen);
    EXPECT_EQ(images.imgPlay.raster.pixel(0, 0), kGreen);
    // Pixel (4, 0) is the second key of the Play sheet. Assigning only the background still
    // applies the glyph slot, so it takes that slot's current colour.
    EXPECT_EQ(images.imgPlay.raster.pixel(4, 0), kNavy);  // Clr8 still has its layout colour
    EXPECT_EQ(images.imgNumbers.raster.pixel(0, 0), kRed);
    // The untouched copies stay untouched.
    EXPECT_EQ(core.originals().TextOriginal, text);
    EXPECT_EQ(core.originals().NumbersOriginal, numbers);
    EXPECT_EQ(core.originals().PlayOriginal, play);
}

TEST_F(Recolouring, PlayLampsNeverChangeAndRepeatsChangeNothing) {
    // The list mixes the two colours being replaced with the lamp colours, so that a background
    // can merge with the glyphs or match a lamp.
    const Color choices[] = {
        kWhite, kBlack, kSheetBack, test::kGreenLamp, test::kRedLamp, test::kDarkRedLamp, kRed};
    for (Color back : choices) {
        for (Color fore : choices) {
            core.assign(kSlotPlayBack, back);
            core.assign(kSlotPlayFore, fore);
            // A copy, so that the repeated assignment below can be compared with the result of the
            // first.
            const Raster once = images.imgPlay.raster;
            core.assign(kSlotPlayFore, fore);
            ASSERT_EQ(images.imgPlay.raster, once);
            for (int y = 0; y < play.height(); ++y) {
                for (int x = 0; x < play.width(); ++x) {
                    const Color was = play.pixel(x, y);
                    // Only background and white pixels may be recoloured. Whatever else the
                    // original holds is a lamp and must keep its colour for all 49 pairs.
                    if (was != kSheetBack && was != kWhite) {
                        ASSERT_EQ(images.imgPlay.raster.pixel(x, y), was) << x << "," << y;
                    }
                }
            }
        }
    }
}

TEST(Originals, AreIndependentCopiesOfTheThreeSheets) {
    SkinImageSet images = test::syntheticImages();
    const GlyphOriginals originals = takeGlyphOriginals(images);
    EXPECT_EQ(originals.TextOriginal, images.imgText.raster);
    EXPECT_EQ(originals.NumbersOriginal, images.imgNumbers.raster);
    EXPECT_EQ(originals.PlayOriginal, images.imgPlay.raster);
    // Writing to the live sheet must not show through in the copy, even if rasters share pixels
    // until one is written.
    images.imgText.raster.setPixel(0, 0, kRed);
    EXPECT_EQ(originals.TextOriginal.pixel(0, 0), kSheetBack);
    // The sheet the Play handler rebuilds, and none for the Grid handler.
    const auto rebuiltBy = [](SlotHandler handler) {
        return std::find_if(kGlyphSheets.begin(), kGlyphSheets.end(),
                            [&](const GlyphSheet& g) { return g.handler == handler; });
    };
    // Must be an ASSERT, because the next line dereferences the iterator.
    ASSERT_NE(rebuiltBy(SlotHandler::Play), kGlyphSheets.end());
    EXPECT_EQ(rebuiltBy(SlotHandler::Play)->key2, (Point{4, 0}));
    EXPECT_EQ(rebuiltBy(SlotHandler::Grid), kGlyphSheets.end());
}

}  // namespace
}  // namespace plimor
