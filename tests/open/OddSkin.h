// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// A skin with the odd cases of skins made elsewhere, built in memory: names in mixed
// letter case, a PNG sheet, a sheet too small, a 12-line VisColor.txt, files Plimor does
// not use, sheets missing. The tests' PNG is a stand-in: the PNG signature followed by a
// BMP, which the test decoder reads (the core hands formats other than BMP to its caller).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

#include "image/Bmp.h"
#include "image/Error.h"
#include "skin/SkinReader.h"
#include "tests/common/TempFolder.h"

namespace plimor::open_test {

namespace fs = std::filesystem;

inline constexpr std::uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

inline std::vector<std::uint8_t> fakePng(const Raster& picture) {
    std::vector<std::uint8_t> bytes(std::begin(kPngSignature), std::end(kPngSignature));
    const std::vector<std::uint8_t> bmp = encodeBmp(picture);
    bytes.insert(bytes.end(), bmp.begin(), bmp.end());
    return bytes;
}

inline Raster decodeFakePng(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < sizeof kPngSignature) {
        throw Error("Cannot read picture: not a picture in a format the program reads");
    }
    return decodeBmp(bytes.subspan(sizeof kPngSignature));
}

inline const PictureDecoder kFakePngDecoder = decodeFakePng;

// A picture of the size with every pixel its own, so that any misplaced copy shows.
inline Raster patterned(int width, int height, int seed, int depth = 24) {
    Raster picture(width, height, depth);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.setPixel(x, y, makeColor(x * 3 + seed, y * 5 + seed * 7, (x ^ y) + seed));
        }
    }
    return picture;
}

inline std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// Twelve colour lines, a comment and a malformed one among them.
inline const char* const kTwelveLineVisColor =
    "1,2,3 // background\r\n"
    "4, 5, 6\r\n"
    "200,0,0\r\n"
    "190,10,0\r\n"
    "180,20,0\r\n"
    "not a colour\r\n"
    "160,40,0\r\n"
    "150,50,0\r\n"
    "140,60,0\r\n"
    "130,70,0\r\n"
    "120,80,0\r\n"
    "110,90,0\r\n";

inline const char* const kOddPleditText =
    "[text]\r\nnormal=#00ff00\r\ncurrent = FFFFFF\r\nNormalBG=#000000\r\n"
    "SelectedBG=#0000C6\r\nFont=Tahoma\r\n";

// The odd skin's files, in the order they are laid down.
inline std::vector<SkinFileData> oddSkinFiles() {
    return {
        {"MAIN.BMP", encodeBmp(patterned(275, 116, 1))},
        {"TitleBar.bmp", encodeBmp(patterned(344, 87, 2))},
        {"CButtons.png", fakePng(patterned(136, 36, 3))},
        {"monoster.bmp", encodeBmp(patterned(58, 24, 4))},
        {"shufrep.bmp", encodeBmp(patterned(92, 85, 5))},
        {"Volume.bmp", encodeBmp(patterned(68, 418, 6))},  // no knob rows
        {"posbar.bmp", encodeBmp(patterned(307, 10, 7, 8))},
        {"text.bmp", encodeBmp(patterned(155, 18, 8))},
        {"numbers.bmp", encodeBmp(patterned(99, 13, 9))},
        {"playpaus.bmp", encodeBmp(patterned(42, 9, 10))},
        {"pledit.bmp", encodeBmp(patterned(280, 186, 11))},
        {"eq_ex.bmp", {'B', 'M', 1, 2, 3}},  // cut short: cannot be read
        {"VISCOLOR.TXT", bytesOf(kTwelveLineVisColor)},
        {"pledit.txt", bytesOf(kOddPleditText)},
        {"region.txt", bytesOf("[Normal]\r\nNumPoints=4\r\nPointList=0,0,275,0,275,116,0,116\r\n")},
        {"readme.txt", bytesOf("An odd skin.\n")},
        {"Cursors/normal.cur", {0, 0, 2, 0, 1, 0}},
        // eqmain.bmp and balance.bmp are missing
    };
}

using plimor::test::readBytes;
using plimor::test::TempFolder;

inline void writeFiles(const fs::path& folder, const std::vector<SkinFileData>& files) {
    for (const SkinFileData& file : files) {
        const fs::path path = folder / file.name;
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.bytes.data()),
                  std::streamsize(file.bytes.size()));
    }
}

}  // namespace plimor::open_test
