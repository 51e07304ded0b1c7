// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The skin report: the findings of odd skins, and none worth a warning on Plimor's own.
#include <gtest/gtest.h>

#include <algorithm>

#include "check/SkinCheck.h"
#include "document/SkinDocument.h"
#include "tests/open/OddSkin.h"

namespace plimor::open_test {
namespace {

struct Expected {
    Severity severity;
    const char* file;
    const char* message;  // part of the message
};

// Severity and file must match exactly, letter case included, and the message in part. Further
// findings in the list do no harm.
bool found(const std::vector<Finding>& findings, const Expected& e) {
    return std::any_of(findings.begin(), findings.end(), [&](const Finding& f) {
        return f.severity == e.severity && f.file == e.file &&
               f.message.find(e.message) != std::string::npos;
    });
}

std::string listed(const std::vector<Finding>& findings) {
    std::string text;
    for (const Finding& f : findings) {
        text += findingLine(f) + "\n";
    }
    return text;
}

TEST(SkinCheck, TellsEachOddnessOfASkinWithItsFileAndWhatToDo) {
    std::vector<SkinFileData> files = oddSkinFiles();
    files.push_back({"Readme.TXT", bytesOf("again")});
    files.push_back({"pledit.BMP", {}});
    files.push_back({"empty.txt", {}});
    // Index 13 is pledit.txt in the order of oddSkinFiles(); the files added above go to the end
    // and do not move it. The new text leaves out SelectedBG and Font, gives Current a word for a
    // colour, and sets near-black entries on black.
    files[13].bytes = bytesOf("[Text]\r\nNormal=#101010\r\nNormalBG=#000000\r\nCurrent=red\r\n");
    const std::vector<Finding> findings =
        checkSkin(SkinSource{"odd", false, "", files}, kFakePngDecoder);
    // Files in the skin are named in its own spelling, such as "Volume.bmp"; missing ones in lower
    // case. Two sheets are missing but weigh differently: eqmain.bmp is an error, balance.bmp a
    // note, as the volume sheet stands in for it.
    const Expected expected[] = {
        {Severity::Warning, "CButtons.png", "a PNG picture"},
        {Severity::Warning, "Volume.bmp", "is 68 x 418 where players read 68 x 433"},
        {Severity::Error, "eqmain.bmp", "missing: Audacious refuses the whole skin"},
        {Severity::Error, "eq_ex.bmp", "cannot be read"},
        {Severity::Note, "balance.bmp", "from the volume sheet"},
        {Severity::Warning, "VISCOLOR.TXT", "line 6 is not three numbers"},
        {Severity::Warning, "VISCOLOR.TXT", "has 12 lines"},
        {Severity::Warning, "pledit.txt", "has no SelectedBG="},
        {Severity::Warning, "pledit.txt", "Current=red is not a colour"},
        {Severity::Warning, "pledit.txt", "Normal on NormalBG (the entries) stands at a contrast"},
        {Severity::Note, "pledit.txt", "names no Font"},
        {Severity::Warning, "readme.txt", "readme.txt and Readme.TXT differ only in letter case"},
        {Severity::Note, "readme.txt", "no player reads it"},
        {Severity::Note, "pledit.BMP", "players read pledit.bmp instead"},
    };
    for (const Expected& e : expected) {
        EXPECT_TRUE(found(findings, e)) << e.file << ": " << e.message << "\n" << listed(findings);
    }
    // These three are in order and must not be mentioned at all, not even in a note.
    for (const char* read : {"region.txt", "Cursors/normal.cur", "MAIN.BMP"}) {
        EXPECT_FALSE(std::any_of(findings.begin(), findings.end(),
                                 [&](const Finding& f) { return f.file == read; }))
            << read << "\n"
            << listed(findings);
    }
    EXPECT_TRUE(hasErrors(findings));
    // The full stops after the message and the advice come from findingLine, so a finding's texts
    // are written without them.
    EXPECT_EQ(findingLine({Severity::Warning, "a.bmp", "it is odd", "Fix it"}),
              "warning: a.bmp: it is odd. Fix it.");
}

TEST(SkinCheck, GlyphsTooCloseToTheirBackgroundAreMarked) {
    Raster text(155, 18, 24);
    fillRect(text, 0, 0, 155, 18, makeColor(40, 40, 40));
    fillRect(text, 1, 1, 4, 5, makeColor(60, 60, 60));
    std::vector<SkinFileData> files = oddSkinFiles();
    // Index 7 is text.bmp. The new sheet keeps the old one's 155 x 18, so just its colours differ:
    // grey 60 on grey 40.
    files[7].bytes = encodeBmp(text);
    const std::vector<Finding> findings =
        checkSkin(SkinSource{"odd", false, "", files}, kFakePngDecoder);
    // The expected text stops after "1.", so the test holds for any decimals the contrast is given
    // with.
    EXPECT_TRUE(
        found(findings, {Severity::Warning, "text.bmp", "letters stand at a contrast of 1."}))
        << listed(findings);
}

// A skin Plimor makes (here the built-in start; the batch tests check those with sets)
// has no error and no warning.
TEST(SkinCheck, PlimorsOwnSkinHasNoErrorAndNoWarning) {
    SkinDocument document;
    document.keepGlyphOriginals();
    document.activate(document.steps());
    // Both colours go into the same document, the second replacing the first, and the skin's files
    // are made and checked anew for each.
    for (const Color top : {makeColor(255, 0, 0), makeColor(0, 0, 0)}) {
        document.editor().assign(kSlotTop, top);
        const std::vector<Finding> findings =
            checkSkin(SkinSource{"made", false, "", document.skinFiles().files}, PictureDecoder{});
        for (const Finding& f : findings) {
            EXPECT_EQ(f.severity, Severity::Note) << findingLine(f);
        }
    }
}

}  // namespace
}  // namespace plimor::open_test
