// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "image/FileIO.h"
#include "image/Raster.h"
#include "image/Work.h"

namespace plimor {

// The most pixels a picture may have, whatever its format: 64 megapixels, 8192 x 8192.
// A skin starts from a photo more often than not, and fitting it to the player's 275 x 116
// is the first thing done with it; this takes the photos of today's cameras and phones at
// their own resolution, while one 32-bit copy of such a picture stays at 256 MB.
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t(1) << 26;

// Decodes a Windows BMP file held in memory: 1, 4, 8, 16, 24 and 32 bits per pixel,
// RLE4 and RLE8, bit-field masks (also BI_ALPHABITFIELDS, alpha ignored), the 12-byte
// core header, the 40/52/56/108/124-byte headers, the OS/2 2.x 16/64-byte headers
// (uncompressed and RLE) and top-down files. An empty buffer gives the empty image.
//
// Run-length files give a 24-bit image; pixels the stream skips (by a delta, an early
// end of line or end of bitmap) are black, as are palette indices beyond the colour
// table; runs past the right edge are clipped and data past the top row is ignored.
// A 16- or 32-bit channel of n bits is widened to 8 by bit replication (31 -> 255).
//
// Damage raises plimor::Error: "Stream read error" for less than the 14-byte file
// header, "Bitmap image is not valid" when the file does not begin with "BM", and
// otherwise "Cannot read bitmap: " followed by what is wrong (the file ends inside a
// header, cut-short pixel data, an unsupported header size, depth or compression such
// as embedded JPEG/PNG, an impossible or absurdly large size). Images are limited to
// 65536 pixels a side and kMaxPicturePixels, and run-length data must be long enough to
// paint the pixels it claims (128 pixels per byte, beyond 1024 x 1024 pixels that are
// always allowed), so that no input costs more than its own size and its image, and no
// image more than 192 MB at the 24 bits of a run-length one.
Raster decodeBmp(std::span<const std::uint8_t> bytes);

// The same, reading the source in pieces: the headers first, then the rows straight into
// the image (or, for run-length data, the compressed stream), so that a file refused for
// its header costs nothing more, and a picture no more than its own image.
Raster decodeBmp(const ByteSource& source, const WorkMonitor& monitor = {});

// The same for bytes that outlive every image read from them (the pictures built into the
// program). An uncompressed 24-bit top-down file with zero row padding keeps its rows
// where they lie (Raster::borrow): reading it copies nothing and writes no memory (only
// the padding bytes, where rows have any, are read to check them). Any other file is
// decoded as above.
Raster decodeBmpInPlace(std::span<const std::uint8_t> bytes);

// Encodes an image as an uncompressed BMP at its own depth: the 14-byte file header, the
// 40-byte information header (or the 12-byte one, and the colour masks, where the image
// was read with them), a colour table for 8 bits or less, rows bottom-up padded to 4
// bytes. The empty image gives no bytes at all.
std::vector<std::uint8_t> encodeBmp(const Raster& image);

// The same file with its rows top-down (a negative height), which decodeBmpInPlace can use
// where they lie. The 12-byte header cannot say so: an image written with it is written
// as encodeBmp writes it.
std::vector<std::uint8_t> encodeBmpTopDown(const Raster& image);

// The same bytes given in pieces as they are made (the headers, then stretches of rows),
// so that a large image is never held twice.
void encodeBmp(const Raster& image, FileSink& out);

// How many bytes encodeBmp gives for the image.
std::uint64_t encodedBmpSize(const Raster& image);

// Reads a BMP file: a regular file of at most kMaxInputFileBytes (FileIO.h). "Cannot open
// file %s" when it cannot be opened; a 0-byte file gives the empty image. Every error
// names the file (Error::file).
Raster loadBmpFile(const std::string& path, const WorkMonitor& monitor = {});

// Writes a BMP file, replacing any file of that name only once the new one is complete
// ("Cannot create file %s", "Stream write error"), its rows written as they are encoded.
void saveBmpFile(const Raster& image, const std::string& path);

// Reads a picture chosen by the user: the extension decides ("bmp" in any letter case is
// read as a bitmap; any other gives "Unknown picture file extension (.%s): " followed by
// the file's path; icons and metafiles are refused with a message naming the file, since
// only a bitmap can serve).
Raster loadPictureFile(const std::string& path);

// The refusal of a picture file's name by its extension, as loadPictureFile gives it:
// none for "bmp".
void checkPictureExtension(const std::string& path);

}  // namespace plimor
