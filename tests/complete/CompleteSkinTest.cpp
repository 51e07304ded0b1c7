// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The equaliser, playlist and balance sheets: fitted copies, where each part of the main
// picture lands, where the masks' symbols land, and that the sheets depend on nothing but
// the images they are made from.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "document/SkinDocument.h"
#include "skin/CompleteSkin.h"
#include "tests/common/SkipOutsideCi.h"
#include "tests/complete/CompleteTestImages.h"

namespace plimor {
namespace {

using test::filled;
using test::mainColor;
using test::sameRect;
using test::syntheticSet;
using test::volumeColor;

// Marks pixels that nothing has written. The checks that use it rely on the source pictures not
// containing this colour.
constexpr Color kSentinel = makeColor(1, 2, 3);

// ---------------------------------------------------------------------------------------
// fitRect

struct FitCase {
    const char* what;
    int w, h;  // target size; the source is 20 x 10
};

// The source column (or row) a target column (or row) takes: the first half, rounded up,
// from the near edge, the rest from the far edge.
int sourceIndex(int target, int targetSize, int sourceSize) {
    // With a target of 31 and a source of 20, near is 16: targets 0 to 15 take 0 to 15, and 16 to
    // 30 take 5 to 19, so 5 to 15 appear twice. With a target of 11, near is 6: 0 to 5 are
    // followed by 15 to 19. The formula stays inside the source up to twice its size; a target of
    // 41 would ask for index 20.
    const int near = (targetSize + 1) / 2;
    return target < near ? target : sourceSize - (targetSize - target);
}

void PrintTo(const FitCase& c, std::ostream* os) {
    *os << c.what;
}

class FitRectCases : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitRectCases, TakesTheHalvesFromTheSourceEdgesAndNothingElse) {
    const FitCase& c = GetParam();
    const Raster source = filled(20, 10, mainColor);
    // The largest case, 40 x 20 at (5, 4), ends before column 45 and row 24, so a border of
    // sentinel pixels remains on all four sides to show any write outside the rectangle.
    Raster target = filled(60, 30, [](int, int) { return kSentinel; });
    fitRect(target, 5, 4, c.w, c.h, source, 0, 0, 20, 10);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 60; ++x) {
            const bool inside = x >= 5 && x < 5 + c.w && y >= 4 && y < 4 + c.h;
            // The expected colour is computed from mainColor directly instead of being read from
            // the source raster. Columns and rows are mapped independently of each other.
            const Color expected =
                inside ? mainColor(sourceIndex(x - 5, c.w, 20), sourceIndex(y - 4, c.h, 10))
                       : kSentinel;
            // Stops at the first wrong pixel; otherwise one shifted column could report hundreds
            // of failures.
            ASSERT_EQ(target.pixel(x, y), expected) << "at (" << x << ", " << y << ")";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FitRectCases,
                         ::testing::Values(FitCase{"same size: a plain copy", 20, 10},
                                           FitCase{"wider: the middle columns repeat", 31, 10},
                                           FitCase{"narrower: the middle columns drop out", 11, 10},
                                           FitCase{"taller and narrower", 13, 17},
                                           FitCase{"twice the size: two whole copies", 40, 20},
                                           FitCase{"one pixel: the source's corner", 1, 1}),
                         [](const auto& info) { return "case" + std::to_string(info.index); });

TEST(FitRect, IsClippedAtBothImagesEdges) {
    const Raster source = filled(20, 10, mainColor);
    // A target rectangle hanging over the target's left and bottom edges.
    Raster target = filled(12, 8, [](int, int) { return kSentinel; });
    // Ten columns from -3 leave targets 0 to 6 visible, and ten rows from 4 leave 4 to 7. Clipping
    // must not shift the picture: target column 0 is the fourth column of the rectangle and shows
    // source column 3, not 0.
    fitRect(target, -3, 4, 10, 10, source, 0, 0, 10, 10);
    EXPECT_EQ(target.pixel(0, 4), mainColor(3, 0));
    EXPECT_EQ(target.pixel(6, 7), mainColor(9, 3));
    EXPECT_EQ(target.pixel(7, 4), kSentinel);
    EXPECT_EQ(target.pixel(0, 3), kSentinel);

    // A source rectangle hanging over the source's right edge: what it lacks stays.
    Raster other = filled(12, 8, [](int, int) { return kSentinel; });
    // The source has 20 columns, so of the six from 17 on just 17, 18 and 19 exist. Target columns
    // 0 to 2 receive them, and 3 to 5 keep what they held.
    fitRect(other, 0, 0, 6, 2, source, 17, 0, 6, 2);
    EXPECT_EQ(other.pixel(0, 0), mainColor(17, 0));
    EXPECT_EQ(other.pixel(2, 1), mainColor(19, 1));
    EXPECT_EQ(other.pixel(3, 0), kSentinel);
    EXPECT_EQ(other.pixel(5, 1), kSentinel);
}

TEST(FitRect, EmptyRectanglesChangeNothing) {
    const Raster source = filled(20, 10, mainColor);
    const Raster before = filled(12, 8, [](int, int) { return kSentinel; });
    // Zero target width, zero target height, zero source width and a negative target width. The
    // whole raster is compared afterwards, so a single written pixel would show.
    for (auto [w, h, sw, sh] : {std::array{0, 5, 5, 5}, std::array{5, 0, 5, 5},
                                std::array{5, 5, 0, 5}, std::array{-4, 5, 5, 5}}) {
        Raster target = before;
        fitRect(target, 0, 0, w, h, source, 0, 0, sw, sh);
        EXPECT_EQ(target, before) << w << " x " << h << " from " << sw << " x " << sh;
    }
}

// ---------------------------------------------------------------------------------------
// The piece table

TEST(CompletePieces, LieInsideTheirSheetsAndSources) {
    auto sheetSize = [](ImageMember image) -> std::pair<int, int> {
        for (const CompleteSheet& s : kCompleteSheets) {
            if (s.sheet == image) {
                return {s.width, s.height};
            }
        }
        // A sheet that is not in the table gets the size 0 x 0, so any piece with a real extent
        // fails the bounds check below.
        return {0, 0};
    };
    auto sourceSize = [](PieceSource source) -> std::pair<int, int> {
        // The picture with the bare title has the size of the main picture, so both share the
        // second answer.
        return source == PieceSource::Volume ? std::pair{68, 433} : std::pair{275, 116};
    };
    for (std::size_t i = 0; i < kCompletePieces.size(); ++i) {
        const Piece& p = kCompletePieces[i];
        SCOPED_TRACE("piece " + std::to_string(i));
        const auto [width, height] = sheetSize(p.sheet);
        const auto [sourceWidth, sourceHeight] = sourceSize(p.source);
        EXPECT_TRUE(p.to.x >= 0 && p.to.y >= 0 && p.to.right() <= width && p.to.bottom() <= height);
        // The piece and, for a tile, the neighbour it is joined to.
        for (auto [dx, dy] : {std::pair{0, 0}, std::pair{p.seamDx, p.seamDy}}) {
            const int sx = p.from.x + dx;
            const int sy = p.from.y + dy;
            EXPECT_TRUE(sx >= 0 && sy >= 0 && sx + p.from.width <= sourceWidth &&
                        sy + p.from.height <= sourceHeight);
        }
    }
}

// ---------------------------------------------------------------------------------------
// Composition without masks: where the picture lands

TEST(CompleteSheets, HaveThePlayersSizes) {
    const struct {
        ImageMember sheet;
        int width, height;
    } expected[] = {
        {&SkinImageSet::eqmain, 275, 315},
        {&SkinImageSet::eq_ex, 275, 56},
        {&SkinImageSet::pledit, 280, 186},
        {&SkinImageSet::balance, 68, 433},
    };
    // Sheet sizes must not depend on the pictures: one set has synthetic images, the other the
    // built-in ones, which are regenerated before they are composed.
    SkinImageSet fromSynthetic = syntheticSet();
    composeCompleteSkin(fromSynthetic);
    SkinImageSet fromBuiltin = SkinImageSet::builtin();
    regenerate(fromBuiltin);
    composeCompleteSkin(fromBuiltin);
    for (const SkinImageSet* set : {&fromSynthetic, &fromBuiltin}) {
        for (const auto& e : expected) {
            // The parentheses are needed, since the dot binds more tightly than the
            // pointer-to-member operator and ".raster" would otherwise be applied to e.sheet.
            const Raster& r = (set->*e.sheet).raster;
            SCOPED_TRACE((set->*e.sheet).name);
            EXPECT_EQ(r.width(), e.width);
            EXPECT_EQ(r.height(), e.height);
            EXPECT_EQ(r.depth(), 24);
        }
    }
}

// One rectangle of a sheet that must equal a rectangle of the main picture or the volume
// sheet, as the player's sprite positions ask.
struct Landing {
    // The label is printed when the comparison fails. The size is given once, because these areas
    // are copied without fitting and are equally large in sheet and source.
    const char* what;
    ImageMember sheet;
    int x, y, w, h;
    PieceSource source;
    int sx, sy;
};

constexpr ImageMember kMain = &SkinImageSet::imgMain;
constexpr ImageMember kVolume = &SkinImageSet::volume;
constexpr ImageMember kEq = &SkinImageSet::eqmain;
constexpr ImageMember kEx = &SkinImageSet::eq_ex;
constexpr ImageMember kPl = &SkinImageSet::pledit;
constexpr ImageMember kBal = &SkinImageSet::balance;

constexpr PieceSource kPicture = PieceSource::Main;
constexpr PieceSource kBare = PieceSource::BareTitle;
constexpr PieceSource kVolumeSheet = PieceSource::Volume;

// Several resting and pressed cells name the same source, as without masks both show the same
// piece of picture, whereas the pressed balance knob has its own source at x 0 instead of 15.
// Landings may overlap: the shade button at (254, 137) lies three rows into the active title strip
// at row 134, so the bare title and the main picture must agree on those pixels.
const Landing kLandings[] = {
    {"equaliser background", kEq, 0, 0, 275, 116, kPicture, 0, 0},
    {"equaliser title, active", kEq, 0, 134, 275, 14, kBare, 0, 0},
    {"equaliser title, inactive", kEq, 0, 149, 275, 14, kBare, 0, 0},
    {"equaliser close", kEq, 0, 116, 9, 9, kPicture, 264, 3},
    {"equaliser close, pressed", kEq, 0, 125, 9, 9, kPicture, 264, 3},
    {"equaliser shade button on the title", kEq, 254, 137, 9, 9, kPicture, 254, 3},
    {"shaded equaliser bar, active", kEx, 0, 0, 275, 14, kBare, 0, 0},
    {"shaded equaliser bar, inactive", kEx, 0, 15, 275, 14, kBare, 0, 0},
    {"shaded equaliser close", kEx, 11, 38, 9, 9, kPicture, 264, 3},
    {"shaded equaliser close, pressed", kEx, 11, 47, 9, 9, kPicture, 264, 3},
    {"shaded equaliser shade, pressed", kEx, 1, 38, 9, 9, kPicture, 254, 3},
    {"playlist shade button, active", kPl, 157, 3, 9, 9, kPicture, 254, 3},
    {"playlist close button, active", kPl, 167, 3, 9, 9, kPicture, 264, 3},
    {"playlist shade button, inactive", kPl, 157, 24, 9, 9, kPicture, 254, 3},
    {"playlist close button, inactive", kPl, 167, 24, 9, 9, kPicture, 264, 3},
    {"playlist close, pressed", kPl, 52, 42, 9, 9, kPicture, 264, 3},
    {"shaded playlist shade button", kPl, 128, 45, 9, 9, kPicture, 254, 3},
    {"shaded playlist close button", kPl, 138, 45, 9, 9, kPicture, 264, 3},
    {"playlist left corner and title strip", kPl, 0, 0, 25, 14, kBare, 0, 0},
    {"playlist right corner", kPl, 153, 0, 25, 20, kBare, 250, 0},
    {"shaded playlist, right end", kPl, 99, 42, 50, 14, kBare, 225, 0},
    {"balance knob", kBal, 15, 422, 14, 11, kVolumeSheet, 15, 422},
    {"balance knob, pressed", kBal, 0, 422, 14, 11, kVolumeSheet, 0, 422},
};

TEST(CompleteSheets, CarryThePictureWhereThePlayerShowsIt) {
    SkinImageSet s = syntheticSet();
    composeCompleteSkin(s);
    // The expected title comes from the same main picture as the sheets. It can be built after
    // composing, because composition leaves that picture unchanged.
    const Raster bare = bareTitlePicture(s.imgMain.raster);
    for (const Landing& l : kLandings) {
        const Raster& source = l.source == kBare          ? bare
                               : l.source == kVolumeSheet ? s.volume.raster
                                                          : s.imgMain.raster;
        EXPECT_TRUE(sameRect((s.*l.sheet).raster, l.x, l.y, source, l.sx, l.sy, l.w, l.h))
            << l.what;
    }
    // Every one of the 28 balance backgrounds is the picture under the balance slider, as
    // the volume sheet's are the picture under the volume slider.
    for (int i = 0; i < 28; ++i) {
        // The backgrounds are 15 rows apart and 13 rows are compared in each. The last starts at
        // 405 and ends before 418, clear of the knobs at 422.
        EXPECT_TRUE(sameRect(s.balance.raster, 9, 15 * i, s.imgMain.raster, 177, 57, 38, 13))
            << "balance position " << i;
    }
}

TEST(CompleteSheets, FittedPlatesKeepTheirSourcesCorners) {
    // Target and source sizes differ here, so a plain comparison of rectangles is impossible.
    // Fitting takes its halves from the source's outer edges, so the corners must survive at any
    // size. For "on, off", the pixel (10, 119) must equal (219, 58) in the picture, and the last
    // pixel (35, 130) must equal (241, 69).
    const struct {
        const char* what;
        ImageMember sheet;
        int x, y, w, h;
        ImageMember source;
        int sx, sy, sw, sh;
    } plates[] = {
        {"on, off", kEq, 10, 119, 26, 12, kMain, 219, 58, 23, 12},
        {"on, lit and pressed", kEq, 187, 119, 26, 12, kMain, 219, 58, 23, 12},
        {"auto, off", kEq, 36, 119, 32, 12, kMain, 219, 58, 23, 12},
        {"presets", kEq, 224, 164, 44, 12, kMain, 219, 58, 46, 12},
        {"presets, pressed", kEq, 224, 176, 44, 12, kMain, 219, 58, 46, 12},
        {"slider knob", kEq, 0, 164, 11, 11, kVolume, 15, 422, 14, 11},
        {"slider knob, pressed", kEq, 0, 176, 11, 11, kVolume, 0, 422, 14, 11},
        {"response graph", kEq, 0, 294, 113, 19, kMain, 24, 43, 76, 16},
        {"scroll knob", kPl, 52, 53, 8, 18, kVolume, 15, 422, 14, 11},
        {"add button", kPl, 12, 81, 25, 18, kMain, 16, 88, 23, 18},
        {"list button", kPl, 230, 81, 25, 18, kMain, 16, 88, 23, 18},
        {"bottom left corner", kPl, 0, 72, 125, 38, kMain, 0, 84, 125, 32},
    };
    SkinImageSet s = syntheticSet();
    composeCompleteSkin(s);
    for (const auto& p : plates) {
        const Raster& sheet = (s.*p.sheet).raster;
        const Raster& source = (s.*p.source).raster;
        EXPECT_EQ(sheet.pixel(p.x, p.y), source.pixel(p.sx, p.sy)) << p.what;
        EXPECT_EQ(sheet.pixel(p.x + p.w - 1, p.y + p.h - 1),
                  source.pixel(p.sx + p.sw - 1, p.sy + p.sh - 1))
            << p.what;
    }
}

// ---------------------------------------------------------------------------------------
// The built-in masks

// The built-in pictures with the complete skin's masks, which the set leaves empty until
// a complete skin is made.
SkinImageSet builtinWithMasks() {
    SkinImageSet s = SkinImageSet::builtin();
    loadCompleteSkinMasks(s);
    return s;
}

// Tests ask this before reading mask pixels. For an empty mask, keyOf would ask for row -1.
bool builtinPresent(const SkinImageSet& s) {
    return !s.imgMain.empty() && !s.imgMaskEqmain.empty() && !s.imgMaskEqEx.empty() &&
           !s.imgMaskPledit.empty();
}

Color keyOf(const Raster& mask) {
    // The key is whatever colour the bottom left pixel has, so that pixel cannot itself carry a
    // symbol.
    return mask.pixel(0, mask.height() - 1);
}

// How many pixels of a rectangle of a mask are not its key.
int symbolPixels(const Raster& mask, int x, int y, int w, int h) {
    // The rectangle must lie inside the mask, since nothing is clipped here.
    const Color key = keyOf(mask);
    int n = 0;
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            n += mask.pixel(i, j) != key ? 1 : 0;
        }
    }
    return n;
}

