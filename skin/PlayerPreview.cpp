/*
 * Paints the player's window from the sheets of a skin and a player state, in its full or its
 * shaded form, enlarges such a picture, and lets mouse presses, drags and releases change that
 * same state. Drawing and hit testing take the places of the controls from elementRect, and
 * drawing and dragging take the knob offsets from the same functions, so a control reacts where it
 * is painted. A press records the pressed element and the grab offset in the state; dragging reads
 * both and releasing clears the element, so the calls must come in the order press, drag, release.
 */
#include "skin/PlayerPreview.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace plimor {

namespace {

// Slider geometry: the knob's width and the knob offsets a slider allows.
constexpr int kSliderKnobWidth = 14;  // volume and balance
constexpr int kPositionKnobWidth = 29;
constexpr int kShadeKnobWidth = 3;
// The widths 68, 38, 248 and 17 repeat those of the slider rectangles in elementRect. dragTo works
// out its range from the rectangles, so changing one without the other makes the knob drift away
// from the pointer.
constexpr int kVolumeKnobRange = 68 - kSliderKnobWidth;       // 54
constexpr int kBalanceKnobRange = 38 - kSliderKnobWidth;      // 24
constexpr int kPositionKnobRange = 248 - kPositionKnobWidth;  // 219
constexpr int kShadeKnobRange = 17 - kShadeKnobWidth;         // 14
// The frames take 28 * 15 = 420 rows of the volume sheet, which is why the knob sprites can be
// read from row 422.
constexpr int kVolumeFrames = 28;
constexpr int kFrameHeight = 15;

// The marquee, its characters and what separates the repeats of a long title.
constexpr PlayerRect kMarquee{111, 27, 154, 6};
constexpr PlayerRect kKbps{111, 43, 15, 6};
constexpr PlayerRect kKhz{156, 43, 10, 6};
constexpr int kGlyphWidth = 5;
constexpr int kGlyphHeight = 6;
constexpr std::u32string_view kMarqueeGap = U"  ***  ";

constexpr PlayerRect kVisualisation{24, 43, 76, 16};
constexpr PlayerRect kPlayIndicator{26, 28, 9, 9};
constexpr PlayerRect kWorkIndicator{24, 28, 3, 9};
constexpr PlayerRect kClutterBar{10, 22, 8, 43};
constexpr PlayerRect kMinus{38, 32, 5, 1};
// Digits are 9 pixels wide, so the pairs start 12 apart while the step from 60 to 78 leaves a
// wider gap between minutes and seconds.
constexpr int kDigitX[4] = {48, 60, 78, 90};
constexpr int kDigitY = 26;
constexpr PlayerRect kMono{212, 41, 27, 12};
constexpr PlayerRect kStereo{239, 41, 29, 12};

int clampInt(int v, int lo, int hi) noexcept {
    return std::min(std::max(v, lo), hi);
}

double clampPosition(double p) noexcept {
    // The knob functions round the result to an int, and that has no meaningful value for NaN, so
    // it must be turned into a number here.
    if (!(p > 0.0)) {  // also NaN
        return 0.0;
    }
    return std::min(p, 1.0);
}

// Rounded division of a non-negative numerator by a positive denominator.
constexpr int roundDiv(int num, int den) noexcept {
    // Adding half the denominator makes halves round up: volume 25 gives (25 * 54 + 50) / 100 =
    // 14, where plain division would give 13.
    return (num + den / 2) / den;
}

// The sprite of a sheet that a pressed clutter letter shows, and where in the bar.
struct ClutterLetter {
    PlayerElement element;
    int sx;
    int sy;
    int height;
};
// Each row starts where the one before ends (47 + 8 = 55, 55 + 7 = 62, up to 77 + 7 = 84), so the
// letters' places in the bar join without gaps. elementRect derives those places from sy, so a
// change here moves the clickable areas too.
constexpr ClutterLetter kClutterLetters[] = {
    {PlayerElement::ClutterO, 304, 47, 8}, {PlayerElement::ClutterA, 312, 55, 7},
    {PlayerElement::ClutterI, 320, 62, 7}, {PlayerElement::ClutterD, 328, 69, 8},
    {PlayerElement::ClutterV, 336, 77, 7},
};
// The pressed letters lie in the sheet one bar height (43) and one pixel below the
// letters' places in the bar.
constexpr int kClutterPressedTop = 44;

// Copies a sprite of a sheet to (tx, ty), keeping only what lies inside clip on the
// window and inside the sheet.
void blit(Raster& target, const PlayerRect& clip, int tx, int ty, const Raster& sheet, int sx,
          int sy, int width, int height) noexcept {
    // A missing sheet leaves what was painted before, such as the main picture, in view.
    if (sheet.empty()) {
        return;
    }
    // The sprite's place is intersected with the clip; an empty intersection draws nothing.
    const int x0 = std::max(tx, clip.x);
    const int y0 = std::max(ty, clip.y);
    const int x1 = std::min(tx + width, clip.x + clip.width);
    const int y1 = std::min(ty + height, clip.y + clip.height);
    if (x0 >= x1 || y0 >= y1) {
        return;
    }
    // What the clip cuts off at the left or top is skipped in the sheet as well. A glyph placed at
    // x = 108 under a clip starting at 111 is read from its fourth column and draws its last two.
    copyRect(target, x0, y0, sheet, sx + (x0 - tx), sy + (y0 - ty), x1 - x0, y1 - y0);
}

// A sprite exactly the size of its place.
void blit(Raster& target, const PlayerRect& place, const Raster& sheet, int sx, int sy) noexcept {
    blit(target, place, place.x, place.y, sheet, sx, sy, place.width, place.height);
}

// ---- text ------------------------------------------------------------------------------

// Decodes UTF-8; a malformed sequence gives one U+FFFD per offending byte.
std::u32string decodeUtf8(std::string_view s) {
    std::u32string out;
    // Each pass consumes at least one byte and adds one character, so the byte count is an upper
    // bound.
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b0 = static_cast<unsigned char>(s[i]);
        // Zero stays for a byte that cannot start a sequence: a stray continuation byte, or 0xF8
        // and above.
        int len = 0;
        char32_t c = 0;
        if (b0 < 0x80) {
            len = 1;
            c = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            len = 2;
            c = b0 & 0x1F;
        } else if ((b0 & 0xF0) == 0xE0) {
            len = 3;
            c = b0 & 0x0F;
        } else if ((b0 & 0xF8) == 0xF0) {
            len = 4;
            c = b0 & 0x07;
        }
        // A sequence cut short by the end of the text is refused here, before the loop below would
        // read past it.
        bool ok = len > 0 && i + std::size_t(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto b = static_cast<unsigned char>(s[i + std::size_t(k)]);
            ok = (b & 0xC0) == 0x80;
            // Each continuation byte adds six bits. E2 80 A6 goes 0x2, 0x80, 0x2026, the ellipsis
            // that textGlyph knows.
            c = c << 6 | (b & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Only one byte is skipped, so a valid character after a broken lead byte survives: C3
            // 41 gives U+FFFD and then "A".
            ++i;
            continue;
        }
        out.push_back(c);
        i += std::size_t(len);
    }
    return out;
}

// Draws a run of characters of the text sheet from (x, y), clipped to clip; characters
// the font lacks show as spaces. Stops once past the clip's right edge.
void drawText(Raster& target, const PlayerRect& clip, int x, int y, const Raster& font,
              std::u32string_view text, std::size_t first = 0) {
    // The loop below takes an index modulo the text's size, which must not be zero.
    if (text.empty()) {
        return;
    }
    // The space has a cell of its own in textGlyph, so this dereference always finds a value.
    const Point space = *textGlyph(U' ');
    // The text repeats until the right edge is reached. The scrolling title relies on that; a text
    // that must not repeat has to fill the clip, as the padded title and the number fields do.
    for (std::size_t k = first; x < clip.x + clip.width; ++k, x += kGlyphWidth) {
        const Point cell = textGlyph(text[k % text.size()]).value_or(space);
        blit(target, clip, x, y, font, cell.x * kGlyphWidth, cell.y * kGlyphHeight, kGlyphWidth,
             kGlyphHeight);
    }
}

// A number right-aligned in a field of the given number of characters, spaces before it.
std::u32string numberField(int value, int characters) {
    int limit = 1;
    for (int i = 0; i < characters; ++i) {
        limit *= 10;
    }
    // The cap keeps the digits within the field, as otherwise the subtraction below would wrap
    // round. With three characters 1411 shows as "999" and 56 as " 56". The value must not be
    // negative, which the callers ensure by testing for > 0.
    const std::string digits = std::to_string(std::min(value, limit - 1));
    std::u32string field(std::size_t(characters) - digits.size(), U' ');
    field.append(digits.begin(), digits.end());
    return field;
}

void drawMarquee(Raster& target, const Raster& font, const PlayerState& state) {
    const std::u32string title = decodeUtf8(state.title);
    const int fits = kMarquee.width / kGlyphWidth + 1;  // 31 cells cover the 154 pixels
    // Up to 30 characters (150 pixels) stand still; from 31 on the title scrolls.
    if (int(title.size()) * kGlyphWidth <= kMarquee.width) {
        std::u32string line = title;
        // Padding to the full 31 cells stops drawText from starting the title again at the right.
        line.resize(std::size_t(fits), U' ');
        drawText(target, kMarquee, kMarquee.x, kMarquee.y, font, line);
        return;
    }
    // A title too long for the marquee runs round, with a gap between its repeats.
    std::u32string loop = title;
    loop += kMarqueeGap;
    const long long loopWidth = (long long)loop.size() * kGlyphWidth;
    long long offset = state.scrollOffset % loopWidth;
    // The remainder takes the sign of the offset, so a negative one is moved into the loop. For a
    // 31-character title the loop is (31 + 7) * 5 = 190 pixels wide, and -1 becomes 189.
    if (offset < 0) {
        offset += loopWidth;
    }
    // The offset splits into whole characters to skip and pixels to shift left: 12 starts at
    // character 2, drawn 2 pixels left of the marquee, and the clip trims the part that sticks
    // out.
    drawText(target, kMarquee, kMarquee.x - int(offset % kGlyphWidth), kMarquee.y, font, loop,
             std::size_t(offset / kGlyphWidth));
}

// ---- the two forms of the window -------------------------------------------------------

void drawTitleButtons(Raster& out, const Raster& titlebar, const PlayerState& state) {
    struct TitleButton {
        PlayerElement element;
        int sx;
        int sy;
        int pressedSx;
        int pressedSy;
    };
    // Each entry gives the sheet position of the normal sprite, then of the pressed one. The
    // pressed sprite lies 9 rows below the normal one, except for the shade button, whose pair
    // lies side by side.
    const TitleButton buttons[] = {
        {PlayerElement::Options, 0, 0, 0, 9},
        {PlayerElement::Minimize, 9, 0, 9, 9},
        // the shade button turns into the un-shade button in shade mode
        state.shade ? TitleButton{PlayerElement::Shade, 0, 27, 9, 27}
                    : TitleButton{PlayerElement::Shade, 0, 18, 9, 18},
        {PlayerElement::Close, 18, 0, 18, 9},
    };
    for (const TitleButton& b : buttons) {
        const bool down = state.pressed == b.element;
        blit(out, elementRect(b.element, state.shade), titlebar, down ? b.pressedSx : b.sx,
             down ? b.pressedSy : b.sy);
    }
}

Raster renderShade(const SkinImageSet& images, const PlayerState& state) {
    Raster out(kPlayerWidth, kPlayerShadeHeight, 24);
    const Raster& titlebar = images.titlebar.raster;
    // The shaded window is itself a title strip of the sheet: the active one starts at row 29, the
    // inactive one at row 42.
    blit(out, PlayerRect{0, 0, kPlayerWidth, kPlayerShadeHeight}, titlebar, 27,
         state.titleActive ? 29 : 42);
    drawTitleButtons(out, titlebar, state);

    const PlayerRect bar = elementRect(PlayerElement::Position, true);
    blit(out, bar, titlebar, 0, 36);
    if (state.positionKnob) {
        // Three thumbs: one for the left third of the song, one for the middle, one for
        // the right.
        const double p = clampPosition(state.position);
        const int thumb = p < 1.0 / 3 ? 17 : p < 2.0 / 3 ? 20 : 23;
        blit(out, bar, bar.x + shadePositionKnobX(p), bar.y, titlebar, thumb, 36, kShadeKnobWidth,
             bar.height);
    }
    return out;
}

Raster renderMain(const SkinImageSet& images, const PlayerState& state) {
    Raster out(kPlayerWidth, kPlayerHeight, 24);
    const PlayerRect window{0, 0, kPlayerWidth, kPlayerHeight};
    // The main picture goes first and the rest is painted over it, so wherever a sheet is empty
    // the picture shows through.
    blit(out, window, images.imgMain.raster, 0, 0);

    // Title bar, its buttons and the clutter bar.
    const Raster& titlebar = images.titlebar.raster;
    blit(out, PlayerRect{0, 0, kPlayerWidth, 14}, titlebar, 27, state.titleActive ? 0 : 15);
    drawTitleButtons(out, titlebar, state);
    blit(out, kClutterBar, titlebar, 304, 0);
    // At most one letter can be pressed; its sprite covers its part of the bar just drawn.
    for (const ClutterLetter& letter : kClutterLetters) {
        if (state.pressed == letter.element) {
            blit(out, elementRect(letter.element, false), titlebar, letter.sx, letter.sy);
        }
    }

    // Play state; the working lamp shows only while playing, over the state sprite's left
    // edge.
    const Raster& play = images.imgPlay.raster;
    // The three state sprites are 9 pixels wide and side by side; any state other than playing or
    // paused takes the third.
    const int stateSx = state.playState == PlayState::Playing  ? 0
                        : state.playState == PlayState::Paused ? 9
                                                               : 18;
    blit(out, kPlayIndicator, play, stateSx, 0);
    if (state.playState == PlayState::Playing) {
        blit(out, kWorkIndicator, play, state.working ? 39 : 36, 0);
    }

    // Time: mm:ss, and the minus sign (or its blank) before it.
    if (state.timeVisible) {
        const Raster& numbers = images.imgNumbers.raster;
        // The limit of 99:59 keeps the tens of minutes a single digit, as it indexes the sprites.
        // 3725 seconds splits into 6, 2, 0, 5 and shows 62:05.
        const int seconds = clampInt(state.elapsedSeconds, 0, 99 * 60 + 59);
        const int digits[4] = {seconds / 600, seconds / 60 % 10, seconds % 60 / 10, seconds % 10};
        for (int i = 0; i < 4; ++i) {
            blit(out, PlayerRect{kDigitX[i], kDigitY, 9, 13}, numbers, 9 * digits[i], 0);
        }
        // Both versions are cut from row 6 of the digits themselves: column 20 lies inside the 2,
        // whose cell starts at 18, and column 9 is the left edge of the 1.
        blit(out, kMinus, numbers, state.remainingTime ? 20 : 9, 6);
    }

    // Visualisation, as drawn by the caller.
    if (state.visualisation != nullptr) {
        blit(out, kVisualisation, *state.visualisation, state.visualisationOrigin.x,
             state.visualisationOrigin.y);
    }

    // Song title, kbps and kHz.
    const Raster& font = images.imgText.raster;
    drawMarquee(out, font, state);
    // Zero or less means there is no rate to show, and the field keeps the background.
    if (state.kbps > 0) {
        drawText(out, kKbps, kKbps.x, kKbps.y, font, numberField(state.kbps, 3));
    }
    if (state.khz > 0) {
        drawText(out, kKhz, kKhz.x, kKhz.y, font, numberField(state.khz, 2));
    }

    // Mono and stereo lamps.
    const Raster& monoster = images.monoster.raster;
    // Row 0 of the sheet holds the lit lamps and row 12 the unlit ones. If the channels are
    // neither mono nor stereo, both are drawn unlit.
    blit(out, kMono, monoster, 29, state.channels == Channels::Mono ? 0 : 12);
    blit(out, kStereo, monoster, 0, state.channels == Channels::Stereo ? 0 : 12);

    // Volume, and the balance drawn from the volume sheet as without a balance sheet.
    const Raster& volume = images.volume.raster;
    const PlayerRect volumeRect = elementRect(PlayerElement::Volume, false);
    // The frame is chosen by the volume while the knob is placed separately, so the knob must be
    // drawn after it. The slider's own rectangle is the clip for both.
    blit(out, volumeRect, volume, 0, kFrameHeight * volumeFrame(state.volume));
    const int knobSx = state.pressed == PlayerElement::Volume ? 0 : 15;
    blit(out, volumeRect, volumeRect.x + volumeKnobX(state.volume), volumeRect.y + 1, volume,
         knobSx, 422, kSliderKnobWidth, 11);

    const PlayerRect balanceRect = elementRect(PlayerElement::Balance, false);
    // The balance slider is 38 pixels wide and shows columns 9 to 46 of a volume frame; its knob
    // is the volume knob's sprite.
    blit(out, balanceRect, volume, 9, kFrameHeight * balanceFrame(state.balance));
    const int balanceKnobSx = state.pressed == PlayerElement::Balance ? 0 : 15;
    blit(out, balanceRect, balanceRect.x + balanceKnobX(state.balance), balanceRect.y + 1, volume,
         balanceKnobSx, 422, kSliderKnobWidth, 11);

    // Equaliser and playlist buttons, shuffle and repeat.
    const Raster& shufrep = images.shufrep.raster;
    const auto down = [&](PlayerElement e) { return state.pressed == e; };
    // Pressed sprites lie 46 columns to the right of the normal ones, and the "on" row lies 12
    // below the "off" row.
    blit(out, elementRect(PlayerElement::Equalizer, false), shufrep,
         down(PlayerElement::Equalizer) ? 46 : 0, state.equalizerOn ? 73 : 61);
    blit(out, elementRect(PlayerElement::Playlist, false), shufrep,
         down(PlayerElement::Playlist) ? 69 : 23, state.playlistOn ? 73 : 61);
    // On adds 30 rows and pressed adds 15, which gives the four states: 0 off, 15 off and pressed,
    // 30 on, 45 on and pressed.
    blit(out, elementRect(PlayerElement::Shuffle, false), shufrep, 28,
         (state.shuffleOn ? 30 : 0) + (down(PlayerElement::Shuffle) ? 15 : 0));
    // Repeat shares column 210 with the end of shuffle and is drawn after it, matching hitTest,
    // where repeat wins that column.
    blit(out, elementRect(PlayerElement::Repeat, false), shufrep, 0,
         (state.repeatOn ? 30 : 0) + (down(PlayerElement::Repeat) ? 15 : 0));

    // Position bar and its knob.
    const Raster& posbar = images.Posbar.raster;
    const PlayerRect positionRect = elementRect(PlayerElement::Position, false);
    blit(out, positionRect, posbar, 0, 0);
    if (state.positionKnob) {
        // The knob sprites follow the 248-pixel track in the same sheet, the normal one at column
        // 248 and the pressed one at 278.
        blit(out, positionRect, positionRect.x + positionKnobX(state.position), positionRect.y,
             posbar, down(PlayerElement::Position) ? 278 : 248, 0, kPositionKnobWidth,
             positionRect.height);
    }

    // Transport buttons and eject: the pressed sprite lies right below the normal one.
    const Raster& cbuttons = images.CButtons.raster;
    // The pressed row is stored per button because eject is 16 pixels high and the others are 18.
    struct Transport {
        PlayerElement element;
        int sx;
        int pressedSy;
    };
    constexpr Transport transport[] = {
        {PlayerElement::Previous, 0, 18}, {PlayerElement::Play, 23, 18},
        {PlayerElement::Pause, 46, 18},   {PlayerElement::Stop, 69, 18},
        {PlayerElement::Next, 92, 18},    {PlayerElement::Eject, 114, 16},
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
    // The out picture must be 24-bit and exactly z times the source in both directions, as
    // zoomNearest creates it; nothing here checks it.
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
        // The last pixel is written byte by byte, since a 4-byte access could run past the end of
        // the row.
        for (int k = 0; k < z; ++k, d += 3) {
            d[0] = s[0];
            d[1] = s[1];
            d[2] = s[2];
        }
        // The other z - 1 rows are copies of the finished one, which is cheaper than widening the
        // pixels again.
        for (int k = 1; k < z; ++k) {
            std::memcpy(out.row(y * z + k), first, outRowBytes);
        }
    }
}

}  // namespace

