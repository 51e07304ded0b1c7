// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "skin/CompleteSkin.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "image/Bmp.h"
#include "image/FileIO.h"

namespace plimor {

// Splits the target into four quadrants and copies each from the matching corner of the source
// rectangle. Shrinking drops middle columns: w = 5 from sw = 8 takes source columns 0 to 2, then 6
// and 7. Stretching repeats some: w = 6 from sw = 4 takes 0 to 2, then 1 to 3. Past w = 2 * sw a
// half would read outside the source rectangle, which is why the piece table rejects such sizes
// while it is built.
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
    for (const Rect& cell : layout::kDeadTitleButtons) {
        for (int y = std::max(cell.y, 0); y < std::min(cell.bottom(), bare.height()); ++y) {
            // The two pixels beside the cell, or the one that lies in the picture.
            const int leftX = cell.x - 1;
            const int rightX = cell.right();
            const bool hasLeft = leftX >= 0 && leftX < width;
            const bool hasRight = rightX >= 0 && rightX < width;
            // With no neighbour in the picture there is no colour to blend from, so this row of
            // the cell stays as it is.
            if (!hasLeft && !hasRight) {
                continue;
            }
            // When one neighbour is missing, both ends take the other's colour and the row is
            // filled flat. The pixels come from the copy being filled, so a cell that borders an
            // earlier one blends from its new colours.
            const Color left = bare.pixel(hasLeft ? leftX : rightX, y);
            const Color right = bare.pixel(hasRight ? rightX : leftX, y);
            // The neighbours lie cell.width + 1 columns apart. For a 9-pixel cell between channel
            // values 0 and 100, t = 1 gives (0 * 9 + 100 * 1 + 5) / 10 = 10 and t = 9 gives 90;
            // span / 2 rounds to nearest.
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
    // A nonzero dx decides the axis; dy counts only when dx is 0.
    const bool across = dx != 0;
    const int period = across ? w : h;
    const bool ahead = across ? dx > 0 : dy > 0;
    Raster tile = Raster::blank(w, h);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            // The neighbour's weight in period-ths: for the next tile (ahead) it fades out
            // from the near edge, for the previous one it fades in towards the far edge.
            const int k = across ? i : j;
            // With w = 25, sx = 25 and dx = 25, column 0 is wholly source column 50 and column 24
            // is 24/25 source column 49, so a repeat puts adjacent source columns side by side.
            // With h = 29, sy = 84 and dy = -29, row 0 is source row 84 and row 28 is 28/29 source
            // row 83, which again meet at the seam.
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
    // The blend is finished in its own raster first, so clipping at the target's edges cannot
    // shift the weights.
    copyRect(target, x, y, tile, 0, 0, w, h);
}

// The volume sheet and the window masks must be ready before this runs, because knobs are cut from
// the one and the others are laid on at the end.
void composeCompleteSkin(SkinImageSet& images) {
    for (const CompleteSheet& sheet : kCompleteSheets) {
        (images.*sheet.sheet).raster = Raster::blank(sheet.width, sheet.height);
    }
    // Only the rows the pieces cut from the bare title strip reach are made bare: the
    // picture may be a large photo taken as it is.
    int bareRows = 0;
    for (const Piece& piece : kCompletePieces) {
        if (piece.source == PieceSource::BareTitle) {
            bareRows = std::max(bareRows, piece.from.bottom());
        }
    }
    // The button cells count too, so that the strip holds their full height wherever the picture
    // does.
    for (const Rect& cell : layout::kDeadTitleButtons) {
        bareRows = std::max(bareRows, cell.bottom());
    }
    // Made once for all title pieces, as a separate raster: pieces cut from the main picture still
    // see its original buttons.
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
    // Table order matters where pieces overlap: the equaliser's background goes down first and its
    // title bars, buttons and knobs cover it.
    for (const Piece& piece : kCompletePieces) {
        Raster& sheet = (images.*piece.sheet).raster;
        const Raster& source = sourceOf(piece.source);
        const Rect& to = piece.to;
        const Rect& from = piece.from;
        if (piece.seamDx != 0 || piece.seamDy != 0) {
            seamlessTile(sheet, to.x, to.y, to.width, to.height, source, from.x, from.y, from.width,
                         from.height, piece.seamDx, piece.seamDy);
        } else {
            fitRect(sheet, to.x, to.y, to.width, to.height, source, from.x, from.y, from.width,
                    from.height);
        }
    }
    // Masks come last; laid any earlier, they would be covered by the pieces.
    for (const CompleteSheet& sheet : kCompleteSheets) {
        if (sheet.mask != nullptr) {
            overlayMask((images.*sheet.sheet).raster, (images.*sheet.mask).raster);
        }
    }
}

void loadOptionalWindowMasks(SkinImageSet& images, const SetFileLookup& find) {
    for (const SkinFile& file : kWindowMaskSetFiles) {
        // An unreadable file throws before the assignment, so its own mask and those after it keep
        // their old pictures.
        const std::string path = find(file.name);
        (images.*file.image).raster = path.empty() ? Raster{} : loadBmpFile(path);
    }
}

SkinImageSet completeSkinImages(const SkinImageSet& images) {
    SkinImageSet copy = images;
    // This has to precede composing, which reads the masks and lays nothing for an empty one.
    loadCompleteSkinMasks(copy);
    composeCompleteSkin(copy);
    return copy;
}

std::vector<SkinFileData> completeSheetFiles(const SkinImageSet& complete, bool asImages) {
    std::vector<SkinFileData> files;
    // The extra place is for pledit.txt, which completeSkinExtraFiles appends.
    files.reserve(kCompleteSheets.size() + 1);
    for (const CompleteSheet& sheet : kCompleteSheets) {
        const Raster& image = (complete.*sheet.sheet).raster;
        if (asImages) {
            // The byte field stays empty here and the image travels in the third field, which puts
            // off the encoding until writing.
            files.push_back({std::string(sheet.fileName), {}, image});
        } else {
            files.push_back({std::string(sheet.fileName), encodeBmp(image)});
        }
    }
    return files;
}

SkinFileData pleditFile(const PlaylistColors& colors) {
    const std::string text = pleditText(colors);
    return {std::string(kPleditTextFileName), std::vector<std::uint8_t>(text.begin(), text.end())};
}

std::vector<SkinFileData> completeSkinExtraFiles(const SkinImageSet& images, Color textForeground,
                                                 Color textBackground, bool asImages) {
    std::vector<SkinFileData> files = completeSheetFiles(completeSkinImages(images), asImages);
    files.push_back(pleditFile(playlistColorsFromText(textForeground, textBackground)));
    return files;
}

// Each file is atomic by itself, but the set is not: a failure at the third file leaves two new
// ones beside whatever the folder held before.
void saveCompleteSkin(const std::string& folder, std::span<const SkinFileData> files) {
    for (const SkinFileData& file : files) {
        writeFileAtomicFrom(folder + "/" + file.name,
                            [&file](FileSink& sink) { writeSkinFile(file, sink); });
    }
}

}  // namespace plimor
