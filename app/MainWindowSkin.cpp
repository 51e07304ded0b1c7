// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The commands of the skin as a whole that work anywhere in the window: "Open skin..."
// (Ctrl+O), which the page "Skin" runs.
#include <QAction>
#include <QKeySequence>

#include "app/MainWindow.h"
#include "app/SkinPage.h"

void TfrmMain::buildSkinCommands() {
    actOpenSkin = new QAction(tr("Open skin..."), this);
    actOpenSkin->setObjectName(QStringLiteral("actOpenSkin"));
    actOpenSkin->setShortcuts(QKeySequence::Open);
    actOpenSkin->setShortcutContext(Qt::WindowShortcut);
    addAction(actOpenSkin);
    connect(actOpenSkin, &QAction::triggered, this, [this] {
        run([this] {
            recordChange(tr("Open skin"), [this] { ui_.tabSkin->btnOpenSkinClick(actOpenSkin); });
        });
    });
}
