// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The colour box control: stored state, filling, notification and the forwarded mouse
// and drag events.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMimeData>
#include <QPalette>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <string>
#include <vector>

#include "controls/ColorBox.h"
#include "tests/common/SkipOutsideCi.h"

namespace {

using plimor::Color;
using plimor::makeColor;
using plimor::Raster;

// Every pixel of the rectangle has the colour.
bool allPixels(const Raster& r, int x1, int y1, int x2, int y2, Color c) {
    // The ranges are half-open: x2 and y2 are left out, so (0, 0, 25, 25) reads columns and rows 0
    // to 24. An empty range reads nothing and gives true, so callers check the picture's size
    // themselves where it matters.
    for (int y = y1; y < y2; ++y) {
        for (int x = x1; x < x2; ++x) {
            if (r.pixel(x, y) != c) {
                return false;
            }
        }
    }
    return true;
}

// What a handler saw of the box while it ran.
struct Seen {
    // The whole stored value, high byte included; the three bytes below are read on their own, so
    // a handler that ran between two updates would leave them disagreeing.
    Color color;
    int red, green, blue;
    // Pixel (0, 0) of the picture at the time of the call. It tells whether the fill came before
    // the notification, which a look at the picture afterwards could not.
    Color swatch;
};

// Copies the box's state at each notification. The handler it gives out holds a pointer to this
// recorder, so the recorder must stay where it is, neither moved nor destroyed, while a box may
// still notify it.
struct Recorder {
    std::vector<Seen> calls;
    TColorBox::TNotifyEvent handler() {
        return [this](TColorBox* box) {
            calls.push_back(
                {box->Color(), box->Red(), box->Green(), box->Blue(), box->picture().pixel(0, 0)});
        };
    }
};

TEST(ColorBox, NewBoxIsBlackAtTheDefaultSizeWithNoHandler) {
    TColorBox box;
    EXPECT_EQ(box.width(), 105);
    EXPECT_EQ(box.height(), 105);
    EXPECT_EQ(box.Color(), 0u);
    EXPECT_EQ(box.Red(), 0);
    EXPECT_EQ(box.Green(), 0);
    EXPECT_EQ(box.Blue(), 0);
    EXPECT_FALSE(box.OnColorChange());
    // The size is asserted rather than expected because the scan below reads up to pixel (104,
    // 104).
    ASSERT_EQ(box.picture().width(), 105);
    ASSERT_EQ(box.picture().height(), 105);
    EXPECT_TRUE(allPixels(box.picture(), 0, 0, 105, 105, plimor::kBlack));
}

TEST(ColorBox, AssigningTheSameColourFillsAndNotifiesAgain) {
    TColorBox box;
    Recorder rec;
    box.setOnColorChange(rec.handler());
    box.setColor(makeColor(10, 20, 30));
    box.setPicture(Raster::blank(105, 105));  // white, so a second fill shows
    box.setColor(makeColor(10, 20, 30));
    // Two calls for two setColor calls: replacing the picture in between adds none. The count
    // alone does not show the second fill; the white picture turned back to the colour does.
    ASSERT_EQ(rec.calls.size(), 2u);
    EXPECT_TRUE(allPixels(box.picture(), 0, 0, 105, 105, makeColor(10, 20, 30)));
}

TEST(ColorBox, TheHandlerRunsAfterTheStateAndTheSwatchAreUpdated) {
    TColorBox box;
    Recorder rec;
    box.setOnColorChange(rec.handler());
    box.setColor(makeColor(1, 2, 3));
    // Asserted, since the lines below index the first call.
    ASSERT_EQ(rec.calls.size(), 1u);
    EXPECT_EQ(rec.calls[0].color, makeColor(1, 2, 3));
    EXPECT_EQ(rec.calls[0].red, 1);
    EXPECT_EQ(rec.calls[0].green, 2);
    EXPECT_EQ(rec.calls[0].blue, 3);
    // The handler already saw the new colour in the picture, so the fill comes before the
    // notification.
    EXPECT_EQ(rec.calls[0].swatch, makeColor(1, 2, 3));
}

TEST(ColorBox, EachByteAssignmentRebuildsTheColourWithOneNotification) {
    struct Case {
        const char* name;
        // A pointer to the byte's setter, so the same steps run for red, green and blue.
        void (TColorBox::*set)(std::uint8_t);
        Color expected;
    };
    // Each case starts from (32, 64, 128) and puts 255 in one byte. The other two must survive:
    // setting green gives (32, 255, 128).
    const Case cases[] = {
        {"Red", &TColorBox::setRed, makeColor(255, 64, 128)},
        {"Green", &TColorBox::setGreen, makeColor(32, 255, 128)},
        {"Blue", &TColorBox::setBlue, makeColor(32, 64, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TColorBox box;
        // The starting colour is set before the handler is attached, so its own notification is
        // not recorded and the count below belongs to the byte assignment alone.
        box.setColor(makeColor(32, 64, 128));
        Recorder rec;
        box.setOnColorChange(rec.handler());
        (box.*c.set)(255);
        ASSERT_EQ(rec.calls.size(), 1u);
        EXPECT_EQ(box.Color(), c.expected);
        EXPECT_EQ(rec.calls[0].color, c.expected);
        // The expected colour is taken apart again, so a byte that was stored but not put into the
        // colour, or the other way round, shows here.
        EXPECT_EQ(box.Red(), plimor::redOf(c.expected));
        EXPECT_EQ(box.Green(), plimor::greenOf(c.expected));
        EXPECT_EQ(box.Blue(), plimor::blueOf(c.expected));
        EXPECT_TRUE(allPixels(box.picture(), 0, 0, 105, 105, c.expected));
    }
}

// A new box has green 0 already, so neither assignment changes anything, and still both notify.
// Code that reacts to the handler must not take a call as proof of a change.
TEST(ColorBox, AssigningTheSameByteNotifiesAgain) {
    TColorBox box;
    Recorder rec;
    box.setOnColorChange(rec.handler());
    box.setGreen(0);
    box.setGreen(0);
    EXPECT_EQ(rec.calls.size(), 2u);
}

TEST(ColorBox, AHighByteIsKeptInColorUntilAByteIsAssigned) {
    TColorBox box;
    // Red is the lowest byte: 0xAB123456 splits into red 0x56, green 0x34 and blue 0x12, with 0xAB
    // left over as the high byte that belongs to no channel.
    box.setColor(0xAB123456u);
    EXPECT_EQ(box.Color(), 0xAB123456u);
    EXPECT_EQ(box.Red(), 0x56);
    EXPECT_EQ(box.Green(), 0x34);
    EXPECT_EQ(box.Blue(), 0x12);
    // The picture's pixels carry the three colour bytes without the high one, so they compare
    // equal to 0x123456 while Color() still gives 0xAB123456.
    EXPECT_TRUE(allPixels(box.picture(), 0, 0, 105, 105, 0x123456u));

    box.setBlue(0x12);  // the same byte: the colour is rebuilt from the bytes
    // 0x12 << 16 | 0x34 << 8 | 0x56 gives 0x00123456: the bytes have no place for 0xAB, so it is
    // lost with any byte assignment, even one that changes no channel.
    EXPECT_EQ(box.Color(), 0x00123456u);
}

TEST(ColorBox, AnAllOnesColourIsKeptAndPaintedWhite) {
    TColorBox box;
    // The three low bytes are 255 each, hence white; the high byte stays in Color() as with other
    // values.
    box.setColor(0xFFFFFFFFu);
    EXPECT_EQ(box.Color(), 0xFFFFFFFFu);
    EXPECT_TRUE(allPixels(box.picture(), 0, 0, 105, 105, plimor::kWhite));
}

TEST(ColorBox, AssigningTheHandlerNeitherCallsItNorFills) {
    TColorBox box;
    // The box's own colour is black, so a fill caused by assigning the handler would turn this
    // white picture black.
    box.setPicture(Raster::blank(105, 105));
    int calls = 0;
    box.setOnColorChange([&](TColorBox*) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(allPixels(box.picture(), 0, 0, 105, 105, plimor::kWhite));
}

TEST(ColorBox, FillPaintsOnlyThePictureUnderTheControl) {
    TColorBox box;
    // The control shrinks but the picture stays 105 x 105: the two sizes are independent, and the
    // fill is bounded by the control's.
    box.resize(25, 25);
    box.setPicture(Raster(105, 105, 24));  // black
    box.setColor(makeColor(200, 100, 50));
    EXPECT_EQ(box.picture().width(), 105);
    EXPECT_TRUE(allPixels(box.picture(), 0, 0, 25, 25, makeColor(200, 100, 50)));
    // This strip to the right and the one below cover the rest without overlap: 25 x 25 + 80 x 105
    // + 25 x 80 = 11025 pixels, which is 105 x 105.
    EXPECT_TRUE(allPixels(box.picture(), 25, 0, 105, 105, plimor::kBlack));
    EXPECT_TRUE(allPixels(box.picture(), 0, 25, 25, 105, plimor::kBlack));
}

TEST(ColorBox, ASmallerPictureIsColouredAsFarAsItReachesAndTheWindowShowsBeside) {
    QWidget parent;
    parent.resize(60, 60);
    QPalette pal = parent.palette();
    // Green differs from both the red fill and a new picture's black, so a green pixel in the shot
    // can only be the parent's background.
    pal.setColor(QPalette::Window, QColor(0, 255, 0));
    parent.setPalette(pal);
    parent.setAutoFillBackground(true);

    // The parent owns the box and deletes it at the end of the test.
    auto* box = new TColorBox(&parent);
    box->setGeometry(10, 10, 25, 25);
    // Smaller than the 25 x 25 control both ways, so the fill must stop at the picture's edge, not
    // the control's.
    box->setPicture(Raster(10, 8, 24));
    box->setColor(makeColor(255, 0, 0));
    ASSERT_EQ(box->picture().width(), 10);
    ASSERT_EQ(box->picture().height(), 8);
    EXPECT_TRUE(allPixels(box->picture(), 0, 0, 10, 8, makeColor(255, 0, 0)));

    const QImage shot = parent.grab().toImage();
    EXPECT_EQ(shot.pixelColor(10, 10), QColor(255, 0, 0));
    // The box stands at (10, 10) and the picture is 10 x 8, so it covers columns 10 to 19 and rows
    // 10 to 17 of the parent; this is its last pixel.
    EXPECT_EQ(shot.pixelColor(19, 17), QColor(255, 0, 0));
    EXPECT_EQ(shot.pixelColor(20, 10), QColor(0, 255, 0));  // beside the picture
    EXPECT_EQ(shot.pixelColor(10, 18), QColor(0, 255, 0));  // below it
    // The control's own last pixel, 10 + 25 - 1 = 34, far outside the picture: the control leaves
    // it to the parent's background.
    EXPECT_EQ(shot.pixelColor(34, 34), QColor(0, 255, 0));
}

TEST(ColorBox, ThePictureIsDrawnUnscaledAndClippedToTheControl) {
    QWidget parent;
    parent.resize(60, 60);
    auto* box = new TColorBox(&parent);
    box->setGeometry(0, 0, 25, 25);
    Raster picture(105, 105, 24);
    // The last pixel inside the control and the first one diagonally outside it get colours of
    // their own. Scaling the picture down to 25 x 25 would move or blend them, and the blue would
    // not be found at (24, 24).
    picture.setPixel(24, 24, makeColor(0, 0, 255));
    picture.setPixel(25, 25, makeColor(0, 255, 255));
    box->setPicture(picture);
    const QImage shot = box->grab().toImage();
    // The image is measured in device pixels, so this also holds the checks below to one pixel per
    // unit.
    ASSERT_EQ(shot.size(), QSize(25, 25));
    EXPECT_EQ(shot.pixelColor(24, 24), QColor(0, 0, 255));
    EXPECT_EQ(shot.pixelColor(0, 0), QColor(0, 0, 0));
}

TEST(ColorBox, TheLayoutBoxShowsTheExactColour) {
    QWidget parent;
    for (const Color exact :
         {makeColor(13, 200, 7), makeColor(200, 100, 0), makeColor(10, 20, 30)}) {
        TColorBox* box = makeLayoutColorBox(&parent, "clrTest", 200, 44, exact);
        EXPECT_EQ(box->objectName(), "clrTest");
        EXPECT_EQ(box->geometry(), QRect(200, 44, 25, 25));
        EXPECT_EQ(box->picture().width(), 105);
        EXPECT_EQ(box->picture().height(), 105);
        EXPECT_EQ(box->Color(), exact);
        EXPECT_EQ(box->picture().pixel(3, 3), exact);
        const QImage shot = box->grab().toImage();
        // The centre of the 25 x 25 control, away from its edges, compared channel by channel
        // since Raster and QColor order their bytes differently.
        EXPECT_EQ(shot.pixelColor(12, 12),
                  QColor(plimor::redOf(exact), plimor::greenOf(exact), plimor::blueOf(exact)));
        // Only the part under the control is painted; the rest of the picture stays black.
        EXPECT_EQ(box->picture().pixel(25, 0), plimor::kBlack);
        EXPECT_EQ(box->picture().pixel(0, 25), plimor::kBlack);
        // Deleting a child also takes it off its parent's list, so the parent does not delete it
        // again, and the next box does not pile up on this one.
        delete box;
    }
}

// A white swatch on a white page still shows its edge, and the line follows the box.
TEST(ColorBox, TheLayoutBoxHasALineAroundItThatFollowsIt) {
    QWidget parent;
    parent.resize(300, 120);
    QPalette page = parent.palette();
    // Page and swatch are both white, so a pixel that is not white can come only from the line.
    page.setColor(QPalette::Window, Qt::white);
    parent.setPalette(page);
    parent.setAutoFillBackground(true);
    TColorBox* box = makeLayoutColorBox(&parent, "clrWhite", 100, 40, plimor::kWhite);
    parent.show();
    // Takes a new picture of the whole parent at each call, so it sees moves and hides made since
    // the last one. The line lies outside the box, where a picture of the box alone would miss it.
    const auto edgeShows = [&](QPoint at) {
        const QImage shot = parent.grab().toImage();
        return shot.pixelColor(at) != QColor(Qt::white);
    };
    // The box covers columns 100 to 124 and rows 40 to 64, so the line runs through column 99 on
    // the left, column 125 on the right and row 39 on top.
    EXPECT_TRUE(edgeShows(QPoint(99, 52)));    // left of the box
    EXPECT_TRUE(edgeShows(QPoint(125, 39)));   // top right corner
    EXPECT_FALSE(edgeShows(QPoint(112, 52)));  // the swatch itself is white
    box->move(10, 10);
    EXPECT_TRUE(edgeShows(QPoint(9, 20)));
    // The old place is white again: the line moved with the box and was not drawn a second time.
    EXPECT_FALSE(edgeShows(QPoint(99, 52)));
    box->hide();
    // Hiding the box hides its line too, though the line is drawn outside the box.
    EXPECT_FALSE(edgeShows(QPoint(9, 20)));
}

TEST(ColorBox, MouseMovesAndDoubleClicksReachTheHandlers) {
    QWidget parent;
    parent.resize(100, 100);
    auto* box = new TColorBox(&parent);
    box->setGeometry(10, 10, 25, 25);
    parent.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&parent));

    struct Move {
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        QPoint at;
    };
    std::vector<Move> moves;
    int dbl = 0;
    box->setOnMouseMove(
        [&](TColorBox* sender, Qt::MouseButtons b, Qt::KeyboardModifiers m, int x, int y) {
            EXPECT_EQ(sender, box);
            moves.push_back({b, m, QPoint(x, y)});
        });
    box->setOnDblClick([&](TColorBox* sender) {
        EXPECT_EQ(sender, box);
        ++dbl;
    });

    QTest::mousePress(box, Qt::LeftButton, Qt::ShiftModifier, QPoint(3, 4));
    // The event is built by hand to state both button fields: no button changed in this move,
    // while the left one is held. The handler must be given the held buttons, not the one that
    // changed.
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 6), box->mapToGlobal(QPointF(5, 6)),
                     Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(box, &move);
    QTest::mouseRelease(box, Qt::LeftButton, Qt::ShiftModifier, QPoint(5, 6));
    ASSERT_FALSE(moves.empty());
    // The last recorded move is checked, so that moves the platform may add earlier do not matter.
    EXPECT_EQ(moves.back().buttons, Qt::MouseButtons(Qt::LeftButton));
    EXPECT_EQ(moves.back().modifiers, Qt::KeyboardModifiers(Qt::ShiftModifier));
    EXPECT_EQ(moves.back().at, QPoint(5, 6));

    QTest::mouseDClick(box, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(dbl, 1);
}

// Boxes for the drag tests: a source, a target that accepts colour boxes, and a box
// without a drag-over handler.
class ColorBoxDrag : public ::testing::Test {
  protected:
    void SetUp() override {
        window.resize(200, 80);
        source = new TColorBox(&window);
        source->setObjectName("source");
        source->setGeometry(10, 10, 25, 25);
        target = new TColorBox(&window);
        target->setObjectName("target");
        target->setGeometry(60, 10, 25, 25);
        refusing = new TColorBox(&window);
        refusing->setObjectName("refusing");
        refusing->setGeometry(110, 10, 25, 25);
        source->setColor(makeColor(1, 2, 3));
        target->setColor(makeColor(9, 9, 9));
        refusing->setColor(makeColor(7, 7, 7));

        // Notes the source before it decides, so refused drags are recorded too. A null source
        // casts to null and is refused here.
        auto over = [this](TColorBox*, QObject* src, int, int) {
            overSources.push_back(src);
            return qobject_cast<TColorBox*>(src) != nullptr;
        };
        auto drop = [this](TColorBox* sender, QObject* src, int, int) {
            drops.push_back(sender);
            // Uses the source without a test of its own: it relies on the drag-over handler having
            // refused whatever is not a colour box.
            sender->setColor(qobject_cast<TColorBox*>(src)->Color());
        };
        target->setOnDragOver(over);
        target->setOnDragDrop(drop);
        source->setOnDragOver(over);
        source->setOnDragDrop(drop);
        // This box gets a drop handler but no drag-over handler, so an entry in drops would show
        // that a drop got through without having been accepted.
        refusing->setOnDragDrop(drop);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Delivers the drag-enter, drag-move and, when both were accepted, the drop events of
    // a drag carrying `data` over the centre of `onto`. Returns whether it was dropped.
    static bool deliver(const QMimeData* data, QWidget* onto) {
        const QPoint at = onto->rect().center();
        // The events only point at the data; it stays the caller's and must outlive this call.
        QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(onto, &enter);
        // Stops where Qt itself would: a widget that refuses the enter event gets neither moves
        // nor a drop.
        if (!enter.isAccepted()) {
            return false;
        }
        QDragMoveEvent move(at, Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(onto, &move);
        if (!move.isAccepted()) {
            return false;
        }
        QDropEvent drop(QPointF(at), Qt::CopyAction, data, Qt::LeftButton, {});
        QApplication::sendEvent(onto, &drop);
        // True means that the drop event was sent; whether a handler ran is seen in drops.
        return true;
    }

    bool dropOnto(TColorBox* from, QWidget* onto) {
        // The caller owns what dragData returns, so it is released here once the events have been
        // delivered.
        const std::unique_ptr<QMimeData> data(from->dragData());
        return deliver(data.get(), onto);
    }

    // Owns the three boxes below as their parent; the pointers must not be deleted.
    QWidget window;
    TColorBox* source = nullptr;
    TColorBox* target = nullptr;
    TColorBox* refusing = nullptr;
    // Sources as the drag-over handler was given them, null entries included.
    std::vector<QObject*> overSources;
    std::vector<TColorBox*> drops;
};

TEST_F(ColorBoxDrag, ADropOnABoxThatAcceptsReachesItsHandlerWithTheSource) {
    EXPECT_TRUE(dropOnto(source, target));
    // The number of calls is left open because both the enter and the move event may ask the
    // handler; the last answer led to the drop.
    ASSERT_FALSE(overSources.empty());
    EXPECT_EQ(overSources.back(), source);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0], target);
    EXPECT_EQ(target->Color(), makeColor(1, 2, 3));
    EXPECT_EQ(source->Color(), makeColor(1, 2, 3));
}

TEST_F(ColorBoxDrag, ABoxWithoutADragOverHandlerRefusesTheDrop) {
    EXPECT_FALSE(dropOnto(source, refusing));
    EXPECT_TRUE(drops.empty());
    EXPECT_EQ(refusing->Color(), makeColor(7, 7, 7));
}

TEST_F(ColorBoxDrag, ABoxDroppedOnItselfIsAssignedAgain) {
    int notified = 0;
    // Attached after SetUp has coloured the box, so the one call counted below comes from the
    // drop.
    source->setOnColorChange([&](TColorBox*) { ++notified; });
    EXPECT_TRUE(dropOnto(source, source));
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0], source);
    EXPECT_EQ(notified, 1);
}

