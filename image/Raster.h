// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "image/Color.h"

namespace plimor {

// The information header an image was read with; the writer uses the same kind again
// so that a file read and written back keeps its layout.
enum class HeaderKind : std::uint8_t {
    Info,  // the 40-byte BITMAPINFOHEADER (also what V4/V5 headers are written as)
    Core,  // the 12-byte OS/2 BITMAPCOREHEADER with 3-byte palette entries
};

namespace detail {
// Pixel buffers: large ones are asked to be backed by huge pages where the system
// offers them, which spares most of the page faults of filling a fresh buffer.
void* allocatePixelBytes(std::size_t bytes);
void freePixelBytes(void* p, std::size_t bytes) noexcept;
// The same advice for a large buffer allocated elsewhere (a no-op where unsupported).
void adviseLargeBuffer(void* p, std::size_t bytes) noexcept;
}  // namespace detail

// Bit masks of the red, green and blue channels of a 16- or 32-bit pixel.
struct ChannelMasks {
    std::uint32_t red = 0;
    std::uint32_t green = 0;
    std::uint32_t blue = 0;
    friend bool operator==(const ChannelMasks&, const ChannelMasks&) = default;
};

// The masks a 16- or 32-bit pixel has when a file gives none: 5-5-5 and 8-8-8.
ChannelMasks defaultMasks(int depth) noexcept;

// One raster image: width, height, pixel depth (1, 4, 8, 16, 24 or 32 bits per pixel),
// a palette for depths of 8 bits or less, the colour masks where the file had them,
// and the header kind it was read with.
//
// Pixels are kept packed at the image's own depth, rows top-down, each row padded to
// a multiple of 4 bytes, exactly as a bottom-up BMP stores them in reverse row order.
// Saving therefore writes the bytes unchanged, and pixel access reads and writes
// colour values through the depth.
//
// Copies share their pixels until one of them is written to: every access that may write
// (the non-const row(), bits(), setPixel and the drawing functions) first gives the
// image pixels of its own when others share them. So a copy of a large picture costs
// nothing until it is changed. A pointer taken for writing is valid until the image is
// copied or assigned.
class Raster {
  public:
    Raster() = default;  // the empty image, 0 x 0

    // An image of the given size and depth with every byte zero (black, or palette
    // index 0). A non-positive width or height gives the empty image; a depth other
    // than 1, 4, 8, 16, 24 or 32 gives 24.
    Raster(int width, int height, int depth);

    // The same black image, its pixels taken straight from the system's zeroed memory
    // where the system offers it, so that a page of them costs nothing until it is first
    // written: for a large picture of which only a part is ever drawn. An image that is
    // written whole is better made the plain way.
    static Raster sparse(int width, int height, int depth);

    // A white image of the given size at 24 bits per pixel: what an image created
    // blank looks like.
    static Raster blank(int width, int height);

    // An image whose bytes are left unset, for readers that write every byte of every
    // row themselves (padding included).
    static Raster unfilled(int width, int height, int depth);

    // A 24-bit image over pixels kept by someone else (a decoder's buffer), rows
    // top-down rowStride(width, 24) bytes apart; `owner` keeps the buffer alive and is
    // released with the last image that shares it. The padding must be zero.
    static Raster adopt(int width, int height, std::shared_ptr<std::uint8_t> bits);

    // A 24-bit image over pixels that may not be written and that outlive the image and
    // every copy of it (a picture built into the program), rows top-down
    // rowStride(width, 24) bytes apart with zero padding. Nothing is copied until the
    // first write, which gives the image pixels of its own.
    static Raster borrow(int width, int height, const std::uint8_t* bits);

    bool empty() const noexcept { return width_ <= 0 || height_ <= 0; }
    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }
    int depth() const noexcept { return depth_; }
    std::size_t stride() const noexcept { return stride_; }

    bool contains(int x, int y) const noexcept {
        return unsigned(x) < unsigned(width_) && unsigned(y) < unsigned(height_);
    }

    // The colour at (x, y); kInvalidColor outside the image.
    Color pixel(int x, int y) const noexcept {
        if (!contains(x, y)) {
            return kInvalidColor;
        }
        if (depth_ == 24) {
            const std::uint8_t* p = row(y) + std::size_t(x) * 3;
            return Color(p[2]) | Color(p[1]) << 8 | Color(p[0]) << 16;
        }
        if (depth_ == 8) {
            const std::size_t index = row(y)[x];
            return index < palette_.size() ? (palette_[index] & 0xFFFFFFu) : kBlack;
        }
        return slowPixel(x, y);
    }

    // Stores the colour at (x, y) as near as the depth allows: the nearest palette
    // entry for paletted images, channel truncation for 16 bits, exact for 24 and 32.
    // kInvalidColor stores black. A write outside the image changes nothing.
    void setPixel(int x, int y, Color c) {
        if (!contains(x, y)) {
            return;
        }
        if (c == kInvalidColor) {
            c = kBlack;
        }
        if (depth_ == 24) {
            std::uint8_t* p = row(y) + std::size_t(x) * 3;
            p[0] = std::uint8_t(c >> 16);
            p[1] = std::uint8_t(c >> 8);
            p[2] = std::uint8_t(c);
            return;
        }
        slowSetPixel(x, y, c);
    }

