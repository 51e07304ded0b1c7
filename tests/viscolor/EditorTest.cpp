// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "image/Bmp.h"
#include "image/Error.h"
#include "image/FileIO.h"
#include "tests/viscolor/TestSheets.h"
#include "viscolor/ColorFile.h"
#include "viscolor/Editor.h"
#include "viscolor/Preview.h"

namespace plimor {
namespace {

using test::kSheetBack;
using Assignments = std::vector<std::pair<int, Color>>;

// Runs f and returns the text of the Error it throws. A call that throws nothing gives "(no
// error)", so a comparison with an expected message fails readably. An exception of another type
// passes through and fails the test itself.
std::string errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.what();
    }
    return "(no error)";
}

// Binary mode keeps the \r\n line ends and zero bytes of the test texts as given. The stream is a
// temporary that closes at the end of the statement, so the file is complete when the function
// returns. An earlier file of that name is truncated.
void writeText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Returns the bytes as they are on disk, with no line-end conversion, so a comparison with the
// result is byte for byte.
std::string readText(const std::string& path) {
    const std::vector<std::uint8_t> bytes = readWholeFile(path);
    return std::string(bytes.begin(), bytes.end());
}

// Gives a test fresh synthetic sheets and an editor core working on them. The glyph originals are
// taken in the constructor, before a test can recolour anything, so originals() later holds the
// untouched sheets to compare against. Tests drive either the core directly or the free functions
// through logged(), then check the log, the core's colours and the images.
class Editor : public ::testing::Test {
  protected:
    Editor() : images(test::syntheticImages()), core(images) { core.keepGlyphOriginals(); }

    // Assigns through the editor and keeps a log of every assignment.
    SlotAssign logged() {
        // The entry is logged before the core acts on it, so the log shows the order in which the
        // assignments were asked for. The lambda captures the fixture, so it must not outlive the
        // test.
        return [this](int slot, Color c) {
            log.emplace_back(slot, c);
            core.assign(slot, c);
        };
    }

    // Declared before core, because members are initialised in declaration order and core's
    // constructor is given these images.
    SkinImageSet images;
    ColorEditorCore core;
    Assignments log;
};

TEST_F(Editor, FirstResetTakesTheBuiltInColoursAndLeavesTheSheetsAsTheyWere) {
    resetColors(images, logged());
    EXPECT_EQ(log, (Assignments{{1, kSheetBack},
                                {2, kWhite},
                                {3, kSheetBack},
                                {4, kWhite},
                                {5, kSheetBack},
                                {6, kWhite},
                                {7, kSheetBack},
                                {8, kWhite}}));
    // The reset hands the sheets the colours they already have, so recolouring them must give back
    // the same pixels.
    EXPECT_EQ(images.imgText.raster, core.originals().TextOriginal);
    EXPECT_EQ(images.imgNumbers.raster, core.originals().NumbersOriginal);
    EXPECT_EQ(images.imgPlay.raster, core.originals().PlayOriginal);
    EXPECT_EQ(core.color(kSlotTop), kRed);  // clr9 and clr10 keep their colours
    EXPECT_EQ(core.color(kSlotBottom), kWhite);
    // The palette is an independent copy of the main picture.
    EXPECT_EQ(images.imgVisColorMain.raster, images.imgMain.raster);
    // The main picture is changed only after the reset. The palette must keep its earlier pixel,
    // so a write to one picture may not reach the other even where they share storage.
    images.imgMain.raster.setPixel(0, 0, kRed);
    EXPECT_NE(images.imgVisColorMain.raster.pixel(0, 0), kRed);
}

TEST_F(Editor, LaterResetReadsTheRecolouredSheets) {
    // Changes the sheets first, so the reset has other pixels to find. Slots 1 and 3 both come
    // from the text sheet's pixel (0, 0) and become red, and slot 2 comes from its pixel (0, 1)
    // and becomes yellow. Slot 4 goes back to white although the text foreground was just made
    // yellow: slots 4, 6 and 8 get a fixed white, not a colour read from a sheet.
    core.assign(kSlotTextBack, kRed);
    core.assign(kSlotTextFore, test::kYellow);
    core.assign(kSlotPlayBack, test::kGreen);
    resetColors(images, logged());
    EXPECT_EQ(log, (Assignments{{1, kRed},
                                {2, test::kYellow},
                                {3, kRed},
                                {4, kWhite},
                                {5, kSheetBack},
                                {6, kWhite},
                                {7, test::kGreen},
                                {8, kWhite}}));
}

