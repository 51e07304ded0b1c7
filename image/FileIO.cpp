// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "image/FileIO.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <utility>

#include "image/Error.h"
#include "image/Paths.h"

namespace plimor {

namespace {

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) noexcept : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() { close(); }
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.release()) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept {
        if (this != &other) {
            close();
            fd_ = other.release();
        }
        return *this;
    }
    int get() const noexcept { return fd_; }
    bool valid() const noexcept { return fd_ >= 0; }
    int release() noexcept { return std::exchange(fd_, -1); }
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

std::string nameOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What a file that is not a regular file is, for a message.
const char* kindOf(mode_t mode) noexcept {
    if (S_ISDIR(mode)) {
        return "a folder";
    }
    if (S_ISFIFO(mode)) {
        return "a named pipe";
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return "a device";
    }
    if (S_ISSOCK(mode)) {
        return "a socket";
    }
    return "not a file";
}

std::string notARegularFile(mode_t mode) {
    return std::string(": it is ") + kindOf(mode) + ", not a regular file";
}

// A size for a message: whole megabytes where it is some, else bytes.
std::string sizeText(std::uint64_t bytes) {
    constexpr std::uint64_t kMegabyte = std::uint64_t(1) << 20;
    if (bytes >= kMegabyte && bytes % kMegabyte == 0) {
        return std::to_string(bytes / kMegabyte) + " MB";
    }
    return std::to_string(bytes) + " bytes";
}

