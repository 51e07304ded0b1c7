// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QList>
#include <QString>
#include <array>

#include "app/LazyPage.h"
#include "app/PageEnvironment.h"
#include "settings/SettingsStore.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The page "Settings": the four folders the settings keep, each an edit with a ".." button
// that chooses it in the folder dialog, the about text and "Save settings". The folders of
// sets feed the lists of the "Winamp bitmaps" page; the page tells the window when one
// changes, and when "Save settings" is pressed, since the lists' texts are saved too.
// The folders are read at start-up; the controls are built when the page is first shown.
class SettingsPage : public LazyPage {
    Q_OBJECT

  public:
    // The page's controls, under the names the layout gives them.
    struct Controls {
        QLabel* txtWorkingdir = nullptr;
        QLineEdit* EditWorkingdir = nullptr;
        QPushButton* btnWorkingDir = nullptr;
        QLabel* txtWinampDir = nullptr;
        QLineEdit* EditWinampDir = nullptr;
        QPushButton* btnWinampDir = nullptr;
        QLabel* txtTemplateDir = nullptr;
        QLineEdit* EditTemplateDir = nullptr;
        QPushButton* btnTemplateDir = nullptr;
        QLabel* txtMaskDir = nullptr;
        QLineEdit* EditMaskDir = nullptr;
        QPushButton* Button1 = nullptr;
        QLabel* Label1 = nullptr;
        QList<QLabel*> aboutLines;  // the lines below Label1
        QPushButton* btnSaveSettings = nullptr;
    };

    // The four folders, in the order of their rows.
    enum class Folder { Working, Winamp, Templates, Masks };

    explicit SettingsPage(PageEnvironment& environment, QWidget* parent = nullptr);

    const Controls& controls();

    // A folder as its edit shows it, and a new text for it (its edit's change event runs
    // when the text is another).
    QString folder(Folder which) const;
    void setFolder(Folder which, const QString& text);
    QString workingFolder() const { return folder(Folder::Working); }
    QString setsFolder(SetList list) const;

    // The four folders from the settings, each into its edit (an empty value of a folder of
    // sets reads as the shipped sets' folder), in the order the settings are read. A value
    // of the wrong kind stops the reading with its error; the edits before it keep theirs.
    void readFolders(const plimor::SettingsStore& store);
    // The four folders as the settings store them.
    void storeFolders(plimor::StoredSettings& values) const;

    // The ".." buttons: the folder dialog opens on the edit's text, and a chosen folder
    // becomes its text.
    void btnWorkingDirClick(QObject* Sender);
    void btnWinampDirClick(QObject* Sender);
    void btnTemplateDirClick(QObject* Sender);
    void Button1Click(QObject* Sender);

  signals:
    // The text of a folder of sets changed, by the user or by code: its list is rescanned.
    void setsFolderChanged(SetList list);
    // "Save settings" was pressed.
    void saveSettingsClicked();

  protected:
    void build() override;

  private:
    void wire();
    void chooseFolderFor(Folder which);
    void folderChanged(Folder which);

    PageEnvironment& env_;
    Controls ui_;
    // The folders' texts until the page is built; then the edits hold them.
    std::array<QString, 4> folders_;
};
