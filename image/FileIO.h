// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace plimor {

// The largest file a reader takes unless it names a smaller cap: a bitmap of the largest
// picture the BMP reader accepts (Bmp.h) at 32 bits per pixel, with room to spare for
// its headers and colour table.
inline constexpr std::uint64_t kMaxInputFileBytes = (std::uint64_t(1) << 28) + (1u << 20);

// Reads a whole file of at most maxBytes bytes. Only a regular file (or a symbolic link
// to one) is read, as the opened descriptor shows it: a pipe, a device or a socket would
// never end or never begin. Every failure is a plimor::Error naming the file:
//   "Cannot open file %s" (with the path) when it cannot be opened or is a folder;
//   "Cannot open file %s: it is a named pipe, not a regular file" (or a device, a socket);
//   "Cannot open file %s: it is larger than 1 MB" (the cap, in MB or bytes);
//   "Stream read error" when reading fails.
std::vector<std::uint8_t> readWholeFile(const std::string& path,
                                        std::uint64_t maxBytes = kMaxInputFileBytes);

// Writes a whole file of the skin; every writer of skin files goes through here. What the
// name leads to decides how:
// - nothing, or a regular file (or a symbolic link to one, which is written through): the
//   bytes go to a temporary file in the same folder, which is renamed over the target only
//   when complete, keeping the permissions of a file it replaces. As on the file systems
//   skins come from, names match regardless of letter case: a file whose name differs
//   from the one given only in letter case ("volume.bmp" for "Volume.bmp") is the one
//   replaced, under its own name, and other such files of the folder are removed, so that
//   a player looking names up regardless of case finds the new file only. There is no
//   moment without a complete file of that name.
// - a named pipe or a character device (a terminal, /dev/null): the bytes are written
//   into it, with no temporary file; it is never replaced.
// - a folder: "Cannot create file %s"; any other kind (a socket, a block device):
//   "Cannot create file %s: it is a socket, not a regular file".
// "Cannot create file %s" with the path when the file cannot be created, "Stream write
// error" when writing fails; a failure leaves any earlier file of that name whole and no
// stray file behind. Every failure is a plimor::Error naming the file.
void writeFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes);

// The name messages give standard output.
inline constexpr const char* kStandardOutputName = "standard output";

// Writes the bytes to standard output ("Stream write error" naming standard output).
void writeStandardOutput(std::span<const std::uint8_t> bytes);

}  // namespace plimor
