// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "skin/SkinArchive.h"

// minizip, zlib's zip writer and reader (pkg-config module "minizip").
#include <unzip.h>
#include <zip.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
#include <unordered_set>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "image/Bmp.h"
#include "image/Error.h"
#include "image/FileIO.h"
#include "image/Paths.h"

namespace plimor {

namespace {

// Regular file, readable by everyone, writable by its owner: what an unpacked skin file
// should be, whatever the umask of the one who made the archive.
constexpr uLong kUnixFileAttributes = 0100644u << 16;
// "Version made by": the attributes are Unix ones (upper byte 3), zip 2.0 (lower byte).
constexpr uLong kMadeByUnix = (3u << 8) | 20u;
// General purpose bit 11: the names are UTF-8.
constexpr uLong kUtf8Names = 1u << 11;

// Being noreturn, it can end a branch without a return after it. It must not be called from the
// file functions below, which minizip calls from C.
[[noreturn]] void archiveFailed(const std::string& what) {
    throw Error("Cannot make the skin archive: " + what);
}

std::string zipErrorText(int code) {
    switch (code) {
        case ZIP_ERRNO:  // only our memory file fails that way, when it cannot grow
        case Z_MEM_ERROR:
            return "out of memory";
        case ZIP_PARAMERROR:
            return "invalid argument";
        case ZIP_BADZIPFILE:
            return "not a zip archive";
        case ZIP_INTERNALERROR:
            return "internal error";
        // Other codes keep their number in the message: -2 gives "compression error -2".
        default:
            return "compression error " + std::to_string(code);
    }
}

// Turns a minizip result into an exception. With a file name the text reads "Cannot make the skin
// archive: main.bmp: out of memory".
void check(int code, const std::string& fileName = {}) {
    if (code != ZIP_OK) {
        archiveFailed(fileName.empty() ? zipErrorText(code) : fileName + ": " + zipErrorText(code));
    }
}

// The archive as it grows in memory, which minizip writes as if it were a file. minizip
// is C: nothing may throw through it, so a failure to grow is kept and reported as a
// short write.
struct MemoryFile {
    std::vector<std::uint8_t> bytes;
    // Never beyond bytes.size(): writing grows the bytes first, reading stops at their end and
    // seeking refuses to pass it. The subtractions size() - position below rely on this, as they
    // would wrap otherwise.
    std::size_t position = 0;
    // Once set it stays set, so a failure is still seen after minizip has made further calls.
    bool failed = false;
};

// The cast holds because openMemory hands back the opaque pointer, which memoryFunctions set to a
// MemoryFile.
MemoryFile& memoryFile(voidpf stream) {
    return *static_cast<MemoryFile*>(stream);
}

// Opens nothing and ignores the path and mode, which is why the archives can be opened with a null
// path. What it returns is the stream passed to the other functions.
voidpf openMemory(voidpf opaque, const void*, int) {
    return opaque;
}

uLong readMemory(voidpf, voidpf stream, void* buffer, uLong size) {
    MemoryFile& file = memoryFile(stream);
    // A read near the end is cut to what is left: with 100 bytes and position 90, asking for 20
    // gives 10.
    const std::size_t n = std::min<std::size_t>(size, file.bytes.size() - file.position);
    if (n == 0) {
        return 0;  // an empty archive has no bytes to copy from
    }
    std::memcpy(buffer, file.bytes.data() + file.position, n);
    file.position += n;
    return uLong(n);
}

uLong writeMemory(voidpf, voidpf stream, const void* buffer, uLong size) {
    MemoryFile& file = memoryFile(stream);
    try {
        // Grows only by what does not fit: with 100 bytes and position 90, writing 20 resizes to
        // 110. When minizip goes back to fill in a header, the write lands inside the existing
        // bytes and the length stays.
        if (size > file.bytes.size() - file.position) {
            file.bytes.resize(file.position + size);
        }
    } catch (...) {
        // A resize that throws leaves the bytes and the position as they were, and the 0 tells
        // minizip that nothing was written.
        file.failed = true;
        return 0;
    }
    std::memcpy(file.bytes.data() + file.position, buffer, size);
    file.position += size;
    return size;
}

ZPOS64_T tellMemory(voidpf, voidpf stream) {
    return memoryFile(stream).position;
}

// Any place from the start to the end of what has been written.
long seekMemory(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    MemoryFile& file = memoryFile(stream);
    std::size_t base = 0;
    switch (origin) {
        case ZLIB_FILEFUNC_SEEK_SET:
            break;
        case ZLIB_FILEFUNC_SEEK_CUR:
            base = file.position;
            break;
        case ZLIB_FILEFUNC_SEEK_END:
            base = file.bytes.size();
            break;
        default:
            return -1;
    }
    // Comparing with the room left avoids an overflow in base + offset. With 100 bytes and
    // position 40, a relative seek of 60 lands on the end and one of 70 fails, leaving the
    // position alone. The offset is unsigned, so from the end only 0 is accepted.
    if (offset > file.bytes.size() - base) {
        return -1;
    }
    file.position = base + std::size_t(offset);
    return 0;
}

// Nothing to release: the stream is a struct that belongs to the caller, who still needs its
// contents after the archive is closed.
int closeMemory(voidpf, voidpf) {
    return 0;
}

int memoryError(voidpf, voidpf stream) {
    return memoryFile(stream).failed ? 1 : 0;
}

// The result points to `file`, which must therefore outlive the archive opened with it. Callers
// declare the file before the archive handle, so that it is destroyed after it.
zlib_filefunc64_def memoryFunctions(MemoryFile& file) {
    zlib_filefunc64_def functions{};
    functions.zopen64_file = openMemory;
    functions.zread_file = readMemory;
    functions.zwrite_file = writeMemory;
    functions.ztell64_file = tellMemory;
    functions.zseek64_file = seekMemory;
    functions.zclose_file = closeMemory;
    functions.zerror_file = memoryError;
    functions.opaque = &file;
    return functions;
}

// The archive written straight into a file that may be sought: minizip goes back to fill in
// each file's sizes once its data is written.
struct DescriptorFile {
    // Borrowed: nothing here closes it.
    int fd = -1;
    // Set by a failed read or write and never cleared, so it can be asked once at the end.
    bool failed = false;
};

DescriptorFile& descriptorFile(voidpf stream) {
    return *static_cast<DescriptorFile*>(stream);
}

// A read interrupted by a signal is tried again. A short count is passed on as it is, and the end
// of the file gives 0 without counting as a failure.
uLong readDescriptor(voidpf, voidpf stream, void* buffer, uLong size) {
    DescriptorFile& file = descriptorFile(stream);
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, size);
        if (n >= 0) {
            return uLong(n);
        }
        if (errno != EINTR) {
            file.failed = true;
            return 0;
        }
    }
}

