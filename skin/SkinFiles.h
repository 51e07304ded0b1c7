// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "skin/ImageSet.h"

namespace plimor {

// One skin bitmap file and the image it holds.
struct SkinFile {
    std::string_view name;  // the file name, in the letter case it is written with
    SkinImage SkinImageSet::*image;
};

// The seven files of "Save all", in the order they are written, under the names the
// player reads.
inline constexpr std::array<SkinFile, 7> kSaveAllFiles{{
    {"main.bmp", &SkinImageSet::imgMain},
    {"Volume.bmp", &SkinImageSet::volume},
    {"cButtons.bmp", &SkinImageSet::CButtons},
    {"monoster.bmp", &SkinImageSet::monoster},
    {"shufrep.bmp", &SkinImageSet::shufrep},
    {"titlebar.bmp", &SkinImageSet::titlebar},
    {"posbar.bmp", &SkinImageSet::Posbar},
}};

// The files of a template set, in the order they are loaded. The first one marks a
// folder as a template set.
inline constexpr std::array<SkinFile, 3> kTemplateSetFiles{{
    {"volume.bmp", &SkinImageSet::volume},
    {"TitleBar.bmp", &SkinImageSet::titlebar},
    {"PosBar.bmp", &SkinImageSet::Posbar},
}};

// The files of a mask set, in the order they are loaded. The first one marks a folder
// as a mask set.
inline constexpr std::array<SkinFile, 4> kMaskSetFiles{{
    {"cbuttons.bmp", &SkinImageSet::imgMaskcbuttons},
    {"monoster.bmp", &SkinImageSet::imgMaskMonoSter},
    {"titlebar.bmp", &SkinImageSet::imgMaskTitleBar},
    {"shufrep.bmp", &SkinImageSet::imgMaskShufRep},
}};

inline constexpr std::string_view kTemplateSetMarker = kTemplateSetFiles[0].name;
inline constexpr std::string_view kMaskSetMarker = kMaskSetFiles[0].name;

// Writes the files of kSaveAllFiles, in order, each at its image's own depth to
// folder + "/" + name (a root folder "/" gives "//main.bmp"); an empty image gives a
// 0-byte file. Stops at the first failure with its error: the files before it stay
// written, the failing one and those after it are not written.
void saveAllSheets(const SkinImageSet& images, const std::string& folder);

}  // namespace plimor
