// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "image/Raster.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace plimor {

namespace detail {

namespace {
// Keeps an image's pixels packed at the image's own depth and translates between those bytes and
// colours. Copies share one buffer, and the non-const bits() and row() call detach() to give an
// image its own pixels before a write. The constructor and setMasks() run updateChannels(), whose
// shifts and bit counts slowPixel() and storedValue() then rely on for 16 and 32 bits. The drawing
// functions clip first, take their own pixels next, and then move stored values or whole byte
// runs, converting colours only when the two formats differ.
constexpr std::size_t kHugePage = std::size_t(2) << 20;
// Below this a buffer takes ordinary memory.
constexpr std::size_t kLargeBuffer = std::size_t(4) << 20;
}  // namespace

void adviseLargeBuffer([[maybe_unused]] void* p, [[maybe_unused]] std::size_t bytes) noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    if (bytes < kLargeBuffer) {
        return;
    }
    // Only whole huge pages inside the buffer.
    const std::uintptr_t begin = (std::uintptr_t(p) + kHugePage - 1) & ~(kHugePage - 1);
    // Rounded down, while begin is rounded up: a 5 MiB buffer that starts 1 MiB past a boundary
    // gives 2 MiB to 6 MiB, so 4 MiB are advised and neighbouring memory is left alone.
    const std::uintptr_t end = (std::uintptr_t(p) + bytes) & ~(kHugePage - 1);
    // Keeps the unsigned end - begin from wrapping when no whole huge page fits, which could
    // happen if kLargeBuffer were lowered below two huge pages.
    if (end > begin) {
        (void)::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
    }
#endif
}

// Takes memory from one of two allocators, chosen by size alone, so the same byte count must later
// be given to freePixelBytes().
void* allocatePixelBytes(std::size_t bytes) {
    if (bytes >= kLargeBuffer) {
        // aligned_alloc is asked for a multiple of its alignment: 5 MiB becomes 6 MiB. The caller
        // still counts only the bytes it requested.
        const std::size_t rounded = (bytes + kHugePage - 1) & ~(kHugePage - 1);
        if (void* p = std::aligned_alloc(kHugePage, rounded)) {
            adviseLargeBuffer(p, rounded);
            return p;
        }
        // Reports failure as operator new does, so callers meet the same exception for either kind
        // of memory.
        throw std::bad_alloc();
    }
    return ::operator new(bytes);
}

// The count must be the one requested, not the rounded one, because it alone tells which allocator
// the memory came from; a mismatch would give aligned_alloc memory to operator delete or the
// reverse.
void freePixelBytes(void* p, std::size_t bytes) noexcept {
    if (bytes >= kLargeBuffer) {
        std::free(p);
    } else {
        ::operator delete(p);
    }
}

}  // namespace detail

namespace {

// Widens an n-bit channel value to 8 bits by bit replication, so that the largest
// value maps to 255 and 0 to 0 (5 bits: v << 3 | v >> 2).
std::uint32_t widen(std::uint32_t v, int bits) noexcept {
    // A channel without bits reads as 0; without this test the loop below would not end, as filled
    // would not grow.
    if (bits <= 0) {
        return 0;
    }
    // Wider channels keep their top 8 bits: a 10-bit 1023 gives 1023 >> 2 = 255.
    if (bits >= 8) {
        return v >> (bits - 8);
    }
    std::uint32_t out = 0;
    int filled = 0;
    // Appends copies of the value until 8 bits or more are filled, then drops the excess. The
    // 5-bit value 22 becomes 22 << 5 | 22 = 726 with 10 bits filled, and 726 >> 2 = 181.
    while (filled < 8) {
        out = out << bits | v;
        filled += bits;
    }
    return out >> (filled - 8);
}

// Narrows an 8-bit channel value to n bits: truncation below 8 bits, replication
// of the top bits above.
std::uint32_t narrow(std::uint32_t v, int bits) noexcept {
    if (bits <= 0) {
        return 0;
    }
    if (bits <= 8) {
        return v >> (8 - bits);
    }
    std::uint32_t out = 0;
    int filled = 0;
    // For 10 bits, 200 becomes 200 << 8 | 200 = 51400 with 16 bits filled, and 51400 >> 6 = 803.
    // Even 32 bits need just four rounds, which fit the 32-bit accumulator.
    while (filled < bits) {
        out = out << 8 | v;
        filled += 8;
    }
    return out >> (filled - bits);
}

}  // namespace

