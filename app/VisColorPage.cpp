// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The colour editor's handlers: choosing the slot and picking, the colour dialog, drag and
// drop between the boxes, the slots' changes, and the files. Each one hands the work to
// the document.
#include "app/VisColorPage.h"

#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QSlider>
#include <optional>
#include <string>

#include "app/Dialogs.h"
#include "app/picture/PictureReader.h"
#include "image/Fit.h"
#include "image/Paths.h"
#include "skin/Finish.h"
#include "viscolor/Editor.h"
#include "viscolor/Picking.h"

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
// Choosing the slot and picking

void VisColorPage::RadioButtonClick(QObject* Sender) {
    const std::string name = plimor::slotNameForTag(tagOf(Sender));
    SelectedColorBox = nullptr;
    for (QObject* component : findChildren<QObject*>()) {
        if (plimor::sameComponentName(component->objectName().toStdString(), name)) {
            SelectedColorBox = qobject_cast<TColorBox*>(component);
            return;
        }
    }
}

void VisColorPage::imgVisColorMainMouseMove(QObject*, Qt::MouseButtons, Qt::KeyboardModifiers,
                                            int X, int Y) {
    const std::optional<plimor::Pick> pick =
        plimor::pickAt(env_.document().images().imgVisColorMain.raster, X, Y);
    if (!pick) {
        return;
    }
    ui_.LabelRGB->setText(QString::fromStdString(pick->label));
    fitLabel(ui_.LabelRGB, ui_.clrCurrent->x());  // the label takes the size of its text
    ui_.clrCurrent->setColor(pick->color);
}

void VisColorPage::imgVisColorMainClick(QObject*) {
    if (SelectedColorBox != nullptr) {
        env_.recordChange(
            tr("Pick colour"),
            [this] { assignBoxColor(SelectedColorBox, ui_.clrCurrent->Color()); },
            slotOf(SelectedColorBox));
    }
}

void VisColorPage::ColorDblClick(QObject* Sender) {
    auto* box = qobject_cast<TColorBox*>(Sender);
    if (box == nullptr) {
        return;
    }
    // The dialog opens on the colour last confirmed in it, not on the box's.
    // Titled with the slot's caption ("Visualisation background").
    const int slot = slotOf(box);
    const QString title =
        slot > 0 ? QString::fromLatin1(plimor::colorSlot(slot).caption) : QString();
    const std::optional<plimor::Color> chosen =
        env_.dialogs().chooseColor(this, ColorDialogColor, title);
    if (!chosen) {
        return;
    }
    ColorDialogColor = *chosen;
    assignBoxColor(box, *chosen);
}

void VisColorPage::assignSlotColors(const std::vector<plimor::SlotColor>& colors) {
    env_.recordChange(tr("Change colour"), [&] {
        for (const plimor::SlotColor& assignment : colors) {
            env_.document().editor().assign(assignment.slot, assignment.color);
        }
    });
}

void VisColorPage::assignBoxColor(TColorBox* box, plimor::Color color) {
    if (const int slot = slotOf(box); slot != 0) {
        assignSlotColors({{slot, color}});
    } else if (box != nullptr) {
        box->setColor(color);
    }
}

// ---------------------------------------------------------------------------------------
// Drag and drop between colour boxes