TEST_F(ColorBoxDrag, DataThatNamesNoLiveBoxOfThisProcessHasNoSource) {
    const std::unique_ptr<QMimeData> real(source->dragData());
    const QList<QByteArray> parts = real->data(TColorBox::kDragMimeType).split(':');
    // The data has three parts divided by colons: the process id, the box's address in hexadecimal
    // and a name. The cases below change one part at a time, so a new layout must be followed
    // here.
    ASSERT_EQ(parts.size(), 3);

    // Address and name are the real ones and would lead to the source; only the process id is off
    // by one. An address from another process means nothing in this one.
    QMimeData otherProcess;
    otherProcess.setData(TColorBox::kDragMimeType,
                         QByteArray::number(QCoreApplication::applicationPid() + 1) + ':' +
                             parts[1] + ':' + parts[2]);
    // The right process id, but the address of the plain window: a live widget that is not a
    // colour box.
    QMimeData noBox;
    noBox.setData(TColorBox::kDragMimeType,
                  parts[0] + ":" + QByteArray::number(quintptr(&window), 16) + ":window");
    // Carries no colour box data at all, though its text happens to be the source's name.
    QMimeData text;
    text.setText("source");

    for (const QMimeData* data : {&otherProcess, &noBox, &text}) {
        overSources.clear();
        EXPECT_FALSE(deliver(data, target));
        // The handler is still asked, once, and told that there is no source. It refuses, and
        // delivery ends there; a second call would mean that the drag went on.
        ASSERT_EQ(overSources.size(), 1u);
        EXPECT_EQ(overSources[0], nullptr);
    }
    EXPECT_TRUE(drops.empty());
    EXPECT_EQ(target->Color(), makeColor(9, 9, 9));
}