// write may take fewer bytes than offered, so the rest is offered again until all are in. After a
// failure the count returned is less than `size`, which is how minizip learns of it.
uLong writeDescriptor(voidpf, voidpf stream, const void* buffer, uLong size) {
    DescriptorFile& file = descriptorFile(stream);
    const auto* bytes = static_cast<const char*>(buffer);
    uLong done = 0;
    while (done < size) {
        const ssize_t n = ::write(file.fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero counts as a failure too, since trying again without progress could go on forever.
        if (n <= 0) {
            file.failed = true;
            break;
        }
        done += uLong(n);
    }
    return done;
}

ZPOS64_T tellDescriptor(voidpf, voidpf stream) {
    const off_t at = ::lseek(descriptorFile(stream).fd, 0, SEEK_CUR);
    return at < 0 ? ZPOS64_T(-1) : ZPOS64_T(at);
}

long seekDescriptor(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    int whence = SEEK_SET;
    switch (origin) {
        case ZLIB_FILEFUNC_SEEK_SET:
            break;
        case ZLIB_FILEFUNC_SEEK_CUR:
            whence = SEEK_CUR;
            break;
        case ZLIB_FILEFUNC_SEEK_END:
            whence = SEEK_END;
            break;
        default:
            return -1;
    }
    // lseek returns the new offset, but minizip takes a nonzero result as a failure, so a seek
    // that arrives at 4096 must report 0.
    return ::lseek(descriptorFile(stream).fd, off_t(offset), whence) < 0 ? -1 : 0;
}

int descriptorError(voidpf, voidpf stream) {
    return descriptorFile(stream).failed ? 1 : 0;
}

zlib_filefunc64_def descriptorFunctions(DescriptorFile& file) {
    zlib_filefunc64_def functions{};
    functions.zopen64_file = openMemory;  // the stream is the file itself
    functions.zread_file = readDescriptor;
    functions.zwrite_file = writeDescriptor;
    functions.ztell64_file = tellDescriptor;
    functions.zseek64_file = seekDescriptor;
    // Leaves the descriptor open, so that its owner can go on using it, as writeSkinArchive does
    // when it reads its temporary file back.
    functions.zclose_file = closeMemory;
    functions.zerror_file = descriptorError;
    functions.opaque = &file;
    return functions;
}

// An archive still open: closed (and so freed) whatever happens.
struct ArchiveClose {
    // Serves the way out through an exception, where the result of closing can no longer matter.
    // On success writeArchive takes the archive out of the handle and closes it itself, to see
    // that result.
    void operator()(void* archive) const noexcept { zipClose(zipFile(archive), nullptr); }
};
using ArchiveHandle = std::unique_ptr<void, ArchiveClose>;

// The MS-DOS date (high 16 bits) and time (low 16 bits) of `modified` in local time, as
// zip keeps it: to two seconds, and within the years zip can hold (1980 to 2107).
uLong dosDateTime(std::time_t modified) {
    constexpr uLong kEarliest = (1u << 5 | 1u) << 16;  // 1980-01-01 00:00:00
    // 2107-12-31 23:59:58: the year is counted from 1980 in seven bits (127) and the seconds are
    // halved (29).
    constexpr uLong kLatest = ((127u << 9 | 12u << 5 | 31u) << 16) | (23u << 11 | 59u << 5 | 29u);
    std::tm local{};
    // The conversion fails when the year does not fit in std::tm, so the time lies far outside
    // zip's range and its sign tells at which end.
    if (localtime_r(&modified, &local) == nullptr) {
        return modified < 0 ? kEarliest : kLatest;
    }
    const int year = local.tm_year + 1900;
    if (year < 1980) {
        return kEarliest;
    }
    // 2108 would be year 128, which needs an eighth bit and would push the date beyond its 16
    // bits.
    if (year > 2107) {
        return kLatest;
    }
    // For 2024-03-15 13:45:30 the date is 44 << 9 | 3 << 5 | 15 = 0x586F and the time below is 13
    // << 11 | 45 << 5 | 15 = 0x6DAF, together 0x586F6DAF. tm_mon counts from 0, hence the + 1.
    const uLong date =
        uLong(year - 1980) << 9 | uLong(local.tm_mon + 1) << 5 | uLong(local.tm_mday);
    // tm_sec can be 60 in a leap second. Half of that, 30, would stand for a second that does not
    // exist, so it is held at 59, which gives 29.
    const uLong time = uLong(local.tm_hour) << 11 | uLong(local.tm_min) << 5 |
                       uLong(std::min(local.tm_sec, 59) / 2);
    return date << 16 | time;
}

// Refuses what the archive cannot hold: no files, a name that is empty, cut short by a
// NUL, too long for zip or given twice, or more bytes than an archive without zip64
// extensions can address.
void checkFiles(std::span<const SkinFileData> files) {
    if (files.empty()) {
        archiveFailed("no files");
    }
    // The views point into the names in `files`, which stay unchanged while the set lives.
    std::unordered_set<std::string_view> names;
    // Each file's bytes, deflate's worst-case growth and room for its headers.
    std::uint64_t room = 0;
    for (const SkinFileData& file : files) {
        if (file.name.empty()) {
            archiveFailed("a file has no name");
        }
        // minizip takes the name as a C string and would store only the part before the NUL, so
        // two names that differ here could become the same in the archive.
        if (file.name.find('\0') != std::string::npos) {
            archiveFailed("the file name " + inQuotes(file.name.c_str()) +
                          " goes on past a NUL character");
        }
        // Zip keeps the length of a name in 16 bits.
        if (file.name.size() > 0xffff) {
            archiveFailed("the file name " + inQuotes(file.name) + " is too long");
        }
        if (!names.insert(file.name).second) {
            archiveFailed("two files are named " + inQuotes(file.name));
        }
        const std::uint64_t size =
            file.image.empty() ? file.bytes.size() : encodedBmpSize(file.image);
        // The name counts twice because it stands both in front of the file's data and in the
        // directory at the end. A file "main.bmp" of 1000000 bytes counts as 1000000 + 1000 + 16 +
        // 1024 = 1002040.
        room += size + size / 1000 + 2 * file.name.size() + 1024;
    }
    // Sizes and offsets have 32 bits without zip64, which writeArchive leaves off. The sum is kept
    // in 64 bits so that it can pass this limit and be seen to.
    if (room >= std::numeric_limits<std::uint32_t>::max()) {
        archiveFailed("the files are too large");
    }
}

// The archive's files through minizip's file functions: each file's bytes, or its image
// encoded a stretch of rows at a time.
void writeArchive(std::span<const SkinFileData> files, std::time_t modified,
                  zlib_filefunc64_def& functions, const WorkMonitor& monitor = {}) {
    // Comes before the archive is opened, so files that are refused cause no output at all.
    checkFiles(files);
    std::uint64_t total = 0;
    for (const SkinFileData& file : files) {
        total += file.image.empty() ? file.bytes.size() : encodedBmpSize(file.image);
    }
    // Shared by the sinks of all files, so the progress runs on from one file to the next instead
    // of starting again.
    std::uint64_t done = 0;
    ArchiveHandle archive(zipOpen2_64(nullptr, APPEND_STATUS_CREATE, nullptr, &functions));
    if (!archive) {
        archiveFailed("out of memory");
    }
    zip_fileinfo info{};
    // minizip uses this field only when it is not zero. dosDateTime never gives 0, as its least
    // value is the first day of 1980.
    info.dosDate = dosDateTime(modified);
    info.external_fa = kUnixFileAttributes;
    // What a file's data goes into: minizip's compressor, in pieces it takes (an unsigned
    // count).
    class EntrySink : public FileSink {
      public:
        EntrySink(void* archive, const std::string& name, const WorkMonitor& monitor,
                  std::uint64_t& done, std::uint64_t total)
            : archive_(archive), name_(name), monitor_(monitor), done_(done), total_(total) {}
        void write(std::span<const std::uint8_t> bytes) override {
            // Keeps each count within an unsigned and sets how often progress is reported: 2.5 MB
            // handed over at once go in as 1, 1 and 0.5 MB. An empty span writes nothing.
            constexpr std::size_t kPiece = 1u << 20;
            for (std::size_t at = 0; at < bytes.size(); at += kPiece) {
                const auto n = unsigned(std::min(kPiece, bytes.size() - at));
                check(zipWriteInFileInZip(archive_, bytes.data() + at, n), name_);
                done_ += n;
                // The monitor may throw here to stop the work. The exception passes through the
                // encoder and writeArchive, and the handle then closes the unfinished archive.
                monitor_.progress(total_ == 0 ? 1.0 : double(done_) / double(total_));
            }
        }

      private:
        void* archive_;
        // The name, the monitor and the count are references, so a sink must not outlive the loop
        // step that makes it.
        const std::string& name_;
        const WorkMonitor& monitor_;
        std::uint64_t& done_;
        std::uint64_t total_;
    };
    for (const SkinFileData& file : files) {
        // The negative window size asks for bare deflate data without zlib's own header, as zip
        // entries hold it. The last 0 leaves zip64 off, for which checkFiles has made sure that
        // there is room.
        check(zipOpenNewFileInZip4_64(archive.get(), file.name.c_str(), &info, nullptr, 0, nullptr,
                                      0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0, -MAX_WBITS,
                                      DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, kMadeByUnix,
                                      kUtf8Names, 0),
              file.name);
        EntrySink sink(archive.get(), file.name, monitor, done, total);
        writeSkinFile(file, sink);
        // Flushes what the compressor still holds, then completes the entry's header with its
        // checksum and sizes. It must come before the next entry is opened.
        check(zipCloseFileInZip(archive.get()), file.name);
    }
    // Closing writes the directory without which the archive cannot be read, so its result is
    // checked. The handle gives the archive up first, or it would be closed a second time when the
    // handle is destroyed.
    check(zipClose(archive.release(), nullptr));
}

// A temporary file of no name, gone when closed.
struct TemporaryFile {
    // Null when no file could be made, which the user of the struct has to test.
    std::FILE* file = std::tmpfile();
    TemporaryFile() = default;
    // A copy would close the same file twice.
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() {
        if (file != nullptr) {
            std::fclose(file);
        }
    }
};

}  // namespace

