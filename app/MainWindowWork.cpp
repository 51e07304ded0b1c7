// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Long work in the main window: run off the window's thread while the window paints,
// switches pages and offers Cancel; the pages' controls, undo and dropping wait for it, so
// that nothing changes the skin under the work or starts a second one.
#include <QAction>
#include <QTabWidget>
#include <QUndoStack>
#include <vector>

#include "app/BackgroundWork.h"
#include "app/MainWindow.h"

bool TfrmMain::runLongWork(const QString& label,
                           const std::function<void(const plimor::WorkMonitor&)>& work) {
    struct Waiting {
        TfrmMain& window;
        std::vector<QWidget*> pages;
        bool acceptedDrops = window.acceptDrops();

        explicit Waiting(TfrmMain& w) : window(w) {
            ++window.working_;
            for (int i = 0; i < window.ui_.PageControl1->count(); ++i) {
                QWidget* page = window.ui_.PageControl1->widget(i);
                if (page->isEnabled()) {
                    page->setEnabled(false);
                    pages.push_back(page);
                }
            }
            window.actUndo->setEnabled(false);
            window.actRedo->setEnabled(false);
            window.setAcceptDrops(false);
        }
        ~Waiting() {
            for (QWidget* page : pages) {
                page->setEnabled(true);
            }
            --window.working_;
            if (window.working_ == 0) {
                window.actUndo->setEnabled(window.undoStack()->canUndo());
                window.actRedo->setEnabled(window.undoStack()->canRedo());
            }
            window.setAcceptDrops(acceptedDrops);
        }
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;
    } waiting(*this);
    return runInBackground(dialogs_, this, label, work);
}
