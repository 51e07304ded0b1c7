// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The page "Player" of the real window: the drawn player against the sprites of the sheets
// at their places on the player's main window, live updates, the mouse, the zoom.
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <vector>

#include "tests/gui/test_player_fixture.h"

namespace {

using namespace plimor_test;

// A playing player with known figures.
plimor::PlayerState playing() {
    // The figures are picked so that the sprite list of the first case can name exact places in
    // the sheets. The later cases and several tests start from a copy of this state and change
    // single fields, so a different value here moves the expected sprites in those places too.
    plimor::PlayerState s;
    s.playState = plimor::PlayState::Playing;
    s.working = true;
    // This is 754 seconds, shown as 12:34. The four digits differ, so a digit drawn in the wrong
    // place shows. In the digits sheet the digit d starts at x = 9 * d: the 3 of the seconds comes
    // from x = 27.
    s.elapsedSeconds = 12 * 60 + 34;
    s.title = "AB";
    // The small glyphs of the text sheet are 5 pixels wide, with the digits in the row at y = 6,
    // so 128 is expected from x = 5, 10 and 40.
    s.kbps = 128;
    s.khz = 44;
    s.channels = plimor::Channels::Stereo;
    // Full volume puts the knob 54 pixels right of its leftmost place, at 107 + 54 = 161, and
    // takes the frame at y = 27 * 15 = 405 of the volume sheet.
    s.volume = 100;
    s.balance = 0;
    s.position = 0.0;
    return s;
}

// One state to put on the page and the sprites that must then be seen. The name goes into the
// failure trace. The places are in pixels of the unzoomed window, so the same case serves at more
// than one zoom.
struct StateCase {
    const char* name;
    plimor::PlayerState state;
    std::vector<Sprite> sprites;
};

// Every case is a full state of its own, derived from playing(), and lists only what is visible in
// it. Where one sprite covers another, the lower one is listed just for its uncovered part: the
// title bar is checked at rows 0 to 2 and 12 to 13, because its buttons take rows 3 to 11.
std::vector<StateCase> stateCases() {
    std::vector<StateCase> cases;
    // At full volume the frame is listed only from 107 to 160, since the knob begins at 161. The
    // centred balance is likewise checked for the 12 pixels left of its knob, and the main bitmap
    // in the columns 0 to 9, left of the clutter bar.
    cases.push_back(
        {"playing",
         playing(),
         {
             {"active title bar", &S::titlebar, 27, 0, {0, 0, 275, 3}},
             {"active title bar below the buttons", &S::titlebar, 27, 12, {0, 12, 275, 2}},
             {"options", &S::titlebar, 0, 0, {6, 3, 9, 9}},
             {"minimise", &S::titlebar, 9, 0, {244, 3, 9, 9}},
             {"shade", &S::titlebar, 0, 18, {254, 3, 9, 9}},
             {"close", &S::titlebar, 18, 0, {264, 3, 9, 9}},
             {"clutter bar", &S::titlebar, 304, 0, {10, 22, 8, 43}},
             {"working", &S::imgPlay, 39, 0, {24, 28, 3, 9}},
             {"playing", &S::imgPlay, 1, 0, {27, 28, 8, 9}},
             {"digit 1", &S::imgNumbers, 9, 0, {48, 26, 9, 13}},
             {"digit 2", &S::imgNumbers, 18, 0, {60, 26, 9, 13}},
             {"digit 3", &S::imgNumbers, 27, 0, {78, 26, 9, 13}},
             {"digit 4", &S::imgNumbers, 36, 0, {90, 26, 9, 13}},
             {"no minus sign", &S::imgNumbers, 9, 6, {38, 32, 5, 1}},
             {"title A", &S::imgText, 0, 0, {111, 27, 5, 6}},
             {"title B", &S::imgText, 5, 0, {116, 27, 5, 6}},
             {"title space", &S::imgText, 150, 0, {121, 27, 5, 6}},
             {"kbps 1", &S::imgText, 5, 6, {111, 43, 5, 6}},
             {"kbps 2", &S::imgText, 10, 6, {116, 43, 5, 6}},
             {"kbps 8", &S::imgText, 40, 6, {121, 43, 5, 6}},
             {"kHz 4", &S::imgText, 20, 6, {156, 43, 5, 6}},
             {"kHz 4 again", &S::imgText, 20, 6, {161, 43, 5, 6}},
             {"mono unlit", &S::monoster, 29, 12, {212, 41, 27, 12}},
             {"stereo lit", &S::monoster, 0, 0, {239, 41, 29, 12}},
             {"full volume", &S::volume, 0, 405, {107, 57, 54, 13}},
             {"volume knob", &S::volume, 15, 422, {161, 58, 14, 11}},
             {"centred balance", &S::balance, 9, 0, {177, 57, 12, 13}},
             {"balance knob", &S::balance, 15, 422, {189, 58, 14, 11}},
             // both windows shown: their buttons lit
             {"equaliser shown", &S::shufrep, 0, 73, {219, 58, 23, 12}},
             {"playlist shown", &S::shufrep, 23, 73, {242, 58, 23, 12}},
             {"position knob", &S::Posbar, 248, 0, {16, 72, 29, 10}},
             {"position bar", &S::Posbar, 29, 0, {45, 72, 219, 10}},
             {"previous", &S::CButtons, 0, 0, {16, 88, 23, 18}},
             {"play", &S::CButtons, 23, 0, {39, 88, 23, 18}},
             {"pause", &S::CButtons, 46, 0, {62, 88, 23, 18}},
             {"stop", &S::CButtons, 69, 0, {85, 88, 23, 18}},
             {"next", &S::CButtons, 92, 0, {108, 88, 22, 18}},
             {"eject", &S::CButtons, 114, 0, {136, 89, 22, 16}},
             {"shuffle off", &S::shufrep, 28, 0, {164, 89, 46, 15}},
             {"repeat off", &S::shufrep, 0, 0, {210, 89, 28, 15}},
             {"main bitmap", &S::imgMain, 0, 14, {0, 14, 10, 102}},
         }});

    // The second case turns the two-valued fields the other way and moves the sliders to their
    // opposite ends, so that a sprite drawn regardless of the state fails in one of the two cases.
    plimor::PlayerState other = playing();
    other.titleActive = false;
    other.shuffleOn = other.repeatOn = true;
    other.equalizerOn = other.playlistOn = false;
    other.playState = plimor::PlayState::Paused;
    // With no time elapsed and the remaining time asked for, the minus sign must be drawn. The
    // first case expects other pixels of the digits sheet at that same place.
    other.elapsedSeconds = 0;
    other.remainingTime = true;
    other.channels = plimor::Channels::Mono;
    other.volume = 0;
    // The knob now stands at the left end, at 177, and hides 14 pixels of the frame. The visible
    // rest therefore starts at 177 + 14 = 191, and its source column at 9 + 14 = 23.
    other.balance = -100;
    // The knob travels 219 pixels, from 16 to 235, so at the end the bar is visible for just those
    // 219 pixels on its left.
    other.position = 1.0;
    cases.push_back({"paused, toggles switched, sliders at the other ends",
                     other,
                     {
                         {"inactive title bar", &S::titlebar, 27, 15, {0, 0, 275, 3}},
                         {"paused", &S::imgPlay, 9, 0, {26, 28, 9, 9}},
                         {"no working lamp", &S::imgMain, 24, 28, {24, 28, 2, 9}},
                         {"minus sign", &S::imgNumbers, 20, 6, {38, 32, 5, 1}},
                         {"digit 0", &S::imgNumbers, 0, 0, {48, 26, 9, 13}},
                         {"mono lit", &S::monoster, 29, 0, {212, 41, 27, 12}},
                         {"stereo unlit", &S::monoster, 0, 12, {239, 41, 29, 12}},
                         {"silent volume", &S::volume, 14, 0, {121, 57, 54, 13}},
                         {"volume knob", &S::volume, 15, 422, {107, 58, 14, 11}},
                         {"balance left", &S::balance, 23, 405, {191, 57, 24, 13}},
                         {"balance knob", &S::balance, 15, 422, {177, 58, 14, 11}},
                         {"equaliser hidden", &S::shufrep, 0, 61, {219, 58, 23, 12}},
                         {"playlist hidden", &S::shufrep, 23, 61, {242, 58, 23, 12}},
                         {"shuffle on", &S::shufrep, 28, 30, {164, 89, 46, 15}},
                         {"repeat on", &S::shufrep, 0, 30, {210, 89, 28, 15}},
                         {"position bar", &S::Posbar, 0, 0, {16, 72, 219, 10}},
                         {"position knob at the end", &S::Posbar, 248, 0, {235, 72, 29, 10}},
                     }});

    // In shade mode the title bar carries a position slider of its own. At 0.5 its thumb is
    // expected at x = 233, 7 pixels from the bar's left end at 226, and cut from x = 20 of the
    // title bar sheet.
    plimor::PlayerState shade = playing();
    shade.shade = true;
    shade.position = 0.5;
    cases.push_back({"window shade",
                     shade,
                     {
                         {"shaded title bar", &S::titlebar, 27, 29, {0, 0, 275, 3}},
                         {"options", &S::titlebar, 0, 0, {6, 3, 9, 9}},
                         {"un-shade", &S::titlebar, 0, 27, {254, 3, 9, 9}},
                         {"small position bar", &S::titlebar, 0, 36, {226, 4, 7, 7}},
                         {"middle thumb", &S::titlebar, 20, 36, {233, 4, 3, 7}},
                     }});
    return cases;
}

TEST_F(PlayerPageTest, EverySpriteLiesAtItsPlaceAtEveryZoom) {
    PlayerPage& page = open();
    uniqueSheets();
    for (int zoom : {1, 3}) {
        page.setZoom(zoom);
        // The vector returned here lives until the loop ends, so the reference to its element
        // stays valid through the checks.
        for (const StateCase& c : stateCases()) {
            SCOPED_TRACE(testing::Message() << c.name << " at " << zoom << "x");
            page.setState(c.state);
            // The main window on top of the stack of the windows the state shows.
            EXPECT_EQ(page.shownImage().size(),
                      QSize(275 * zoom, plimor::stackHeight(c.state) * zoom));
            // The mouse tests send their points to this widget, so its size has to match the
            // zoomed picture for a point to meet the sprite drawn there.
            EXPECT_EQ(page.view()->size(), page.shownImage().size());
            for (const Sprite& s : c.sprites) {
                // The balance from the complete skin's balance sheet, the rest from the
                // main window's images.
                EXPECT_TRUE(shows(
                    page, s.sheet == &S::balance ? page.completeSheets() : imagesOf(*window), s));
            }
        }
    }
}

// Compares the zoomed picture with the unzoomed one pixel by pixel, so smoothing between
// neighbouring colours would fail.
TEST_F(PlayerPageTest, ZoomMakesEveryPixelABlockOfItsColour) {
    PlayerPage& page = open();
    for (int zoom : {2, 3}) {
        // The entries count from 0 while the zoom counts from 1: index 1 must give 2x and index 2
        // must give 3x.
        ui(*window).tabPlayer->controls().cmbZoom->setCurrentIndex(zoom -
                                                                   1);  // as the user picks it
        ASSERT_EQ(page.zoom(), zoom);
        const plimor::Raster& one = page.rendered();
        const QImage& shown = page.shownImage();
        ASSERT_EQ(shown.size(), QSize(one.width() * zoom, one.height() * zoom));
        // The wrong pixels are counted and reported once, because an expectation for each pixel
        // could flood the output with failures.
        int wrong = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                // The mask drops the alpha byte, which is not part of the comparison. The integer
                // division finds the source pixel: at 3x the shown columns 3, 4 and 5 all belong
                // to column 1. A mismatch adds one to the count.
                wrong += (shown.pixel(x, y) & 0xFFFFFF) != rgbOf(one.pixel(x / zoom, y / zoom));
            }
        }
        EXPECT_EQ(wrong, 0) << zoom << "x";
    }
}

