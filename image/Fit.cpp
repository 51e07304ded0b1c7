// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "image/Fit.h"

#include <stb_image_resize.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "image/ColorMath.h"
#include "image/Error.h"

namespace plimor {

namespace {

// Turns a picture of another size into the 275 x 116 main picture, and computes the frames that
// choose which part of it is used. Pixels arrive a row at a time through RowSource;
// LinearReduction decodes them to linear light and averages blocks, then scaleLinear filters the
// small result and encodes it back to sRGB. RowFit joins these steps for callers that hand over
// rows themselves, and fitPixels drives a RowFit over a picture held in memory. Rows have to come
// top to bottom, and the result is taken after the last wanted row, because block sums are carried
// from row to row.
int encodeSrgb(double linear) {
    // Clamping first keeps the result within 0 to 255 whatever rounding did to the input. For
    // example 0.5 takes the power branch, gives about 0.7354, and so 188.
    linear = std::clamp(linear, 0.0, 1.0);
    const double c =
        linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
    return int(std::lround(c * 255.0));
}

// The picture at 24 bits per pixel (itself when it already is).
const Raster& at24Bits(const Raster& picture, Raster& copy) {
    // A 24-bit picture is returned by reference and `copy` stays untouched, so the result is valid
    // only as long as both arguments live.
    if (picture.depth() == 24) {
        return picture;
    }
    copy = Raster::unfilled(picture.width(), picture.height(), 24);
    for (int y = 0; y < picture.height(); ++y) {
        std::uint8_t* out = copy.row(y);
        for (int x = 0; x < picture.width(); ++x, out += 3) {
            const Color c = picture.pixel(x, y);
            out[0] = std::uint8_t(blueOf(c));
            out[1] = std::uint8_t(greenOf(c));
            out[2] = std::uint8_t(redOf(c));
        }
        // `out` now stands just past the last pixel, so this clears the padding between the pixels
        // and the stride.
        std::fill(out, copy.row(y) + copy.stride(), std::uint8_t(0));
    }
    return copy;
}

constexpr double kAspect = double(kMainPictureWidth) / kMainPictureHeight;

// The rows of a picture as pixels of 3 or 4 bytes (blue, green, red first): its own
// bytes, or for a raster read through its depth, a row converted at a time.
class RowSource {
  public:
    // A raster read through its depth is converted to 3 bytes a pixel, whatever its own depth, so
    // callers must step by pixelBytes() and not by the view's field.
    explicit RowSource(const PixelView& picture)
        : picture_(picture), pixelBytes_(picture.raster != nullptr ? 3 : picture.pixelBytes) {}

    int pixelBytes() const noexcept { return pixelBytes_; }

    // `count` pixels of row y from column x.
    const std::uint8_t* row(int y, int x, int count) {
        // Here the pointer goes straight into the picture's bytes and nothing is copied; `count`
        // is not needed.
        if (picture_.raster == nullptr) {
            return picture_.row(y) + std::size_t(x) * std::size_t(pixelBytes_);
        }
        // The one scratch row is reused, so a converted row is valid only until the next call.
        scratch_.resize(std::size_t(count) * 3);
        std::uint8_t* out = scratch_.data();
        const Raster& r = *picture_.raster;
        for (int i = 0; i < count; ++i, out += 3) {
            const Color c = r.pixel(x + i, y);
            out[0] = std::uint8_t(blueOf(c));
            out[1] = std::uint8_t(greenOf(c));
            out[2] = std::uint8_t(redOf(c));
        }
        return scratch_.data();
    }

