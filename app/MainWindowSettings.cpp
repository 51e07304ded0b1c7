// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The main window's settings, which two pages show: the folders on "Settings" and the
// chosen sets in the lists of "Winamp bitmaps". Reading them at activation rescans the
// lists and loads the stored sets; the lists follow their folders.
#include <array>

#include "app/MainWindow.h"
#include "app/SettingsPage.h"
#include "app/SheetsPage.h"
#include "app/VisColorPage.h"
#include "settings/SettingsStore.h"

void TfrmMain::ReadSettings(QObject*) {
    // The folders take their values at once; the lists' names are held for the rescan.
    std::array<QString, 2> held;
    {
        const plimor::SettingsStore store;
        // A store with nothing in it: the first run, which shows the way through.
        ui_.tabVisColor->showGuide(store.isEmpty());
        ui_.TabSettings->readFolders(store);
        held = ui_.TabWinamp->readSetNames(store);
    }

    // Rescan both lists and reselect the stored sets, loading each one found.
    EditTemplateDirChange(this);
    if (ui_.TabWinamp->reselect(SetList::Templates, held[0])) {
        cmbTemplatesChange(this);
    }
    EditMaskDirChange(this);
    if (ui_.TabWinamp->reselect(SetList::Masks, held[1])) {
        cmbMasksChange(this);
    }
}

void TfrmMain::btnSaveSettingsClick(QObject*) {
    plimor::StoredSettings values;
    ui_.TabSettings->storeFolders(values);
    ui_.TabWinamp->storeSetNames(values);
    plimor::SettingsStore store;
    store.writeAll(values);
}

void TfrmMain::EditTemplateDirChange(QObject*) {
    ui_.TabWinamp->rescan(SetList::Templates);
}

void TfrmMain::EditMaskDirChange(QObject*) {
    ui_.TabWinamp->rescan(SetList::Masks);
}
