// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The catalogue of template and mask sets against real folders in a temporary folder.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "image/Bmp.h"
#include "image/Error.h"
#include "image/Paths.h"
#include "skin/Catalogue.h"
#include "skin/CompleteSkin.h"
#include "skin/ImageSet.h"

namespace plimor {
namespace {

namespace fs = std::filesystem;
using Names = std::vector<std::string>;

// A small paletted image whose size tells the files apart.
Raster smallPicture(int width, int height, int depth) {
    Raster image(width, height, depth);
    if (depth <= 8) {
        image.setPalette({kBlack, kWhite, makeColor(200, 10, 10)});
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // A checkerboard that starts with the reddish colour at (0, 0) and has white at (1,
            // 0).
            image.setPixel(x, y, (x + y) % 2 != 0 ? kWhite : makeColor(200, 10, 10));
        }
    }
    return image;
}

// Works on its own copy, so the caller's list keeps the order it was found in. Listings follow the
// file system's order, which differs between machines, hence the sorting before a comparison with
// fixed names.
Names sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
}

// Gives each test a fresh temporary folder and removes it afterwards, so tests can run side by
// side without seeing each other's sets. The helpers take paths relative to that folder.
class CatalogueTest : public ::testing::Test {
  protected:
    CatalogueTest() {
        std::string pattern = (fs::temp_directory_path() / "plimor-catalogue-XXXXXX").string();
        // mkdtemp replaces the six X in place, so it needs the string's own writable buffer;
        // afterwards pattern holds the real folder name.
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot make a temporary folder";
        }
        root_ = pattern;
    }
    ~CatalogueTest() override {
        std::error_code ignored;
        // The form with an error code does not throw, which matters in a destructor: an exception
        // leaving it would end the whole test program.
        fs::remove_all(root_, ignored);
    }

    const std::string& root() const { return root_; }
    // Joined as plain text with one slash, because the tests compare these paths letter by letter
    // with those returned by the catalogue.
    std::string at(const std::string& relative) const { return root_ + "/" + relative; }

    void makeFolder(const std::string& relative) { fs::create_directories(at(relative)); }

    void writeBmp(const std::string& relative, const Raster& image) {
        // Makes the set's folder along the way, so a test can name a file in a set without
        // creating the set first.
        fs::create_directories(fs::path(at(relative)).parent_path());
        saveBmpFile(image, at(relative));
    }

    void writeText(const std::string& relative, const std::string& text) {
        fs::create_directories(fs::path(at(relative)).parent_path());
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before the test reads it.
        std::ofstream(at(relative), std::ios::binary) << text;
    }

    // Writes a valid bitmap under the name given. Tests also use it for files that are not
    // markers, where the content does not matter.
    void marker(const std::string& relative) { writeBmp(relative, smallPicture(3, 2, 8)); }

    // The folded names in the order the file system yields them, as an independent
    // witness; each folding once.
    Names enumerationOrder(const Names& names) const {
        Names order;
        for (const auto& entry : fs::directory_iterator(root_)) {
            const std::string name = entry.path().filename().string();
            if (std::find(names.begin(), names.end(), name) != names.end() &&
                std::find(order.begin(), order.end(), foldCase(name)) == order.end()) {
                order.push_back(foldCase(name));
            }
        }
        return order;
    }

  private:
    std::string root_;
};

