// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The colour editor's slots in the real window: the reset at start-up, choosing the slot,
// picking from the palette, the colour dialog, and drag and drop between colour boxes.
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include "tests/common/SkipOutsideCi.h"
#include "tests/gui/test_viscolor_fixture.h"

namespace {

using namespace viscolor_test;
using plimor_test::WindowTest;

TEST_F(WindowTest, StartUpResetsTheSlotsFromTheBuiltInSheets) {
    TfrmMain& w = start();
    const Color white = plimor::kWhite;
    const Color expected[10] = {kBuiltinBackground,   white, kBuiltinBackground, white,
                                kBuiltinBackground,   white, kBuiltinBackground, white,
                                makeColor(255, 0, 0), white};
    const auto boxes = slotBoxes(w);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(boxes[std::size_t(i)]->Color(), expected[i])
            << boxes[std::size_t(i)]->objectName().toStdString();
    }
    EXPECT_EQ(selectedColorBox(w), visColorPage(w).clr1);
    EXPECT_TRUE(visColorPage(w).rabVisBack->isChecked());

    // The sheets end as they were built in, and the palette holds a copy of the main image.
    const plimor::SkinImageSet builtin = plimor::SkinImageSet::builtin();
    EXPECT_TRUE(imagesOf(w).imgText.raster == builtin.imgText.raster);
    EXPECT_TRUE(imagesOf(w).imgNumbers.raster == builtin.imgNumbers.raster);
    EXPECT_TRUE(imagesOf(w).imgPlay.raster == builtin.imgPlay.raster);
    EXPECT_TRUE(imagesOf(w).imgVisColorMain.raster == imagesOf(w).imgMain.raster);
    EXPECT_TRUE(dialogs.errors().empty());
}

TEST_F(WindowTest, EachRadioButtonSelectsTheSlotNamedByItsTag) {
    TfrmMain& w = start();
    const std::pair<QRadioButton*, TColorBox*> cases[] = {
        {visColorPage(w).RabVisFore, visColorPage(w).clr2},
        {visColorPage(w).radTextBack, visColorPage(w).Clr3},
        {visColorPage(w).RadioButton1, visColorPage(w).Clr4},
        {visColorPage(w).RadioButton2, visColorPage(w).clr5},
        {visColorPage(w).RadioButton3, visColorPage(w).clr6},
        {visColorPage(w).RadioButton4, visColorPage(w).Clr7},
        {visColorPage(w).RadioButton5, visColorPage(w).Clr8},
        {visColorPage(w).rabVisTop, visColorPage(w).clr9},
        {visColorPage(w).RabVisBottom, visColorPage(w).clr10},
        {visColorPage(w).rabVisBack, visColorPage(w).clr1},
    };
    for (const auto& [radio, box] : cases) {
        QTest::mouseClick(radio, Qt::LeftButton);
        EXPECT_TRUE(radio->isChecked()) << radio->objectName().toStdString();
        EXPECT_EQ(selectedColorBox(w), box) << radio->objectName().toStdString();
    }
}

TEST_F(WindowTest, ATagThatNamesNoComponentSelectsNone) {
    TfrmMain& w = start();
    QObject stranger;
    stranger.setProperty("Tag", 11);
    w.RadioButtonClick(&stranger);
    EXPECT_EQ(selectedColorBox(w), nullptr);
    // A click on the palette then changes no slot.
    const auto before = slotBoxes(w);
    std::array<Color, 10> colours{};
    for (std::size_t i = 0; i < 10; ++i) {
        colours[i] = before[i]->Color();
    }
    visColorPage(w).clrCurrent->setColor(makeColor(1, 2, 3));
    QTest::mouseClick(visColorPage(w).imgVisColorMain, Qt::LeftButton, {}, QPoint(5, 5));
    for (std::size_t i = 0; i < 10; ++i) {
        EXPECT_EQ(before[i]->Color(), colours[i]);
    }
}

class PickingTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        start();
        // A pixel to pick, placed in the palette's copy of the main image.
        imagesOf(*window).imgVisColorMain.raster.setPixel(30, 40, makeColor(255, 0, 128));
    }
};

TEST_F(PickingTest, MovingOverAPixelShowsItsComponentsAndPicksIt) {
    TfrmMain& w = *window;
    moveMouse(visColorPage(w).imgVisColorMain, QPoint(30, 40));
    EXPECT_EQ(visColorPage(w).LabelRGB->text(), QStringLiteral("Color (R, G, B) = (255, 0, 128) "));
    EXPECT_EQ(visColorPage(w).clrCurrent->Color(), makeColor(255, 0, 128));
    // The label grows with its text, so nothing of it is cut off.
    EXPECT_GE(visColorPage(w).LabelRGB->width(), visColorPage(w).LabelRGB->sizeHint().width());
}

