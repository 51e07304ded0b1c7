// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "skin/Catalogue.h"

#include <filesystem>
#include <span>
#include <system_error>

#include "image/Bmp.h"
#include "image/Paths.h"
#include "skin/CompleteSkin.h"
#include "skin/SetsFolder.h"

namespace plimor {

namespace {

namespace fs = std::filesystem;

std::string joined(const std::string& folder, std::string_view name) {
    std::string path = folder;
    path += '/';
    path += name;
    return path;
}

bool isKind(const std::string& path, EntryKind kind) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);  // follows symbolic links
    if (error) {
        return false;
    }
    switch (kind) {
        case EntryKind::File:
            return fs::is_regular_file(status);
        case EntryKind::Folder:
            return fs::is_directory(status);
        case EntryKind::Any:
            break;
    }
    return fs::exists(status);
}

// Calls visit(name) with the name of every entry of a folder, hidden ones included, in
// the order the file system gives them, until visit returns true. A folder that cannot be
// read has no entries.
template <typename Visit>
void forEachEntry(const std::string& folder, Visit visit) {
    // An empty folder text names the root: "" + "/" + name is "/name".
    const fs::path path = folder.empty() ? fs::path("/") : fs::path(folder);
    std::error_code error;
    for (fs::directory_iterator it(path, error), end; !error && it != end; it.increment(error)) {
        if (visit(it->path().filename().string())) {
            return;
        }
    }
}

// A sub-folder that a scan lists: a plain directory (not a link to one), not a dot-name,
// holding the marker file.
bool isSetFolder(const std::string& folder, const std::string& name, std::string_view marker) {
    if (name.starts_with('.')) {
        return false;
    }
    std::error_code error;
    const fs::file_status status = fs::symlink_status(joined(folder, name), error);
    if (error || !fs::is_directory(status)) {
        return false;
    }
    return !findCaseInsensitive(joined(folder, name), marker, EntryKind::File).empty();
}

void loadSet(SkinImageSet& images, const std::string& folder, const std::string& setName,
             std::span<const SkinFile> files) {
    const std::string setFolder = findSetFolder(folder, setName, files.front().name);
    if (setFolder.empty()) {
        return;  // no such set: every image keeps its picture
    }
    for (const SkinFile& file : files) {
        const std::string path = findCaseInsensitive(setFolder, file.name, EntryKind::File);
        if (path.empty()) {
            continue;  // a missing file keeps the picture the image has
        }
        Raster picture = loadBmpFile(path);
        (images.*file.image).raster = std::move(picture);
    }
}

}  // namespace

std::string findCaseInsensitive(const std::string& folder, std::string_view name, EntryKind kind) {
    const std::string exact = joined(folder, name);
    if (isKind(exact, kind)) {
        return exact;
    }
    if (name.empty()) {
        return {};
    }
    std::string found;
    forEachEntry(folder, [&](const std::string& entry) {
        if (sameIgnoringCase(entry, name) && isKind(joined(folder, entry), kind)) {
            found = joined(folder, entry);
            return true;
        }
        return false;
    });
    return found;
}

std::vector<std::string> scanSets(const std::string& folder, std::string_view marker) {
    std::vector<std::string> sets;
    forEachEntry(folder, [&](const std::string& name) {
        if (isSetFolder(folder, name, marker)) {
            std::string entry = foldCase(name);
            if (findEntryIgnoringCase(sets, entry) < 0) {
                sets.push_back(std::move(entry));
            }
        }
        return false;
    });
    return sets;
}

std::string findSetFolder(const std::string& folder, std::string_view setName,
                          std::string_view marker) {
    // The listed set first, so that an entry of the list loads the folder it came from.
    std::string found;
    if (!setName.empty()) {
        forEachEntry(folder, [&](const std::string& name) {
            if (sameIgnoringCase(name, setName) && isSetFolder(folder, name, marker)) {
                found = joined(folder, name);
                return true;
            }
            return false;
        });
    }
    if (found.empty()) {
        found = findCaseInsensitive(folder, setName, EntryKind::Folder);
    }
    return found;
}

int findEntryIgnoringCase(const std::vector<std::string>& entries, std::string_view name) {
    if (name.empty()) {
        return -1;
    }
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (sameIgnoringCase(entries[i], name)) {
            return int(i);
        }
    }
    return -1;
}

void loadTemplateSet(SkinImageSet& images, const std::string& folder, const std::string& setName) {
    loadSet(images, folder, setName, kTemplateSetFiles);
}

void loadMaskSet(SkinImageSet& images, const std::string& folder, const std::string& setName) {
    loadSet(images, folder, setName, kMaskSetFiles);
    // Then the masks of the other windows that the set may carry.
    const std::string setFolder = findSetFolder(folder, setName, kMaskSetFiles.front().name);
    if (setFolder.empty()) {
        return;
    }
    loadOptionalWindowMasks(images, [&](std::string_view name) {
        return findCaseInsensitive(setFolder, name, EntryKind::File);
    });
}

std::string programFolder() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        return {};
    }
    return self.parent_path().string();
}

std::string defaultTemplatesFolder(const std::string& programFolder) {
    return shippedSetsFolder(programFolder) + "/Templates";
}

std::string defaultMasksFolder(const std::string& programFolder) {
    return shippedSetsFolder(programFolder) + "/Masks";
}

}  // namespace plimor