TEST_F(Editor, EachPixelIsReadAfterThePreviousAssignmentReturned) {
    const Color marker = makeColor(1, 2, 3);
    Assignments seen;
    // This handler bypasses the core, so only its own writes change the sheets between two reads.
    resetColors(images, [&](int slot, Color c) {
        seen.emplace_back(slot, c);
        // A handler that changes the sheet it was not meant to: the next read shows it.
        images.imgText.raster.setPixel(0, 1, marker);
        // The slot number is put into the colour, so a later value tells which assignment came
        // just before its read. Slot 3 receives (2, 0, 0), written during slot 2; slot 5 receives
        // (0, 4, 0) and slot 7 receives (0, 0, 6). Reading all the pixels in advance would give
        // the sheets' first colours instead.
        images.imgText.raster.setPixel(0, 0, makeColor(slot, 0, 0));
        images.imgNumbers.raster.setPixel(0, 0, makeColor(0, slot, 0));
        images.imgPlay.raster.setPixel(0, 0, makeColor(0, 0, slot));
    });
    EXPECT_EQ(seen, (Assignments{{1, kSheetBack},
                                 {2, marker},
                                 {3, makeColor(2, 0, 0)},
                                 {4, kWhite},
                                 {5, makeColor(0, 4, 0)},
                                 {6, kWhite},
                                 {7, makeColor(0, 0, 6)},
                                 {8, kWhite}}));
}

// The palette is the main picture itself, shared, not a copy of it: a large picture taken
// as it is must not be held three times.
TEST_F(Editor, ThePaletteSharesTheMainPicturesPixels) {
    core.resetColors();
    EXPECT_TRUE(images.imgVisColorMain.raster.sharesPixelsWith(images.imgMain.raster));
    EXPECT_EQ(images.imgVisColorMain.raster, images.imgMain.raster);
}

TEST_F(Editor, ResetRedrawsThePreviewFromTheNewMain) {
    core.resetColors();
    const Raster& preview = images.imgVisColorExample.raster;
    EXPECT_EQ(preview.pixel(0, 0), test::mainColor(0, 0));
    EXPECT_EQ(preview.pixel(30, 43), kSheetBack);  // clr1
    const Color dot = preview.pixel(24, 44);       // clr2's dot, unless a 16-pixel bar covers it
    EXPECT_TRUE(dot == kWhite || dot == gradientColor(kRed, kWhite, 15));
    // clr1's full redraw makes two passes of bars, clr2's grid change one.
    VisRandom expected;
    for (int i = 0; i < 3 * kBarColumns; ++i) {
        expected.draw(16);
    }
    // The generators' states are compared, not the bars drawn, so one draw too many or too few
    // anywhere in the reset shows. It also means that the slots after the second may not draw any
    // random numbers.
    EXPECT_EQ(core.random().state(), expected.state());
}

TEST_F(Editor, LoadAssignsFourSlotsInOrder) {
    test::TempDir dir;
    std::string text;
    for (int line = 0; line < 23; ++line) {
        text += std::to_string(line) + ", " + std::to_string(line + 100) + ", " +
                std::to_string(line * 10) + " // x\n";
    }
    writeText(dir.file("viscolor.txt"), text);
    loadVisColorFile(dir.file("viscolor.txt"), logged());
    EXPECT_EQ(log, (Assignments{{1, makeColor(0, 100, 0)},
                                {2, makeColor(1, 101, 10)},
                                {9, makeColor(2, 102, 20)},
                                {10, makeColor(17, 117, 170)}}));
}