// A non-empty image wins and `bytes` is then ignored. With both empty, an empty span is written,
// so the file has 0 bytes.
void writeSkinFile(const SkinFileData& file, FileSink& sink) {
    if (file.image.empty()) {
        sink.write(file.bytes);
    } else {
        encodeBmp(file.image, sink);
    }
}

std::vector<std::uint8_t> makeSkinArchive(std::span<const SkinFileData> files,
                                          std::time_t modified) {
    MemoryFile memory;
    zlib_filefunc64_def functions = memoryFunctions(memory);
    writeArchive(files, modified, functions);
    // Asks the flag as well, so that a lost write cannot pass unseen even if minizip's own results
    // were good.
    if (memory.failed) {
        archiveFailed("out of memory");
    }
    // The bytes are a member and not a local variable, so without the move they would be copied.
    return std::move(memory.bytes);
}

void writeSkinArchive(std::span<const SkinFileData> files, std::time_t modified, FileSink& sink,
                      const WorkMonitor& monitor) {
    // The archive goes to the descriptor directly and not through sink.write, because the sink's
    // interface for writing cannot go back to fill in sizes.
    if (const int fd = sink.seekableDescriptor(); fd >= 0) {
        DescriptorFile file{fd};
        zlib_filefunc64_def functions = descriptorFunctions(file);
        writeArchive(files, modified, functions, monitor);
        if (file.failed) {
            throw Error("Stream write error");
        }
        return;
    }
    // A pipe or a device cannot be gone back over: the archive is made in a temporary file
    // and then copied.
    const TemporaryFile temporary;
    if (temporary.file == nullptr) {
        archiveFailed("no temporary file can be made");
    }
    // Only the descriptor is used from here on, never the FILE's buffered functions, so there is
    // nothing to flush and the offset seen by lseek is the real one.
    DescriptorFile file{::fileno(temporary.file)};
    zlib_filefunc64_def functions = descriptorFunctions(file);
    // Compressing gets the progress from 0 to 0.9. The copying below reports none of its own and
    // only asks whether to stop.
    writeArchive(files, modified, functions, monitor.part(0, 0.9));
    // The offset stands at the end after writing, and without going back to the start the copy
    // would be empty.
    if (file.failed || ::lseek(file.fd, 0, SEEK_SET) != 0) {
        archiveFailed("its temporary file cannot be written");
    }
    std::vector<std::uint8_t> piece(1 << 20);
    for (;;) {
        // May give less than a full piece, so the loop ends only at 0, the end of the file.
        const ssize_t n = ::read(file.fd, piece.data(), piece.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            archiveFailed("its temporary file cannot be read");
        }
        if (n == 0) {
            break;
        }
        sink.write(std::span(piece.data(), std::size_t(n)));
        // Lets the work be stopped between pieces of at most 1 MB.
        monitor.check();
    }
}

