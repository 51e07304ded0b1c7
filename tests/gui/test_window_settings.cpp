// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Settings and the catalogue through the window: reading at start-up with reselection,
// saving the seven values, loading sets by the user's choice.
#include <QPushButton>

#include "tests/gui/WindowTest.h"

namespace {

using namespace plimor_test;

TEST_F(WindowTest, StartUpReselectsTheStoredSetsIgnoringCase) {
    const QString templates = path(QStringLiteral("Templates"));
    const QString masks = path(QStringLiteral("Masks"));
    writeBmp(templates + QStringLiteral("/MySet/VOLUME.BMP"), solid(68, 433, 0x0000FF));
    writeBmp(templates + QStringLiteral("/other/volume.bmp"), solid(68, 433, 0x00FF00));
    plimor::Raster buttonsMask = solid(136, 36, 0x00FFFF);
    buttonsMask.setPixel(0, 35, 0x000000);  // key colour black: the yellow is laid over
    writeBmp(masks + QStringLiteral("/Bold/cbuttons.bmp"), buttonsMask);
    store({{"WorkingDir", QStringLiteral("/work")},
           {"TemplateDir", templates},
           {"MaskDir", masks},
           {"WinampDir", QStringLiteral("/winamp")},
           {"Template", QStringLiteral("mYsEt")},
           {"Mask", QStringLiteral("BOLD")}});
    TfrmMain& w = start();
    EXPECT_TRUE(dialogs.errors().empty());

    EXPECT_EQ(settingsPage(w).EditWorkingdir->text(), QStringLiteral("/work"));
    EXPECT_EQ(settingsPage(w).EditWinampDir->text(), QStringLiteral("/winamp"));
    EXPECT_EQ(settingsPage(w).EditTemplateDir->text(), templates);
    EXPECT_EQ(settingsPage(w).EditMaskDir->text(), masks);
    QStringList listed = entries(sheetsPage(w).cmbTemplates);
    listed.sort();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("myset"), QStringLiteral("other")}));
    EXPECT_EQ(sheetsPage(w).cmbTemplates->currentText(), QStringLiteral("myset"));
    EXPECT_EQ(sheetsPage(w).cmbMasks->currentText(), QStringLiteral("bold"));
    // The set's files were loaded; composition draws over rows 0 to 419 only.
    EXPECT_EQ(imagesOf(w).volume.raster.pixel(0, 430), plimor::Color(0x0000FF));
    EXPECT_EQ(imagesOf(w).imgMaskcbuttons.raster, buttonsMask);
    EXPECT_EQ(imagesOf(w).CButtons.raster.pixel(5, 5), plimor::Color(0x00FFFF));
}

TEST_F(WindowTest, AnUnknownStoredNameSelectsNothing) {
    const QString templates = path(QStringLiteral("Templates"));
    writeBmp(templates + QStringLiteral("/default/volume.bmp"), solid(68, 433, 0x0000FF));
    store({{"TemplateDir", templates}, {"Template", QStringLiteral("gone")}});
    TfrmMain& w = start();
    const plimor::SkinImageSet builtin = plimor::SkinImageSet::builtin();
    EXPECT_EQ(entries(sheetsPage(w).cmbTemplates), QStringList{QStringLiteral("default")});
    EXPECT_EQ(sheetsPage(w).cmbTemplates->currentText(), QStringLiteral("default"));
    EXPECT_EQ(sheetsPage(w).cmbTemplates->currentIndex(), -1);
    // The listed "default" set is not loaded until the user picks it.
    EXPECT_EQ(imagesOf(w).volume.raster.pixel(0, 430), builtin.volume.raster.pixel(0, 430));
}

TEST_F(WindowTest, SaveSettingsStoresTheSevenValues) {
    TfrmMain& w = start();
    settingsPage(w).EditWorkingdir->setText(QStringLiteral("/w"));
    settingsPage(w).EditMaskDir->setText(QStringLiteral("/m"));
    sheetsPage(w).cmbTemplates->setEditText(QStringLiteral("typed name"));
    settingsPage(w).btnSaveSettings->click();
    EXPECT_TRUE(dialogs.errors().empty());

    QSettings stored(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quenlad"),
                     QStringLiteral("plimor"));
    const std::pair<const char*, QString> expected[] = {
        {"WorkingDir", QStringLiteral("/w")},
        {"TemplateDir", settingsPage(w).EditTemplateDir->text()},
        {"MaskDir", QStringLiteral("/m")},
        {"WinampDir", QString()},
        {"Version", QStringLiteral("0.03")},
        {"Template", QStringLiteral("typed name")},
        {"Mask", QStringLiteral("default")},
    };
    for (const auto& [name, text] : expected) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(stored.contains(QString::fromLatin1(name)));
        EXPECT_EQ(stored.value(QString::fromLatin1(name)).toString(), text);
    }
    // Saving changes nothing in the window, and a second run reads the values back.
    EXPECT_EQ(sheetsPage(w).cmbTemplates->currentText(), QStringLiteral("typed name"));
    window.reset();
    TfrmMain& again = start();
    EXPECT_EQ(settingsPage(again).EditWorkingdir->text(), QStringLiteral("/w"));
    EXPECT_EQ(settingsPage(again).EditMaskDir->text(), QStringLiteral("/m"));
}

