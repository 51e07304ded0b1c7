// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The "Fit picture" dialog with real widgets, and the ways a file reaches the window
// besides "Load main": dropping it on the window.
#include <QDialogButtonBox>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

#include "app/FitDialog.h"
#include "app/picture/PictureReader.h"
#include "image/Fit.h"
#include "tests/gui/WindowTest.h"

namespace {

using namespace plimor_test;
using Kind = ScriptedDialogs::Kind;

// A picture whose every pixel tells where it is.
plimor::Raster pattern(int width, int height) {
    plimor::Raster image(width, height, 24);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, plimor::makeColor(x & 0xFF, y & 0xFF, (x * 3 + y) & 0xFF));
        }
    }
    return image;
}

// A screen with room for the dialog at its largest.
constexpr QSize kRoomy(1920, 1080);

void wheel(QWidget* widget, int notches) {
    const QPointF at(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, notches * 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

// Clicks a radio button on its mark.
void choose(QRadioButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

TEST(FitDialog, OpensOnCropToFillWithTheLargestCentredFrame) {
    const plimor::Raster picture = pattern(1000, 600);
    FitDialog dialog(plimor::viewOf(picture), nullptr, kRoomy);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Fit picture"));
    EXPECT_TRUE(dialog.rabFill()->isChecked());
    EXPECT_EQ(dialog.rabFill()->text(), QStringLiteral("Crop to fill"));
    EXPECT_EQ(dialog.rabInside()->text(), QStringLiteral("Fit inside"));
    EXPECT_EQ(dialog.rabKeep()->text(), QStringLiteral("Use as it is"));
    const plimor::FitChoice choice = dialog.choice();
    EXPECT_EQ(choice.mode, plimor::FitMode::Fill);
    EXPECT_EQ(choice.crop, plimor::defaultCrop(1000, 600));
    // The live result is what loading with this choice gives.
    EXPECT_EQ(dialog.result(), plimor::fitPicture(picture, choice));
}

TEST(FitDialog, TheFrameMovesByKeysAndDragAndResizesByWheelAndKeys) {
    const plimor::Raster picture = pattern(2000, 1000);  // shown at about a quarter of its size
    FitDialog dialog(plimor::viewOf(picture), nullptr, kRoomy);
    dialog.show();
    FitFrameView* view = dialog.view();
    const double scale = view->width() / 2000.0;
    ASSERT_EQ(view->step(), 4);
    const plimor::Rect start = view->frame();  // 2000 x 844 at (0, 78)

    // Arrow keys: one view pixel, ten with Shift; the frame stays inside the picture.
    QTest::keyClick(view, Qt::Key_Up);
    EXPECT_EQ(view->frame().y, start.y - 4);
    QTest::keyClick(view, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(view->frame().y, start.y + 36);
    QTest::keyClick(view, Qt::Key_Right);
    EXPECT_EQ(view->frame().x, 0) << "the frame already fills the width";

    // Smaller with the wheel and with "-", larger with "+"; the result follows each change.
    wheel(view, -1);
    const plimor::Rect wheeled = view->frame();
    EXPECT_EQ(wheeled.width, 1818);
    EXPECT_EQ(wheeled.height, plimor::frameHeightFor(1818));
    QTest::keyClick(view, Qt::Key_Minus);
    EXPECT_EQ(view->frame().width, 1653);
    QTest::keyClick(view, Qt::Key_Plus);
    EXPECT_EQ(view->frame().width, 1818);
    EXPECT_EQ(dialog.result(), plimor::fitPicture(picture, dialog.choice()));

    // Dragging moves it by the mouse's way, in picture pixels.
    const plimor::Rect before = view->frame();
    const QPoint inside = view->frameInView().center();
    QTest::mousePress(view, Qt::LeftButton, Qt::NoModifier, inside);
    QTest::mouseMove(view, inside + QPoint(-10, 5));
    QTest::mouseRelease(view, Qt::LeftButton, Qt::NoModifier, inside + QPoint(-10, 5));
    EXPECT_EQ(view->frame().x, before.x + std::lround(-10 / scale));
    EXPECT_EQ(view->frame().y, before.y + std::lround(5 / scale));
    EXPECT_EQ(view->frame().width, before.width);
    EXPECT_EQ(dialog.choice().crop, view->frame());
    EXPECT_EQ(dialog.result(), plimor::fitPicture(picture, dialog.choice()));
}

TEST(FitDialog, TheThreeChoicesAndTheirResults) {
    const plimor::Raster picture = pattern(600, 300);
    FitDialog dialog(plimor::viewOf(picture), nullptr, kRoomy);
    dialog.show();
    const plimor::Rect frame = dialog.view()->frame();
    const struct {
        QRadioButton* button;
        plimor::FitMode mode;
    } cases[] = {
        {dialog.rabInside(), plimor::FitMode::Inside},
        {dialog.rabKeep(), plimor::FitMode::Keep},
        {dialog.rabFill(), plimor::FitMode::Fill},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->text().toStdString());
        choose(c.button);
        EXPECT_EQ(dialog.choice().mode, c.mode);
        EXPECT_EQ(dialog.choice().crop, frame);
        // The frame can be moved only for "Crop to fill".
        EXPECT_EQ(dialog.view()->isEnabled(), c.mode == plimor::FitMode::Fill);
        if (c.mode == plimor::FitMode::Keep) {
            EXPECT_TRUE(dialog.result().empty());
        } else {
            EXPECT_EQ(dialog.result(), plimor::fitPicture(picture, dialog.choice()));
        }
    }
}

// A 2x scale on a 1280 x 1024 screen leaves 640 x 512 of room: all of the dialog stays on
// it, the picture shown smaller, OK and Cancel within reach.
TEST(FitDialog, FitsTheRoomOfASmallOrScaledScreen) {
    const plimor::Raster picture = pattern(1600, 1200);
    for (const QSize room : {QSize(640, 512), QSize(800, 600), QSize(1024, 700)}) {
        SCOPED_TRACE(room.width());
        FitDialog dialog(plimor::viewOf(picture), nullptr, room);
        dialog.show();
        const QSize size = dialog.sizeHint();
        EXPECT_LE(size.width() + 16, room.width());
        EXPECT_LE(size.height() + 40, room.height());
        const QRect ok = dialog.buttons()->button(QDialogButtonBox::Ok)->geometry();
        EXPECT_TRUE(dialog.rect().contains(dialog.buttons()->mapTo(&dialog, ok.bottomRight())));
        EXPECT_GE(dialog.view()->width(), FitDialog::kMinViewSide);
    }
}

// Choosing a mode with the mouse leaves the arrow keys on the frame.
TEST(FitDialog, TheArrowsMoveTheFrameAfterAModeIsClicked) {
    const plimor::Raster picture = pattern(2000, 1000);
    FitDialog dialog(plimor::viewOf(picture), nullptr, kRoomy);
    dialog.show();
    choose(dialog.rabInside());
    choose(dialog.rabFill());
    ASSERT_EQ(dialog.focusWidget(), dialog.view());
    const int y = dialog.view()->frame().y;
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Up);
    EXPECT_EQ(dialog.view()->frame().y, y - dialog.view()->step());
    EXPECT_TRUE(dialog.rabFill()->isChecked());
}

// The frame's fields: each typed value moves or sizes the frame in the main window's
// proportions, and the fields show what the frame took.
TEST(FitDialog, TypedFieldsMoveAndSizeTheFrame) {
    const plimor::Raster picture = pattern(1000, 1000);
    FitDialog dialog(plimor::viewOf(picture), nullptr, kRoomy);
    dialog.show();
    const auto fields = [&] {
        return plimor::Rect{dialog.frameField(0)->value(), dialog.frameField(1)->value(),
                            dialog.frameField(2)->value(), dialog.frameField(3)->value()};
    };
    EXPECT_EQ(fields(), dialog.view()->frame());
    const struct {
        int field;
        int value;
        plimor::Rect frame;
    } steps[] = {
        {2, 550, {0, 289, 550, 232}},    // width: the corner stays, the height follows
        {0, 100, {100, 289, 550, 232}},  // x
        {1, 900, {100, 768, 550, 232}},  // y, kept inside the picture
        {3, 116, {100, 768, 275, 116}},  // height: the width follows
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.field);
        dialog.frameField(step.field)->setValue(step.value);
        EXPECT_EQ(dialog.view()->frame(), step.frame);
        EXPECT_EQ(fields(), step.frame);
        EXPECT_EQ(dialog.result(), plimor::fitPicture(picture, dialog.choice()));
    }
    choose(dialog.rabKeep());
    EXPECT_FALSE(dialog.frameField(0)->isEnabled());
}

// "Use as it is" says what it does, and its result shows the player's black around a
// picture smaller than the main window.
TEST(FitDialog, UseAsItIsIsExplainedAndShownOnBlack) {
    const plimor::Raster picture = pattern(200, 100);
    FitDialog dialog(plimor::viewOf(picture), nullptr, kRoomy);
    const auto* note = dialog.findChild<QLabel*>(QStringLiteral("FitKeepNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().contains(QStringLiteral("275 x 116")));
    dialog.show();
    choose(dialog.rabKeep());
    const QImage shown =
        dialog.resultLabel()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixelColor(250, 110), QColor(Qt::black));
    EXPECT_EQ(shown.pixelColor(10, 10), QColor(10, 10, 40));
}

// The view keeps the picture it shows for as long as it shows it, also once the dialog
// has measured itself and the scaled copy it made is gone.
TEST(FitDialog, TheViewShowsThePicture) {
    plimor::Raster picture(800, 400, 24);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, plimor::makeColor(12, 200, 99));
        }
    }
    FitDialog dialog(plimor::viewOf(picture), nullptr, kRoomy);
    dialog.show();
    const QImage shown = dialog.view()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(12, 200, 99));
}

