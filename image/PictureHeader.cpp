// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The checks a picture passes before it is decoded: its format from its signature, its
// size and depth from its header, and a walk over its structure that finds a file cut
// short, data far too short for the size claimed, or a JPEG of thousands of scans.
#include "image/PictureHeader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "image/Bmp.h"
#include "image/Error.h"

namespace plimor {

namespace {

// Turns the first bytes of a source into a format, then sends a Cursor through that format's
// walker, which returns the PictureFacts it gathered. No pixel is decoded: the walkers read
// headers, step over data and add up its length. Failures are not returned; they go through
// refuse(), which throws Error, so the code after a check can rely on it. The claimed size passes
// checkSize() before it enters further arithmetic, and the PNG, JPEG, GIF and TIFF walkers then
// hold it against the data found with checkRatio(). BMP leaves with its format alone.
constexpr std::int64_t kMaxSide = 65535;

// An empty detail leaves the reason alone, as for an empty source; otherwise the message reads
// "reason: detail".
[[noreturn]] void refuse(std::string_view reason, const std::string& detail) {
    std::string message(reason);
    if (!detail.empty()) {
        message += ": " + detail;
    }
    throw Error(message);
}

std::string formatText(PictureFormat format) {
    return std::string(pictureFormatName(format));
}

[[noreturn]] void cutShort(PictureFormat format) {
    refuse(refusal::kTruncated, "the file ends before the " + formatText(format) + " picture does");
}

[[noreturn]] void damaged(PictureFormat format, const std::string& what) {
    refuse(refusal::kDamaged, "the " + formatText(format) + " picture's " + what);
}

void checkSize(PictureFormat format, std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0) {
        damaged(format, "size of " + std::to_string(width) + " x " + std::to_string(height) +
                            " pixels is impossible");
    }
    // The sides are tested before the product so that it stays small: 65535 x 65535 is about 4.3
    // thousand million, while two unchecked 32-bit sides could multiply past the signed 64-bit
    // range.
    if (width > kMaxSide || height > kMaxSide || width * height > kMaxPicturePixels) {
        refuse(refusal::kTooLarge,
               std::to_string(width) + " x " + std::to_string(height) + " pixels, more than the " +
                   std::to_string(kMaxPicturePixels >> 20) + " megapixels the program reads");
    }
}

// Data far too short for the pixels it claims: `bytes` can hold at most `ratio` pixels
// (or bytes of pixels) each, beyond `free` of them.
void checkRatio(PictureFormat format, std::uint64_t bytes, std::uint64_t claimed,
                std::uint64_t ratio, std::uint64_t free) {
    // The division rounds down, in the picture's favour: with a ratio of 8 and nothing free, 1000
    // claimed units need 125 bytes, and so do 1007. The ratio must not be zero.
    if (claimed > free && claimed / ratio > bytes) {
        refuse(refusal::kTruncated, "the " + formatText(format) + " picture's " +
                                        std::to_string(bytes) +
                                        " bytes of data are far too few for its size");
    }
}

// Reads a source front to back through a buffer, skipping over what it need not see.
class Cursor {
  public:
    // Keeps references to the source and the monitor, so both must outlive the cursor. When
    // contiguous() gives a non-empty span, the walk reads from that and the buffer stays unused.
    Cursor(const ByteSource& source, const WorkMonitor& monitor, PictureFormat format)
        : source_(source), monitor_(monitor), format_(format), all_(source.contiguous()) {}

    std::uint64_t offset() const noexcept { return offset_; }
    std::uint64_t size() const noexcept { return source_.size(); }
    bool atEnd() const noexcept { return offset_ >= source_.size(); }