// ---- geometry ---------------------------------------------------------------------------

PlayerRect elementRect(PlayerElement element, bool shade) noexcept {
    using E = PlayerElement;
    // These elements exist in both forms of the window, and the title buttons keep their places;
    // only the position slider differs.
    switch (element) {
        case E::Options:
            return {6, 3, 9, 9};
        case E::Minimize:
            return {244, 3, 9, 9};
        case E::Shade:
            return {254, 3, 9, 9};
        case E::Close:
            return {264, 3, 9, 9};
        case E::Position:
            return shade ? PlayerRect{226, 4, 17, 7} : PlayerRect{16, 72, 248, 10};
        default:
            break;
    }
    // The remaining elements have no place in the shaded window, so they get an empty rectangle.
    if (shade) {
        return {};
    }
    switch (element) {
        case E::Previous:
            return {16, 88, 23, 18};
        case E::Play:
            return {39, 88, 23, 18};
        case E::Pause:
            return {62, 88, 23, 18};
        case E::Stop:
            return {85, 88, 23, 18};
        case E::Next:
            return {108, 88, 22, 18};
        case E::Eject:
            return {136, 89, 22, 16};
        case E::Shuffle:
            return {164, 89, 47, 15};
        case E::Repeat:
            return {210, 89, 28, 15};
        case E::Equalizer:
            return {219, 58, 23, 12};
        case E::Playlist:
            return {242, 58, 23, 12};
        case E::Volume:
            return {107, 57, 68, 13};
        case E::Balance:
            return {177, 57, 38, 13};
        case E::ClutterO:
        case E::ClutterA:
        case E::ClutterI:
        case E::ClutterD:
        case E::ClutterV:
            for (const ClutterLetter& letter : kClutterLetters) {
                if (letter.element == element) {
                    // The sheet row is turned back into a window row: ClutterO gives 22 + 47 - 44
                    // = 25 and ClutterV 22 + 77 - 44 = 55.
                    return {kClutterBar.x, kClutterBar.y + letter.sy - kClutterPressedTop, 8,
                            letter.height};
                }
            }
            return {};
        default:
            return {};
    }
}

