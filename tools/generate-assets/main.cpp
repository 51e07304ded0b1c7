// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Draws every built-in image of the program and the shipped template and mask sets.
//
//   generate-assets ASSETS_DIR [PREVIEW_DIR]
//
// writes ASSETS_DIR/builtin/*.bmp, ASSETS_DIR/Templates/<set>/ and ASSETS_DIR/Masks/<set>/,
// and with PREVIEW_DIR a mock of the player's main window for every pair of a template
// set and a mask set (preview-<template>-<mask>.bmp).
// The output depends on nothing but this program: the same source gives the same files.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "image/Bmp.h"
#include "image/FileIO.h"
#include "tools/generate-assets/Images.h"
#include "tools/generate-assets/Preview.h"

namespace {

using gen::Color;
using gen::Raster;
using plimor::makeColor;

// Stops the generator: a drawn image broke a rule the program relies on.
[[noreturn]] void fail(const std::string& what) {
    std::fprintf(stderr, "generate-assets: %s\n", what.c_str());
    // Status 2 tells a failed run from wrong usage, which returns 1. Exiting here does not unwind
    // the callers, so main's catch block is not involved, and files written before the failure
    // stay on disk.
    std::exit(2);
}

// Called before any pixel of an image is tested, so that the fixed coordinates used afterwards are
// known to lie inside it.
void expectSize(const Raster& image, int width, int height, const std::string& name) {
    if (image.width() != width || image.height() != height || image.depth() != 24) {
        fail(name + " must be " + std::to_string(width) + " x " + std::to_string(height) +
             " at 24 bits per pixel");
    }
}

// The coordinates must lie inside the image; callers establish that with expectSize first. The
// message gives both colours as six hexadecimal digits, which makes a mismatch easy to trace back
// to a makeColor call.
void expectPixel(const Raster& image, int x, int y, Color c, const std::string& name) {
    if (image.pixel(x, y) != c) {
        char text[160];
        // The buffer size bounds the message, so a long name cuts the text short instead of
        // overrunning it.
        std::snprintf(text, sizeof text, "%s: pixel (%d, %d) is %06X, must be %06X", name.c_str(),
                      x, y, unsigned(image.pixel(x, y)), unsigned(c));
        fail(text);
    }
}

// Counts exact matches only; a colour that differs by one step in one channel is not counted.
int countColour(const Raster& image, Color c) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == c ? 1 : 0;
        }
    }
    return count;
}

// Tests the sheets at the fixed positions their users rely on: cells of 5 x 6 for the text and 9 x
// 13 for the digits. The first mismatch ends the program, so later tests may assume that earlier
// ones held.
void checkGlyphSheets(const Raster& text, const Raster& numbers, const Raster& play) {
    expectSize(text, 155, 18, "text.bmp");
    expectPixel(text, 0, 0, gen::kGlyphBack, "text.bmp");
    expectPixel(text, 0, 1, plimor::kWhite, "text.bmp");

    expectSize(numbers, 99, 13, "numbers.bmp");
    expectPixel(numbers, 0, 0, gen::kGlyphBack, "numbers.bmp");
    expectPixel(numbers, 0, 1, plimor::kWhite, "numbers.bmp");
    // Digit cells are 9 wide, so columns 20 to 24 lie inside the cell of the 2 (18 to 26), on the
    // middle one of the 13 rows. A redrawn 2 must keep this stroke, because the same pixels serve
    // as the minus sign.
    for (int x = 20; x < 25; ++x) {
        expectPixel(numbers, x, 6, plimor::kWhite, "numbers.bmp (minus sign)");
    }
    // These pixels lie in the cell of the 1 (columns 9 to 17) and serve as the blank counterpart
    // of the minus sign, so the 1 must not reach into them on this row.
    for (int x = 9; x < 14; ++x) {
        expectPixel(numbers, x, 6, gen::kGlyphBack, "numbers.bmp (blank)");
    }
    // The ten digits fill columns 0 to 89; the eleventh cell must hold nothing but background.
    for (int y = 0; y < 13; ++y) {
        for (int x = 90; x < 99; ++x) {
            expectPixel(numbers, x, y, gen::kGlyphBack, "numbers.bmp (empty cell)");
        }
    }
    // Exactly two colours are allowed, so smoothed glyph edges would be rejected here.
    for (int y = 0; y < 18; ++y) {
        for (int x = 0; x < 155; ++x) {
            const Color c = text.pixel(x, y);
            if (c != gen::kGlyphBack && c != plimor::kWhite) {
                fail("text.bmp holds a third colour");
            }
        }
    }

    expectSize(play, 42, 9, "playpaus.bmp");
    expectPixel(play, 0, 0, gen::kGlyphBack, "playpaus.bmp");
    expectPixel(play, 4, 0, plimor::kWhite, "playpaus.bmp");
    // Each lamp colour must appear exactly 9 times, no more and no less. The sum below depends on
    // this, as it adds the lamps as a constant.
    for (Color lamp : {gen::kLampGreen, gen::kLampDarkRed, gen::kLampRed}) {
        if (countColour(play, lamp) != 9) {
            fail("playpaus.bmp must hold 9 pixels of each lamp colour");
        }
    }
    // The 27 is three lamp colours of 9 pixels each. If background, white and lamps do not add up
    // to all 378 pixels, some pixel has a sixth colour. This works only while the five colours
    // differ from one another.
    const int known = countColour(play, gen::kGlyphBack) + countColour(play, plimor::kWhite) + 27;
    if (known != 42 * 9) {
        fail("playpaus.bmp holds a colour other than its five");
    }
    // Columns 27 to 35 are an empty cell between the three 9-wide symbols and the narrow strips
    // that start at 36.
    for (int y = 0; y < 9; ++y) {
        for (int x = 27; x < 36; ++x) {
            expectPixel(play, x, y, gen::kGlyphBack, "playpaus.bmp (gap)");
        }
    }
}

