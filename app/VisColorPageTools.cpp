// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The colour editor's tools around the slots: copy and paste of exact values, the
// contrast marks of the glyph pairs and the suggested colours.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <optional>
#include <string>

#include "app/VisColorPage.h"
#include "image/Error.h"
#include "viscolor/ColorText.h"
#include "viscolor/Contrast.h"
#include "viscolor/Glyphs.h"
#include "viscolor/Suggest.h"

// ---------------------------------------------------------------------------------------
// Copy and paste

void VisColorPage::clrCopy(QObject* Sender) {
    // The cast gives null for a sender that is not a colour box, and the clipboard then keeps what
    // it held.
    if (const auto* box = qobject_cast<TColorBox*>(Sender)) {
        QGuiApplication::clipboard()->setText(
            QString::fromStdString(plimor::colorHexText(box->Color())));
    }
}

void VisColorPage::clrPaste(QObject* Sender) {
    auto* box = qobject_cast<TColorBox*>(Sender);
    if (box == nullptr) {
        return;
    }
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    // The text is parsed before the change is recorded, so text that is no colour ends in the
    // error and never reaches recordChange.
    const std::optional<plimor::Color> color = plimor::parseColorText(text);
    if (!color) {
        throw plimor::Error(plimor::notAColorMessage(text));
    }
    env_.recordChange(tr("Paste colour"), [&] { assignBoxColor(box, *color); });
}

// ---------------------------------------------------------------------------------------
// Legible glyphs and suggested colours

void VisColorPage::UpdateContrastMarks() {
    const plimor::ColorEditorCore& editor = env_.document().editor();
    // One index serves both lists: mark i belongs to glyph sheet i, so contrastMarks must keep the
    // order and the length of kGlyphSheets.
    for (std::size_t i = 0; i < plimor::kGlyphSheets.size(); ++i) {
        const plimor::GlyphSheet& glyphs = plimor::kGlyphSheets[i];
        const std::optional<std::string> warning = plimor::contrastWarning(
            plimor::glyphPairName(glyphs), editor.color(glyphs.slot1), editor.color(glyphs.slot2));
        QLabel* mark = ui_.contrastMarks[i];
        // Without a warning the tooltip is emptied too, so that a hidden mark keeps no text about
        // colours that have since changed.
        mark->setToolTip(warning ? QString::fromStdString(*warning) : QString());
        mark->setAccessibleDescription(mark->toolTip());
        mark->setVisible(warning.has_value());
    }
}

void VisColorPage::btnSuggestColorsClick(QObject*) {
    const plimor::AllSlotColors suggested =
        plimor::suggestSlotColors(env_.document().images().imgMain.raster);
    std::vector<plimor::SlotColor> colors;
    // Slots count from 1 and the array from 0, so slot 1 takes suggested[0].
    for (int slot = 1; slot <= plimor::kSlotCount; ++slot) {
        colors.push_back({slot, suggested[std::size_t(slot - 1)]});
    }
    // All the slots are assigned inside one recorded change, not one change for each slot.
    env_.recordChange(tr("Suggest colours"), [&] { assignSlotColors(colors); });
}
