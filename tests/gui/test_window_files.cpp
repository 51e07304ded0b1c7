// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// "Load main", "Save all" and "Save as" through the dialog seam, with real files.
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>

#include "app/picture/PictureReader.h"
#include "skin/Pipeline.h"
#include "tests/gui/WindowTest.h"

namespace {

using namespace plimor_test;
using Kind = ScriptedDialogs::Kind;

const char* const kSevenFiles[] = {"main.bmp",    "Volume.bmp",   "cButtons.bmp", "monoster.bmp",
                                   "shufrep.bmp", "titlebar.bmp", "posbar.bmp"};

// A picture whose every pixel differs from its neighbours, so that misplaced cuts show.
plimor::Raster pattern(int width, int height) {
    plimor::Raster image(width, height, 24);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, plimor::makeColor(x, y, (x * 7 + y * 3) & 0xFF));
        }
    }
    return image;
}

TEST_F(WindowTest, SaveAllWritesTheSevenFilesAtTheirImagesDepths) {
    TfrmMain& w = start();
    settingsPage(w).EditWorkingdir->setText(QStringLiteral("/work/dir"));
    const QString target = path(QStringLiteral("skin"));
    QDir().mkpath(target);
    // Files already there are replaced.
    writeBytes(target + QStringLiteral("/main.bmp"), "old");
    dialogs.folderAnswers.push_back(target);
    sheetsPage(w).btnSave->click();
    EXPECT_TRUE(dialogs.errors().empty());

    const auto calls = dialogs.callsOf(Kind::Folder);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].caption, QStringLiteral("Select Folder"));
    EXPECT_EQ(calls[0].startFolder, QStringLiteral("/work/dir"));

    QStringList expected;
    for (const char* name : kSevenFiles) {
        expected.append(QString::fromLatin1(name));
    }
    QStringList written = QDir(target).entryList(QDir::Files);
    written.sort();
    expected.sort();
    EXPECT_EQ(written, expected);

    const plimor::SkinImage* images[] = {
        &imagesOf(w).imgMain, &imagesOf(w).volume,   &imagesOf(w).CButtons, &imagesOf(w).monoster,
        &imagesOf(w).shufrep, &imagesOf(w).titlebar, &imagesOf(w).Posbar};
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(kSevenFiles[i]);
        const QString file = target + QLatin1Char('/') + QString::fromLatin1(kSevenFiles[i]);
        const plimor::Raster reread = plimor::loadBmpFile(local(file));
        EXPECT_EQ(reread.depth(), images[i]->raster.depth());
        EXPECT_EQ(reread.depth(), 24);
        EXPECT_EQ(reread, images[i]->raster);
        const std::vector<std::uint8_t> bytes = plimor::encodeBmp(images[i]->raster);
        const QByteArray onDisk = readBytes(file);
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size())),
                  onDisk);
    }
}

TEST_F(WindowTest, SaveAllStopsAtTheFirstFailingFile) {
    TfrmMain& w = start();
    const QString target = path(QStringLiteral("skin"));
    // A folder in the place of the third file makes it impossible to create.
    QDir().mkpath(target + QStringLiteral("/cButtons.bmp"));
    dialogs.folderAnswers.push_back(target);
    sheetsPage(w).btnSave->click();

    EXPECT_EQ(dialogs.errors(), std::vector<QString>{QStringLiteral("Cannot create file ") +
                                                     target + QStringLiteral("/cButtons.bmp.")});
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/main.bmp")));
    EXPECT_TRUE(QFileInfo::exists(target + QStringLiteral("/Volume.bmp")));
    for (const char* later : {"monoster.bmp", "shufrep.bmp", "titlebar.bmp", "posbar.bmp"}) {
        EXPECT_FALSE(QFileInfo::exists(target + QLatin1Char('/') + QString::fromLatin1(later)))
            << later;
    }
    // A cancelled dialog writes nothing and says nothing.
    const QString other = path(QStringLiteral("other"));
    QDir().mkpath(other);
    sheetsPage(w).btnSave->click();
    EXPECT_TRUE(QDir(other).entryList(QDir::Files).isEmpty());
    EXPECT_EQ(dialogs.errors().size(), 1u);
}