    // n bytes into out; the picture is cut short when the source ends first.
    void read(std::uint8_t* out, std::size_t n) {
        // One read may span several buffers: each turn copies what is at hand, and available()
        // refills at the new offset.
        while (n > 0) {
            const std::span<const std::uint8_t> here = available();
            if (here.empty()) {
                cutShort(format_);
            }
            const std::size_t k = std::min(n, here.size());
            std::memcpy(out, here.data(), k);
            out += k;
            n -= k;
            offset_ += k;
        }
    }
    std::uint8_t byte() {
        std::uint8_t b = 0;
        read(&b, 1);
        return b;
    }
    // Moves n bytes on; the picture is cut short when that is past the end.
    void skip(std::uint64_t n) {
        // Compares with what is left instead of adding first, so a huge n cannot wrap round. That
        // relies on offset_ being at most size().
        if (n > source_.size() - offset_) {
            cutShort(format_);
        }
        offset_ += n;
    }
    // The bytes from here that are at hand (at least one unless at the end).
    std::span<const std::uint8_t> available() {
        if (offset_ >= source_.size()) {
            return {};
        }
        if (!all_.empty()) {
            return all_.subspan(std::size_t(offset_));
        }
        // Refills when the offset has left the buffer on either side, since moveTo() can go back
        // before its start. The empty buffer of a new cursor also lands here, as 0 >= 0 + 0.
        if (offset_ < bufferStart_ || offset_ >= bufferStart_ + buffer_.size()) {
            monitor_.progress(double(offset_) / double(source_.size()));
            buffer_.resize(kBufferBytes);
            // The read may give fewer bytes than asked for, so the buffer shrinks to what came.
            buffer_.resize(source_.readAt(offset_, buffer_));
            bufferStart_ = offset_;
            if (buffer_.empty()) {
                cutShort(format_);  // the file shrank since it was opened
            }
        }
        // The span points into the buffer and holds only until the next refill, so callers must
        // finish with it before they read on.
        return std::span<const std::uint8_t>(buffer_).subspan(std::size_t(offset_ - bufferStart_));
    }
    // Has no check of its own: n must not exceed the span that available() gave, or offset_ would
    // pass the end and break the subtraction in skip().
    void advance(std::size_t n) noexcept { offset_ += n; }
    // Back (or on) to an offset already seen.
    void moveTo(std::uint64_t offset) noexcept { offset_ = offset; }
    // Any bytes at an offset, without moving.
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
        return source_.readAt(offset, out);
    }

  private:
    static constexpr std::size_t kBufferBytes = 1 << 16;
    const ByteSource& source_;
    const WorkMonitor& monitor_;
    PictureFormat format_;
    std::span<const std::uint8_t> all_;
    std::vector<std::uint8_t> buffer_;
    std::uint64_t bufferStart_ = 0;
    std::uint64_t offset_ = 0;
};

