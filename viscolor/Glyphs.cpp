// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "viscolor/Glyphs.h"

namespace plimor {

void replaceColor(Raster& image, Color from, Color to) {
    if (image.depth() == 24 && from != kInvalidColor) {
        // Byte by byte; an image with no pixel of that colour is left untouched (and so
        // keeps sharing its pixels with the copy it came from).
        const std::uint8_t f[3] = {std::uint8_t(from >> 16), std::uint8_t(from >> 8),
                                   std::uint8_t(from)};
        const Color stored = to == kInvalidColor ? kBlack : to;
        const std::uint8_t t[3] = {std::uint8_t(stored >> 16), std::uint8_t(stored >> 8),
                                   std::uint8_t(stored)};
        const Raster& shown = image;
        std::uint8_t* bits = nullptr;
        for (int y = 0; y < image.height(); ++y) {
            const std::uint8_t* p = shown.row(y);
            for (int x = 0; x < image.width(); ++x, p += 3) {
                if (p[0] != f[0] || p[1] != f[1] || p[2] != f[2]) {
                    continue;
                }
                if (bits == nullptr) {
                    bits = image.bits();
                    p = shown.row(y) + std::size_t(x) * 3;  // the pixels may have moved
                }
                std::uint8_t* q = bits + image.stride() * std::size_t(y) + std::size_t(x) * 3;
                q[0] = t[0];
                q[1] = t[1];
                q[2] = t[2];
            }
        }
        return;
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == from) {
                image.setPixel(x, y, to);
            }
        }
    }
}

GlyphOriginals takeGlyphOriginals(const SkinImageSet& images) {
    GlyphOriginals originals;
    for (const GlyphSheet& glyphs : kGlyphSheets) {
        originals.*glyphs.original = (images.*glyphs.sheet).raster;
    }
    return originals;
}

void rebuildGlyphSheet(SkinImage& sheet, const Raster& original, Point key1, Color slot1,
                       Point key2, Color slot2) {
    sheet.raster = original;
    const Color k1 = sheet.raster.pixel(key1.x, key1.y);
    replaceColor(sheet.raster, k1, slot1);
    // Read after the first replacement: a first slot colour equal to the key 2 colour
    // merges the two.
    const Color k2 = sheet.raster.pixel(key2.x, key2.y);
    replaceColor(sheet.raster, k2, slot2);
}

void rebuildGlyphSheet(SkinImageSet& images, const GlyphOriginals& originals,
                       const GlyphSheet& glyphs, Color slot1, Color slot2) {
    rebuildGlyphSheet(images.*glyphs.sheet, originals.*glyphs.original, glyphs.key1, slot1,
                      glyphs.key2, slot2);
}

}  // namespace plimor
