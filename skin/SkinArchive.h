// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <vector>

#include "image/FileIO.h"
#include "image/Raster.h"
#include "image/Work.h"

namespace plimor {

// One file of a skin: its name inside the skin and its bytes. A bitmap may be given as its
// image instead (bytes left empty): its bytes are then encodeBmp(image), made only as the
// file is written, so that a large main picture is not held twice.
struct SkinFileData {
    std::string name;
    std::vector<std::uint8_t> bytes;
    Raster image = {};  // when not empty, the file is this image as a BMP

    friend bool operator==(const SkinFileData&, const SkinFileData&) = default;
};

// Writes a file's bytes: its bytes, or its image encoded.
void writeSkinFile(const SkinFileData& file, FileSink& sink);

// A skin archive: a zip archive (the player's .wsz) holding the files at its root in the
// given order, each compressed with deflate, dated `modified` (local time, as zip keeps
// it; dates before 1980 become 1980) and marked as an ordinary readable file. There must
// be at least one file; names must be distinct and must not be empty. Throws plimor::Error when the
// archive cannot be made.
std::vector<std::uint8_t> makeSkinArchive(std::span<const SkinFileData> files,
                                          std::time_t modified);

// The extension of a skin archive.
inline constexpr const char* kSkinArchiveExtension = ".wsz";

// The path a skin archive is saved under when the user typed `path`: as typed, with
// ".wsz" added when its file name (after the last "/") has no extension, that is no dot
// after its first character ("skin" and ".skin" take it, "skin.zip" and "skin." do not).
std::string withSkinArchiveExtension(std::string path);

// Writes the archive of makeSkinArchive into a sink as it is made: straight into a file
// that may be sought (compressed data first, its sizes filled in after), else through a
// temporary file, so that no archive is held in memory.
// The monitor hears how much of the files' bytes are in and may stop it (WorkCancelled).
void writeSkinArchive(std::span<const SkinFileData> files, std::time_t modified, FileSink& sink,
                      const WorkMonitor& monitor = {});

// Writes the archive of makeSkinArchive to path atomically: a complete archive replaces
// any file of that name, or nothing changes ("Cannot create file %s" with the path,
// "Stream write error"). It may run on any thread; the monitor hears the progress and may
// stop it, which leaves any earlier file of that name as it was.
void saveSkinArchive(std::span<const SkinFileData> files, const std::string& path,
                     std::time_t modified, const WorkMonitor& monitor = {});

}  // namespace plimor
