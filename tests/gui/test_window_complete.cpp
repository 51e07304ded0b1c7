// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// "Save skin" over every page, with "Save skin as..." and "Save skin to folder...": the
// complete skin as one archive or as files in a folder, through the dialog seam, with real
// files and the standard unzip.
#include <QAction>
#include <QGroupBox>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <map>

#include "app/PlayerPage.h"
#include "skin/Pipeline.h"
#include "tests/gui/WindowTest.h"

namespace {

using namespace plimor_test;
using Kind = ScriptedDialogs::Kind;

// What "Save all" writes, then what "Save visual" adds, then the rest of the complete skin.
const QStringList kSaveAllFiles = {"main.bmp",    "Volume.bmp",   "cButtons.bmp", "monoster.bmp",
                                   "shufrep.bmp", "titlebar.bmp", "posbar.bmp"};
const QStringList kSaveVisualFiles = {"VisColor.txt", "text.bmp", "numbers.bmp", "playpaus.bmp"};
const QStringList kOtherWindowFiles = {"eqmain.bmp", "eq_ex.bmp", "pledit.bmp", "balance.bmp",
                                       "pledit.txt"};
const QStringList kCompleteSkin = kSaveAllFiles + kSaveVisualFiles + kOtherWindowFiles;

QStringList sorted(QStringList names) {
    names.sort();
    return names;
}

// The regular files of a folder by name.
std::map<QString, QByteArray> folderFiles(const QString& folder) {
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        files[name] = readBytes(folder + QLatin1Char('/') + name);
    }
    return files;
}

// Every entry of a folder, folders too, sorted.
QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                                  QDir::Name);
}

struct Unzip {
    int exitCode = -1;
    QByteArray out;
};

Unzip unzip(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral("unzip"), arguments);
    Unzip result;
    if (process.waitForStarted(30000) && process.waitForFinished(60000) &&
        process.exitStatus() == QProcess::NormalExit) {
        result.exitCode = process.exitCode();
        result.out = process.readAllStandardOutput();
    }
    return result;
}

class CompleteSkinTest : public WindowTest {
  protected:
    // A window with a skin of its own: a loaded picture and text colours unlike the
    // built-in ones, so that a file taken from the wrong image or slot shows.
    TfrmMain& startWithSkin() {
        TfrmMain& w = start();
        plimor::Raster picture(275, 116, 24);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                picture.setPixel(x, y, plimor::makeColor(x * 5 + y, y * 2 + 30, (x ^ y) & 0xFF));
            }
        }
        writeBmp(path(QStringLiteral("in/picture.bmp")), picture);
        dialogs.openAnswers.push_back(path(QStringLiteral("in/picture.bmp")));
        visColorPage(w).btnLoad->click();
        visColorPage(w).Clr3->setColor(plimor::makeColor(0x10, 0x20, 0x30));  // text background
        visColorPage(w).Clr4->setColor(plimor::makeColor(0xE0, 0xD0, 0x05));  // text foreground
        EXPECT_TRUE(dialogs.errors().empty());
        dialogs.calls.clear();
        return w;
    }

    void saveComplete(TfrmMain& w, const QString& folder) {
        QDir().mkpath(folder);
        dialogs.folderAnswers.push_back(folder);
        ui(w).actSaveSkinFolder->trigger();
    }

    void saveArchive(TfrmMain& w, const QString& name) {
        dialogs.saveAnswers.push_back(name);
        ui(w).actSaveSkinAs->trigger();
    }
};

