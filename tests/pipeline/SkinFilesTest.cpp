// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// "Save all": the seven files, their names, depths and order, and where it stops.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "image/Bmp.h"
#include "image/Error.h"
#include "skin/SkinFiles.h"
#include "tests/common/TestImages.h"

namespace plimor {
namespace {

namespace fs = std::filesystem;

// Saves a filled image set into a scratch folder with saveAllSheets, then reads the folder back to
// check names, pixels, colour depths and failures. SetUp gives each test an empty folder and
// TearDown deletes it, so a test may compare the complete folder listing. The tests rely on the
// order in kSaveAllFiles: main.bmp comes first and cButtons.bmp third, which decides what exists
// after a save has stopped halfway.
class SaveAll : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and test name keep tests that run at the same time out of each other's
        // folders.
        folder_ = fs::temp_directory_path() /
                  ("plimor-saveall-" + std::to_string(::getpid()) + "-" + info->name());
        // Process ids recur, so a run that never reached TearDown may have left files here that
        // would spoil the exact listings.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // A set whose seven saved images differ in size and colour; the main image is
    // 8-bit, the rest 24-bit.
    static SkinImageSet filledSet() {
        SkinImageSet s;
        Raster main(275, 116, 8);
        main.setPalette({kBlack, kWhite, makeColor(10, 20, 30)});
        main.setPixel(3, 4, makeColor(10, 20, 30));
        s.imgMain.raster = main;
        int n = 0;
        for (const SkinFile& f : kSaveAllFiles) {
            // The main image already has its 8-bit raster; filling it here would lose the only
            // palette case. The other six get red values 1 to 6, so swapped files show up as wrong
            // pixels.
            if (f.image != &SkinImageSet::imgMain) {
                SkinImage& img = s.*f.image;
                img.raster = test::solid(img.controlWidth, img.controlHeight, makeColor(++n, 0, 0));
            }
        }
        return s;
    }

    // Returns a set because directory iteration has no fixed order. Subfolders are listed too,
    // which the blocked-file test relies on.
    std::set<std::string> filesInFolder() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_)) {
            names.insert(e.path().filename().string());
        }
        return names;
    }

    fs::path folder_;
};

TEST_F(SaveAll, WritesTheSevenFilesUnderThePlayersNames) {
    const SkinImageSet s = filledSet();
    saveAllSheets(s, folder_.string());
    EXPECT_EQ(filesInFolder(),
              (std::set<std::string>{"main.bmp", "Volume.bmp", "cButtons.bmp", "monoster.bmp",
                                     "shufrep.bmp", "titlebar.bmp", "posbar.bmp"}));
    for (const SkinFile& f : kSaveAllFiles) {
        SCOPED_TRACE(std::string(f.name));
        const Raster back = loadBmpFile((folder_ / std::string(f.name)).string());
        const Raster& saved = (s.*f.image).raster;
        EXPECT_EQ(back.depth(), saved.depth());
        // Sizes must match before the pixels are compared, since the rectangle below spans the
        // whole saved image.
        ASSERT_EQ(back.width(), saved.width());
        ASSERT_EQ(back.height(), saved.height());
        EXPECT_TRUE(test::sameRect(back, 0, 0, saved, 0, 0, saved.width(), saved.height()));
    }
}

TEST_F(SaveAll, ReplacesEarlierFilesAndAcceptsATrailingSeparator) {
    SkinImageSet s = filledSet();
    saveAllSheets(s, folder_.string());
    // A new size and colour make the title bar differ from the first save, so a file left
    // unreplaced fails the comparison.
    s.titlebar.raster = test::solid(5, 5, kWhite);
    saveAllSheets(s, folder_.string() + "/");  // gives ".../" + "/titlebar.bmp"
    EXPECT_EQ(loadBmpFile((folder_ / "titlebar.bmp").string()), s.titlebar.raster);
    EXPECT_EQ(filesInFolder().size(), 7u);
}

TEST_F(SaveAll, EmptyMainGivesAnEmptyFile) {
    SkinImageSet s = filledSet();
    s.imgMain.raster = Raster();
    saveAllSheets(s, folder_.string());
    EXPECT_EQ(fs::file_size(folder_ / "main.bmp"), 0u);
    EXPECT_GT(fs::file_size(folder_ / "posbar.bmp"), 0u);
}

TEST_F(SaveAll, StopsAtTheFirstFileThatCannotBeWritten) {
    // A folder in the way of the third file.
    fs::create_directory(folder_ / "cButtons.bmp");
    EXPECT_THROW(saveAllSheets(filledSet(), folder_.string()), Error);
    // The listed cButtons.bmp is the blocking folder itself. The two files written before it stay,
    // and the four after it are never created.
    EXPECT_EQ(filesInFolder(), (std::set<std::string>{"main.bmp", "Volume.bmp", "cButtons.bmp"}));
    EXPECT_TRUE(fs::is_directory(folder_ / "cButtons.bmp"));
}

TEST_F(SaveAll, MissingFolderNamesTheFirstPath) {
    const std::string missing = (folder_ / "absent").string();
    try {
        saveAllSheets(filledSet(), missing);
        FAIL() << "no error";
    } catch (const Error& e) {
        // main.bmp is first in the order, so its path is the one the error must carry.
        EXPECT_NE(std::string(e.what()).find(missing + "/main.bmp"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace plimor