TEST_F(ColorBoxDrag, BeginDragAnnouncesTheDrag) {
    std::vector<TColorBox*> started;
    QObject::connect(source, &TColorBox::dragStarted,
                     [&](TColorBox* sender) { started.push_back(sender); });
    // Ends the drag where the platform runs one; offscreen it ends at once.
    if (QGuiApplication::platformName() != "offscreen") {
        // Queued before BeginDrag because that call may not return until the drag has ended; the
        // timer then fires inside the drag's own event loop.
        QTimer::singleShot(0, [] { QDrag::cancel(); });
    }
    source->BeginDrag();
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], source);
}

// A drag through the platform's own drag and drop, pointer moves and all. It needs a
// platform that runs drags (the X11 one, under Xvfb); offscreen it is skipped.
TEST_F(ColorBoxDrag, RealDragCopiesOntoAnAcceptingBoxAndNotOntoARefusingOne) {
    if (QGuiApplication::platformName() != "xcb") {
        PLIMOR_SKIP_OUTSIDE_CI("the platform runs no drags");
    }
    auto dragOnto = [this](TColorBox* from, QWidget* onto) {
        // Exists because SetUp has shown the window. The mouse events go to it rather than to a
        // widget, and so take the platform's way in.
        QWindow* handle = window.windowHandle();
        // Positions are turned from the box's coordinates into the window's: the source's centre
        // (12, 12) becomes (22, 22), the target's (72, 22).
        const QPoint start = from->mapTo(&window, from->rect().center());
        const QPoint at = onto->mapTo(&window, onto->rect().center());
        QTest::mousePress(handle, Qt::LeftButton, {}, start);
        // The moves and the release are queued first, since BeginDrag blocks while the drag runs.
        // They are then handled inside it, and the release ends the drag.
        QTimer::singleShot(0, [handle, at] {
            // One pixel short of the goal, so that the next move is a real change of position over
            // the same box.
            QTest::mouseMove(handle, at - QPoint(1, 0));
            QTest::mouseMove(handle, at);
            QTest::mouseRelease(handle, Qt::LeftButton, {}, at);
        });
        from->BeginDrag();
    };
    // The refusing box comes first: with drops still empty after it, the single entry found later
    // must come from the second drag.
    dragOnto(source, refusing);
    EXPECT_TRUE(drops.empty());
    EXPECT_EQ(refusing->Color(), makeColor(7, 7, 7));

    dragOnto(source, target);
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0], target);
    EXPECT_EQ(target->Color(), makeColor(1, 2, 3));
    ASSERT_FALSE(overSources.empty());
    EXPECT_EQ(overSources.back(), source);
}

