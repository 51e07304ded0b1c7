// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "image/Color.h"
#include "image/Raster.h"
#include "image/Rect.h"
#include "image/Work.h"

namespace plimor {

// The size of the player's main window, which a main picture is fitted to.
inline constexpr int kMainPictureWidth = 275;
inline constexpr int kMainPictureHeight = 116;

// How a picture of another size becomes the main picture.
enum class FitMode {
    Fill,    // the frame's contents scaled to 275 x 116
    Inside,  // the whole picture scaled to fit, the rest in the picture's average colour
    Keep,    // taken as it is, at its own size
};

// "fill", "inside" or "keep"; nothing for any other text.
std::optional<FitMode> fitModeFromName(std::string_view name) noexcept;
std::string_view fitModeName(FitMode mode) noexcept;

// What the user chose for a picture: the mode and, for Fill, the frame.
struct FitChoice {
    FitMode mode = FitMode::Fill;
    Rect crop;
    friend bool operator==(const FitChoice&, const FitChoice&) = default;
};

// The pixels of a decoded picture, read only: rows top-down, `stride` bytes apart, each
// pixel 3 bytes (blue, green, red) or 4 (blue, green, red and one byte not used), so that
// a 24-bit raster and a decoder's 32-bit image are both fitted without a copy. A raster of
// another depth is read through its depth, a row at a time (`raster` set, `bits` unused):
// no picture is copied whole to be fitted.
struct PixelView {
    const std::uint8_t* bits = nullptr;
    int width = 0;
    int height = 0;
    std::size_t stride = 0;
    int pixelBytes = 3;
    const Raster* raster = nullptr;  // read through its depth when set

    bool empty() const noexcept { return width <= 0 || height <= 0; }
    const std::uint8_t* row(int y) const noexcept { return bits + std::size_t(y) * stride; }
};

// The view of a raster of any depth (valid while it lives unchanged): its own bytes for
// 24 bits and for 32 bits of the usual layout, read through its depth otherwise.
PixelView viewOf(const Raster& picture) noexcept;

// The picture at 24 bits per pixel, read through its depth.
Raster with24Bits(const Raster& picture);

// The rectangle of the pixels as a 24-bit image (it must lie inside the picture).
Raster copyRegion(const PixelView& picture, const Rect& region);

// Whether a picture of that size asks to be fitted: it holds pixels and is not 275 x 116.
bool needsFit(int width, int height) noexcept;
bool needsFit(const Raster& picture) noexcept;

// Whether the rectangle holds pixels and lies inside a picture of that size.
bool cropInside(const Rect& crop, int width, int height) noexcept;

// The frame's height for a width, in the main window's proportions (at least 1).
int frameHeightFor(int width) noexcept;

// The largest frame of the main window's proportions that the picture holds, centred.
Rect defaultCrop(int width, int height) noexcept;

// The smallest frame width the user can make: a tenth of the main window's width, or the
// largest frame when the picture is smaller still.
int minimumFrameWidth(int width, int height) noexcept;

// A frame of the given width (clamped between the smallest and the largest) in the main
// window's proportions, centred on (centreX, centreY) as far as the picture allows.
Rect frameAround(double centreX, double centreY, int frameWidth, int width, int height) noexcept;

// The frame moved by (dx, dy), kept inside the picture.
Rect moveFrame(const Rect& frame, int dx, int dy, int width, int height) noexcept;

// The frame scaled about its centre by `factor` (above 1 grows), kept inside the picture.
Rect scaleFrame(const Rect& frame, double factor, int width, int height) noexcept;

// The frame given a new width (clamped between the smallest and the largest) in the main
// window's proportions, its top-left corner kept as far as the picture allows: what typing
// a width does.
Rect frameWithWidth(const Rect& frame, int frameWidth, int width, int height) noexcept;

// The frame width whose height in the main window's proportions is `frameHeight`: what
// typing a height does.
int frameWidthFor(int frameHeight) noexcept;

// The average colour of the picture, taken in linear light. Black for an empty picture.
Color averageColor(const PixelView& picture, const WorkMonitor& monitor = {});
Color averageColor(const Raster& picture);

// The rectangle of the picture scaled to width x height as a 24-bit image, filtered in
// linear light (sRGB decoded before, encoded after, at 16 bits a channel): exact 2 x 2
// averages while the rectangle is at least four times the size, then stb_image_resize
// (Mitchell down, Catmull-Rom up). Pixels beyond the rectangle's edges repeat its edge.
// The rectangle must lie inside the picture.
// Large pictures are first reduced in one pass over their pixels by averaging blocks of
// 2^k x 2^k pixels, so that nothing of the picture's size is allocated.
Raster resizeRegion(const PixelView& picture, const Rect& region, int width, int height,
                    const WorkMonitor& monitor = {});
Raster resizeRegion(const Raster& picture, const Rect& region, int width, int height);

// Fits a picture handed over a row at a time, top to bottom, to the very pixels fitPixels
// gives for it whole: for a decoder that gives rows, so that a large picture is never held
// whole. Fill and Inside (Keep raises plimor::Error, as does a frame outside the picture).
class RowFit {
  public:
    RowFit(int width, int height, const FitChoice& choice);
    RowFit(RowFit&&) noexcept;
    RowFit& operator=(RowFit&&) noexcept;
    ~RowFit();

    // Whether row y is read at all (Fill reads only the frame's rows).
    bool wants(int y) const noexcept;
    // Row y, rows in increasing order: the picture's width in pixels of `pixelBytes` bytes
    // (3 or 4), blue, green and red first. Rows not wanted are passed over.
    void addRow(int y, const std::uint8_t* row, int pixelBytes);
    // The 275 x 116 picture, once every row it wants has come.
    Raster finish() const;

  private:
    struct Parts;
    int width_;
    int height_;
    Rect frame_;
    std::unique_ptr<Parts> parts_;
};

// The main picture for a choice: Fill scales the frame's contents to 275 x 116 (the frame
// must lie inside the picture); Inside scales the whole picture to fit 275 x 116, keeping
// its proportions, centred on its average colour; Keep gives the picture unchanged. A
// picture that is already 275 x 116, or empty, is always kept.
Raster fitPicture(const Raster& picture, const FitChoice& choice);
// Fill and Inside of a picture's pixels (Keep has nothing to make: it takes the picture
// itself, which the caller holds).
// The monitor hears how far the fitting has come and may stop it (WorkCancelled).
Raster fitPixels(const PixelView& picture, const FitChoice& choice,
                 const WorkMonitor& monitor = {});

}  // namespace plimor
