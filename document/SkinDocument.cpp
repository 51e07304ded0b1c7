// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "document/SkinDocument.h"

#include <utility>

#include "skin/Catalogue.h"
#include "skin/Pipeline.h"

namespace plimor {

namespace {

// A step of the pipeline on the images.
void runPipelineStep(SkinImageSet& images, SkinStep step) {
    switch (step) {
        case SkinStep::ExtractRegions:
            extractRegions(images);
            break;
        case SkinStep::Compose:
            composeSheets(images);
            break;
        case SkinStep::ApplyMasks:
            applyMasks(images);
            break;
        case SkinStep::RestoreSettings:
        case SkinStep::ResetColors:
            break;
    }
}

}  // namespace

void regenerate(SkinImageSet& images) {
    for (const SkinStep step : kPipelineSteps) {
        runPipelineStep(images, step);
    }
}

SkinDocument::SkinDocument() = default;

SkinDocument::SkinDocument(const SkinDocument& other)
    : images_(other.images_), opened_(other.opened_), windowsFromSkin_(other.windowsFromSkin_) {
    editor_.setState(other.editor_.state());
}

SkinDocument& SkinDocument::operator=(const SkinDocument& other) {
    if (this != &other) {
        images_ = other.images_;
        editor_.setState(other.editor_.state());
        opened_ = other.opened_;
        windowsFromSkin_ = other.windowsFromSkin_;
    }
    return *this;
}

void SkinDocument::keepGlyphOriginals() {
    editor_.keepGlyphOriginals();
}

void SkinDocument::runStep(SkinStep step) {
    if (step == SkinStep::ResetColors) {
        editor_.resetColors();
    } else {
        runPipelineStep(images_, step);  // RestoreSettings: no stored settings here
    }
}

SkinStepRunner SkinDocument::steps() {
    return [this](SkinStep step) { runStep(step); };
}

void SkinDocument::runAll(std::span<const SkinStep> sequence, const SkinStepRunner& run) {
    for (const SkinStep step : sequence) {
        run(step);
    }
}

void SkinDocument::activate(const SkinStepRunner& run) {
    runAll(kActivationSteps, run);
}

void SkinDocument::loadMain(Raster picture, const SkinStepRunner& run) {
    images_.imgMain.raster = std::move(picture);
    windowsFromSkin_ = false;
    runAll(kMainLoadedSteps, run);
}

void SkinDocument::chooseTemplateSet(const std::string& folder, const std::string& setName,
                                     const SkinStepRunner& run) {
    loadTemplateSet(images_, folder, setName);
    windowsFromSkin_ = false;
    runAll(kSetLoadedSteps, run);
}

void SkinDocument::chooseMaskSet(const std::string& folder, const std::string& setName,
                                 const SkinStepRunner& run) {
    loadMaskSet(images_, folder, setName);
    windowsFromSkin_ = false;
    runAll(kSetLoadedSteps, run);
}

void SkinDocument::loadColorFile(const std::string& path) {
    editor_.loadColorFile(path);
}

}  // namespace plimor
