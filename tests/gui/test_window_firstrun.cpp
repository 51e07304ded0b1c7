// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The first run: with nothing in the settings store, a guide on the "VisColor" page until
// the first picture is loaded, and file dialogs that open in the user's pictures or home
// folder while no working folder is set.
#include <QLabel>
#include <QPushButton>

#include "tests/gui/WindowTest.h"

namespace {

using namespace plimor_test;
using Kind = ScriptedDialogs::Kind;

TEST_F(WindowTest, TheFirstRunShowsTheWayUntilAPictureIsLoaded) {
    TfrmMain& w = start();
    QLabel* guide = visColorPage(w).lblGuide;
    ASSERT_TRUE(guide->isVisible());
    EXPECT_EQ(guide->text(), QStringLiteral("Load or drop a picture, suggest or pick colours, "
                                            "choose a template and mask, Save skin"));
    EXPECT_EQ(guide->parentWidget(), ui(w).tabVisColor);
    EXPECT_GE(guide->width(), guide->sizeHint().width());
    // In free space of the page: over no other control.
    for (const QWidget* control :
         ui(w).tabVisColor->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != guide && control->isVisible()) {
            EXPECT_FALSE(control->geometry().intersects(guide->geometry()))
                << control->objectName().toStdString();
        }
    }
    // A cancelled load keeps it; a loaded picture ends it.
    visColorPage(w).btnLoad->click();
    EXPECT_TRUE(guide->isVisible());
    writeBmp(path(QStringLiteral("picture.bmp")), solid(275, 116, 0x336699));
    dialogs.openAnswers.push_back(path(QStringLiteral("picture.bmp")));
    visColorPage(w).btnLoad->click();
    EXPECT_TRUE(dialogs.errors().empty());
    EXPECT_FALSE(guide->isVisible());
}

TEST_F(WindowTest, ALaterRunShowsNoGuide) {
    store({{"WorkingDir", files.path()}});
    TfrmMain& w = start();
    EXPECT_FALSE(visColorPage(w).lblGuide->isVisible());
}

// While no working folder is set, the dialogs open in the user's pictures folder, or in
// the home folder when there is none.
TEST_F(WindowTest, WithoutAWorkingFolderTheDialogsOpenInPicturesOrHome) {
    const QByteArray home = qgetenv("HOME");
    QTemporaryDir user;
    qputenv("HOME", QFile::encodeName(user.path()));
    TfrmMain& w = start();
    ASSERT_TRUE(settingsPage(w).EditWorkingdir->text().isEmpty());
    visColorPage(w).btnLoad->click();
    QDir(user.path()).mkpath(QStringLiteral("Pictures"));
    visColorPage(w).btnLoadViscolor->click();
    settingsPage(w).EditWorkingdir->setText(files.path());
    visColorPage(w).btnLoad->click();
    qputenv("HOME", home);
    const auto calls = dialogs.callsOf(Kind::Open);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].startFolder, user.path());
    EXPECT_EQ(calls[1].startFolder, user.path() + QStringLiteral("/Pictures"));
    EXPECT_EQ(calls[2].startFolder, files.path());
}

}  // namespace
