// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// A skin made elsewhere in the document: opening it, what the player draws it from, and
// writing it back whole (SkinDocument.h).

#include <sys/stat.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <utility>

#include "document/SkinBundle.h"
#include "document/SkinDocument.h"
#include "image/Bmp.h"
#include "image/Error.h"
#include "image/FileIO.h"
#include "image/Paths.h"
#include "skin/CompleteSkin.h"
#include "skin/Pipeline.h"
#include "viscolor/ColorFile.h"
#include "viscolor/Glyphs.h"

namespace plimor {

namespace {

// Opens a skin into the document, answers what the player draws, and writes the skin back. Opening
// records the images and slot colours the document ended up with, and later calls compare the
// present state with that record: where nothing differs, the skin's own look, palette or file
// bytes are used, and where something does, new ones are made from the document. skinFiles makes
// that choice file by file, and the save functions write its list to a folder or an archive.
bool isWindowSheet(ImageMember image) noexcept {
    for (const CompleteSheet& sheet : kCompleteSheets) {
        if (sheet.sheet == image) {
            return true;
        }
    }
    return false;
}

// A pixel of a glyph sheet as a slot colour: black where the sheet has no such pixel.
Color keyColor(const Raster& sheet, Point p) noexcept {
    const Color c = sheet.pixel(p.x, p.y);
    return c == kInvalidColor ? kBlack : c;
}

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// The name a changed sheet is written under: its own, with ".bmp" for another format's
// extension.
std::string bitmapName(const std::string& name) {
    const std::string_view extension = extensionOf(name);
    if (sameIgnoringCase(extension, "bmp")) {
        return name;
    }
    // Keeps the name up to and including the dot: for "main.png" the extension has 3 of the 8
    // characters, so "main." is kept and "bmp" added.
    return name.substr(0, name.size() - extension.size()) + "bmp";
}

// The slots VisColor.txt is written from. A change to one of them means the skin's own file no
// longer fits.
constexpr std::array<int, 4> kVisSlots{kSlotBackground, kSlotGrid, kSlotTop, kSlotBottom};
// The slots the playlist's colours follow when none are given.
constexpr std::array<int, 2> kTextSlots{kSlotTextBack, kSlotTextFore};

// True when each listed slot has the colour recorded at opening. Slots are numbered from 1 and the
// array from 0, hence the - 1. Colours are compared, not edits, so a slot changed and then set
// back counts as unchanged.
template <std::size_t N>
bool slotsUnchanged(const ColorEditorCore& editor, const OpenedSkin& opened,
                    const std::array<int, N>& slots) {
    for (const int slot : slots) {
        if (editor.color(slot) != opened.colors[std::size_t(slot - 1)]) {
            return false;
        }
    }
    return true;
}

}  // namespace

const SkinImageSet& builtinSkinImages() {
    // Built on the first call and kept until the program ends, since openSkin needs it each time
    // and the pipeline would otherwise run again for every skin. The glyph copies are taken before
    // activation, which ends by resetting the colours.
    static const SkinImageSet images = [] {
        SkinDocument document;
        document.keepGlyphOriginals();
        document.activate(document.steps());
        return completeSkinImages(document.images());
    }();
    return images;
}

void SkinDocument::openSkin(const std::string& path, const PictureDecoder& decode) {
    openSkin(readSkinSource(path), decode);
}

// Reading the sheets, cutting the regions and reading the text files all work on local values. The
// document's members are first touched when images is moved into images_, so an exception before
// that point leaves the document as it was.
void SkinDocument::openSkin(SkinSource source, const PictureDecoder& decode) {
    auto opened = std::make_shared<OpenedSkin>();
    opened->source = std::move(source);
    opened->sheets = readSkinSheets(opened->source, decode);

    // Starting from the built-in set gives a value to the images that no sheet of the skin
    // supplies.
    SkinImageSet images = SkinImageSet::builtin();
    const SkinImageSet& builtin = builtinSkinImages();
    for (const SheetReading& reading : opened->sheets) {
        const ImageMember image = reading.sheet->image;
        if (reading.read) {
            (images.*image).raster = reading.raster;
        } else if (image != &SkinImageSet::balance) {
            (images.*image).raster = (builtin.*image).raster;
        }
        // Without balance.bmp the players draw the balance from the volume sheet: it stays
        // empty, as balanceSheet reads it.
    }
    // This has to follow the loop, because the regions are cut from the main bitmap that the loop
    // has just put in place.
    extractRegions(images);
    images.imgVisColorMain.raster = images.imgMain.raster;
    images.imgVisColorExample.raster = images.imgMain.raster;

    // Without the file, visColors keeps its default value, and visPaletteWithFallbacks supplies
    // the palette below.
    if (const SkinFileData* file = findSkinFile(opened->source, kVisColorName)) {
        opened->hasVisColor = true;
        opened->visColors = readSkinVisColors(file->bytes);
    }
    if (const SkinFileData* file = findSkinFile(opened->source, kPleditTextName)) {
        opened->hasPleditText = true;
        opened->look = readPleditText(std::string_view(
            reinterpret_cast<const char*>(file->bytes.data()), file->bytes.size()));
    }

    // The slots take the skin's colours; nothing is rebuilt from them.
    ColorEditorCore::State state = editor_.state();
    const VisPalette palette = visPaletteWithFallbacks(opened->visColors.colors);
    state.colors[kSlotBackground - 1] = palette[0];
    state.colors[kSlotGrid - 1] = palette[1];
    state.colors[kSlotTop - 1] = palette[2];
    state.colors[kSlotBottom - 1] = palette[17];
    for (const GlyphSheet& glyphs : kGlyphSheets) {
        const Raster& sheet = (images.*glyphs.sheet).raster;
        state.colors[std::size_t(glyphs.slot1 - 1)] = keyColor(sheet, glyphs.key1);
        state.colors[std::size_t(glyphs.slot2 - 1)] = keyColor(sheet, glyphs.key2);
    }
    // Taken from the local set, whose glyph sheets are by now the skin's, so later recolouring
    // starts from those and not from the glyphs of the skin before.
    state.originals = takeGlyphOriginals(images);

    // The editor was constructed over images_, so the new images go in first and the preview is
    // redrawn after them.
    images_ = std::move(images);
    editor_.setState(state);
    editor_.redrawPreview();
    // The record is taken after the preview has been redrawn and the state set, so that nothing
    // opening itself did can later pass for a change by the user.
    opened->images = images_;
    opened->colors = editor_.state().colors;
    opened_ = std::move(opened);
    windowsFromSkin_ = true;
    finishing_ = false;
    playlist_.reset();
}

SkinImageSet SkinDocument::playerSheets() const {
    return windowsFromSkin_ ? images_ : skinImages();
}

std::optional<PlaylistColors> SkinDocument::openedPlaylistColors() const {
    // Given playlist colours win over the skin's, and so does a changed text slot. An empty result
    // sends playlistColors on to the colours made from the text slots.
    if (!opened_ || playlist_ || !slotsUnchanged(editor_, *opened_, kTextSlots)) {
        return std::nullopt;
    }
    const PlaylistLook& look = opened_->look;
    return PlaylistColors{look.normal, look.current, look.normalBackground,
                          look.selectedBackground};
}

PlaylistLook SkinDocument::playlistLook() const {
    if (opened_ && !playlist_ && slotsUnchanged(editor_, *opened_, kTextSlots)) {
        return opened_->look;
    }
    // The look is read back from the text that would be written, so what is shown agrees with the
    // pledit.txt that saving makes, including whatever that text says beyond the four colours.
    return readPleditText(pleditText(playlistColors()));
}

VisPalette SkinDocument::visPalette() const {
    // Only the four visualisation slots count here; a changed text colour leaves the skin's
    // palette in use.
    if (opened_ && slotsUnchanged(editor_, *opened_, kVisSlots)) {
        return visPaletteWithFallbacks(opened_->visColors.colors);
    }
    const std::string text =
        visColorFileText(editor_.color(kSlotBackground), editor_.color(kSlotGrid),
                         editor_.color(kSlotTop), editor_.color(kSlotBottom));
    return visPaletteWithFallbacks(readSkinVisColors(bytesOf(text)).colors);
}

// Works in two passes. The first goes through the files the skin came with and replaces those
// whose content changed; the second adds what the skin lacked. Both take their images through
// current, so they agree on what a sheet now looks like.
SkinFileList SkinDocument::skinFiles() const {
    SkinFileList list;
    if (!opened_) {
        list.files = completeSkinFileContents(*this);
        return list;
    }
    const OpenedSkin& opened = *opened_;
    // The windows' sheets made from the main bitmap, once they are no longer the skin's.
    std::optional<SkinImageSet> made;
    // The windows' sheets are composed at the first request and kept for the rest of the call,
    // since several files ask for them. When no file does, nothing is composed.
    const auto current = [&](ImageMember image) -> const Raster& {
        if (!windowsFromSkin_ && isWindowSheet(image)) {
            if (!made) {
                made = completeSkinImages(images_);
            }
            return ((*made).*image).raster;
        }
        return (images_.*image).raster;
    };
    // Compares with the image recorded at opening, not with the file. A sheet that was filled in
    // from the built-in skin is therefore unchanged until its image differs from that filling.
    const auto changed = [&](ImageMember image) {
        return current(image) != (opened.images.*image).raster;
    };
    const bool visChanged = !slotsUnchanged(editor_, opened, kVisSlots);
    const bool textChanged = playlist_.has_value() || !slotsUnchanged(editor_, opened, kTextSlots);
    const auto visText = [&] {
        return bytesOf(visColorFileText(editor_.color(kSlotBackground), editor_.color(kSlotGrid),
                                        editor_.color(kSlotTop), editor_.color(kSlotBottom)));
    };
    const auto pleditBytes = [&] { return bytesOf(pleditText(playlistColors())); };
    const SkinFileData* visFile = findSkinFile(opened.source, kVisColorName);
    const SkinFileData* pleditFile = findSkinFile(opened.source, kPleditTextName);

    // The loop must go by reference: visFile and pleditFile are recognised below by address, and a
    // copy of the file would never match.
    for (const SkinFileData& file : opened.source.files) {
        const SheetReading* sheet = nullptr;
        for (const SheetReading& reading : opened.sheets) {
            // A reading without a file name belongs to a sheet the skin lacked and must match no
            // file.
            if (!reading.file.empty() && reading.file == file.name) {
                sheet = &reading;
            }
        }
        if (sheet != nullptr && changed(sheet->sheet->image)) {
            const std::string name = bitmapName(file.name);
            // A sheet that was a PNG is written under a new name, so the old name is noted for
            // saveSkin to remove; otherwise the folder would hold both versions.
            if (name != file.name) {
                list.dropped.push_back(file.name);
            }
            list.files.push_back({name, encodeBmp(current(sheet->sheet->image))});
        } else if (&file == visFile && visChanged) {
            list.files.push_back({file.name, visText()});
        } else if (&file == pleditFile && textChanged) {
            list.files.push_back({file.name, pleditBytes()});
        } else {
            list.files.push_back(file);
        }
    }
    // What the skin lacked: its sheets as the document has them (the built-in skin's, or
    // made anew), and the text files once their colours are the user's.
    for (const SheetReading& reading : opened.sheets) {
        const ImageMember image = reading.sheet->image;
        // Sheets with a file were dealt with in the first pass. An empty image, as a missing
        // balance sheet may have, gives no file, so the saved skin goes on lacking it.
        if (!reading.file.empty() || current(image).empty()) {
            continue;
        }
        list.files.push_back({std::string(reading.sheet->fileName), encodeBmp(current(image))});
    }
    if (visFile == nullptr && visChanged) {
        list.files.push_back({kVisColorFileName, visText()});
    }
    if (pleditFile == nullptr && textChanged) {
        list.files.push_back({std::string(kPleditTextFileName), pleditBytes()});
    }
    return list;
}

namespace {

// Writes every file into the folder, each atomically, making the folder and the files'
// sub-folders when missing (when that fails, the file's write says so).
void writeSkinFolder(const std::string& folder, const std::vector<SkinFileData>& files) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    for (const SkinFileData& file : files) {
        const std::string path = folder + "/" + file.name;
        if (file.name.find('/') != std::string::npos) {
            std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
        }
        // Each file is replaced atomically, but the set is not: a failure part of the way leaves
        // the earlier files already new.
        writeFileAtomic(path, file.bytes);
    }
}

}  // namespace

