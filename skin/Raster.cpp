/*
 * Stores a rectangle of pixels as padded rows of packed bits and converts between that form and
 * Color whenever a pixel is read or written. Depths 1, 4 and 8 hold palette indices, while 16 and
 * 32 hold channel values placed by masks. The mask layout is cached in channels_, which must be
 * rebuilt after a change of masks. The pixel accessors here check no bounds, so the rectangle
 * functions clip before they touch a pixel.
 */
#include "Raster.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

namespace plimor {

namespace {

// Widens an n-bit channel value to 8 bits by bit replication, so that the largest
// value maps to 255 and 0 to 0 (5 bits: v << 3 | v >> 2).
std::uint32_t widen(std::uint32_t v, int bits) noexcept {
    if (bits <= 0) {
        return 0;
    }
    if (bits >= 8) {
        return v >> (bits - 8);
    }
    std::uint32_t out = 0;
    int filled = 0;
    // Copies of v are appended until at least 8 bits are filled, then the surplus low bits go. For
    // 5 bits and v = 16: 16, then 16 << 5 | 16 = 528 with 10 bits filled, and 528 >> 2 = 132. v
    // must fit in the given bits, or the copies would overlap.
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
    // For 10 bits and v = 0x80: two rounds give 0x8080 with 16 bits filled, and shifting right by
    // 6 leaves 0x202.
    std::uint32_t out = 0;
    int filled = 0;
    while (filled < bits) {
        out = out << 8 | v;
        filled += 8;
    }
    return out >> (filled - bits);
}

}  // namespace

// 16 bits default to five per channel with the top bit unused. Palette depths get empty masks,
// hence channels of zero width.
ChannelMasks defaultMasks(int depth) noexcept {
    if (depth == 16) {
        return {0x7C00u, 0x03E0u, 0x001Fu};
    }
    if (depth == 32 || depth == 24) {
        return {0x00FF0000u, 0x0000FF00u, 0x000000FFu};
    }
    return {};
}

std::size_t rowStride(int width, int depth) noexcept {
    if (width <= 0) {
        return 0;
    }
    // Rounds each row up to whole 32-bit units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 =
    // 3 units, so 12 bytes. Widening to size_t first keeps the product out of int range limits.
    return (std::size_t(width) * std::size_t(depth) + 31) / 32 * 4;
}

Raster::Raster(int width, int height, int depth) : depth_(depth) {
    if (width > 0 && height > 0) {
        width_ = width;
        height_ = height;
        stride_ = rowStride(width, depth);
        bits_.assign(stride_ * std::size_t(height), 0);
    }
    updateChannels();
}

Raster Raster::blank(int width, int height) {
    Raster r(width, height, 24);
    std::fill(r.bits_.begin(), r.bits_.end(), std::uint8_t(0xFF));
    return r;
}

// The stored indices stay as they are, so pixels already drawn take on the new palette's colours.
void Raster::setPalette(std::vector<Color> palette) { palette_ = std::move(palette); }

void Raster::setMasks(const ChannelMasks& masks) {
    hasMasks_ = true;
    masks_ = masks;
    updateChannels();
}

void Raster::clearMasks() {
    hasMasks_ = false;
    masks_ = {};
    updateChannels();
}

void Raster::updateChannels() noexcept {
    effective_ = hasMasks_ ? masks_ : defaultMasks(depth_);
    const std::uint32_t masks[3] = {effective_.red, effective_.green, effective_.blue};
    for (int i = 0; i < 3; ++i) {
        Channel& ch = channels_[i];
        ch.mask = masks[i];
        // An empty mask needs its own case: countr_zero(0) is 32, and shifting a 32-bit value by
        // that is undefined. Mask 0x03E0 gives shift 5 and 5 bits.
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
            // The leftmost pixel sits in the highest bit: x = 10 reads byte 1, shifted right by 5.
            index = r[x >> 3] >> (7 - (x & 7)) & 1u;
            break;
        case 4:
            index = (x & 1) ? (r[x >> 1] & 0x0Fu) : (r[x >> 1] >> 4);
            break;
        case 8:
            index = r[x];
            break;
        case 16:
        case 32: {
            std::uint32_t v;
            if (depth_ == 16) {
                // Assembling the value from bytes fixes the order as little-endian on any host and
                // needs no alignment.
                v = std::uint32_t(r[2 * x]) | std::uint32_t(r[2 * x + 1]) << 8;
            } else {
                const std::uint8_t* p = r + std::size_t(x) * 4;
                v = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                    std::uint32_t(p[3]) << 24;
            }
            std::uint32_t c[3];
            for (int i = 0; i < 3; ++i) {
                const Channel& ch = channels_[i];
                // A mask of all 32 bits cannot use the general formula, since 1 << 32 is
                // undefined.
                const std::uint32_t value =
                    ch.bits >= 32 ? v >> ch.shift
                                  : (v >> ch.shift) & ((std::uint32_t(1) << ch.bits) - 1);
                c[i] = widen(value, ch.bits);
            }
            return makeColor(int(c[0]), int(c[1]), int(c[2]));
        }
        default:
            return kBlack;
    }
    // An index past the end of the palette reads as black.
    return index < palette_.size() ? (palette_[index] & 0xFFFFFFu) : kBlack;
}

// Linear search by squared RGB distance, stopping at an exact match. On a tie the lowest index
// wins, and an empty palette gives 0.
std::uint32_t Raster::nearestIndex(Color c) const noexcept {
    std::uint32_t best = 0;
    long bestDistance = -1;
    for (std::size_t i = 0; i < palette_.size(); ++i) {
        const Color p = palette_[i];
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

void Raster::slowSetPixel(int x, int y, Color c) noexcept {
    std::uint8_t* r = row(y);
    switch (depth_) {
        case 1: {
            const std::uint8_t bit = std::uint8_t(0x80u >> (x & 7));
            if (nearestIndex(c) & 1u) {
                r[x >> 3] |= bit;
            } else {
                r[x >> 3] &= std::uint8_t(~bit);
            }
            return;
        }
        case 4: {
            const std::uint8_t index = std::uint8_t(nearestIndex(c) & 0x0Fu);
            std::uint8_t& b = r[x >> 1];
            // Two pixels share the byte, so the neighbour's half is kept; even x uses the high
            // half.
            b = (x & 1) ? std::uint8_t((b & 0xF0u) | index) : std::uint8_t((b & 0x0Fu) | index << 4);
            return;
        }
        case 8:
            r[x] = std::uint8_t(nearestIndex(c));
            return;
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
                // Red 255 under mask 0x7C00 narrows to 31 and lands as 0x7C00. Bits outside the
                // three masks are written as 0.
                v |= (narrow(in[i], ch.bits) << ch.shift) & ch.mask;
            }
            if (depth_ == 16) {
                r[2 * x] = std::uint8_t(v);
                r[2 * x + 1] = std::uint8_t(v >> 8);
            } else {
                std::uint8_t* p = r + std::size_t(x) * 4;
                p[0] = std::uint8_t(v);
                p[1] = std::uint8_t(v >> 8);
                p[2] = std::uint8_t(v >> 16);
                p[3] = std::uint8_t(v >> 24);
            }
            return;
        }
        default:
            return;
    }
}

// The right and bottom edges are exclusive, and a reversed or fully outside rectangle draws
// nothing.
void fillRect(Raster& target, int x1, int y1, int x2, int y2, Color c) noexcept {
    const int left = std::max(x1, 0);
    const int top = std::max(y1, 0);
    const int right = std::min(x2, target.width());
    const int bottom = std::min(y2, target.height());
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            target.setPixel(x, y, c);
        }
    }
}

