// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Fitting a picture to the main window: the crop frame, the average colour and scaling in
// linear light.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "image/Fit.h"
#include "image/Raster.h"

namespace plimor {
namespace {

Raster solid(int width, int height, Color color, int depth = 24) {
    Raster image(width, height, depth);
    if (depth <= 8) {
        image.setPalette({kBlack, color});
    }
    fillRect(image, 0, 0, width, height, color);
    return image;
}

int channelDistance(Color a, Color b) {
    return std::max({std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)),
                     std::abs(blueOf(a) - blueOf(b))});
}

TEST(Fit, TheDefaultFrameIsTheLargestCentredOneOfTheMainWindowsProportions) {
    const struct {
        int width, height;
        Rect frame;
    } cases[] = {
        {275, 116, {0, 0, 275, 116}},
        {550, 348, {0, 58, 550, 232}},       // wider than tall
                                             // enough: full width
        {4000, 1000, {814, 0, 2371, 1000}},  // a panorama: full height
        {100, 1000, {0, 479, 100, 42}},
        {1, 1, {0, 0, 1, 1}},
        {0, 10, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(defaultCrop(c.width, c.height), c.frame);
        if (c.width > 0) {
            EXPECT_TRUE(cropInside(c.frame, c.width, c.height));
        }
    }
}

TEST(Fit, TheFrameMovesAndResizesInsideThePicture) {
    const Rect start = defaultCrop(1000, 1000);  // 1000 x 422, centred
    EXPECT_EQ(moveFrame(start, -5000, 0, 1000, 1000), (Rect{0, start.y, 1000, 422}));
    EXPECT_EQ(moveFrame(start, 0, -10, 1000, 1000).y, start.y - 10);
    EXPECT_EQ(moveFrame(start, 0, 5000, 1000, 1000).y, 1000 - 422);

    // Smaller about its centre, in proportion; never larger than the largest frame.
    const Rect smaller = scaleFrame(start, 0.5, 1000, 1000);
    EXPECT_EQ(smaller, (Rect{250, 395, 500, 211}));
    const Rect largest = scaleFrame(smaller, 100.0, 1000, 1000);
    EXPECT_EQ(largest.width, start.width);
    EXPECT_EQ(largest.height, start.height);
    // Down to a tenth of the main window's width, and each step changes something.
    Rect frame = start;
    for (int i = 0; i < 200; ++i) {
        frame = scaleFrame(frame, 0.9, 1000, 1000);
    }
    EXPECT_EQ(frame.width, 27);
    EXPECT_EQ(frame.height, 11);
    EXPECT_NE(scaleFrame(Rect{0, 0, 30, 13}, 1.01, 1000, 1000).width, 30);
    // A grown frame near an edge is pushed back inside.
    const Rect corner = scaleFrame(Rect{0, 0, 100, 42}, 2.0, 1000, 1000);
    EXPECT_TRUE(cropInside(corner, 1000, 1000));
    EXPECT_EQ(corner.width, 200);
}

// Typing a width or a height into the frame's fields.
TEST(Fit, ATypedSizeKeepsTheCornerAndTheProportionsInsideThePicture) {
    const struct {
        const char* what;
        Rect frame;
        int typedWidth;
        Rect expected;
    } cases[] = {
        {"smaller: the corner stays", {100, 50, 500, 211}, 275, {100, 50, 275, 116}},
        {"larger: pushed back inside", {600, 500, 275, 116}, 800, {200, 500, 800, 337}},
        {"below the smallest", {10, 10, 275, 116}, 3, {10, 10, 27, 11}},
        {"beyond the largest", {10, 10, 275, 116}, 5000, {0, 10, 1000, 422}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(frameWithWidth(c.frame, c.typedWidth, 1000, 1000), c.expected);
    }
    EXPECT_EQ(frameWidthFor(116), 275);
    EXPECT_EQ(frameHeightFor(frameWidthFor(337)), 337);
    EXPECT_EQ(frameWidthFor(0), 1);
}

TEST(Fit, AverageColourIsTakenInLinearLight) {
    // Half black, half white: the light of mid-grey, which sRGB writes as 188, not 128.
    Raster halves(10, 4, 24);
    fillRect(halves, 5, 0, 10, 4, kWhite);
    EXPECT_NEAR(redOf(averageColor(halves)), 188, 1);
    EXPECT_EQ(averageColor(solid(3, 3, makeColor(10, 200, 90))), makeColor(10, 200, 90));
    // Paletted pictures are read through their palette.
    EXPECT_EQ(averageColor(solid(8, 8, makeColor(40, 50, 60), 8)), makeColor(40, 50, 60));
    EXPECT_EQ(averageColor(Raster()), kBlack);
}

TEST(Fit, FillScalesTheFramesContentsInLinearLight) {
    // Black and white columns, two pixels each side of the frame: scaled by half, each
    // result pixel is mid-grey in light. Nearest-neighbour gives black or white and
    // filtering the gamma-encoded values gives 128.
    Raster stripes(600, 300, 24);
    for (int x = 0; x < 600; x += 2) {
        fillRect(stripes, x, 0, x + 1, 300, kWhite);
    }
    fillRect(stripes, 0, 0, 20, 300, makeColor(255, 0, 0));  // left of the frame
    const Rect frame{20, 30, 550, 232};
    const Raster fitted = fitPicture(stripes, FitChoice{FitMode::Fill, frame});
    ASSERT_EQ(fitted.width(), 275);
    ASSERT_EQ(fitted.height(), 116);
    EXPECT_EQ(fitted.depth(), 24);
    for (const auto& [x, y] : {std::pair{2, 0}, {137, 58}, {272, 115}, {100, 3}}) {
        EXPECT_LE(channelDistance(fitted.pixel(x, y), makeColor(188, 188, 188)), 2)
            << x << "," << y << ": " << std::hex << fitted.pixel(x, y);
    }
    // Only the frame's contents are scaled: the red left of it does not bleed in.
    for (int y = 0; y < 116; ++y) {
        const Color edge = fitted.pixel(0, y);
        ASSERT_EQ(redOf(edge), greenOf(edge)) << y;
    }
    // A frame beyond the picture is an error, not a read outside it.
    EXPECT_THROW((void)fitPicture(stripes, FitChoice{FitMode::Fill, {100, 100, 550, 232}}),
                 std::exception);
}

// Pictures many times the result's size are halved by averages before the filter's last
// step: the light stays, also for odd sizes and for the 32-bit pixels of a decoder.
TEST(Fit, LargePicturesKeepTheirLightThroughTheHalvings) {
    for (const auto& [width, height] : {std::pair{2200, 928}, {2203, 931}, {4000, 1687}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        // One-pixel columns of black and white, as four bytes a pixel.
        std::vector<std::uint8_t> bytes(std::size_t(width) * std::size_t(height) * 4, 0);
        for (int y = 0; y < height; ++y) {
            for (int x = 1; x < width; x += 2) {
                std::uint8_t* p = bytes.data() + (std::size_t(y) * std::size_t(width) + x) * 4;
                p[0] = p[1] = p[2] = 255;
            }
        }
        const PixelView view{bytes.data(), width, height, std::size_t(width) * 4, 4};
        const Raster fitted = fitPixels(view, FitChoice{FitMode::Fill, defaultCrop(width, height)});
        ASSERT_EQ(fitted.width(), 275);
        for (int y = 0; y < 116; y += 23) {
            for (int x = 0; x < 275; x += 17) {
                ASSERT_LE(channelDistance(fitted.pixel(x, y), makeColor(188, 188, 188)), 2)
                    << x << "," << y;
            }
        }
        // The same picture with a ramp of light from left to right keeps its ramp.
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const double light = double(x) / (width - 1);
                const double c =
                    light <= 0.0031308 ? light * 12.92 : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
                std::uint8_t* p = bytes.data() + (std::size_t(y) * std::size_t(width) + x) * 4;
                p[0] = p[1] = p[2] = std::uint8_t(std::lround(c * 255));
            }
        }
        const Rect whole = defaultCrop(width, height);
        const Raster ramp = fitPixels(view, FitChoice{FitMode::Fill, whole});
        for (int x = 10; x < 265; x += 25) {
            const double centre = whole.x + (x + 0.5) * whole.width / 275.0 - 0.5;
            const double light = centre / (width - 1);
            const double c =
                light <= 0.0031308 ? light * 12.92 : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
            EXPECT_NEAR(redOf(ramp.pixel(x, 50)), c * 255, 2.0) << x;
        }
    }
}

TEST(Fit, InsideScalesTheWholePictureOntoItsAverageColour) {
    // A square picture, white with a black top half: it becomes 116 x 116 in the middle,
    // the bands left and right in the average colour.
    Raster square(400, 400, 24);
    fillRect(square, 0, 0, 400, 400, kWhite);
    fillRect(square, 0, 0, 400, 200, kBlack);
    const Raster fitted = fitPicture(square, FitChoice{FitMode::Inside, {}});
    ASSERT_EQ(fitted.width(), 275);
    ASSERT_EQ(fitted.height(), 116);
    const Color average = averageColor(square);
    EXPECT_EQ(fitted.pixel(0, 0), average);
    EXPECT_EQ(fitted.pixel(78, 115), average);
    EXPECT_EQ(fitted.pixel(195, 0), average);
    EXPECT_EQ(fitted.pixel(274, 60), average);
    EXPECT_EQ(fitted.pixel(79, 10), kBlack);
    EXPECT_EQ(fitted.pixel(194, 105), kWhite);
    // A wide picture fills the width, with bands above and below.
    const Raster wide = fitPicture(solid(1100, 116, makeColor(1, 2, 3)), {FitMode::Inside, {}});
    EXPECT_EQ(wide.pixel(137, 57), makeColor(1, 2, 3));
}

// A frame's contents, wherever the frame lies, fit as the same pixels cut out first would;
// and a decoder that hands its rows one at a time, from a buffer of one row, gets the same
// picture as one that holds it whole.
TEST(Fit, AFrameTakesItsOwnPixelsWhereverItLies) {
    Raster picture(1500, 900, 24);
    for (int y = 0; y < 900; ++y) {
        for (int x = 0; x < 1500; ++x) {
            picture.setPixel(x, y, makeColor(x * 7 % 256, y * 5 % 256, (x ^ y) % 256));
        }
    }
    const PixelView view = viewOf(picture);
    const Rect frames[] = {
        {0, 0, 550, 232},    {950, 668, 550, 232}, {1225, 784, 275, 116}, {1480, 890, 20, 10},
        {3, 600, 1400, 295}, {700, 0, 800, 900},   {1499, 899, 1, 1},     {0, 0, 1500, 633},
    };
    for (const Rect& frame : frames) {
        SCOPED_TRACE(std::to_string(frame.x) + "," + std::to_string(frame.y) + "," +
                     std::to_string(frame.width) + "," + std::to_string(frame.height));
        const Raster cut = copyRegion(view, frame);
        const Raster expected =
            fitPixels(viewOf(cut), FitChoice{FitMode::Fill, {0, 0, frame.width, frame.height}});
        const FitChoice choice{FitMode::Fill, frame};
        EXPECT_EQ(fitPixels(view, choice), expected);
        EXPECT_EQ(resizeRegion(picture, frame, kMainPictureWidth, kMainPictureHeight), expected);

        RowFit rows(1500, 900, choice);
        std::vector<std::uint8_t> row(1500 * 4);
        for (int y = 0; y < 900; ++y) {
            if (!rows.wants(y)) {
                continue;
            }
            for (int x = 0; x < 1500; ++x) {
                const Color c = picture.pixel(x, y);
                row[std::size_t(x) * 4] = std::uint8_t(blueOf(c));
                row[std::size_t(x) * 4 + 1] = std::uint8_t(greenOf(c));
                row[std::size_t(x) * 4 + 2] = std::uint8_t(redOf(c));
                row[std::size_t(x) * 4 + 3] = 0xEE;
            }
            rows.addRow(y, row.data(), 4);
        }
        EXPECT_EQ(rows.finish(), expected);
    }
    EXPECT_THROW(RowFit(1500, 900, FitChoice{FitMode::Fill, {1, 0, 1500, 633}}), std::exception);
    EXPECT_THROW(RowFit(1500, 900, FitChoice{FitMode::Keep, {}}), std::exception);
}

TEST(Fit, KeepAndTheRightSizeLeaveThePictureAsItIs) {
    Raster paletted = solid(300, 100, makeColor(9, 8, 7), 8);
    EXPECT_TRUE(needsFit(paletted));
    EXPECT_EQ(fitPicture(paletted, FitChoice{FitMode::Keep, {}}), paletted);
    const Raster right = solid(275, 116, makeColor(1, 2, 3), 8);
    EXPECT_FALSE(needsFit(right));
    EXPECT_FALSE(needsFit(Raster()));
    for (const FitMode mode : {FitMode::Fill, FitMode::Inside, FitMode::Keep}) {
        EXPECT_EQ(fitPicture(right, FitChoice{mode, {5, 5, 10, 10}}), right);
        EXPECT_EQ(fitModeFromName(fitModeName(mode)), mode);
    }
    EXPECT_FALSE(fitModeFromName("Fill").has_value());
    EXPECT_FALSE(fitModeFromName("").has_value());
}

}  // namespace
}  // namespace plimor
