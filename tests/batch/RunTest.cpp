// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The order of the steps of a run, seen in the colour file it writes: each later step
// works on what the earlier ones left.

#include <gtest/gtest.h>

#include "app/batch/Batch.h"
#include "image/Error.h"
#include "tests/batch/BatchTestSupport.h"
#include "viscolor/ColorText.h"
#include "viscolor/Suggest.h"

namespace plimor::batch_test {
namespace {

// The first line of the VisColor.txt a run writes.
std::string backgroundLine(const batch::BatchOptions& options) {
    batch::runBatch(options);
    const std::vector<std::uint8_t> text = readBytes(fs::path(options.out) / "VisColor.txt");
    const std::string all(text.begin(), text.end());
    return all.substr(0, all.find(" //"));
}

TEST(BatchRun, TheColourFileComesAfterTheMainBitmapsReset) {
    TempFolder folder;
    saveBmpFile(testMainPicture(), folder / "pic.bmp");
    writeBytes(folder.path() / "VisColor.txt", kTestColorFile);
    batch::BatchOptions options;
    options.out = folder / "out";
    options.main = folder / "pic.bmp";
    options.loadColor = folder / "VisColor.txt";
    EXPECT_EQ(backgroundLine(options), "10, 20, 30");
}

TEST(BatchRun, ColoursComeLastInTheOrderGiven) {
    TempFolder folder;
    writeBytes(folder.path() / "VisColor.txt", kTestColorFile);
    batch::BatchOptions options;
    options.out = folder / "out";
    options.loadColor = folder / "VisColor.txt";
    options.colors = {{1, makeColor(1, 1, 1)}, {1, makeColor(2, 3, 4)}};
    EXPECT_EQ(backgroundLine(options), "2, 3, 4");
}

TEST(BatchRun, SuggestedColoursComeFromTheLoadedPictureBeforeTheColourFile) {
    TempFolder folder;
    saveBmpFile(testMainPicture(), folder / "pic.bmp");
    writeBytes(folder.path() / "VisColor.txt", kTestColorFile);
    batch::BatchOptions options;
    options.out = folder / "out";
    options.main = folder / "pic.bmp";
    options.suggestColors = true;
    const Color suggested = suggestSlotColors(testMainPicture())[kSlotBackground - 1];
    EXPECT_EQ(backgroundLine(options), colorValuesText(suggested));
    // The colour file's four slots come after the suggestion.
    options.loadColor = folder / "VisColor.txt";
    EXPECT_EQ(backgroundLine(options), "10, 20, 30");
}

// The picture is read before anything else: one that cannot be read, whatever its format,
// runs no step and leaves every image as it was.
TEST(BatchRun, AMainPictureThatCannotBeReadChangesNothing) {
    TempFolder folder;
    saveBmpFile(testMainPicture(), folder / "pic.bmp");
    writeBytes(folder.path() / "cut.png", "\x89PNG\r\n\x1a\n");
    batch::BatchSkin skin;
    skin.activate();
    skin.loadMain(folder / "pic.bmp");
    const SkinImageSet before = skin.images();
    for (const char* name : {"missing.bmp", "cut.png", "missing.jpg"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(skin.loadMain(folder / name), Error);
        EXPECT_TRUE(skin.images() == before);
    }
}

TEST(BatchRun, MakesTheOutputFolder) {
    TempFolder folder;
    batch::BatchOptions options;
    options.out = folder / "a/b/c";
    batch::runBatch(options);
    EXPECT_EQ(folderFiles(options.out).size(), kSkinFileNames.size());
}

// The rest of the complete skin comes after "Save all" and "Save visual" and before the
// archive: a file of it that cannot be written stops the run there.
TEST(BatchRun, TheCompleteSkinsFilesComeAfterTheSavedOnesAndBeforeTheArchive) {
    TempFolder folder;
    batch::BatchOptions options;
    options.out = folder / "out";
    options.wsz = folder / "skin.wsz";
    fs::create_directories(fs::path(options.out) / "pledit.bmp");
    try {
        batch::runBatch(options);
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + options.out + "/pledit.bmp");
    }
    const auto written = folderFiles(options.out);
    for (const std::string& name : kSkinFileNames) {
        const bool before = name != "pledit.bmp" && name != "balance.bmp" && name != "pledit.txt";
        EXPECT_EQ(written.count(name), before ? 1u : 0u) << name;
    }
    EXPECT_FALSE(fs::exists(*options.wsz));
}

}  // namespace
}  // namespace plimor::batch_test