std::string withSkinArchiveExtension(std::string path) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    // The search starts after the last slash, so a dot in a folder's name does not count: in
    // "/a.b/skin" the name starts at 5, no dot follows from 6 on and ".wsz" is added. A path that
    // ends in "/" has no file name and stays as it is.
    if (nameStart < path.size() && path.find('.', nameStart + 1) == std::string::npos) {
        path += kSkinArchiveExtension;
    }
    return path;
}

void saveSkinArchive(std::span<const SkinFileData> files, const std::string& path,
                     std::time_t modified, const WorkMonitor& monitor) {
    concerningFile(path, [&] {
        writeFileAtomicFrom(
            path, [&](FileSink& sink) { writeSkinArchive(files, modified, sink, monitor); });
    });
}

namespace {

[[noreturn]] void cannotOpenArchive(const std::string& why) {
    throw Error("Cannot open the skin archive: " + why);
}

// A name for a message: quoted, cut short and with control characters escaped.
std::string quotedName(std::string_view name) {
    std::string quoted(1, '"');
    quoted += quotedInput(name);
    quoted += '"';
    return quoted;
}

// A size limit for a message, in whole megabytes where it is some.
std::string limitText(std::uint64_t bytes) {
    constexpr std::uint64_t kMegabyte = std::uint64_t(1) << 20;
    // 33554432 gives "32 MB", while 1500000 is no whole number of megabytes and gives "1500000
    // bytes".
    if (bytes >= kMegabyte && bytes % kMegabyte == 0) {
        return std::to_string(bytes / kMegabyte) + " MB";
    }
    return std::to_string(bytes) + " bytes";
}

// An archive being read: closed whatever happens.
struct ReaderClose {
    // unzClose also closes an entry that is still open, so an exception in the middle of reading
    // one leaves nothing behind.
    void operator()(void* archive) const noexcept { unzClose(unzFile(archive)); }
};
using ReaderHandle = std::unique_ptr<void, ReaderClose>;

// General purpose bit 0: the entry is encrypted.
constexpr uLong kEncrypted = 1u;

}  // namespace