  private:
    // Held by reference: the view must outlive this object.
    const PixelView& picture_;
    int pixelBytes_;
    std::vector<std::uint8_t> scratch_;
};

// The power of two a side is first divided by: while the side is still at least four
// times the target's, halve it, so that the filter's last step shrinks by less than four.
int reductionFor(int side, int target) noexcept {
    int factor = 1;
    // A side of 4000 for a target of 275 compares with 1100: 4000 and 2000 are halved, 1000 is
    // not, so the factor is 4 and the filter shrinks 1000 to 275. A halved side stays at least
    // twice the target, so reduction never takes detail the result could show. The cap on the
    // factor ends the loop for a target of zero.
    while (side / factor >= 4 * target && factor < (1 << 20)) {
        factor *= 2;
    }
    return factor;
}

// sRGB decoding to 16-bit linear light, and the encoding of every 16-bit value back.
const std::array<std::uint16_t, 256>& linear16Table() {
    // Built on the first call and shared afterwards; C++ makes this initialisation happen once
    // even with several threads.
    static const std::array<std::uint16_t, 256> table = [] {
        std::array<std::uint16_t, 256> t{};
        for (std::size_t i = 0; i < 256; ++i) {
            t[i] = std::uint16_t(std::lround(linearChannelTable()[i] * 65535.0));
        }
        return t;
    }();
    return table;
}

const std::vector<std::uint8_t>& srgbTable() {
    static const std::vector<std::uint8_t> table = [] {
        // One entry for each 16-bit value, so scaled channels index it directly and no power is
        // computed per pixel. The dark end is coarse: 0 to 9 encode to 0, and 10 is the first to
        // give 1.
        std::vector<std::uint8_t> t(65536);
        for (std::size_t i = 0; i < t.size(); ++i) {
            t[i] = std::uint8_t(encodeSrgb(double(i) / 65535.0));
        }
        return t;
    }();
    return table;
}

// An image in linear light, three 16-bit channels a pixel, rows without padding.
struct LinearImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint16_t> pixels;
};

// A region of a picture decoded to linear light as its rows come, each fx x fy block of
// pixels (powers of two) averaged into one; the columns and rows left over at the right
// and bottom edges are left out.
class LinearReduction {
  public:
    LinearReduction(const Rect& region, int fx, int fy)
        : region_(region), fx_(fx), fy_(fy), lin_(linear16Table()) {
        // A region 1003 wide with fx 4 gives 250 blocks, and columns_ becomes 1000, leaving out
        // the last 3 columns. The minimum of 1 and the min() below cover a region narrower than a
        // block, which then becomes one partial block.
        image_.width = std::max(1, region.width / fx);
        image_.height = std::max(1, region.height / fy);
        image_.pixels.resize(std::size_t(image_.width) * std::size_t(image_.height) * 3);
        columns_ = std::min(region.width, image_.width * fx);
        rowsUsed_ = std::min(region.height, image_.height * fy);
        // An empty sums_ also tells addRow that nothing is averaged and rows are decoded straight
        // into the image.
        if (fx > 1 || fy > 1) {
            sums_.resize(std::size_t(image_.width) * 3);
        }
    }

    // Whether the reduction reads picture row y.
    bool wants(int y) const noexcept { return y >= region_.y && y < region_.y + rowsUsed_; }

    // Row y of the picture (rows come top to bottom), from the region's first pixel in it,
    // `step` bytes a pixel; rows it does not read are passed over.
    void addRow(int y, const std::uint8_t* p, int step) {
        if (!wants(y)) {
            return;
        }
        const int local = y - region_.y;
        if (sums_.empty()) {
            std::uint16_t* o = outputRow(local);
            for (int x = 0; x < image_.width; ++x, o += 3, p += step) {
                o[0] = lin_[p[0]];
                o[1] = lin_[p[1]];
                o[2] = lin_[p[2]];
            }
            return;
        }
        // The sums are cleared on a block's first row and written out on its last. A row skipped
        // or given out of order would therefore leave a block wrong or never written.
        const int inBlock = local % fy_;
        if (inBlock == 0) {
            std::fill(sums_.begin(), sums_.end(), 0u);
        }
        // With fx 1 a column is its own block, which happens when only the height is reduced, as
        // for a tall, narrow region.
        if (fx_ == 1) {
            for (int x = 0; x < columns_; ++x, p += step) {
                sums_[std::size_t(x) * 3] += lin_[p[0]];
                sums_[std::size_t(x) * 3 + 1] += lin_[p[1]];
                sums_[std::size_t(x) * 3 + 2] += lin_[p[2]];
            }
        } else {
            // fx is a power of two, so shifting by its exponent multiplies the block number by fx.
            const int shiftX = std::countr_zero(unsigned(fx_));
            for (int block = 0; block < image_.width; ++block) {
                std::uint32_t b = 0;
                std::uint32_t g = 0;
                std::uint32_t red = 0;
                // A block has fewer than fx columns only when the whole region is narrower than
                // fx.
                const int end = std::min(fx_, columns_ - (block << shiftX));
                for (int i = 0; i < end; ++i, p += step) {
                    b += lin_[p[0]];
                    g += lin_[p[1]];
                    red += lin_[p[2]];
                }
                sums_[std::size_t(block) * 3] += b;
                sums_[std::size_t(block) * 3 + 1] += g;
                sums_[std::size_t(block) * 3 + 2] += red;
            }
        }
        // `local - inBlock` is the block's first row, so this is the number of rows it really has;
        // until the last of them has come there is nothing to write.
        const int rowCount = std::min(fy_, rowsUsed_ - (local - inBlock));
        if (inBlock + 1 < rowCount) {
            return;
        }
        std::uint16_t* o = outputRow(local / fy_);
        for (int x = 0; x < image_.width; ++x) {
            // The divisor is the number of pixels actually summed, so a partial block is not
            // darkened. Adding n / 2 rounds to nearest: four values summing to 10 give (10 + 2) /
            // 4 = 3.
            const std::uint64_t n = std::uint64_t(std::min(fx_, columns_ - x * fx_)) * rowCount;
            for (int c = 0; c < 3; ++c) {
                o[x * 3 + c] = std::uint16_t((sums_[std::size_t(x) * 3 + c] + n / 2) / n);
            }
        }
    }

