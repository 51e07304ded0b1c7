// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The main window's layout: the page control with its pages, "Exit" over every page and
// two colour boxes beneath it, and the wiring of the window's own events and of what the
// pages tell it. Building the layout runs no handler.
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>

#include "app/Desktop.h"
#include "app/FontWarmup.h"
#include "app/Layout.h"
#include "app/MainWindow.h"
#include "app/PlayerPage.h"
#include "app/SettingsPage.h"
#include "app/SheetsPage.h"
#include "app/SkinPage.h"
#include "app/VisColorPage.h"
#include "controls/ColorBox.h"
#include "viscolor/Slots.h"

namespace {

// The window's client area at 96 dots per inch.
constexpr int kClientWidth = 536;
constexpr int kClientHeight = 423;

}  // namespace

void TfrmMain::buildWindow() {
    // The controls below measure their texts.
    FontWarmup::finish();

    setObjectName(QStringLiteral("frmMain"));
    // The mark of unsaved changes goes before the name, so that the title still ends with
    // the application's name and the desktop adds nothing to it.
    setWindowTitle(QStringLiteral("[*]Plimor"));
    setFont(layout::windowFont(layout::kFontPixels));
    resize(kClientWidth, kClientHeight);

    // Two colour boxes lie beneath the page control, where nobody sees or reaches them.
    ui_.ColorBox1 = makeLayoutColorBox(this, QStringLiteral("ColorBox1"), 488, 162, plimor::kNavy);
    ui_.ColorBox2 = makeLayoutColorBox(this, QStringLiteral("ColorBox2"), 488, 146, plimor::kNavy);

    QTabWidget* pages = new QTabWidget(this);
    pages->setObjectName(QStringLiteral("PageControl1"));
    pages->setGeometry(0, 0, kClientWidth, kClientHeight);
    ui_.PageControl1 = pages;

    // The pages are made inside the page control, so that their controls measure their
    // texts in the window's font from the start (a page without a parent would first take
    // the application's font, which the font database would look up only for that).
    ui_.tabVisColor = new VisColorPage(env_, pages);
    // "Winamp bitmaps" builds the two pages without a tab around it.
    ui_.TabWinamp = new SheetsPage(env_, pages);
    ui_.TabMain = ui_.TabWinamp->mainImagePage();
    ui_.TabMask = ui_.TabWinamp->maskPage();
    ui_.TabSettings = new SettingsPage(env_, pages);
    pages->addTab(ui_.tabVisColor, QStringLiteral("VisColor"));
    pages->addTab(ui_.TabMain, QStringLiteral("Main image"));
    pages->addTab(ui_.TabWinamp, QStringLiteral("Winamp bitmaps"));
    pages->addTab(ui_.TabMask, QStringLiteral("Masks"));
    pages->addTab(ui_.TabSettings, QStringLiteral("Settings"));
    // The working pages keep their controls and images but have no tab, and the keys that
    // step through the pages (Ctrl+Tab, the arrows on the tabs) pass them by: a disabled
    // tab is skipped. The pages themselves stay enabled.
    for (QWidget* page : {ui_.TabMain, ui_.TabMask}) {
        const int index = pages->indexOf(page);
        pages->setTabVisible(index, false);
        pages->setTabEnabled(index, false);
        page->setEnabled(true);
    }
    // The page "Player" comes after the others: the player drawn from the images, its
    // visualisation in the colour editor's slots, its playlist in the editor's text colours.
    ui_.tabPlayer = new PlayerPage(env_, pages);
    pages->addTab(ui_.tabPlayer, QStringLiteral("Player"));
    // The page "Skin" last: a skin made elsewhere opened whole, and the skin's report.
    ui_.tabSkin = new SkinPage(env_);
    pages->addTab(ui_.tabSkin, QStringLiteral("Skin"));
    pages->setCurrentWidget(ui_.tabVisColor);

    // Beside the tabs, over every page: "Edit" and "Save skin", each with its menu (the
    // commands are made with undo and with saving).
    auto* corner = new QWidget(pages);
    corner->setObjectName(QStringLiteral("cornerCommands"));
    auto* row = new QHBoxLayout(corner);
    row->setContentsMargins(0, 0, 2, 0);
    row->setSpacing(2);
    ui_.mnuEdit = new QMenu(this);
    ui_.mnuEdit->setObjectName(QStringLiteral("mnuEdit"));
    ui_.btnEdit = new QToolButton(corner);
    ui_.btnEdit->setObjectName(QStringLiteral("btnEdit"));
    ui_.btnEdit->setText(tr("Edit"));
    ui_.btnEdit->setMenu(ui_.mnuEdit);
    ui_.btnEdit->setPopupMode(QToolButton::InstantPopup);
    ui_.mnuSaveSkin = new QMenu(this);
    ui_.mnuSaveSkin->setObjectName(QStringLiteral("mnuSaveSkin"));
    ui_.btnSaveSkin = new QToolButton(corner);
    ui_.btnSaveSkin->setObjectName(QStringLiteral("btnSaveSkin"));
    ui_.btnSaveSkin->setPopupMode(QToolButton::MenuButtonPopup);
    for (QToolButton* button : {ui_.btnEdit, ui_.btnSaveSkin}) {
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::TabFocus);
        row->addWidget(button);
    }
    pages->setCornerWidget(corner, Qt::TopRightCorner);

    // "Exit" lies above the page control, in the lower right corner of every page.
    ui_.btnExit = layout::makeButton(this, "btnExit", QStringLiteral("Exit"), 442, 385, 75, 25);
    ui_.btnExit->raise();

    // The desktop shows the program's icon; the window never gets smaller than its
    // layout, so no control is cut off.
    setWindowIcon(programIcon());
    setMinimumSize(pages->size());
}

void TfrmMain::wireWindow() {
    connect(ui_.btnExit, &QPushButton::clicked, this,
            [this] { run([this] { btnExitClick(ui_.btnExit); }); });
    // The boxes beneath the page control behave as the grid's slot would.
    for (TColorBox* box : {ui_.ColorBox1, ui_.ColorBox2}) {
        ui_.tabVisColor->takeGridBox(box);
    }
    // The folders of sets on "Settings" feed the lists of "Winamp bitmaps", and "Save
    // settings" saves the lists' texts with the folders.
    connect(ui_.TabSettings, &SettingsPage::setsFolderChanged, this, [this](SetList list) {
        run([this, list] {
            if (list == SetList::Templates) {
                EditTemplateDirChange(ui_.TabSettings);
            } else {
                EditMaskDirChange(ui_.TabSettings);
            }
        });
    });
    connect(ui_.TabSettings, &SettingsPage::saveSettingsClicked, this,
            [this] { run([this] { btnSaveSettingsClick(ui_.TabSettings); }); });
}
