// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Undo and redo in the real window: every change of the skin is one step, and taking it
// back or doing it again restores the slot colours and every image pixel for pixel.
#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <functional>

#include "app/UndoHistory.h"
#include "tests/gui/test_viscolor_fixture.h"

namespace {

using namespace viscolor_test;
using plimor_test::WindowTest;

// What a step must restore: the slotColors (in their boxes and in the document), every image
// apart from the preview (drawn anew from a random source), and the set lists' texts.
struct Skin {
    std::array<Color, 10> boxes{};
    std::array<Color, 10> slotColors{};
    plimor::SkinImageSet images;
    QString templateText;
    QString maskText;

    bool operator==(const Skin& other) const {
        return boxes == other.boxes && slotColors == other.slotColors && images == other.images &&
               templateText == other.templateText && maskText == other.maskText;
    }
};

Skin skinOf(TfrmMain& w) {
    Skin skin{{},
              {},
              imagesOf(w),
              sheetsPage(w).cmbTemplates->currentText(),
              sheetsPage(w).cmbMasks->currentText()};
    skin.images.imgVisColorExample = plimor::SkinImage("imgVisColorExample", 0, 0);
    const auto boxes = slotBoxes(w);
    for (int slot = 1; slot <= 10; ++slot) {
        skin.boxes[std::size_t(slot - 1)] = boxes[std::size_t(slot - 1)]->Color();
        skin.slotColors[std::size_t(slot - 1)] = WindowTest::documentOf(w).editor().color(slot);
    }
    return skin;
}

// Which part of the skin differs, for the failure message.
std::string difference(const Skin& a, const Skin& b) {
    if (a.boxes != b.boxes) {
        return "the boxes' colours";
    }
    if (a.slotColors != b.slotColors) {
        return "the document's slot colours";
    }
    if (a.templateText != b.templateText || a.maskText != b.maskText) {
        return "the set lists' texts";
    }
    if (!(a.images.imgText == b.images.imgText && a.images.imgNumbers == b.images.imgNumbers &&
          a.images.imgPlay == b.images.imgPlay)) {
        return "the glyph sheets";
    }
    if (!(a.images.titlebar == b.images.titlebar && a.images.CButtons == b.images.CButtons &&
          a.images.volume == b.images.volume)) {
        return "the sheets";
    }
    return a.images == b.images ? "nothing" : "other images";
}

class UndoTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        start();
    }

    TfrmMain& w() { return *window; }

    void key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QWidget* target =
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window.get();
        QTest::keyClick(target, key, modifiers);
    }
    void undo() { key(Qt::Key_Z, Qt::ControlModifier); }
    void redo() { key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
    void redoY() { key(Qt::Key_Y, Qt::ControlModifier); }

    // The user picks a set in its list, from the sets shipped with the program.
    void pickSet(QLineEdit* folder, QComboBox* list, const char* sets, const char* name) {
        folder->setText(QStringLiteral(PLIMOR_SOURCE_DIR "/assets/") + QString::fromLatin1(sets));
        const int index = list->findText(QString::fromLatin1(name));
        ASSERT_GE(index, 0) << name;
        list->setCurrentIndex(index);
        emit list->textActivated(list->itemText(index));
    }

    // Drops a file on the window, as from a file manager, and lets the window take it.
    void dropFile(const QString& file) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(file)});
        QWidget* target = visColorPage(w()).btnSaveVisual;
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &enter);
        ASSERT_TRUE(enter.isAccepted());
        QDropEvent dropped(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(target, &dropped);
        QCoreApplication::processEvents();  // the drop is loaded as the next event
    }

    // Picks the colour at (x, y) of the palette into the slot of the radio button.
    void pick(QRadioButton* radio, QPoint at) {
        QTest::mouseClick(radio, Qt::LeftButton);
        moveMouse(visColorPage(w()).imgVisColorMain, at);
        QTest::mouseClick(visColorPage(w()).imgVisColorMain, Qt::LeftButton, {}, at);
    }
};

