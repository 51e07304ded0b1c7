// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The BMP reader: the headers checked, the colour table, uncompressed rows and
// run-length data with its limits.
#include "image/Bmp.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "image/BmpFormat.h"
#include "image/Error.h"
#include "image/FileIO.h"
#include "image/Work.h"

namespace plimor {

namespace {

using namespace bmpformat;

// Limits that keep a damaged or hostile file from making the reader allocate far more
// than the file could describe. Uncompressed pixel data must be present in the file,
// so its size bounds the image; run-length data can describe many pixels in few bytes,
// so it gets a ratio as well. A 2-byte run paints at most 255 pixels, so a stream that
// paints every pixel needs at least one byte per 127.5 pixels: a file claiming more
// pixels than 128 per byte of its stream must leave most of them to skips, which only a
// crafted file does at that scale. Small images (up to 1024 x 1024) are always allowed,
// whatever their stream: everything a skin holds is far smaller.
constexpr std::int64_t kMaxSide = 1 << 16;        // pixels per side
constexpr std::int64_t kRleFreePixels = 1 << 20;  // always allowed for RLE images
constexpr std::int64_t kRlePixelsPerByte = 128;   // beyond that, per stream byte
static_assert(std::uint64_t(kMaxPicturePixels) * 4 + (1u << 20) <= kMaxInputFileBytes,
              "the largest bitmap file must be readable whole");

[[noreturn]] void fail(const std::string& what) {
    throw Error("Cannot read bitmap: " + what);
}

std::uint16_t u16(const std::uint8_t* p) noexcept {
    return std::uint16_t(p[0] | p[1] << 8);
}
std::uint32_t u32(const std::uint8_t* p) noexcept {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::int32_t s32(const std::uint8_t* p) noexcept {
    return std::int32_t(u32(p));
}

// What the headers say, once checked.
struct Layout {
    std::uint32_t headerSize = 0;
    std::int64_t width = 0;
    std::int64_t height = 0;  // always positive here
    bool topDown = false;
    int depth = 0;
    std::uint32_t compression = kRgb;
    bool hasMasks = false;
    ChannelMasks masks;
    std::size_t paletteOffset = 0;  // where the colour table starts
    std::size_t paletteEntrySize = 4;
    std::size_t paletteCount = 0;  // entries to read
    std::size_t pixelOffset = 0;
};

// The headers and the colour table lie in the file's first bytes; this many hold them all
// (14 + 124 + 16 + 256 * 4 and room to spare).
constexpr std::size_t kHeadBytes = 2048;

// `head` holds the file's first min(size, kHeadBytes) bytes; `size` is the whole file's.
Layout readLayout(std::span<const std::uint8_t> head, std::uint64_t fileSize) {
    const std::uint8_t* d = head.data();
    // Everything the headers and the table can reach lies in the head; beyond it only the
    // pixel data, which the size alone is checked against.
    const std::size_t size = std::size_t(std::min<std::uint64_t>(fileSize, kMaxInputFileBytes));
    Layout l;
    const std::uint32_t offBits = u32(d + 10);
    if (size < kFileHeaderSize + 4) {
        fail("the file ends inside the information header");
    }
    l.headerSize = u32(d + 14);
    const std::uint32_t hs = l.headerSize;
    const bool known = hs == 12 || hs == 16 || hs == 40 || hs == 52 || hs == 56 || hs == 64 ||
                       hs == 108 || hs == 124;
    if (!known) {
        fail("unsupported information header size of " + std::to_string(hs) + " bytes");
    }
    if (size < kFileHeaderSize + hs) {
        fail("the file ends inside the information header");
    }
    const std::uint8_t* h = d + kFileHeaderSize;
    int planes = 0;
    if (hs == kCoreHeaderSize) {
        l.width = u16(h + 4);
        l.height = u16(h + 6);
        planes = u16(h + 8);
        l.depth = u16(h + 10);
        l.paletteEntrySize = 3;
    } else {
        l.width = s32(h + 4);
        const std::int32_t height = s32(h + 8);
        l.topDown = height < 0;
        l.height = l.topDown ? -std::int64_t(height) : std::int64_t(height);
        planes = u16(h + 12);
        l.depth = u16(h + 14);
        if (hs >= 20) {
            l.compression = u32(h + 16);
        }
    }
    const bool os2v2 = hs == 16 || hs == 64;
    if (planes != 1) {
        fail("the number of colour planes is " + std::to_string(planes) + ", not 1");
    }
    if (l.width <= 0 || l.height <= 0) {
        fail("invalid image size " + sizeText(l.width, l.topDown ? -l.height : l.height));
    }
    if (l.width > kMaxSide || l.height > kMaxSide || l.width * l.height > kMaxPicturePixels) {
        fail("the image size " + sizeText(l.width, l.height) + " is too large");
    }

    // Compression and depth.
    switch (l.compression) {
        case kRgb:
            if (l.depth != 1 && l.depth != 4 && l.depth != 8 && l.depth != 16 && l.depth != 24 &&
                l.depth != 32) {
                fail("unsupported depth of " + std::to_string(l.depth) + " bits per pixel");
            }
            break;
        case kRle8:
            if (l.depth != 8) {
                fail("8-bit run-length compression with " + std::to_string(l.depth) +
                     " bits per pixel");
            }
            break;
        case kRle4:
            if (l.depth != 4) {
                fail("4-bit run-length compression with " + std::to_string(l.depth) +
                     " bits per pixel");
            }
            break;
        case kBitFields:
            if (os2v2) {
                fail("OS/2 Huffman compression is not supported");
            }
            [[fallthrough]];
        case kAlphaBitFields:
            if (l.depth != 16 && l.depth != 32) {
                fail("colour masks with " + std::to_string(l.depth) + " bits per pixel");
            }
            l.hasMasks = true;
            break;
        case kJpeg:
            fail(os2v2 ? "OS/2 24-bit run-length compression is not supported"
                       : "embedded JPEG images are not supported");
        case kPng:
            fail("embedded PNG images are not supported");
        default:
            fail("unknown compression method " + std::to_string(l.compression));
    }
    if ((l.compression == kRle8 || l.compression == kRle4) && l.topDown) {
        fail("a run-length compressed image cannot be stored top-down");
    }

    // Colour masks: inside headers of 52 bytes or more, after a 40-byte one.
    std::size_t afterHeader = kFileHeaderSize + hs;
    if (l.hasMasks) {
        const std::size_t count = l.compression == kAlphaBitFields ? 4 : 3;
        const std::uint8_t* m = nullptr;
        if (hs >= 52) {
            m = h + 40;
        } else {
            if (size < afterHeader + 4 * count) {
                fail("the file ends inside the colour masks");
            }
            m = d + afterHeader;
            afterHeader += 4 * count;
        }
        l.masks = {u32(m), u32(m + 4), u32(m + 8)};
    }

    // Colour table: only paletted images use one; others skip it through bfOffBits.
    l.paletteOffset = afterHeader;
    if (l.depth <= 8) {
        const std::size_t full = std::size_t(1) << l.depth;
        std::size_t claimed = full;
        if (hs >= 36) {
            const std::uint32_t used = u32(h + 32);
            if (used != 0) {
                claimed = std::min<std::size_t>(used, full);
            }
        }
        // The table cannot reach past the pixel data or the end of the file; a shorter
        // one than claimed is what some writers produce.
        std::size_t end = size;
        if (offBits >= afterHeader && offBits < size) {
            end = offBits;
        }
        const std::size_t room = end > afterHeader ? (end - afterHeader) / l.paletteEntrySize : 0;
        l.paletteCount = std::min(claimed, room);
    }

    // Pixel data: at bfOffBits when that is sensible, else straight after the table.
    if (offBits >= afterHeader && offBits <= size) {
        l.pixelOffset = offBits;
    } else {
        l.pixelOffset = afterHeader + l.paletteCount * l.paletteEntrySize;
    }
    return l;
}

std::vector<Color> readPalette(std::span<const std::uint8_t> file, const Layout& l) {
    std::vector<Color> palette(l.paletteCount);
    const std::uint8_t* p = file.data() + l.paletteOffset;
    for (std::size_t i = 0; i < l.paletteCount; ++i, p += l.paletteEntrySize) {
        palette[i] = makeColor(p[2], p[1], p[0]);
    }
    return palette;
}

Raster readUncompressed(const ByteSource& source, std::span<const std::uint8_t> head,
                        const Layout& l, const WorkMonitor& monitor) {
    const int width = int(l.width);
    const int height = int(l.height);
    const std::size_t stride = rowStride(width, l.depth);
    const std::size_t used = (std::size_t(width) * std::size_t(l.depth) + 7) / 8;
    // The last row may lack its padding.
    const std::uint64_t available = source.size() - l.pixelOffset;
    if (stride * std::size_t(height - 1) + used > available) {
        fail("the pixel data is cut short (" + std::to_string(available) + " of " +
             std::to_string(stride * std::size_t(height)) + " bytes present)");
    }
    Raster image = Raster::unfilled(width, height, l.depth);
    const RowProgress progress(monitor, height);
    const std::span<const std::uint8_t> all = source.contiguous();
    // A file is read a stretch of rows at a time.
    std::vector<std::uint8_t> buffer;
    int buffered = 0;  // rows in the buffer
    int first = 0;     // the file's row the buffer starts with
    const int rowsAtOnce = int(std::clamp<std::size_t>((std::size_t(1) << 20) / stride, 1, 4096));
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* from = nullptr;
        if (!all.empty()) {
            from = all.data() + l.pixelOffset + stride * std::size_t(y);
        } else {
            if (y >= first + buffered) {
                first = y;
                buffered = std::min(rowsAtOnce, height - y);
                buffer.resize(stride * std::size_t(buffered));
                const std::size_t wanted = stride * std::size_t(buffered - 1) + used;
                if (source.readAt(l.pixelOffset + stride * std::size_t(y),
                                  std::span(buffer.data(), wanted)) < wanted) {
                    fail("the pixel data is cut short");
                }
            }
            from = buffer.data() + stride * std::size_t(y - first);
        }
        std::uint8_t* target = image.row(l.topDown ? y : height - 1 - y);
        std::memcpy(target, from, used);
        std::memset(target + used, 0, stride - used);
        progress.row(y);
    }
    if (l.depth <= 8) {
        image.setPalette(readPalette(head, l));
    }
    if (l.hasMasks) {
        image.setMasks(l.masks);
    }
    image.setHeader(l.headerSize == kCoreHeaderSize ? HeaderKind::Core : HeaderKind::Info);
    return image;
}

// Writes the 3-byte pixels of a run-length image, which starts unset: every byte the
// stream does not set is cleared as the position moves past it, so that skipped pixels
// are black.
class RleCanvas {
  public:
    explicit RleCanvas(Raster& image)
        : bits_(image.bits()),
          stride_(image.stride()),
          width_(image.width()),
          height_(image.height()) {}