TEST_F(CompleteSkinTest, SaveCompleteSkinWritesTheSixteenFilesSaveAllStillSeven) {
    TfrmMain& w = startWithSkin();
    settingsPage(w).EditWorkingdir->setText(QStringLiteral("/work/dir"));
    const QString complete = path(QStringLiteral("complete"));
    // A file already there is replaced.
    writeBytes(complete + QStringLiteral("/pledit.bmp"), "old");
    saveComplete(w, complete);
    const QString saved = path(QStringLiteral("saved"));
    QDir().mkpath(saved);
    dialogs.folderAnswers.push_back(saved);
    sheetsPage(w).btnSave->click();
    dialogs.folderAnswers.push_back(saved);
    visColorPage(w).btnSaveVisual->click();
    EXPECT_TRUE(dialogs.errors().empty());

    const auto calls = dialogs.callsOf(Kind::Folder);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].caption, QStringLiteral("Select Folder"));
    EXPECT_EQ(calls[0].startFolder, QStringLiteral("/work/dir"));

    EXPECT_EQ(folderEntries(complete), sorted(kCompleteSkin));
    const auto completeFiles = folderFiles(complete);
    const auto savedFiles = folderFiles(saved);
    ASSERT_EQ(savedFiles.size(), std::size_t(kSaveAllFiles.size() + kSaveVisualFiles.size()));
    for (const auto& [name, bytes] : savedFiles) {
        EXPECT_EQ(completeFiles.at(name), bytes) << name.toStdString();
    }
    // The new sheets at the player's sizes, and the playlist's colours from the text slots.
    const struct {
        const char* name;
        int width;
        int height;
    } sheets[] = {{"eqmain.bmp", 275, 315},
                  {"eq_ex.bmp", 275, 56},
                  {"pledit.bmp", 280, 186},
                  {"balance.bmp", 68, 433}};
    for (const auto& sheet : sheets) {
        const plimor::Raster image =
            plimor::loadBmpFile(local(complete + QLatin1Char('/') + QLatin1String(sheet.name)));
        EXPECT_EQ(image.width(), sheet.width) << sheet.name;
        EXPECT_EQ(image.height(), sheet.height) << sheet.name;
    }
    const QByteArray pledit = completeFiles.at(QStringLiteral("pledit.txt"));
    EXPECT_TRUE(pledit.contains("Normal=#E0D005\r\n")) << pledit.toStdString();
    EXPECT_TRUE(pledit.contains("NormalBG=#102030\r\n")) << pledit.toStdString();

    // "Save all" alone still writes its seven files and nothing else.
    const QString sevenOnly = path(QStringLiteral("seven"));
    QDir().mkpath(sevenOnly);
    dialogs.folderAnswers.push_back(sevenOnly);
    sheetsPage(w).btnSave->click();
    EXPECT_EQ(folderEntries(sevenOnly), sorted(kSaveAllFiles));
}

TEST_F(CompleteSkinTest, SaveSkinWritesAnArchiveOfTheCompleteSkin) {
    TfrmMain& w = startWithSkin();
    settingsPage(w).EditWorkingdir->setText(QStringLiteral("/work/dir"));
    const QString archive = path(QStringLiteral("out/My Skin.wsz"));
    QDir().mkpath(path(QStringLiteral("out")));
    writeBytes(archive, "an earlier archive");
    saveArchive(w, archive);
    const QString complete = path(QStringLiteral("complete"));
    saveComplete(w, complete);
    EXPECT_TRUE(dialogs.errors().empty());

    const auto calls = dialogs.callsOf(Kind::Save);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].filter, QStringLiteral("Winamp skin|*.wsz"));
    EXPECT_EQ(calls[0].startFolder, QStringLiteral("/work/dir"));
    // Only the archive: no file left over from writing it.
    EXPECT_EQ(folderEntries(path(QStringLiteral("out"))),
              QStringList{QStringLiteral("My Skin.wsz")});

    const Unzip test = unzip({QStringLiteral("-t"), archive});
    EXPECT_EQ(test.exitCode, 0) << test.out.toStdString();
    EXPECT_TRUE(test.out.contains("No errors detected")) << test.out.toStdString();
    const Unzip names = unzip({QStringLiteral("-Z1"), archive});
    ASSERT_EQ(names.exitCode, 0);
    EXPECT_EQ(QString::fromUtf8(names.out).split(QLatin1Char('\n'), Qt::SkipEmptyParts),
              kCompleteSkin);
    // Each file unchanged: the bytes "Save complete skin" writes from the same state.
    const auto completeFiles = folderFiles(complete);
    for (const QString& name : kCompleteSkin) {
        const Unzip content = unzip({QStringLiteral("-p"), archive, name});
        ASSERT_EQ(content.exitCode, 0) << name.toStdString();
        EXPECT_EQ(content.out, completeFiles.at(name)) << name.toStdString();
    }
}

