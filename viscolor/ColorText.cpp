// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "viscolor/ColorText.h"

#include <array>
#include <cstdio>

#include "image/Error.h"

namespace plimor {

namespace {

constexpr bool isBlank(char c) noexcept {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f';
}

// Only the ends of the view move, so the result still points into the caller's text; text of
// blanks alone becomes empty.
std::string_view trimmed(std::string_view text) noexcept {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// "RGB" or "RRGGBB" after the "#".
std::optional<Color> parseHex(std::string_view digits) {
    // This check must come before the loop, which writes one entry per digit into an array of six.
    if (digits.size() != 3 && digits.size() != 6) {
        return std::nullopt;
    }
    std::array<int, 6> values{};
    for (std::size_t i = 0; i < digits.size(); ++i) {
        values[i] = hexDigitValue(digits[i]);
        if (values[i] < 0) {
            return std::nullopt;
        }
    }
    if (digits.size() == 3) {
        // Multiplying by 17 doubles a hex digit: "8" gives 136, which is 0x88, and "F" gives 255.
        return makeColor(values[0] * 17, values[1] * 17, values[2] * 17);
    }
    return makeColor(values[0] * 16 + values[1], values[2] * 16 + values[3],
                     values[4] * 16 + values[5]);
}

}  // namespace

std::string colorHexText(Color color) {
    // Exactly "#", six digits and the terminator, provided that each channel fits in two hex
    // digits.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", redOf(color), greenOf(color), blueOf(color));
    return text;
}

std::string colorValuesText(Color color) {
    return std::to_string(redOf(color)) + ", " + std::to_string(greenOf(color)) + ", " +
           std::to_string(blueOf(color));
}

std::string colorBoxTooltip(std::string_view caption, Color color) {
    return std::string(caption) + "\n" + colorValuesText(color) + "\n" + colorHexText(color);
}

std::optional<Color> parseColorValues(std::string_view text, std::string* whyNot) {
    std::array<int, 3> channels{};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const bool last = i + 1 == channels.size();
        // The last field takes all the remaining text, so in "1,2,3,4" it is "3,4", which is
        // refused as a number. With "1,2" the second field finds no comma and the message asks for
        // three values. Fields are checked as they are cut, so "x,2" reports "x" first.
        const std::size_t comma = last ? text.size() : text.find(',');
        if (comma == std::string_view::npos) {
            if (whyNot != nullptr) {
                *whyNot = "expected three values R,G,B";
            }
            return std::nullopt;
        }
        const std::string_view field = trimmed(text.substr(0, comma));
        const std::optional<int> value = parseChannel(field);
        if (!value) {
            if (whyNot != nullptr) {
                *whyNot = inQuotes(field) + " is not a whole number from 0 to 255";
            }
            return std::nullopt;
        }
        channels[i] = *value;
        text = last ? std::string_view() : text.substr(comma + 1);
    }
    return makeColor(channels[0], channels[1], channels[2]);
}

std::optional<Color> parseColorText(std::string_view text) {
    text = trimmed(text);
    // A leading "#" settles the form: text that then fails as hexadecimal is not tried as R,G,B.
    // Only the outer blanks have been removed, so "# FFF" has four characters after the "#" and is
    // refused.
    if (!text.empty() && text.front() == '#') {
        return parseHex(text.substr(1));
    }
    return parseColorValues(text);
}

std::string notAColorMessage(std::string_view text) {
    return inQuotes(trimmed(text)) + " is not a colour; paste one as #RGB, #RRGGBB or R,G,B";
}

}  // namespace plimor