// Each byte is widened before the shift, as an int shifted by 24 could run into its sign bit. The
// bytes 00 00 03 20 give 3 * 256 + 32 = 800.
std::uint32_t be32(const std::uint8_t* p) noexcept {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
std::uint16_t be16(const std::uint8_t* p) noexcept {
    return std::uint16_t(p[0] << 8 | p[1]);
}
std::uint32_t le32(const std::uint8_t* p) noexcept {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
           std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const std::uint8_t* p) noexcept {
    return std::uint16_t(p[0] | p[1] << 8);
}

// ---- PNG: the header chunk, then every chunk up to IEND ----

PictureFacts checkPng(Cursor& in) {
    constexpr PictureFormat kFormat = PictureFormat::Png;
    in.skip(8);  // the signature
    std::uint8_t chunk[8];
    in.read(chunk, 8);
    // IHDR must come first, and its length is fixed at 13, which lets the next read use an array
    // of that size.
    if (be32(chunk) != 13 || std::memcmp(chunk + 4, "IHDR", 4) != 0) {
        damaged(kFormat, "header chunk is missing");
    }
    std::uint8_t header[13];
    in.read(header, 13);
    in.skip(4);  // its checksum
    PictureFacts facts;
    facts.format = kFormat;
    const std::uint32_t width = be32(header);
    const std::uint32_t height = be32(header + 4);
    // Runs before the casts to int below: a width of 0x80000000 is still positive here and is
    // refused as too large instead of turning negative.
    checkSize(kFormat, std::int64_t(width), std::int64_t(height));
    facts.width = int(width);
    facts.height = int(height);
    const int depth = header[8];
    const int colourType = header[9];
    facts.bitsPerSample = depth;
    // The depths each colour type allows, and its channels.
    int channels = 0;
    // Depth and colour type are judged as a pair: 4 bits pass for grey and palette but are refused
    // for RGB.
    bool depthValid = false;
    switch (colourType) {
        case 0:  // grey
            channels = 1;
            depthValid = depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
            break;
        case 2:  // RGB
            channels = 3;
            depthValid = depth == 8 || depth == 16;
            break;
        case 3:  // palette
            channels = 1;
            depthValid = depth == 1 || depth == 2 || depth == 4 || depth == 8;
            break;
        case 4:  // grey and alpha
            channels = 2;
            depthValid = depth == 8 || depth == 16;
            break;
        case 6:  // RGBA
            channels = 4;
            depthValid = depth == 8 || depth == 16;
            break;
        default:
            damaged(kFormat, "colour type " + std::to_string(colourType) + " does not exist");
    }
    if (!depthValid) {
        refuse(refusal::kUnsupportedDepth, std::to_string(depth) +
                                               " bits per sample in a PNG picture of colour type " +
                                               std::to_string(colourType));
    }
    if (header[10] != 0 || header[11] != 0 || header[12] > 1) {
        damaged(kFormat, "header names an unknown compression, filter or interlace method");
    }
    // Every chunk up to IEND; the image data's length is summed.
    std::uint64_t data = 0;
    // Ends at IEND or by a refusal: read() and skip() refuse at the end of the source, so a file
    // without IEND cannot keep the loop running.
    for (;;) {
        in.read(chunk, 8);
        const std::uint32_t length = be32(chunk);
        if (length > 0x7FFFFFFFu) {
            damaged(kFormat, "chunk length is impossible");
        }
        if (std::memcmp(chunk + 4, "IEND", 4) == 0) {
            break;
        }
        if (std::memcmp(chunk + 4, "IDAT", 4) == 0) {
            data += length;
        }
        // The 4 extra bytes are the chunk's checksum, which its length leaves out.
        in.skip(std::uint64_t(length) + 4);
    }
    if (data == 0) {
        damaged(kFormat, "image data is missing");
    }
    // Each row is a filter byte and its samples; deflate makes at most 1032 bytes of one.
    const std::uint64_t rowBytes = (std::uint64_t(width) * std::uint64_t(channels * depth) + 7) / 8;
    checkRatio(kFormat, data, (rowBytes + 1) * height, 1032, 1 << 16);
    return facts;
}

// ---- JPEG: the markers up to EOI, the scans counted, their data measured ----

struct JpegComponent {
    int id = 0;
    // The sampling factors, 1 to 4 once read. A component's width is the picture's width times h
    // over the largest h of the components; its height follows from v in the same way.
    int h = 1;
    int v = 1;
    // Set once a scan that starts at coefficient 0 names the component; without it the component
    // is left out of the block count.
    bool dcCoded = false;
};

PictureFacts checkJpeg(Cursor& in) {
    constexpr PictureFormat kFormat = PictureFormat::Jpeg;
    in.skip(2);  // SOI
    PictureFacts facts;
    facts.format = kFormat;
    bool haveFrame = false;
    bool arithmetic = false;
    std::vector<JpegComponent> components;
    std::uint64_t entropyBytes = 0;
    for (;;) {
        // A marker: 0xFF (any number of them), then its code. Stray bytes before it are
        // passed over, as decoders do.
        std::uint8_t code = in.byte();
        // These two loops need no bound, because byte() refuses at the end of the source. The
        // second also eats fill bytes, so code leaves it as something other than 0xFF.
        while (code != 0xFF) {
            code = in.byte();
        }
        while (code == 0xFF) {
            code = in.byte();
        }
        // The one way out of the outer loop besides a refusal, so a file without EOI is refused as
        // cut short.
        if (code == 0xD9) {  // EOI
            break;
        }
        if (code == 0x01 || (code >= 0xD0 && code <= 0xD7)) {
            continue;  // markers without a length
        }
        if (code == 0x00 || code == 0xD8) {
            damaged(kFormat, "markers are out of order");
        }
        std::uint8_t lengthBytes[2];
        in.read(lengthBytes, 2);
        const int length = be16(lengthBytes);
        // The length counts its own two bytes: 2 means an empty segment, and less would make the
        // subtractions below go negative.
        if (length < 2) {
            damaged(kFormat, "marker length is impossible");
        }
        // C4, C8 and CC lie in the range of the frame markers but are none: they are Huffman
        // tables, a reserved code and arithmetic conditioning.
        const bool frame =
            code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
        if (frame) {
            if (haveFrame) {
                damaged(kFormat, "frame header is given twice");
            }
            haveFrame = true;
            if (length < 8) {
                damaged(kFormat, "frame header is cut short");
            }
            std::uint8_t h[6];
            in.read(h, 6);
            const int precision = h[0];
            const int height = be16(h + 1);
            const int width = be16(h + 3);
            const int count = h[5];
            // Comes before the precision test, so that a lossless picture of 12 bits is refused
            // for its kind and not for its depth.
            if (code == 0xC3 || code == 0xC7 || code == 0xCB || code == 0xCF || code == 0xC5 ||
                code == 0xC6 || code == 0xCD || code == 0xCE) {
                refuse(refusal::kUnsupportedKind,
                       "a lossless or hierarchical JPEG picture, which the program does not read");
            }
            // Of the codes from C9 up, C9 and CA are left after the refusal above. Arithmetic
            // coding can spend less than one bit on a block, so the measure at the end does not
            // apply to it.
            arithmetic = code >= 0xC9;
            if (precision != 8) {
                refuse(refusal::kUnsupportedDepth, std::to_string(precision) +
                                                       " bits per sample in a JPEG picture (only 8 "
                                                       "are read)");
            }
            if (height == 0) {
                refuse(refusal::kUnsupportedKind,
                       "a JPEG picture whose height follows its data, which the program does not "
                       "read");
            }
            checkSize(kFormat, width, height);
            facts.width = width;
            facts.height = height;
            // Three components need a length of 8 + 3 * 3 = 17. The exact match means that the
            // loop below ends right where the segment does.
            if (count < 1 || count > 4 || length != 8 + 3 * count) {
                damaged(kFormat, "frame header lists " + std::to_string(count) + " components");
            }
            for (int i = 0; i < count; ++i) {
                std::uint8_t c[3];
                in.read(c, 3);
                JpegComponent component;
                component.id = c[0];
                // One byte holds both factors: 0x21 gives h = 2 and v = 1.
                component.h = c[1] >> 4;
                component.v = c[1] & 15;
                if (component.h < 1 || component.h > 4 || component.v < 1 || component.v > 4) {
                    damaged(kFormat, "sampling factors are impossible");
                }
                components.push_back(component);
            }
            continue;
        }
        if (code != 0xDA) {  // any other segment
            in.skip(std::uint64_t(length) - 2);
            continue;
        }
        // SOS: a scan. Its components, then its entropy-coded data up to the next marker.
        if (!haveFrame) {
            damaged(kFormat, "scan comes before the frame header");
        }
        // Counted before the scan's data is walked, so the limit also bounds the work done here.
        // Exactly kMaxJpegScans scans still pass.
        if (++facts.scans > kMaxJpegScans) {
            refuse(refusal::kTooCostly,
                   "the JPEG picture has more than " + std::to_string(kMaxJpegScans) +
                       " scans, far more than any camera or editor writes, and each one "
                       "is a pass over the whole picture");
        }
        std::vector<std::uint8_t> scan(std::size_t(length) - 2);
        in.read(scan.data(), scan.size());
        const std::size_t count = scan.empty() ? 0 : scan[0];
        // One count byte, two bytes for each component and three closing bytes: 1 + 6 + 3 = 10 for
        // three components. The exact match keeps the indexes below inside the vector.
        if (count < 1 || count > 4 || scan.size() != 1 + 2 * count + 3) {
            damaged(kFormat, "scan header is broken");
        }
        // The first closing byte, at index 7 with three components. Zero means that the scan holds
        // DC values; a progressive scan of AC values starts higher and says nothing about them.
        const int spectralStart = scan[1 + 2 * count];
        for (std::size_t i = 0; i < count; ++i) {
            for (JpegComponent& c : components) {
                if (c.id == scan[1 + 2 * i] && spectralStart == 0) {
                    c.dcCoded = true;
                }
            }
        }
        // The data ends at a marker other than a stuffed zero or a restart.
        for (;;) {
            const std::span<const std::uint8_t> here = in.available();
            if (here.empty()) {
                cutShort(kFormat);
            }
            // Jumps from one 0xFF to the next, as no other byte can begin a marker. A span without
            // one is counted whole and left behind.
            const void* ff = std::memchr(here.data(), 0xFF, here.size());
            if (ff == nullptr) {
                entropyBytes += here.size();
                in.advance(here.size());
                continue;
            }
            const std::size_t at = std::size_t(static_cast<const std::uint8_t*>(ff) - here.data());
            entropyBytes += at;
            in.advance(at);
            const std::uint64_t marker = in.offset();
            in.advance(1);
            // May refill the buffer, after which `here` must not be used. The marker's place is
            // therefore kept as an offset and not as a pointer.
            std::uint8_t next = in.byte();
            while (next == 0xFF) {
                next = in.byte();
            }
            if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) {
                // A stuffed zero or a restart keeps the scan going, and its two bytes count as
                // data, which favours the picture.
                entropyBytes += 2;
                continue;
            }
            // A marker: the loop of segments reads it from its first byte.
            in.moveTo(marker);
            break;
        }
    }
    if (!haveFrame || facts.scans == 0) {
        damaged(kFormat, "frame or scan is missing");
    }
    // A Huffman-coded scan that holds the DC values spends at least one bit on every
    // block of each of its components.
    if (!arithmetic) {
        int hMax = 1;
        int vMax = 1;
        for (const JpegComponent& c : components) {
            hMax = std::max(hMax, c.h);
            vMax = std::max(vMax, c.v);
        }
        std::uint64_t blocks = 0;
        for (const JpegComponent& c : components) {
            if (!c.dcCoded) {
                continue;
            }
            // Sizes round up, first to the component's samples, then to 8 x 8 blocks. For 800 x
            // 600 with factors 2x2, 1x1 and 1x1, the first has 100 * 75 = 7500 blocks and the
            // others, at 400 x 300, 50 * 38 = 1900 each. Those 11300 blocks need at least 11300 /
            // 8 = 1412 bytes.
            const std::uint64_t w = (std::uint64_t(facts.width) * c.h + hMax - 1) / hMax;
            const std::uint64_t h = (std::uint64_t(facts.height) * c.v + vMax - 1) / vMax;
            blocks += ((w + 7) / 8) * ((h + 7) / 8);
        }
        checkRatio(kFormat, entropyBytes, blocks, 8, 0);
    }
    return facts;
}