TEST_F(PlayerPageTest, TheTogglesSwitchTheTitleBarAndTheShadeMode) {
    PlayerPage& page = open();
    uniqueSheets();
    page.controls().chkActiveTitle->click();
    EXPECT_FALSE(page.state().titleActive);
    EXPECT_TRUE(shows(page, imagesOf(*window), {"inactive", &S::titlebar, 27, 15, {0, 0, 275, 3}}));
    page.controls().chkShade->click();
    // Rolled up, the main window, the equaliser and the playlist are 14 pixels high each, 42 in
    // all.
    EXPECT_EQ(page.shownImage().size(), QSize(275, 14 + 14 + 14));
    EXPECT_TRUE(
        shows(page, imagesOf(*window), {"inactive shaded", &S::titlebar, 27, 42, {0, 0, 275, 3}}));
    // The window's own shade button switches back, and the toggle follows it.
    press(centre(plimor::elementRect(plimor::PlayerElement::Shade, true)));
    // The point is taken from the shaded layout for the release as well. The mode is checked only
    // after the release, and then in three places that must agree: the state, the check box and
    // the height of the picture, 464 pixels again.
    release(centre(plimor::elementRect(plimor::PlayerElement::Shade, true)));
    EXPECT_FALSE(page.state().shade);
    EXPECT_FALSE(page.controls().chkShade->isChecked());
    EXPECT_EQ(page.shownImage().size(), QSize(275, 116 + 116 + 232));
}