TEST_F(PickingTest, TheWidestLabelTextStaysClearOfThePickedColourBox) {
    TfrmMain& w = *window;
    imagesOf(w).imgVisColorMain.raster.setPixel(31, 40, makeColor(255, 255, 255));
    moveMouse(visColorPage(w).imgVisColorMain, QPoint(31, 40));
    EXPECT_EQ(visColorPage(w).LabelRGB->text(),
              QStringLiteral("Color (R, G, B) = (255, 255, 255) "));
    EXPECT_GE(visColorPage(w).LabelRGB->width(),
              QFontMetrics(visColorPage(w).LabelRGB->font())
                  .horizontalAdvance(visColorPage(w).LabelRGB->text()));
    EXPECT_LT(visColorPage(w).LabelRGB->geometry().right(), visColorPage(w).clrCurrent->x());
}

TEST_F(PickingTest, MovementOutsideThePictureChangesNothing) {
    TfrmMain& w = *window;
    moveMouse(visColorPage(w).imgVisColorMain, QPoint(30, 40));
    // The control is 118 rows high, the built-in picture 116.
    ASSERT_EQ(imagesOf(w).imgVisColorMain.raster.height(), 116);
    for (const QPoint at : {QPoint(10, 116), QPoint(10, 117), QPoint(275, 3), QPoint(-1, 3)}) {
        moveMouse(visColorPage(w).imgVisColorMain, at, Qt::LeftButton);
        EXPECT_EQ(visColorPage(w).LabelRGB->text(),
                  QStringLiteral("Color (R, G, B) = (255, 0, 128) "));
        EXPECT_EQ(visColorPage(w).clrCurrent->Color(), makeColor(255, 0, 128));
    }
}

TEST_F(PickingTest, APictureOfAnotherDepthIsInertButAClickStillCopies) {
    TfrmMain& w = *window;
    moveMouse(visColorPage(w).imgVisColorMain, QPoint(30, 40));
    plimor::Raster paletted(275, 116, 8);
    paletted.setPalette({makeColor(10, 20, 30)});
    imagesOf(w).imgVisColorMain.raster = paletted;
    moveMouse(visColorPage(w).imgVisColorMain, QPoint(5, 5));
    EXPECT_EQ(visColorPage(w).LabelRGB->text(), QStringLiteral("Color (R, G, B) = (255, 0, 128) "));
    EXPECT_EQ(visColorPage(w).clrCurrent->Color(), makeColor(255, 0, 128));

    QTest::mouseClick(visColorPage(w).imgVisColorMain, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(visColorPage(w).clr1->Color(), makeColor(255, 0, 128));
}

TEST_F(PickingTest, AClickPutsTheLastPickedColourIntoTheSelectedSlot) {
    TfrmMain& w = *window;
    // Right after start-up the background slot is selected.
    moveMouse(visColorPage(w).imgVisColorMain, QPoint(30, 40));
    QTest::mouseClick(visColorPage(w).imgVisColorMain, Qt::LeftButton, {}, QPoint(30, 40));
    EXPECT_EQ(visColorPage(w).clr1->Color(), makeColor(255, 0, 128));
    // The preview was redrawn with the new background.
    EXPECT_EQ(imagesOf(w).imgVisColorExample.raster.pixel(24, 43), makeColor(255, 0, 128));

    // Choosing "Text background" sends the next pick to Clr3, which recolours the text.
    QTest::mouseClick(visColorPage(w).radTextBack, Qt::LeftButton);
    moveMouse(visColorPage(w).imgVisColorMain, QPoint(30, 40));
    QTest::mouseClick(visColorPage(w).imgVisColorMain, Qt::LeftButton, {}, QPoint(30, 40));
    EXPECT_EQ(visColorPage(w).Clr3->Color(), makeColor(255, 0, 128));
    EXPECT_EQ(imagesOf(w).imgText.raster.pixel(0, 0), makeColor(255, 0, 128));
    EXPECT_EQ(visColorPage(w).clr1->Color(), makeColor(255, 0, 128));
}

TEST_F(WindowTest, TheColourDialogOpensOnTheColourLastConfirmedInIt) {
    TfrmMain& w = start();
    dialogs.colorAnswers = {makeColor(200, 0, 0), std::nullopt, makeColor(0, 99, 0)};

    QTest::mouseDClick(visColorPage(w).clr2, Qt::LeftButton, {},
                       QPoint(5, 5));  // confirms (200, 0, 0)
    EXPECT_EQ(visColorPage(w).clr2->Color(), makeColor(200, 0, 0));
    QTest::mouseDClick(visColorPage(w).clr10, Qt::LeftButton, {}, QPoint(5, 5));  // cancelled
    EXPECT_EQ(visColorPage(w).clr10->Color(), plimor::kWhite);
    QTest::mouseDClick(visColorPage(w).Clr4, Qt::LeftButton, {},
                       QPoint(5, 5));  // confirms (0, 99, 0)
    EXPECT_EQ(visColorPage(w).Clr4->Color(), makeColor(0, 99, 0));
    EXPECT_EQ(imagesOf(w).imgText.raster.pixel(0, 1), makeColor(0, 99, 0));

    const auto calls = dialogs.callsOf(ScriptedDialogs::Kind::Color);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].color, plimor::kBlack);  // nothing confirmed yet; the slot was white
    EXPECT_EQ(calls[1].color, makeColor(200, 0, 0));
    EXPECT_EQ(calls[2].color, makeColor(200, 0, 0));  // a cancel confirms nothing
}

