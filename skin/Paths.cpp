// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "skin/Paths.h"

namespace plimor {

namespace {

// Folds only ASCII letters and ignores the locale; the bytes of a UTF-8 sequence pass unchanged,
// so names differing in the case of such a letter stay different.
constexpr char foldLetter(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

}  // namespace

std::string withoutTrailingSeparators(std::string folder) {
    // Stopping at one character keeps the root "/" instead of emptying it; "/a//" becomes "/a".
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
