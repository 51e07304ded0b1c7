// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The playlist drawn from its sheet, and the mouse on its entries and buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/PlayerWindows.h"
#include "tests/preview/SpriteExpect.h"
#include "tests/preview/WindowSheets.h"

namespace plimor::test {
namespace {

constexpr ImageMember kFont = &SkinImageSet::imgText;

// The text as the skin's font writes it from (x, y): each character the cell of imgText
// that textGlyph names, a space for one the font lacks.
::testing::AssertionResult writes(const Raster& out, const SkinImageSet& set, int x, int y,
                                  std::u32string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Point cell = textGlyph(text[i]).value_or(*textGlyph(U' '));
        const SpriteExpect e{"character", {x + 5 * int(i), y, 5, 6}, kFont, cell.x * 5, cell.y * 6};
        if (::testing::AssertionResult r = matches(out, set, e); !r) {
            return r << " (character " << i << " of the text)";
        }
    }
    return ::testing::AssertionSuccess();
}

// The text padded with spaces to the given number of cells.
std::u32string padded(std::u32string text, std::size_t cells) {
    text.resize(cells, U' ');
    return text;
}

TEST(PlaylistDrawing, TheFrameIsTiledFromItsSprites) {
    const SkinImageSet set = windowSheets();
    for (bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "inactive");
        PlayerState player;
        player.titleActive = active;
        const int ty = active ? 0 : 21;
        const Raster out = renderPlaylist(set, player, samplePlaylist(), PlaylistLook{}, boxFont);
        ASSERT_EQ(out.width(), 275);
        ASSERT_EQ(out.height(), 232);
        const SpriteExpect expects[] = {
            {"top left corner", {0, 0, 25, 20}, kPl, 0, ty},
            {"top tile", {25, 0, 25, 20}, kPl, 127, ty},
            {"top tile again", {50, 0, 25, 20}, kPl, 127, ty},
            {"top tile before the title", {75, 0, 12, 20}, kPl, 127, ty},
            {"title", {87, 0, 100, 20}, kPl, 26, ty},
            // Right of the title the tiles start again at the left, as both players draw
            // them; the last is cut short, 13 pixels (Webamp's partial tile).
            {"top tile after the title", {187, 0, 25, 20}, kPl, 127, ty},
            {"top tile again after the title", {212, 0, 25, 20}, kPl, 127, ty},
            {"last top tile, cut short", {237, 0, 13, 20}, kPl, 127, ty},
            {"top right corner", {250, 0, 25, 20}, kPl, 153, ty},
            {"left side", {0, 20, 12, 29}, kPl, 0, 42},
            {"left side repeated", {0, 165, 12, 29}, kPl, 0, 42},
            {"right side", {255, 20, 5, 29}, kPl, 31, 42},
            {"right side below the knob", {255, 49, 20, 29}, kPl, 31, 42},
            {"scroll knob", {260, 20, 8, 18}, kPl, 52, 53},
            {"bottom left", {0, 194, 125, 38}, kPl, 0, 72},
            // the bottom right corner around its texts (PlaylistTexts)
            {"bottom right above the lengths", {125, 194, 150, 10}, kPl, 126, 72},
            {"bottom right beside the lengths", {125, 204, 7, 6}, kPl, 126, 82},
            {"bottom right below the lengths", {125, 210, 150, 7}, kPl, 126, 88},
            {"bottom right beside the minutes", {125, 217, 68, 6}, kPl, 126, 95},
            {"bottom right between the fields", {208, 217, 3, 6}, kPl, 209, 95},
            {"bottom right after the seconds", {221, 217, 54, 6}, kPl, 222, 95},
            {"bottom right below the time", {125, 223, 150, 9}, kPl, 126, 101},
        };
        for (const SpriteExpect& e : expects) {
            EXPECT_TRUE(matches(out, set, e));
        }
    }
}

