// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The built-in skin: its pictures, and the six sheets regenerated from them compared
// with the expected files in golden/. After a deliberate change of the built-in pictures
// or of the pipeline, rewrite those files by running
//   PLIMOR_UPDATE_GOLDEN=1 ./pipeline_files_tests --gtest_filter='Golden*'
// and look at the new sheets before committing them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "document/SkinDocument.h"
#include "image/Bmp.h"
#include "skin/Pipeline.h"
#include "tests/common/SkipOutsideCi.h"
#include "tests/common/TestImages.h"

namespace plimor {
namespace {

// Tests the built-in pictures and what the pipeline makes of them, each test on its own fresh set
// from SkinImageSet::builtin(). The first fixes the sizes, depths and key colours on which the
// others build. The second calls extraction, composition and masks one by one, to keep CButtons as
// it is between the last two. The third lets regenerate do the whole run, then compares six sheets
// with files on disk or rewrites those files.
constexpr Color kCButtonsKey = makeColor(40, 50, 254);

// The main picture stands for the whole set: if it is there but another one is missing, the size
// test runs on and fails instead of being skipped.
bool builtinPresent(const SkinImageSet& s) {
    return !s.imgMain.empty();
}

TEST(BuiltinSet, PicturesHaveTheirSizesAndKeys) {
    const SkinImageSet s = SkinImageSet::builtin();
    if (!builtinPresent(s)) {
        PLIMOR_SKIP_OUTSIDE_CI("no built-in pictures compiled in");
    }
    const struct {
        ImageMember image;
        int width, height;
    } sizes[] = {
        {&SkinImageSet::imgMain, 275, 116},        {&SkinImageSet::titlebar, 344, 87},
        {&SkinImageSet::volume, 68, 433},          {&SkinImageSet::Posbar, 307, 10},
        {&SkinImageSet::imgMaskcbuttons, 136, 36}, {&SkinImageSet::imgMaskShufRep, 92, 85},
        {&SkinImageSet::imgMaskMonoSter, 58, 24},  {&SkinImageSet::imgMaskTitleBar, 344, 87},
        {&SkinImageSet::imgText, 155, 18},         {&SkinImageSet::imgNumbers, 99, 13},
        {&SkinImageSet::imgPlay, 42, 9},
    };
    for (const auto& e : sizes) {
        const SkinImage& img = s.*e.image;
        SCOPED_TRACE(img.name);
        EXPECT_EQ(img.raster.width(), e.width);
        EXPECT_EQ(img.raster.height(), e.height);
        EXPECT_EQ(img.raster.depth(), 24);
    }
    // Reads the bottom-left pixel, from which the overlay takes its key; row 0 is the top, so for
    // imgMaskcbuttons, 36 high, this is (0, 35).
    auto key = [](const Raster& mask) { return mask.pixel(0, mask.height() - 1); };
    EXPECT_EQ(key(s.imgMaskcbuttons.raster), kCButtonsKey);
    EXPECT_EQ(key(s.imgMaskShufRep.raster), kBlack);
    EXPECT_EQ(key(s.imgMaskMonoSter.raster), kBlack);
    EXPECT_EQ(key(s.imgMaskTitleBar.raster), kBlack);
    // The glyph colours the colour editor starts from.
    EXPECT_EQ(s.imgText.raster.pixel(0, 0), 0x00A80808u);
    EXPECT_EQ(s.imgText.raster.pixel(0, 1), kWhite);
    EXPECT_EQ(s.imgNumbers.raster.pixel(0, 0), 0x00A80808u);
    EXPECT_EQ(s.imgNumbers.raster.pixel(0, 1), kWhite);
    EXPECT_EQ(s.imgPlay.raster.pixel(0, 0), 0x00A80808u);
    EXPECT_EQ(s.imgPlay.raster.pixel(4, 0), kWhite);
    // Everything else starts empty.
    for (ImageMember empty :
         {&SkinImageSet::imgTitle, &SkinImageSet::imgButtons, &SkinImageSet::imgPosbar,
          &SkinImageSet::CButtons, &SkinImageSet::monoster, &SkinImageSet::shufrep,
          &SkinImageSet::imgVisColorMain, &SkinImageSet::imgVisColorExample}) {
        EXPECT_TRUE((s.*empty).empty()) << (s.*empty).name;
    }
}

TEST(BuiltinSet, CButtonsShowsTheBackgroundUnderTheMaskKey) {
    SkinImageSet s = SkinImageSet::builtin();
    if (!builtinPresent(s)) {
        PLIMOR_SKIP_OUTSIDE_CI("no built-in pictures compiled in");
    }
    extractRegions(s);
    composeSheets(s);
    // The copy has to be taken between composition and masks, since applyMasks draws on CButtons
    // itself and would cover the background compared below.
    const Raster composed = s.CButtons.raster;
    applyMasks(s);
    const Raster& mask = s.imgMaskcbuttons.raster;
    // Where the mask holds (40, 50, 254) the composed pixel must remain; at other mask colours the
    // mask's pixel must have replaced it.
    EXPECT_TRUE(test::everyPixel(s.CButtons.raster, [&](int x, int y, Color c) {
        const Color m = mask.pixel(x, y);
        return c == (m == kCButtonsKey ? composed.pixel(x, y) : m);
    }));
}

TEST(Golden, BuiltinSheetsMatchTheExpectedFiles) {
    SkinImageSet s = SkinImageSet::builtin();
    if (!builtinPresent(s)) {
        PLIMOR_SKIP_OUTSIDE_CI("no built-in pictures compiled in");
    }
    regenerate(s);
    // The variable's presence decides, not its value, so PLIMOR_UPDATE_GOLDEN=0 rewrites the files
    // too. Such a run compares no sheet.
    const bool update = std::getenv("PLIMOR_UPDATE_GOLDEN") != nullptr;
    const std::filesystem::path folder = PLIMOR_GOLDEN_DIR;
    for (ImageMember sheet :
         {&SkinImageSet::titlebar, &SkinImageSet::CButtons, &SkinImageSet::monoster,
          &SkinImageSet::shufrep, &SkinImageSet::volume, &SkinImageSet::Posbar}) {
        const SkinImage& img = s.*sheet;
        SCOPED_TRACE(img.name);
        const std::string path = (folder / (img.name + ".bmp")).string();
        if (update) {
            saveBmpFile(img.raster, path);
            continue;
        }
        ASSERT_TRUE(std::filesystem::exists(path))
            << path << " is missing; run with PLIMOR_UPDATE_GOLDEN=1 to write it";
        const Raster expected = loadBmpFile(path);
        // The sizes must agree before the pixels are compared, because the rectangle below is
        // measured on the expected file but read in both images. A different depth is reported
        // without stopping the comparison.
        ASSERT_EQ(img.raster.width(), expected.width());
        ASSERT_EQ(img.raster.height(), expected.height());
        EXPECT_EQ(img.raster.depth(), expected.depth());
        EXPECT_TRUE(
            test::sameRect(img.raster, 0, 0, expected, 0, 0, expected.width(), expected.height()));
    }
}

}  // namespace
}  // namespace plimor
