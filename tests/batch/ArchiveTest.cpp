// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The skin archive: a zip file that the standard unzip opens, holding the skin's files
// unchanged at its root, written in one step.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <ctime>
#include <sstream>
#include <stdexcept>

#include "app/batch/Batch.h"
#include "document/SkinBundle.h"
#include "image/Error.h"
#include "skin/SkinArchive.h"
#include "tests/batch/BatchTestSupport.h"

namespace plimor::batch_test {
namespace {

// The skin of a first run: real bitmaps and a real colour file.
std::vector<SkinFileData> defaultSkinFiles() {
    // Checks the archive writer from outside and from inside: the unzip program must list, test
    // and unpack what was saved, and a small parser here reads the zip headers byte by byte. Most
    // tests take their files from defaultSkinFiles and stamp them with the fixed time kWhen, so
    // two archives can be compared byte for byte. The later tests cover refused file lists, failed
    // or stopped saves that must leave an earlier archive alone, and bitmaps handed over as
    // images. Files are written inside a TempFolder, and the tests that run unzip need that
    // program installed.
    batch::BatchSkin skin;
    skin.activate();
    return skin.files();
}

// The newline that ends the text adds no empty last line, so the output of unzip compares directly
// with a list of names. Blank lines in the middle are kept.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

// A local time, as the archive keeps it.
std::time_t localTime(int year, int month, int day, int hour, int minute, int second) {
    std::tm parts{};
    // std::tm counts years from 1900 and months from 0, so May 2024 is stored as 124 and 4.
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    // A negative value lets mktime work out whether daylight saving time applies on that date; a
    // fixed 0 or 1 could shift the result by an hour.
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

// The seconds are even because a zip time counts in steps of two; an odd value would come back one
// lower.
const std::time_t kWhen = localTime(2024, 5, 17, 13, 45, 30);

// What the central directory of an archive says of one file, read from its bytes.
struct CentralEntry {
    // The high byte names the system whose attribute format is used, the low byte the zip version.
    unsigned madeBy = 0;
    unsigned flags = 0;
    unsigned method = 0;
    // Packed as five bits of hour, six of minute and five of half seconds: 13:45:30 is 13 << 11 |
    // 45 << 5 | 15, or 28079.
    unsigned time = 0;
    // Packed as seven bits of years since 1980, four of month and five of day: 2024-05-17 is 44 <<
    // 9 | 5 << 5 | 17, or 22705.
    unsigned date = 0;
    // For a Unix entry the upper 16 bits hold the file mode.
    std::uint32_t externalAttributes = 0;
    std::uint32_t localOffset = 0;
    std::string name;
};

// Reads a little-endian number of up to four bytes, starting from its last byte: 50 4b 05 06 gives
// 0x06054b50. Reading past the end throws, so a damaged archive fails the test instead of reading
// foreign memory.
unsigned le(const std::vector<std::uint8_t>& bytes, std::size_t at, int size) {
    if (at + std::size_t(size) > bytes.size()) {
        throw std::out_of_range("past the end of the archive");
    }
    unsigned value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | bytes[at + std::size_t(i)];
    }
    return value;
}

// The entries of an archive without a comment, in the order of its central directory.
std::vector<CentralEntry> centralDirectory(const std::vector<std::uint8_t>& archive) {
    if (archive.size() < 22) {
        throw std::out_of_range("too short for a zip archive");
    }
    // The end record has 22 fixed bytes and then the archive comment. Without a comment it starts
    // exactly 22 bytes before the end, so no search for its signature is needed.
    const std::size_t end = archive.size() - 22;
    // The ASSERT macros return without a value and cannot be used in a function that returns
    // entries. A wrong signature is therefore recorded and the parsing goes on, with the range
    // checks to stop it.
    EXPECT_EQ(le(archive, end, 4), 0x06054b50u) << "no end of central directory record";
    // Offset 10 of the end record holds the total number of entries, and offset 16 the position
    // where the central directory starts.
    const unsigned count = le(archive, end + 10, 2);
    std::size_t at = le(archive, end + 16, 4);
    std::vector<CentralEntry> entries;
    for (unsigned i = 0; i < count; ++i) {
        EXPECT_EQ(le(archive, at, 4), 0x02014b50u) << "entry " << i;
        CentralEntry entry;
        entry.madeBy = le(archive, at + 4, 2);
        entry.flags = le(archive, at + 8, 2);
        entry.method = le(archive, at + 10, 2);
        entry.time = le(archive, at + 12, 2);
        entry.date = le(archive, at + 14, 2);
        entry.externalAttributes = le(archive, at + 38, 4);
        entry.localOffset = le(archive, at + 42, 4);
        const std::size_t nameSize = le(archive, at + 28, 2);
        // The name is copied straight from the vector rather than through le, so it needs its own
        // range check.
        if (at + 46 + nameSize > archive.size()) {
            throw std::out_of_range("a name past the end of the archive");
        }
        entry.name.assign(archive.begin() + std::ptrdiff_t(at + 46),
                          archive.begin() + std::ptrdiff_t(at + 46 + nameSize));
        // An entry is 46 fixed bytes followed by the name, the extra field and the comment.
        // Leaving out one of the three lengths would put the next read in the middle of an entry.
        at += 46 + nameSize + le(archive, at + 30, 2) + le(archive, at + 32, 2);
        entries.push_back(entry);
    }
    return entries;
}

TEST(SkinArchive, ANameTypedWithoutAnExtensionGetsWsz) {
    // The extension is looked for in the last part of the path, so the dot in "v1.2/skin" does not
    // count, and neither does the leading dot of ".skin". A name ending in a dot and a path ending
    // in a slash stay as typed.
    const std::pair<std::string, std::string> cases[] = {
        {"/home/u/My Skin", "/home/u/My Skin.wsz"},
        {"skin", "skin.wsz"},
        {"/home/u/skin.wsz", "/home/u/skin.wsz"},
        {"/home/u/skin.WSZ", "/home/u/skin.WSZ"},
        {"/home/u/skin.zip", "/home/u/skin.zip"},
        {"/home/u/skin.", "/home/u/skin."},
        {"/home/u/v1.2/skin", "/home/u/v1.2/skin.wsz"},
        {"/home/u/.skin", "/home/u/.skin.wsz"},
        {"/home/u/", "/home/u/"},
    };
    for (const auto& [typed, saved] : cases) {
        EXPECT_EQ(withSkinArchiveExtension(typed), saved) << typed;
    }
}

TEST(SkinArchive, UnzipFindsEveryFileUnchangedAtTheRootInOrder) {
    const std::vector<SkinFileData> files = defaultSkinFiles();
    // Stops here if the skin's file set and the list of names differ in length, before the
    // comparison by name below.
    ASSERT_EQ(files.size(), kSkinFileNames.size());
    TempFolder folder;
    const std::string archive = folder / "skin.wsz";
    saveSkinArchive(files, archive, kWhen);

    // The -t switch unpacks in memory and checks the stored checksums, so it covers the compressed
    // data and not just the headers.
    const ProcessResult test = runProgram("unzip", {"-t", qs(archive)});
    EXPECT_EQ(test.exitCode, 0) << test.out << test.err;
    EXPECT_NE(test.out.find("No errors detected"), std::string::npos) << test.out;

    // -Z1 prints bare names, one to a line in directory order. The comparison thus covers order,
    // missing files, extra files and folder prefixes at once.
    const ProcessResult names = runProgram("unzip", {"-Z1", qs(archive)});
    ASSERT_EQ(names.exitCode, 0) << names.err;
    EXPECT_EQ(lines(names.out), kSkinFileNames);

    const ProcessResult listing = runProgram("unzip", {"-l", qs(archive)});
    ASSERT_EQ(listing.exitCode, 0) << listing.err;
    // unzip lists times without seconds, so the text ends at the minute.
    EXPECT_NE(listing.out.find("2024-05-17 13:45"), std::string::npos) << listing.out;

    for (const SkinFileData& file : files) {
        SCOPED_TRACE(file.name);
        // -p sends the raw content to standard output with no headers or text conversion, so it
        // can be compared byte for byte.
        const ProcessResult content = runProgram("unzip", {"-p", qs(archive), qs(file.name)});
        ASSERT_EQ(content.exitCode, 0) << content.err;
        EXPECT_EQ(std::vector<std::uint8_t>(content.out.begin(), content.out.end()), file.bytes);
    }
}

TEST(SkinArchive, UnpacksAsPlainReadableFilesWithNoFolders) {
    const std::vector<SkinFileData> files = defaultSkinFiles();
    TempFolder folder;
    const std::string archive = folder / "skin.wsz";
    saveSkinArchive(files, archive, kWhen);
    const fs::path unpacked = folder.path() / "unpacked";
    const ProcessResult unzip = runProgram("unzip", {"-q", qs(archive), "-d", qs(unpacked)});
    ASSERT_EQ(unzip.exitCode, 0) << unzip.err;

    // A map takes the order out of the comparison, while a missing, extra or renamed file still
    // makes the two maps differ.
    std::map<std::string, std::vector<std::uint8_t>> expected;
    for (const SkinFileData& file : files) {
        expected[file.name] = file.bytes;
    }
    EXPECT_EQ(folderFiles(unpacked), expected);
    for (const fs::directory_entry& entry : fs::directory_iterator(unpacked)) {
        EXPECT_TRUE(entry.is_regular_file()) << entry.path();
        const fs::perms perms = entry.status().permissions();
        // These three checks match the mode 0644 that the entries carry: readable by the owner and
        // by others, and not executable.
        EXPECT_NE(perms & fs::perms::owner_read, fs::perms::none) << entry.path();
        EXPECT_NE(perms & fs::perms::others_read, fs::perms::none) << entry.path();
        EXPECT_EQ(perms & fs::perms::owner_exec, fs::perms::none) << entry.path();
    }
}

TEST(SkinArchive, KeepsEmptyAndIncompressibleFilesExactly) {
    // A stored deflate block holds at most 65535 bytes, so 70000 bytes that do not compress cannot
    // fit in a single one.
    std::vector<std::uint8_t> noise(70000);
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : noise) {
        // A linear congruential generator with a fixed seed gives the same noise on each run. The
        // top byte is taken because the low bits of such a generator repeat after short periods.
        state = state * 1103515245u + 12345u;
        byte = std::uint8_t(state >> 24);
    }
    const std::vector<SkinFileData> files = {
        {"main.bmp", {}},  // an empty main image is saved as a 0-byte file
        {"noise.bin", noise},
        {"VisColor.txt", {'1', ',', ' ', '2', '\r', '\n'}},
    };
    TempFolder folder;
    const std::string archive = folder / "odd.wsz";
    saveSkinArchive(files, archive, kWhen);
    EXPECT_EQ(runProgram("unzip", {"-tq", qs(archive)}).exitCode, 0);
    for (const SkinFileData& file : files) {
        SCOPED_TRACE(file.name);
        const ProcessResult content = runProgram("unzip", {"-p", qs(archive), qs(file.name)});
        ASSERT_EQ(content.exitCode, 0) << content.err;
        EXPECT_EQ(std::vector<std::uint8_t>(content.out.begin(), content.out.end()), file.bytes);
    }
}

TEST(SkinArchive, SameFilesAndDateGiveTheSameBytes) {
    const std::vector<SkinFileData> files = defaultSkinFiles();
    // The two calls must agree without help from the clock, so the time has to come from the
    // argument alone.
    EXPECT_EQ(makeSkinArchive(files, kWhen), makeSkinArchive(files, kWhen));
}

TEST(SkinArchive, EveryEntryIsADeflatedUnixFileWithAUtf8Name) {
    std::vector<SkinFileData> files = defaultSkinFiles();
    // A name outside ASCII is added so that the UTF-8 flag is tested where it matters: without it
    // a reader may take the bytes for an older code page.
    files.push_back({"Überhaupt.txt", {'x'}});
    const std::vector<std::uint8_t> archive = makeSkinArchive(files, kWhen);
    const std::vector<CentralEntry> entries = centralDirectory(archive);
    ASSERT_EQ(entries.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const CentralEntry& entry = entries[i];
        SCOPED_TRACE(files[i].name);
        EXPECT_EQ(entry.name, files[i].name);
        // 3 in the high byte stands for Unix, which gives the mode checked next its meaning.
        EXPECT_EQ(entry.madeBy >> 8, 3u) << "the attributes are not Unix ones";
        // The octal value joins the regular-file type 0100000 with the permissions rw-r--r--.
        EXPECT_EQ(entry.externalAttributes >> 16, 0100644u);
        EXPECT_EQ(entry.method, 8u) << "not deflate";
        EXPECT_NE(entry.flags & 0x800u, 0u) << "the name is not marked UTF-8";
        // The local header agrees.
        EXPECT_EQ(le(archive, entry.localOffset, 4), 0x04034b50u);
        // The local header has no "made by" field, so flags and method lie at 6 and 8 here, two
        // bytes earlier than in the central directory.
        EXPECT_EQ(le(archive, entry.localOffset + 6, 2), entry.flags);
        EXPECT_EQ(le(archive, entry.localOffset + 8, 2), entry.method);
    }
}

TEST(SkinArchive, DatesAreLocalTimeToTwoSecondsWithinTheYearsZipHolds) {
    struct Case {
        std::time_t when;
        int year, month, day, hour, minute, second;
    };
    // An odd second rounds down, so 31 becomes 30. Times before 1980 become the first moment the
    // format can hold, and times after 2107 the last one, because the year has seven bits: 1980 +
    // 127 is 2107.
    const Case cases[] = {
        {kWhen, 2024, 5, 17, 13, 45, 30},
        {localTime(2024, 5, 17, 13, 45, 31), 2024, 5, 17, 13, 45, 30},
        {localTime(1980, 1, 1, 0, 0, 0), 1980, 1, 1, 0, 0, 0},
        {localTime(1979, 12, 31, 23, 59, 59), 1980, 1, 1, 0, 0, 0},
        {localTime(1975, 6, 15, 12, 0, 0), 1980, 1, 1, 0, 0, 0},
        {0, 1980, 1, 1, 0, 0, 0},
        {-1000000000, 1980, 1, 1, 0, 0, 0},
        {localTime(2107, 12, 31, 23, 59, 58), 2107, 12, 31, 23, 59, 58},
        {localTime(2150, 3, 1, 8, 0, 0), 2107, 12, 31, 23, 59, 58},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "time " << c.when);
        const std::vector<CentralEntry> entries =
            centralDirectory(makeSkinArchive(std::vector<SkinFileData>{{"a.bmp", {1}}}, c.when));
        ASSERT_EQ(entries.size(), 1u);
        EXPECT_EQ(entries[0].date >> 9, unsigned(c.year - 1980));
        // The shift binds tighter than the mask, so this is (date >> 5) & 15.
        EXPECT_EQ(entries[0].date >> 5 & 15u, unsigned(c.month));
        EXPECT_EQ(entries[0].date & 31u, unsigned(c.day));
        EXPECT_EQ(entries[0].time >> 11, unsigned(c.hour));
        EXPECT_EQ(entries[0].time >> 5 & 63u, unsigned(c.minute));
        // The field holds half seconds: 15 stands for 30, and 29 for 58, the highest second
        // expected here.
        EXPECT_EQ((entries[0].time & 31u) * 2, unsigned(c.second));
    }
}