    int x() const noexcept { return x_; }
    int y() const noexcept { return y_; }
    bool done() const noexcept { return y_ >= height_; }
    int room() const noexcept { return width_ - x_; }
    std::uint8_t* at() noexcept { return row_ + std::size_t(x_) * 3; }
    // Bytes from the position to the end of the row, its padding included: what a write
    // may reach past the pixels it sets, since the rest of the row is set or cleared later.
    std::size_t roomBytes() const noexcept { return stride_ - std::size_t(x_) * 3; }
    void advance(int n) noexcept { x_ += n; }

    // Clears to (x, y), with y counted from the bottom row; never moves back.
    void moveTo(int x, int y) noexcept {
        while (y_ < y && y_ < height_) {
            clearRestOfRow();
            x_ = 0;
            if (++y_ < height_) {
                row_ = rowAt(y_);
            }
        }
        if (y_ < height_ && x > x_) {
            const int to = std::min(x, width_);
            std::memset(at(), 0, std::size_t(to - x_) * 3);
            x_ = to;
        }
    }
    void finish() noexcept { moveTo(0, height_); }

  private:
    void clearRestOfRow() noexcept { std::memset(at(), 0, roomBytes()); }
    // Row y counted from the bottom.
    std::uint8_t* rowAt(int y) const noexcept {
        return bits_ + stride_ * std::size_t(height_ - 1 - y);
    }

