// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Undo and redo in the main window: the history of the skin's changes (UndoHistory), which
// sees the window only through what it captures and restores, the two commands with their
// keys, and the "Edit" menu that names the steps they take.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QToolButton>

#include "app/MainWindow.h"
#include "app/SheetsPage.h"
#include "app/UndoHistory.h"

void TfrmMain::buildUndo() {
    undo_ = new UndoHistory(
        document_,
        [this] {
            return UndoHistory::WindowState{ui_.TabWinamp->setText(SetList::Templates),
                                            ui_.TabWinamp->setText(SetList::Masks)};
        },
        [this](const UndoHistory::WindowState& state) {
            ui_.TabWinamp->showSetText(SetList::Templates, state.templateText);
            ui_.TabWinamp->showSetText(SetList::Masks, state.maskText);
            refreshImages();
        },
        this);
    // Anywhere in the window, also while a set list has the focus (its text field leaves
    // the keys to the window); the other edits take back their own typing first.
    ui_.actUndo = new QAction(tr("Undo"), this);
    ui_.actUndo->setObjectName(QStringLiteral("actUndo"));
    ui_.actUndo->setShortcuts(QKeySequence::Undo);
    ui_.actRedo = new QAction(tr("Redo"), this);
    ui_.actRedo->setObjectName(QStringLiteral("actRedo"));
    ui_.actRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {ui_.actUndo, ui_.actRedo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        addAction(action);
        ui_.mnuEdit->addAction(action);
    }
    connect(undo_, &UndoHistory::changed, this, &TfrmMain::showHistory);
    connect(ui_.actUndo, &QAction::triggered, this,
            [this] { run([this] { UndoClick(ui_.actUndo); }); });
    connect(ui_.actRedo, &QAction::triggered, this,
            [this] { run([this] { RedoClick(ui_.actRedo); }); });
}

void TfrmMain::showHistory() {
    const QString undoText = undo_->undoText();
    const QString redoText = undo_->redoText();
    ui_.actUndo->setText(undoText.isEmpty() ? tr("Undo") : tr("Undo %1").arg(undoText));
    ui_.actRedo->setText(redoText.isEmpty() ? tr("Redo") : tr("Redo %1").arg(redoText));
    ui_.actUndo->setEnabled(working_ == 0 && undo_->canUndo());
    ui_.actRedo->setEnabled(working_ == 0 && undo_->canRedo());
    setWindowModified(undo_->modified());
}

void TfrmMain::recordChange(const QString& text, const std::function<void()>& change,
                            int paletteSlot) {
    struct Recording {
        TfrmMain& window;
        explicit Recording(TfrmMain& w) : window(w) { ++window.recording_; }
        ~Recording() { --window.recording_; }
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;
    };
    try {
        const Recording recording(*this);
        undo_->record(text, change, paletteSlot);
    } catch (...) {
        if (recording_ == 0) {
            loadedWhileRecording_ = false;  // the change failed: nothing was loaded
        }
        throw;
    }
    if (recording_ == 0 && loadedWhileRecording_) {
        loadedWhileRecording_ = false;
        markSkinSaved();
    }
}

void TfrmMain::skinLoaded() {
    if (recording_ > 0) {
        loadedWhileRecording_ = true;
    } else {
        markSkinSaved();
    }
}

void TfrmMain::UndoClick(QObject*) {
    undo_->undo();
}

void TfrmMain::RedoClick(QObject*) {
    undo_->redo();
}