    // Raw access to the packed rows (top-down). The non-const forms are for writing.
    std::uint8_t* row(int y) { return bits() + std::size_t(y) * stride_; }
    const std::uint8_t* row(int y) const noexcept { return bits_.get() + std::size_t(y) * stride_; }
    std::uint8_t* bits() {
        if (shared()) {
            detach();
        }
        return bits_.get();
    }
    const std::uint8_t* bits() const noexcept { return bits_.get(); }
    std::size_t byteSize() const noexcept { return size_; }

    // Whether both images hold the very same pixel bytes, shared (not a copy of them).
    bool sharesPixelsWith(const Raster& other) const noexcept {
        return bits_ != nullptr && bits_ == other.bits_;
    }

    // Palette of a paletted image (at most 2^depth entries are used; may be shorter).
    // An index beyond the palette reads as black.
    const std::vector<Color>& palette() const noexcept { return palette_; }
    void setPalette(std::vector<Color> palette);

    HeaderKind header() const noexcept { return header_; }
    void setHeader(HeaderKind kind) noexcept { header_ = kind; }

    // Masks read from the file (BI_BITFIELDS or a V4/V5 header); hasMasks() is false
    // when the file gave none and the default layout of the depth applies.
    bool hasMasks() const noexcept { return hasMasks_; }
    const ChannelMasks& masks() const noexcept { return masks_; }
    void setMasks(const ChannelMasks& masks);

    // The masks that pixel access uses: the file's, or the depth's default.
    const ChannelMasks& effectiveMasks() const noexcept { return effective_; }

    // The same size, depth, palette, masks, header and pixels.
    friend bool operator==(const Raster& a, const Raster& b);

  private:
    friend void fillRect(Raster&, int, int, int, int, Color);
    friend void copyRect(Raster&, int, int, const Raster&, int, int, int, int);
    friend Raster firstRows(const Raster&, int);

    // Whether other images share the pixels.
    bool shared() const noexcept {
        return bits_ != nullptr && (readOnly_ || bits_.use_count() > 1);
    }
    // Gives the image pixels of its own, a copy of those it shares.
    void detach();
    // Allocates `bytes` bytes of pixels, unset.
    void allocate(std::size_t bytes);

    // The value a colour is kept as at this depth: a palette index, a packed 16- or
    // 32-bit value, or for 24 bits the colour itself.
    std::uint32_t storedValue(Color c) const noexcept;
    // Unchecked access to the stored values of pixels inside the image.
    std::uint32_t storedAt(int x, int y) const noexcept;
    void storeAt(int x, int y, std::uint32_t v);
    // Whether a stored value means the same colour in both images.
    bool sameFormat(const Raster& other) const noexcept;

    Color slowPixel(int x, int y) const noexcept;
    void slowSetPixel(int x, int y, Color c);
    std::uint32_t nearestIndex(Color c) const noexcept;
    void updateChannels() noexcept;

    struct Channel {
        std::uint32_t mask = 0;
        int shift = 0;
        int bits = 0;
        friend bool operator==(const Channel&, const Channel&) = default;
    };

    int width_ = 0;
    int height_ = 0;
    int depth_ = 24;
    std::size_t stride_ = 0;
    std::shared_ptr<std::uint8_t> bits_;  // shared between copies until written to
    bool readOnly_ = false;               // bits_ are borrowed: copied before any write
    std::size_t size_ = 0;
    std::vector<Color> palette_;
    HeaderKind header_ = HeaderKind::Info;
    bool hasMasks_ = false;
    ChannelMasks masks_;
    ChannelMasks effective_;
    Channel channels_[3];
};

// Fills columns x1 to x2 - 1 of rows y1 to y2 - 1 (right and bottom edges excluded),
// clipped at the image's edges.
void fillRect(Raster& target, int x1, int y1, int x2, int y2, Color c);

// Copies the whole source into the target with its top-left corner at (x, y),
// unscaled, colours as near as the target's depth allows. Offsets may be negative;
// only the overlap is written. An empty source draws nothing.
void draw(Raster& target, const Raster& source, int x, int y);

// Copies a width x height rectangle whose top-left corner is (sx, sy) in the source to
// (tx, ty) in the target: source pixels replace target pixels, clipped at both images'
// edges (source pixels outside the source are left out). Target and source may be the
// same image, with overlapping rectangles.
void copyRect(Raster& target, int tx, int ty, const Raster& source, int sx, int sy, int width,
              int height);

// The first `rows` rows of an image (all of them when it has fewer), of the same depth,
// palette and masks.
Raster firstRows(const Raster& image, int rows);

// Bytes per row of a width-pixel row at the given depth, padded to 4 bytes.
std::size_t rowStride(int width, int depth) noexcept;

}  // namespace plimor