TEST_F(PlayerPageTest, APressedButtonShowsItsPressedSpriteUntilTheMouseIsUp) {
    PlayerPage& page = open();
    uniqueSheets();
    page.setZoom(2);
    struct Button {
        plimor::PlayerElement element;
        Sprite up;
        Sprite down;
    };
    // The two sprites of a button share their place and differ only in the source row, by the
    // height of the button: play goes from y = 0 to 18, eject from 0 to 16, close from 0 to 9.
    const Button buttons[] = {
        {plimor::PlayerElement::Play,
         {"play", &S::CButtons, 23, 0, {39, 88, 23, 18}},
         {"play pressed", &S::CButtons, 23, 18, {39, 88, 23, 18}}},
        {plimor::PlayerElement::Eject,
         {"eject", &S::CButtons, 114, 0, {136, 89, 22, 16}},
         {"eject pressed", &S::CButtons, 114, 16, {136, 89, 22, 16}}},
        {plimor::PlayerElement::Close,
         {"close", &S::titlebar, 18, 0, {264, 3, 9, 9}},
         {"close pressed", &S::titlebar, 18, 9, {264, 3, 9, 9}}},
    };
    // The state and the picture are both checked, before and after the release, so a button that
    // is noted as pressed but not redrawn, or that stays drawn as pressed, is caught.
    for (const Button& b : buttons) {
        const QPoint p = centre(b.up.place);
        press(p);
        EXPECT_EQ(page.state().pressed, b.element);
        EXPECT_TRUE(shows(page, imagesOf(*window), b.down));
        release(p);
        EXPECT_EQ(page.state().pressed, plimor::PlayerElement::None);
        EXPECT_TRUE(shows(page, imagesOf(*window), b.up));
    }
}