    std::uint8_t* bits_;
    std::size_t stride_;
    int width_;
    int height_;
    int x_ = 0;
    int y_ = 0;
    std::uint8_t* row_ = height_ > 0 ? rowAt(0) : nullptr;
};

// Each colour as sixteen pixels in a row (48 bytes), and as one pixel in four bytes (the
// fourth overwritten by the next pixel), ready to be stored whole.
struct RlePatterns {
    std::uint8_t runs[256][48];
    std::uint8_t pixels[256][4];

    explicit RlePatterns(const std::uint8_t (&colours)[256][3]) noexcept {
        for (std::size_t i = 0; i < 256; ++i) {
            for (std::size_t k = 0; k < 16; ++k) {
                std::memcpy(runs[i] + 3 * k, colours[i], 3);
            }
            std::memcpy(pixels[i], colours[i], 3);
            pixels[i][3] = 0;
        }
    }
};

// Fills n pixels with one colour. Where the row has room, whole patterns of sixteen pixels
// are stored, reaching past the run into bytes that are set or cleared later.
void fillRun(std::uint8_t* out, const std::uint8_t* pattern, int n, std::size_t room) noexcept {
    const std::size_t bytes = std::size_t(n) * 3;
    std::size_t i = 0;
    if (bytes + 47 <= room) {
        for (; i < bytes; i += 48) {
            std::memcpy(out + i, pattern, 48);
        }
        return;
    }
    for (; i + 48 <= bytes; i += 48) {
        std::memcpy(out + i, pattern, 48);
    }
    std::memcpy(out + i, pattern, bytes - i);
}

// Run-length data is decoded to 24 bits per pixel. Pixels the stream skips (by a
// delta, an early end of line or an early end of the bitmap) are black, as are indices
// beyond the colour table. Runs that reach past the right edge are clipped; data that
// reaches past the top row ends the image, and so does the end of the data.
Raster readRle(std::span<const std::uint8_t> head, std::span<const std::uint8_t> stream,
               const Layout& l) {
    const std::size_t available = stream.size();
    const std::int64_t pixels = l.width * l.height;
    if (pixels > kRleFreePixels && pixels > std::int64_t(available) * kRlePixelsPerByte) {
        fail("the compressed data (" + std::to_string(available) +
             " bytes) is far too short for a " + sizeText(l.width, l.height) + " image");
    }
    const bool four = l.compression == kRle4;

    // Colour table as ready-made 3-byte pixels; entries beyond it stay black.
    std::uint8_t colours[256][3] = {};
    const std::vector<Color> palette = readPalette(head, l);
    for (std::size_t i = 0; i < palette.size() && i < 256; ++i) {
        colours[i][0] = std::uint8_t(blueOf(palette[i]));
        colours[i][1] = std::uint8_t(greenOf(palette[i]));
        colours[i][2] = std::uint8_t(redOf(palette[i]));
    }

    const RlePatterns patterns(colours);
    Raster image = Raster::unfilled(int(l.width), int(l.height), 24);
    RleCanvas canvas(image);
    const std::uint8_t* p = stream.data();
    const std::uint8_t* const end = p + available;
    while (end - p >= 2 && !canvas.done()) {
        const unsigned count = p[0];
        const unsigned value = p[1];
        p += 2;
        if (count > 0) {
            const int n = std::min(int(count), canvas.room());
            if (four) {
                std::uint8_t* out = canvas.at();
                const std::uint8_t* pair[2] = {colours[value >> 4], colours[value & 0x0Fu]};
                for (int i = 0; i < n; ++i, out += 3) {
                    std::memcpy(out, pair[i & 1], 3);
                }
            } else {
                fillRun(canvas.at(), patterns.runs[value], n, canvas.roomBytes());
            }
            canvas.advance(n);
            continue;
        }
        if (value == 0) {  // end of line
            canvas.moveTo(0, canvas.y() + 1);
        } else if (value == 1) {  // end of bitmap
            break;
        } else if (value == 2) {  // delta: right and up
            if (end - p < 2) {
                break;
            }
            const int dx = p[0];
            const int dy = p[1];
            p += 2;
            canvas.moveTo(canvas.x() + dx, canvas.y() + dy);
        } else {  // absolute run of `value` indices, padded to a 16-bit boundary
            const std::size_t bytes = four ? (value + 1) / 2 : value;
            const std::size_t padded = (bytes + 1) & ~std::size_t(1);
            const std::size_t present = std::min<std::size_t>(bytes, std::size_t(end - p));
            const std::size_t indices = four ? std::min<std::size_t>(value, present * 2) : present;
            const int n = int(std::min<std::size_t>(indices, std::size_t(canvas.room())));
            std::uint8_t* out = canvas.at();
            if (four) {
                for (int i = 0; i < n; ++i, out += 3) {
                    const unsigned b = p[i / 2];
                    std::memcpy(out, colours[i & 1 ? b & 0x0Fu : b >> 4], 3);
                }
            } else {
                // Four bytes a pixel where the row has room for the last one's fourth.
                const int whole = std::size_t(n) * 3 + 1 <= canvas.roomBytes() ? n : n - 1;
                int i = 0;
                for (; i < whole; ++i, out += 3) {
                    std::memcpy(out, patterns.pixels[p[i]], 4);
                }
                for (; i < n; ++i, out += 3) {
                    std::memcpy(out, colours[p[i]], 3);
                }
            }
            canvas.advance(n);
            p += std::min<std::size_t>(padded, std::size_t(end - p));
        }
    }
    canvas.finish();
    return image;
}

}  // namespace

Raster decodeBmp(std::span<const std::uint8_t> bytes) {
    return decodeBmp(MemorySource(bytes));
}

Raster decodeBmp(const ByteSource& source, const WorkMonitor& monitor) {
    const std::uint64_t size = source.size();
    if (size == 0) {
        return {};
    }
    if (size < kFileHeaderSize) {
        throw Error("Stream read error");
    }
    std::span<const std::uint8_t> head = source.contiguous();
    std::vector<std::uint8_t> headBytes;
    if (head.empty()) {
        headBytes.resize(std::size_t(std::min<std::uint64_t>(size, kHeadBytes)));
        headBytes.resize(source.readAt(0, headBytes));
        if (headBytes.size() < kFileHeaderSize) {
            throw Error("Stream read error");
        }
        head = headBytes;
    } else {
        head = head.first(std::size_t(std::min<std::uint64_t>(size, kHeadBytes)));
    }
    if (head[0] != 'B' || head[1] != 'M') {
        throw Error("Bitmap image is not valid");
    }
    const Layout l = readLayout(head, size);
    if (l.compression == kRle8 || l.compression == kRle4) {
        if (const std::span<const std::uint8_t> all = source.contiguous(); !all.empty()) {
            return readRle(head, all.subspan(l.pixelOffset), l);
        }
        const std::vector<std::uint8_t> stream = readRest(source, l.pixelOffset);
        monitor.check();
        return readRle(head, stream, l);
    }
    return readUncompressed(source, head, l, monitor);
}

Raster decodeBmpInPlace(std::span<const std::uint8_t> bytes) {
    if (bytes.size() >= kFileHeaderSize && bytes[0] == 'B' && bytes[1] == 'M') {
        const Layout l = readLayout(bytes.first(std::min(bytes.size(), kHeadBytes)), bytes.size());
        const int width = int(l.width);
        const int height = int(l.height);
        const std::size_t stride = rowStride(width, 24);
        const std::size_t used = std::size_t(width) * 3;
        const bool kept = l.compression == kRgb && l.depth == 24 && l.topDown && !l.hasMasks &&
                          l.headerSize != kCoreHeaderSize &&
                          bytes.size() - l.pixelOffset >= stride * std::size_t(height);
        const std::uint8_t* const pixels = bytes.data() + l.pixelOffset;
        const auto paddingIsZero = [&] {
            for (int y = 0; y < height; ++y) {
                const std::uint8_t* padding = pixels + stride * std::size_t(y) + used;
                if (std::any_of(padding, padding + (stride - used),
                                [](std::uint8_t b) { return b != 0; })) {
                    return false;
                }
            }
            return true;
        };
        if (kept && paddingIsZero()) {
            return Raster::borrow(width, height, pixels);
        }
    }
    return decodeBmp(bytes);
}

}  // namespace plimor
