// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The main window's settings, which two pages show: the folders on "Settings" and the
// chosen sets in the lists of "Winamp bitmaps". Reading them at activation rescans the
// lists and loads the stored sets; the lists follow their folders.
#include <array>

#include "app/MainWindow.h"
#include "app/SettingsPage.h"
#include "app/SheetsPage.h"
#include "settings/SettingsStore.h"

void TfrmMain::ReadSettings(QObject*) {
    // The folders take their values at once; the lists' names are held for the rescan.
    std::array<QString, 2> held;
    {
        const plimor::SettingsStore store;
        TabSettings->readFolders(store);
        held = TabWinamp->readSetNames(store);
    }

    // Rescan both lists and reselect the stored sets, loading each one found.
    EditTemplateDirChange(this);
    if (TabWinamp->reselect(SetList::Templates, held[0])) {
        cmbTemplatesChange(this);
    }
    EditMaskDirChange(this);
    if (TabWinamp->reselect(SetList::Masks, held[1])) {
        cmbMasksChange(this);
    }
}

void TfrmMain::btnSaveSettingsClick(QObject*) {
    plimor::StoredSettings values;
    TabSettings->storeFolders(values);
    TabWinamp->storeSetNames(values);
    plimor::SettingsStore store;
    store.writeAll(values);
}

void TfrmMain::RescanDirs(QComboBox* list, const QString& folder, const QString& marker) {
    SheetsPage::RescanDirs(list, folder, marker);
}

void TfrmMain::EditTemplateDirChange(QObject*) {
    TabWinamp->rescan(SetList::Templates);
}

void TfrmMain::EditMaskDirChange(QObject*) {
    TabWinamp->rescan(SetList::Masks);
}

void TfrmMain::cmbTemplatesChange(QObject* Sender) {
    TabWinamp->cmbTemplatesChange(Sender);
}

void TfrmMain::cmbMasksChange(QObject* Sender) {
    TabWinamp->cmbMasksChange(Sender);
}

void TfrmMain::btnWorkingDirClick(QObject* Sender) {
    TabSettings->btnWorkingDirClick(Sender);
}

void TfrmMain::btnWinampDirClick(QObject* Sender) {
    TabSettings->btnWinampDirClick(Sender);
}

void TfrmMain::btnTemplateDirClick(QObject* Sender) {
    TabSettings->btnTemplateDirClick(Sender);
}

void TfrmMain::Button1Click(QObject* Sender) {
    TabSettings->Button1Click(Sender);
}
