// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The finishing option on the page "VisColor", above the picture: whether the skin's files
// are the finished skin (a display panel, legible symbols, slider tracks, calm inactive
// title bars), which "Load main" turns on for a fitted picture and off for a 275 x 116
// bitmap.
#include <QCheckBox>
#include <QSignalBlocker>

#include "app/Layout.h"
#include "app/VisColorPage.h"

void VisColorPage::buildFinish() {
    auto* finish = new QCheckBox(QStringLiteral("Finish the skin"), this);
    finish->setObjectName(QStringLiteral("chkFinish"));
    finish->setFont(layout::windowFont(layout::kFontPixels));
    finish->setToolTip(
        QStringLiteral("Give the skin a display panel, legible symbols, slider tracks and calm "
                       "inactive title bars made from the picture. On for a picture that was "
                       "fitted, off for a 275 x 116 bitmap taken as drawn."));
    // In the row above the picture, as wide as the picture.
    const QWidget* picture = ui_.imgVisColorMain;
    finish->setGeometry(picture->x(), 0, 275, picture->y());
    finish->setChecked(env_.document().finishing());
    ui_.chkFinish = finish;
    // Only the user's click is a change; showing the document's state is none.
    connect(finish, &QCheckBox::clicked, this, [this] {
        env_.run([this] {
            env_.recordChange(tr("Finish the skin"), [this] { chkFinishClick(ui_.chkFinish); });
        });
    });
}

void VisColorPage::chkFinishClick(QObject*) {
    env_.document().setFinishing(ui_.chkFinish->isChecked());
}
