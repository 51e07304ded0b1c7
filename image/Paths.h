// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <string>
#include <string_view>

namespace plimor {

// A folder's path as the program joins names to it: without trailing separators, except
// that the root folder "/" stays "/" ("//" and "///" become "/" too). An empty path stays
// empty. Nothing else is normalised.
std::string withoutTrailingSeparators(std::string folder);

// The one letter-case folding of names: the letters A to Z become a to z; every other
// byte (digits, punctuation, each byte of a character beyond ASCII) stays as it is. The
// lists of template and mask sets show folded names, and two names match regardless of
// letter case when their foldings are equal.
std::string foldCase(std::string_view name);

// Whether the foldings of the two names are equal.
bool sameIgnoringCase(std::string_view a, std::string_view b) noexcept;

// A file's extension as it is written: what follows the last dot of its name (not of a
// folder; "/" and "\\" end folder names); empty when the name has no dot.
std::string_view extensionOf(std::string_view path) noexcept;

}  // namespace plimor
