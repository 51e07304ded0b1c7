// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// A mock of the player's main window drawn from composed sheets, for looking at a skin
// without a player.

#include "tools/generate-assets/Preview.h"

#include <string_view>

#include "document/SkinDocument.h"
#include "skin/Pipeline.h"

namespace gen {

namespace {

using plimor::copyRect;

// Draws a text with the text sheet's 5 x 6 cells, as the player's marquee does.
void drawSheetText(Raster& window, const Raster& text, std::u32string_view s, int x, int y,
                   int maxWidth) {
    // A character's index in its row string is its column on the text sheet, so the order here
    // must match the drawn sheet. With ':' at index 12 of the second row, its cell starts at (60,
    // 6).
    constexpr std::u32string_view row0 = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ\"@";
    constexpr std::u32string_view row1 = U"0123456789\u2026.:()-'!_+\\/[]^&%,=$#";
    for (char32_t c : s) {
        // Only whole cells are drawn: a width of 154 holds 30 characters, which cuts the
        // 36-character title after "(3:4".
        if (maxWidth < 5) {
            return;
        }
        if (c >= U'a' && c <= U'z') {
            c = c - U'a' + U'A';
        }
        // Column 30 of the first row is the fallback for the space and for characters found in
        // neither row, such as '*'.
        int col = 30;
        int row = 0;
        if (auto i = row0.find(c); i != std::u32string_view::npos) {
            col = int(i);
        } else if (auto j = row1.find(c); j != std::u32string_view::npos) {
            col = int(j);
            row = 1;
        }
        copyRect(window, x, y, text, 5 * col, 6 * row, 5, 6);
        x += 5;
        maxWidth -= 5;
    }
}

// Both values must lie in 0 to 99, since each digit picks a 9-pixel cell by its value. For 3 and
// 47 the digits are 0, 3, 4, 7 and the cells start at x = 0, 27, 36 and 63.
void drawDigits(Raster& window, const Raster& numbers, int minutes, int seconds) {
    const int digits[4] = {minutes / 10, minutes % 10, seconds / 10, seconds % 10};
    const int xs[4] = {48, 60, 78, 90};
    for (int i = 0; i < 4; ++i) {
        copyRect(window, xs[i], 26, numbers, 9 * digits[i], 0, 9, 13);
    }
}

// A few spectrum bars in the visualisation area.
void drawSpectrum(Raster& window, int x, int y, int w, int h) {
    // The generator starts from the same seed on each call, so repeated runs give the same bars.
    Noise noise(77);
    for (int i = 0; i < w; i += 4) {
        // The last factor lowers the bars towards the right: it is 1 at i = 0 and about 0.53 at i
        // = 72 when w is 76.
        const int bar = int((0.55 + 0.45 * noise.next()) * h * (1.0 - 0.5 * i / w));
        for (int k = 0; k < bar; ++k) {
            // The blend runs over the full height h, not over the bar's own height, so a given row
            // has the same colour in all bars and a low bar does not reach the far end of the
            // blend.
            const Color c = mix(makeColor(40, 220, 60), makeColor(240, 60, 30), double(k) / h);
            hline(window, x + i, x + i + 2, y + h - 1 - k, c);
        }
    }
}

// Works on a copy of the main picture and lays sprites over it, so later copies cover earlier
// ones: the title bar goes before its buttons, and each slider track before its knob. The pressed
// variant also takes the inactive title.
Raster mainWindow(const plimor::SkinImageSet& s, const PreviewInput& in, bool pressed) {
    Raster w = s.imgMain.raster;
    const Raster& tb = s.titlebar.raster;
    const Raster& cb = s.CButtons.raster;
    const Raster& sr = s.shufrep.raster;
    const Raster& ms = s.monoster.raster;
    const Raster& vol = s.volume.raster;
    const Raster& pos = s.Posbar.raster;

    copyRect(w, 0, 0, tb, 27, pressed ? 15 : 0, 275, 14);
    copyRect(w, 6, 3, tb, 0, 0, 9, 9);
    copyRect(w, 244, 3, tb, 9, 0, 9, 9);
    copyRect(w, 254, 3, tb, 0, 18, 9, 9);
    copyRect(w, 264, 3, tb, 18, pressed ? 9 : 0, 9, 9);
    copyRect(w, 10, 22, tb, 304, 0, 8, 43);
    if (pressed) {
        // The pressed letters lie 44 rows below the resting ones, so row 47 here matches row 3 of
        // the bar, which lands at 22 + 3 = 25.
        copyRect(w, 10, 25, tb, 304, 47, 8, 8);
    }

    copyRect(w, 26, 28, in.play, pressed ? 9 : 0, 0, 9, 9);
    // This strip covers columns 24 to 26 and so overwrites the first column of the symbol placed
    // at 26; swapping the two copies would change the picture.
    copyRect(w, 24, 28, in.play, pressed ? 36 : 39, 0, 3, 9);
    drawDigits(w, in.numbers, 3, 47);
    drawSpectrum(w, 24, 43, 76, 16);
    drawSheetText(w, in.text, U"PLIMOR - THE DEFAULT SKIN (3:47) ***", 111, 27, 154);
    drawSheetText(w, in.text, U"128", 111, 43, 15);
    drawSheetText(w, in.text, U"44", 156, 43, 10);

    copyRect(w, 212, 41, ms, 29, 12, 27, 12);  // mono unlit
    copyRect(w, 239, 41, ms, 0, 0, 29, 12);    // stereo lit

    // The volume backgrounds are stacked 15 rows apart and 13 rows of each are shown, so step 20
    // starts at row 300.
    copyRect(w, 107, 57, vol, 0, 15 * 20, 68, 13);
    copyRect(w, 107 + 38, 58, vol, pressed ? 0 : 15, 422, 14, 11);
    copyRect(w, 177, 57, vol, 9, 15 * 14, 38, 13);
    copyRect(w, 177 + 12, 58, vol, 15, 422, 14, 11);

    copyRect(w, 219, 58, sr, pressed ? 46 : 0, 73, 23, 12);  // equaliser on
    copyRect(w, 242, 58, sr, 23, 61, 23, 12);                // playlist off

    copyRect(w, 16, 72, pos, 0, 0, 248, 10);
    copyRect(w, 16 + 70, 72, pos, pressed ? 278 : 248, 0, 29, 10);

    const int bx[5] = {16, 39, 62, 85, 108};
    for (int i = 0; i < 5; ++i) {
        // Of these five buttons only the second is shown held down. The fifth is 22 wide, which
        // makes the eject button's cells start at 4 * 23 + 22 = 114.
        const bool down = pressed && i == 1;
        copyRect(w, bx[i], 88, cb, 23 * i, down ? 18 : 0, i == 4 ? 22 : 23, 18);
    }
    // The eject cells are 16 rows high, so the pressed one starts at row 16, not 18 as for the
    // other buttons.
    copyRect(w, 136, 89, cb, 114, pressed ? 16 : 0, 22, 16);
    // The four states are 15 rows apart: off, off and pressed, on, on and pressed.
    copyRect(w, 164, 89, sr, 28, pressed ? 15 : 0, 47, 15);  // shuffle off
    copyRect(w, 210, 89, sr, 0, pressed ? 45 : 30, 28, 15);  // repeat on
    return w;
}

// The two shaded bars share sheet row 42: the active one covers rows 29 to 42 and the inactive one
// starts at 42.
Raster shadedWindow(const plimor::SkinImageSet& s, const PreviewInput& in, bool inactive) {
    Raster w(275, 14, 24);
    const Raster& tb = s.titlebar.raster;
    copyRect(w, 0, 0, tb, 27, inactive ? 42 : 29, 275, 14);
    copyRect(w, 6, 3, tb, 0, 0, 9, 9);
    copyRect(w, 244, 3, tb, 9, 0, 9, 9);
    copyRect(w, 254, 3, tb, 0, 27, 9, 9);
    copyRect(w, 264, 3, tb, 18, 0, 9, 9);
    copyRect(w, 226, 4, tb, 0, 36, 17, 7);
    copyRect(w, 226 + 6, 4, tb, 20, 36, 3, 7);
    drawSpectrum(w, 79, 5, 38, 5);
    drawSheetText(w, in.text, U" 03", 130, 4, 15);
    drawSheetText(w, in.text, U"47", 147, 4, 10);
    return w;
}

}  // namespace

Raster previewSkin(const PreviewInput& input) {
    plimor::SkinImageSet s;
    s.imgMain.raster = input.main;
    s.titlebar.raster = input.titlebar;
    s.volume.raster = input.volume;
    s.Posbar.raster = input.posbar;
    s.imgMaskcbuttons.raster = input.maskCButtons;
    s.imgMaskShufRep.raster = input.maskShufRep;
    s.imgMaskMonoSter.raster = input.maskMonoSter;
    s.imgMaskTitleBar.raster = input.maskTitleBar;
    // Must follow the assignments above, because it builds the sheets from them. The button,
    // shuffle/repeat and mono/stereo sheets that mainWindow reads are not set here and come from
    // this call.
    plimor::regenerate(s);

    // The height is two full windows, two shaded ones and three gaps of 4 rows: 232 + 28 + 12 =
    // 272. The offsets 120, 240 and 258 below follow from the same sums, and the last strip ends
    // at row 272.
    Raster sheet(275, 116 * 2 + 14 * 2 + 12, 24);
    plimor::fillRect(sheet, 0, 0, sheet.width(), sheet.height(), makeColor(60, 60, 60));
    plimor::draw(sheet, mainWindow(s, input, false), 0, 0);
    plimor::draw(sheet, mainWindow(s, input, true), 0, 120);
    plimor::draw(sheet, shadedWindow(s, input, false), 0, 240);
    plimor::draw(sheet, shadedWindow(s, input, true), 0, 258);
    return sheet;
}

}  // namespace gen