// A large picture is previewed from a smaller copy while the frame moves; the result at
// full quality is made when the frame rests, or at once when it is asked for.
TEST(FitDialog, ALargePictureIsPreviewedWhileTheFrameMovesAndMadeWholeAtRest) {
    const plimor::Raster picture = pattern(3000, 1500);
    FitDialog dialog(plimor::viewOf(picture), nullptr, kRoomy);
    dialog.show();
    QTest::keyClick(dialog.view(), Qt::Key_Up);
    EXPECT_TRUE(dialog.resultPending());
    EXPECT_EQ(dialog.result(), plimor::fitPicture(picture, dialog.choice()));
    EXPECT_FALSE(dialog.resultPending());
    QTest::keyClick(dialog.view(), Qt::Key_Down);
    ASSERT_TRUE(dialog.resultPending());
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.resultPending(), 5000);
    EXPECT_EQ(dialog.resultLabel()->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
              plimor::imageOfRaster(plimor::fitPicture(picture, dialog.choice()))
                  .convertToFormat(QImage::Format_RGB32));
}

// The desktop's dialogs: OK gives the choice, Cancel gives nothing.
TEST(FitDialog, OkGivesTheChoiceAndCancelNothing) {
    const plimor::Raster picture = pattern(500, 500);
    QtDialogs qt;
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        QTimer::singleShot(0, [ok] {
            auto* dialog = qobject_cast<FitDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            choose(dialog->rabInside());
            dialog->buttons()
                ->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)
                ->click();
        });
        const std::optional<plimor::FitChoice> choice =
            qt.fitPicture(nullptr, plimor::viewOf(picture));
        if (ok) {
            ASSERT_TRUE(choice.has_value());
            EXPECT_EQ(choice->mode, plimor::FitMode::Inside);
        } else {
            EXPECT_FALSE(choice.has_value());
        }
    }
}