TEST_F(WindowTest, LoadMainReplacesTheMainImageAndRegeneratesEverything) {
    TfrmMain& w = start();
    settingsPage(w).EditWorkingdir->setText(files.path());
    const plimor::Raster picture = pattern(300, 120);
    const QString file = path(QStringLiteral("picture.BMP"));
    writeBmp(file, picture);
    dialogs.openAnswers.push_back(file);
    // Of another size, it is taken as it is when the fit dialog says so.
    dialogs.fitAnswers.push_back(plimor::FitChoice{plimor::FitMode::Keep, {}});
    visColorPage(w).btnLoad->click();
    EXPECT_TRUE(dialogs.errors().empty());

    const auto calls = dialogs.callsOf(Kind::Open);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].filter, plimor::mainPictureFilter());
    const auto fits = dialogs.callsOf(Kind::Fit);
    ASSERT_EQ(fits.size(), 1u);
    EXPECT_EQ(fits[0].pictureWidth, 300);
    EXPECT_EQ(fits[0].pictureHeight, 120);
    EXPECT_EQ(calls[0].startFolder, files.path());

    EXPECT_EQ(imagesOf(w).imgMain.raster, picture);
    // The regions keep their sizes and are cut at their places.
    EXPECT_EQ(imagesOf(w).imgButtons.raster.width(), 114);
    EXPECT_EQ(imagesOf(w).imgButtons.raster.pixel(0, 0), picture.pixel(16, 88));
    EXPECT_EQ(imagesOf(w).imgPosbar.raster.pixel(5, 5), picture.pixel(21, 77));
    // The sheets are composed from them: rows 0 to 14 of volume are the volume region.
    EXPECT_EQ(imagesOf(w).volume.raster.pixel(3, 4), picture.pixel(110, 61));
    // The colour editor's palette holds the new picture.
    EXPECT_EQ(imagesOf(w).imgVisColorMain.raster, picture);
}

TEST_F(WindowTest, LoadMainFailuresLeaveEverythingAsItWas) {
    struct Case {
        const char* file;
        QByteArray content;  // no file at all when null
        QString message;     // as the error box shows it; empty: checked apart
    };
    const Case cases[] = {
        {"missing.bmp", QByteArray(), QString()},
        {"letter.bmp", QByteArray("Dear reader, this is no picture at all."),
         QStringLiteral("Bitmap image is not valid.")},
        {"short.bmp", QByteArray("BM\x10\0", 4), QStringLiteral("Stream read error.")},
        {"picture.png", QByteArray("\x89PNG\r\n\x1a\n0000000000000000"), QString()},
        {"picture.xcf", QByteArray("gimp xcf file"),
         QStringLiteral("Unknown picture file extension (.xcf): %1.")},
        {"icon.ico", QByteArray("\0\0\1\0\1\0\x10\x10", 8), QString()},
        {"drawing.WMF", QByteArray("\xd7\xcd\xc6\x9a", 4), QString()},
    };
    TfrmMain& w = start();
    const plimor::SkinImageSet before = imagesOf(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = path(QString::fromLatin1(c.file));
        if (!c.content.isNull()) {
            writeBytes(file, c.content);
        }
        dialogs.calls.clear();
        dialogs.openAnswers.push_back(file);
        visColorPage(w).btnLoad->click();
        const std::vector<QString> errors = dialogs.errors();
        ASSERT_EQ(errors.size(), 1u);
        if (!c.message.isEmpty()) {
            EXPECT_EQ(errors[0],
                      c.message.contains(QLatin1String("%1")) ? c.message.arg(file) : c.message);
        } else if (c.content.isNull()) {
            EXPECT_EQ(errors[0], QStringLiteral("Cannot open file ") + file + QLatin1Char('.'));
        } else {
            // Icons and metafiles cannot serve as the main picture, and a damaged picture
            // cannot be read: refused, naming the file.
            EXPECT_TRUE(errors[0].contains(file)) << errors[0].toStdString();
        }
        EXPECT_EQ(imagesOf(w).imgMain.raster, before.imgMain.raster);
        EXPECT_EQ(imagesOf(w).imgButtons.raster, before.imgButtons.raster);
        EXPECT_EQ(imagesOf(w).CButtons.raster, before.CButtons.raster);
        EXPECT_EQ(imagesOf(w).imgVisColorMain.raster, before.imgVisColorMain.raster);
    }
    // A cancelled dialog changes nothing and says nothing.
    dialogs.calls.clear();
    visColorPage(w).btnLoad->click();
    EXPECT_TRUE(dialogs.errors().empty());
    EXPECT_EQ(imagesOf(w).imgMain.raster, before.imgMain.raster);
}

