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
// Used only when the build defines no release itself. The value must be a string literal, because
// build() joins it to "Plimor " at compile time.
#define PLIMOR_RELEASE "0.3"
#endif

namespace {

using Controls = SettingsPage::Controls;
using Folder = SettingsPage::Folder;

// Each folder the settings keep, the edit that shows it and the button that chooses it,
// in the order the settings are read.
struct FolderBinding {
    // Its numeric value is also the folder's slot in folders_.
    Folder folder;
    const plimor::Setting& setting;
    // The controls are named by member pointers because they do not exist until build(). Each use
    // applies the pointer to the page's own ui_.
    QLineEdit* Controls::*edit;
    QPushButton* Controls::*button;
    void (SettingsPage::*click)(QObject*);
};
// The rows follow the reading order, which is not the order of the Folder enum: Templates is row 1
// here but slot 2 in folders_. Look a row up with bindingOf() and never index this table with a
// Folder.
constexpr FolderBinding kFolderBindings[] = {
    {Folder::Working, plimor::kWorkingDirSetting, &Controls::EditWorkingdir,
     &Controls::btnWorkingDir, &SettingsPage::btnWorkingDirClick},
    {Folder::Templates, plimor::kTemplateDirSetting, &Controls::EditTemplateDir,
     &Controls::btnTemplateDir, &SettingsPage::btnTemplateDirClick},
    {Folder::Masks, plimor::kMaskDirSetting, &Controls::EditMaskDir, &Controls::Button1,
     &SettingsPage::Button1Click},
    {Folder::Winamp, plimor::kWinampDirSetting, &Controls::EditWinampDir, &Controls::btnWinampDir,
     &SettingsPage::btnWinampDirClick},
};

// Finds the row by its folder. A value without a row would get the Working row, so a new Folder
// needs its own row here, and folders_ needs a slot for it.
const FolderBinding& bindingOf(Folder folder) {
    for (const FolderBinding& binding : kFolderBindings) {
        if (binding.folder == folder) {
            return binding;
        }
    }
    return kFolderBindings[0];
}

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

// Makes no controls, so the folders can be read and asked for before the page is ever shown.
SettingsPage::SettingsPage(PageEnvironment& environment, QWidget* parent)
    : LazyPage(parent), env_(environment) {
    setObjectName(QStringLiteral("TabSettings"));
}

// Not const, because asking for the controls may build them.
const SettingsPage::Controls& SettingsPage::controls() {
    ensureBuilt();
    return ui_;
}

// Creates the controls, moves the folder texts from folders_ into the edits, and connects the
// signals last.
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
    // The about lines continue the naming after Label1: Label2 at top 192, Label3 at 208, and so
    // on to Label7 at 272.
    int index = 2;
    for (const QString& line : about) {
        const QByteArray name = "Label" + QByteArray::number(index++);
        ui_.aboutLines.append(makeLabel(this, name.constData(), line, 24, top, 0, 13));
        top += 16;
    }

    ui_.btnSaveSettings =
        makeButton(this, "btnSaveSettings", QStringLiteral("Save settings"), 353, 361, 75, 25);

    // From now on the edits hold the folders.
    for (const FolderBinding& binding : kFolderBindings) {
        (ui_.*binding.edit)->setText(folders_[std::size_t(binding.folder)]);
    }
    // Connected only after the edits are filled, so moving the texts over does not announce a
    // folder change a second time.
    wire();
}

void SettingsPage::wire() {
    for (const FolderBinding& binding : kFolderBindings) {
        // An edit's change runs on every real change of its text.
        connect(ui_.*binding.edit, &QLineEdit::textChanged, this,
                [this, folder = binding.folder] { folderChanged(folder); });
        QPushButton* button = ui_.*binding.button;
        connect(button, &QPushButton::clicked, this, [this, button, click = binding.click] {
            env_.run([&] { (this->*click)(button); });
        });
    }
    // One signal is connected straight to the other; the page itself saves nothing on this press.
    connect(ui_.btnSaveSettings, &QPushButton::clicked, this, &SettingsPage::saveSettingsClicked);
}

// ---------------------------------------------------------------------------------------
// The folders

QString SettingsPage::folder(Folder which) const {
    // Once the page is built, folders_ is no longer updated, so the edit must be asked.
    return built() ? (ui_.*bindingOf(which).edit)->text() : folders_[std::size_t(which)];
}

void SettingsPage::setFolder(Folder which, const QString& text) {
    // On a built page the edit's textChanged leads to folderChanged(). Before that, the branch
    // below compares and calls it by hand, so both ways report a change only when the text
    // differs.
    if (built()) {
        (ui_.*bindingOf(which).edit)->setText(text);
    } else if (folders_[std::size_t(which)] != text) {
        folders_[std::size_t(which)] = text;
        // The new text is stored first, so a listener that asks for the folder during the signal
        // gets the new value.
        folderChanged(which);
    }
}

QString SettingsPage::setsFolder(SetList list) const {
    return folder(list == SetList::Templates ? Folder::Templates : Folder::Masks);
}

// Only the two folders of sets have lists that depend on them; a change of the Working or Winamp
// folder emits nothing.
void SettingsPage::folderChanged(Folder which) {
    if (which == Folder::Templates) {
        emit setsFolderChanged(SetList::Templates);
    } else if (which == Folder::Masks) {
        emit setsFolderChanged(SetList::Masks);
    }
}

void SettingsPage::readFolders(const plimor::SettingsStore& store) {
    for (const FolderBinding& binding : kFolderBindings) {
        // On a fresh page an empty template setting changes nothing here, and the default below
        // then emits one signal. If the folder already had a text, both calls change it and the
        // signal comes twice.
        setFolder(binding.folder, store.ReadRegString(keyOf(binding.setting)));
        // A setting whose whenEmpty is None keeps its empty text.
        if (folder(binding.folder).isEmpty() &&
            binding.setting.whenEmpty != plimor::SettingDefault::None) {
            setFolder(binding.folder, defaultText(binding.setting.whenEmpty));
        }
    }
}

void SettingsPage::storeFolders(plimor::StoredSettings& values) const {
    for (const FolderBinding& binding : kFolderBindings) {
        // Goes through folder(), so it works whether or not the page is built. A default filled in
        // by readFolders() is stored like a typed text.
        values[keyOf(binding.setting)] = folder(binding.folder);
    }
}

// ---------------------------------------------------------------------------------------
// The ".." buttons

void SettingsPage::chooseFolderFor(Folder which) {
    const std::optional<QString> chosen = env_.dialogs().chooseFolder(
        this, QString::fromLatin1(BrowseDirectoryDlg1Caption), folder(which));
    // Without a choice the folder keeps its text.
    if (chosen) {
        // Setting it through setFolder() makes a chosen folder announce itself just as a typed one
        // does.
        setFolder(which, *chosen);
    }
}

void SettingsPage::btnWorkingDirClick(QObject*) {
    chooseFolderFor(Folder::Working);
}

void SettingsPage::btnWinampDirClick(QObject*) {
    chooseFolderFor(Folder::Winamp);
}

void SettingsPage::btnTemplateDirClick(QObject*) {
    chooseFolderFor(Folder::Templates);
}

// Button1 belongs to the Masks row of kFolderBindings, despite its plain name.
void SettingsPage::Button1Click(QObject*) {
    chooseFolderFor(Folder::Masks);
}