ChannelMasks defaultMasks(int depth) noexcept {
    if (depth == 16) {
        return {0x7C00u, 0x03E0u, 0x001Fu};
    }
    if (depth == 32 || depth == 24) {
        return {0x00FF0000u, 0x0000FF00u, 0x000000FFu};
    }
    // Paletted depths get zero masks, hence channels of 0 bits; their pixels are looked up in the
    // palette instead.
    return {};
}

std::size_t rowStride(int width, int depth) noexcept {
    if (width <= 0) {
        return 0;
    }
    // Rounds the row's bits up to whole 32-bit units: 5 pixels at 24 bits are 120 bits, (120 + 31)
    // / 32 = 4 units, 16 bytes. Widening to size_t first keeps the product out of int range
    // limits.
    return (std::size_t(width) * std::size_t(depth) + 31) / 32 * 4;
}

// Replaces this image's hold on its pixels with a fresh buffer. The members change only once the
// memory is obtained, so an exception leaves the image as it was. The deleter remembers the byte
// count that freePixelBytes() needs.
void Raster::allocate(std::size_t bytes) {
    std::uint8_t* p = static_cast<std::uint8_t*>(detail::allocatePixelBytes(bytes));
    // Should the shared count fail to allocate, the deleter frees the pixels.
    bits_.reset(p, [bytes](std::uint8_t* q) { detail::freePixelBytes(q, bytes); });
    size_ = bytes;
    // The new buffer belongs to the image, so a borrowed image becomes an ordinary one here.
    readOnly_ = false;
}

void Raster::detach() {
    // Holds the old pixels through allocate(), which drops this image's share of them before they
    // are copied.
    const std::shared_ptr<std::uint8_t> shared = bits_;
    allocate(size_);
    std::memcpy(bits_.get(), shared.get(), size_);
}

Raster::Raster(int width, int height, int depth) : depth_(depth) {
    if (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32) {
        depth_ = 24;
    }
    if (width > 0 && height > 0) {
        width_ = width;
        height_ = height;
        stride_ = rowStride(width, depth_);
        allocate(stride_ * std::size_t(height));
        std::memset(bits_.get(), 0, size_);
    }
    // Must follow the choice of depth, which selects the default masks. The factories below go
    // through this constructor with a 0 x 0 size and so get their channels without allocating.
    updateChannels();
}

Raster Raster::sparse(int width, int height, int depth) {
#if defined(__linux__)
    Raster r(0, 0, depth);
    if (width > 0 && height > 0) {
        r.width_ = width;
        r.height_ = height;
        r.stride_ = rowStride(width, r.depth_);
        r.size_ = r.stride_ * std::size_t(height);
        // Anonymous pages read as zero, so no memset is needed; one would touch every page and
        // undo the saving.
        void* p =
            ::mmap(nullptr, r.size_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) {
            throw std::bad_alloc();
        }
        // These pixels come from mmap, so their deleter unmaps the exact length instead of calling
        // freePixelBytes(). A later detach() moves the image to ordinary pixel memory.
        r.bits_.reset(static_cast<std::uint8_t*>(p),
                      [bytes = r.size_](std::uint8_t* q) { ::munmap(q, bytes); });
    }
    return r;
#else
    return Raster(width, height, depth);
#endif
}

Raster Raster::unfilled(int width, int height, int depth) {
    Raster r(0, 0, depth);
    if (width > 0 && height > 0) {
        r.width_ = width;
        r.height_ = height;
        r.stride_ = rowStride(width, r.depth_);
        r.allocate(r.stride_ * std::size_t(height));
    }
    return r;
}

Raster Raster::adopt(int width, int height, std::shared_ptr<std::uint8_t> bits) {
    Raster r(0, 0, 24);
    // A null buffer gives the empty image. The buffer's length is not known here: it must hold at
    // least rowStride(width, 24) * height bytes.
    if (width > 0 && height > 0 && bits) {
        r.width_ = width;
        r.height_ = height;
        r.stride_ = rowStride(width, 24);
        r.size_ = r.stride_ * std::size_t(height);
        r.bits_ = std::move(bits);
    }
    return r;
}