PlayerElement hitTest(const PlayerState& state, int x, int y) noexcept {
    using E = PlayerElement;
    // Later entries lie over earlier ones (repeat over the end of shuffle).
    constexpr E order[] = {E::Options,   E::Minimize, E::Shade,    E::Close,    E::ClutterO,
                           E::ClutterA,  E::ClutterI, E::ClutterD, E::ClutterV, E::Volume,
                           E::Balance,   E::Position, E::Previous, E::Play,     E::Pause,
                           E::Stop,      E::Next,     E::Eject,    E::Shuffle,  E::Repeat,
                           E::Equalizer, E::Playlist};
    // The search goes through the whole list without stopping at a hit, so the last element that
    // contains the point wins.
    E hit = E::None;
    for (E e : order) {
        if (e == E::Position && !state.positionKnob) {
            continue;  // nothing to seek
        }
        if (elementRect(e, state.shade).contains(x, y)) {
            hit = e;
        }
    }
    return hit;
}

int volumeKnobX(int volume) noexcept {
    return roundDiv(clampInt(volume, 0, 100) * kVolumeKnobRange, 100);
}

int balanceKnobX(int balance) noexcept {
    // The balance is shifted to 0..200 before scaling, so -100, 0 and 100 put the knob at 0, 12
    // and 24.
    return roundDiv((clampInt(balance, -100, 100) + 100) * kBalanceKnobRange, 200);
}

