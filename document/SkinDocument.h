// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>

#include <optional>

#include "image/Color.h"
#include "skin/Finish.h"
#include "skin/ImageSet.h"
#include "skin/PleditText.h"
#include "viscolor/Editor.h"

namespace plimor {

// One step of the sequences that prepare the skin.
enum class SkinStep {
    RestoreSettings,  // the stored folders and sets (only the window has any)
    ExtractRegions,   // cut the regions out of imgMain
    Compose,          // compose the sheets (the window's btnMakeClick)
    ApplyMasks,       // lay the masks (the window's btnApplyMasksClick)
    ResetColors,      // reset the colour editor from the images
};

// The sequences, each the one order of its steps for the window and the batch tool.
// Activation runs once, when the window first becomes active.
inline constexpr std::array<SkinStep, 5> kActivationSteps{
    SkinStep::RestoreSettings, SkinStep::ExtractRegions, SkinStep::Compose, SkinStep::ApplyMasks,
    SkinStep::ResetColors};
// After a main bitmap has been loaded.
inline constexpr std::array<SkinStep, 4> kMainLoadedSteps{
    SkinStep::ExtractRegions, SkinStep::Compose, SkinStep::ApplyMasks, SkinStep::ResetColors};
// After a template set or a mask set has been loaded.
inline constexpr std::array<SkinStep, 2> kSetLoadedSteps{SkinStep::Compose, SkinStep::ApplyMasks};

// Runs one step. The window runs each through its handler of that name (which also shows
// the wait cursor, refreshes its controls); the batch tool through SkinDocument::runStep.
using SkinStepRunner = std::function<void(SkinStep)>;

// The skin being made: every image, and the colour editor over them (the ten slot
// colours, the track bar's position, the preview's random source and the untouched glyph
// copies), the playlist's colours and whether the skin is finished (skin/Finish.h). The
// window and the batch tool each own one and drive it through the same sequences.
//
// A document is a value: a copy holds its own images and editor state, and assigning one
// document to another takes over the images and the editor's state whole, running no
// handler. Keeping a copy and assigning it back later restores that moment exactly (the
// random source included, so the preview draws the same bars again).
class SkinDocument {
  public:
    // The built-in images, the slots at their layout colours. Nothing runs; take the glyph
    // copies with keepGlyphOriginals before any colour is assigned.
    SkinDocument();
    SkinDocument(const SkinDocument& other);
    SkinDocument& operator=(const SkinDocument& other);

    SkinImageSet& images() noexcept { return images_; }
    const SkinImageSet& images() const noexcept { return images_; }
    ColorEditorCore& editor() noexcept { return editor_; }
    const ColorEditorCore& editor() const noexcept { return editor_; }

    // The show event: the untouched glyph copies.
    void keepGlyphOriginals();

    // One step, on this document alone; RestoreSettings does nothing (no stored settings).
    void runStep(SkinStep step);
    // A runner of runStep for the sequences below.
    SkinStepRunner steps();

    // The activation sequence.
    void activate(const SkinStepRunner& run);
    // "Load main" once the file is chosen: reads it (a failure leaves everything as it was),
    // makes it imgMain, then the steps after a main bitmap. The skin is finished when the
    // bitmap is not 275 x 116 (finishesByDefault).
    void loadMain(const std::string& path, const SkinStepRunner& run);
    // The same with a picture already read and fitted by the caller, finished or not as
    // `finish` says: finishesByDefault of the picture's size before it was fitted.
    void loadMain(Raster picture, bool finish, const SkinStepRunner& run);
    // The same, finished when the picture is not 275 x 116.
    void loadMain(Raster picture, const SkinStepRunner& run);
    // Picking a template set or a mask set in its list: loads the set's files over the
    // images they replace (skin/Catalogue.h), then the steps after a set.
    void chooseTemplateSet(const std::string& folder, const std::string& setName,
                           const SkinStepRunner& run);
    void chooseMaskSet(const std::string& folder, const std::string& setName,
                       const SkinStepRunner& run);
    // "Load color" once the file is chosen: its four colours assigned to their slots.
    void loadColorFile(const std::string& path);

    // "Suggest colours": the ten slots, each assigned through the editor (its handler
    // runs), all from the main picture (suggestColors); the playlist's colours follow the
    // suggested text colours again.
    void suggestColors();

    // ---- Finishing --------------------------------------------------------------------

    // Whether the skin's files are the finished skin. On after a picture that was fitted,
    // off after a 275 x 116 bitmap and at the start; the option beside the picture sets it.
    bool finishing() const noexcept { return finishing_; }
    void setFinishing(bool on) noexcept { finishing_ = on; }

    // The colours the finishing draws in: the editor's slots.
    FinishColors finishColors() const;

    // The images the skin's files and the player are made from: a copy with the complete
    // skin's sheets composed (completeSkinImages), or, with the option on, the finished
    // skin (finishedSkinImages). The images of the pipeline stay as they are.
    SkinImageSet skinImages() const;

    // ---- The playlist's colours --------------------------------------------------------

    // The colours pledit.txt is written with: those given (by "Suggest colours" or by
    // editing one), or, until one is, those of the text colours (playlistColorsFromText of
    // Clr4 and Clr3), which follow every change of those slots.
    PlaylistColors playlistColors() const;
    bool playlistColorsGiven() const noexcept { return playlist_.has_value(); }
    // One colour edited: the four are given from then on, the others as they stood.
    void setPlaylistColor(PlaylistColorRole role, Color color);
    void setPlaylistColors(const PlaylistColors& colors);
    // Back to following the text colours.
    void followTextColors() noexcept { playlist_.reset(); }

  private:
    static void runAll(std::span<const SkinStep> sequence, const SkinStepRunner& run);

    SkinImageSet images_ = SkinImageSet::builtin();
    ColorEditorCore editor_{images_};
    bool finishing_ = false;
    std::optional<PlaylistColors> playlist_;
};

}  // namespace plimor