Raster Raster::borrow(int width, int height, const std::uint8_t* bits) {
    // The pointer owns nothing; the flag sends every write to a copy first.
    Raster r =
        adopt(width, height,
              std::shared_ptr<std::uint8_t>(const_cast<std::uint8_t*>(bits), [](std::uint8_t*) {}));
    // Makes shared() true even with a single owner, so bits() copies before handing out a writable
    // pointer. Copies of the image carry the flag with them.
    r.readOnly_ = !r.empty();
    return r;
}

bool operator==(const Raster& a, const Raster& b) {
    if (a.width_ != b.width_ || a.height_ != b.height_ || a.depth_ != b.depth_ ||
        a.stride_ != b.stride_ || a.palette_ != b.palette_ || a.header_ != b.header_ ||
        a.hasMasks_ != b.hasMasks_ || a.masks_ != b.masks_ || a.effective_ != b.effective_ ||
        a.size_ != b.size_) {
        return false;
    }
    for (int i = 0; i < 3; ++i) {
        if (a.channels_[i] != b.channels_[i]) {
            return false;
        }
    }
    // Images that share a buffer need no byte comparison. Otherwise padding is compared too, so
    // images with the same colours but different padding bytes are unequal.
    return a.bits_ == b.bits_ || a.size_ == 0 ||
           std::memcmp(a.bits_.get(), b.bits_.get(), a.size_) == 0;
}

Raster Raster::blank(int width, int height) {
    Raster r = unfilled(width, height, 24);
    // At 5 pixels wide, 15 bytes are colour and the stride is 16, leaving one padding byte.
    const std::size_t used = std::size_t(r.width_) * 3;
    for (int y = 0; y < r.height_; ++y) {
        std::memset(r.row(y), 0xFF, used);
        std::memset(r.row(y) + used, 0, r.stride_ - used);  // padding stays zero
    }
    return r;
}

// Leaves the stored indices as they are, so existing pixels take on the colours of the new
// entries.
void Raster::setPalette(std::vector<Color> palette) {
    palette_ = std::move(palette);
}

// Changes how stored pixels are read, not their bytes; the channels have to be recomputed for
// pixel access to follow the new masks.
void Raster::setMasks(const ChannelMasks& masks) {
    hasMasks_ = true;
    masks_ = masks;
    updateChannels();
}

void Raster::updateChannels() noexcept {
    effective_ = hasMasks_ ? masks_ : defaultMasks(depth_);
    const std::uint32_t masks[3] = {effective_.red, effective_.green, effective_.blue};
    for (int i = 0; i < 3; ++i) {
        Channel& ch = channels_[i];
        ch.mask = masks[i];
        // The zero test matters: countr_zero(0) is 32, and shifting a 32-bit value by that is
        // undefined. Mask 0x03E0 gives shift 5 and, from 0x1F, 5 bits.
        ch.shift = masks[i] ? std::countr_zero(masks[i]) : 0;
        // Only the contiguous run from the lowest set bit counts.
        ch.bits = masks[i] ? std::countr_one(masks[i] >> ch.shift) : 0;
    }
}