TEST(PlaylistDrawing, EntriesTakeTheColoursOfPleditTxt) {
    const SkinImageSet set = windowSheets();
    PlaylistLook look;
    look.normal = makeColor(10, 200, 10);
    look.current = makeColor(250, 250, 250);
    look.normalBackground = makeColor(5, 5, 40);
    look.selectedBackground = makeColor(0, 0, 180);
    const PlaylistState list = samplePlaylist();
    ASSERT_EQ(list.playing, 0);
    ASSERT_EQ(list.selected, 2);
    const Raster out = renderPlaylist(set, PlayerState{}, list, look, boxFont);

    // Row i spans y = 20 + 13 i to 32 + 13 i; its text (7 rows high) is centred: rows 3
    // to 9 of the row. "N. " is 3 characters: the title starts at x = 14 + 12.
    const auto rowY = [](int i) { return 20 + 13 * i; };
    for (int i = 0; i < int(list.entries.size()); ++i) {
        SCOPED_TRACE(i);
        const Color background = i == 2 ? look.selectedBackground : look.normalBackground;
        const Color ink = i == 0 ? look.current : look.normal;
        EXPECT_EQ(out.pixel(12, rowY(i)), background);        // left edge, above the text
        EXPECT_EQ(out.pixel(254, rowY(i) + 12), background);  // right edge, below it
        EXPECT_EQ(out.pixel(14, rowY(i) + 3), ink);           // the number's first pixel
        EXPECT_EQ(out.pixel(13, rowY(i) + 3), background);    // the pad before it
        EXPECT_EQ(out.pixel(14, rowY(i) + 2), background);    // the row above the text
        // The time, right-aligned 2 pixels from the area's right edge (x = 254).
        const int timeWidth = 4 * int(playlistEntryTime(list.entries[std::size_t(i)]).size());
        EXPECT_EQ(out.pixel(252, rowY(i) + 5), ink);
        EXPECT_EQ(out.pixel(253, rowY(i) + 5), background);
        EXPECT_EQ(out.pixel(253 - timeWidth, rowY(i) + 5), ink);
        EXPECT_EQ(out.pixel(252 - timeWidth, rowY(i) + 5), background);
    }
    // Below the last entry, the background alone.
    const int below = rowY(int(list.entries.size())) + 4;
    for (int x = 12; x < 255; ++x) {
        EXPECT_EQ(out.pixel(x, below), look.normalBackground) << x;
    }
    // Without a font the rows still show their backgrounds.
    const Raster plain = renderPlaylist(set, PlayerState{}, list, look, TextMasker{});
    EXPECT_EQ(plain.pixel(14, rowY(0) + 3), look.normalBackground);
    EXPECT_EQ(plain.pixel(14, rowY(2) + 3), look.selectedBackground);
}

TEST(PlaylistDrawing, ALongTitleStopsBeforeTheTime) {
    const SkinImageSet set = windowSheets();
    PlaylistState list;
    list.entries = {{std::string(100, 'x'), 65}};
    PlaylistLook look;
    const Raster out = renderPlaylist(set, PlayerState{}, list, look, boxFont);
    // "1:05" is 16 pixels wide from x = 237; the title stops 2 pixels before it.
    EXPECT_EQ(out.pixel(236, 25), look.normalBackground);
    EXPECT_EQ(out.pixel(235, 25), look.normalBackground);
    EXPECT_EQ(out.pixel(234, 25), look.normal);
    EXPECT_EQ(out.pixel(237, 25), look.normal);
    EXPECT_EQ(playlistEntryTime(list.entries[0]), "1:05");
    EXPECT_EQ(playlistEntryText(1, list.entries[0]).substr(0, 4), "1. x");
}

