// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "viscolor/Editor.h"

#include "image/Bmp.h"
#include "image/Error.h"
#include "image/FileIO.h"
#include "viscolor/ColorFile.h"
#include "viscolor/Preview.h"
#include "viscolor/Suggest.h"

namespace plimor {

// Both preview rasters are replaced before the first assignment, so handlers that draw on them
// start from the current main image. The top and bottom colours are not assigned and keep their
// values.
void resetColors(SkinImageSet& images, const SlotAssign& assign) {
    images.imgVisColorMain.raster = images.imgMain.raster;
    images.imgVisColorExample.raster = images.imgMain.raster;
    // Each pixel is read only once the previous assignment's handler has run.
    assign(kSlotBackground, images.imgText.raster.pixel(0, 0));
    assign(kSlotGrid, images.imgText.raster.pixel(0, 1));
    assign(kSlotTextBack, images.imgText.raster.pixel(0, 0));
    assign(kSlotTextFore, kWhite);
    assign(kSlotNumbersBack, images.imgNumbers.raster.pixel(0, 0));
    assign(kSlotNumbersFore, kWhite);
    assign(kSlotPlayBack, images.imgPlay.raster.pixel(0, 0));
    assign(kSlotPlayFore, kWhite);
}

void applyVisColorText(std::span<const std::uint8_t> bytes, const SlotAssign& assign) {
    const std::vector<std::string> lines = splitColorFileLines(bytes);
    assign(kSlotBackground, ParseColorLine(colorFileLine(lines, 0)));
    assign(kSlotGrid, ParseColorLine(colorFileLine(lines, 1)));
    assign(kSlotTop, ParseColorLine(colorFileLine(lines, 2)));
    assign(kSlotBottom, ParseColorLine(colorFileLine(lines, 17)));
}

void loadVisColorFile(const std::string& path, const SlotAssign& assign) {
    // The whole file is read before anything is assigned, so a failed read changes no colour.
    const std::vector<std::uint8_t> bytes = readWholeFile(path, kMaxColorFileBytes);
    concerningFile(path, [&] { applyVisColorText(bytes, assign); });
}

// The four files are written one after another, not as one unit: when a later write throws, the
// files already written stay.
void saveVisualFiles(const std::string& folder, Color clr1, Color clr2, Color clr9, Color clr10,
                     const SkinImageSet& images) {
    const std::string prefix = folder + "/";
    const std::string text = visColorFileText(clr1, clr2, clr9, clr10);
    writeFileAtomic(prefix + kVisColorFileName,
                    std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    saveBmpFile(images.imgText.raster, prefix + kTextFileName);
    saveBmpFile(images.imgNumbers.raster, prefix + kNumbersFileName);
    saveBmpFile(images.imgPlay.raster, prefix + kPlayFileName);
}

ColorEditorCore::ColorEditorCore(SkinImageSet& images) : images_(images) {
    for (const ColorSlot& slot : kColorSlots) {
        // Tags count from 1 and the array from 0. The colours are stored directly, without running
        // handlers, so constructing the editor draws nothing.
        state_.colors[std::size_t(slot.tag - 1)] = slot.layoutColor;
    }
}

// Takes the snapshot that rebuild works from. Calling it again replaces the snapshot with one
// taken from the images as they are then, including any recolouring done since.
void ColorEditorCore::keepGlyphOriginals() {
    state_.originals = takeGlyphOriginals(images_);
}

// The colour is stored first because the handler reads it back through color(); the other way
// round it would draw with the old one.
void ColorEditorCore::assign(int slot, Color color) {
    setColor(slot, color);
    runHandler(colorSlot(slot).handler);
}

// The returned function holds this object's address, so it must not be kept beyond the object's
// life.
SlotAssign ColorEditorCore::assigner() {
    return [this](int slot, Color color) { assign(slot, color); };
}

void ColorEditorCore::scrollBarHeight(int position) {
    state_.position = position;
    redrawPreview();
}

// The layers go from back to front. A new grid or bar colour needs only the later steps, which is
// why redrawGrid and drawBars can also be called alone.
void ColorEditorCore::redrawPreview() {
    previewBackground(images_.imgVisColorExample, images_.imgMain.raster, color(kSlotBackground));
    redrawGrid();
    drawBars();
}

void ColorEditorCore::redrawGrid() {
    previewGrid(images_.imgVisColorExample, color(kSlotGrid));
    drawBars();
}

void ColorEditorCore::drawBars() {
    previewBars(images_.imgVisColorExample, color(kSlotTop), color(kSlotBottom), state_.position,
                state_.random);
}

void ColorEditorCore::rebuildText() {
    // The three rebuild methods pick their sheet by position, so the order of kGlyphSheets must
    // stay text, numbers, play.
    rebuild(kGlyphSheets[0]);
}
void ColorEditorCore::rebuildNumbers() {
    rebuild(kGlyphSheets[1]);
}
void ColorEditorCore::rebuildPlay() {
    rebuild(kGlyphSheets[2]);
}

// Both colours of the pair are passed whichever one changed. When resetColors assigns a background
// and then a foreground, a rebuild run by the first still uses the old foreground.
void ColorEditorCore::rebuild(const GlyphSheet& glyphs) {
    rebuildGlyphSheet(images_, state_.originals, glyphs, color(glyphs.slot1), color(glyphs.slot2));
}

void ColorEditorCore::runHandler(SlotHandler handler) {
    switch (handler) {
        case SlotHandler::FullRedraw:
            redrawPreview();
            break;
        case SlotHandler::Grid:
            redrawGrid();
            break;
        case SlotHandler::Text:
            rebuildText();
            break;
        case SlotHandler::Numbers:
            rebuildNumbers();
            break;
        case SlotHandler::Play:
            rebuildPlay();
            break;
    }
}

void ColorEditorCore::resetColors() {
    // The qualifier is needed: inside the class the member of the same name hides the free
    // function.
    plimor::resetColors(images_, assigner());
}

void ColorEditorCore::loadColorFile(const std::string& path) {
    loadVisColorFile(path, assigner());
}

void ColorEditorCore::suggestColors() {
    // Going through assigner() stores each suggested colour and runs its slot's handler, just as a
    // single assignment does.
    assignSlotColors(suggestSlotColors(images_.imgMain.raster), assigner());
}

void ColorEditorCore::saveVisual(const std::string& folder) const {
    // Only the two ends of the gradient are passed, since the rows between are computed again for
    // the file. The glyph sheets are saved as their last rebuild left them.
    saveVisualFiles(folder, color(kSlotBackground), color(kSlotGrid), color(kSlotTop),
                    color(kSlotBottom), images_);
}

}  // namespace plimor
