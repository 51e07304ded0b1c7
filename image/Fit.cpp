// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "image/Fit.h"

#include <stb_image_resize.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "image/ColorMath.h"
#include "image/Error.h"

namespace plimor {

namespace {

int encodeSrgb(double linear) {
    linear = std::clamp(linear, 0.0, 1.0);
    const double c =
        linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
    return int(std::lround(c * 255.0));
}

// The picture at 24 bits per pixel (itself when it already is).
const Raster& at24Bits(const Raster& picture, Raster& copy) {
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
        std::fill(out, copy.row(y) + copy.stride(), std::uint8_t(0));
    }
    return copy;
}

constexpr double kAspect = double(kMainPictureWidth) / kMainPictureHeight;

// The rows of a picture as pixels of 3 or 4 bytes (blue, green, red first): its own
// bytes, or for a raster read through its depth, a row converted at a time.
class RowSource {
  public:
    explicit RowSource(const PixelView& picture)
        : picture_(picture), pixelBytes_(picture.raster != nullptr ? 3 : picture.pixelBytes) {}

    int pixelBytes() const noexcept { return pixelBytes_; }

    // `count` pixels of row y from column x.
    const std::uint8_t* row(int y, int x, int count) {
        if (picture_.raster == nullptr) {
            return picture_.row(y) + std::size_t(x) * std::size_t(pixelBytes_);
        }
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
    const PixelView& picture_;
    int pixelBytes_;
    std::vector<std::uint8_t> scratch_;
};

// The power of two a side is first divided by: while the side is still at least four
// times the target's, halve it, so that the filter's last step shrinks by less than four.
int reductionFor(int side, int target) noexcept {
    int factor = 1;
    while (side / factor >= 4 * target && factor < (1 << 20)) {
        factor *= 2;
    }
    return factor;
}

// sRGB decoding to 16-bit linear light, and the encoding of every 16-bit value back.
const std::array<std::uint16_t, 256>& linear16Table() {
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

// The region decoded to linear light, each fx x fy block of pixels (powers of two)
// averaged into one, in one pass over the rows; the columns and rows left over at the
// right and bottom edges are left out.
LinearImage toLinear(const PixelView& picture, const Rect& region, int fx, int fy,
                     const WorkMonitor& monitor) {
    const std::array<std::uint16_t, 256>& lin = linear16Table();
    LinearImage out;
    out.width = std::max(1, region.width / fx);
    out.height = std::max(1, region.height / fy);
    out.pixels.resize(std::size_t(out.width) * std::size_t(out.height) * 3);
    RowSource rows(picture);
    const int step = rows.pixelBytes();
    const int columns = std::min(region.width, out.width * fx);
    const RowProgress progress(monitor, out.height);
    if (fx == 1 && fy == 1) {
        for (int y = 0; y < out.height; ++y) {
            std::uint16_t* o = out.pixels.data() + std::size_t(y) * std::size_t(out.width) * 3;
            const std::uint8_t* p = rows.row(region.y + y, region.x, columns);
            for (int x = 0; x < out.width; ++x, o += 3, p += step) {
                o[0] = lin[p[0]];
                o[1] = lin[p[1]];
                o[2] = lin[p[2]];
            }
            progress.row(y);
        }
        return out;
    }
    const int shiftX = std::countr_zero(unsigned(fx));
    std::vector<std::uint32_t> sums(std::size_t(out.width) * 3);
    for (int y = 0; y < out.height; ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        const int top = region.y + y * fy;
        const int rowCount = std::min(fy, region.height - y * fy);
        for (int r = 0; r < rowCount; ++r) {
            const std::uint8_t* p = rows.row(top + r, region.x, columns);
            if (fx == 1) {
                for (int x = 0; x < columns; ++x, p += step) {
                    sums[std::size_t(x) * 3] += lin[p[0]];
                    sums[std::size_t(x) * 3 + 1] += lin[p[1]];
                    sums[std::size_t(x) * 3 + 2] += lin[p[2]];
                }
                continue;
            }
            for (int block = 0; block < out.width; ++block) {
                std::uint32_t b = 0;
                std::uint32_t g = 0;
                std::uint32_t red = 0;
                const int end = std::min(fx, columns - (block << shiftX));
                for (int i = 0; i < end; ++i, p += step) {
                    b += lin[p[0]];
                    g += lin[p[1]];
                    red += lin[p[2]];
                }
                sums[std::size_t(block) * 3] += b;
                sums[std::size_t(block) * 3 + 1] += g;
                sums[std::size_t(block) * 3 + 2] += red;
            }
        }
        std::uint16_t* o = out.pixels.data() + std::size_t(y) * std::size_t(out.width) * 3;
        for (int x = 0; x < out.width; ++x) {
            const std::uint64_t n = std::uint64_t(std::min(fx, columns - x * fx)) * rowCount;
            for (int c = 0; c < 3; ++c) {
                o[x * 3 + c] = std::uint16_t((sums[std::size_t(x) * 3 + c] + n / 2) / n);
            }
        }
        progress.row(y);
    }
    return out;
}

}  // namespace

std::optional<FitMode> fitModeFromName(std::string_view name) noexcept {
    for (const FitMode mode : {FitMode::Fill, FitMode::Inside, FitMode::Keep}) {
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
    return "keep";
}

PixelView viewOf(const Raster& picture) noexcept {
    if (picture.depth() == 24) {
        return {picture.bits(), picture.width(), picture.height(), picture.stride(), 3};
    }
    if (picture.depth() == 32 && picture.effectiveMasks() == defaultMasks(32)) {
        return {picture.bits(), picture.width(), picture.height(), picture.stride(), 4};
    }
    return {nullptr, picture.width(), picture.height(), 0, 3, &picture};
}

Raster with24Bits(const Raster& picture) {
    Raster copy;
    const Raster& result = at24Bits(picture, copy);
    return &result == &picture ? picture : copy;
}

Raster copyRegion(const PixelView& picture, const Rect& region) {
    if (!cropInside(region, picture.width, picture.height)) {
        throw Error("The frame does not lie inside the picture");
    }
    Raster result(region.width, region.height, 24);
    RowSource rows(picture);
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
    return width > 0 && height > 0 && (width != kMainPictureWidth || height != kMainPictureHeight);
}

bool needsFit(const Raster& picture) noexcept {
    return needsFit(picture.width(), picture.height());
}

bool cropInside(const Rect& crop, int width, int height) noexcept {
    return crop.width > 0 && crop.height > 0 && crop.x >= 0 && crop.y >= 0 &&
           crop.width <= width - crop.x && crop.height <= height - crop.y;
}

int frameHeightFor(int width) noexcept {
    return std::max(1, int(std::lround(width / kAspect)));
}

Rect defaultCrop(int width, int height) noexcept {
    if (width <= 0 || height <= 0) {
        return {};
    }
    int frameWidth = width;
    int frameHeight = frameHeightFor(frameWidth);
    if (frameHeight > height) {
        frameHeight = height;
        frameWidth = std::clamp(int(std::lround(height * kAspect)), 1, width);
    }
    return {(width - frameWidth) / 2, (height - frameHeight) / 2, frameWidth, frameHeight};
}

int minimumFrameWidth(int width, int height) noexcept {
    return std::min(kMainPictureWidth / 10, defaultCrop(width, height).width);
}

Rect frameAround(double centreX, double centreY, int frameWidth, int width, int height) noexcept {
    const Rect largest = defaultCrop(width, height);
    if (largest.width <= 0) {
        return {};
    }
    Rect frame;
    frame.width = std::clamp(frameWidth, minimumFrameWidth(width, height), largest.width);
    frame.height = frame.width == largest.width
                       ? largest.height
                       : std::min(frameHeightFor(frame.width), largest.height);
    frame.x = std::clamp(int(std::lround(centreX - frame.width / 2.0)), 0, width - frame.width);
    frame.y = std::clamp(int(std::lround(centreY - frame.height / 2.0)), 0, height - frame.height);
    return frame;
}

Rect moveFrame(const Rect& frame, int dx, int dy, int width, int height) noexcept {
    Rect moved = frame;
    moved.x = std::clamp(frame.x + dx, 0, std::max(0, width - frame.width));
    moved.y = std::clamp(frame.y + dy, 0, std::max(0, height - frame.height));
    return moved;
}

Rect scaleFrame(const Rect& frame, double factor, int width, int height) noexcept {
    const int wanted = int(std::lround(frame.width * factor));
    // Each step changes the width by at least one pixel.
    const int step = wanted == frame.width ? (factor > 1 ? 1 : factor < 1 ? -1 : 0) : 0;
    return frameAround(frame.x + frame.width / 2.0, frame.y + frame.height / 2.0, wanted + step,
                       width, height);
}

Rect frameWithWidth(const Rect& frame, int frameWidth, int width, int height) noexcept {
    const Rect sized = frameAround(0, 0, frameWidth, width, height);
    return moveFrame(sized, frame.x, frame.y, width, height);
}

int frameWidthFor(int frameHeight) noexcept {
    return std::max(1, int(std::lround(frameHeight * kAspect)));
}

Color averageColor(const Raster& source) {
    return averageColor(viewOf(source));
}

Color averageColor(const PixelView& picture, const WorkMonitor& monitor) {
    if (picture.empty()) {
        return kBlack;
    }
    const std::array<double, 256>& linear = linearChannelTable();
    double sums[3] = {};
    RowSource rows(picture);
    const int step = rows.pixelBytes();
    const RowProgress progress(monitor, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        const std::uint8_t* p = rows.row(y, 0, picture.width);
        progress.row(y);
        double row[3] = {};
        for (int x = 0; x < picture.width; ++x, p += step) {
            row[0] += linear[p[0]];
            row[1] += linear[p[1]];
            row[2] += linear[p[2]];
        }
        for (int c = 0; c < 3; ++c) {
            sums[c] += row[c];
        }
    }
    const double count = double(picture.width) * picture.height;
    return makeColor(encodeSrgb(sums[2] / count), encodeSrgb(sums[1] / count),
                     encodeSrgb(sums[0] / count));
}

Raster resizeRegion(const Raster& source, const Rect& region, int width, int height) {
    return resizeRegion(viewOf(source), region, width, height);
}

Raster resizeRegion(const PixelView& picture, const Rect& region, int width, int height,
                    const WorkMonitor& monitor) {
    if (!cropInside(region, picture.width, picture.height)) {
        throw Error("The frame does not lie inside the picture");
    }
    Raster result(width, height, 24);
    if (result.empty()) {
        return result;
    }

    // The region in linear light, reduced by exact averages of 2^k x 2^k blocks until it is
    // less than four times the result's size, so that the filter's last step shrinks by
    // less than four: the same light, with far less work and memory for large pictures.
    const LinearImage linear = toLinear(picture, region, reductionFor(region.width, width),
                                        reductionFor(region.height, height), monitor.part(0, 0.95));

    std::vector<std::uint16_t> scaled(std::size_t(width) * std::size_t(height) * 3);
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
            out[i] = encode[in[i]];
        }
    }
    return result;
}

Raster fitPicture(const Raster& source, const FitChoice& choice) {
    if (!needsFit(source) || choice.mode == FitMode::Keep) {
        return source;
    }
    return fitPixels(viewOf(source), choice);
}

Raster fitPixels(const PixelView& picture, const FitChoice& choice, const WorkMonitor& monitor) {
    if (choice.mode == FitMode::Keep) {
        throw Error("A picture used as it is is not fitted");
    }
    if (choice.mode == FitMode::Fill) {
        return resizeRegion(picture, choice.crop, kMainPictureWidth, kMainPictureHeight, monitor);
    }
    // Inside: the larger side meets the main window's edge.
    const double scale = std::min(double(kMainPictureWidth) / picture.width,
                                  double(kMainPictureHeight) / picture.height);
    const int width = std::clamp(int(std::lround(picture.width * scale)), 1, kMainPictureWidth);
    const int height = std::clamp(int(std::lround(picture.height * scale)), 1, kMainPictureHeight);
    const Raster scaled = resizeRegion(picture, {0, 0, picture.width, picture.height}, width,
                                       height, monitor.part(0, 0.6));
    Raster result(kMainPictureWidth, kMainPictureHeight, 24);
    fillRect(result, 0, 0, kMainPictureWidth, kMainPictureHeight,
             averageColor(picture, monitor.part(0.6, 1)));
    copyRect(result, (kMainPictureWidth - width) / 2, (kMainPictureHeight - height) / 2, scaled, 0,
             0, width, height);
    return result;
}

}  // namespace plimor
