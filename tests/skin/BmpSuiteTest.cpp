// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The public BMP Suite corpus (good, questionable and bad files) against reference
// decodes. The folder comes from PLIMOR_BMPSUITE_DIR (the environment variable of that
// name overrides the build setting); without it the tests skip.
//
// 16-bit files: this reader widens an n-bit channel to 8 bits by bit replication
// (5 bits: v << 3 | v >> 2), as the reference's ImageMagick does; the references come
// from tools that round or truncate instead, so those files are compared within 1.
//
// Run-length files whose streams skip pixels: skipped pixels are black here, while the
// references show them in palette colour 0; only the pixels the stream sets are
// compared, and skipped ones must be black.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "image/Bmp.h"
#include "image/Error.h"
#include "image/FileIO.h"

namespace plimor {
namespace {

namespace fs = std::filesystem;

fs::path suiteDir() {
    if (const char* env = std::getenv("PLIMOR_BMPSUITE_DIR"); env && *env) {
        return env;
    }
    return PLIMOR_BMPSUITE_DIR;
}

// The public corpus lives outside the repository and is not on every machine, CI ones
// included: without it these tests skip, also under CI. Everything else a test needs is
// in the repository or installed by the install script.
#define REQUIRE_SUITE()                                                                    \
    do {                                                                                   \
        if (!fs::is_directory(suiteDir() / "g")) {                                         \
            GTEST_SKIP() << "BMP Suite not found at " << suiteDir()                        \
                         << " (set PLIMOR_BMPSUITE_DIR to its folder to run these tests)"; \
        }                                                                                  \
    } while (false)

struct Ppm {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;
    Color at(int x, int y) const {
        const std::uint8_t* p = rgb.data() + (std::size_t(y) * std::size_t(width) + x) * 3;
        return makeColor(p[0], p[1], p[2]);
    }
};

// Reads a binary PPM (P6, maxval 255) as the reference tools wrote it.
Ppm readPpm(const fs::path& file) {
    const std::vector<std::uint8_t> bytes = readWholeFile(file.string());
    std::size_t pos = 0;
    auto token = [&] {
        while (pos < bytes.size() && std::isspace(bytes[pos])) {
            ++pos;
        }
        std::string t;
        while (pos < bytes.size() && !std::isspace(bytes[pos])) {
            t += char(bytes[pos++]);
        }
        return t;
    };
    Ppm ppm;
    if (token() != "P6") {
        return ppm;
    }
    ppm.width = std::stoi(token());
    ppm.height = std::stoi(token());
    const int maxval = std::stoi(token());
    ++pos;  // the single white space before the pixels
    const std::size_t size = std::size_t(ppm.width) * std::size_t(ppm.height) * 3;
    if (maxval != 255 || bytes.size() - pos < size) {
        return {};
    }
    ppm.rgb.assign(bytes.begin() + std::ptrdiff_t(pos), bytes.begin() + std::ptrdiff_t(pos + size));
    return ppm;
}

std::vector<fs::path> bmpFiles(const std::string& folder) {
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(suiteDir() / folder)) {
        if (e.path().extension() == ".bmp") {
            files.push_back(e.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

int channelDifference(Color a, Color b) {
    return std::max({std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)),
                     std::abs(blueOf(a) - blueOf(b))});
}

// Compares a decode with a reference; `skipped` is the colour the reference gives
// pixels that the stream skips (only for the run-length files that skip some).
::testing::AssertionResult matches(const Raster& image, const Ppm& ref, int tolerance,
                                   std::optional<Color> skipped = {}) {
    if (ref.rgb.empty()) {
        return ::testing::AssertionFailure() << "unreadable reference";
    }
    if (image.width() != ref.width || image.height() != ref.height) {
        return ::testing::AssertionFailure() << "size " << image.width() << "x" << image.height()
                                             << ", reference " << ref.width << "x" << ref.height;
    }
    for (int y = 0; y < ref.height; ++y) {
        for (int x = 0; x < ref.width; ++x) {
            const Color ours = image.pixel(x, y);
            const Color want = ref.at(x, y);
            if (skipped && want == *skipped && (ours == kBlack || ours == want)) {
                continue;
            }
            if (channelDifference(ours, want) > tolerance) {
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << ": "
                                                     << std::hex << ours << ", reference " << want;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Files whose references are within 1 of the true value (see the top of this file).
const std::set<std::string> kWithinOne = {"rgb16-565",  "rgb16-565pal",  "rgb16",
                                          "rgb16bfdef", "rgb16faketrns", "rgba16-5551"};
// Run-length files that skip pixels.
const std::set<std::string> kSkipping = {"pal4rletrns", "pal4rlecut", "pal8rletrns", "pal8rlecut"};

// Palette entry 0 of a 40-byte-header file.
Color firstPaletteEntry(const fs::path& file) {
    const std::vector<std::uint8_t> b = readWholeFile(file.string());
    return makeColor(b[56], b[55], b[54]);
}

void compareWithReferences(const std::string& folder, bool everyFileHasOne) {
    int compared = 0;
    for (const fs::path& file : bmpFiles(folder)) {
        const std::string name = file.stem().string();
        const fs::path ref = suiteDir() / "ref" / folder / (name + ".ppm");
        if (!fs::exists(ref)) {
            EXPECT_FALSE(everyFileHasOne) << name << " has no reference";
            continue;
        }
        SCOPED_TRACE(folder + "/" + name);
        Raster image;
        try {
            image = loadBmpFile(file.string());
        } catch (const Error& e) {
            ADD_FAILURE() << e.what();
            continue;
        }
        std::optional<Color> skipped;
        if (kSkipping.count(name)) {
            skipped = firstPaletteEntry(file);
        }
        EXPECT_TRUE(matches(image, readPpm(ref), kWithinOne.count(name) ? 1 : 0, skipped));
        ++compared;
    }
    EXPECT_GT(compared, 0);
}

TEST(BmpSuite, GoodFilesMatchTheirReferences) {
    REQUIRE_SUITE();
    compareWithReferences("g", true);
}

TEST(BmpSuite, QuestionableFilesWithReferencesMatchThem) {
    REQUIRE_SUITE();
    compareWithReferences("q", false);
}

TEST(BmpSuite, SkippedRunLengthPixelsAreBlack) {
    REQUIRE_SUITE();
    for (const std::string& name : kSkipping) {
        const Raster image = loadBmpFile((suiteDir() / "q" / (name + ".bmp")).string());
        const Ppm ref = readPpm(suiteDir() / "ref" / "q" / (name + ".ppm"));
        const Color entry0 = firstPaletteEntry(suiteDir() / "q" / (name + ".bmp"));
        ASSERT_NE(entry0, kBlack);
        int black = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                black += image.pixel(x, y) == kBlack && ref.at(x, y) == entry0;
            }
        }
        EXPECT_GT(black, 0) << name;
    }
}

// Questionable files without a reference that show the same picture as another file
// (their masks give each channel fewer or more bits), within what their channel widths
// allow.
TEST(BmpSuite, UnusualMasksAndHeadersShowTheSamePicture) {
    REQUIRE_SUITE();
    struct Case {
        const char* file;
        const char* reference;
        int tolerance;
    };
    const Case cases[] = {
        {"q/rgb32-111110", "ref/g/rgb24", 1},    {"q/rgb32-7187", "ref/g/rgb24", 2},
        {"q/rgb32h52", "ref/g/rgb24", 0},        {"q/rgb16-3103", "ref/g/rgb24", 36},
        {"q/rgba32h56", "ref/q/rgba32-1", 0},    {"q/rgba32-2", "ref/q/rgba32-1", 0},
        {"q/rgba32abf", "ref/q/rgba32-1", 0},    {"q/rgba32-1010102", "ref/q/rgba32-1", 1},
        {"q/rgba32-81284", "ref/q/rgba32-1", 1}, {"q/rgba32-61754", "ref/q/rgba32-1", 4},
        {"q/rgba16-4444", "ref/q/rgba32-1", 8},  {"q/pal8os2v2-16", "ref/g/pal8", 0},
        {"q/pal8oversizepal", "ref/g/pal8", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Raster image = loadBmpFile((suiteDir() / (std::string(c.file) + ".bmp")).string());
        EXPECT_TRUE(
            matches(image, readPpm(suiteDir() / (std::string(c.reference) + ".ppm")), c.tolerance));
    }
}

// Every questionable and bad file either decodes, and then survives a write and a read
// unchanged, or fails with a message; none crashes.
TEST(BmpSuite, EveryFileDecodesOrFailsCleanly) {
    REQUIRE_SUITE();
    for (const std::string folder : {"g", "q", "b"}) {
        for (const fs::path& file : bmpFiles(folder)) {
            SCOPED_TRACE(folder + "/" + file.filename().string());
            try {
                const Raster image = loadBmpFile(file.string());
                const std::vector<std::uint8_t> written = encodeBmp(image);
                const Raster again = decodeBmp(written);
                EXPECT_EQ(again, image);
                EXPECT_EQ(encodeBmp(again), written);
            } catch (const Error& e) {
                EXPECT_NE(std::string(e.what()).find("Cannot read bitmap: "), std::string::npos)
                    << e.what();
            }
        }
    }
}

// What is refused, and why: damage found in the headers, and formats this reader does
// not take on.
TEST(BmpSuite, RefusedFilesSayWhy) {
    REQUIRE_SUITE();
    const std::map<std::string, std::string> refused = {
        {"b/badbitcount", "depth of 30000 bits per pixel"},
        {"b/badheadersize", "header size of 66 bytes"},
        {"b/badplanes", "planes"},
        {"b/badwidth", "invalid image size -127 x 64"},
        {"b/reallybig", "3000000 x 2000000 is too large"},
        {"b/rletopdown", "top-down"},
        {"b/shortfile", "pixel data is cut short"},
        {"q/pal2", "depth of 2 bits"},
        {"q/pal2color", "depth of 2 bits"},
        {"q/rgba64", "depth of 64 bits"},
        {"q/rgb24jpeg", "JPEG images are not supported"},
        {"q/rgb24png", "PNG images are not supported"},
        {"q/rgb24rle24", "24-bit run-length compression is not supported"},
        {"q/pal1huffmsb", "Huffman compression is not supported"},
    };
    for (const auto& [file, reason] : refused) {
        std::string message;
        try {
            (void)loadBmpFile((suiteDir() / (file + ".bmp")).string());
        } catch (const Error& e) {
            message = e.what();
        }
        EXPECT_NE(message.find(reason), std::string::npos) << file << ": " << message;
    }
}

}  // namespace
}  // namespace plimor
