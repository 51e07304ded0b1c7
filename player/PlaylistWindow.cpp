// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The playlist window drawn from pledit.bmp, pledit.txt and the skin's font, and the mouse
// on it (PlayerWindows.h).
#include <algorithm>

#include "player/PlayerText.h"
#include "player/PlayerWindows.h"
#include "player/SheetBlit.h"

namespace plimor {

namespace {

using namespace sheet;
namespace plw = geometry::plwin;
namespace pls = geometry::pledit;

// Each digit row of the skin's font is this high, so the three time boxes at the window's bottom
// share it as their height.
constexpr int kTextHeight = geometry::text::kGlyphHeight;

// The time as the playlist's texts write it: m:ss, or h:mm:ss from an hour on.
std::string formatLength(int seconds) {
    // Negative lengths count as 0. From 3600 seconds on the hours lead and the minutes are padded:
    // 3725 gives "1", then 62 % 60 as ":02", then ":05", so "1:02:05"; 210 gives "3:30".
    const int s = std::max(seconds, 0);
    std::string out = std::to_string(s >= 3600 ? s / 3600 : s / 60);
    const auto appendTwo = [&out](int v) {
        out += ':';
        out += char('0' + v / 10);
        out += char('0' + v % 10);
    };
    if (s >= 3600) {
        appendTwo(s / 60 % 60);
    }
    appendTwo(s % 60);
    return out;
}

// A number right-aligned in a field of the given width, spaces before it.
std::string rightAligned(std::string text, std::size_t width) {
    // Text as wide as the field or wider comes back whole, not cut. The comparison also keeps the
    // unsigned subtraction from wrapping round.
    return text.size() < width ? std::string(width - text.size(), ' ') + text : text;
}

// The title-bar button held down, in its pressed form.
void drawPressedButton(Raster& out, const Raster& pledit, const PlaylistState& playlist,
                       bool shade) {
    const Rect place = playlistElementRect(playlist.pressed, shade);
    if (playlist.pressed == PlaylistElement::Close) {
        blit(out, place, pledit, pls::kClosePressed.x, pls::kClosePressed.y);
    } else if (playlist.pressed == PlaylistElement::Shade) {
        const Rect& sprite = shade ? pls::kUnshadePressed : pls::kShadePressed;
        blit(out, place, pledit, sprite.x, sprite.y);
    }
}

Raster renderPlaylistShade(const Raster& pledit, const Raster& font, const PlayerState& player,
                           const PlaylistState& playlist) {
    const int w = kPlaylistWidth;
    Raster out(w, plw::kShadeHeight, 24);
    const Rect bar{0, 0, w, plw::kShadeHeight};
    const Rect& right = focused(player.titleActive, pls::kShadeRightActive, pls::kShadeRight);
    tileAcross(out,
               Rect{pls::kShadeLeft.width, 0, w - pls::kShadeLeft.width - right.width, bar.height},
               0, pledit, pls::kShadeTile);
    blit(out, bar, 0, 0, pledit, pls::kShadeLeft);
    blit(out, bar, w - right.width, 0, pledit, right);
    drawTextBox(out, plw::kShadeTitle, font, playlistShadeText(playlist));
    drawPressedButton(out, pledit, playlist, true);
    return out;
}

// The top's sprites in the active or the inactive row.
Rect topSprite(const Rect& sprite, bool active) noexcept {
    return sprite.at(sprite.x, sprite.y + (active ? pls::kActiveY : pls::kInactiveY));
}

Raster renderPlaylistMain(const Raster& pledit, const Raster& font, const PlayerState& player,
                          const PlaylistState& playlist, const PlaylistLook& look,
                          const TextMasker& text) {
    const int w = kPlaylistWidth;
    const int h = kPlaylistHeight;
    Raster out(w, h, 24);
    const Rect window{0, 0, w, h};

    // Top: the title in the middle and tiles on either side of it, each run of tiles
    // starting at its left end as the players draw them (the last one cut short), the
    // corners.
    const bool active = player.titleActive;
    const Rect left = topSprite(pls::kTopLeft, active);
    const Rect right = topSprite(pls::kTopRight, active);
    const Rect title = topSprite(pls::kTopTitle, active);
    const int titleRight = plw::kTitleX + title.width;
    tileAcross(out, Rect{left.width, 0, plw::kTitleX - left.width, plw::kTopHeight}, 0, pledit,
               topSprite(pls::kTopTile, active));
    tileAcross(out, Rect{titleRight, 0, w - right.width - titleRight, plw::kTopHeight}, 0, pledit,
               topSprite(pls::kTopTile, active));
    blit(out, window, plw::kTitleX, 0, pledit, title);
    blit(out, window, 0, 0, pledit, left);
    blit(out, window, w - right.width, 0, pledit, right);

    // Sides, between the top and the bottom, and the scroll knob at the top of the right.
    const int middle = h - plw::kTopHeight - plw::kBottomHeight;
    tileDown(out, Rect{0, plw::kTopHeight, plw::kLeftWidth, middle}, 0, pledit, pls::kLeftTile);
    tileDown(out, Rect{w - plw::kRightWidth, plw::kTopHeight, plw::kRightWidth, middle},
             w - plw::kRightWidth, pledit, pls::kRightTile);
    // The knob has a fixed place and the list does not scroll: the rows below are drawn from entry
    // 0, and playlistPressAt counts them the same way.
    blit(out, window, w - plw::kScrollKnobFromRight, plw::kTopHeight, pledit, pls::kScrollKnob);

    // Bottom: the tile between the corners (none at the narrowest width), the corners.
    const int by = h - plw::kBottomHeight;
    const int leftEnd = pls::kBottomLeft.width;
    const int rightStart = w - pls::kBottomRight.width;
    tileAcross(out, Rect{leftEnd, by, rightStart - leftEnd, plw::kBottomHeight}, by, pledit,
               pls::kBottomTile);
    blit(out, window, 0, by, pledit, pls::kBottomLeft);
    blit(out, window, rightStart, by, pledit, pls::kBottomRight);
    const PlaylistTimes times = playlistTimes(playlist, player);
    drawTextBox(out,
                {w - plw::kInfoFromRight, h - plw::kInfoFromBottom, plw::kInfoWidth, kTextHeight},
                font, times.lengths);
    drawTextBox(
        out,
        {w - plw::kMinutesFromRight, h - plw::kTimeFromBottom, plw::kMinutesWidth, kTextHeight},
        font, times.minutes);
    drawTextBox(
        out,
        {w - plw::kSecondsFromRight, h - plw::kTimeFromBottom, plw::kSecondsWidth, kTextHeight},
        font, times.seconds);
    drawPressedButton(out, pledit, playlist, false);

    // The entries.
    const Rect area{plw::kLeftWidth, plw::kTopHeight, w - plw::kLeftWidth - plw::kRightWidth,
                    middle};
    const int rowHeight = plw::kRowHeight;
    const int pad = plw::kTextPad;
    // fillRect takes the far corner, not a width and height. The whole list is cleared first, so
    // space without an entry shows the normal background.
    fillRect(out, area.x, area.y, area.right(), area.bottom(), look.normalBackground);
    for (int i = 0; i < int(playlist.entries.size()); ++i) {
        const int y = area.y + i * rowHeight;
        if (y >= area.bottom()) {
            break;
        }
        // The last row may be cut: with 5 pixels left above the area's bottom it is 5 high, which
        // keeps its fill and text off the bottom border.
        const Rect row{area.x, y, area.width, std::min(rowHeight, area.bottom() - y)};
        // The selected fill must come before the text, because drawTextMask blends the ink with
        // the pixels it finds.
        if (i == playlist.selected) {
            fillRect(out, row.x, row.y, row.right(), row.bottom(), look.selectedBackground);
        }
        if (!text) {
            continue;
        }
        // The time right-aligned, the title left of it; the title gives way.
        const Color ink = i == playlist.playing ? look.current : look.normal;
        const PlaylistEntry& entry = playlist.entries[std::size_t(i)];
        const TextMask time = text(playlistEntryTime(entry));
        // The time is placed first because its measured width sets how much room the title gets.
        // With a right edge of 250, a pad of 3 and a time 20 wide, timeX is 227.
        const int timeX = row.right() - pad - time.width;
        const TextMask line = text(playlistEntryText(i + 1, entry));
        // The clip ends one pad before the time, so a long title is cut there instead of running
        // under it. A time nearly as wide as the row would make the width negative, hence the
        // floor of 0.
        const Rect lineClip{row.x, row.y, std::max(0, timeX - row.x - pad), row.height};
        // Centred in the full rowHeight, not row.height, so the text in a cut last row sits where
        // it would in a whole one and merely loses its lower part.
        drawTextMask(out, lineClip, row.x + pad, y + (rowHeight - line.height) / 2, line, ink);
        drawTextMask(out, row, timeX, y + (rowHeight - time.height) / 2, time, ink);
    }
    return out;
}

}  // namespace

// The playing entry (index 0) and the selected one (index 2) are different rows, so a picture
// shows the current ink and the selected background apart. The lengths add up to 1371 seconds, and
// playlistTimes writes "4:14/22:51".
PlaylistState samplePlaylist() {
    PlaylistState p;
    p.entries = {
        {"Plimor - Player preview of the skin", 210},
        {"Skin author - Title bar blues", 197},
        {"The Equalisers - Ten bands", 254},
        {"Marquee - Scrolling text", 183},
        {"Shuffle & Repeat - Again", 226},
        {"Position bar - Almost there", 301},
    };
    p.playing = 0;
    p.selected = 2;
    return p;
}

void drawTextMask(Raster& target, const Rect& clip, int x, int y, const TextMask& mask,
                  Color color) noexcept {
    // The coverage holds one value per pixel, row after row. A mask with fewer values than its
    // size claims draws nothing, which keeps the index below in range. A negative size counts as 0
    // here and leaves the loops empty.
    if (mask.coverage.size() <
        std::size_t(std::max(0, mask.width)) * std::size_t(std::max(0, mask.height))) {
        return;
    }
    // The overlap of mask, clip and target; if they do not meet, a loop makes no pass. A mask
    // placed at x = -3 starts at tx = 0 and reads from its column 3.
    const int x0 = std::max({x, clip.x, 0});
    const int y0 = std::max({y, clip.y, 0});
    const int x1 = std::min({x + mask.width, clip.x + clip.width, target.width()});
    const int y1 = std::min({y + mask.height, clip.y + clip.height, target.height()});
    for (int ty = y0; ty < y1; ++ty) {
        for (int tx = x0; tx < x1; ++tx) {
            const int a =
                mask.coverage[std::size_t(ty - y) * std::size_t(mask.width) + std::size_t(tx - x)];
            if (a == 0) {
                continue;
            }
            const Color under = target.pixel(tx, ty);
            // A weighted mean, with 127 added so that the division rounds to the nearest value.
            // From 100 to 200 with a = 128: 12700 + 25600 + 127 = 38427, and dividing by 255 gives
            // 150. At a = 255 the result is exactly the ink.
            const auto mix = [a](int from, int to) {
                return (from * (255 - a) + to * a + 127) / 255;
            };
            target.setPixel(
                tx, ty,
                makeColor(mix(redOf(under), redOf(color)), mix(greenOf(under), greenOf(color)),
                          mix(blueOf(under), blueOf(color))));
        }
    }
}

std::string playlistEntryText(int number, const PlaylistEntry& entry) {
    return std::to_string(number) + ". " + entry.title;
}

std::string playlistEntryTime(const PlaylistEntry& entry) {
    // Minutes run on past the hour, unlike in formatLength: 3725 seconds give "62:05" here.
    const int s = std::max(entry.seconds, 0);
    const int rest = s % 60;
    return std::to_string(s / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

Raster renderPlaylist(const SkinImageSet& sheets, const PlayerState& player,
                      const PlaylistState& playlist, const PlaylistLook& look,
                      const TextMasker& text) {
    const Raster& pledit = sheets.pledit.raster;
    const Raster& font = sheets.imgText.raster;
    return player.shade ? renderPlaylistShade(pledit, font, player, playlist)
                        : renderPlaylistMain(pledit, font, player, playlist, look, text);
}

std::string playlistShadeText(const PlaylistState& playlist) {
    if (playlist.playing < 0 || playlist.playing >= int(playlist.entries.size())) {
        return {};
    }
    const PlaylistEntry& entry = playlist.entries[std::size_t(playlist.playing)];
    return playlistEntryText(playlist.playing + 1, entry) + " (" + formatLength(entry.seconds) +
           ")";
}

PlaylistTimes playlistTimes(const PlaylistState& playlist, const PlayerState& player) {
    int total = 0;
    for (const PlaylistEntry& e : playlist.entries) {
        total += std::max(e.seconds, 0);
    }
    const bool hasSelection =
        playlist.selected >= 0 && playlist.selected < int(playlist.entries.size());
    const int selected =
        hasSelection ? playlist.entries[std::size_t(playlist.selected)].seconds : 0;
    PlaylistTimes t;
    t.lengths = formatLength(selected) + "/" + formatLength(total);
    if (player.playState == PlayState::Stopped || !player.timeVisible) {
        return t;
    }
    const bool hasPlaying =
        playlist.playing >= 0 && playlist.playing < int(playlist.entries.size());
    const int length = hasPlaying ? playlist.entries[std::size_t(playlist.playing)].seconds : 0;
    // The limit is 99:59, so the minutes have at most two digits and, with a sign, still fit the
    // three places given to rightAligned.
    const int elapsed = std::clamp(player.elapsedSeconds, 0, 99 * 60 + 59);
    int shown = elapsed;
    std::string sign;
    // Counting down needs a known length; without one the elapsed time is shown with no sign. At
    // 20 of 210 seconds, 190 remain: minutes " -3", seconds "10". Past the end the clamp holds at
    // 0, shown as " -0" and "00".
    if (player.remainingTime && length > 0) {
        shown = std::clamp(length - elapsed, 0, 99 * 60 + 59);
        sign = "-";
    }
    t.minutes = rightAligned(sign + std::to_string(shown / 60), 3);
    // The operators run left to right, so the tens come from shown % 60; the ones can skip that
    // step because 60 is a multiple of 10.
    t.seconds = {char('0' + shown % 60 / 10), char('0' + shown % 10)};
    return t;
}

// ---- the mouse --------------------------------------------------------------------------

Rect playlistElementRect(PlaylistElement element, bool shade) noexcept {
    // Drawing and hit testing both take their places from here, so a button reacts exactly where
    // its pressed form is drawn.
    const int w = kPlaylistWidth;
    const int button = geometry::kTitleButtonSize;
    switch (element) {
        case PlaylistElement::Shade:
            return {w - plw::kShadeFromRight, plw::kButtonY, button, button};
        case PlaylistElement::Close:
            return {w - plw::kCloseFromRight, plw::kButtonY, button, button};
        case PlaylistElement::Entry:
            if (!shade) {
                return {plw::kLeftWidth, plw::kTopHeight, w - plw::kLeftWidth - plw::kRightWidth,
                        kPlaylistHeight - plw::kTopHeight - plw::kBottomHeight};
            }
            break;
        case PlaylistElement::None:
            break;
    }
    return {};
}

PlaylistElement playlistHitTest(bool shade, int x, int y) noexcept {
    for (PlaylistElement e :
         {PlaylistElement::Shade, PlaylistElement::Close, PlaylistElement::Entry}) {
        if (playlistElementRect(e, shade).contains(x, y)) {
            return e;
        }
    }
    return PlaylistElement::None;
}

PlaylistElement playlistPressAt(PlaylistState& playlist, bool shade, int x, int y) noexcept {
    const PlaylistElement e = playlistHitTest(shade, x, y);
    if (e == PlaylistElement::Entry) {
        // The inverse of the row placement in renderPlaylistMain: with rows 10 high, a press 25
        // pixels below the list's top gives row 2. A press under the last entry sets the selection
        // to -1.
        const int row = (y - playlistElementRect(e, shade).y) / plw::kRowHeight;
        playlist.selected = row < int(playlist.entries.size()) ? row : -1;
        playlist.pressed = PlaylistElement::None;
    } else {
        playlist.pressed = e;
    }
    return e;
}

void playlistReleaseAt(PlaylistState& playlist, PlayerState& player, int x, int y) noexcept {
    const PlaylistElement pressed = playlist.pressed;
    playlist.pressed = PlaylistElement::None;
    // The form flips only if the pointer is still on the button that was pressed, so dragging off
    // it cancels.
    if (pressed == PlaylistElement::Shade && playlistHitTest(player.shade, x, y) == pressed) {
        player.shade = !player.shade;
    }
}

bool playlistDoubleClickAt(PlaylistState& playlist, PlayerState& player, int x, int y) {
    // The press runs first and sets selected to the row under the pointer; the test after it
    // relies on that, and together they make the index below valid. Changes to selected and
    // pressed remain even when false is returned.
    if (playlistPressAt(playlist, player.shade, x, y) != PlaylistElement::Entry ||
        playlist.selected < 0) {
        return false;
    }
    const PlaylistEntry& entry = playlist.entries[std::size_t(playlist.selected)];
    playlist.playing = playlist.selected;
    player.playState = PlayState::Playing;
    // Time, position and scroll offset all start over with the entry; a leftover value would
    // belong to the one before. The title carries no entry number, unlike playlistShadeText.
    player.elapsedSeconds = 0;
    player.position = 0.0;
    player.title = entry.title + " (" + playlistEntryTime(entry) + ")";
    player.scrollOffset = 0;
    return true;
}

}  // namespace plimor
