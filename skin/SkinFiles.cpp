// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "skin/SkinFiles.h"

#include "image/Bmp.h"

namespace plimor {

void saveAllSheets(const SkinImageSet& images, const std::string& folder) {
    const std::string prefix = folder + "/";
    for (const SkinFile& file : kSaveAllFiles) {
        // The table's member pointer picks the image, so kSaveAllFiles alone decides which image
        // goes under which name.
        saveBmpFile((images.*file.image).raster, prefix + std::string(file.name));
    }
}

}  // namespace plimor
