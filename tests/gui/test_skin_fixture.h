// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// A skin made elsewhere for the window's tests, as real files: a folder and the same files
// as a .wsz archive. Its sheets have a pixel pattern of their own (so a sheet taken from
// the wrong place shows), its VisColor.txt and pledit.txt colours unlike the built-in
// skin's, and it has a file Plimor does not use. eqmain.bmp is missing.

#include <QDropEvent>
#include <QMimeData>
#include <QUndoStack>
#include <QUrl>
#include <ctime>
#include <string>
#include <vector>

#include "image/Bmp.h"
#include "skin/SkinArchive.h"
#include "tests/gui/WindowTest.h"

namespace plimor_test {

// A picture with every pixel its own.
inline plimor::Raster patterned(int width, int height, int seed) {
    plimor::Raster picture(width, height, 24);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            picture.setPixel(x, y,
                             plimor::makeColor((x * 3 + seed) & 0xFF, (y * 5 + seed * 7) & 0xFF,
                                               ((x ^ y) + seed) & 0xFF));
        }
    }
    return picture;
}

inline std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

// The visualisation's background and dots, the analyser's top and foot colours.
inline const plimor::Color kSkinVisBackground = plimor::makeColor(10, 20, 30);
inline const plimor::Color kSkinVisGrid = plimor::makeColor(40, 50, 60);
inline const plimor::Color kSkinVisTop = plimor::makeColor(250, 10, 10);
inline const plimor::Color kSkinVisFoot = plimor::makeColor(10, 250, 10);

inline std::string skinVisColorText() {
    std::string text = "10,20,30\r\n40,50,60\r\n250,10,10\r\n";
    for (int i = 3; i < 17; ++i) {
        text += std::to_string(250 - 15 * (i - 2)) + "," + std::to_string(15 * (i - 2)) + ",10\r\n";
    }
    text += "10,250,10\r\n";
    return text;
}

inline const char* const kSkinPleditText =
    "[Text]\r\nNormal=#E0E0A0\r\nCurrent=#FFFFFF\r\nNormalBG=#202040\r\n"
    "SelectedBG=#404080\r\nFont=DejaVu Sans\r\n";

// The skin's files: its sheets in BMP, the text files, a readme.
inline std::vector<plimor::SkinFileData> skinFiles() {
    using plimor::encodeBmp;
    return {
        {"main.bmp", encodeBmp(patterned(275, 116, 1))},
        {"titlebar.bmp", encodeBmp(patterned(344, 87, 2))},
        {"cbuttons.bmp", encodeBmp(patterned(136, 36, 3))},
        {"monoster.bmp", encodeBmp(patterned(58, 24, 4))},
        {"shufrep.bmp", encodeBmp(patterned(92, 85, 5))},
        {"volume.bmp", encodeBmp(patterned(68, 433, 6))},
        {"posbar.bmp", encodeBmp(patterned(307, 10, 7))},
        {"text.bmp", encodeBmp(patterned(155, 18, 8))},
        {"numbers.bmp", encodeBmp(patterned(99, 13, 9))},
        {"playpaus.bmp", encodeBmp(patterned(42, 9, 10))},
        {"eq_ex.bmp", encodeBmp(patterned(275, 82, 11))},
        {"pledit.bmp", encodeBmp(patterned(280, 186, 12))},
        {"balance.bmp", encodeBmp(patterned(68, 433, 13))},
        {"viscolor.txt", bytesOf(skinVisColorText())},
        {"pledit.txt", bytesOf(kSkinPleditText)},
        {"readme.txt", bytesOf("A skin for the tests.\n")},
    };
}

class SkinWindowTest : public WindowTest {
  protected:
    // The skin as a folder and as an archive in the temporary folder.
    QString skinFolder() {
        const QString folder = path(QStringLiteral("their skin"));
        if (!QFileInfo::exists(folder)) {
            for (const plimor::SkinFileData& file : skinFiles()) {
                writeBytes(folder + QLatin1Char('/') + QString::fromStdString(file.name),
                           QByteArray(reinterpret_cast<const char*>(file.bytes.data()),
                                      qsizetype(file.bytes.size())));
            }
        }
        return folder;
    }
    QString skinArchive() {
        const QString archive = path(QStringLiteral("Theirs.WSZ"));
        if (!QFileInfo::exists(archive)) {
            const std::vector<plimor::SkinFileData> files = skinFiles();
            const std::vector<std::uint8_t> bytes =
                plimor::makeSkinArchive(files, std::time(nullptr));
            writeBytes(archive, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                           qsizetype(bytes.size())));
        }
        return archive;
    }

    plimor::SkinDocument& document() { return documentOf(*window); }
    bool opened() { return document().openedSkin() != nullptr; }
};

// Drops a list of files on a widget of the window and lets the window take them.
inline void dropOn(QWidget* target, const QList<QUrl>& urls, bool expectTaken) {
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(5, 5);
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    EXPECT_EQ(enter.isAccepted(), expectTaken);
    QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &dropped);
    QCoreApplication::processEvents();  // the drop is loaded as the next event
}

}  // namespace plimor_test
