// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Start-up: the layout runs no handler, the creation event selects the first slot, the
// show event takes the glyph copies, and the activation sequence runs once per run; an
// error inside it stops the rest for good.
#include <QCursor>
#include <QRadioButton>

#include "settings/SettingsStore.h"
#include "skin/Catalogue.h"
#include "tests/gui/WindowTest.h"

namespace {

using namespace plimor_test;
using plimor::SkinImageSet;

// Leaves the window for another one and comes back to it.
void deactivateAndReactivate(TfrmMain& window) {
    QWidget other;
    other.setWindowTitle(QStringLiteral("Another window"));
    other.resize(100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    ASSERT_FALSE(window.isActiveWindow());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other.hide();
    window.showMinimized();
    QTest::qWait(20);
    window.showNormal();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST_F(WindowTest, BuildingTheLayoutRunsNoHandlerButCreationSelectsTheFirstSlot) {
    store({{"WorkingDir", QStringLiteral("/stored")}});
    TfrmMain& w = create();
    const SkinImageSet builtin = SkinImageSet::builtin();

    EXPECT_TRUE(dialogs.calls.empty());
    // Settings are not read before activation, nothing is cut or composed.
    EXPECT_EQ(settingsPage(w).EditWorkingdir->text(), QString());
    EXPECT_EQ(sheetsPage(w).cmbTemplates->currentText(), QStringLiteral("default"));
    EXPECT_TRUE(imagesOf(w).imgButtons.empty());
    EXPECT_TRUE(imagesOf(w).CButtons.empty());
    EXPECT_TRUE(imagesOf(w).imgVisColorMain.empty());
    EXPECT_EQ(imagesOf(w).titlebar.raster, builtin.titlebar.raster);
    EXPECT_EQ(imagesOf(w).imgText.raster, builtin.imgText.raster);
    // The slots keep their layout colours: no change handler ran.
    EXPECT_EQ(visColorPage(w).clr1->Color(), plimor::kWhite);
    EXPECT_EQ(visColorPage(w).clr2->Color(), plimor::makeColor(0, 0, 128));
    EXPECT_EQ(visColorPage(w).clr9->Color(), plimor::makeColor(255, 0, 0));
    // FormCreate checked the first radio button, and its click chose the first slot.
    EXPECT_TRUE(visColorPage(w).rabVisBack->isChecked());
    EXPECT_EQ(selectedColorBox(w), visColorPage(w).clr1);
    EXPECT_FALSE(w.activated());
}

TEST_F(WindowTest, FirstRunWithoutSettingsComposesFromTheBuiltInImages) {
    TfrmMain& w = start();
    const SkinImageSet builtin = SkinImageSet::builtin();
    EXPECT_TRUE(dialogs.errors().empty());

    EXPECT_EQ(settingsPage(w).EditWorkingdir->text(), QString());
    EXPECT_EQ(settingsPage(w).EditWinampDir->text(), QString());
    EXPECT_EQ(settingsPage(w).EditTemplateDir->text(),
              qtPath(plimor::defaultTemplatesFolder(plimor::programFolder())));
    EXPECT_EQ(settingsPage(w).EditMaskDir->text(),
              qtPath(plimor::defaultMasksFolder(plimor::programFolder())));
    EXPECT_EQ(sheetsPage(w).cmbTemplates->currentText(), QStringLiteral("default"));
    EXPECT_EQ(sheetsPage(w).cmbMasks->currentText(), QStringLiteral("default"));
    EXPECT_EQ(sheetsPage(w).cmbTemplates->currentIndex(), -1);

    // The regions are cut at their controls' sizes and the sheets composed and masked.
    for (const plimor::SkinImage* image :
         {&imagesOf(w).imgButtons, &imagesOf(w).imgTitle, &imagesOf(w).imgVolume,
          &imagesOf(w).imgMenu, &imagesOf(w).imgPosbar, &imagesOf(w).CButtons,
          &imagesOf(w).monoster, &imagesOf(w).shufrep}) {
        EXPECT_EQ(image->raster.width(), image->controlWidth) << image->name;
        EXPECT_EQ(image->raster.height(), image->controlHeight) << image->name;
    }
    EXPECT_NE(imagesOf(w).titlebar.raster, builtin.titlebar.raster);
    // The colour editor was reset from the images: the glyph sheets are the built-in ones
    // again, the palette and preview hold the main image.
    EXPECT_EQ(imagesOf(w).imgText.raster, builtin.imgText.raster);
    EXPECT_EQ(imagesOf(w).imgVisColorMain.raster, imagesOf(w).imgMain.raster);
    EXPECT_EQ(visColorPage(w).clr1->Color(), plimor::makeColor(8, 8, 168));
    EXPECT_EQ(visColorPage(w).clr2->Color(), plimor::kWhite);
    // The show event took the untouched glyph copies.
    EXPECT_EQ(originalsOf(w).TextOriginal, builtin.imgText.raster);
    EXPECT_EQ(originalsOf(w).PlayOriginal, builtin.imgPlay.raster);
    // The page shown at start, and the arrow cursor after the mask overlay.
    EXPECT_EQ(ui(w).PageControl1->currentWidget(), ui(w).tabVisColor);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
}

TEST_F(WindowTest, ActivationRunsOnceAndNeverAgain) {
    const QString templates = path(QStringLiteral("Templates"));
    writeBmp(templates + QStringLiteral("/Mine/volume.bmp"), solid(68, 433, 0x0000FF));
    store({{"TemplateDir", templates}, {"Template", QStringLiteral("MINE")}});
    TfrmMain& w = start();
    EXPECT_TRUE(dialogs.errors().empty());
    EXPECT_EQ(sheetsPage(w).cmbTemplates->currentText(), QStringLiteral("mine"));
    EXPECT_EQ(imagesOf(w).volume.raster.pixel(0, 425), plimor::Color(0x0000FF));

    // Change what a second run would see: the stored folder, the sheets, the editor.
    store({{"TemplateDir", path(QStringLiteral("elsewhere"))}, {"WorkingDir", "/x"}});
    imagesOf(w).CButtons.raster.setPixel(0, 0, 0x123456);
    imagesOf(w).imgVisColorMain.raster.setPixel(0, 0, 0x654321);
    visColorPage(w).clr9->setColor(0x00FF00);
    const std::uint32_t randomState = randomOf(w).state();
    const auto callsBefore = dialogs.calls.size();

    deactivateAndReactivate(w);

    EXPECT_EQ(settingsPage(w).EditTemplateDir->text(), templates);
    EXPECT_EQ(settingsPage(w).EditWorkingdir->text(), QString());
    EXPECT_EQ(imagesOf(w).CButtons.raster.pixel(0, 0), plimor::Color(0x123456));
    EXPECT_EQ(imagesOf(w).imgVisColorMain.raster.pixel(0, 0), plimor::Color(0x654321));
    EXPECT_EQ(visColorPage(w).clr9->Color(), plimor::Color(0x00FF00));
    EXPECT_EQ(randomOf(w).state(), randomState);
    EXPECT_EQ(dialogs.calls.size(), callsBefore);
}

TEST_F(WindowTest, WrongTypeStopsStartUpForGood) {
    // A list of strings is not a single string.
    storeRaw(
        "[General]\n"
        "WorkingDir=/stored/work\n"
        "TemplateDir=one, two\n"
        "MaskDir=/stored/masks\n");
    TfrmMain& w = start();
    const SkinImageSet builtin = SkinImageSet::builtin();

    const auto errors = dialogs.callsOf(ScriptedDialogs::Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, QStringLiteral("Invalid data type for 'TemplateDir'"));
    EXPECT_EQ(errors[0].title, applicationTitle());
    // Reading stopped at the value: the edit before it is set, the later ones are not.
    EXPECT_EQ(settingsPage(w).EditWorkingdir->text(), QStringLiteral("/stored/work"));
    EXPECT_EQ(settingsPage(w).EditTemplateDir->text(), QString());
    EXPECT_EQ(settingsPage(w).EditMaskDir->text(), QString());
    // Nothing after ReadSettings ran: no regions, the sheets keep their built-in pictures.
    EXPECT_TRUE(imagesOf(w).imgButtons.empty());
    EXPECT_TRUE(imagesOf(w).CButtons.empty());
    EXPECT_EQ(imagesOf(w).titlebar.raster, builtin.titlebar.raster);
    EXPECT_EQ(imagesOf(w).volume.raster, builtin.volume.raster);
    EXPECT_TRUE(imagesOf(w).imgVisColorMain.empty());
    EXPECT_EQ(visColorPage(w).clr1->Color(), plimor::kWhite);

    // The sequence is not tried again.
    deactivateAndReactivate(w);
    EXPECT_EQ(dialogs.errors().size(), 1u);
    EXPECT_TRUE(imagesOf(w).CButtons.empty());
}

TEST_F(WindowTest, ACorruptStoredSetStopsStartUpAfterTheFilesBeforeIt) {
    const QString templates = path(QStringLiteral("Templates"));
    writeBmp(templates + QStringLiteral("/broken/volume.bmp"), solid(68, 433, 0x0000FF));
    writeBytes(templates + QStringLiteral("/broken/TitleBar.bmp"), QByteArray(40, 'x'));
    store({{"TemplateDir", templates}, {"Template", QStringLiteral("broken")}});
    TfrmMain& w = start();
    const SkinImageSet builtin = SkinImageSet::builtin();

    EXPECT_EQ(dialogs.errors(), std::vector<QString>{QStringLiteral("Bitmap image is not valid.")});
    EXPECT_EQ(imagesOf(w).volume.raster, solid(68, 433, 0x0000FF));
    EXPECT_EQ(imagesOf(w).titlebar.raster, builtin.titlebar.raster);
    EXPECT_TRUE(imagesOf(w).imgButtons.empty());
    EXPECT_TRUE(imagesOf(w).CButtons.empty());
}

TEST_F(WindowTest, ShowingCentresTheWindowAndFocusesThePageControl) {
    TfrmMain& w = start();
    const QRect screen = w.screen()->geometry();
    const QRect frame = w.frameGeometry();
    EXPECT_EQ(frame.left(), screen.left() + std::max(0, (screen.width() - frame.width()) / 2));
    EXPECT_EQ(frame.top(), screen.top() + std::max(0, (screen.height() - frame.height()) / 2));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus == ui(w).PageControl1 || ui(w).PageControl1->isAncestorOf(focus));
}

}  // namespace
