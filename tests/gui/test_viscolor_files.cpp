// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// "Save visual" and "Load color" in the real window, through the dialog seam, with real
// files in a temporary folder.
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include "image/Bmp.h"
#include "tests/gui/test_viscolor_fixture.h"

namespace {

using namespace viscolor_test;
using plimor_test::WindowTest;

class VisualFilesTest : public WindowTest {
  protected:
    // The base set-up comes first. The working folder is set here because the tests expect both
    // dialogs to start in it.
    void SetUp() override {
        WindowTest::SetUp();
        start();
        settingsPage(*window).EditWorkingdir->setText(files.path());
    }

    // The argument order matches the array order of four(), so a test can compare the two by
    // index.
    void setFour(Color background, Color grid, Color top, Color bottom) {
        visColorPage(*window).clr1->setColor(background);
        visColorPage(*window).clr2->setColor(grid);
        visColorPage(*window).clr9->setColor(top);
        visColorPage(*window).clr10->setColor(bottom);
    }

    std::array<Color, 4> four() const {
        return {visColorPage(*window).clr1->Color(), visColorPage(*window).clr2->Color(),
                visColorPage(*window).clr9->Color(), visColorPage(*window).clr10->Color()};
    }

    // The answer must be queued before the click, because the click itself asks for the folder.
    // Assigning the list also drops answers left over from an earlier call.
    void saveInto(const QString& folder) {
        dialogs.folderAnswers = {folder};
        QTest::mouseClick(visColorPage(*window).btnSaveVisual, Qt::LeftButton);
    }

    void load(const QString& file) {
        dialogs.openAnswers = {file};
        QTest::mouseClick(visColorPage(*window).btnLoadViscolor, Qt::LeftButton);
    }

    // The error boxes' messages as the user reads them.
    std::vector<QString> shown(std::initializer_list<QString> messages) const {
        std::vector<QString> result;
        for (const QString& m : messages) {
            result.push_back(errorBoxText(m));
        }
        return result;
    }
};

TEST_F(VisualFilesTest, SaveVisualWritesTheColourFileAndTheThreeGlyphSheets) {
    setFour(makeColor(10, 20, 30), makeColor(40, 50, 60), makeColor(0, 0, 0), makeColor(1, 1, 1));
    visColorPage(*window).Clr3->setColor(makeColor(255, 0, 0));
    saveInto(files.path());
    EXPECT_TRUE(dialogs.errors().empty());

    const auto calls = dialogs.callsOf(ScriptedDialogs::Kind::Folder);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].caption, QStringLiteral("Select Folder"));
    EXPECT_EQ(calls[0].startFolder, files.path());

    const QByteArray text = plimor_test::readBytes(path(QStringLiteral("VisColor.txt")));
    // The last CR LF leaves an empty piece after the split, so 24 lines give 25 pieces. The size
    // is asserted because the indexes below would otherwise run past the end.
    const QList<QByteArray> lines = text.split('\n');
    ASSERT_EQ(lines.size(), 25);  // 24 lines, each ended by CR LF
    EXPECT_TRUE(lines.back().isEmpty());
    for (int i = 0; i < 24; ++i) {
        EXPECT_TRUE(lines[i].endsWith('\r')) << i;
    }
    EXPECT_EQ(lines[0], QByteArray("10, 20, 30 // 0 = black (background color #1)\r"));
    EXPECT_EQ(lines[1], QByteArray("40, 50, 60 // 1 = grey (background color #2)\r"));
    EXPECT_EQ(lines[2], QByteArray("0, 0, 0 // 2\r"));
    EXPECT_EQ(lines[3], QByteArray("243, 243, 243 // 3\r"));  // written as the preview draws it
    EXPECT_EQ(lines[16], QByteArray("0, 0, 0 // 16\r"));
    EXPECT_EQ(lines[17], QByteArray("1, 1, 1 // 17\r"));
    EXPECT_EQ(lines[22], QByteArray("255, 255, 255\r"));
    EXPECT_EQ(lines[23], QByteArray("128, 128, 128 // 23 = peak dots\r"));  // the top, lighter

    const std::pair<const char*, const plimor::SkinImage*> sheets[] = {
        {"text.bmp", &imagesOf(*window).imgText},
        {"numbers.bmp", &imagesOf(*window).imgNumbers},
        {"playpaus.bmp", &imagesOf(*window).imgPlay},
    };
    // Each sheet is read back from disk and must equal the image the window holds in memory.
    for (const auto& [name, image] : sheets) {
        const plimor::Raster read =
            plimor::loadBmpFile(plimor_test::local(path(QString::fromLatin1(name))));
        EXPECT_TRUE(read == image->raster) << name;
    }
    // Ties the sheets to the red set in Clr3 above; the comparison in the loop would also pass for
    // images that were never recoloured.
    EXPECT_EQ(imagesOf(*window).imgText.raster.pixel(0, 0), makeColor(255, 0, 0));
}

