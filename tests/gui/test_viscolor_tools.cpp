// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The colour editor's tools in the real window: exact colours in the slots' tooltips,
// copy and paste, the keyboard, the contrast marks of the glyph pairs, the suggested
// colours, and the window's place on the desktop.
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>
#include <set>

#include "app/Desktop.h"
#include "image/Error.h"
#include "tests/gui/test_viscolor_fixture.h"
#include "viscolor/ColorText.h"
#include "viscolor/Contrast.h"
#include "viscolor/Glyphs.h"
#include "viscolor/Slots.h"
#include "viscolor/Suggest.h"

namespace {

using namespace viscolor_test;
using plimor_test::WindowTest;

// Builds the three tooltip lines: for slot 3 with (8, 8, 168) the result is "Text background", "8,
// 8, 168" and "#0808A8". Both number lines come from the program's own formatting functions, so a
// comparison with this text checks content and order; the literal string in the tooltip test pins
// the format itself.
QString expectedTooltip(int slot, Color color) {
    return QString::fromLatin1(plimor::colorSlot(slot).caption) + QStringLiteral("\n") +
           QString::fromStdString(plimor::colorValuesText(color)) + QStringLiteral("\n") +
           QString::fromStdString(plimor::colorHexText(color));
}

// The key press and release, delivered to whichever widget has the focus.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* focus = QApplication::focusWidget();
    // A failed ASSERT returns from this helper alone, which must therefore be void; the calling
    // test carries on. focusWidget() is null as long as no window of the application is active.
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, key, modifiers);
}

// Gives the box the keyboard focus, as a click or Tab would.
void focus(TColorBox* box) {
    box->setFocus(Qt::TabFocusReason);
    // In an inactive window setFocus() gives the box no keyboard focus yet, so this catches a
    // missing activation before keys are sent to the wrong widget.
    ASSERT_EQ(QApplication::focusWidget(), box);
}

// The glyph pair's warning mark, visible on its page.
bool markShown(TfrmMain& w, std::size_t pair) {
    // isVisibleTo() asks whether the mark would show if its page did, so the answer does not
    // depend on which tab is current.
    return visColorPage(w).contrastMarks[pair]->isVisibleTo(ui(w).tabVisColor);
}

// ---------------------------------------------------------------------------------------
// Exact values

