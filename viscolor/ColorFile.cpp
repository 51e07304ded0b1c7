// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "viscolor/ColorFile.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "image/Error.h"
#include "viscolor/Preview.h"

namespace plimor {

namespace {

// The analyser's peak dots, after the five oscilloscope lines.
constexpr int kPeakLine = 23;

// Three ints of at most 11 characters, two separators and the terminator need 38 bytes, so the
// 48-byte buffer holds whatever the channel functions return.
void appendColor(std::string& text, Color c) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%d, %d, %d", redOf(c), greenOf(c), blueOf(c));
    text += buffer;
}

// Callers pass the field with its sign or hex prefix still on, so the message quotes the text they
// were given and not just the digits. Being [[noreturn]], it lets a caller carry on after the
// check without a return value for the failed case.
[[noreturn]] void notAnInteger(std::string_view text) {
    throw Error("'" + quotedInput(text) + "' is not a valid integer value");
}

bool isDecimalDigit(char c) noexcept {
    return c >= '0' && c <= '9';
}

// The text before the next comma, which is dropped with everything before it. Without
// a comma the field is empty and nothing is dropped.
std::string_view takeCommaField(std::string_view& rest) noexcept {
    // For "12, 34, 56" the field is "12" and rest becomes " 34, 56"; the blank stays for
    // withoutBlanks to remove. The field is a view into the caller's text, not a copy.
    const std::size_t comma = rest.find(',');
    if (comma == std::string_view::npos) {
        return {};
    }
    const std::string_view field = rest.substr(0, comma);
    rest.remove_prefix(comma + 1);
    return field;
}

// Blanks inside the field go as well, so "1 2" becomes "12". A tab is kept, and colorFileInteger
// then refuses it.
std::string withoutBlanks(std::string_view field) {
    std::string text;
    text.reserve(field.size());
    for (char c : field) {
        if (c != ' ') {
            text += c;
        }
    }
    return text;
}

}  // namespace

std::array<Color, kColorFileLines> visColorLines(Color background, Color grid, Color top,
                                                 Color bottom) noexcept {
    std::array<Color, kColorFileLines> lines{};
    // The mask clears the byte above the three channels, which a Color may carry.
    lines[0] = background & 0xFFFFFFu;
    lines[1] = grid & 0xFFFFFFu;
    lines[2] = top & 0xFFFFFFu;
    for (int line = 3; line <= 17; ++line) {
        lines[std::size_t(line)] = gradientColor(top, bottom, 17 - line);
    }
    for (int line = 18; line < kPeakLine; ++line) {
        lines[std::size_t(line)] = kWhite;
    }
    lines[kPeakLine] = peakDotColor(background, top);
    return lines;
}

std::string visColorFileText(Color background, Color grid, Color top, Color bottom) {
    const std::array<Color, kColorFileLines> lines = visColorLines(background, grid, top, bottom);
    std::string text;
    for (int line = 0; line < kColorFileLines; ++line) {
        appendColor(text, lines[std::size_t(line)]);
        // These comments do not disturb reading the file back: ParseColorLine ends the third field
        // at the first character that is neither a blank nor a digit, here the slash.
        if (line == 0) {
            text += " // 0 = black (background color #1)";
        } else if (line == 1) {
            text += " // 1 = grey (background color #2)";
        } else if (line <= 17) {
            text += " // " + std::to_string(line);
        } else if (line == kPeakLine) {
            text += " // 23 = peak dots";
        }
        text += "\r\n";
    }
    return text;
}