// ---- GIF: the screen, then every block up to the trailer ----

void skipSubBlocks(Cursor& in, std::uint64_t* total = nullptr) {
    // Each sub-block is a length byte and that many bytes; a length of 0 ends the run. The total
    // is added to, not reset, and leaves out the length bytes.
    for (;;) {
        const std::uint8_t n = in.byte();
        if (n == 0) {
            return;
        }
        if (total != nullptr) {
            *total += n;
        }
        in.skip(n);
    }
}

PictureFacts checkGif(Cursor& in) {
    constexpr PictureFormat kFormat = PictureFormat::Gif;
    std::uint8_t header[13];
    in.read(header, 13);
    PictureFacts facts;
    facts.format = kFormat;
    const int screenWidth = le16(header + 6);
    const int screenHeight = le16(header + 8);
    // A screen with a side of zero is let through here: the first image's size takes its place
    // below.
    if (screenWidth > 0 && screenHeight > 0) {
        checkSize(kFormat, screenWidth, screenHeight);
    }
    facts.width = screenWidth;
    facts.height = screenHeight;
    if (header[10] & 0x80) {
        // The low three bits give the colour table's length as a power of two, at 3 bytes a
        // colour: 7 gives 3 << 8 = 768 bytes, 0 gives 3 << 1 = 6.
        in.skip(3u << ((header[10] & 7) + 1));
    }
    bool haveImage = false;
    for (;;) {
        const std::uint8_t block = in.byte();
        if (block == 0x3B) {  // the trailer
            break;
        }
        if (block == 0x21) {  // an extension: its label, then its sub-blocks
            in.skip(1);
            skipSubBlocks(in);
            continue;
        }
        if (block != 0x2C) {
            damaged(kFormat, "blocks are out of order");
        }
        std::uint8_t descriptor[9];
        in.read(descriptor, 9);
        const int width = le16(descriptor + 4);
        const int height = le16(descriptor + 6);
        // Applies to each image, not just the first, whatever the screen's size is.
        checkSize(kFormat, width, height);
        if (descriptor[8] & 0x80) {
            in.skip(3u << ((descriptor[8] & 7) + 1));
        }
        const std::uint8_t codeSize = in.byte();
        if (codeSize < 1 || codeSize > 11) {
            damaged(kFormat, "code size is impossible");
        }
        std::uint64_t data = 0;
        skipSubBlocks(in, &data);
        // The first image alone can set the facts and is measured against its data; later ones are
        // still walked. Up to 1048576 pixels, such as 1024 x 1024, the ratio is not applied.
        if (!haveImage) {
            haveImage = true;
            if (screenWidth == 0 || screenHeight == 0) {
                facts.width = width;
                facts.height = height;
            }
            // A code of at least 3 bits gives at most 4096 pixels.
            checkRatio(kFormat, data, std::uint64_t(width) * std::uint64_t(height), 8192,
                       std::uint64_t(1) << 20);
        }
    }
    if (!haveImage) {
        damaged(kFormat, "image is missing");
    }
    return facts;
}

