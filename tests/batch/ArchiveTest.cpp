// The skin archive: a zip file that the standard unzip opens, holding the skin's files
// unchanged at its root, written in one step.

#include <gtest/gtest.h>

#include <ctime>
#include <sstream>

#include "Batch.h"
#include "BatchTestSupport.h"
#include "Error.h"
#include "SkinArchive.h"

namespace plimor::batch_test {
namespace {

// The skin of a first run: real bitmaps and a real colour file.
std::vector<SkinFileData> defaultSkinFiles() {
    batch::BatchSkin skin;
    skin.FormActivate();
    return skin.files();
}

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
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = -1;
    return std::mktime(&parts);
}

const std::time_t kWhen = localTime(2024, 5, 17, 13, 45, 30);

TEST(SkinArchive, UnzipFindsEveryFileUnchangedAtTheRootInOrder) {
    const std::vector<SkinFileData> files = defaultSkinFiles();
    ASSERT_EQ(files.size(), kSkinFileNames.size());
    TempFolder folder;
    const std::string archive = folder / "skin.wsz";
    saveSkinArchive(files, archive, kWhen);

    const ProcessResult test = runProgram("unzip", {"-t", qs(archive)});
    EXPECT_EQ(test.exitCode, 0) << test.out << test.err;
    EXPECT_NE(test.out.find("No errors detected"), std::string::npos) << test.out;

    const ProcessResult names = runProgram("unzip", {"-Z1", qs(archive)});
    ASSERT_EQ(names.exitCode, 0) << names.err;
    EXPECT_EQ(lines(names.out), kSkinFileNames);

    const ProcessResult listing = runProgram("unzip", {"-l", qs(archive)});
    ASSERT_EQ(listing.exitCode, 0) << listing.err;
    EXPECT_NE(listing.out.find("2024-05-17 13:45"), std::string::npos) << listing.out;

    for (const SkinFileData& file : files) {
        SCOPED_TRACE(file.name);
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

    std::map<std::string, std::vector<std::uint8_t>> expected;
    for (const SkinFileData& file : files) {
        expected[file.name] = file.bytes;
    }
    EXPECT_EQ(folderFiles(unpacked), expected);
    for (const fs::directory_entry& entry : fs::directory_iterator(unpacked)) {
        EXPECT_TRUE(entry.is_regular_file()) << entry.path();
        const fs::perms perms = entry.status().permissions();
        EXPECT_NE(perms & fs::perms::owner_read, fs::perms::none) << entry.path();
        EXPECT_NE(perms & fs::perms::others_read, fs::perms::none) << entry.path();
        EXPECT_EQ(perms & fs::perms::owner_exec, fs::perms::none) << entry.path();
    }
}

TEST(SkinArchive, KeepsEmptyAndIncompressibleFilesExactly) {
    std::vector<std::uint8_t> noise(70000);
    std::uint32_t state = 12345;
    for (std::uint8_t& byte : noise) {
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
    EXPECT_EQ(makeSkinArchive(files, kWhen), makeSkinArchive(files, kWhen));
}

TEST(SkinArchive, RefusesFileListsItCannotHold) {
    const std::vector<std::uint8_t> bytes = {1, 2, 3};
    const std::vector<std::vector<SkinFileData>> cases = {
        {},
        {{"", bytes}},
        {{"a.bmp", bytes}, {"a.bmp", bytes}},
    };
    for (const std::vector<SkinFileData>& files : cases) {
        try {
            makeSkinArchive(files, kWhen);
            ADD_FAILURE() << "an archive of " << files.size() << " files was made";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()).rfind("Cannot make the skin archive: ", 0), 0u)
                << e.what();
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
    ASSERT_EQ(after.size(), 1u);
    EXPECT_EQ(after.begin()->first, "skin.wsz");
    EXPECT_TRUE(fs::is_directory(folder.path() / "taken.wsz"));

    // A successful save replaces the earlier file whole.
    saveSkinArchive(files, archive, kWhen);
    EXPECT_EQ(readBytes(archive), makeSkinArchive(files, kWhen));
    EXPECT_EQ(folderFiles(folder.path()).size(), 1u);
}

}  // namespace
}  // namespace plimor::batch_test