TEST_F(CatalogueTest, ListsRealSubFoldersHoldingTheMarkerFile) {
    marker("Dark/VOLUME.BMP");   // capitals in folder and marker
    marker("light/volume.bmp");  // plain
    marker("Mixed Case 2/Volume.Bmp");
    marker("\xc3\x84rger/volume.bmp");  // only A to Z are lowered
    marker(".hidden/volume.bmp");       // dot-name
    marker("nomarker/titlebar.bmp");    // no marker
    makeFolder("fake/volume.bmp");      // a folder named like the marker
    makeFolder("empty");
    marker("volume.bmp");  // a marker file directly in the folder is no set
    // A link to a folder is not followed: "linked" is absent from the expected names although its
    // target holds a marker.
    fs::create_directory_symlink(at("Dark"), at("linked"));  // a link to a set folder
    fs::create_symlink(at("Dark/VOLUME.BMP"), at("linkfile"));
    // Creates the folder that the next link goes into; other.bmp itself does not make it a set.
    marker("withlink/other.bmp");
    // Unlike a linked folder, a linked marker file counts, so "withlink" is expected in the list.
    fs::create_symlink(at("Dark/VOLUME.BMP"), at("withlink/volume.bmp"));  // link to a file

    const Names sets = scanSets(root(), kTemplateSetMarker);

    // Strings compare by unsigned bytes, so the name starting with 0xC3 sorts after all the ASCII
    // ones.
    EXPECT_EQ(sorted(sets), (Names{"dark", "light", "mixed case 2", "withlink", "\xc3\x84rger"}));
    // The unsorted list must follow the folder's own enumeration. That order also decides which of
    // several folders with the same folded name is listed.
    EXPECT_EQ(sets,
              enumerationOrder({"Dark", "light", "Mixed Case 2", "withlink", "\xc3\x84rger"}));
}