    // Complete once the last wanted row has been added; output rows not yet reached are still
    // zero.
    const LinearImage& image() const noexcept { return image_; }

  private:
    std::uint16_t* outputRow(int y) noexcept {
        return image_.pixels.data() + std::size_t(y) * std::size_t(image_.width) * 3;
    }

    Rect region_;
    int fx_;
    int fy_;
    const std::array<std::uint16_t, 256>& lin_;
    int columns_ = 0;
    int rowsUsed_ = 0;
    LinearImage image_;
    std::vector<std::uint32_t> sums_;
};

// The average colour of a picture in linear light, summed as its rows come.
class LinearAverage {
  public:
    void addRow(const std::uint8_t* p, int width, int step) {
        const std::array<double, 256>& linear = linearChannelTable();
        // Each row is totalled on its own before it joins the picture's sums, so small pixel
        // values are not added one by one to a very large number.
        double row[3] = {};
        for (int x = 0; x < width; ++x, p += step) {
            row[0] += linear[p[0]];
            row[1] += linear[p[1]];
            row[2] += linear[p[2]];
        }
        for (int c = 0; c < 3; ++c) {
            sums_[c] += row[c];
        }
        pixels_ += double(width);
    }

    Color color() const {
        // Without any pixels the division below would be by zero.
        if (pixels_ == 0) {
            return kBlack;
        }
        // The sums are in the order of the bytes, blue first, while makeColor is given red first.
        return makeColor(encodeSrgb(sums_[2] / pixels_), encodeSrgb(sums_[1] / pixels_),
                         encodeSrgb(sums_[0] / pixels_));
    }

  private:
    double sums_[3] = {};
    double pixels_ = 0;
};

// The reduced region scaled to width x height and encoded back to sRGB.
Raster scaleLinear(const LinearImage& linear, int width, int height) {
    Raster result(width, height, 24);
    // The resizer is not called for an empty result.
    if (result.empty()) {
        return result;
    }
    std::vector<std::uint16_t> scaled(std::size_t(width) * std::size_t(height) * 3);
    // Strides are in bytes: three channels of two bytes, without padding. The values are already
    // linear, so the library is told to convert nothing, and no channel is treated as alpha. It
    // returns zero on failure, which is raised as a lack of memory.
    const int done = stbir_resize_uint16_generic(
        linear.pixels.data(), linear.width, linear.height, linear.width * 3 * 2, scaled.data(),
        width, height, width * 3 * 2, 3, STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_CLAMP,
        STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR, nullptr);
    if (!done) {
        throw std::bad_alloc();
    }
    // The three channels are kept in the raster's order, blue, green, red.
    const std::vector<std::uint8_t>& encode = srgbTable();
    for (int y = 0; y < height; ++y) {
        const std::uint16_t* in = scaled.data() + std::size_t(y) * std::size_t(width) * 3;
        std::uint8_t* out = result.row(y);
        for (int i = 0; i < width * 3; ++i) {
            // A 16-bit value cannot lie outside the 65536 entries, so no range check is needed.
            out[i] = encode[in[i]];
        }
    }
    return result;
}

// The size a picture takes inside the main window, keeping its proportions.
std::pair<int, int> insideSize(int width, int height) noexcept {
    // The smaller ratio makes both sides fit: 1000 x 1000 takes 0.116 and becomes 116 x 116. Both
    // sides must be above zero. A very thin picture could round to nothing, as 5000 x 5 would give
    // a height of 0, so each side is kept at 1 or more.
    const double scale =
        std::min(double(kMainPictureWidth) / width, double(kMainPictureHeight) / height);
    return {std::clamp(int(std::lround(width * scale)), 1, kMainPictureWidth),
            std::clamp(int(std::lround(height * scale)), 1, kMainPictureHeight)};
}

}  // namespace