TEST_F(WindowTest, EverySlotShowsItsCaptionAndExactColourInItsTooltip) {
    TfrmMain& w = start();
    const auto boxes = slotBoxes(w);
    // Slots count from 1 and the array from 0, hence the slot - 1 here and in the later tests.
    for (int slot = 1; slot <= 10; ++slot) {
        TColorBox* box = boxes[std::size_t(slot - 1)];
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_EQ(box->toolTip(), expectedTooltip(slot, box->Color()));
        EXPECT_EQ(box->accessibleName(), QString::fromLatin1(plimor::colorSlot(slot).caption));
        // Exact where the swatch shows 5 bits per channel: (8, 8, 168) is not (8, 8, 160).
        box->setColor(makeColor(3, 130, 255));
        // The second comparison proves that the tooltip follows setColor() and is not composed
        // once at start-up.
        EXPECT_EQ(box->toolTip(), expectedTooltip(slot, makeColor(3, 130, 255)));
        // The accessible description holds the decimal values alone; the caption is already the
        // accessible name.
        EXPECT_EQ(box->accessibleDescription(), QStringLiteral("3, 130, 255"));
    }
    // The tooltip is what the pointer brings up.
    visColorPage(w).Clr3->setColor(makeColor(8, 8, 168));
    // A tooltip event made by hand replaces hovering and its delay. It takes the position twice,
    // in the box's coordinates and in the screen's.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), visColorPage(w).Clr3->mapToGlobal(QPoint(5, 5)));
    // sendEvent() returns after the box has handled the event, so the text can be read at once.
    QApplication::sendEvent(visColorPage(w).Clr3, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Text background\n8, 8, 168\n#0808A8"));
    // The tooltip belongs to the whole application, so it is taken down before the test goes on.
    QToolTip::hideText();
    // The picked-colour box and the hidden boxes are no slots and have no caption.
    for (TColorBox* other : {visColorPage(w).clrCurrent, ui(w).ColorBox1, ui(w).ColorBox2}) {
        EXPECT_TRUE(other->toolTip().isEmpty()) << other->objectName().toStdString();
    }
}

// Copy and paste go through real key presses on the focused box and the application's clipboard.
// That clipboard outlives a single test, so the tests that paste put their own text there first.
TEST_F(WindowTest, AFocusedSlotCopiesItsColourAndTakesAPastedOne) {
    TfrmMain& w = start();
    QClipboard* clipboard = QGuiApplication::clipboard();

    focus(visColorPage(w).Clr3);
    pressKey(Qt::Key_C, Qt::ControlModifier);
    // The start-up colour of Clr3 is (8, 8, 168); 8 is 08 and 168 is A8 in hex.
    EXPECT_EQ(clipboard->text(), QStringLiteral("#0808A8"));

    // Each written form of a colour, pasted into a glyph slot, rebuilds its sheet.
    const std::pair<const char*, Color> pastes[] = {
        {"#FF0080", makeColor(255, 0, 128)},
        {"#0f0", makeColor(0, 255, 0)},
        {" 12, 34 ,56\n", makeColor(12, 34, 56)},
    };
    // The short form doubles its digits, so #0f0 means #00ff00. The last form shows that blanks
    // around the numbers and a trailing newline do no harm.
    for (const auto& [text, color] : pastes) {
        SCOPED_TRACE(text);
        clipboard->setText(QString::fromLatin1(text));
        focus(visColorPage(w).Clr4);
        pressKey(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(visColorPage(w).Clr4->Color(), color);
        // Pixel (0, 1) belongs to a glyph in the built-in text sheet, so it takes the foreground
        // colour. Reading it shows that a paste runs the slot's handler and does not just repaint
        // the box.
        EXPECT_EQ(imagesOf(w).imgText.raster.pixel(0, 1), color);
    }

    // Copied from one slot, pasted into another: the exact colour.
    visColorPage(w).clr9->setColor(makeColor(201, 3, 77));
    focus(visColorPage(w).clr9);
    pressKey(Qt::Key_C, Qt::ControlModifier);
    focus(visColorPage(w).clr10);
    pressKey(Qt::Key_V, Qt::ControlModifier);
    // (201, 3, 77) is C9, 03, 4D in hex; an approximated colour on the way would show up as a
    // different value here.
    EXPECT_EQ(visColorPage(w).clr10->Color(), makeColor(201, 3, 77));
    EXPECT_TRUE(dialogs.errors().empty());
}

// A refused paste must leave both the slot and its sheet as they were, so both are copied
// beforehand and compared afterwards. The message quotes the text without its surrounding blanks
// and newline.
TEST_F(WindowTest, PastedTextThatIsNoColourIsRefusedWithAMessage) {
    TfrmMain& w = start();
    const Color before = visColorPage(w).clr5->Color();
    const plimor::Raster sheet = imagesOf(w).imgNumbers.raster;
    QGuiApplication::clipboard()->setText(QStringLiteral("  greenish\n"));
    focus(visColorPage(w).clr5);
    pressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(visColorPage(w).clr5->Color(), before);
    EXPECT_TRUE(imagesOf(w).imgNumbers.raster == sheet);
    // Fatal, because the next check reads element 0 and an empty list has none.
    ASSERT_EQ(dialogs.errors().size(), 1u);
    EXPECT_EQ(dialogs.errors()[0],
              QStringLiteral("\"greenish\" is not a colour; paste one as #RGB, #RRGGBB or R,G,B."));
}

// ---------------------------------------------------------------------------------------
// The keyboard

TEST_F(WindowTest, TheSlotsTakeTheFocusInSlotOrder) {
    TfrmMain& w = start();
    const auto boxes = slotBoxes(w);
    // Tab moves on from whichever widget has the focus, so the walk needs a known start.
    focus(boxes[0]);
    for (std::size_t i = 1; i < boxes.size(); ++i) {
        pressKey(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), boxes[i]) << i;
    }
    // Walks back from index 9 to 1 and expects the box before it each time. Stopping at i > 0
    // keeps the unsigned i - 1 from wrapping.
    for (std::size_t i = boxes.size() - 1; i > 0; --i) {
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the shift modifier still
        // set.
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(QApplication::focusWidget(), boxes[i - 1]) << i;
    }
    // The boxes that are no slots take no focus.
    for (TColorBox* other : {visColorPage(w).clrCurrent, ui(w).ColorBox1, ui(w).ColorBox2}) {
        // NoFocus rules out the focus by click as well as by Tab.
        EXPECT_EQ(other->focusPolicy(), Qt::NoFocus) << other->objectName().toStdString();
    }
}

TEST_F(WindowTest, SpaceOrEnterOpensTheColourDialogOfTheFocusedSlot) {
    TfrmMain& w = start();
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool opens;
    };
    // The Enter key of the number pad arrives with KeypadModifier, so that modifier has to be
    // accepted while Ctrl and Alt are turned down. A plain letter stands for the keys that do
    // nothing.
    const Case cases[] = {
        {Qt::Key_Space, Qt::NoModifier, true},     {Qt::Key_Return, Qt::NoModifier, true},
        {Qt::Key_Enter, Qt::KeypadModifier, true}, {Qt::Key_Space, Qt::ControlModifier, false},
        {Qt::Key_Return, Qt::AltModifier, false},  {Qt::Key_A, Qt::NoModifier, false},
    };
    // Raised before each use, so the six cases offer reds 11 to 16. A colour left over from an
    // earlier case can then not pass for the new answer.
    int red = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(c.key | c.modifiers).toString().toStdString());
        const Color chosen = makeColor(++red, 200, 30);
        // Assigning replaces the list, so an answer that a non-opening key left unused does not
        // reach the next case.
        dialogs.colorAnswers = {chosen};
        const Color before = visColorPage(w).Clr8->Color();
        // The recorded calls add up over the test, so the check below compares with the count
        // before the key press.
        const std::size_t calls = dialogs.callsOf(ScriptedDialogs::Kind::Color).size();
        focus(visColorPage(w).Clr8);
        pressKey(c.key, c.modifiers);
        EXPECT_EQ(dialogs.callsOf(ScriptedDialogs::Kind::Color).size(), calls + (c.opens ? 1 : 0));
        EXPECT_EQ(visColorPage(w).Clr8->Color(), c.opens ? chosen : before);
        if (c.opens) {
            // The play sheet follows, as after a double-click.
            EXPECT_EQ(imagesOf(w).imgPlay.raster.pixel(4, 0), chosen);
        }
    }
    // A cancelled dialog changes nothing; a held-down key opens the dialog once.
    dialogs.colorAnswers = {std::nullopt};
    const Color before = visColorPage(w).Clr8->Color();
    focus(visColorPage(w).Clr8);
    pressKey(Qt::Key_Space);
    EXPECT_EQ(visColorPage(w).Clr8->Color(), before);
    const std::size_t calls = dialogs.callsOf(ScriptedDialogs::Kind::Color).size();
    // keyClick() sends no repeats, so the event is built by hand; its last argument marks it as an
    // auto-repeat. The count must stay the same although Space normally opens the dialog.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(visColorPage(w).Clr8, &repeat);
    EXPECT_EQ(dialogs.callsOf(ScriptedDialogs::Kind::Color).size(), calls);
}

