// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Undo and redo in the main window: the history of the skin's changes (UndoHistory), which
// sees the window only through what it captures and restores, and the two commands with
// their keys.
#include <QAction>
#include <QKeySequence>
#include <QUndoStack>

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
    // Anywhere in the window; an edit with the focus takes back its own typing first.
    actUndo = new QAction(tr("Undo"), this);
    actUndo->setObjectName(QStringLiteral("actUndo"));
    actUndo->setShortcuts(QKeySequence::Undo);
    actRedo = new QAction(tr("Redo"), this);
    actRedo->setObjectName(QStringLiteral("actRedo"));
    actRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {actUndo, actRedo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        addAction(action);
    }
    connect(undo_->stack(), &QUndoStack::canUndoChanged, actUndo, &QAction::setEnabled);
    connect(undo_->stack(), &QUndoStack::canRedoChanged, actRedo, &QAction::setEnabled);
    connect(actUndo, &QAction::triggered, this, [this] { run([this] { UndoClick(actUndo); }); });
    connect(actRedo, &QAction::triggered, this, [this] { run([this] { RedoClick(actRedo); }); });
}

QUndoStack* TfrmMain::undoStack() const noexcept {
    return undo_->stack();
}

void TfrmMain::recordChange(const QString& text, const std::function<void()>& change,
                            int paletteSlot) {
    undo_->record(text, change, paletteSlot);
}

void TfrmMain::UndoClick(QObject*) {
    undo_->undo();
}

void TfrmMain::RedoClick(QObject*) {
    undo_->redo();
}