// A caption names the box for accessibility tools and heads its tooltip, which follows
// every assignment with the exact colour.
TEST(ColorBoxCaption, NamesTheBoxAndHeadsItsTooltip) {
    TColorBox box;
    box.setColor(makeColor(1, 2, 3));
    EXPECT_TRUE(box.toolTip().isEmpty());  // no caption, no tooltip
    box.setCaption(QStringLiteral("Play foreground"));
    EXPECT_EQ(box.caption(), QStringLiteral("Play foreground"));
    EXPECT_EQ(box.accessibleName(), QStringLiteral("Play foreground"));
    // Three lines: the caption, the bytes in decimal, and the same bytes in hexadecimal with red
    // first.
    EXPECT_EQ(box.toolTip(), QStringLiteral("Play foreground\n1, 2, 3\n#010203"));
    box.setGreen(255);
    EXPECT_EQ(box.toolTip(), QStringLiteral("Play foreground\n1, 255, 3\n#01FF03"));
    box.setColor(0xAA102030u);  // the high byte is kept in Color but is no colour
    // The low byte is red, so 0xAA102030 reads as red 0x30 = 48, green 0x20 = 32, blue 0x10 = 16.
    // The hexadecimal line therefore shows the bytes in the reverse order of the value.
    EXPECT_EQ(box.toolTip(), QStringLiteral("Play foreground\n48, 32, 16\n#302010"));
}

