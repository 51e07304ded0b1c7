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
    w.EditTemplateDir->setText(folderA);
    EXPECT_EQ(entries(w.cmbTemplates), QStringList{QStringLiteral("one")});

    // The same text again rescans nothing: an entry added by hand stays.
    w.cmbTemplates->addItem(QStringLiteral("by hand"));
    w.EditTemplateDir->setText(folderA);
    EXPECT_EQ(entries(w.cmbTemplates).size(), 2);

    // A folder chosen with ".." that is the same text rescans nothing either.
    dialogs.folderAnswers.push_back(folderA);
    w.btnTemplateDir->click();
    EXPECT_EQ(entries(w.cmbTemplates).size(), 2);

    // A different folder chosen with ".." rescans.
    dialogs.folderAnswers.push_back(folderB);
    w.btnTemplateDir->click();
    EXPECT_EQ(w.EditTemplateDir->text(), folderB);
    EXPECT_EQ(entries(w.cmbTemplates), QStringList{QStringLiteral("two")});

    // Each keystroke of the user rescans.
    w.EditTemplateDir->setText(path(QString()));
    EXPECT_TRUE(entries(w.cmbTemplates).isEmpty());
    QTest::keyClicks(w.EditTemplateDir, QStringLiteral("A"));
    EXPECT_EQ(entries(w.cmbTemplates), QStringList{QStringLiteral("one")});
    QTest::keyClick(w.EditTemplateDir, Qt::Key_Backspace);
    EXPECT_TRUE(entries(w.cmbTemplates).isEmpty());

    // The masks folder's edit rescans the mask list in the same way.
    writeBmp(folderA + QStringLiteral("/one/cbuttons.bmp"), solid(136, 36, 0));
    w.EditMaskDir->setText(folderA);
    EXPECT_EQ(entries(w.cmbMasks), QStringList{QStringLiteral("one")});
}

TEST_F(WiringTest, AListsChangeRunsOnlyForTheUsersPickingAndTyping) {
    // Three folders, each with another one of the three template files and its own size;
    // only "a" has the marker and is listed, but a typed name loads any folder.
    const QString templates = path(QStringLiteral("T"));
    writeBmp(templates + QStringLiteral("/a/volume.bmp"), solid(50, 433, 0x0000FF));
    writeBmp(templates + QStringLiteral("/ab/TitleBar.bmp"), solid(300, 80, 0x00FF00));
    writeBmp(templates + QStringLiteral("/abc/PosBar.bmp"), solid(200, 10, 0xFF0000));
    TfrmMain& w = create();
    const plimor::SkinImageSet before = w.images;

    // What the program does to the list runs nothing.
    w.EditTemplateDir->setText(templates);
    ASSERT_EQ(entries(w.cmbTemplates), QStringList{QStringLiteral("a")});
    w.cmbTemplates->setCurrentIndex(0);
    w.cmbTemplates->setEditText(QStringLiteral("abc"));
    w.RescanDirs(w.cmbTemplates, templates, QStringLiteral("volume.bmp"));
    w.cmbTemplates->clear();
    w.cmbTemplates->setEditText(QString());
    EXPECT_EQ(w.images.volume.raster, before.volume.raster);
    EXPECT_EQ(w.images.titlebar.raster, before.titlebar.raster);
    EXPECT_EQ(w.images.Posbar.raster, before.Posbar.raster);
    EXPECT_TRUE(w.images.CButtons.empty());

    // Typing three letters loads with "a", "ab" and "abc" in turn.
    QTest::keyClicks(w.cmbTemplates->lineEdit(), QStringLiteral("abc"));
    EXPECT_EQ(w.cmbTemplates->currentText(), QStringLiteral("abc"));
    EXPECT_EQ(w.images.volume.raster.width(), 50);
    EXPECT_EQ(w.images.titlebar.raster.width(), 300);
    EXPECT_EQ(w.images.Posbar.raster.width(), 200);
    // Each run composed and masked the sheets.
    EXPECT_FALSE(w.images.CButtons.empty());
    EXPECT_EQ(w.cmbTemplates->count(), 0);  // typing adds no entry
}

TEST_F(WiringTest, PickingAnEntryWithTheKeysLoadsIt) {
    TfrmMain& w = create();
    w.EditTemplateDir->setText(folderA);
    ASSERT_EQ(w.cmbTemplates->currentIndex(), -1);
    QTest::keyClick(w.cmbTemplates, Qt::Key_Down);
    EXPECT_EQ(w.cmbTemplates->currentText(), QStringLiteral("one"));
    EXPECT_EQ(w.images.volume.raster.pixel(0, 0), plimor::Color(0x0000FF));
}

TEST_F(WiringTest, TheTypedTextSurvivesARescan) {
    TfrmMain& w = create();
    w.EditTemplateDir->setText(folderA);
    w.cmbTemplates->setEditText(QString());
    QTest::keyClicks(w.cmbTemplates->lineEdit(), QStringLiteral("zz"));
    w.EditTemplateDir->setText(folderB);
    EXPECT_EQ(entries(w.cmbTemplates), QStringList{QStringLiteral("two")});
    EXPECT_EQ(w.cmbTemplates->currentText(), QStringLiteral("zz"));
    EXPECT_EQ(w.cmbTemplates->currentIndex(), -1);
}

TEST_F(WindowTest, CheckingARadioButtonFromCodeRunsItsClick) {
    TfrmMain& w = create();
    const std::pair<QRadioButton*, TColorBox*> rows[] = {
        {w.RabVisFore, w.clr2},    {w.radTextBack, w.Clr3}, {w.RadioButton5, w.Clr8},
        {w.RabVisBottom, w.clr10}, {w.rabVisTop, w.clr9},   {w.rabVisBack, w.clr1},
    };
    for (const auto& [radio, box] : rows) {
        radio->setChecked(true);
        EXPECT_EQ(w.SelectedColorBox, box) << radio->objectName().toStdString();
    }
}

TEST_F(WindowTest, TheFourFolderButtonsChooseFoldersThroughTheDialog) {
    TfrmMain& w = create();
    const std::pair<QPushButton*, QLineEdit*> rows[] = {
        {w.btnWorkingDir, w.EditWorkingdir},
        {w.btnWinampDir, w.EditWinampDir},
        {w.btnTemplateDir, w.EditTemplateDir},
        {w.Button1, w.EditMaskDir},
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
        const auto calls = dialogs.callsOf(TScriptedDialogs::Kind::Folder);
        ASSERT_EQ(calls.size(), 2u);
        EXPECT_EQ(calls[0].caption, QStringLiteral("Select Folder"));
        EXPECT_EQ(calls[0].startFolder, QStringLiteral("/before"));
    }
    EXPECT_TRUE(dialogs.errors().empty());
}

}  // namespace
