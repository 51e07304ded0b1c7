// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The change rules of the event wiring: an edit's change runs on every real change, by
// the user or by code, and not when its text is set to what it holds; a list's change
// runs only for the user's picking and typing; a radio button checked from code runs its
// click.
#include <QPushButton>
#include <QRadioButton>

#include "tests/gui/WindowTest.h"

namespace {

using namespace plimor_test;

class WiringTest : public WindowTest {
  protected:
    // Two template folders, A with the set "one" and B with the set "two".
    void SetUp() override {
        WindowTest::SetUp();
        folderA = path(QStringLiteral("A"));
        folderB = path(QStringLiteral("B"));
        writeBmp(folderA + QStringLiteral("/one/volume.bmp"), solid(68, 433, 0x0000FF));
        writeBmp(folderB + QStringLiteral("/two/volume.bmp"), solid(68, 433, 0x00FF00));
    }

    QString folderA;
    QString folderB;
};

TEST_F(WiringTest, AnEditsChangeRunsOnEveryRealChangeOnly) {
    TfrmMain& w = create();
    settingsPage(w).EditTemplateDir->setText(folderA);
    EXPECT_EQ(entries(sheetsPage(w).cmbTemplates), QStringList{QStringLiteral("one")});

    // The same text again rescans nothing: an entry added by hand stays.
    sheetsPage(w).cmbTemplates->addItem(QStringLiteral("by hand"));
    settingsPage(w).EditTemplateDir->setText(folderA);
    EXPECT_EQ(entries(sheetsPage(w).cmbTemplates).size(), 2);

    // A folder chosen with ".." that is the same text rescans nothing either.
    dialogs.folderAnswers.push_back(folderA);
    settingsPage(w).btnTemplateDir->click();
    EXPECT_EQ(entries(sheetsPage(w).cmbTemplates).size(), 2);

    // A different folder chosen with ".." rescans.
    dialogs.folderAnswers.push_back(folderB);
    settingsPage(w).btnTemplateDir->click();
    EXPECT_EQ(settingsPage(w).EditTemplateDir->text(), folderB);
    EXPECT_EQ(entries(sheetsPage(w).cmbTemplates), QStringList{QStringLiteral("two")});

    // Each keystroke of the user rescans.
    settingsPage(w).EditTemplateDir->setText(path(QString()));
    EXPECT_TRUE(entries(sheetsPage(w).cmbTemplates).isEmpty());
    QTest::keyClicks(settingsPage(w).EditTemplateDir, QStringLiteral("A"));
    EXPECT_EQ(entries(sheetsPage(w).cmbTemplates), QStringList{QStringLiteral("one")});
    QTest::keyClick(settingsPage(w).EditTemplateDir, Qt::Key_Backspace);
    EXPECT_TRUE(entries(sheetsPage(w).cmbTemplates).isEmpty());

    // The masks folder's edit rescans the mask list in the same way.
    writeBmp(folderA + QStringLiteral("/one/cbuttons.bmp"), solid(136, 36, 0));
    settingsPage(w).EditMaskDir->setText(folderA);
    EXPECT_EQ(entries(sheetsPage(w).cmbMasks), QStringList{QStringLiteral("one")});
}

TEST_F(WiringTest, AListsChangeRunsOnlyForTheUsersPickingAndTyping) {
    // Three folders, each with another one of the three template files and its own size;
    // only "a" has the marker and is listed, but a typed name loads any folder.
    const QString templates = path(QStringLiteral("T"));
    writeBmp(templates + QStringLiteral("/a/volume.bmp"), solid(50, 433, 0x0000FF));
    writeBmp(templates + QStringLiteral("/ab/TitleBar.bmp"), solid(300, 80, 0x00FF00));
    writeBmp(templates + QStringLiteral("/abc/PosBar.bmp"), solid(200, 10, 0xFF0000));
    TfrmMain& w = create();
    const plimor::SkinImageSet before = imagesOf(w);

    // What the program does to the list runs nothing.
    settingsPage(w).EditTemplateDir->setText(templates);
    ASSERT_EQ(entries(sheetsPage(w).cmbTemplates), QStringList{QStringLiteral("a")});
    sheetsPage(w).cmbTemplates->setCurrentIndex(0);
    sheetsPage(w).cmbTemplates->setEditText(QStringLiteral("abc"));
    w.RescanDirs(sheetsPage(w).cmbTemplates, templates, QStringLiteral("volume.bmp"));
    sheetsPage(w).cmbTemplates->clear();
    sheetsPage(w).cmbTemplates->setEditText(QString());
    EXPECT_EQ(imagesOf(w).volume.raster, before.volume.raster);
    EXPECT_EQ(imagesOf(w).titlebar.raster, before.titlebar.raster);
    EXPECT_EQ(imagesOf(w).Posbar.raster, before.Posbar.raster);
    EXPECT_TRUE(imagesOf(w).CButtons.empty());

    // Typing three letters loads with "a", "ab" and "abc" in turn.
    QTest::keyClicks(sheetsPage(w).cmbTemplates->lineEdit(), QStringLiteral("abc"));
    EXPECT_EQ(sheetsPage(w).cmbTemplates->currentText(), QStringLiteral("abc"));
    EXPECT_EQ(imagesOf(w).volume.raster.width(), 50);
    EXPECT_EQ(imagesOf(w).titlebar.raster.width(), 300);
    EXPECT_EQ(imagesOf(w).Posbar.raster.width(), 200);
    // Each run composed and masked the sheets.
    EXPECT_FALSE(imagesOf(w).CButtons.empty());
    EXPECT_EQ(sheetsPage(w).cmbTemplates->count(), 0);  // typing adds no entry
}

TEST_F(WiringTest, PickingAnEntryWithTheKeysLoadsIt) {
    TfrmMain& w = create();
    settingsPage(w).EditTemplateDir->setText(folderA);
    ASSERT_EQ(sheetsPage(w).cmbTemplates->currentIndex(), -1);
    QTest::keyClick(sheetsPage(w).cmbTemplates, Qt::Key_Down);
    EXPECT_EQ(sheetsPage(w).cmbTemplates->currentText(), QStringLiteral("one"));
    EXPECT_EQ(imagesOf(w).volume.raster.pixel(0, 0), plimor::Color(0x0000FF));
}

TEST_F(WiringTest, TheTypedTextSurvivesARescan) {
    TfrmMain& w = create();
    settingsPage(w).EditTemplateDir->setText(folderA);
    sheetsPage(w).cmbTemplates->setEditText(QString());
    QTest::keyClicks(sheetsPage(w).cmbTemplates->lineEdit(), QStringLiteral("zz"));
    settingsPage(w).EditTemplateDir->setText(folderB);
    EXPECT_EQ(entries(sheetsPage(w).cmbTemplates), QStringList{QStringLiteral("two")});
    EXPECT_EQ(sheetsPage(w).cmbTemplates->currentText(), QStringLiteral("zz"));
    EXPECT_EQ(sheetsPage(w).cmbTemplates->currentIndex(), -1);
}

TEST_F(WindowTest, CheckingARadioButtonFromCodeRunsItsClick) {
    TfrmMain& w = create();
    const std::pair<QRadioButton*, TColorBox*> rows[] = {
        {visColorPage(w).RabVisFore, visColorPage(w).clr2},
        {visColorPage(w).radTextBack, visColorPage(w).Clr3},
        {visColorPage(w).RadioButton5, visColorPage(w).Clr8},
        {visColorPage(w).RabVisBottom, visColorPage(w).clr10},
        {visColorPage(w).rabVisTop, visColorPage(w).clr9},
        {visColorPage(w).rabVisBack, visColorPage(w).clr1},
    };
    for (const auto& [radio, box] : rows) {
        radio->setChecked(true);
        EXPECT_EQ(selectedColorBox(w), box) << radio->objectName().toStdString();
    }
}

TEST_F(WindowTest, TheFourFolderButtonsChooseFoldersThroughTheDialog) {
    TfrmMain& w = create();
    const std::pair<QPushButton*, QLineEdit*> rows[] = {
        {settingsPage(w).btnWorkingDir, settingsPage(w).EditWorkingdir},
        {settingsPage(w).btnWinampDir, settingsPage(w).EditWinampDir},
        {settingsPage(w).btnTemplateDir, settingsPage(w).EditTemplateDir},
        {settingsPage(w).Button1, settingsPage(w).EditMaskDir},
    };
    for (const auto& [button, edit] : rows) {
        SCOPED_TRACE(button->objectName().toStdString());
        edit->setText(QStringLiteral("/before"));
        dialogs.calls.clear();
        dialogs.folderAnswers.push_back(std::nullopt);  // cancelled
        button->click();
        EXPECT_EQ(edit->text(), QStringLiteral("/before"));
        dialogs.folderAnswers.push_back(files.path());
        button->click();
        EXPECT_EQ(edit->text(), files.path());
        const auto calls = dialogs.callsOf(ScriptedDialogs::Kind::Folder);
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].caption, QStringLiteral("Select Folder"));
        EXPECT_EQ(calls[0].startFolder, QStringLiteral("/before"));
    }
    EXPECT_TRUE(dialogs.errors().empty());
}

}  // namespace
