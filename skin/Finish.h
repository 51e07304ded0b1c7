// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// The finishing step: what turns the skin that extraction, composition and the masks make
// from a picture into one its author would ship, whatever the picture. It runs on a copy
// of the images after those steps and changes nothing they made; a skin is finished or
// taken as the steps left it (a main bitmap its author drew at 275 x 116).
//
// On the copy it
// 1. gives the main picture a display panel: the picture calmed and darkened under the
//    read-outs, with a thin bevel, and sunken boxes in the display's own colours where the
//    player draws the time, the visualisation, the song title and the bit and sample
//    rates, the time's colon and the rates' labels in the skin's font, and a calm plate
//    under the mono and stereo lamps;
// 2. lays calm button faces under every button of the main window (transport, eject,
//    shuffle, repeat, equaliser, playlist, the title-bar buttons and the clutter bar):
//    the picture's local colour, smoothed, with a bevel, its lightness kept where every
//    symbol the masks draw there reads (symbolBand); the equaliser's and playlist's buttons
//    are cut from these faces;
//    then, once the sheets and the complete skin's sheets are made afresh from that
//    picture (by the document, which keeps the pipeline's order),
// 3. draws the volume and balance tracks, filled with the level in the skin's colours;
// 4. gives the equaliser's response graph a background of the visualisation's colours;
// 5. draws the display boxes the masks lay in the built-in display blue (the rolled-up
//    main window's display, the playlist's time and information) in the skin's colours,
//    what the masks draw inside them (the time's colon) in the text colour;
// 6. keeps every symbol edge readable: a picture pixel beside a symbol is made lighter or
//    darker as far as needed (requiredEdgeContrast);
// 7. dims every inactive title bar evenly: the active bar darker and less saturated, its
//    buttons included, with no pattern.

#include <array>

#include "image/Color.h"
#include "image/Raster.h"
#include "skin/Geometry.h"
#include "skin/ImageSet.h"
#include "skin/Pipeline.h"

namespace plimor {

// Whether a main picture of this size, as it was before any fitting, is finished: every
// picture but a 275 x 116 one, which is taken as its author drew it.
bool finishesByDefault(int width, int height) noexcept;

// The skin's colours the finishing draws with: those the player draws its display in.
struct FinishColors {
    Color visBackground = kBlack;      // clr1
    Color visGrid = kBlack;            // clr2
    Color textBackground = kBlack;     // Clr3
    Color textForeground = kWhite;     // Clr4
    Color numbersBackground = kBlack;  // clr5
    Color numbersForeground = kWhite;  // clr6
    Color visTop = kWhite;             // clr9
    Color visBottom = kWhite;          // clr10

