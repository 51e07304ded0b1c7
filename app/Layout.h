// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QFont>
#include <QString>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// What the pages build the window's layout with: controls at their places in pixels at 96
// dots per inch, relative to their parent, each under the name the layout gives it.
namespace layout {

// Text sizes: 11 pixels for every control, 13 for the colour label and the radio buttons.
inline constexpr int kFontPixels = 11;
inline constexpr int kLargeFontPixels = 13;

QFont windowFont(int pixels);

// A label takes the size of its text; the height given is kept when the text needs less.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  int width, int height);
QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, int left, int top,
                        int width, int height);
QGroupBox* makeGroupBox(QWidget* parent, const char* name, const QString& title, int left, int top,
                        int width, int height);
QLineEdit* makeEdit(QWidget* parent, const char* name, int left, int top, int width, int height);

}  // namespace layout