int positionKnobX(double position) noexcept {
    // Halves round away from zero: position 0.5 gives 109.5 and so offset 110.
    return int(std::lround(clampPosition(position) * kPositionKnobRange));
}

int shadePositionKnobX(double position) noexcept {
    return int(std::lround(clampPosition(position) * kShadeKnobRange));
}

int volumeFrame(int volume) noexcept {
    // There are 27 steps between 28 frames, so 100 gives the last frame, 27, and never 28, which
    // lies past the end; 50 gives 14.
    return roundDiv(clampInt(volume, 0, 100) * (kVolumeFrames - 1), 100);
}

int balanceFrame(int balance) noexcept {
    // Left and right look the same, as only the distance from the centre counts: -50 and 50 both
    // give frame 14. Clamping before std::abs keeps the lowest int from overflowing.
    return volumeFrame(std::abs(clampInt(balance, -100, 100)));
}

// Gives the column and row of a cell, not pixels; drawText multiplies them by the glyph size.
// Upper and lower case share one cell, as do the three kinds of opening and of closing bracket.
std::optional<Point> textGlyph(char32_t c) noexcept {
    if (c >= U'A' && c <= U'Z') {
        return Point{int(c - U'A'), 0};
    }
    if (c >= U'a' && c <= U'z') {
        return Point{int(c - U'a'), 0};
    }
    if (c >= U'0' && c <= U'9') {
        return Point{int(c - U'0'), 1};
    }
    switch (c) {
        case U'"':
            return Point{26, 0};
        case U'@':
            return Point{27, 0};
        case U' ':
            return Point{30, 0};
        case U'\u2026':
            return Point{10, 1};
        case U'.':
            return Point{11, 1};
        case U':':
            return Point{12, 1};
        case U'(':
            return Point{13, 1};
        case U')':
            return Point{14, 1};
        case U'-':
            return Point{15, 1};
        case U'\'':
            return Point{16, 1};
        case U'!':
            return Point{17, 1};
        case U'_':
            return Point{18, 1};
        case U'+':
            return Point{19, 1};
        case U'\\':
            return Point{20, 1};
        case U'/':
            return Point{21, 1};
        case U'[':
        case U'<':
        case U'{':
            return Point{22, 1};
        case U']':
        case U'>':
        case U'}':
            return Point{23, 1};
        case U'^':
            return Point{24, 1};
        case U'&':
            return Point{25, 1};
        case U'%':
            return Point{26, 1};
        case U',':
            return Point{27, 1};
        case U'=':
            return Point{28, 1};
        case U'$':
            return Point{29, 1};
        case U'#':
            return Point{30, 1};
        case U'\u00C5':  // Å
        case U'\u00E5':
            return Point{0, 2};
        case U'\u00D6':  // Ö
        case U'\u00F6':
            return Point{1, 2};
        case U'\u00C4':  // Ä
        case U'\u00E4':
            return Point{2, 2};
        case U'?':
            return Point{3, 2};
        case U'*':
            return Point{4, 2};
        default:
            return std::nullopt;
    }
}