TEST(PlaylistDrawing, ShadedItIsTheShadedBar) {
    const SkinImageSet set = windowSheets();
    for (bool active : {true, false}) {
        PlayerState player;
        player.shade = true;
        player.titleActive = active;
        const Raster out = renderPlaylist(set, player, samplePlaylist(), PlaylistLook{}, boxFont);
        ASSERT_EQ(out.height(), 14);
        // Above and below the playing entry's line, and right of it.
        const int ry = active ? 42 : 57;
        for (const auto& [top, height] : {std::pair{0, 4}, std::pair{10, 4}}) {
            EXPECT_TRUE(matches(out, set, {"left", {0, top, 25, height}, kPl, 72, 42 + top}));
            EXPECT_TRUE(matches(out, set, {"tile", {25, top, 25, height}, kPl, 72, 57 + top}));
            EXPECT_TRUE(matches(out, set, {"tile cut", {200, top, 25, height}, kPl, 72, 57 + top}));
            EXPECT_TRUE(matches(out, set, {"right", {225, top, 50, height}, kPl, 99, ry + top}));
        }
        EXPECT_TRUE(matches(out, set, {"left of the line", {0, 4, 4, 6}, kPl, 72, 46}));
        EXPECT_TRUE(matches(out, set, {"right of the line", {244, 4, 31, 6}, kPl, 118, ry + 4}));
        EXPECT_TRUE(
            writes(out, set, 4, 4, padded(U"1. Plimor - Player preview of the skin (3:30)", 48)));
    }
    // Nothing playing: a line of spaces.
    PlayerState player;
    player.shade = true;
    PlaylistState quiet = samplePlaylist();
    quiet.playing = -1;
    const Raster out = renderPlaylist(set, player, quiet, PlaylistLook{}, boxFont);
    EXPECT_TRUE(writes(out, set, 4, 4, padded(U"", 48)));
    EXPECT_EQ(playlistShadeText(quiet), "");
}

TEST(PlaylistDrawing, TheCornerShowsTheLengthsAndThePlayingTime) {
    const SkinImageSet set = windowSheets();
    const PlaylistState list = samplePlaylist();  // the third selected: 4:14 of 22:51
    struct Case {
        const char* name;
        PlayState play;
        bool visible;
        bool remaining;
        int elapsed;
        std::u32string minutes;
        std::u32string seconds;
    };
    const Case cases[] = {
        {"playing", PlayState::Playing, true, false, 75, U"  1", U"15"},
        {"remaining of 3:30", PlayState::Playing, true, true, 75, U" -2", U"15"},
        {"paused", PlayState::Paused, true, false, 9 * 60 + 5, U"  9", U"05"},
        {"paused, blinked away", PlayState::Paused, false, false, 65, U"   ", U"  "},
        {"stopped", PlayState::Stopped, true, false, 0, U"   ", U"  "},
        {"past the display's end", PlayState::Playing, true, false, 200 * 60, U" 99", U"59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerState player;
        player.playState = c.play;
        player.timeVisible = c.visible;
        player.remainingTime = c.remaining;
        player.elapsedSeconds = c.elapsed;
        const Raster out = renderPlaylist(set, player, list, PlaylistLook{}, boxFont);
        EXPECT_TRUE(writes(out, set, 275 - 143, 232 - 28, padded(U"4:14/22:51", 18)));
        EXPECT_TRUE(writes(out, set, 275 - 82, 232 - 15, c.minutes));
        EXPECT_TRUE(writes(out, set, 275 - 64, 232 - 15, c.seconds));
    }
    // The texts themselves: no selection counts 0:00; an hour on shows the hours.
    PlaylistState long_ = list;
    long_.selected = -1;
    long_.entries.push_back({"Long", 3 * 3600 + 62});
    PlayerState stopped;
    stopped.playState = PlayState::Stopped;
    EXPECT_EQ(playlistTimes(long_, stopped).lengths, "0:00/3:23:53");
    EXPECT_EQ(playlistTimes(long_, stopped).minutes, "");
}

// ---- the mouse on the playlist ----

TEST(PlaylistMouse, AClickOnAnEntrySelectsIt) {
    struct Click {
        int x, y;
        int selected;  // afterwards
    };
    // Rows of 13 pixels from y = 20, between x = 12 and 254; six entries.
    const Click clicks[] = {
        {12, 20, 0},           {254, 32, 0},   {100, 33, 1},   {30, 20 + 13 * 5 + 12, 5},
        {30, 20 + 13 * 6, -1},  // below the entries: none
        {11, 40, -1},           // on the frame: nothing changes
        {255, 40, -1},         {100, 193, -1}, {100, 194, -1},
    };
    PlaylistState list = samplePlaylist();
    int selected = list.selected;
    for (const Click& c : clicks) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const PlaylistElement e = playlistPressAt(list, false, c.x, c.y);
        if (playlistHitTest(false, c.x, c.y) == PlaylistElement::Entry) {
            EXPECT_EQ(e, PlaylistElement::Entry);
            selected = c.selected;
        } else {
            EXPECT_EQ(e, PlaylistElement::None);
        }
        EXPECT_EQ(list.selected, selected);
        EXPECT_EQ(list.pressed, PlaylistElement::None);
        PlayerState player;
        playlistReleaseAt(list, player, c.x, c.y);
        EXPECT_FALSE(player.shade);
    }
    // Rolled up there are no entries to click.
    list.selected = 3;
    EXPECT_EQ(playlistPressAt(list, true, 100, 8), PlaylistElement::None);
    EXPECT_EQ(list.selected, 3);

    // The selection shows on the selection colour.
    const SkinImageSet set = windowSheets();
    PlaylistLook look;
    look.selectedBackground = makeColor(1, 2, 3);
    playlistPressAt(list, false, 100, 20 + 13 * 4 + 1);
    const Raster out = renderPlaylist(set, PlayerState{}, list, look, TextMasker{});
    EXPECT_EQ(out.pixel(12, 20 + 13 * 4), look.selectedBackground);
    EXPECT_EQ(out.pixel(254, 20 + 13 * 5 - 1), look.selectedBackground);
    EXPECT_EQ(out.pixel(12, 20 + 13 * 3), look.normalBackground);
}

