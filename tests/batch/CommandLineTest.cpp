// The built program: its help, its exit codes, what it leaves behind after an error, the
// shipped sets beside it, and the window's stored settings left alone.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "tests/batch/BatchTestSupport.h"

namespace plimor::batch_test {
namespace {

const QString kProgram = QStringLiteral(PLIMOR_BATCH_PROGRAM);

ProcessResult batch(const QStringList& arguments) {
    return runProgram(kProgram, arguments);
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
    EXPECT_EQ(unreadable.err, "Cannot open file " + missing + ".\n");
    EXPECT_EQ(folderFiles(out), earlier);

    // A file that cannot be written: "Save all" stops there; the six before it are
    // replaced, the rest are not written.
    saveBmpFile(testMainPicture(), folder / "pic.bmp");
    fs::remove(out / "posbar.bmp");
    fs::create_directory(out / "posbar.bmp");
    const ProcessResult blocked = batch({"--out", qs(out.string()), "--main",
                                         qs(folder / "pic.bmp"), "--wsz", qs(folder / "skin.wsz")});
    EXPECT_EQ(blocked.exitCode, 1);
    EXPECT_EQ(blocked.err, "Cannot create file " + (out / "posbar.bmp").string() + ".\n");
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

}  // namespace
}  // namespace plimor::batch_test
