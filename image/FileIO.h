// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <cstdint>
#include <functional>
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

// Bytes to read a picture from, in pieces and at any place: a file, or bytes in memory.
// A reader looks at a file's header before it reads (or even allocates for) its data.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    // How many bytes there are.
    virtual std::uint64_t size() const noexcept = 0;
    // Reads up to out.size() bytes from `offset` into out; fewer only at the end. Raises
    // plimor::Error ("Stream read error") when reading fails.
    virtual std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) const = 0;
    // All the bytes, where they lie in memory; empty for a file.
    virtual std::span<const std::uint8_t> contiguous() const noexcept { return {}; }
    // The name messages give the bytes (a file's path); empty for bytes in memory.
    virtual const std::string& name() const noexcept;
};

// Bytes in memory (which must outlive it).
class MemorySource : public ByteSource {
  public:
    explicit MemorySource(std::span<const std::uint8_t> bytes) noexcept : bytes_(bytes) {}
    std::uint64_t size() const noexcept override { return bytes_.size(); }
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) const override;
    std::span<const std::uint8_t> contiguous() const noexcept override { return bytes_; }

  private:
    std::span<const std::uint8_t> bytes_;
};

// A file opened for reading as readWholeFile opens it (a regular file of at most
// maxBytes bytes, with the same messages), read in pieces. Its size is the one it had
// when it was opened; a file cut short meanwhile reads as ending early.
class InputFile : public ByteSource {
  public:
    explicit InputFile(const std::string& path, std::uint64_t maxBytes = kMaxInputFileBytes);
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;
    ~InputFile() override;

    std::uint64_t size() const noexcept override { return size_; }
    std::size_t readAt(std::uint64_t offset, std::span<std::uint8_t> out) const override;
    const std::string& name() const noexcept override { return path_; }
    // The open descriptor (blocking, read only), for a library that reads it itself.
    int descriptor() const noexcept { return fd_; }

  private:
    std::string path_;
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

// The bytes from `offset` to the end of the source (at most `limit` of them).
std::vector<std::uint8_t> readRest(const ByteSource& source, std::uint64_t offset,
                                   std::uint64_t limit = kMaxInputFileBytes);

// Where the bytes of a file being written go, in pieces.
class FileSink {
  public:
    virtual ~FileSink() = default;
    // Appends the bytes ("Stream write error" naming the file when that fails).
    virtual void write(std::span<const std::uint8_t> bytes) = 0;
    // Appends the pieces in their order, as one write where the sink can.
    virtual void write(std::span<const std::span<const std::uint8_t>> pieces) {
        for (const std::span<const std::uint8_t> piece : pieces) {
            write(piece);
        }
    }
    // The descriptor of the regular file the bytes go into from its start, when there is
    // one that may also be read, sought and written anywhere (the temporary file of
    // writeFileAtomic), for a writer that must go back over what it wrote; -1 when the
    // bytes go into a pipe or a device.
    virtual int seekableDescriptor() const noexcept { return -1; }
};

// Writes a file's bytes into a sink, in pieces, as they are made.
using FileProducer = std::function<void(FileSink& sink)>;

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
//   into it, with no temporary file; it is never replaced. A pipe that no program reads
//   yet is waited for, after the pipe-wait notice (setPipeWaitNotice) has been told.
// - a folder: "Cannot create file %s"; any other kind (a socket, a block device):
//   "Cannot create file %s: it is a socket, not a regular file"; a symbolic link that
//   leads nowhere: "Cannot create file %s: it is a symbolic link to a file that does not
//   exist" (or "... a loop of symbolic links"), since replacing the link would lose it.
// "Cannot create file %s" with the path when the file cannot be created, "Stream write
// error" when writing fails; a failure (also one the producer raises) leaves any earlier
// file of that name whole and no stray file behind. Every failure is a plimor::Error
// naming the file.
void writeFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes);
// The same with the bytes made as they are written, so that a large file is never held
// whole in memory.
void writeFileAtomicFrom(const std::string& path, const FileProducer& produce);

// Told the path when a write has to wait for a program to open a named pipe for reading
// (the batch tool says so on standard error); nothing is told by default. Set it before
// writing begins, from one thread.
void setPipeWaitNotice(std::function<void(const std::string& path)> notice);

// The name messages give standard output.
inline constexpr const char* kStandardOutputName = "standard output";

// Writes the bytes to standard output ("Stream write error" naming standard output).
void writeStandardOutput(std::span<const std::uint8_t> bytes);
void writeStandardOutputFrom(const FileProducer& produce);

}  // namespace plimor