TEST(SkinArchive, RefusesFileListsItCannotHold) {
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    // The NUL case passes its length of 7 explicitly, as a plain literal would end at "a.bmp" and
    // be a valid name. The 70000-character name exceeds the 16-bit length field of a zip entry,
    // and its message quotes the first 40 characters.
    const struct {
        std::vector<SkinFileData> files;
        std::string message;
    } cases[] = {
        {{}, "no files"},
        {{{"a.bmp", bytes}, {"", bytes}}, "a file has no name"},
        {{{"a.bmp", bytes}, {"b.bmp", bytes}, {"a.bmp", bytes}}, "two files are named \"a.bmp\""},
        {{{std::string("a.bmp\0b", 7), bytes}},
         "the file name \"a.bmp\" goes on past a NUL character"},
        {{{std::string(70000, 'n'), bytes}},
         "the file name \"" + std::string(40, 'n') + "...\" is too long"},
    };
    for (const auto& c : cases) {
        try {
            makeSkinArchive(c.files, kWhen);
            ADD_FAILURE() << "an archive was made; expected: " << c.message;
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot make the skin archive: " + c.message);
        }
    }
}

TEST(SkinArchive, AFailedWriteLeavesTheEarlierArchiveAndNoStrayFile) {
    const std::vector<SkinFileData> files = defaultSkinFiles();
    TempFolder folder;
    const std::string archive = folder / "skin.wsz";
    writeBytes(archive, "an earlier archive");
    // A folder in the way of the archive's name, and a folder that does not exist.
    fs::create_directory(folder.path() / "taken.wsz");
    // The two paths fail for different reasons, one because a folder has the name and the other
    // because the parent folder is missing, yet both must give the same message.
    for (const std::string& path : {folder / "taken.wsz", folder / "missing/skin.wsz"}) {
        SCOPED_TRACE(path);
        try {
            saveSkinArchive(files, path, kWhen);
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot create file " + path);
        }
    }
    const auto after = folderFiles(folder.path());
    // A temporary file left behind by a failed save would show up here as a second entry.
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after.begin()->first, "skin.wsz");
    EXPECT_TRUE(fs::is_directory(folder.path() / "taken.wsz"));

    // A successful save replaces the earlier file whole.
    saveSkinArchive(files, archive, kWhen);
    // Comparing the whole content also shows that no bytes of the earlier file remain.
    EXPECT_EQ(readBytes(archive), makeSkinArchive(files, kWhen));
    EXPECT_EQ(folderFiles(folder.path()).size(), 1u);
}

