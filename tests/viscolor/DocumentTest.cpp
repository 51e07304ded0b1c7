// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The skin document: its sequences run their steps in the one order, and a copy of it is a
// snapshot that, assigned back, restores that moment exactly.
#include <gtest/gtest.h>

#include <vector>

#include "document/SkinDocument.h"
#include "skin/Pipeline.h"
#include "viscolor/Slots.h"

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

}  // namespace
}  // namespace plimor
