// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The built-in pictures as the program carries them: packed at build time, they must
// unpack to exactly the committed files, and only names of those files are found.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "assets/Assets.h"
#include "image/Bmp.h"
#include "image/Raster.h"

namespace plimor {
namespace {

std::vector<std::uint8_t> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(BuiltinAssets, AreTheCommittedFiles) {
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(PLIMOR_ASSET_DIR)) {
        if (entry.path().extension() != ".bmp") {
            continue;
        }
        ++files;
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const std::vector<std::uint8_t> committed = readFile(entry.path());
        ASSERT_FALSE(committed.empty());
        const std::span<const std::uint8_t> built = builtinAsset(name);
        EXPECT_EQ(std::vector<std::uint8_t>(built.begin(), built.end()), committed);
    }
    EXPECT_GT(files, 0) << "no pictures in " << PLIMOR_ASSET_DIR;
}

// The program reads its pictures where it holds them, without a copy, as long as they are
// stored top-down at 24 bits per pixel, as the generator writes them.
TEST(BuiltinAssets, AreReadWhereTheProgramHoldsThem) {
    for (const auto& entry : std::filesystem::directory_iterator(PLIMOR_ASSET_DIR)) {
        if (entry.path().extension() != ".bmp") {
            continue;
        }
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(name);
        const std::span<const std::uint8_t> built = builtinAsset(name);
        const Raster image = decodeBmpInPlace(built);
        ASSERT_FALSE(image.empty());
        const std::uint8_t* pixels = image.bits();
        EXPECT_TRUE(pixels >= built.data() && pixels < built.data() + built.size());
    }
}

TEST(BuiltinAssets, OtherNamesFindNothing) {
    for (const char* name : {"", "MAIN.BMP", "main", "main.bmp ", "missing.bmp"}) {
        EXPECT_TRUE(builtinAsset(name).empty()) << '"' << name << '"';
    }
}

}  // namespace
}  // namespace plimor
