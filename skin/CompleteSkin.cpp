// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "skin/CompleteSkin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "image/Bmp.h"
#include "image/FileIO.h"

namespace plimor {

void fitRect(Raster& target, int x, int y, int w, int h, const Raster& source, int sx, int sy,
             int sw, int sh) noexcept {
    if (w <= 0 || h <= 0 || sw <= 0 || sh <= 0) {
        return;
    }
    // The first half (rounded up) from the near edge, the rest from the far edge.
    const int left = (w + 1) / 2;
    const int right = w - left;
    const int top = (h + 1) / 2;
    const int bottom = h - top;
    const int rightX = sx + sw - right;
    const int bottomY = sy + sh - bottom;
    copyRect(target, x, y, source, sx, sy, left, top);
    copyRect(target, x + left, y, source, rightX, sy, right, top);
    copyRect(target, x, y + top, source, sx, bottomY, left, bottom);
    copyRect(target, x + left, y + top, source, rightX, bottomY, right, bottom);
}

Raster bareTitlePicture(const Raster& picture) {
    Raster bare = picture;
    if (bare.empty()) {
        return bare;
    }
    const int width = bare.width();
    for (const layout::Rect& cell : layout::kDeadTitleButtons) {
        for (int y = std::max(cell.y, 0); y < std::min(cell.bottom(), bare.height()); ++y) {
            // The two pixels beside the cell, or the one that lies in the picture.
            const int leftX = cell.x - 1;
            const int rightX = cell.right();
            const bool hasLeft = leftX >= 0 && leftX < width;
            const bool hasRight = rightX >= 0 && rightX < width;
            if (!hasLeft && !hasRight) {
                continue;
            }
            const Color left = bare.pixel(hasLeft ? leftX : rightX, y);
            const Color right = bare.pixel(hasRight ? rightX : leftX, y);
            const int span = cell.width + 1;
            for (int x = std::max(cell.x, 0); x < std::min(cell.right(), width); ++x) {
                const int t = x - leftX;  // 1 to cell.width
                auto channel = [&](int a, int b) {
                    return (a * (span - t) + b * t + span / 2) / span;
                };
                bare.setPixel(x, y,
                              makeColor(channel(redOf(left), redOf(right)),
                                        channel(greenOf(left), greenOf(right)),
                                        channel(blueOf(left), blueOf(right))));
            }
        }
    }
    return bare;
}

void seamlessTile(Raster& target, int x, int y, int w, int h, const Raster& source, int sx, int sy,
                  int sw, int sh, int dx, int dy) {
    if (w <= 0 || h <= 0) {
        return;
    }
    // The tile and its neighbour, each fitted as a plain piece would be; white where the
    // source has nothing, as on a new sheet.
    Raster own = Raster::blank(w, h);
    Raster next = Raster::blank(w, h);
    fitRect(own, 0, 0, w, h, source, sx, sy, sw, sh);
    fitRect(next, 0, 0, w, h, source, sx + dx, sy + dy, sw, sh);
    const bool across = dx != 0;
    const int period = across ? w : h;
    const bool ahead = across ? dx > 0 : dy > 0;
    Raster tile = Raster::blank(w, h);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // The neighbour's weight in period-ths: for the next tile (ahead) it fades out
            // from the near edge, for the previous one it fades in towards the far edge.
            const int k = across ? i : j;
            const int weight = ahead ? period - k : k;
            const Color a = own.pixel(i, j);
            const Color b = next.pixel(i, j);
            auto channel = [&](int u, int v) {
                return (u * (period - weight) + v * weight + period / 2) / period;
            };
            tile.setPixel(i, j,
                          makeColor(channel(redOf(a), redOf(b)), channel(greenOf(a), greenOf(b)),
                                    channel(blueOf(a), blueOf(b))));
        }
    }
    copyRect(target, x, y, tile, 0, 0, w, h);
}

void composeCompleteSkin(SkinImageSet& images) {
    for (const CompleteSheet& sheet : kCompleteSheets) {
        (images.*sheet.sheet).raster = Raster::blank(sheet.width, sheet.height);
    }
    // Only the rows the pieces cut from the bare title strip reach are made bare: the
    // picture may be a large photo taken as it is.
    int bareRows = 0;
    for (const Piece& piece : kCompletePieces) {
        if (piece.source == PieceSource::BareTitle) {
            bareRows = std::max(bareRows, piece.sy + piece.sh);
        }
    }
    for (const layout::Rect& cell : layout::kDeadTitleButtons) {
        bareRows = std::max(bareRows, cell.bottom());
    }
    const Raster bareTitle = bareTitlePicture(firstRows(images.imgMain.raster, bareRows));
    auto sourceOf = [&](PieceSource source) -> const Raster& {
        switch (source) {
            case PieceSource::BareTitle:
                return bareTitle;
            case PieceSource::Volume:
                return images.volume.raster;
            case PieceSource::Main:
                break;
        }
        return images.imgMain.raster;
    };
    for (const Piece& piece : kCompletePieces) {
        Raster& sheet = (images.*piece.sheet).raster;
        const Raster& source = sourceOf(piece.source);
        if (piece.seamDx != 0 || piece.seamDy != 0) {
            seamlessTile(sheet, piece.x, piece.y, piece.w, piece.h, source, piece.sx, piece.sy,
                         piece.sw, piece.sh, piece.seamDx, piece.seamDy);
        } else {
            fitRect(sheet, piece.x, piece.y, piece.w, piece.h, source, piece.sx, piece.sy, piece.sw,
                    piece.sh);
        }
    }
    for (const CompleteSheet& sheet : kCompleteSheets) {
        if (sheet.mask != nullptr) {
            overlayMask((images.*sheet.sheet).raster, (images.*sheet.mask).raster);
        }
    }
}