TEST_F(WindowTest, CancellingTheFitLeavesEverythingAsItWas) {
    TfrmMain& w = start();
    const plimor::SkinImageSet before = imagesOf(w);
    const QString file = path(QStringLiteral("wide.bmp"));
    writeBmp(file, pattern(600, 200));
    dialogs.openAnswers.push_back(file);
    visColorPage(w).btnLoad->click();  // the fit dialog has no answer: cancelled
    EXPECT_TRUE(dialogs.errors().empty());
    ASSERT_EQ(dialogs.callsOf(Kind::Fit).size(), 1u);
    EXPECT_EQ(dialogs.callsOf(Kind::Fit)[0].pictureWidth, 600);
    EXPECT_EQ(imagesOf(w).imgMain.raster, before.imgMain.raster);
    EXPECT_EQ(imagesOf(w).CButtons.raster, before.CButtons.raster);
    EXPECT_EQ(imagesOf(w).imgVisColorMain.raster, before.imgVisColorMain.raster);
}

// Drops a list of files on a widget of the window and lets the window take them.
void drop(QWidget* target, const QList<QUrl>& urls, bool expectTaken) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    EXPECT_EQ(enter.isAccepted(), expectTaken);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    QCoreApplication::processEvents();  // the drop is loaded as the next event
}

