// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/Layout.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

namespace layout {

// Makes the window's font and its basic controls. The font is sized in pixels, so its size setting
// does not depend on the screen's dots per inch, in line with the pixel geometry of the controls.
// Each control is created as a child of the given parent, which owns it, then named and placed.
QFont windowFont(int pixels) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  int width, int height) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(left, top, width, height);
    const QSize hint = label->sizeHint();
    // The text is measured with the font in effect now, so a later font change does not resize the
    // label. With height 13, a 40 x 17 hint gives 40 x 17 and a 40 x 11 hint gives 40 x 13.
    label->resize(hint.width(), std::max(height, hint.height()));
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, int left, int top,
                        int width, int height) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, top, width, height);
    // Inside a dialog, a button with auto-default on could be pressed by Enter.
    button->setAutoDefault(false);
    return button;
}

QGroupBox* makeGroupBox(QWidget* parent, const char* name, const QString& title, int left, int top,
                        int width, int height) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(left, top, width, height);
    return box;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(left, top, width, height);
    return edit;
}

}  // namespace layout