// Cuts the name at both kinds of slash and joins the parts again with "/": "a//b\c.bmp" has the
// parts "a", "", "b" and "c.bmp" and gives "a/b/c.bmp".
std::string safeSkinFileName(std::string_view name) {
    std::string kept;
    if (name.empty() || name.front() == '/' || name.front() == '\\' ||
        (name.size() >= 2 && name[1] == ':')) {
        return {};
    }
    std::size_t start = 0;
    // After a trailing slash start equals the size, which gives one last empty part. After the
    // last part it is the size plus 1, which ends the loop.
    while (start <= name.size()) {
        std::size_t end = name.find_first_of("/\\", start);
        if (end == std::string_view::npos) {
            end = name.size();
        }
        const std::string_view part = name.substr(start, end - start);
        start = end + 1;
        if (part.empty()) {
            continue;  // "a//b" and a folder's trailing "/"
        }
        // Only a whole part counts, so "a..b" is kept. A ".." is refused and not resolved, even
        // where it would stay inside, as in "a/../b".
        if (part == "." || part == "..") {
            return {};
        }
        for (const char c : part) {
            // Without the cast, bytes from 0x80 up would be negative where char is signed, and
            // names with UTF-8 letters would be refused as control characters.
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                return {};
            }
        }
        if (!kept.empty()) {
            kept += '/';
        }
        kept += part;
    }
    // Not empty here, since a name that passed the first test begins with a part of its own. An
    // empty result therefore means a refusal.
    return kept;
}

