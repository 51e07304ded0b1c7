// The catalogue of template and mask sets against real folders in a temporary folder.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include "settings/Catalogue.h"
#include "skin/CompleteSkin.h"
#include "skin/Error.h"
#include "skin/ImageSet.h"
#include "tests/settings/TestFolders.h"

namespace plimor {
namespace {

using test::local;
using test::makeFolder;
using test::smallPicture;
using test::writeBmp;
using test::writeBytes;

// Builds small set folders in a temporary folder and checks which sub-folders are listed as sets,
// how names match regardless of letter case, and what loading a set changes. Tests on folders
// write their files first and then pass root() or a path below it to the catalogue function. The
// load tests start from the built-in images, mostly with a copy kept aside, and compare rasters
// with a direct loadBmpFile of the same file. Names are written in mixed case, so most of these
// tests need a file system where case counts. GoogleTest makes a new fixture for each test, so no
// files carry over.
class CatalogueTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    QString root() const { return dir.path(); }
    QString at(const QString& relative) const { return dir.filePath(relative); }

    // Takes a path of any name, so it also writes files that are not markers, such as
    // nomarker/titlebar.bmp. The callers create no folders first and rely on writeBmp for that.
    void marker(const QString& relative) { writeBmp(at(relative), smallPicture(3, 2, 8)); }

