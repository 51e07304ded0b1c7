// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <array>
#include <string>

#include "image/Raster.h"

namespace plimor {

// One named image of the skin, owned by one image control of the window. The control's
// size matters only while the image is empty: the first drawing or pixel write into an
// empty image gives it a blank white 24-bit image of the control's size. An image read
// from a file takes the file's size and depth, and nothing restores a size.
struct SkinImage {
    std::string name;
    int controlWidth = 0;
    int controlHeight = 0;
    Raster raster;

    SkinImage(std::string imageName, int width, int height)
        : name(std::move(imageName)), controlWidth(width), controlHeight(height) {}

    bool empty() const noexcept { return raster.empty(); }

    friend bool operator==(const SkinImage&, const SkinImage&) = default;

    // The image to draw on: the image itself, or, while it is empty, a new blank white
    // image of the control's size. Every drawing and pixel write goes through here.
    Raster& canvas() {
        if (raster.empty()) {
            raster = Raster::blank(controlWidth, controlHeight);
        }
        return raster;
    }
};

// Every named image of the skin, with the sizes of their controls.
struct SkinImageSet {
    // The user's picture.
    SkinImage imgMain{"imgMain", 275, 118};

    // The eleven regions cut out of the main image.
    SkinImage imgTitle{"imgTitle", 275, 15};
    SkinImage imgVolume{"imgVolume", 68, 15};
    SkinImage imgMono{"imgMono", 29, 12};
    SkinImage imgSter{"imgSter", 29, 12};
    SkinImage imgEQ{"imgEQ", 46, 12};
    SkinImage imgReplay{"imgReplay", 28, 15};
    SkinImage imgShuffle{"imgShuffle", 47, 15};
    SkinImage imgEject{"imgEject", 22, 16};
    SkinImage imgButtons{"imgButtons", 114, 18};
    SkinImage imgMenu{"imgMenu", 8, 43};
    SkinImage imgPosbar{"imgPosbar", 250, 10};

    // The six sheets the player reads.
    SkinImage titlebar{"titlebar", 344, 87};
    SkinImage CButtons{"CButtons", 136, 36};
    SkinImage monoster{"monoster", 58, 24};
    SkinImage shufrep{"shufrep", 92, 85};
    SkinImage volume{"volume", 70, 433};
    SkinImage Posbar{"Posbar", 307, 10};

    // The masks laid over four of the sheets.
    SkinImage imgMaskcbuttons{"imgMaskcbuttons", 136, 36};
    SkinImage imgMaskShufRep{"imgMaskShufRep", 92, 85};
    SkinImage imgMaskMonoSter{"imgMaskMonoSter", 58, 24};
    SkinImage imgMaskTitleBar{"imgMaskTitleBar", 344, 87};

    // The colour editor's images.
    SkinImage imgVisColorMain{"imgVisColorMain", 275, 118};
    SkinImage imgVisColorExample{"imgVisColorExample", 275, 118};
    SkinImage imgText{"imgText", 155, 18};
    SkinImage imgNumbers{"imgNumbers", 99, 13};
    SkinImage imgPlay{"imgPlay", 42, 9};

    // The sheets of the player's other windows (equaliser, its shaded form, playlist) and
    // of the balance slider, made from the same picture (CompleteSkin.h), and the masks
    // laid over the first three.
    SkinImage eqmain{"eqmain", 275, 315};
    SkinImage eq_ex{"eq_ex", 275, 56};
    SkinImage pledit{"pledit", 280, 186};
    SkinImage balance{"balance", 68, 433};
    SkinImage imgMaskEqmain{"imgMaskEqmain", 275, 316};  // one row more than eqmain: its key
    SkinImage imgMaskEqEx{"imgMaskEqEx", 275, 56};
    SkinImage imgMaskPledit{"imgMaskPledit", 280, 186};

    // The set as the program starts: the built-in pictures where there are any, every
    // other image empty. The complete skin's masks are needed only when a complete skin
    // is made, so they too start empty (see loadCompleteSkinMasks).
    static SkinImageSet builtin();

    // Every image the same, pixel for pixel.
    friend bool operator==(const SkinImageSet&, const SkinImageSet&) = default;
};

// Gives each empty mask of the complete skin (imgMaskEqmain, imgMaskEqEx, imgMaskPledit)
// its built-in picture; a mask that holds a picture keeps it.
void loadCompleteSkinMasks(SkinImageSet& images);

// Every image of the set, in the order the set holds them. A new image of the set belongs
// here too: the size check below fails the build until it is.
inline constexpr std::array<SkinImage SkinImageSet::*, 34> kSkinImages{
    &SkinImageSet::imgMain,         &SkinImageSet::imgTitle,
    &SkinImageSet::imgVolume,       &SkinImageSet::imgMono,
    &SkinImageSet::imgSter,         &SkinImageSet::imgEQ,
    &SkinImageSet::imgReplay,       &SkinImageSet::imgShuffle,
    &SkinImageSet::imgEject,        &SkinImageSet::imgButtons,
    &SkinImageSet::imgMenu,         &SkinImageSet::imgPosbar,
    &SkinImageSet::titlebar,        &SkinImageSet::CButtons,
    &SkinImageSet::monoster,        &SkinImageSet::shufrep,
    &SkinImageSet::volume,          &SkinImageSet::Posbar,
    &SkinImageSet::imgMaskcbuttons, &SkinImageSet::imgMaskShufRep,
    &SkinImageSet::imgMaskMonoSter, &SkinImageSet::imgMaskTitleBar,
    &SkinImageSet::imgVisColorMain, &SkinImageSet::imgVisColorExample,
    &SkinImageSet::imgText,         &SkinImageSet::imgNumbers,
    &SkinImageSet::imgPlay,         &SkinImageSet::eqmain,
    &SkinImageSet::eq_ex,           &SkinImageSet::pledit,
    &SkinImageSet::balance,         &SkinImageSet::imgMaskEqmain,
    &SkinImageSet::imgMaskEqEx,     &SkinImageSet::imgMaskPledit};
static_assert(sizeof(SkinImageSet) == kSkinImages.size() * sizeof(SkinImage),
              "every image of SkinImageSet is listed in kSkinImages");

}  // namespace plimor
