// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The equaliser and the playlist stacked under the main window, and text drawn from a
// coverage mask.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/PlayerWindows.h"
#include "player/Visualisation.h"
#include "skin/CompleteSkin.h"
#include "tests/preview/SpriteExpect.h"
#include "tests/preview/WindowSheets.h"

namespace plimor::test {
namespace {

TEST(TextMaskDrawing, CoverageBlendsTheColourOverWhatLiesBelowWithinTheClip) {
    Raster target(6, 2, 24);
    fillRect(target, 0, 0, 6, 2, makeColor(0, 100, 200));
    TextMask mask;
    // The mask is one row of four pixels and is drawn at (0, 1). The clip is three columns wide,
    // so the fourth pixel is cut off in spite of its full coverage.
    mask.width = 4;
    mask.height = 1;
    mask.coverage = {0, 128, 255, 255};
    drawTextMask(target, Rect{0, 0, 3, 2}, 0, 1, mask, makeColor(255, 0, 100));
    EXPECT_EQ(target.pixel(0, 1), makeColor(0, 100, 200));   // no coverage
    // Coverage counts up to 255, so 128 is slightly more than half. Green is 100 * 127 / 255 =
    // 49.8, which rounds to 50, and blue is (200 * 127 + 100 * 128) / 255 = 149.8, which rounds to
    // 150.
    EXPECT_EQ(target.pixel(1, 1), makeColor(128, 50, 150));  // half way
    EXPECT_EQ(target.pixel(2, 1), makeColor(255, 0, 100));   // full
    EXPECT_EQ(target.pixel(3, 1), makeColor(0, 100, 200));   // outside the clip
    EXPECT_EQ(target.pixel(2, 0), makeColor(0, 100, 200));   // above the mask
    // A mask that lies about its size draws nothing; one off the image is clipped.
    mask.coverage.pop_back();
    // Three coverage values do not fill a mask of 4 by 1. The pixel looked at has full coverage,
    // so it would be white if the part that is there had been drawn.
    drawTextMask(target, Rect{0, 0, 6, 2}, 0, 0, mask, kWhite);
    EXPECT_EQ(target.pixel(2, 0), makeColor(0, 100, 200));
    mask.coverage.push_back(255);
    // The clip is larger than the image here, so the image's own edges have to limit the drawing.
    // The mask's single row falls at y = -1, and row 0 stays as it was.
    drawTextMask(target, Rect{-10, -10, 100, 100}, 4, -1, mask, kWhite);
    EXPECT_EQ(target.pixel(5, 0), makeColor(0, 100, 200));
}

TEST(PlayerStack, TheWindowsLieUnderEachOtherInEitherMode) {
    const SkinImageSet set = windowSheets();
    const PlaylistState list = samplePlaylist();
    const EqualizerState eq;
    for (bool shade : {false, true}) {
        for (bool active : {true, false}) {
            SCOPED_TRACE(testing::Message() << "shade " << shade << ", active " << active);
            PlayerState player;
            player.shade = shade;
            player.titleActive = active;
            // The look refers to the set by pointer, so the set must outlive it.
            StackLook look{&set, PlaylistLook{}, boxFont};
            const Raster stack = renderPlayerStack(set, player, eq, list, look);
            const int mainHeight = shade ? 14 : 116;
            const int eqHeight = shade ? 14 : 116;
            const int plHeight = shade ? 14 : 232;
            ASSERT_EQ(stack.width(), 275);
            ASSERT_EQ(stack.height(), mainHeight + eqHeight + plHeight);
            EXPECT_EQ(stackTop(StackWindow::Equalizer, shade), mainHeight);
            EXPECT_EQ(stackTop(StackWindow::Playlist, shade), mainHeight + eqHeight);
            // Each window is also rendered alone, from the same state and in the order of the
            // stack. Every slice of the stack must equal its window pixel for pixel, which also
            // shows that no window draws into its neighbour.
            const Raster parts[] = {renderPlayer(set, player), renderEqualizer(set, player, eq),
                                    renderPlaylist(set, player, list, look.playlist, boxFont)};
            int top = 0;
            for (const Raster& part : parts) {
                Raster cut(part.width(), part.height(), 24);
                copyRect(cut, 0, 0, stack, 0, top, part.width(), part.height());
                EXPECT_EQ(cut, part) << "at " << top;
                top += part.height();
            }
        }
    }
    // The rows tested lie on both sides of the borders. Unrolled, the windows start at 0, 116 and
    // 232 and end at 116 + 116 + 232 = 464; rolled up, they start at 0, 14 and 28 and end at 42. A
    // window's first row belongs to it, and the row after the last belongs to none.
    EXPECT_EQ(stackWindowAt(false, 115), StackWindow::Main);
    EXPECT_EQ(stackWindowAt(false, 116), StackWindow::Equalizer);
    EXPECT_EQ(stackWindowAt(false, 232), StackWindow::Playlist);
    EXPECT_EQ(stackWindowAt(false, 463), StackWindow::Playlist);
    EXPECT_EQ(stackWindowAt(false, 464), StackWindow::None);
    EXPECT_EQ(stackWindowAt(true, 13), StackWindow::Main);
    EXPECT_EQ(stackWindowAt(true, 14), StackWindow::Equalizer);
    EXPECT_EQ(stackWindowAt(true, 28), StackWindow::Playlist);
    EXPECT_EQ(stackWindowAt(true, 42), StackWindow::None);
    EXPECT_EQ(stackWindowAt(true, -1), StackWindow::None);
}

TEST(PlayerStack, TheEqualiserAndPlaylistButtonsShowAndHideTheirWindows) {
    const SkinImageSet set = windowSheets();
    const PlaylistState list = samplePlaylist();
    const EqualizerState eq;
    StackLook look{&set, PlaylistLook{}, boxFont};
    for (bool shade : {false, true}) {
        PlayerState player;
        player.shade = shade;
        // The steps below switch the windows off one by one, so they make sense only if both are
        // on at first.
        ASSERT_TRUE(player.equalizerOn && player.playlistOn);  // as the player starts
        const int mainHeight = shade ? 14 : 116;
        const int plHeight = shade ? 14 : 232;
        // A click on the equaliser's button hides it; the playlist moves up under the main
        // window.
        pressAt(player, 225, 62);
        releaseAt(player, 225, 62);
        if (shade) {
            player.equalizerOn = false;  // the rolled-up window has no such button
        }
        EXPECT_FALSE(player.equalizerOn);
        const Raster stack = renderPlayerStack(set, player, eq, list, look);
        ASSERT_EQ(stack.height(), mainHeight + plHeight);
        // Given the player and not just the shade flag, stackTop takes hidden windows into
        // account: the playlist now starts where the equaliser did.
        EXPECT_EQ(stackTop(StackWindow::Playlist, player), mainHeight);
        EXPECT_EQ(stackWindowAt(player, mainHeight), StackWindow::Playlist);
        Raster cut(275, plHeight, 24);
        copyRect(cut, 0, 0, stack, 0, mainHeight, 275, plHeight);
        EXPECT_EQ(cut, renderPlaylist(set, player, list, look.playlist, boxFont));
        // With the playlist hidden too, only the main window is left.
        player.playlistOn = false;
        EXPECT_EQ(renderPlayerStack(set, player, eq, list, look).height(), mainHeight);
        EXPECT_EQ(stackWindowAt(player, mainHeight), StackWindow::None);
        // The equaliser alone lies under the main window.
        player.equalizerOn = true;
        EXPECT_EQ(stackWindowAt(player, mainHeight), StackWindow::Equalizer);
        // The playlist is still hidden at this point, so the height is that of the main window and
        // the equaliser.
        EXPECT_EQ(stackHeight(player), mainHeight + (shade ? 14 : 116));
    }
}

TEST(PlayerStack, TheRolledUpMainWindowShowsTheSmallVisualiser) {
    // The colour file's lines: 0 the background, 17, 14, 11, 8, 4 the bars from the foot up.
    VisPalette lines{};
    // White marks the lines that the small visualiser should not use: if it read a wrong one, a
    // white pixel would fail the comparisons below.
    lines.fill(kWhite);
    lines[0] = makeColor(1, 2, 3);
    const int barLines[] = {17, 14, 11, 8, 4};
    for (int i = 0; i < 5; ++i) {
        lines[std::size_t(barLines[i])] = makeColor(10 * (i + 1), 0, 0);
    }
    // One height for each of the 38 columns, counted in rows from the foot.
    std::vector<int> heights(38, 0);
    heights[0] = 5;
    heights[1] = 2;
    heights[37] = 9;  // more than the five rows: all five
    const Raster vis = drawSmallVisualiser(lines, heights);
    ASSERT_EQ(vis.width(), 38);
    ASSERT_EQ(vis.height(), 5);
    for (int row = 0; row < 5; ++row) {
        // Bars grow upwards while y grows downwards, so row 0 of a bar is y = 4. The colour
        // depends on the row and not on the bar's height: a bar of 2 has the same two lowest
        // colours as a bar of 5, with the background above.
        EXPECT_EQ(vis.pixel(0, 4 - row), makeColor(10 * (row + 1), 0, 0)) << row;
        EXPECT_EQ(vis.pixel(37, 4 - row), makeColor(10 * (row + 1), 0, 0)) << row;
        EXPECT_EQ(vis.pixel(1, 4 - row), row < 2 ? makeColor(10 * (row + 1), 0, 0) : lines[0]);
        EXPECT_EQ(vis.pixel(2, 4 - row), lines[0]);
    }

    const SkinImageSet set = windowSheets();
    PlayerState player;
    player.shade = true;
    const Raster without = renderPlayer(set, player);
    // The state keeps only a pointer, so the picture has to exist for as long as the state is
    // rendered.
    player.shadeVisualisation = &vis;
    const Raster with = renderPlayer(set, player);
    Raster cut(38, 5, 24);
    copyRect(cut, 0, 0, with, 79, 5, 38, 5);
    EXPECT_EQ(cut, vis);
    // Nothing else changes.
    Raster rest = with;
    // Putting the old area back over the new one must give the first image again, so any change
    // outside the 38 by 5 pixels at (79, 5) would be found.
    copyRect(rest, 79, 5, without, 79, 5, 38, 5);
    EXPECT_EQ(rest, without);
}

TEST(PlayerStack, TheMainWindowsBalanceComesFromTheBalanceSheet) {
    // The main window's images without a balance sheet, the complete skin's with one.
    const SkinImageSet sheets = windowSheets();
    // A copy that differs in one sheet alone, so a difference in the slider's source can come only
    // from the missing balance sheet.
    SkinImageSet images = sheets;
    images.balance.raster = Raster();
    struct Case {
        const char* name;
        int balance;
        bool pressed;
        int frame;
        int knobX;
    };
    const Case cases[] = {
        {"centre", 0, false, 0, 12},
        {"left", -100, false, 27, 0},
        {"right", 100, false, 27, 24},
        {"half right, held", 50, true, 14, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerState player;
        player.balance = c.balance;
        player.pressed = c.pressed ? PlayerElement::Balance : PlayerElement::None;
        const int knobSx = c.pressed ? 0 : 15;
        // The comparison reads its sources from the full set even when the window was rendered
        // from the reduced one. That works because the volume sheet is the same in both, and the
        // member passed in says which sheet must have been used.
        const auto check = [&](const Raster& out, ImageMember from) {
            EXPECT_TRUE(
                matches(out, sheets,
                        {"frame left of the knob", {177, 57, c.knobX, 13}, from, 9, 15 * c.frame}));
            EXPECT_TRUE(matches(out, sheets,
                                {"frame above the knob", {177, 57, 38, 1}, from, 9, 15 * c.frame}));
            // The rest is 38 - 14 - knobX = 24 - knobX wide. At full right it is zero, as is the
            // part left of the knob at full left.
            EXPECT_TRUE(matches(out, sheets,
                                {"frame right of the knob",
                                 {177 + c.knobX + 14, 57, 24 - c.knobX, 13},
                                 from,
                                 9 + c.knobX + 14,
                                 15 * c.frame}));
            EXPECT_TRUE(
                matches(out, sheets, {"knob", {177 + c.knobX, 58, 14, 11}, from, knobSx, 422}));
        };
        // A set with a balance sheet draws from it; one without, from its volume sheet.
        check(renderPlayer(sheets, player), kBal);
        check(renderPlayer(images, player), &SkinImageSet::volume);
        // A sheet handed over explicitly takes the place of the fallback to the volume sheet.
        check(renderPlayer(images, player, sheets.balance.raster), kBal);
        // The stack takes the complete skin's balance sheet for the main window.
        const StackLook look{&sheets, PlaylistLook{}, boxFont};
        // The main window is drawn from the reduced set, while the look points to the full one.
        // The balance must come from the look's set.
        const Raster stack = renderPlayerStack(images, player, flat(), samplePlaylist(), look);
        Raster main(275, 116, 24);
        copyRect(main, 0, 0, stack, 0, 0, 275, 116);
        check(main, kBal);
    }
    // Comparing addresses shows that balanceSheet returns a reference into the set and not a copy,
    // so the set must outlive whatever uses the result.
    EXPECT_EQ(&balanceSheet(images), &images.volume.raster);
    EXPECT_EQ(&balanceSheet(sheets), &sheets.balance.raster);
}

TEST(PlayerStack, TheDefaultSkinsWindowsComeFromItsCompleteSheets) {
    const SkinImageSet complete = completeSkinImages(SkinImageSet::builtin());
    // With empty sheets the comparisons below would say little, so the test stops here if the
    // completed set lacks either.
    ASSERT_FALSE(complete.eqmain.empty());
    ASSERT_FALSE(complete.pledit.empty());
    PlayerState player;
    const Raster eq = renderEqualizer(complete, player, flat());
    EXPECT_TRUE(matches(eq, complete, {"title", {0, 0, 264, 3}, kEq, 0, 134}));
    // No font is given, since just the playlist's top left corner is compared.
    const Raster pl = renderPlaylist(complete, player, samplePlaylist(), PlaylistLook{}, {});
    EXPECT_TRUE(matches(pl, complete, {"corner", {0, 0, 25, 20}, kPl, 0, 0}));
}

}  // namespace
}  // namespace plimor::test
