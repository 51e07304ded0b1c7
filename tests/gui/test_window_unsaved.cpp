// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Unsaved changes: the title's mark while the skin differs from what was last saved, and
// the question (Save, Discard, Cancel) before closing the window or "Exit" would lose them.
#include <QAction>
#include <QEventLoop>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "app/UndoHistory.h"
#include "tests/gui/WindowTest.h"

namespace {

using namespace plimor_test;
using Kind = ScriptedDialogs::Kind;
using Answer = Dialogs::UnsavedChanges;

class UnsavedTest : public WindowTest {
  protected:
    // A change of the skin, as the user makes it: a colour from the dialog.
    void change(TfrmMain& w, plimor::Color color = plimor::makeColor(1, 2, 3)) {
        dialogs.colorAnswers.push_back(color);
        QTest::mouseDClick(visColorPage(w).clr1, Qt::LeftButton, {}, QPoint(5, 5));
    }
    // The title the desktop shows.
    static QString shownTitle(TfrmMain& w) { return w.windowHandle()->title(); }

    // Presses "Exit" inside an event loop; whether the program was told to end.
    static bool exits(TfrmMain& w) {
        QEventLoop loop;
        QTimer::singleShot(0, ui(w).btnExit, &QPushButton::click);
        QTimer::singleShot(300, &loop, [&loop] { loop.exit(7); });
        return loop.exec() != 7;
    }
};

TEST_F(UnsavedTest, TheTitleIsMarkedWhileTheSkinDiffersFromTheSavedOne) {
    TfrmMain& w = start();
    EXPECT_FALSE(w.isWindowModified());
    EXPECT_EQ(shownTitle(w), QStringLiteral("Plimor"));
    change(w);
    EXPECT_TRUE(w.isWindowModified());
    EXPECT_EQ(shownTitle(w), QStringLiteral("*Plimor"));
    // Taken back, the skin is as it was; done again, it is changed again.
    ui(w).actUndo->trigger();
    EXPECT_FALSE(w.isWindowModified());
    ui(w).actRedo->trigger();
    EXPECT_TRUE(w.isWindowModified());
    // Saved: unmarked; changed and taken back to the saved skin: unmarked again.
    dialogs.saveAnswers.push_back(path(QStringLiteral("skin.wsz")));
    ui(w).actSaveSkin->trigger();
    EXPECT_FALSE(w.isWindowModified());
    change(w, plimor::makeColor(9, 9, 9));
    EXPECT_TRUE(w.isWindowModified());
    ui(w).actUndo->trigger();
    EXPECT_FALSE(w.isWindowModified());
    ui(w).actUndo->trigger();  // before the save
    EXPECT_TRUE(w.isWindowModified());
    EXPECT_TRUE(dialogs.errors().empty());
}

TEST_F(UnsavedTest, AnUnchangedSkinClosesAtOnce) {
    TfrmMain& w = start();
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(dialogs.callsOf(Kind::Unsaved).empty());
}

// The picture named on the command line is the skin the program opened with: no change
// yet, and nothing to undo.
TEST_F(UnsavedTest, ThePictureTheProgramStartedWithIsNoUnsavedChange) {
    writeBmp(path(QStringLiteral("start.bmp")), solid(275, 116, 0x102030));
    TfrmMain& w = create();
    w.openAfterActivation(path(QStringLiteral("start.bmp")));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTRY_COMPARE(imagesOf(w).imgMain.raster.pixel(0, 0), plimor::Color(0x102030));
    EXPECT_FALSE(w.isWindowModified());
    EXPECT_FALSE(ui(w).actUndo->isEnabled());
    EXPECT_TRUE(w.close());
    EXPECT_TRUE(dialogs.callsOf(Kind::Unsaved).empty());
}

TEST_F(UnsavedTest, ClosingAsksWhatToDoWithUnsavedChanges) {
    const QString saved = path(QStringLiteral("saved.wsz"));
    const struct Case {
        const char* name;
        Answer answer;
        std::optional<QString> saveAs;  // the save dialog's answer after "Save"
        bool closes;
    } cases[] = {
        {"cancel", Answer::Cancel, std::nullopt, false},
        {"save, then cancel the save dialog", Answer::Save, std::nullopt, false},
        {"save", Answer::Save, saved, true},
        {"discard", Answer::Discard, std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        window.reset();
        dialogs.calls.clear();
        TfrmMain& w = start();
        change(w);
        dialogs.unsavedAnswers.push_back(c.answer);
        if (c.saveAs) {
            dialogs.saveAnswers.push_back(*c.saveAs);
        }
        EXPECT_EQ(w.close(), c.closes);
        EXPECT_EQ(w.isVisible(), !c.closes);
        const auto asked = dialogs.callsOf(Kind::Unsaved);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].title, applicationTitle());
        EXPECT_EQ(dialogs.callsOf(Kind::Save).size(), c.answer == Answer::Save ? 1u : 0u);
        EXPECT_EQ(w.isWindowModified(), !c.saveAs.has_value());  // discarded, not saved
    }
    EXPECT_TRUE(QFileInfo(saved).isFile());
    EXPECT_TRUE(dialogs.errors().empty());
}

TEST_F(UnsavedTest, ExitAsksFirstAndStaysWhenCancelled) {
    TfrmMain& w = start();
    change(w);
    dialogs.unsavedAnswers.push_back(Answer::Cancel);
    EXPECT_FALSE(exits(w));
    EXPECT_EQ(dialogs.callsOf(Kind::Unsaved).size(), 1u);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isWindowModified());
    // Saving fails: the error is shown and the program goes on.
    dialogs.unsavedAnswers.push_back(Answer::Save);
    dialogs.saveAnswers.push_back(path(QStringLiteral("missing/skin.wsz")));
    EXPECT_FALSE(exits(w));
    EXPECT_EQ(dialogs.errors().size(), 1u);
    EXPECT_TRUE(w.isWindowModified());
}

}  // namespace
