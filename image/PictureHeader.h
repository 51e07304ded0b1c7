// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "image/FileIO.h"
#include "image/Work.h"

namespace plimor {

// The formats of picture the program reads, told apart by their contents.
enum class PictureFormat { Unknown, Bmp, Png, Jpeg, Gif, WebP, Tiff };

// "BMP", "PNG", "JPEG", "GIF", "WebP", "TIFF"; "unknown".
std::string_view pictureFormatName(PictureFormat format) noexcept;

// The format whose signature the first bytes carry (16 are enough); Unknown for none.
PictureFormat pictureFormatOf(std::span<const std::uint8_t> first) noexcept;

// The most scans a JPEG picture may have. Each scan of a progressive picture makes the
// decoder go over the whole picture again; cameras and editors write at most a dozen or
// two (ten is usual), while a file made to cost minutes of work holds thousands.
inline constexpr int kMaxJpegScans = 100;

// What a picture's header and structure tell before any of its data is decoded.
struct PictureFacts {
    PictureFormat format = PictureFormat::Unknown;
    int width = 0;
    int height = 0;
    int bitsPerSample = 8;       // the deepest channel: 1 to 16
    int scans = 0;               // JPEG: the number of scans
    bool floatingPoint = false;  // TIFF: samples are floating-point numbers
};

// The reasons a picture is refused, in the words its message gives them; each message
// begins with one of these.
namespace refusal {
inline constexpr std::string_view kEmpty = "the file is empty";
inline constexpr std::string_view kNotAPicture = "not a picture";
inline constexpr std::string_view kTruncated = "truncated";
inline constexpr std::string_view kTooLarge = "too large";
inline constexpr std::string_view kUnsupportedDepth = "unsupported depth";
inline constexpr std::string_view kUnsupportedKind = "unsupported kind of picture";
inline constexpr std::string_view kDamaged = "damaged";
inline constexpr std::string_view kTooCostly = "too costly to decode";
}  // namespace refusal

// Reads a PNG, JPEG, GIF, WebP or TIFF picture's header and walks its structure (chunks,
// markers, blocks, directories) without decoding any pixel, and refuses what cannot be
// read within the program's limits before a decoder allocates anything for it:
// - no picture of a format the program reads ("not a picture ..."), an empty file;
// - a size of more than kMaxPicturePixels or 65535 pixels a side ("too large: ...");
// - channels of a depth the program does not read ("unsupported depth: ...");
// - a file that ends before the picture does, or whose compressed data is too short to
//   hold the pixels it claims ("truncated: ...");
// - a JPEG picture of more than kMaxJpegScans scans ("too costly to decode: ...");
// - broken structure ("damaged: ...").
// Each refusal is a plimor::Error whose message is the reason alone, to follow the file's
// name. BMP files are the BMP codec's to check (decodeBmp); for them only the format is
// given. The source is read in pieces; nothing of its size is kept in memory.
PictureFacts checkPictureHeader(const ByteSource& source, const WorkMonitor& monitor = {});

}  // namespace plimor
