#pragma once

#include <array>

#include "skin/ImageSet.h"

namespace plimor {

// One image of the set, named by its member.
using ImageMember = SkinImage SkinImageSet::*;

// One region of the main image and the image it is cut into. The region's width and
// height are those of the region image's control.
struct Region {
    ImageMember image;
    int x;  // top-left corner in the main image
    int y;
};

// The eleven regions, in the order extraction cuts them.
inline constexpr std::array<Region, 11> kRegions{{
    {&SkinImageSet::imgButtons, 16, 88},
    {&SkinImageSet::imgEject, 136, 89},
    {&SkinImageSet::imgTitle, 0, 0},
    {&SkinImageSet::imgMono, 212, 41},
    {&SkinImageSet::imgSter, 239, 41},
    {&SkinImageSet::imgShuffle, 164, 89},
    {&SkinImageSet::imgReplay, 210, 89},
    {&SkinImageSet::imgEQ, 219, 58},
    {&SkinImageSet::imgVolume, 107, 57},
    {&SkinImageSet::imgMenu, 10, 22},
    {&SkinImageSet::imgPosbar, 16, 72},
}};

// One drawing of composition: a whole region image drawn into a sheet with its top-left
// corner at (x, y).
struct SheetDraw {
    ImageMember sheet;
    ImageMember region;
    int x;
    int y;
};

namespace detail {

// The drawings of the first five sheets (volume, CButtons, monoster, shufrep and the
// title and menu strips of titlebar), in the order they are made.
consteval std::array<SheetDraw, 54> makeSheetDraws() {
    std::array<SheetDraw, 54> d{};
    std::size_t n = 0;
    for (int i = 0; i < 28; ++i) {
        d[n++] = {&SkinImageSet::volume, &SkinImageSet::imgVolume, 0, 15 * i};
    }
    for (int i = 0; i < 2; ++i) {
        d[n++] = {&SkinImageSet::CButtons, &SkinImageSet::imgButtons, 0, 18 * i};
        d[n++] = {&SkinImageSet::CButtons, &SkinImageSet::imgEject, 114, 16 * i};
    }
    // Stereo goes into the left half, mono into the right.
    for (int i = 0; i < 2; ++i) {
        d[n++] = {&SkinImageSet::monoster, &SkinImageSet::imgMono, 29, 12 * i};
        d[n++] = {&SkinImageSet::monoster, &SkinImageSet::imgSter, 0, 12 * i};
    }
    for (int i = 0; i < 4; ++i) {
        d[n++] = {&SkinImageSet::shufrep, &SkinImageSet::imgReplay, 0, 15 * i};
        d[n++] = {&SkinImageSet::shufrep, &SkinImageSet::imgShuffle, 28, 15 * i};
    }
    for (int i = 0; i < 2; ++i) {
        d[n++] = {&SkinImageSet::shufrep, &SkinImageSet::imgEQ, 0, 61 + 12 * i};
        d[n++] = {&SkinImageSet::shufrep, &SkinImageSet::imgEQ, 46, 61 + 12 * i};
    }
    // The later title copy wins where two overlap (row 29, rows 42 and 43).
    for (int y : {0, 15, 29, 42}) {
        d[n++] = {&SkinImageSet::titlebar, &SkinImageSet::imgTitle, 27, y};
    }
    d[n++] = {&SkinImageSet::titlebar, &SkinImageSet::imgMenu, 304, 0};
    d[n++] = {&SkinImageSet::titlebar, &SkinImageSet::imgMenu, 312, 0};
    if (n != d.size()) {
        throw "composition table size mismatch";  // not a constant expression: fails the build
    }
    return d;
}

}  // namespace detail

// Composition before the title-bar cells, in order.
inline constexpr std::array<SheetDraw, 54> kSheetDraws = detail::makeSheetDraws();

// Composition after the title-bar cells: the position bar track.
inline constexpr std::array<SheetDraw, 1> kLateSheetDraws{{
    {&SkinImageSet::Posbar, &SkinImageSet::imgPosbar, 0, 0},
}};

// One 9 x 9 square of the main image's title strip copied into titlebar.
struct TitleCell {
    int mainX;
    int mainY;
    int titleX;
    int titleY;
};

inline constexpr int kTitleCellSize = 9;

// The ten title-bar cells, in the order they are copied.
inline constexpr std::array<TitleCell, 10> kTitleCells{{
    {244, 3, 9, 0},
    {244, 3, 9, 9},
    {6, 3, 0, 0},
    {6, 3, 0, 9},
    {264, 3, 18, 0},
    {264, 3, 18, 9},
    {254, 3, 0, 18},
    {254, 3, 0, 27},
    {254, 3, 9, 18},
    {254, 3, 9, 27},
}};

// One mask and the sheet it is laid over.
struct MaskOverlay {
    ImageMember sheet;
    ImageMember mask;
};

// The four overlays, in order.
inline constexpr std::array<MaskOverlay, 4> kMaskOverlays{{
    {&SkinImageSet::CButtons, &SkinImageSet::imgMaskcbuttons},
    {&SkinImageSet::shufrep, &SkinImageSet::imgMaskShufRep},
    {&SkinImageSet::monoster, &SkinImageSet::imgMaskMonoSter},
    {&SkinImageSet::titlebar, &SkinImageSet::imgMaskTitleBar},
}};

// Extraction: draws the whole main image into each of the eleven region images at the
// offset (-x, -y) of its region, in the order of kRegions. A region image that is still
// empty first becomes a blank white image of its control's size; an empty main image
// draws nothing.
void CopyButtons(SkinImageSet& images);

// Composition: the drawings of kSheetDraws, the ten title-bar cells, then
// kLateSheetDraws. Sheets are not cleared; an empty sheet first becomes a blank white
// image of its control's size; empty region images draw nothing.
void composeSheets(SkinImageSet& images);

// Copies the width x height rectangle at (sx, sy) of source to (tx, ty) of target,
// source pixels replacing target pixels, clipped at the edges of both images (what lies
// outside the source is left as the target holds it). An empty target first becomes a
// blank white image of its control's size.
void CopyMainRect(const Raster& source, SkinImage& target, int sx, int sy, int width, int height,
                  int tx, int ty);

// Lays a mask over a sheet. The key colour is the mask's bottom-left pixel
// (0, height - 1), read once per call. For every (x, y) of the target's extent, a mask
// pixel that differs from the key colour replaces the target's pixel; where the target
// reaches beyond the mask, the read yields kInvalidColor, which differs from every key of
// a non-empty mask and is stored as black. An empty mask changes nothing.
void overlayMask(Raster& target, const Raster& mask);

// overlayMask on a skin image: an empty target first becomes a blank white image of its
// control's size.
void OverlayMask(SkinImage& target, const Raster& mask);

// The four overlays of kMaskOverlays in their order: CButtons, shufrep, monoster,
// titlebar.
void applyMasks(SkinImageSet& images);

// The whole regeneration after a new main image: extraction, composition, overlay.
void regenerate(SkinImageSet& images);

}  // namespace plimor
