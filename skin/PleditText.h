// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <array>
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

// ---- The playlist's colours, as the skin gives them to the player ---------------------

// The four colours of pledit.txt.
struct PlaylistColors {
    Color normal = kWhite;              // Normal: the text of the entries
    Color current = kWhite;             // Current: the text of the playing entry
    Color normalBackground = kBlack;    // NormalBG
    Color selectedBackground = kBlack;  // SelectedBG

    friend bool operator==(const PlaylistColors&, const PlaylistColors&) = default;
};

// One of the four, in the order pledit.txt writes them.
enum class PlaylistColorRole { Normal, Current, NormalBackground, SelectedBackground };

// Each colour's key in pledit.txt and what it is called where it is edited.
struct PlaylistColorSlot {
    PlaylistColorRole role;
    std::string_view key;
    std::string_view caption;
};
inline constexpr std::array<PlaylistColorSlot, 4> kPlaylistColorSlots{{
    {PlaylistColorRole::Normal, "Normal", "Playlist text"},
    {PlaylistColorRole::Current, "Current", "Playing entry"},
    {PlaylistColorRole::NormalBackground, "NormalBG", "Playlist background"},
    {PlaylistColorRole::SelectedBackground, "SelectedBG", "Selection background"},
}};

Color playlistColor(const PlaylistColors& colors, PlaylistColorRole role) noexcept;
void setPlaylistColor(PlaylistColors& colors, PlaylistColorRole role, Color color) noexcept;

// A text colour and the background it must be read on, with the contrast ratio it needs:
// both texts at least 4.5:1 on the list, the entries' text at least 4.5:1 on the
// selection and the playing entry's at least 3:1 on it.
struct PlaylistContrastRule {
    PlaylistColorRole text;
    PlaylistColorRole background;
    double ratio;
};
inline constexpr std::array<PlaylistContrastRule, 4> kPlaylistContrastRules{{
    {PlaylistColorRole::Normal, PlaylistColorRole::NormalBackground, 4.5},
    {PlaylistColorRole::Current, PlaylistColorRole::NormalBackground, 4.5},
    {PlaylistColorRole::Normal, PlaylistColorRole::SelectedBackground, 4.5},
    {PlaylistColorRole::Current, PlaylistColorRole::SelectedBackground, 3.0},
}};

// The contrast ratio a rule measures.
double playlistContrast(const PlaylistColors& colors, const PlaylistContrastRule& rule) noexcept;
// Whether the colours keep every rule.
bool keepsPlaylistContrasts(const PlaylistColors& colors) noexcept;

// The colours moved as little as needed to keep every rule: the list's background stays;
// each text colour is made lighter or darker until it reads on it (withContrast); then the
// selection is moved towards the list's background, by the smallest of 64 steps, until
// both texts read on it (on the list's background they do). Colours that keep the rules
// come back unchanged.
PlaylistColors guardedPlaylistColors(PlaylistColors colors) noexcept;

// The playlist's colours from the main window's text colours: the text and its
// background, the playing entry in currentEntryColor, the selection in selectionColor,
// guarded. Where that leaves the selection too close to the background to show, or the
// playing entry too close to the others, they are made afresh around the two colours: the
// selection a tint of the background towards the text (or a shade away from it) on which
// the texts read, the playing entry in a colour that stands apart; guarded.
PlaylistColors playlistColorsFromText(Color textForeground, Color textBackground) noexcept;

// A selection colour for the playlist: different enough from the text background to show
// the selection and from the text colour to keep it readable.
Color selectionColor(Color textForeground, Color textBackground) noexcept;

// The colour of the playing entry: the background's opposite colour where that stands out
// from both the background and the text, else the text colour made stronger.
Color currentEntryColor(Color textForeground, Color textBackground) noexcept;

// The text of pledit.txt: an INI section [Text] with Normal, Current, NormalBG and
// SelectedBG as #RRGGBB, and Font, in CRLF lines. The colours are written as given.
std::string pleditText(const PlaylistColors& colors);
// The same with the colours taken from the text colours (playlistColorsFromText).
std::string pleditText(Color textForeground, Color textBackground);

}  // namespace plimor
