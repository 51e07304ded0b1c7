// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// "Save skin..." and "Save complete skin" on the "Winamp bitmaps" page: the complete skin
// as one archive or as files in a folder, through the dialog seam, with real files and the
// standard unzip.
#include <QGroupBox>
#include <QProcess>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <map>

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
        sheetsPage(w).btnSaveComplete->click();
    }

    void saveArchive(TfrmMain& w, const QString& name) {
        dialogs.saveAnswers.push_back(name);
        sheetsPage(w).btnSaveArchive->click();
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
    sheetsPage(w).btnSaveArchive->click();
    sheetsPage(w).btnSaveComplete->click();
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
    sheetsPage(w).btnSaveComplete->click();
    EXPECT_EQ(dialogs.errors(), std::vector<QString>{QStringLiteral("Cannot create file ") +
                                                     missing + QStringLiteral("/main.bmp.")});
    EXPECT_FALSE(QFileInfo::exists(missing));
}

// Both commands sit on the "Winamp bitmaps" page, on the row of "Save all" and to its left,
// each showing its whole text.
TEST_F(CompleteSkinTest, TheCommandsSitBesideSaveAllWithTheirWholeText) {
    TfrmMain& w = start();
    ui(w).PageControl1->setCurrentWidget(ui(w).TabWinamp);
    const std::array<QPushButton*, 3> row = {sheetsPage(w).btnSaveArchive,
                                             sheetsPage(w).btnSaveComplete, sheetsPage(w).btnSave};
    EXPECT_EQ(sheetsPage(w).btnSaveArchive->text(), QStringLiteral("Save skin..."));
    EXPECT_EQ(sheetsPage(w).btnSaveComplete->text(), QStringLiteral("Save complete skin"));
    EXPECT_EQ(sheetsPage(w).btnSave->geometry(), QRect(353, 361, 75, 25));
    for (std::size_t i = 0; i < row.size(); ++i) {
        QPushButton* button = row[i];
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(button->parentWidget(), ui(w).TabWinamp);
        EXPECT_TRUE(button->isVisible());
        EXPECT_EQ(button->y(), 361);
        EXPECT_EQ(button->height(), 25);
        if (button != sheetsPage(w).btnSave) {
            EXPECT_GE(button->width(), button->sizeHint().width());
        }
        EXPECT_GE(button->x(), 0);
        if (i + 1 < row.size()) {
            EXPECT_LT(button->geometry().right(), row[i + 1]->x());
        }
    }
    // Clear of every group box on the page.
    for (const QObject* child : ui(w).TabWinamp->children()) {
        const auto* box = qobject_cast<const QGroupBox*>(child);
        if (box == nullptr) {
            continue;
        }
        for (QPushButton* button : row) {
            EXPECT_FALSE(box->geometry().intersects(button->geometry()))
                << box->objectName().toStdString() << " " << button->objectName().toStdString();
        }
    }
}

}  // namespace