TEST(BuiltinCompleteMasks, HaveTheirSizesAndABlackKey) {
    const SkinImageSet s = builtinWithMasks();
    if (!builtinPresent(s)) {
        PLIMOR_SKIP_OUTSIDE_CI("no built-in pictures compiled in");
    }
    // The equaliser's mask is one row taller than its sheet, so that the key does not
    // sit on the preamp line in the sheet's last row.
    EXPECT_EQ(s.imgMaskEqmain.raster.width(), 275);
    EXPECT_EQ(s.imgMaskEqmain.raster.height(), 316);
    EXPECT_EQ(s.imgMaskEqEx.raster.width(), 275);
    EXPECT_EQ(s.imgMaskEqEx.raster.height(), 56);
    EXPECT_EQ(s.imgMaskPledit.raster.width(), 280);
    EXPECT_EQ(s.imgMaskPledit.raster.height(), 186);
    for (const SkinImage* mask : {&s.imgMaskEqmain, &s.imgMaskEqEx, &s.imgMaskPledit}) {
        EXPECT_EQ(keyOf(mask->raster), kBlack) << mask->name;
        EXPECT_EQ(mask->raster.depth(), 24) << mask->name;
    }
    // Nothing but the key in the equaliser mask's extra row.
    EXPECT_EQ(symbolPixels(s.imgMaskEqmain.raster, 0, 315, 275, 1), 0);
}