TEST_F(Editor, LoadFailuresKeepWhatWasAssignedBefore) {
    test::TempDir dir;
    struct Case {
        const char* name;
        std::string text;
        Assignments assigned;
        std::string message;
    };
    std::string seventeen;
    // Seventeen lines have the indices 0 to 16, one short of the index 17 that slot 10 is read
    // from.
    for (int line = 0; line < 17; ++line) {
        seventeen += "7, 7, 7\r\n";
    }
    // Lines are converted and assigned one after another, so the slots before the failing line
    // have already changed. The zero-byte text is given its length, 19, because a plain C string
    // would end at the zero; the literal is split there so that the following 2 is not taken into
    // the escape.
    const Case cases[] = {
        {"three lines",
         "1, 1, 1\r\n2, 2, 2\r\n3, 3, 3",
         {{1, makeColor(1, 1, 1)}, {2, makeColor(2, 2, 2)}, {9, makeColor(3, 3, 3)}},
         "List index out of bounds (17)"},
        {"seventeen lines",
         seventeen,
         {{1, makeColor(7, 7, 7)}, {2, makeColor(7, 7, 7)}, {9, makeColor(7, 7, 7)}},
         "List index out of bounds (17)"},
        {"empty file", "", {}, "List index out of bounds (0)"},
        {"bad second line",
         "1, 1, 1\r\n1, grey, 1\r\n",
         {{1, makeColor(1, 1, 1)}},
         "'grey' is not a valid integer value"},
        {"zero byte ends the text",
         std::string("1, 1, 1\r\n\0"
                     "2, 2, 2\r\n",
                     19),
         {{1, makeColor(1, 1, 1)}},
         "List index out of bounds (1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture is shared by the cases, so the log has to be emptied before the next one.
        // The core keeps its colours from earlier cases, which is why only the log is compared.
        log.clear();
        writeText(dir.file("viscolor.txt"), c.text);
        EXPECT_EQ(errorOf([&] { loadVisColorFile(dir.file("viscolor.txt"), logged()); }),
                  c.message);
        EXPECT_EQ(log, c.assigned);
    }
    log.clear();
    const std::string missing = dir.file("missing.txt");
    EXPECT_EQ(errorOf([&] { loadVisColorFile(missing, logged()); }), "Cannot open file " + missing);
    EXPECT_TRUE(log.empty());
}

// Only a regular file of at most a megabyte is read as a colour file: an endless device,
// a pipe without a writer and a huge file are refused at once, before any slot changes.
// Errors name the file, also those of its content.
TEST_F(Editor, LoadReadsOnlyARegularFileOfAtMostAMegabyte) {
    test::TempDir dir;
    ASSERT_EQ(::mkfifo(dir.file("pipe.txt").c_str(), 0600), 0);
    std::string big = "1, 1, 1 //";
    // One byte over the limit. The text starts with a valid colour line, so a loader that parsed
    // before checking the size would leave slot 1 in the log.
    big.resize(kMaxColorFileBytes + 1, ' ');
    writeText(dir.file("big.txt"), big);
    struct Case {
        std::string file;
        std::string message;
    };
    const Case cases[] = {
        {"/dev/zero", "Cannot open file /dev/zero: it is a device, not a regular file"},
        {"/dev/urandom", "Cannot open file /dev/urandom: it is a device, not a regular file"},
        {dir.file("pipe.txt"),
         "Cannot open file " + dir.file("pipe.txt") + ": it is a named pipe, not a regular file"},
        {dir.file("big.txt"),
         "Cannot open file " + dir.file("big.txt") + ": it is larger than 1 MB"},
    };
    for (const Case& c : cases) {
        log.clear();
        try {
            loadVisColorFile(c.file, logged());
            // Reached only when the load did not throw; without it a file wrongly accepted could
            // go unnoticed.
            ADD_FAILURE() << c.file << " was read";
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
            EXPECT_EQ(e.file(), c.file);
        }
        EXPECT_TRUE(log.empty()) << c.file;
    }
    // A file of exactly a megabyte is read; its bad field is quoted short and the error
    // names the file.
    const std::string huge = std::string(kMaxColorFileBytes - 6, '9') + ", 0, 0";
    // The tail ", 0, 0" is six characters long, so the text fills the limit exactly. The size
    // check must let it through, and the failure then comes from the number, of which only the
    // first 40 digits are quoted.
    writeText(dir.file("huge.txt"), huge);
    try {
        loadVisColorFile(dir.file("huge.txt"), logged());
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "'" + std::string(40, '9') + "...' is not a valid integer value");
        EXPECT_EQ(e.file(), dir.file("huge.txt"));
    }
}

TEST_F(Editor, SaveThenLoadGivesBackTheFourColours) {
    struct Four {
        Color background, grid, top, bottom;
    };
    // The last case sets bits above the low 24 in the background and the grid. They do not survive
    // the file, hence the masks on those two checks below; the top and bottom colours never have
    // such bits here.
    const Four cases[] = {
        {kSheetBack, kWhite, kRed, kWhite},
        {kBlack, kBlack, kBlack, makeColor(1, 1, 1)},
        {makeColor(1, 2, 3), makeColor(250, 251, 252), makeColor(0, 128, 255),
         makeColor(255, 127, 0)},
        {0xFF000000u | kRed, 0x01000000u | test::kBlue, kWhite, kBlack},
    };
    for (const Four& c : cases) {
        test::TempDir dir;
        core.assign(kSlotBackground, c.background);
        core.assign(kSlotGrid, c.grid);
        core.assign(kSlotTop, c.top);
        core.assign(kSlotBottom, c.bottom);
        // Recolours the text sheet as well, so that the saved text.bmp is checked with edited
        // pixels.
        core.assign(kSlotTextBack, c.grid);
        core.saveVisual(dir.path());

        // A second set of images with its own core, so that the colours read back can only come
        // from the file and not from the core that saved it.
        SkinImageSet other = test::syntheticImages();
        ColorEditorCore reader(other);
        reader.keepGlyphOriginals();
        reader.loadColorFile(dir.file("VisColor.txt"));
        EXPECT_EQ(reader.color(kSlotBackground), c.background & 0xFFFFFF);
        EXPECT_EQ(reader.color(kSlotGrid), c.grid & 0xFFFFFF);
        EXPECT_EQ(reader.color(kSlotTop), c.top);
        EXPECT_EQ(reader.color(kSlotBottom), c.bottom);

        EXPECT_EQ(readText(dir.file("VisColor.txt")),
                  visColorFileText(c.background, c.grid, c.top, c.bottom));
        EXPECT_EQ(loadBmpFile(dir.file("text.bmp")), images.imgText.raster);
        EXPECT_EQ(loadBmpFile(dir.file("numbers.bmp")), images.imgNumbers.raster);
        EXPECT_EQ(loadBmpFile(dir.file("playpaus.bmp")), images.imgPlay.raster);
    }
}