void copyRect(Raster& target, int tx, int ty, const Raster& source, int sx, int sy, int width,
              int height) noexcept {
    // Clip the rectangle against the source, then against the target.
    int x0 = 0;
    int y0 = 0;
    int x1 = width;
    int y1 = height;
    // x0 and x1 are offsets within the rectangle, shared by both rasters, so clipping one side
    // moves the other along. With sx = -3 and tx = 2, x0 becomes 3: source column 0 goes to target
    // column 5.
    x0 = std::max({x0, -sx, -tx});
    y0 = std::max({y0, -sy, -ty});
    x1 = std::min({x1, source.width() - sx, target.width() - tx});
    y1 = std::min({y1, source.height() - sy, target.height() - ty});
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    if (source.depth() == 24 && target.depth() == 24) {
        const std::size_t bytes = std::size_t(x1 - x0) * 3;
        for (int y = y0; y < y1; ++y) {
            // memmove, because the two rows may overlap when source and target are the same
            // raster.
            std::memmove(target.row(ty + y) + std::size_t(tx + x0) * 3,
                         source.row(sy + y) + std::size_t(sx + x0) * 3, bytes);
        }
        return;
    }
    // Other depth pairs go through Color pixel by pixel, as their bytes are not interchangeable
    // even at equal depth: palettes or masks may differ.
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            target.setPixel(tx + x, ty + y, source.pixel(sx + x, sy + y));
        }
    }
}

void draw(Raster& target, const Raster& source, int x, int y) noexcept {
    copyRect(target, x, y, source, 0, 0, source.width(), source.height());
}

}  // namespace plimor
