// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Reading and writing BMP files on disk: messages, atomic replacement, the extension
// rule of picture files, and the small corpus of odd files kept with the tests.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "image/Bmp.h"
#include "image/Error.h"
#include "image/FileIO.h"
#include "tests/common/SkipOutsideCi.h"
#include "tests/skin/BmpBuilder.h"
#include "tests/skin/TestRasters.h"

namespace plimor {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// A fresh folder per test, removed afterwards.
class BmpFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "plimor-bmp-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }

    void writeRaw(const std::string& name, const Bytes& bytes) const {
        std::ofstream out(path(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    std::set<std::string> entries() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(dir_)) {
            names.insert(e.path().filename().string());
        }
        return names;
    }

    fs::path dir_;
};

template <typename F>
std::string errorOf(F&& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.what();
    }
    return "";
}

TEST_F(BmpFiles, SavedImagesLoadBackAtEveryDepth) {
    for (const int depth : test::kDepths) {
        const Raster image = test::patterned(17, 5, depth);
        // In steps: GCC 12 warns of an overlapping copy (-Wrestrict) in the one-line form.
        std::string name = "d";
        name += std::to_string(depth);
        name += ".bmp";
        const std::string file = path(name);
        saveBmpFile(image, file);
        EXPECT_EQ(loadBmpFile(file), image) << depth;
        EXPECT_EQ(readWholeFile(file), encodeBmp(image));
    }
}

TEST_F(BmpFiles, MissingFilesAndFoldersCannotBeOpened) {
    const std::string missing = path("nothing.bmp");
    EXPECT_EQ(errorOf([&] { (void)loadBmpFile(missing); }), "Cannot open file " + missing);
    EXPECT_EQ(errorOf([&] { (void)loadBmpFile(dir_.string()); }),
              "Cannot open file " + dir_.string());
    EXPECT_EQ(errorOf([&] { (void)readWholeFile(""); }), "Cannot open file ");
}

TEST_F(BmpFiles, ZeroByteFileIsAnEmptyImageAndShortOneAStreamError) {
    writeRaw("empty.bmp", {});
    EXPECT_TRUE(loadBmpFile(path("empty.bmp")).empty());
    writeRaw("short.bmp", {'B', 'M', 0, 0, 0});
    EXPECT_EQ(errorOf([&] { (void)loadBmpFile(path("short.bmp")); }), "Stream read error");
}

TEST_F(BmpFiles, EmptyImageIsSavedAsAZeroByteFile) {
    saveBmpFile(test::patterned(3, 3, 24), path("main.bmp"));
    saveBmpFile(Raster(), path("main.bmp"));
    EXPECT_EQ(fs::file_size(path("main.bmp")), 0u);
    EXPECT_EQ(entries(), std::set<std::string>{"main.bmp"});
}

TEST_F(BmpFiles, LargeFilesAreReadWhole) {
    const Raster image = test::patterned(300, 200, 32);  // 240 000 bytes of pixels
    saveBmpFile(image, path("big.bmp"));
    EXPECT_EQ(loadBmpFile(path("big.bmp")), image);
}

