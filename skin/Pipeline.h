// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <array>

#include "skin/Geometry.h"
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

namespace detail {
constexpr Region region(ImageMember image, Rect place) {
    return {image, place.x, place.y};
}
}  // namespace detail

// The eleven regions, in the order extraction cuts them: each under the element of the
// main window whose sheet it fills (the five transport buttons as one strip from the
// "previous" button, the equaliser and playlist buttons as one from the equaliser's).
inline constexpr std::array<Region, 11> kRegions{{
    detail::region(&SkinImageSet::imgButtons, geometry::mainwin::kPrevious),
    detail::region(&SkinImageSet::imgEject, geometry::mainwin::kEject),
    detail::region(&SkinImageSet::imgTitle, geometry::mainwin::kTitleBar),
    detail::region(&SkinImageSet::imgMono, geometry::mainwin::kMono),
    detail::region(&SkinImageSet::imgSter, geometry::mainwin::kStereo),
    detail::region(&SkinImageSet::imgShuffle, geometry::mainwin::kShuffle),
    detail::region(&SkinImageSet::imgReplay, geometry::mainwin::kRepeat),
    detail::region(&SkinImageSet::imgEQ, geometry::mainwin::kEqualizer),
    detail::region(&SkinImageSet::imgVolume, geometry::mainwin::kVolume),
    detail::region(&SkinImageSet::imgMenu, geometry::mainwin::kClutterBar),
    detail::region(&SkinImageSet::imgPosbar, geometry::mainwin::kPosition),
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
    namespace g = geometry;
    std::array<SheetDraw, 54> d{};
    std::size_t n = 0;
    for (int i = 0; i < g::volume::kFrames; ++i) {
        d[n++] = {&SkinImageSet::volume, &SkinImageSet::imgVolume, 0, g::volume::kFrameHeight * i};
    }
    for (int i = 0; i < 2; ++i) {
        d[n++] = {&SkinImageSet::CButtons, &SkinImageSet::imgButtons, g::cbuttons::kTransportX[0],
                  g::cbuttons::kTransportPressedY * i};
        d[n++] = {&SkinImageSet::CButtons, &SkinImageSet::imgEject, g::cbuttons::kEjectX,
                  g::cbuttons::kEjectPressedY * i};
    }
    // Stereo goes into the left half, mono into the right.
    for (int i = 0; i < 2; ++i) {
        d[n++] = {&SkinImageSet::monoster, &SkinImageSet::imgMono, g::monoster::kMono.x,
                  g::monoster::kUnlitY * i};
        d[n++] = {&SkinImageSet::monoster, &SkinImageSet::imgSter, g::monoster::kStereo.x,
                  g::monoster::kUnlitY * i};
    }
    for (int i = 0; i < 4; ++i) {
        d[n++] = {&SkinImageSet::shufrep, &SkinImageSet::imgReplay, g::shufrep::kRepeatX,
                  g::shufrep::kToggleStep * i};
        d[n++] = {&SkinImageSet::shufrep, &SkinImageSet::imgShuffle, g::shufrep::kShuffleX,
                  g::shufrep::kToggleStep * i};
    }
    for (int y : {g::shufrep::kWindowButtonY, g::shufrep::kWindowButtonOnY}) {
        d[n++] = {&SkinImageSet::shufrep, &SkinImageSet::imgEQ, g::shufrep::kEqualizerX, y};
        d[n++] = {&SkinImageSet::shufrep, &SkinImageSet::imgEQ,
                  g::shufrep::kEqualizerX + g::shufrep::kWindowButtonPressedDx, y};
    }
    // The later title copy wins where two overlap (row 29, rows 42 and 43).
    for (const Rect& bar : {g::titlebar::kActive, g::titlebar::kInactive, g::titlebar::kShadeActive,
                            g::titlebar::kShadeInactive}) {
        d[n++] = {&SkinImageSet::titlebar, &SkinImageSet::imgTitle, bar.x, bar.y};
    }
    d[n++] = {&SkinImageSet::titlebar, &SkinImageSet::imgMenu, g::titlebar::kClutterBar.x,
              g::titlebar::kClutterBar.y};
    d[n++] = {&SkinImageSet::titlebar, &SkinImageSet::imgMenu, g::titlebar::kClutterBarDisabled.x,
              g::titlebar::kClutterBarDisabled.y};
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

inline constexpr int kTitleCellSize = geometry::kTitleButtonSize;

namespace detail {
constexpr TitleCell titleCell(Rect button, Point cell) {
    return {button.x, button.y, cell.x, cell.y};
}
}  // namespace detail

// The ten title-bar cells, in the order they are copied: the picture under each button
// of the main window into the sheet's cells of that button.
inline constexpr std::array<TitleCell, 10> kTitleCells{{
    detail::titleCell(geometry::mainwin::kMinimize, geometry::titlebar::kMinimize),
    detail::titleCell(geometry::mainwin::kMinimize, geometry::titlebar::kMinimizePressed),
    detail::titleCell(geometry::mainwin::kOptions, geometry::titlebar::kOptions),
    detail::titleCell(geometry::mainwin::kOptions, geometry::titlebar::kOptionsPressed),
    detail::titleCell(geometry::mainwin::kClose, geometry::titlebar::kClose),
    detail::titleCell(geometry::mainwin::kClose, geometry::titlebar::kClosePressed),
    detail::titleCell(geometry::mainwin::kShade, geometry::titlebar::kShade),
    detail::titleCell(geometry::mainwin::kShade, geometry::titlebar::kUnshade),
    detail::titleCell(geometry::mainwin::kShade, geometry::titlebar::kShadePressed),
    detail::titleCell(geometry::mainwin::kShade, geometry::titlebar::kUnshadePressed),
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
void extractRegions(SkinImageSet& images);

// Composition: the drawings of kSheetDraws, the ten title-bar cells, then
// kLateSheetDraws. Sheets are not cleared; an empty sheet first becomes a blank white
// image of its control's size; empty region images draw nothing.
void composeSheets(SkinImageSet& images);

// Copies the width x height rectangle at (sx, sy) of source to (tx, ty) of target,
// source pixels replacing target pixels, clipped at the edges of both images (what lies
// outside the source is left as the target holds it). An empty target first becomes a
// blank white image of its control's size.
void copyRect(const Raster& source, SkinImage& target, int sx, int sy, int width, int height,
              int tx, int ty);

// Lays a mask over a sheet. The key colour is the mask's bottom-left pixel
// (0, height - 1), read once per call. For every (x, y) of the target's extent, a mask
// pixel that differs from the key colour replaces the target's pixel; where the target
// reaches beyond the mask, the read yields kInvalidColor, which differs from every key of
// a non-empty mask and is stored as black. An empty mask changes nothing.
void overlayMask(Raster& target, const Raster& mask);

// overlayMask on a skin image: an empty target first becomes a blank white image of its
// control's size.
void overlayMask(SkinImage& target, const Raster& mask);

// The four overlays of kMaskOverlays in their order: CButtons, shufrep, monoster,
// titlebar.
void applyMasks(SkinImageSet& images);

}  // namespace plimor
