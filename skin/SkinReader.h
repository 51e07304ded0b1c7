// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// Reading a skin made elsewhere: a skin folder or a .wsz archive, every file of it kept
// byte for byte, and the sheets of the classic format found in it as the players find
// them (by name in any letter case, BMP or PNG) and decoded.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "image/PictureHeader.h"
#include "image/Raster.h"
#include "skin/Geometry.h"
#include "skin/ImageSet.h"
#include "skin/Pipeline.h"
#include "skin/SkinArchive.h"

namespace plimor {

// A skin as it was read: where from, and every file of it in the order met, each under its
// name inside the skin ("/" between folders). When every file of an archive lies in one
// top-level folder, as many archives have them, that folder is left out of the names and
// kept as `folder`, so that writing the archive back puts them there again.
struct SkinSource {
    std::string path;      // the folder or the archive, as given
    bool archive = false;  // a .wsz (zip) archive rather than a folder
    std::string folder;    // the archive's one top-level folder, or empty
    std::vector<SkinFileData> files;

    friend bool operator==(const SkinSource&, const SkinSource&) = default;
};

// Reads a skin: a folder (its regular files; a folder holding nothing but one sub-folder
// is read from that sub-folder) or a file, which is read as a skin archive whatever its
// extension. Every failure is a plimor::Error naming the path: "Cannot open file %s"
// for a path that is neither, the archive's refusals of readSkinArchive, and the same
// limits for a folder ("Cannot open the skin folder: " and the reason). Nothing is
// written.
SkinSource readSkinSource(const std::string& path, const SkinReadLimits& limits = {});

// The same for an archive already in memory (`path` only names it).
SkinSource skinSourceFromArchive(std::span<const std::uint8_t> bytes, const std::string& path,
                                 const SkinReadLimits& limits = {});

// One sheet of the classic format: its name without extension as the players look it up
// (any letter case), the name Plimor writes it under, its image, and the size players read.
struct SkinSheet {
    std::string_view stem;
    std::string_view fileName;
    ImageMember image;
    int width;
    int height;
};

// Every sheet, in the order the check lists them. Players read "numbers" from nums_ex.bmp
// when there is no numbers.bmp, and draw the balance slider from the volume sheet when
// there is no balance.bmp.
inline constexpr std::array<SkinSheet, 14> kSkinSheets{{
    {"main", "main.bmp", &SkinImageSet::imgMain, geometry::mainwin::kWindow.width,
     geometry::mainwin::kWindow.height},
    {"titlebar", "titlebar.bmp", &SkinImageSet::titlebar, geometry::titlebar::kWidth,
     geometry::titlebar::kHeight},
    {"cbuttons", "cButtons.bmp", &SkinImageSet::CButtons, geometry::cbuttons::kWidth,
     geometry::cbuttons::kHeight},
    {"monoster", "monoster.bmp", &SkinImageSet::monoster, geometry::monoster::kWidth,
     geometry::monoster::kHeight},
    {"shufrep", "shufrep.bmp", &SkinImageSet::shufrep, geometry::shufrep::kWidth,
     geometry::shufrep::kHeight},
    {"volume", "Volume.bmp", &SkinImageSet::volume, geometry::volume::kWidth,
     geometry::volume::kHeight},
    {"posbar", "posbar.bmp", &SkinImageSet::Posbar, geometry::posbar::kWidth,
     geometry::posbar::kHeight},
    {"text", "text.bmp", &SkinImageSet::imgText, 155, 18},
    {"numbers", "numbers.bmp", &SkinImageSet::imgNumbers, 99, 13},
    {"playpaus", "playpaus.bmp", &SkinImageSet::imgPlay, 42, 9},
    {"eqmain", "eqmain.bmp", &SkinImageSet::eqmain, geometry::eqmain::kWidth,
     geometry::eqmain::kHeight},
    {"eq_ex", "eq_ex.bmp", &SkinImageSet::eq_ex, geometry::eq_ex::kWidth, geometry::eq_ex::kHeight},
    {"pledit", "pledit.bmp", &SkinImageSet::pledit, geometry::pledit::kWidth,
     geometry::pledit::kHeight},
    {"balance", "balance.bmp", &SkinImageSet::balance, geometry::volume::kWidth,
     geometry::volume::kHeight},
}};

// The stand-in players take for numbers.bmp.
inline constexpr std::string_view kNumbersExStem = "nums_ex";

// The file names of the text files players read.
inline constexpr std::string_view kVisColorName = "viscolor.txt";
inline constexpr std::string_view kPleditTextName = "pledit.txt";

// A file of the skin by its name, letter case ignored, wherever it lies: at the top
// first, then in the shallowest folder; the first in the skin's order among equals.
// nullptr when there is none.
const SkinFileData* findSkinFile(const SkinSource& skin, std::string_view fileName);

// The file of a sheet: "stem.bmp", else "stem.png", found as findSkinFile finds them (for
// "numbers", "nums_ex" after both). nullptr when there is none.
const SkinFileData* findSheetFile(const SkinSource& skin, const SkinSheet& sheet);

// The file name part of a name inside a skin (after its last "/").
std::string_view baseName(std::string_view name) noexcept;

// Decodes a picture of any format other than BMP (PNG above all), or raises a
// plimor::Error saying why it cannot. The core reads BMP itself; the caller brings the
// rest (the program's picture reader).
using PictureDecoder = std::function<Raster(std::span<const std::uint8_t> bytes)>;

// A sheet's picture: BMP through the core's codec, anything else through `decode` (none:
// "Cannot read picture: no reader for this format"). Errors are plimor::Error.
Raster decodeSheetPicture(std::span<const std::uint8_t> bytes, const PictureDecoder& decode);

// How one sheet of a skin was read.
struct SheetReading {
    const SkinSheet* sheet = nullptr;
    std::string file;   // its file inside the skin; empty when it has none
    bool read = false;  // decoded: the raster holds its picture
    std::string error;  // why a file that is there could not be read
    PictureFormat format = PictureFormat::Unknown;  // told by its first bytes
    Raster raster;
};

// Finds and decodes every sheet of kSkinSheets, in that order.
std::vector<SheetReading> readSkinSheets(const SkinSource& skin, const PictureDecoder& decode);

}  // namespace plimor
