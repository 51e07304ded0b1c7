// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The built program: its help, its exit codes, what it leaves behind after an error, the
// shipped sets beside it, and the window's stored settings left alone.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QtEndian>

#include <cstdio>
#include <thread>

#include "tests/skin/BmpBuilder.h"

#include "tests/batch/BatchTestSupport.h"

namespace plimor::batch_test {
namespace {

const QString kProgram = QStringLiteral(PLIMOR_BATCH_PROGRAM);

ProcessResult batch(const QStringList& arguments) {
    return runProgram(kProgram, arguments);
}

// Runs the program with its output and errors thrown away and gives its exit code and the
// most memory it held (resident, in bytes), as the system counted it.
struct Measured {
    int exitCode = -1;
    long peakBytes = 0;
};

Measured measureBatch(const std::vector<std::string>& arguments) {
    std::vector<std::string> all{PLIMOR_BATCH_PROGRAM};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& argument : all) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    Measured result;
    if (posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        ADD_FAILURE() << "could not run " << argv[0];
        posix_spawn_file_actions_destroy(&actions);
        return result;
    }
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    rusage usage{};
    if (::wait4(child, &status, 0, &usage) == child && WIFEXITED(status)) {
        result.exitCode = WEXITSTATUS(status);
    }
    result.peakBytes = usage.ru_maxrss * 1024L;
    return result;
}

TEST(CommandLine, HelpDocumentsEveryOptionAndTheExitCodes) {
    const ProcessResult help = batch({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.err, "");
    for (const char* text :
         {"--out DIR", "--main PICTURE", "--fit MODE", "--crop X,Y,W,H", "--templates DIR",
          "--template NAME", "--masks DIR", "--mask NAME", "--load-color", "--color SLOT=R,G,B",
          "--wsz FILE.wsz", "--suggest-colors", "clr10", "Exit status", "settings"}) {
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
    }
    for (const std::string& name : kSkinFileNames) {
        EXPECT_NE(help.out.find(name), std::string::npos) << name;
    }
    const ProcessResult version = batch({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("plimor-batch ", 0), 0u) << version.out;
}

TEST(CommandLine, AWrongOptionOrValueExitsWithTwoAndSaysWhat) {
    TempFolder folder;
    const struct {
        QStringList arguments;
        std::string message;
    } cases[] = {
        {{"--out", qs(folder / "o"), "--colour", "clr1=1,2,3"}, "unknown option \"--colour\""},
        {{"--out", qs(folder / "o"), "--color", "clr1=1,2,300"}, "\"300\" is not a whole number"},
        {{"--main", "x.bmp"}, "--out DIR is required"},
        {{"--out", qs(folder / "o"), "--template", "nosuch"}, "there is no template set"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const ProcessResult result = batch(c.arguments);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.err.rfind("plimor-batch: ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("--help"), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
    EXPECT_FALSE(fs::exists(folder.path() / "o"));
}

TEST(CommandLine, AnErrorKeepsTheFilesWrittenBeforeIt) {
    TempFolder folder;
    const fs::path out = folder.path() / "skin";
    const ProcessResult first = batch({"--out", qs(out.string())});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    const auto earlier = folderFiles(out);
    ASSERT_EQ(earlier.size(), kSkinFileNames.size());

    // A main bitmap that cannot be read: the window's message, and nothing is written.
    const std::string missing = folder / "no such picture.bmp";
    const ProcessResult unreadable =
        batch({"--out", qs(out.string()), "--main", qs(missing), "--color", "clr9=1,2,3"});
    EXPECT_EQ(unreadable.exitCode, 1);
    EXPECT_EQ(unreadable.err, "plimor-batch: " + missing + ": Cannot open file " + missing + ".\n");
    EXPECT_EQ(folderFiles(out), earlier);

    // A file that cannot be written: "Save all" stops there; the six before it are
    // replaced, the rest are not written.
    saveBmpFile(testMainPicture(), folder / "pic.bmp");
    fs::remove(out / "posbar.bmp");
    fs::create_directory(out / "posbar.bmp");
    const ProcessResult blocked = batch({"--out", qs(out.string()), "--main",
                                         qs(folder / "pic.bmp"), "--wsz", qs(folder / "skin.wsz")});
    EXPECT_EQ(blocked.exitCode, 1);
    const std::string posbar = (out / "posbar.bmp").string();
    EXPECT_EQ(blocked.err, "plimor-batch: " + posbar + ": Cannot create file " + posbar + ".\n");
    const auto after = folderFiles(out);
    for (std::size_t i = 0; i < kSkinFileNames.size(); ++i) {
        const std::string& name = kSkinFileNames[i];
        SCOPED_TRACE(name);
        if (i < 6) {
            ASSERT_TRUE(after.count(name));
            EXPECT_NE(after.at(name), earlier.at(name));
        } else if (name != "posbar.bmp") {
            EXPECT_EQ(after.at(name), earlier.at(name));
        }
    }
    EXPECT_FALSE(fs::exists(folder.path() / "skin.wsz"));
}

TEST(CommandLine, FindsTheShippedSetsBesideItself) {
    TempFolder folder;
    const ProcessResult chosen =
        batch({"--out", qs(folder / "a"), "--template", "DARK", "--mask", "neon"});
    ASSERT_EQ(chosen.exitCode, 0) << chosen.err;
    const ProcessResult explicitFolders = batch(
        {"--out", qs(folder / "b"), "--templates", PLIMOR_SOURCE_DIR "/assets/Templates",
         "--template", "dark", "--masks", PLIMOR_SOURCE_DIR "/assets/Masks", "--mask", "neon"});
    ASSERT_EQ(explicitFolders.exitCode, 0) << explicitFolders.err;
    const ProcessResult plain = batch({"--out", qs(folder / "c")});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;

    EXPECT_EQ(folderFiles(folder.path() / "a"), folderFiles(folder.path() / "b"));
    EXPECT_NE(folderFiles(folder.path() / "a"), folderFiles(folder.path() / "c"));
}

TEST(CommandLine, NeitherReadsNorWritesTheWindowsSettings) {
    TempFolder folder;
    // Stored settings that would choose sets, were they read.
    const fs::path config = folder.path() / "config";
    fs::create_directories(config / "quenlad");
    const std::string stored =
        "[General]\nTemplateDir=" PLIMOR_SOURCE_DIR "/assets/Templates\nMaskDir=" PLIMOR_SOURCE_DIR
        "/assets/Masks\nTemplate=dark\nMask=neon\n";
    writeBytes(config / "quenlad" / "plimor.conf", stored);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_CONFIG_HOME", qs(config.string()));
    environment.insert("HOME", qs(folder / "home"));

    const ProcessResult withSettings =
        runProgram(kProgram, {"--out", qs(folder / "with")}, environment);
    ASSERT_EQ(withSettings.exitCode, 0) << withSettings.err;
    const ProcessResult without = batch({"--out", qs(folder / "without")});
    ASSERT_EQ(without.exitCode, 0) << without.err;

    EXPECT_EQ(folderFiles(folder.path() / "with"), folderFiles(folder.path() / "without"));
    const std::vector<std::uint8_t> kept = readBytes(config / "quenlad" / "plimor.conf");
    EXPECT_EQ(std::string(kept.begin(), kept.end()), stored);
    std::size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::recursive_directory_iterator(config)) {
        ++entries;
    }
    EXPECT_EQ(entries, 2u);  // quenlad/ and plimor.conf
    EXPECT_FALSE(fs::exists(folder.path() / "home"));
}

TEST(CommandLine, WritesTheArchiveBesideTheFilesWithTheSameContent) {
    TempFolder folder;
    const fs::path out = folder.path() / "skin";
    const std::string archive = folder / "My Skin.wsz";
    writeBytes(archive, "an earlier archive");
    const ProcessResult result =
        batch({"--out", qs(out.string()), "--color", "clr2=9,9,9", "--wsz", qs(archive)});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");

    const fs::path unpacked = folder.path() / "unpacked";
    const ProcessResult unzip = runProgram("unzip", {"-q", qs(archive), "-d", qs(unpacked)});
    ASSERT_EQ(unzip.exitCode, 0) << unzip.err;
    EXPECT_EQ(folderFiles(unpacked), folderFiles(out));
    EXPECT_EQ(folderFiles(out).size(), kSkinFileNames.size());
}

// Decompression bombs cost what reading their headers costs: the 17 KB file that
// claims 65536 x 128 pixels and 525 KB one that claims 65536 x 4096 are refused, and the
// largest picture a stream of nothing but an end of bitmap may give (1024 x 1024) makes a
// skin well within the bound. The figures go to the test's output.
TEST(CommandLine, DecompressionBombsStayWithinAHundredMegabytes) {
    TempFolder folder;
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
        int exitCode;
    } bombs[] = {
        {"rle8-17k-65536x128.bmp", test::rleFile(65536, 128, 17 * 1024), 1},
        {"rle4-17k-65536x128.bmp", test::rleFile(65536, 128, 17 * 1024, 4), 1},
        {"rle8-525k-65536x4096.bmp", test::rleFile(65536, 4096, 525 * 1024), 1},
        {"rle8-1024x1024-end.bmp", test::rleFile(1024, 1024, 2), 0},
    };
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory aside (up to 256 MB) on top of the program's own.
    constexpr long kBound = 400L << 20;
#else
    constexpr long kBound = 100L << 20;
#endif
    const Measured plain = measureBatch({"--out", folder / "plain"});
    std::printf("plimor-batch with the built-in picture: peak %.1f MB\n",
                plain.peakBytes / 1048576.0);
    for (const auto& bomb : bombs) {
        SCOPED_TRACE(bomb.name);
        const std::string file = folder / bomb.name;
        writeBytes(file, std::string(bomb.bytes.begin(), bomb.bytes.end()));
        const Measured run = measureBatch({"--out", folder / "out", "--main", file});
        std::printf("plimor-batch --main %s (%zu bytes): exit %d, peak %.1f MB\n", bomb.name,
                    bomb.bytes.size(), run.exitCode, run.peakBytes / 1048576.0);
        EXPECT_EQ(run.exitCode, bomb.exitCode);
        EXPECT_GT(run.peakBytes, 0);
        EXPECT_LT(run.peakBytes, kBound);
    }
}

// Every message on standard error names the file it concerns, and what a file holds
// reaches the terminal cut short and with its control characters escaped.
TEST(CommandLine, MessagesNameTheirFileAndStayShortAndHarmless) {
    TempFolder folder;
    const fs::path sets = folder.path() / "sets";
    fs::create_directories(sets / "dark");
    saveBmpFile(testMainPicture(), (sets / "dark" / "volume.bmp").string());
    writeBytes(sets / "dark" / "TitleBar.bmp", "XXXXXXXXXXXXXXXXXXXX");
    const ProcessResult badTemplate =
        batch({"--out", qs(folder / "o"), "--templates", qs(sets.string()), "--template", "dark"});
    EXPECT_EQ(badTemplate.exitCode, 1);
    EXPECT_EQ(badTemplate.err, "plimor-batch: " + (sets / "dark" / "TitleBar.bmp").string() +
                                   ": Bitmap image is not valid.\n");

    const std::string colours = folder / "colours.txt";
    writeBytes(colours, "\x1b]0;owned\x07\x1b[2J, 0, 0\r\n");
    const ProcessResult escaped = batch({"--out", qs(folder / "o"), "--load-color", qs(colours)});
    EXPECT_EQ(escaped.exitCode, 1);
    EXPECT_EQ(escaped.err, "plimor-batch: " + colours +
                               ": '\\x1b]0;owned\\x07\\x1b[2J' is not a valid integer value.\n");

    writeBytes(colours, std::string(10u << 20, '1') + ", 0, 0\r\n");
    const ProcessResult huge = batch({"--out", qs(folder / "o"), "--load-color", qs(colours)});
    EXPECT_EQ(huge.exitCode, 1);
    EXPECT_EQ(huge.err, "plimor-batch: " + colours + ": Cannot open file " + colours +
                            ": it is larger than 1 MB.\n");
    writeBytes(colours, std::string(1000, '1') + ", 0, 0\r\n");
    const ProcessResult long_ = batch({"--out", qs(folder / "o"), "--load-color", qs(colours)});
    EXPECT_EQ(long_.err, "plimor-batch: " + colours + ": '" + std::string(40, '1') +
                             "...' is not a valid integer value.\n");

    // A file name with an escape in it is shown escaped as well.
    const std::string strange = folder / "a\x1b[31m.bmp";
    const ProcessResult named = batch({"--out", qs(folder / "o"), "--main", qs(strange)});
    const std::string shown = (folder.path() / "a\\x1b[31m.bmp").string();
    EXPECT_EQ(named.err, "plimor-batch: " + shown + ": Cannot open file " + shown + ".\n");
}

// "-" is standard output, and a named pipe is written into: the same archive either way,
// and the pipe stays a pipe.
TEST(CommandLine, WritesTheArchiveToStandardOutputOrIntoAPipe) {
    TempFolder folder;
    const ProcessResult piped = batch({"--out", qs(folder / "a"), "--wsz", "-"});
    ASSERT_EQ(piped.exitCode, 0) << piped.err;
    ASSERT_GT(piped.out.size(), 4u);
    EXPECT_EQ(piped.out.substr(0, 4), std::string("PK\x03\x04"));
    writeBytes(folder.path() / "stdout.wsz", piped.out);
    const ProcessResult unzipped =
        runProgram("unzip", {"-q", qs(folder / "stdout.wsz"), "-d", qs(folder / "from-stdout")});
    ASSERT_EQ(unzipped.exitCode, 0) << unzipped.err;
    EXPECT_EQ(folderFiles(folder.path() / "from-stdout"), folderFiles(folder.path() / "a"));

    const std::string fifo = folder / "skin.wsz";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string received;
    std::thread reader([&] {
        const std::vector<std::uint8_t> bytes = readBytes(fifo);
        received.assign(bytes.begin(), bytes.end());
    });
    const ProcessResult intoFifo = batch({"--out", qs(folder / "b"), "--wsz", qs(fifo)});
    // Should the program have failed before the archive, the reader still waits for a
    // writer: this one lets it finish.
    if (const int unblock = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK); unblock >= 0) {
        ::close(unblock);
    }
    reader.join();
    ASSERT_EQ(intoFifo.exitCode, 0) << intoFifo.err;
    EXPECT_EQ(intoFifo.out, "");
    struct stat info {};
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    writeBytes(folder.path() / "fifo.wsz", received);
    const ProcessResult unzippedFifo =
        runProgram("unzip", {"-q", qs(folder / "fifo.wsz"), "-d", qs(folder / "from-fifo")});
    ASSERT_EQ(unzippedFifo.exitCode, 0) << unzippedFifo.err;
    EXPECT_EQ(folderFiles(folder.path() / "from-fifo"), folderFiles(folder.path() / "b"));
}

// A link that leads nowhere is no place to write the archive: replacing the link with a
// file would lose it.
TEST(CommandLine, TheArchiveIsNotWrittenOverALinkThatLeadsNowhere) {
    TempFolder folder;
    const std::string dangling = folder / "dangling.wsz";
    fs::create_symlink(folder.path() / "missing" / "skin.wsz", dangling);
    const std::string loop = folder / "loop.wsz";
    fs::create_symlink(folder / "other.wsz", loop);
    fs::create_symlink(loop, folder / "other.wsz");
    const struct {
        std::string link;
        std::string why;
    } cases[] = {
        {dangling, "it is a symbolic link to a file that does not exist"},
        {loop, "it is a loop of symbolic links"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        const ProcessResult run = batch({"--out", qs(folder / "out"), "--wsz", qs(c.link)});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, "plimor-batch: " + c.link + ": Cannot create file " + c.link + ": " +
                               c.why + ".\n");
        EXPECT_TRUE(fs::is_symlink(c.link));
    }
    EXPECT_FALSE(fs::exists(folder / "missing"));
}

// A named pipe that no program reads yet: the run says on standard error that it waits,
// and writes the archive once a reader comes.
TEST(CommandLine, APipeWithNoReaderIsWaitedForOutLoud) {
    TempFolder folder;
    const std::string fifo = folder / "skin.wsz";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    QProcess process;
    process.setReadChannel(QProcess::StandardError);
    process.start(qs(PLIMOR_BATCH_PROGRAM), {"--out", qs(folder / "out"), "--wsz", qs(fifo)});
    ASSERT_TRUE(process.waitForStarted(30000));
    const std::string notice =
        "plimor-batch: " + fifo + ": waiting for a program to read the named pipe\n";
    std::string err;
    while (err.size() < notice.size() && process.waitForReadyRead(30000)) {
        err += process.readAllStandardError().toStdString();
    }
    EXPECT_EQ(err, notice);
    const std::vector<std::uint8_t> archive = readBytes(fifo);
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(process.readAllStandardError().toStdString(), "");
    ASSERT_GT(archive.size(), 4u);
    EXPECT_EQ(std::string(archive.begin(), archive.begin() + 4), std::string("PK\x03\x04"));
}

// A picture refused for its header costs next to nothing, whatever it claims and however
// large the file: it is neither read whole nor decoded.
TEST(CommandLine, PicturesRefusedForTheirHeaderStayWithinFiftyMegabytes) {
    TempFolder folder;
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer's own memory comes on top of the program's.
    constexpr long kBound = 150L << 20;
#else
    constexpr long kBound = 50L << 20;
#endif
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(qRgb(90, 120, 150));
    const auto encoded = [&image](const char* format, bool progressive = false) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        writer.setProgressiveScanWrite(progressive);
        EXPECT_TRUE(writer.write(image));
        return bytes;
    };
    // A JPEG of 4 KB claiming 8192 x 8192 pixels, progressive and not.
    const auto claiming = [](QByteArray jpeg) {
        auto* p = reinterpret_cast<uchar*>(jpeg.data());
        for (qsizetype i = 2; i + 9 < jpeg.size(); ++i) {
            if (p[i] == 0xFF && (p[i + 1] == 0xC0 || p[i + 1] == 0xC2)) {
                qToBigEndian<quint16>(8192, p + i + 5);
                qToBigEndian<quint16>(8192, p + i + 7);
                break;
            }
        }
        return jpeg;
    };
    const QByteArray jpeg = claiming(encoded("jpeg"));
    const QByteArray progressive = claiming(encoded("jpeg", true));
    // A BMP under a PNG's name: 70 bytes that claim 8192 x 8192 pixels of run-length data.
    const std::vector<std::uint8_t> rle = test::rleFile(8192, 8192, 8);
    const QByteArray bmp(reinterpret_cast<const char*>(rle.data()), qsizetype(rle.size()));
    const struct {
        const char* name;
        QByteArray bytes;
        std::uint64_t padding;  // a hole of zeros after the bytes (a sparse file)
    } cases[] = {
        {"claims.jpg", jpeg, 0},
        {"claims-progressive.jpg", progressive, 0},
        {"bitmap.png", bmp, 0},
        // 200 MB that are no picture.
        {"zeros.png", QByteArray("\x89PNG\r\n\x1a\n", 8), 200u << 20},
        {"zeros.tiff", QByteArray("II*\0\x08\0\0\0", 8), 200u << 20},
        {"zeros.jpg", QByteArray("\xFF\xD8\xFF", 3), 200u << 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = folder / c.name;
        writeBytes(file, c.bytes.toStdString());
        if (c.padding != 0) {
            fs::resize_file(file, std::uint64_t(c.bytes.size()) + c.padding);
        }
        const Measured run = measureBatch({"--out", folder / "out", "--main", file});
        std::printf("plimor-batch --main %s: exit %d, peak %.1f MB\n", c.name, run.exitCode,
                    run.peakBytes / 1048576.0);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_GT(run.peakBytes, 0);
        EXPECT_LT(run.peakBytes, kBound);
    }
}

}  // namespace
}  // namespace plimor::batch_test