// The bottom-left pixel of a mask defines its key colour, so a symbol or shadow drawn over that
// corner would change which pixels let the sheet through. The key of the button mask comes from
// the style; the other three must use black, the colour left where nothing is painted.
void checkMasks(const gen::MaskStyle& style, const Raster& cbuttons, const Raster& shufrep,
                const Raster& monoster, const Raster& titlebar) {
    const std::string set = "mask set " + style.name + ": ";
    expectSize(cbuttons, 136, 36, set + "cbuttons.bmp");
    expectSize(shufrep, 92, 85, set + "shufrep.bmp");
    expectSize(monoster, 58, 24, set + "monoster.bmp");
    expectSize(titlebar, 344, 87, set + "titlebar.bmp");
    expectPixel(cbuttons, 0, 35, style.cbuttonsKey, set + "cbuttons.bmp key");
    expectPixel(shufrep, 0, 84, plimor::kBlack, set + "shufrep.bmp key");
    expectPixel(monoster, 0, 23, plimor::kBlack, set + "monoster.bmp key");
    expectPixel(titlebar, 0, 86, plimor::kBlack, set + "titlebar.bmp key");
}

// The masks of the other windows: sizes, the black key, and the pixels the player reads
// as colours (the response graph's curve colours and the preamp line) must be drawn.
void checkWindowMasks(const Raster& eqmain, const Raster& eqex, const Raster& pledit) {
    expectSize(eqmain, 275, 316, "maskeqmain.bmp");
    expectSize(eqex, 275, 56, "maskeq_ex.bmp");
    expectSize(pledit, 280, 186, "maskpledit.bmp");
    // Here the whole bottom row has to stay in the key colour, not just its left corner.
    for (int x = 0; x < 275; ++x) {
        expectPixel(eqmain, x, 315, plimor::kBlack, "maskeqmain.bmp (key row)");
    }
    expectPixel(eqex, 0, 55, plimor::kBlack, "maskeq_ex.bmp key");
    expectPixel(pledit, 0, 185, plimor::kBlack, "maskpledit.bmp key");
    // Black is the key of this mask, so a black pixel would count as not drawn and the sheet's own
    // pixel would show instead. The 19 rows from 294 to 312 may hold any other colour.
    for (int y = 294; y < 313; ++y) {
        if (eqmain.pixel(115, y) == plimor::kBlack) {
            fail("maskeqmain.bmp: the curve colours at (115, 294) to (115, 312) must be drawn");
        }
    }
    // The same rule for 113 pixels of row 314, directly above the key row: none may be black.
    for (int x = 0; x < 113; ++x) {
        if (eqmain.pixel(x, 314) == plimor::kBlack) {
            fail("maskeqmain.bmp: the preamp line at (0, 314) to (112, 314) must be drawn");
        }
    }
}

