// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The batch tool writes, byte for byte, what the window writes after the same steps. Both
// are driven in one test: the window through its controls, with its dialogs answered by a
// script, and the batch tool through its command line.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <memory>
#include <optional>
#include <sstream>

#include "app/Dialogs.h"
#include "app/MainWindow.h"
#include "app/batch/Batch.h"
#include "tests/batch/BatchTestSupport.h"
#include "tests/gui/WindowTest.h"

namespace plimor::batch_test {
namespace {

using plimor_test::settingsPage;
using plimor_test::sheetsPage;
using plimor_test::ui;
using plimor_test::visColorPage;

const std::string kTemplates = PLIMOR_SOURCE_DIR "/assets/Templates";
const std::string kMasks = PLIMOR_SOURCE_DIR "/assets/Masks";

// The steps a user takes in the window and the batch tool takes from its options.
struct Steps {
    const char* name;
    std::optional<std::string> templateSet;
    std::optional<std::string> maskSet;
    bool mainPicture = false;
    bool colorFile = false;
    std::vector<std::pair<int, Color>> colors;  // slot, colour
    bool suggestColors = false;                 // after the main picture, before the colour file
};

const Steps kSteps[] = {
    {"first run", {}, {}, false, false, {}},
    {"every step",
     "dark",
     "neon",
     true,
     true,
     {{4, makeColor(12, 200, 34)}, {10, makeColor(1, 2, 3)}, {1, makeColor(250, 250, 5)}}},
    {"sets and glyph colours only",
     "light",
     "bold",
     false,
     false,
     {{7, makeColor(0, 0, 0)}, {3, makeColor(8, 8, 168)}, {6, makeColor(255, 0, 255)}}},
    {"picture and colour file", {}, {}, true, true, {}},
    {"suggested colours, then the colour file and a colour",
     {},
     {},
     true,
     true,
     {{8, makeColor(90, 10, 200)}},
     true},
};

// The names an archive holds, in its order; the archive must pass unzip's own test.
std::vector<std::string> archiveNames(const fs::path& archive) {
    const ProcessResult test = runProgram("unzip", {"-tq", qs(archive.string())});
    EXPECT_EQ(test.exitCode, 0) << test.out << test.err;
    const ProcessResult listing = runProgram("unzip", {"-Z1", qs(archive.string())});
    EXPECT_EQ(listing.exitCode, 0) << listing.err;
    std::vector<std::string> names;
    std::istringstream in(listing.out);
    for (std::string line; std::getline(in, line);) {
        names.push_back(line);
    }
    return names;
}

// The files an archive unpacks to.
std::map<std::string, std::vector<std::uint8_t>> unpack(const fs::path& archive,
                                                        const fs::path& folder) {
    const ProcessResult unzip =
        runProgram("unzip", {"-q", qs(archive.string()), "-d", qs(folder.string())});
    EXPECT_EQ(unzip.exitCode, 0) << unzip.err;
    return folderFiles(folder);
}

TColorBox* slotBox(TfrmMain& window, int slot) {
    const std::array<TColorBox*, 10> boxes = {
        visColorPage(window).clr1, visColorPage(window).clr2, visColorPage(window).Clr3,
        visColorPage(window).Clr4, visColorPage(window).clr5, visColorPage(window).clr6,
        visColorPage(window).Clr7, visColorPage(window).Clr8, visColorPage(window).clr9,
        visColorPage(window).clr10};
    return boxes.at(std::size_t(slot - 1));
}

class WindowMatch : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        // A first run: no stored settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    }
    void TearDown() override {
        window.reset();
        QApplication::restoreOverrideCursor();
    }

    TfrmMain& start() {
        window = std::make_unique<TfrmMain>(dialogs);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        EXPECT_TRUE(window->activated());
        return *window;
    }

    // The user picks a set: the folder typed on the settings page, then the entry in the
    // list on the "Winamp bitmaps" page.
    void pickSet(QLineEdit* folderEdit, QComboBox* list, const std::string& folder,
                 const std::string& name) {
        folderEdit->setText(qs(folder));
        const int index = list->findText(qs(name));
        ASSERT_GE(index, 0) << name;
        list->setCurrentIndex(index);
        emit list->textActivated(list->itemText(index));
    }

    // What the window writes after the steps: "Save all" and "Save visual" into `out`,
    // "Save complete skin" into `complete` and the skin archive `archive`.
    void runWindow(const Steps& steps, const TempFolder& inputs, const fs::path& out,
                   const fs::path& complete, const fs::path& archive) {
        TfrmMain& w = start();
        if (steps.templateSet) {
            pickSet(settingsPage(w).EditTemplateDir, sheetsPage(w).cmbTemplates, kTemplates,
                    *steps.templateSet);
        }
        if (steps.maskSet) {
            pickSet(settingsPage(w).EditMaskDir, sheetsPage(w).cmbMasks, kMasks, *steps.maskSet);
        }
        if (steps.mainPicture) {
            dialogs.openAnswers.push_back(qs(inputs / "picture.bmp"));
            visColorPage(w).btnLoad->click();
        }
        if (steps.suggestColors) {
            visColorPage(w).btnSuggestColors->click();
        }
        if (steps.colorFile) {
            dialogs.openAnswers.push_back(qs(inputs / "VisColor.txt"));
            visColorPage(w).btnLoadViscolor->click();
        }
        ui(w).PageControl1->setCurrentWidget(ui(w).tabVisColor);
        for (const auto& [slot, color] : steps.colors) {
            dialogs.colorAnswers.push_back(color);
            QTest::mouseDClick(slotBox(w, slot), Qt::LeftButton);
            ASSERT_EQ(slotBox(w, slot)->Color(), color) << "slot " << slot;
        }
        fs::create_directories(out);
        dialogs.folderAnswers.push_back(qs(out.string()));
        sheetsPage(w).btnSave->click();
        dialogs.folderAnswers.push_back(qs(out.string()));
        visColorPage(w).btnSaveVisual->click();
        fs::create_directories(complete);
        dialogs.folderAnswers.push_back(qs(complete.string()));
        ui(w).actSaveSkinFolder->trigger();
        dialogs.saveAnswers.push_back(qs(archive.string()));
        ui(w).actSaveSkinAs->trigger();
        EXPECT_TRUE(dialogs.errors().empty()) << dialogs.errors().front().toStdString();
        EXPECT_TRUE(dialogs.openAnswers.empty() && dialogs.colorAnswers.empty() &&
                    dialogs.folderAnswers.empty() && dialogs.saveAnswers.empty());
    }