TEST_F(BmpFiles, ReplacingKeepsTheFilePermissions) {
    saveBmpFile(test::patterned(3, 3, 24), path("a.bmp"));
    ASSERT_EQ(::chmod(path("a.bmp").c_str(), 0640), 0);
    const Raster second = test::patterned(4, 4, 8);
    saveBmpFile(second, path("a.bmp"));
    EXPECT_EQ(loadBmpFile(path("a.bmp")), second);
    EXPECT_EQ(fs::status(path("a.bmp")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entries(), std::set<std::string>{"a.bmp"});
}

TEST_F(BmpFiles, SymbolicLinksAreWrittenThrough) {
    fs::create_directory(path("real"));
    saveBmpFile(test::patterned(3, 3, 24), path("real/main.bmp"));
    fs::create_symlink("real/main.bmp", path("link.bmp"));
    const Raster second = test::patterned(5, 2, 8);
    saveBmpFile(second, path("link.bmp"));
    EXPECT_TRUE(fs::is_symlink(path("link.bmp")));
    EXPECT_EQ(loadBmpFile(path("real/main.bmp")), second);
    EXPECT_EQ(entries(), (std::set<std::string>{"link.bmp", "real"}));
    EXPECT_EQ(std::distance(fs::directory_iterator(path("real")), fs::directory_iterator()), 1);
}

TEST_F(BmpFiles, FileInAMissingFolderCannotBeCreated) {
    const std::string target = path("no such folder/main.bmp");
    EXPECT_EQ(errorOf([&] { saveBmpFile(test::patterned(3, 3, 24), target); }),
              "Cannot create file " + target);
    EXPECT_TRUE(entries().empty());
}

// The tests may run as root, so a read-only folder would not stop the write; a folder
// standing where the file should go does.
TEST_F(BmpFiles, FolderInTheWayCannotBeReplacedAndIsLeftAlone) {
    fs::create_directory(path("main.bmp"));
    writeRaw("main.bmp/keep.txt", {'k'});
    EXPECT_EQ(errorOf([&] { saveBmpFile(test::patterned(3, 3, 24), path("main.bmp")); }),
              "Cannot create file " + path("main.bmp"));
    EXPECT_TRUE(fs::is_directory(path("main.bmp")));
    EXPECT_EQ(fs::file_size(path("main.bmp/keep.txt")), 1u);
    EXPECT_EQ(entries(), std::set<std::string>{"main.bmp"});
}

// A write that fails half-way (here: a file size limit, as on a full disk) reports the
// failure, leaves the earlier file whole and leaves no temporary file behind.
TEST_F(BmpFiles, FailedWriteKeepsTheEarlierFileWhole) {
    const Raster before = test::patterned(10, 10, 24);
    saveBmpFile(before, path("main.bmp"));
    const Bytes earlier = readWholeFile(path("main.bmp"));

    struct LimitFileSize {
        rlimit saved{};
        void (*handler)(int) = nullptr;
        explicit LimitFileSize(rlim_t bytes) {
            handler = std::signal(SIGXFSZ, SIG_IGN);
            ::getrlimit(RLIMIT_FSIZE, &saved);
            rlimit limited = saved;
            limited.rlim_cur = bytes;
            ::setrlimit(RLIMIT_FSIZE, &limited);
        }
        ~LimitFileSize() {
            ::setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, handler);
        }
    };
    std::string message;
    {
        const LimitFileSize limit(4096);
        message = errorOf([&] { saveBmpFile(test::patterned(100, 100, 24), path("main.bmp")); });
    }
    EXPECT_EQ(message, "Stream write error");
    EXPECT_EQ(readWholeFile(path("main.bmp")), earlier);
    EXPECT_EQ(entries(), std::set<std::string>{"main.bmp"});
}

TEST_F(BmpFiles, AtomicWriteOfAnyBytes) {
    const Bytes text = {'h', 'e', 'l', 'l', 'o'};
    writeFileAtomic(path("t.txt"), text);
    EXPECT_EQ(readWholeFile(path("t.txt")), text);
    writeFileAtomic(path("t.txt"), {});
    EXPECT_TRUE(readWholeFile(path("t.txt")).empty());
    EXPECT_EQ(errorOf([&] { writeFileAtomic(path("sub/"), text); }),
              "Cannot create file " + path("sub/"));
    EXPECT_EQ(entries(), std::set<std::string>{"t.txt"});
}

// Special files as targets: a named pipe and a character device are written into and
// stay what they are; a socket is refused and left alone. No temporary file is left.
class SpecialTargets : public BmpFiles {
  protected:
    // A descriptor closed at the end of the test.
    struct Fd {
        int fd = -1;
        ~Fd() {
            if (fd >= 0) {
                ::close(fd);
            }
        }
    };

