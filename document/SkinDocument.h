// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <string>

#include "image/Color.h"
#include "skin/ImageSet.h"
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

namespace detail {
template <std::size_t... N>
consteval auto joinSteps(const std::array<SkinStep, N>&... parts) {
    std::array<SkinStep, (N + ...)> steps{};
    std::size_t n = 0;
    ((std::copy(parts.begin(), parts.end(), steps.begin() + n), n += parts.size()), ...);
    return steps;
}
}  // namespace detail

// The skin pipeline, the one order of the steps that make the sheets: cut the regions out
// of the main image, compose the sheets, lay the masks. Every sequence below runs it, or
// its tail, in this order.
inline constexpr std::array<SkinStep, 3> kPipelineSteps{SkinStep::ExtractRegions, SkinStep::Compose,
                                                        SkinStep::ApplyMasks};

// The sequences for the window and the batch tool. Activation runs once, when the window
// first becomes active: the stored settings, the pipeline, the colour editor's reset.
inline constexpr auto kActivationSteps = detail::joinSteps(
    std::array{SkinStep::RestoreSettings}, kPipelineSteps, std::array{SkinStep::ResetColors});
// After a main bitmap has been loaded: the pipeline, the colour editor's reset.
inline constexpr auto kMainLoadedSteps =
    detail::joinSteps(kPipelineSteps, std::array{SkinStep::ResetColors});
// After a template set or a mask set has been loaded: the pipeline from composition on.
inline constexpr std::span<const SkinStep> kSetLoadedSteps = std::span(kPipelineSteps).subspan<1>();

// Runs one step. The window runs each through its handler of that name (which also shows
// the wait cursor, refreshes its controls); the batch tool through SkinDocument::runStep.
using SkinStepRunner = std::function<void(SkinStep)>;

// The skin being made: every image, and the colour editor over them (the ten slot
// colours, the track bar's position, the preview's random source and the untouched glyph
// copies). The window and the batch tool each own one and drive it through the same
// sequences.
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
    // "Load main" once the picture is read (app/picture) and fitted: it becomes imgMain,
    // then the steps after a main bitmap.
    void loadMain(Raster picture, const SkinStepRunner& run);
    // Picking a template set or a mask set in its list: loads the set's files over the
    // images they replace (skin/Catalogue.h), then the steps after a set.
    void chooseTemplateSet(const std::string& folder, const std::string& setName,
                           const SkinStepRunner& run);
    void chooseMaskSet(const std::string& folder, const std::string& setName,
                       const SkinStepRunner& run);
    // "Load color" once the file is chosen: its four colours assigned to their slots.
    void loadColorFile(const std::string& path);

  private:
    static void runAll(std::span<const SkinStep> sequence, const SkinStepRunner& run);

    SkinImageSet images_ = SkinImageSet::builtin();
    ColorEditorCore editor_{images_};
};

// The pipeline (kPipelineSteps) on a set of images alone, with no colour editor: what a
// new main image sets off in the sheets.
void regenerate(SkinImageSet& images);

}  // namespace plimor
