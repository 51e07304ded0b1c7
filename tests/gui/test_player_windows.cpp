// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The page "Player" of the real window: the equaliser and the playlist below the main
// window, against the sprites of the complete skin's sheets at their places, in the colours
// and font of pledit.txt, with the toggles and the equaliser's sliders.
#include <QCheckBox>
#include <QPushButton>

#include "app/PlaylistFont.h"
#include "skin/CompleteSkin.h"
#include "skin/PleditText.h"
#include "tests/gui/test_player_fixture.h"

namespace {

using namespace plimor_test;

constexpr int kEqTop = 116;
constexpr int kPlaylistTop = 232;

// A sprite of an equaliser or playlist sheet at its place on its window, moved to the
// window's place in the stack.
Sprite inStack(int top, const Sprite& s) {
    Sprite moved = s;
    moved.place.y += top;
    return moved;
}

// How many pixels of a rectangle of the unzoomed stack have exactly this colour.
int countColour(const plimor::Raster& stack, Rect r, plimor::Color c) {
    int n = 0;
    for (int y = r.y; y < r.y + r.height; ++y) {
        for (int x = r.x; x < r.x + r.width; ++x) {
            n += stack.pixel(x, y) == c;
        }
    }
    return n;
}

class PlayerWindowsTest : public PlayerPageTest {
  protected:
    // Loads a picture whose every pixel has a colour of its own (nearly), so that a sprite
    // of the sheets made from it, taken from a wrong place, shows.
    void loadNoisyPicture() {
        plimor::Raster picture(275, 116, 24);
        for (int y = 0; y < 116; ++y) {
            for (int x = 0; x < 275; ++x) {
                picture.setPixel(x, y, plimor::makeColor(x, y * 2, (x * 7 + y * 13) & 0xFF));
            }
        }
        writeBmp(path(QStringLiteral("noisy.bmp")), picture);
        dialogs.openAnswers.push_back(path(QStringLiteral("noisy.bmp")));
        visColorPage(*window).btnLoad->click();
        ASSERT_TRUE(dialogs.errors().empty());
    }
};

TEST_F(PlayerWindowsTest, TheEqualiserAndThePlaylistLieBelowTheMainWindowFromTheirSheets) {
    PlayerPage& page = open();
    loadNoisyPicture();
    // The sheets the page draws from are the complete skin's, made from the loaded picture.
    const plimor::SkinImageSet made = plimor::completeSkinImages(imagesOf(*window));
    const plimor::SkinImageSet& sheets = page.completeSheets();
    ASSERT_EQ(sheets.eqmain.raster, made.eqmain.raster);
    ASSERT_EQ(sheets.pledit.raster, made.pledit.raster);
    ASSERT_EQ(sheets.eq_ex.raster, made.eq_ex.raster);

    ASSERT_EQ(sheets.balance.raster, made.balance.raster);

    // The main window's balance slider from the balance sheet: centred, its frame 0 is the
    // picture under the slider, not the volume's.
    ASSERT_EQ(page.state().balance, 0);
    EXPECT_TRUE(shows(page, sheets, {"balance frame", &S::balance, 9, 0, {177, 57, 12, 13}}));
    EXPECT_TRUE(shows(page, sheets, {"balance knob", &S::balance, 15, 422, {189, 58, 14, 11}}));
    EXPECT_TRUE(shows(page, imagesOf(*window),
                      {"picture under it", &S::imgMain, 177, 57, {177, 57, 12, 1}}));

    plimor::EqualizerState eq;
    eq.sliders.fill(50);
    eq.sliders[0] = 100;
    page.setEqualizer(eq);
    const Sprite eqSprites[] = {
        {"equaliser title", &S::eqmain, 0, 134, {0, 0, 264, 3}},
        {"equaliser background", &S::eqmain, 0, 30, {0, 30, 14, 86}},
        {"equaliser close", &S::eqmain, 0, 116, {264, 3, 9, 9}},
        {"on, lit", &S::eqmain, 69, 119, {14, 18, 26, 12}},
        {"auto", &S::eqmain, 36, 119, {40, 18, 32, 12}},
        {"presets", &S::eqmain, 224, 164, {217, 18, 44, 12}},
        {"preamp knob at the top", &S::eqmain, 0, 164, {22, 38, 11, 11}},
        {"preamp's top frame", &S::eqmain, 13 + 15 * 13, 164 + 65, {21, 38, 1, 63}},
        {"band's middle frame", &S::eqmain, 13, 164 + 65, {78, 38, 1, 63}},
        {"band knob in the middle", &S::eqmain, 0, 164, {79, 64, 11, 11}},
        {"graph between the lines", &S::eqmain, 0, 295, {86, 18, 113, 8}},
    };
    const Sprite playlistSprites[] = {
        {"playlist top left", &S::pledit, 0, 0, {0, 0, 25, 20}},
        {"playlist title", &S::pledit, 26, 0, {87, 0, 100, 20}},
        {"playlist top tile", &S::pledit, 127, 0, {25, 0, 25, 20}},
        {"playlist top right", &S::pledit, 153, 0, {250, 0, 25, 20}},
        {"playlist left side", &S::pledit, 0, 42, {0, 20, 12, 29}},
        {"playlist right side", &S::pledit, 31, 42, {255, 49, 20, 29}},
        {"scroll knob", &S::pledit, 52, 53, {260, 20, 8, 18}},
        {"playlist bottom left", &S::pledit, 0, 72, {0, 194, 125, 38}},
        {"playlist bottom right above its texts", &S::pledit, 126, 72, {125, 194, 150, 10}},
        {"playlist bottom right below them", &S::pledit, 126, 101, {125, 223, 150, 9}},
        // The third entry selected of 22:51 ("4:14/22:51"), the playing time under a minute
        // ("  0"), in the skin's font.
        {"selection's length", &S::imgText, 20, 6, {132, 204, 5, 6}},
        {"its colon", &S::imgText, 60, 6, {137, 204, 5, 6}},
        {"the slash", &S::imgText, 105, 6, {152, 204, 5, 6}},
        {"the minutes", &S::imgText, 0, 6, {203, 217, 5, 6}},
        {"spaces after the lengths", &S::imgText, 150, 0, {182, 204, 5, 6}},
    };
    for (int zoom : {1, 2}) {
        SCOPED_TRACE(zoom);
        page.setZoom(zoom);
        EXPECT_EQ(page.shownImage().size(), QSize(275 * zoom, (116 + 116 + 232) * zoom));
        for (const Sprite& s : eqSprites) {
            EXPECT_TRUE(shows(page, sheets, inStack(kEqTop, s)));
        }
        for (const Sprite& s : playlistSprites) {
            EXPECT_TRUE(shows(page, sheets, inStack(kPlaylistTop, s)));
        }
    }
}

TEST_F(PlayerWindowsTest, ThePlaylistTakesTheColoursAndTheFontOfPleditTxt) {
    PlayerPage& page = open();
    TfrmMain& w = *window;
    // The colour editor's text colours make pledit.txt; the page reads it back.
    visColorPage(w).Clr4->setColor(plimor::makeColor(250, 240, 60));  // text
    visColorPage(w).Clr3->setColor(plimor::makeColor(20, 30, 70));    // text background
    const plimor::PlaylistLook look = page.playlistLook();
    EXPECT_EQ(look, plimor::readPleditText(plimor::pleditText(visColorPage(w).Clr4->Color(),
                                                              visColorPage(w).Clr3->Color())));
    EXPECT_EQ(look.normal, plimor::makeColor(250, 240, 60));
    EXPECT_EQ(look.normalBackground, plimor::makeColor(20, 30, 70));
    EXPECT_EQ(page.playlistFontFamily(),
              PlaylistFont::resolveFamily(QString::fromStdString(look.font)));

    const plimor::Raster& stack = page.rendered();
    const plimor::PlaylistState& list = page.playlist();
    ASSERT_GE(list.entries.size(), 3u);
    auto row = [](int i) { return Rect{12, kPlaylistTop + 20 + 13 * i, 243, 13}; };
    // Each row's left pad shows its background: the selected one on the selection colour.
    for (int i = 0; i < int(list.entries.size()); ++i) {
        SCOPED_TRACE(i);
        const plimor::Color background =
            i == list.selected ? look.selectedBackground : look.normalBackground;
        EXPECT_EQ(countColour(stack, {12, row(i).y, 2, 13}, background), 2 * 13);
        // The text is written in full-coverage pixels of the entry's colour, the playing
        // entry in its own.
        const plimor::Color ink = i == list.playing ? look.current : look.normal;
        const plimor::Color other = i == list.playing ? look.normal : look.current;
        EXPECT_GT(countColour(stack, row(i), ink), 20);
        EXPECT_EQ(countColour(stack, row(i), other), 0);
    }
    // Below the entries, only the background.
    const int below = row(int(list.entries.size())).y;
    EXPECT_EQ(
        countColour(stack, {12, below, 243, kPlaylistTop + 194 - below}, look.normalBackground),
        243 * (kPlaylistTop + 194 - below));

    // Live: new text colours show at once when the page is shown again.
    ui(w).PageControl1->setCurrentWidget(ui(w).tabVisColor);
    visColorPage(w).Clr3->setColor(plimor::makeColor(90, 0, 0));
    ui(w).PageControl1->setCurrentWidget(ui(w).tabPlayer);
    EXPECT_EQ(page.rendered().pixel(12, row(0).y), plimor::makeColor(90, 0, 0));
}

TEST_F(PlayerWindowsTest, TheFamilyFallsBackToTheSystemSans) {
    const QString sans = PlaylistFont::resolveFamily(QStringLiteral("No Such Family Plimor"));
    EXPECT_FALSE(sans.isEmpty());
    EXPECT_EQ(PlaylistFont::resolveFamily(QString()), sans);
    // An installed family is taken as it is named.
    EXPECT_EQ(PlaylistFont::resolveFamily(sans), sans);
    PlaylistFont font;
    font.setFamily("No Such Family Plimor");
    EXPECT_EQ(font.family(), sans);
    const plimor::TextMask& mask = font.mask("1. Abc");
    EXPECT_GT(mask.width, 10);
    EXPECT_GT(mask.height, 5);
    EXPECT_LE(mask.height, 16);
    int inked = 0;
    for (std::uint8_t a : mask.coverage) {
        inked += a == 255;
    }
    EXPECT_GT(inked, 5);
}

TEST_F(PlayerWindowsTest, TheTogglesApplyToAllThreeWindows) {
    PlayerPage& page = open();
    const plimor::SkinImageSet& sheets = page.completeSheets();
    page.controls().chkActiveTitle->click();
    ASSERT_FALSE(page.state().titleActive);
    EXPECT_TRUE(
        shows(page, sheets, {"inactive equaliser", &S::eqmain, 0, 149, {0, kEqTop, 264, 3}}));
    EXPECT_TRUE(
        shows(page, sheets, {"inactive playlist", &S::pledit, 0, 21, {0, kPlaylistTop, 25, 20}}));
    EXPECT_TRUE(
        shows(page, sheets,
              {"inactive playlist title", &S::pledit, 26, 21, {87, kPlaylistTop, 100, 20}}));

    page.controls().chkShade->click();
    ASSERT_TRUE(page.state().shade);
    EXPECT_EQ(page.shownImage().size(), QSize(275, 42));
    EXPECT_TRUE(shows(page, imagesOf(*window),
                      {"shaded main window", &S::titlebar, 27, 42, {0, 0, 275, 3}}));
    EXPECT_TRUE(shows(page, sheets, {"shaded equaliser", &S::eq_ex, 0, 15, {0, 14, 264, 4}}));
    EXPECT_TRUE(shows(page, sheets, {"shaded equaliser", &S::eq_ex, 0, 26, {0, 25, 264, 3}}));
    EXPECT_TRUE(shows(page, sheets, {"shaded playlist", &S::pledit, 72, 42, {0, 28, 25, 4}}));
    EXPECT_TRUE(
        shows(page, sheets, {"shaded playlist's end", &S::pledit, 99, 57, {225, 28, 50, 4}}));
    // The small sliders show the main window's volume (78: the right third's knob, 73 pixels
    // in) and balance (centred: the middle knob, 19 in).
    ASSERT_EQ(page.state().volume, 78);
    ASSERT_EQ(page.state().balance, 0);
    EXPECT_TRUE(shows(page, sheets, {"small volume knob", &S::eq_ex, 7, 30, {134, 18, 3, 7}}));
    EXPECT_TRUE(shows(page, sheets, {"small balance knob", &S::eq_ex, 14, 30, {183, 18, 3, 7}}));
    // The rolled-up playlist writes the playing entry: "1. ...".
    EXPECT_TRUE(shows(page, sheets, {"playing line", &S::imgText, 5, 6, {4, 32, 5, 6}}));
    EXPECT_TRUE(shows(page, sheets, {"its full stop", &S::imgText, 55, 6, {9, 32, 5, 6}}));

    page.controls().chkActiveTitle->click();
    EXPECT_TRUE(shows(page, sheets, {"active shaded", &S::eq_ex, 0, 0, {0, 14, 264, 4}}));
    EXPECT_TRUE(shows(page, sheets, {"active shaded end", &S::pledit, 99, 42, {225, 28, 50, 4}}));
}

TEST_F(PlayerWindowsTest, TheEqualiserSlidersFollowTheMouse) {
    PlayerPage& page = open();
    page.setZoom(2);
    plimor::EqualizerState eq;
    eq.sliders.fill(50);  // knobs 26 pixels down
    page.setEqualizer(eq);
    const plimor::SkinImageSet& sheets = page.completeSheets();

    // The fourth band, held 5 pixels into its knob, dragged to the top and beyond.
    const int bandX = 78 + 18 * 3;
    press(at(bandX + 5, kEqTop + 38 + 26 + 5));
    EXPECT_EQ(page.equalizer().pressed, plimor::EqElement::Band4);
    EXPECT_TRUE(shows(page, sheets,
                      {"pressed knob", &S::eqmain, 0, 176, {bandX + 1, kEqTop + 64, 11, 11}}));
    dragTo(at(bandX + 40, kEqTop + 10));
    EXPECT_EQ(page.equalizer().sliders[4], 100);
    EXPECT_TRUE(
        shows(page, sheets,
              {"pressed knob at the top", &S::eqmain, 0, 176, {bandX + 1, kEqTop + 38, 11, 11}}));
    EXPECT_TRUE(
        shows(page, sheets,
              {"top frame", &S::eqmain, 13 + 15 * 13, 164 + 65, {bandX, kEqTop + 38, 1, 63}}));
    dragTo(at(bandX, kEqTop + 38 + 13 + 5));  // 13 pixels down: a quarter of the way
    EXPECT_EQ(page.equalizer().sliders[4], 75);
    release(at(bandX, kEqTop + 38 + 13 + 5));
    EXPECT_EQ(page.equalizer().pressed, plimor::EqElement::None);
    EXPECT_TRUE(shows(page, sheets,
                      {"knob at rest", &S::eqmain, 0, 164, {bandX + 1, kEqTop + 51, 11, 11}}));
    for (int i = 0; i < plimor::kEqSliders; ++i) {
        EXPECT_EQ(page.equalizer().sliders[std::size_t(i)], i == 4 ? 75 : 50) << i;
    }

    // The main window's sliders still work, and a drag that starts there stays there.
    plimor::PlayerState main = page.state();
    main.volume = 100;
    page.setState(main);
    press(at(165, 62));
    dragTo(at(100, kEqTop + 60));
    EXPECT_EQ(page.state().volume, 0);
    release(at(100, kEqTop + 60));
    EXPECT_EQ(page.equalizer().sliders[4], 75);

    // "on" switches with a click.
    const bool on = page.equalizer().on;
    QTest::mouseClick(page.view(), Qt::LeftButton, {}, at(20, kEqTop + 22));
    EXPECT_EQ(page.equalizer().on, !on);
    EXPECT_TRUE(
        shows(page, sheets, {"on", &S::eqmain, on ? 10 : 69, 119, {14, kEqTop + 18, 26, 12}}));
}

// A double-click on an entry plays it, as in the players: selected, drawn as the playing
// one, the player playing from its start with its title in the marquee.
TEST_F(PlayerWindowsTest, ADoubleClickOnAPlaylistEntryPlaysIt) {
    PlayerPage& page = open();
    page.setZoom(2);
    const auto rowTop = [](int i) { return kPlaylistTop + 20 + 13 * i; };
    // Stopped first.
    plimor::PlayerState stopped = page.state();
    stopped.playState = plimor::PlayState::Stopped;
    page.setState(stopped);
    ASSERT_EQ(page.playlist().playing, 0);
    QTest::mouseDClick(page.view(), Qt::LeftButton, {}, at(200, rowTop(3) + 6));
    EXPECT_EQ(page.playlist().selected, 3);
    EXPECT_EQ(page.playlist().playing, 3);
    EXPECT_EQ(page.state().playState, plimor::PlayState::Playing);
    EXPECT_EQ(page.state().elapsedSeconds, 0);
    EXPECT_EQ(page.state().title, page.playlist().entries[3].title + " (3:03)");
    EXPECT_EQ(page.rendered().pixel(12, rowTop(3)), page.playlistLook().selectedBackground);
    // Below the entries, a double-click plays nothing.
    QTest::mouseDClick(page.view(), Qt::LeftButton, {}, at(200, rowTop(10)));
    EXPECT_EQ(page.playlist().playing, 3);
    EXPECT_EQ(page.playlist().selected, -1);
}

TEST_F(PlayerWindowsTest, APlaylistEntryIsSelectedByAClickAndTheTitleButtonsHoldDown) {
    PlayerPage& page = open();
    page.setZoom(2);
    const plimor::SkinImageSet& sheets = page.completeSheets();
    const plimor::PlaylistLook& look = page.playlistLook();
    ASSERT_EQ(page.playlist().selected, 2);

    // A click on the fifth entry selects it: its row on the selection colour, the third's
    // back on the normal one.
    const auto rowTop = [](int i) { return kPlaylistTop + 20 + 13 * i; };
    QTest::mouseClick(page.view(), Qt::LeftButton, {}, at(200, rowTop(4) + 6));
    EXPECT_EQ(page.playlist().selected, 4);
    EXPECT_EQ(page.rendered().pixel(12, rowTop(4)), look.selectedBackground);
    EXPECT_EQ(page.rendered().pixel(12, rowTop(2)), look.normalBackground);
    // Below the entries: none selected.
    QTest::mouseClick(page.view(), Qt::LeftButton, {}, at(200, rowTop(10)));
    EXPECT_EQ(page.playlist().selected, -1);
    EXPECT_EQ(page.rendered().pixel(12, rowTop(4)), look.normalBackground);

    // The close button shows pressed while held, and nothing else happens.
    press(at(268, kPlaylistTop + 7));
    EXPECT_TRUE(
        shows(page, sheets, {"close held", &S::pledit, 52, 42, {264, kPlaylistTop + 3, 9, 9}}));
    release(at(268, kPlaylistTop + 7));
    EXPECT_EQ(page.playlist().pressed, plimor::PlaylistElement::None);
    EXPECT_TRUE(shows(page, sheets,
                      {"close at rest", &S::pledit, 153 + 14, 3, {264, kPlaylistTop + 3, 9, 9}}));
    EXPECT_FALSE(page.state().shade);

    // The shade button: pressed while held; released over it, it rolls all three up.
    press(at(258, kPlaylistTop + 7));
    EXPECT_TRUE(
        shows(page, sheets, {"shade held", &S::pledit, 62, 42, {254, kPlaylistTop + 3, 9, 9}}));
    release(at(258, kPlaylistTop + 7));
    EXPECT_TRUE(page.state().shade);
    EXPECT_TRUE(page.controls().chkShade->isChecked());
    EXPECT_EQ(page.shownImage().size(), QSize(275 * 2, 42 * 2));
    // Rolled up, its un-shade button rolls them down again.
    press(at(258, 28 + 7));
    EXPECT_TRUE(shows(page, sheets, {"un-shade held", &S::pledit, 150, 42, {254, 31, 9, 9}}));
    release(at(258, 28 + 7));
    EXPECT_FALSE(page.state().shade);
    EXPECT_FALSE(page.controls().chkShade->isChecked());
}

}  // namespace
