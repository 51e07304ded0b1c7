// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The main window's event wiring: every binding of a control's event to its handler goes
// through the dispatcher (TfrmMain::run).
#include <QAbstractSlider>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "app/MainWindow.h"
#include "app/SettingsPage.h"
#include "viscolor/Slots.h"

namespace {

// The window's handler of a slot's change, by the handler the slot's table row names.
void (TfrmMain::*changeHandler(plimor::SlotHandler handler))(QObject*) {
    switch (handler) {
        case plimor::SlotHandler::FullRedraw:
            return &TfrmMain::clr1ColorChange;
        case plimor::SlotHandler::Grid:
            return &TfrmMain::clr2ColorChange;
        case plimor::SlotHandler::Text:
            return &TfrmMain::ClrTextChange;
        case plimor::SlotHandler::Numbers:
            return &TfrmMain::clrNumbersChange;
        case plimor::SlotHandler::Play:
            return &TfrmMain::ClrPlayChange;
    }
    return &TfrmMain::clr1ColorChange;
}

}  // namespace

void TfrmMain::wireEvents() {
    connect(btnExit, &QPushButton::clicked, this,
            [this] { run([this] { btnExitClick(btnExit); }); });

    // Page "VisColor".
    connect(imgVisColorMain, &TImage::clicked, this,
            [this] { run([this] { imgVisColorMainClick(imgVisColorMain); }); });
    connect(imgVisColorMain, &TImage::mouseMoved, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y) {
                run([&] { imgVisColorMainMouseMove(imgVisColorMain, buttons, modifiers, x, y); });
            });
    for (QRadioButton* TfrmMainVisColorPage::*member : kSlotRadios) {
        QRadioButton* radio = this->*member;
        // A radio button's click runs whenever it becomes checked, by the user or by code.
        connect(radio, &QRadioButton::toggled, this, [this, radio](bool checked) {
            if (checked) {
                run([&] { RadioButtonClick(radio); });
            }
        });
    }
    // The track bar's change follows every scroll action of the user, once the new
    // position has been taken over; setting the position from code runs nothing.
    connect(
        TrbVisualisation, &QAbstractSlider::actionTriggered, this,
        [this](int) { run([this] { clr1ColorChange(TrbVisualisation); }); }, Qt::QueuedConnection);

    const auto mouseMove = [this](TColorBox* sender, Qt::MouseButtons buttons,
                                  Qt::KeyboardModifiers modifiers, int x, int y) {
        run([&] { clrMouseMove(sender, buttons, modifiers, x, y); });
    };
    const auto dragDrop = [this](TColorBox* sender, QObject* source, int x, int y) {
        run([&] { clrDragDrop(sender, source, x, y); });
    };
    clrCurrent->setOnMouseMove(mouseMove);
    clrCurrent->setOnDragDrop(dragDrop);
    // A colour change runs inside the assignment that caused it; while the boxes are only
    // shown the document's colours, nothing runs.
    const auto change = [this](void (TfrmMain::*handler)(QObject*)) {
        return [this, handler](TColorBox* sender) {
            if (!syncingSlots_) {
                run([&] { (this->*handler)(sender); });
            }
        };
    };
    // Each slot's box runs the change handler of its slot.
    for (const plimor::ColorSlot& slot : plimor::kColorSlots) {
        TColorBox* box = slotBox(slot.tag);
        box->setOnColorChange(change(changeHandler(slot.handler)));
        box->setOnDblClick([this](TColorBox* sender) { run([&] { ColorDblClick(sender); }); });
        box->setOnMouseMove(mouseMove);
        box->setOnDragOver([this](TColorBox* sender, QObject* source, int x, int y) {
            bool accept = false;
            run([&] { clrDragOver(sender, source, x, y, accept); });
            return accept;
        });
        box->setOnDragDrop(dragDrop);
    }
    for (TColorBox* box : {ColorBox1, ColorBox2}) {
        box->setOnDblClick([this](TColorBox* sender) { run([&] { ColorDblClick(sender); }); });
        box->setOnColorChange(change(&TfrmMain::clr2ColorChange));
    }

    connect(btnLoad, &QPushButton::clicked, this, [this] {
        run([this] { recordChange(tr("Load main"), [this] { btnLoadClick(btnLoad); }); });
    });
    connect(btnLoadViscolor, &QPushButton::clicked, this, [this] {
        run([this] {
            recordChange(tr("Load color"), [this] { btnLoadViscolorClick(btnLoadViscolor); });
        });
    });
    connect(btnSaveVisual, &QPushButton::clicked, this,
            [this] { run([this] { btnSaveVisualClick(btnSaveVisual); }); });

    // Page "Settings": its folders of sets feed the lists of "Winamp bitmaps", and "Save
    // settings" saves the lists' texts with the folders.
    connect(TabSettings, &SettingsPage::setsFolderChanged, this, [this](SetList list) {
        run([this, list] {
            if (list == SetList::Templates) {
                EditTemplateDirChange(TabSettings);
            } else {
                EditMaskDirChange(TabSettings);
            }
        });
    });
    connect(TabSettings, &SettingsPage::saveSettingsClicked, this,
            [this] { run([this] { btnSaveSettingsClick(TabSettings); }); });

    wireColorTools();
}
