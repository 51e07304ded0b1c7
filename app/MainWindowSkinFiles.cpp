// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The main window's commands that write the complete skin: every file into one skin
// archive, or every file into a folder. Both take the files from the core's bundle, the
// same bytes the batch tool writes.
#include <QFile>
#include <QLineEdit>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "app/Dialogs.h"
#include "app/MainWindow.h"
#include "app/SettingsPage.h"
#include "document/SkinBundle.h"
#include "image/Paths.h"
#include "skin/CompleteSkin.h"
#include "skin/SkinArchive.h"

void TfrmMain::btnSaveArchiveClick(QObject*) {
    const std::optional<QString> name = dialogs_.saveFile(
        this, QString::fromLatin1(dlgSkinArchiveFilter), TabSettings->workingFolder(), QString());
    if (!name) {
        return;
    }
    // All files are made before anything is written; the archive replaces the file of that
    // name only once it is whole. A name typed without an extension gets ".wsz".
    plimor::saveSkinArchive(plimor::completeSkinFileContents(document_.editor()),
                            plimor::withSkinArchiveExtension(localPath(*name)), std::time(nullptr));
}

void TfrmMain::btnSaveCompleteClick(QObject*) {
    const std::optional<QString> folder = dialogs_.chooseFolder(
        this, QString::fromLatin1(BrowseDirectoryDlg1Caption), TabSettings->workingFolder());
    if (!folder) {
        return;
    }
    const std::string path = plimor::withoutTrailingSeparators(localPath(*folder));
    // The sheets of the other windows are made on a copy of the images: what the window
    // shows stays.
    plimor::saveCompleteSkin(path, plimor::completeSkinFileContents(document_.editor()));
}
