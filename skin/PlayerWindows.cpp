#include "skin/PlayerWindows.h"

#include <algorithm>

namespace plimor {

namespace {

constexpr int kTitleHeight = 14;

// Copies a sprite of a sheet to (tx, ty), keeping only what lies inside clip and inside
// the sheet; an empty sheet draws nothing.
void blit(Raster& target, const PlayerRect& clip, int tx, int ty, const Raster& sheet, int sx,
          int sy, int width, int height) noexcept {
    if (sheet.empty()) {
        return;
    }
    const int x0 = std::max(tx, clip.x);
    const int y0 = std::max(ty, clip.y);
    const int x1 = std::min(tx + width, clip.x + clip.width);
    const int y1 = std::min(ty + height, clip.y + clip.height);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    copyRect(target, x0, y0, sheet, sx + (x0 - tx), sy + (y0 - ty), x1 - x0, y1 - y0);
}

// A sprite exactly the size of its place.
void blit(Raster& target, const PlayerRect& place, const Raster& sheet, int sx, int sy) noexcept {
    blit(target, place, place.x, place.y, sheet, sx, sy, place.width, place.height);
}

// A sprite repeated from (x, y) to the right across clip.
void tileAcross(Raster& target, const PlayerRect& clip, int y, const Raster& sheet, int sx, int sy,
                int width, int height) noexcept {
    for (int x = clip.x; x < clip.x + clip.width; x += width) {
        blit(target, clip, x, y, sheet, sx, sy, width, height);
    }
}

// A sprite repeated from (x, y) downwards across clip.
void tileDown(Raster& target, const PlayerRect& clip, int x, const Raster& sheet, int sx, int sy,
              int width, int height) noexcept {
    for (int y = clip.y; y < clip.y + clip.height; y += height) {
        blit(target, clip, x, y, sheet, sx, sy, width, height);
    }
}

// ---- equaliser ---------------------------------------------------------------------------

constexpr PlayerRect kGraph{86, 17, 113, 19};
constexpr int kGraphSx = 0, kGraphSy = 294;
constexpr int kGraphColoursSx = 115;  // one column of line colours, one per row
constexpr int kPreampLineSy = 314;
constexpr int kSliderStripSx = 13, kSliderStripSy = 164;
constexpr int kSliderFrameWidth = 15, kSliderFrameHeight = 65, kSliderFramesPerRow = 14;
constexpr int kKnobSize = 11;

Raster renderEqualizerShade(const Raster& eqEx, const PlayerState& player,
                            const EqualizerState& eq) {
    Raster out(kPlayerWidth, kPlayerShadeHeight, 24);
    blit(out, PlayerRect{0, 0, kPlayerWidth, kTitleHeight}, eqEx, 0, player.titleActive ? 0 : 15);
    const bool closeDown = eq.pressed == EqElement::Close;
    blit(out, eqElementRect(EqElement::Close, true), eqEx, 11, closeDown ? 47 : 38);
    return out;
}

// The response curve: the ten bands spread over the graph's width, joined by straight
// lines, each pixel in the colour of its row.
void drawResponse(Raster& out, const Raster& eqmain, const EqualizerState& eq) {
    const int last = kGraph.width - 1;
    int previousRow = -1;
    for (int x = 0; x <= last; ++x) {
        // Band k lies at x = k * last / 9; interpolate between the two bands around x.
        const int scaled = x * (kEqSliders - 2);
        const int k = std::min(scaled / last, kEqSliders - 3);
        const int a = eq.sliders[std::size_t(1 + k)];
        const int b = eq.sliders[std::size_t(2 + k)];
        const int along = scaled - k * last;  // 0 to last
        const int value = a + ((b - a) * along * 2 + (b > a ? last : -last)) / (2 * last);
        const int row = eqGraphRow(value);
        const int from = previousRow < 0 ? row : std::min(row, previousRow + (row > previousRow));
        const int to = previousRow < 0 ? row : std::max(row, previousRow - (row < previousRow));
        for (int y = from; y <= to; ++y) {
            const Color c = eqmain.pixel(kGraphColoursSx, kGraphSy + y);
            if (c != kInvalidColor) {
                out.setPixel(kGraph.x + x, kGraph.y + y, c);
            }
        }
        previousRow = row;
    }
}

Raster renderEqualizerMain(const Raster& eqmain, const PlayerState& player,
                           const EqualizerState& eq) {
    Raster out(kPlayerWidth, kEqualizerHeight, 24);
    blit(out, PlayerRect{0, 0, kPlayerWidth, kEqualizerHeight}, eqmain, 0, 0);
    blit(out, PlayerRect{0, 0, kPlayerWidth, kTitleHeight}, eqmain, 0,
         player.titleActive ? 134 : 149);
    const auto down = [&](EqElement e) { return eq.pressed == e; };
    blit(out, eqElementRect(EqElement::Close, false), eqmain, 0,
         down(EqElement::Close) ? 125 : 116);
    // "on" and "auto": off, lit, pressed, lit and pressed, 59 pixels apart.
    blit(out, eqElementRect(EqElement::On, false), eqmain,
         10 + (eq.on ? 59 : 0) + (down(EqElement::On) ? 118 : 0), 119);
    blit(out, eqElementRect(EqElement::Auto, false), eqmain,
         36 + (eq.autoOn ? 59 : 0) + (down(EqElement::Auto) ? 118 : 0), 119);
    blit(out, eqElementRect(EqElement::Presets, false), eqmain, 224,
         down(EqElement::Presets) ? 176 : 164);

    // The response graph: its background, the preamplifier's line, the curve.
    blit(out, kGraph, eqmain, kGraphSx, kGraphSy);
    blit(out, kGraph, kGraph.x, kGraph.y + eqGraphRow(eq.sliders[0]), eqmain, 0, kPreampLineSy,
         kGraph.width, 1);
    drawResponse(out, eqmain, eq);

    for (int i = 0; i < kEqSliders; ++i) {
        const auto slider = static_cast<EqElement>(i);
        const PlayerRect place = eqElementRect(slider, false);
        const int value = eq.sliders[std::size_t(i)];
        const int frame = eqSliderFrame(value);
        blit(out, place, eqmain, kSliderStripSx + kSliderFrameWidth * (frame % kSliderFramesPerRow),
             kSliderStripSy + kSliderFrameHeight * (frame / kSliderFramesPerRow));
        blit(out, place, place.x + 1, place.y + eqKnobTop(value), eqmain, 0,
             down(slider) ? 176 : 164, kKnobSize, kKnobSize);
    }
    return out;
}

// ---- playlist ----------------------------------------------------------------------------

constexpr int kCorner = 25;
constexpr int kTopHeight = 20;
constexpr int kTitleWidth = 100;
constexpr int kLeftSide = 12;
constexpr int kRightSide = 20;
constexpr int kSideTile = 29;
constexpr int kBottomHeight = 38;
constexpr int kBottomLeft = 125;
constexpr int kBottomRight = 150;
constexpr int kTextPad = 2;  // between the text area's edges and the text

Raster renderPlaylistShade(const Raster& pledit, const PlayerState& player) {
    const int w = kPlaylistWidth;
    Raster out(w, kPlayerShadeHeight, 24);
    const PlayerRect bar{0, 0, w, kPlayerShadeHeight};
    tileAcross(out, PlayerRect{kCorner, 0, w - kCorner - 50, kPlayerShadeHeight}, 0, pledit, 72, 57,
               kCorner, kPlayerShadeHeight);
    blit(out, bar, 0, 0, pledit, 72, 42, kCorner, kPlayerShadeHeight);
    blit(out, bar, w - 50, 0, pledit, 99, player.titleActive ? 42 : 57, 50, kPlayerShadeHeight);
    return out;
}

Raster renderPlaylistMain(const Raster& pledit, const PlayerState& player,
                          const PlaylistState& playlist, const PlaylistLook& look,
                          const TextMasker& text) {
    const int w = kPlaylistWidth;
    const int h = kPlaylistHeight;
    Raster out(w, h, 24);
    const PlayerRect window{0, 0, w, h};

    // Top: tiles, the title in the middle, the corners.
    const int ty = player.titleActive ? 0 : 21;
    tileAcross(out, PlayerRect{kCorner, 0, w - 2 * kCorner, kTopHeight}, 0, pledit, 127, ty,
               kCorner, kTopHeight);
    blit(out, window, (w - kTitleWidth) / 2, 0, pledit, 26, ty, kTitleWidth, kTopHeight);
    blit(out, window, 0, 0, pledit, 0, ty, kCorner, kTopHeight);
    blit(out, window, w - kCorner, 0, pledit, 153, ty, kCorner, kTopHeight);

    // Sides, between the top and the bottom.
    const int middle = h - kTopHeight - kBottomHeight;
    tileDown(out, PlayerRect{0, kTopHeight, kLeftSide, middle}, 0, pledit, 0, 42, kLeftSide,
             kSideTile);
    tileDown(out, PlayerRect{w - kRightSide, kTopHeight, kRightSide, middle}, w - kRightSide,
             pledit, 31, 42, kRightSide, kSideTile);
    blit(out, window, w - 15, kTopHeight, pledit, 52, 53, 8, 18);  // the scroll knob at the top

    // Bottom: the tile between the corners (none at the narrowest width), the corners.
    const int by = h - kBottomHeight;
    tileAcross(out, PlayerRect{kBottomLeft, by, w - kBottomLeft - kBottomRight, kBottomHeight}, by,
               pledit, 179, 0, kCorner, kBottomHeight);
    blit(out, window, 0, by, pledit, 0, 72, kBottomLeft, kBottomHeight);
    blit(out, window, w - kBottomRight, by, pledit, 126, 72, kBottomRight, kBottomHeight);

    // The entries.
    const PlayerRect area{kLeftSide, kTopHeight, w - kLeftSide - kRightSide, middle};
    fillRect(out, area.x, area.y, area.x + area.width, area.y + area.height, look.normalBackground);
    for (int i = 0; i < int(playlist.entries.size()); ++i) {
        const int y = area.y + i * kPlaylistRowHeight;
        if (y >= area.y + area.height) {
            break;
        }
        const PlayerRect row{area.x, y, area.width,
                             std::min(kPlaylistRowHeight, area.y + area.height - y)};
        if (i == playlist.selected) {
            fillRect(out, row.x, row.y, row.x + row.width, row.y + row.height,
                     look.selectedBackground);
        }
        if (!text) {
            continue;
        }
        const Color ink = i == playlist.playing ? look.current : look.normal;
        const PlaylistEntry& entry = playlist.entries[std::size_t(i)];
        const TextMask time = text(playlistEntryTime(entry));
        const int timeX = row.x + row.width - kTextPad - time.width;
        const TextMask line = text(playlistEntryText(i + 1, entry));
        const PlayerRect lineClip{row.x, row.y, std::max(0, timeX - row.x - kTextPad), row.height};
        drawTextMask(out, lineClip, row.x + kTextPad, y + (kPlaylistRowHeight - line.height) / 2,
                     line, ink);
        drawTextMask(out, row, timeX, y + (kPlaylistRowHeight - time.height) / 2, time, ink);
    }
    return out;
}

}  // namespace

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

void drawTextMask(Raster& target, const PlayerRect& clip, int x, int y, const TextMask& mask,
                  Color color) noexcept {
    if (mask.coverage.size() <
        std::size_t(std::max(0, mask.width)) * std::size_t(std::max(0, mask.height))) {
        return;
    }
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
    const int s = std::max(entry.seconds, 0);
    const int rest = s % 60;
    return std::to_string(s / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

Raster renderEqualizer(const SkinImageSet& sheets, const PlayerState& player,
                       const EqualizerState& eq) {
    return player.shade ? renderEqualizerShade(sheets.eq_ex.raster, player, eq)
                        : renderEqualizerMain(sheets.eqmain.raster, player, eq);
}

Raster renderPlaylist(const SkinImageSet& sheets, const PlayerState& player,
                      const PlaylistState& playlist, const PlaylistLook& look,
                      const TextMasker& text) {
    return player.shade ? renderPlaylistShade(sheets.pledit.raster, player)
                        : renderPlaylistMain(sheets.pledit.raster, player, playlist, look, text);
}

Raster renderPlayerStack(const SkinImageSet& images, const PlayerState& player,
                         const EqualizerState& eq, const PlaylistState& playlist,
                         const StackLook& look) {
    Raster out(kPlayerWidth, stackHeight(player.shade), 24);
    draw(out, renderPlayer(images, player), 0, 0);
    const SkinImageSet& sheets = look.sheets != nullptr ? *look.sheets : images;
    draw(out, renderEqualizer(sheets, player, eq), 0,
         stackTop(StackWindow::Equalizer, player.shade));
    draw(out, renderPlaylist(sheets, player, playlist, look.playlist, look.text), 0,
         stackTop(StackWindow::Playlist, player.shade));
    return out;
}

}  // namespace plimor
