// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Reading skin archives and folders: what comes back, and what is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "image/Error.h"
#include "skin/SkinArchive.h"
#include "skin/SkinReader.h"
#include "tests/open/OddSkin.h"

namespace plimor::open_test {
namespace {

std::vector<std::uint8_t> zipOf(const std::vector<SkinFileData>& files) {
    return makeSkinArchive(files, 0);
}

// The list is taken by value and renamed as a copy, so a test can still compare what was read with
// its own list without the folder.
std::vector<SkinFileData> withFolder(std::vector<SkinFileData> files, const std::string& folder) {
    for (SkinFileData& file : files) {
        file.name = folder + "/" + file.name;
    }
    return files;
}

TEST(SkinArchiveRead, GivesEveryFileByteForByteInOrderWithoutFolderEntries) {
    const std::vector<SkinFileData> files = oddSkinFiles();
    EXPECT_EQ(readSkinArchive(zipOf(files)), files);
}

TEST(SkinArchiveRead, FilesInOneTopFolderAreNamedWithoutItAndTheFolderIsKept) {
    const std::vector<SkinFileData> files = oddSkinFiles();
    const SkinSource skin = skinSourceFromArchive(zipOf(withFolder(files, "My Skin")), "s.wsz");
    EXPECT_TRUE(skin.archive);
    EXPECT_EQ(skin.folder, "My Skin");
    EXPECT_EQ(skin.files, files);
    // Files at the top beside the folder: nothing is taken away.
    std::vector<SkinFileData> mixed = withFolder(files, "My Skin");
    // One file outside "My Skin" ends the common folder. The skin now has two readmes, and this
    // one is last in the list, so the lookup of "README.TXT" below can give it first only by its
    // depth, not by its place.
    mixed.push_back({"readme.txt", bytesOf("top")});
    const SkinSource top = skinSourceFromArchive(zipOf(mixed), "s.wsz");
    EXPECT_EQ(top.folder, "");
    EXPECT_EQ(top.files, mixed);
    // A sheet deeper down is found all the same, a shallower one first.
    ASSERT_NE(findSkinFile(top, "main.bmp"), nullptr);
    EXPECT_EQ(findSkinFile(top, "main.bmp")->name, "My Skin/MAIN.BMP");
    EXPECT_EQ(findSkinFile(top, "README.TXT")->name, "readme.txt");
    // A name that would read as a drive without the folder keeps the folder in every name.
    const std::vector<SkinFileData> drive = {{"Skin/M:ain.bmp", {1}}, {"Skin/text.bmp", {2}}};
    // Taking "Skin/" away would leave "M:ain.bmp", with the colon where "C:x.bmp" has it. The
    // second name alone could lose the folder, but both keep it.
    const SkinSource kept = skinSourceFromArchive(zipOf(drive), "s.wsz");
    EXPECT_EQ(kept.folder, "");
    EXPECT_EQ(kept.files, drive);
    for (const SkinFileData& file : kept.files) {
        EXPECT_EQ(safeSkinFileName(file.name), file.name);
    }
}

TEST(SkinArchiveRead, NamesAreKeptWithSlashesAndBackslashesMadeOne) {
    EXPECT_EQ(safeSkinFileName("a\\b//c.bmp"), "a/b/c.bmp");
    // An empty result means that the name is refused, which is why the empty name can stand among
    // the refused ones below.
    EXPECT_EQ(safeSkinFileName("./x"), "");
    for (const char* unsafe :
         {"/etc/passwd", "\\x", "C:x.bmp", "../x", "a/../../x", "a/..", "", "a\nb", "a/\x01"}) {
        EXPECT_EQ(safeSkinFileName(unsafe), "") << unsafe;
    }
}

// The archive is a function rather than bytes, so it is built when its case runs, inside the
// loop's try.
struct Hostile {
    const char* what;
    std::function<std::vector<std::uint8_t>()> archive;
    const char* message;  // part of the message
};

// Limits low enough to pass with little data, and spaced so that the total can be passed while
// each file stays within its own limit.
SkinReadLimits smallLimits() {
    SkinReadLimits limits;
    limits.files = 20;
    limits.fileBytes = 100000;
    limits.totalBytes = 250000;
    return limits;
}

TEST(SkinArchiveRead, RefusesHostileArchivesWithAClearMessage) {
    const std::vector<std::uint8_t> zeros(150000, 0);
    const Hostile cases[] = {
        {"not a zip", [] { return bytesOf("PK this is no archive at all"); }, "not a zip archive"},
        {"absolute path",
         [] {
             return zipOf({{"/etc/evil.bmp", {1}}});
         },
         "\"/etc/evil.bmp\" has an absolute path or leads out"},
        {"parent folder",
         [] {
             // One folder down and two up ends one level above the skin; a look at the start of
             // the name alone would miss it.
             return zipOf({{"skin/../../evil.bmp", {1}}});
         },
         "leads out of the skin's folder"},
        {"drive letter",
         [] {
             return zipOf({{"C:\\evil.bmp", {1}}});
         },
         "has an absolute path"},
        {"too many entries",
         [] {
             std::vector<SkinFileData> many;
             for (int i = 0; i < 21; ++i) {
                 many.push_back({std::to_string(i) + ".txt", {1}});
             }
             return zipOf(many);
         },
         "more than the 20"},
        {"one entry too large",
         [&] {
             return zipOf({{"main.bmp", zeros}});
         },
         "\"main.bmp\" unpacks to more than 100000 bytes"},
        {"too much in all",
         [] {
             // Each part is within the 100000 for one file and two make 180000; the third brings
             // the sum to 270000, over the 250000 for all.
             const std::vector<std::uint8_t> part(90000, 7);
             return zipOf({{"a.bmp", part}, {"b.bmp", part}, {"c.bmp", part}});
         },
         "its files unpack to more than 250000 bytes"},
        {"archive by name",
         [] {
             // These bytes carry no archive signature, so the name has to give it away.
             return zipOf({{"inner.wsz", {1, 2, 3}}});
         },
         "\"inner.wsz\" is an archive inside the archive"},
        {"archive by content",
         [] {
             // The reverse of the case before: the name is an ordinary sheet's, and the zip
             // signature in the content has to give it away.
             return zipOf({{"main.bmp", zipOf({{"x", {1}}})}});
         },
         "\"main.bmp\" is an archive inside the archive"},
        {"gzip inside",
         [] {
             return zipOf({{"text.bmp", {0x1F, 0x8B, 8, 0}}});
         },
         "is an archive inside"},
        {"two entries of one name",
         [] {
             // Two entries of one name, written past the writer's own check.
             std::vector<std::uint8_t> a = zipOf({{"main.bmp", {1}}, {"main.bmq", {2}}});
             const std::string from = "main.bmq";
             // A zip holds the name in the local header and again in the central directory, so it
             // is changed wherever it stands. The new name is as long as the old one, which keeps
             // the offsets right, and the checksums cover contents, not names.
             for (std::size_t i = 0; i + from.size() <= a.size(); ++i) {
                 if (std::memcmp(a.data() + i, from.data(), from.size()) == 0) {
                     a[i + from.size() - 1] = 'p';
                 }
             }
             return a;
         },
         "two entries are named \"main.bmp\""},
    };
    for (const Hostile& c : cases) {
        try {
            readSkinArchive(c.archive(), smallLimits());
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": read";
        } catch (const Error& e) {
            EXPECT_NE(std::string(e.what()).find("Cannot open the skin archive: "),
                      std::string::npos)
                << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}

// The sizes an archive claims are not trusted: an entry that claims a few bytes and holds
// more is refused, not read past its claim.
TEST(SkinArchiveRead, AnEntryLyingAboutItsSizeIsRefused) {
    std::vector<std::uint8_t> archive = zipOf({{"main.bmp", std::vector<std::uint8_t>(5000, 9)}});
    // The uncompressed size at offset 22 of the local header and 24 of the central one.
    const auto patch = [&](const std::uint8_t* signature, std::size_t field) {
        // The size is four bytes, lowest first. 5000 fits in the lower two, so the upper two are
        // zero already and writing 10 and 0 makes the claim exactly 10.
        for (std::size_t i = 0; i + 4 <= archive.size(); ++i) {
            if (std::memcmp(archive.data() + i, signature, 4) == 0) {
                archive[i + field] = 10;
                archive[i + field + 1] = 0;
            }
        }
    };
    const std::uint8_t local[] = {'P', 'K', 3, 4};
    const std::uint8_t central[] = {'P', 'K', 1, 2};
    // Both headers get the same claim; with one changed, the refusal could come from their
    // disagreement instead of from the data running past the claim.
    patch(local, 22);
    patch(central, 24);
    EXPECT_THROW(readSkinArchive(archive), Error);
}

TEST(SkinArchiveRead, DefaultLimitsRefuseABombOfZeros) {
    // One byte over the default limit for a file, taken from the limits themselves so that the
    // test follows a changed default.
    const std::vector<std::uint8_t> bomb(SkinReadLimits{}.fileBytes + 1, 0);
    const std::vector<std::uint8_t> archive = zipOf({{"main.bmp", bomb}});
    EXPECT_LT(archive.size(), 100000u);
    EXPECT_THROW(readSkinArchive(archive), Error);
}

TEST(SkinFolderRead, ReadsTheRegularFilesSortedAndOneSubFolderLikeAnArchive) {
    TempFolder temp;
    std::vector<SkinFileData> files = oddSkinFiles();
    // Drops "Cursors/normal.cur", so that "Skin One" holds plain files and no folder of its own.
    files.erase(
        std::remove_if(files.begin(), files.end(),
                       [](const SkinFileData& f) { return f.name.find('/') != std::string::npos; }),
        files.end());
    writeFiles(temp.path() / "outer" / "Skin One", files);
    const SkinSource skin = readSkinSource(temp / "outer");
    EXPECT_FALSE(skin.archive);
    EXPECT_EQ(skin.folder, "Skin One");
    // A folder has no order of its own to keep, unlike an archive, so the files are expected by
    // name. The comparison is by character code: capitals come first, "Volume.bmp" before
    // "eq_ex.bmp".
    std::sort(files.begin(), files.end(),
              [](const SkinFileData& a, const SkinFileData& b) { return a.name < b.name; });
    EXPECT_EQ(skin.files, files);
}

TEST(SkinFolderRead, AFolderOfTooManyFilesOrAMissingPathIsRefused) {
    TempFolder temp;
    std::vector<SkinFileData> many;
    for (int i = 0; i < 21; ++i) {
        many.push_back({std::to_string(i), {1}});
    }
    writeFiles(temp.path(), many);
    // 21 files against a limit of 20: the limits hold for folders as they do for archives.
    EXPECT_THROW(readSkinSource(temp.path().string(), smallLimits()), Error);
    try {
        readSkinSource(temp / "none.wsz");
        ADD_FAILURE() << "read a missing file";
    } catch (const Error& e) {
        // The error carries the path as it was given, so the caller can name the file.
        EXPECT_EQ(e.file(), temp / "none.wsz");
    }
}

}  // namespace
}  // namespace plimor::open_test

namespace plimor::open_test {
namespace {

// Found by fuzzing: an empty file read as an archive.
TEST(SkinArchiveRead, AnEmptyFileIsNoArchive) {
    EXPECT_THROW(readSkinArchive({}), Error);
}

}  // namespace
}  // namespace plimor::open_test