void VisColorPage::clrMouseMove(QObject* Sender, Qt::MouseButtons Buttons,
                                Qt::KeyboardModifiers Modifiers, int, int) {
    auto* box = qobject_cast<TColorBox*>(Sender);
    const bool leftAlone =
        Buttons == Qt::MouseButtons(Qt::LeftButton) &&
        !(Modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    if (box != nullptr && leftAlone) {
        box->BeginDrag();
    }
}

void VisColorPage::clrDragOver(QObject*, QObject* Source, int, int, bool& Accept) {
    Accept = qobject_cast<TColorBox*>(Source) != nullptr;
}

void VisColorPage::clrDragDrop(QObject* Sender, QObject* Source, int, int) {
    auto* target = qobject_cast<TColorBox*>(Sender);
    const auto* source = qobject_cast<TColorBox*>(Source);
    if (target != nullptr && source != nullptr) {
        assignBoxColor(target, source->Color());
    }
}

// ---------------------------------------------------------------------------------------
// The slots' changes: the preview and the glyph sheets

void VisColorPage::colorChange(QObject* Sender, plimor::SlotHandler handler) {
    plimor::ColorEditorCore& editor = env_.document().editor();
    if (const int slot = slotOf(Sender); slot > 0) {
        editor.assign(slot, slotBox(slot)->Color());
    } else {
        editor.runHandler(handler);
    }
}

void VisColorPage::clr1ColorChange(QObject* Sender) {
    colorChange(Sender, plimor::SlotHandler::FullRedraw);
}

void VisColorPage::clr2ColorChange(QObject* Sender) {
    colorChange(Sender, plimor::SlotHandler::Grid);
}

void VisColorPage::ClrTextChange(QObject* Sender) {
    colorChange(Sender, plimor::SlotHandler::Text);
}

void VisColorPage::clrNumbersChange(QObject* Sender) {
    colorChange(Sender, plimor::SlotHandler::Numbers);
}

void VisColorPage::ClrPlayChange(QObject* Sender) {
    colorChange(Sender, plimor::SlotHandler::Play);
}

// ---------------------------------------------------------------------------------------
// The main bitmap and the colour files

void VisColorPage::btnLoadClick(QObject* Sender) {
    const std::optional<QString> name =
        env_.dialogs().openFile(this, plimor::mainPictureFilter(), env_.workingFolder(), QString());
    if (!name) {
        return;
    }
    loadMainPicture(*name, Sender);
}

void VisColorPage::loadMainPicture(const QString& path, QObject* Sender) {
    // Read and fit first, each off the window's thread: a file that cannot be read, a
    // cancelled fit or a Cancel of the work leaves the main image as it was. "Fit picture"
    // asks here, between the two.
    const std::string file = QFile::encodeName(path).toStdString();
    std::optional<plimor::MainPicture> read;
    if (!env_.runLongWork(tr("Reading %1").arg(QFileInfo(path).fileName()),
                          [&](const plimor::WorkMonitor& monitor) {
                              read.emplace(plimor::readMainPicture(file, monitor));
                          })) {
        return;
    }
    // A picture that has to be fitted is finished; a 275 x 116 bitmap is taken as drawn.
    const bool finish = plimor::finishesByDefault(read->width(), read->height());
    const std::optional<plimor::FitChoice> choice =
        plimor::fitChoiceFor(*read, [this](const plimor::PixelView& pixels) {
            return env_.dialogs().fitPicture(this, pixels);
        });
    if (!choice) {
        return;
    }
    std::optional<plimor::Raster> picture;
    if (!env_.runLongWork(tr("Fitting %1").arg(QFileInfo(path).fileName()),
                          [&](const plimor::WorkMonitor& monitor) {
                              picture.emplace(
                                  plimor::fitMainPicture(std::move(*read), *choice, monitor));
                          })) {
        return;
    }
    read.reset();
    showGuide(false);  // the way is found
    env_.document().loadMain(std::move(*picture), finish, env_.steps(Sender));
}

void VisColorPage::showGuide(bool shown) {
    ui_.lblGuide->setVisible(shown);
}

void VisColorPage::btnSaveVisualClick(QObject*) {
    const std::optional<QString> folder = env_.dialogs().chooseFolder(
        this, QString::fromLatin1(BrowseDirectoryDlg1Caption), env_.workingFolder());
    if (!folder) {
        return;
    }
    env_.document().editor().saveVisual(plimor::withoutTrailingSeparators(localPath(*folder)));
}

void VisColorPage::btnLoadViscolorClick(QObject*) {
    // The file "Save visual" writes is "VisColor.txt"; the dialog offers it in any case.
    const std::optional<QString> name =
        env_.dialogs().openFile(this, anyCaseFilter(QString::fromLatin1(OdlViscolorFilter)),
                                env_.workingFolder(), QString());
    if (!name) {
        return;
    }
    loadVisColorFile(*name);
}

void VisColorPage::loadVisColorFile(const QString& path) {
    env_.document().loadColorFile(localPath(path));
}
