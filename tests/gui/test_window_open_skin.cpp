// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// "Open skin...": a skin archive or a skin folder chosen in the dialogs, pressed Ctrl+O,
// dropped on the window or named on the command line becomes the document in one step
// that undo takes back; a skin that cannot be read changes nothing.
#include <QLabel>
#include <QPushButton>

#include "app/SkinPage.h"
#include "app/UndoHistory.h"
#include "tests/gui/test_skin_fixture.h"

namespace {

using namespace plimor_test;
using Kind = ScriptedDialogs::Kind;

// Hands out a reference, not a copy, so the result must not be kept past the life of the window it
// was taken from.
const SkinPage::Controls& skinPage(const TfrmMain& w) {
    return ui(w).tabSkin->controls();
}

// The skin's own sheets and colours are what the document holds.
void expectTheirSkin(TfrmMain& w, bool archive) {
    const plimor::SkinDocument& document = WindowTest::documentOf(w);
    // A failed ASSERT leaves only this helper: it keeps the next line from dereferencing null,
    // while the calling test runs on to its own checks.
    ASSERT_NE(document.openedSkin(), nullptr);
    EXPECT_EQ(document.openedSkin()->source.archive, archive);
    EXPECT_EQ(imagesOf(w).imgMain.raster, patterned(275, 116, 1));
    EXPECT_EQ(imagesOf(w).titlebar.raster, patterned(344, 87, 2));
    EXPECT_EQ(imagesOf(w).pledit.raster, patterned(280, 186, 12));
    EXPECT_EQ(visColorPage(w).clr1->Color(), kSkinVisBackground);
    EXPECT_EQ(visColorPage(w).clr2->Color(), kSkinVisGrid);
    EXPECT_EQ(visColorPage(w).clr9->Color(), kSkinVisTop);
    EXPECT_EQ(visColorPage(w).clr10->Color(), kSkinVisFoot);
    EXPECT_FALSE(document.finishing());
}

TEST_F(SkinWindowTest, OpenSkinTakesAnArchiveInOneStepThatUndoTakesBack) {
    TfrmMain& w = start();
    // Held as a value of its own, so that the checks after undo compare with the state at the
    // start and not with the live document.
    const plimor::SkinImageSet before = imagesOf(w);
    const plimor::Color clr1 = visColorPage(w).clr1->Color();

    // Cancel: nothing changes, no step.
    skinPage(w).btnOpenSkin->click();
    // No answer is queued, and the scripted dialog takes that as Cancel but still records the
    // call. ASSERT is needed because the next line indexes the first entry.
    ASSERT_EQ(dialogs.callsOf(Kind::Open).size(), 1u);
    EXPECT_EQ(dialogs.callsOf(Kind::Open)[0].filter, QStringLiteral("Winamp skin|*.wsz *.WSZ"));
    EXPECT_FALSE(opened());
    EXPECT_EQ(int(w.undoHistory().steps().size()), 0);

    // The answer must be queued before the click, since the dialog is asked while click() runs.
    dialogs.openAnswers.push_back(skinArchive());
    skinPage(w).btnOpenSkin->click();
    EXPECT_TRUE(dialogs.errors().empty());
    expectTheirSkin(w, true);
    EXPECT_TRUE(skinPage(w).lblSkin->text().contains(QStringLiteral("Theirs.WSZ")));
    // Sheets and colours together count as one step. The single undo below relies on that to bring
    // both back.
    ASSERT_EQ(int(w.undoHistory().steps().size()), 1);
    EXPECT_EQ(w.undoHistory().undoText(), QStringLiteral("Open skin"));

    w.UndoClick(&w);
    EXPECT_FALSE(opened());
    EXPECT_EQ(imagesOf(w).imgMain.raster, before.imgMain.raster);
    EXPECT_EQ(imagesOf(w).pledit.raster, before.pledit.raster);
    EXPECT_EQ(visColorPage(w).clr1->Color(), clr1);
    EXPECT_FALSE(skinPage(w).lblSkin->text().contains(QStringLiteral("Theirs.WSZ")));

    // The one queued answer is used up, so redo has to restore the skin without asking for a file
    // again.
    w.RedoClick(&w);
    expectTheirSkin(w, true);
}

TEST_F(SkinWindowTest, CtrlOOpensTheSkinDialogAnywhereInTheWindow) {
    TfrmMain& w = start();
    dialogs.openAnswers.push_back(skinArchive());
    // The key goes to the window itself and not to a control of the skin page.
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(dialogs.callsOf(Kind::Open).size(), 1u);
    // Compared with the page's constant here; the test of the button pins the constant's text.
    EXPECT_EQ(dialogs.callsOf(Kind::Open)[0].filter,
              QString::fromLatin1(SkinPage::dlgOpenSkinFilter));
    expectTheirSkin(w, true);
    EXPECT_EQ(int(w.undoHistory().steps().size()), 1);
}

TEST_F(SkinWindowTest, OpenSkinFolderTakesAFolder) {
    TfrmMain& w = start();
    dialogs.folderAnswers.push_back(skinFolder());
    skinPage(w).btnOpenSkinFolder->click();
    ASSERT_EQ(dialogs.callsOf(Kind::Folder).size(), 1u);
    EXPECT_TRUE(dialogs.errors().empty());
    expectTheirSkin(w, false);
    EXPECT_EQ(int(w.undoHistory().steps().size()), 1);
}

TEST_F(SkinWindowTest, ASkinThatCannotBeReadChangesNothing) {
    TfrmMain& w = start();
    const plimor::SkinImageSet before = imagesOf(w);
    struct Case {
        const char* name;
        // Left empty, the file is never written, which is how the second case names a path with
        // nothing behind it.
        QByteArray bytes;
        const char* message;
    };
    // The first case starts with the ZIP signature, so only what follows it is wrong. The space
    // after \x04 also ends the hex escape.
    const Case cases[] = {
        {"broken.wsz", "PK\x03\x04 not really an archive", "Cannot open the skin archive"},
        {"missing.wsz", {}, "Cannot open file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases share one window and one record of calls; without this the second pass would
        // find two errors instead of one.
        dialogs.calls.clear();
        const QString file = path(QString::fromLatin1(c.name));
        if (!c.bytes.isEmpty()) {
            writeBytes(file, c.bytes);
        }
        dialogs.openAnswers.push_back(file);
        skinPage(w).btnOpenSkin->click();
        ASSERT_EQ(dialogs.errors().size(), 1u);
        EXPECT_TRUE(dialogs.errors()[0].startsWith(QString::fromLatin1(c.message)))
            << dialogs.errors()[0].toStdString();
        EXPECT_FALSE(opened());
        EXPECT_EQ(imagesOf(w).imgMain.raster, before.imgMain.raster);
        EXPECT_EQ(int(w.undoHistory().steps().size()), 0);
    }
}

TEST_F(SkinWindowTest, ADroppedArchiveOrFolderOpensAsASkin) {
    TfrmMain& w = start();
    dropOn(&w, {QUrl::fromLocalFile(skinArchive())}, true);
    EXPECT_TRUE(dialogs.errors().empty());
    expectTheirSkin(w, true);
    EXPECT_EQ(int(w.undoHistory().steps().size()), 1);

    // The opened skin is the skin as loaded: no unsaved change.
    EXPECT_FALSE(w.isWindowModified());

    // Undone, the skin differs from the one loaded: dropping another asks first, and
    // Cancel keeps the skin as it is.
    w.UndoClick(&w);
    EXPECT_FALSE(opened());
    EXPECT_TRUE(w.isWindowModified());
    dropOn(visColorPage(w).btnSaveVisual, {QUrl::fromLocalFile(skinFolder())}, true);
    // With no answer queued the question counts as cancelled, so the drop is taken but the skin
    // stays closed.
    EXPECT_EQ(dialogs.callsOf(Kind::Unsaved).size(), 1u);
    EXPECT_FALSE(opened());
    // A folder, dropped on a control of another page, the change given up.
    dialogs.unsavedAnswers.push_back(Dialogs::UnsavedChanges::Discard);
    dropOn(visColorPage(w).btnSaveVisual, {QUrl::fromLocalFile(skinFolder())}, true);
    // The calls are not cleared in between, so this is the earlier question plus the new one.
    EXPECT_EQ(dialogs.callsOf(Kind::Unsaved).size(), 2u);
    EXPECT_TRUE(dialogs.errors().empty());
    expectTheirSkin(w, false);
    EXPECT_FALSE(w.isWindowModified());
    // Neither the archive nor the folder may be treated as a picture to be fitted.
    EXPECT_TRUE(dialogs.callsOf(Kind::Fit).empty());
}

TEST_F(SkinWindowTest, ASkinNamedOnTheCommandLineOpensAfterStartUp) {
    for (const bool archive : {true, false}) {
        SCOPED_TRACE(archive ? "archive" : "folder");
        TfrmMain& w = create();
        // Handed over before show(), so that the path is already in place when the activation
        // awaited below arrives.
        w.openAfterActivation(archive ? skinArchive() : skinFolder());
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        // Runs what is still queued once the window is active; the wait above may return before
        // that work is done.
        QCoreApplication::processEvents();
        EXPECT_TRUE(dialogs.errors().empty());
        expectTheirSkin(w, archive);
        // Destroys the window that w refers to, so w must not be used after this. The folder pass
        // then starts with a window of its own.
        window.reset();
    }
}

}  // namespace