TEST_F(WindowTest, TheFocusedSlotShowsAnOutlineOverItsSwatch) {
    TfrmMain& w = start();
    // Collects the distinct colours of an image. The mask drops the alpha byte, so that the values
    // compare with plain RGB such as 0xFFFFFF.
    const auto colours = [](const QImage& image) {
        std::set<QRgb> seen;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                seen.insert(image.pixel(x, y) & 0xFFFFFFu);
            }
        }
        return seen;
    };
    visColorPage(w).clr6->setColor(makeColor(96, 160, 64));  // neither black nor white
    focus(visColorPage(w).clr1);
    // The focus sits on clr1 here, so clr6 is grabbed without an outline. One single colour also
    // makes plain.begin() the swatch colour for the check further down.
    const std::set<QRgb> plain = colours(visColorPage(w).clr6->grab().toImage());
    EXPECT_EQ(plain.size(), 1u);
    focus(visColorPage(w).clr6);
    const std::set<QRgb> focused = colours(visColorPage(w).clr6->grab().toImage());
    // The outline contains both black and white, so one of the two stands out against any swatch.
    EXPECT_TRUE(focused.count(0xFFFFFFu) && focused.count(0x000000u));
    EXPECT_TRUE(focused.count(*plain.begin()));  // the swatch still shows inside
    // The outline is drawn over the box, never into its picture.
    EXPECT_EQ(visColorPage(w).clr6->picture().pixel(0, 0),
              visColorPage(w).clr6->picture().pixel(1, 1));
    // Corner, next pixel in and a pixel further inside are equal although the box has the focus:
    // the stored picture has no frame.
    EXPECT_EQ(visColorPage(w).clr6->picture().pixel(1, 1),
              visColorPage(w).clr6->picture().pixel(12, 12));
}

