// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "document/SkinDocument.h"

#include <utility>

#include "image/Bmp.h"
#include "skin/Catalogue.h"
#include "skin/Pipeline.h"

namespace plimor {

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
    switch (step) {
        case SkinStep::RestoreSettings:
            break;
        case SkinStep::ExtractRegions:
            plimor::extractRegions(images_);
            break;
        case SkinStep::Compose:
            composeSheets(images_);
            break;
        case SkinStep::ApplyMasks:
            applyMasks(images_);
            break;
        case SkinStep::ResetColors:
            editor_.resetColors();
            break;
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

void SkinDocument::loadMain(const std::string& path, const SkinStepRunner& run) {
    // Read first: a file that cannot be read leaves the main image as it was.
    loadMain(loadPictureFile(path), run);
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
