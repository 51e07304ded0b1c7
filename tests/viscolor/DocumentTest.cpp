// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The skin document: its sequences run their steps in the one order, and a copy of it is a
// snapshot that, assigned back, restores that moment exactly.
#include <gtest/gtest.h>

#include <vector>

#include "document/History.h"
#include "document/SkinDocument.h"
#include "skin/Pipeline.h"
#include "tests/common/WallpaperPictures.h"
#include "viscolor/Slots.h"
#include "viscolor/Suggest.h"

namespace plimor {
namespace {

std::vector<SkinStep> recorded(auto&& sequence) {
    std::vector<SkinStep> steps;
    sequence([&](SkinStep step) { steps.push_back(step); });
    return steps;
}

TEST(SkinDocument, SequencesRunTheirStepsInOrder) {
    SkinDocument document;
    document.keepGlyphOriginals();
    using S = SkinStep;
    EXPECT_EQ(recorded([&](const SkinStepRunner& run) { document.activate(run); }),
              (std::vector<S>{S::RestoreSettings, S::ExtractRegions, S::Compose, S::ApplyMasks,
                              S::ResetColors}));
    // A set that does not exist loads nothing, and the sheets are regenerated all the same.
    EXPECT_EQ(recorded([&](const SkinStepRunner& run) {
                  document.chooseTemplateSet("/nonexistent", "none", run);
              }),
              (std::vector<S>{S::Compose, S::ApplyMasks}));
    EXPECT_EQ(recorded([&](const SkinStepRunner& run) {
                  document.chooseMaskSet("/nonexistent", "none", run);
              }),
              (std::vector<S>{S::Compose, S::ApplyMasks}));
    // A main picture once read: the pipeline, then the colour editor's reset.
    EXPECT_EQ(recorded([&](const SkinStepRunner& run) {
                  document.loadMain(Raster::blank(275, 116), run);
              }),
              (std::vector<S>{S::ExtractRegions, S::Compose, S::ApplyMasks, S::ResetColors}));
}

TEST(SkinDocument, ACopyIsASnapshotThatRestoresEverything) {
    SkinDocument document;
    document.keepGlyphOriginals();
    document.activate(document.steps());
    const SkinDocument snapshot = document;

    // Change the images and every part of the editor's state.
    document.editor().setPosition(9);
    document.editor().assign(kSlotTop, makeColor(1, 2, 3));
    document.editor().assign(kSlotTextFore, makeColor(200, 0, 0));
    document.images().imgMain.raster.setPixel(0, 0, makeColor(9, 9, 9));
    document.runStep(SkinStep::ExtractRegions);
    ASSERT_NE(document.images().imgText.raster, snapshot.images().imgText.raster);
    ASSERT_NE(document.editor().random().state(), snapshot.editor().random().state());

    document = snapshot;
    EXPECT_EQ(document.images().imgText.raster, snapshot.images().imgText.raster);
    EXPECT_EQ(document.images().imgMain.raster, snapshot.images().imgMain.raster);
    EXPECT_EQ(document.images().imgTitle.raster, snapshot.images().imgTitle.raster);
    EXPECT_EQ(document.editor().color(kSlotTop), kRed);
    EXPECT_EQ(document.editor().position(), 0);
    EXPECT_EQ(document.editor().random().state(), snapshot.editor().random().state());

    // The restored document works on its own images: the same assignment on it and on a
    // fresh copy of the snapshot gives the same preview, and the snapshot stays as it was.
    SkinDocument again = snapshot;
    document.editor().assign(kSlotBackground, makeColor(5, 6, 7));
    again.editor().assign(kSlotBackground, makeColor(5, 6, 7));
    EXPECT_EQ(document.images().imgVisColorExample.raster,
              again.images().imgVisColorExample.raster);
    EXPECT_NE(snapshot.editor().color(kSlotBackground), makeColor(5, 6, 7));
    EXPECT_EQ(snapshot.editor().originals().TextOriginal,
              document.editor().originals().TextOriginal);
}

TEST(SkinDocument, TheFinishingOptionAndThePlaylistColoursAreOfTheSkin) {
    SkinDocument document;
    document.keepGlyphOriginals();
    document.activate(document.steps());
    EXPECT_FALSE(document.finishing());
    const SkinDocument before = document;

    // The option: a change of the skin, which a snapshot takes back.
    document.setFinishing(true);
    EXPECT_FALSE(sameSkin(document, before));
    restoreSkin(document, before);
    EXPECT_FALSE(document.finishing());
    EXPECT_TRUE(sameSkin(document, before));

    // The playlist's colours follow the text colours until one is given.
    EXPECT_FALSE(document.playlistColorsGiven());
    document.editor().assign(kSlotTextFore, makeColor(250, 250, 120));
    EXPECT_EQ(document.playlistColors().normal, makeColor(250, 250, 120));
    const Color selection = document.playlistColors().selectedBackground;
    document.setPlaylistColor(PlaylistColorRole::Current, makeColor(255, 80, 80));
    EXPECT_TRUE(document.playlistColorsGiven());
    EXPECT_EQ(document.playlistColors().current, makeColor(255, 80, 80));
    // The others keep what they were, and no longer follow the text colours.
    EXPECT_EQ(document.playlistColors().selectedBackground, selection);
    document.editor().assign(kSlotTextFore, kWhite);
    EXPECT_EQ(document.playlistColors().normal, makeColor(250, 250, 120));
    const SkinDocument edited = document;
    restoreSkin(document, before);
    EXPECT_FALSE(document.playlistColorsGiven());
    EXPECT_FALSE(sameSkin(document, edited));
    restoreSkin(document, edited);
    EXPECT_EQ(document.playlistColors().current, makeColor(255, 80, 80));
    document.followTextColors();
    EXPECT_EQ(document.playlistColors().normal, kWhite);
}

TEST(SkinDocument, SuggestingGivesTheSlotsAndThePlaylistColours) {
    SkinDocument document;
    document.keepGlyphOriginals();
    document.activate(document.steps());
    const Raster picture = test::photoPicture();
    document.loadMain(picture, true, document.steps());
    EXPECT_TRUE(document.finishing());
    document.suggestColors();
    const SuggestedColors want = suggestColors(picture);
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        EXPECT_EQ(document.editor().color(slot), want.slotColors[std::size_t(slot - 1)]) << slot;
    }
    EXPECT_FALSE(document.playlistColorsGiven());
    EXPECT_EQ(document.playlistColors(), want.playlist);
    // Suggesting again takes back colours given before.
    document.setPlaylistColor(PlaylistColorRole::Normal, makeColor(1, 2, 3));
    document.suggestColors();
    EXPECT_EQ(document.playlistColors(), want.playlist);
    // A bitmap of the player's size, loaded as it is, is not finished.
    document.loadMain(picture, document.steps());
    EXPECT_FALSE(document.finishing());
}

}  // namespace
}  // namespace plimor
