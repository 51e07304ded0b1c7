// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The main window's layout: every control of every page, with its text, position and
// size at 96 dots per inch. Building the layout runs no handler.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QTabWidget>

#include "app/FontWarmup.h"
#include "app/Layout.h"
#include "app/MainWindow.h"
#include "app/PlayerPage.h"
#include "app/SettingsPage.h"
#include "app/SheetsPage.h"
#include "viscolor/Slots.h"

namespace {

// The window's client area at 96 dots per inch.
constexpr int kClientWidth = 536;
constexpr int kClientHeight = 423;

using layout::kFontPixels;
using layout::kLargeFontPixels;
using layout::makeButton;
using layout::makeLabel;
using layout::windowFont;

QRadioButton* makeRadio(QWidget* parent, const plimor::ColorSlot& slot, int top, int width) {
    auto* radio = new QRadioButton(QString::fromLatin1(slot.caption), parent);
    radio->setObjectName(QString::fromLatin1(slot.radioName));
    radio->setProperty("Tag", slot.tag);
    radio->setFont(windowFont(kLargeFontPixels));
    // Wide enough for the whole caption with the fonts at hand, but never reaching the
    // colour box of its row at 200.
    radio->setGeometry(8, top, std::max(width, std::min(radio->sizeHint().width(), 192)), 17);
    return radio;
}

}  // namespace

TImage* TfrmMain::makeImage(plimor::SkinImage& image, QWidget* parent, int left, int top) {
    auto* control = new TImage(image, parent);
    control->move(left, top);
    imageControls_.append(control);
    return control;
}

void TfrmMain::buildWindow() {
    // The controls below measure their texts.
    FontWarmup::finish();

    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Plimor"));
    setFont(windowFont(kFontPixels));
    resize(kClientWidth, kClientHeight);

    // Two colour boxes lie beneath the page control, where nobody sees or reaches them.
    ColorBox1 = makeLayoutColorBox(this, QStringLiteral("ColorBox1"), 488, 162,
                                   plimor::makeColor(0, 0, 128));
    ColorBox2 = makeLayoutColorBox(this, QStringLiteral("ColorBox2"), 488, 146,
                                   plimor::makeColor(0, 0, 128));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, kClientWidth, kClientHeight);

    const auto addPage = [this](QWidget*& page, const char* name, const QString& text) {
        page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        PageControl1->addTab(page, text);
    };
    addPage(tabVisColor, "tabVisColor", QStringLiteral("VisColor"));
    // "Winamp bitmaps" builds the two pages without a tab around it.
    TabWinamp = new SheetsPage(env_);
    TabMain = TabWinamp->mainImagePage();
    TabMask = TabWinamp->maskPage();
    PageControl1->addTab(TabMain, QStringLiteral("Main image"));
    PageControl1->addTab(TabWinamp, QStringLiteral("Winamp bitmaps"));
    PageControl1->addTab(TabMask, QStringLiteral("Masks"));
    TabSettings = new SettingsPage(env_);
    PageControl1->addTab(TabSettings, QStringLiteral("Settings"));
    // The working pages keep their controls and images but have no tab, and the keys that
    // step through the pages (Ctrl+Tab, the arrows on the tabs) pass them by: a disabled
    // tab is skipped. The pages themselves stay enabled.
    for (QWidget* page : {TabMain, TabMask}) {
        const int index = PageControl1->indexOf(page);
        PageControl1->setTabVisible(index, false);
        PageControl1->setTabEnabled(index, false);
        page->setEnabled(true);
    }
    PageControl1->setCurrentWidget(tabVisColor);

    buildVisColorPage();

    // "Exit" lies above the page control, in the lower right corner of every page.
    btnExit = makeButton(this, "btnExit", QStringLiteral("Exit"), 442, 385, 75, 25);
    btnExit->raise();

    // The page "Player" comes after the others: the player drawn from the images, its
    // visualisation in the colour editor's slots, its playlist in the editor's text colours.
    tabPlayer = new PlayerPage(document_.images(), [this] {
        const plimor::ColorEditorCore& editor = document_.editor();
        return PlayerPage::VisColors{
            editor.color(plimor::kSlotBackground), editor.color(plimor::kSlotGrid),
            editor.color(plimor::kSlotTop),        editor.color(plimor::kSlotBottom),
            TrbVisualisation->sliderPosition(),    editor.color(plimor::kSlotTextFore),
            editor.color(plimor::kSlotTextBack)};
    });
    tabPlayer->setObjectName(QStringLiteral("tabPlayer"));
    PageControl1->addTab(tabPlayer, QStringLiteral("Player"));

    buildColorTools();
    buildUndo();
}

void TfrmMain::buildVisColorPage() {
    QWidget* page = tabVisColor;
    LabelRGB = makeLabel(page, "LabelRGB", QStringLiteral("Color (R, G, B)"), 8, 17, 84, 16);
    LabelRGB->setFont(windowFont(kLargeFontPixels));
    LabelRGB->adjustSize();

    const int radioWidths[] = {185, 185, 185, 185, 185, 185, 185, 185, 137, 153};
    for (std::size_t i = 0; i < plimor::kColorSlots.size(); ++i) {
        this->*kSlotRadios[i] =
            makeRadio(page, plimor::kColorSlots[i], 44 + 27 * int(i), radioWidths[i]);
    }

    TrbVisualisation = new QSlider(Qt::Vertical, page);
    TrbVisualisation->setObjectName(QStringLiteral("TrbVisualisation"));
    TrbVisualisation->setRange(0, 16);
    TrbVisualisation->setValue(0);
    TrbVisualisation->setTickInterval(1);
    TrbVisualisation->setTickPosition(QSlider::TicksRight);
    TrbVisualisation->setSingleStep(1);
    TrbVisualisation->setPageStep(1);
    // Position 0 at the top, as the bars are tallest there.
    TrbVisualisation->setInvertedAppearance(true);
    TrbVisualisation->setInvertedControls(true);
    TrbVisualisation->setGeometry(168, 254, 30, 65);

    clrCurrent = makeLayoutColorBox(page, QStringLiteral("clrCurrent"), 200, 17, plimor::kBlack);
    for (std::size_t i = 0; i < plimor::kColorSlots.size(); ++i) {
        const plimor::ColorSlot& slot = plimor::kColorSlots[i];
        this->*kSlotBoxes[i] = makeLayoutColorBox(page, QString::fromLatin1(slot.boxName), 200,
                                                  44 + 27 * int(i), slot.layoutColor);
    }

    imgVisColorMain = makeImage(document_.images().imgVisColorMain, page, 242, 17);
    imgVisColorMain->setMouseTracking(true);
    imgVisColorExample = makeImage(document_.images().imgVisColorExample, page, 242, 140);
    imgText = makeImage(document_.images().imgText, page, 240, 272);
    imgNumbers = makeImage(document_.images().imgNumbers, page, 240, 296);
    imgPlay = makeImage(document_.images().imgPlay, page, 240, 318);
    imgPlay->setAutoSize(true);

    btnLoad = makeButton(page, "btnLoad", QStringLiteral("Load main"), 19, 361, 75, 25);
    btnLoadViscolor =
        makeButton(page, "btnLoadViscolor", QStringLiteral("Load color"), 104, 361, 75, 25);
    btnSaveVisual =
        makeButton(page, "btnSaveVisual", QStringLiteral("Save visual"), 353, 361, 75, 25);
}
