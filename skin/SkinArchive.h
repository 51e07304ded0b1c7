// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <cstdint>
#include <ctime>
#include <span>
#include <string>
#include <vector>

namespace plimor {

// One file of a skin: its name inside the skin and its bytes.
struct SkinFileData {
    std::string name;
    std::vector<std::uint8_t> bytes;

    friend bool operator==(const SkinFileData&, const SkinFileData&) = default;
};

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

// Writes the archive of makeSkinArchive to path atomically: a complete archive replaces
// any file of that name, or nothing changes ("Cannot create file %s" with the path,
// "Stream write error").
void saveSkinArchive(std::span<const SkinFileData> files, const std::string& path,
                     std::time_t modified);

}  // namespace plimor