TEST_F(WindowTest, DroppedFilesLoadAsLoadMainAndLoadColorDo) {
    TfrmMain& w = start();
    const plimor::Raster picture = pattern(550, 232);
    writeBmp(path(QStringLiteral("picture.bmp")), picture);
    writeBytes(path(QStringLiteral("notes.txt")), "no picture");
    writeBytes(path(QStringLiteral("VISCOLOR.TXT")),
               "1,2,3\n4,5,6\n7,8,9\n" + QByteArray("0,0,0\n").repeated(14) + "10,11,12\n");

    // Files the window does not take are not accepted, and nothing happens.
    drop(&w,
         {QUrl::fromLocalFile(path(QStringLiteral("notes.txt"))),
          QUrl(QStringLiteral("https://example.org/picture.png"))},
         false);
    EXPECT_TRUE(dialogs.calls.empty());

    // A picture: the fit dialog is asked as for "Load main", and the frame's contents
    // become the main picture.
    dialogs.fitAnswers.push_back(plimor::FitChoice{plimor::FitMode::Fill, {0, 0, 550, 232}});
    drop(&w,
         {QUrl::fromLocalFile(path(QStringLiteral("notes.txt"))),
          QUrl::fromLocalFile(path(QStringLiteral("picture.bmp")))},
         true);
    EXPECT_TRUE(dialogs.errors().empty());
    EXPECT_EQ(dialogs.callsOf(Kind::Fit).size(), 1u);
    EXPECT_EQ(imagesOf(w).imgMain.raster,
              plimor::fitPicture(picture, {plimor::FitMode::Fill, {0, 0, 550, 232}}));
    EXPECT_EQ(imagesOf(w).imgVisColorMain.raster, imagesOf(w).imgMain.raster);

    // A colour file named viscolor.txt in any letter case, dropped on a child control.
    drop(visColorPage(w).btnSaveVisual, {QUrl::fromLocalFile(path(QStringLiteral("VISCOLOR.TXT")))},
         true);
    EXPECT_TRUE(dialogs.errors().empty());
    EXPECT_EQ(visColorPage(w).clr1->Color(), plimor::makeColor(1, 2, 3));
    EXPECT_EQ(visColorPage(w).clr10->Color(), plimor::makeColor(10, 11, 12));
    EXPECT_TRUE(dialogs.callsOf(Kind::Open).empty());

    // A damaged picture: its message in the error box; the main picture stays.
    writeBytes(path(QStringLiteral("broken.png")), "\x89PNG\r\n\x1a\nbroken");
    const plimor::Raster main = imagesOf(w).imgMain.raster;
    drop(&w, {QUrl::fromLocalFile(path(QStringLiteral("broken.png")))}, true);
    ASSERT_EQ(dialogs.errors().size(), 1u);
    EXPECT_TRUE(dialogs.errors()[0].startsWith(QStringLiteral("Cannot read picture ") +
                                               path(QStringLiteral("broken.png"))));
    EXPECT_EQ(imagesOf(w).imgMain.raster, main);
}

}  // namespace
