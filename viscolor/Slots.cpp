// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "viscolor/Slots.h"

#include "image/Paths.h"

namespace plimor {

bool sameComponentName(std::string_view a, std::string_view b) noexcept {
    return sameIgnoringCase(a, b);
}

std::string slotNameForTag(int tag) {
    // Tag 3 gives "clr3" while the table spells that box "Clr3", so matching it relies on
    // findColorSlot ignoring case.
    return "clr" + std::to_string(tag);
}

const ColorSlot* findColorSlot(std::string_view name) noexcept {
    for (const ColorSlot& slot : kColorSlots) {
        if (sameComponentName(slot.boxName, name)) {
            // Points into the constant table, so it stays valid and the caller never frees it.
            return &slot;
        }
    }
    return nullptr;
}

}  // namespace plimor