// ---- drawing ----------------------------------------------------------------------------

Raster renderPlayer(const SkinImageSet& images, const PlayerState& state) {
    return state.shade ? renderShade(images, state) : renderMain(images, state);
}

Raster zoomNearest(const Raster& source, int zoom) {
    // A factor below 1 counts as 1, so the result is never smaller than the source.
    zoom = std::max(zoom, 1);
    if (source.empty()) {
        return {};
    }
    Raster out(source.width() * zoom, source.height() * zoom, 24);
    if (source.depth() == 24) {
        // The factor is known at compile time for 1 to 3; larger ones go through the general
        // version, which reads zoom.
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
            // Integer division maps each block of output pixels to one source pixel: at zoom 3,
            // columns 0 to 2 read column 0. This slower path serves sources of other depths, and
            // the result is still 24-bit.
            out.setPixel(x, y, source.pixel(x / zoom, y / zoom));
        }
    }
    return out;
}

// ---- trying it out ----------------------------------------------------------------------

namespace {

struct SliderGeometry {
    PlayerRect rect;
    int knobWidth = 0;
    int knobX = 0;  // the knob's present offset in the slider
};

// An empty result is how pressAt and dragTo tell that an element is not a slider.
std::optional<SliderGeometry> slider(const PlayerState& state, PlayerElement e) noexcept {
    const PlayerRect rect = elementRect(e, state.shade);
    switch (e) {
        case PlayerElement::Volume:
            return SliderGeometry{rect, kSliderKnobWidth, volumeKnobX(state.volume)};
        case PlayerElement::Balance:
            return SliderGeometry{rect, kSliderKnobWidth, balanceKnobX(state.balance)};
        case PlayerElement::Position:
            return state.shade
                       ? SliderGeometry{rect, kShadeKnobWidth, shadePositionKnobX(state.position)}
                       : SliderGeometry{rect, kPositionKnobWidth, positionKnobX(state.position)};
        default:
            return std::nullopt;
    }
}

}  // namespace