TEST(BuiltinCompleteMasks, LoadOnlyIntoEmptyMasksAndWhenTheSkinIsMade) {
    SkinImageSet s = SkinImageSet::builtin();
    EXPECT_TRUE(s.imgMaskEqmain.empty());
    EXPECT_TRUE(s.imgMaskEqEx.empty());
    EXPECT_TRUE(s.imgMaskPledit.empty());
    const SkinImageSet loaded = builtinWithMasks();
    if (!builtinPresent(loaded)) {
        PLIMOR_SKIP_OUTSIDE_CI("no built-in pictures compiled in");
    }
    // At 3 x 3 this mask does not fit its sheet, which shows that loading goes by whether a mask
    // is empty and not by its size.
    const Raster own = filled(3, 3, [](int, int) { return kSentinel; });
    s.imgMaskEqEx.raster = own;
    loadCompleteSkinMasks(s);
    EXPECT_EQ(s.imgMaskEqmain.raster, loaded.imgMaskEqmain.raster);
    EXPECT_EQ(s.imgMaskEqEx.raster, own);
    EXPECT_EQ(s.imgMaskPledit.raster, loaded.imgMaskPledit.raster);

    // The files of a complete skin carry the built-in masks though the set holds none.
    SkinImageSet fresh = SkinImageSet::builtin();
    regenerate(fresh);
    // The copy is made after regenerate, so the two sets differ in their masks alone and any
    // difference in the files must come from there.
    SkinImageSet withMasks = fresh;
    loadCompleteSkinMasks(withMasks);
    const Color text = makeColor(0, 255, 0);
    const Color back = makeColor(0, 0, 0);
    EXPECT_EQ(completeSkinExtraFiles(fresh, text, back),
              completeSkinExtraFiles(withMasks, text, back));
    // The masks needed for the files must not be left behind in the caller's set.
    EXPECT_TRUE(fresh.imgMaskEqmain.empty());
}

