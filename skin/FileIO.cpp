#include "skin/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "skin/Error.h"

namespace plimor {

namespace {

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(); }
    int get() const noexcept { return fd_; }
    bool valid() const noexcept { return fd_ >= 0; }
    // Closes now; false when the close reported an error (data not written).
    bool close() noexcept {
        if (fd_ < 0) {
            return true;
        }
        const int result = ::close(fd_);
        fd_ = -1;
        return result == 0;
    }

  private:
    int fd_;
};

// The folder part of a path, with its trailing separator; empty for a bare name.
std::string folderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A name for the temporary file that is unlikely to meet any other, so that the
// exclusive create rarely has to retry.
std::string temporaryName(const std::string& folder, unsigned attempt) {
    static std::atomic<unsigned> counter{0};
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    char name[96];
    std::snprintf(name, sizeof name, ".plimor-%ld-%u-%llx-%u.tmp", long(::getpid()),
                  counter.fetch_add(1), static_cast<unsigned long long>(now), attempt);
    return folder + name;
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) noexcept {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (n == 0) {
            return false;
        }
        done += std::size_t(n);
    }
    return true;
}

}  // namespace

std::vector<std::uint8_t> readWholeFile(const std::string& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || S_ISDIR(info.st_mode)) {
        throw Error("Cannot open file " + path);
    }
    std::vector<std::uint8_t> bytes;
    if (S_ISREG(info.st_mode) && info.st_size > 0) {
        bytes.reserve(std::size_t(info.st_size));
    }
    // Read until the end rather than trusting the size, so that files that change
    // while being read, and special files, still give what they hold.
    std::uint8_t chunk[65536];
    for (;;) {
        if (bytes.capacity() > bytes.size()) {
            // Read straight into the reserved space.
            const std::size_t old = bytes.size();
            bytes.resize(bytes.capacity());
            const ssize_t n = ::read(fd.get(), bytes.data() + old, bytes.size() - old);
            if (n < 0) {
                bytes.resize(old);
                if (errno == EINTR) {
                    continue;
                }
                throw Error("Stream read error");
            }
            bytes.resize(old + std::size_t(n));
            if (n == 0) {
                break;
            }
            continue;
        }
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw Error("Stream read error");
        }
        if (n == 0) {
            break;
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

void writeFileAtomic(const std::string& requested, std::span<const std::uint8_t> bytes) {
    const std::string cannotCreate = "Cannot create file " + requested;
    if (requested.empty() || requested.back() == '/') {
        throw Error(cannotCreate);
    }
    // A symbolic link is written through: the file it names is the one replaced.
    std::string path = requested;
    struct stat link {};
    if (::lstat(requested.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        if (char* resolved = ::realpath(requested.c_str(), nullptr)) {
            path = resolved;
            std::free(resolved);
        }
    }
    const std::string folder = folderOf(path);
    // The target must be a place a file can go: an existing folder there cannot be
    // replaced by a file.
    struct stat target {};
    if (::stat(path.c_str(), &target) == 0 && S_ISDIR(target.st_mode)) {
        throw Error(cannotCreate);
    }

    std::string temp;
    int raw = -1;
    for (unsigned attempt = 0; attempt < 100 && raw < 0; ++attempt) {
        temp = temporaryName(folder, attempt);
        raw = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (raw < 0 && errno != EEXIST && errno != EINTR) {
            break;
        }
    }
    FileDescriptor fd(raw);
    if (!fd.valid()) {
        throw Error(cannotCreate);
    }
    // Keep the permissions of a file being replaced.
    if (::stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode)) {
        (void)::fchmod(fd.get(), target.st_mode & 07777);
    }
    const bool written = writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    if (!fd.close() || !written) {
        ::unlink(temp.c_str());
        throw Error("Stream write error");
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        throw Error(cannotCreate);
    }
}

}  // namespace plimor