TEST_F(PlayerPageTest, ClickingTheTogglesSwitchesThem) {
    PlayerPage& page = open();
    uniqueSheets();
    // The pointer to a member lets one loop read the right flag of the state for each of the four
    // buttons. Both sprites of an entry have the same place, so the centre of the unlit one serves
    // for both clicks.
    const struct {
        bool plimor::PlayerState::*on;
        Sprite off;
        Sprite lit;
    } toggles[] = {
        {&plimor::PlayerState::shuffleOn,
         {"shuffle", &S::shufrep, 28, 0, {164, 89, 46, 15}},
         {"shuffle on", &S::shufrep, 28, 30, {164, 89, 46, 15}}},
        {&plimor::PlayerState::repeatOn,
         {"repeat", &S::shufrep, 0, 0, {210, 89, 28, 15}},
         {"repeat on", &S::shufrep, 0, 30, {210, 89, 28, 15}}},
        {&plimor::PlayerState::equalizerOn,
         {"equaliser", &S::shufrep, 0, 61, {219, 58, 23, 12}},
         {"equaliser on", &S::shufrep, 0, 73, {219, 58, 23, 12}}},
        {&plimor::PlayerState::playlistOn,
         {"playlist", &S::shufrep, 23, 61, {242, 58, 23, 12}},
         {"playlist on", &S::shufrep, 23, 73, {242, 58, 23, 12}}},
    };
    // Shuffle and repeat start off; the equaliser and playlist start shown.
    for (const auto& t : toggles) {
        const QPoint p = centre(t.off.place);
        const bool first = page.state().*t.on;
        // The starting values matter for what follows: they decide which of the two sprites the
        // first click must bring up.
        EXPECT_EQ(first, t.on == &plimor::PlayerState::equalizerOn ||
                             t.on == &plimor::PlayerState::playlistOn)
            << t.off.what;
        // Two clicks, the first away from the starting value and the second back to it. Shuffle
        // goes on and then off, the equaliser off and then on, and each button is left as it was
        // found.
        for (const bool on : {!first, first}) {
            QTest::mouseClick(page.view(), Qt::LeftButton, {}, p);
            EXPECT_EQ(page.state().*t.on, on) << t.off.what;
            EXPECT_TRUE(shows(page, imagesOf(*window), on ? t.lit : t.off));
        }
    }
}

