// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Pictures of every format "Load main" reads, through the window (its dialogs answered by
// a script) and through the batch tool: the main.bmp "Save all" writes holds the picture
// as it was drawn, taken as it is at 275 x 116, or cropped and scaled from a larger one;
// damaged pictures are refused with a message naming the file and change nothing.

#include <gtest/gtest.h>

#include <QFile>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <sstream>

#include "app/Dialogs.h"
#include "app/MainWindow.h"
#include "app/batch/Batch.h"
#include "image/Fit.h"
#include "tests/batch/BatchTestSupport.h"
#include "tests/common/PictureFiles.h"
#include "tests/gui/WindowTest.h"

namespace plimor::batch_test {
namespace {

using plimor_test::imagesOf;
using plimor_test::sheetsPage;
using plimor_test::ui;
using plimor_test::visColorPage;

struct Format {
    std::string extension;
    int tolerance;    // per channel, against the pixels drawn (JPEG loses a little)
    int blockMargin;  // pixels next to a block's edge left out (JPEG blurs colour there)
    bool fewColours;  // at most 256 colours (GIF)
};

const Format kFormats[] = {
    {"png", 0, 0, false},  {"jpg", 3, 2, false},  {"gif", 0, 0, true},
    {"webp", 0, 0, false}, {"tiff", 0, 0, false},
};

// 275 x 116 in blocks of 16 x 16 pixels of one colour each (144 colours).
Raster blockPicture() {
    Raster picture(kMainPictureWidth, kMainPictureHeight, 24);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const int bx = x / 16;
            const int by = y / 16;
            picture.setPixel(x, y,
                             makeColor(bx * 14 + 5, by * 30 + 10, (bx * 37 + by * 53) & 0xFF));
        }
    }
    return picture;
}

// The larger picture: red rises evenly in linear light from left to right, green (unless
// the format holds few colours) from top to bottom; blue is even.
constexpr int kLargeWidth = 550;
constexpr int kLargeHeight = 348;
double redLight(double x) {
    return 0.05 + 0.9 * x / (kLargeWidth - 1);
}
double greenLight(double y) {
    return 0.1 + 0.8 * y / (kLargeHeight - 1);
}
Raster rampPicture(bool fewColours) {
    Raster picture(kLargeWidth, kLargeHeight, 24);
    for (int y = 0; y < kLargeHeight; ++y) {
        for (int x = 0; x < kLargeWidth; ++x) {
            const int red = int(std::lround(plimor_test::linearToSrgb(redLight(x))));
            const int green =
                fewColours ? 90 : int(std::lround(plimor_test::linearToSrgb(greenLight(y))));
            picture.setPixel(x, y, makeColor(red, green, 120));
        }
    }
    return picture;
}

// What scaling the frame (0, kCropTop, 550, 232) to 275 x 116 gives, computed from the
// ramps themselves: each result pixel is the light at the centre of the 2 x 2 pixels it
// stands for, since the ramps are even in linear light.
constexpr int kCropTop = 40;
Raster expectedFill(bool fewColours) {
    Raster expected(kMainPictureWidth, kMainPictureHeight, 24);
    for (int y = 0; y < kMainPictureHeight; ++y) {
        for (int x = 0; x < kMainPictureWidth; ++x) {
            const int red = int(std::lround(plimor_test::linearToSrgb(redLight(2 * x + 0.5))));
            const int green = fewColours ? 90
                                         : int(std::lround(plimor_test::linearToSrgb(
                                               greenLight(kCropTop + 2 * y + 0.5))));
            expected.setPixel(x, y, makeColor(red, green, 120));
        }
    }
    return expected;
}

