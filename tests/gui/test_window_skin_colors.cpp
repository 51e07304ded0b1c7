// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The finishing option above the picture and the playlist's four colours on the Player page:
// each shows the document, each change is one step that undo takes back, and the
// playlist's text colours carry the contrast marks of the glyph pairs.
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include "app/PlaylistColorsPanel.h"
#include "app/UndoHistory.h"
#include "controls/ColorBox.h"
#include "tests/gui/test_player_fixture.h"
#include "tests/gui/test_skin_fixture.h"

namespace {

using namespace plimor_test;
using Kind = ScriptedDialogs::Kind;
using Role = plimor::PlaylistColorRole;

// Goes through the Player page to its panel. The reference belongs to the window's own widgets, so
// a test takes it once after start() and must not use it after the window is gone.
const PlaylistColorsPanel::Controls& playlistPanel(TfrmMain& w) {
    return ui(w).tabPlayer->controls().playlistColors->controls();
}

class SkinColorsTest : public SkinWindowTest {
  protected:
    // Loads a picture as the user would, through "Load main". The answers are queued before the
    // click because the dialogs open during it. Pass fit as true just when the picture will make
    // the window ask how to fit it. The ASSERT leaves only this helper, so after a failed load the
    // calling test still runs on.
    void loadPicture(const plimor::Raster& picture, bool fit) {
        writeBmp(path(QStringLiteral("picture.bmp")), picture);
        dialogs.openAnswers.push_back(path(QStringLiteral("picture.bmp")));
        if (fit) {
            // The fit rectangle covers the whole picture, for 550 x 232 the rectangle {0, 0, 550,
            // 232}, so nothing is cropped before scaling.
            dialogs.fitAnswers.push_back(plimor::FitChoice{
                plimor::FitMode::Fill, {0, 0, picture.width(), picture.height()}});
        }
        // Uses the fixture's window, so start() must have run first.
        visColorPage(*window).btnLoad->click();
        ASSERT_TRUE(dialogs.errors().empty());
    }
};

TEST_F(SkinColorsTest, TheFinishingOptionShowsTheDocumentAndIsOneStep) {
    TfrmMain& w = start();
    QCheckBox* finish = visColorPage(w).chkFinish;
    ASSERT_NE(finish, nullptr);
    EXPECT_EQ(finish->objectName(), QStringLiteral("chkFinish"));
    // Above the picture, as wide as it.
    EXPECT_EQ(finish->x(), visColorPage(w).imgVisColorMain->x());
    // bottom() is the last row inside the box, y + height - 1: a box at y 0 that is 20 high ends
    // at 19. Both positions are relative to the parent widget, so the comparison means something
    // only while the two share one.
    EXPECT_LE(finish->geometry().bottom(), visColorPage(w).imgVisColorMain->y());
    EXPECT_TRUE(finish->isVisible());
    EXPECT_FALSE(finish->isChecked());

    // On for a fitted picture, off for a 275 x 116 bitmap, as "Load main" sets it.
    loadPicture(solid(550, 232, plimor::makeColor(30, 90, 160)), true);
    // 550 x 232 is exactly twice the main window's size and still counts as a picture that has to
    // be fitted.
    EXPECT_TRUE(document().finishing());
    EXPECT_TRUE(finish->isChecked());
    loadPicture(solid(275, 116, plimor::makeColor(160, 90, 30)), false);
    EXPECT_FALSE(document().finishing());
    EXPECT_FALSE(finish->isChecked());

    // The user's click: one step; undo and redo take the option back and forth.
    const int steps = int(w.undoHistory().steps().size());
    // A copy taken while the option is off, so that the sheets after the click have something to
    // be compared with.
    const plimor::SkinImageSet plain = document().skinImages();
    finish->click();
    EXPECT_TRUE(document().finishing());
    EXPECT_EQ(int(w.undoHistory().steps().size()), steps + 1);
    EXPECT_EQ(w.undoHistory().undoText(), QStringLiteral("Finish the skin"));
    // The flag and the check mark could both change without reaching the pixels; this shows that
    // the document's sheets are really made differently.
    EXPECT_NE(document().skinImages().imgMain.raster, plain.imgMain.raster);
    w.UndoClick(&w);
    EXPECT_FALSE(document().finishing());
    EXPECT_FALSE(finish->isChecked());
    w.RedoClick(&w);
    EXPECT_TRUE(document().finishing());
    EXPECT_TRUE(finish->isChecked());

    // An opened skin is taken as its author made it (the option's change given up).
    dialogs.openAnswers.push_back(skinArchive());
    // The redo above left an unsaved change, so opening a skin asks about it first.
    dialogs.unsavedAnswers.push_back(Dialogs::UnsavedChanges::Discard);
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    // Counts the questions since the start, so it also shows that the two picture loads asked
    // nothing.
    EXPECT_EQ(dialogs.callsOf(ScriptedDialogs::Kind::Unsaved).size(), 1u);
    EXPECT_FALSE(document().finishing());
    EXPECT_FALSE(finish->isChecked());
}

TEST_F(SkinColorsTest, ThePlaylistColoursAreShownEditedAndUndone) {
    TfrmMain& w = start();
    ui(w).PageControl1->setCurrentWidget(ui(w).tabPlayer);
    const PlaylistColorsPanel::Controls& panel = playlistPanel(w);
    const QString captions[] = {"Normal", "Current", "Normal background", "Selected background"};
    // In the order of the panel's boxes and of the captions above: one index picks the caption,
    // the box and the role.
    const Role roles[] = {Role::Normal, Role::Current, Role::NormalBackground,
                          Role::SelectedBackground};
    // Compares the three places that hold the colours: the document, the boxes and the look the
    // Player page draws with. The document is read anew at each call, so the same check serves
    // after edits, undo and redo.
    const auto expectShown = [&](const char* when) {
        SCOPED_TRACE(when);
        const plimor::PlaylistColors colors = document().playlistColors();
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(panel.boxes[i]->Color(), plimor::playlistColor(colors, roles[i])) << i;
        }
        EXPECT_EQ(ui(w).tabPlayer->playlistLook().normal, colors.normal);
        EXPECT_EQ(ui(w).tabPlayer->playlistLook().current, colors.current);
        EXPECT_EQ(ui(w).tabPlayer->playlistLook().selectedBackground, colors.selectedBackground);
    };
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(panel.captions[i]->text(), captions[i]);
        EXPECT_EQ(panel.boxes[i]->caption(), captions[i]);
        EXPECT_TRUE(panel.boxes[i]->isVisible());
    }
    expectShown("at the start");

    // They follow the text colours until one is edited.
    visColorPage(w).Clr4->setColor(plimor::makeColor(250, 240, 200));
    visColorPage(w).Clr3->setColor(plimor::makeColor(20, 10, 40));
    expectShown("after new text colours");
    // Clr4's colour is the first argument and Clr3's the second; the two differ, so exchanging
    // them would show.
    EXPECT_EQ(document().playlistColors(),
              plimor::playlistColorsFromText(plimor::makeColor(250, 240, 200),
                                             plimor::makeColor(20, 10, 40)));

    // A cancelled dialog changes nothing.
    const int steps = int(w.undoHistory().steps().size());
    // No colour answer is queued, which the scripted dialog takes as Cancel. Box 1 is "Current".
    QTest::mouseDClick(panel.boxes[1], Qt::LeftButton);
    ASSERT_EQ(dialogs.callsOf(Kind::Color).size(), 1u);
    // The dialog must open on the colour the box shows.
    EXPECT_EQ(dialogs.callsOf(Kind::Color)[0].color, panel.boxes[1]->Color());
    EXPECT_EQ(int(w.undoHistory().steps().size()), steps);

    // A colour chosen in the dialog: one step.
    const plimor::PlaylistColors before = document().playlistColors();
    const plimor::Color orange = plimor::makeColor(255, 160, 0);
    dialogs.colorAnswers.push_back(orange);
    QTest::mouseDClick(panel.boxes[1], Qt::LeftButton);
    EXPECT_EQ(document().playlistColors().current, orange);
    EXPECT_EQ(document().playlistColors().normal, before.normal);
    EXPECT_EQ(document().playlistColors().normalBackground, before.normalBackground);
    // Still counted from before the cancelled dialog: that one added no step, this one adds one.
    EXPECT_EQ(int(w.undoHistory().steps().size()), steps + 1);
    EXPECT_EQ(w.undoHistory().undoText(), QStringLiteral("Change playlist colour"));
    expectShown("after editing Current");
    w.UndoClick(&w);
    EXPECT_EQ(document().playlistColors(), before);
    expectShown("after undo");
    w.RedoClick(&w);
    EXPECT_EQ(document().playlistColors().current, orange);
    expectShown("after redo");
}

