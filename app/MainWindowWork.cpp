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
            // Undo, redo and saving wait too: the skin is as it was until the work ends.
            window.ui_.actUndo->setEnabled(false);
            window.ui_.actRedo->setEnabled(false);
            window.ui_.actSaveSkin->setEnabled(false);
            window.ui_.actSaveSkinAs->setEnabled(false);
            window.ui_.actSaveSkinFolder->setEnabled(false);
            window.actOpenSkin->setEnabled(false);
            window.setAcceptDrops(false);
        }
        ~Waiting() {
            for (QWidget* page : pages) {
                page->setEnabled(true);
            }
            --window.working_;
            if (window.working_ == 0) {
                window.ui_.actSaveSkin->setEnabled(true);
                window.ui_.actSaveSkinAs->setEnabled(true);
                window.ui_.actSaveSkinFolder->setEnabled(true);
                window.actOpenSkin->setEnabled(true);
                window.showHistory();
            }
            window.setAcceptDrops(acceptedDrops);
        }
        Waiting(const Waiting&) = delete;
        Waiting& operator=(const Waiting&) = delete;
    } waiting(*this);
    return runInBackground(dialogs_, this, label, work);
}