    // The names in the order the file system yields them, as an independent witness.
    QStringList enumerationOrder(const QString& folder, const QStringList& names) const {
        QStringList order;
        for (const auto& entry : std::filesystem::directory_iterator(local(folder))) {
            const QString name = QFile::decodeName(entry.path().filename().string().c_str());
            // The filter compares the spelling on disk, so callers pass "Dark", not "dark";
            // lowering comes afterwards, to match what scanSets returns.
            if (names.contains(name)) {
                order.append(lowerAsciiOnly(name));
            }
        }
        return order;
    }
};

TEST_F(CatalogueTest, ListsRealSubFoldersHoldingTheMarkerFile) {
    marker("Dark/VOLUME.BMP");   // capitals in folder and marker
    marker("light/volume.bmp");  // plain
    marker("Mixed Case 2/Volume.Bmp");
    marker(QString::fromUtf8("\xc3\x84rger/volume.bmp"));  // only A to Z are lowered
    marker(".hidden/volume.bmp");                          // dot-name
    marker("nomarker/titlebar.bmp");                       // no marker
    makeFolder(at("fake/volume.bmp"));                     // a folder named like the marker
    makeFolder(at("empty"));
    marker("volume.bmp");  // a marker file directly in the folder is no set
    // Not expected in the result: a link to a folder is no set, even though the folder behind it
    // holds a marker.
    ASSERT_TRUE(QFile::link(at("Dark"), at("linked")));  // a link to a set folder
    // The path resolves to linkfile directly in the root and needs light to exist already. A link
    // to a file is no set either.
    ASSERT_TRUE(QFile::link(at("Dark/VOLUME.BMP"), at("light/../linkfile")));
    marker("withlink/other.bmp");
    // Here the folder is real and only the marker is a link, which does count, so withlink is
    // expected.
    ASSERT_TRUE(QFile::link(at("Dark/VOLUME.BMP"), at("withlink/volume.bmp")));  // link to a file

    const QStringList sets = scanSets(root(), kTemplateMarker);

    // The first check is about membership alone, so it sorts. The name starting with U+00C4 comes
    // last because sorting goes by code unit, which puts it after every ASCII letter.
    QStringList sorted = sets;
    sorted.sort();
    EXPECT_EQ(sorted, (QStringList{"dark", "light", "mixed case 2", "withlink",
                                   QString::fromUtf8("\xc3\x84rger")}));
    // The second check is about order: the unsorted result must follow the directory enumeration,
    // which has no defined order of its own.
    EXPECT_EQ(sets, enumerationOrder(root(), {"Dark", "light", "Mixed Case 2", "withlink",
                                              QString::fromUtf8("\xc3\x84rger")}));
}

TEST_F(CatalogueTest, MissingUnreadableOrFileFolderGivesAnEmptyList) {
    EXPECT_TRUE(scanSets(at("missing"), kTemplateMarker).isEmpty());
    marker("set/volume.bmp");
    EXPECT_TRUE(scanSets(at("set/volume.bmp"), kTemplateMarker).isEmpty());
    // The folder holds a marker itself but has no sub-folders, so nothing is listed.
    EXPECT_TRUE(scanSets(at("set"), kTemplateMarker).isEmpty());
}

TEST_F(CatalogueTest, OneFolderServesAsTemplatesAndMasks) {
    marker("both/Volume.bmp");
    marker("both/CButtons.bmp");
    marker("templateonly/volume.bmp");
    marker("maskonly/cbuttons.bmp");

    QStringList templates = scanSets(root(), kTemplateMarker);
    QStringList masks = scanSets(root(), kMaskMarker);
    // scanSets keeps the order of the file system, so both lists are sorted before comparing.
    templates.sort();
    masks.sort();
    EXPECT_EQ(templates, (QStringList{"both", "templateonly"}));
    EXPECT_EQ(masks, (QStringList{"both", "maskonly"}));
}

TEST_F(CatalogueTest, EmptyFolderTextMeansTheRoot) {
    EXPECT_EQ(findCaseInsensitive("", "tmp", EntryKind::Folder), QString("/tmp"));
    // The result carries the spelling found on disk, not the one asked for.
    EXPECT_EQ(findCaseInsensitive("", "TMP", EntryKind::Folder), QString("/tmp"));
}

TEST_F(CatalogueTest, SetFilesAreFoundRegardlessOfLetterCase) {
    marker("Dark/titlebar.bmp");
    marker("Light/TITLEBAR.BMP");
    makeFolder(at("Folder/TitleBar.bmp"));
    marker("Exact/TitleBar.bmp");
    // A folder beside the file, differing only in case. A lookup that stopped at the first name
    // match could return it instead of the file.
    makeFolder(at("Exact/titlebar.bmp"));

    EXPECT_EQ(setFilePath(root(), "dark", "TitleBar.bmp"), at("Dark/titlebar.bmp"));
    EXPECT_EQ(setFilePath(root(), "DARK", "TitleBar.bmp"), at("Dark/titlebar.bmp"));
    EXPECT_EQ(setFilePath(root(), "light", "TitleBar.bmp"), at("Light/TITLEBAR.BMP"));
    EXPECT_EQ(setFilePath(root(), "Exact", "TitleBar.bmp"), at("Exact/TitleBar.bmp"));
    // Matches neither entry exactly and both when case is ignored; the file has to win because the
    // folder is the wrong kind.
    EXPECT_EQ(setFilePath(root(), "Exact", "TITLEBAR.bmp"), at("Exact/TitleBar.bmp"));
    // QString() equals any empty string, so these checks do not tell a null result from an empty
    // one.
    EXPECT_EQ(setFilePath(root(), "folder", "TitleBar.bmp"), QString());  // not a file
    EXPECT_EQ(setFilePath(root(), "dark", "PosBar.bmp"), QString());
    EXPECT_EQ(setFilePath(root(), "nosuchset", "TitleBar.bmp"), QString());
    EXPECT_EQ(setFilePath(at("missing"), "dark", "TitleBar.bmp"), QString());
}

TEST(FindEntryIgnoringCase, FirstWholeMatchIgnoringCase) {
    const QStringList entries{"dark", "light", "dark blue", "Dark"};
    // Entries 0 and 3 both match; the lower index is returned, even though neither is spelled this
    // way.
    EXPECT_EQ(findEntryIgnoringCase(entries, "DARK"), 0);
    EXPECT_EQ(findEntryIgnoringCase(entries, "Dark Blue"), 2);
    EXPECT_EQ(findEntryIgnoringCase(entries, "dar"), -1);
    EXPECT_EQ(findEntryIgnoringCase(entries, "dark "), -1);
    EXPECT_EQ(findEntryIgnoringCase(entries, ""), -1);
    // An empty name matches nothing, not even an empty entry.
    EXPECT_EQ(findEntryIgnoringCase({""}, ""), -1);
    EXPECT_EQ(findEntryIgnoringCase({}, "dark"), -1);
}

TEST(LowerAsciiOnly, LowersOnlyAToZ) {
    EXPECT_EQ(lowerAsciiOnly(QString::fromUtf8("AZaz09 _-\xc3\x84\xc3\x89\xce\xa3")),
              QString::fromUtf8("azaz09 _-\xc3\x84\xc3\x89\xce\xa3"));
}

// Returns the message of a plimor Error, or nullopt if the load succeeds. Any other exception
// passes through and fails the test.
std::optional<std::string> loadError(auto&& load) {
    try {
        load();
    } catch (const Error& error) {
        return error.what();
    }
    return std::nullopt;
}

TEST_F(CatalogueTest, TemplateSetReplacesItsThreeImagesInTheFilesOwnSizeAndDepth) {
    // The three pictures differ in size and depth, so an image loaded into the wrong sheet or
    // converted on the way would show up.
    writeBmp(at("Dark/VOLUME.BMP"), smallPicture(5, 7, 8));
    writeBmp(at("Dark/titlebar.bmp"), smallPicture(6, 2, 4));
    writeBmp(at("Dark/PosBar.bmp"), smallPicture(9, 1, 24));
    SkinImageSet images = SkinImageSet::builtin();
    const SkinImageSet before = images;

    loadTemplateSet(images, root(), "dark");

    EXPECT_EQ(images.volume.raster, loadBmpFile(local(at("Dark/VOLUME.BMP"))));
    EXPECT_EQ(images.titlebar.raster, loadBmpFile(local(at("Dark/titlebar.bmp"))));
    EXPECT_EQ(images.Posbar.raster, loadBmpFile(local(at("Dark/PosBar.bmp"))));
    EXPECT_EQ(images.volume.raster.depth(), 8);
    EXPECT_EQ(images.titlebar.raster.width(), 6);
    // Nothing else changes: no mask, no other sheet.
    EXPECT_EQ(images.CButtons.raster, before.CButtons.raster);
    EXPECT_EQ(images.imgMaskTitleBar.raster, before.imgMaskTitleBar.raster);
    EXPECT_EQ(images.imgMain.raster, before.imgMain.raster);
}

TEST_F(CatalogueTest, MaskSetSkipsMissingFilesSilently) {
    writeBmp(at("Outline/CBUTTONS.BMP"), smallPicture(4, 4, 8));
    writeBmp(at("Outline/ShufRep.bmp"), smallPicture(3, 3, 1));
    // Matches the name without regard to case but is no file, so the mono/stereo mask must stay as
    // it was.
    makeFolder(at("Outline/monoster.bmp"));  // a folder is not the file
    SkinImageSet images = SkinImageSet::builtin();
    const SkinImageSet before = images;

    loadMaskSet(images, root(), "outline");

    EXPECT_EQ(images.imgMaskcbuttons.raster, loadBmpFile(local(at("Outline/CBUTTONS.BMP"))));
    EXPECT_EQ(images.imgMaskShufRep.raster, loadBmpFile(local(at("Outline/ShufRep.bmp"))));
    EXPECT_EQ(images.imgMaskMonoSter.raster, before.imgMaskMonoSter.raster);
    EXPECT_EQ(images.imgMaskTitleBar.raster, before.imgMaskTitleBar.raster);
    EXPECT_EQ(images.titlebar.raster, before.titlebar.raster);
}

// A mask set may carry masks of the other windows; a set without them (an older one)
// brings back the built-in ones instead of keeping those of the set chosen before.
TEST_F(CatalogueTest, MaskSetLoadsOrClearsTheOtherWindowsMasks) {
    writeBmp(at("Neon/cbuttons.bmp"), smallPicture(4, 4, 8));
    writeBmp(at("Neon/EQMAIN.BMP"), smallPicture(5, 3, 24));
    writeBmp(at("Neon/PlEdit.bmp"), smallPicture(6, 2, 8));
    writeBmp(at("Old/cbuttons.bmp"), smallPicture(4, 4, 8));
    SkinImageSet images = SkinImageSet::builtin();
    loadCompleteSkinMasks(images);

    // Fills two of the masks first; without this the later checks for empty masks could not show
    // that loading "old" clears them.
    loadMaskSet(images, root(), "neon");
    EXPECT_EQ(images.imgMaskEqmain.raster, loadBmpFile(local(at("Neon/EQMAIN.BMP"))));
    EXPECT_EQ(images.imgMaskPledit.raster, loadBmpFile(local(at("Neon/PlEdit.bmp"))));
    EXPECT_TRUE(images.imgMaskEqEx.empty());  // not in the set: the built-in one

    loadMaskSet(images, root(), "old");
    EXPECT_TRUE(images.imgMaskEqmain.empty());
    EXPECT_TRUE(images.imgMaskPledit.empty());
    EXPECT_TRUE(images.imgMaskEqEx.empty());
}

TEST_F(CatalogueTest, CorruptFileStopsTheLoadKeepingWhatCameBefore) {
    writeBmp(at("broken/volume.bmp"), smallPicture(5, 7, 8));
    writeBytes(at("broken/TitleBar.bmp"), "this is no bitmap");
    // Sound, yet it must not be loaded: the order is volume, title bar, position bar, and the load
    // ends at the second.
    writeBmp(at("broken/PosBar.bmp"), smallPicture(9, 1, 24));
    SkinImageSet images = SkinImageSet::builtin();
    const SkinImageSet before = images;

    const auto error = loadError([&] { loadTemplateSet(images, root(), "broken"); });
    const auto codecError = loadError([&] { loadBmpFile(local(at("broken/TitleBar.bmp"))); });

    // Without this, two loads that both raised nothing would compare equal below.
    ASSERT_TRUE(codecError.has_value());
    EXPECT_EQ(error, codecError);
    // There is no rollback: the image loaded before the error stays replaced.
    EXPECT_EQ(images.volume.raster, loadBmpFile(local(at("broken/volume.bmp"))));
    EXPECT_EQ(images.titlebar.raster, before.titlebar.raster);
    EXPECT_EQ(images.Posbar.raster, before.Posbar.raster);
}

TEST_F(CatalogueTest, TypedNamesLoadWhateverExistsForEachPrefix) {
    writeBmp(at("Dar/volume.bmp"), smallPicture(5, 7, 8));
    // This folder has no volume.bmp, so scanSets would not list it, but loading by name does not
    // ask for the marker.
    writeBmp(at("d/PosBar.bmp"), smallPicture(9, 1, 24));
    SkinImageSet images = SkinImageSet::builtin();
    const SkinImageSet before = images;

    loadTemplateSet(images, root(), "d");  // loads d/PosBar.bmp only
    EXPECT_EQ(images.Posbar.raster, loadBmpFile(local(at("d/PosBar.bmp"))));
    EXPECT_EQ(images.volume.raster, before.volume.raster);

    // "da" is only a prefix of "Dar", and set names match whole.
    loadTemplateSet(images, root(), "da");  // no such set: nothing changes
    EXPECT_EQ(images.volume.raster, before.volume.raster);

    loadTemplateSet(images, root(), "dar");
    EXPECT_EQ(images.volume.raster, loadBmpFile(local(at("Dar/volume.bmp"))));
    // Dar has no position bar, so the one from "d" remains: successive loads add up instead of
    // starting again from the built-in images.
    EXPECT_EQ(images.Posbar.raster, loadBmpFile(local(at("d/PosBar.bmp"))));
    EXPECT_EQ(images.titlebar.raster, before.titlebar.raster);
}

TEST_F(CatalogueTest, StoredNameReselectsTheSetIgnoringCase) {
    writeBmp(at("Night Sky/Volume.BMP"), smallPicture(5, 7, 8));
    marker("other/volume.bmp");
    const QStringList sets = scanSets(root(), kTemplateMarker);

    const int index = findEntryIgnoringCase(sets, "NIGHT sky");
    // Stops the test before -1 could be used as an index.
    ASSERT_GE(index, 0);
    EXPECT_EQ(sets[index], QString("night sky"));

    SkinImageSet images = SkinImageSet::builtin();
    // The listed name is lower case, so this load has to find "Night Sky" again regardless of
    // case.
    loadTemplateSet(images, root(), sets[index]);
    EXPECT_EQ(images.volume.raster, loadBmpFile(local(at("Night Sky/Volume.BMP"))));
}

}  // namespace
}  // namespace plimor
