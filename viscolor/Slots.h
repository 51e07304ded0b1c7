// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "image/Color.h"

namespace plimor {

// Which change handler a colour slot runs after every assignment of its colour.
enum class SlotHandler {
    FullRedraw,  // redrawPreview: fresh preview, background, grid and two passes of bars
    Grid,        // redrawGrid: dots over the present preview, one pass of bars
    Text,        // rebuildText: rebuild of the text glyph sheet
    Numbers,     // rebuildNumbers: rebuild of the numbers glyph sheet
    Play,        // rebuildPlay: rebuild of the play glyph sheet
};

// One colour slot of the colour editor: its colour box, the radio button that selects it
// for picking (the button's tag is the slot number), the button's caption, the colour it
// has from the layout and its change handler.
struct ColorSlot {
    std::string_view boxName;
    std::string_view radioName;
    int tag;
    std::string_view caption;
    Color layoutColor;
    SlotHandler handler;
};

inline constexpr Color kNavy = makeColor(0, 0, 128);
inline constexpr Color kRed = makeColor(255, 0, 0);

// Slot numbers, as the radio buttons' tags carry them.
inline constexpr int kSlotBackground = 1;  // clr1
inline constexpr int kSlotGrid = 2;        // clr2
inline constexpr int kSlotTextBack = 3;    // Clr3
inline constexpr int kSlotTextFore = 4;    // Clr4
inline constexpr int kSlotNumbersBack = 5;
inline constexpr int kSlotNumbersFore = 6;
inline constexpr int kSlotPlayBack = 7;
inline constexpr int kSlotPlayFore = 8;
inline constexpr int kSlotTop = 9;      // clr9
inline constexpr int kSlotBottom = 10;  // clr10
inline constexpr int kSlotCount = 10;

// The ten slots in order; entry i is slot i + 1.
inline constexpr std::array<ColorSlot, kSlotCount> kColorSlots{{
    {"clr1", "rabVisBack", 1, "Visualisation background", kWhite, SlotHandler::FullRedraw},
    {"clr2", "RabVisFore", 2, "Visualisation foreground", kNavy, SlotHandler::Grid},
    {"Clr3", "radTextBack", 3, "Text background", kWhite, SlotHandler::Text},
    {"Clr4", "RadioButton1", 4, "Text foreground", kNavy, SlotHandler::Text},
    {"clr5", "RadioButton2", 5, "Numbers background", kWhite, SlotHandler::Numbers},
    {"clr6", "RadioButton3", 6, "Numbers foreground", kNavy, SlotHandler::Numbers},
    {"Clr7", "RadioButton4", 7, "Play background", kWhite, SlotHandler::Play},
    {"Clr8", "RadioButton5", 8, "Play foreground", kNavy, SlotHandler::Play},
    {"clr9", "rabVisTop", 9, "Visualisation top", kRed, SlotHandler::FullRedraw},
    {"clr10", "RabVisBottom", 10, "Visualisation bottom", kWhite, SlotHandler::FullRedraw},
}};

// One colour given to one slot (1 to 10).
struct SlotColor {
    int slot = 0;
    Color color = kBlack;
    friend bool operator==(const SlotColor&, const SlotColor&) = default;
};

// The slot with the given number (1 to 10). The number must be valid.
constexpr const ColorSlot& colorSlot(int slot) {
    return kColorSlots.at(std::size_t(slot - 1));
}

// Whether two component names are the same when the letters a to z and A to Z are
// compared without regard to case. Names are compared whole: "clr1" is not "clr10".
bool sameComponentName(std::string_view a, std::string_view b) noexcept;

// The name a radio button's tag selects: "clr" followed by the tag in decimal.
std::string slotNameForTag(int tag);

// The slot whose box name equals the name in the sense of sameComponentName, searched in
// slot order; nullptr when there is none.
const ColorSlot* findColorSlot(std::string_view name) noexcept;

}  // namespace plimor
