// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// The main window's tests: a real TfrmMain on the offscreen platform, dialogs answered by
// ScriptedDialogs, settings in a fresh temporary configuration folder per test, and real
// files in a temporary folder.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "app/Dialogs.h"
#include "app/MainWindow.h"
#include "app/PlayerPage.h"
#include "app/SettingsPage.h"
#include "app/SheetsPage.h"
#include "app/SkinPage.h"
#include "app/VisColorPage.h"
#include "image/Bmp.h"
#include "image/Raster.h"
#include "tests/common/ScriptedDialogs.h"

namespace plimor_test {

// A 24-bit image of one colour.
inline plimor::Raster solid(int width, int height, plimor::Color color) {
    plimor::Raster image(width, height, 24);
    plimor::fillRect(image, 0, 0, width, height, color);
    return image;
}

inline std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

inline void writeBmp(const QString& path, const plimor::Raster& image) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    plimor::saveBmpFile(image, local(path));
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

inline QStringList entries(const QComboBox* list) {
    QStringList items;
    for (int i = 0; i < list->count(); ++i) {
        items.append(list->itemText(i));
    }
    return items;
}

class WindowTest : public ::testing::Test {
  public:
    // The window's private part, for the tests: the document with its images and colour
    // editor.
    static plimor::SkinDocument& documentOf(TfrmMain& w) { return w.document_; }

  protected:
    void SetUp() override {
        ASSERT_TRUE(config.isValid());
        ASSERT_TRUE(files.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());
    }

    void TearDown() override {
        window.reset();
        QApplication::restoreOverrideCursor();
    }

    // The settings file the window reads and writes.
    QString settingsFile() const { return config.path() + QStringLiteral("/quenlad/plimor.conf"); }

    // Stores settings as text values.
    void store(std::initializer_list<std::pair<const char*, QString>> values) {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quenlad"),
                           QStringLiteral("plimor"));
        for (const auto& [name, text] : values) {
            settings.setValue(QString::fromLatin1(name), text);
        }
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }

    // Stores the settings file's text as it stands (for values of other kinds).
    void storeRaw(const QByteArray& text) { writeBytes(settingsFile(), text); }

    // Builds the window without showing it.
    TfrmMain& create() {
        window = std::make_unique<TfrmMain>(dialogs);
        return *window;
    }

    // Builds the window, shows it and waits for its activation sequence.
    TfrmMain& start() {
        create();
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        EXPECT_TRUE(window->activated());
        return *window;
    }

    // A path in the temporary folder.
    QString path(const QString& name) const { return files.path() + QLatin1Char('/') + name; }

    QTemporaryDir config;
    QTemporaryDir files;
    ScriptedDialogs dialogs;
    std::unique_ptr<TfrmMain> window;
};

// The window's own controls, and the controls of each page.
inline const TfrmMain::Controls& ui(const TfrmMain& w) {
    return w.controls();
}
inline const VisColorPage::Controls& visColorPage(const TfrmMain& w) {
    return ui(w).tabVisColor->controls();
}
inline const SheetsPage::Controls& sheetsPage(const TfrmMain& w) {
    return ui(w).TabWinamp->controls();
}
inline const SettingsPage::Controls& settingsPage(const TfrmMain& w) {
    return ui(w).TabSettings->controls();
}
// Makes every page build its controls, which the pages not shown at start build only when
// first shown or asked for: for tests that find controls by name in the whole window.
inline void builtPages(const TfrmMain& w) {
    (void)sheetsPage(w);
    (void)settingsPage(w);
    (void)ui(w).tabPlayer->controls();
    (void)ui(w).tabSkin->controls();
}
// The box a palette pick goes into, and the image the "Save as" menu was opened on.
inline TColorBox* selectedColorBox(const TfrmMain& w) {
    return ui(w).tabVisColor->selectedColorBox();
}
inline QObject* popupComponent(const TfrmMain& w) {
    return ui(w).TabWinamp->popupComponent();
}
inline plimor::SkinImageSet& imagesOf(TfrmMain& w) {
    return WindowTest::documentOf(w).images();
}
inline plimor::VisRandom& randomOf(TfrmMain& w) {
    return WindowTest::documentOf(w).editor().random();
}
inline const plimor::GlyphOriginals& originalsOf(TfrmMain& w) {
    return WindowTest::documentOf(w).editor().originals();
}

}  // namespace plimor_test