// colorAssigned comes with every assignment, the colour already stored, before the change
// handler runs.
TEST(ColorBoxCaption, EveryAssignmentIsAnnouncedBeforeTheHandlerRuns) {
    TColorBox box;
    // Signal and handler write to the same list, so their order within an assignment can be
    // compared.
    std::vector<std::string> order;
    QObject::connect(&box, &TColorBox::colorAssigned, [&](TColorBox* sender) {
        EXPECT_EQ(sender, &box);
        order.push_back("assigned " + std::to_string(sender->Color()));
    });
    box.setOnColorChange([&](TColorBox*) { order.push_back("handler"); });
    box.setColor(5);
    box.setColor(5);  // unchanged, announced again
    // Blue sits in bits 16 to 23: 5 stays as red, and 1 << 16 adds 65536, which gives the 65541
    // expected below.
    box.setBlue(1);
    EXPECT_EQ(order, (std::vector<std::string>{"assigned 5", "handler", "assigned 5", "handler",
                                               "assigned 65541", "handler"}));
}

// A colour shown for a value held elsewhere is stored, filled and described as an
// assignment is, but announced to nobody: the owner of the value has run its handler.
TEST(ColorBoxCaption, AShownColourIsStoredWithoutAnnouncingIt) {
    TColorBox box;
    box.setCaption(QStringLiteral("Text background"));
    int announced = 0;
    QObject::connect(&box, &TColorBox::colorAssigned, [&] { ++announced; });
    // Shares the counter with the signal above, so a count of 0 rules out both kinds of
    // announcement.
    box.setOnColorChange([&](TColorBox*) { ++announced; });
    box.showColor(makeColor(200, 100, 50));
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(box.Color(), makeColor(200, 100, 50));
    EXPECT_EQ(box.Red(), 200);
    EXPECT_EQ(box.Blue(), 50);
    EXPECT_EQ(box.picture().pixel(0, 0), makeColor(200, 100, 50));  // the default picture
    EXPECT_EQ(box.toolTip(), QStringLiteral("Text background\n200, 100, 50\n#C86432"));
}

