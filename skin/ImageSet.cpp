// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "skin/ImageSet.h"

#include <map>
#include <mutex>
#include <span>
#include <string_view>

#include "assets/Assets.h"
#include "image/Bmp.h"

namespace plimor {

namespace {

// The built-in pictures and the images that start with them.
struct BuiltinPicture {
    std::string_view file;
    SkinImage SkinImageSet::*image;
};

constexpr BuiltinPicture kBuiltinPictures[] = {
    {"main.bmp", &SkinImageSet::imgMain},
    {"titlebar.bmp", &SkinImageSet::titlebar},
    {"volume.bmp", &SkinImageSet::volume},
    {"posbar.bmp", &SkinImageSet::Posbar},
    {"maskcbuttons.bmp", &SkinImageSet::imgMaskcbuttons},
    {"maskshufrep.bmp", &SkinImageSet::imgMaskShufRep},
    {"maskmonoster.bmp", &SkinImageSet::imgMaskMonoSter},
    {"masktitlebar.bmp", &SkinImageSet::imgMaskTitleBar},
    {"text.bmp", &SkinImageSet::imgText},
    {"numbers.bmp", &SkinImageSet::imgNumbers},
    {"playpaus.bmp", &SkinImageSet::imgPlay},
};

constexpr BuiltinPicture kCompleteSkinMasks[] = {
    {"maskeqmain.bmp", &SkinImageSet::imgMaskEqmain},
    {"maskeq_ex.bmp", &SkinImageSet::imgMaskEqEx},
    {"maskpledit.bmp", &SkinImageSet::imgMaskPledit},
};

// A built-in picture, read once, when it is first asked for (the masks of the complete
// skin's other windows only when such a skin is made). The pictures are stored top-down,
// so their rows are used where the program holds them: every image set shares those
// pixels until it draws on them, and no copy of them is made. A picture that is not built
// in is empty.
const Raster& builtinRaster(std::string_view file) {
    static std::mutex guard;
    static std::map<std::string_view, Raster> decoded;  // nodes stay where they are
    const std::scoped_lock lock(guard);
    const auto found = decoded.find(file);
    if (found != decoded.end()) {
        return found->second;
    }
    const std::span<const std::uint8_t> bytes = builtinAsset(file);
    return decoded.emplace(file, bytes.empty() ? Raster{} : decodeBmpInPlace(bytes)).first->second;
}

// A picture that is not built in leaves its image empty.
void loadBuiltin(SkinImageSet& images, const BuiltinPicture& picture) {
    const Raster& raster = builtinRaster(picture.file);
    if (!raster.empty()) {
        (images.*picture.image).raster = raster;
    }
}

}  // namespace

SkinImageSet SkinImageSet::builtin() {
    SkinImageSet images;
    for (const BuiltinPicture& picture : kBuiltinPictures) {
        loadBuiltin(images, picture);
    }
    return images;
}

void loadCompleteSkinMasks(SkinImageSet& images) {
    for (const BuiltinPicture& mask : kCompleteSkinMasks) {
        if ((images.*mask.image).empty()) {
            loadBuiltin(images, mask);
        }
    }
}

}  // namespace plimor
