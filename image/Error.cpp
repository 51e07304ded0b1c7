// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "image/Error.h"

#include <cstdint>

namespace plimor {

namespace {

// The length of the well-formed UTF-8 sequence at the start of text, or 0 when its first
// byte does not begin one (overlong forms, surrogates and values past U+10FFFF are not
// well-formed).
std::size_t utf8SequenceLength(std::string_view text) noexcept {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char low = 0x80;  // the range of the second byte
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) {
            return 0;
        }
    }
    return length;
}

void appendEscaped(std::string& out, unsigned char c) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += "\\x";
    out += kHex[c >> 4];
    out += kHex[c & 0x0F];
}

// Appends the character at the start of text, escaped when it is a control character,
// and returns how many bytes it took.
std::size_t appendCharacter(std::string& out, std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = utf8SequenceLength(text);
    if (length == 0) {
        appendEscaped(out, lead);
        return 1;
    }
    if (length == 1) {
        if (lead < 0x20 || lead == 0x7F) {
            appendEscaped(out, lead);
        } else {
            out += char(lead);
        }
        return 1;
    }
    // U+0080 to U+009F are C2 80 to C2 9F: the C1 controls.
    if (lead == 0xC2 && static_cast<unsigned char>(text[1]) <= 0x9F) {
        appendEscaped(out, lead);
        appendEscaped(out, static_cast<unsigned char>(text[1]));
        return 2;
    }
    out.append(text.substr(0, length));
    return length;
}

}  // namespace

std::string escapeControlCharacters(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        i += appendCharacter(out, text.substr(i));
    }
    return out;
}

std::string quotedInput(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    for (std::size_t characters = 0; i < text.size() && characters < kMaxQuotedCharacters;
         ++characters) {
        i += appendCharacter(out, text.substr(i));
    }
    if (i < text.size()) {
        out += "...";
    }
    return out;
}

std::string inQuotes(std::string_view text) {
    std::string quoted = "\"";
    quoted += quotedInput(text);
    quoted += '"';
    return quoted;
}

}  // namespace plimor