TEST_F(VisualFilesTest, ACancelledFolderDialogWritesNothing) {
    dialogs.folderAnswers = {std::nullopt};
    QTest::mouseClick(visColorPage(*window).btnSaveVisual, Qt::LeftButton);
    EXPECT_TRUE(QDir(files.path()).isEmpty());
    EXPECT_TRUE(dialogs.errors().empty());
}

TEST_F(VisualFilesTest, LoadColorTakesBackTheFourColoursThatSaveVisualWrote) {
    const std::array<std::array<Color, 4>, 3> cases{{
        {makeColor(10, 20, 30), makeColor(40, 50, 60), makeColor(0, 0, 0), makeColor(1, 1, 1)},
        {makeColor(255, 255, 255), makeColor(0, 0, 0), makeColor(255, 0, 0),
         makeColor(255, 255, 255)},
        {makeColor(7, 7, 7), makeColor(7, 7, 7), makeColor(3, 200, 90), makeColor(3, 200, 90)},
    }};
    for (const auto& colours : cases) {
        setFour(colours[0], colours[1], colours[2], colours[3]);
        saveInto(files.path());
        // Overwrites all four slots with other colours, so that the comparison can pass only if
        // the load really assigns them.
        setFour(makeColor(99, 99, 99), makeColor(98, 98, 98), makeColor(97, 97, 97),
                makeColor(96, 96, 96));
        load(path(QStringLiteral("VisColor.txt")));
        EXPECT_TRUE(dialogs.errors().empty());
        EXPECT_EQ(four(), colours);
    }

    const auto calls = dialogs.callsOf(ScriptedDialogs::Kind::Open);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().startFolder, files.path());
}

TEST_F(VisualFilesTest, TheOpenDialogOffersTheColourFileInAnyLetterCase) {
    load(QString());  // cancelled: only the dialog's filter is looked at
    const auto calls = dialogs.callsOf(ScriptedDialogs::Kind::Open);
    ASSERT_EQ(calls.size(), 1u);
    const QString filter = calls[0].filter;
    // The filter has the form label|pattern. A missing bar gives -1 and an empty label gives 0,
    // and the assertion below rejects both.
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    ASSERT_GT(bar, 0);
    EXPECT_EQ(filter.left(bar), QStringLiteral("viscolor"));
    // The file dialogs match their patterns as wildcards.
    const QRegularExpression pattern(
        QRegularExpression::wildcardToRegularExpression(filter.mid(bar + 1)));
    // The expression is built without a case-insensitive option, so the pattern itself has to
    // admit both cases of each letter.
    for (const char* name : {"VisColor.txt", "viscolor.txt", "VISCOLOR.TXT", "visCOLOR.Txt"}) {
        EXPECT_TRUE(pattern.match(QString::fromLatin1(name)).hasMatch()) << name;
    }
    // "viscolorXtxt" shows that the dot is matched literally; the names with something added
    // before or after show that the whole name must match.
    for (const char* name : {"viscolor.txt.bak", "viscolorXtxt", "text.bmp", "xviscolor.txt"}) {
        EXPECT_FALSE(pattern.match(QString::fromLatin1(name)).hasMatch()) << name;
    }
}

