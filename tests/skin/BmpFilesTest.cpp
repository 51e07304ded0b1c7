// Reading and writing BMP files on disk: messages, atomic replacement, the extension
// rule of picture files, and the small corpus of odd files kept with the tests.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "skin/Bmp.h"
#include "skin/Error.h"
#include "skin/FileIO.h"
#include "tests/common/SkipOutsideCi.h"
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

TEST_F(BmpFiles, PictureExtensionDecidesHowAFileIsRead) {
    const Raster image = test::patterned(6, 2, 24);
    saveBmpFile(image, path("pic.BmP"));
    saveBmpFile(image, path("pic.bmp"));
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
    for (const Case& c : cases) {
        EXPECT_EQ(errorOf([&] { (void)loadPictureFile(path(c.name)); }), c.message) << c.name;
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

}  // namespace
}  // namespace plimor
