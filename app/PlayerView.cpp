// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/PlayerView.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include "app/PlayerPage.h"

// The view has no parent here; the page's scroll area takes it over. It is marked opaque because
// redraw() makes it exactly as large as the picture, so painting covers every pixel and Qt need
// not clear the background first.
PlayerView::PlayerView(PlayerPage& page) : QWidget(nullptr), page_(page) {
    setObjectName(QStringLiteral("PlayerView"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PlayerView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, page_.shownImage());
}

void PlayerView::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        page_.mousePressed(event->position().toPoint());
    }
}

void PlayerView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        page_.mouseDoubleClicked(event->position().toPoint());
    }
}

void PlayerView::mouseMoveEvent(QMouseEvent* event) {
    // No button is tested: the page ignores moves unless a press left something to drag.
    page_.mouseMoved(event->position().toPoint());
}

void PlayerView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        page_.mouseReleased(event->position().toPoint());
    }
}
