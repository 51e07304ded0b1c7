// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <string_view>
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

// What a skin read from outside may hold at most. A skin's files take a few hundred
// kilobytes; these limits leave room for large pictures while an archive built to unpack
// into gigabytes, or into thousands of files, is refused before it costs more than them.
struct SkinReadLimits {
    std::size_t files = 500;                             // entries of an archive, files of a folder
    std::uint64_t fileBytes = std::uint64_t(32) << 20;   // one file, unpacked
    std::uint64_t totalBytes = std::uint64_t(64) << 20;  // all files together, unpacked
};

// The name of a file of a skin as it is kept: "/" between folders (a "\\" in an archive
// counts as one), no empty part. Empty when the name leads nowhere safe: an absolute
// path ("/x", "C:x", "\\x"), a part that is "." or "..", or a NUL or control character.
std::string safeSkinFileName(std::string_view name);

// Whether a file's name or its first bytes say it is an archive of its own (zip, .wsz,
// .wal, gzip, bzip2, xz, 7z, rar, tar, cab): a skin never needs one inside.
bool looksLikeArchive(std::string_view name, std::span<const std::uint8_t> bytes) noexcept;

// Reads a skin archive (a zip file held in memory): every file entry with its name (as
// safeSkinFileName keeps it) and its unpacked bytes, in the archive's order; folder
// entries are left out. Refuses, with plimor::Error "Cannot open the skin archive: "
// and the reason, and before any file is handed back: what is not a zip archive; an
// entry whose name is absolute or leads out of the archive (".."); two entries of the
// same name; an encrypted, damaged or unreadable entry; more entries than
// limits.files; an entry that unpacks to more than limits.fileBytes or entries that
// together unpack to more than limits.totalBytes (counted as they unpack, whatever the
// archive claims); an entry that is an archive itself (looksLikeArchive).
std::vector<SkinFileData> readSkinArchive(std::span<const std::uint8_t> bytes,
                                          const SkinReadLimits& limits = {});

}  // namespace plimor
