// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The sheets of the equaliser, its shaded bar, the playlist and the balance slider made
// from the built-in pictures, compared with the expected files in golden/. After a
// deliberate change of the built-in pictures, the masks or the piece table, rewrite those
// files by running
//   PLIMOR_UPDATE_GOLDEN=1 ./complete_tests --gtest_filter='Golden*'
// and look at the new sheets (and at the skin in a player, tools/audacious-check.sh)
// before committing them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "document/SkinDocument.h"
#include "image/Bmp.h"
#include "skin/CompleteSkin.h"
#include "tests/common/SkipOutsideCi.h"
#include "tests/complete/CompleteTestImages.h"

namespace plimor {
namespace {

TEST(Golden, CompleteSheetsFromTheBuiltInPicturesMatchTheExpectedFiles) {
    SkinImageSet s = SkinImageSet::builtin();
    loadCompleteSkinMasks(s);
    if (s.imgMain.empty() || s.imgMaskEqmain.empty()) {
        PLIMOR_SKIP_OUTSIDE_CI("no built-in pictures compiled in");
    }
    regenerate(s);
    composeCompleteSkin(s);
    const bool update = std::getenv("PLIMOR_UPDATE_GOLDEN") != nullptr;
    const std::filesystem::path folder = PLIMOR_GOLDEN_DIR;
    for (const CompleteSheet& sheet : kCompleteSheets) {
        const Raster& image = (s.*sheet.sheet).raster;
        const std::string path = (folder / sheet.fileName).string();
        SCOPED_TRACE(path);
        if (update) {
            saveBmpFile(image, path);
            continue;
        }
        ASSERT_TRUE(std::filesystem::exists(path))
            << path << " is missing; run with PLIMOR_UPDATE_GOLDEN=1 to write it";
        const Raster expected = loadBmpFile(path);
        ASSERT_EQ(image.width(), expected.width());
        ASSERT_EQ(image.height(), expected.height());
        EXPECT_EQ(image.depth(), expected.depth());
        EXPECT_TRUE(
            test::sameRect(image, 0, 0, expected, 0, 0, expected.width(), expected.height()));
    }
}

}  // namespace
}  // namespace plimor
