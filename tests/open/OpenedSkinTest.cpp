// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The document holding a skin made elsewhere: its own sheets drive the player, nothing is
// made anew until a change asks for it, and saving writes the whole skin back.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "document/SkinDocument.h"
#include "document/SkinPicture.h"
#include "image/Bmp.h"
#include "player/PlayerPreview.h"
#include "player/PlayerWindows.h"
#include "player/Visualisation.h"
#include "skin/Geometry.h"
#include "tests/open/OddSkin.h"

namespace plimor::open_test {
namespace {

// The files are handed over in memory, so a test that opens this source needs nothing on disk. The
// two tests of saveSkin write the same files to a temporary folder instead, since what they check
// is what lies there afterwards.
SkinSource oddSource() {
    return SkinSource{"odd", false, "", oddSkinFiles()};
}

// Each call opens the skin anew, so a test may change its document and then call this again for an
// untouched one to start over or compare with.
SkinDocument openedOdd() {
    SkinDocument document;
    document.openSkin(oddSource(), kFakePngDecoder);
    return document;
}

// The keys keep the case of the names as the list gives them, so "MAIN.BMP" and "main.bmp" are two
// entries. Of two files with one name the later wins. Looking up a missing name with operator[]
// adds an empty entry, so a comparison with a file that has bytes fails as it should, but count()
// has to be asked before such a lookup.
std::map<std::string, std::vector<std::uint8_t>> byName(const std::vector<SkinFileData>& files) {
    std::map<std::string, std::vector<std::uint8_t>> map;
    for (const SkinFileData& f : files) {
        map[f.name] = f.bytes;
    }
    return map;
}

TEST(OpenedSkin, EverySheetIsTheSkinsOwnAsReadAndTheMissingOnesTheBuiltInSkins) {
    const SkinDocument document = openedOdd();
    const SkinImageSet& images = document.images();
    // The main window's sheet is found by its place, so it must stay the first file that
    // oddSkinFiles returns.
    EXPECT_EQ(images.imgMain.raster, decodeBmp(oddSkinFiles()[0].bytes));
    EXPECT_EQ(images.CButtons.raster, patterned(136, 36, 3));            // the PNG sheet
    EXPECT_EQ(images.volume.raster.height(), 418);                       // the short sheet as it is
    EXPECT_EQ(images.Posbar.raster.depth(), 8);                          // its own depth
    EXPECT_EQ(images.eqmain.raster, builtinSkinImages().eqmain.raster);  // missing
    EXPECT_EQ(images.eq_ex.raster, builtinSkinImages().eq_ex.raster);    // unreadable
    EXPECT_TRUE(images.balance.empty());  // drawn from the volume sheet, as players do
    EXPECT_TRUE(document.windowsFromSkin());
    // Nothing is composed again: the sheets are what the files hold.
    EXPECT_EQ(images.titlebar.raster, patterned(344, 87, 2));
    EXPECT_EQ(images.shufrep.raster, patterned(92, 85, 5));
    // The glyph slots are the sheets' key pixels, so a rebuild changes nothing.
    SkinDocument rebuilt = document;
    // The rebuild runs on a copy, because images refers into the opened document: the comparisons
    // below then set the rebuilt sheets against the ones that were read.
    rebuilt.editor().rebuildText();
    rebuilt.editor().rebuildNumbers();
    rebuilt.editor().rebuildPlay();
    EXPECT_EQ(rebuilt.images().imgText.raster, images.imgText.raster);
    EXPECT_EQ(rebuilt.images().imgNumbers.raster, images.imgNumbers.raster);
    EXPECT_EQ(rebuilt.images().imgPlay.raster, images.imgPlay.raster);
}

TEST(OpenedSkin, TheVisualisationTakesTheFilesColoursAndThePlayersForTheRest) {
    const SkinDocument document = openedOdd();
    const VisPalette palette = document.visPalette();
    EXPECT_EQ(palette[0], makeColor(1, 2, 3));
    EXPECT_EQ(palette[1], makeColor(4, 5, 6));
    EXPECT_EQ(palette[4], makeColor(180, 20, 0));
    // A line that cannot be read keeps its place in the count. Entry 5 alone falls back to the
    // player's colour, while entry 11 further down still takes the file's own.
    EXPECT_EQ(palette[5], kPlayerVisColors[5]);  // the malformed line
    EXPECT_EQ(palette[11], makeColor(110, 90, 0));
    for (std::size_t i = 12; i < palette.size(); ++i) {
        EXPECT_EQ(palette[i], kPlayerVisColors[i]) << i;
    }
    // The slots that can be edited are filled from the same palette: the background from entry 0,
    // which the file gives, and the bottom from entry 17, which lies past the file's last line and
    // so is the player's.
    EXPECT_EQ(document.editor().color(kSlotBackground), makeColor(1, 2, 3));
    EXPECT_EQ(document.editor().color(kSlotBottom), kPlayerVisColors[17]);

    const PlaylistLook look = document.playlistLook();
    EXPECT_EQ(look.normal, makeColor(0, 255, 0));
    EXPECT_EQ(look.selectedBackground, makeColor(0, 0, 0xC6));
    EXPECT_EQ(look.font, "Tahoma");
}

TEST(OpenedSkin, TheVisualisationAreaIsDrawnRowByRowInTheAnalysersColours) {
    VisPalette palette{};
    for (std::size_t i = 0; i < palette.size(); ++i) {
        // The red of each entry is ten times its index, so a wrong pixel tells which entry it came
        // from: a red of 150 is entry 15.
        palette[i] = makeColor(int(i) * 10, 1, 2);
    }
    // One bar fills all 16 rows, one is empty and one is 3 high, each a single column wide here:
    // bar 0 at x 0, bar 1 at x 1, bar 2 at x 2.
    const int heights[] = {16, 0, 3};
    const Raster area = drawVisualisation(palette, heights);
    ASSERT_EQ(area.width(), 76);
    ASSERT_EQ(area.height(), 16);
    for (int y = 0; y < 16; ++y) {
        EXPECT_EQ(area.pixel(0, y), palette[std::size_t(2 + y)]) << y;  // a full bar
    }
    // The colour goes with the row and not with the bar's height. A bar of 3 covers rows 13 to 15,
    // as 16 - 3 = 13, so its top pixel takes entry 2 + 13 = 15 and the row above it is still
    // background.
    EXPECT_EQ(area.pixel(2, 12), palette[0]);
    EXPECT_EQ(area.pixel(2, 13), palette[15]);
    EXPECT_EQ(area.pixel(1, 1), palette[1]);  // a dot
    EXPECT_EQ(area.pixel(4, 0), palette[0]);
}

// Players leave what a sheet lacks undrawn: the volume knob of a sheet without knob rows
// shows the main window's background; the balance drawn from that sheet too.
TEST(OpenedSkin, ASheetTooSmallLeavesItsMissingPartsUndrawn) {
    const SkinDocument document = openedOdd();
    PlayerState state;
    const Raster window = renderPlayer(document.images(), state);
    const Raster& main = document.images().imgMain.raster;
    const Rect volume = elementRect(PlayerElement::Volume, false);
    const int knobX = volume.x + volumeKnobX(state.volume);
    // These 14 columns are where the knob would cover the background. Each must equal the volume
    // frame at the same distance from the element's left edge, in row 5 of the frame; frames
    // follow each other every 15 rows of the sheet.
    for (int x = knobX; x < knobX + 14; ++x) {
        EXPECT_EQ(
            window.pixel(x, volume.y + 5),
            document.images().volume.raster.pixel(x - volume.x, 15 * volumeFrame(state.volume) + 5))
            << x;
    }
    // The background frame's row 14 lies inside the sheet: drawn; nothing past the sheet's foot.
    const Rect balance = elementRect(PlayerElement::Balance, false);
    EXPECT_EQ(window.pixel(balance.x + 1, balance.y),
              document.images().volume.raster.pixel(geometry::volume::kBalanceFrameX + 1,
                                                    15 * balanceFrame(0)));
    (void)main;
}

TEST(OpenedSkin, UnchangedItWritesBackEveryFileByteForByteAndAddsWhatItLacked) {
    const SkinDocument document = openedOdd();
    const SkinFileList list = document.skinFiles();
    EXPECT_TRUE(list.dropped.empty());
    const std::vector<SkinFileData> original = oddSkinFiles();
    ASSERT_GE(list.files.size(), original.size());
    // The skin's own files come first and in their old order, so the two lists can be compared
    // index by index, and whatever lies beyond the old count was added.
    for (std::size_t i = 0; i < original.size(); ++i) {
        EXPECT_EQ(list.files[i], original[i]) << original[i].name;
    }
    std::vector<std::string> added;
    for (std::size_t i = original.size(); i < list.files.size(); ++i) {
        added.push_back(list.files[i].name);
    }
    // The unreadable eq_ex sheet is not in this list: its file counts as present and goes back as
    // it was, although the player is shown the built-in sheet in its place. Only a sheet with no
    // file at all is written new.
    EXPECT_EQ(added, std::vector<std::string>{"eqmain.bmp"});
    EXPECT_EQ(decodeBmp(list.files.back().bytes), builtinSkinImages().eqmain.raster);
}

TEST(OpenedSkin, AChangeReplacesOnlyTheFilesThePipelineMakesFromIt) {
    // A visualisation colour: VisColor.txt only, under its own name.
    SkinDocument document = openedOdd();
    document.editor().assign(kSlotTop, makeColor(255, 0, 0));
    auto files = byName(document.skinFiles().files);
    auto original = byName(oddSkinFiles());
    EXPECT_NE(files["VISCOLOR.TXT"], original["VISCOLOR.TXT"]);
    // Going through the whole original list, and not just a few names, also catches a sheet that
    // was encoded again with the same pixels but other bytes.
    for (const auto& [name, bytes] : original) {
        if (name != "VISCOLOR.TXT") {
            EXPECT_EQ(files[name], bytes) << name;
        }
    }
    // A text colour: text.bmp and pledit.txt.
    document = openedOdd();
    document.editor().assign(kSlotTextFore, makeColor(250, 250, 0));
    files = byName(document.skinFiles().files);
    EXPECT_NE(files["text.bmp"], original["text.bmp"]);
    EXPECT_NE(files["pledit.txt"], original["pledit.txt"]);
    EXPECT_EQ(files["numbers.bmp"], original["numbers.bmp"]);
    EXPECT_EQ(files["VISCOLOR.TXT"], original["VISCOLOR.TXT"]);
    EXPECT_EQ(files["MAIN.BMP"], original["MAIN.BMP"]);
    EXPECT_EQ(files["region.txt"], original["region.txt"]);
}

TEST(OpenedSkin, ThePlaylistsColoursArePleditTxtsUntilTheTextOrOneOfThemChanges) {
    const PlaylistColors skin{makeColor(0, 255, 0), kWhite, kBlack, makeColor(0, 0, 0xC6)};
    SkinDocument document = openedOdd();
    EXPECT_EQ(document.playlistColors(), skin);
    // Colours read from the skin's pledit.txt do not count as given by the user, though
    // playlistColors returns them.
    EXPECT_FALSE(document.playlistColorsGiven());
    // One edited: the other three stay pledit.txt's, and pledit.txt is written with them.
    document.setPlaylistColor(PlaylistColorRole::Current, makeColor(255, 200, 0));
    PlaylistColors edited = skin;
    edited.current = makeColor(255, 200, 0);
    EXPECT_EQ(document.playlistColors(), edited);
    // The expected colour is taken through pleditText and readPleditText, so it is compared in the
    // form it has after being written to a file and read again.
    EXPECT_EQ(readPleditText(pleditText(edited)).current, document.playlistLook().current);
    // A new text colour: the colours follow the text colours, as for a skin made here.
    document = openedOdd();
    document.editor().assign(kSlotTextFore, makeColor(250, 250, 0));
    EXPECT_EQ(
        document.playlistColors(),
        playlistColorsFromText(makeColor(250, 250, 0), document.editor().color(kSlotTextBack)));
}

TEST(OpenedSkin, ANewMainPictureRemakesTheSheetsAndTheWindowsAndKeepsTheOtherFiles) {
    SkinDocument document = openedOdd();
    // The picture already has the main window's size of 275 x 116, so MAIN.BMP must give it back
    // pixel for pixel, with no fitting in between.
    document.loadMain(patterned(275, 116, 40), document.steps());
    EXPECT_FALSE(document.windowsFromSkin());
    const SkinFileList list = document.skinFiles();
    auto files = byName(list.files);
    auto original = byName(oddSkinFiles());
    EXPECT_EQ(decodeBmp(files["MAIN.BMP"]), patterned(275, 116, 40));
    EXPECT_NE(files["pledit.bmp"], original["pledit.bmp"]);
    // The PNG sheet is made anew: written as a BMP of its name, the PNG dropped.
    EXPECT_EQ(files.count("CButtons.png"), 0u);
    ASSERT_EQ(files.count("CButtons.bmp"), 1u);
    EXPECT_EQ(decodeBmp(files["CButtons.bmp"]), document.images().CButtons.raster);
    EXPECT_EQ(list.dropped, std::vector<std::string>{"CButtons.png"});
    for (const char* kept : {"readme.txt", "region.txt", "Cursors/normal.cur"}) {
        EXPECT_EQ(files[kept], original[kept]) << kept;
    }
    // Undo takes the opened skin back whole.
    SkinDocument before = openedOdd();
    // Undo is modelled as plain assignment of an earlier document. This holds only while a copy
    // shares no changeable state with its source: loading a picture into the copy must leave
    // before as it was, or the last comparison would fail.
    SkinDocument copy = before;
    copy.loadMain(patterned(275, 116, 40), copy.steps());
    copy = before;
    EXPECT_TRUE(copy.windowsFromSkin());
    EXPECT_EQ(copy.skinFiles().files, before.skinFiles().files);
}

TEST(OpenedSkin, SaveSkinWritesAFolderBackInPlaceAndRemovesTheDroppedFiles) {
    TempFolder temp;
    writeFiles(temp.path(), oddSkinFiles());
    SkinDocument document;
    document.openSkin(temp.path().string(), kFakePngDecoder);
    // Loading a main picture is what makes the PNG sheet anew, so this save has a file to remove
    // as well as files to write.
    document.loadMain(patterned(275, 116, 41), document.steps());
    document.saveSkin();
    EXPECT_FALSE(fs::exists(temp.path() / "CButtons.png"));
    EXPECT_TRUE(fs::exists(temp.path() / "CButtons.bmp"));
    EXPECT_EQ(readBytes(temp.path() / "readme.txt"), bytesOf("An odd skin.\n"));
    EXPECT_EQ(decodeBmp(readBytes(temp.path() / "MAIN.BMP")), patterned(275, 116, 41));
    EXPECT_TRUE(fs::exists(temp.path() / "eqmain.bmp"));
}

TEST(OpenedSkin, SaveSkinWritesAnArchiveBackWithItsFilesInTheirFolder) {
    TempFolder temp;
    std::vector<SkinFileData> inFolder = oddSkinFiles();
    for (SkinFileData& f : inFolder) {
        // The whole skin lies one folder down in the archive. The document must find it there and
        // keep the prefix on saving, also for the sheet it adds: that one is expected as
        // Odd/eqmain.bmp, not at the archive's top.
        f.name = "Odd/" + f.name;
    }
    const std::string path = temp / "odd.wsz";
    writeFiles(temp.path(), {{"odd.wsz", makeSkinArchive(inFolder, 0)}});
    SkinDocument document;
    document.openSkin(path, kFakePngDecoder);
    document.editor().assign(kSlotBackground, makeColor(9, 9, 9));
    document.saveSkin();
    const std::vector<SkinFileData> back = readSkinArchive(readBytes(path));
    auto files = byName(back);
    for (const SkinFileData& f : inFolder) {
        if (f.name != "Odd/VISCOLOR.TXT") {
            EXPECT_EQ(files[f.name], f.bytes) << f.name;
        }
    }
    EXPECT_EQ(files.count("Odd/eqmain.bmp"), 1u);
    EXPECT_NE(files["Odd/VISCOLOR.TXT"], bytesOf(kTwelveLineVisColor));
}

TEST(OpenedSkin, APreviewPictureStacksTheThreeWindowsFocused) {
    const SkinDocument document = openedOdd();
    const Raster picture = skinPreviewPicture(document, {});
    ASSERT_EQ(picture.width(), 275);
    ASSERT_EQ(picture.height(), 116 + 116 + 232);
    PlayerState state = previewPlayerState();
    const Raster visualisation = drawVisualisation(document.visPalette(), sampleSpectrum());
    // The state holds only a pointer to the raster, so the raster has to outlive the rendering
    // calls below.
    state.visualisation = &visualisation;
    state.visualisationOrigin = {0, 0};
    const Raster main = renderPlayer(document.images(), state);
    const Raster equaliser = renderEqualizer(document.playerSheets(), state, EqualizerState{});
    for (int y = 0; y < 116; ++y) {
        for (int x = 0; x < 275; ++x) {
            ASSERT_EQ(picture.pixel(x, y), main.pixel(x, y)) << x << "," << y;
            ASSERT_EQ(picture.pixel(x, 116 + y), equaliser.pixel(x, y)) << x << "," << y;
        }
    }
    // The title bar focused: the active bar of the title sheet.
    EXPECT_EQ(picture.pixel(100, 5), document.images().titlebar.raster.pixel(127, 5));
    const Raster twice = skinPreviewPicture(document, {}, 2);
    EXPECT_EQ(twice.width(), 550);
    // At scale 2 each pixel becomes a block of 2 x 2, so (201, 11) halves, rounded down, to (100,
    // 5). The odd coordinates test the far corner of that block.
    EXPECT_EQ(twice.pixel(201, 11), picture.pixel(100, 5));
}

}  // namespace
}  // namespace plimor::open_test
