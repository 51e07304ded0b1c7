// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "image/Bmp.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "image/BmpFormat.h"
#include "image/Error.h"
#include "image/FileIO.h"
#include "image/Paths.h"

namespace plimor {

namespace {

using namespace bmpformat;

// Writes images as Windows bitmaps and guards the loading of picture files. One helper checks the
// image and builds everything before the rows; the encoders then differ only in row order and in
// whether the bytes go to a vector or to a sink. An empty head is the sign of an empty image, and
// the encoders then produce nothing. Numbers are stored low byte first, whatever the machine's own
// order.
void put16(std::uint8_t* p, std::uint32_t v) noexcept {
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
}
void put32(std::uint8_t* p, std::uint32_t v) noexcept {
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
    p[2] = std::uint8_t(v >> 16);
    p[3] = std::uint8_t(v >> 24);
}

// The headers, the colour masks and the colour table of an image's file: everything
// before its rows. Nothing for the empty image.
std::vector<std::uint8_t> bmpHead(const Raster& image) {
    if (image.empty()) {
        return {};
    }
    const int depth = image.depth();
    // Every encoder and encodedBmpSize pass through this check, so they refuse the same depths
    // with the same message.
    if (depth != 1 && depth != 4 && depth != 8 && depth != 16 && depth != 24 && depth != 32) {
        throw Error("Cannot write a bitmap of " + std::to_string(depth) + " bits per pixel");
    }
    // Masks are written only at 16 and 32 bits, where the compression field can announce them; at
    // other depths they are dropped.
    const bool masks = image.hasMasks() && (depth == 16 || depth == 32);
    // The 12-byte header holds 16-bit sizes and no compression field.
    const bool core = image.header() == HeaderKind::Core && !masks && image.width() <= 0xFFFF &&
                      image.height() <= 0xFFFF;
    const std::size_t headerSize = core ? kCoreHeaderSize : kInfoHeaderSize;
    const std::size_t maskBytes = masks ? 12 : 0;
    std::size_t paletteCount = 0;
    if (depth <= 8) {
        // A palette longer than the depth can index is cut: at 4 bits at most 16 entries are
        // written.
        paletteCount = std::min(image.palette().size(), std::size_t(1) << depth);
    }
    // Table entries are blue, green, red after the 12-byte header, and have a fourth byte after
    // the 40-byte one.
    const std::size_t entrySize = core ? 3 : 4;
    // Where the rows begin. An 8-bit image with 256 colours, a 40-byte header and no masks gives
    // 14 + 40 + 0 + 1024 = 1078.
    const std::size_t offBits = kFileHeaderSize + headerSize + maskBytes + paletteCount * entrySize;
    const std::size_t stride = image.stride();
    const std::size_t pixelBytes = stride * std::size_t(image.height());
    const std::size_t total = offBits + pixelBytes;
    // The file size field has 32 bits, so a larger total would be stored wrapped.
    if (total > std::numeric_limits<std::uint32_t>::max()) {
        throw Error("Cannot write a bitmap of " + sizeText(image.width(), image.height()) +
                    " pixels: it is too large for the file format");
    }

    // The zero fill supplies the fields not set below, such as the reserved ones, and the fourth
    // byte of each 4-byte table entry.
    std::vector<std::uint8_t> head(offBits, 0);
    std::uint8_t* d = head.data();
    d[0] = 'B';
    d[1] = 'M';
    put32(d + 2, std::uint32_t(total));
    put32(d + 10, std::uint32_t(offBits));
    std::uint8_t* h = d + kFileHeaderSize;
    put32(h, std::uint32_t(headerSize));
    if (core) {
        put16(h + 4, std::uint32_t(image.width()));
        put16(h + 6, std::uint32_t(image.height()));
        put16(h + 8, 1);
        put16(h + 10, std::uint32_t(depth));
    } else {
        put32(h + 4, std::uint32_t(image.width()));
        put32(h + 8, std::uint32_t(image.height()));
        put16(h + 12, 1);
        put16(h + 14, std::uint32_t(depth));
        put32(h + 16, masks ? kBitFields : kRgb);
        put32(h + 20, std::uint32_t(pixelBytes));
        // Resolution fields stay 0; colours used: 0 means a full table.
        if (depth <= 8 && paletteCount != (std::size_t(1) << depth)) {
            put32(h + 32, std::uint32_t(paletteCount));
        }
    }
    // The masks sit between the header and the colour table, so the pointer moves past them before
    // the table is written.
    std::uint8_t* p = h + headerSize;
    if (masks) {
        put32(p, image.masks().red);
        put32(p + 4, image.masks().green);
        put32(p + 8, image.masks().blue);
        p += 12;
    }
    for (std::size_t i = 0; i < paletteCount; ++i, p += entrySize) {
        const Color c = image.palette()[i];
        p[0] = std::uint8_t(blueOf(c));
        p[1] = std::uint8_t(greenOf(c));
        p[2] = std::uint8_t(redOf(c));
    }
    return head;
}

}  // namespace

std::vector<std::uint8_t> encodeBmp(const Raster& image) {
    const std::vector<std::uint8_t> head = bmpHead(image);
    if (head.empty()) {
        return {};
    }
    // The rows are appended to the reserved output, so that no byte is written twice.
    const std::size_t stride = image.stride();
    const std::size_t total = head.size() + stride * std::size_t(image.height());
    std::vector<std::uint8_t> out;
    out.reserve(total);
    // Reserving comes first because it fixes the buffer's address; the advice is given before any
    // byte is written there.
    detail::adviseLargeBuffer(out.data(), total);
    out.insert(out.end(), head.begin(), head.end());
    for (int y = image.height() - 1; y >= 0; --y) {
        out.insert(out.end(), image.row(y), image.row(y) + stride);
    }
    return out;
}

std::vector<std::uint8_t> encodeBmpTopDown(const Raster& image) {
    std::vector<std::uint8_t> head = bmpHead(image);
    // The information header's size is its first byte (12, 40, ...).
    if (head.empty() || head[kFileHeaderSize] == kCoreHeaderSize) {
        return encodeBmp(image);
    }
    // Negating gives the two's complement pattern: a height of 116 becomes 0xFFFFFF8C.
    const std::uint32_t height = std::uint32_t(-image.height());
    for (std::size_t i = 0; i < 4; ++i) {
        // Offset 22 is the height field, 8 bytes into the header that follows the 14-byte file
        // header. For 116 the bytes are 8C FF FF FF.
        head[22 + i] = std::uint8_t(height >> (8 * i));
    }
    const std::size_t stride = image.stride();
    std::vector<std::uint8_t> out;
    out.reserve(head.size() + stride * std::size_t(image.height()));
    out.insert(out.end(), head.begin(), head.end());
    for (int y = 0; y < image.height(); ++y) {
        out.insert(out.end(), image.row(y), image.row(y) + stride);
    }
    return out;
}

void encodeBmp(const Raster& image, FileSink& out) {
    const std::vector<std::uint8_t> head = bmpHead(image);
    if (head.empty()) {
        return;
    }
    // The headers, then the rows bottom-up, straight from the image: no byte is copied.
    const std::size_t stride = image.stride();
    // Limits the list of spans, not the bytes. A 3000-row image has 3001 pieces with its head,
    // written as 1024, 1024 and 953.
    constexpr std::size_t kPieces = 1024;
    std::vector<std::span<const std::uint8_t>> pieces;
    pieces.reserve(std::min<std::size_t>(kPieces, std::size_t(image.height()) + 1));
    pieces.emplace_back(head);
    for (int y = image.height() - 1; y >= 0; --y) {
        // A span only refers to the image's row, as the first one refers to the head, so both must
        // stay unchanged until the write.
        pieces.emplace_back(image.row(y), stride);
        if (pieces.size() == kPieces) {
            out.write(pieces);
            pieces.clear();
        }
    }
    // Nothing is left when the pieces fill the last batch exactly, as with 1023 rows plus the
    // head.
    if (!pieces.empty()) {
        out.write(pieces);
    }
}

std::uint64_t encodedBmpSize(const Raster& image) {
    // Only the head is built, so asking costs no row copying, but an image that cannot be encoded
    // throws here too. The product is taken in 64 bits.
    return bmpHead(image).size() + std::uint64_t(image.stride()) * std::uint64_t(image.height());
}

Raster loadBmpFile(const std::string& path, const WorkMonitor& monitor) {
    const InputFile file(path, kMaxInputFileBytes);
    // The decoder sees a byte source without a name, so the path is tied to its errors here.
    return concerningFile(path, [&] { return decodeBmp(file, monitor); });
}

void saveBmpFile(const Raster& image, const std::string& path) {
    concerningFile(path, [&] { (void)bmpHead(image); });  // refused before anything is made
    writeFileAtomicFrom(path, [&](FileSink& sink) { encodeBmp(image, sink); });
}

void checkPictureExtension(const std::string& path) {
    const std::string extension(extensionOf(path));
    // Only the comparison uses the folded form; the last message quotes the extension as it was
    // typed.
    const std::string lower = foldCase(extension);
    if (lower == "bmp") {
        return;
    }
    if (lower == "ico" || lower == "wmf" || lower == "emf") {
        throw Error("Cannot use " + path + ": only a Windows bitmap (.bmp) can be the main picture",
                    path);
    }
    throw Error("Unknown picture file extension (." + quotedInput(extension) + "): " + path, path);
}

Raster loadPictureFile(const std::string& path) {
    // The name is judged before the file is opened, so a wrong extension is reported even when the
    // file does not exist.
    checkPictureExtension(path);
    return loadBmpFile(path);
}

}  // namespace plimor