// The colour dialog says which slot it colours, in the words of the slot's radio button.
TEST_F(WindowTest, TheColourDialogIsTitledWithTheSlotsCaption) {
    TfrmMain& w = start();
    const auto boxes = slotBoxes(w);
    for (int slot = 1; slot <= 10; ++slot) {
        QTest::mouseDClick(boxes[std::size_t(slot - 1)], Qt::LeftButton, {}, QPoint(5, 5));
    }
    const auto calls = dialogs.callsOf(ScriptedDialogs::Kind::Color);
    ASSERT_EQ(calls.size(), 10u);
    const char* const captions[] = {"Visualisation background", "Visualisation foreground",
                                    "Text background",          "Text foreground",
                                    "Numbers background",       "Numbers foreground",
                                    "Play background",          "Play foreground",
                                    "Visualisation top",        "Visualisation bottom"};
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(calls[i].title, QString::fromLatin1(captions[i])) << i + 1;
    }
}

TEST_F(WindowTest, TheCurrentColourBoxHasNoColourDialog) {
    TfrmMain& w = start();
    dialogs.colorAnswers = {makeColor(1, 1, 1)};
    QTest::mouseDClick(visColorPage(w).clrCurrent, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(dialogs.callsOf(ScriptedDialogs::Kind::Color).empty());
    EXPECT_EQ(visColorPage(w).clrCurrent->Color(), plimor::kBlack);
}

TEST_F(WindowTest, OnlyTheLeftButtonAloneStartsADrag) {
    TfrmMain& w = start();
    struct Case {
        const char* what;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        bool drags;
    };
    const Case cases[] = {
        {"left alone", Qt::LeftButton, Qt::NoModifier, true},
        {"left with shift", Qt::LeftButton, Qt::ShiftModifier, false},
        {"left with control", Qt::LeftButton, Qt::ControlModifier, false},
        {"left with alt", Qt::LeftButton, Qt::AltModifier, false},
        {"left and right", Qt::LeftButton | Qt::RightButton, Qt::NoModifier, false},
        {"right alone", Qt::RightButton, Qt::NoModifier, false},
        {"no button", Qt::NoButton, Qt::NoModifier, false},
    };
    for (TColorBox* box :
         {visColorPage(w).clr1, visColorPage(w).Clr8, visColorPage(w).clrCurrent}) {
        for (const Case& c : cases) {
            QSignalSpy started(box, &TColorBox::dragStarted);
            moveMouse(box, QPoint(3, 3), c.buttons, c.modifiers);
            EXPECT_EQ(started.count(), c.drags ? 1 : 0)
                << box->objectName().toStdString() << ", " << c.what;
        }
    }
}

TEST_F(WindowTest, DroppingASlotOnAnotherCopiesItsColourAndRunsTheTargetsHandler) {
    TfrmMain& w = start();
    const std::uint32_t before = randomOf(w).state();
    EXPECT_TRUE(
        dropOnto(visColorPage(w).clr9, visColorPage(w).clr10));  // red onto the bottom colour
    EXPECT_EQ(visColorPage(w).clr10->Color(), makeColor(255, 0, 0));
    EXPECT_EQ(visColorPage(w).clr9->Color(), makeColor(255, 0, 0));
    // clr10's handler made a full redraw: two passes of 77 draws, bars now all red.
    plimor::VisRandom expected;
    expected.setState(before);
    for (int i = 0; i < 154; ++i) {
        expected.draw(16);
    }
    EXPECT_EQ(randomOf(w).state(), expected.state());
    EXPECT_EQ(imagesOf(w).imgVisColorExample.raster.pixel(24, 59), makeColor(255, 0, 0));

    // A glyph slot onto another glyph slot recolours the target's sheet.
    visColorPage(w).clr5->setColor(makeColor(0, 0, 77));
    EXPECT_TRUE(dropOnto(visColorPage(w).clr5, visColorPage(w).Clr3));
    EXPECT_EQ(visColorPage(w).Clr3->Color(), makeColor(0, 0, 77));
    EXPECT_EQ(imagesOf(w).imgText.raster.pixel(0, 0), makeColor(0, 0, 77));
}

TEST_F(WindowTest, DroppingASlotOnItselfAssignsItAgain) {
    TfrmMain& w = start();
    imagesOf(w).imgVisColorExample.raster.setPixel(30, 43, makeColor(1, 1, 1));
    EXPECT_TRUE(dropOnto(visColorPage(w).clr1, visColorPage(w).clr1));
    EXPECT_EQ(visColorPage(w).clr1->Color(), kBuiltinBackground);
    // Its handler ran: the full redraw painted the background again.
    EXPECT_EQ(imagesOf(w).imgVisColorExample.raster.pixel(30, 43), kBuiltinBackground);
}

TEST_F(WindowTest, ThePickedColourCanBeDraggedOntoASlotWithoutChangingTheSelection) {
    TfrmMain& w = start();
    visColorPage(w).clrCurrent->setColor(makeColor(12, 34, 56));
    EXPECT_TRUE(dropOnto(visColorPage(w).clrCurrent, visColorPage(w).clr6));
    EXPECT_EQ(visColorPage(w).clr6->Color(), makeColor(12, 34, 56));
    EXPECT_EQ(selectedColorBox(w), visColorPage(w).clr1);
}

TEST_F(WindowTest, ADropOnTheCurrentColourBoxIsRefused) {
    TfrmMain& w = start();
    EXPECT_FALSE(dropOnto(visColorPage(w).clr9, visColorPage(w).clrCurrent));
    EXPECT_EQ(visColorPage(w).clrCurrent->Color(), plimor::kBlack);
}

TEST_F(WindowTest, ASlotRefusesDropsOfAnythingButAColourBox) {
    TfrmMain& w = start();
    bool accept = true;
    w.clrDragOver(visColorPage(w).clr1, visColorPage(w).LabelRGB, 0, 0, accept);
    EXPECT_FALSE(accept);
    w.clrDragOver(visColorPage(w).clr1, nullptr, 0, 0, accept);
    EXPECT_FALSE(accept);
    w.clrDragOver(visColorPage(w).clr1, visColorPage(w).clrCurrent, 0, 0, accept);
    EXPECT_TRUE(accept);
}

// The whole chain with the platform's own drag and drop: a press on a slot, a move with
// the left button (which starts the drag), and the release over another slot. It needs a
// platform that runs drags (the X11 one, under Xvfb); offscreen it is skipped.
TEST_F(WindowTest, RealDragFromSlotToSlotAndOntoTheCurrentColourBox) {
    if (QGuiApplication::platformName() != "xcb") {
        PLIMOR_SKIP_OUTSIDE_CI("the platform runs no drags");
    }
    // Shown, not necessarily activated: a virtual X server without a window manager gives
    // no window the focus.
    TfrmMain& w = create();
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QWindow* handle = w.windowHandle();
    const auto drag = [&](TColorBox* from, QWidget* onto) {
        const QPoint start = from->mapTo(&w, QPoint(5, 5));
        const QPoint at = onto->mapTo(&w, onto->rect().center());
        QTest::mousePress(handle, Qt::LeftButton, {}, start);
        // Runs inside the drag's own event loop.
        QTimer::singleShot(0, [handle, at] {
            QTest::mouseMove(handle, at - QPoint(1, 0));
            QTest::mouseMove(handle, at);
            QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
        });
        QTest::mouseMove(handle, start + QPoint(1, 0));  // starts the drag and returns after it
    };
    drag(visColorPage(w).clr9, visColorPage(w).clr2);
    EXPECT_EQ(visColorPage(w).clr2->Color(), makeColor(255, 0, 0));
    drag(visColorPage(w).clr9, visColorPage(w).clrCurrent);
    EXPECT_EQ(visColorPage(w).clrCurrent->Color(), plimor::kBlack);
    EXPECT_TRUE(dialogs.errors().empty());
}

}  // namespace
