// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QWidget>
#include <array>

#include "app/PageEnvironment.h"
#include "skin/PleditText.h"

class QLabel;
class TColorBox;

// The playlist's four colours, as pledit.txt gives them to the player: a swatch for each
// with its caption, and a warning mark beside each text colour shown while it is too close
// to a background it is read on. A double-click on a swatch (or Space or Enter on it) opens
// the colour dialog; the chosen colour becomes the document's in one step that undo takes
// back. The panel shows the colours the player draws the playlist in.
class PlaylistColorsPanel : public QWidget {
    Q_OBJECT

  public:
    struct Controls {
        // In the order of plimor::kPlaylistColorSlots: Normal, Current, NormalBG, SelectedBG.
        std::array<TColorBox*, 4> boxes{};
        std::array<QLabel*, 4> captions{};
        // Beside Normal and Current: a rule of kPlaylistContrastRules that text breaks.
        std::array<QLabel*, 2> contrastMarks{};
    };

    explicit PlaylistColorsPanel(PageEnvironment& environment, QWidget* parent = nullptr);

    const Controls& controls() const noexcept { return ui_; }

    // Shows the document's playlist colours and their marks.
    void refresh();

    // The caption of each colour where it is edited.
    static QString caption(plimor::PlaylistColorRole role);

    // ---- The handler ----
    // The colour dialog on the swatch's colour; the chosen colour into the document.
    void clrPlaylistDblClick(QObject* Sender);

  private:
    plimor::PlaylistColors shownColors() const;

    PageEnvironment& env_;
    Controls ui_;
};