TEST_F(PlayerPageTest, DraggingTheKnobsMovesThemAndChangesTheVolumeFrame) {
    PlayerPage& page = open();
    uniqueSheets();
    // The known state also centres the balance and puts the position at 0, which the presses on
    // their knobs further down rely on. The player has to be playing, as a stopped one shows no
    // position knob.
    page.setState(playing());  // full volume: the knob at 107 + 54
    press(at(165, 62));
    EXPECT_EQ(page.state().pressed, plimor::PlayerElement::Volume);
    EXPECT_TRUE(
        shows(page, imagesOf(*window), {"pressed knob", &S::volume, 0, 422, {161, 58, 14, 11}}));
    // The grip is 165 - 161 = 4 pixels into the knob, so this asks for a knob at 96. It has to
    // stop at its left end, 107, with volume 0.
    dragTo(at(100, 62));  // beyond the left end
    EXPECT_EQ(page.state().volume, 0);
    EXPECT_TRUE(
        shows(page, imagesOf(*window), {"silent frame", &S::volume, 14, 0, {121, 57, 54, 13}}));
    EXPECT_TRUE(
        shows(page, imagesOf(*window), {"pressed knob", &S::volume, 0, 422, {107, 58, 14, 11}}));
    // The knob lands at 138 - 4 = 134, which is 27 of its 54 pixels of travel and so volume 50.
    // The matching frame is the one at y = 14 * 15 = 210, visible for the 27 pixels left of the
    // knob.
    dragTo(at(107 + 27 + 4, 62));  // held 4 pixels into the knob: the knob halfway
    EXPECT_EQ(page.state().volume, 50);
    EXPECT_TRUE(
        shows(page, imagesOf(*window), {"half frame", &S::volume, 0, 15 * 14, {107, 57, 27, 13}}));
    // The button is released where the drag ended, so the knob stays at 134 and only its source
    // column changes, from the pressed 0 to the resting 15.
    release(at(107 + 27 + 4, 62));
    EXPECT_TRUE(shows(page, imagesOf(*window), {"knob", &S::volume, 15, 422, {134, 58, 14, 11}}));

    // Balance: the balance sheet's frames, farther from the centre the more to one side.
    press(at(195, 62));
    // Far past the right end, so the balance must stop at 100. Its knob has 24 pixels of travel,
    // from 177 to 201, and rests in the middle at 189.
    dragTo(at(300, 62));
    EXPECT_EQ(page.state().balance, 100);
    release(at(300, 62));
    EXPECT_TRUE(shows(page, page.completeSheets(),
                      {"balance right", &S::balance, 9, 405, {177, 57, 24, 13}}));
    EXPECT_TRUE(shows(page, page.completeSheets(),
                      {"balance knob", &S::balance, 15, 422, {201, 58, 14, 11}}));

    // Position: the knob follows, and the time jumps there.
    press(at(30, 76));
    // The press was 14 pixels into the knob, which stood at 16. Moving by the whole travel of 219
    // pixels keeps that grip and brings the knob to 235, the position 1.0.
    dragTo(at(30 + 219, 76));
    EXPECT_DOUBLE_EQ(page.state().position, 1.0);
    EXPECT_TRUE(
        shows(page, imagesOf(*window), {"pressed knob", &S::Posbar, 278, 0, {235, 72, 29, 10}}));
    release(at(30 + 219, 76));
    EXPECT_TRUE(shows(page, imagesOf(*window), {"knob", &S::Posbar, 248, 0, {235, 72, 29, 10}}));
}