TEST(PlaylistMouse, TitleBarButtonsShowPressedWhileHeld) {
    const SkinImageSet set = windowSheets();
    struct Case {
        const char* name;
        bool shade;
        int x, y;
        PlaylistElement element;
        int sx, sy;  // the pressed sprite in pledit.bmp
    };
    const Case cases[] = {
        {"shade", false, 254, 3, PlaylistElement::Shade, 62, 42},
        {"close", false, 272, 11, PlaylistElement::Close, 52, 42},
        {"un-shade, rolled up", true, 258, 7, PlaylistElement::Shade, 150, 42},
        {"close, rolled up", true, 264, 3, PlaylistElement::Close, 52, 42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerState player;
        player.shade = c.shade;
        PlaylistState list = samplePlaylist();
        const Raster before = renderPlaylist(set, player, list, PlaylistLook{}, boxFont);
        EXPECT_EQ(playlistPressAt(list, c.shade, c.x, c.y), c.element);
        EXPECT_EQ(list.pressed, c.element);
        EXPECT_EQ(list.selected, 2);
        const Rect place = playlistElementRect(c.element, c.shade);
        const Raster held = renderPlaylist(set, player, list, PlaylistLook{}, boxFont);
        EXPECT_TRUE(matches(held, set, {"pressed", place, kPl, c.sx, c.sy}));
        // Only the button changes.
        Raster rest = held;
        copyRect(rest, place.x, place.y, before, place.x, place.y, place.width, place.height);
        EXPECT_EQ(rest, before);

        // Released elsewhere: nothing happens; released over the shade button: the windows
        // roll up or down.
        PlaylistState moved = list;
        PlayerState unchanged = player;
        playlistReleaseAt(moved, unchanged, 100, 200);
        EXPECT_EQ(moved.pressed, PlaylistElement::None);
        EXPECT_EQ(unchanged.shade, c.shade);
        playlistReleaseAt(list, player, c.x, c.y);
        EXPECT_EQ(list.pressed, PlaylistElement::None);
        EXPECT_EQ(player.shade, c.element == PlaylistElement::Shade ? !c.shade : c.shade);
        PlayerState unpressed;
        unpressed.titleActive = player.titleActive;
        unpressed.shade = c.shade;
        EXPECT_EQ(renderPlaylist(set, unpressed, list, PlaylistLook{}, boxFont), before);
    }
}

}  // namespace
}  // namespace plimor::test
