// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "image/Paths.h"

namespace plimor {

namespace {

// Trims folder paths, folds ASCII letter case and finds extensions by plain byte work, with one
// letter-folding helper behind both foldCase and sameIgnoringCase, so that the two agree.
constexpr char foldLetter(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

}  // namespace

std::string withoutTrailingSeparators(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    return folder;
}

std::string foldCase(std::string_view name) {
    std::string folded(name);
    for (char& c : folded) {
        c = foldLetter(c);
    }
    return folded;
}

std::string_view extensionOf(std::string_view path) noexcept {
    const std::size_t nameStart = path.find_last_of("/\\");
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last separator belongs to a folder: in "a.b/c" the dot is at 1 and the
    // separator at 3, so the result is empty.
    if (dot == std::string_view::npos || (nameStart != std::string_view::npos && dot < nameStart)) {
        return {};
    }
    return path.substr(dot + 1);
}

bool sameIgnoringCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldLetter(a[i]) != foldLetter(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace plimor
