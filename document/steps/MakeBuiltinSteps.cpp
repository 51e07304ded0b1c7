// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Runs the pipeline's steps on the built-in images and writes, into the folder it is
// given, every image a step changes, top-down, under the name MadeSteps gives it. Run by
// the build (CMakeLists.txt here).
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include "document/MadeSteps.h"
#include "image/Bmp.h"
#include "image/FileIO.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make-builtin-steps FOLDER\n", stderr);
        return 2;
    }
    try {
        const std::filesystem::path folder = argv[1];
        std::filesystem::create_directories(folder);
        plimor::MadeSteps::run(plimor::SkinImageSet::builtin())
            .forEachChange([&](const std::string& fileName, const plimor::Raster& image) {
                plimor::writeFileAtomic((folder / fileName).string(),
                                        plimor::encodeBmpTopDown(image));
            });
    } catch (const std::exception& e) {
        std::fprintf(stderr, "make-builtin-steps: %s\n", e.what());
        return 1;
    }
    return 0;
}
