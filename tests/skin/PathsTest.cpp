// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The one rule for folder paths that names are joined to.
#include <gtest/gtest.h>

#include <string>

#include "image/Paths.h"

namespace {

struct FolderCase {
    std::string given;
    std::string kept;
};

TEST(Paths, TrailingSeparatorsGoExceptTheRoot) {
    const FolderCase cases[] = {
        {"/", "/"},   // the root stays the root
        {"//", "/"},  // and so does the root written twice
        {"///", "/"},
        {"", ""},  // nothing in, nothing out
        {"/home/user/skins/", "/home/user/skins"},
        {"/home/user/skins//", "/home/user/skins"},
        {"/home/user/skins", "/home/user/skins"},  // nothing to take away
        {"skins/", "skins"},                       // relative paths likewise
        {"a", "a"},
        {"/home//user/", "/home//user"},               // only the end is touched
        {"/home/user/skins\\", "/home/user/skins\\"},  // a backslash is a name character
    };
    for (const FolderCase& c : cases) {
        EXPECT_EQ(plimor::withoutTrailingSeparators(c.given), c.kept)
            << "given \"" << c.given << "\"";
    }
}

}  // namespace