// Bitmaps given as their images are encoded as they go into the archive: the same archive,
// byte for byte, as from their bytes, into a file, through a temporary one into a pipe-like
// sink, or in memory.
TEST(SkinArchive, BitmapsGivenAsImagesMakeTheSameArchive) {
    batch::BatchSkin skin;
    skin.activate();
    const std::vector<SkinFileData> bytes = skin.files();
    const std::vector<SkinFileData> images = completeSkinArchiveFiles(skin.editor());
    ASSERT_EQ(images.size(), bytes.size());
    // The names are compared first, so a difference in the order of the files is reported by name
    // and not just as unequal archives.
    for (std::size_t i = 0; i < images.size(); ++i) {
        EXPECT_EQ(images[i].name, bytes[i].name);
    }
    const std::vector<std::uint8_t> expected = makeSkinArchive(bytes, kWhen);
    EXPECT_EQ(makeSkinArchive(images, kWhen), expected);
    TempFolder folder;
    saveSkinArchive(images, folder / "skin.wsz", kWhen);
    EXPECT_EQ(readBytes(folder.path() / "skin.wsz"), expected);
    // This sink can only append, so an archive writer that needs to go back and fill in sizes has
    // to do so before the bytes arrive here.
    struct Collect : FileSink {
        std::vector<std::uint8_t> bytes;
        void write(std::span<const std::uint8_t> piece) override {
            bytes.insert(bytes.end(), piece.begin(), piece.end());
        }
    } sink;
    writeSkinArchive(images, kWhen, sink);
    EXPECT_EQ(sink.bytes, expected);
}