std::optional<FitMode> fitModeFromName(std::string_view name) noexcept {
    for (const FitMode mode : {FitMode::Fill, FitMode::Inside, FitMode::Keep}) {
        // Comparing with fitModeName's own text keeps the two directions in step; the match is
        // exact, including case. A new mode must be added to this list as well as to the switch
        // below.
        if (name == fitModeName(mode)) {
            return mode;
        }
    }
    return std::nullopt;
}

std::string_view fitModeName(FitMode mode) noexcept {
    switch (mode) {
        case FitMode::Fill:
            return "fill";
        case FitMode::Inside:
            return "inside";
        case FitMode::Keep:
            break;
    }
    // Reached for Keep and for a value outside the enumeration.
    return "keep";
}

PixelView viewOf(const Raster& picture) noexcept {
    if (picture.depth() == 24) {
        return {picture.bits(), picture.width(), picture.height(), picture.stride(), 3};
    }
    // Other masks would put the channels in other bytes, and such a raster must go through pixel()
    // instead.
    if (picture.depth() == 32 && picture.effectiveMasks() == defaultMasks(32)) {
        return {picture.bits(), picture.width(), picture.height(), picture.stride(), 4};
    }
    // `bits` is null here, so rows of this view must be read with RowSource and not with
    // PixelView::row.
    return {nullptr, picture.width(), picture.height(), 0, 3, &picture};
}

Raster with24Bits(const Raster& picture) {
    Raster copy;
    const Raster& result = at24Bits(picture, copy);
    // The addresses match exactly when the picture was already 24-bit; `copy` is then still empty
    // and must not be returned.
    return &result == &picture ? picture : copy;
}

Raster copyRegion(const PixelView& picture, const Rect& region) {
    // Checked before anything is allocated or read, since the row pointers below are not bounded
    // by themselves.
    if (!cropInside(region, picture.width, picture.height)) {
        throw Error("The frame does not lie inside the picture");
    }
    Raster result(region.width, region.height, 24);
    RowSource rows(picture);
    // The input step is 3 or 4; a fourth byte is passed over as the output always takes 3.
    const int step = rows.pixelBytes();
    for (int y = 0; y < region.height; ++y) {
        const std::uint8_t* in = rows.row(region.y + y, region.x, region.width);
        std::uint8_t* out = result.row(y);
        for (int x = 0; x < region.width; ++x, in += step, out += 3) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
    }
    return result;
}

bool needsFit(int width, int height) noexcept {
    // Empty pictures give false, so fitPicture returns them as they are and never reaches the
    // error RowFit raises for them.
    return width > 0 && height > 0 && (width != kMainPictureWidth || height != kMainPictureHeight);
}

bool needsFit(const Raster& picture) noexcept {
    return needsFit(picture.width(), picture.height());
}

bool cropInside(const Rect& crop, int width, int height) noexcept {
    // The size is compared with the room left after the offset, because crop.x + crop.width could
    // overflow for large values. The offsets are tested first, so the subtraction starts from a
    // value not below zero.
    return crop.width > 0 && crop.height > 0 && crop.x >= 0 && crop.y >= 0 &&
           crop.width <= width - crop.x && crop.height <= height - crop.y;
}

int frameHeightFor(int width) noexcept {
    // A width of 275 gives 116 and 27 gives 11; a width of 1 would round to 0 and is raised to 1.
    return std::max(1, int(std::lround(width / kAspect)));
}

Rect defaultCrop(int width, int height) noexcept {
    if (width <= 0 || height <= 0) {
        return {};
    }
    // The full width is tried first: 1000 x 1000 gives a height of 422 and the frame (0, 289,
    // 1000, 422). When that is too tall the height decides: 1000 x 300 gives a width of 711 and
    // the frame (144, 0, 711, 300).
    int frameWidth = width;
    int frameHeight = frameHeightFor(frameWidth);
    if (frameHeight > height) {
        frameHeight = height;
        frameWidth = std::clamp(int(std::lround(height * kAspect)), 1, width);
    }
    return {(width - frameWidth) / 2, (height - frameHeight) / 2, frameWidth, frameHeight};
}

int minimumFrameWidth(int width, int height) noexcept {
    // The tenth is an integer division, so 27. An empty picture gives 0.
    return std::min(kMainPictureWidth / 10, defaultCrop(width, height).width);
}

