// Start-up: the layout runs no handler, the creation event selects the first slot, the
// show event takes the glyph copies, and the activation sequence runs once per run; an
// error inside it stops the rest for good.
#include <QCursor>
#include <QRadioButton>

#include "settings/Catalogue.h"
#include "settings/SettingsStore.h"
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
    EXPECT_EQ(w.EditWorkingdir->text(), QString());
    EXPECT_EQ(w.cmbTemplates->currentText(), QStringLiteral("default"));
    EXPECT_TRUE(w.images.imgButtons.empty());
    EXPECT_TRUE(w.images.CButtons.empty());
    EXPECT_TRUE(w.images.imgVisColorMain.empty());
    EXPECT_EQ(w.images.titlebar.raster, builtin.titlebar.raster);
    EXPECT_EQ(w.images.imgText.raster, builtin.imgText.raster);
    // The slots keep their layout colours: no change handler ran.
    EXPECT_EQ(w.clr1->Color(), plimor::kWhite);
    EXPECT_EQ(w.clr2->Color(), plimor::makeColor(0, 0, 128));
    EXPECT_EQ(w.clr9->Color(), plimor::makeColor(255, 0, 0));
    // FormCreate checked the first radio button, and its click chose the first slot.
    EXPECT_TRUE(w.rabVisBack->isChecked());
    EXPECT_EQ(w.SelectedColorBox, w.clr1);
    EXPECT_FALSE(w.activated());
}

TEST_F(WindowTest, FirstRunWithoutSettingsComposesFromTheBuiltInImages) {
    TfrmMain& w = start();
    const SkinImageSet builtin = SkinImageSet::builtin();
    EXPECT_TRUE(dialogs.errors().empty());

    EXPECT_EQ(w.EditWorkingdir->text(), QString());
    EXPECT_EQ(w.EditWinampDir->text(), QString());
    EXPECT_EQ(w.EditTemplateDir->text(), plimor::defaultTemplatesFolder(plimor::programFolder()));
    EXPECT_EQ(w.EditMaskDir->text(), plimor::defaultMasksFolder(plimor::programFolder()));
    EXPECT_EQ(w.cmbTemplates->currentText(), QStringLiteral("default"));
    EXPECT_EQ(w.cmbMasks->currentText(), QStringLiteral("default"));
    EXPECT_EQ(w.cmbTemplates->currentIndex(), -1);

    // The regions are cut at their controls' sizes and the sheets composed and masked.
    for (const plimor::SkinImage* image :
         {&w.images.imgButtons, &w.images.imgTitle, &w.images.imgVolume, &w.images.imgMenu,
          &w.images.imgPosbar, &w.images.CButtons, &w.images.monoster, &w.images.shufrep}) {
        EXPECT_EQ(image->raster.width(), image->controlWidth) << image->name;
        EXPECT_EQ(image->raster.height(), image->controlHeight) << image->name;
    }
    EXPECT_NE(w.images.titlebar.raster, builtin.titlebar.raster);
    // The colour editor was reset from the images: the glyph sheets are the built-in ones
    // again, the palette and preview hold the main image.
    EXPECT_EQ(w.images.imgText.raster, builtin.imgText.raster);
    EXPECT_EQ(w.images.imgVisColorMain.raster, w.images.imgMain.raster);
    EXPECT_EQ(w.clr1->Color(), plimor::makeColor(8, 8, 168));
    EXPECT_EQ(w.clr2->Color(), plimor::kWhite);
    // The show event took the untouched glyph copies.
    EXPECT_EQ(w.originals.TextOriginal, builtin.imgText.raster);
    EXPECT_EQ(w.originals.PlayOriginal, builtin.imgPlay.raster);
    // The page shown at start, and the arrow cursor after the mask overlay.
    EXPECT_EQ(w.PageControl1->currentWidget(), w.tabVisColor);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
}

