// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// The skin report: what in a skin keeps players from showing it as its author meant, each
// finding with the file it concerns, how much it matters and what to do about it.

#include <string>
#include <string_view>
#include <vector>

#include "skin/SkinReader.h"

namespace plimor {

enum class Severity {
    Error,    // a player refuses the skin, or shows its own picture instead of a sheet
    Warning,  // players show something other than the skin's own, or hard to read
    Note,     // worth knowing; players show the skin as meant
};

struct Finding {
    Severity severity = Severity::Note;
    std::string file;     // the file inside the skin it concerns
    std::string message;  // what is wrong and what players do about it
    std::string advice;   // what to do; empty when there is nothing to do

    friend bool operator==(const Finding&, const Finding&) = default;
};

// Below this contrast ratio text is hard to read (the colour editor marks its glyph pairs
// at the same limit).
inline constexpr double kReadableContrast = 3.0;

// Checks a skin: every sheet (missing, unreadable, in a format not every player reads, of
// a size smaller than players read), file names that differ only in letter case,
// VisColor.txt (missing, malformed or missing lines), pledit.txt (missing, no [Text]
// section, missing keys, bad colours), the contrast of the text and number glyphs and of
// the playlist's text, and files no player reads. Findings come sheet by sheet in
// kSkinSheets' order, then the text files, then the rest.
std::vector<Finding> checkSkin(const SkinSource& skin, const PictureDecoder& decode);
// The same with the sheets already read (readSkinSheets).
std::vector<Finding> checkSkin(const SkinSource& skin, const std::vector<SheetReading>& sheets);

// "error", "warning" or "note".
std::string_view severityName(Severity severity) noexcept;

// A finding as one line: "warning: volume.bmp: message. Advice." (no line end).
std::string findingLine(const Finding& finding);

bool hasErrors(const std::vector<Finding>& findings) noexcept;

}  // namespace plimor