TEST_F(Editor, SaveReplacesEarlierFilesAndStopsAtTheFirstFailure) {
    test::TempDir dir;
    writeText(dir.file("VisColor.txt"),
              "old text that is longer than any colour file would be "
              "so that a partial overwrite would show");
    core.saveVisual(dir.path());
    EXPECT_EQ(readText(dir.file("VisColor.txt")), visColorFileText(kWhite, kNavy, kRed, kWhite));

    test::TempDir blocked;
    // A folder in the place of numbers.bmp makes creating that file fail. The files are written in
    // the order VisColor.txt, text.bmp, numbers.bmp, playpaus.bmp, so the first two stay behind
    // and the last is never begun.
    std::filesystem::create_directory(blocked.file("numbers.bmp"));
    EXPECT_EQ(errorOf([&] { core.saveVisual(blocked.path()); }),
              "Cannot create file " + blocked.file("numbers.bmp"));
    EXPECT_TRUE(std::filesystem::exists(blocked.file("VisColor.txt")));
    EXPECT_TRUE(std::filesystem::exists(blocked.file("text.bmp")));
    EXPECT_FALSE(std::filesystem::exists(blocked.file("playpaus.bmp")));

    const std::string missing = dir.path() + "/no/such/folder";
    EXPECT_EQ(errorOf([&] { core.saveVisual(missing); }),
              "Cannot create file " + missing + "/VisColor.txt");
    // Saving must not create missing folders on the way to its failure.
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/no"));
}

}  // namespace
}  // namespace plimor

namespace plimor {
namespace {

TEST(BuiltinSheets, FirstResetGivesTheDocumentedColoursAndKeepsTheSheets) {
    SkinImageSet images = SkinImageSet::builtin();
    // A second built-in set that is never edited, as the reference for the comparisons after the
    // reset.
    const SkinImageSet untouched = SkinImageSet::builtin();
    // These are assertions that end the test, so no pixel is read from an empty picture below.
    ASSERT_FALSE(images.imgText.empty());
    ASSERT_FALSE(images.imgNumbers.empty());
    ASSERT_FALSE(images.imgPlay.empty());
    EXPECT_EQ(images.imgText.raster.pixel(0, 1), kWhite);
    EXPECT_EQ(images.imgNumbers.raster.pixel(0, 1), kWhite);
    EXPECT_EQ(images.imgPlay.raster.pixel(4, 0), kWhite);
    for (Color lamp : {test::kGreenLamp, test::kDarkRedLamp, test::kRedLamp}) {
        EXPECT_EQ(test::countColor(images.imgPlay.raster, lamp), 9);
    }

    ColorEditorCore core(images);
    core.keepGlyphOriginals();
    core.resetColors();
    for (int slot : {kSlotBackground, kSlotTextBack, kSlotNumbersBack, kSlotPlayBack}) {
        EXPECT_EQ(core.color(slot), test::kSheetBack) << slot;
    }
    for (int slot : {kSlotGrid, kSlotTextFore, kSlotNumbersFore, kSlotPlayFore}) {
        EXPECT_EQ(core.color(slot), kWhite) << slot;
    }
    EXPECT_EQ(core.color(kSlotTop), kRed);
    EXPECT_EQ(core.color(kSlotBottom), kWhite);
    EXPECT_EQ(images.imgText.raster, untouched.imgText.raster);
    EXPECT_EQ(images.imgNumbers.raster, untouched.imgNumbers.raster);
    EXPECT_EQ(images.imgPlay.raster, untouched.imgPlay.raster);
    EXPECT_EQ(images.imgVisColorMain.raster, untouched.imgMain.raster);

    // The lamps keep their colours through any recolouring, a merging one included.
    core.assign(kSlotPlayFore, test::kGreen);
    // White is also the sheet's original foreground colour, so background and glyphs merge, and
    // both are expected to end up green. Only the lamps stay out of the count: three colours of 9
    // pixels make the 27 subtracted.
    core.assign(kSlotPlayBack, kWhite);
    EXPECT_EQ(test::countColor(images.imgPlay.raster, test::kGreen),
              images.imgPlay.raster.width() * images.imgPlay.raster.height() - 27);
}

}  // namespace
}  // namespace plimor