// ---------------------------------------------------------------------------------------
// Legible glyphs

TEST_F(WindowTest, AGlyphPairTooCloseToReadShowsItsWarningMarkLive) {
    TfrmMain& w = start();
    // In the order of kGlyphSheets, so that one index serves the names, the marks and the sheets.
    const QString pairNames[] = {QStringLiteral("Text"), QStringLiteral("Numbers"),
                                 QStringLiteral("Play")};
    // After start-up every pair is the built-in (8, 8, 168) on white.
    for (std::size_t pair = 0; pair < 3; ++pair) {
        EXPECT_FALSE(markShown(w, pair)) << pair;
        EXPECT_EQ(visColorPage(w).contrastMarks[pair]->objectName(),
                  QStringLiteral("txt%1Contrast").arg(pairNames[pair]));
    }
    struct Case {
        Color back;
        Color fore;
        bool marked;
    };
    // The last grey pair brackets the limit of 3:1: on white, 149 gives 2.99 and is marked, 148
    // gives 3.03 and is not.
    const Case cases[] = {
        {makeColor(8, 8, 168), plimor::kWhite, false},      // 13:1
        {plimor::kWhite, plimor::kWhite, true},             // the same colour
        {plimor::kBlack, makeColor(0, 0, 255), true},       // 2.4:1
        {plimor::kWhite, makeColor(149, 149, 149), true},   // 2.99:1
        {plimor::kWhite, makeColor(148, 148, 148), false},  // 3.03:1
        {makeColor(255, 0, 0), plimor::kWhite, false},      // 4.0:1
    };
    for (std::size_t pair = 0; pair < plimor::kGlyphSheets.size(); ++pair) {
        const plimor::GlyphSheet& glyphs = plimor::kGlyphSheets[pair];
        TColorBox* back = slotBoxes(w)[std::size_t(glyphs.slot1 - 1)];
        TColorBox* fore = slotBoxes(w)[std::size_t(glyphs.slot2 - 1)];
        for (const Case& c : cases) {
            SCOPED_TRACE(pairNames[pair].toStdString() + " " + plimor::colorHexText(c.fore) +
                         " on " + plimor::colorHexText(c.back));
            back->setColor(c.back);
            fore->setColor(c.fore);
            EXPECT_EQ(markShown(w, pair), c.marked);
            const QString tip = visColorPage(w).contrastMarks[pair]->toolTip();
            // The tooltip begins with the pair's name, such as "Text: ", exactly when the mark is
            // shown.
            EXPECT_EQ(tip.startsWith(pairNames[pair] + QStringLiteral(": ")), c.marked)
                << tip.toStdString();
            // The other pairs keep their state: only this pair was changed.
            for (std::size_t other = 0; other < 3; ++other) {
                if (other != pair) {
                    EXPECT_FALSE(markShown(w, other)) << other;
                }
            }
        }
        // Back to the built-in colours, since the check on the other pairs expects them unmarked
        // while the next pair is being tried.
        back->setColor(makeColor(8, 8, 168));
        fore->setColor(plimor::kWhite);
    }
    // A drop and a paste are followed too.
    visColorPage(w).Clr7->setColor(makeColor(40, 40, 40));
    // Both Play slots now hold (40, 40, 40), a contrast of 1:1. The white pasted below raises it
    // to about 14.7:1, and the mark goes.
    ASSERT_TRUE(dropOnto(visColorPage(w).Clr7, visColorPage(w).Clr8));
    EXPECT_TRUE(markShown(w, 2));
    QGuiApplication::clipboard()->setText(QStringLiteral("#FFFFFF"));
    focus(visColorPage(w).Clr8);
    pressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(markShown(w, 2));
}