TEST_F(PlayerPageTest, ThePageFollowsEveryChangeOfTheImagesAndTheColours) {
    PlayerPage& page = open();
    TfrmMain& w = *window;

    // A loaded main bitmap: the page shows it and the sheets made from it.
    plimor::Raster picture(275, 116, 24);
    for (int y = 0; y < 116; ++y) {
        for (int x = 0; x < 275; ++x) {
            // The three components follow x and y in different ways, so that neighbouring pixels
            // differ and a shifted picture is noticed. For x = 100, y = 50 the last one is 850 &
            // 0xFF = 82.
            picture.setPixel(x, y, plimor::makeColor(x, y, (x * 7 + y * 3) & 0xFF));
        }
    }
    writeBmp(path(QStringLiteral("pic.bmp")), picture);
    // The answer must be waiting before the button is clicked, since the click asks for the file
    // to open.
    dialogs.openAnswers.push_back(path(QStringLiteral("pic.bmp")));
    visColorPage(w).btnLoad->click();
    ASSERT_TRUE(dialogs.errors().empty());
    EXPECT_TRUE(shows(page, imagesOf(w), {"main bitmap", &S::imgMain, 0, 14, {0, 14, 10, 102}}));
    // Compared with the picture itself and not with the window's images: if the loading had
    // changed nothing, the page and the images would still agree with each other.
    EXPECT_EQ(page.shownImage().pixel(3, 50) & 0xFFFFFF, rgbOf(picture.pixel(3, 50)));
    EXPECT_TRUE(shows(page, imagesOf(w), {"title bar", &S::titlebar, 27, 0, {0, 0, 275, 3}}));
    EXPECT_TRUE(shows(page, imagesOf(w), {"play", &S::CButtons, 23, 0, {39, 88, 23, 18}}));

    // The colour editor's slots, set on its page: the page draws them when shown again.
    ui(w).PageControl1->setCurrentWidget(ui(w).tabVisColor);
    // The colours below are set while the page is hidden, so the checks after the return show that
    // changes made in the meantime are not lost.
    EXPECT_FALSE(page.isVisible());
    const plimor::Color background = plimor::makeColor(10, 20, 30);
    const plimor::Color grid = plimor::makeColor(200, 0, 100);
    const plimor::Color bottom = plimor::makeColor(0, 250, 0);
    visColorPage(w).TrbVisualisation->setValue(16);  // bars one pixel high
    visColorPage(w).clr1->setColor(background);
    visColorPage(w).clr2->setColor(grid);
    visColorPage(w).clr10->setColor(bottom);
    // The glyph sheets take new colours too.
    visColorPage(w).Clr3->setColor(plimor::makeColor(1, 2, 3));
    ui(w).PageControl1->setCurrentWidget(ui(w).tabPlayer);
    const QImage& shown = page.shownImage();
    // The area spans the 76 columns from 24 to 99 and the rows 43 to 58.
    for (int x = 24; x < 100; ++x) {
        SCOPED_TRACE(x);
        // The area as the players draw it: background on the top row, grid dots on every
        // other column of the next (from the area's second column), background between.
        EXPECT_EQ(shown.pixel(x, 43) & 0xFFFFFF, rgbOf(background));
        // Column 24 gives 0 and stays background, column 25 gives 1 and has a dot, and so on in
        // turn.
        EXPECT_EQ(shown.pixel(x, 44) & 0xFFFFFF, rgbOf((x - 24) % 2 == 1 ? grid : background));
        EXPECT_EQ(shown.pixel(x, 45) & 0xFFFFFF, rgbOf(background));
        // The bars' foot on the lowest row.
        EXPECT_EQ(shown.pixel(x, 58) & 0xFFFFFF, rgbOf(bottom));
    }
    // The columns just outside the area, 23 and 100, must still show the loaded picture, so
    // drawing one column too wide fails here.
    EXPECT_EQ(shown.pixel(23, 50) & 0xFFFFFF, rgbOf(picture.pixel(23, 50)));
    EXPECT_EQ(shown.pixel(100, 50) & 0xFFFFFF, rgbOf(picture.pixel(100, 50)));
    plimor::PlayerState titled = page.state();
    // A known title with no scrolling puts the letter A in the first place of the marquee, at x =
    // 111. The rest of the state is kept.
    titled.title = "AB";
    titled.scrollOffset = 0;
    page.setState(titled);
    EXPECT_TRUE(shows(page, imagesOf(w), {"recoloured A", &S::imgText, 0, 0, {111, 27, 5, 6}}));
    // Checks the sheet itself: the comparison of the page with the sheet would also hold if
    // neither had taken the new colour.
    EXPECT_EQ(imagesOf(w).imgText.raster.pixel(0, 0), plimor::makeColor(1, 2, 3));
}