PlayerElement pressAt(PlayerState& state, int x, int y) noexcept {
    const PlayerElement e = hitTest(state, x, y);
    // This must be set before dragTo is called below, because dragTo finds its slider through
    // state.pressed.
    state.pressed = e;
    if (const auto s = slider(state, e)) {
        const int inSlider = x - s->rect.x;
        // Taking hold of the knob leaves the value alone and remembers where it was held. At
        // volume 50 the knob covers columns 134 to 147, so a press at 140 stores an offset of 6.
        if (inSlider >= s->knobX && inSlider < s->knobX + s->knobWidth) {
            state.grabOffset = inSlider - s->knobX;
        } else {
            // A press beside the knob brings its middle under the pointer at once. For the volume
            // at x = 165 the knob goes to 165 - 107 - 7 = 51, which makes the volume 94.
            state.grabOffset = s->knobWidth / 2;
            dragTo(state, x);
        }
    }
    return e;
}

void dragTo(PlayerState& state, int x) noexcept {
    const auto s = slider(state, state.pressed);
    if (!s) {
        return;
    }
    const int range = s->rect.width - s->knobWidth;
    // Clamping lets the pointer leave the slider while the knob stays at its end, and keeps the
    // values computed below within their limits.
    const int knob = clampInt(x - s->rect.x - state.grabOffset, 0, range);
    switch (state.pressed) {
        case PlayerElement::Volume:
            state.volume = roundDiv(knob * 100, range);
            break;
        case PlayerElement::Balance:
            // The inverse of balanceKnobX: knob 12 of 24 gives 100 - 100 = 0, the centre.
            state.balance = roundDiv(knob * 200, range) - 100;
            break;
        // The position is the one slider left, since slider gave nothing for other elements. It is
        // stored as a fraction from 0 to 1.
        default:
            state.position = double(knob) / range;
            break;
    }
}

