// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "tools/generate-assets/Fonts.h"

namespace gen {

// Turns characters into one-bit pictures and lines of text into a single shape that can be painted
// in one colour. Three fonts are built from rows of text on first use and then shared as
// constants, while the text functions look up each character through the same glyph lookup.
// Measuring comes first: a text's shape is allocated at its measured width, filled glyph by glyph
// from left to right, and then painted. Measuring and placing advance by glyph width plus gap, so
// the two must stay in step.
const Shape& Font::glyph(char32_t c) const {
    // Only ASCII a to z is folded, by shifting within the alphabet: U'c' is 2 past U'a', so it
    // becomes U'C'. Accented lower-case letters pass through unchanged.
    if (c >= U'a' && c <= U'z') {
        c = c - U'a' + U'A';
    }
    // Uses find because the font is const and a lookup must not add entries. The returned
    // reference points into the map, so it stays valid only as long as the font and that entry do.
    if (auto it = glyphs.find(c); it != glyphs.end()) {
        return it->second;
    }
    // The fallback is a 0 x 0 shape, static so that the reference outlives the call. An unknown
    // character therefore draws nothing, yet still adds one gap to a text's width.
    static const Shape blank;
    return blank;
}

// Built once, on the first call, and the same object is returned from then on, so callers may keep
// references to it and its glyphs. The text sheet takes glyphs from here one at a time and places
// them on its own 5 x 6 grid, where the gap plays no part.
const Font& sheetFont() {
    static const Font font = [] {
        Font f;
        f.height = 5;
        f.gap = 1;
        auto& g = f.glyphs;
        g[U'A'] = Shape::fromRows({".##.", "#..#", "####", "#..#", "#..#"});
        g[U'B'] = Shape::fromRows({"###.", "#..#", "###.", "#..#", "###."});
        g[U'C'] = Shape::fromRows({".###", "#...", "#...", "#...", ".###"});
        g[U'D'] = Shape::fromRows({"###.", "#..#", "#..#", "#..#", "###."});
        g[U'E'] = Shape::fromRows({"####", "#...", "###.", "#...", "####"});
        g[U'F'] = Shape::fromRows({"####", "#...", "###.", "#...", "#..."});
        g[U'G'] = Shape::fromRows({".###", "#...", "#.##", "#..#", ".###"});
        g[U'H'] = Shape::fromRows({"#..#", "#..#", "####", "#..#", "#..#"});
        g[U'I'] = Shape::fromRows({"###", ".#.", ".#.", ".#.", "###"});
        g[U'J'] = Shape::fromRows({"..##", "...#", "...#", "#..#", ".##."});
        g[U'K'] = Shape::fromRows({"#..#", "#.#.", "##..", "#.#.", "#..#"});
        g[U'L'] = Shape::fromRows({"#...", "#...", "#...", "#...", "####"});
        g[U'M'] = Shape::fromRows({"#...#", "##.##", "#.#.#", "#...#", "#...#"});
        g[U'N'] = Shape::fromRows({"#..#", "##.#", "#.##", "#..#", "#..#"});
        g[U'O'] = Shape::fromRows({".##.", "#..#", "#..#", "#..#", ".##."});
        g[U'P'] = Shape::fromRows({"###.", "#..#", "###.", "#...", "#..."});
        g[U'Q'] = Shape::fromRows({".##.", "#..#", "#..#", "#.#.", ".#.#"});
        g[U'R'] = Shape::fromRows({"###.", "#..#", "###.", "#.#.", "#..#"});
        g[U'S'] = Shape::fromRows({".###", "#...", ".##.", "...#", "###."});
        g[U'T'] = Shape::fromRows({"###", ".#.", ".#.", ".#.", ".#."});
        g[U'U'] = Shape::fromRows({"#..#", "#..#", "#..#", "#..#", ".##."});
        g[U'V'] = Shape::fromRows({"#.#", "#.#", "#.#", "#.#", ".#."});
        g[U'W'] = Shape::fromRows({"#...#", "#...#", "#.#.#", "##.##", "#...#"});
        g[U'X'] = Shape::fromRows({"#.#", "#.#", ".#.", "#.#", "#.#"});
        g[U'Y'] = Shape::fromRows({"#.#", "#.#", ".#.", ".#.", ".#."});
        g[U'Z'] = Shape::fromRows({"####", "...#", ".##.", "#...", "####"});
        g[U'"'] = Shape::fromRows({"#.#", "#.#", "...", "...", "..."});
        g[U'@'] = Shape::fromRows({".##.", "#..#", "#.##", "#...", ".###"});
        // The space needs its own entry with no pixels set: without one it would get the
        // zero-width blank and advance by the gap alone. Here it advances 3 + 1 = 4 pixels.
        g[U' '] = Shape(3, 5);
        g[U'0'] = Shape::fromRows({"###", "#.#", "#.#", "#.#", "###"});
        g[U'1'] = Shape::fromRows({".#.", "##.", ".#.", ".#.", "###"});
        g[U'2'] = Shape::fromRows({"###", "..#", "###", "#..", "###"});
        g[U'3'] = Shape::fromRows({"###", "..#", ".##", "..#", "###"});
        g[U'4'] = Shape::fromRows({"#.#", "#.#", "###", "..#", "..#"});
        g[U'5'] = Shape::fromRows({"###", "#..", "###", "..#", "###"});
        g[U'6'] = Shape::fromRows({"###", "#..", "###", "#.#", "###"});
        g[U'7'] = Shape::fromRows({"###", "..#", "..#", ".#.", ".#."});
        g[U'8'] = Shape::fromRows({"###", "#.#", "###", "#.#", "###"});
        g[U'9'] = Shape::fromRows({"###", "#.#", "###", "..#", "###"});
        // Fills all five columns of a sheet cell, as M and W do. The sheet steps 5 pixels per
        // column, so a wider glyph would paint into the next cell.
        g[U'\u2026'] = Shape::fromRows({".....", ".....", ".....", ".....", "#.#.#"});
        // Dots count towards the width: this glyph is 2 wide with its pixel in the right column,
        // so it advances 3 pixels in running text.
        g[U'.'] = Shape::fromRows({"..", "..", "..", "..", ".#"});
        g[U':'] = Shape::fromRows({"..", ".#", "..", ".#", ".."});
        g[U'('] = Shape::fromRows({"..#", ".#.", ".#.", ".#.", "..#"});
        g[U')'] = Shape::fromRows({"#..", ".#.", ".#.", ".#.", "#.."});
        g[U'-'] = Shape::fromRows({"...", "...", "###", "...", "..."});
        g[U'\''] = Shape::fromRows({".#", ".#", "..", "..", ".."});
        g[U'!'] = Shape::fromRows({".#", ".#", ".#", "..", ".#"});
        g[U'_'] = Shape::fromRows({"....", "....", "....", "....", "####"});
        g[U'+'] = Shape::fromRows({"...", ".#.", "###", ".#.", "..."});
        g[U'\\'] = Shape::fromRows({"#...", "#...", ".#..", "..#.", "..#."});
        g[U'/'] = Shape::fromRows({"..#.", "..#.", ".#..", "#...", "#..."});
        g[U'['] = Shape::fromRows({"##", "#.", "#.", "#.", "##"});
        g[U']'] = Shape::fromRows({"##", ".#", ".#", ".#", "##"});
        g[U'^'] = Shape::fromRows({".#.", "#.#", "...", "...", "..."});
        g[U'&'] = Shape::fromRows({".#..", "#.#.", ".#..", "#.#.", ".#.#"});
        g[U'%'] = Shape::fromRows({"#..#", "..#.", ".#..", "#...", "#..#"});
        g[U','] = Shape::fromRows({"..", "..", "..", ".#", "#."});
        g[U'='] = Shape::fromRows({"...", "###", "...", "###", "..."});
        g[U'$'] = Shape::fromRows({".###", "##..", ".##.", "..##", "###."});
        g[U'#'] = Shape::fromRows({".#.#", "####", ".#.#", "####", ".#.#"});
        // The mark above the letter shares the five rows with it, so the accented capitals keep
        // the common height and fit the sheet's six-row pitch.
        g[U'\u00C5'] = Shape::fromRows({".##.", ".##.", "#..#", "####", "#..#"});
        g[U'\u00D6'] = Shape::fromRows({"#..#", ".##.", "#..#", "#..#", ".##."});
        g[U'\u00C4'] = Shape::fromRows({"#..#", ".##.", "#..#", "####", "#..#"});
        g[U'?'] = Shape::fromRows({"###.", "...#", ".##.", "....", ".#.."});
        g[U'*'] = Shape::fromRows({"...", "#.#", ".#.", "#.#", "..."});
        return f;
    }();
    return font;
}

// Holds no G, J, X or Y; a label that uses one of them gets the zero-width blank in its place, so
// add the glyph first.
const Font& labelFont() {
    static const Font font = [] {
        Font f;
        f.height = 5;
        f.gap = 1;
        auto& g = f.glyphs;
        g[U'A'] = Shape::fromRows({".#.", "#.#", "###", "#.#", "#.#"});
        g[U'B'] = Shape::fromRows({"##.", "#.#", "##.", "#.#", "##."});
        g[U'C'] = Shape::fromRows({".##", "#..", "#..", "#..", ".##"});
        g[U'D'] = Shape::fromRows({"##.", "#.#", "#.#", "#.#", "##."});
        g[U'E'] = Shape::fromRows({"###", "#..", "##.", "#..", "###"});
        g[U'F'] = Shape::fromRows({"###", "#..", "##.", "#..", "#.."});
        g[U'H'] = Shape::fromRows({"#.#", "#.#", "###", "#.#", "#.#"});
        g[U'I'] = Shape::fromRows({"###", ".#.", ".#.", ".#.", "###"});
        g[U'K'] = Shape::fromRows({"#.#", "#.#", "##.", "#.#", "#.#"});
        g[U'L'] = Shape::fromRows({"#..", "#..", "#..", "#..", "###"});
        g[U'M'] = Shape::fromRows({"#...#", "##.##", "#.#.#", "#...#", "#...#"});
        g[U'N'] = Shape::fromRows({"#..#", "##.#", "#.##", "#..#", "#..#"});
        g[U'O'] = Shape::fromRows({".#.", "#.#", "#.#", "#.#", ".#."});
        g[U'P'] = Shape::fromRows({"##.", "#.#", "##.", "#..", "#.."});
        g[U'Q'] = Shape::fromRows({".#.", "#.#", "#.#", "##.", ".##"});
        g[U'R'] = Shape::fromRows({"##.", "#.#", "##.", "#.#", "#.#"});
        g[U'S'] = Shape::fromRows({".##", "#..", ".#.", "..#", "##."});
        g[U'T'] = Shape::fromRows({"###", ".#.", ".#.", ".#.", ".#."});
        g[U'U'] = Shape::fromRows({"#.#", "#.#", "#.#", "#.#", "###"});
        g[U'V'] = Shape::fromRows({"#.#", "#.#", "#.#", "#.#", ".#."});
        g[U'W'] = Shape::fromRows({"#...#", "#...#", "#.#.#", "##.##", "#...#"});
        g[U'Z'] = Shape::fromRows({"###", "..#", ".#.", "#..", "###"});
        g[U'0'] = Shape::fromRows({"###", "#.#", "#.#", "#.#", "###"});
        // One column narrower than the other digits, so the width of a number depends on its
        // digits: "11" takes 5 pixels and "22" takes 7.
        g[U'1'] = Shape::fromRows({".#", "##", ".#", ".#", ".#"});
        g[U'2'] = Shape::fromRows({"##.", "..#", ".#.", "#..", "###"});
        g[U'3'] = Shape::fromRows({"##.", "..#", ".#.", "..#", "##."});
        g[U'4'] = Shape::fromRows({"#.#", "#.#", "###", "..#", "..#"});
        g[U'5'] = Shape::fromRows({"###", "#..", "##.", "..#", "##."});
        g[U'6'] = Shape::fromRows({".##", "#..", "###", "#.#", "###"});
        g[U'7'] = Shape::fromRows({"###", "..#", ".#.", ".#.", ".#."});
        g[U'8'] = Shape::fromRows({"###", "#.#", "###", "#.#", "###"});
        g[U'9'] = Shape::fromRows({"###", "#.#", "###", "..#", "##."});
        g[U'+'] = Shape::fromRows({"...", ".#.", "###", ".#.", "..."});
        g[U'-'] = Shape::fromRows({"...", "...", "###", "...", "..."});
        g[U' '] = Shape(2, 5);
        return f;
    }();
    return font;
}

// Holds just the six letters of the name, and the badge on the main window borrows its P. Strokes
// are two pixels thick, matched by a gap of two.
const Font& nameFont() {
    static const Font font = [] {
        Font f;
        f.height = 7;
        f.gap = 2;
        auto& g = f.glyphs;
        g[U'P'] =
            Shape::fromRows({"#####.", "##..##", "##..##", "#####.", "##....", "##....", "##...."});
        g[U'L'] =
            Shape::fromRows({"##....", "##....", "##....", "##....", "##....", "##....", "######"});
        g[U'I'] = Shape::fromRows({"##", "##", "##", "##", "##", "##", "##"});
        g[U'M'] = Shape::fromRows(
            {"##...##", "###.###", "##.#.##", "##.#.##", "##...##", "##...##", "##...##"});
        g[U'O'] =
            Shape::fromRows({".####.", "##..##", "##..##", "##..##", "##..##", "##..##", ".####."});
        g[U'R'] =
            Shape::fromRows({"#####.", "##..##", "##..##", "#####.", "##.##.", "##..##", "##..##"});
        return f;
    }();
    return font;
}

// Adds a gap after every character, then takes the last one back. "KHZ" in the label font gives 3
// * (3 + 1) - 1 = 11.
int textWidth(const Font& font, std::u32string_view text) {
    int width = 0;
    for (char32_t c : text) {
        width += font.glyph(c).width() + font.gap;
    }
    // An empty text has no trailing gap to remove; without this case the result would be -gap.
    return text.empty() ? 0 : width - font.gap;
}

// Useful on its own when one text is painted more than once, as the main window does for the name
// and its shadow.
Shape textShape(const Font& font, std::u32string_view text) {
    // The box is sized before any glyph is added, with no blank column after the last character.
    Shape shape(textWidth(font, text), font.height);
    int x = 0;
    for (char32_t c : text) {
        const Shape& g = font.glyph(c);
        shape.add(g, x, 0);
        // Must match the step in textWidth, or the last glyphs would no longer line up with the
        // box.
        x += g.width() + font.gap;
    }
    return shape;
}

// The returned width excludes a trailing gap, so a caller that continues the line must add
// font.gap itself. An empty text returns 0.
int drawText(Raster& target, const Font& font, std::u32string_view text, int x, int y, Color c) {
    const Shape shape = textShape(font, text);
    // Only set pixels are painted, so the background shows through between and inside the letters.
    paint(target, shape, x, y, c);
    return shape.width();
}

}  // namespace gen