TEST_F(UndoTest, EveryChangeOfTheSkinIsOneStepThatUndoAndRedoRestoreExactly) {
    // A main picture and a colour file of my own.
    plimor::Raster picture(275, 116, 24);
    for (int y = 0; y < 116; ++y) {
        for (int x = 0; x < 275; ++x) {
            picture.setPixel(x, y, makeColor(x, 2 * y, (x * y) & 0xFF));
        }
    }
    plimor_test::writeBmp(path(QStringLiteral("picture.bmp")), picture);
    for (int y = 0; y < 116; ++y) {
        picture.setPixel(y, y, makeColor(255, 255, 255));
    }
    plimor_test::writeBmp(path(QStringLiteral("dropped.bmp")), picture);
    QByteArray colors;
    for (int i = 0; i < 23; ++i) {
        colors += QByteArray::number(10 * i) + ", 20, 30\r\n";
    }
    plimor_test::writeBytes(path(QStringLiteral("VisColor.txt")), colors);

    TfrmMain& win = w();
    const struct Step {
        const char* name;
        std::function<void()> act;
    } steps[] = {
        {"palette pick", [&] { pick(visColorPage(win).RadioButton1, QPoint(40, 30)); }},
        {"colour dialog",
         [&] {
             dialogs.colorAnswers.push_back(makeColor(1, 200, 3));
             QTest::mouseDClick(visColorPage(win).Clr7, Qt::LeftButton, {}, QPoint(5, 5));
         }},
        {"drop", [&] { ASSERT_TRUE(dropOnto(visColorPage(win).clr9, visColorPage(win).clr10)); }},
        {"paste",
         [&] {
             QGuiApplication::clipboard()->setText(QStringLiteral("#123456"));
             visColorPage(win).clr6->setFocus();
             key(Qt::Key_V, Qt::ControlModifier);
         }},
        {"template set",
         [&] {
             pickSet(settingsPage(win).EditTemplateDir, sheetsPage(win).cmbTemplates, "Templates",
                     "dark");
         }},
        {"mask set",
         [&] {
             pickSet(settingsPage(win).EditMaskDir, sheetsPage(win).cmbMasks, "Masks", "neon");
         }},
        {"Load main",
         [&] {
             dialogs.openAnswers.push_back(path(QStringLiteral("picture.bmp")));
             visColorPage(win).btnLoad->click();
         }},
        {"suggested colours", [&] { visColorPage(win).btnSuggestColors->click(); }},
        {"dropped picture", [&] { dropFile(path(QStringLiteral("dropped.bmp"))); }},
        {"Load color",
         [&] {
             dialogs.openAnswers.push_back(path(QStringLiteral("VisColor.txt")));
             visColorPage(win).btnLoadViscolor->click();
         }},
    };
    std::vector<Skin> states{skinOf(win)};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        const std::size_t count = win.undoHistory().steps().size();
        step.act();
        const Skin after = skinOf(win);
        ASSERT_FALSE(after == states.back()) << "the step changed nothing";
        EXPECT_EQ(win.undoHistory().steps().size(), count + 1);

        undo();
        EXPECT_TRUE(skinOf(win) == states.back()) << difference(skinOf(win), states.back());
        redo();
        EXPECT_TRUE(skinOf(win) == after) << difference(skinOf(win), after);
        undo();
        redoY();
        EXPECT_TRUE(skinOf(win) == after) << difference(skinOf(win), after);
        states.push_back(after);
    }
    // All the way back and forward again.
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        undo();
        EXPECT_TRUE(skinOf(win) == states[i - 1]) << steps[i - 1].name;
    }
    EXPECT_FALSE(win.undoHistory().canUndo());
    for (std::size_t i = 1; i < states.size(); ++i) {
        redo();
        EXPECT_TRUE(skinOf(win) == states[i]) << steps[i - 1].name;
    }
    EXPECT_TRUE(dialogs.errors().empty());
}

TEST_F(UndoTest, PalettePicksIntoOneSlotAreOneStep) {
    TfrmMain& win = w();
    const Skin start = skinOf(win);
    pick(visColorPage(win).radTextBack, QPoint(10, 10));
    pick(visColorPage(win).radTextBack, QPoint(100, 50));
    pick(visColorPage(win).radTextBack, QPoint(200, 90));
    const Skin threePicks = skinOf(win);
    EXPECT_EQ(win.undoHistory().steps().size(), 1u);
    // A pick into another slot, or a change of another kind, is a step of its own.
    pick(visColorPage(win).rabVisTop, QPoint(30, 30));
    EXPECT_EQ(win.undoHistory().steps().size(), 2u);
    dialogs.colorAnswers.push_back(makeColor(5, 6, 7));
    QTest::mouseDClick(visColorPage(win).Clr3, Qt::LeftButton, {}, QPoint(5, 5));
    pick(visColorPage(win).radTextBack, QPoint(60, 60));
    EXPECT_EQ(win.undoHistory().steps().size(), 4u);

    undo();
    undo();
    undo();
    EXPECT_TRUE(skinOf(win) == threePicks) << difference(skinOf(win), threePicks);
    undo();
    EXPECT_TRUE(skinOf(win) == start) << difference(skinOf(win), start);
}

