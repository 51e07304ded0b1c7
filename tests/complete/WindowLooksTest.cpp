// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// How the equaliser and playlist windows look as a player shows them, on the finished
// sheets (pieces and masks): the balance slider's backgrounds, the mask sets' masks of
// these windows, dimmed inactive title bars, no button frames where a window has no
// button, and tiles that join their own copies.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "document/SkinDocument.h"
#include "image/Bmp.h"
#include "skin/CompleteSkin.h"
#include "tests/complete/CompleteTestImages.h"

namespace plimor {
namespace {

using test::channelDistance;
using test::filled;
using test::sameRect;

namespace fs = std::filesystem;
const fs::path kMaskSets = PLIMOR_MASK_SETS_DIR;

// ---------------------------------------------------------------------------------------
// Pictures and mask sets to try

// Pictures not drawn for the program: a plain gradient, a smooth wave, a noisy picture and
// a paletted one; and the built-in picture.
struct Picture {
    const char* name;
    Raster raster;
};

Raster gradientPicture() {
    return filled(275, 116,
                  [](int x, int y) { return makeColor(20 + x * 3 / 4, 40 + y, 200 - x / 2); });
}

Raster wavePicture() {
    return filled(275, 116, [](int x, int y) {
        const double u = std::sin(x / 23.0) + std::cos(y / 17.0);
        const int v = int(std::lround(128 + 60 * u));
        return makeColor(v, 255 - v, (v + 2 * y) / 2);
    });
}

Raster noisyPicture() {
    unsigned seed = 12345;
    return filled(275, 116, [&seed](int, int) {
        seed = seed * 1103515245u + 12345u;
        return makeColor(int(seed >> 8 & 0xFF), int(seed >> 16 & 0xFF), int(seed >> 24));
    });
}

Raster palettedPicture() {
    Raster r(275, 116, 8);
    // 216 colours: six levels of each channel.
    std::vector<Color> palette;
    for (int red = 0; red < 6; ++red) {
        for (int green = 0; green < 6; ++green) {
            for (int blue = 0; blue < 6; ++blue) {
                palette.push_back(makeColor(51 * red, 51 * green, 51 * blue));
            }
        }
    }
    r.setPalette(std::move(palette));
    const Raster wave = wavePicture();
    for (int y = 0; y < 116; ++y) {
        for (int x = 0; x < 275; ++x) {
            r.setPixel(x, y, wave.pixel(x, y));  // nearest colour of the palette
        }
    }
    return r;
}

std::vector<Picture> pictures() {
    std::vector<Picture> v = {{"gradient", gradientPicture()},
                              {"wave", wavePicture()},
                              {"noise", noisyPicture()},
                              {"paletted", palettedPicture()}};
    v.push_back({"built-in", SkinImageSet::builtin().imgMain.raster});
    return v;
}

// The built-in images with a shipped mask set loaded ("" for the built-in masks).
SkinImageSet withMaskSet(const std::string& set) {
    SkinImageSet s = SkinImageSet::builtin();
    if (!set.empty()) {
        const fs::path folder = kMaskSets / set;
        for (const SkinFile& file : kMaskSetFiles) {
            (s.*file.image).raster = loadBmpFile((folder / file.name).string());
        }
        loadOptionalWindowMasks(s, [&](std::string_view name) {
            const fs::path path = folder / name;
            return fs::is_regular_file(path) ? path.string() : std::string();
        });
    }
    loadCompleteSkinMasks(s);
    return s;
}

// Every pair of a picture and a mask set, finished as a complete skin.
struct Finished {
    std::string name;
    SkinImageSet images;
};

std::vector<Finished> finishedSkins(const std::vector<Picture>& from = pictures()) {
    std::vector<Finished> v;
    for (const char* set : {"", "default", "bold", "neon"}) {
        for (const Picture& picture : from) {
            SkinImageSet s = withMaskSet(set);
            s.imgMain.raster = picture.raster;
            regenerate(s);
            composeCompleteSkin(s);
            v.push_back({std::string(picture.name) + " / mask set " + (*set ? set : "built-in"),
                         std::move(s)});
        }
    }
    return v;
}

int brightness(Color c) {
    return (299 * redOf(c) + 587 * greenOf(c) + 114 * blueOf(c)) / 1000;
}

double meanBrightness(const Raster& r, int x, int y, int w, int h) {
    long long sum = 0;
    for (int j = y; j < y + h; ++j) {
        for (int i = x; i < x + w; ++i) {
            sum += brightness(r.pixel(i, j));
        }
    }
    return double(sum) / (w * h);
}

// ---------------------------------------------------------------------------------------
// Balance

TEST(Balance, BackgroundsAreThePictureUnderTheBalanceSlider) {
    for (const Picture& picture : pictures()) {
        SkinImageSet s = SkinImageSet::builtin();
        s.imgMain.raster = picture.raster;
        regenerate(s);
        composeCompleteSkin(s);
        for (int i = 0; i < 28; ++i) {
            EXPECT_TRUE(sameRect(s.balance.raster, 9, 15 * i, s.imgMain.raster, 177, 57, 38, 13))
                << picture.name << ", position " << i;
        }
        // The knobs stay those of the volume sheet.
        EXPECT_TRUE(sameRect(s.balance.raster, 0, 422, s.volume.raster, 0, 422, 14, 11))
            << picture.name;
        EXPECT_TRUE(sameRect(s.balance.raster, 15, 422, s.volume.raster, 15, 422, 14, 11))
            << picture.name;
    }
}

// ---------------------------------------------------------------------------------------
// Mask sets carry the other windows' masks

TEST(MaskSets, EachShippedSetGivesTheOtherWindowsItsOwnLook) {
    const std::vector<Picture> builtin = {{"built-in", SkinImageSet::builtin().imgMain.raster}};
    std::vector<Finished> skins = finishedSkins(builtin);
    ASSERT_EQ(skins.size(), 4u);
    for (const char* set : {"default", "bold", "neon"}) {
        for (const SkinFile& file : kWindowMaskSetFiles) {
            EXPECT_TRUE(fs::is_regular_file(kMaskSets / set / file.name))
                << set << " " << file.name;
        }
    }
    // bold and neon differ from each other and from default in every sheet of the other
    // windows; default is the built-in look.
    for (const CompleteSheet& sheet : kCompleteSheets) {
        if (sheet.mask == nullptr) {
            continue;
        }
        const Raster& builtinSheet = (skins[0].images.*sheet.sheet).raster;
        const Raster& plain = (skins[1].images.*sheet.sheet).raster;
        const Raster& bold = (skins[2].images.*sheet.sheet).raster;
        const Raster& neon = (skins[3].images.*sheet.sheet).raster;
        EXPECT_EQ(plain, builtinSheet) << sheet.fileName;
        EXPECT_NE(bold, plain) << sheet.fileName;
        EXPECT_NE(neon, plain) << sheet.fileName;
        EXPECT_NE(neon, bold) << sheet.fileName;
    }
}

TEST(MaskSets, ASetWithoutWindowMasksFallsBackToTheBuiltInOnes) {
    SkinImageSet s = withMaskSet("neon");
    ASSERT_FALSE(s.imgMaskPledit.empty());
    // An older set: none of the three files.
    loadOptionalWindowMasks(s, [](std::string_view) { return std::string(); });
    EXPECT_TRUE(s.imgMaskEqmain.empty());
    EXPECT_TRUE(s.imgMaskEqEx.empty());
    EXPECT_TRUE(s.imgMaskPledit.empty());
    loadCompleteSkinMasks(s);
    SkinImageSet builtin = SkinImageSet::builtin();
    loadCompleteSkinMasks(builtin);
    EXPECT_EQ(s.imgMaskPledit.raster, builtin.imgMaskPledit.raster);

    // A set with only some of them: the others are the built-in ones.
    const fs::path neon = kMaskSets / "neon";
    loadOptionalWindowMasks(s, [&](std::string_view name) {
        return name == "pledit.bmp" ? (neon / name).string() : std::string();
    });
    EXPECT_EQ(s.imgMaskPledit.raster, loadBmpFile((neon / "pledit.bmp").string()));
    EXPECT_TRUE(s.imgMaskEqmain.empty());
}

// ---------------------------------------------------------------------------------------
// Inactive title bars

struct BarPair {
    const char* what;
    ImageMember sheet;
    int x, activeY, inactiveY, w, h;
};

constexpr BarPair kBars[] = {
    {"main window title", &SkinImageSet::titlebar, 27, 0, 15, 275, 14},
    // the shaded bars share row 42: compared from row 43 on
    {"main window shaded title", &SkinImageSet::titlebar, 27, 30, 43, 275, 12},
    {"equaliser title", &SkinImageSet::eqmain, 0, 134, 149, 275, 14},
    // the shaded equaliser's sliders lie in a well: its ends show the picture
    {"shaded equaliser, left end", &SkinImageSet::eq_ex, 0, 0, 15, 58, 14},
    {"shaded equaliser, right end", &SkinImageSet::eq_ex, 209, 0, 15, 45, 14},
    {"playlist top left", &SkinImageSet::pledit, 0, 0, 21, 25, 14},
    {"playlist title", &SkinImageSet::pledit, 26, 0, 21, 100, 14},
    {"playlist top tile", &SkinImageSet::pledit, 127, 0, 21, 25, 14},
    {"playlist top right", &SkinImageSet::pledit, 153, 0, 21, 25, 14},
    {"shaded playlist right end", &SkinImageSet::pledit, 99, 42, 57, 50, 14},
};

TEST(TitleBars, InactiveOnesAreVisiblyDimmer) {
    for (const Finished& skin : finishedSkins()) {
        for (const BarPair& bar : kBars) {
            const Raster& sheet = (skin.images.*bar.sheet).raster;
            const double active = meanBrightness(sheet, bar.x, bar.activeY, bar.w, bar.h);
            const double inactive = meanBrightness(sheet, bar.x, bar.inactiveY, bar.w, bar.h);
            EXPECT_LT(inactive, 0.8 * active + 1)
                << skin.name << ": " << bar.what << " " << active << " vs " << inactive;
        }
    }
}

// ---------------------------------------------------------------------------------------
// No button frames where a window has no button

// The rows of a cell and the pixel on each side of it, on an active bar of a sheet and on
// the inactive one.
struct DeadCell {
    const char* what;
    ImageMember sheet;
    int x, y, w;  // from the pixel left of the cell to the one right of it
    int inactiveY;
};

// Where the main window's options and minimise buttons would fall, rows 3 to 11 of each
// bar; for the playlist's right corner, the three columns of the minimise button it
// starts with and the gap after them.
std::vector<DeadCell> deadCells() {
    constexpr ImageMember eq = &SkinImageSet::eqmain;
    constexpr ImageMember ex = &SkinImageSet::eq_ex;
    constexpr ImageMember pl = &SkinImageSet::pledit;
    return {
        {"equaliser title, options", eq, 5, 137, 11, 152},
        {"equaliser title, minimise", eq, 243, 137, 11, 152},
        {"shaded equaliser, options", ex, 5, 3, 11, 18},
        {"shaded equaliser, minimise", ex, 243, 3, 11, 18},
        {"playlist top left, options", pl, 5, 3, 11, 24},
        {"playlist top right, minimise", pl, 153, 3, 4, 24},
        {"shaded playlist right, minimise", pl, 99 + 18, 45, 11, 60},
        {"shaded playlist left, options", pl, 72 + 5, 45, 11, 45},
    };
}

// Each channel runs one way along the row: no frame, bevel or symbol rises out of it.
bool monotone(const Raster& r, int x, int y, int w) {
    for (int shift : {0, 8, 16}) {
        int rises = 0;
        int falls = 0;
        for (int i = x; i + 1 < x + w; ++i) {
            const int a = int(r.pixel(i, y) >> shift & 0xFF);
            const int b = int(r.pixel(i + 1, y) >> shift & 0xFF);
            rises += b > a ? 1 : 0;
            falls += b < a ? 1 : 0;
        }
        if (rises > 0 && falls > 0) {
            return false;
        }
    }
    return true;
}

TEST(TitleBars, ShowNoButtonFrameWhereTheWindowHasNoButton) {
    for (const Finished& skin : finishedSkins()) {
        if (skin.name.starts_with("noise")) {
            continue;  // nothing runs one way on noise
        }
        for (const DeadCell& cell : deadCells()) {
            const Raster& sheet = (skin.images.*cell.sheet).raster;
            for (int row = 0; row < 9; ++row) {
                EXPECT_TRUE(monotone(sheet, cell.x, cell.y + row, cell.w))
                    << skin.name << ": " << cell.what << " at (" << cell.x << ", " << cell.y + row
                    << ")";
                // The inactive bar shows the same, or darker.
                for (int x = cell.x; x < cell.x + cell.w; ++x) {
                    const Color active = sheet.pixel(x, cell.y + row);
                    const Color inactive = sheet.pixel(x, cell.inactiveY + row);
                    EXPECT_TRUE(inactive == active || brightness(inactive) < brightness(active))
                        << skin.name << ": " << cell.what << " inactive at (" << x << ", "
                        << cell.inactiveY + row << ")";
                }
            }
        }
    }
}

TEST(TitleBars, TheBareTitleKeepsEverythingButTheDeadButtons) {
    const Raster main = SkinImageSet::builtin().imgMain.raster;
    if (main.empty()) {
        GTEST_SKIP() << "no built-in pictures compiled in";
    }
    const Raster bare = bareTitlePicture(main);
    for (int y = 0; y < 116; ++y) {
        for (int x = 0; x < 275; ++x) {
            const bool dead = layout::kDeadTitleButtons[0].contains(x, y) ||
                              layout::kDeadTitleButtons[1].contains(x, y);
            if (!dead) {
                ASSERT_EQ(bare.pixel(x, y), main.pixel(x, y)) << x << ", " << y;
            }
        }
    }
    // The built-in picture draws frames there; the bare one runs smoothly across.
    EXPECT_FALSE(monotone(main, 5, 4, 11));
    EXPECT_TRUE(monotone(bare, 5, 4, 11));
    EXPECT_TRUE(bareTitlePicture(Raster()).empty());
}

// ---------------------------------------------------------------------------------------
// Tiles the player repeats

struct Tile {
    const char* what;
    int x, y, w, h;
    bool across;  // repeated side by side; else stacked
};

constexpr Tile kTiles[] = {
    {"top tile, active", 127, 0, 25, 20, true}, {"top tile, inactive", 127, 21, 25, 20, true},
    {"bottom tile", 179, 0, 25, 38, true},      {"left side", 0, 42, 12, 29, false},
    {"right side", 31, 42, 20, 29, false},      {"shaded tile", 72, 57, 25, 14, true},
};

// The mean jump between neighbouring columns (rows) inside a tile, and across the edge
// where the tile meets its next copy.
struct Jumps {
    double inside = 0;
    double edge = 0;
};

Jumps jumps(const Raster& r, const Tile& t) {
    const int length = t.across ? t.w : t.h;
    const int lines = t.across ? t.h : t.w;
    auto at = [&](int along, int line) {
        return t.across ? r.pixel(t.x + along, t.y + line) : r.pixel(t.x + line, t.y + along);
    };
    Jumps j;
    for (int line = 0; line < lines; ++line) {
        for (int k = 0; k + 1 < length; ++k) {
            j.inside += channelDistance(at(k, line), at(k + 1, line));
        }
        j.edge += channelDistance(at(length - 1, line), at(0, line));
    }
    j.inside /= double(lines) * (length - 1);
    j.edge /= lines;
    return j;
}

TEST(PlaylistTiles, JoinTheirOwnCopiesOnSmoothPictures) {
    for (const Finished& skin :
         finishedSkins({{"gradient", gradientPicture()}, {"wave", wavePicture()}})) {
        for (const Tile& tile : kTiles) {
            const Jumps j = jumps(skin.images.pledit.raster, tile);
            EXPECT_LE(j.edge, 3 * j.inside + 1.5)
                << skin.name << ": " << tile.what << " inside " << j.inside << ", edge " << j.edge;
        }
    }
}

TEST(PlaylistTiles, AFlatGradientAlongTheTileBecomesFlat) {
    // Along the tile the plain gradient cannot repeat: the tile takes its mean.
    Raster source = filled(100, 3, [](int x, int) { return makeColor(2 * x, 0, 0); });
    Raster target = Raster::blank(25, 3);
    seamlessTile(target, 0, 0, 25, 3, source, 10, 0, 25, 3, 25, 0);
    for (int x = 0; x < 25; ++x) {
        EXPECT_LE(std::abs(int(redOf(target.pixel(x, 1))) - (2 * 35)), 1) << x;
    }
    // Stacked, joined to the rows above.
    Raster column = filled(3, 100, [](int, int y) { return makeColor(0, 2 * y, 0); });
    Raster stacked = Raster::blank(3, 29);
    seamlessTile(stacked, 0, 0, 3, 29, column, 0, 50, 3, 29, 0, -29);
    for (int y = 0; y < 29; ++y) {
        EXPECT_LE(std::abs(int(greenOf(stacked.pixel(1, y))) - 2 * 50), 1) << y;
    }
}

}  // namespace
}  // namespace plimor