    // Reads what a pipe holds now.
    static Bytes drain(int fd) {
        Bytes bytes;
        std::uint8_t chunk[4096];
        ssize_t n = 0;
        while ((n = ::read(fd, chunk, sizeof chunk)) > 0) {
            bytes.insert(bytes.end(), chunk, chunk + n);
        }
        return bytes;
    }

    static mode_t kindOf(const std::string& file) {
        struct stat info {};
        return ::lstat(file.c_str(), &info) == 0 ? info.st_mode & S_IFMT : 0;
    }
};

TEST_F(SpecialTargets, NamedPipeIsWrittenIntoNotReplaced) {
    ASSERT_EQ(::mkfifo(path("main.bmp").c_str(), 0600), 0);
    fs::create_symlink("main.bmp", path("link.bmp"));
    // A reader is there first, as a program reading the pipe would be.
    Fd reader{::open(path("main.bmp").c_str(), O_RDONLY | O_NONBLOCK)};
    ASSERT_GE(reader.fd, 0);
    const Raster image = test::patterned(5, 3, 24);
    saveBmpFile(image, path("main.bmp"));
    EXPECT_EQ(drain(reader.fd), encodeBmp(image));
    // Through a symbolic link, too.
    saveBmpFile(image, path("link.bmp"));
    EXPECT_EQ(drain(reader.fd), encodeBmp(image));
    EXPECT_EQ(kindOf(path("main.bmp")), mode_t(S_IFIFO));
    EXPECT_EQ(kindOf(path("link.bmp")), mode_t(S_IFLNK));
    EXPECT_EQ(entries(), (std::set<std::string>{"link.bmp", "main.bmp"}));
}

// A reader that goes away half-way: the write fails with the write error and the program
// goes on (no SIGPIPE ends it).
TEST_F(SpecialTargets, PipeWhoseReaderGoesAwayIsAWriteError) {
    ASSERT_EQ(::mkfifo(path("skin.wsz").c_str(), 0600), 0);
    Fd reader{::open(path("skin.wsz").c_str(), O_RDONLY | O_NONBLOCK)};
    ASSERT_GE(reader.fd, 0);
    // Once the writer has filled the pipe, the reader closes it.
    std::thread closer([&] {
        pollfd ready{reader.fd, POLLIN, 0};
        (void)::poll(&ready, 1, 10000);
        ::close(reader.fd);
        reader.fd = -1;
    });
    const Bytes big(4u << 20, 7);
    const std::string message = errorOf([&] { writeFileAtomic(path("skin.wsz"), big); });
    closer.join();
    EXPECT_EQ(message, "Stream write error");
    EXPECT_EQ(kindOf(path("skin.wsz")), mode_t(S_IFIFO));
}

// A private node with /dev/null's numbers: as root, replacing it would have put a file in
// its place. Only root can make one.
TEST_F(SpecialTargets, CharacterDeviceIsWrittenIntoNotReplaced) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "making a device node needs root";
    }
    struct stat null {};
    ASSERT_EQ(::stat("/dev/null", &null), 0);
    ASSERT_EQ(::mknod(path("null").c_str(), S_IFCHR | 0666, null.st_rdev), 0);
    saveBmpFile(test::patterned(5, 3, 24), path("null"));
    writeFileAtomic(path("null"), Bytes{1, 2, 3});
    struct stat after {};
    ASSERT_EQ(::lstat(path("null").c_str(), &after), 0);
    EXPECT_TRUE(S_ISCHR(after.st_mode));
    EXPECT_EQ(after.st_rdev, null.st_rdev);
    EXPECT_EQ(entries(), std::set<std::string>{"null"});
}

