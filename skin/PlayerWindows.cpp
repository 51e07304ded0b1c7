/*
 * Paints an equaliser and a playlist window from skin sheets into new rasters, and stacks them
 * with the main player into one picture. renderPlayerStack is the outermost step: it calls
 * renderEqualizer and renderPlaylist, which pick the shaded or the full form from the player's
 * shade flag. The forms work back to front, so a later sprite covers an earlier one and the order
 * of the calls matters. Sprites go through the blit helpers, which cut them to a clip, while
 * playlist text arrives as coverage masks from a caller's function and is blended by drawTextMask.
 * State is only read here, and the result is returned by value.
 */
#include "skin/PlayerWindows.h"

#include <algorithm>

namespace plimor {

namespace {

namespace eqw = geometry::eqwin;
namespace eqs = geometry::eqmain;
namespace eqx = geometry::eq_ex;
namespace plw = geometry::plwin;
namespace pls = geometry::pledit;
using geometry::Rect;

// Copies a sprite of a sheet to (tx, ty), keeping only what lies inside clip and inside
// the sheet; an empty sheet draws nothing.
void blit(Raster& target, const Rect& clip, int tx, int ty, const Raster& sheet, int sx, int sy,
          int width, int height) noexcept {
    if (sheet.empty()) {
        return;
    }
    const int x0 = std::max(tx, clip.x);
    const int y0 = std::max(ty, clip.y);
    const int x1 = std::min(tx + width, clip.right());
    const int y1 = std::min(ty + height, clip.bottom());
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    // The source corner moves by as much as was cut off at the left and top, so the visible part
    // stays in place. With tx = -3 and clip.x = 0, copying starts at column sx + 3.
    copyRect(target, x0, y0, sheet, sx + (x0 - tx), sy + (y0 - ty), x1 - x0, y1 - y0);
}

// A sprite of the sheet at (tx, ty), clipped.
void blit(Raster& target, const Rect& clip, int tx, int ty, const Raster& sheet,
          const Rect& sprite) noexcept {
    blit(target, clip, tx, ty, sheet, sprite.x, sprite.y, sprite.width, sprite.height);
}

// A sprite exactly the size of its place, its top-left corner at (sx, sy) of the sheet.
void blit(Raster& target, const Rect& place, const Raster& sheet, int sx, int sy) noexcept {
    blit(target, place, place.x, place.y, sheet, sx, sy, place.width, place.height);
}

// A sprite repeated from the clip's left edge to its right, at row y.
void tileAcross(Raster& target, const Rect& clip, int y, const Raster& sheet,
                const Rect& sprite) noexcept {
    // The last copy may overhang the right edge, and blit cuts it there. A clip of zero or
    // negative width draws nothing. The sprite's width must be above zero, or x would never
    // advance.
    for (int x = clip.x; x < clip.right(); x += sprite.width) {
        blit(target, clip, x, y, sheet, sprite);
    }
}

// A sprite repeated from the clip's top edge down, at column x.
void tileDown(Raster& target, const Rect& clip, int x, const Raster& sheet,
              const Rect& sprite) noexcept {
    for (int y = clip.y; y < clip.bottom(); y += sprite.height) {
        blit(target, clip, x, y, sheet, sprite);
    }
}

// The sprite of the active or the inactive form.
const Rect& focused(bool active, const Rect& activeForm, const Rect& inactiveForm) noexcept {
    return active ? activeForm : inactiveForm;
}

// ---- equaliser ---------------------------------------------------------------------------

Raster renderEqualizerShade(const Raster& eqEx, const PlayerState& player,
                            const EqualizerState& eq) {
    // The shaded form draws only the title bar and the close button; the sliders and toggles in eq
    // are not shown.
    Raster out(eqw::kWindow.width, eqw::kShadeHeight, 24);
    blit(out, eqw::kTitleBar, 0, 0, eqEx,
         focused(player.titleActive, eqx::kTitleActive, eqx::kTitleInactive));
    const Point close = eq.pressed == EqElement::Close ? eqx::kClosePressed : eqx::kClose;
    blit(out, eqElementRect(EqElement::Close, true), eqEx, close.x, close.y);
    return out;
}

// The response curve: the ten bands spread over the graph's width, joined by straight
// lines, each pixel in the colour of its row.
void drawResponse(Raster& out, const Raster& eqmain, const EqualizerState& eq) {
    const Rect& graph = eqw::kGraph;
    // Positions run from 0 to width - 1, so the first band falls on the first column and the last
    // band on the last one.
    const int last = graph.width - 1;
    const int gaps = eqw::kBands - 1;
    // A negative row marks that no column has been drawn yet, so the first column gets a single
    // pixel instead of a line from the top.
    int previousRow = -1;
    for (int x = 0; x <= last; ++x) {
        // Band k lies at x = k * last / gaps; interpolate between the two bands around x.
        const int scaled = x * gaps;
        // At x = last the division gives gaps itself, and sliders[2 + k] would then lie one past
        // the last band. The limit keeps the final pair, with along = last, which yields exactly
        // b.
        const int k = std::min(scaled / last, gaps - 1);
        // Slider 0 is the preamplifier, so band k is found at index 1 + k.
        const int a = eq.sliders[std::size_t(1 + k)];
        const int b = eq.sliders[std::size_t(2 + k)];
        const int along = scaled - k * last;  // 0 to last
        // Adds half the divisor with the sign of the slope, because integer division cuts towards
        // zero; halves therefore round away from a. With last = 100 and along = 25, going from 0
        // to 10 gives (500 + 100) / 200 = 3, and from 0 to -10 gives -3. For equal bands the
        // quotient is 0.
        const int value = a + ((b - a) * along * 2 + (b > a ? last : -last)) / (2 * last);
        const int row = eqGraphRow(value);
        // Down to the row or up to it from the column before, so that the line is whole.
        const int from = previousRow < 0 ? row : std::min(row, previousRow + (row > previousRow));
        // The previous column's own row is left out at either end. From row 5 to row 9 this column
        // fills 6 to 9, from row 9 to row 5 it fills 5 to 8, and an unchanged row gives one pixel.
        const int to = previousRow < 0 ? row : std::max(row, previousRow - (row < previousRow));
        for (int y = from; y <= to; ++y) {
            const Color c = eqmain.pixel(eqs::kGraphColours.x, eqs::kGraphColours.y + y);
            if (c != kInvalidColor) {
                out.setPixel(graph.x + x, graph.y + y, c);
            }
        }
        previousRow = row;
    }
}

Raster renderEqualizerMain(const Raster& eqmain, const PlayerState& player,
                           const EqualizerState& eq) {
    Raster out(eqw::kWindow.width, eqw::kWindow.height, 24);
    blit(out, eqw::kWindow, eqmain, eqs::kBackground.x, eqs::kBackground.y);
    blit(out, eqw::kTitleBar, 0, 0, eqmain,
         focused(player.titleActive, eqs::kTitleActive, eqs::kTitleInactive));
    const auto down = [&](EqElement e) { return eq.pressed == e; };
    const Rect& close = down(EqElement::Close) ? eqs::kClosePressed : eqs::kClose;
    blit(out, eqElementRect(EqElement::Close, false), eqmain, close.x, close.y);
    // "on" and "auto": off, on, pressed, on and pressed, one step apart.
    const auto toggleX = [&](const Rect& sprite, bool lit, EqElement e) {
        // A lit button that is also held down is 1 + 2 = 3 steps to the right of the plain sprite.
        return sprite.x + eqs::kToggleStep * ((lit ? 1 : 0) + (down(e) ? 2 : 0));
    };
    blit(out, eqElementRect(EqElement::On, false), eqmain, toggleX(eqs::kOn, eq.on, EqElement::On),
         eqs::kOn.y);
    blit(out, eqElementRect(EqElement::Auto, false), eqmain,
         toggleX(eqs::kAuto, eq.autoOn, EqElement::Auto), eqs::kAuto.y);
    const Rect& presets = down(EqElement::Presets) ? eqs::kPresetsPressed : eqs::kPresets;
    blit(out, eqElementRect(EqElement::Presets, false), eqmain, presets.x, presets.y);

    // The response graph: its background, the preamplifier's line, the curve.
    blit(out, eqw::kGraph, eqmain, eqs::kGraphBackground.x, eqs::kGraphBackground.y);
    // Drawn after the graph's background, which would cover it, and before the curve, which stays
    // on top where they cross. The graph is the clip, so the line can't spill out of it.
    blit(out, eqw::kGraph, eqw::kGraph.x, eqw::kGraph.y + eqGraphRow(eq.sliders[0]), eqmain,
         eqs::kPreampLine);
    drawResponse(out, eqmain, eq);

    // The cast needs the first kEqSliders values of EqElement to be the sliders, in the same order
    // as eq.sliders.
    for (int i = 0; i < kEqSliders; ++i) {
        const auto slider = static_cast<EqElement>(i);
        const Rect place = eqElementRect(slider, false);
        const int value = eq.sliders[std::size_t(i)];
        const int frame = eqSliderFrame(value);
        // Frames lie in a grid read row by row: if a row held 10, frame 13 would be column 3 of
        // row 1. The knob follows, since the frame fills the whole place and would hide it.
        blit(out, place, eqmain,
             eqs::kSliderFrames.x + eqs::kSliderFrameWidth * (frame % eqs::kSliderFramesPerRow),
             eqs::kSliderFrames.y + eqs::kSliderFrameHeight * (frame / eqs::kSliderFramesPerRow));
        blit(out, place, place.x + eqw::kKnobDx, place.y + eqKnobTop(value), eqmain,
             down(slider) ? eqs::kSliderKnobPressed : eqs::kSliderKnob);
    }
    return out;
}

// ---- playlist ----------------------------------------------------------------------------

Raster renderPlaylistShade(const Raster& pledit, const PlayerState& player) {
    const int w = kPlaylistWidth;
    Raster out(w, plw::kShadeHeight, 24);
    const Rect bar{0, 0, w, plw::kShadeHeight};
    const Rect& right = focused(player.titleActive, pls::kShadeRightActive, pls::kShadeRight);
    // The tiles fill only the gap between the two end pieces, whose widths come from the sprites;
    // the right one may differ between active and inactive.
    tileAcross(out,
               Rect{pls::kShadeLeft.width, 0, w - pls::kShadeLeft.width - right.width, bar.height},
               0, pledit, pls::kShadeTile);
    blit(out, bar, 0, 0, pledit, pls::kShadeLeft);
    blit(out, bar, w - right.width, 0, pledit, right);
    return out;
}

// The top's sprites in the active or the inactive row.
Rect topSprite(const Rect& sprite, bool active) noexcept {
    // The sprite's own y counts from the start of its row, so the row's offset is added to it
    // rather than replacing it.
    return sprite.at(sprite.x, sprite.y + (active ? pls::kActiveY : pls::kInactiveY));
}

Raster renderPlaylistMain(const Raster& pledit, const PlayerState& player,
                          const PlaylistState& playlist, const PlaylistLook& look,
                          const TextMasker& text) {
    const int w = kPlaylistWidth;
    const int h = kPlaylistHeight;
    Raster out(w, h, 24);
    const Rect window{0, 0, w, h};

    // Top: tiles, the title in the middle, the corners.
    const bool active = player.titleActive;
    const Rect left = topSprite(pls::kTopLeft, active);
    const Rect right = topSprite(pls::kTopRight, active);
    tileAcross(out, Rect{left.width, 0, w - left.width - right.width, plw::kTopHeight}, 0, pledit,
               topSprite(pls::kTopTile, active));
    // The title goes over the tiles, and the corners come last so that they win wherever they
    // overlap it.
    blit(out, window, plw::kTitleX, 0, pledit, topSprite(pls::kTopTitle, active));
    blit(out, window, 0, 0, pledit, left);
    blit(out, window, w - right.width, 0, pledit, right);

    // Sides, between the top and the bottom, and the scroll knob at the top of the right.
    const int middle = h - plw::kTopHeight - plw::kBottomHeight;
    tileDown(out, Rect{0, plw::kTopHeight, plw::kLeftWidth, middle}, 0, pledit, pls::kLeftTile);
    tileDown(out, Rect{w - plw::kRightWidth, plw::kTopHeight, plw::kRightWidth, middle},
             w - plw::kRightWidth, pledit, pls::kRightTile);
    blit(out, window, w - plw::kScrollKnobFromRight, plw::kTopHeight, pledit, pls::kScrollKnob);

    // Bottom: the tile between the corners (none at the narrowest width), the corners.
    const int by = h - plw::kBottomHeight;
    const int leftEnd = pls::kBottomLeft.width;
    const int rightStart = w - pls::kBottomRight.width;
    // When the corners meet or overlap, this strip has no width and the loop inside draws nothing.
    tileAcross(out, Rect{leftEnd, by, rightStart - leftEnd, plw::kBottomHeight}, by, pledit,
               pls::kBottomTile);
    blit(out, window, 0, by, pledit, pls::kBottomLeft);
    blit(out, window, rightStart, by, pledit, pls::kBottomRight);

    // The entries.
    const Rect area{plw::kLeftWidth, plw::kTopHeight, w - plw::kLeftWidth - plw::kRightWidth,
                    middle};
    const int rowHeight = plw::kRowHeight;
    const int pad = plw::kTextPad;
    fillRect(out, area.x, area.y, area.right(), area.bottom(), look.normalBackground);
    for (int i = 0; i < int(playlist.entries.size()); ++i) {
        const int y = area.y + i * rowHeight;
        // Entries that would start below the area are dropped, and the last visible row is cut to
        // what is left. In an area 58 high with rows of 13, row 4 starts at 52 and is 6 high.
        if (y >= area.bottom()) {
            break;
        }
        const Rect row{area.x, y, area.width, std::min(rowHeight, area.bottom() - y)};
        // The bar must be filled before the text, which blends with what is under it. An index
        // that matches no entry, such as -1, highlights nothing.
        if (i == playlist.selected) {
            fillRect(out, row.x, row.y, row.right(), row.bottom(), look.selectedBackground);
        }
        // Without a text function only the lettering is missing; the loop goes on so that a
        // selected row further down still gets its bar.
        if (!text) {
            continue;
        }
        // The time right-aligned, the title left of it; the title gives way.
        const Color ink = i == playlist.playing ? look.current : look.normal;
        const PlaylistEntry& entry = playlist.entries[std::size_t(i)];
        const TextMask time = text(playlistEntryTime(entry));
        const int timeX = row.right() - pad - time.width;
        const TextMask line = text(playlistEntryText(i + 1, entry));
        // The title's clip ends one pad before the time. If the time leaves no room, the width
        // becomes 0 and the title isn't drawn.
        const Rect lineClip{row.x, row.y, std::max(0, timeX - row.x - pad), row.height};
        // Centred on the full row height, not the cut one, so text in a partly visible last row
        // keeps its position and is clipped.
        drawTextMask(out, lineClip, row.x + pad, y + (rowHeight - line.height) / 2, line, ink);
        drawTextMask(out, row, timeX, y + (rowHeight - time.height) / 2, time, ink);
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
    // Both are zero-based indices into entries: the first gets the current ink, the third the
    // selected background.
    p.playing = 0;
    p.selected = 2;
    return p;
}

void drawTextMask(Raster& target, const PlayerRect& clip, int x, int y, const TextMask& mask,
                  Color color) noexcept {
    // A mask with fewer coverage values than its size needs is skipped, which keeps the index
    // below in range. Negative sizes count as 0 first, as they would turn into huge unsigned
    // numbers.
    if (mask.coverage.size() <
        std::size_t(std::max(0, mask.width)) * std::size_t(std::max(0, mask.height))) {
        return;
    }
    // The loops cover the overlap of mask, clip and target. Since x0 >= x and y0 >= y, the offsets
    // into the mask can't be negative.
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
                // Coverage 0 keeps the old colour and 255 gives the new one exactly; the 127
                // rounds to the nearest value. From 0 to 201 at coverage 128 it is (25728 + 127) /
                // 255 = 101.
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
    // Negative lengths show as 0:00. Minutes aren't split into hours: 65 gives 1:05 and 3725 gives
    // 62:05.
    const int s = std::max(entry.seconds, 0);
    const int rest = s % 60;
    return std::to_string(s / 60) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

Raster renderEqualizer(const SkinImageSet& sheets, const PlayerState& player,
                       const EqualizerState& eq) {
    // The two forms read different sheets, eq_ex when shaded and eqmain otherwise.
    return player.shade ? renderEqualizerShade(sheets.eq_ex.raster, player, eq)
                        : renderEqualizerMain(sheets.eqmain.raster, player, eq);
}

Raster renderPlaylist(const SkinImageSet& sheets, const PlayerState& player,
                      const PlaylistState& playlist, const PlaylistLook& look,
                      const TextMasker& text) {
    // The shaded form ignores the entries, the colours and the text function.
    return player.shade ? renderPlaylistShade(sheets.pledit.raster, player)
                        : renderPlaylistMain(sheets.pledit.raster, player, playlist, look, text);
}

Raster renderPlayerStack(const SkinImageSet& images, const PlayerState& player,
                         const EqualizerState& eq, const PlaylistState& playlist,
                         const StackLook& look) {
    Raster out(kPlayerWidth, stackHeight(player.shade), 24);
    draw(out, renderPlayer(images, player), 0, 0);
    // A separate set replaces the sheets for the equaliser and the playlist only; the main player
    // is drawn from images in either case.
    const SkinImageSet& sheets = look.sheets != nullptr ? *look.sheets : images;
    draw(out, renderEqualizer(sheets, player, eq), 0,
         stackTop(StackWindow::Equalizer, player.shade));
    // The same shade flag sets the total height, the window tops and the forms drawn, so they must
    // all be given the same value to fit together.
    draw(out, renderPlaylist(sheets, player, playlist, look.playlist, look.text), 0,
         stackTop(StackWindow::Playlist, player.shade));
    return out;
}

}  // namespace plimor
