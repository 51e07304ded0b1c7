// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "document/SkinDocument.h"

#include <utility>

#include "document/MadeSteps.h"
#include "skin/Catalogue.h"
#include "skin/CompleteSkin.h"
#include "skin/Pipeline.h"
#include "viscolor/Suggest.h"

namespace plimor {

// Runs the steps that turn a main picture into a skin's sheets and holds the document state around
// them. Loading a picture or a set changes the images first and then sends a fixed sequence of
// steps through the caller's runner; runStep carries out one step on the document, from a record
// of earlier results when one fits. The document's images stay unfinished, and skinImages makes
// the completed or finished copy on request.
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
        // Neither step can act on images alone: one concerns stored settings, the other the colour
        // editor.
        case SkinStep::ResetColors:
            break;
    }
}

void regenerate(SkinImageSet& images) {
    for (const SkinStep step : kPipelineSteps) {
        runPipelineStep(images, step);
    }
}

SkinDocument::SkinDocument() = default;

SkinDocument::SkinDocument(const SkinDocument& other)
    : images_(other.images_),
      opened_(other.opened_),
      windowsFromSkin_(other.windowsFromSkin_),
      finishing_(other.finishing_),
      playlist_(other.playlist_),
      madeSteps_(other.madeSteps_) {
    // editor_ is missing from the list above on purpose: its default initialiser builds it over
    // this document's own images_, and only the state is taken from the other. images_ is declared
    // before it and so is already copied.
    editor_.setState(other.editor_.state());
}

SkinDocument& SkinDocument::operator=(const SkinDocument& other) {
    if (this != &other) {
        images_ = other.images_;
        editor_.setState(other.editor_.state());
        // The opened skin is shared between copies, which is sound because it is held as const and
        // openSkin replaces the pointer, not the contents.
        opened_ = other.opened_;
        windowsFromSkin_ = other.windowsFromSkin_;
        finishing_ = other.finishing_;
        playlist_ = other.playlist_;
        madeSteps_ = other.madeSteps_;
    }
    return *this;
}

void SkinDocument::keepGlyphOriginals() {
    editor_.keepGlyphOriginals();
}

void SkinDocument::runStep(SkinStep step) {
    // Handled first because a reset works on the editor, which a record of image steps knows
    // nothing of. For the other steps, take replaces images_ on a match, and otherwise the step
    // does its work.
    if (step == SkinStep::ResetColors) {
        editor_.resetColors();
    } else if (madeSteps_ == nullptr || !madeSteps_->take(step, images_)) {
        runPipelineStep(images_, step);  // RestoreSettings: no stored settings here
    }
}

SkinStepRunner SkinDocument::steps() {
    // The runner holds a pointer to this document, so it must not be used after the document is
    // gone, and a copy of the document needs a runner of its own.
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
    // The size is read before the picture is moved away in the next call.
    const bool finish = finishesByDefault(picture.width(), picture.height());
    loadMain(std::move(picture), finish, run);
}

void SkinDocument::loadMain(Raster picture, bool finish, const SkinStepRunner& run) {
    images_.imgMain.raster = std::move(picture);
    // The flags are set before the steps, since the runner is the caller's and may look at the
    // document. opened_ stays, so saving still starts from the opened skin's files.
    windowsFromSkin_ = false;
    finishing_ = finish;
    runAll(kMainLoadedSteps, run);
}

void SkinDocument::chooseTemplateSet(const std::string& folder, const std::string& setName,
                                     const SkinStepRunner& run) {
    loadTemplateSet(images_, folder, setName);
    // Set only once the files are loaded, so a load that throws leaves the windows' sheets counted
    // as the skin's.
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

void SkinDocument::suggestColors() {
    const SuggestedColors suggested = plimor::suggestColors(images_.imgMain.raster);
    // Each colour goes through the editor's assigner, so the glyph sheets follow.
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
    if (!finishing_) {
        return completeSkinImages(images_);
    }
    // The finishing around the pipeline: the finished picture, the sheets and the other
    // windows' sheets made from it, then the sheets finished.
    const FinishColors colors = finishColors();
    SkinImageSet finished = finishingPicture(images_, colors);
    // The order matters: the sheets are made from the finished picture, and finishSheets comes
    // last because composing again would overwrite its work. All of it happens on the copy.
    regenerate(finished);
    composeCompleteSkin(finished);
    finishSheets(finished, colors);
    return finished;
}

PlaylistColors SkinDocument::playlistColors() const {
    if (playlist_) {
        return *playlist_;
    }
    if (const std::optional<PlaylistColors> opened = openedPlaylistColors()) {
        return *opened;
    }
    return playlistColorsFromText(editor_.color(kSlotTextFore), editor_.color(kSlotTextBack));
}

void SkinDocument::setPlaylistColor(PlaylistColorRole role, Color color) {
    // Reads all four colours first, wherever they come from now, so that the three not edited keep
    // their values once playlist_ is set.
    PlaylistColors colors = playlistColors();
    plimor::setPlaylistColor(colors, role, color);
    playlist_ = colors;
}

void SkinDocument::setPlaylistColors(const PlaylistColors& colors) {
    playlist_ = colors;
}

}  // namespace plimor
