// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Steps made before: those the build made on the built-in images are the steps this code
// makes, and a document that takes its images from them ends with the images it would
// have made itself, whatever it did first.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/MadeSteps.h"
#include "document/SkinDocument.h"
#include "document/steps/BuiltinSteps.h"
#include "skin/ImageSet.h"

namespace plimor {
namespace {

// Compares pipeline results recorded at build time with results computed now. The first test sets
// the recorded states against a fresh MadeSteps::run. The second drives two documents through the
// same actions, one of them given the recorded steps, and expects equal images. The third checks
// that pixels are shared, since equal images alone would not tell a step taken over from one
// computed again.
TEST(MadeSteps, TheBuildsStepsOnTheBuiltinImagesAreThoseThisCodeMakes) {
    const MadeSteps made = MadeSteps::run(SkinImageSet::builtin());
    const MadeSteps& built = builtinMadeSteps();
    // The bound is inclusive because n steps have n + 1 states, the last one after the final step.
    for (std::size_t i = 0; i <= kPipelineSteps.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(built.state(i) == made.state(i));
    }
    // What a step changed is read where the program holds it.
    int changes = 0;
    // The names come from the steps made just now, so a change that the build did not store shows
    // up as an empty file.
    made.forEachChange([&](const std::string& fileName, const Raster&) {
        SCOPED_TRACE(fileName);
        ++changes;
        EXPECT_FALSE(builtinStepFile(fileName).empty());
    });
    EXPECT_GT(changes, 0);
    const std::span<const std::uint8_t> file = builtinStepFile("3-titlebar.bmp");
    const std::uint8_t* pixels = built.state(3).titlebar.raster.bits();
    EXPECT_TRUE(pixels >= file.data() && pixels < file.data() + file.size());
}

TEST(MadeSteps, ADocumentEndsWithTheImagesItWouldHaveMadeItself) {
    struct Case {
        const char* name;
        std::function<void(SkinDocument&)> actions;
    };
    const auto activate = [](SkinDocument& d) { d.activate(d.steps()); };
    // The step is captured by value because the parameter s is gone by the time the returned
    // function runs.
    const auto step = [](SkinStep s) { return [s](SkinDocument& d) { d.runStep(s); }; };
    Raster other(275, 116, 24);
    fillRect(other, 10, 10, 100, 50, makeColor(200, 40, 40));
    const Case cases[] = {
        {"the activation", activate},
        {"the activation twice",
         [&](SkinDocument& d) {
             activate(d);
             activate(d);
         }},
        {"another main picture, then the activation",
         [&](SkinDocument& d) {
             d.images().imgMain.raster = other;
             activate(d);
         }},
        {"a sheet drawn on, then the activation",
         [&](SkinDocument& d) {
             d.images().titlebar.canvas().setPixel(5, 5, makeColor(1, 2, 3));
             activate(d);
         }},
        {"composition and masks without extraction, then extraction",
         [&](SkinDocument& d) {
             // Composition finds the regions still empty here, so sheets composed from extracted
             // regions would be the wrong ones to take.
             step(SkinStep::Compose)(d);
             step(SkinStep::ApplyMasks)(d);
             step(SkinStep::ExtractRegions)(d);
         }},
        {"extraction, then a region drawn on, then composition and masks",
         [&](SkinDocument& d) {
             step(SkinStep::ExtractRegions)(d);
             // Composition copies this pixel into titlebar, at (27, 0) among other places, so
             // sheets recorded without it no longer fit.
             d.images().imgTitle.canvas().setPixel(0, 0, makeColor(9, 9, 9));
             step(SkinStep::Compose)(d);
             step(SkinStep::ApplyMasks)(d);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkinDocument taking;
        // This call is the only difference between the two documents, so unequal images point to
        // the taking of steps.
        taking.takeStepsFrom(&builtinMadeSteps());
        taking.keepGlyphOriginals();
        SkinDocument making;
        making.keepGlyphOriginals();
        c.actions(taking);
        c.actions(making);
        EXPECT_TRUE(taking.images() == making.images());
    }
}

TEST(MadeSteps, TheActivationOnTheBuiltinImagesTakesTheSheetsMadeBefore) {
    SkinDocument document;
    document.takeStepsFrom(&builtinMadeSteps());
    document.keepGlyphOriginals();
    // A copy of the document, as undo keeps one, takes them too.
    SkinDocument copy = document;
    // The copy has to exist before this call; made afterwards, it would already hold the finished
    // sheets and show nothing about taking them itself.
    document.activate(document.steps());
    copy.activate(copy.steps());
    const SkinImageSet& made = builtinMadeSteps().state(kPipelineSteps.size());
    for (SkinImage SkinImageSet::*sheet :
         {&SkinImageSet::titlebar, &SkinImageSet::volume, &SkinImageSet::CButtons}) {
        EXPECT_TRUE((document.images().*sheet).raster.sharesPixelsWith((made.*sheet).raster));
        EXPECT_TRUE((copy.images().*sheet).raster.sharesPixelsWith((made.*sheet).raster));
    }
}

}  // namespace
}  // namespace plimor
