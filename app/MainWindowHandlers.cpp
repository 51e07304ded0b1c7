// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The handlers of the pages' controls under the window's names for them: each hands the
// event to the page whose control raises it. The pages run their own controls' events;
// these are the ways in for everything else that names a handler.
#include "app/MainWindow.h"
#include "app/SettingsPage.h"
#include "app/SheetsPage.h"
#include "app/VisColorPage.h"

// ---------------------------------------------------------------------------------------
// "VisColor"

int TfrmMain::tagOf(const QObject* sender) {
    // Needs no window and no page, since both functions are static, so it can be called before the
    // layout is built.
    return VisColorPage::tagOf(sender);
}

// Like the other forwards here, this adds no run() of its own: a failure in the page's handler
// passes straight to the caller. A caller that wants the error box, and the pages shown anew
// afterwards, has to wrap the call in run().
void TfrmMain::RadioButtonClick(QObject* Sender) {
    ui_.tabVisColor->RadioButtonClick(Sender);
}

void TfrmMain::imgVisColorMainMouseMove(QObject* Sender, Qt::MouseButtons Buttons,
                                        Qt::KeyboardModifiers Modifiers, int X, int Y) {
    // X and Y go on unmapped, so the caller must give them in the coordinates the page's handler
    // expects.
    ui_.tabVisColor->imgVisColorMainMouseMove(Sender, Buttons, Modifiers, X, Y);
}

void TfrmMain::imgVisColorMainClick(QObject* Sender) {
    ui_.tabVisColor->imgVisColorMainClick(Sender);
}

void TfrmMain::ColorDblClick(QObject* Sender) {
    ui_.tabVisColor->ColorDblClick(Sender);
}

void TfrmMain::clrMouseMove(QObject* Sender, Qt::MouseButtons Buttons,
                            Qt::KeyboardModifiers Modifiers, int X, int Y) {
    ui_.tabVisColor->clrMouseMove(Sender, Buttons, Modifiers, X, Y);
}

// Accept is a reference all the way down: the page's answer lands in the caller's own variable,
// and a copy taken here would lose it.
void TfrmMain::clrDragOver(QObject* Sender, QObject* Source, int X, int Y, bool& Accept) {
    ui_.tabVisColor->clrDragOver(Sender, Source, X, Y, Accept);
}

void TfrmMain::clrDragDrop(QObject* Sender, QObject* Source, int X, int Y) {
    // Sender and Source have the same type, so the compiler would not notice if they were swapped.
    ui_.tabVisColor->clrDragDrop(Sender, Source, X, Y);
}

void TfrmMain::clr1ColorChange(QObject* Sender) {
    ui_.tabVisColor->clr1ColorChange(Sender);
}

void TfrmMain::clr2ColorChange(QObject* Sender) {
    ui_.tabVisColor->clr2ColorChange(Sender);
}

void TfrmMain::ClrTextChange(QObject* Sender) {
    ui_.tabVisColor->ClrTextChange(Sender);
}

void TfrmMain::clrNumbersChange(QObject* Sender) {
    ui_.tabVisColor->clrNumbersChange(Sender);
}

void TfrmMain::ClrPlayChange(QObject* Sender) {
    ui_.tabVisColor->ClrPlayChange(Sender);
}

// Goes to the colour editor's page, although the class declares it beside btnSaveClick and
// mnuSaveClick, which go to TabWinamp.
void TfrmMain::btnLoadClick(QObject* Sender) {
    ui_.tabVisColor->btnLoadClick(Sender);
}

void TfrmMain::btnLoadViscolorClick(QObject* Sender) {
    ui_.tabVisColor->btnLoadViscolorClick(Sender);
}

void TfrmMain::btnSaveVisualClick(QObject* Sender) {
    ui_.tabVisColor->btnSaveVisualClick(Sender);
}

// ---------------------------------------------------------------------------------------
// "Winamp bitmaps"

void TfrmMain::RescanDirs(QComboBox* list, const QString& folder, const QString& marker) {
    // Works only on the list, folder and marker passed in, through a static function, whereas the
    // handlers below need TabWinamp, which is null until buildWindow has made it.
    SheetsPage::RescanDirs(list, folder, marker);
}

void TfrmMain::cmbTemplatesChange(QObject* Sender) {
    ui_.TabWinamp->cmbTemplatesChange(Sender);
}

void TfrmMain::cmbMasksChange(QObject* Sender) {
    ui_.TabWinamp->cmbMasksChange(Sender);
}

void TfrmMain::btnSaveClick(QObject* Sender) {
    ui_.TabWinamp->btnSaveClick(Sender);
}

void TfrmMain::mnuSaveClick(QObject* Sender) {
    ui_.TabWinamp->mnuSaveClick(Sender);
}

// ---------------------------------------------------------------------------------------
// "Settings"

void TfrmMain::btnWorkingDirClick(QObject* Sender) {
    ui_.TabSettings->btnWorkingDirClick(Sender);
}

void TfrmMain::btnWinampDirClick(QObject* Sender) {
    ui_.TabSettings->btnWinampDirClick(Sender);
}

// A changed folder of sets comes back by another way: the page's setsFolderChanged signal, which
// wireWindow connects to EditTemplateDirChange or EditMaskDirChange inside run().
void TfrmMain::btnTemplateDirClick(QObject* Sender) {
    ui_.TabSettings->btnTemplateDirClick(Sender);
}

void TfrmMain::Button1Click(QObject* Sender) {
    ui_.TabSettings->Button1Click(Sender);
}