Rect frameAround(double centreX, double centreY, int frameWidth, int width, int height) noexcept {
    const Rect largest = defaultCrop(width, height);
    if (largest.width <= 0) {
        return {};
    }
    Rect frame;
    // The minimum is never above the largest width, as clamp requires.
    frame.width = std::clamp(frameWidth, minimumFrameWidth(width, height), largest.width);
    // At full width the height is taken from the largest frame rather than computed again, so the
    // result has exactly defaultCrop's size.
    frame.height = frame.width == largest.width
                       ? largest.height
                       : std::min(frameHeightFor(frame.width), largest.height);
    // A frame that would cross an edge slides back without shrinking: a width of 100 centred on 10
    // would start at -40 and starts at 0.
    frame.x = std::clamp(int(std::lround(centreX - frame.width / 2.0)), 0, width - frame.width);
    frame.y = std::clamp(int(std::lround(centreY - frame.height / 2.0)), 0, height - frame.height);
    return frame;
}

Rect moveFrame(const Rect& frame, int dx, int dy, int width, int height) noexcept {
    Rect moved = frame;
    // The max() keeps clamp's bounds in order when the frame is larger than the picture; it then
    // sits at 0 and keeps its size.
    moved.x = std::clamp(frame.x + dx, 0, std::max(0, width - frame.width));
    moved.y = std::clamp(frame.y + dy, 0, std::max(0, height - frame.height));
    return moved;
}

Rect scaleFrame(const Rect& frame, double factor, int width, int height) noexcept {
    // Rounding can swallow a small factor: 40 at 1.01 gives 40 again, and the extra step makes it
    // 41. Without it, repeated small zooms would stand still.
    const int wanted = int(std::lround(frame.width * factor));
    // Each step changes the width by at least one pixel.
    const int step = wanted == frame.width ? (factor > 1 ? 1 : factor < 1 ? -1 : 0) : 0;
    // frameAround limits the width, so at the largest or smallest frame a further step leaves the
    // size as it is.
    return frameAround(frame.x + frame.width / 2.0, frame.y + frame.height / 2.0, wanted + step,
                       width, height);
}

Rect frameWithWidth(const Rect& frame, int frameWidth, int width, int height) noexcept {
    // Centred on (0, 0), the frame is clamped to start at the origin, so moving it by the old
    // corner's coordinates puts it at that corner.
    const Rect sized = frameAround(0, 0, frameWidth, width, height);
    return moveFrame(sized, frame.x, frame.y, width, height);
}

int frameWidthFor(int frameHeight) noexcept {
    // The inverse of frameHeightFor up to rounding: 116 gives 275 and 50 gives 119. It knows no
    // picture, so the width is limited later, by frameWithWidth or frameAround.
    return std::max(1, int(std::lround(frameHeight * kAspect)));
}

Color averageColor(const Raster& source) {
    // The view borrows `source`, which outlives the call.
    return averageColor(viewOf(source));
}

Color averageColor(const PixelView& picture, const WorkMonitor& monitor) {
    if (picture.empty()) {
        return kBlack;
    }
    LinearAverage average;
    RowSource rows(picture);
    const RowProgress progress(monitor, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        average.addRow(rows.row(y, 0, picture.width), picture.width, rows.pixelBytes());
        progress.row(y);
    }
    return average.color();
}

Raster resizeRegion(const Raster& source, const Rect& region, int width, int height) {
    return resizeRegion(viewOf(source), region, width, height);
}

Raster resizeRegion(const PixelView& picture, const Rect& region, int width, int height,
                    const WorkMonitor& monitor) {
    if (!cropInside(region, picture.width, picture.height)) {
        throw Error("The frame does not lie inside the picture");
    }
    // This must come before the reduction, whose factors make sense only for a target above zero.
    if (width <= 0 || height <= 0) {
        return Raster(width, height, 24);
    }
    // The region in linear light, reduced by exact averages of 2^k x 2^k blocks until it is
    // less than four times the result's size, so that the filter's last step shrinks by
    // less than four: the same light, with far less work and memory for large pictures.
    LinearReduction reduction(region, reductionFor(region.width, width),
                              reductionFor(region.height, height));
    RowSource rows(picture);
    // The first 95 percent of the progress goes to reading rows; the rest is left for the filter.
    const WorkMonitor reading = monitor.part(0, 0.95);
    const RowProgress progress(reading, region.height);
    // The loop ends early at rows the reduction leaves out at the bottom, so they are neither
    // converted nor read.
    for (int y = region.y; y < region.y + region.height && reduction.wants(y); ++y) {
        reduction.addRow(y, rows.row(y, region.x, region.width), rows.pixelBytes());
        progress.row(y - region.y);
    }
    return scaleLinear(reduction.image(), width, height);
}