// The keys a focused box hands on: copy, paste, and Space or Enter as a double-click.
// Other keys pass on to the parent.
TEST(ColorBoxKeys, CopyPasteAndActivationReachTheirHandlers) {
    QWidget parent;
    auto* box = new TColorBox(&parent);
    std::vector<std::string> calls;
    box->setOnCopy([&](TColorBox*) { calls.push_back("copy"); });
    box->setOnPaste([&](TColorBox*) { calls.push_back("paste"); });
    box->setOnDblClick([&](TColorBox*) { calls.push_back("open"); });
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* call;  // nullptr: the key passes on
    };
    // The keypad modifier comes with the keypad's Enter and does not stop it from opening, whereas
    // Shift does stop Space.
    std::vector<Case> cases = {
        {Qt::Key_Space, Qt::NoModifier, "open"},     {Qt::Key_Return, Qt::NoModifier, "open"},
        {Qt::Key_Enter, Qt::KeypadModifier, "open"}, {Qt::Key_Space, Qt::ShiftModifier, nullptr},
        {Qt::Key_C, Qt::NoModifier, nullptr},        {Qt::Key_Escape, Qt::NoModifier, nullptr},
    };
    // The platform's copy and paste keys (Ctrl+C and Ctrl+V among them).
    for (const auto& [standard, call] :
         {std::pair{QKeySequence::Copy, "copy"}, std::pair{QKeySequence::Paste, "paste"}}) {
        const QList<QKeySequence> bindings = QKeySequence::keyBindings(standard);
        ASSERT_FALSE(bindings.isEmpty());
        // A platform may bind several key combinations to copy or paste, and each becomes a case
        // of its own.
        for (const QKeySequence& binding : bindings) {
            const QKeyCombination key = binding[0];
            cases.push_back({key.key(), key.keyboardModifiers(), call});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        calls.clear();
        QKeyEvent press(QEvent::KeyPress, c.key, c.modifiers);
        // A new key event counts as accepted. Clearing that first makes an accepted event below
        // proof that the box took the key.
        press.ignore();
        QApplication::sendEvent(box, &press);
        if (c.call != nullptr) {
            EXPECT_EQ(calls, std::vector<std::string>{c.call});
            EXPECT_TRUE(press.isAccepted());
        } else {
            // No handler ran, and the event stays unaccepted through the box and its parent, which
            // has no use for the key either.
            EXPECT_TRUE(calls.empty());
            EXPECT_FALSE(press.isAccepted());
        }
    }
    // A box without handlers takes the keys without harm.
    TColorBox bare;
    QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    // Nothing is compared afterwards: the test passes when these calls return, so it fails if a
    // missing handler is called.
    QApplication::sendEvent(&bare, &paste);
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(&bare, &space);
}

}  // namespace