    // What the batch tool writes from the same steps, given on its command line.
    static void runBatchTool(const Steps& steps, const TempFolder& inputs, const fs::path& out,
                             const std::optional<fs::path>& archive = std::nullopt) {
        std::vector<std::string> arguments = {"--out", out.string()};
        if (archive) {
            arguments.insert(arguments.end(), {"--wsz", archive->string()});
        }
        if (steps.templateSet) {
            arguments.insert(arguments.end(),
                             {"--templates", kTemplates, "--template", *steps.templateSet});
        }
        if (steps.maskSet) {
            arguments.insert(arguments.end(), {"--masks", kMasks, "--mask", *steps.maskSet});
        }
        if (steps.mainPicture) {
            arguments.insert(arguments.end(), {"--main", inputs / "picture.bmp"});
        }
        if (steps.suggestColors) {
            arguments.push_back("--suggest-colors");
        }
        if (steps.colorFile) {
            arguments.insert(arguments.end(), {"--load-color", inputs / "VisColor.txt"});
        }
        for (const auto& [slot, color] : steps.colors) {
            arguments.push_back("--color");
            arguments.push_back("clr" + std::to_string(slot) + "=" + std::to_string(redOf(color)) +
                                "," + std::to_string(greenOf(color)) + "," +
                                std::to_string(blueOf(color)));
        }
        std::ostringstream standardOut;
        std::ostringstream standardError;
        ASSERT_EQ(batch::batchMain(arguments, standardOut, standardError), 0)
            << standardError.str();
    }

    QTemporaryDir config;
    ScriptedDialogs dialogs;
    std::unique_ptr<TfrmMain> window;
};

TEST_F(WindowMatch, TheBatchToolWritesWhatTheWindowWrites) {
    for (const Steps& steps : kSteps) {
        SCOPED_TRACE(steps.name);
        TempFolder inputs;
        saveBmpFile(testMainPicture(), inputs / "picture.bmp");
        writeBytes(inputs.path() / "VisColor.txt", kTestColorFile);
        TempFolder outputs;

        const fs::path& o = outputs.path();
        runWindow(steps, inputs, o / "window", o / "window complete", o / "window.wsz");
        window.reset();
        runBatchTool(steps, inputs, o / "batch", o / "batch.wsz");

        // "Save all" and "Save visual" write the first eleven of the batch tool's files.
        const auto fromWindow = folderFiles(o / "window");
        const auto fromBatch = folderFiles(o / "batch");
        ASSERT_EQ(fromWindow.size(), kSavedFileNames.size());
        for (const std::string& name : kSavedFileNames) {
            ASSERT_TRUE(fromWindow.count(name) && fromBatch.count(name)) << name;
            EXPECT_TRUE(fromWindow.at(name) == fromBatch.at(name)) << name << " differs";
        }
        // "Save complete skin" writes every file the batch tool writes.
        const auto completeFromWindow = folderFiles(o / "window complete");
        EXPECT_EQ(fromBatch.size(), kSkinFileNames.size());
        EXPECT_EQ(completeFromWindow.size(), kSkinFileNames.size());
        for (const std::string& name : kSkinFileNames) {
            ASSERT_TRUE(completeFromWindow.count(name) && fromBatch.count(name)) << name;
            EXPECT_TRUE(completeFromWindow.at(name) == fromBatch.at(name)) << name << " differs";
        }
        // Both archives hold the same files in the same order (only their dates may differ).
        EXPECT_EQ(archiveNames(o / "window.wsz"), kSkinFileNames);
        EXPECT_EQ(archiveNames(o / "batch.wsz"), kSkinFileNames);
        EXPECT_EQ(unpack(o / "window.wsz", o / "window unpacked"), fromBatch);
        EXPECT_EQ(unpack(o / "batch.wsz", o / "batch unpacked"), fromBatch);
    }
}

// The cases differ from one another, so the comparison above is not of one skin only.
TEST_F(WindowMatch, EveryCaseMakesADifferentSkin) {
    std::vector<std::map<std::string, std::vector<std::uint8_t>>> skins;
    TempFolder inputs;
    saveBmpFile(testMainPicture(), inputs / "picture.bmp");
    writeBytes(inputs.path() / "VisColor.txt", kTestColorFile);
    TempFolder outputs;
    for (const Steps& steps : kSteps) {
        const fs::path out = outputs.path() / steps.name;
        runBatchTool(steps, inputs, out);
        const auto skin = folderFiles(out);
        for (const auto& earlier : skins) {
            EXPECT_NE(skin, earlier) << steps.name;
        }
        skins.push_back(skin);
    }
}

}  // namespace
}  // namespace plimor::batch_test