TEST_F(UndoTest, WhatChangesNothingIsNoStep) {
    TfrmMain& win = w();
    // A cancelled dialog, a drop of a slot on itself, a pick of the colour the slot holds.
    QTest::mouseDClick(visColorPage(win).clr5, Qt::LeftButton, {}, QPoint(5, 5));
    visColorPage(win).btnLoad->click();
    ASSERT_TRUE(dropOnto(visColorPage(win).clr9, visColorPage(win).clr9));
    visColorPage(win).clrCurrent->setColor(visColorPage(win).clr1->Color());
    QTest::mouseClick(visColorPage(win).rabVisBack, Qt::LeftButton);
    QTest::mouseClick(visColorPage(win).imgVisColorMain, Qt::LeftButton, {}, QPoint(300, 5));
    EXPECT_EQ(win.undoHistory().steps().size(), 0u);
    EXPECT_FALSE(win.undoHistory().canUndo());
}

TEST_F(UndoTest, AChangeStoppedByAnErrorCanStillBeTakenBack) {
    TfrmMain& win = w();
    const Skin start = skinOf(win);
    // The background and the grid are taken before the bad third line stops the load.
    plimor_test::writeBytes(path(QStringLiteral("bad.txt")), "1, 2, 3\r\n4, 5, 6\r\n7, x, 9\r\n");
    dialogs.openAnswers.push_back(path(QStringLiteral("bad.txt")));
    visColorPage(win).btnLoadViscolor->click();
    ASSERT_EQ(dialogs.errors().size(), 1u);
    EXPECT_EQ(visColorPage(win).clr1->Color(), makeColor(1, 2, 3));
    EXPECT_EQ(win.undoHistory().steps().size(), 1u);
    undo();
    EXPECT_TRUE(skinOf(win) == start) << difference(skinOf(win), start);
}

TEST_F(UndoTest, UndoRedrawsThePreviewWithTheRandomSequenceGoingOn) {
    TfrmMain& win = w();
    visColorPage(win).clr9->setColor(makeColor(0, 255, 0));  // not recorded: no step
    dialogs.colorAnswers.push_back(makeColor(255, 255, 0));
    QTest::mouseDClick(visColorPage(win).clr10, Qt::LeftButton, {}, QPoint(5, 5));
    plimor::VisRandom expected = randomOf(win);
    undo();
    // A full redraw: background, grid and two passes of bars, drawn from where the
    // sequence stood.
    const Heights first = drawPass(expected, 0);
    const Heights second = drawPass(expected, 0);
    EXPECT_EQ(compareBars(imagesOf(win).imgVisColorExample.raster, visColorPage(win).clr1->Color(),
                          visColorPage(win).clr2->Color(), visColorPage(win).clr9->Color(),
                          visColorPage(win).clr10->Color(), {}, {first, second}),
              "");
}

