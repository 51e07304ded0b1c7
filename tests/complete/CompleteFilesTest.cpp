// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The playlist's text file and its colours, the five files a complete skin adds to the
// main window's, and writing a skin's files into a folder.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "document/SkinBundle.h"
#include "document/SkinDocument.h"
#include "image/Bmp.h"
#include "image/ColorMath.h"
#include "image/Error.h"
#include "image/FileIO.h"
#include "skin/CompleteSkin.h"
#include "tests/complete/CompleteTestImages.h"
#include "viscolor/Editor.h"
#include "viscolor/Slots.h"

namespace plimor {
namespace {

using test::channelDistance;

// ---------------------------------------------------------------------------------------
// pledit.txt

std::string hex(Color c) {
    // Seven characters plus the terminating null: a "#" and two digits for each of three channels.
    // This is an exact fit as long as no channel exceeds 255.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", unsigned(redOf(c)), unsigned(greenOf(c)),
                  unsigned(blueOf(c)));
    return text;
}

// The two given colours are compared with literal text. The two derived ones come from
// playlistColorsFromText, so this test pins the order of the keys, the CRLF after each line and
// the fixed font, while a change to how the derived colours are chosen does not break the layout
// check.
TEST(PleditText, IsATextSectionInCrlfLinesWithHexColours) {
    // Red, green and blue all differ, so a swapped byte order shows.
    const Color text = makeColor(0x12, 0xAB, 0xEF);
    // The leading zeros matter here: without zero padding to two digits, this colour would not
    // come out as #000180.
    const Color back = makeColor(0x00, 0x01, 0x80);
    const PlaylistColors colors = playlistColorsFromText(text, back);
    EXPECT_EQ(pleditText(text, back),
              "[Text]\r\n"
              "Normal=#12ABEF\r\n"
              "Current=" +
                  hex(colors.current) + "\r\n" +
                  "NormalBG=#000180\r\n"
                  "SelectedBG=" +
                  hex(colors.selectedBackground) + "\r\n" + "Font=Arial\r\n");
    // The text reads on the selection: a third of the way to the text was too close.
    EXPECT_EQ(colors.current, currentEntryColor(text, back));
    // selectionColor gives only the starting colour. For this pair its contrast with the text is
    // too low, so the colour that is written must differ from it and reach a ratio of 4.5.
    EXPECT_NE(colors.selectedBackground, selectionColor(text, back));
    EXPECT_GE(contrastRatio(text, colors.selectedBackground), 4.5);
}

// The background is (8, 8, 168), and its opposite is 255 minus each channel: (247, 247, 87), or
// #F7F757. The selection #5959C4 is (89, 89, 196), which is 81 of the 247 steps to white in red
// and green and 28 of the 87 steps in blue, just under a third.
TEST(PleditText, DefaultColoursOfTheBuiltInGlyphs) {
    // White text on the glyph sheets' dark blue: the selection a third of the way to the
    // text, the playing entry in the background's opposite, yellow.
    EXPECT_EQ(pleditText(kWhite, makeColor(8, 8, 168)),
              "[Text]\r\n"
              "Normal=#FFFFFF\r\n"
              "Current=#F7F757\r\n"
              "NormalBG=#0808A8\r\n"
              "SelectedBG=#5959C4\r\n"
              "Font=Arial\r\n");
}

struct ColourPair {
    const char* what;
    Color text;
    Color back;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ColourPair. Without it a failure would show the parameter as raw bytes.
void PrintTo(const ColourPair& p, std::ostream* os) {
    *os << p.what;
}

class PlaylistColours : public ::testing::TestWithParam<ColourPair> {};

// The selection must show against the background and keep the text readable; the playing
// entry must show against the background and, where the text is readable at all, differ
// from the other entries.
TEST_P(PlaylistColours, StandOutFromTextAndBackground) {
    // The helpers selectionColor and currentEntryColor are checked first, on their own and by
    // channel distance. The colours that go into the file are then checked by contrast ratio.
    const ColourPair& p = GetParam();
    const Color selection = selectionColor(p.text, p.back);
    EXPECT_GE(channelDistance(selection, p.back), 48) << std::hex << selection;
    EXPECT_GE(channelDistance(selection, p.text), 48) << std::hex << selection;
    const Color current = currentEntryColor(p.text, p.back);
    EXPECT_GE(channelDistance(current, p.back), 48) << std::hex << current;
    // The limit is twice the 48 asked for below. Where text and background are the same colour the
    // check would add nothing, because the distance from the background has already been tested.
    if (channelDistance(p.text, p.back) >= 96) {
        EXPECT_GE(channelDistance(current, p.text), 48) << std::hex << current;
    }
    // What pledit.txt is given keeps every contrast, whatever the text colours.
    const PlaylistColors written = playlistColorsFromText(p.text, p.back);
    // The loop takes its pairs and ratios from the rule table, so a rule added there is tested
    // with each colour pair without a change here.
    for (const PlaylistContrastRule& rule : kPlaylistContrastRules) {
        EXPECT_GE(playlistContrast(written, rule), rule.ratio)
            << int(rule.text) << " on " << int(rule.background);
    }
    // The background has to come through exactly as given, even when contrast is hard to reach, as
    // it is when text and background are equal.
    EXPECT_EQ(written.normalBackground, p.back);
}

// The tests are named by index, pair0 to pair9, because GoogleTest names may not contain the
// spaces that the labels have. Inserting a pair in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PlaylistColours,
    ::testing::Values(
        ColourPair{"white on dark blue", kWhite, makeColor(8, 8, 168)},
        ColourPair{"black on white", kBlack, kWhite}, ColourPair{"white on black", kWhite, kBlack},
        ColourPair{"green on black", makeColor(0, 255, 0), kBlack},
        ColourPair{"yellow on white", makeColor(255, 255, 0), kWhite},
        ColourPair{"grey on mid grey", makeColor(160, 160, 160), makeColor(128, 128, 128)},
        ColourPair{"the same mid grey", makeColor(128, 128, 128), makeColor(128, 128, 128)},
        ColourPair{"the same black", kBlack, kBlack}, ColourPair{"the same white", kWhite, kWhite},
        ColourPair{"navy on red", makeColor(0, 0, 128), makeColor(255, 0, 0)}),
    [](const auto& info) { return "pair" + std::to_string(info.index); });

// ---------------------------------------------------------------------------------------
// The extra files

TEST(CompleteSkinExtraFiles, AreTheFourSheetsAndTheTextFileInOrder) {
    SkinImageSet s = SkinImageSet::builtin();
    regenerate(s);
    const Color text = makeColor(200, 210, 220);
    const Color back = makeColor(10, 20, 30);
    const std::vector<SkinFileData> files = completeSkinExtraFiles(s, text, back);
    // An assertion that ends the test, since the lines below index up to files[4] and would read
    // past the end of a shorter list.
    ASSERT_EQ(files.size(), 5u);
    EXPECT_EQ(files[0].name, "eqmain.bmp");
    EXPECT_EQ(files[1].name, "eq_ex.bmp");
    EXPECT_EQ(files[2].name, "pledit.bmp");
    EXPECT_EQ(files[3].name, "balance.bmp");
    EXPECT_EQ(files[4].name, "pledit.txt");
    const std::string pledit = pleditText(text, back);
    EXPECT_EQ(files[4].bytes, std::vector<std::uint8_t>(pledit.begin(), pledit.end()));

    // Each bitmap is the sheet composeCompleteSkin makes with the built-in masks, encoded.
    SkinImageSet composed = s;
    // The masks must be in the set before it is composed, or the sheets would lack their symbols.
    // The work is done on a copy, so that s can still be checked for changes at the end.
    loadCompleteSkinMasks(composed);
    composeCompleteSkin(composed);
    // Index i is used for both lists, so the order of kCompleteSheets must be the order of the
    // first four files.
    for (std::size_t i = 0; i < kCompleteSheets.size(); ++i) {
        const Raster& sheet = (composed.*kCompleteSheets[i].sheet).raster;
        EXPECT_EQ(files[i].bytes, encodeBmp(sheet)) << files[i].name;
        const Raster decoded = decodeBmp(files[i].bytes);
        EXPECT_EQ(decoded.width(), kCompleteSheets[i].width) << files[i].name;
        EXPECT_EQ(decoded.height(), kCompleteSheets[i].height) << files[i].name;
    }
    // The set given is not changed.
    EXPECT_TRUE(s.eqmain.empty());
    EXPECT_TRUE(s.pledit.empty());
}

TEST(CompleteSkinFileContents, AddTheFiveFilesWithTheEditorsTextColours) {
    SkinImageSet images = SkinImageSet::builtin();
    ColorEditorCore editor(images);
    editor.keepGlyphOriginals();
    regenerate(images);
    editor.resetColors();
    const Color text = makeColor(250, 240, 10);
    const Color back = makeColor(5, 60, 7);
    // The two slots are assigned after resetColors, so the reset cannot replace them. The colours
    // differ in every channel, which makes a swap of text and background visible.
    editor.assign(kSlotTextFore, text);
    editor.assign(kSlotTextBack, back);

    const std::vector<SkinFileData> eleven = skinFileContents(editor);
    const std::vector<SkinFileData> all = completeSkinFileContents(editor);
    const std::vector<SkinFileData> five = completeSkinExtraFiles(images, text, back);
    // The sizes must agree before the comparisons below: std::equal is given no end for the second
    // list and would run past it if "all" were too short.
    ASSERT_EQ(all.size(), eleven.size() + five.size());
    EXPECT_TRUE(std::equal(eleven.begin(), eleven.end(), all.begin()));
    EXPECT_TRUE(std::equal(five.begin(), five.end(), all.begin() + std::ptrdiff_t(eleven.size())));
    const std::string pledit = pleditText(text, back);
    EXPECT_EQ(all.back().bytes, std::vector<std::uint8_t>(pledit.begin(), pledit.end()));
}

// ---------------------------------------------------------------------------------------
// Writing a skin into a folder

namespace fs = std::filesystem;

class SaveCompleteSkin : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The process id and the test's name keep tests that run at the same time in separate
        // folders.
        folder_ = fs::temp_directory_path() /
                  ("plimor-complete-" + std::to_string(::getpid()) + "-" + info->name());
        // Clears what an earlier run with the same process id may have left. A folder that does
        // not exist is not an error for remove_all.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    static std::vector<std::uint8_t> bytes(const std::string& text) {
        return {text.begin(), text.end()};
    }

    fs::path folder_;
};

