// The colour editor's handlers of the main window: the slots and picking, the preview,
// the glyph sheets and the colour file. Each one hands the work to the core in viscolor/.
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QObject>
#include <QSlider>
#include <string>

#include "app/Dialogs.h"
#include "app/MainWindow.h"
#include "viscolor/ColorFile.h"
#include "viscolor/Editor.h"
#include "viscolor/Glyphs.h"
#include "viscolor/Picking.h"
#include "viscolor/Preview.h"
#include "viscolor/Slots.h"

namespace {

// Assigns a slot's colour through its box, so that the slot's change handler runs.
plimor::SlotAssign assignThroughBoxes(TfrmMain& window) {
    return [&window](int slot, plimor::Color color) { window.slotBox(slot)->setColor(color); };
}

std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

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
    originals = plimor::takeGlyphOriginals(images);
}

void TfrmMain::VisColorInit() {
    plimor::VisColorInit(images, assignThroughBoxes(*this));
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
    const std::optional<plimor::Pick> pick = plimor::pickAt(images.imgVisColorMain.raster, X, Y);
    if (!pick) {
        return;
    }
    LabelRGB->setText(QString::fromStdString(pick->label));
    fitLabel(LabelRGB, clrCurrent->x());  // the label takes the size of its text
    clrCurrent->setColor(pick->color);
}

void TfrmMain::imgVisColorMainClick(QObject*) {
    if (SelectedColorBox != nullptr) {
        assignBoxColor(SelectedColorBox, clrCurrent->Color());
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
    plimor::previewBackground(images.imgVisColorExample, images.imgMain.raster, clr1->Color());
    clr2ColorChange(Sender);
    TrbVisualisationChange();
}

void TfrmMain::clr2ColorChange(QObject*) {
    plimor::previewGrid(images.imgVisColorExample, clr2->Color());
    TrbVisualisationChange();
}

void TfrmMain::TrbVisualisationChange() {
    plimor::previewBars(images.imgVisColorExample, clr9->Color(), clr10->Color(),
                        TrbVisualisation->sliderPosition(), random);
}

// ---------------------------------------------------------------------------------------
// The glyph sheets

namespace {

void rebuildSheet(TfrmMain& window, plimor::SlotHandler handler) {
    const plimor::GlyphSheet* sheet = plimor::glyphSheetFor(handler);
    plimor::rebuildGlyphSheet(window.images, window.originals, *sheet,
                              window.slotBox(sheet->slot1)->Color(),
                              window.slotBox(sheet->slot2)->Color());
}

}  // namespace

void TfrmMain::ClrTextChange(QObject*) {
    rebuildSheet(*this, plimor::SlotHandler::Text);
}

void TfrmMain::clrNumbersChange(QObject*) {
    rebuildSheet(*this, plimor::SlotHandler::Numbers);
}

void TfrmMain::ClrPlayChange(QObject*) {
    rebuildSheet(*this, plimor::SlotHandler::Play);
}

void TfrmMain::ReplaceColor(TImage* image, plimor::Color from, plimor::Color to) {
    plimor::ReplaceColor(image->image().canvas(), from, to);
}

// ---------------------------------------------------------------------------------------
// The visualisation colour file

void TfrmMain::btnSaveVisualClick(QObject*) {
    const std::optional<QString> folder = dialogs().chooseFolder(
        this, QString::fromLatin1(BrowseDirectoryDlg1Caption), EditWorkingdir->text());
    if (!folder) {
        return;
    }
    std::string path = localPath(*folder);
    // The files go into the folder with one separator, also in the root folder.
    while (!path.empty() && path.back() == '/') {
        path.pop_back();
    }
    plimor::saveVisualFiles(path, clr1->Color(), clr2->Color(), clr9->Color(), clr10->Color(),
                            images);
}

void TfrmMain::btnLoadViscolorClick(QObject*) {
    // The file "Save visual" writes is "VisColor.txt"; the dialog offers it in any case.
    const std::optional<QString> name =
        dialogs().openFile(this, anyCaseFilter(QString::fromLatin1(OdlViscolorFilter)),
                           EditWorkingdir->text(), QString());
    if (!name) {
        return;
    }
    plimor::loadVisColorFile(localPath(*name), assignThroughBoxes(*this));
}