TEST_F(CatalogueTest, FoldersThatDifferOnlyInLetterCaseAreListedOnceAndLoadTheListedOne) {
    // The three pictures differ in size, so the raster loaded later tells which folder it came
    // from. The test needs a file system that tells upper from lower case.
    writeBmp("Dark/volume.bmp", smallPicture(5, 7, 8));
    writeBmp("dark/VOLUME.BMP", smallPicture(6, 3, 8));
    writeBmp("DARK/Volume.bmp", smallPicture(7, 2, 8));
    makeFolder("dArK");  // no marker: no set, and never the one loaded

    const Names sets = scanSets(root(), kTemplateSetMarker);
    // Three sets fold to one name, and that name appears once.
    ASSERT_EQ(sets, Names{"dark"});

    // The listed entry, and every spelling of it, loads the first of the three folders the
    // enumeration yields: the one the entry came from.
    std::string first;
    for (const auto& entry : fs::directory_iterator(root())) {
        const std::string name = entry.path().filename().string();
        // The folder without a marker may come first in the enumeration and has to be passed over,
        // as the catalogue does.
        if (name != "dArK") {
            first = name;
            break;
        }
    }
    // The last spelling matches the folder without a marker exactly, yet it must still lead to one
    // that has a marker: the marker outweighs an exact spelling.
    for (const std::string name : {"dark", "Dark", "DARK", "dArK"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(findSetFolder(root(), name, kTemplateSetMarker), at(first));
        // Built anew for each spelling, so that an image loaded in the round before cannot make
        // this one pass.
        SkinImageSet images = SkinImageSet::builtin();
        loadTemplateSet(images, root(), name);
        EXPECT_EQ(images.volume.raster,
                  loadBmpFile(findCaseInsensitive(at(first), "volume.bmp", EntryKind::File)));
    }
}

TEST_F(CatalogueTest, MissingUnreadableOrFileFolderGivesAnEmptyList) {
    EXPECT_TRUE(scanSets(at("missing"), kTemplateSetMarker).empty());
    marker("set/volume.bmp");
    // The path exists but is a file, so there is nothing to list in it.
    EXPECT_TRUE(scanSets(at("set/volume.bmp"), kTemplateSetMarker).empty());
    // This folder holds a marker itself but has no sub-folders; sets are looked for one level
    // down.
    EXPECT_TRUE(scanSets(at("set"), kTemplateSetMarker).empty());
}

TEST_F(CatalogueTest, OneFolderServesAsTemplatesAndMasks) {
    marker("both/Volume.bmp");
    marker("both/CButtons.bmp");
    marker("templateonly/volume.bmp");
    marker("maskonly/cbuttons.bmp");

    // The marker decides the kind of set: volume.bmp makes a folder a template set and
    // cbuttons.bmp a mask set. A folder with both appears in both lists, and one with a single
    // marker in one of them.
    EXPECT_EQ(sorted(scanSets(root(), kTemplateSetMarker)), (Names{"both", "templateonly"}));
    EXPECT_EQ(sorted(scanSets(root(), kMaskSetMarker)), (Names{"both", "maskonly"}));
}

TEST_F(CatalogueTest, EmptyFolderTextMeansTheRoot) {
    // With an empty folder the search starts at "/", and the result carries a single slash. The
    // name comes back as it is spelled on disk, so "TMP" gives "/tmp" too.
    EXPECT_EQ(findCaseInsensitive("", "tmp", EntryKind::Folder), "/tmp");
    EXPECT_EQ(findCaseInsensitive("", "TMP", EntryKind::Folder), "/tmp");
}

TEST_F(CatalogueTest, SetFilesAreFoundRegardlessOfLetterCase) {
    // None of the sets in this test holds volume.bmp. Their folders are found all the same: a
    // marker gives preference among folders of the same folded name, but a folder without one is
    // still found when no other matches.
    marker("Dark/titlebar.bmp");
    marker("Light/TITLEBAR.BMP");
    makeFolder("Folder/TitleBar.bmp");
    marker("Exact/TitleBar.bmp");
    // Beside the file lies a folder whose name differs from it just in letter case. Both match the
    // name, so the wanted kind has to settle it, whichever the enumeration yields first.
    makeFolder("Exact/titlebar.bmp");

    // A set's file: its folder as the set name finds it, then the file in any case.
    const auto setFile = [&](const std::string& folder, const std::string& set,
                             const std::string& file) {
        const std::string setFolder = findSetFolder(folder, set, kTemplateSetMarker);
        // An empty folder text would make the search start at the file system's root, so a set
        // that was not found must end here.
        return setFolder.empty() ? std::string()
                                 : findCaseInsensitive(setFolder, file, EntryKind::File);
    };
    EXPECT_EQ(setFile(root(), "dark", "TitleBar.bmp"), at("Dark/titlebar.bmp"));
    EXPECT_EQ(setFile(root(), "DARK", "TitleBar.bmp"), at("Dark/titlebar.bmp"));
    EXPECT_EQ(setFile(root(), "light", "TitleBar.bmp"), at("Light/TITLEBAR.BMP"));
    EXPECT_EQ(setFile(root(), "Exact", "TitleBar.bmp"), at("Exact/TitleBar.bmp"));
    EXPECT_EQ(setFile(root(), "Exact", "TITLEBAR.bmp"), at("Exact/TitleBar.bmp"));
    EXPECT_EQ(setFile(root(), "folder", "TitleBar.bmp"), "");  // not a file
    EXPECT_EQ(setFile(root(), "dark", "PosBar.bmp"), "");
    EXPECT_EQ(setFile(root(), "nosuchset", "TitleBar.bmp"), "");
    // A folder of sets that does not exist gives an empty result like a missing set, without an
    // exception.
    EXPECT_EQ(setFile(at("missing"), "dark", "TitleBar.bmp"), "");
}

TEST(FindEntryIgnoringCase, FirstWholeMatchIgnoringCase) {
    const Names entries{"dark", "light", "dark blue", "Dark"};
    // Entries 0 and 3 both match; the lower index wins.
    EXPECT_EQ(findEntryIgnoringCase(entries, "DARK"), 0);
    EXPECT_EQ(findEntryIgnoringCase(entries, "Dark Blue"), 2);
    // A beginning is not enough, and in the next line a trailing space is not trimmed.
    EXPECT_EQ(findEntryIgnoringCase(entries, "dar"), -1);
    EXPECT_EQ(findEntryIgnoringCase(entries, "dark "), -1);
    EXPECT_EQ(findEntryIgnoringCase(entries, ""), -1);
    // Empty text finds nothing even where an entry is empty too.
    EXPECT_EQ(findEntryIgnoringCase({""}, ""), -1);
    EXPECT_EQ(findEntryIgnoringCase({}, "dark"), -1);
}

TEST(FoldCase, LowersOnlyAToZAndMatchingUsesTheSameFolding) {
    // The bytes beyond ASCII pass through unchanged, so the capital letters they spell in UTF-8
    // stay capitals.
    EXPECT_EQ(foldCase("AZaz09 _-\xc3\x84\xc3\x89\xce\xa3"), "azaz09 _-\xc3\x84\xc3\x89\xce\xa3");
    // What the list shows is what matching finds, and nothing more: a name beyond ASCII
    // matches its own spelling only.
    const Names entries{foldCase("\xc3\x84RGER")};
    EXPECT_EQ(findEntryIgnoringCase(entries, "\xc3\x84rger"), 0);
    // 0xC3 0xA4 is the small form of the letter that 0xC3 0x84 spells; the two differ here because
    // matching lowers A to Z and nothing else.
    EXPECT_EQ(findEntryIgnoringCase(entries, "\xc3\xa4rger"), -1);
}

// Runs the load and returns the text of its Error, or nothing if it went through. Another kind of
// exception is not caught and fails the test. The text is copied into a string because what()
// points into the exception, which ends with the handler.
std::optional<std::string> loadError(auto&& load) {
    try {
        load();
    } catch (const Error& error) {
        return error.what();
    }
    return std::nullopt;
}

TEST_F(CatalogueTest, TemplateSetReplacesItsThreeImagesInTheFilesOwnSizeAndDepth) {
    // The three files differ in size and in depth, so a raster that was scaled, converted or put
    // in the wrong field would not compare equal.
    writeBmp("Dark/VOLUME.BMP", smallPicture(5, 7, 8));
    writeBmp("Dark/titlebar.bmp", smallPicture(6, 2, 4));
    writeBmp("Dark/PosBar.bmp", smallPicture(9, 1, 24));
    SkinImageSet images = SkinImageSet::builtin();
    // A copy taken before the load, to compare with afterwards; the load must not change it.
    const SkinImageSet before = images;

    loadTemplateSet(images, root(), "dark");

    EXPECT_EQ(images.volume.raster, loadBmpFile(at("Dark/VOLUME.BMP")));
    EXPECT_EQ(images.titlebar.raster, loadBmpFile(at("Dark/titlebar.bmp")));
    EXPECT_EQ(images.Posbar.raster, loadBmpFile(at("Dark/PosBar.bmp")));
    EXPECT_EQ(images.volume.raster.depth(), 8);
    EXPECT_EQ(images.titlebar.raster.width(), 6);
    // Nothing else changes: no mask, no other sheet.
    EXPECT_EQ(images.CButtons.raster, before.CButtons.raster);
    EXPECT_EQ(images.imgMaskTitleBar.raster, before.imgMaskTitleBar.raster);
    EXPECT_EQ(images.imgMain.raster, before.imgMain.raster);
}

TEST_F(CatalogueTest, MaskSetSkipsMissingFilesSilently) {
    writeBmp("Outline/CBUTTONS.BMP", smallPicture(4, 4, 8));
    writeBmp("Outline/ShufRep.bmp", smallPicture(3, 3, 1));
    // The name matches when case is ignored, but a folder must be passed over like a missing file,
    // without an error.
    makeFolder("Outline/monoster.bmp");  // a folder is not the file
    SkinImageSet images = SkinImageSet::builtin();
    const SkinImageSet before = images;

    loadMaskSet(images, root(), "outline");

    EXPECT_EQ(images.imgMaskcbuttons.raster, loadBmpFile(at("Outline/CBUTTONS.BMP")));
    EXPECT_EQ(images.imgMaskShufRep.raster, loadBmpFile(at("Outline/ShufRep.bmp")));
    // No file in the set means that the image from before stays.
    EXPECT_EQ(images.imgMaskMonoSter.raster, before.imgMaskMonoSter.raster);
    EXPECT_EQ(images.imgMaskTitleBar.raster, before.imgMaskTitleBar.raster);
    EXPECT_EQ(images.titlebar.raster, before.titlebar.raster);
}

// A mask set may carry masks of the other windows; a set without them (an older one)
// brings back the built-in ones instead of keeping those of the set chosen before.
TEST_F(CatalogueTest, MaskSetLoadsOrClearsTheOtherWindowsMasks) {
    writeBmp("Neon/cbuttons.bmp", smallPicture(4, 4, 8));
    writeBmp("Neon/EQMAIN.BMP", smallPicture(5, 3, 24));
    writeBmp("Neon/PlEdit.bmp", smallPicture(6, 2, 8));
    writeBmp("Old/cbuttons.bmp", smallPicture(4, 4, 8));
    SkinImageSet images = SkinImageSet::builtin();
    // Brings in the masks of the other windows first; the checks below then show what a mask set
    // makes of them.
    loadCompleteSkinMasks(images);

    loadMaskSet(images, root(), "neon");
    EXPECT_EQ(images.imgMaskEqmain.raster, loadBmpFile(at("Neon/EQMAIN.BMP")));
    EXPECT_EQ(images.imgMaskPledit.raster, loadBmpFile(at("Neon/PlEdit.bmp")));
    // Empty is how these three fields say that the built-in mask applies.
    EXPECT_TRUE(images.imgMaskEqEx.empty());  // not in the set: the built-in one

    // This set holds no mask for the other windows, so the two taken from Neon must go. That
    // differs from the main window's masks, where a missing file leaves the earlier image in
    // place.
    loadMaskSet(images, root(), "old");
    EXPECT_TRUE(images.imgMaskEqmain.empty());
    EXPECT_TRUE(images.imgMaskPledit.empty());
    EXPECT_TRUE(images.imgMaskEqEx.empty());
}

TEST_F(CatalogueTest, CorruptFileStopsTheLoadKeepingWhatCameBefore) {
    writeBmp("broken/volume.bmp", smallPicture(5, 7, 8));
    // The text has no bitmap signature, so the decoder refuses it. The files on both sides are
    // sound, which shows where the load stops.
    writeText("broken/TitleBar.bmp", "this is no bitmap");
    writeBmp("broken/PosBar.bmp", smallPicture(9, 1, 24));
    SkinImageSet images = SkinImageSet::builtin();
    const SkinImageSet before = images;

    const auto error = loadError([&] { loadTemplateSet(images, root(), "broken"); });
    const auto codecError = loadError([&] { loadBmpFile(at("broken/TitleBar.bmp")); });

    // Makes sure that the decoder does refuse the file; otherwise two empty results would compare
    // equal below.
    ASSERT_TRUE(codecError.has_value());
    // The loader hands on the decoder's own message unchanged.
    EXPECT_EQ(error, codecError);
    // Images are replaced one after another: the volume image was already exchanged when the title
    // bar failed, and the position bar after it was not reached. Nothing is rolled back.
    EXPECT_EQ(images.volume.raster, loadBmpFile(at("broken/volume.bmp")));
    EXPECT_EQ(images.titlebar.raster, before.titlebar.raster);
    EXPECT_EQ(images.Posbar.raster, before.Posbar.raster);
}

TEST_F(CatalogueTest, TypedNamesLoadWhateverExistsForEachPrefix) {
    writeBmp("Dar/volume.bmp", smallPicture(5, 7, 8));
    // Has no volume.bmp and so would not be listed as a set, but its name can still be typed and
    // what it holds is loaded.
    writeBmp("d/PosBar.bmp", smallPicture(9, 1, 24));
    SkinImageSet images = SkinImageSet::builtin();
    const SkinImageSet before = images;

    loadTemplateSet(images, root(), "d");  // loads d/PosBar.bmp only
    EXPECT_EQ(images.Posbar.raster, loadBmpFile(at("d/PosBar.bmp")));
    EXPECT_EQ(images.volume.raster, before.volume.raster);

    loadTemplateSet(images, root(), "da");  // no such set: nothing changes
    EXPECT_EQ(images.volume.raster, before.volume.raster);

    loadTemplateSet(images, root(), "dar");
    EXPECT_EQ(images.volume.raster, loadBmpFile(at("Dar/volume.bmp")));
    // Loads add up: "dar" has no PosBar.bmp, so the one loaded for "d" stays, while the title bar
    // was in neither and is still the built-in one.
    EXPECT_EQ(images.Posbar.raster, loadBmpFile(at("d/PosBar.bmp")));
    EXPECT_EQ(images.titlebar.raster, before.titlebar.raster);
}

TEST_F(CatalogueTest, StoredNameReselectsTheSetIgnoringCase) {
    writeBmp("Night Sky/Volume.BMP", smallPicture(5, 7, 8));
    marker("other/volume.bmp");
    const Names sets = scanSets(root(), kTemplateSetMarker);

    const int index = findEntryIgnoringCase(sets, "NIGHT sky");
    // Stops the test on -1, which the casts below would turn into a huge index.
    ASSERT_GE(index, 0);
    EXPECT_EQ(sets[std::size_t(index)], "night sky");

    SkinImageSet images = SkinImageSet::builtin();
    // The list holds the lowered name, while the folder on disk is "Night Sky": loading has to
    // ignore case as well, or a listed set could not be opened.
    loadTemplateSet(images, root(), sets[std::size_t(index)]);
    EXPECT_EQ(images.volume.raster, loadBmpFile(at("Night Sky/Volume.BMP")));
}

TEST(DefaultFolders, AreTheProgramFolderPlusTemplatesAndMasks) {
    EXPECT_EQ(defaultTemplatesFolder("/usr/lib/plimor"), "/usr/lib/plimor/Templates");
    EXPECT_EQ(defaultMasksFolder("/usr/lib/plimor"), "/usr/lib/plimor/Masks");
    // Joined plainly: the root folder keeps its separator and one more follows.
    EXPECT_EQ(defaultTemplatesFolder("/"), "//Templates");
    EXPECT_EQ(defaultMasksFolder("C:/"), "C://Masks");
}

// An installed program lies in <prefix>/bin, its sets in <prefix>/share/plimor.
TEST_F(CatalogueTest, DefaultFoldersOfAnInstalledProgramAreUnderShareBesideItsFolder) {
    makeFolder("bin");
    // Makes share/plimor beside bin. Templates and Masks are not created in it, so the paths come
    // back without those folders having to exist.
    makeFolder("share/plimor");
    EXPECT_EQ(defaultTemplatesFolder(at("bin")), at("share/plimor") + "/Templates");
    EXPECT_EQ(defaultMasksFolder(at("bin")), at("share/plimor") + "/Masks");
}

TEST(DefaultFolders, ProgramFolderIsTheFolderOfTheRunningProgram) {
    const std::string folder = programFolder();
    EXPECT_FALSE(folder.empty());
    // No slash at the end, except for the root itself; the callers add their own separator, as the
    // next line does.
    EXPECT_FALSE(folder.ends_with('/') && folder != "/");
    // The build supplies the name of this test program, so finding that file in the folder
    // confirms the answer independently of how programFolder got it.
    EXPECT_TRUE(fs::is_regular_file(folder + "/" + PLIMOR_TEST_PROGRAM_NAME)) << folder;
}

}  // namespace
}  // namespace plimor
