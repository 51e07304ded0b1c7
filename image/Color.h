// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace plimor {

// A colour value laid out as 0x00BBGGRR: red in the low byte, green in the second,
// blue in the third. Colours are always compared whole and exactly.
using Color = std::uint32_t;

// What a pixel read outside an image yields. It equals no colour value; writing it
// stores black.
inline constexpr Color kInvalidColor = 0xFFFFFFFFu;

inline constexpr Color kBlack = 0x000000u;
inline constexpr Color kWhite = 0xFFFFFFu;

// Builds a colour from three integers, keeping the low 8 bits of each.
constexpr Color makeColor(int red, int green, int blue) noexcept {
    return Color(red & 0xFF) | Color(green & 0xFF) << 8 | Color(blue & 0xFF) << 16;
}
constexpr int redOf(Color c) noexcept {
    return int(c & 0xFF);
}
constexpr int greenOf(Color c) noexcept {
    return int(c >> 8 & 0xFF);
}
constexpr int blueOf(Color c) noexcept {
    return int(c >> 16 & 0xFF);
}

// How colours are written as text: the value of a hexadecimal digit (either letter case),
// or -1 for any other character; a channel written in decimal, 0 to 255, digits only (no
// sign, no blanks, at most three digits).
constexpr int hexDigitValue(char c) noexcept {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}
constexpr std::optional<int> parseChannel(std::string_view text) noexcept {
    if (text.empty() || text.size() > 3) {
        return std::nullopt;
    }
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        value = value * 10 + (c - '0');
    }
    return value <= 255 ? std::optional<int>(value) : std::nullopt;
}

// An 8-bit sRGB channel in linear light, 0 to 1: the sRGB decoding that resampling and
// the contrast of two colours both use.
inline double linearFromSrgb(int channel) noexcept {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace plimor