TEST_F(SaveCompleteSkin, WritesEveryFileUnderItsName) {
    // The contents are not real images, so the bytes must be written as they are, without being
    // parsed. The third file has no bytes and must still be created.
    const std::vector<SkinFileData> files = {
        {"main.bmp", bytes("picture")}, {"pledit.txt", bytes("[Text]\r\n")}, {"empty", {}}};
    fs::path old = folder_ / "pledit.txt";
    // The old text is 30 bytes long and the new one 8, so a write that failed to shorten the file
    // would leave a tail and fail the comparison.
    writeFileAtomic(old.string(), bytes("an older file that is replaced"));
    saveCompleteSkin(folder_.string(), files);
    for (const SkinFileData& f : files) {
        EXPECT_EQ(readWholeFile((folder_ / f.name).string()), f.bytes) << f.name;
    }
    // Exactly the three named files may remain. A temporary file left behind by the writing would
    // make the count larger.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 3);
}

TEST_F(SaveCompleteSkin, StopsAtTheFirstFileItCannotWrite) {
    // A folder in the way of the second file.
    fs::create_directories(folder_ / "pledit.bmp");
    // The blocked name stands in the middle, so the test sees both what happened before the
    // failure and what was not attempted after it.
    const std::vector<SkinFileData> files = {{"eqmain.bmp", bytes("one")},
                                             {"pledit.bmp", bytes("two")},
                                             {"balance.bmp", bytes("three")}};
    try {
        saveCompleteSkin(folder_.string(), files);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot create file " + folder_.string() + "/pledit.bmp");
    }
    // There is no rollback: a file written before the error stays in the folder.
    EXPECT_EQ(readWholeFile((folder_ / "eqmain.bmp").string()), bytes("one"));
    EXPECT_FALSE(fs::exists(folder_ / "balance.bmp"));
}

TEST_F(SaveCompleteSkin, AMissingFolderIsAnError) {
    const std::string missing = (folder_ / "no such folder").string();
    EXPECT_THROW(saveCompleteSkin(missing, std::vector<SkinFileData>{{"a.bmp", bytes("x")}}),
                 Error);
    // The missing folder must not be created as a side effect of the failed save.
    EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
}  // namespace plimor