TEST_F(WindowTest, TheNewControlsStandInFreeSpaceOfTheColourPage) {
    TfrmMain& w = create();
    QList<QWidget*> added = {visColorPage(w).btnSuggestColors};
    for (QLabel* mark : visColorPage(w).contrastMarks) {
        added.append(mark);
    }
    for (QWidget* control : added) {
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_EQ(control->parentWidget(), ui(w).tabVisColor);
        // Direct children only: their geometries share the page's coordinates, while nested
        // widgets are placed relative to their own parent. Hidden siblings are found too, so the
        // marks are also tested against one another.
        for (QWidget* other :
             ui(w).tabVisColor->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other != control) {
                EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                    << other->objectName().toStdString();
            }
        }
    }
    // The button in the row of the page's buttons, between "Load color" and "Save visual".
    EXPECT_EQ(visColorPage(w).btnSuggestColors->text(), QStringLiteral("Suggest colours"));
    // Same top and height put the button in the row; the strict comparisons that follow keep it
    // clear of both neighbours, as right() is the last column still inside a rectangle.
    EXPECT_EQ(visColorPage(w).btnSuggestColors->y(), visColorPage(w).btnLoadViscolor->y());
    EXPECT_EQ(visColorPage(w).btnSuggestColors->height(),
              visColorPage(w).btnLoadViscolor->height());
    EXPECT_GT(visColorPage(w).btnSuggestColors->x(),
              visColorPage(w).btnLoadViscolor->geometry().right());
    EXPECT_LT(visColorPage(w).btnSuggestColors->geometry().right(),
              visColorPage(w).btnSaveVisual->x());
    EXPECT_GE(visColorPage(w).btnSuggestColors->width(),
              visColorPage(w).btnSuggestColors->sizeHint().width());
    // Each mark beside its pair: right of the boxes, between the two rows.
    for (std::size_t pair = 0; pair < 3; ++pair) {
        const plimor::GlyphSheet& glyphs = plimor::kGlyphSheets[pair];
        const QRect mark = visColorPage(w).contrastMarks[pair]->geometry();
        // The mark starts right of the background box and stays between that box's top and the
        // foreground box's bottom.
        EXPECT_GT(mark.left(), slotBoxes(w)[std::size_t(glyphs.slot1 - 1)]->geometry().right());
        EXPECT_GE(mark.top(), slotBoxes(w)[std::size_t(glyphs.slot1 - 1)]->y());
        EXPECT_LE(mark.bottom(), slotBoxes(w)[std::size_t(glyphs.slot2 - 1)]->geometry().bottom());
        EXPECT_FALSE(visColorPage(w).contrastMarks[pair]->pixmap().isNull());
    }
}

