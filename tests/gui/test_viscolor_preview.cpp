// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The visualisation preview and the glyph sheets in the real window: the bars against the
// program's random sequence, the track bar, a small main bitmap, and the recolouring.
#include <QCoreApplication>
#include <QPushButton>
#include <QSlider>

#include "tests/gui/test_viscolor_fixture.h"

namespace {

using namespace viscolor_test;
using plimor_test::WindowTest;

constexpr Color kRed = makeColor(255, 0, 0);
constexpr Color kWhite = plimor::kWhite;

// Runs the queued track bar notifications.
void settle() {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

TEST(RandomSequence, TheFirstTwelveBarsAfterProgramStart) {
    plimor::VisRandom random;
    const Heights first = drawPass(random, 0);
    const int expected[12] = {1, 1, 14, 4, 5, 11, 6, 3, 6, 7, 2, 8};
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(first[std::size_t(i)], expected[i]) << "column " << i;
    }
}

TEST_F(WindowTest, AfterStartUpThePreviewShowsThreePassesOfTheSequence) {
    TfrmMain& w = start();
    // Start-up's reset assigns clr1 (a full redraw: two passes, with the grid still navy)
    // and then clr2 (white dots over everything and one more pass).
    plimor::VisRandom random;
    const Heights first = drawPass(random, 0);
    const Heights second = drawPass(random, 0);
    const Heights third = drawPass(random, 0);
    EXPECT_EQ(randomOf(w).state(), random.state());

    const plimor::Raster& preview = imagesOf(w).imgVisColorExample.raster;
    ASSERT_EQ(preview.width(), 275);
    ASSERT_EQ(preview.height(), 116);
    EXPECT_EQ(
        compareBars(preview, kBuiltinBackground, kWhite, kRed, kWhite, {first, second}, {third}),
        "");
    // The block's top row is background; around the area the main image shows.
    const plimor::Raster& main = imagesOf(w).imgMain.raster;
    for (int x = 24; x < 100; ++x) {
        EXPECT_EQ(preview.pixel(x, 43), kBuiltinBackground) << x;
    }
    for (const plimor::Point p :
         {plimor::Point{23, 50}, plimor::Point{100, 43}, plimor::Point{50, 42},
          plimor::Point{101, 59}, plimor::Point{50, 60}}) {
        EXPECT_EQ(preview.pixel(p.x, p.y), main.pixel(p.x, p.y)) << p.x << ", " << p.y;
    }
}

TEST_F(WindowTest, TheTrackBarRedrawsForEveryUserActionAndNeverFromCode) {
    TfrmMain& w = start();
    QSlider* trb = visColorPage(w).TrbVisualisation;
    ASSERT_EQ(trb->minimum(), 0);
    ASSERT_EQ(trb->maximum(), 16);
    ASSERT_EQ(trb->value(), 0);

    // From code: nothing is drawn and nothing is drawn from the random source.
    const std::uint32_t state = randomOf(w).state();
    const plimor::Raster before = imagesOf(w).imgVisColorExample.raster;
    trb->setValue(16);
    settle();
    EXPECT_EQ(randomOf(w).state(), state);
    EXPECT_TRUE(imagesOf(w).imgVisColorExample.raster == before);

    // The user's action that leaves the thumb where it is still redraws: at position 16
    // every bar is one pixel in the bottom colour, and the source advances 154 times.
    plimor::VisRandom random;
    random.setState(state);
    QTest::keyClick(trb, Qt::Key_End);
    settle();
    ASSERT_EQ(trb->value(), 16);
    const Heights ones1 = drawPass(random, 16);
    const Heights ones2 = drawPass(random, 16);
    EXPECT_EQ(randomOf(w).state(), random.state());
    EXPECT_EQ(compareBars(imagesOf(w).imgVisColorExample.raster, kBuiltinBackground, kWhite, kRed,
                          kWhite, {}, {ones1, ones2}),
              "");
    for (int k = 0; k < 77; ++k) {
        EXPECT_EQ(imagesOf(w).imgVisColorExample.raster.pixel(24 + k, 59), kWhite);
    }

    // Back to the top: a full redraw with bars up to 16 pixels.
    QTest::keyClick(trb, Qt::Key_Home);
    settle();
    ASSERT_EQ(trb->value(), 0);
    const Heights a = drawPass(random, 0);
    const Heights b = drawPass(random, 0);
    EXPECT_EQ(compareBars(imagesOf(w).imgVisColorExample.raster, kBuiltinBackground, kWhite, kRed,
                          kWhite, {}, {a, b}),
              "");

    // A grid change at a position set from code keeps the old bars and adds one pass
    // bounded by that position.
    trb->setValue(8);
    visColorPage(w).clr2->setColor(kWhite);
    const Heights c = drawPass(random, 8);
    for (int h : c) {
        EXPECT_LE(h, 8);
    }
    EXPECT_EQ(randomOf(w).state(), random.state());
    EXPECT_EQ(compareBars(imagesOf(w).imgVisColorExample.raster, kBuiltinBackground, kWhite, kRed,
                          kWhite, {a, b}, {c}),
              "");
}

TEST_F(WindowTest, TheBarsRunFromTheBottomColourWrappingBelowZero) {
    TfrmMain& w = start();
    visColorPage(w).clr9->setColor(makeColor(0, 0, 0));
    plimor::VisRandom random;
    random.setState(randomOf(w).state());
    visColorPage(w).clr10->setColor(makeColor(1, 1, 1));  // a full redraw with steps of -1
    const Heights a = drawPass(random, 0);
    const Heights b = drawPass(random, 0);
    EXPECT_EQ(compareBars(imagesOf(w).imgVisColorExample.raster, kBuiltinBackground, kWhite,
                          makeColor(0, 0, 0), makeColor(1, 1, 1), {}, {a, b}),
              "");
    EXPECT_EQ(barColor(0, makeColor(1, 1, 1), 2), makeColor(255, 255, 255));
}

TEST_F(WindowTest, AMainBitmapSmallerThanTheAreaIsDrawnAsFarAsItReaches) {
    const QString file = path(QStringLiteral("small.bmp"));
    plimor_test::writeBmp(file, plimor_test::solid(50, 50, makeColor(0, 200, 0)));
    TfrmMain& w = start();
    const std::uint32_t state = randomOf(w).state();
    dialogs.openAnswers = {file};
    dialogs.fitAnswers = {plimor::FitChoice{plimor::FitMode::Keep, {}}};  // taken as it is
    QTest::mouseClick(visColorPage(w).btnLoad, Qt::LeftButton);
    EXPECT_TRUE(dialogs.errors().empty());

    const plimor::Raster& preview = imagesOf(w).imgVisColorExample.raster;
    ASSERT_EQ(preview.width(), 50);
    ASSERT_EQ(preview.height(), 50);
    EXPECT_EQ(preview.pixel(24, 43), visColorPage(w).clr1->Color());
    EXPECT_EQ(preview.pixel(23, 43), makeColor(0, 200, 0));
    // The reset drew its three passes all the same.
    plimor::VisRandom random;
    random.setState(state);
    for (int i = 0; i < 3 * 77; ++i) {
        random.draw(16);
    }
    EXPECT_EQ(randomOf(w).state(), random.state());
}

// ---- Glyph sheets ----

// Every pixel of the built-in sheet that had colour `from` now has `to`, the others keep
// theirs. Returns the first that does not, or "".
std::string recoloured(const plimor::Raster& sheet, const plimor::Raster& builtin,
                       const std::vector<std::pair<Color, Color>>& mapping) {
    if (sheet.width() != builtin.width() || sheet.height() != builtin.height()) {
        return "size differs";
    }
    for (int y = 0; y < builtin.height(); ++y) {
        for (int x = 0; x < builtin.width(); ++x) {
            Color want = builtin.pixel(x, y);
            for (const auto& [from, to] : mapping) {
                if (builtin.pixel(x, y) == from) {
                    want = to;
                    break;
                }
            }
            if (sheet.pixel(x, y) != want) {
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
            }
        }
    }
    return {};
}

TEST_F(WindowTest, TheTextSheetIsRebuiltFromItsUntouchedCopyOnEveryChange) {
    TfrmMain& w = start();
    const plimor::SkinImageSet builtin = plimor::SkinImageSet::builtin();
    const Color yellow = makeColor(255, 255, 0);
    const plimor::Raster numbers = imagesOf(w).imgNumbers.raster;
    const plimor::Raster play = imagesOf(w).imgPlay.raster;

    visColorPage(w).Clr3->setColor(kRed);
    visColorPage(w).Clr4->setColor(yellow);
    EXPECT_EQ(recoloured(imagesOf(w).imgText.raster, builtin.imgText.raster,
                         {{kBuiltinBackground, kRed}, {kWhite, yellow}}),
              "");
    visColorPage(w).Clr3->setColor(kBuiltinBackground);
    EXPECT_EQ(recoloured(imagesOf(w).imgText.raster, builtin.imgText.raster, {{kWhite, yellow}}),
              "");

    // A white background merges the sheet into the glyph colour.
    visColorPage(w).Clr3->setColor(kWhite);
    EXPECT_EQ(recoloured(imagesOf(w).imgText.raster, builtin.imgText.raster,
                         {{kBuiltinBackground, yellow}, {kWhite, yellow}}),
              "");
    // The other sheets were not touched.
    EXPECT_TRUE(imagesOf(w).imgNumbers.raster == numbers);
    EXPECT_TRUE(imagesOf(w).imgPlay.raster == play);
}

TEST_F(WindowTest, ThePlaySheetsLampsNeverChange) {
    TfrmMain& w = start();
    const plimor::Raster builtin = plimor::SkinImageSet::builtin().imgPlay.raster;
    const Color lamp = makeColor(255, 41, 41);
    visColorPage(w).Clr7->setColor(lamp);
    visColorPage(w).Clr8->setColor(makeColor(24, 66, 41));
    for (int y = 0; y < builtin.height(); ++y) {
        for (int x = 0; x < builtin.width(); ++x) {
            const Color c = builtin.pixel(x, y);
            if (c != kBuiltinBackground && c != kWhite) {
                EXPECT_EQ(imagesOf(w).imgPlay.raster.pixel(x, y), c) << x << ", " << y;
            }
        }
    }
    EXPECT_EQ(imagesOf(w).imgPlay.raster.pixel(0, 0), lamp);
    EXPECT_EQ(imagesOf(w).imgPlay.raster.pixel(4, 0), makeColor(24, 66, 41));
}

TEST_F(WindowTest, TheNumbersSlotsRebuildOnlyTheNumbersSheet) {
    TfrmMain& w = start();
    const plimor::Raster text = imagesOf(w).imgText.raster;
    const plimor::Raster play = imagesOf(w).imgPlay.raster;
    visColorPage(w).clr6->setColor(makeColor(0, 0, 0));
    EXPECT_EQ(imagesOf(w).imgNumbers.raster.pixel(0, 1), makeColor(0, 0, 0));
    EXPECT_TRUE(imagesOf(w).imgText.raster == text);
    EXPECT_TRUE(imagesOf(w).imgPlay.raster == play);
}

}  // namespace