void SkinDocument::saveSkinFolder(const std::string& folder) const {
    writeSkinFolder(folder, skinFiles().files);
}

void SkinDocument::saveSkinArchive(const std::string& path, const WorkMonitor& monitor) const {
    // The qualified name is needed, because inside the class the plain one finds this member
    // function instead of the free function.
    plimor::saveSkinArchive(skinFiles().files, path, std::time(nullptr), monitor);
}

void SkinDocument::saveSkin(const WorkMonitor& monitor) const {
    if (!opened_) {
        return;
    }
    const SkinSource& source = opened_->source;
    SkinFileList list = skinFiles();
    if (source.archive) {
        if (!source.folder.empty()) {
            for (SkinFileData& file : list.files) {
                // The names in the list are relative to the skin's folder inside the archive, so
                // the folder is put back in front: "main.bmp" in folder "Skin" becomes
                // "Skin/main.bmp". The dropped names need no work here, since the archive is
                // written anew from the list alone.
                file.name = source.folder + "/" + file.name;
            }
        }
        plimor::saveSkinArchive(list.files, source.path, std::time(nullptr), monitor);
        return;
    }
    // With source path "skins/a/" and folder "b" this gives "skins/a/b".
    const std::string folder =
        withoutTrailingSeparators(source.path) + (source.folder.empty() ? "" : "/" + source.folder);
    writeSkinFolder(folder, list.files);
    // Old sheets go only after every new file has been written, so a write that throws leaves them
    // in place.
    for (const std::string& name : list.dropped) {
        const std::string path = folder + "/" + name;
        struct stat info {};
        // lstat does not follow a symbolic link, so a link or a directory of that name is left
        // alone. A failed removal is ignored, as the new files are already written.
        if (::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
            (void)::unlink(path.c_str());
        }
    }
}

}  // namespace plimor