// Either sign is enough. With empty bytes only the name decides, which lets readSkinArchive ask
// before it unpacks an entry and again when it has the first bytes.
bool looksLikeArchive(std::string_view name, std::span<const std::uint8_t> bytes) noexcept {
    static constexpr std::string_view kExtensions[] = {"zip", "wsz", "wal", "gz",  "tgz",
                                                       "bz2", "xz",  "7z",  "rar", "tar",
                                                       "cab", "jar", "zst", "lzma"};
    const std::string_view extension = extensionOf(name);
    for (const std::string_view e : kExtensions) {
        if (sameIgnoringCase(extension, e)) {
            return true;
        }
    }
    // The length is compared first, so a file shorter than the mark is not read past its end.
    const auto startsWith = [&](std::initializer_list<std::uint8_t> magic) {
        return bytes.size() >= magic.size() &&
               std::equal(magic.begin(), magic.end(), bytes.begin());
    };
    // The marks stand at the start of the file, except for tar, whose "ustar" lies at bytes 257 to
    // 261: the file must reach beyond them before they are compared.
    return startsWith({'P', 'K', 3, 4}) || startsWith({'P', 'K', 5, 6}) ||
           startsWith({'P', 'K', 7, 8}) || startsWith({0x1F, 0x8B}) ||
           startsWith({'B', 'Z', 'h'}) || startsWith({0xFD, '7', 'z', 'X', 'Z', 0}) ||
           startsWith({'7', 'z', 0xBC, 0xAF, 0x27, 0x1C}) || startsWith({'R', 'a', 'r', '!'}) ||
           startsWith({'M', 'S', 'C', 'F'}) || startsWith({0x28, 0xB5, 0x2F, 0xFD}) ||
           (bytes.size() > 262 && std::equal(bytes.begin() + 257, bytes.begin() + 262,
                                             std::string_view("ustar").begin()));
}