void loadOptionalWindowMasks(SkinImageSet& images, const SetFileLookup& find) {
    for (const SkinFile& file : kWindowMaskSetFiles) {
        const std::string path = find(file.name);
        (images.*file.image).raster = path.empty() ? Raster{} : loadBmpFile(path);
    }
}

namespace {

// Perceived brightness, 0 to 255 (integer weights of the usual luma).
int brightness(Color c) noexcept {
    return (299 * redOf(c) + 587 * greenOf(c) + 114 * blueOf(c)) / 1000;
}

// The colour t / 100 of the way from a to b.
Color blend(Color a, Color b, int t) noexcept {
    auto channel = [t](int from, int to) { return from + (to - from) * t / 100; };
    return makeColor(channel(redOf(a), redOf(b)), channel(greenOf(a), greenOf(b)),
                     channel(blueOf(a), blueOf(b)));
}

int distance(Color a, Color b) noexcept {
    auto d = [](int u, int v) { return u > v ? u - v : v - u; };
    return d(redOf(a), redOf(b)) + d(greenOf(a), greenOf(b)) + d(blueOf(a), blueOf(b));
}

// The far end of the brightness scale from c: white for dark colours, black for light.
Color awayFrom(Color c) noexcept {
    return brightness(c) < 128 ? kWhite : kBlack;
}

// Below this channel distance two colours are hard to tell apart.
constexpr int kDistinct = 96;

}  // namespace

Color selectionColor(Color textForeground, Color textBackground) noexcept {
    // A third of the way from the background to the text keeps two thirds of the text's
    // contrast; when the two are too close for that, move away from the background.
    const Color between = blend(textBackground, textForeground, 33);
    if (distance(between, textBackground) >= kDistinct / 2) {
        return between;
    }
    const Color away = blend(textBackground, awayFrom(textBackground), 40);
    if (distance(away, textForeground) >= kDistinct / 2) {
        return away;
    }
    // The text colour lies where the background moved to: move the other way.
    return blend(textBackground, awayFrom(awayFrom(textBackground)), 40);
}

Color currentEntryColor(Color textForeground, Color textBackground) noexcept {
    // The background's opposite stands out from the background and, unless the text is
    // already that colour, from the other entries too.
    const Color opposite = kWhite - textBackground;
    if (distance(opposite, textBackground) >= kDistinct &&
        distance(opposite, textForeground) >= kDistinct) {
        return opposite;
    }
    // Otherwise the text colour made stronger: half way to the end of the scale away from
    // the background, or, when the text is already there, a step back towards it.
    const Color far = brightness(textForeground) >= brightness(textBackground) ? kWhite : kBlack;
    const Color stronger = blend(textForeground, far, 50);
    if (distance(stronger, textForeground) >= kDistinct / 2) {
        return stronger;
    }
    return blend(textForeground, textBackground, 30);
}

std::string pleditText(Color textForeground, Color textBackground) {
    auto hex = [](Color c) {
        char text[8];
        std::snprintf(text, sizeof text, "#%02X%02X%02X", unsigned(redOf(c)), unsigned(greenOf(c)),
                      unsigned(blueOf(c)));
        return std::string(text);
    };
    std::string text = "[Text]\r\n";
    text += "Normal=" + hex(textForeground) + "\r\n";
    text += "Current=" + hex(currentEntryColor(textForeground, textBackground)) + "\r\n";
    text += "NormalBG=" + hex(textBackground) + "\r\n";
    text += "SelectedBG=" + hex(selectionColor(textForeground, textBackground)) + "\r\n";
    text += "Font=Arial\r\n";
    return text;
}

SkinImageSet completeSkinImages(const SkinImageSet& images) {
    SkinImageSet copy = images;
    loadCompleteSkinMasks(copy);
    composeCompleteSkin(copy);
    return copy;
}

std::vector<SkinFileData> completeSkinExtraFiles(const SkinImageSet& images, Color textForeground,
                                                 Color textBackground, bool asImages) {
    const SkinImageSet copy = completeSkinImages(images);
    std::vector<SkinFileData> files;
    files.reserve(kCompleteSheets.size() + 1);
    for (const CompleteSheet& sheet : kCompleteSheets) {
        const Raster& image = (copy.*sheet.sheet).raster;
        if (asImages) {
            files.push_back({std::string(sheet.fileName), {}, image});
        } else {
            files.push_back({std::string(sheet.fileName), encodeBmp(image)});
        }
    }
    const std::string text = pleditText(textForeground, textBackground);
    files.push_back(
        {std::string(kPleditTextFileName), std::vector<std::uint8_t>(text.begin(), text.end())});
    return files;
}

void saveCompleteSkin(const std::string& folder, std::span<const SkinFileData> files) {
    for (const SkinFileData& file : files) {
        writeFileAtomicFrom(folder + "/" + file.name,
                            [&file](FileSink& sink) { writeSkinFile(file, sink); });
    }
}

}  // namespace plimor
