// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// The rest of a complete skin: the equaliser window (eqmain.bmp and its shaded form
// eq_ex.bmp), the playlist window (pledit.bmp and pledit.txt) and the balance slider
// (balance.bmp), all made from the same main picture as the main window's sheets. Some
// players refuse a skin without them; the others fill them in from a foreign skin.
//
// Each sheet is built afresh every time: a white image of the player's size, then the
// pieces of kCompletePieces (rectangles of the main picture, or of the volume sheet for
// the slider knobs) in their order, then the sheet's built-in mask laid over it as the
// main window's masks are (overlayMask). So a sheet depends on nothing but the images
// it is made from.

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "image/Color.h"
#include "skin/Geometry.h"
#include "skin/ImageSet.h"
#include "skin/Pipeline.h"
#include "skin/PleditText.h"
#include "skin/SkinArchive.h"
#include "skin/SkinFiles.h"

namespace plimor {

// One sheet of the complete skin: its file name, its size as the player reads it, and
// the mask laid over it (none for balance).
struct CompleteSheet {
    std::string_view fileName;
    ImageMember sheet;
    int width;
    int height;
    ImageMember mask;  // nullptr: no mask
};

inline constexpr std::array<CompleteSheet, 4> kCompleteSheets{{
    {"eqmain.bmp", &SkinImageSet::eqmain, geometry::eqmain::kWidth, geometry::eqmain::kHeight,
     &SkinImageSet::imgMaskEqmain},
    {"eq_ex.bmp", &SkinImageSet::eq_ex, geometry::eq_ex::kWidth, geometry::eq_ex::kHeight,
     &SkinImageSet::imgMaskEqEx},
    {"pledit.bmp", &SkinImageSet::pledit, geometry::pledit::kWidth, geometry::pledit::kHeight,
     &SkinImageSet::imgMaskPledit},
    {"balance.bmp", &SkinImageSet::balance, geometry::volume::kWidth, geometry::volume::kHeight,
     nullptr},
}};

// The masks a mask set may carry for these windows, under the file names of the sheets
// they are laid over. They are optional: a set without them leaves the built-in ones
// (loadCompleteSkinMasks), and only "cbuttons.bmp" marks a folder as a mask set.
inline constexpr std::array<SkinFile, 3> kWindowMaskSetFiles{{
    {"eqmain.bmp", &SkinImageSet::imgMaskEqmain},
    {"eq_ex.bmp", &SkinImageSet::imgMaskEqEx},
    {"pledit.bmp", &SkinImageSet::imgMaskPledit},
}};

// Finds a file of a set by name: its path, or an empty text when the set has no such
// file.
using SetFileLookup = std::function<std::string(std::string_view fileName)>;

// Loads the window masks of a mask set (kWindowMaskSetFiles, in that order) through the
// set's file lookup. A file the set lacks empties its mask, so that the built-in one is
// used again rather than one left by an earlier set. A file that cannot be read raises
// the load's error; the masks before it keep their new pictures.
void loadOptionalWindowMasks(SkinImageSet& images, const SetFileLookup& find);

// The playlist's colours and font.
inline constexpr std::string_view kPleditTextFileName = "pledit.txt";

// What a piece is cut from: the main picture; the main picture with its title strip
// bare of the buttons that none of these windows has (options and minimise, see
// bareTitlePicture); or the volume sheet.
enum class PieceSource { Main, BareTitle, Volume };

// One piece of a sheet: the rectangle `to` of the sheet receives the rectangle `from` of
// the source. Equal sizes give a plain copy.
// Otherwise the piece is fitted without scaling (fitRect): the left half of the target
// comes from the source's left edge and the right half from its right edge, and the
// same for the top and bottom halves, so the bevels and corners of a plate or a panel
// stay whole while its middle gets shorter or longer.
//
// A piece with a seam offset (seamDx, seamDy) is a tile the player repeats: it is made to
// join its own copies (seamlessTile) from `from` and its neighbour (seamDx, seamDy) away
// in the source, one tile's width (height) away.
struct Piece {
    ImageMember sheet;
    Rect to;
    PieceSource source;
    Rect from;
    int seamDx = 0;
    int seamDy = 0;
};

namespace layout {

// Rectangles of the main picture, named after what the player shows on them.
inline constexpr Rect kWholeMain = geometry::mainwin::kWindow;
inline constexpr Rect kTitleStrip = geometry::mainwin::kTitleBar;
inline constexpr Rect kCloseCell = geometry::mainwin::kClose;  // under the close button
inline constexpr Rect kShadeCell = geometry::mainwin::kShade;  // under the shade button
inline constexpr Rect kEqButton = geometry::mainwin::kEqualizer;
inline constexpr Rect kEqPlButtons{
    geometry::mainwin::kEqualizer.x, geometry::mainwin::kEqualizer.y,
    geometry::mainwin::kPlaylist.right() - geometry::mainwin::kEqualizer.x,
    geometry::mainwin::kEqualizer.height};
inline constexpr Rect kTransportButton = geometry::mainwin::kPrevious;
inline constexpr Rect kVisArea = geometry::mainwin::kVisualisation;
// The bottom band: below the position bar's track and the buttons' tops, down to the
// picture's lower edge.
inline constexpr int kBottomBandY = 84;
inline constexpr int kBottomBandHeight = geometry::mainwin::kWindow.height - kBottomBandY;

// Slider knobs of the volume sheet.
inline constexpr Rect kVolumeKnob = geometry::volume::kKnob;
inline constexpr Rect kVolumeKnobPressed = geometry::volume::kKnobPressed;

// The main window's title buttons that the equaliser and playlist windows lack: their
// title bars show the picture's title strip without them.
inline constexpr std::array<Rect, 2> kDeadTitleButtons{geometry::mainwin::kOptions,
                                                       geometry::mainwin::kMinimize};

}  // namespace layout

namespace detail {

inline constexpr std::size_t kPieceCount = 114;

consteval std::array<Piece, kPieceCount> makeCompletePieces() {
    using namespace layout;
    namespace eqm = geometry::eqmain;
    namespace eqx = geometry::eq_ex;
    namespace ple = geometry::pledit;
    constexpr PieceSource main = PieceSource::Main;
    constexpr PieceSource title = PieceSource::BareTitle;
    constexpr PieceSource volume = PieceSource::Volume;
    constexpr ImageMember eq = &SkinImageSet::eqmain;
    constexpr ImageMember ex = &SkinImageSet::eq_ex;
    constexpr ImageMember pl = &SkinImageSet::pledit;
    constexpr ImageMember bal = &SkinImageSet::balance;

    std::array<Piece, kPieceCount> p{};
    std::size_t n = 0;
    auto put = [&](ImageMember sheet, Rect to, PieceSource source, Rect r, int seamDx = 0,
                   int seamDy = 0) {
        // A fitted piece may at most double the source: there is no middle to repeat.
        if (to.width > 2 * r.width || to.height > 2 * r.height || to.width <= 0 || to.height <= 0) {
            throw "piece larger than twice its source";  // not a constant expression
        }
        // A tile's neighbour lies one whole tile away, along the axis it repeats on.
        if ((seamDx != 0 &&
             (seamDy != 0 || (seamDx != r.width && seamDx != -r.width) || to.width != r.width)) ||
            (seamDy != 0 &&
             ((seamDy != r.height && seamDy != -r.height) || to.height != r.height))) {
            throw "tile's neighbour not one tile away";  // not a constant expression
        }
        p[n++] = {sheet, to, source, r, seamDx, seamDy};
    };
    const Rect cell{0, 0, geometry::kTitleButtonSize, geometry::kTitleButtonSize};

    // Equaliser: the whole picture as the window's background, the bare title strip as
    // both title bars (its shade and close cells stay under the window's own buttons), the
    // close cell, the "on" and "auto" buttons (off, on, pressed, on and pressed) from the
    // equaliser button, "presets" from the equaliser and playlist buttons made one, the
    // response graph's background from the visualisation area.
    put(eq, eqm::kBackground, main, kWholeMain);
    put(eq, eqm::kTitleActive, title, kTitleStrip);
    put(eq, eqm::kTitleInactive, title, kTitleStrip);
    put(eq, eqm::kClose, main, kCloseCell);
    put(eq, eqm::kClosePressed, main, kCloseCell);
    for (int i = 0; i < 4; ++i) {
        put(eq, eqm::kOn.at(eqm::kOn.x + eqm::kToggleStep * i, eqm::kOn.y), main, kEqButton);
    }
    for (int i = 0; i < 4; ++i) {
        put(eq, eqm::kAuto.at(eqm::kAuto.x + eqm::kToggleStep * i, eqm::kAuto.y), main, kEqButton);
    }
    put(eq, eqm::kPresets, main, kEqPlButtons);
    put(eq, eqm::kPresetsPressed, main, kEqPlButtons);
    put(eq, eqm::kSliderKnob, volume, kVolumeKnob);
    put(eq, eqm::kSliderKnobPressed, volume, kVolumeKnobPressed);
    put(eq, eqm::kGraphBackground, main, kVisArea);

    // Shaded equaliser: the bare title strip as both bars, the shade and close cells at
    // rest and pressed.
    put(ex, eqx::kTitleActive, title, kTitleStrip);
    put(ex, eqx::kTitleInactive, title, kTitleStrip);
    put(ex, cell.at(eqx::kShadePressed), main, kShadeCell);
    put(ex, cell.at(eqx::kUnshadePressed), main, kShadeCell);
    put(ex, cell.at(eqx::kClose), main, kCloseCell);
    put(ex, cell.at(eqx::kClosePressed), main, kCloseCell);

    // Playlist, top (active at y = 0, inactive at y = 21), from the bare title band: the
    // corners from its ends, so that the shade and close buttons fall on the picture's own
    // button cells; the title from its middle; the tile from just right of the corner,
    // joined to the band's next 25 columns.
    for (int y : {ple::kActiveY, ple::kInactiveY}) {
        put(pl, ple::kTopLeft.at(ple::kTopLeft.x, y), title, {0, 0, 25, 20});
        put(pl, ple::kTopTitle.at(ple::kTopTitle.x, y), title, {87, 0, 100, 20});
        put(pl, ple::kTopTile.at(ple::kTopTile.x, y), title, {25, 0, 25, 20}, 25);
        put(pl, ple::kTopRight.at(ple::kTopRight.x, y), title, {250, 0, 25, 20});
    }
    // Sides: the picture's left and right edges beside the bottom band, where the main
    // window shows nothing, each joined to the 29 rows above it.
    put(pl, ple::kLeftTile, main, {0, kBottomBandY, 12, 29}, 0, -29);
    put(pl, ple::kRightTile, main, {255, kBottomBandY, 20, 29}, 0, -29);
    // Scroll knob from the volume knobs; the pressed title buttons.
    put(pl, ple::kScrollKnob, volume, kVolumeKnob);
    put(pl, ple::kScrollKnobPressed, volume, kVolumeKnobPressed);
    put(pl, ple::kClosePressed, main, kCloseCell);
    put(pl, ple::kShadePressed, main, kShadeCell);
    put(pl, ple::kUnshadePressed, main, kShadeCell);
    // Shaded playlist: the ends of the bare title strip, and a tile between them.
    put(pl, ple::kShadeLeft, title, {0, 0, 25, 14});
    put(pl, ple::kShadeTile, title, {25, 0, 25, 14}, 25);
    put(pl, ple::kShadeRightActive, title, {225, 0, 50, 14});
    put(pl, ple::kShadeRight, title, {225, 0, 50, 14});
    // Bottom: the picture's bottom band, stretched to the bar's 38 rows; the tile joined
    // to the band's next 25 columns.
    put(pl, ple::kBottomLeft, main, {0, kBottomBandY, 125, kBottomBandHeight});
    put(pl, ple::kBottomRight, main, {125, kBottomBandY, 150, kBottomBandHeight});
    put(pl, ple::kBottomTile, main, {100, kBottomBandY, 25, kBottomBandHeight}, 25);
    put(pl, ple::kVisBackground, main, {125, kBottomBandY, 75, kBottomBandHeight});
    // The buttons of the bottom bar (add, remove, select, misc; list) on plates of the
    // transport buttons.
    for (int x : {12, 40, 68, 100, ple::kBottomRight.x + 104}) {
        put(pl, {x, ple::kBottomLeft.y + 9, 25, 18}, main, kTransportButton);
    }
    // The menus' buttons, at rest and pressed: add (3), remove (4), select (3), misc (3),
    // list (3).
    for (const ple::Menu& m : ple::kMenus) {
        for (int i = 0; i < m.count; ++i) {
            const Rect button{m.x, ple::kMenuY + ple::kMenuStep * i, ple::kMenuButtonWidth,
                              ple::kMenuButtonHeight};
            put(pl, button, main, kTransportButton);
            put(pl, button.at(button.x + ple::kMenuPressedDx, button.y), main, kTransportButton);
        }
    }

    // Balance: the 28 backgrounds (the players take 38 x 13 from x = 9 of each) from the
    // picture under the balance slider, as the volume sheet's from the picture under the
    // volume slider; the knobs of the volume sheet.
    namespace vol = geometry::volume;
    const Rect underBalance{geometry::mainwin::kBalance.x, geometry::mainwin::kBalance.y,
                            geometry::mainwin::kBalance.width, vol::kFrameHeight};
    for (int i = 0; i < vol::kFrames; ++i) {
        put(bal, underBalance.at(vol::kBalanceFrameX, vol::kFrameHeight * i), main, underBalance);
    }
    put(bal, vol::kKnob, volume, kVolumeKnob);
    put(bal, vol::kKnobPressed, volume, kVolumeKnobPressed);

    if (n != p.size()) {
        throw "piece table size mismatch";  // not a constant expression: fails the build
    }
    return p;
}

}  // namespace detail

// Every piece of the four sheets, in the order they are made.
inline constexpr std::array<Piece, detail::kPieceCount> kCompletePieces =
    detail::makeCompletePieces();

// Puts the sw x sh rectangle at (sx, sy) of source into the w x h rectangle at (x, y) of
// target, unscaled: the target's left ceil(w / 2) columns come from the source's left
// edge and its other columns from the source's right edge, the same for the rows. With
// equal sizes this is a plain rectangle copy. Clipped at both images' edges; target
// pixels whose source lies outside the source image keep their values.
void fitRect(Raster& target, int x, int y, int w, int h, const Raster& source, int sx, int sy,
             int sw, int sh) noexcept;

// The picture with its title strip bare of the buttons that the equaliser and playlist
// windows lack (layout::kDeadTitleButtons): each of their cells is filled row by row with
// a blend from the pixel left of the cell to the pixel right of it. Pixels outside the
// picture are skipped; an empty picture gives an empty one.
Raster bareTitlePicture(const Raster& picture);

// A tile that joins its own copies: a blend of the w x h rectangle at (sx, sy) of source
// with its neighbour one tile along, at (sx + dx, sy + dy) (dx = +-w or dy = +-h), fitted
// into w x h as fitRect does, the weights running across the tile so that its far edge
// meets its near one as the picture runs on. A plain gradient along the tile becomes
// flat; a pattern keeps its detail near one edge and blends into its neighbour towards
// the other. Written at (x, y) of target, clipped; source pixels outside the source read
// as those fitRect leaves.
void seamlessTile(Raster& target, int x, int y, int w, int h, const Raster& source, int sx, int sy,
                  int sw, int sh, int dx, int dy);

// Builds eqmain, eq_ex, pledit and balance from the current images: each becomes a new
// white image of its player's size, receives its pieces and then its mask (an empty mask
// lays nothing). Reads imgMain, volume and the three masks; writes nothing else.
void composeCompleteSkin(SkinImageSet& images);

// A copy of the images with the complete skin's sheets made in it: the complete skin's
// empty masks take their built-in pictures, then composeCompleteSkin runs. The files of
// the complete skin and the player page's other windows are made from it.
SkinImageSet completeSkinImages(const SkinImageSet& images);

// The four sheets of the complete skin as the images hold them (eqmain.bmp, eq_ex.bmp,
// pledit.bmp, balance.bmp, in that order), for images whose complete skin is made
// (completeSkinImages, or the finished skin). With `asImages`, given as their images,
// encoded only as they are written (SkinFileData).
std::vector<SkinFileData> completeSheetFiles(const SkinImageSet& complete, bool asImages = false);

// pledit.txt with these colours.
SkinFileData pleditFile(const PlaylistColors& colors);

// The five files the main window's files lack, in this order: eqmain.bmp, eq_ex.bmp,
// pledit.bmp, balance.bmp (built by composeCompleteSkin from a copy of the images whose
// empty masks have their built-in pictures) and pledit.txt (from the colour editor's text
// colours). With `asImages`, the bitmaps are given as their images, encoded only as they
// are written (SkinFileData).
std::vector<SkinFileData> completeSkinExtraFiles(const SkinImageSet& images, Color textForeground,
                                                 Color textBackground, bool asImages = false);

// Writes every file of a skin into a folder, in order, each as folder + "/" + name,
// atomically; stops at the first failure with its error (the files before it stay).
void saveCompleteSkin(const std::string& folder, std::span<const SkinFileData> files);

}  // namespace plimor