// Sets all four colours through the dialog for each case on one window, so nothing of an earlier
// case's colours is left to sway the marks.
TEST_F(SkinColorsTest, TheTextColoursCarryAContrastMark) {
    TfrmMain& w = start();
    ui(w).PageControl1->setCurrentWidget(ui(w).tabPlayer);
    const PlaylistColorsPanel::Controls& panel = playlistPanel(w);
    struct Case {
        const char* what;
        plimor::PlaylistColors colors;
        bool normalMarked;
        bool currentMarked;
    };
    const plimor::Color black = plimor::kBlack;
    const plimor::Color white = plimor::kWhite;
    const plimor::Color grey = plimor::makeColor(60, 60, 60);
    const plimor::Color blue = plimor::makeColor(0, 0, 200);
    // By the WCAG contrast formula, white on black is 21:1 and the grey on black about 1.9:1. In
    // the last case both texts are therefore fine on the black list, and the marks come from the
    // pale selection, where white has only about 1.25:1.
    const Case cases[] = {
        {"every rule kept", {white, plimor::makeColor(255, 255, 0), black, blue}, false, false},
        {"Normal close to the list", {grey, white, black, blue}, true, false},
        // Current needs 4.5:1 on the list, but only 3:1 on the selection.
        {"Current close to the selection",
         {white, plimor::makeColor(40, 40, 255), black, blue},
         false,
         true},
        {"both on a pale selection",
         {white, white, black, plimor::makeColor(230, 230, 230)},
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int slot = 0;
        for (const Role role :
             {Role::Normal, Role::Current, Role::NormalBackground, Role::SelectedBackground}) {
            // Queued right before its double-click, so each dialog takes the answer meant for its
            // box.
            dialogs.colorAnswers.push_back(plimor::playlistColor(c.colors, role));
            QTest::mouseDClick(panel.boxes[std::size_t(slot++)], Qt::LeftButton);
        }
        // The marks say nothing about the case unless all four colours arrived, hence ASSERT.
        ASSERT_EQ(document().playlistColors(), c.colors);
        // isHidden() tells whether the mark itself was hidden, whereas isVisible() would also
        // depend on the page around it.
        EXPECT_EQ(!panel.contrastMarks[0]->isHidden(), c.normalMarked);
        EXPECT_EQ(!panel.contrastMarks[1]->isHidden(), c.currentMarked);
        for (std::size_t i = 0; i < 2; ++i) {
            const QLabel* mark = panel.contrastMarks[i];
            // A mark has a tooltip exactly when it is shown, so no stale ratio stays behind on a
            // hidden one.
            EXPECT_EQ(mark->toolTip().isEmpty(), mark->isHidden()) << i;
        }
    }
    // Relies on the last case leaving Normal marked; a new last case without that mark would have
    // an empty tooltip here.
    EXPECT_TRUE(panel.contrastMarks[0]->toolTip().contains(QStringLiteral(":1")));
}

TEST_F(SkinColorsTest, AnOpenedSkinsPlaylistColoursAreItsPleditTxts) {
    TfrmMain& w = start();
    dialogs.openAnswers.push_back(skinArchive());
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    ui(w).PageControl1->setCurrentWidget(ui(w).tabPlayer);
    const PlaylistColorsPanel::Controls& panel = playlistPanel(w);
    // In the order Normal, Current, normal background, selected background.
    const plimor::PlaylistColors skin{
        plimor::makeColor(0xE0, 0xE0, 0xA0), plimor::makeColor(0xFF, 0xFF, 0xFF),
        plimor::makeColor(0x20, 0x20, 0x40), plimor::makeColor(0x40, 0x40, 0x80)};
    EXPECT_EQ(document().playlistColors(), skin);
    EXPECT_EQ(panel.boxes[2]->Color(), skin.normalBackground);
    // Editing one keeps the other three as the skin has them.
    dialogs.colorAnswers.push_back(plimor::makeColor(255, 200, 0));
    QTest::mouseDClick(panel.boxes[1], Qt::LeftButton);
    // Comparing the whole set shows that an edit does not send the other colours back to those
    // derived from the text colours.
    plimor::PlaylistColors edited = skin;
    edited.current = plimor::makeColor(255, 200, 0);
    EXPECT_EQ(document().playlistColors(), edited);
    EXPECT_EQ(ui(w).tabPlayer->playlistLook().normalBackground, skin.normalBackground);
}

}  // namespace