    friend bool operator==(const FinishColors&, const FinishColors&) = default;
};

// ---- Symbols -----------------------------------------------------------------------------

// A rectangle of a sheet where its mask draws symbols: their edges against the picture
// are kept readable. The inactive title bars are not among them (they are dimmed), nor
// the wells and grooves of the equaliser and playlist.
struct SymbolArea {
    ImageMember sheet;
    ImageMember mask;
    Rect area;
};

inline constexpr std::array<SymbolArea, 27> kSymbolAreas{{
    // The main window's sheets.
    {&SkinImageSet::CButtons, &SkinImageSet::imgMaskcbuttons, {0, 0, 136, 36}},
    {&SkinImageSet::shufrep, &SkinImageSet::imgMaskShufRep, {0, 0, 92, 85}},
    {&SkinImageSet::monoster, &SkinImageSet::imgMaskMonoSter, {0, 0, 58, 24}},
    {&SkinImageSet::titlebar, &SkinImageSet::imgMaskTitleBar, {0, 0, 27, 36}},  // the cells
    {&SkinImageSet::titlebar, &SkinImageSet::imgMaskTitleBar, geometry::titlebar::kActive},
    // the rolled-up active bar, but its last row, which is the inactive one's first
    {&SkinImageSet::titlebar,
     &SkinImageSet::imgMaskTitleBar,
     {geometry::titlebar::kShadeActive.x, geometry::titlebar::kShadeActive.y,
      geometry::titlebar::kShadeActive.width, geometry::titlebar::kShadeActive.height - 1}},
    {&SkinImageSet::titlebar, &SkinImageSet::imgMaskTitleBar, {304, 0, 16, 43}},  // clutter
    // The equaliser: its active title bar, close button, "on", "auto" and "presets".
    {&SkinImageSet::eqmain, &SkinImageSet::imgMaskEqmain, geometry::eqmain::kTitleActive},
    {&SkinImageSet::eqmain, &SkinImageSet::imgMaskEqmain, {0, 116, 9, 18}},
    {&SkinImageSet::eqmain, &SkinImageSet::imgMaskEqmain, {10, 119, 236, 12}},
    {&SkinImageSet::eqmain, &SkinImageSet::imgMaskEqmain, {224, 164, 44, 24}},
    // Rolled up: the active bar and the buttons.
    {&SkinImageSet::eq_ex, &SkinImageSet::imgMaskEqEx, geometry::eq_ex::kTitleActive},
    {&SkinImageSet::eq_ex, &SkinImageSet::imgMaskEqEx, {1, 38, 19, 18}},
    // The playlist: the title strip of the active top, the pressed title buttons, the
    // rolled-up bar's active end, the buttons of the bottom bar and the menus.
    {&SkinImageSet::pledit, &SkinImageSet::imgMaskPledit, {0, 0, 178, 14}},
    {&SkinImageSet::pledit, &SkinImageSet::imgMaskPledit, {52, 42, 19, 9}},
    {&SkinImageSet::pledit, &SkinImageSet::imgMaskPledit, {150, 42, 9, 9}},
    {&SkinImageSet::pledit, &SkinImageSet::imgMaskPledit, geometry::pledit::kShadeRightActive},
    {&SkinImageSet::pledit, &SkinImageSet::imgMaskPledit, {12, 81, 25, 18}},
    {&SkinImageSet::pledit, &SkinImageSet::imgMaskPledit, {40, 81, 25, 18}},
    {&SkinImageSet::pledit, &SkinImageSet::imgMaskPledit, {68, 81, 25, 18}},
    {&SkinImageSet::pledit, &SkinImageSet::imgMaskPledit, {100, 81, 25, 18}},
    {&SkinImageSet::pledit, &SkinImageSet::imgMaskPledit, {230, 81, 25, 18}},
    {&SkinImageSet::pledit, &SkinImageSet::imgMaskPledit, {0, 111, 45, 56}},
    {&SkinImageSet::pledit, &SkinImageSet::imgMaskPledit, {54, 111, 45, 75}},
    {&SkinImageSet::pledit, &SkinImageSet::imgMaskPledit, {104, 111, 45, 56}},
    {&SkinImageSet::pledit, &SkinImageSet::imgMaskPledit, {154, 111, 45, 56}},
    {&SkinImageSet::pledit, &SkinImageSet::imgMaskPledit, {204, 111, 45, 56}},
}};

// The plain grey the masks' symbols are designed on, and the contrast a symbol's edge
// keeps on any picture: kSymbolContrast, or what it has on the grey when that is less.
inline constexpr Color kDesignGrey = makeColor(128, 128, 128);
inline constexpr double kSymbolContrast = 3.0;
double requiredEdgeContrast(Color symbolPixel) noexcept;

// The luminance a picture pixel beside the symbols of a rectangle may have: every symbol
// pixel of the mask next to a picture pixel there (the mask's key) keeps its required
// contrast with it. The grey's luminance always lies inside.
struct LuminanceBand {
    double low = 0.0;
    double high = 1.0;
};
LuminanceBand symbolBand(const Raster& mask, const Rect& area);

// ---- The main picture --------------------------------------------------------------------

// The display panel: two rectangles of the main picture, the read-outs left of the
// volume slider and the row above the sliders.
inline constexpr std::array<Rect, 2> kDisplayPanel{{
    {8, 19, 99, 48},
    {107, 19, 163, 38},
}};

// The boxes on the panel and what the player draws in them.
inline constexpr Rect kTimeAndVisBox{20, 22, 86, 42};  // time above, visualisation below
inline constexpr int kTimeVisRuleY = 41;               // where the two meet
inline constexpr Rect kMarqueeBox{108, 24, 160, 12};
inline constexpr Rect kKbpsBox{109, 41, 19, 10};
inline constexpr Rect kKhzBox{154, 41, 14, 10};
inline constexpr Rect kLampsBox{210, 39, 59, 16};
// The labels after the rates' boxes, in the skin's font (imgText).
inline constexpr Point kKbpsLabel{131, 43};
inline constexpr Point kKhzLabel{170, 43};

// The buttons that get a calm face: where they lie on the main window.
inline constexpr std::array<Rect, 16> kButtonFaces{{
    geometry::mainwin::kPrevious,
    geometry::mainwin::kPlay,
    geometry::mainwin::kPause,
    geometry::mainwin::kStop,
    geometry::mainwin::kNext,
    geometry::mainwin::kEject,
    {geometry::mainwin::kShuffle.x, geometry::mainwin::kShuffle.y,
     geometry::mainwin::kRepeat.x - geometry::mainwin::kShuffle.x,
     geometry::mainwin::kShuffle.height},
    geometry::mainwin::kRepeat,
    geometry::mainwin::kEqualizer,
    geometry::mainwin::kPlaylist,
    geometry::mainwin::kOptions,
    geometry::mainwin::kMinimize,
    geometry::mainwin::kShade,
    geometry::mainwin::kClose,
    geometry::mainwin::kClutterBar,
    // the lamps' plate, inside their box
    {kLampsBox.x + 1, kLampsBox.y + 1, kLampsBox.width - 2, kLampsBox.height - 2},
}};

// The luminance a face at this place of the main picture may take: symbolBand over every
// place of the sheets where composition puts that part of the picture, within the symbol
// areas.
LuminanceBand faceBand(const SkinImageSet& images, const Rect& onMain);

// The main picture with its display panel, boxes and button faces (points 1 and 2), at
// 24 bits per pixel. Reads imgMain and the main window's masks.
Raster finishedMainPicture(const SkinImageSet& images, const FinishColors& colors);

// ---- The whole skin ----------------------------------------------------------------------

// The skin is finished in two parts around the pipeline and the complete skin's
// composition, which the document runs between them (SkinDocument::skinImages):
//
// The first part: a copy of the images with the complete skin's masks loaded
// (loadCompleteSkinMasks) and finishedMainPicture as its main picture, from which the
// regions, sheets and the complete skin's sheets are then made afresh.
SkinImageSet finishingPicture(const SkinImageSet& images, const FinishColors& colors);

// The second part, on those sheets: points 3 to 7 in that order.
void finishSheets(SkinImageSet& images, const FinishColors& colors);

// An inactive title bar's pixel for an active one's: half way to its grey, and darker.
Color dimmedTitleColor(Color active) noexcept;

}  // namespace plimor
