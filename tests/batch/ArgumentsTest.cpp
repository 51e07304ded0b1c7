// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The command line: what each option asks for, and the clear refusal of everything else.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>

#include "app/batch/Batch.h"
#include "skin/Catalogue.h"
#include "tests/batch/BatchTestSupport.h"

namespace plimor::batch_test {
namespace {

using batch::BatchOptions;
using batch::Command;
using batch::parseArguments;
using batch::UsageError;

// Checks the command line at three depths: parseArguments turns words into BatchOptions,
// resolveSets matches set names against the folders, and batchMain runs the program with its
// output caught in string streams. Accepted lines are compared with options filled in by hand, and
// refused ones by the text of the UsageError. Exit code 2 goes with a usage error and 1 with an
// input file that cannot be read. The tests of set names read the assets folder of the source
// tree, and the last test creates its awkward input files in a TempFolder.
TEST(Arguments, ReadEveryOptionInBothForms) {
    BatchOptions full;
    full.out = "out";
    full.main = "pic.bmp";
    full.templatesDir = "T";
    full.templateName = "Dark";
    full.masksDir = "/M";
    full.maskName = "neon";
    full.loadColor = "v.txt";
    full.suggestColors = true;
    full.colors = {{3, makeColor(1, 2, 3)}, {10, makeColor(255, 0, 0)}, {3, kBlack}};
    full.wsz = "s.wsz";
    full.fit = FitMode::Fill;
    full.crop = Rect{0, 12, 550, 232};

    const Command command = parseArguments(
        {"--out=out/",       "--main",     "pic.bmp",     "--templates", "T//",
         "--template",       "Dark",       "--masks=/M/", "--mask",      "neon",
         "--load-color",     "v.txt",      "--color",     "CLR3=1,2,3",  "--color=clr10=255,0,0",
         "--color",          "Clr3=0,0,0", "--wsz",       "s.wsz",       "--fit=fill",
         "--suggest-colors", "--crop",     "0,12,550,232"});
    EXPECT_EQ(command.kind, Command::Kind::Run);
    EXPECT_EQ(command.options, full);

    BatchOptions bare;
    bare.out = "/";
    // The slash at the end of "out/" is dropped, but the root folder is nothing except a slash and
    // has to survive that trimming.
    EXPECT_EQ(parseArguments({"--out", "/"}).options, bare);
    EXPECT_EQ(bare.fit, FitMode::Keep);  // a picture of another size is taken as it is
    EXPECT_EQ(parseArguments({"--out", "/", "--main", "a.png", "--fit", "inside"}).options.fit,
              FitMode::Inside);
    // Finishing follows the picture unless one of its switches says otherwise.
    EXPECT_EQ(bare.finish, std::nullopt);
    // The option has three states: no value when neither switch is given, true for --finish and
    // false for --no-finish. A plain bool could not tell the first from the last.
    EXPECT_EQ(parseArguments({"--out", "/", "--finish"}).options.finish, true);
    EXPECT_EQ(parseArguments({"--out", "/", "--no-finish"}).options.finish, false);
    // A colour is read as a colour box takes it from the clipboard, blanks and all.
    EXPECT_EQ(parseArguments({"--out", "/", "--color", "clr1= 1, 2 ,3 "}).options.colors,
              (std::vector<SlotColor>{{1, makeColor(1, 2, 3)}}));
    // A value may look like an option.
    EXPECT_EQ(parseArguments({"--out", "--main"}).options.out, "--main");
    // File names are bytes: ones that are not UTF-8 come through unchanged.
    const Command latin1 = parseArguments({"--out=caf\xe9", "--main", "\xff\xfe.bmp"});
    EXPECT_EQ(latin1.options.out, "caf\xe9");
    EXPECT_EQ(latin1.options.main, "\xff\xfe.bmp");
}

TEST(Arguments, HelpAndVersionWinOverEverythingBeforeThem) {
    EXPECT_EQ(parseArguments({"--help"}).kind, Command::Kind::Help);
    // Reading stops at -h: the unknown option behind it raises no error, and the value already
    // read for --out does no harm.
    EXPECT_EQ(parseArguments({"--out", "d", "-h", "--bogus"}).kind, Command::Kind::Help);
    EXPECT_EQ(parseArguments({"--version"}).kind, Command::Kind::Version);
}

TEST(Arguments, RefuseWrongOptionsAndValuesWithAClearMessage) {
    // Some rows fix which complaint wins. With --fit fill and --crop but no --main, the message is
    // about --fit. Option names and the values of --fit must match in letter case, while slot
    // names need not. A third colour value runs to the end of the text, so "1,2,3,4" is refused
    // for "3,4".
    const struct {
        std::vector<std::string> arguments;
        // A part of the message is enough, since the test searches for it; several rows leave out
        // the beginning or the end.
        std::string message;
    } cases[] = {
        {{}, "--out DIR is required"},
        {{"--main", "a.bmp"}, "--out DIR is required"},
        {{"--out"}, "--out needs a value"},
        {{"--out", ""}, "--out needs a value that is not empty"},
        {{"--out="}, "--out needs a value that is not empty"},
        {{"--out", "d", "--frobnicate", "x"}, "unknown option \"--frobnicate\""},
        {{"--out", "d", "-x"}, "unknown option \"-x\""},
        {{"--out", "d", "--Main", "a.bmp"}, "unknown option \"--Main\""},
        {{"--out", "d", "stray"}, "unexpected argument \"stray\""},
        {{"--out", "a", "--out", "b"}, "--out is given more than once"},
        {{"--out", "d", "--main", "a", "--main=b"}, "--main is given more than once"},
        {{"--out", "d", "--wsz", "a", "--wsz", "b"}, "--wsz is given more than once"},
        {{"--out", "d", "--templates", "T"}, "--templates is given without --template NAME"},
        {{"--out", "d", "--masks", "M"}, "--masks is given without --mask NAME"},
        {{"--out", "d", "--finish", "--no-finish"},
         "--finish and --no-finish are both given: choose one"},
        {{"--out", "d", "--color"}, "--color needs a value"},
        {{"--out", "d", "--color", "clr1"}, "--color clr1: expected SLOT=R,G,B"},
        {{"--out", "d", "--color", "clr11=1,2,3"}, "unknown slot \"clr11\""},
        {{"--out", "d", "--color", "clr01=1,2,3"}, "unknown slot \"clr01\""},
        {{"--out", "d", "--color", "rabVisBack=1,2,3"}, "unknown slot \"rabVisBack\""},
        {{"--out", "d", "--color", "clr1=1,2"}, "expected three values R,G,B"},
        {{"--out", "d", "--color", "clr1=1,2,3,4"}, "\"3,4\" is not a whole number from 0 to 255"},
        {{"--out", "d", "--color", "clr1=256,0,0"}, "\"256\" is not a whole number"},
        {{"--out", "d", "--color", "clr1=-1,0,0"}, "\"-1\" is not a whole number"},
        {{"--out", "d", "--color", "clr1=1 0,0,0"}, "\"1 0\" is not a whole number"},
        {{"--out", "d", "--color", "clr1=1,,0"}, "\"\" is not a whole number"},
        {{"--out", "d", "--color", "clr1=0x10,0,0"}, "\"0x10\" is not a whole number"},
        {{"--out", "d", "--color", "clr1=0001,0,0"}, "\"0001\" is not a whole number"},
        {{"--out", "d", "--suggest-colors=yes"}, "--suggest-colors takes no value"},
        {{"--out", "d", "--suggest-colors", "--suggest-colors"},
         "--suggest-colors is given more than once"},
        {{"--out", "d", "--suggest-colors", "yes"}, "unexpected argument \"yes\""},
        {{"--out", "d", "--main", "a", "--fit", "crop"},
         "--fit crop: expected fill, inside or keep"},
        {{"--out", "d", "--main", "a", "--fit", "Fill"}, "--fit Fill: expected fill, inside"},
        {{"--out", "d", "--main", "a", "--fit", "keep", "--fit=fill"},
         "--fit is given more than once"},
        {{"--out", "d", "--fit", "fill"}, "--fit is given without --main"},
        {{"--out", "d", "--main", "a", "--crop", "0,0,1,1"}, "--crop is given without --fit fill"},
        {{"--out", "d", "--main", "a", "--fit", "inside", "--crop", "0,0,1,1"},
         "--crop is given without --fit fill"},
        {{"--out", "d", "--fit", "fill", "--crop", "0,0,1,1"}, "--fit is given without --main"},
        {{"--out", "d", "--main", "a", "--fit", "fill", "--crop", "0,0,0,1"},
         "--crop 0,0,0,1: expected X,Y,W,H"},
        {{"--out", "d", "--main", "a", "--fit", "fill", "--crop", "1,2,3"},
         "--crop 1,2,3: expected X,Y,W,H"},
        {{"--out", "d", "--main", "a", "--fit", "fill", "--crop", "1,2,3,4,5"},
         "--crop 1,2,3,4,5: expected X,Y,W,H"},
        {{"--out", "d", "--main", "a", "--fit", "fill", "--crop", "-1,2,3,4"},
         "--crop -1,2,3,4: expected X,Y,W,H"},
    };
    for (const auto& c : cases) {
        std::string line;
        for (const std::string& a : c.arguments) {
            // The brackets keep an empty argument visible in the trace and show where one argument
            // ends and the next begins.
            line += " [" + a + "]";
        }
        SCOPED_TRACE(line);
        try {
            parseArguments(c.arguments);
            // Reached when parseArguments returns without throwing; the failure is recorded and
            // the remaining rows still run.
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// A usage error quotes what it refuses on one short line: cut after 40 characters, with
// control characters and bytes that are not UTF-8 escaped, whatever the argument holds.
TEST(Arguments, UsageErrorsQuoteTheArgumentCutAndEscaped) {
    // Starts with a terminal sequence that clears the screen, followed by 102400 letters, so both
    // the escaping and the cut are needed.
    const std::string huge = "\x1b[2J" + std::string(100 * 1024, 'a');
    // Mixes bytes that are not UTF-8, a sequence that sets a terminal's title, a bell and a
    // newline. Printed raw, the newline alone would split the message in two.
    const std::string junk = "\xff\xfe\x1b]0;owned\x07\n" + std::string(500, 'x');
    const struct {
        std::vector<std::string> arguments;
        // The first row shows that the cut comes before the escaping: the escape character, "[2J"
        // and 36 letters make 40 characters, although the escape is then printed as the four
        // characters \x1b.
        std::string message;  // the first line, exactly, when not empty
    } cases[] = {
        {{"--out", "d", huge},
         "plimor-batch: unexpected argument \"\\x1b[2J" + std::string(36, 'a') + "...\""},
        {{"--out", "d", "--" + huge}, ""},
        {{"--out", "d", "-\x1b"}, "plimor-batch: unknown option \"-\\x1b\""},
        {{"--out", "d", "--color", junk + "=1,2,3"}, ""},
        {{"--out", "d", "--color", "clr1=" + junk + ",2,3"}, ""},
        {{"--out", "d", "--color", huge}, ""},
        {{"--out", "d", "--main", "a", "--fit", junk}, ""},
        {{"--out", "d", "--main", "a", "--fit", "fill", "--crop", junk}, ""},
        {{"--out", "d", "--templates", PLIMOR_SOURCE_DIR "/assets/Templates", "--template", junk},
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        std::ostringstream out;
        std::ostringstream err;
        // Goes through batchMain rather than parseArguments because the program's prefix, the hint
        // line and the exit code are added there.
        EXPECT_EQ(batch::batchMain(c.arguments, out, err), 2);
        const std::string text = err.str();
        const std::size_t lineEnd = text.find('\n');
        ASSERT_NE(lineEnd, std::string::npos);
        const std::string first = text.substr(0, lineEnd);
        // The rest of the output is compared whole. A newline that slipped through from an
        // argument would end the first line early and make this fail.
        EXPECT_EQ(text.substr(lineEnd), "\nTry \"plimor-batch --help\" for more information.\n");
        if (!c.message.empty()) {
            EXPECT_EQ(first, c.message);
        }
        // Leaves room for the fixed wording and for escapes, which turn one byte into several
        // characters, yet lies far below the size of the longest arguments.
        EXPECT_LT(first.size(), 200u) << first;
        for (const char ch : first) {
            // char may be signed, so the cast makes bytes from 0x80 upward compare as 128 to 255
            // on every platform.
            const auto byte = static_cast<unsigned char>(ch);
            // Printable ASCII runs from 0x20 to 0x7E, so DEL at 0x7F is refused along with the
            // control characters.
            EXPECT_TRUE(byte >= 0x20 && byte < 0x7F) << first;
        }
    }
}

TEST(Arguments, SetNamesBecomeTheListEntryOrAreRefused) {
    const std::string templates = PLIMOR_SOURCE_DIR "/assets/Templates";
    const std::string masks = PLIMOR_SOURCE_DIR "/assets/Masks";
    BatchOptions options;
    options.templatesDir = templates;
    options.templateName = "DaRk";
    options.masksDir = masks;
    options.maskName = "NEON";
    // Works on the options in place: the names typed in mixed case are replaced by the spelling in
    // the list of sets.
    batch::resolveSets(options);
    EXPECT_EQ(options.templateName, "dark");
    EXPECT_EQ(options.maskName, "neon");

    BatchOptions unknown;
    unknown.templatesDir = templates;
    unknown.templateName = "nosuch";
    try {
        batch::resolveSets(unknown);
        ADD_FAILURE() << "accepted";
    } catch (const UsageError& e) {
        // rfind with position 0 can match only at the start, so the result 0 means that the
        // message begins with this text. The list of sets after it is left open, so adding a
        // template set does not break the test.
        EXPECT_EQ(
            std::string(e.what()).rfind(
                "--template: there is no template set \"nosuch\" in " + templates + " (its sets: ",
                0),
            0u)
            << e.what();
        // The list has to name a set that exists, so that the user can choose from it.
        EXPECT_NE(std::string(e.what()).find("dark"), std::string::npos) << e.what();
    }

    // A mask set is not a template set: the marker decides.
    BatchOptions wrongKind;
    // The folder does hold a set called "dark", as the first part of this test shows, so the
    // refusal comes from its kind and not from a missing name.
    wrongKind.masksDir = templates;
    wrongKind.maskName = "dark";
    EXPECT_THROW(batch::resolveSets(wrongKind), UsageError);

    // Without a folder, the sets beside the program; this test program has none.
    BatchOptions beside;
    // masksDir stays empty, which sends the search to the default folder that the expected message
    // is built from.
    beside.maskName = "neon";
    try {
        batch::resolveSets(beside);
        ADD_FAILURE() << "accepted";
    } catch (const UsageError& e) {
        const std::string folder = defaultMasksFolder(programFolder());
        // The whole message can be compared here because the list of sets is empty and its wording
        // therefore fixed.
        EXPECT_EQ(std::string(e.what()), "--mask: there is no mask set \"neon\" in " + folder +
                                             " (it holds no mask sets)");
    }
}

TEST(Arguments, ExitCodesAndMessagesOfTheProgram) {
    TempFolder folder;
    // Endless and blocking inputs: a device behind a picture's name, a pipe with no writer.
    fs::create_symlink("/dev/zero", folder / "zero.bmp");
    // Opening a pipe for reading normally waits for a writer. The refusal must come before such an
    // open, or this test would hang instead of failing.
    ASSERT_EQ(::mkfifo((folder / "pipe.txt").c_str(), 0600), 0);
    const struct {
        std::vector<std::string> arguments;
        int exitCode;
        // The complete error output, compared exactly. The usage error is followed by the hint
        // about --help, while the errors about files end after one line.
        std::string err;
    } cases[] = {
        {{"--bogus"},
         2,
         "plimor-batch: unknown option \"--bogus\"\nTry \"plimor-batch --help\" for more "
         "information.\n"},
        {{"--out", folder / "o", "--main", folder / "missing.bmp"},
         1,
         "plimor-batch: " + (folder / "missing.bmp") + ": Cannot open file " +
             (folder / "missing.bmp") + ".\n"},
        {{"--out", folder / "o", "--main", folder / "picture.xcf"},
         1,
         "plimor-batch: " + (folder / "picture.xcf") +
             ": Unknown picture file extension (.xcf): " + (folder / "picture.xcf") + ".\n"},
        {{"--out", folder / "o", "--load-color", folder / "missing.txt"},
         1,
         "plimor-batch: " + (folder / "missing.txt") + ": Cannot open file " +
             (folder / "missing.txt") + ".\n"},
        {{"--out", folder / "o", "--main", folder / "zero.bmp"},
         1,
         "plimor-batch: " + (folder / "zero.bmp") + ": Cannot open file " + (folder / "zero.bmp") +
             ": it is a device, not a regular file.\n"},
        {{"--out", folder / "o", "--load-color", "/dev/urandom"},
         1,
         "plimor-batch: /dev/urandom: Cannot open file /dev/urandom: it is a device, not a "
         "regular file.\n"},
        {{"--out", folder / "o", "--load-color", folder / "pipe.txt"},
         1,
         "plimor-batch: " + (folder / "pipe.txt") + ": Cannot open file " + (folder / "pipe.txt") +
             ": it is a named pipe, not a regular file.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.err);
        std::ostringstream out;
        std::ostringstream err;
        // The runs share the output folder "o", so a file written by an earlier row would still be
        // there for the last check.
        EXPECT_EQ(batch::batchMain(c.arguments, out, err), c.exitCode);
        EXPECT_EQ(err.str(), c.err);
        // Errors belong on the error stream alone, so that a script reading the normal output does
        // not receive them.
        EXPECT_EQ(out.str(), "");
    }
    // Nothing was written: each run stopped before its files.
    EXPECT_FALSE(fs::exists(folder.path() / "o" / "main.bmp"));
}

}  // namespace
}  // namespace plimor::batch_test