// A sprite of the player's format that carries a symbol (some pixel not the key) or that
// must show the composed picture untouched (every pixel the key).
struct Sprite {
    // One type serves both lists: spritesWithSymbols needs at least one pixel that is not the key,
    // while the list of untouched areas needs none.
    const char* what;
    ImageMember mask;
    int x, y, w, h;
};

constexpr ImageMember kMaskEq = &SkinImageSet::imgMaskEqmain;
constexpr ImageMember kMaskEx = &SkinImageSet::imgMaskEqEx;
constexpr ImageMember kMaskPl = &SkinImageSet::imgMaskPledit;

std::vector<Sprite> spritesWithSymbols() {
    // In the last two entries the first number of each sum is the origin (126, 72) of a larger
    // part and the second the offset inside it, giving (132, 94) and (256, 90).
    std::vector<Sprite> v = {
        {"equaliser close", kMaskEq, 0, 116, 9, 9},
        {"equaliser close, pressed", kMaskEq, 0, 125, 9, 9},
        {"equaliser title: shade", kMaskEq, 254, 137, 9, 9},
        {"equaliser title: close", kMaskEq, 264, 137, 9, 9},
        {"equaliser inactive title: close", kMaskEq, 264, 152, 9, 9},
        {"presets", kMaskEq, 224, 164, 44, 12},
        {"presets, pressed", kMaskEq, 224, 176, 44, 12},
        {"shaded bar: volume slider", kMaskEx, 61, 4, 97, 8},
        {"shaded bar: balance slider", kMaskEx, 164, 4, 42, 8},
        {"shaded bar: un-shade", kMaskEx, 254, 3, 9, 9},
        {"shaded bar: close", kMaskEx, 264, 3, 9, 9},
        {"shaded shade, pressed", kMaskEx, 1, 38, 9, 9},
        {"shaded un-shade, pressed", kMaskEx, 1, 47, 9, 9},
        {"shaded close", kMaskEx, 11, 38, 9, 9},
        {"shaded close, pressed", kMaskEx, 11, 47, 9, 9},
        {"playlist shade", kMaskPl, 157, 3, 9, 9},
        {"playlist close", kMaskPl, 167, 3, 9, 9},
        {"playlist close, pressed", kMaskPl, 52, 42, 9, 9},
        {"playlist shade, pressed", kMaskPl, 62, 42, 9, 9},
        {"playlist expand, pressed", kMaskPl, 150, 42, 9, 9},
        {"shaded playlist expand", kMaskPl, 128, 45, 9, 9},
        {"shaded playlist close", kMaskPl, 138, 45, 9, 9},
        {"playlist scroll groove", kMaskPl, 36, 42, 8, 29},
        {"add button", kMaskPl, 12, 81, 25, 18},
        {"remove button", kMaskPl, 40, 81, 25, 18},
        {"select button", kMaskPl, 68, 81, 25, 18},
        {"misc button", kMaskPl, 100, 81, 25, 18},
        {"list button", kMaskPl, 230, 81, 25, 18},
        {"mini transport buttons", kMaskPl, 126 + 6, 72 + 22, 53, 7},
        {"resize grip", kMaskPl, 126 + 130, 72 + 18, 20, 20},
    };
    // "on" and "auto" in their four states; the 28 slider frames; the six small knobs.
    for (int state = 0; state < 4; ++state) {
        // The states are 59 columns apart: "on" starts at 10, 69, 128 and 187, and "auto" 26
        // columns further, directly after it.
        v.push_back({"on", kMaskEq, 10 + 59 * state, 119, 26, 12});
        v.push_back({"auto", kMaskEq, 36 + 59 * state, 119, 32, 12});
    }
    for (int i = 0; i < 28; ++i) {
        // Two rows of 14 frames. Frame 13 is the last of the upper row at x 208, and frame 14
        // starts the lower row at x 13, y 229. That row ends before 292, above the graph at 294.
        v.push_back({"slider frame", kMaskEq, 13 + 15 * (i % 14), 164 + 65 * (i / 14), 14, 63});
    }
    // Two groups of three knobs, each 3 wide. Column 10 separates them, which is why the step from
    // 7 to 11 is 4.
    for (int x : {1, 4, 7, 11, 14, 17}) {
        v.push_back({"small slider knob", kMaskEx, x, 30, 3, 7});
    }
    // Every menu button, at rest and pressed.
    const struct { int x, count; } menus[] = {{0, 3}, {54, 4}, {104, 3}, {154, 3}, {204, 3}};
    for (const auto& m : menus) {
        for (int i = 0; i < m.count; ++i) {
            v.push_back({"menu button", kMaskPl, m.x, 111 + 19 * i, 22, 18});
            v.push_back({"menu button, pressed", kMaskPl, m.x + 23, 111 + 19 * i, 22, 18});
        }
    }
    return v;
}

