// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/Desktop.h"

#include <QGuiApplication>

#ifndef PLIMOR_APP_ID
#error "PLIMOR_APP_ID names the desktop entry"
#endif

QString desktopFileId() {
    return QStringLiteral(PLIMOR_APP_ID);
}

QIcon programIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(size).arg(desktopFileId()),
                     QSize(size, size));
    }
    return icon;
}

void setUpDesktopIdentity() {
    QGuiApplication::setDesktopFileName(desktopFileId());
    QGuiApplication::setWindowIcon(programIcon());
}
