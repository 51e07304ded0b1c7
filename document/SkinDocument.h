// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <string>

#include <memory>
#include <optional>
#include <vector>

#include "image/Color.h"
#include "image/Work.h"
#include "player/Visualisation.h"
#include "skin/Finish.h"
#include "skin/ImageSet.h"
#include "skin/PleditText.h"
#include "skin/SkinReader.h"
#include "viscolor/ColorFile.h"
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

// What a document opened from a skin keeps of the skin as it was read: its files, how each
// sheet was read, the images and slot colours it gave, its visualisation colours and its
// playlist's look. Saving compares the document with these: what is unchanged is written
// back as the skin had it, byte for byte.
struct OpenedSkin {
    SkinSource source;
    std::vector<SheetReading> sheets;  // kSkinSheets' order; rasters as read
    SkinImageSet images;               // the images at opening, missing sheets filled in
    std::array<Color, kSlotCount> colors{};
    bool hasVisColor = false;
    SkinVisColors visColors;
    bool hasPleditText = false;
    PlaylistLook look;
};

// The files of a skin to save, and the files of the opened skin they no longer hold (a
// PNG sheet that changed is written as a BMP of the same name).
struct SkinFileList {
    std::vector<SkinFileData> files;
    std::vector<std::string> dropped;
};

// Runs one step. The window runs each through its handler of that name (which also shows
// the wait cursor, refreshes its controls); the batch tool through SkinDocument::runStep.
using SkinStepRunner = std::function<void(SkinStep)>;

class MadeSteps;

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
    // Steps made before (MadeSteps.h) that runStep takes its images from whenever it
    // begins with the images one of them began with, instead of doing the work again; the
    // images are the same either way. The window gives it the steps on the built-in
    // images, made when the program was built, so that its activation does not make them
    // again. `steps` must outlive the document and its copies; nullptr: none.
    void takeStepsFrom(const MadeSteps* steps) noexcept { madeSteps_ = steps; }
    // A runner of runStep for the sequences below.
    SkinStepRunner steps();

    // The activation sequence.
    void activate(const SkinStepRunner& run);
    // "Load main" once the picture is read (app/picture) and fitted: it becomes imgMain,
    // then the steps after a main bitmap. The skin is finished or not as `finish` says:
    // finishesByDefault of the picture's size before it was fitted.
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
    // skin: finishingPicture, the pipeline and the complete skin's composition on it,
    // finishSheets (skin/Finish.h). The document's own images stay as they are.
    SkinImageSet skinImages() const;

    // ---- The playlist's colours --------------------------------------------------------

    // The colours pledit.txt is written with: those given (by "Suggest colours" or by
    // editing one), or, until one is, an opened skin's pledit.txt's while its text colours
    // are as opened, else those of the text colours (playlistColorsFromText of Clr4 and
    // Clr3), which follow every change of those slots.
    PlaylistColors playlistColors() const;
    bool playlistColorsGiven() const noexcept { return playlist_.has_value(); }
    // One colour edited: the four are given from then on, the others as they stood.
    void setPlaylistColor(PlaylistColorRole role, Color color);
    void setPlaylistColors(const PlaylistColors& colors);
    // Back to following the text colours.
    void followTextColors() noexcept { playlist_.reset(); }

    // ---- A skin made elsewhere --------------------------------------------------------

    // "Open skin...": reads a skin folder or .wsz (readSkinSource; a failure leaves the
    // document as it was) and makes it the document, as openSkin below.
    void openSkin(const std::string& path, const PictureDecoder& decode);
    // Makes the skin the document. Every sheet it has and can be read becomes its image
    // as it is (any size and depth); a sheet it lacks or that cannot be read is the
    // built-in skin's (builtinSkinImages). The regions are cut from its main bitmap (the
    // sheets are not composed again), the colour editor's pictures are copies of it, the
    // glyph copies are its text, numbers and play sheets, and the slots take its colours
    // without rebuilding anything: clr1, clr2, clr9 and clr10 from VisColor.txt's lines 0,
    // 1, 2 and 17 (the players' colours where it has none), the glyph slots from the key
    // pixels of the glyph sheets. The windows' sheets stay the skin's own until the main
    // bitmap or a set changes (windowsFromSkin). An opened skin is not finished, and its
    // playlist's colours follow its text colours.
    void openSkin(SkinSource source, const PictureDecoder& decode);
    // The opened skin, or nullptr for a skin made here from a picture.
    const OpenedSkin* openedSkin() const noexcept { return opened_.get(); }
    // Whether the equaliser, playlist and balance sheets are the opened skin's own rather
    // than made from the main bitmap.
    bool windowsFromSkin() const noexcept { return windowsFromSkin_; }

    // What the player's three windows are drawn from: the opened skin's images while its
    // windows' sheets are its own, else skinImages (the complete skin made from the main
    // bitmap, finished when the option is on).
    SkinImageSet playerSheets() const;
    // The playlist's colours and font: the opened skin's pledit.txt until the text colours
    // change or playlist colours are given, else what the pledit.txt made from
    // playlistColors says.
    PlaylistLook playlistLook() const;
    // The visualisation colours of the VisColor.txt the skin has now, the players' own
    // for the lines it lacks.
    VisPalette visPalette() const;

    // Every file of the skin as saving writes it. For a skin made here: the complete
    // skin's files (completeSkinFileContents of the document: finished when the option is
    // on, pledit.txt from playlistColors). For an opened skin: every file it came
    // with, in its order and under its names, each unchanged file byte for byte (the
    // files Plimor does not use always, a sheet whose image is as it was opened, VisColor.txt
    // while its four colours are, pledit.txt while the text colours are and no playlist
    // colours are given), each changed one
    // as Plimor writes it; then the files the skin lacked (its sheets from the built-in
    // skin, VisColor.txt) under Plimor's names.
    SkinFileList skinFiles() const;
    // "Save skin": writes the opened skin back where it came from: its archive replaced
    // whole (its files again in the folder they were in), or each file of its folder
    // replaced atomically and the dropped ones removed. Without an opened skin, nothing.
    void saveSkin(const WorkMonitor& monitor = {}) const;
    // "Save skin as...": every file into a folder (made when missing, sub-folders too),
    // or as a skin archive.
    void saveSkinFolder(const std::string& folder) const;
    // An archive is written as plimor::saveSkinArchive writes it: the monitor hears its
    // progress and may stop it, which leaves any earlier file of that name as it was.
    void saveSkinArchive(const std::string& path, const WorkMonitor& monitor = {}) const;

  private:
    static void runAll(std::span<const SkinStep> sequence, const SkinStepRunner& run);
    // The opened skin's pledit.txt's colours while they are the playlist's (playlistLook).
    std::optional<PlaylistColors> openedPlaylistColors() const;

    SkinImageSet images_ = SkinImageSet::builtin();
    ColorEditorCore editor_{images_};
    std::shared_ptr<const OpenedSkin> opened_;
    bool windowsFromSkin_ = false;
    bool finishing_ = false;
    std::optional<PlaylistColors> playlist_;
    const MadeSteps* madeSteps_ = nullptr;
};

// The built-in skin whose sheets stand in for those an opened skin lacks: the images of a
// new document after activation, with the complete skin's sheets made.
const SkinImageSet& builtinSkinImages();

// One step of the pipeline (kPipelineSteps) on a set of images alone; the other steps do
// nothing here.
void runPipelineStep(SkinImageSet& images, SkinStep step);

// The pipeline (kPipelineSteps) on a set of images alone, with no colour editor: what a
// new main image sets off in the sheets.
void regenerate(SkinImageSet& images);

}  // namespace plimor
