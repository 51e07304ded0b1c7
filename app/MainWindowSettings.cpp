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
#include "settings/SettingsStore.h"
#include "skin/Catalogue.h"

namespace {

// The folders the settings keep, each shown in its edit, in the order they are read.
struct FolderBinding {
    const plimor::Setting& setting;
    QLineEdit* TfrmMainSettingsPage::*edit;
};
constexpr FolderBinding kFolderBindings[] = {
    {plimor::kWorkingDirSetting, &TfrmMainSettingsPage::EditWorkingdir},
    {plimor::kTemplateDirSetting, &TfrmMainSettingsPage::EditTemplateDir},
    {plimor::kMaskDirSetting, &TfrmMainSettingsPage::EditMaskDir},
    {plimor::kWinampDirSetting, &TfrmMainSettingsPage::EditWinampDir},
};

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

// The text a value of the settings reads as when it is empty.
QString defaultText(plimor::SettingDefault whenEmpty) {
    switch (whenEmpty) {
        case plimor::SettingDefault::TemplatesFolder:
            return qtPath(plimor::defaultTemplatesFolder(plimor::programFolder()));
        case plimor::SettingDefault::MasksFolder:
            return qtPath(plimor::defaultMasksFolder(plimor::programFolder()));
        case plimor::SettingDefault::None:
            break;
    }
    return {};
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
    // The edits take their values at once; the lists' names are held for the rescan.
    std::map<QComboBox*, QString> held;
    {
        const plimor::SettingsStore store;
        for (const FolderBinding& folder : kFolderBindings) {
            QLineEdit* edit = this->*folder.edit;
            edit->setText(store.ReadRegString(keyOf(folder.setting)));
            if (edit->text().isEmpty() &&
                folder.setting.whenEmpty != plimor::SettingDefault::None) {
                edit->setText(defaultText(folder.setting.whenEmpty));
            }
        }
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
    for (const FolderBinding& folder : kFolderBindings) {
        values[keyOf(folder.setting)] = (this->*folder.edit)->text();
    }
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
    RescanDirs(cmbTemplates, EditTemplateDir->text(),
               qtPath(std::string(plimor::kTemplateSetMarker)));
}

void TfrmMain::EditMaskDirChange(QObject*) {
    RescanDirs(cmbMasks, EditMaskDir->text(), qtPath(std::string(plimor::kMaskSetMarker)));
}

void TfrmMain::cmbTemplatesChange(QObject* Sender) {
    document_.chooseTemplateSet(localPath(EditTemplateDir->text()),
                                localPath(cmbTemplates->currentText()), steps(Sender));
}

void TfrmMain::cmbMasksChange(QObject* Sender) {
    document_.chooseMaskSet(localPath(EditMaskDir->text()), localPath(cmbMasks->currentText()),
                            steps(Sender));
}

namespace {

// The folder choice of the four ".." buttons: the edit's text is the initial selection,
// and a confirmed folder becomes its text.
void chooseFolderFor(TfrmMain& window, QLineEdit* edit) {
    const std::optional<QString> folder = window.dialogs().chooseFolder(
        &window, QString::fromLatin1(TfrmMain::BrowseDirectoryDlg1Caption), edit->text());
    if (folder) {
        edit->setText(*folder);
    }
}

}  // namespace

void TfrmMain::btnWorkingDirClick(QObject*) {
    chooseFolderFor(*this, EditWorkingdir);
}

void TfrmMain::btnWinampDirClick(QObject*) {
    chooseFolderFor(*this, EditWinampDir);
}

void TfrmMain::btnTemplateDirClick(QObject*) {
    chooseFolderFor(*this, EditTemplateDir);
}

void TfrmMain::Button1Click(QObject*) {
    chooseFolderFor(*this, EditMaskDir);
}
