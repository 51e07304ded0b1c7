// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "document/SkinBundle.h"

#include <iterator>
#include <string>

#include "image/Bmp.h"
#include "skin/CompleteSkin.h"
#include "skin/SkinFiles.h"
#include "viscolor/ColorFile.h"

namespace plimor {

// Gathers the files of a skin in a fixed order: the main window's bitmaps, VisColor.txt and the
// glyph sheets, then the sheets of the other windows and pledit.txt. Each set can be asked for
// with its main window bitmaps encoded as bytes or carried as rasters for an archive to encode
// later. The sources differ as well: a colour editor gives its images as they stand, while a
// document gives its completed or finished images and its own playlist colours.
std::vector<SkinFileData> skinFileContents(const SkinImageSet& images, Color clr1, Color clr2,
                                           Color clr9, Color clr10) {
    std::vector<SkinFileData> files;
    // The 4 are the colour text and the three glyph sheets added after the loop.
    files.reserve(kSaveAllFiles.size() + 4);
    for (const SkinFile& file : kSaveAllFiles) {
        files.push_back({std::string(file.name), encodeBmp((images.*file.image).raster)});
    }
    const std::string text = visColorFileText(clr1, clr2, clr9, clr10);
    files.push_back({kVisColorFileName, std::vector<std::uint8_t>(text.begin(), text.end())});
    files.push_back({kTextFileName, encodeBmp(images.imgText.raster)});
    files.push_back({kNumbersFileName, encodeBmp(images.imgNumbers.raster)});
    files.push_back({kPlayFileName, encodeBmp(images.imgPlay.raster)});
    return files;
}

std::vector<SkinFileData> skinFileContents(const ColorEditorCore& editor) {
    // The slots go in the order background, grid, top, bottom. All four parameters are of type
    // Color, so the compiler would not notice two of them exchanged.
    return skinFileContents(editor.images(), editor.color(kSlotBackground), editor.color(kSlotGrid),
                            editor.color(kSlotTop), editor.color(kSlotBottom));
}

std::vector<SkinFileData> completeSkinFileContents(const SkinImageSet& images, Color clr1,
                                                   Color clr2, Color clr9, Color clr10,
                                                   Color textForeground, Color textBackground) {
    std::vector<SkinFileData> files = skinFileContents(images, clr1, clr2, clr9, clr10);
    std::vector<SkinFileData> extra =
        completeSkinExtraFiles(images, textForeground, textBackground);
    // The entries are moved so that their byte buffers are handed over and not copied; extra is
    // not used again after this.
    files.insert(files.end(), std::make_move_iterator(extra.begin()),
                 std::make_move_iterator(extra.end()));
    return files;
}

std::vector<SkinFileData> completeSkinArchiveFiles(const ColorEditorCore& editor) {
    std::vector<SkinFileData> files;
    const SkinImageSet& images = editor.images();
    for (const SkinFile& file : kSaveAllFiles) {
        // The bytes stay empty and the raster is filled, which marks the entry as a bitmap still
        // to be encoded. Text entries are the other way round.
        files.push_back({std::string(file.name), {}, (images.*file.image).raster});
    }
    const std::string text =
        visColorFileText(editor.color(kSlotBackground), editor.color(kSlotGrid),
                         editor.color(kSlotTop), editor.color(kSlotBottom));
    files.push_back({kVisColorFileName, std::vector<std::uint8_t>(text.begin(), text.end()), {}});
    files.push_back({kTextFileName, {}, images.imgText.raster});
    files.push_back({kNumbersFileName, {}, images.imgNumbers.raster});
    files.push_back({kPlayFileName, {}, images.imgPlay.raster});
    // The foreground comes before the background here, the opposite of the order in which
    // kTextSlots lists the two slots.
    std::vector<SkinFileData> extra =
        completeSkinExtraFiles(images, editor.color(kSlotTextFore), editor.color(kSlotTextBack));
    files.insert(files.end(), std::make_move_iterator(extra.begin()),
                 std::make_move_iterator(extra.end()));
    return files;
}

std::vector<SkinFileData> completeSkinFileContents(const ColorEditorCore& editor) {
    return completeSkinFileContents(editor.images(), editor.color(kSlotBackground),
                                    editor.color(kSlotGrid), editor.color(kSlotTop),
                                    editor.color(kSlotBottom), editor.color(kSlotTextFore),
                                    editor.color(kSlotTextBack));
}

namespace {

// The document's files; the main window's bitmaps as their images or as bytes.
std::vector<SkinFileData> documentFiles(const SkinDocument& document, bool asImages) {
    const ColorEditorCore& editor = document.editor();
    // skinImages builds a new set on every call and may run the whole finishing, so it is called
    // once and kept. All the bitmaps below then come from the same state.
    const SkinImageSet images = document.skinImages();
    // Fills either the bytes or the raster of an entry, never both, so the loop and the glyph
    // sheets below need not know which form was asked for.
    const auto bitmap = [asImages](std::string name, const Raster& raster) -> SkinFileData {
        return asImages ? SkinFileData{std::move(name), {}, raster}
                        : SkinFileData{std::move(name), encodeBmp(raster), {}};
    };
    std::vector<SkinFileData> files;
    for (const SkinFile& file : kSaveAllFiles) {
        files.push_back(bitmap(std::string(file.name), (images.*file.image).raster));
    }
    const std::string text =
        visColorFileText(editor.color(kSlotBackground), editor.color(kSlotGrid),
                         editor.color(kSlotTop), editor.color(kSlotBottom));
    files.push_back({kVisColorFileName, std::vector<std::uint8_t>(text.begin(), text.end()), {}});
    files.push_back(bitmap(kTextFileName, images.imgText.raster));
    files.push_back(bitmap(kNumbersFileName, images.imgNumbers.raster));
    files.push_back(bitmap(kPlayFileName, images.imgPlay.raster));
    // The sheets come without pledit.txt, which is added separately: completeSkinExtraFiles would
    // derive it from the two text colours, but a document may have playlist colours of its own.
    std::vector<SkinFileData> sheets = completeSheetFiles(images, asImages);
    files.insert(files.end(), std::make_move_iterator(sheets.begin()),
                 std::make_move_iterator(sheets.end()));
    files.push_back(pleditFile(document.playlistColors()));
    return files;
}

}  // namespace

std::vector<SkinFileData> completeSkinFileContents(const SkinDocument& document) {
    return documentFiles(document, false);
}

std::vector<SkinFileData> completeSkinArchiveFiles(const SkinDocument& document) {
    return documentFiles(document, true);
}

}  // namespace plimor