TEST_F(SpecialTargets, SocketIsRefusedAndLeftAlone) {
    Fd listener{::socket(AF_UNIX, SOCK_STREAM, 0)};
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = path("skin.wsz");
    if (socketPath.size() >= sizeof address.sun_path) {
        GTEST_SKIP() << "temporary folder path too long for a socket";
    }
    std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
    ASSERT_EQ(::bind(listener.fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(errorOf([&] { writeFileAtomic(socketPath, Bytes{1}); }),
              "Cannot create file " + socketPath + ": it is a socket, not a regular file");
    EXPECT_EQ(kindOf(socketPath), mode_t(S_IFSOCK));
    EXPECT_EQ(entries(), std::set<std::string>{"skin.wsz"});
}

// Only regular files are read: a pipe without a writer, an endless device and a socket
// are refused at once with a message that says what they are; a folder keeps the plain
// message. Errors name their file.
TEST_F(SpecialTargets, OnlyRegularFilesAreRead) {
    ASSERT_EQ(::mkfifo(path("pipe.bmp").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", path("zero.bmp"));
    struct Case {
        std::string file;
        std::string message;
    };
    const Case cases[] = {
        {path("pipe.bmp"),
         "Cannot open file " + path("pipe.bmp") + ": it is a named pipe, not a regular file"},
        {"/dev/zero", "Cannot open file /dev/zero: it is a device, not a regular file"},
        {"/dev/urandom", "Cannot open file /dev/urandom: it is a device, not a regular file"},
        {path("zero.bmp"),
         "Cannot open file " + path("zero.bmp") + ": it is a device, not a regular file"},
        {dir_.string(), "Cannot open file " + dir_.string()},
    };
    for (const Case& c : cases) {
        try {
            (void)loadBmpFile(c.file);
            ADD_FAILURE() << c.file << " was read";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
            EXPECT_EQ(e.file(), c.file);
        }
    }
}

TEST_F(BmpFiles, EachReaderHasASizeCap) {
    writeRaw("a.txt", Bytes(1000, 'x'));
    EXPECT_EQ(readWholeFile(path("a.txt"), 1000).size(), 1000u);
    EXPECT_EQ(errorOf([&] { (void)readWholeFile(path("a.txt"), 999); }),
              "Cannot open file " + path("a.txt") + ": it is larger than 999 bytes");
    EXPECT_EQ(errorOf([&] { (void)readWholeFile(path("a.txt"), 0); }),
              "Cannot open file " + path("a.txt") + ": it is larger than 0 bytes");
    // A bitmap file beyond the largest picture's is refused without being read.
    fs::resize_file(path("a.txt"), kMaxInputFileBytes + 1);
    EXPECT_EQ(errorOf([&] { (void)loadBmpFile(path("a.txt")); }),
              "Cannot open file " + path("a.txt") + ": it is larger than 257 MB");
}

// Errors of reading and writing name the file they concern, also those of the codec.
TEST_F(BmpFiles, ErrorsNameTheirFile) {
    writeRaw("bad.bmp", {'X', 'X', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    fs::create_directory(path("folder.bmp"));
    const auto fileOf = [](auto&& f) {
        try {
            f();
        } catch (const Error& e) {
            return e.file();
        }
        return std::string("(no error)");
    };
    EXPECT_EQ(fileOf([&] { (void)loadBmpFile(path("bad.bmp")); }), path("bad.bmp"));
    EXPECT_EQ(fileOf([&] { (void)loadBmpFile(path("none.bmp")); }), path("none.bmp"));
    EXPECT_EQ(fileOf([&] { saveBmpFile(test::patterned(2, 2, 24), path("folder.bmp")); }),
              path("folder.bmp"));
    EXPECT_EQ(fileOf([&] { (void)loadPictureFile(path("x.png")); }), path("x.png"));
    EXPECT_EQ(fileOf([&] { (void)decodeBmp(Bytes{'X', 'X'}); }), "");
}

// As on the file systems skins come from, a name matches its other letter cases: the file
// already there is replaced (under its own name), in one step, and other spellings of it
// go, so that a player looking names up regardless of case finds only the new file.
TEST_F(BmpFiles, AFileOfTheSameNameInAnotherLetterCaseIsReplaced) {
    const Raster old = test::patterned(3, 3, 24);
    saveBmpFile(old, path("volume.bmp"));
    ASSERT_EQ(::chmod(path("volume.bmp").c_str(), 0640), 0);
    const Raster fresh = test::patterned(4, 2, 8);
    saveBmpFile(fresh, path("Volume.bmp"));
    EXPECT_EQ(entries(), std::set<std::string>{"volume.bmp"});
    EXPECT_EQ(loadBmpFile(path("volume.bmp")), fresh);
    EXPECT_EQ(fs::status(path("volume.bmp")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    // Several spellings (possible only where case counts): the exact one is replaced and
    // the others removed; a folder of such a name stays.
    saveBmpFile(old, path("CBUTTONS.BMP"));
    writeRaw("cButtons.bmp", {1});
    writeRaw("cbuttons.bmp", {2});
    fs::create_directory(path("CButtons.bmp"));
    saveBmpFile(fresh, path("cButtons.bmp"));
    EXPECT_EQ(entries(), (std::set<std::string>{"CButtons.bmp", "cButtons.bmp", "volume.bmp"}));
    EXPECT_EQ(loadBmpFile(path("cButtons.bmp")), fresh);
    // Only the letters A to Z fold; the name must otherwise be the same.
    saveBmpFile(old, path("main.bmp.bak"));
    saveBmpFile(fresh, path("MAIN.bmp"));
    EXPECT_EQ(loadBmpFile(path("main.bmp.bak")), old);
}

TEST_F(BmpFiles, PictureExtensionDecidesHowAFileIsRead) {
    const Raster image = test::patterned(6, 2, 24);
    // Two files whose names differ only in letter case (the skin writer would make one).
    writeRaw("pic.BmP", encodeBmp(image));
    writeRaw("pic.bmp", encodeBmp(image));
    EXPECT_EQ(loadPictureFile(path("pic.BmP")), image);
    EXPECT_EQ(loadPictureFile(path("pic.bmp")), image);

    struct Case {
        std::string name;
        std::string message;
    };
    const Case cases[] = {
        {"pic.png", "Unknown picture file extension (.png)"},
        {"pic.JPG", "Unknown picture file extension (.JPG)"},
        {"archive.tar.gz", "Unknown picture file extension (.gz)"},
        {"noextension", "Unknown picture file extension (.)"},
        {"trailing.", "Unknown picture file extension (.)"},
        {"folder.bmp/picture", "Unknown picture file extension (.)"},
        {"pic.bmpx", "Unknown picture file extension (.bmpx)"},
    };
    // The message names the file, so that the window's error box says which one it was.
    for (const Case& c : cases) {
        EXPECT_EQ(errorOf([&] { (void)loadPictureFile(path(c.name)); }),
                  c.message + ": " + path(c.name))
            << c.name;
    }
    // Icons and metafiles cannot serve as the main bitmap; the message names the file.
    for (const std::string name : {"logo.ico", "logo.WMF", "logo.Emf"}) {
        EXPECT_EQ(
            errorOf([&] { (void)loadPictureFile(path(name)); }),
            "Cannot use " + path(name) + ": only a Windows bitmap (.bmp) can be the main picture")
            << name;
    }
    // The extension is checked before the file is opened.
    EXPECT_EQ(errorOf([&] { (void)loadPictureFile(path("missing.bmp")); }),
              "Cannot open file " + path("missing.bmp"));
}

// The corpus of small odd files (hand-made and found by fuzzing): each decodes, and
// then survives a write and a read unchanged, or fails with our message.
TEST(BmpCorpus, EveryFileDecodesOrFailsCleanly) {
    const fs::path corpus = PLIMOR_BMP_CORPUS_DIR;
    if (!fs::is_directory(corpus)) {
        PLIMOR_SKIP_OUTSIDE_CI("no corpus folder at " << corpus);
    }
    int files = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".bmp") {
            continue;
        }
        ++files;
        SCOPED_TRACE(entry.path().filename().string());
        try {
            const Raster image = loadBmpFile(entry.path().string());
            const Bytes written = encodeBmp(image);
            const Raster again = decodeBmp(written);
            EXPECT_EQ(again.width(), image.width());
            EXPECT_EQ(again.height(), image.height());
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    ASSERT_EQ(again.pixel(x, y), image.pixel(x, y)) << x << "," << y;
                }
            }
            EXPECT_EQ(encodeBmp(again), written);
        } catch (const Error& e) {
            EXPECT_FALSE(std::string(e.what()).empty());
        }
    }
    EXPECT_GT(files, 0);
}

// A file is read in pieces (its headers, then its rows straight into the image): the same
// image, or the same message, as decoding its bytes whole, for every file of the corpus and
// of the public suite, and for every cut of a sound file.
TEST_F(BmpFiles, ReadingInPiecesGivesWhatDecodingTheWholeFileGives) {
    std::vector<fs::path> files;
    for (const fs::path& folder :
         {fs::path(PLIMOR_BMP_CORPUS_DIR), fs::path(PLIMOR_BMPSUITE_DIR) / "g",
          fs::path(PLIMOR_BMPSUITE_DIR) / "q", fs::path(PLIMOR_BMPSUITE_DIR) / "b"}) {
        if (fs::is_directory(folder)) {
            for (const auto& entry : fs::directory_iterator(folder)) {
                if (entry.is_regular_file() && entry.path().extension() == ".bmp") {
                    files.push_back(entry.path());
                }
            }
        }
    }
    if (files.empty()) {
        PLIMOR_SKIP_OUTSIDE_CI("no corpus folder");
    }
    const auto outcome = [](auto&& read) -> std::pair<Raster, std::string> {
        try {
            return {read(), ""};
        } catch (const Error& e) {
            return {Raster(), e.what()};
        }
    };
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        const Bytes bytes = readWholeFile(file.string());
        const auto whole = outcome([&] { return decodeBmp(bytes); });
        const auto pieces = outcome([&] { return loadBmpFile(file.string()); });
        EXPECT_EQ(pieces.second, whole.second);
        EXPECT_EQ(pieces.first, whole.first);
    }
    // Every cut of a sound 24-bit and run-length file.
    const Bytes sound = encodeBmp(test::patterned(13, 7, 24));
    const Bytes runs = test::rleFile(40, 9, 60);
    for (const Bytes* file : {&sound, &runs}) {
        for (std::size_t n = 0; n <= file->size(); ++n) {
            writeRaw("cut.bmp", Bytes(file->begin(), file->begin() + std::ptrdiff_t(n)));
            const auto whole = outcome([&] { return decodeBmp(std::span(file->data(), n)); });
            const auto pieces = outcome([&] { return loadBmpFile(path("cut.bmp")); });
            ASSERT_EQ(pieces.second, whole.second) << n;
            ASSERT_EQ(pieces.first, whole.first) << n;
        }
    }
}

// The crafted bombs of the corpus are refused from their headers.
TEST(BmpCorpus, BombsAreRefused) {
    const fs::path corpus = PLIMOR_BMP_CORPUS_DIR;
    if (!fs::is_directory(corpus)) {
        GTEST_SKIP() << "no corpus folder at " << corpus;
    }
    int bombs = 0;
    for (const auto& entry : fs::directory_iterator(corpus)) {
        if (entry.path().filename().string().rfind("bomb-", 0) == 0) {
            ++bombs;
            const std::string message = errorOf([&] { (void)loadBmpFile(entry.path().string()); });
            EXPECT_NE(message.find("Cannot read bitmap: "), std::string::npos)
                << entry.path().filename() << ": " << message;
        }
    }
    EXPECT_GT(bombs, 0);
}

}  // namespace
}  // namespace plimor
