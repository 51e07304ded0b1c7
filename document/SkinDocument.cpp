// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "document/SkinDocument.h"

#include <utility>

#include "image/Bmp.h"
#include "skin/Catalogue.h"
#include "skin/CompleteSkin.h"
#include "skin/Pipeline.h"
#include "viscolor/Suggest.h"

namespace plimor {

SkinDocument::SkinDocument() = default;

SkinDocument::SkinDocument(const SkinDocument& other)
    : images_(other.images_), finishing_(other.finishing_), playlist_(other.playlist_) {
    editor_.setState(other.editor_.state());
}

SkinDocument& SkinDocument::operator=(const SkinDocument& other) {
    if (this != &other) {
        images_ = other.images_;
        editor_.setState(other.editor_.state());
        finishing_ = other.finishing_;
        playlist_ = other.playlist_;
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
    const bool finish = finishesByDefault(picture.width(), picture.height());
    loadMain(std::move(picture), finish, run);
}

void SkinDocument::loadMain(Raster picture, bool finish, const SkinStepRunner& run) {
    images_.imgMain.raster = std::move(picture);
    finishing_ = finish;
    runAll(kMainLoadedSteps, run);
}

void SkinDocument::chooseTemplateSet(const std::string& folder, const std::string& setName,
                                     const SkinStepRunner& run) {
    loadTemplateSet(images_, folder, setName);
    runAll(kSetLoadedSteps, run);
}

void SkinDocument::chooseMaskSet(const std::string& folder, const std::string& setName,
                                 const SkinStepRunner& run) {
    loadMaskSet(images_, folder, setName);
    runAll(kSetLoadedSteps, run);
}

void SkinDocument::loadColorFile(const std::string& path) {
    editor_.loadColorFile(path);
}

void SkinDocument::suggestColors() {
    const SuggestedColors suggested = plimor::suggestColors(images_.imgMain.raster);
    assignSlotColors(suggested.slotColors, editor_.assigner());
    // The playlist's colours are those of the suggested text colours.
    playlist_.reset();
}

FinishColors SkinDocument::finishColors() const {
    FinishColors c;
    c.visBackground = editor_.color(kSlotBackground);
    c.visGrid = editor_.color(kSlotGrid);
    c.textBackground = editor_.color(kSlotTextBack);
    c.textForeground = editor_.color(kSlotTextFore);
    c.numbersBackground = editor_.color(kSlotNumbersBack);
    c.numbersForeground = editor_.color(kSlotNumbersFore);
    c.visTop = editor_.color(kSlotTop);
    c.visBottom = editor_.color(kSlotBottom);
    return c;
}

SkinImageSet SkinDocument::skinImages() const {
    return finishing_ ? finishedSkinImages(images_, finishColors()) : completeSkinImages(images_);
}

PlaylistColors SkinDocument::playlistColors() const {
    return playlist_
               ? *playlist_
               : playlistColorsFromText(editor_.color(kSlotTextFore), editor_.color(kSlotTextBack));
}

void SkinDocument::setPlaylistColor(PlaylistColorRole role, Color color) {
    PlaylistColors colors = playlistColors();
    plimor::setPlaylistColor(colors, role, color);
    playlist_ = colors;
}

void SkinDocument::setPlaylistColors(const PlaylistColors& colors) {
    playlist_ = colors;
}

}  // namespace plimor
