// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "skin/PleditText.h"

#include <cctype>
#include <cstdio>

#include "image/ColorMath.h"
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

namespace {

// "#RRGGBB".
std::string colorHex(Color c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", unsigned(redOf(c)), unsigned(greenOf(c)),
                  unsigned(blueOf(c)));
    return text;
}

// Perceived brightness, 0 to 255 (integer weights of the usual luma).
int brightness(Color c) noexcept {
    return (299 * redOf(c) + 587 * greenOf(c) + 114 * blueOf(c)) / 1000;
}

// The colour t / 100 of the way from a to b.
Color blend(Color a, Color b, int t) noexcept {
    auto channel = [t](int from, int to) { return from + (to - from) * t / 100; };
    return makeColor(channel(redOf(a), redOf(b)), channel(greenOf(a), greenOf(b)),
                     channel(blueOf(a), blueOf(b)));
}

int distance(Color a, Color b) noexcept {
    auto d = [](int u, int v) { return u > v ? u - v : v - u; };
    return d(redOf(a), redOf(b)) + d(greenOf(a), greenOf(b)) + d(blueOf(a), blueOf(b));
}

// The far end of the brightness scale from c: white for dark colours, black for light.
Color awayFrom(Color c) noexcept {
    return brightness(c) < 128 ? kWhite : kBlack;
}

// Below this channel distance two colours are hard to tell apart.
constexpr int kDistinct = 96;

}  // namespace

Color selectionColor(Color textForeground, Color textBackground) noexcept {
    // A third of the way from the background to the text keeps two thirds of the text's
    // contrast; when the two are too close for that, move away from the background.
    const Color between = blend(textBackground, textForeground, 33);
    if (distance(between, textBackground) >= kDistinct / 2) {
        return between;
    }
    const Color away = blend(textBackground, awayFrom(textBackground), 40);
    if (distance(away, textForeground) >= kDistinct / 2) {
        return away;
    }
    // The text colour lies where the background moved to: move the other way.
    return blend(textBackground, awayFrom(awayFrom(textBackground)), 40);
}

Color currentEntryColor(Color textForeground, Color textBackground) noexcept {
    // The background's opposite stands out from the background and, unless the text is
    // already that colour, from the other entries too.
    const Color opposite = kWhite - textBackground;
    if (distance(opposite, textBackground) >= kDistinct &&
        distance(opposite, textForeground) >= kDistinct) {
        return opposite;
    }
    // Otherwise the text colour made stronger: half way to the end of the scale away from
    // the background, or, when the text is already there, a step back towards it.
    const Color far = brightness(textForeground) >= brightness(textBackground) ? kWhite : kBlack;
    const Color stronger = blend(textForeground, far, 50);
    if (distance(stronger, textForeground) >= kDistinct / 2) {
        return stronger;
    }
    return blend(textForeground, textBackground, 30);
}

Color playlistColor(const PlaylistColors& colors, PlaylistColorRole role) noexcept {
    switch (role) {
        case PlaylistColorRole::Normal:
            return colors.normal;
        case PlaylistColorRole::Current:
            return colors.current;
        case PlaylistColorRole::NormalBackground:
            return colors.normalBackground;
        case PlaylistColorRole::SelectedBackground:
            break;
    }
    return colors.selectedBackground;
}

void setPlaylistColor(PlaylistColors& colors, PlaylistColorRole role, Color color) noexcept {
    color &= 0xFFFFFFu;
    switch (role) {
        case PlaylistColorRole::Normal:
            colors.normal = color;
            return;
        case PlaylistColorRole::Current:
            colors.current = color;
            return;
        case PlaylistColorRole::NormalBackground:
            colors.normalBackground = color;
            return;
        case PlaylistColorRole::SelectedBackground:
            colors.selectedBackground = color;
            return;
    }
}

double playlistContrast(const PlaylistColors& colors, const PlaylistContrastRule& rule) noexcept {
    return contrastRatio(playlistColor(colors, rule.text), playlistColor(colors, rule.background));
}

bool keepsPlaylistContrasts(const PlaylistColors& colors) noexcept {
    for (const PlaylistContrastRule& rule : kPlaylistContrastRules) {
        if (playlistContrast(colors, rule) < rule.ratio) {
            return false;
        }
    }
    return true;
}

