// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The colour editor's tools around the slots: exact values in tooltips, copy and paste,
// the keyboard, the contrast marks of the glyph pairs and the suggested colours; and the
// window's place on the desktop.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <algorithm>
#include <optional>
#include <string>

#include "app/Desktop.h"
#include "app/MainWindow.h"
#include "image/Error.h"
#include "viscolor/ColorText.h"
#include "viscolor/Contrast.h"
#include "viscolor/Glyphs.h"
#include "viscolor/Suggest.h"

namespace {

// The warning mark's size and its gap to the colour boxes.
constexpr int kMarkSize = 14;
constexpr int kMarkGap = 2;
// The gap between two buttons of a row.
constexpr int kButtonGap = 10;

}  // namespace

// ---------------------------------------------------------------------------------------
// Layout and wiring

void TfrmMain::buildColorTools() {
    // The slots are known by their captions and take the focus in slot order.
    TColorBox* previous = nullptr;
    for (int slot = 1; slot <= plimor::kSlotCount; ++slot) {
        TColorBox* box = slotBox(slot);
        box->setCaption(QString::fromLatin1(plimor::colorSlot(slot).caption));
        box->setFocusPolicy(Qt::StrongFocus);
        if (previous != nullptr) {
            setTabOrder(previous, box);
        }
        previous = box;
    }

    // "Suggest colours" in the free space of the button row, between "Load color" and
    // "Save visual", as wide as its text needs.
    btnSuggestColors = new QPushButton(QStringLiteral("Suggest colours"), tabVisColor);
    btnSuggestColors->setObjectName(QStringLiteral("btnSuggestColors"));
    btnSuggestColors->setAutoDefault(false);
    const int left = btnLoadViscolor->x() + btnLoadViscolor->width() + kButtonGap;
    const int room = btnSaveVisual->x() - kButtonGap - left;
    btnSuggestColors->setGeometry(
        left, btnLoadViscolor->y(),
        std::min(room, std::max(btnLoadViscolor->width(), btnSuggestColors->sizeHint().width())),
        btnLoadViscolor->height());
    setTabOrder(btnLoadViscolor, btnSuggestColors);

    // A warning mark to the right of each glyph pair's two boxes, centred between them.
    const QPixmap warning =
        style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(kMarkSize, kMarkSize);
    for (std::size_t i = 0; i < plimor::kGlyphSheets.size(); ++i) {
        const plimor::GlyphSheet& glyphs = plimor::kGlyphSheets[i];
        const TColorBox* back = slotBox(glyphs.slot1);
        const TColorBox* fore = slotBox(glyphs.slot2);
        const QString pair = QString::fromLatin1(plimor::glyphPairName(glyphs));
        auto* mark = new QLabel(tabVisColor);
        mark->setObjectName(QStringLiteral("txt%1Contrast").arg(pair));
        mark->setPixmap(warning);
        mark->setAccessibleName(QStringLiteral("%1 contrast warning").arg(pair));
        const int centre = (back->y() + fore->y() + fore->height()) / 2;
        mark->setGeometry(back->x() + back->width() + kMarkGap, centre - kMarkSize / 2, kMarkSize,
                          kMarkSize);
        mark->hide();
        contrastMarks[i] = mark;
    }

    // The desktop shows the program's icon; the window never gets smaller than its
    // layout, so no control is cut off.
    setWindowIcon(programIcon());
    setMinimumSize(PageControl1->size());
}

void TfrmMain::wireColorTools() {
    for (int slot = 1; slot <= plimor::kSlotCount; ++slot) {
        TColorBox* box = slotBox(slot);
        box->setOnCopy([this](TColorBox* sender) { run([&] { clrCopy(sender); }); });
        box->setOnPaste([this](TColorBox* sender) { run([&] { clrPaste(sender); }); });
    }
    // The marks follow every assignment of a glyph colour, whatever made it.
    for (const plimor::GlyphSheet& glyphs : plimor::kGlyphSheets) {
        for (const int slot : {glyphs.slot1, glyphs.slot2}) {
            connect(slotBox(slot), &TColorBox::colorAssigned, this,
                    [this] { UpdateContrastMarks(); });
        }
    }
    connect(btnSuggestColors, &QPushButton::clicked, this,
            [this] { run([this] { btnSuggestColorsClick(btnSuggestColors); }); });
    UpdateContrastMarks();
}

// ---------------------------------------------------------------------------------------
// The slots

void TfrmMain::assignSlotColors(const std::vector<plimor::SlotColor>& colors) {
    recordChange(tr("Change colour"), [&] {
        for (const plimor::SlotColor& assignment : colors) {
            slotBox(assignment.slot)->setColor(assignment.color);
        }
    });
}

void TfrmMain::assignBoxColor(TColorBox* box, plimor::Color color) {
    if (const int slot = slotOf(box); slot != 0) {
        assignSlotColors({{slot, color}});
    } else if (box != nullptr) {
        box->setColor(color);
    }
}

// ---------------------------------------------------------------------------------------
// Copy and paste

void TfrmMain::clrCopy(QObject* Sender) {
    if (const auto* box = qobject_cast<TColorBox*>(Sender)) {
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(plimor::colorHexText(box->Color())));
    }
}

void TfrmMain::clrPaste(QObject* Sender) {
    auto* box = qobject_cast<TColorBox*>(Sender);
    if (box == nullptr) {
        return;
    }
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    const std::optional<plimor::Color> color = plimor::parseColorText(text);
    if (!color) {
        throw plimor::Error(plimor::notAColorMessage(text));
    }
    recordChange(tr("Paste colour"), [&] { assignBoxColor(box, *color); });
}

// ---------------------------------------------------------------------------------------
// Legible glyphs and suggested colours

void TfrmMain::UpdateContrastMarks() {
    for (std::size_t i = 0; i < plimor::kGlyphSheets.size(); ++i) {
        const plimor::GlyphSheet& glyphs = plimor::kGlyphSheets[i];
        const std::optional<std::string> warning =
            plimor::contrastWarning(plimor::glyphPairName(glyphs), slotBox(glyphs.slot1)->Color(),
                                    slotBox(glyphs.slot2)->Color());
        QLabel* mark = contrastMarks[i];
        mark->setToolTip(warning ? QString::fromStdString(*warning) : QString());
        mark->setAccessibleDescription(mark->toolTip());
        mark->setVisible(warning.has_value());
    }
}

void TfrmMain::btnSuggestColorsClick(QObject*) {
    const plimor::AllSlotColors suggested =
        plimor::suggestSlotColors(document_.images().imgMain.raster);
    std::vector<plimor::SlotColor> colors;
    for (int slot = 1; slot <= plimor::kSlotCount; ++slot) {
        colors.push_back({slot, suggested[std::size_t(slot - 1)]});
    }
    recordChange(tr("Suggest colours"), [&] { assignSlotColors(colors); });
}
