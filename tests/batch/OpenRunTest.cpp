// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The built plimor-batch on skins made elsewhere: --open, --check and --preview.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>

#include "app/picture/PictureReader.h"
#include "image/Bmp.h"
#include "skin/SkinArchive.h"
#include "tests/batch/BatchTestSupport.h"

namespace plimor::batch_test {
namespace {

// Runs the built program as a separate process on skins assembled in memory, then judges it by
// exit code, printed text and the files it leaves. The skin's files are packed into an archive,
// written to a temporary folder and named on the command line. Each test has its own folder, so no
// output carries over from one test to another.
const QString kProgram = QStringLiteral(PLIMOR_BATCH_PROGRAM);

// Encodes through an in-memory buffer, which must be open for writing before the image is saved
// into it; the bytes are then copied out.
std::vector<std::uint8_t> pngOf(const Raster& raster) {
    const QImage image = imageOfRaster(raster);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return {bytes.begin(), bytes.end()};
}

// A skin archive with its files in one folder: a real PNG sheet, a 12-line VisColor.txt,
// mixed-case names, a file Plimor does not use.
std::vector<SkinFileData> archivedSkin() {
    Raster main = testMainPicture();
    Raster buttons(136, 36, 24);
    // One flat colour over the whole sheet, so a single preview pixel is enough to show that this
    // sheet was drawn.
    fillRect(buttons, 0, 0, 136, 36, makeColor(10, 200, 30));
    std::string vis;
    // The red values run from 0 to 220, within a channel's range; the count of 12 is what the
    // check's warning quotes.
    for (int i = 0; i < 12; ++i) {
        vis += std::to_string(i * 20) + ",0,0\r\n";
    }
    // The order matters: BatchOpen compares the written files with these entries by index, 0 to 3.
    return {{"Skin/Main.bmp", encodeBmp(main)},
            {"Skin/CBUTTONS.PNG", pngOf(buttons)},
            {"Skin/viscolor.txt", {vis.begin(), vis.end()}},
            {"Skin/readme.txt", {'h', 'i'}}};
}

TEST(BatchOpen, WritesTheWholeSkinBackAndDrawsItsOwnSheets) {
    TempFolder temp;
    const std::string wsz = temp / "in.wsz";
    const std::vector<SkinFileData> files = archivedSkin();
    const std::vector<std::uint8_t> archive = makeSkinArchive(files, 0);
    writeBytes(wsz, std::string(archive.begin(), archive.end()));
    const ProcessResult run =
        runProgram(kProgram, {"--open", qs(wsz), "--out", qs(temp / "out"), "--preview",
                              qs(temp / "p.png"), "--preview-scale", "2"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto out = folderFiles(temp / "out");
    // The output names lose the "Skin/" folder but keep their case, and even the unused file comes
    // back byte for byte.
    EXPECT_EQ(out.at("readme.txt"), files[3].bytes);
    EXPECT_EQ(out.at("Main.bmp"), files[0].bytes);
    EXPECT_EQ(out.at("CBUTTONS.PNG"), files[1].bytes);
    EXPECT_EQ(out.at("viscolor.txt"), files[2].bytes);
    EXPECT_EQ(out.count("eqmain.bmp"), 1u);  // from the built-in skin
    // The preview: the stacked windows at 2x, the transport buttons the PNG's green.
    const QImage preview(QString::fromStdString(temp / "p.png"));
    // At scale 1 this is 275 x 464. A preview that failed to load has another size and stops the
    // test before a pixel is read.
    ASSERT_EQ(preview.size(), QSize(550, 928));
    // Point (20, 95) of the unscaled preview is pixel (40, 190) here.
    EXPECT_EQ(preview.pixel(2 * 20, 2 * 95), qRgb(10, 200, 30));
}

TEST(BatchOpen, AHostileArchiveIsRefusedAndNothingIsWritten) {
    TempFolder temp;
    const std::string wsz = temp / "evil.wsz";
    const std::vector<std::uint8_t> archive =
        makeSkinArchive(std::vector<SkinFileData>{{"../../evil.bmp", {1}}}, 0);
    writeBytes(wsz, std::string(archive.begin(), archive.end()));
    const ProcessResult run = runProgram(
        kProgram, {"--open", qs(wsz), "--out", qs(temp / "out"), "--wsz", qs(temp / "o.wsz")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("evil.wsz: Cannot open the skin archive: the entry \"../../evil.bmp\""),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(temp / "out"));
    EXPECT_FALSE(fs::exists(temp / "o.wsz"));
    // From temp/out, "../../" climbs past temp to its parent, so the entry's own path would lead
    // here.
    EXPECT_FALSE(fs::exists(temp.path().parent_path() / "evil.bmp"));
}

// A skin Plimor makes has no error and no warning: the default one and one with sets.
TEST(BatchCheck, PlimorsSkinsAreCleanAndAnOddOneIsReported) {
    TempFolder temp;
    for (const QStringList& options :
         {QStringList{}, QStringList{"--template", "dark", "--mask", "neon", "--suggest-colors"}}) {
        QStringList arguments = options;
        arguments << "--out" << qs(temp / "made") << "--wsz" << qs(temp / "made.wsz");
        ASSERT_EQ(runProgram(kProgram, arguments).exitCode, 0);
        // Both forms are checked inside the loop, because the next pass writes to the same two
        // paths.
        for (const std::string& skin : {temp / "made", temp / "made.wsz"}) {
            const ProcessResult check = runProgram(kProgram, {"--check", qs(skin)});
            EXPECT_EQ(check.exitCode, 0) << check.out;
            EXPECT_EQ(check.out.find("error:"), std::string::npos) << check.out;
            EXPECT_EQ(check.out.find("warning:"), std::string::npos) << check.out;
        }
    }
    const std::vector<std::uint8_t> archive = makeSkinArchive(archivedSkin(), 0);
    writeBytes(temp / "odd.wsz", std::string(archive.begin(), archive.end()));
    const ProcessResult odd = runProgram(kProgram, {"--check", qs(temp / "odd.wsz")});
    EXPECT_EQ(odd.exitCode, 1);
    EXPECT_NE(odd.out.find("error: eqmain.bmp: missing"), std::string::npos) << odd.out;
    EXPECT_NE(odd.out.find("warning: CBUTTONS.PNG: a PNG picture"), std::string::npos) << odd.out;
    EXPECT_NE(odd.out.find("warning: viscolor.txt: has 12 lines"), std::string::npos) << odd.out;
    // Exit code 2 for combining --check with --out differs from the 1 that the same skin gave
    // above.
    EXPECT_EQ(runProgram(kProgram, {"--check", qs(temp / "odd.wsz"), "--out", "x"}).exitCode, 2);
}

}  // namespace
}  // namespace plimor::batch_test