TEST(BuiltinCompleteMasks, SymbolsLandOnThePlayersSpritePositions) {
    const SkinImageSet s = builtinWithMasks();
    if (!builtinPresent(s)) {
        PLIMOR_SKIP_OUTSIDE_CI("no built-in pictures compiled in");
    }
    for (const Sprite& sprite : spritesWithSymbols()) {
        // One differing pixel is enough, so this catches a missing or misplaced symbol but not a
        // wrong shape.
        EXPECT_GT(symbolPixels((s.*sprite.mask).raster, sprite.x, sprite.y, sprite.w, sprite.h), 0)
            << sprite.what << " at (" << sprite.x << ", " << sprite.y << ")";
    }
    // The curve colours and the preamp line are read as colours: drawn in full.
    EXPECT_EQ(symbolPixels(s.imgMaskEqmain.raster, 115, 294, 1, 19), 19);
    EXPECT_EQ(symbolPixels(s.imgMaskEqmain.raster, 0, 314, 113, 1), 113);
}

TEST(BuiltinCompleteMasks, LeaveKnobsAndPlatesToThePicture) {
    const SkinImageSet s = builtinWithMasks();
    if (!builtinPresent(s)) {
        PLIMOR_SKIP_OUTSIDE_CI("no built-in pictures compiled in");
    }
    // The last two entries cover just the top row of cells that do carry a symbol further down, as
    // the list above requires. The picture must show through over that row.
    const Sprite untouched[] = {
        {"equaliser knob", kMaskEq, 0, 164, 11, 11},
        {"equaliser knob, pressed", kMaskEq, 0, 176, 11, 11},
        {"playlist scroll knob", kMaskPl, 52, 53, 8, 18},
        {"playlist scroll knob, pressed", kMaskPl, 61, 53, 8, 18},
        {"playlist shade cell, around its symbol", kMaskPl, 157, 3, 9, 1},
        {"equaliser close cell, around its symbol", kMaskEq, 0, 116, 9, 1},
    };
    for (const Sprite& sprite : untouched) {
        EXPECT_EQ(symbolPixels((s.*sprite.mask).raster, sprite.x, sprite.y, sprite.w, sprite.h), 0)
            << sprite.what;
    }
    // The plates of the bottom bar's buttons keep their bevels: the corners show through.
    for (int x : {12, 40, 68, 100, 230}) {
        // The offsets are the four corners of a 25 x 18 button, hence 24 and 17. Black stands for
        // "not drawn" because it is the key of this mask.
        for (auto [dx, dy] :
             {std::pair{0, 0}, std::pair{24, 0}, std::pair{0, 17}, std::pair{24, 17}}) {
            EXPECT_EQ(s.imgMaskPledit.raster.pixel(x + dx, 81 + dy), kBlack)
                << "button at " << x << ", corner " << dx << ", " << dy;
        }
    }
}

