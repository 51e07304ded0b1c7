// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "skin/SkinReader.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <memory>

#include "image/Bmp.h"
#include "image/Error.h"
#include "image/FileIO.h"
#include "image/Paths.h"

namespace plimor {

namespace {

// Turns a skin on disk or in memory into one SkinSource, then finds and decodes the sheets in it.
// readSkinSource picks the route: a folder is listed, sorted and read file by file, while anything
// else is read whole and unpacked by skinSourceFromArchive. Both routes leave names relative to
// the skin's own folder, and the lookups depend on that because they prefer the name with the
// fewest slashes. readSkinSheets comes last: it asks findSheetFile for a file per sheet and passes
// the bytes to decodeSheetPicture. Broken limits and unreadable paths end the read with an Error,
// but a sheet that fails to decode is noted in its own reading.
[[noreturn]] void cannotOpenFolder(const std::string& path, const std::string& why) {
    throw Error("Cannot open the skin folder: " + why, path);
}

// The shift divides by 1048576 and rounds down, so 1572864 bytes read as "1 MB" and a limit below
// 1048576 bytes reads as "0 MB".
std::string limitText(std::uint64_t bytes) {
    return std::to_string(bytes >> 20) + " MB";
}

struct FolderEntries {
    std::vector<std::string> files;
    std::vector<std::string> folders;
};

// The regular files (symbolic links to them included) and the folders of a folder, each
// sorted by name; "." and ".." left out.
FolderEntries listFolder(const std::string& folder, const SkinReadLimits& limits) {
    // The smart pointer closes the folder on the throwing paths below as well as on the normal
    // return.
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.c_str()), ::closedir);
    if (!dir) {
        throw Error("Cannot open file " + folder, folder);
    }
    FolderEntries entries;
    std::size_t seen = 0;
    while (const dirent* entry = ::readdir(dir.get())) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        // Sub-folders and entries that stat cannot follow count too, since the count comes before
        // the type is known. With a limit of 100 the hundredth entry still passes and the next one
        // throws.
        if (++seen > limits.files) {
            cannotOpenFolder(folder, "it holds more than the " + std::to_string(limits.files) +
                                         " files a skin may have");
        }
        struct stat info {};
        // stat follows symbolic links, so a link to a file is listed as a file; a dangling link
        // fails here and is skipped.
        if (::stat((folder + "/" + name).c_str(), &info) != 0) {
            continue;
        }
        if (S_ISREG(info.st_mode)) {
            entries.files.push_back(name);
        } else if (S_ISDIR(info.st_mode)) {
            entries.folders.push_back(name);
        }
    }
    // readdir promises no order. Sorting fixes the order of the skin's files, which findSkinFile
    // uses to settle ties.
    std::sort(entries.files.begin(), entries.files.end());
    std::sort(entries.folders.begin(), entries.folders.end());
    return entries;
}

SkinSource readSkinFolder(const std::string& path, const SkinReadLimits& limits) {
    std::string folder = withoutTrailingSeparators(path);
    FolderEntries entries = listFolder(folder, limits);
    // A folder with nothing in it but one folder: the skin lies in there.
    SkinSource skin;
    skin.path = path;
    // The step down happens once: a lone folder inside the lone folder is not entered, and the
    // skin then has no files. A single regular file beside the sub-folder, even a hidden one,
    // keeps the outer folder as the skin.
    if (entries.files.empty() && entries.folders.size() == 1) {
        skin.folder = entries.folders.front();
        folder = folder + "/" + skin.folder;
        entries = listFolder(folder, limits);
    }
    std::uint64_t total = 0;
    for (const std::string& name : entries.files) {
        const std::string file = folder + "/" + name;
        std::vector<std::uint8_t> bytes = readWholeFile(file, limits.fileBytes);
        total += bytes.size();
        // The sum is checked after each file is read, so reading stops at the first file that
        // passes the limit. A sum equal to the limit is accepted.
        if (total > limits.totalBytes) {
            cannotOpenFolder(path, "its files hold more than " + limitText(limits.totalBytes));
        }
        skin.files.push_back({name, std::move(bytes)});
    }
    return skin;
}

// The top-level folder every file lies in, or empty when they do not all share one.
std::string commonFolder(const std::vector<SkinFileData>& files) {
    std::string folder;
    for (const SkinFileData& file : files) {
        const std::size_t slash = file.name.find('/');
        // A file at the top level has no slash, which settles that there is no shared folder,
        // whatever the other names are.
        if (slash == std::string::npos) {
            return {};
        }
        const std::string_view top = std::string_view(file.name).substr(0, slash);
        if (folder.empty()) {
            folder = top;
        } else if (folder != top) {
            return {};
        }
    }
    return folder;
}