// The name is ours, not the player's: typed without an extension, it gets ".wsz".
TEST_F(CompleteSkinTest, SaveSkinAddsWszToANameTypedWithoutAnExtension) {
    TfrmMain& w = start();
    const QString out = path(QStringLiteral("out"));
    QDir().mkpath(out);
    saveArchive(w, out + QStringLiteral("/My Skin"));
    saveArchive(w, out + QStringLiteral("/other.zip"));
    EXPECT_TRUE(dialogs.errors().empty());
    EXPECT_EQ(folderEntries(out),
              (QStringList{QStringLiteral("My Skin.wsz"), QStringLiteral("other.zip")}));
    EXPECT_EQ(unzip({QStringLiteral("-t"), out + QStringLiteral("/My Skin.wsz")}).exitCode, 0);
}

// The commands read the images; what the window shows and keeps stays as it was.
TEST_F(CompleteSkinTest, SavingLeavesEveryImageOfTheWindowAsItWas) {
    TfrmMain& w = startWithSkin();
    const plimor::SkinImageSet before = imagesOf(w);
    saveComplete(w, path(QStringLiteral("complete")));
    saveArchive(w, path(QStringLiteral("skin.wsz")));
    EXPECT_TRUE(dialogs.errors().empty());
    using Set = plimor::SkinImageSet;
    const plimor::ImageMember members[] = {
        &Set::imgMain,         &Set::imgTitle,        &Set::imgVolume,
        &Set::imgMono,         &Set::imgSter,         &Set::imgEQ,
        &Set::imgReplay,       &Set::imgShuffle,      &Set::imgEject,
        &Set::imgButtons,      &Set::imgMenu,         &Set::imgPosbar,
        &Set::titlebar,        &Set::CButtons,        &Set::monoster,
        &Set::shufrep,         &Set::volume,          &Set::Posbar,
        &Set::imgMaskcbuttons, &Set::imgMaskShufRep,  &Set::imgMaskMonoSter,
        &Set::imgMaskTitleBar, &Set::imgVisColorMain, &Set::imgVisColorExample,
        &Set::imgText,         &Set::imgNumbers,      &Set::imgPlay,
        &Set::eqmain,          &Set::eq_ex,           &Set::pledit,
        &Set::balance,         &Set::imgMaskEqmain,   &Set::imgMaskEqEx,
        &Set::imgMaskPledit};
    for (const plimor::ImageMember member : members) {
        EXPECT_TRUE((imagesOf(w).*member).raster == (before.*member).raster)
            << (before.*member).name;
    }
}

TEST_F(CompleteSkinTest, CancelWritesNothing) {
    TfrmMain& w = start();
    settingsPage(w).EditWorkingdir->setText(files.path());
    ui(w).actSaveSkinAs->trigger();
    ui(w).actSaveSkinFolder->trigger();
    EXPECT_EQ(dialogs.callsOf(Kind::Save).size(), 1u);
    EXPECT_EQ(dialogs.callsOf(Kind::Folder).size(), 1u);
    EXPECT_TRUE(dialogs.errors().empty());
    EXPECT_TRUE(folderEntries(files.path()).isEmpty());
}

