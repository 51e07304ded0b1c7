// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// Helpers of the batch tool's tests: temporary folders, whole files, a synthetic main
// picture and a colour file, and running the built program.

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "image/Bmp.h"
#include "image/Raster.h"
#include "tests/common/TempFolder.h"

namespace plimor::batch_test {

namespace fs = std::filesystem;

// The eleven files of "Save all" and "Save visual", in the order they are written.
inline const std::vector<std::string> kSavedFileNames = {
    "main.bmp",   "Volume.bmp",   "cButtons.bmp", "monoster.bmp", "shufrep.bmp", "titlebar.bmp",
    "posbar.bmp", "VisColor.txt", "text.bmp",     "numbers.bmp",  "playpaus.bmp"};

// Every file of the complete skin, in the order it is written: those eleven, then the
// equaliser, the playlist and the balance slider.
inline const std::vector<std::string> kSkinFileNames = [] {
    std::vector<std::string> names = kSavedFileNames;
    names.insert(names.end(),
                 {"eqmain.bmp", "eq_ex.bmp", "pledit.bmp", "balance.bmp", "pledit.txt"});
    return names;
}();

using plimor::test::readBytes;
using plimor::test::TempFolder;

inline void writeBytes(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Every regular file of a folder by name, with its bytes.
inline std::map<std::string, std::vector<std::uint8_t>> folderFiles(const fs::path& folder) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files[entry.path().filename().string()] = readBytes(entry.path());
        }
    }
    return files;
}

// A 275 x 116 main picture unlike the built-in one: every pixel differs from its
// neighbours, with a few solid areas where the regions are cut.
inline Raster testMainPicture() {
    Raster picture(275, 116, 24);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.setPixel(x, y, makeColor(x * 7 + y, y * 3 + 40, (x ^ y) & 0xFF));
        }
    }
    fillRect(picture, 16, 88, 130, 106, makeColor(30, 90, 160));   // the transport buttons
    fillRect(picture, 212, 41, 268, 53, makeColor(200, 180, 20));  // mono and stereo
    return picture;
}

// A colour file with four colours unlike the built-in ones and the layout's.
inline const char* const kTestColorFile =
    "10, 20, 30 // 0 = black (background color #1)\r\n"
    "40, 50, 60 // 1 = grey (background color #2)\r\n"
    "250, 100, 0 // 2\r\n"
    "1, 1, 1\r\n1, 1, 1\r\n1, 1, 1\r\n1, 1, 1\r\n1, 1, 1\r\n1, 1, 1\r\n1, 1, 1\r\n"
    "1, 1, 1\r\n1, 1, 1\r\n1, 1, 1\r\n1, 1, 1\r\n1, 1, 1\r\n1, 1, 1\r\n1, 1, 1\r\n"
    "0, 90, 255 // 17\r\n";

// What a run of a program gave.
struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program to its end with the given arguments, optionally in another environment.
inline ProcessResult runProgram(
    const QString& program, const QStringList& arguments,
    const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProcessResult result;
    if (!process.waitForStarted(30000) || !process.waitForFinished(60000)) {
        ADD_FAILURE() << "could not run " << program.toStdString();
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

inline QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace plimor::batch_test