TEST_F(VisualFilesTest, AFailedLoadKeepsWhatWasAssignedBeforeIt) {
    struct Case {
        const char* what;
        QByteArray text;
        int assigned;  // how many of clr1, clr2, clr9, clr10 take their new colour
        QString message;
    };
    QByteArray good;
    for (int i = 0; i < 23; ++i) {
        good += QByteArray::number(i) + ", 2, 3\r\n";
    }
    QByteArray badGrid = good;
    badGrid.replace("1, 2, 3", "1, x, 3");
    QByteArray badBottom = good;
    badBottom.replace("17, 2, 3", "17, 2, -3");
    // The first case mixes LF, a lone CR and an unterminated last line: all three count as lines,
    // so the load fails only at index 17. In the last case the explicit length 16 covers two lines
    // of 8 bytes; the text after the zero byte is ignored, so index 2 is missing although more
    // lines follow.
    const Case cases[] = {
        {"three lines", "1, 2, 3\n4, 5, 6\r7, 8, 9", 3,
         QStringLiteral("List index out of bounds (17)")},
        {"no lines", "", 0, QStringLiteral("List index out of bounds (0)")},
        {"bad grid line", badGrid, 1, QStringLiteral("'x' is not a valid integer value")},
        {"bad bottom line", badBottom, 3, QStringLiteral("'' is not a valid integer value")},
        {"zero byte ends the text", QByteArray("1, 2, 3\n4, 5, 6\n", 16) + '\0' + good, 2,
         QStringLiteral("List index out of bounds (2)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialogs.calls.clear();
        const std::array<Color, 4> old{makeColor(99, 99, 99), makeColor(98, 98, 98),
                                       makeColor(97, 97, 97), makeColor(96, 96, 96)};
        // None of these colours occurs in the case files, so a slot that differs from its old
        // value must have been assigned.
        setFour(old[0], old[1], old[2], old[3]);
        const QString file = path(QStringLiteral("case.txt"));
        plimor_test::writeBytes(file, c.text);
        load(file);
        EXPECT_EQ(dialogs.errors(), shown({c.message}));
        const std::array<Color, 4> now = four();
        for (int i = 0; i < 4; ++i) {
            // Checks both sides of the stopping point: slots before it keep their new colour with
            // no rollback, and slots from it on are untouched.
            if (i < c.assigned) {
                EXPECT_NE(now[std::size_t(i)], old[std::size_t(i)]) << i;
            } else {
                EXPECT_EQ(now[std::size_t(i)], old[std::size_t(i)]) << i;
            }
        }
    }
}

// A huge field or one with escape sequences reaches the error box cut short and escaped,
// so that the box shows at once; a file beyond a megabyte or an endless device is refused
// before any slot changes.
TEST_F(VisualFilesTest, ABadColourFileGivesAShortMessageAtOnce) {
    const QString file = path(QStringLiteral("VisColor.txt"));
    // The first text is 1,000,008 bytes and is still parsed, with its field quoted as 40
    // characters and "..."; the last, at 1,100,000 bytes, is refused for its size. In the second,
    // each control byte appears in the message as a visible \x escape.
    const struct {
        QByteArray text;
        QString message;
    } cases[] = {
        {QByteArray(1000000, '1') + ", 0, 0\r\n",
         QStringLiteral("'") + QString(40, QLatin1Char('1')) +
             QStringLiteral("...' is not a valid integer value")},
        {"\x1b[2J\x1b]0;x\x07, 0, 0\r\n",
         QStringLiteral("'\\x1b[2J\\x1b]0;x\\x07' is not a valid integer value")},
        {QByteArray(1100000, ' '),
         QStringLiteral("Cannot open file ") + file + QStringLiteral(": it is larger than 1 MB")},
    };
    for (const auto& c : cases) {
        dialogs.calls.clear();
        setFour(makeColor(99, 99, 99), makeColor(98, 98, 98), makeColor(97, 97, 97),
                makeColor(96, 96, 96));
        plimor_test::writeBytes(file, c.text);
        load(file);
        EXPECT_EQ(dialogs.errors(), shown({c.message}));
        EXPECT_EQ(four()[0], makeColor(99, 99, 99));
    }
    dialogs.calls.clear();
    load(QStringLiteral("/dev/zero"));
    EXPECT_EQ(
        dialogs.errors(),
        shown({QStringLiteral("Cannot open file /dev/zero: it is a device, not a regular file")}));
}

TEST_F(VisualFilesTest, AMissingColourFileChangesNoSlot) {
    setFour(makeColor(99, 99, 99), makeColor(98, 98, 98), makeColor(97, 97, 97),
            makeColor(96, 96, 96));
    const QString missing = path(QStringLiteral("nothing/VisColor.txt"));
    load(missing);
    EXPECT_EQ(dialogs.errors(), shown({QStringLiteral("Cannot open file ") + missing}));
    // The extra parentheses keep the commas inside the braces from being read as separators of the
    // macro's arguments.
    EXPECT_EQ(four(), (std::array<Color, 4>{makeColor(99, 99, 99), makeColor(98, 98, 98),
                                            makeColor(97, 97, 97), makeColor(96, 96, 96)}));
}

TEST_F(VisualFilesTest, SavingIntoAMissingFolderWritesNothing) {
    const QString folder = path(QStringLiteral("missing"));
    saveInto(folder);
    // The message names VisColor.txt because it is the first file written; the folder must not be
    // created on the way.
    EXPECT_EQ(dialogs.errors(), shown({QStringLiteral("Cannot create file ") + folder +
                                       QStringLiteral("/VisColor.txt")}));
    EXPECT_FALSE(QFileInfo::exists(folder));
}

TEST_F(VisualFilesTest, AGlyphSheetThatCannotBeWrittenStopsTheSaveThere) {
    // A directory with the sheet's name makes creating that file fail, while the colour file
    // before it can still be written.
    ASSERT_TRUE(QDir(files.path()).mkdir(QStringLiteral("text.bmp")));  // in the way
    saveInto(files.path());
    EXPECT_EQ(dialogs.errors(),
              shown({QStringLiteral("Cannot create file ") + path(QStringLiteral("text.bmp"))}));
    // The colour file stays after the failure, and the sheets that come after text.bmp are not
    // attempted.
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("VisColor.txt"))).isFile());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("numbers.bmp"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("playpaus.bmp"))));
}

}  // namespace
