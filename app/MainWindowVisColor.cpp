// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The colour editor's handlers of the main window: the slots and picking, the preview,
// the glyph sheets and the colour file. Each one hands the work to the core in viscolor/.
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QSlider>
#include <array>
#include <string>

#include "app/Dialogs.h"
#include "app/MainWindow.h"
#include "app/SettingsPage.h"
#include "image/Paths.h"
#include "viscolor/ColorFile.h"
#include "viscolor/Editor.h"
#include "viscolor/Glyphs.h"
#include "viscolor/Picking.h"
#include "viscolor/Preview.h"
#include "viscolor/Slots.h"

namespace {

// A file pattern that matches its name in any letter case ("a.txt" -> "[Aa].[Tt][Xx][Tt]"),
// as names match on the file systems colour files come from.
QString anyCasePattern(const QString& pattern) {
    QString result;
    for (const QChar c : pattern) {
        if (c.isLetter() && c.toLower() != c.toUpper()) {
            result += QLatin1Char('[') + c.toUpper() + c.toLower() + QLatin1Char(']');
        } else {
            result += c;
        }
    }
    return result;
}

// The open dialog's filter with its pattern matching any letter case.
QString anyCaseFilter(const QString& filter) {
    const qsizetype bar = filter.indexOf(QLatin1Char('|'));
    if (bar < 0) {
        return filter;
    }
    return filter.left(bar + 1) + anyCasePattern(filter.mid(bar + 1));
}

// Sizes the label to its text. Where the text would run under the control at `right`, it
// is set in a narrower cut of the label's font, so that all of it stays readable.
void fitLabel(QLabel* label, int right) {
    QFont font = label->font();
    const int room = right - label->x() - 1;
    for (int stretch = QFont::Unstretched; stretch >= QFont::ExtraCondensed; stretch -= 5) {
        font.setStretch(stretch);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= room) {
            break;
        }
    }
    label->setFont(font);
    label->adjustSize();
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Start-up: the untouched glyph copies and the reset of the editor

void TfrmMain::FormShow(QObject*) {
    document_.keepGlyphOriginals();
}

void TfrmMain::VisColorInit() {
    document_.editor().resetColors();
    refreshSlots();
}

// ---------------------------------------------------------------------------------------
// The slots' boxes and the document's slots

TColorBox* TfrmMain::slotBox(int slot) const {
    return this->*kSlotBoxes.at(std::size_t(slot - 1));
}

int TfrmMain::slotOf(const QObject* box) const {
    for (const plimor::ColorSlot& slot : plimor::kColorSlots) {
        if (slotBox(slot.tag) == box) {
            return slot.tag;
        }
    }
    return 0;
}

void TfrmMain::takeSlotColor(QObject* Sender) {
    // The track bar's position as it stands, also when code has moved it.
    plimor::ColorEditorCore& editor = document_.editor();
    editor.setPosition(TrbVisualisation->sliderPosition());
    if (const int slot = slotOf(Sender); slot > 0) {
        editor.setColor(slot, slotBox(slot)->Color());
    }
}

void TfrmMain::refreshSlots() {
    // The boxes take the document's colours without running the slots' handlers: those ran
    // in the document when it assigned the colours.
    syncingSlots_ = true;
    for (const plimor::ColorSlot& slot : plimor::kColorSlots) {
        const plimor::Color color = document_.editor().color(slot.tag);
        if (slotBox(slot.tag)->Color() != color) {
            slotBox(slot.tag)->setColor(color);
        }
    }
    syncingSlots_ = false;
}

// ---------------------------------------------------------------------------------------
// Choosing the slot and picking

void TfrmMain::RadioButtonClick(QObject* Sender) {
    const std::string name = plimor::slotNameForTag(tagOf(Sender));
    SelectedColorBox = nullptr;
    for (QObject* component : findChildren<QObject*>()) {
        if (plimor::sameComponentName(component->objectName().toStdString(), name)) {
            SelectedColorBox = qobject_cast<TColorBox*>(component);
            return;
        }
    }
}

void TfrmMain::imgVisColorMainMouseMove(QObject*, Qt::MouseButtons, Qt::KeyboardModifiers, int X,
                                        int Y) {
    const std::optional<plimor::Pick> pick =
        plimor::pickAt(document_.images().imgVisColorMain.raster, X, Y);
    if (!pick) {
        return;
    }
    LabelRGB->setText(QString::fromStdString(pick->label));
    fitLabel(LabelRGB, clrCurrent->x());  // the label takes the size of its text
    clrCurrent->setColor(pick->color);
}

void TfrmMain::imgVisColorMainClick(QObject*) {
    if (SelectedColorBox != nullptr) {
        recordChange(
            tr("Pick colour"), [this] { assignBoxColor(SelectedColorBox, clrCurrent->Color()); },
            slotOf(SelectedColorBox));
    }
}

void TfrmMain::ColorDblClick(QObject* Sender) {
    auto* box = qobject_cast<TColorBox*>(Sender);
    if (box == nullptr) {
        return;
    }
    // The dialog opens on the colour last confirmed in it, not on the box's.
    const std::optional<plimor::Color> chosen = dialogs().chooseColor(this, ColorDialogColor);
    if (!chosen) {
        return;
    }
    ColorDialogColor = *chosen;
    assignBoxColor(box, *chosen);
}

// ---------------------------------------------------------------------------------------
// Drag and drop between colour boxes

void TfrmMain::clrMouseMove(QObject* Sender, Qt::MouseButtons Buttons,
                            Qt::KeyboardModifiers Modifiers, int, int) {
    auto* box = qobject_cast<TColorBox*>(Sender);
    const bool leftAlone =
        Buttons == Qt::MouseButtons(Qt::LeftButton) &&
        !(Modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (box != nullptr && leftAlone) {
        box->BeginDrag();
    }
}

void TfrmMain::clrDragOver(QObject*, QObject* Source, int, int, bool& Accept) {
    Accept = qobject_cast<TColorBox*>(Source) != nullptr;
}

void TfrmMain::clrDragDrop(QObject* Sender, QObject* Source, int, int) {
    auto* target = qobject_cast<TColorBox*>(Sender);
    const auto* source = qobject_cast<TColorBox*>(Source);
    if (target != nullptr && source != nullptr) {
        assignBoxColor(target, source->Color());
    }
}

// ---------------------------------------------------------------------------------------
// The visualisation preview

void TfrmMain::clr1ColorChange(QObject* Sender) {
    takeSlotColor(Sender);
    document_.editor().redrawPreview();
}

void TfrmMain::clr2ColorChange(QObject* Sender) {
    takeSlotColor(Sender);
    document_.editor().redrawGrid();
}

void TfrmMain::TrbVisualisationChange() {
    document_.editor().setPosition(TrbVisualisation->sliderPosition());
    document_.editor().drawBars();
}

// ---------------------------------------------------------------------------------------
// The glyph sheets

void TfrmMain::ClrTextChange(QObject* Sender) {
    takeSlotColor(Sender);
    document_.editor().rebuildText();
}

void TfrmMain::clrNumbersChange(QObject* Sender) {
    takeSlotColor(Sender);
    document_.editor().rebuildNumbers();
}

void TfrmMain::ClrPlayChange(QObject* Sender) {
    takeSlotColor(Sender);
    document_.editor().rebuildPlay();
}

void TfrmMain::ReplaceColor(TImage* image, plimor::Color from, plimor::Color to) {
    plimor::replaceColor(image->image().canvas(), from, to);
}

// ---------------------------------------------------------------------------------------
// The visualisation colour file

void TfrmMain::btnSaveVisualClick(QObject*) {
    const std::optional<QString> folder = dialogs().chooseFolder(
        this, QString::fromLatin1(BrowseDirectoryDlg1Caption), TabSettings->workingFolder());
    if (!folder) {
        return;
    }
    const std::string path = plimor::withoutTrailingSeparators(localPath(*folder));
    document_.editor().saveVisual(path);
}

void TfrmMain::btnLoadViscolorClick(QObject*) {
    // The file "Save visual" writes is "VisColor.txt"; the dialog offers it in any case.
    const std::optional<QString> name =
        dialogs().openFile(this, anyCaseFilter(QString::fromLatin1(OdlViscolorFilter)),
                           TabSettings->workingFolder(), QString());
    if (!name) {
        return;
    }
    loadVisColorFile(*name);
}

void TfrmMain::loadVisColorFile(const QString& path) {
    document_.loadColorFile(localPath(path));
    refreshSlots();
}