TEST_F(WindowTest, ActivationRunsOnceAndNeverAgain) {
    const QString templates = path(QStringLiteral("Templates"));
    writeBmp(templates + QStringLiteral("/Mine/volume.bmp"), solid(68, 433, 0x0000FF));
    store({{"TemplateDir", templates}, {"Template", QStringLiteral("MINE")}});
    TfrmMain& w = start();
    EXPECT_TRUE(dialogs.errors().empty());
    EXPECT_EQ(w.cmbTemplates->currentText(), QStringLiteral("mine"));
    EXPECT_EQ(w.images.volume.raster.pixel(0, 425), plimor::Color(0x0000FF));

    // Change what a second run would see: the stored folder, the sheets, the editor.
    store({{"TemplateDir", path(QStringLiteral("elsewhere"))}, {"WorkingDir", "/x"}});
    w.images.CButtons.raster.setPixel(0, 0, 0x123456);
    w.images.imgVisColorMain.raster.setPixel(0, 0, 0x654321);
    w.clr9->setColor(0x00FF00);
    const std::uint32_t randomState = w.random.state();
    const auto callsBefore = dialogs.calls.size();

    deactivateAndReactivate(w);

    EXPECT_EQ(w.EditTemplateDir->text(), templates);
    EXPECT_EQ(w.EditWorkingdir->text(), QString());
    EXPECT_EQ(w.images.CButtons.raster.pixel(0, 0), plimor::Color(0x123456));
    EXPECT_EQ(w.images.imgVisColorMain.raster.pixel(0, 0), plimor::Color(0x654321));
    EXPECT_EQ(w.clr9->Color(), plimor::Color(0x00FF00));
    EXPECT_EQ(w.random.state(), randomState);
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

    const auto errors = dialogs.callsOf(TScriptedDialogs::Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].message, QStringLiteral("Invalid data type for 'TemplateDir'"));
    EXPECT_EQ(errors[0].title, applicationTitle());
    // Reading stopped at the value: the edit before it is set, the later ones are not.
    EXPECT_EQ(w.EditWorkingdir->text(), QStringLiteral("/stored/work"));
    EXPECT_EQ(w.EditTemplateDir->text(), QString());
    EXPECT_EQ(w.EditMaskDir->text(), QString());
    // Nothing after ReadSettings ran: no regions, the sheets keep their built-in pictures.
    EXPECT_TRUE(w.images.imgButtons.empty());
    EXPECT_TRUE(w.images.CButtons.empty());
    EXPECT_EQ(w.images.titlebar.raster, builtin.titlebar.raster);
    EXPECT_EQ(w.images.volume.raster, builtin.volume.raster);
    EXPECT_TRUE(w.images.imgVisColorMain.empty());
    EXPECT_EQ(w.clr1->Color(), plimor::kWhite);

    // The sequence is not tried again.
    deactivateAndReactivate(w);
    EXPECT_EQ(dialogs.errors().size(), 1u);
    EXPECT_TRUE(w.images.CButtons.empty());
}

TEST_F(WindowTest, ACorruptStoredSetStopsStartUpAfterTheFilesBeforeIt) {
    const QString templates = path(QStringLiteral("Templates"));
    writeBmp(templates + QStringLiteral("/broken/volume.bmp"), solid(68, 433, 0x0000FF));
    writeBytes(templates + QStringLiteral("/broken/TitleBar.bmp"), QByteArray(40, 'x'));
    store({{"TemplateDir", templates}, {"Template", QStringLiteral("broken")}});
    TfrmMain& w = start();
    const SkinImageSet builtin = SkinImageSet::builtin();

    EXPECT_EQ(dialogs.errors(), std::vector<QString>{QStringLiteral("Bitmap image is not valid.")});
    EXPECT_EQ(w.images.volume.raster, solid(68, 433, 0x0000FF));
    EXPECT_EQ(w.images.titlebar.raster, builtin.titlebar.raster);
    EXPECT_TRUE(w.images.imgButtons.empty());
    EXPECT_TRUE(w.images.CButtons.empty());
}

TEST_F(WindowTest, ShowingCentresTheWindowAndFocusesThePageControl) {
    TfrmMain& w = start();
    const QRect screen = w.screen()->geometry();
    const QRect frame = w.frameGeometry();
    EXPECT_EQ(frame.left(), screen.left() + std::max(0, (screen.width() - frame.width()) / 2));
    EXPECT_EQ(frame.top(), screen.top() + std::max(0, (screen.height() - frame.height()) / 2));
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus == w.PageControl1 || w.PageControl1->isAncestorOf(focus));
}

}  // namespace