// ---- WebP: the RIFF container and the first chunk's size ----

PictureFacts checkWebp(Cursor& in) {
    constexpr PictureFormat kFormat = PictureFormat::WebP;
    std::uint8_t header[12];
    in.read(header, 12);
    // The stored size leaves out the tag and the size field itself, 8 bytes together. The sum is
    // made in 64 bits so that it cannot wrap.
    const std::uint64_t riffEnd = 8 + std::uint64_t(le32(header + 4));
    if (riffEnd > in.size()) {
        cutShort(kFormat);
    }
    PictureFacts facts;
    facts.format = kFormat;
    bool haveSize = false;
    bool haveImage = false;
    // Every chunk must lie inside the container.
    while (in.offset() + 8 <= riffEnd) {
        std::uint8_t chunk[8];
        in.read(chunk, 8);
        const std::uint64_t length = le32(chunk + 4);
        const std::uint64_t start = in.offset();
        if (start + length > riffEnd) {
            cutShort(kFormat);
        }
        const bool lossy = std::memcmp(chunk, "VP8 ", 4) == 0;
        const bool lossless = std::memcmp(chunk, "VP8L", 4) == 0;
        const bool extended = std::memcmp(chunk, "VP8X", 4) == 0;
        // VP8X gives a size but holds no image itself, so one of the other three chunks must be
        // present too.
        haveImage = haveImage || lossy || lossless || std::memcmp(chunk, "ANMF", 4) == 0;
        if (!haveSize && (lossy || lossless || extended)) {
            std::uint8_t d[10] = {};
            if (length < 10) {
                damaged(kFormat, "frame header is cut short");
            }
            in.read(d, 10);
            int width = 0;
            int height = 0;
            if (lossy) {
                if (d[3] != 0x9D || d[4] != 0x01 || d[5] != 0x2A) {
                    damaged(kFormat, "frame header is broken");
                }
                // The low 14 bits are the side; the two bits above them are a scaling hint and are
                // masked off.
                width = le16(d + 6) & 0x3FFF;
                height = le16(d + 8) & 0x3FFF;
            } else if (lossless) {
                if (d[0] != 0x2F) {
                    damaged(kFormat, "frame header is broken");
                }
                // Two 14-bit fields, each one less than its side: 800 x 600 is stored as 799 +
                // (599 << 14) = 9814815.
                const std::uint32_t bits = le32(d + 1);
                width = int(bits & 0x3FFF) + 1;
                height = int((bits >> 14) & 0x3FFF) + 1;
            } else {
                // Three bytes for each side, again less one, so a side can claim up to 16777216
                // and must still pass checkSize().
                width = int(d[4] | d[5] << 8 | d[6] << 16) + 1;
                height = int(d[7] | d[8] << 8 | d[9] << 16) + 1;
            }
            checkSize(kFormat, width, height);
            facts.width = width;
            facts.height = height;
            haveSize = true;
            // Back to the start of the chunk's data, so that the skip below can count the full
            // length whether or not these 10 bytes were read.
            in.moveTo(start);
        }
        // RIFF pads chunks to an even length: one of 11 bytes takes up 12.
        in.skip(length + (length & 1));
    }
    if (!haveSize || !haveImage) {
        damaged(kFormat, "image is missing");
    }
    return facts;
}

