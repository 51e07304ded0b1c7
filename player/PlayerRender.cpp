// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Drawing the player's main window from a skin's images: the background, then every
// sprite of the sheets at its place (PlayerPreview.h).

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

#include "player/PlayerMath.h"
#include "player/PlayerPreview.h"
#include "player/PlayerText.h"
#include "skin/Geometry.h"

namespace plimor {

namespace {

namespace g = geometry;
namespace mw = geometry::mainwin;

constexpr int kGlyphWidth = g::text::kGlyphWidth;
// What separates the repeats of a title too long for the marquee.
constexpr std::u32string_view kMarqueeGap = U"  ***  ";

// Copies a sprite of a sheet to (tx, ty), keeping only what lies inside clip on the
// window and inside the sheet.
void blit(Raster& target, const Rect& clip, int tx, int ty, const Raster& sheet, int sx, int sy,
          int width, int height) noexcept {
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
void blit(Raster& target, const Rect& place, const Raster& sheet, int sx, int sy) noexcept {
    blit(target, place, place.x, place.y, sheet, sx, sy, place.width, place.height);
}

// ---- text ------------------------------------------------------------------------------

// A number right-aligned in a field of the given number of characters, spaces before it.
std::u32string numberField(int value, int characters) {
    int limit = 1;
    for (int i = 0; i < characters; ++i) {
        limit *= 10;
    }
    const std::string digits = std::to_string(std::min(value, limit - 1));
    std::u32string field(std::size_t(characters) - digits.size(), U' ');
    field.append(digits.begin(), digits.end());
    return field;
}

void drawMarquee(Raster& target, const Raster& font, const PlayerState& state) {
    const std::u32string title = decodeUtf8(state.title);
    const int fits = mw::kMarquee.width / kGlyphWidth + 1;  // 31 cells cover the 154 pixels
    if (int(title.size()) * kGlyphWidth <= mw::kMarquee.width) {
        std::u32string line = title;
        line.resize(std::size_t(fits), U' ');
        drawTextRun(target, mw::kMarquee, mw::kMarquee.x, mw::kMarquee.y, font, line);
        return;
    }
    // A title too long for the marquee runs round, with a gap between its repeats.
    std::u32string loop = title;
    loop += kMarqueeGap;
    const long long loopWidth = (long long)loop.size() * kGlyphWidth;
    long long offset = state.scrollOffset % loopWidth;
    if (offset < 0) {
        offset += loopWidth;
    }
    drawTextRun(target, mw::kMarquee, mw::kMarquee.x - int(offset % kGlyphWidth), mw::kMarquee.y,
                font, loop, std::size_t(offset / kGlyphWidth));
}

// The four digits of the time as mm:ss, at most 99:59.
std::array<int, 4> timeDigits(int elapsedSeconds) noexcept {
    const int s = std::clamp(elapsedSeconds, 0, 99 * 60 + 59);
    return {s / 600, s / 60 % 10, s % 60 / 10, s % 10};
}

// The time on the shaded title bar: the minus sign or a space, then mm and ss in the
// font's digits, each where the players put it.
void drawShadeTime(Raster& target, const Raster& font, const PlayerState& state) {
    if (!state.timeVisible) {
        return;
    }
    const auto digits = timeDigits(state.elapsedSeconds);
    const char32_t sign[] = {state.remainingTime ? U'-' : U' '};
    drawTextRun(target, mw::kShadeMinus, mw::kShadeMinus.x, mw::kShadeMinus.y, font,
                std::u32string_view(sign, 1));
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const char32_t digit[] = {char32_t(U'0' + digits[i])};
        const Rect cell{mw::kShadeDigitX[i], mw::kShadeDigitY, kGlyphWidth, g::text::kGlyphHeight};
        drawTextRun(target, cell, cell.x, cell.y, font, std::u32string_view(digit, 1));
    }
}

// ---- the two forms of the window -------------------------------------------------------

// Draws a sprite of a sheet exactly the size of its place, from a cell's corner.
void blitCell(Raster& target, const Rect& place, const Raster& sheet, Point cell) noexcept {
    blit(target, place, sheet, cell.x, cell.y);
}

void drawTitleButtons(Raster& out, const Raster& titlebar, const PlayerState& state) {
    namespace tb = g::titlebar;
    struct TitleButton {
        PlayerElement element;
        Point rest;
        Point pressed;
    };
    const TitleButton buttons[] = {
        {PlayerElement::Options, tb::kOptions, tb::kOptionsPressed},
        {PlayerElement::Minimize, tb::kMinimize, tb::kMinimizePressed},
        // the shade button turns into the un-shade button in shade mode
        state.shade ? TitleButton{PlayerElement::Shade, tb::kUnshade, tb::kUnshadePressed}
                    : TitleButton{PlayerElement::Shade, tb::kShade, tb::kShadePressed},
        {PlayerElement::Close, tb::kClose, tb::kClosePressed},
    };
    for (const TitleButton& b : buttons) {
        const bool down = state.pressed == b.element;
        blitCell(out, elementRect(b.element, state.shade), titlebar, down ? b.pressed : b.rest);
    }
}

Raster renderShade(const SkinImageSet& images, const PlayerState& state) {
    namespace tb = g::titlebar;
    Raster out(kPlayerWidth, kPlayerShadeHeight, 24);
    const Raster& titlebar = images.titlebar.raster;
    const Rect bar = state.titleActive ? tb::kShadeActive : tb::kShadeInactive;
    blit(out, mw::kTitleBar, titlebar, bar.x, bar.y);
    drawTitleButtons(out, titlebar, state);
    drawShadeTime(out, images.imgText.raster, state);
    if (state.shadeVisualisation != nullptr) {
        blit(out, mw::kShadeVisualisation, *state.shadeVisualisation, 0, 0);
    }

    const Rect position = elementRect(PlayerElement::Position, true);
    blit(out, position, titlebar, tb::kShadePosbar.x, tb::kShadePosbar.y);
    if (state.positionKnob) {
        // Three thumbs: one for the left third of the song, one for the middle, one for
        // the right.
        const double p = clampPosition(state.position);
        const int thumb = tb::kShadeThumbX[p < 1.0 / 3 ? 0 : p < 2.0 / 3 ? 1 : 2];
        blit(out, position, position.x + shadePositionKnobX(p), position.y, titlebar, thumb,
             tb::kShadePosbar.y, tb::kShadeThumbWidth, position.height);
    }
    return out;
}

Raster renderMain(const SkinImageSet& images, const PlayerState& state, const Raster& balance) {
    Raster out(kPlayerWidth, kPlayerHeight, 24);
    blit(out, mw::kWindow, images.imgMain.raster, 0, 0);

    // Title bar, its buttons and the clutter bar.
    namespace tb = g::titlebar;
    const Raster& titlebar = images.titlebar.raster;
    const Rect bar = state.titleActive ? tb::kActive : tb::kInactive;
    blit(out, mw::kTitleBar, titlebar, bar.x, bar.y);
    drawTitleButtons(out, titlebar, state);
    blitCell(out, mw::kClutterBar, titlebar, tb::kClutterBar);
    constexpr PlayerElement letters[] = {PlayerElement::ClutterO, PlayerElement::ClutterA,
                                         PlayerElement::ClutterI, PlayerElement::ClutterD,
                                         PlayerElement::ClutterV};
    for (std::size_t i = 0; i < std::size(letters); ++i) {
        if (state.pressed == letters[i]) {
            const auto& letter = tb::kClutterLetters[i];
            blit(out, elementRect(letters[i], false), titlebar, letter.sx, letter.sy);
        }
    }

    // Play state; the working lamp shows only while playing, over the state sprite's left
    // edge.
    const Raster& play = images.imgPlay.raster;
    const int stateIndex = state.playState == PlayState::Playing  ? 0
                           : state.playState == PlayState::Paused ? 1
                                                                  : 2;
    blit(out, mw::kPlayIndicator, play, g::playpaus::kStateX[std::size_t(stateIndex)], 0);
    if (state.playState == PlayState::Playing) {
        blit(out, mw::kWorkIndicator, play,
             state.working ? g::playpaus::kWorkingX : g::playpaus::kNotWorkingX, 0);
    }

    // Time: mm:ss, and the minus sign (or its blank) before it.
    if (state.timeVisible) {
        const Raster& numbers = images.imgNumbers.raster;
        const auto digits = timeDigits(state.elapsedSeconds);
        for (std::size_t i = 0; i < 4; ++i) {
            blit(out, Rect{mw::kDigitX[i], mw::kDigitY, mw::kDigitWidth, mw::kDigitHeight}, numbers,
                 mw::kDigitWidth * digits[i], 0);
        }
        blitCell(out, mw::kMinus, numbers,
                 state.remainingTime ? g::numbers::kMinusSign : g::numbers::kMinusBlank);
    }

    // Visualisation, as drawn by the caller.
    if (state.visualisation != nullptr) {
        blitCell(out, mw::kVisualisation, *state.visualisation, state.visualisationOrigin);
    }

    // Song title, kbps and kHz.
    const Raster& font = images.imgText.raster;
    drawMarquee(out, font, state);
    if (state.kbps > 0) {
        drawTextRun(out, mw::kKbps, mw::kKbps.x, mw::kKbps.y, font, numberField(state.kbps, 3));
    }
    if (state.khz > 0) {
        drawTextRun(out, mw::kKhz, mw::kKhz.x, mw::kKhz.y, font, numberField(state.khz, 2));
    }

    // Mono and stereo lamps.
    namespace ms = g::monoster;
    const Raster& monoster = images.monoster.raster;
    blit(out, mw::kMono, monoster, ms::kMono.x,
         ms::kMono.y + (state.channels == Channels::Mono ? 0 : ms::kUnlitY));
    blit(out, mw::kStereo, monoster, ms::kStereo.x,
         ms::kStereo.y + (state.channels == Channels::Stereo ? 0 : ms::kUnlitY));

    // Volume, and the balance from its own sheet, which has the volume sheet's layout.
    namespace vol = g::volume;
    const Raster& volume = images.volume.raster;
    const auto knob = [&](PlayerElement e) {
        return state.pressed == e ? vol::kKnobPressed : vol::kKnob;
    };
    const Rect volumeRect = elementRect(PlayerElement::Volume, false);
    blit(out, volumeRect, volume, 0, vol::kFrameHeight * volumeFrame(state.volume));
    const Rect volumeKnob = knob(PlayerElement::Volume);
    blit(out, volumeRect, volumeRect.x + volumeKnobX(state.volume), volumeRect.y + 1, volume,
         volumeKnob.x, volumeKnob.y, volumeKnob.width, volumeKnob.height);

    const Rect balanceRect = elementRect(PlayerElement::Balance, false);
    blit(out, balanceRect, balance, vol::kBalanceFrameX,
         vol::kFrameHeight * balanceFrame(state.balance));
    const Rect balanceKnob = knob(PlayerElement::Balance);
    blit(out, balanceRect, balanceRect.x + balanceKnobX(state.balance), balanceRect.y + 1, balance,
         balanceKnob.x, balanceKnob.y, balanceKnob.width, balanceKnob.height);

    // Equaliser and playlist buttons, shuffle and repeat.
    namespace sr = g::shufrep;
    const Raster& shufrep = images.shufrep.raster;
    const auto down = [&](PlayerElement e) { return state.pressed == e; };
    const auto windowButton = [&](PlayerElement e, int x, bool on) {
        blit(out, elementRect(e, false), shufrep, x + (down(e) ? sr::kWindowButtonPressedDx : 0),
             on ? sr::kWindowButtonOnY : sr::kWindowButtonY);
    };
    windowButton(PlayerElement::Equalizer, sr::kEqualizerX, state.equalizerOn);
    windowButton(PlayerElement::Playlist, sr::kPlaylistX, state.playlistOn);
    const auto toggle = [&](PlayerElement e, int x, bool on) {
        blit(out, elementRect(e, false), shufrep, x,
             (on ? sr::kOnY : 0) + (down(e) ? sr::kPressedY : 0));
    };
    toggle(PlayerElement::Shuffle, sr::kShuffleX, state.shuffleOn);
    toggle(PlayerElement::Repeat, sr::kRepeatX, state.repeatOn);

    // Position bar and its knob.
    const Raster& posbar = images.Posbar.raster;
    const Rect positionRect = elementRect(PlayerElement::Position, false);
    blit(out, positionRect, posbar, 0, 0);
    if (state.positionKnob) {
        const Rect k = down(PlayerElement::Position) ? g::posbar::kKnobPressed : g::posbar::kKnob;
        blit(out, positionRect, positionRect.x + positionKnobX(state.position), positionRect.y,
             posbar, k.x, k.y, k.width, positionRect.height);
    }

    // Transport buttons and eject: the pressed sprite lies right below the normal one.
    namespace cb = g::cbuttons;
    const Raster& cbuttons = images.CButtons.raster;
    struct Transport {
        PlayerElement element;
        int sx;
        int pressedSy;
    };
    constexpr Transport transport[] = {
        {PlayerElement::Previous, cb::kTransportX[0], cb::kTransportPressedY},
        {PlayerElement::Play, cb::kTransportX[1], cb::kTransportPressedY},
        {PlayerElement::Pause, cb::kTransportX[2], cb::kTransportPressedY},
        {PlayerElement::Stop, cb::kTransportX[3], cb::kTransportPressedY},
        {PlayerElement::Next, cb::kTransportX[4], cb::kTransportPressedY},
        {PlayerElement::Eject, cb::kEjectX, cb::kEjectPressedY},
    };
    for (const Transport& t : transport) {
        blit(out, elementRect(t.element, false), cbuttons, t.sx, down(t.element) ? t.pressedSy : 0);
    }
    return out;
}

// Zooms the rows of a 24-bit picture; Z > 0 fixes the factor at compile time for the
// usual factors, Z == 0 takes it from zoom.
template <int Z>
void zoomRows24(const Raster& source, Raster& out, int zoom) noexcept {
    const int z = Z > 0 ? Z : zoom;
    const std::size_t outRowBytes = std::size_t(out.width()) * 3;
    for (int y = 0; y < source.height(); ++y) {
        const std::uint8_t* s = source.row(y);
        std::uint8_t* first = out.row(y * z);
        std::uint8_t* d = first;
        // Every pixel but the row's last is read and written as 4 bytes: the fourth byte
        // read belongs to the next source pixel and the fourth byte written is overwritten
        // by the next store, so no access leaves the row.
        for (int x = 0; x + 1 < source.width(); ++x, s += 3) {
            std::uint32_t v;
            std::memcpy(&v, s, 4);
            for (int k = 0; k < z; ++k, d += 3) {
                std::memcpy(d, &v, 4);
            }
        }
        for (int k = 0; k < z; ++k, d += 3) {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
        for (int k = 1; k < z; ++k) {
            std::memcpy(out.row(y * z + k), first, outRowBytes);
        }
    }
}

}  // namespace

const Raster& balanceSheet(const SkinImageSet& images) noexcept {
    return images.balance.empty() ? images.volume.raster : images.balance.raster;
}

Raster renderPlayer(const SkinImageSet& images, const PlayerState& state) {
    return renderPlayer(images, state, balanceSheet(images));
}

Raster renderPlayer(const SkinImageSet& images, const PlayerState& state, const Raster& balance) {
    return state.shade ? renderShade(images, state) : renderMain(images, state, balance);
}

Raster zoomNearest(const Raster& source, int zoom) {
    zoom = std::max(zoom, 1);
    if (source.empty()) {
        return {};
    }
    Raster out(source.width() * zoom, source.height() * zoom, 24);
    if (source.depth() == 24) {
        switch (zoom) {
            case 1:
                zoomRows24<1>(source, out, zoom);
                break;
            case 2:
                zoomRows24<2>(source, out, zoom);
                break;
            case 3:
                zoomRows24<3>(source, out, zoom);
                break;
            default:
                zoomRows24<0>(source, out, zoom);
                break;
        }
        return out;
    }
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            out.setPixel(x, y, source.pixel(x / zoom, y / zoom));
        }
    }
    return out;
}

// ---- trying it out

}  // namespace plimor