std::vector<std::string> splitColorFileLines(std::span<const std::uint8_t> bytes) {
    std::vector<std::string> lines;
    std::string line;
    bool open = false;  // whether a line has begun and not yet ended
    for (std::size_t i = 0; i < bytes.size() && bytes[i] != 0; ++i) {
        const std::uint8_t b = bytes[i];
        if (b == '\r' || b == '\n') {
            lines.push_back(std::move(line));
            // A moved-from string has an unspecified value, so it is cleared before the next line
            // is gathered in it.
            line.clear();
            open = false;
            // Skipping the LF of a CR LF pair keeps it from ending a second, empty line:
            // "a\r\n\r\nb" gives "a", "" and "b".
            if (b == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
        } else {
            line += char(b);
            open = true;
        }
    }
    // Text that ends with a line ending adds no empty line after it: "a\n" gives one line, and
    // empty input gives none.
    if (open) {
        lines.push_back(std::move(line));
    }
    return lines;
}

const std::string& colorFileLine(const std::vector<std::string>& lines, int index) {
    // The negative test comes before the cast, which would turn -1 into a huge index. The returned
    // reference points into the caller's vector and lasts only as long as that element.
    if (index < 0 || std::size_t(index) >= lines.size()) {
        throw Error("List index out of bounds (" + std::to_string(index) + ")");
    }
    return lines[std::size_t(index)];
}

int colorFileInteger(std::string_view text) {
    std::size_t hexStart = 0;
    // A sign in front of a hex prefix lands in the decimal branch, where "-$10" fails at the "$".
    // A prefix alone, such as "x" or "0x", fails below for want of digits.
    if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X')) {
        hexStart = 1;
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        hexStart = 2;
    }
    if (hexStart != 0) {
        const std::string_view digits = text.substr(hexStart);
        if (digits.empty()) {
            notAnInteger(text);
        }
        std::uint32_t value = 0;
        for (char c : digits) {
            const int digit = hexDigitValue(c);
            // The test runs before the shift, which would otherwise push the top four bits out.
            // "$FFFFFFFF" passes, since the value is 0x0FFFFFFF before its eighth digit, while a
            // ninth digit is refused. Leading zeros may be of any number.
            if (digit < 0 || value > 0x0FFFFFFFu) {
                notAnInteger(text);
            }
            value = value << 4 | std::uint32_t(digit);
        }
        return int(value);  // above 0x7FFFFFFF the value wraps to a negative integer
    }

    std::string_view digits = text;
    bool negative = false;
    if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
        negative = digits[0] == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) {
        notAnInteger(text);
    }
    // The negative side reaches one further, so "-2147483648" is accepted and "2147483648" is not.
    const std::int64_t limit = negative ? 2147483648LL : 2147483647LL;
    std::int64_t value = 0;
    for (char c : digits) {
        if (!isDecimalDigit(c)) {
            notAnInteger(text);
        }
        value = value * 10 + (c - '0');
        // Testing after each digit keeps the 64-bit value below about 21.5 billion, so a long run
        // of digits cannot overflow it.
        if (value > limit) {
            notAnInteger(text);
        }
    }
    return int(negative ? -value : value);
}

Color ParseColorLine(std::string_view line) {
    std::string_view rest = line;
    const std::string_view first = takeCommaField(rest);
    const std::string_view second = takeCommaField(rest);
    std::size_t run = 0;
    // For "255, 128, 0 // 2" the run is " 0 ", ending at the slash. A sign stops it at once, so a
    // third field of "-5" is empty and fails, though the first two fields may carry a sign.
    while (run < rest.size() && (rest[run] == ' ' || isDecimalDigit(rest[run]))) {
        ++run;
    }
    const std::string_view third = rest.substr(0, run);

    // Separate statements fix the order of conversion; as arguments of one call they could run in
    // any order, and a line with two bad fields could report either.
    const int red = colorFileInteger(withoutBlanks(first));
    const int green = colorFileInteger(withoutBlanks(second));
    const int blue = colorFileInteger(withoutBlanks(third));
    return makeColor(red, green, blue);
}

namespace {

// A whole number from 0 to 255 at the start of text, after blanks and tabs; moves past it.
std::optional<int> takeChannel(std::string_view& text) noexcept {
    // On failure the text may already have lost its leading blanks, so a caller should not go on
    // reading from it.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    int value = 0;
    std::size_t digits = 0;
    while (digits < text.size() && isDecimalDigit(text[digits])) {
        value = value * 10 + (text[digits] - '0');
        // Leaving the loop at the first value past 255 also keeps the int from overflowing on long
        // input. Leading zeros are harmless: "0255" gives 255.
        if (value > 255) {
            return std::nullopt;
        }
        ++digits;
    }
    if (digits == 0) {
        return std::nullopt;
    }
    text.remove_prefix(digits);
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    return value;
}

// Stricter than ParseColorLine in the first two fields: "1 2,3,4" gives no colour here, because a
// digit follows the blank where a comma must stand, while ParseColorLine reads 12.
std::optional<Color> skinVisColor(std::string_view line) noexcept {
    int channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::optional<int> value = takeChannel(line);
        if (!value) {
            return std::nullopt;
        }
        channels[i] = *value;
        if (i < 2) {
            if (line.empty() || line.front() != ',') {
                return std::nullopt;
            }
            line.remove_prefix(1);
        }
    }
    return makeColor(channels[0], channels[1], channels[2]);
}

}  // namespace

SkinVisColors readSkinVisColors(std::span<const std::uint8_t> bytes) {
    SkinVisColors read;
    const std::vector<std::string> lines = splitColorFileLines(bytes);
    // The minimum is taken before narrowing to int, and it keeps the loop inside the 24 entries of
    // colors. Entries from read.lines on stay empty, as they were initialised.
    read.lines = int(std::min<std::size_t>(lines.size(), kSkinVisColors));
    for (int i = 0; i < read.lines; ++i) {
        read.colors[std::size_t(i)] = skinVisColor(lines[std::size_t(i)]);
        if (!read.colors[std::size_t(i)]) {
            read.badLines.push_back(i);
        }
    }
    return read;
}

}  // namespace plimor