TEST(BuiltinCompleteMasks, OverlayGivesTheMaskWhereItIsNotTheKeyAndThePictureElsewhere) {
    SkinImageSet withMasks = builtinWithMasks();
    if (!builtinPresent(withMasks)) {
        PLIMOR_SKIP_OUTSIDE_CI("no built-in pictures compiled in");
    }
    regenerate(withMasks);
    // Copied after regenerate, so both sets start from identical pictures and the emptied masks
    // are the one difference between the two compositions.
    SkinImageSet withoutMasks = withMasks;
    for (SkinImage* mask :
         {&withoutMasks.imgMaskEqmain, &withoutMasks.imgMaskEqEx, &withoutMasks.imgMaskPledit}) {
        mask->raster = Raster();
    }
    composeCompleteSkin(withMasks);
    composeCompleteSkin(withoutMasks);
    for (const CompleteSheet& sheet : kCompleteSheets) {
        const Raster& result = (withMasks.*sheet.sheet).raster;
        const Raster& composed = (withoutMasks.*sheet.sheet).raster;
        SCOPED_TRACE(std::string(sheet.fileName));
        // A sheet without a mask must come out the same in both sets.
        if (sheet.mask == nullptr) {
            EXPECT_EQ(result, composed);
            continue;
        }
        const Raster& mask = (withMasks.*sheet.mask).raster;
        const Color key = keyOf(mask);
        // The loop follows the size of the sheet, so the extra last row of the equaliser mask is
        // used for its key but not overlaid.
        for (int y = 0; y < result.height(); ++y) {
            for (int x = 0; x < result.width(); ++x) {
                const Color m = mask.pixel(x, y);
                ASSERT_EQ(result.pixel(x, y), m == key ? composed.pixel(x, y) : m)
                    << "at (" << x << ", " << y << ")";
            }
        }
    }
}