// The largest difference of one channel between two images of the same size, leaving out
// the pixels less than `blockMargin` from the edge of a block of blockPicture.
int largestDifference(const Raster& a, const Raster& b, int blockMargin = 0) {
    EXPECT_EQ(a.width(), b.width());
    EXPECT_EQ(a.height(), b.height());
    int largest = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            const auto nearEdge = [blockMargin](int v) {
                return v % 16 < blockMargin || v % 16 >= 16 - blockMargin;
            };
            if (nearEdge(x) || nearEdge(y)) {
                continue;
            }
            const Color p = a.pixel(x, y);
            const Color q = b.pixel(x, y);
            largest =
                std::max({largest, std::abs(redOf(p) - redOf(q)), std::abs(greenOf(p) - greenOf(q)),
                          std::abs(blueOf(p) - blueOf(q))});
        }
    }
    return largest;
}

void writeFile(const fs::path& path, const QByteArray& bytes) {
    QFile file(qs(path.string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class PictureFormats : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
        window = std::make_unique<TfrmMain>(dialogs);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void TearDown() override { window.reset(); }

    // "Load main" with the file, the fit dialog answered with `fit` when it is asked, then
    // "Save all" into `out`; the main.bmp written.
    Raster loadInWindow(const fs::path& file, std::optional<FitChoice> fit, const fs::path& out) {
        dialogs.calls.clear();
        dialogs.openAnswers.push_back(qs(file.string()));
        if (fit) {
            dialogs.fitAnswers.push_back(fit);
        }
        visColorPage(*window).btnLoad->click();
        EXPECT_TRUE(dialogs.errors().empty()) << dialogs.errors()[0].toStdString();
        EXPECT_EQ(dialogs.callsOf(ScriptedDialogs::Kind::Fit).size(), fit ? 1u : 0u);
        fs::create_directories(out);
        dialogs.folderAnswers.push_back(qs(out.string()));
        sheetsPage(*window).btnSave->click();
        return loadBmpFile((out / "main.bmp").string());
    }

    // plimor-batch with the file and the extra arguments; the main.bmp written.
    Raster loadInBatch(const fs::path& file, std::vector<std::string> extra, const fs::path& out) {
        std::vector<std::string> arguments{"--out", out.string(), "--main", file.string()};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        std::ostringstream stdOut;
        std::ostringstream stdErr;
        EXPECT_EQ(batch::batchMain(arguments, stdOut, stdErr), 0) << stdErr.str();
        return loadBmpFile((out / "main.bmp").string());
    }

    QTemporaryDir config;
    ScriptedDialogs dialogs;
    std::unique_ptr<TfrmMain> window;
    TempFolder folder;
};

TEST_F(PictureFormats, EveryFormatGivesTheMainBitmapAsDrawn) {
    const Raster blocks = blockPicture();
    for (const Format& format : kFormats) {
        SCOPED_TRACE(format.extension);
        const fs::path file = folder.path() / ("blocks." + format.extension);
        writeFile(file, plimor_test::encodePicture(blocks, format.extension));

        // 275 x 116: no question; the saved main.bmp is 24-bit and holds the pixels drawn.
        const Raster inWindow = loadInWindow(file, std::nullopt, folder.path() / "window");
        EXPECT_EQ(inWindow.depth(), 24);
        EXPECT_LE(largestDifference(inWindow, blocks, format.blockMargin), format.tolerance);
        const Raster inBatch = loadInBatch(file, {}, folder.path() / "batch");
        EXPECT_EQ(inBatch.depth(), 24);
        EXPECT_EQ(inBatch, inWindow);
        // Asked for, the bitmap as drawn is finished too.
        const Raster finished = loadInBatch(file, {"--finish"}, folder.path() / "finished");
        EXPECT_EQ(finished.width(), 275);
        EXPECT_NE(finished, inBatch);
    }
}

TEST_F(PictureFormats, ALargerPictureIsCroppedAndScaledInLinearLight) {
    const Rect frame{0, kCropTop, 550, 232};
    for (const Format& format : kFormats) {
        SCOPED_TRACE(format.extension);
        const fs::path file = folder.path() / ("ramp." + format.extension);
        writeFile(file,
                  plimor_test::encodePicture(rampPicture(format.fewColours), format.extension));
        const Raster expected = expectedFill(format.fewColours);

        // Unfinished, the main bitmap is the frame's contents scaled.
        const Raster fitted =
            loadInBatch(file, {"--fit", "fill", "--crop", "0,40,550,232", "--no-finish"},
                        folder.path() / "batch");
        EXPECT_EQ(fitted.depth(), 24);
        EXPECT_LE(largestDifference(fitted, expected), 2);
        // The window and the batch tool finish a fitted picture alike.
        const Raster inWindow =
            loadInWindow(file, FitChoice{FitMode::Fill, frame}, folder.path() / "window");
        EXPECT_EQ(inWindow.depth(), 24);
        const Raster inBatch =
            loadInBatch(file, {"--fit", "fill", "--crop", "0,40,550,232"}, folder.path() / "batch");
        EXPECT_EQ(inBatch, inWindow);

        // Taken as it is, the picture keeps its size.
        const Raster kept =
            loadInWindow(file, FitChoice{FitMode::Keep, {}}, folder.path() / "window");
        EXPECT_EQ(kept.width(), kLargeWidth);
        EXPECT_EQ(kept.height(), kLargeHeight);
        EXPECT_EQ(loadInBatch(file, {}, folder.path() / "batch"), kept);
    }
}

TEST_F(PictureFormats, AFrameBeyondThePictureIsAnError) {
    const fs::path file = folder.path() / "ramp.png";
    writeFile(file, plimor_test::encodePicture(rampPicture(false), "png"));
    std::ostringstream stdOut;
    std::ostringstream stdErr;
    EXPECT_EQ(batch::batchMain({"--out", folder / "out", "--main", file.string(), "--fit", "fill",
                                "--crop", "0,200,550,232"},
                               stdOut, stdErr),
              1);
    EXPECT_EQ(stdErr.str(), "plimor-batch: " + file.string() +
                                ": The frame 0,200,550,232 does not lie inside the picture of "
                                "550 x 348 pixels.\n");
    EXPECT_FALSE(fs::exists(folder.path() / "out" / "main.bmp"));
}

TEST_F(PictureFormats, DamagedPicturesAreRefusedAndChangeNothing) {
    const Raster blocks = blockPicture();
    const Raster before = imagesOf(*window).imgMain.raster;
    for (const Format& format : kFormats) {
        const QByteArray good = plimor_test::encodePicture(blocks, format.extension);
        const struct {
            const char* damage;
            QByteArray bytes;
        } cases[] = {
            {"truncated", plimor_test::truncated(good)},
            {"corrupt", plimor_test::corrupted(good, format.extension)},
            {"huge", plimor_test::hugeHeader(good, format.extension)},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(format.extension + " " + c.damage);
            const fs::path file = folder.path() / (std::string(c.damage) + "." + format.extension);
            writeFile(file, c.bytes);
            const std::string message = "Cannot read picture " + file.string() + ": ";

            dialogs.calls.clear();
            dialogs.openAnswers.push_back(qs(file.string()));
            visColorPage(*window).btnLoad->click();
            const std::vector<QString> errors = dialogs.errors();
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_TRUE(errors[0].startsWith(qs(message))) << errors[0].toStdString();
            EXPECT_TRUE(dialogs.callsOf(ScriptedDialogs::Kind::Fit).empty());
            EXPECT_EQ(imagesOf(*window).imgMain.raster, before);

            std::ostringstream stdOut;
            std::ostringstream stdErr;
            EXPECT_EQ(batch::batchMain({"--out", folder / "out", "--main", file.string()}, stdOut,
                                       stdErr),
                      1);
            EXPECT_EQ(stdErr.str().rfind("plimor-batch: " + file.string() + ": " + message, 0), 0u)
                << stdErr.str();
        }
    }
}

}  // namespace
}  // namespace plimor::batch_test
