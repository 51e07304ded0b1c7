// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/SettingsPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <optional>

#include "app/Dialogs.h"
#include "app/Layout.h"
#include "skin/Catalogue.h"

#ifndef PLIMOR_RELEASE
#define PLIMOR_RELEASE "0.3"
#endif

namespace {

using Controls = SettingsPage::Controls;

// Each folder the settings keep and the edit that shows it, in the order they are read.
struct FolderBinding {
    const plimor::Setting& setting;
    QLineEdit* Controls::*edit;
};
constexpr FolderBinding kFolderBindings[] = {
    {plimor::kWorkingDirSetting, &Controls::EditWorkingdir},
    {plimor::kTemplateDirSetting, &Controls::EditTemplateDir},
    {plimor::kMaskDirSetting, &Controls::EditMaskDir},
    {plimor::kWinampDirSetting, &Controls::EditWinampDir},
};

// The text a folder reads as when its value is empty.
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

QString keyOf(const plimor::Setting& setting) {
    return QString::fromLatin1(setting.key);
}

}  // namespace

SettingsPage::SettingsPage(PageEnvironment& environment, QWidget* parent)
    : QWidget(parent), env_(environment) {
    setObjectName(QStringLiteral("TabSettings"));
    build();
    wire();
}

void SettingsPage::build() {
    using namespace layout;
    ui_.txtWorkingdir =
        makeLabel(this, "txtWorkingdir", QStringLiteral("Workingdir"), 24, 24, 51, 13);
    ui_.EditWorkingdir = makeEdit(this, "EditWorkingdir", 91, 24, 334, 21);
    ui_.btnWorkingDir = makeButton(this, "btnWorkingDir", QStringLiteral(".."), 432, 24, 25, 21);
    ui_.txtWinampDir = makeLabel(this, "txtWinampDir", QStringLiteral("WinampDir"), 24, 56, 52, 13);
    ui_.EditWinampDir = makeEdit(this, "EditWinampDir", 91, 56, 334, 21);
    ui_.btnWinampDir = makeButton(this, "btnWinampDir", QStringLiteral(".."), 431, 56, 25, 21);
    ui_.txtTemplateDir =
        makeLabel(this, "txtTemplateDir", QStringLiteral("TemplateDir"), 24, 88, 57, 13);
    ui_.EditTemplateDir = makeEdit(this, "EditTemplateDir", 91, 89, 334, 21);
    ui_.btnTemplateDir = makeButton(this, "btnTemplateDir", QStringLiteral(".."), 431, 89, 25, 21);
    ui_.txtMaskDir = makeLabel(this, "txtMaskDir", QStringLiteral("Maskdir"), 23, 118, 37, 13);
    ui_.EditMaskDir = makeEdit(this, "EditMaskDir", 91, 118, 334, 21);
    ui_.Button1 = makeButton(this, "Button1", QStringLiteral(".."), 431, 117, 25, 21);

    ui_.Label1 =
        makeLabel(this, "Label1", QStringLiteral("Plimor " PLIMOR_RELEASE), 24, 176, 154, 13);
    const QString about[] = {
        QStringLiteral("Makes a classic Winamp skin out of one 275 x 116 picture."),
        QStringLiteral("Load the main bitmap on the VisColor page, choose a template set"),
        QStringLiteral("and a mask set on the Winamp bitmaps page, then press Save all."),
        QStringLiteral("Template and mask sets are sub-folders of the folders above."),
        QStringLiteral("The folders and the chosen sets are kept by Save settings."),
        QStringLiteral("Free software, without any warranty."),
    };
    int top = 192;
    int index = 2;
    for (const QString& line : about) {
        const QByteArray name = "Label" + QByteArray::number(index++);
        ui_.aboutLines.append(makeLabel(this, name.constData(), line, 24, top, 0, 13));
        top += 16;
    }

    ui_.btnSaveSettings =
        makeButton(this, "btnSaveSettings", QStringLiteral("Save settings"), 353, 361, 75, 25);
}

void SettingsPage::wire() {
    // An edit's change runs on every real change of its text.
    connect(ui_.EditTemplateDir, &QLineEdit::textChanged, this,
            [this] { emit setsFolderChanged(SetList::Templates); });
    connect(ui_.EditMaskDir, &QLineEdit::textChanged, this,
            [this] { emit setsFolderChanged(SetList::Masks); });
    const auto click = [this](QPushButton* button, void (SettingsPage::*handler)(QObject*)) {
        connect(button, &QPushButton::clicked, this,
                [this, button, handler] { env_.run([&] { (this->*handler)(button); }); });
    };
    click(ui_.btnWorkingDir, &SettingsPage::btnWorkingDirClick);
    click(ui_.btnWinampDir, &SettingsPage::btnWinampDirClick);
    click(ui_.btnTemplateDir, &SettingsPage::btnTemplateDirClick);
    click(ui_.Button1, &SettingsPage::Button1Click);
    connect(ui_.btnSaveSettings, &QPushButton::clicked, this, &SettingsPage::saveSettingsClicked);
}

QString SettingsPage::workingFolder() const {
    return ui_.EditWorkingdir->text();
}

QString SettingsPage::setsFolder(SetList list) const {
    return (list == SetList::Templates ? ui_.EditTemplateDir : ui_.EditMaskDir)->text();
}

void SettingsPage::readFolders(const plimor::SettingsStore& store) {
    for (const FolderBinding& folder : kFolderBindings) {
        QLineEdit* edit = ui_.*folder.edit;
        edit->setText(store.ReadRegString(keyOf(folder.setting)));
        if (edit->text().isEmpty() && folder.setting.whenEmpty != plimor::SettingDefault::None) {
            edit->setText(defaultText(folder.setting.whenEmpty));
        }
    }
}

void SettingsPage::storeFolders(plimor::StoredSettings& values) const {
    for (const FolderBinding& folder : kFolderBindings) {
        values[keyOf(folder.setting)] = (ui_.*folder.edit)->text();
    }
}

void SettingsPage::chooseFolderFor(QLineEdit* edit) {
    const std::optional<QString> folder = env_.dialogs().chooseFolder(
        this, QString::fromLatin1(BrowseDirectoryDlg1Caption), edit->text());
    if (folder) {
        edit->setText(*folder);
    }
}

void SettingsPage::btnWorkingDirClick(QObject*) {
    chooseFolderFor(ui_.EditWorkingdir);
}

void SettingsPage::btnWinampDirClick(QObject*) {
    chooseFolderFor(ui_.EditWinampDir);
}

void SettingsPage::btnTemplateDirClick(QObject*) {
    chooseFolderFor(ui_.EditTemplateDir);
}

void SettingsPage::Button1Click(QObject*) {
    chooseFolderFor(ui_.EditMaskDir);
}
