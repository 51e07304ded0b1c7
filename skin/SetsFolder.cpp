// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "skin/SetsFolder.h"

#include <filesystem>
#include <system_error>

namespace plimor {

std::string shippedSetsFolder(const std::string& programFolder) {
    // An empty folder would otherwise give the relative path "share/plimor", looked up in the
    // current directory.
    if (programFolder.empty()) {
        return programFolder;
    }
    const std::filesystem::path installed =
        std::filesystem::path(programFolder).parent_path() / "share" / "plimor";
    std::error_code error;
    // The error_code overload does not throw for a missing or unreadable folder: it gives false,
    // and the program folder is returned.
    if (std::filesystem::is_directory(installed, error)) {
        return installed.string();
    }
    return programFolder;
}

}  // namespace plimor
