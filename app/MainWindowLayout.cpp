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
#include "viscolor/Slots.h"

namespace {

// The window's client area at 96 dots per inch.
constexpr int kClientWidth = 536;
constexpr int kClientHeight = 423;

using layout::kFontPixels;
using layout::kLargeFontPixels;
using layout::makeButton;
using layout::makeGroupBox;
using layout::makeLabel;
using layout::windowFont;

// An editable drop-down list: unsorted, empty, showing "default". Typed text is never
// added as an entry and never completed, so the list's text is exactly what was typed.
QComboBox* makeList(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->setDuplicatesEnabled(true);
    list->setGeometry(left, top, width, height);
    list->setEditText(QStringLiteral("default"));
    return list;
}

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
    addPage(TabMain, "TabMain", QStringLiteral("Main image"));
    addPage(TabWinamp, "TabWinamp", QStringLiteral("Winamp bitmaps"));
    addPage(TabMask, "TabMask", QStringLiteral("Masks"));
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
    buildMainPage();
    buildWinampPage();
    buildMaskPage();

    // "Exit" lies above the page control, in the lower right corner of every page.
    btnExit = makeButton(this, "btnExit", QStringLiteral("Exit"), 442, 385, 75, 25);
    btnExit->raise();

    pmnSave = new QMenu(this);
    pmnSave->setObjectName(QStringLiteral("pmnSave"));
    mnuSave = pmnSave->addAction(QStringLiteral("Save as"));
    mnuSave->setObjectName(QStringLiteral("mnuSave"));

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

void TfrmMain::buildMainPage() {
    QWidget* page = TabMain;
    boxMain = makeGroupBox(page, "boxMain", QStringLiteral("Main bitmap"), 11, 38, 295, 145);
    boxButtons =
        makeGroupBox(page, "boxButtons", QStringLiteral("Extracted Buttons"), 11, 193, 295, 145);
    imgMain = makeImage(document_.images().imgMain, boxMain, 10, 17);
    imgTitle = makeImage(document_.images().imgTitle, boxButtons, 11, 20);
    imgMenu = makeImage(document_.images().imgMenu, boxButtons, 20, 42);
    imgMono = makeImage(document_.images().imgMono, boxButtons, 221, 61);
    imgSter = makeImage(document_.images().imgSter, boxButtons, 249, 61);
    imgVolume = makeImage(document_.images().imgVolume, boxButtons, 117, 77);
    imgEQ = makeImage(document_.images().imgEQ, boxButtons, 229, 78);
    imgPosbar = makeImage(document_.images().imgPosbar, boxButtons, 15, 94);
    imgButtons = makeImage(document_.images().imgButtons, boxButtons, 26, 108);
    imgEject = makeImage(document_.images().imgEject, boxButtons, 146, 109);
    imgShuffle = makeImage(document_.images().imgShuffle, boxButtons, 174, 109);
    imgReplay = makeImage(document_.images().imgReplay, boxButtons, 220, 109);
}

void TfrmMain::buildWinampPage() {
    QWidget* page = TabWinamp;
    GroupBox2 = makeGroupBox(page, "GroupBox2", QStringLiteral("Templates"), 11, 8, 177, 49);
    cmbTemplates = makeList(GroupBox2, "cmbTemplates", 11, 16, 154, 21);
    GroupBox1 = makeGroupBox(page, "GroupBox1", QStringLiteral("Masks"), 195, 8, 177, 49);
    cmbMasks = makeList(GroupBox1, "cmbMasks", 11, 16, 154, 21);

    boxTitleBMP =
        makeGroupBox(page, "boxTitleBMP", QStringLiteral("Titlebar.bmp"), 9, 63, 364, 114);
    titlebar = makeImage(document_.images().titlebar, boxTitleBMP, 9, 17);
    boxPosbarBMP =
        makeGroupBox(page, "boxPosbarBMP", QStringLiteral("Posbar.bmp"), 9, 179, 364, 38);
    Posbar = makeImage(document_.images().Posbar, boxPosbarBMP, 8, 17);
    boxShufRepBMP =
        makeGroupBox(page, "boxShufRepBMP", QStringLiteral("Shufrep.bmp"), 8, 227, 114, 116);
    shufrep = makeImage(document_.images().shufrep, boxShufRepBMP, 11, 19);
    boxButtonsBMP =
        makeGroupBox(page, "boxButtonsBMP", QStringLiteral("Cbuttons.bmp"), 129, 227, 156, 116);
    CButtons = makeImage(document_.images().CButtons, boxButtonsBMP, 11, 19);
    boxMonostereoBMP =
        makeGroupBox(page, "boxMonostereoBMP", QStringLiteral("Monoster.bmp"), 291, 227, 83, 116);
    monoster = makeImage(document_.images().monoster, boxMonostereoBMP, 11, 19);

    boxVolumeBMP =
        makeGroupBox(page, "boxVolumeBMP", QStringLiteral("Volume.bmp"), 379, 7, 110, 336);
    ScrollBox1 = new QScrollArea(boxVolumeBMP);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setGeometry(9, 19, 91, 308);
    ScrollBox1->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ScrollBox1Content"));
    content->setAutoFillBackground(false);
    volume = makeImage(document_.images().volume, content, 3, 0);
    content->resize(volume->x() + volume->width(), volume->y() + volume->height());
    ScrollBox1->setWidget(content);

    btnSave = makeButton(page, "btnSave", QStringLiteral("Save all"), 353, 361, 75, 25);
    // The complete skin's commands on the same row, to the left of "Save all", each wide
    // enough for its text.
    btnSaveComplete =
        makeButton(page, "btnSaveComplete", QStringLiteral("Save complete skin"), 0, 361, 75, 25);
    btnSaveComplete->resize(std::max(75, btnSaveComplete->sizeHint().width()), 25);
    btnSaveComplete->move(btnSave->x() - 6 - btnSaveComplete->width(), 361);
    btnSaveArchive =
        makeButton(page, "btnSaveArchive", QStringLiteral("Save skin..."), 0, 361, 75, 25);
    btnSaveArchive->resize(std::max(75, btnSaveArchive->sizeHint().width()), 25);
    btnSaveArchive->move(btnSaveComplete->x() - 6 - btnSaveArchive->width(), 361);
}

void TfrmMain::buildMaskPage() {
    QWidget* page = TabMask;
    boxMaskshufrep =
        makeGroupBox(page, "boxMaskshufrep", QStringLiteral("Mask for Shufrep"), 12, 45, 113, 111);
    imgMaskShufRep = makeImage(document_.images().imgMaskShufRep, boxMaskshufrep, 8, 15);
    boxMaskTitleBar = makeGroupBox(page, "boxMaskTitleBar", QStringLiteral("Mask for TitleBar"),
                                   132, 45, 365, 111);
    imgMaskTitleBar = makeImage(document_.images().imgMaskTitleBar, boxMaskTitleBar, 9, 15);
    boxMaskMonoster = makeGroupBox(page, "boxMaskMonoster", QStringLiteral("Mask for Monoster"), 12,
                                   162, 111, 55);
    imgMaskMonoSter = makeImage(document_.images().imgMaskMonoSter, boxMaskMonoster, 8, 19);
    boxMaskCButtons = makeGroupBox(page, "boxMaskCButtons", QStringLiteral("Mask for CButtons"),
                                   133, 162, 157, 66);
    imgMaskcbuttons = makeImage(document_.images().imgMaskcbuttons, boxMaskCButtons, 11, 17);
    for (TImage* mask : {imgMaskShufRep, imgMaskTitleBar, imgMaskMonoSter, imgMaskcbuttons}) {
        mask->setKeyTransparent(true);
    }
}