void releaseAt(PlayerState& state, int x, int y) noexcept {
    const PlayerElement pressed = state.pressed;
    // The press ends whatever follows, so it is cleared before the early return below.
    state.pressed = PlayerElement::None;
    // A button acts only if the mouse is let go over it; moving off first cancels the click. A
    // slider loses nothing by this, as dragTo has already stored its value.
    if (pressed == PlayerElement::None || hitTest(state, x, y) != pressed) {
        return;
    }
    switch (pressed) {
        case PlayerElement::Play:
            state.playState = PlayState::Playing;
            break;
        case PlayerElement::Pause:
            // Pausing a stopped player does nothing; otherwise the button switches between paused
            // and playing.
            if (state.playState != PlayState::Stopped) {
                state.playState =
                    state.playState == PlayState::Paused ? PlayState::Playing : PlayState::Paused;
            }
            break;
        case PlayerElement::Stop:
            state.playState = PlayState::Stopped;
            break;
        case PlayerElement::Shuffle:
            state.shuffleOn = !state.shuffleOn;
            break;
        case PlayerElement::Repeat:
            state.repeatOn = !state.repeatOn;
            break;
        case PlayerElement::Equalizer:
            state.equalizerOn = !state.equalizerOn;
            break;
        case PlayerElement::Playlist:
            state.playlistOn = !state.playlistOn;
            break;
        case PlayerElement::Shade:
            state.shade = !state.shade;
            break;
        // The remaining elements change nothing more in the state; the caller can still learn
        // which one was pressed from the result of pressAt.
        default:
            break;
    }
}

}  // namespace plimor