// Opens the popup menu on an image and chooses "Save as".
void saveAs(TfrmMain& w, TImage* image) {
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1),
                            image->mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(image, &event);
    sheetsPage(w).pmnSave->hide();
    sheetsPage(w).mnuSave->trigger();
}

TEST_F(WindowTest, SaveAsWritesTheImageUnderTheNameAsTyped) {
    TfrmMain& w = start();
    ui(w).PageControl1->setCurrentWidget(ui(w).TabWinamp);
    settingsPage(w).EditWorkingdir->setText(files.path());
    const QString typed = path(QStringLiteral("no extension"));
    dialogs.saveAnswers.push_back(typed);
    saveAs(w, sheetsPage(w).CButtons);

    const auto calls = dialogs.callsOf(Kind::Save);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].filter, QStringLiteral("Bitmaps|*.bmp"));
    EXPECT_EQ(calls[0].presetName, QStringLiteral("CButtons.bmp"));
    EXPECT_EQ(calls[0].startFolder, files.path());
    EXPECT_TRUE(dialogs.errors().empty());
    EXPECT_EQ(plimor::loadBmpFile(local(typed)), imagesOf(w).CButtons.raster);
    EXPECT_FALSE(QFileInfo::exists(typed + QStringLiteral(".bmp")));

    // Each image proposes its own control's name; a mask is written as it is.
    const std::pair<TImage*, QString> rows[] = {
        {sheetsPage(w).volume, QStringLiteral("volume.bmp")},
        {sheetsPage(w).titlebar, QStringLiteral("titlebar.bmp")},
        {sheetsPage(w).imgMaskTitleBar, QStringLiteral("imgMaskTitleBar.bmp")},
    };
    for (const auto& [image, preset] : rows) {
        dialogs.calls.clear();
        const QString name = path(preset);
        dialogs.saveAnswers.push_back(name);
        saveAs(w, image);
        ASSERT_EQ(dialogs.callsOf(Kind::Save).size(), 1u);
        EXPECT_EQ(dialogs.callsOf(Kind::Save)[0].presetName, preset);
        EXPECT_EQ(plimor::loadBmpFile(local(name)), image->image().raster);
    }

    // A file that cannot be created is reported with its path.
    dialogs.calls.clear();
    const QString impossible = path(QStringLiteral("missing folder/x.bmp"));
    dialogs.saveAnswers.push_back(impossible);
    saveAs(w, sheetsPage(w).Posbar);
    EXPECT_EQ(dialogs.errors(), std::vector<QString>{QStringLiteral("Cannot create file ") +
                                                     impossible + QLatin1Char('.')});
}

// A folder holding some of the seven files under another letter case: each is replaced
// (under the name it has), so that a player looking names up regardless of case cannot
// find a stale one; files of other names stay.
TEST_F(WindowTest, SaveAllReplacesFilesWhateverTheLetterCaseOfTheirNames) {
    TfrmMain& w = start();
    const QString folder = path(QStringLiteral("skin"));
    QDir().mkpath(folder);
    writeBytes(folder + QStringLiteral("/volume.bmp"), "stale");
    writeBytes(folder + QStringLiteral("/CBUTTONS.BMP"), "stale");
    writeBytes(folder + QStringLiteral("/Main.bmp.bak"), "other");
    dialogs.folderAnswers.push_back(folder);
    sheetsPage(w).btnSave->click();
    EXPECT_TRUE(dialogs.errors().empty());
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{"CBUTTONS.BMP", "Main.bmp.bak", "main.bmp", "monoster.bmp", "posbar.bmp",
                           "shufrep.bmp", "titlebar.bmp", "volume.bmp"}));
    EXPECT_EQ(plimor::loadBmpFile(local(folder + QStringLiteral("/volume.bmp"))),
              imagesOf(w).volume.raster);
    EXPECT_EQ(plimor::loadBmpFile(local(folder + QStringLiteral("/CBUTTONS.BMP"))),
              imagesOf(w).CButtons.raster);
    EXPECT_EQ(readBytes(folder + QStringLiteral("/Main.bmp.bak")), QByteArray("other"));
}

}  // namespace
