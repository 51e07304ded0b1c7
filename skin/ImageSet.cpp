#include "ImageSet.h"

#include <string_view>

#include "Assets.h"
#include "Bmp.h"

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
    {"maskeqmain.bmp", &SkinImageSet::imgMaskEqmain},
    {"maskeq_ex.bmp", &SkinImageSet::imgMaskEqEx},
    {"maskpledit.bmp", &SkinImageSet::imgMaskPledit},
};

}  // namespace

SkinImageSet SkinImageSet::builtin() {
    SkinImageSet images;
    for (const BuiltinPicture& picture : kBuiltinPictures) {
        // A picture that is not built in leaves its image empty.
        const auto bytes = builtinAsset(picture.file);
        if (!bytes.empty()) {
            (images.*picture.image).raster = decodeBmp(bytes);
        }
    }
    return images;
}

}  // namespace plimor
