// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// "Save skin", the one command that saves the whole skin, with "Save skin as..." and "Save
// skin to folder...", and the question before unsaved changes would be lost.
#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QToolButton>
#include <optional>

#include "app/Dialogs.h"
#include "app/MainWindow.h"
#include "app/UndoHistory.h"

namespace {

// The filter of "Save skin as..." and the extension a name typed without one gets.
constexpr const char* kSkinArchiveFilter = "Winamp skin|*.wsz";
constexpr const char* kSkinArchiveSuffix = "wsz";

}  // namespace

void TfrmMain::buildSaveSkin() {
    const auto command = [this](const char* name, const QString& text,
                                const QList<QKeySequence>& keys,
                                void (TfrmMain::*handler)(QObject*)) {
        auto* action = new QAction(text, this);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
        ui_.mnuSaveSkin->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, action, handler] { run([&] { (this->*handler)(action); }); });
        return action;
    };
    ui_.actSaveSkin = command("actSaveSkin", tr("Save skin"), {QKeySequence(Qt::CTRL | Qt::Key_S)},
                              &TfrmMain::btnSaveSkinClick);
    ui_.actSaveSkinAs =
        command("actSaveSkinAs", tr("Save skin as..."),
                {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, &TfrmMain::actSaveSkinAsClick);
    ui_.actSaveSkinFolder = command("actSaveSkinFolder", tr("Save skin to folder..."), {},
                                    &TfrmMain::actSaveSkinFolderClick);
    // The button says "Save skin" and runs it; its arrow opens the menu.
    ui_.btnSaveSkin->setDefaultAction(ui_.actSaveSkin);
    ui_.btnSaveSkin->setMenu(ui_.mnuSaveSkin);
}

void TfrmMain::btnSaveSkinClick(QObject* Sender) {
    if (!saveTarget_.known(document_)) {
        actSaveSkinAsClick(Sender);
        return;
    }
    // Written off the window's thread: the pages wait meanwhile, so the skin stays as it is.
    if (runLongWork(tr("Saving the skin"), [this](const plimor::WorkMonitor& monitor) {
            saveTarget_.save(document_, monitor);
        })) {
        markSkinSaved();
    }
}

void TfrmMain::actSaveSkinAsClick(QObject*) {
    // Where the skin was last saved as an archive, else the working folder.
    QString folder = env_.workingFolder();
    QString name;
    if (saveTarget_.kind(document_) == plimor::SkinSaveTarget::Kind::Archive) {
        const QFileInfo last(qtPath(saveTarget_.path()));
        folder = last.absolutePath();
        name = last.fileName();
    }
    const std::optional<QString> chosen =
        dialogs_.saveFileAskingToReplace(this, QString::fromLatin1(kSkinArchiveFilter), folder,
                                         name, QString::fromLatin1(kSkinArchiveSuffix));
    if (!chosen) {
        return;
    }
    // Every file is made before anything is written; the archive replaces the file of that
    // name only once it is whole.
    const std::string path = localPath(*chosen);
    if (runLongWork(tr("Writing %1").arg(QFileInfo(*chosen).fileName()),
                    [this, &path](const plimor::WorkMonitor& monitor) {
                        saveTarget_.saveArchive(document_, path, monitor);
                    })) {
        markSkinSaved();
    }
}

void TfrmMain::actSaveSkinFolderClick(QObject*) {
    const std::optional<QString> folder = dialogs_.chooseFolder(
        this, QString::fromLatin1(BrowseDirectoryDlg1Caption), env_.workingFolder());
    if (!folder) {
        return;
    }
    saveTarget_.saveFolder(document_, localPath(*folder));
    markSkinSaved();
}

void TfrmMain::markSkinSaved() {
    undo_->markSaved();
}

bool TfrmMain::skinModified() const {
    return undo_->modified();
}

bool TfrmMain::maySkinBeReplaced() {
    if (!skinModified()) {
        return true;
    }
    switch (dialogs_.askToSaveChanges(this, applicationTitle(),
                                      tr("The skin has changes that are not saved. Save them?"))) {
        case Dialogs::UnsavedChanges::Save:
            btnSaveSkinClick(this);
            return !skinModified();  // not when the save dialog was cancelled
        case Dialogs::UnsavedChanges::Discard:
            return true;
        case Dialogs::UnsavedChanges::Cancel:
            break;
    }
    return false;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    bool close = false;
    run([&] { close = maySkinBeReplaced(); });
    if (close) {
        event->accept();
    } else {
        event->ignore();
    }
}
