// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The pages of an opened skin and of a skin made here: the Player page draws the sheets the
// players read (an opened skin's own until a change remakes them, a made skin finished
// when the option is on), the playlist's pledit.txt and the visualisation's VisColor.txt;
// the "Winamp bitmaps" page shows the skin's sheets.
#include <QPushButton>
#include <QSlider>

#include "app/ImageView.h"
#include "skin/CompleteSkin.h"
#include "skin/Geometry.h"
#include "tests/gui/test_player_fixture.h"
#include "tests/gui/test_skin_fixture.h"

namespace {

using namespace plimor_test;

class SkinPlayerTest : public SkinWindowTest {
  protected:
    // The started window with the skin archive opened and the page "Player" shown, the
    // bars one pixel high.
    PlayerPage& openOnPlayer() {
        TfrmMain& w = start();
        dialogs.openAnswers.push_back(skinArchive());
        QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
        EXPECT_TRUE(dialogs.errors().empty());
        visColorPage(w).TrbVisualisation->setValue(16);
        ui(w).PageControl1->setCurrentWidget(ui(w).tabPlayer);
        return *ui(w).tabPlayer;
    }

    // Shows the state anew (which draws the visualisation at the editor's bar height).
    void redraw(PlayerPage& page) { page.setState(page.state()); }
};

QRgb pixelAt(PlayerPage& page, int x, int y) {
    return page.shownImage().pixel(x, y) & 0xFFFFFF;
}

TEST_F(SkinPlayerTest, TheOpenedSkinIsDrawnFromItsOwnSheetsAndTextFiles) {
    PlayerPage& page = openOnPlayer();
    TfrmMain& w = *window;
    redraw(page);
    const plimor::SkinImageSet& sheets = page.completeSheets();
    // Its own sheets; eqmain.bmp, which it lacks, the built-in skin's.
    EXPECT_EQ(sheets.imgMain.raster, patterned(275, 116, 1));
    EXPECT_EQ(sheets.pledit.raster, patterned(280, 186, 12));
    EXPECT_EQ(sheets.eq_ex.raster, patterned(275, 82, 11));
    EXPECT_EQ(sheets.balance.raster, patterned(68, 433, 13));
    EXPECT_EQ(sheets.eqmain.raster, plimor::builtinSkinImages().eqmain.raster);
    EXPECT_TRUE(shows(page, sheets, {"main bitmap", &S::imgMain, 0, 14, {0, 14, 10, 102}}));
    EXPECT_TRUE(shows(page, sheets, {"title bar", &S::titlebar, 27, 0, {0, 0, 275, 3}}));
    const int playlistTop = plimor::stackTop(plimor::StackWindow::Playlist, false);
    EXPECT_TRUE(
        shows(page, sheets, {"playlist corner", &S::pledit, 0, 0, {0, playlistTop, 25, 20}}));
    // pledit.txt's colours and font.
    const plimor::PlaylistLook look = page.playlistLook();
    EXPECT_EQ(look.normal, plimor::makeColor(0xE0, 0xE0, 0xA0));
    EXPECT_EQ(look.normalBackground, plimor::makeColor(0x20, 0x20, 0x40));
    EXPECT_EQ(look.font, "DejaVu Sans");
    // VisColor.txt's colours: the background on the top row, the dots on every other
    // column of the next from the second, the analyser's foot colour on the lowest.
    for (int x = 24; x < 100; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(pixelAt(page, x, 43), rgbOf(kSkinVisBackground));
        EXPECT_EQ(pixelAt(page, x, 44),
                  rgbOf((x - 24) % 2 == 1 ? kSkinVisGrid : kSkinVisBackground));
        EXPECT_EQ(pixelAt(page, x, 58), rgbOf(kSkinVisFoot));
    }
    // The "Winamp bitmaps" page shows the skin's sheets.
    EXPECT_EQ(sheetsPage(w).titlebar->shownImage(), toQImage(patterned(344, 87, 2)));
    EXPECT_EQ(sheetsPage(w).CButtons->shownImage(), toQImage(patterned(136, 36, 3)));
}

TEST_F(SkinPlayerTest, NothingIsRemadeUntilAChangeRemakesIt) {
    PlayerPage& page = openOnPlayer();
    TfrmMain& w = *window;
    // A visualisation colour: the visualisation changes, every sheet stays the skin's.
    const plimor::Color background = plimor::makeColor(90, 0, 90);
    ui(w).PageControl1->setCurrentWidget(ui(w).tabVisColor);
    visColorPage(w).clr1->setColor(background);
    ui(w).PageControl1->setCurrentWidget(ui(w).tabPlayer);
    redraw(page);
    EXPECT_EQ(pixelAt(page, 25, 43), rgbOf(background));
    EXPECT_EQ(page.completeSheets().pledit.raster, patterned(280, 186, 12));
    EXPECT_EQ(page.completeSheets().eq_ex.raster, patterned(275, 82, 11));
    EXPECT_EQ(page.completeSheets().titlebar.raster, patterned(344, 87, 2));
    EXPECT_EQ(page.playlistLook().font, "DejaVu Sans");

    // A new main picture: the pipeline makes the main window's sheets and the other
    // windows' from it.
    plimor::Raster picture(275, 116, 24);
    plimor::fillRect(picture, 0, 0, 275, 116, plimor::makeColor(200, 120, 40));
    writeBmp(path(QStringLiteral("flat.bmp")), picture);
    dialogs.openAnswers.push_back(path(QStringLiteral("flat.bmp")));
    visColorPage(w).btnLoad->click();
    ASSERT_TRUE(dialogs.errors().empty());
    EXPECT_EQ(page.completeSheets().imgMain.raster, picture);
    EXPECT_NE(page.completeSheets().pledit.raster, patterned(280, 186, 12));
    EXPECT_EQ(page.completeSheets().pledit.raster,
              plimor::completeSkinImages(imagesOf(w)).pledit.raster);
}

TEST_F(SkinPlayerTest, AMadeSkinIsDrawnFinishedWhenTheOptionIsOn) {
    TfrmMain& w = start();
    // A picture that has to be fitted: the skin is finished.
    plimor::Raster wide(550, 232, 24);
    for (int y = 0; y < 232; ++y) {
        for (int x = 0; x < 550; ++x) {
            wide.setPixel(x, y, plimor::makeColor((x * 2) & 0xFF, (y * 3) & 0xFF, 180));
        }
    }
    writeBmp(path(QStringLiteral("wide.bmp")), wide);
    dialogs.openAnswers.push_back(path(QStringLiteral("wide.bmp")));
    dialogs.fitAnswers.push_back(plimor::FitChoice{plimor::FitMode::Fill, {0, 0, 550, 232}});
    visColorPage(w).btnLoad->click();
    ASSERT_TRUE(dialogs.errors().empty());
    ASSERT_TRUE(documentOf(w).finishing());
    ui(w).PageControl1->setCurrentWidget(ui(w).tabPlayer);
    PlayerPage& page = *ui(w).tabPlayer;
    const plimor::SkinImageSet finished = documentOf(w).skinImages();
    EXPECT_EQ(page.completeSheets().imgMain.raster, finished.imgMain.raster);
    EXPECT_NE(finished.imgMain.raster, imagesOf(w).imgMain.raster);
    EXPECT_EQ(page.completeSheets().titlebar.raster, finished.titlebar.raster);
    EXPECT_EQ(page.completeSheets().pledit.raster, finished.pledit.raster);
}

TEST_F(SkinPlayerTest, TheRolledUpWindowShowsItsSmallVisualiserWhilePlaying) {
    PlayerPage& page = openOnPlayer();
    const plimor::Rect small = plimor::geometry::mainwin::kShadeVisualisation;
    plimor::PlayerState state = page.state();
    state.shade = true;
    state.playState = plimor::PlayState::Playing;
    page.setState(state);
    // Bars one pixel high: the background above, the foot colour on the lowest row.
    EXPECT_EQ(pixelAt(page, small.x, small.y), rgbOf(kSkinVisBackground));
    EXPECT_EQ(pixelAt(page, small.x, small.y + small.height - 1), rgbOf(kSkinVisFoot));
    // Stopped: the shaded title bar shows.
    state.playState = plimor::PlayState::Stopped;
    page.setState(state);
    const plimor::Raster& titlebar = page.completeSheets().titlebar.raster;
    EXPECT_EQ(pixelAt(page, small.x, small.y), rgbOf(titlebar.pixel(27 + small.x, 29 + small.y)));
}

}  // namespace