TEST_F(CompleteSkinTest, AnArchiveThatCannotBeWrittenShowsTheErrorAndLeavesNoFile) {
    TfrmMain& w = start();
    const QString out = path(QStringLiteral("out"));
    QDir().mkpath(out + QStringLiteral("/taken.wsz"));  // a folder in the way
    for (const QString& name :
         {out + QStringLiteral("/taken.wsz"), out + QStringLiteral("/missing/skin.wsz")}) {
        SCOPED_TRACE(name.toStdString());
        dialogs.calls.clear();
        saveArchive(w, name);
        const auto errors = dialogs.callsOf(Kind::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].message,
                  QStringLiteral("Cannot create file ") + name + QLatin1Char('.'));
        EXPECT_EQ(errors[0].title, applicationTitle());
    }
    EXPECT_EQ(folderEntries(out), QStringList{QStringLiteral("taken.wsz")});
    EXPECT_TRUE(folderEntries(out + QStringLiteral("/taken.wsz")).isEmpty());
}

TEST_F(CompleteSkinTest, SaveCompleteSkinStopsAtTheFirstFileItCannotWrite) {
    TfrmMain& w = start();
    const QString folder = path(QStringLiteral("skin"));
    // A folder in the place of the playlist's sheet.
    QDir().mkpath(folder + QStringLiteral("/pledit.bmp"));
    saveComplete(w, folder);
    EXPECT_EQ(dialogs.errors(), std::vector<QString>{QStringLiteral("Cannot create file ") +
                                                     folder + QStringLiteral("/pledit.bmp.")});
    // The files before it are written, none after it, and nothing else lies there.
    const qsizetype failed = kCompleteSkin.indexOf(QStringLiteral("pledit.bmp"));
    EXPECT_EQ(folderEntries(folder), sorted(kCompleteSkin.mid(0, failed + 1)));

    // Into a folder that does not exist: the first file's error, nothing made.
    dialogs.calls.clear();
    const QString missing = path(QStringLiteral("missing"));
    dialogs.folderAnswers.push_back(missing);
    ui(w).actSaveSkinFolder->trigger();
    EXPECT_EQ(dialogs.errors(), std::vector<QString>{QStringLiteral("Cannot create file ") +
                                                     missing + QStringLiteral("/main.bmp.")});
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// "Save skin" sits beside the tabs, over every page, with its whole text; its menu holds
// the three ways of saving the whole skin, and "Save all" stays where it was.
TEST_F(CompleteSkinTest, SaveSkinShowsOnEveryPageWithItsMenu) {
    TfrmMain& w = start();
    QToolButton* button = ui(w).btnSaveSkin;
    EXPECT_EQ(button->text(), QStringLiteral("Save skin"));
    EXPECT_EQ(button->menu()->actions(),
              (QList<QAction*>{ui(w).actSaveSkin, ui(w).actSaveSkinAs, ui(w).actSaveSkinFolder}));
    EXPECT_EQ(ui(w).actSaveSkinAs->text(), QStringLiteral("Save skin as..."));
    EXPECT_EQ(ui(w).actSaveSkin->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_EQ(ui(w).actSaveSkinAs->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    for (QWidget* page :
         {static_cast<QWidget*>(ui(w).tabVisColor), static_cast<QWidget*>(ui(w).TabWinamp),
          static_cast<QWidget*>(ui(w).TabSettings), static_cast<QWidget*>(ui(w).tabPlayer)}) {
        ui(w).PageControl1->setCurrentWidget(page);
        QTest::qWait(1);
        SCOPED_TRACE(page->objectName().toStdString());
        ASSERT_TRUE(button->isVisible());
        EXPECT_GE(button->width(), button->sizeHint().width());
        const QPoint centre = button->mapTo(&w, button->rect().center());
        EXPECT_EQ(w.childAt(centre), button);
        // Clear of the tabs and of the page.
        const QRect shown(button->mapTo(&w, QPoint(0, 0)), button->size());
        const QTabBar* tabs = ui(w).PageControl1->tabBar();
        EXPECT_FALSE(shown.intersects(QRect(tabs->mapTo(&w, QPoint(0, 0)), tabs->size())));
        EXPECT_FALSE(shown.intersects(QRect(page->mapTo(&w, QPoint(0, 0)), page->size())));
    }
    EXPECT_EQ(sheetsPage(w).btnSave->geometry(), QRect(353, 361, 75, 25));
    EXPECT_EQ(sheetsPage(w).btnSave->text(), QStringLiteral("Save all"));
}

// Ctrl+S asks where the first time and then saves there again without asking, from any
// page; Ctrl+Shift+S asks anew, and a folder is remembered as well as an archive.
TEST_F(CompleteSkinTest, SaveSkinRemembersWhereTheSkinWasLastSaved) {
    TfrmMain& w = startWithSkin();
    settingsPage(w).EditWorkingdir->setText(QStringLiteral("/work/dir"));
    const auto key = [&](QKeyCombination combination) {
        QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &w;
        QTest::keyClick(target, combination.key(), combination.keyboardModifiers());
    };
    const auto visColorOf = [&](const QString& archive) {
        return unzip({QStringLiteral("-p"), archive, QStringLiteral("VisColor.txt")}).out;
    };
    const QString first = path(QStringLiteral("first.wsz"));
    dialogs.saveAnswers.push_back(first);
    key(Qt::CTRL | Qt::Key_S);
    auto saves = dialogs.callsOf(Kind::Save);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_TRUE(saves[0].asksToReplace);
    EXPECT_EQ(saves[0].defaultSuffix, QStringLiteral("wsz"));
    EXPECT_EQ(saves[0].filter, QStringLiteral("Winamp skin|*.wsz"));
    EXPECT_EQ(saves[0].startFolder, QStringLiteral("/work/dir"));
    const QByteArray before = visColorOf(first);
    ASSERT_FALSE(before.isEmpty());

    // Changed on another page, saved again with no question.
    ui(w).PageControl1->setCurrentWidget(ui(w).TabSettings);
    dialogs.colorAnswers.push_back(plimor::makeColor(1, 2, 3));
    QTest::mouseDClick(visColorPage(w).clr1, Qt::LeftButton, {}, QPoint(5, 5));
    key(Qt::CTRL | Qt::Key_S);
    EXPECT_EQ(dialogs.callsOf(Kind::Save).size(), 1u);
    EXPECT_TRUE(visColorOf(first).startsWith("1, 2, 3")) << visColorOf(first).toStdString();

    // "Save skin as..." asks again, where the last archive is.
    const QString second = path(QStringLiteral("second.wsz"));
    dialogs.saveAnswers.push_back(second);
    key(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    saves = dialogs.callsOf(Kind::Save);
    ASSERT_EQ(saves.size(), 2u);
    EXPECT_EQ(saves[1].startFolder, QDir(files.path()).absolutePath());
    EXPECT_EQ(saves[1].presetName, QStringLiteral("first.wsz"));
    EXPECT_EQ(visColorOf(second), visColorOf(first));

    // Into a folder, and Ctrl+S writes the folder from then on.
    const QString folder = path(QStringLiteral("folder"));
    QDir().mkpath(folder);
    dialogs.folderAnswers.push_back(folder);
    ui(w).actSaveSkinFolder->trigger();
    EXPECT_EQ(folderEntries(folder), sorted(kCompleteSkin));
    dialogs.colorAnswers.push_back(plimor::makeColor(4, 5, 6));
    QTest::mouseDClick(visColorPage(w).clr1, Qt::LeftButton, {}, QPoint(5, 5));
    ui(w).btnSaveSkin->click();
    EXPECT_EQ(dialogs.callsOf(Kind::Save).size(), 2u);
    EXPECT_EQ(dialogs.callsOf(Kind::Folder).size(), 1u);
    EXPECT_TRUE(readBytes(folder + QStringLiteral("/VisColor.txt")).startsWith("4, 5, 6"));
    EXPECT_TRUE(visColorOf(second).startsWith("1, 2, 3"));
    EXPECT_TRUE(dialogs.errors().empty());
}

}  // namespace
