// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The least a Qt Widgets program does to show a window: an empty window of the main
// window's size, whose end point is its first activation. Built a second time with one
// line of text in the window (PLIMOR_STARTUP_WITH_TEXT), sized to its text as a layout
// does, which shows what loading the fonts alone costs any window that shows text.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QWidget>

#include "bench/startup/Report.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    EndPointWindow window;
    window.setWindowTitle(QStringLiteral("Plimor"));
    window.resize(536, 423);
#ifdef PLIMOR_STARTUP_WITH_TEXT
    auto* label = new QLabel(QStringLiteral("Plimor"), &window);
    label->move(24, 176);
    label->resize(label->sizeHint());
#endif
    window.show();
    window.activateWindow();
    return app.exec();
}