TEST_F(WindowTest, SettingsThatCannotBeWrittenAreReported) {
    TfrmMain& w = start();
    // A file where the store's folder belongs: nothing can be created there.
    writeBytes(config.path() + QStringLiteral("/quenlad"), "not a folder");
    settingsPage(w).btnSaveSettings->click();
    EXPECT_EQ(dialogs.errors(),
              std::vector<QString>{QStringLiteral("Failed to set data for 'WorkingDir'")});
}

TEST_F(WindowTest, ATemplateSetWithACorruptTitleBarStopsAfterTheVolume) {
    const QString templates = path(QStringLiteral("Templates"));
    writeBmp(templates + QStringLiteral("/bad/volume.bmp"), solid(50, 433, 0x0000FF));
    writeBytes(templates + QStringLiteral("/bad/TitleBar.bmp"), QByteArray(64, 'z'));
    writeBmp(templates + QStringLiteral("/bad/PosBar.bmp"), solid(200, 10, 0x00FF00));
    store({{"TemplateDir", templates}});
    TfrmMain& w = start();
    ASSERT_TRUE(dialogs.errors().empty());
    ui(w).PageControl1->setCurrentWidget(ui(w).TabWinamp);

    // Mark a sheet where composition would draw: it must not be regenerated.
    imagesOf(w).CButtons.raster.setPixel(0, 0, 0x123456);
    const plimor::SkinImageSet before = imagesOf(w);
    QTest::keyClick(sheetsPage(w).cmbTemplates, Qt::Key_Down);  // the user picks "bad"

    EXPECT_EQ(sheetsPage(w).cmbTemplates->currentText(), QStringLiteral("bad"));
    EXPECT_EQ(dialogs.errors(), std::vector<QString>{QStringLiteral("Bitmap image is not valid.")});
    EXPECT_EQ(imagesOf(w).volume.raster, solid(50, 433, 0x0000FF));
    EXPECT_EQ(imagesOf(w).titlebar.raster, before.titlebar.raster);
    EXPECT_EQ(imagesOf(w).Posbar.raster, before.Posbar.raster);
    EXPECT_EQ(imagesOf(w).CButtons.raster.pixel(0, 0), plimor::Color(0x123456));
}

TEST_F(WindowTest, AMaskSetReplacesOnlyTheMasksAndRegenerates) {
    const QString folder = path(QStringLiteral("Sets"));
    // One folder serving as both: the set is listed in both lists.
    writeBmp(folder + QStringLiteral("/both/volume.bmp"), solid(68, 433, 0x0000FF));
    writeBmp(folder + QStringLiteral("/both/cbuttons.bmp"), solid(136, 36, 0x00FF00));
    writeBmp(folder + QStringLiteral("/both/ShufRep.BMP"), solid(92, 85, 0xFF0000));
    store({{"TemplateDir", folder}, {"MaskDir", folder}});
    TfrmMain& w = start();
    EXPECT_EQ(entries(sheetsPage(w).cmbTemplates), QStringList{QStringLiteral("both")});
    EXPECT_EQ(entries(sheetsPage(w).cmbMasks), QStringList{QStringLiteral("both")});

    const plimor::SkinImageSet before = imagesOf(w);
    QTest::keyClick(sheetsPage(w).cmbMasks, Qt::Key_Down);
    EXPECT_TRUE(dialogs.errors().empty());
    EXPECT_EQ(imagesOf(w).imgMaskcbuttons.raster, solid(136, 36, 0x00FF00));
    EXPECT_EQ(imagesOf(w).imgMaskShufRep.raster, solid(92, 85, 0xFF0000));
    EXPECT_EQ(imagesOf(w).imgMaskMonoSter.raster, before.imgMaskMonoSter.raster);
    EXPECT_EQ(imagesOf(w).volume.raster, before.volume.raster);
    // The key colour of a one-colour mask is its only colour: the sheet keeps its pixels
    // from the new composition, and shufrep takes nothing from its one-colour mask either.
    EXPECT_EQ(imagesOf(w).CButtons.raster.pixel(0, 0), imagesOf(w).imgButtons.raster.pixel(0, 0));
}

}  // namespace
