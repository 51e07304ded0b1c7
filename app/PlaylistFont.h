// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QFont>
#include <QString>
#include <string>
#include <string_view>
#include <unordered_map>

#include "player/PlayerWindows.h"

// The font the player page writes the playlist's entries in: the family that the skin's
// pledit.txt names where that family is installed, else the system's sans-serif, at the
// player's pixel size, without smoothing. It turns a line of text into the coverage mask
// the core draws.
class PlaylistFont {
  public:
    static constexpr int kPixelSize = 10;

    // The family that stands for the requested one: the requested family itself when the
    // system has it, else the system's sans-serif family.
    static QString resolveFamily(const QString& requested);

    // Takes the family pledit.txt names; the masks made so far are dropped when the
    // family that stands for it changes.
    void setFamily(const std::string& requested);
    const QString& family() const noexcept { return family_; }

    // The line's mask in this font, kept for the next time the same line is asked for.
    const plimor::TextMask& mask(std::string_view text);

  private:
    std::string requested_;
    bool resolved_ = false;
    QString family_;
    QFont font_;
    std::unordered_map<std::string, plimor::TextMask> masks_;
};
