// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/PlaylistColorsPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <optional>
#include <string>

#include "app/Dialogs.h"
#include "app/Layout.h"
#include "controls/ColorBox.h"
#include "viscolor/Contrast.h"

namespace {

// The swatch's size, the warning mark's and the gaps between them.
constexpr int kSwatchSize = 18;
constexpr int kMarkSize = 14;

// boxName must begin with a three-letter prefix: the constructor skips three characters to name
// the labels that belong to the box.
struct PlaylistSwatch {
    plimor::PlaylistColorRole role;
    const char* boxName;
    const char* caption;
};
// The order is that of the row on screen, and the text colours must come first, in the order of
// kTextRoles: one index serves the swatch, its caption and its contrast mark.
constexpr std::array<PlaylistSwatch, 4> kSwatches{{
    {plimor::PlaylistColorRole::Normal, "clrPlaylistNormal", "Normal"},
    {plimor::PlaylistColorRole::Current, "clrPlaylistCurrent", "Current"},
    {plimor::PlaylistColorRole::NormalBackground, "clrPlaylistNormalBG", "Normal background"},
    {plimor::PlaylistColorRole::SelectedBackground, "clrPlaylistSelectedBG", "Selected background"},
}};

// The text colours, which carry a mark.
constexpr std::array<plimor::PlaylistColorRole, 2> kTextRoles{plimor::PlaylistColorRole::Normal,
                                                              plimor::PlaylistColorRole::Current};

}  // namespace

PlaylistColorsPanel::PlaylistColorsPanel(PageEnvironment& environment, QWidget* parent)
    : QWidget(parent), env_(environment) {
    setObjectName(QStringLiteral("pnlPlaylistColors"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto* title = new QLabel(QStringLiteral("Playlist"), this);
    title->setObjectName(QStringLiteral("lblPlaylistColors"));
    row->addWidget(title);
    row->addSpacing(4);
    const QPixmap warning =
        style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(kMarkSize, kMarkSize);
    for (std::size_t i = 0; i < kSwatches.size(); ++i) {
        const PlaylistSwatch& swatch = kSwatches[i];
        TColorBox* box =
            makeLayoutColorBox(this, QString::fromLatin1(swatch.boxName), 0, 0, plimor::kBlack);
        box->setFixedSize(kSwatchSize, kSwatchSize);
        box->setCaption(QString::fromLatin1(swatch.caption));
        box->setFocusPolicy(Qt::StrongFocus);
        // The handler runs inside the event boundary, so a failure in the dialog or the change is
        // shown there, and the pages are refreshed afterwards.
        box->setOnDblClick(
            [this](TColorBox* sender) { env_.run([&] { clrPlaylistDblClick(sender); }); });
        auto* label = new QLabel(QString::fromLatin1(swatch.caption), this);
        // From "clrPlaylistNormal" the name becomes "lblPlaylistNormal"; the mark below is named
        // "txtPlaylistNormalContrast" in the same way.
        label->setObjectName(QStringLiteral("lbl%1").arg(QString::fromLatin1(swatch.boxName + 3)));
        label->setBuddy(box);
        ui_.boxes[i] = box;
        ui_.captions[i] = label;
        row->addWidget(box);
        row->addWidget(label);
        // True for the first two swatches, the text colours; the backgrounds get no mark.
        if (i < kTextRoles.size()) {
            auto* mark = new QLabel(this);
            mark->setObjectName(
                QStringLiteral("txt%1Contrast").arg(QString::fromLatin1(swatch.boxName + 3)));
            mark->setPixmap(warning);
            mark->setFixedSize(kMarkSize, kMarkSize);
            mark->setAccessibleName(QStringLiteral("%1 contrast warning").arg(label->text()));
            // The mark keeps its room while hidden, so that the row does not move.
            QSizePolicy policy = mark->sizePolicy();
            policy.setRetainSizeWhenHidden(true);
            mark->setSizePolicy(policy);
            mark->hide();
            ui_.contrastMarks[i] = mark;
            row->addWidget(mark);
        }
        row->addSpacing(6);
    }
    row->addStretch(1);
    // Done after the loop so that it reaches the title, the captions and the marks alike.
    for (QLabel* label : findChildren<QLabel*>()) {
        label->setFont(layout::windowFont(layout::kFontPixels));
    }
    // Replaces the boxes' starting black with the skin's colours. The environment must therefore
    // be able to give its document already while the panel is being made.
    refresh();
}

QString PlaylistColorsPanel::caption(plimor::PlaylistColorRole role) {
    for (const PlaylistSwatch& swatch : kSwatches) {
        if (swatch.role == role) {
            return QString::fromLatin1(swatch.caption);
        }
    }
    // A role that is not in the table gives an empty string.
    return {};
}

// Read from the document on each call; the panel keeps no colours of its own that could fall
// behind an undo or a newly loaded skin.
plimor::PlaylistColors PlaylistColorsPanel::shownColors() const {
    return env_.document().playlistColors();
}

// Brings the boxes and the marks up to date with the document. It changes nothing in the skin and
// can be called at any time after the boxes exist.
void PlaylistColorsPanel::refresh() {
    const plimor::PlaylistColors colors = shownColors();
    for (std::size_t i = 0; i < kSwatches.size(); ++i) {
        const plimor::Color color = plimor::playlistColor(colors, kSwatches[i].role);
        // A box that already shows the colour is left alone.
        if (ui_.boxes[i]->Color() != color) {
            ui_.boxes[i]->showColor(color);
        }
    }
    // Each text colour's mark tells every rule it breaks.
    for (std::size_t i = 0; i < kTextRoles.size(); ++i) {
        QStringList warnings;
        for (const plimor::PlaylistContrastRule& rule : plimor::kPlaylistContrastRules) {
            // A text colour can have several rules, one for each background it is tested against;
            // the rules of the other text colour are skipped.
            if (rule.text != kTextRoles[i]) {
                continue;
            }
            // An empty result means that the rule is kept and adds no line.
            if (const std::optional<std::string> warning =
                    plimor::playlistContrastWarning(colors, rule)) {
                warnings.append(QString::fromStdString(*warning));
            }
        }
        QLabel* mark = ui_.contrastMarks[i];
        mark->setToolTip(warnings.join(QLatin1Char('\n')));
        mark->setAccessibleDescription(mark->toolTip());
        // With no rule broken, the tooltip and the description have just been set to empty and the
        // mark disappears, though its room stays.
        mark->setVisible(!warnings.isEmpty());
    }
}

// Finds the swatch by comparing the sender with the boxes; a sender that is none of them does
// nothing.
void PlaylistColorsPanel::clrPlaylistDblClick(QObject* Sender) {
    for (std::size_t i = 0; i < kSwatches.size(); ++i) {
        TColorBox* box = ui_.boxes[i];
        if (box != Sender) {
            continue;
        }
        // The dialog's title names the colour, as the slots' dialogs do.
        const std::optional<plimor::Color> chosen = env_.dialogs().chooseColor(
            this, box->Color(), QString::fromLatin1(kSwatches[i].caption));
        // The dialog was cancelled: no change is recorded, so undo gets no empty step.
        if (!chosen) {
            return;
        }
        const plimor::PlaylistColorRole role = kSwatches[i].role;
        // The box is not repainted here: the refresh that follows the event boundary brings it the
        // new colour from the document. The change refers to locals of this method, so it has to
        // run before recordChange returns.
        env_.recordChange(tr("Change playlist colour"),
                          [&] { env_.document().setPlaylistColor(role, *chosen); });
        return;
    }
}
