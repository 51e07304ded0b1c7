// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The main window's settings and the template and mask catalogue: reading and saving the
// settings through their one table, the two lists of sets, and the four folder choices.
#include <QComboBox>
#include <QLineEdit>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/Dialogs.h"
#include "app/MainWindow.h"
#include "app/SettingsPage.h"
#include "settings/SettingsStore.h"
#include "skin/Catalogue.h"

namespace {

// The chosen sets the settings keep, each the text of its list.
struct SetBinding {
    const plimor::Setting& setting;
    QComboBox* TfrmMainWinampPage::*list;
};
constexpr SetBinding kSetBindings[] = {
    {plimor::kTemplateSetting, &TfrmMainWinampPage::cmbTemplates},
    {plimor::kMaskSetting, &TfrmMainWinampPage::cmbMasks},
};

QString keyOf(const plimor::Setting& setting) {
    return QString::fromLatin1(setting.key);
}

// Selects the first entry of the list that matches the name regardless of letter case;
// whether there was one.
bool reselect(QComboBox* list, const QString& name) {
    std::vector<std::string> entries;
    for (int i = 0; i < list->count(); ++i) {
        entries.push_back(localPath(list->itemText(i)));
    }
    const int index = plimor::findEntryIgnoringCase(entries, localPath(name));
    if (index >= 0) {
        list->setCurrentIndex(index);
    }
    return index >= 0;
}

}  // namespace

void TfrmMain::ReadSettings(QObject*) {
    // The folders take their values at once; the lists' names are held for the rescan.
    std::map<QComboBox*, QString> held;
    {
        const plimor::SettingsStore store;
        TabSettings->readFolders(store);
        for (const SetBinding& set : kSetBindings) {
            held[this->*set.list] = store.ReadRegString(keyOf(set.setting));
        }
    }

    // Rescan both lists and reselect the stored sets, loading each one found.
    EditTemplateDirChange(this);
    if (reselect(cmbTemplates, held[cmbTemplates])) {
        cmbTemplatesChange(cmbTemplates);
    }
    EditMaskDirChange(this);
    if (reselect(cmbMasks, held[cmbMasks])) {
        cmbMasksChange(cmbMasks);
    }
}

void TfrmMain::btnSaveSettingsClick(QObject*) {
    plimor::StoredSettings values;
    TabSettings->storeFolders(values);
    for (const SetBinding& set : kSetBindings) {
        values[keyOf(set.setting)] = (this->*set.list)->currentText();
    }
    plimor::SettingsStore store;
    store.writeAll(values);
}

void TfrmMain::RescanDirs(QComboBox* list, const QString& folder, const QString& marker) {
    // Emptying the list clears its text field too: keep the text as it was.
    const QString text = list->currentText();
    list->clear();
    for (const std::string& set : plimor::scanSets(localPath(folder), localPath(marker))) {
        list->addItem(qtPath(set));
    }
    list->setCurrentIndex(-1);
    list->setEditText(text);
}

void TfrmMain::EditTemplateDirChange(QObject*) {
    RescanDirs(cmbTemplates, TabSettings->setsFolder(SetList::Templates),
               qtPath(std::string(plimor::kTemplateSetMarker)));
}

void TfrmMain::EditMaskDirChange(QObject*) {
    RescanDirs(cmbMasks, TabSettings->setsFolder(SetList::Masks),
               qtPath(std::string(plimor::kMaskSetMarker)));
}

void TfrmMain::cmbTemplatesChange(QObject* Sender) {
    document_.chooseTemplateSet(localPath(TabSettings->setsFolder(SetList::Templates)),
                                localPath(cmbTemplates->currentText()), steps(Sender));
}

void TfrmMain::cmbMasksChange(QObject* Sender) {
    document_.chooseMaskSet(localPath(TabSettings->setsFolder(SetList::Masks)),
                            localPath(cmbMasks->currentText()), steps(Sender));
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