PlaylistColors guardedPlaylistColors(PlaylistColors colors) noexcept {
    for (const PlaylistContrastRule& rule : kPlaylistContrastRules) {
        if (rule.background == PlaylistColorRole::NormalBackground) {
            setPlaylistColor(colors, rule.text,
                             withContrast(playlistColor(colors, rule.text), colors.normalBackground,
                                          rule.ratio));
        }
    }
    // The texts now read on the list's background, so a selection close enough to it
    // keeps them readable too.
    const Color selection = colors.selectedBackground;
    constexpr int kSteps = 64;
    for (int step = 0; step <= kSteps && !keepsPlaylistContrasts(colors); ++step) {
        colors.selectedBackground =
            mixColors(selection, colors.normalBackground, double(step) / kSteps);
    }
    return colors;
}

namespace {

// How far the selection must stand from the list's background to show, and the playing
// entry from the other entries.
constexpr int kSelectionShows = 36;
constexpr int kCurrentShows = kDistinct;
// How far a selection goes at most from the list's background; the contrast the end of
// the scale must keep on it, so that the texts can read on it with room to spare.
constexpr double kSelectionShare = 0.4;
constexpr double kSelectionRoom = 7.0;
constexpr int kSelectionSteps = 32;

// Colours for the playing entry when neither the text nor the background gives one that
// stands apart: warm, cold and pink, light ones for a dark list, dark ones for a light
// list.
constexpr Color kLightMarkers[] = {makeColor(255, 214, 64), makeColor(96, 220, 255),
                                   makeColor(255, 140, 200)};
constexpr Color kDarkMarkers[] = {makeColor(150, 40, 0), makeColor(0, 70, 160),
                                  makeColor(120, 0, 90)};

bool standsApart(const PlaylistColors& c) noexcept {
    return distance(c.selectedBackground, c.normalBackground) >= kSelectionShows &&
           distance(c.current, c.normal) >= kCurrentShows;
}

// The colours made afresh around the text and its background: the selection the strongest
// tint of the background towards the text (or, failing that, a shade of it on the other
// side) on which the end of the scale still reads with room; the texts made to read on
// it, the playing entry in currentEntryColor or a marker colour, whichever first stands
// apart from the entries.
PlaylistColors readableAround(Color text, Color back) noexcept {
    PlaylistColors p;
    p.normalBackground = back;
    const Color far = contrastRatio(kWhite, back) >= contrastRatio(kBlack, back) ? kWhite : kBlack;
    const Color near = far == kWhite ? kBlack : kWhite;
    p.selectedBackground = back;
    for (const Color towards : {text, near}) {
        for (int step = kSelectionSteps; step > 0 && p.selectedBackground == back; --step) {
            const Color tint = mixColors(back, towards, kSelectionShare * step / kSelectionSteps);
            if (contrastRatio(tint, far) >= kSelectionRoom &&
                distance(tint, back) >= kSelectionShows) {
                p.selectedBackground = tint;
            }
        }
    }
    p.normal = withContrast(text, p.selectedBackground, 4.5);
    const auto& markers = far == kWhite ? kLightMarkers : kDarkMarkers;
    p.current = withContrast(markers[0], p.selectedBackground, 4.5);
    const Color candidates[] = {currentEntryColor(text, back), markers[0], markers[1], markers[2]};
    for (const Color candidate : candidates) {
        const Color c = withContrast(candidate, p.selectedBackground, 4.5);
        if (distance(c, p.normal) >= kCurrentShows) {
            p.current = c;
            break;
        }
    }
    return guardedPlaylistColors(p);
}

}  // namespace

PlaylistColors playlistColorsFromText(Color textForeground, Color textBackground) noexcept {
    const Color text = textForeground & 0xFFFFFFu;
    const Color back = textBackground & 0xFFFFFFu;
    const PlaylistColors plain = guardedPlaylistColors(
        {text, currentEntryColor(text, back), back, selectionColor(text, back)});
    return standsApart(plain) ? plain : readableAround(text, back);
}

std::string pleditText(const PlaylistColors& colors) {
    std::string text = "[Text]\r\n";
    for (const PlaylistColorSlot& slot : kPlaylistColorSlots) {
        text += std::string(slot.key) + "=" + colorHex(playlistColor(colors, slot.role)) + "\r\n";
    }
    text += "Font=Arial\r\n";
    return text;
}

std::string pleditText(Color textForeground, Color textBackground) {
    return pleditText(playlistColorsFromText(textForeground, textBackground));
}

}  // namespace plimor