TEST_F(PlayerPageTest, TheTimersRunOnlyWhileThePageIsShownAndMoveTheTime) {
    PlayerPage& page = open();
    TfrmMain& w = *window;
    EXPECT_TRUE(page.animating());
    ui(w).PageControl1->setCurrentWidget(ui(w).TabSettings);
    EXPECT_FALSE(page.animating());
    ui(w).PageControl1->setCurrentWidget(ui(w).tabPlayer);
    EXPECT_TRUE(page.animating());

    uniqueSheets();
    plimor::PlayerState s = playing();
    // One second before the full minute, so that a single tick has to carry over: the last digit
    // of the minutes becomes 1 and the tens of the seconds become 0.
    s.elapsedSeconds = 59;
    page.setState(s);
    // The ticks are called directly, so the test need not wait for the timers.
    page.clockTick();  // 01:00
    EXPECT_TRUE(shows(page, imagesOf(w), {"minutes", &S::imgNumbers, 9, 0, {60, 26, 9, 13}}));
    EXPECT_TRUE(shows(page, imagesOf(w), {"seconds", &S::imgNumbers, 0, 0, {78, 26, 9, 13}}));
    // Read after the clock tick, so that the difference measured next comes from the frame tick
    // alone.
    const int offset = page.state().scrollOffset;
    page.frameTick();
    EXPECT_EQ(page.state().scrollOffset, offset + 1);

    // Stop: no time, no knob to seek with.
    const Rect stop = plimor::elementRect(plimor::PlayerElement::Stop, false);
    QTest::mouseClick(page.view(), Qt::LeftButton, {}, centre(stop));
    EXPECT_EQ(page.state().playState, plimor::PlayState::Stopped);
    EXPECT_TRUE(shows(page, imagesOf(w), {"stopped", &S::imgPlay, 18, 0, {26, 28, 9, 9}}));
    EXPECT_TRUE(shows(page, imagesOf(w), {"no digits", &S::imgMain, 48, 26, {48, 26, 9, 13}}));
    // Without the knob the bare bar is visible over its full width, the 219 pixels of travel plus
    // the 29 of the knob.
    EXPECT_TRUE(shows(page, imagesOf(w), {"no knob", &S::Posbar, 0, 0, {16, 72, 248, 10}}));
}

TEST_F(PlayerPageTest, TryingThePlayerChangesNoImageOfTheSkin) {
    PlayerPage& page = open();
    TfrmMain& w = *window;
    // This must be a copy. A reference to the window's images would compare them with themselves
    // at the end and could not fail.
    const plimor::SkinImageSet before = imagesOf(w);
    const std::uint32_t random = randomOf(w).state();

    page.setZoom(3);
    // Play, shuffle, the equaliser's button and pause, given by their places in the unzoomed
    // window.
    for (Rect r : {Rect{39, 88, 23, 18}, Rect{164, 89, 46, 15}, Rect{219, 58, 23, 12},
                   Rect{62, 88, 23, 18}}) {
        QTest::mouseClick(page.view(), Qt::LeftButton, {}, centre(r));
    }
    press(at(150, 62));
    dragTo(at(110, 62));
    release(at(110, 62));
    page.controls().chkActiveTitle->click();
    page.controls().chkShade->click();
    // The ticks run while the shade mode is on. It is switched off again afterwards, so the last
    // picture asked for is of the full windows.
    for (int i = 0; i < 5; ++i) {
        page.clockTick();
        page.frameTick();
    }
    page.controls().chkShade->click();
    (void)page.shownImage();

    // An image that is missing from this list is not compared, so a new one in the set has to be
    // added here.
    const Member all[] = {&S::imgMain,
                          &S::titlebar,
                          &S::CButtons,
                          &S::monoster,
                          &S::shufrep,
                          &S::volume,
                          &S::Posbar,
                          &S::imgText,
                          &S::imgNumbers,
                          &S::imgPlay,
                          &S::imgVisColorExample,
                          &S::imgVisColorMain,
                          &S::balance};
    for (Member m : all) {
        EXPECT_EQ((imagesOf(w).*m).raster, (before.*m).raster) << (before.*m).name;
    }
    // The colour editor's random bars keep their sequence.
    EXPECT_EQ(randomOf(w).state(), random);
}

}  // namespace