// Whether `average` holds a value is also what tells the RowFit methods the mode: set for Inside,
// unset for Fill.
struct RowFit::Parts {
    Parts(const Rect& region, int width, int height)
        : reduction(region, reductionFor(region.width, width), reductionFor(region.height, height)),
          width(width),
          height(height) {}
    LinearReduction reduction;
    int width;  // of the scaled region
    int height;
    std::optional<LinearAverage> average;  // Inside: the colour around the picture
};

RowFit::RowFit(int width, int height, const FitChoice& choice) : width_(width), height_(height) {
    // Every refusal comes before parts_ is made, so a constructed RowFit always has a valid frame
    // and a size above zero.
    if (choice.mode == FitMode::Keep) {
        throw Error("A picture used as it is is not fitted");
    }
    if (width <= 0 || height <= 0) {
        throw Error("An empty picture is not fitted");
    }
    if (choice.mode == FitMode::Fill) {
        if (!cropInside(choice.crop, width, height)) {
            throw Error("The frame does not lie inside the picture");
        }
        frame_ = choice.crop;
        parts_ = std::make_unique<Parts>(frame_, kMainPictureWidth, kMainPictureHeight);
        return;
    }
    // Inside: the larger side meets the main window's edge.
    frame_ = {0, 0, width, height};
    const auto [scaledWidth, scaledHeight] = insideSize(width, height);
    parts_ = std::make_unique<Parts>(frame_, scaledWidth, scaledHeight);
    // From here on wants, addRow and finish take the Inside path.
    parts_->average.emplace();
}

// Defaulted here and not in the header because unique_ptr needs the complete Parts to destroy it.
// A moved-from RowFit has no parts_ and may only be assigned to or destroyed.
RowFit::RowFit(RowFit&&) noexcept = default;
RowFit& RowFit::operator=(RowFit&&) noexcept = default;
RowFit::~RowFit() = default;

bool RowFit::wants(int y) const noexcept {
    // Inside needs all rows for the average, even the bottom ones that the reduction leaves out.
    return parts_->average ? y >= 0 && y < height_ : parts_->reduction.wants(y);
}

void RowFit::addRow(int y, const std::uint8_t* row, int pixelBytes) {
    if (parts_->average && y >= 0 && y < height_) {
        parts_->average->addRow(row, width_, pixelBytes);
    }
    // `row` starts at the picture's first column, as the average needs, while the reduction
    // expects the frame's first pixel. The reduction itself ignores rows outside the frame.
    parts_->reduction.addRow(y, row + std::size_t(frame_.x) * std::size_t(pixelBytes), pixelBytes);
}

Raster RowFit::finish() const {
    Raster scaled = scaleLinear(parts_->reduction.image(), parts_->width, parts_->height);
    if (!parts_->average) {
        return scaled;
    }
    Raster result(kMainPictureWidth, kMainPictureHeight, 24);
    fillRect(result, 0, 0, kMainPictureWidth, kMainPictureHeight, parts_->average->color());
    // An odd remainder goes to the right or bottom: a width of 116 leaves 79 columns on the left
    // and 80 on the right.
    copyRect(result, (kMainPictureWidth - parts_->width) / 2,
             (kMainPictureHeight - parts_->height) / 2, scaled, 0, 0, parts_->width,
             parts_->height);
    return result;
}

Raster fitPicture(const Raster& source, const FitChoice& choice) {
    if (!needsFit(source) || choice.mode == FitMode::Keep) {
        return source;
    }
    return fitPixels(viewOf(source), choice);
}

Raster fitPixels(const PixelView& picture, const FitChoice& choice, const WorkMonitor& monitor) {
    // Keep, an empty picture or a frame outside it raises an error here, before a row is read.
    RowFit fit(picture.width, picture.height, choice);
    RowSource rows(picture);
    const WorkMonitor reading = monitor.part(0, 0.95);
    const RowProgress progress(reading, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        // Unwanted rows are not fetched, which saves converting them, but they still count as
        // progress.
        if (fit.wants(y)) {
            fit.addRow(y, rows.row(y, 0, picture.width), rows.pixelBytes());
        }
        progress.row(y);
    }
    // The last point at which the work can be stopped before the final scaling.
    monitor.check();
    return fit.finish();
}

}  // namespace plimor
