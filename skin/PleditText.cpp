// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "skin/PleditText.h"

#include <cctype>

#include "image/Paths.h"

namespace plimor {

namespace {

std::string_view trim(std::string_view s) noexcept {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) {
        s.remove_prefix(1);
    }
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) {
        s.remove_suffix(1);
    }
    return s;
}

}  // namespace

bool parseHexColor(std::string_view text, Color& color) noexcept {
    text = trim(text);
    if (!text.empty() && text.front() == '#') {
        text.remove_prefix(1);
    }
    if (text.size() != 6) {
        return false;
    }
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        const int high = hexDigitValue(text[std::size_t(2 * i)]);
        const int low = hexDigitValue(text[std::size_t(2 * i + 1)]);
        if (high < 0 || low < 0) {
            return false;
        }
        channels[i] = high * 16 + low;
    }
    color = makeColor(channels[0], channels[1], channels[2]);
    return true;
}

std::vector<PleditEntry> pleditTextEntries(std::string_view text, bool* hasSection) {
    std::vector<PleditEntry> entries;
    bool inText = false;
    if (hasSection != nullptr) {
        *hasSection = false;
    }
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        line = trim(line);
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            inText = close != std::string_view::npos &&
                     sameIgnoringCase(trim(line.substr(1, close - 1)), "Text");
            if (inText && hasSection != nullptr) {
                *hasSection = true;
            }
            continue;
        }
        const std::size_t equals = line.find('=');
        if (inText && equals != std::string_view::npos) {
            entries.push_back({trim(line.substr(0, equals)), trim(line.substr(equals + 1))});
        }
    }
    return entries;
}

PlaylistLook readPleditText(std::string_view text) {
    PlaylistLook look;
    constexpr Color PlaylistLook::*kMembers[] = {
        &PlaylistLook::normal,
        &PlaylistLook::current,
        &PlaylistLook::normalBackground,
        &PlaylistLook::selectedBackground,
    };
    for (const PleditEntry& entry : pleditTextEntries(text)) {
        for (std::size_t k = 0; k < std::size(kPleditColorKeys); ++k) {
            Color c;
            if (sameIgnoringCase(entry.key, kPleditColorKeys[k]) && parseHexColor(entry.value, c)) {
                look.*kMembers[k] = c;
            }
        }
        if (sameIgnoringCase(entry.key, "Font") && !entry.value.empty()) {
            look.font = std::string(entry.value);
        }
    }
    return look;
}

}  // namespace plimor