// The user picks a set as a person does: in the list's text field, by typing its name and
// pressing Enter, or from the list's popup. Each choice is one step, and the undo keys work
// while the list keeps the focus, also after a visit to another page.
TEST_F(UndoTest, ChoosingASetIsOneStepThatTheKeysTakeBackWhileTheListHasTheFocus) {
    TfrmMain& win = w();
    settingsPage(win).EditTemplateDir->setText(
        QStringLiteral(PLIMOR_SOURCE_DIR "/assets/Templates"));
    settingsPage(win).EditMaskDir->setText(QStringLiteral(PLIMOR_SOURCE_DIR "/assets/Masks"));
    ui(win).PageControl1->setCurrentWidget(ui(win).TabWinamp);
    const Skin start = skinOf(win);

    QComboBox* templates = sheetsPage(win).cmbTemplates;
    QTest::mouseClick(templates->lineEdit(), Qt::LeftButton);
    templates->lineEdit()->selectAll();
    QTest::keyClicks(templates->lineEdit(), "dark");
    QTest::keyClick(templates->lineEdit(), Qt::Key_Return);
    const Skin dark = skinOf(win);
    ASSERT_FALSE(dark == start);
    EXPECT_EQ(win.undoHistory().steps().size(), 1u);

    QComboBox* masks = sheetsPage(win).cmbMasks;
    QTest::mouseClick(masks->lineEdit(), Qt::LeftButton);
    QTest::keyClick(masks->lineEdit(), Qt::Key_Down, Qt::AltModifier);  // the list opens
    QAbstractItemView* view = masks->view();
    ASSERT_TRUE(view->isVisible());
    view->setCurrentIndex(view->model()->index(masks->findText(QStringLiteral("neon")), 0));
    QTest::keyClick(view, Qt::Key_Return);
    const Skin both = skinOf(win);
    ASSERT_FALSE(both == dark);
    EXPECT_EQ(win.undoHistory().steps().size(), 2u);
    ASSERT_FALSE(view->isVisible());
    // The popup gave the window back its activation (which the offscreen platform leaves
    // to the test).
    win.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&win));
    ASSERT_EQ(QApplication::focusWidget(), masks);  // its text field takes the keys

    // The first key takes back the mask, the second the template set.
    undo();
    EXPECT_TRUE(skinOf(win) == dark) << difference(skinOf(win), dark);
    undo();
    EXPECT_TRUE(skinOf(win) == start) << difference(skinOf(win), start);
    redo();
    EXPECT_TRUE(skinOf(win) == dark) << difference(skinOf(win), dark);

    // Away to another page and back, then in the list again.
    ui(win).PageControl1->setCurrentWidget(ui(win).tabVisColor);
    ui(win).PageControl1->setCurrentWidget(ui(win).TabWinamp);
    QTest::mouseClick(templates->lineEdit(), Qt::LeftButton);
    ASSERT_EQ(QApplication::focusWidget(), templates);
    redoY();
    EXPECT_TRUE(skinOf(win) == both) << difference(skinOf(win), both);
    undo();
    undo();
    EXPECT_TRUE(skinOf(win) == start) << difference(skinOf(win), start);
    EXPECT_TRUE(dialogs.errors().empty());
}

// The history is bounded by memory, not by a count: a few hundred steps all come back.
TEST_F(UndoTest, HundredsOfStepsAreKept) {
    TfrmMain& win = w();
    const Skin start = skinOf(win);
    constexpr int kSteps = 300;
    for (int i = 0; i < kSteps; ++i) {
        dialogs.colorAnswers.push_back(makeColor(i % 256, i / 256, 7));
        QTest::mouseDClick(visColorPage(win).Clr3, Qt::LeftButton, {}, QPoint(5, 5));
    }
    ASSERT_EQ(win.undoHistory().steps().size(), std::size_t(kSteps));
    for (int i = 0; i < kSteps; ++i) {
        undo();
    }
    EXPECT_FALSE(win.undoHistory().canUndo());
    EXPECT_TRUE(skinOf(win) == start) << difference(skinOf(win), start);
}

// The "Edit" menu names the steps that undo and redo take.
TEST_F(UndoTest, TheEditMenuNamesTheSteps) {
    TfrmMain& win = w();
    ASSERT_TRUE(ui(win).mnuEdit->actions().contains(ui(win).actUndo));
    ASSERT_TRUE(ui(win).mnuEdit->actions().contains(ui(win).actRedo));
    EXPECT_EQ(ui(win).btnEdit->menu(), ui(win).mnuEdit);
    EXPECT_EQ(ui(win).actUndo->text(), QStringLiteral("Undo"));
    EXPECT_FALSE(ui(win).actUndo->isEnabled());
    pickSet(settingsPage(win).EditMaskDir, sheetsPage(win).cmbMasks, "Masks", "neon");
    EXPECT_EQ(ui(win).actUndo->text(), QStringLiteral("Undo Choose mask"));
    EXPECT_TRUE(ui(win).actUndo->isEnabled());
    EXPECT_EQ(ui(win).actRedo->text(), QStringLiteral("Redo"));
    EXPECT_FALSE(ui(win).actRedo->isEnabled());
    ui(win).actUndo->trigger();
    EXPECT_EQ(ui(win).actUndo->text(), QStringLiteral("Undo"));
    EXPECT_EQ(ui(win).actRedo->text(), QStringLiteral("Redo Choose mask"));
    EXPECT_TRUE(ui(win).actRedo->isEnabled());
}

}  // namespace
