#include "viscolor/Slots.h"

namespace plimor {

namespace {

constexpr char foldAsciiLetter(char c) noexcept {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

}  // namespace

bool sameComponentName(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (foldAsciiLetter(a[i]) != foldAsciiLetter(b[i])) {
            return false;
        }
    }
    return true;
}

std::string slotNameForTag(int tag) {
    return "clr" + std::to_string(tag);
}

const ColorSlot* findColorSlot(std::string_view name) noexcept {
    for (const ColorSlot& slot : kColorSlots) {
        if (sameComponentName(slot.boxName, name)) {
            return &slot;
        }
    }
    return nullptr;
}

}  // namespace plimor