Color Raster::slowPixel(int x, int y) const noexcept {
    const std::uint8_t* r = row(y);
    std::uint32_t index = 0;
    switch (depth_) {
        case 1:
            // The leftmost pixel sits in the highest bit: x = 10 is in byte 1, shifted down by 7 -
            // 2 = 5.
            index = r[x >> 3] >> (7 - (x & 7)) & 1u;
            break;
        case 4:
            // Two pixels share a byte, the even column in the high half.
            index = (x & 1) ? (r[x >> 1] & 0x0Fu) : (r[x >> 1] >> 4);
            break;
        case 8:
            index = r[x];
            break;
        case 16:
        case 32: {
            std::uint32_t v;
            if (depth_ == 16) {
                v = std::uint32_t(r[2 * x]) | std::uint32_t(r[2 * x + 1]) << 8;
            } else {
                const std::uint8_t* p = r + std::size_t(x) * 4;
                v = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                    std::uint32_t(p[3]) << 24;
            }
            std::uint32_t c[3];
            for (int i = 0; i < 3; ++i) {
                const Channel& ch = channels_[i];
                // A 32-bit channel is handled apart because 1 << 32 is undefined. With 5-5-5
                // masks, 0x5800 >> 10 & 31 gives red 22, which widen() turns into 181.
                const std::uint32_t value =
                    ch.bits >= 32 ? v >> ch.shift
                                  : (v >> ch.shift) & ((std::uint32_t(1) << ch.bits) - 1);
                c[i] = widen(value, ch.bits);
            }
            return makeColor(int(c[0]), int(c[1]), int(c[2]));
        }
        // 24-bit pixels are read directly in pixel() and do not reach this switch.
        default:
            return kBlack;
    }
    return index < palette_.size() ? (palette_[index] & 0xFFFFFFu) : kBlack;
}

// Searches by squared distance over the three channels. An exact match ends the search, ties go to
// the lowest index, and an empty palette gives 0. For grey 100 with a palette of black and white,
// the distances are 30000 and 72075, so black wins.
std::uint32_t Raster::nearestIndex(Color c) const noexcept {
    // Only the entries an index of this depth can reach.
    const std::size_t count = std::min(palette_.size(), std::size_t(1) << depth_);
    std::uint32_t best = 0;
    long bestDistance = -1;
    for (std::size_t i = 0; i < count; ++i) {
        const Color p = palette_[i] & 0xFFFFFFu;
        if (p == c) {
            return std::uint32_t(i);
        }
        const long dr = redOf(p) - redOf(c);
        const long dg = greenOf(p) - greenOf(c);
        const long db = blueOf(p) - blueOf(c);
        const long d = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = std::uint32_t(i);
        }
    }
    return best;
}

std::uint32_t Raster::storedValue(Color c) const noexcept {
    // Tested before the mask below, so the comparison sees the whole value.
    if (c == kInvalidColor) {
        c = kBlack;
    }
    c &= 0xFFFFFFu;
    switch (depth_) {
        case 1:
        case 4:
        case 8:
            return nearestIndex(c);
        case 16:
        case 32: {
            const std::uint32_t in[3] = {std::uint32_t(redOf(c)), std::uint32_t(greenOf(c)),
                                         std::uint32_t(blueOf(c))};
            std::uint32_t v = 0;
            for (int i = 0; i < 3; ++i) {
                const Channel& ch = channels_[i];
                if (ch.bits == 0) {
                    continue;
                }
                // With 5-5-5 masks, the colour 200, 100, 50 narrows to 25, 12 and 6 and packs to
                // 0x6586. Bits outside the three masks stay zero.
                v |= (narrow(in[i], ch.bits) << ch.shift) & ch.mask;
            }
            // Masks set on a 16-bit image may reach above bit 15, where nothing can be stored.
            return depth_ == 16 ? v & 0xFFFFu : v;
        }
        default:
            return c;
    }
}

// Returns the raw value without consulting palette or masks, so storeAt() can write it unchanged
// to an image of the same format.
std::uint32_t Raster::storedAt(int x, int y) const noexcept {
    const std::uint8_t* r = row(y);
    switch (depth_) {
        case 1:
            return r[x >> 3] >> (7 - (x & 7)) & 1u;
        case 4:
            return (x & 1) ? (r[x >> 1] & 0x0Fu) : (r[x >> 1] >> 4);
        case 8:
            return r[x];
        case 16:
            return std::uint32_t(r[2 * x]) | std::uint32_t(r[2 * x + 1]) << 8;
        // The byte order is the reverse of the 16- and 32-bit cases: byte 0 holds bits 16 to 23,
        // as in pixel() and storeAt().
        case 24: {
            const std::uint8_t* p = r + std::size_t(x) * 3;
            return std::uint32_t(p[2]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[0]) << 16;
        }
        default: {
            const std::uint8_t* p = r + std::size_t(x) * 4;
            return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                   std::uint32_t(p[3]) << 24;
        }
    }
}