std::string tooLargeText(const std::string& path, std::uint64_t maxBytes) {
    return "Cannot open file " + path + ": it is larger than " + sizeText(maxBytes);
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

// Holds SIGPIPE back while it lives: a write into a pipe whose reader has gone then fails
// with EPIPE, reported as a write error, instead of ending the program. A SIGPIPE raised
// meanwhile is taken away unless one was already pending before.
class PipeSignalBlock {
  public:
    PipeSignalBlock() noexcept {
        sigemptyset(&pipe_);
        sigaddset(&pipe_, SIGPIPE);
        sigset_t pending;
        sigemptyset(&pending);
        wasPending_ = ::sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
        blocked_ = ::pthread_sigmask(SIG_BLOCK, &pipe_, &previous_) == 0;
    }
    PipeSignalBlock(const PipeSignalBlock&) = delete;
    PipeSignalBlock& operator=(const PipeSignalBlock&) = delete;
    ~PipeSignalBlock() {
        if (!blocked_) {
            return;
        }
        if (raised_ && !wasPending_) {
            const timespec now{};
            while (::sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
            }
        }
        ::pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
    }
    void raised() noexcept { raised_ = true; }

  private:
    sigset_t pipe_;
    sigset_t previous_;
    bool wasPending_ = false;
    bool blocked_ = false;
    bool raised_ = false;
};

// Writes all the bytes; a pipe whose reader has gone is reported to the signal block held
// meanwhile, when there is one (a regular file raises no SIGPIPE).
bool writeAll(int fd, std::span<const std::uint8_t> bytes,
              PipeSignalBlock* pipeSignal = nullptr) noexcept {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno == EPIPE && pipeSignal != nullptr) {
                pipeSignal->raised();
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

// The entries of the path's folder whose names equal the path's name regardless of
// letter case (A to Z), as paths in sorted order; none when the folder cannot be read.
std::vector<std::string> caseVariants(const std::string& path) {
    const std::string folder = folderOf(path);
    const std::string name = nameOf(path);
    std::vector<std::string> found;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.empty() ? "." : folder.c_str()),
                                                  ::closedir);
    if (!dir) {
        return found;
    }
    while (const dirent* entry = ::readdir(dir.get())) {
        if (sameIgnoringCase(entry->d_name, name)) {
            found.push_back(folder + entry->d_name);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The file a write to `requested` goes to: the file of that name when there is one,
// else the first of its case variants, else the name itself.
std::string existingTarget(const std::string& requested, const std::vector<std::string>& variants) {
    struct stat info {};
    if (::lstat(requested.c_str(), &info) == 0 || variants.empty()) {
        return requested;
    }
    return variants.front();
}

// The sink of a descriptor: bytes appended by write(2), failures as "Stream write error"
// naming the file. Into a pipe or a device (not seekable), SIGPIPE is held back while
// the sink lives.
class DescriptorSink : public FileSink {
  public:
    DescriptorSink(int fd, std::string name, bool seekable)
        : fd_(fd), name_(std::move(name)), seekable_(seekable) {
        if (!seekable) {
            pipeSignal_.emplace();
        }
    }
    void write(std::span<const std::uint8_t> bytes) override {
        if (!writeAll(fd_, bytes, pipeSignal_ ? &*pipeSignal_ : nullptr)) {
            throw Error("Stream write error", name_);
        }
    }
    // The pieces by writev(2), as many at once as the system takes.
    void write(std::span<const std::span<const std::uint8_t>> pieces) override {
        std::vector<iovec> vector;
        while (!pieces.empty()) {
            const std::size_t n = std::min<std::size_t>(pieces.size(), IOV_MAX);
            vector.clear();
            std::size_t total = 0;
            for (std::size_t i = 0; i < n; ++i) {
                vector.push_back({const_cast<std::uint8_t*>(pieces[i].data()), pieces[i].size()});
                total += pieces[i].size();
            }
            const ssize_t written = ::writev(fd_, vector.data(), int(n));
            if (written < 0 && errno == EINTR) {
                continue;
            }
            if (written < 0 || std::size_t(written) != total) {
                // Whatever went short is written piece by piece from where it stopped.
                std::size_t skip = written < 0 ? 0 : std::size_t(written);
                for (std::size_t i = 0; i < n; ++i) {
                    const std::span<const std::uint8_t> piece = pieces[i];
                    if (skip >= piece.size()) {
                        skip -= piece.size();
                        continue;
                    }
                    write(piece.subspan(skip));
                    skip = 0;
                }
            }
            pieces = pieces.subspan(n);
        }
    }
    int seekableDescriptor() const noexcept override { return seekable_ ? fd_ : -1; }

  private:
    int fd_;
    std::string name_;
    bool seekable_;
    std::optional<PipeSignalBlock> pipeSignal_;
};

std::function<void(const std::string&)>& pipeWaitNotice() {
    static std::function<void(const std::string&)> notice;
    return notice;
}

// Opens a named pipe or a character device for writing. A pipe that no program reads
// yet would block the open silently: the notice is told first.
FileDescriptor openForStreaming(const std::string& target, const std::string& requested) {
    const int flags = O_WRONLY | O_CLOEXEC | O_NOCTTY;
    FileDescriptor fd(::open(target.c_str(), flags | O_NONBLOCK));
    if (!fd.valid() && errno == ENXIO) {
        if (const auto& notice = pipeWaitNotice()) {
            notice(requested);
        }
        fd = FileDescriptor(::open(target.c_str(), flags));
    } else if (fd.valid()) {
        const int now = ::fcntl(fd.get(), F_GETFL);
        if (now >= 0) {
            (void)::fcntl(fd.get(), F_SETFL, now & ~O_NONBLOCK);
        }
    }
    return fd;
}

// Streams the bytes into a named pipe or a character device, which stays what it is.
void streamInto(const std::string& target, const std::string& requested,
                const FileProducer& produce) {
    FileDescriptor fd = openForStreaming(target, requested);
    struct stat info {};
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0) {
        throw Error("Cannot create file " + requested, requested);
    }
    if (!S_ISFIFO(info.st_mode) && !S_ISCHR(info.st_mode)) {
        // It changed kind since it was looked at: leave it alone.
        throw Error("Cannot create file " + requested + notARegularFile(info.st_mode), requested);
    }
    DescriptorSink sink(fd.get(), requested, false);
    produce(sink);
    if (!fd.close()) {
        throw Error("Stream write error", requested);
    }
}

// Removes the case variants of a replaced file other than the one replaced: regular files
// and symbolic links only; anything else stays.
void removeOtherVariants(const std::vector<std::string>& variants, const std::string& replaced) {
    for (const std::string& variant : variants) {
        struct stat info {};
        if (variant != replaced && ::lstat(variant.c_str(), &info) == 0 &&
            (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode))) {
            (void)::unlink(variant.c_str());
        }
    }
}

// Opens a regular file for reading, of at most maxBytes bytes; its size in `size`.
FileDescriptor openForReading(const std::string& path, std::uint64_t maxBytes,
                              std::uint64_t& size) {
    const std::string cannotOpen = "Cannot open file " + path;
    // Look before opening, so that a device is not even opened (opening some has effects
    // of its own); the opened descriptor is checked again below.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode)) {
        throw Error(cannotOpen + notARegularFile(info.st_mode), path);
    }
    // Not blocking: a named pipe put there meanwhile would wait for a writer at open.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (!fd.valid() || ::fstat(fd.get(), &info) != 0 || S_ISDIR(info.st_mode)) {
        throw Error(cannotOpen, path);
    }
    if (!S_ISREG(info.st_mode)) {
        throw Error(cannotOpen + notARegularFile(info.st_mode), path);
    }
    if (std::uint64_t(info.st_size) > maxBytes) {
        throw Error(tooLargeText(path, maxBytes), path);
    }
    // A regular file never blocks; reading it blocking spares the retries.
    const int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags >= 0) {
        (void)::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK);
    }
    size = std::uint64_t(info.st_size);
    return fd;
}

}  // namespace

const std::string& ByteSource::name() const noexcept {
    static const std::string none;
    return none;
}

std::size_t MemorySource::readAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
    if (offset >= bytes_.size()) {
        return 0;
    }
    const std::size_t n = std::min<std::uint64_t>(out.size(), bytes_.size() - offset);
    std::memcpy(out.data(), bytes_.data() + offset, n);
    return n;
}

InputFile::InputFile(const std::string& path, std::uint64_t maxBytes) : path_(path) {
    FileDescriptor fd = openForReading(path, maxBytes, size_);
    fd_ = fd.release();
}