// ---------------------------------------------------------------------------------------
// What the sheets depend on

TEST(CompleteSheets, DependOnlyOnTheImagesTheyAreMadeFrom) {
    SkinImageSet fresh = SkinImageSet::builtin();
    regenerate(fresh);
    SkinImageSet reused = fresh;
    // Sheets that already hold something, of another size, and a second run.
    reused.eqmain.raster = filled(10, 10, [](int, int) { return kSentinel; });
    reused.pledit.raster = filled(300, 300, [](int, int) { return kSentinel; });
    reused.balance.raster = Raster(68, 433, 8);
    composeCompleteSkin(reused);
    // The second run starts from the finished sheets, so a composition that read its own output
    // would drift away from the fresh set.
    composeCompleteSkin(reused);
    composeCompleteSkin(fresh);
    for (const CompleteSheet& sheet : kCompleteSheets) {
        EXPECT_EQ((reused.*sheet.sheet).raster, (fresh.*sheet.sheet).raster)
            << std::string(sheet.fileName);
    }
}

TEST(CompleteSheets, LeaveEveryOtherImageAsItWas) {
    SkinImageSet s = SkinImageSet::builtin();
    regenerate(s);
    const SkinImageSet before = s;
    composeCompleteSkin(s);
    // The complete skin's masks are in the list too. They are empty before and must be empty
    // after, as composing does not load them; that is left to loadCompleteSkinMasks.
    const ImageMember others[] = {
        &SkinImageSet::imgMain,         &SkinImageSet::volume,      &SkinImageSet::titlebar,
        &SkinImageSet::CButtons,        &SkinImageSet::shufrep,     &SkinImageSet::monoster,
        &SkinImageSet::Posbar,          &SkinImageSet::imgVolume,   &SkinImageSet::imgTitle,
        &SkinImageSet::imgMaskEqmain,   &SkinImageSet::imgMaskEqEx, &SkinImageSet::imgMaskPledit,
        &SkinImageSet::imgMaskcbuttons, &SkinImageSet::imgText,     &SkinImageSet::imgPlay,
    };
    for (ImageMember image : others) {
        EXPECT_EQ((s.*image).raster, (before.*image).raster) << (s.*image).name;
    }
}