// ---------------------------------------------------------------------------------------
// Suggested colours

TEST_F(WindowTest, SuggestColoursPicksEverySlotFromTheMainPicture) {
    TfrmMain& w = start();
    // A picture of my own: a green display panel in a speckled frame with red buttons.
    plimor::Raster picture(275, 116, 24);
    for (int y = 0; y < 116; ++y) {
        for (int x = 0; x < 275; ++x) {
            // The panel covers 140 x 50 = 7000 pixels and the buttons 120 x 26 = 3120. They share
            // no row, and the frame around them varies in red from 150 to 169.
            const bool panel = x >= 10 && x < 150 && y >= 20 && y < 70;
            const bool button = y >= 90 && x < 120;
            picture.setPixel(x, y,
                             panel    ? makeColor(5, 40, 10)
                             : button ? makeColor(220, 30, 30)
                                      : makeColor(150 + (x * y) % 20, 150, 160));
        }
    }
    plimor_test::writeBmp(path(QStringLiteral("picture.bmp")), picture);
    // The answer has to be waiting before the click, because the file dialog is asked while
    // click() is still running.
    dialogs.openAnswers.push_back(path(QStringLiteral("picture.bmp")));
    visColorPage(w).btnLoad->click();
    // Glyph pairs that cannot be read, to see the suggestion mend them.
    for (TColorBox* box : {visColorPage(w).Clr3, visColorPage(w).Clr4, visColorPage(w).clr5,
                           visColorPage(w).clr6, visColorPage(w).Clr7, visColorPage(w).Clr8}) {
        box->setColor(makeColor(5, 40, 10));
    }
    for (std::size_t pair = 0; pair < 3; ++pair) {
        EXPECT_TRUE(markShown(w, pair));
    }

    visColorPage(w).btnSuggestColors->click();
    // The expected colours come from the same function applied to the loaded picture, so the loop
    // checks that the button puts them into the right slots. The panel colour below is the fixed
    // value that does not depend on it.
    const plimor::AllSlotColors want = plimor::suggestSlotColors(imagesOf(w).imgMain.raster);
    const auto boxes = slotBoxes(w);
    for (int slot = 1; slot <= 10; ++slot) {
        EXPECT_EQ(boxes[std::size_t(slot - 1)]->Color(), want[std::size_t(slot - 1)]) << slot;
    }
    EXPECT_EQ(visColorPage(w).clr1->Color(), makeColor(5, 40, 10));  // the panel
    for (std::size_t pair = 0; pair < 3; ++pair) {
        const plimor::GlyphSheet& glyphs = plimor::kGlyphSheets[pair];
        EXPECT_GE(plimor::contrastRatio(slotBoxes(w)[std::size_t(glyphs.slot1 - 1)]->Color(),
                                        slotBoxes(w)[std::size_t(glyphs.slot2 - 1)]->Color()),
                  plimor::kSuggestedContrast);
        EXPECT_FALSE(markShown(w, pair));
        // Each sheet is rebuilt from its untouched copy in the suggested colours.
        plimor::SkinImageSet expected;
        // Builds the expected sheet in an empty image set from the window's untouched originals.
        // Equality then shows that the unreadable colours set earlier left no trace in the sheets.
        plimor::rebuildGlyphSheet(expected, originalsOf(w), glyphs,
                                  want[std::size_t(glyphs.slot1 - 1)],
                                  want[std::size_t(glyphs.slot2 - 1)]);
        // glyphs.sheet is a pointer to a member that picks one image of the set. The parentheses
        // are needed because .raster would otherwise bind first.
        EXPECT_TRUE((expected.*glyphs.sheet).raster == (imagesOf(w).*glyphs.sheet).raster) << pair;
    }
    // The same again for the same picture.
    visColorPage(w).btnSuggestColors->click();
    // The second click starts from slots already changed by the first, so equal results show that
    // the suggestion does not feed on its own output.
    for (int slot = 1; slot <= 10; ++slot) {
        EXPECT_EQ(boxes[std::size_t(slot - 1)]->Color(), want[std::size_t(slot - 1)]) << slot;
    }
    EXPECT_TRUE(dialogs.errors().empty());
}

