// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Writing in the skin's font (PlayerText.h).
#include "player/PlayerText.h"

#include <algorithm>

#include "player/PlayerPreview.h"

namespace plimor {

namespace {

// Turns UTF-8 into code points and paints them cell by cell from the font sheet. drawTextBox
// decodes its string, fits it to the box and hands it to drawTextRun, which finds each character's
// cell and leaves clipping and copying to drawCell. No state is kept between calls.
constexpr int kGlyphWidth = geometry::text::kGlyphWidth;
constexpr int kGlyphHeight = geometry::text::kGlyphHeight;

// One character's cell of the font at (x, y), clipped to clip and to the font.
void drawCell(Raster& target, const Rect& clip, int x, int y, const Raster& font,
              Point cell) noexcept {
    if (font.empty()) {
        return;
    }
    const int sx = cell.x * kGlyphWidth;
    const int sy = cell.y * kGlyphHeight;
    const int x0 = std::max(x, clip.x);
    const int y0 = std::max(y, clip.y);
    const int x1 = std::min(x + kGlyphWidth, clip.right());
    const int y1 = std::min(y + kGlyphHeight, clip.bottom());
    if (x0 < x1 && y0 < y1) {
        // What the clip cuts off on the left or top is skipped in the sheet too. With 5-pixel
        // cells, x = 10 and clip.x = 12, copying starts 2 columns into the cell and takes 3.
        copyRect(target, x0, y0, font, sx + (x0 - x), sy + (y0 - y), x1 - x0, y1 - y0);
    }
}

}  // namespace

std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        int len = 0;
        char32_t c = 0;
        if (b0 < 0x80) {
            len = 1;
            c = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            len = 2;
            c = b0 & 0x1F;
        } else if ((b0 & 0xF0) == 0xE0) {
            len = 3;
            c = b0 & 0x0F;
        } else if ((b0 & 0xF8) == 0xF0) {
            len = 4;
            c = b0 & 0x07;
        }
        // A stray continuation byte leaves len at 0 and fails here, as does a sequence running
        // past the end, so the loop below never reads outside s.
        bool ok = len > 0 && i + std::size_t(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + std::size_t(k)]);
            ok = (b & 0xC0) == 0x80;
            // Each continuation byte adds six bits: E2 82 AC gives 0x2, then 0x82, then 0x20AC.
            c = c << 6 | (b & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        out.push_back(c);
        i += std::size_t(len);
    }
    return out;
}

void drawTextRun(Raster& target, const Rect& clip, int x, int y, const Raster& font,
                 std::u32string_view text, std::size_t first) {
    if (text.empty()) {
        // Also keeps the modulo below from dividing by zero.
        return;
    }
    const Point space = *textGlyph(U' ');
    for (std::size_t k = first; x < clip.right(); ++k, x += kGlyphWidth) {
        drawCell(target, clip, x, y, font, textGlyph(text[k % text.size()]).value_or(space));
    }
}

void drawTextBox(Raster& target, const Rect& box, const Raster& font, std::string_view utf8) {
    std::u32string text = decodeUtf8(utf8);
    // Rounds up so that a partly visible last cell is filled: a width of 12 gives 3 cells. With
    // exactly that many characters, the run ends before it wraps round.
    const std::size_t cells = std::size_t(std::max(0, box.width + kGlyphWidth - 1) / kGlyphWidth);
    text.resize(std::max(cells, std::size_t(1)), U' ');
    drawTextRun(target, box, box.x, box.y, font, text);
}

}  // namespace plimor
