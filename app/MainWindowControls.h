// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QList>
#include <array>

#include "app/ImageView.h"
#include "controls/ColorBox.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class QTabWidget;
class QWidget;
class PlayerPage;
class SheetsPage;
class SettingsPage;

// The controls of the main window, one struct per page, under the names the layout gives
// them. The window holds them privately (TfrmMainControls); each is made once while the
// layout is built and lives as long as the window.

// Directly on the window, the pages, and the non-visual components.
struct TfrmMainFrameControls {
    QTabWidget* PageControl1 = nullptr;
    QPushButton* btnExit = nullptr;
    TColorBox* ColorBox1 = nullptr;
    TColorBox* ColorBox2 = nullptr;

    QWidget* tabVisColor = nullptr;
    QWidget* TabMain = nullptr;
    SheetsPage* TabWinamp = nullptr;
    QWidget* TabMask = nullptr;
    SettingsPage* TabSettings = nullptr;
    PlayerPage* tabPlayer = nullptr;  // the player drawn from the images, after the others
};

// Page "VisColor".
struct TfrmMainVisColorPage {
    QLabel* LabelRGB = nullptr;
    QRadioButton* rabVisBack = nullptr;
    QRadioButton* RabVisFore = nullptr;
    QRadioButton* radTextBack = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* rabVisTop = nullptr;
    QRadioButton* RabVisBottom = nullptr;
    QSlider* TrbVisualisation = nullptr;
    TColorBox* clrCurrent = nullptr;
    TColorBox* clr1 = nullptr;
    TColorBox* clr2 = nullptr;
    TColorBox* Clr3 = nullptr;
    TColorBox* Clr4 = nullptr;
    TColorBox* clr5 = nullptr;
    TColorBox* clr6 = nullptr;
    TColorBox* Clr7 = nullptr;
    TColorBox* Clr8 = nullptr;
    TColorBox* clr9 = nullptr;
    TColorBox* clr10 = nullptr;
    TImage* imgVisColorMain = nullptr;
    TImage* imgVisColorExample = nullptr;
    TImage* imgText = nullptr;
    TImage* imgNumbers = nullptr;
    TImage* imgPlay = nullptr;
    QPushButton* btnLoad = nullptr;
    QPushButton* btnLoadViscolor = nullptr;
    QPushButton* btnSaveVisual = nullptr;
    QPushButton* btnSuggestColors = nullptr;  // in the free space of the button row
    // The warning marks beside the text, numbers and play pairs (in the order of the
    // glyph sheets): shown while the pair's contrast is too low to read.
    std::array<QLabel*, 3> contrastMarks{};
};

// Every control of the window.
struct TfrmMainControls : TfrmMainFrameControls, TfrmMainVisColorPage {};

// The colour slots' boxes and the radio buttons that select them, in slot order: slot
// i + 1 at index i, as in plimor::kColorSlots (viscolor/Slots.h).
inline constexpr std::array<TColorBox * TfrmMainVisColorPage::*, 10> kSlotBoxes{
    &TfrmMainVisColorPage::clr1, &TfrmMainVisColorPage::clr2, &TfrmMainVisColorPage::Clr3,
    &TfrmMainVisColorPage::Clr4, &TfrmMainVisColorPage::clr5, &TfrmMainVisColorPage::clr6,
    &TfrmMainVisColorPage::Clr7, &TfrmMainVisColorPage::Clr8, &TfrmMainVisColorPage::clr9,
    &TfrmMainVisColorPage::clr10};
inline constexpr std::array<QRadioButton * TfrmMainVisColorPage::*, 10> kSlotRadios{
    &TfrmMainVisColorPage::rabVisBack,   &TfrmMainVisColorPage::RabVisFore,
    &TfrmMainVisColorPage::radTextBack,  &TfrmMainVisColorPage::RadioButton1,
    &TfrmMainVisColorPage::RadioButton2, &TfrmMainVisColorPage::RadioButton3,
    &TfrmMainVisColorPage::RadioButton4, &TfrmMainVisColorPage::RadioButton5,
    &TfrmMainVisColorPage::rabVisTop,    &TfrmMainVisColorPage::RabVisBottom};