// ---- TIFF: the first directory's size, depth and the places of its data ----

class TiffDirectory {
  public:
    // Shares the walker's cursor but uses just size() and readAt(), which leave its position
    // alone, so values can be fetched while the entries are still being read in order.
    TiffDirectory(Cursor& in, bool little, bool big) : in_(in), little_(little), big_(big) {}

    // One loop serves both byte orders: 2C 01 as little-endian gives 44 + (1 << 8) = 300, and so
    // does 01 2C as big-endian. At most 8 bytes fit the result.
    std::uint64_t get(const std::uint8_t* p, int bytes) const noexcept {
        std::uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) {
            const int shift = little_ ? 8 * i : 8 * (bytes - 1 - i);
            v |= std::uint64_t(p[i]) << shift;
        }
        return v;
    }

    struct Entry {
        int type = 0;
        std::uint64_t count = 0;
        std::uint8_t value[8] = {};  // the value itself, or where it is
    };

    // The entry's values as numbers (integer types only), at most `limit` of them.
    std::vector<std::uint64_t> values(const Entry& e, std::uint64_t limit) const {
        // Bytes for each value. Text, fractions and floating-point types have no case and are
        // refused, so callers should ask only for tags that hold integers.
        int size = 0;
        switch (e.type) {
            case 1:
            case 6:
            case 7:
                size = 1;
                break;
            case 3:
            case 8:
                size = 2;
                break;
            case 4:
            case 9:
            case 13:
                size = 4;
                break;
            case 16:
            case 17:
            case 18:
                size = 8;
                break;
            default:
                damaged(PictureFormat::Tiff, "directory holds a number of an impossible type");
        }
        // Must come before the multiplication and the reserve: a BigTIFF count has 64 bits and
        // could overflow the one and ask the other for far too much memory.
        if (e.count > limit) {
            damaged(PictureFormat::Tiff, "directory lists far too many values");
        }
        const std::uint64_t bytes = e.count * std::uint64_t(size);
        std::vector<std::uint64_t> out;
        out.reserve(std::size_t(e.count));
        const int inline_ = big_ ? 8 : 4;
        // Values that fit are stored in the entry itself. Three 16-bit numbers take 6 bytes: too
        // many for the 4 of classic TIFF, which then holds an offset, but within the 8 of BigTIFF.
        if (bytes <= std::uint64_t(inline_)) {
            for (std::uint64_t i = 0; i < e.count; ++i) {
                out.push_back(get(e.value + i * std::uint64_t(size), size));
            }
            return out;
        }
        std::uint64_t at = get(e.value, inline_);
        if (at > in_.size() || bytes > in_.size() - at) {
            cutShort(PictureFormat::Tiff);
        }
        std::vector<std::uint8_t> chunk;
        while (out.size() < e.count) {
            // At most 16384 values are read at a time, so the raw bytes take no more than 128 KiB
            // beside the numbers they become.
            const std::uint64_t n = std::min<std::uint64_t>(e.count - out.size(), 1 << 14);
            chunk.resize(std::size_t(n) * std::size_t(size));
            if (in_.readAt(at, chunk) < chunk.size()) {
                cutShort(PictureFormat::Tiff);
            }
            for (std::uint64_t i = 0; i < n; ++i) {
                out.push_back(get(chunk.data() + i * std::uint64_t(size), size));
            }
            at += chunk.size();
        }
        return out;
    }

  private:
    Cursor& in_;
    bool little_;
    bool big_;
};