// Expects coordinates inside the image and a value from storedValue() or storedAt(). The non-const
// row() detaches shared pixels first.
void Raster::storeAt(int x, int y, std::uint32_t v) {
    std::uint8_t* r = row(y);
    switch (depth_) {
        case 1: {
            const std::uint8_t bit = std::uint8_t(0x80u >> (x & 7));
            if (v & 1u) {
                r[x >> 3] |= bit;
            } else {
                r[x >> 3] &= std::uint8_t(~bit);
            }
            return;
        }
        case 4: {
            std::uint8_t& b = r[x >> 1];
            v &= 0x0Fu;
            // Replaces one half and keeps the neighbour: storing 5 into 0xA7 gives 0xA5 for an odd
            // column and 0x57 for an even one.
            b = (x & 1) ? std::uint8_t((b & 0xF0u) | v) : std::uint8_t((b & 0x0Fu) | v << 4);
            return;
        }
        case 8:
            r[x] = std::uint8_t(v);
            return;
        case 16:
            r[2 * x] = std::uint8_t(v);
            r[2 * x + 1] = std::uint8_t(v >> 8);
            return;
        case 24: {
            std::uint8_t* p = r + std::size_t(x) * 3;
            p[0] = std::uint8_t(v >> 16);
            p[1] = std::uint8_t(v >> 8);
            p[2] = std::uint8_t(v);
            return;
        }
        default: {
            std::uint8_t* p = r + std::size_t(x) * 4;
            p[0] = std::uint8_t(v);
            p[1] = std::uint8_t(v >> 8);
            p[2] = std::uint8_t(v >> 16);
            p[3] = std::uint8_t(v >> 24);
            return;
        }
    }
}

bool Raster::sameFormat(const Raster& other) const noexcept {
    if (depth_ != other.depth_) {
        return false;
    }
    if (depth_ <= 8) {
        return palette_ == other.palette_;
    }
    // Compares the masks in effect, so an image whose file spelled out the default masks matches
    // one without any. 24-bit access ignores masks.
    return depth_ == 24 || effective_ == other.effective_;
}

void Raster::slowSetPixel(int x, int y, Color c) {
    storeAt(x, y, storedValue(c));
}

void fillRect(Raster& target, int x1, int y1, int x2, int y2, Color c) {
    const int left = std::max(x1, 0);
    const int top = std::max(y1, 0);
    const int right = std::min(x2, target.width());
    const int bottom = std::min(y2, target.height());
    // Returning before bits() is called means a fill that misses the image does not copy shared
    // pixels.
    if (left >= right || top >= bottom) {
        return;
    }
    (void)target.bits();  // pixels of its own before any row is taken
    // Converted once for the whole rectangle, which spares a palette search per pixel.
    const std::uint32_t v = target.storedValue(c);
    const int depth = target.depth();
    if (depth < 8) {
        for (int y = top; y < bottom; ++y) {
            for (int x = left; x < right; ++x) {
                target.storeAt(x, y, v);
            }
        }
        return;
    }
    // Byte-aligned depths: store the first pixel of the rectangle, then repeat its
    // bytes along the row and copy that row down.
    const std::size_t bpp = std::size_t(depth) / 8;
    const std::size_t bytes = std::size_t(right - left) * bpp;
    std::uint8_t* first = target.row(top) + std::size_t(left) * bpp;
    target.storeAt(left, top, v);
    if (bpp == 1) {
        std::memset(first, first[0], bytes);
    } else {
        // The filled part doubles each round: ten 24-bit pixels grow through 3, 6, 12, 24 and 30
        // bytes. Limiting n to done keeps source and destination from overlapping, as memcpy
        // requires.
        for (std::size_t done = bpp; done < bytes;) {
            const std::size_t n = std::min(done, bytes - done);
            std::memcpy(first + done, first, n);
            done += n;
        }
    }
    for (int y = top + 1; y < bottom; ++y) {
        std::memcpy(target.row(y) + std::size_t(left) * bpp, first, bytes);
    }
}

