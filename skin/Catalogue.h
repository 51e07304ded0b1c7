// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "skin/ImageSet.h"
#include "skin/SkinFiles.h"

namespace plimor {

// Template and mask sets: one sub-folder per set inside the templates folder or the masks
// folder. A set kind is marked by the first of its files (kTemplateSetMarker,
// kMaskSetMarker in skin/SkinFiles.h). Paths are joined plainly: folder + "/" + name, so an
// empty folder text means the root folder "/". Folder and file names match regardless of
// letter case in the sense of foldCase (image/Paths.h), the one folding used for listing
// and for matching.

// The sets that a folder holds for a marker, in the order the folder enumeration yields
// them (not sorted). An entry is listed when it is a real sub-folder (a directory, not a
// symbolic link to one), its name does not begin with ".", and it holds a FILE named by
// the marker, found regardless of letter case. Each entry is the folder's name folded
// (foldCase); sub-folders whose names fold alike ("Dark" and "dark") give one entry, from
// the first of them, the one findSetFolder picks. A missing or unreadable folder gives an
// empty list.
std::vector<std::string> scanSets(const std::string& folder, std::string_view marker);

// What kind of entry a case-insensitive lookup accepts. Files and folders are taken as the
// file system resolves them (a symbolic link to a file counts as a file).
enum class EntryKind { Any, File, Folder };

// The entry of folder named name regardless of letter case: the exact name when an entry
// of the wanted kind has it, otherwise the first entry of that kind, in enumeration order,
// whose name matches. Returns folder + "/" + the entry's name as it is on disk, or empty
// text when there is none. An empty name gives folder + "/" (the folder itself) when that
// is a folder and folders are wanted.
std::string findCaseInsensitive(const std::string& folder, std::string_view name,
                                EntryKind kind = EntryKind::Any);

// The folder a set name loads from: the sub-folder that scanSets lists under that name
// when there is one; otherwise any folder of that name found as findCaseInsensitive finds
// it (a folder without the marker still gives its other files). Empty text when there is
// none.
std::string findSetFolder(const std::string& folder, std::string_view setName,
                          std::string_view marker);

// The index of the first entry whose whole text matches name regardless of letter case,
// or -1. An empty name matches nothing.
int findEntryIgnoringCase(const std::vector<std::string>& entries, std::string_view name);

// Loads the files of a set over the images they replace, in the fixed order of
// kTemplateSetFiles / kMaskSetFiles (skin/SkinFiles.h): each file that exists replaces
// its image's whole picture in the file's own size and depth; a missing file is skipped
// silently. A file that exists but cannot be read throws the codec's plimor::Error; the
// files after it are not loaded and the images loaded before it keep their new pictures.
// Nothing is regenerated here: the caller composes and lays the masks.
void loadTemplateSet(SkinImageSet& images, const std::string& folder, const std::string& setName);
void loadMaskSet(SkinImageSet& images, const std::string& folder, const std::string& setName);

// The folder holding the program file, without a trailing separator except for the root
// folder "/"; empty when the system does not tell.
std::string programFolder();

// The default folders of the template and mask sets: the folder of the shipped sets
// (shippedSetsFolder: <prefix>/share/plimor for an installed program, else the program
// folder) followed by "/Templates" and "/Masks", joined plainly (the root folder "/"
// gives "//Templates").
std::string defaultTemplatesFolder(const std::string& programFolder);
std::string defaultMasksFolder(const std::string& programFolder);

}  // namespace plimor