PictureFacts checkTiff(Cursor& in) {
    constexpr PictureFormat kFormat = PictureFormat::Tiff;
    std::uint8_t header[16] = {};
    const bool little = in.byte() == 'I';
    in.moveTo(0);
    in.read(header, 8);
    // 43 marks BigTIFF and 42 classic TIFF, in byte 2 or 3 by byte order; pictureFormatOf() has
    // already matched the other byte as 0.
    const bool big = header[2] == 43 || header[3] == 43;
    TiffDirectory directory(in, little, big);
    std::uint64_t first = 0;
    if (big) {
        in.read(header + 8, 8);
        if (directory.get(header + 4, 2) != 8) {
            damaged(kFormat, "header is broken");
        }
        first = directory.get(header + 8, 8);
    } else {
        first = directory.get(header + 4, 4);
    }
    if (first < 8 || first >= in.size()) {
        cutShort(kFormat);
    }
    in.moveTo(first);
    const int countBytes = big ? 8 : 2;
    // Tag and type take 2 bytes each, then come count and value: 2 + 2 + 4 + 4 = 12, or 2 + 2 + 8
    // + 8 = 20 in BigTIFF.
    const int entryBytes = big ? 20 : 12;
    std::uint8_t countField[8];
    in.read(countField, std::size_t(countBytes));
    const std::uint64_t entries = directory.get(countField, countBytes);
    if (entries == 0 || entries > 4096) {
        damaged(kFormat, "directory is broken");
    }
    // -1 marks a side not yet seen, as the size has no default. The starting values further down,
    // one uncompressed 1-bit sample, stand when their tags are absent.
    std::int64_t width = -1;
    std::int64_t height = -1;
    std::vector<std::uint64_t> bits{1};
    std::uint64_t sampleFormat = 1;
    std::uint64_t samples = 1;
    std::uint64_t compression = 1;
    std::vector<std::uint64_t> offsets;
    std::vector<std::uint64_t> counts;
    // Strips or tiles: one for each row of the picture at most, or each 16 x 16 tile.
    constexpr std::uint64_t kMaxPieces = std::uint64_t(1) << 22;
    for (std::uint64_t i = 0; i < entries; ++i) {
        std::uint8_t raw[20];
        in.read(raw, std::size_t(entryBytes));
        const int tag = int(directory.get(raw, 2));
        TiffDirectory::Entry e;
        e.type = int(directory.get(raw + 2, 2));
        e.count = directory.get(raw + 4, big ? 8 : 4);
        std::memcpy(e.value, raw + (big ? 12 : 8), big ? 8 : 4);
        // Called from the cases that need it and not for each entry, because values() refuses
        // types such as text, which a tag the switch passes over may well hold. A longer list
        // gives its first value.
        const auto one = [&] {
            const std::vector<std::uint64_t> v = directory.values(e, 64);
            if (v.empty()) {
                damaged(kFormat, "directory lists a value of none");
            }
            return v[0];
        };
        switch (tag) {
            case 256:
                // The cap keeps the cast from turning a 64-bit number negative, and 1 << 30 is
                // still far beyond what checkSize() accepts.
                width = std::int64_t(std::min<std::uint64_t>(one(), 1u << 30));
                break;
            case 257:
                height = std::int64_t(std::min<std::uint64_t>(one(), 1u << 30));
                break;
            case 258:
                bits = directory.values(e, 64);
                break;
            case 259:
                compression = one();
                break;
            // Strips (273 with 279) and tiles (324 with 325) fill the same two lists, since the
            // checks below need just each piece's place and length.
            case 273:
            case 324:
                offsets = directory.values(e, kMaxPieces);
                break;
            case 277:
                samples = one();
                break;
            case 279:
            case 325:
                counts = directory.values(e, kMaxPieces);
                break;
            case 339:
                sampleFormat = one();
                break;
            default:
                break;
        }
    }
    if (width < 0 || height < 0) {
        damaged(kFormat, "size is missing");
    }
    checkSize(kFormat, width, height);
    PictureFacts facts;
    facts.format = kFormat;
    facts.width = int(width);
    facts.height = int(height);
    int deepest = 0;
    for (const std::uint64_t b : bits) {
        if (b != 1 && b != 2 && b != 4 && b != 8 && b != 16) {
            refuse(refusal::kUnsupportedDepth,
                   std::to_string(b) + " bits per sample in a TIFF picture (1 to 16 are read)");
        }
        deepest = std::max(deepest, int(b));
    }
    if (sampleFormat == 3 && deepest != 16) {
        refuse(refusal::kUnsupportedDepth,
               "floating-point samples of " + std::to_string(deepest) + " bits in a TIFF picture");
    }
    // An empty list of depths leaves deepest at 0; the floor of 1 keeps the byte count below from
    // becoming zero.
    facts.bitsPerSample = std::max(1, deepest);
    facts.floatingPoint = sampleFormat == 3;
    if (samples < 1 || samples > 8) {
        damaged(kFormat, "number of samples per pixel is impossible");
    }
    // Offsets and counts are read as pairs below, so the lists must be equally long.
    if (offsets.empty() || offsets.size() != counts.size()) {
        damaged(kFormat, "data's places are missing");
    }
    std::uint64_t data = 0;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        if (offsets[i] > in.size() || counts[i] > in.size() - offsets[i]) {
            cutShort(kFormat);
        }
        data += counts[i];
    }
    // Uncompressed data holds every byte; the common compressions have their largest
    // ratio (PackBits 64, LZW about 4096, deflate 1032).
    const std::uint64_t raw =
        (std::uint64_t(width) * samples * std::uint64_t(facts.bitsPerSample) + 7) / 8 *
        std::uint64_t(height);
    // Stays 0 for a compression not listed here, which skips the check and keeps checkRatio() from
    // dividing by zero.
    std::uint64_t ratio = 0;
    switch (compression) {
        case 1:
            ratio = 1;
            break;
        case 32773:
            ratio = 64;
            break;
        case 5:
            ratio = 4096;
            break;
        case 8:
        case 32946:
            ratio = 1032;
            break;
        default:
            break;
    }
    if (ratio != 0) {
        checkRatio(kFormat, data, raw, ratio, ratio == 1 ? 0 : 1 << 16);
    }
    return facts;
}

}  // namespace