TEST(CompleteSheets, ASmallPictureAndNoVolumeSheetLeaveTheRestWhite) {
    SkinImageSet s;
    s.imgMain.raster = filled(100, 50, mainColor);  // smaller than the main window
    composeCompleteSkin(s);                         // no volume sheet, no masks
    EXPECT_EQ(s.eqmain.raster.width(), 275);
    EXPECT_EQ(s.eqmain.raster.height(), 315);
    // The equaliser background is copied as far as the picture reaches. The two pixels checked
    // next are the first to the right of it and the first below it, and they show the white of the
    // new sheet.
    EXPECT_TRUE(sameRect(s.eqmain.raster, 0, 0, s.imgMain.raster, 0, 0, 100, 50));
    EXPECT_EQ(s.eqmain.raster.pixel(100, 0), kWhite);
    EXPECT_EQ(s.eqmain.raster.pixel(0, 50), kWhite);
    EXPECT_EQ(s.eqmain.raster.pixel(0, 164), kWhite);  // the knob, from the missing volume sheet
    EXPECT_EQ(s.balance.raster.pixel(15, 422), kWhite);
    // The title-bar cells lie outside the picture: the playlist's button cells stay white.
    EXPECT_EQ(s.pledit.raster.pixel(167, 3), kWhite);
}

}  // namespace
}  // namespace plimor