// Written away from the window's thread, an archive tells how far it has come, and a stop
// leaves the earlier archive whole and no stray file.
TEST(SkinArchive, SavingReportsItsProgressAndAStopChangesNothing) {
    const std::vector<SkinFileData> files = defaultSkinFiles();
    TempFolder folder;
    const std::string archive = folder / "skin.wsz";
    writeBytes(archive, "an earlier archive");
    std::atomic<bool> stop{false};
    std::vector<double> reports;
    // The first save runs with the flag down, to see the full range of reports: they must not go
    // backwards and must end at exactly 1.
    saveSkinArchive(files, folder / "other.wsz", kWhen,
                    WorkMonitor([&](double done) { reports.push_back(done); }, &stop));
    ASSERT_FALSE(reports.empty());
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    EXPECT_DOUBLE_EQ(reports.back(), 1.0);
    // The finished archive is removed so that the count below sees the earlier archive and nothing
    // else.
    fs::remove(folder.path() / "other.wsz");
    EXPECT_THROW(saveSkinArchive(files, archive, kWhen,
                                 WorkMonitor([&](double done) { stop = done > 0.3; }, &stop)),
                 WorkCancelled);
    const auto after = folderFiles(folder.path());
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(readBytes(archive),
              std::vector<std::uint8_t>({'a', 'n', ' ', 'e', 'a', 'r', 'l', 'i', 'e', 'r', ' ', 'a',
                                         'r', 'c', 'h', 'i', 'v', 'e'}));
}

}  // namespace
}  // namespace plimor::batch_test