// ---------------------------------------------------------------------------------------
// The desktop

TEST_F(WindowTest, TheWindowCarriesTheIconAndNeverGetsSmallerThanItsLayout) {
    TfrmMain& w = start();
    const QIcon icon = w.windowIcon();
    ASSERT_FALSE(icon.isNull());
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        // Each size is drawn from its file, not left blank.
        const QImage drawn = icon.pixmap(QSize(size, size)).toImage();
        EXPECT_EQ(drawn.size(), QSize(size, size)) << size;
        // A transparent centre would mean that the size is listed but nothing was drawn.
        EXPECT_GT(qAlpha(drawn.pixel(size / 2, size / 2)), 0) << size;
    }
    EXPECT_EQ(icon.pixmap(QSize(40, 40)).size(), QSize(40, 40));  // from the next larger file
    EXPECT_EQ(w.minimumSize(), QSize(536, 423));
    // Smaller than the minimum in both directions, so the window has to stop at 536 x 423.
    w.resize(300, 200);
    QTest::qWait(10);
    EXPECT_GE(w.width(), 536);
    EXPECT_GE(w.height(), 423);
    // At the smallest size every control of every page with a tab is whole inside the
    // window.
    const QRect inside = w.rect();
    for (int index = 0; index < ui(w).PageControl1->count(); ++index) {
        if (!ui(w).PageControl1->isTabVisible(index)) {
            continue;
        }
        QWidget* page = ui(w).PageControl1->widget(index);
        // The page is made current and given a moment of event processing, so that its controls
        // are measured in their final layout.
        ui(w).PageControl1->setCurrentWidget(page);
        QTest::qWait(10);
        for (QWidget* control : page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // isHidden() is true for controls hidden on purpose, such as the contrast mark of a
            // readable pair; those take no part in the check.
            if (control->isHidden()) {
                continue;
            }
            // Control positions are relative to the page, so they are mapped to the window before
            // being compared with its rectangle.
            const QRect placed(control->mapTo(&w, QPoint(0, 0)), control->size());
            EXPECT_TRUE(inside.contains(placed))
                << page->objectName().toStdString() << " " << control->objectName().toStdString();
        }
    }
}

// Runs without the window fixture and makes its own dialogs and window, since the identity it
// checks belongs to the whole application.
TEST(Desktop, TheApplicationNamesTheDesktopEntryThatIsInstalled) {
    setUpDesktopIdentity();
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("io.github.quenlad.Plimor"));
    EXPECT_EQ(desktopFileId(), QGuiApplication::desktopFileName());
    // The macro must expand to a string literal: it is joined with "/packaging/" at compile time.
    // The id plus ".desktop" has to name an existing file there.
    EXPECT_TRUE(QFileInfo::exists(QStringLiteral(PLIMOR_SOURCE_DIR "/packaging/") +
                                  desktopFileId() + QStringLiteral(".desktop")));
    EXPECT_FALSE(QGuiApplication::windowIcon().isNull());
    // The error boxes carry the name the window shows, not the program file's.
    EXPECT_EQ(applicationTitle(), QStringLiteral("Plimor"));
    // Declared before the window that uses it, so it is destroyed after it.
    ScriptedDialogs dialogs;
    TfrmMain w(dialogs);
    // run() turns the thrown Error into one error dialog, whose title is then read from the
    // recorded call.
    w.run([] { throw plimor::Error("Broken"); });
    const auto errors = dialogs.callsOf(ScriptedDialogs::Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].title, QStringLiteral("Plimor"));
}

}  // namespace