std::vector<SkinFileData> readSkinArchive(std::span<const std::uint8_t> bytes,
                                          const SkinReadLimits& limits) {
    // minizip reads through the same memory functions the writer uses; it never writes.
    MemoryFile memory;
    // The reader works on its own copy, so the caller's bytes are held twice while it runs.
    memory.bytes.assign(bytes.begin(), bytes.end());
    zlib_filefunc64_def functions = memoryFunctions(memory);
    ReaderHandle archive(unzOpen2_64(nullptr, &functions));
    if (!archive) {
        cannotOpenArchive("it is not a zip archive");
    }
    unz_global_info64 global{};
    if (unzGetGlobalInfo64(archive.get(), &global) != UNZ_OK) {
        cannotOpenArchive("it is not a zip archive");
    }
    // Refuses by the count the archive states, before its list is walked. The entries are counted
    // again below, so the limit does not depend on that statement.
    if (global.number_entry > limits.files) {
        cannotOpenArchive("it holds " + std::to_string(global.number_entry) +
                          " entries, more than the " + std::to_string(limits.files) +
                          " a skin may have");
    }
    std::vector<SkinFileData> files;
    std::unordered_set<std::string> names;
    std::uint64_t total = 0;
    std::size_t entries = 0;
    for (int status = unzGoToFirstFile(archive.get()); status != UNZ_END_OF_LIST_OF_FILE;
         status = unzGoToNextFile(archive.get())) {
        if (status != UNZ_OK) {
            cannotOpenArchive("its list of files is damaged");
        }
        // Folder entries count too, although they are not handed back.
        if (++entries > limits.files) {
            cannotOpenArchive("it holds more than the " + std::to_string(limits.files) +
                              " entries a skin may have");
        }
        unz_file_info64 info{};
        char rawName[1024];
        if (unzGetCurrentFileInfo64(archive.get(), &info, rawName, sizeof rawName, nullptr, 0,
                                    nullptr, 0) != UNZ_OK) {
            cannotOpenArchive("its list of files is damaged");
        }
        // minizip fills at most the buffer but reports the full length. A name of 1023 bytes
        // passes; from 1024 on it is refused, as the view below could otherwise reach past the
        // buffer.
        if (info.size_filename >= sizeof rawName) {
            cannotOpenArchive("an entry's name is longer than " +
                              std::to_string(sizeof rawName - 1) + " characters");
        }
        // Made with the stated length and not up to the first NUL, so that a NUL inside the name
        // reaches safeSkinFileName and is refused there.
        const std::string_view name(rawName, info.size_filename);
        // Asked of the raw name, because safeSkinFileName drops the trailing slash.
        const bool folder = !name.empty() && (name.back() == '/' || name.back() == '\\');
        const std::string kept = safeSkinFileName(name);
        if (kept.empty()) {
            // An entry that is only a slash names the root folder itself and holds no file, so it
            // is passed over although its kept name is empty.
            if (folder && (name == "/" || name == "\\")) {
                continue;
            }
            cannotOpenArchive("the entry " + quotedName(name) +
                              " has an absolute path or leads out of the skin's folder");
        }
        // Comes after the test of the name, so a folder "../x/" is refused and not passed over.
        if (folder) {
            continue;
        }
        if (info.flag & kEncrypted) {
            cannotOpenArchive("the entry " + quotedName(kept) + " is encrypted");
        }
        // Spares the unpacking when the stated size is already too large. The loop below counts
        // the real bytes.
        if (info.uncompressed_size > limits.fileBytes) {
            cannotOpenArchive("the entry " + quotedName(kept) + " unpacks to more than " +
                              limitText(limits.fileBytes));
        }
        // Compares the kept names, so "a/b" and "a\b" clash. Letter case counts: "Main.bmp" and
        // "main.bmp" are two files.
        if (!names.insert(kept).second) {
            cannotOpenArchive("two entries are named " + quotedName(kept));
        }
        if (looksLikeArchive(kept, {})) {
            cannotOpenArchive("the entry " + quotedName(kept) +
                              " is an archive inside the archive, which no player opens");
        }
        if (unzOpenCurrentFile(archive.get()) != UNZ_OK) {
            cannotOpenArchive("the entry " + quotedName(kept) +
                              " cannot be read (its compression method is not deflate)");
        }
        SkinFileData file{kept, {}};
        std::uint8_t chunk[65536];
        for (;;) {
            // Negative is an error, 0 the end of the entry, else the number of bytes unpacked.
            const int n = unzReadCurrentFile(archive.get(), chunk, sizeof chunk);
            if (n < 0) {
                unzCloseCurrentFile(archive.get());
                cannotOpenArchive("the entry " + quotedName(kept) + " is damaged");
            }
            if (n == 0) {
                break;
            }
            // Tested before the bytes are added, so the vector never holds more than the limit. An
            // entry of exactly the limit passes.
            if (file.bytes.size() + std::size_t(n) > limits.fileBytes) {
                unzCloseCurrentFile(archive.get());
                cannotOpenArchive("the entry " + quotedName(kept) + " unpacks to more than " +
                                  limitText(limits.fileBytes));
            }
            // Runs over all entries: with the default limits two files of 32 MB just fit, and one
            // byte more is refused.
            total += std::uint64_t(n);
            if (total > limits.totalBytes) {
                unzCloseCurrentFile(archive.get());
                cannotOpenArchive("its files unpack to more than " + limitText(limits.totalBytes));
            }
            file.bytes.insert(file.bytes.end(), chunk, chunk + n);
            // The sizes are equal only after the first chunk. minizip fills the chunk unless the
            // entry ends, so that chunk is long enough for each mark looked for.
            if (file.bytes.size() == std::size_t(n) && looksLikeArchive(kept, file.bytes)) {
                unzCloseCurrentFile(archive.get());
                cannotOpenArchive("the entry " + quotedName(kept) +
                                  " is an archive inside the archive, which no player opens");
            }
        }
        // The checksum can be compared only when the entry has been read to its end, so this
        // follows the loop and comes before the file is kept.
        if (unzCloseCurrentFile(archive.get()) == UNZ_CRCERROR) {
            cannotOpenArchive("the entry " + quotedName(kept) +
                              " is damaged (its checksum is wrong)");
        }
        files.push_back(std::move(file));
    }
    return files;
}

}  // namespace plimor