int depthOf(std::string_view name) noexcept {
    return int(std::count(name.begin(), name.end(), '/'));
}

}  // namespace

SkinSource skinSourceFromArchive(std::span<const std::uint8_t> bytes, const std::string& path,
                                 const SkinReadLimits& limits) {
    SkinSource skin;
    skin.path = path;
    skin.archive = true;
    skin.files = concerningFile(path, [&] { return readSkinArchive(bytes, limits); });
    skin.folder = commonFolder(skin.files);
    // The names within the folder must be as safe as the names were: "Skin/C:x" would
    // otherwise become a name that reads as a drive. Such a skin keeps its folder in them.
    const auto safeWithin = [&](const SkinFileData& file) {
        // The 1 skips the slash: with the folder "Skin", "Skin/main.bmp" is cut at 5 and gives
        // "main.bmp". This needs a non-empty folder that starts each name, so the test for an
        // empty folder must stay first in the condition below.
        const std::string_view within = std::string_view(file.name).substr(skin.folder.size() + 1);
        return safeSkinFileName(within) == within;
    };
    if (!skin.folder.empty() && !std::all_of(skin.files.begin(), skin.files.end(), safeWithin)) {
        skin.folder.clear();
    }
    if (!skin.folder.empty()) {
        for (SkinFileData& file : skin.files) {
            file.name.erase(0, skin.folder.size() + 1);
        }
    }
    return skin;
}

SkinSource readSkinSource(const std::string& path, const SkinReadLimits& limits) {
    struct stat info {};
    // A path that is empty or cannot be examined falls through to readWholeFile, which then has to
    // report the failure.
    if (!path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
        return readSkinFolder(path, limits);
    }
    // An archive is read whole: it can be no larger than what it may unpack to.
    return skinSourceFromArchive(readWholeFile(path, limits.totalBytes), path, limits);
}

std::string_view baseName(std::string_view name) noexcept {
    const std::size_t slash = name.rfind('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

const SkinFileData* findSkinFile(const SkinSource& skin, std::string_view fileName) {
    const SkinFileData* best = nullptr;
    for (const SkinFileData& file : skin.files) {
        if (sameIgnoringCase(baseName(file.name), fileName) &&
            (best == nullptr || depthOf(file.name) < depthOf(best->name))) {
            best = &file;
        }
    }
    return best;
}

const SkinFileData* findSheetFile(const SkinSource& skin, const SkinSheet& sheet) {
    const std::string stem(sheet.stem);
    // The whole skin is searched for the BMP before the PNG is tried, so a BMP deep in a
    // sub-folder wins over a PNG at the top.
    for (const char* extension : {".bmp", ".png"}) {
        if (const SkinFileData* file = findSkinFile(skin, stem + extension)) {
            return file;
        }
    }
    if (sheet.stem == "numbers") {
        for (const char* extension : {".bmp", ".png"}) {
            if (const SkinFileData* file =
                    findSkinFile(skin, std::string(kNumbersExStem) + extension)) {
                return file;
            }
        }
    }
    return nullptr;
}

Raster decodeSheetPicture(std::span<const std::uint8_t> bytes, const PictureDecoder& decode) {
    // Empty bytes go to the BMP codec whatever the file's extension, so a 0-byte sheet needs no
    // decoder from the caller.
    if (bytes.empty() || pictureFormatOf(bytes) == PictureFormat::Bmp) {
        return decodeBmp(bytes);
    }
    // Calling an empty std::function would throw std::bad_function_call, which the handler for
    // Error in readSkinSheets is not written for.
    if (!decode) {
        throw Error("Cannot read picture: no reader for this format");
    }
    return decode(bytes);
}

std::vector<SheetReading> readSkinSheets(const SkinSource& skin, const PictureDecoder& decode) {
    std::vector<SheetReading> readings;
    readings.reserve(kSkinSheets.size());
    for (const SkinSheet& sheet : kSkinSheets) {
        SheetReading reading;
        reading.sheet = &sheet;
        if (const SkinFileData* file = findSheetFile(skin, sheet)) {
            reading.file = file->name;
            reading.format = pictureFormatOf(file->bytes);
            try {
                reading.raster = decodeSheetPicture(file->bytes, decode);
                reading.read = !reading.raster.empty();
                if (!reading.read) {
                    reading.error = "the file is empty";
                }
            } catch (const Error& e) {
                // The failure stays with this sheet and the loop goes on to the next. Exceptions
                // other than Error leave the function.
                reading.error = e.what();
            }
        }
        // A sheet without a file is added too, with an empty file name and no error, so
        // readings[i] belongs to kSkinSheets[i].
        readings.push_back(std::move(reading));
    }
    return readings;
}

}  // namespace plimor
