// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "skin/SetsFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace plimor {
namespace {

namespace fs = std::filesystem;

// A temporary tree with an installed prefix, a build tree and a prefix whose
// "share/plimor" is a file, not a folder.
class SetsFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "plimor-sets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "usr/bin");
        fs::create_directories(root / "usr/share/plimor/Templates");
        fs::create_directories(root / "build/app/Templates");
        fs::create_directories(root / "odd/bin");
        fs::create_directories(root / "odd/share");
        std::ofstream(root / "odd/share/plimor") << "not a folder";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
    fs::path root;
};

TEST_F(SetsFolderTest, InstalledProgramsUseShareBesideTheirFolderAndOthersTheirOwnFolder) {
    const std::string r = root.string();
    const struct {
        std::string programFolder;
        std::string expected;
    } cases[] = {
        {r + "/usr/bin", r + "/usr/share/plimor"},
        {r + "/build/app", r + "/build/app"},
        {r + "/odd/bin", r + "/odd/bin"},
        {r + "/missing/bin", r + "/missing/bin"},
        // The root folder keeps its separator, so that the default folders joined to it
        // stay as they always were.
        {"/", "/"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(shippedSetsFolder(c.programFolder), c.expected) << c.programFolder;
    }
}

}  // namespace
}  // namespace plimor