std::string_view pictureFormatName(PictureFormat format) noexcept {
    switch (format) {
        case PictureFormat::Bmp:
            return "BMP";
        case PictureFormat::Png:
            return "PNG";
        case PictureFormat::Jpeg:
            return "JPEG";
        case PictureFormat::Gif:
            return "GIF";
        case PictureFormat::WebP:
            return "WebP";
        case PictureFormat::Tiff:
            return "TIFF";
        case PictureFormat::Unknown:
            break;
    }
    return "unknown";
}

PictureFormat pictureFormatOf(std::span<const std::uint8_t> first) noexcept {
    // Tests the length before it compares, so a source shorter than a signature is no match and is
    // not read past its end.
    const auto starts = [&](std::string_view signature, std::size_t at = 0) {
        return first.size() >= at + signature.size() &&
               std::memcmp(first.data() + at, signature.data(), signature.size()) == 0;
    };
    using namespace std::string_view_literals;
    if (starts("BM"sv)) {
        return PictureFormat::Bmp;
    }
    if (starts("\x89PNG\r\n\x1a\n"sv)) {
        return PictureFormat::Png;
    }
    if (starts("\xFF\xD8\xFF"sv)) {
        return PictureFormat::Jpeg;
    }
    if (starts("GIF87a"sv) || starts("GIF89a"sv)) {
        return PictureFormat::Gif;
    }
    if (starts("RIFF"sv) && starts("WEBP"sv, 8)) {
        return PictureFormat::WebP;
    }
    // The sv suffix keeps the zero byte in each signature; a plain C string would end at it.
    if (starts("II*\0"sv) || starts("MM\0*"sv) || starts("II+\0"sv) || starts("MM\0+"sv)) {
        return PictureFormat::Tiff;
    }
    return PictureFormat::Unknown;
}

PictureFacts checkPictureHeader(const ByteSource& source, const WorkMonitor& monitor) {
    // Comes first so that an empty source is refused as empty and not as an unknown format.
    if (source.size() == 0) {
        refuse(refusal::kEmpty, "");
    }
    std::uint8_t first[16] = {};
    const std::size_t got = source.readAt(0, first);
    const PictureFormat format = pictureFormatOf(std::span(first, got));
    Cursor in(source, monitor, format);
    switch (format) {
        case PictureFormat::Png:
            return checkPng(in);
        case PictureFormat::Jpeg:
            return checkJpeg(in);
        case PictureFormat::Gif:
            return checkGif(in);
        case PictureFormat::WebP:
            return checkWebp(in);
        case PictureFormat::Tiff:
            return checkTiff(in);
        // Nothing beyond the signature is looked at here. Size and depth keep their default
        // values, so a caller must not take them as read from the file.
        case PictureFormat::Bmp: {
            PictureFacts facts;
            facts.format = format;
            return facts;
        }
        case PictureFormat::Unknown:
            break;
    }
    refuse(refusal::kNotAPicture,
           "its contents are none of the formats the program reads (BMP, PNG, JPEG, GIF, "
           "WebP, TIFF)");
}

}  // namespace plimor
