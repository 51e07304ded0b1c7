#include "SkinArchive.h"

#include <zip.h>

#include <cstdio>
#include <memory>

#include "Error.h"
#include "FileIO.h"

namespace plimor {

namespace {

// Regular file, readable by everyone, writable by its owner: what an unpacked skin file
// should be, whatever the umask of the one who made the archive.
constexpr zip_uint32_t kUnixFileAttributes = (0100644u) << 16;

[[noreturn]] void archiveFailed(const std::string& what) {
    throw Error("Cannot make the skin archive: " + what);
}

[[noreturn]] void archiveFailed(zip_error_t* error) {
    const std::string text = zip_error_strerror(error);
    zip_error_fini(error);
    archiveFailed(text);
}

struct SourceFree {
    void operator()(zip_source_t* source) const noexcept { zip_source_free(source); }
};
using SourceHandle = std::unique_ptr<zip_source_t, SourceFree>;

// An archive still open: discarded unless it has been closed.
struct ArchiveDiscard {
    void operator()(zip_t* archive) const noexcept { zip_discard(archive); }
};
using ArchiveHandle = std::unique_ptr<zip_t, ArchiveDiscard>;

// Reads a whole in-memory source that holds a finished archive.
std::vector<std::uint8_t> readSource(zip_source_t* source) {
    if (zip_source_open(source) < 0) {
        archiveFailed(zip_error_strerror(zip_source_error(source)));
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t chunk[65536];
    for (;;) {
        const zip_int64_t n = zip_source_read(source, chunk, sizeof chunk);
        if (n < 0) {
            const std::string text = zip_error_strerror(zip_source_error(source));
            zip_source_close(source);
            archiveFailed(text);
        }
        if (n == 0) {
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    zip_source_close(source);
    return bytes;
}

}  // namespace

std::vector<std::uint8_t> makeSkinArchive(std::span<const SkinFileData> files,
                                          std::time_t modified) {
    if (files.empty()) {
        archiveFailed("no files");
    }
    zip_error_t error;
    zip_error_init(&error);
    // The archive is written into memory, so that the file on disk is replaced in one step.
    SourceHandle buffer(zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) {
        archiveFailed(&error);
    }
    ArchiveHandle archive(zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error));
    if (!archive) {
        archiveFailed(&error);
    }
    zip_error_fini(&error);
    // The archive now holds a reference of its own; ours keeps the bytes after closing.
    zip_source_keep(buffer.get());

    for (const SkinFileData& file : files) {
        if (file.name.empty()) {
            archiveFailed("a file has no name");
        }
        // The bytes stay with the caller until zip_close has read them.
        SourceHandle data(
            zip_source_buffer(archive.get(), file.bytes.data(), file.bytes.size(), 0));
        if (!data) {
            archiveFailed(zip_strerror(archive.get()));
        }
        const zip_int64_t index =
            zip_file_add(archive.get(), file.name.c_str(), data.get(), ZIP_FL_ENC_UTF_8);
        if (index < 0) {
            archiveFailed(file.name + ": " + zip_strerror(archive.get()));
        }
        data.release();  // the archive owns it now
        const auto entry = zip_uint64_t(index);
        if (zip_set_file_compression(archive.get(), entry, ZIP_CM_DEFLATE, 0) < 0 ||
            zip_file_set_mtime(archive.get(), entry, modified, 0) < 0 ||
            zip_file_set_external_attributes(archive.get(), entry, 0, ZIP_OPSYS_UNIX,
                                             kUnixFileAttributes) < 0) {
            archiveFailed(file.name + ": " + zip_strerror(archive.get()));
        }
    }
    if (zip_close(archive.get()) < 0) {
        archiveFailed(zip_strerror(archive.get()));
    }
    archive.release();  // closed and freed by zip_close
    return readSource(buffer.get());
}

void saveSkinArchive(std::span<const SkinFileData> files, const std::string& path,
                     std::time_t modified) {
    writeFileAtomic(path, makeSkinArchive(files, modified));
}

}  // namespace plimor