void copyRect(Raster& target, int tx, int ty, const Raster& source, int sx, int sy, int width,
              int height) {
    // Clip the rectangle against the source, then against the target (in 64 bits, so
    // that extreme offsets cannot overflow).
    const std::int64_t x0 = std::max<std::int64_t>({0, -std::int64_t(sx), -std::int64_t(tx)});
    const std::int64_t y0 = std::max<std::int64_t>({0, -std::int64_t(sy), -std::int64_t(ty)});
    // The bounds are offsets within the rectangle, valid for both images. Copying 10 columns from
    // sx = 0 to tx = -3 in a target 5 wide gives 3 to 8, landing on columns 0 to 4. A negative
    // width leaves nothing.
    const std::int64_t x1 = std::min<std::int64_t>(
        {width, std::int64_t(source.width()) - sx, std::int64_t(target.width()) - tx});
    const std::int64_t y1 = std::min<std::int64_t>(
        {height, std::int64_t(source.height()) - sy, std::int64_t(target.height()) - ty});
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    const int columns = int(x1 - x0);
    const int left = int(x0);
    (void)target.bits();  // pixels of its own before any row is taken
    // Within one image, walk against the direction of the move so that no source
    // pixel is overwritten before it is read.
    const bool self = &target == &source;
    // Moving down starts at the bottom row. Separate images that shared pixels no longer do after
    // bits() above, so only the same object can overlap itself.
    const bool upward = self && ty > sy;
    // Column order matters only within one row, and only for the packed depths below; memmove
    // handles overlap for the others.
    const bool backward = self && ty == sy && tx > sx;
    const int firstRow = int(upward ? y1 - 1 : y0);
    const int rowStep = upward ? -1 : 1;
    const int rows = int(y1 - y0);

    if (target.sameFormat(source)) {
        const int depth = source.depth();
        if (depth >= 8) {
            const std::size_t bpp = std::size_t(depth) / 8;
            const std::size_t bytes = std::size_t(columns) * bpp;
            for (int i = 0, y = firstRow; i < rows; ++i, y += rowStep) {
                std::memmove(target.row(ty + y) + std::size_t(tx + left) * bpp,
                             source.row(sy + y) + std::size_t(sx + left) * bpp, bytes);
            }
            return;
        }
        // Packed pixels go one at a time, since source and target columns may sit at different bit
        // positions within their bytes.
        for (int i = 0, y = firstRow; i < rows; ++i, y += rowStep) {
            for (int j = 0; j < columns; ++j) {
                const int x = backward ? left + columns - 1 - j : left + j;
                target.storeAt(tx + x, ty + y, source.storedAt(sx + x, sy + y));
            }
        }
        return;
    }

    // Different formats (so different images): convert each colour, remembering the
    // last conversion since neighbouring pixels mostly share their colour.
    Color lastColour = kInvalidColor;
    // Matches the starting lastColour, because storedValue() turns kInvalidColor into black.
    std::uint32_t lastValue = target.storedValue(kBlack);
    for (int y = int(y0); y < int(y1); ++y) {
        for (int x = left; x < left + columns; ++x) {
            const Color c = source.pixel(sx + x, sy + y);
            if (c != lastColour) {
                lastColour = c;
                lastValue = target.storedValue(c);
            }
            target.storeAt(tx + x, ty + y, lastValue);
        }
    }
}

Raster firstRows(const Raster& image, int rows) {
    // This copy shares its pixels with the original, so nothing is duplicated.
    if (rows >= image.height()) {
        return image;
    }
    Raster top = image;  // its format; the pixels are replaced below
    top.height_ = std::max(rows, 0);
    // No rows means no width either, giving the same 0 x 0 shape as other empty images.
    top.width_ = top.height_ > 0 ? image.width_ : 0;
    top.bits_.reset();
    top.size_ = 0;
    if (top.height_ > 0) {
        top.allocate(top.stride_ * std::size_t(top.height_));
        // Rows are stored top-down with an unchanged stride, so the wanted ones are simply the
        // start of the buffer.
        std::memcpy(top.bits_.get(), image.bits_.get(), top.size_);
    } else {
        top.stride_ = 0;
    }
    return top;
}

void draw(Raster& target, const Raster& source, int x, int y) {
    copyRect(target, x, y, source, 0, 0, source.width(), source.height());
}

}  // namespace plimor