InputFile::~InputFile() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::size_t InputFile::readAt(std::uint64_t offset, std::span<std::uint8_t> out) const {
    std::size_t done = 0;
    while (done < out.size() && offset + done < size_) {
        const std::size_t want = std::min<std::uint64_t>(out.size() - done, size_ - offset - done);
        const ssize_t n = ::pread(fd_, out.data() + done, want, off_t(offset + done));
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            throw Error("Stream read error", path_);
        }
        if (n == 0) {
            break;  // cut short since it was opened
        }
        done += std::size_t(n);
    }
    return done;
}

std::vector<std::uint8_t> readRest(const ByteSource& source, std::uint64_t offset,
                                   std::uint64_t limit) {
    if (offset >= source.size()) {
        return {};
    }
    const std::uint64_t count = std::min(source.size() - offset, limit);
    if (const std::span<const std::uint8_t> all = source.contiguous(); !all.empty()) {
        return {all.begin() + std::ptrdiff_t(offset), all.begin() + std::ptrdiff_t(offset + count)};
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
    bytes.resize(source.readAt(offset, bytes));
    return bytes;
}

std::vector<std::uint8_t> readWholeFile(const std::string& path, std::uint64_t maxBytes) {
    std::uint64_t size = 0;
    FileDescriptor fd = openForReading(path, maxBytes, size);
    const std::string tooLarge = tooLargeText(path, maxBytes);
    std::vector<std::uint8_t> bytes;
    bytes.reserve(std::size_t(size));
    // Read until the end rather than trusting the size, so that a file that changes while
    // being read still gives what it holds, up to the cap.
    std::uint8_t chunk[65536];
    for (;;) {
        const ssize_t n = ::read(fd.get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            throw Error("Stream read error", path);
        }
        if (n == 0) {
            break;
        }
        if (std::uint64_t(n) > maxBytes - bytes.size()) {
            throw Error(tooLarge, path);
        }
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    return bytes;
}

void writeFileAtomic(const std::string& requested, std::span<const std::uint8_t> bytes) {
    writeFileAtomicFrom(requested, [bytes](FileSink& sink) { sink.write(bytes); });
}

void writeFileAtomicFrom(const std::string& requested, const FileProducer& produce) {
    const std::string cannotCreate = "Cannot create file " + requested;
    if (requested.empty() || requested.back() == '/') {
        throw Error(cannotCreate, requested);
    }
    const std::vector<std::string> variants = caseVariants(requested);
    const std::string existing = existingTarget(requested, variants);

    // What the name leads to, through symbolic links.
    struct stat target {};
    struct stat link {};
    const bool isLink = ::lstat(existing.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
    if (::stat(existing.c_str(), &target) == 0) {
        if (S_ISFIFO(target.st_mode) || S_ISCHR(target.st_mode)) {
            streamInto(existing, requested, produce);
            return;
        }
        if (S_ISDIR(target.st_mode)) {
            throw Error(cannotCreate, requested);
        }
        if (!S_ISREG(target.st_mode)) {
            throw Error(cannotCreate + notARegularFile(target.st_mode), requested);
        }
    } else if (isLink) {
        // A link that leads nowhere: writing a file in its place would lose the link.
        throw Error(cannotCreate + (errno == ELOOP
                                        ? ": it is a loop of symbolic links"
                                        : ": it is a symbolic link to a file that does not exist"),
                    requested);
    }
    // A symbolic link is written through: the file it names is the one replaced.
    std::string path = existing;
    if (isLink) {
        if (char* resolved = ::realpath(existing.c_str(), nullptr)) {
            path = resolved;
            std::free(resolved);
        }
    }
    const std::string folder = folderOf(path);

    std::string temp;
    int raw = -1;
    for (unsigned attempt = 0; attempt < 100 && raw < 0; ++attempt) {
        temp = temporaryName(folder, attempt);
        raw = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (raw < 0 && errno != EEXIST && errno != EINTR) {
            break;
        }
    }
    FileDescriptor fd(raw);
    if (!fd.valid()) {
        throw Error(cannotCreate, requested);
    }
    // Keep the permissions of a file being replaced.
    if (::stat(path.c_str(), &target) == 0 && S_ISREG(target.st_mode)) {
        (void)::fchmod(fd.get(), target.st_mode & 07777);
    }
    try {
        DescriptorSink sink(fd.get(), requested, true);
        produce(sink);
    } catch (...) {
        fd.close();
        ::unlink(temp.c_str());
        throw;
    }
    const bool written = ::fsync(fd.get()) == 0;
    if (!fd.close() || !written) {
        ::unlink(temp.c_str());
        throw Error("Stream write error", requested);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        throw Error(cannotCreate, requested);
    }
    removeOtherVariants(variants, existing);
}

void setPipeWaitNotice(std::function<void(const std::string& path)> notice) {
    pipeWaitNotice() = std::move(notice);
}

void writeStandardOutput(std::span<const std::uint8_t> bytes) {
    writeStandardOutputFrom([bytes](FileSink& sink) { sink.write(bytes); });
}

void writeStandardOutputFrom(const FileProducer& produce) {
    DescriptorSink sink(STDOUT_FILENO, kStandardOutputName, false);
    produce(sink);
}

}  // namespace plimor
