// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "image/Color.h"

namespace plimor {

// What a skin's pledit.txt tells the player about its playlist: the colours of the
// entries and the name of the font they are written in.
struct PlaylistLook {
    Color normal = makeColor(0x00, 0xFF, 0x00);        // Normal: the text of the entries
    Color current = makeColor(0xFF, 0xFF, 0xFF);       // Current: the text of the playing one
    Color normalBackground = kBlack;                   // NormalBG
    Color selectedBackground = makeColor(0, 0, 0xFF);  // SelectedBG
    std::string font = "Arial";                        // Font: a font family's name

    friend bool operator==(const PlaylistLook&, const PlaylistLook&) = default;
};

// One "key=value" line of a pledit.txt's [Text] section, names and values trimmed.
struct PleditEntry {
    std::string_view key;
    std::string_view value;
};

// The [Text] section's entries in their order, as the players find them: section and key
// names in any letter case, spaces around names and values ignored, lines ending in CR LF
// or LF, ";" starting a comment line. hasSection tells whether the text has a [Text]
// section at all.
std::vector<PleditEntry> pleditTextEntries(std::string_view text, bool* hasSection = nullptr);

// The keys pledit.txt's [Text] section gives colours by.
inline constexpr std::string_view kPleditColorKeys[] = {"Normal", "Current", "NormalBG",
                                                        "SelectedBG"};

// Reads the [Text] section of a pledit.txt as the players do: section and key names in
// any letter case, spaces around names and values ignored, lines ending in CR LF or LF,
// colours as "#RRGGBB" (the "#" may be left out). A key that is missing, empty or not a
// colour keeps the player's default above; keys of other sections and unknown keys are
// ignored. Never fails.
PlaylistLook readPleditText(std::string_view text);

// The colour of a "#RRGGBB" (or "RRGGBB") text, if it is one.
bool parseHexColor(std::string_view text, Color& color) noexcept;

}  // namespace plimor
