// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "viscolor/Glyphs.h"

namespace plimor {

void replaceColor(Raster& image, Color from, Color to) {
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
