// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Every file of the skin as bytes equals what "Save all", "Save visual" and the rest of the
// complete skin write from the same state, so the archive holds exactly the saved files.

#include <gtest/gtest.h>

#include <functional>

#include "app/batch/Batch.h"
#include "document/SkinBundle.h"
#include "tests/batch/BatchTestSupport.h"
#include "viscolor/Slots.h"

namespace plimor::batch_test {
namespace {

struct BundleCase {
    const char* name;
    std::function<void(batch::BatchSkin&, const TempFolder&)> steps;
};

// An 8-bit picture: the sheets then keep 8 bits where drawn over, the main image too.
Raster palettedPicture() {
    Raster picture(275, 116, 8);
    std::vector<Color> palette;
    for (int i = 0; i < 256; ++i) {
        palette.push_back(makeColor(i, 255 - i, (i * 5) & 0xFF));
    }
    picture.setPalette(palette);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.row(y)[x] = std::uint8_t(x + 3 * y);
        }
    }
    return picture;
}

const BundleCase kCases[] = {
    {"first run", [](batch::BatchSkin&, const TempFolder&) {}},
    {"24-bit main picture and colours",
     [](batch::BatchSkin& skin, const TempFolder& folder) {
         saveBmpFile(testMainPicture(), folder / "pic.bmp");
         skin.loadMain(folder / "pic.bmp");
         skin.assignColor(kSlotTextFore, makeColor(1, 2, 3));
         skin.assignColor(kSlotPlayBack, makeColor(200, 0, 100));
         skin.assignColor(kSlotTop, makeColor(0, 0, 0));
         skin.assignColor(kSlotBottom, makeColor(1, 1, 1));  // gradient values below 0
     }},
    {"8-bit main picture",
     [](batch::BatchSkin& skin, const TempFolder& folder) {
         saveBmpFile(palettedPicture(), folder / "pic.bmp");
         skin.loadMain(folder / "pic.bmp");
     }},
    {"empty main picture",
     [](batch::BatchSkin& skin, const TempFolder& folder) {
         writeBytes(folder.path() / "empty.bmp", "");
         skin.loadMain(folder / "empty.bmp");
     }},
};

TEST(SkinFileContents, EqualTheSavedFilesByteForByteInSaveOrder) {
    for (const BundleCase& c : kCases) {
        SCOPED_TRACE(c.name);
        TempFolder inputs;
        TempFolder out;
        batch::BatchSkin skin;
        skin.activate();
        c.steps(skin, inputs);
        skin.saveAll(out.path().string());
        skin.saveVisual(out.path().string());
        skin.saveCompleteExtras(out.path().string());

        const std::vector<SkinFileData> files = skin.files();
        std::vector<std::string> names;
        for (const SkinFileData& file : files) {
            names.push_back(file.name);
            EXPECT_EQ(file.bytes, readBytes(out.path() / file.name)) << file.name;
        }
        EXPECT_EQ(names, kSkinFileNames);
        EXPECT_EQ(folderFiles(out.path()).size(), kSkinFileNames.size());
    }
}

}  // namespace
}  // namespace plimor::batch_test