// Checks sizes only, since background colours differ between the sets. The set text is put
// straight in front of the file name, so callers end it with a space.
void checkTemplates(const Raster& titlebar, const Raster& volume, const Raster& posbar,
                    const std::string& set) {
    expectSize(titlebar, 344, 87, set + "titlebar.bmp");
    expectSize(volume, 68, 433, set + "volume.bmp");
    expectSize(posbar, 307, 10, set + "posbar.bmp");
}

// Folders that already exist are fine. A folder that cannot be created throws, and main turns the
// exception into a failure message.
void write(const Raster& image, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    plimor::saveBmpFile(image, path.string());
}

// A picture compiled into the program, stored top-down: the program uses its rows where
// they lie instead of decoding them into a copy.
void writeBuiltin(const Raster& image, const std::filesystem::path& path) {
    std::filesystem::create_directories(path.parent_path());
    plimor::writeFileAtomic(path.string(), plimor::encodeBmpTopDown(image));
}

}  // namespace

// Draws and checks the built-in images first, then the template sets, the mask sets and finally
// the optional previews. All built-in images pass their checks before the first one is written, so
// a broken drawing rule leaves the builtin folder as it was.
int main(int argc, char** argv) {
    // The count includes the program's own name, so 2 means one folder was given and 3 means two.
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: generate-assets ASSETS_DIR [PREVIEW_DIR]\n");
        return 1;
    }
    const std::filesystem::path assets = argv[1];
    // An empty path stands for "no previews" and is tested near the end.
    const std::filesystem::path previews = argc == 3 ? argv[2] : "";
    try {
        // The built-in images.
        const Raster text = gen::textSheet();
        const Raster numbers = gen::numbersSheet();
        const Raster play = gen::playSheet();
        checkGlyphSheets(text, numbers, play);

        const Raster main = gen::mainImage();
        expectSize(main, 275, 116, "main.bmp");

        // The built-in images use the same "default" styles as the shipped sets of that name, so
        // editing one of those styles changes both outputs.
        const gen::TemplateStyle& grey = gen::templateStyle("default");
        const Raster titlebar = gen::titlebarTemplate(grey);
        const Raster volume = gen::volumeTemplate(grey);
        const Raster posbar = gen::posbarTemplate(grey);
        checkTemplates(titlebar, volume, posbar, "built-in ");
        // Written out as a number instead of taken from the style, so that a changed style
        // background is caught. Pixel (0, 0) of each sheet lies outside the knobs and panels and
        // therefore shows that background.
        constexpr Color midGrey = makeColor(128, 128, 128);
        expectPixel(titlebar, 0, 0, midGrey, "titlebar.bmp");
        expectPixel(volume, 0, 0, midGrey, "volume.bmp");
        expectPixel(posbar, 0, 0, midGrey, "posbar.bmp");

        const gen::MaskStyle& plain = gen::maskStyle("default");
        const Raster maskCButtons = gen::cbuttonsMask(plain);
        const Raster maskShufRep = gen::shufrepMask(plain);
        const Raster maskMonoSter = gen::monosterMask(plain);
        const Raster maskTitleBar = gen::titlebarMask(plain);
        checkMasks(plain, maskCButtons, maskShufRep, maskMonoSter, maskTitleBar);
        // checkMasks compares with the key held in the style and would accept a new one; this line
        // pins the built-in key to its actual value.
        expectPixel(maskCButtons, 0, 35, makeColor(40, 50, 254), "maskcbuttons.bmp key");
        const Raster maskEqmain = gen::eqmainMask(plain);
        const Raster maskEqEx = gen::eqexMask(plain);
        const Raster maskPledit = gen::pleditMask(plain);
        checkWindowMasks(maskEqmain, maskEqEx, maskPledit);

        // Nothing has been written up to this point.
        const std::filesystem::path builtin = assets / "builtin";
        writeBuiltin(main, builtin / "main.bmp");
        writeBuiltin(titlebar, builtin / "titlebar.bmp");
        writeBuiltin(volume, builtin / "volume.bmp");
        writeBuiltin(posbar, builtin / "posbar.bmp");
        writeBuiltin(maskCButtons, builtin / "maskcbuttons.bmp");
        writeBuiltin(maskShufRep, builtin / "maskshufrep.bmp");
        writeBuiltin(maskMonoSter, builtin / "maskmonoster.bmp");
        writeBuiltin(maskTitleBar, builtin / "masktitlebar.bmp");
        writeBuiltin(maskEqmain, builtin / "maskeqmain.bmp");
        writeBuiltin(maskEqEx, builtin / "maskeq_ex.bmp");
        writeBuiltin(maskPledit, builtin / "maskpledit.bmp");
        writeBuiltin(text, builtin / "text.bmp");
        writeBuiltin(numbers, builtin / "numbers.bmp");
        writeBuiltin(play, builtin / "playpaus.bmp");

        // The shipped template sets.
        for (const char* name : {"default", "dark", "light"}) {
            // Each set is checked just before it is written, so a failure in a later set leaves
            // the earlier ones on disk. An unknown name throws and ends in the catch block below.
            const gen::TemplateStyle& style = gen::templateStyle(name);
            const Raster t = gen::titlebarTemplate(style);
            const Raster v = gen::volumeTemplate(style);
            const Raster p = gen::posbarTemplate(style);
            checkTemplates(t, v, p, std::string("template set ") + name + ": ");
            const std::filesystem::path dir = assets / "Templates" / name;
            write(v, dir / "volume.bmp");
            // The capitals in TitleBar.bmp and PosBar.bmp matter on case-sensitive file systems;
            // the mask set spells its own file titlebar.bmp.
            write(t, dir / "TitleBar.bmp");
            write(p, dir / "PosBar.bmp");
        }

        // The shipped mask sets.
        for (const char* name : {"default", "bold", "neon"}) {
            const gen::MaskStyle& style = gen::maskStyle(name);
            const Raster c = gen::cbuttonsMask(style);
            const Raster s = gen::shufrepMask(style);
            const Raster m = gen::monosterMask(style);
            const Raster t = gen::titlebarMask(style);
            // Both checks on a mask set come before its first write, so a set that fails leaves
            // none of its files behind from this run.
            checkMasks(style, c, s, m, t);
            const Raster eq = gen::eqmainMask(style);
            const Raster ex = gen::eqexMask(style);
            const Raster pl = gen::pleditMask(style);
            checkWindowMasks(eq, ex, pl);
            const std::filesystem::path dir = assets / "Masks" / name;
            write(c, dir / "cbuttons.bmp");
            write(m, dir / "monoster.bmp");
            write(t, dir / "titlebar.bmp");
            write(s, dir / "shufrep.bmp");
            // The optional masks of the equaliser, its shaded bar and the playlist.
            write(eq, dir / "eqmain.bmp");
            write(ex, dir / "eq_ex.bmp");
            write(pl, dir / "pledit.bmp");
        }

        // Three template sets times three mask sets give nine pictures. Their sheets are drawn
        // again here because those of the loops above went out of scope; only the main picture and
        // the glyph sheets are reused.
        if (!previews.empty()) {
            for (const char* templateName : {"default", "dark", "light"}) {
                for (const char* maskName : {"default", "bold", "neon"}) {
                    const gen::TemplateStyle& ts = gen::templateStyle(templateName);
                    const gen::MaskStyle& ms = gen::maskStyle(maskName);
                    // The values are matched to the fields of PreviewInput by position, and all of
                    // them are of type Raster. Two swapped entries would still compile and give a
                    // wrong picture, so a change to the struct's order must be repeated here.
                    const gen::PreviewInput input{
                        main,
                        gen::titlebarTemplate(ts),
                        gen::volumeTemplate(ts),
                        gen::posbarTemplate(ts),
                        gen::cbuttonsMask(ms),
                        gen::shufrepMask(ms),
                        gen::monosterMask(ms),
                        gen::titlebarMask(ms),
                        text,
                        numbers,
                        play,
                    };
                    // The template name comes first: "dark" with "neon" gives
                    // preview-dark-neon.bmp.
                    write(gen::previewSkin(input),
                          previews /
                              (std::string("preview-") + templateName + "-" + maskName + ".bmp"));
                }
            }
        }
    } catch (const std::exception& e) {
        // Failures thrown while drawing, encoding or writing are reported in the same form and
        // with the same status as a broken image rule.
        fail(e.what());
    }
    return 0;
}
