// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The built-in main window: a blue and olive swirl with the product's name, sunken display
// panels where the player shows its read-outs, and raised plates under its buttons.

#include <cmath>
#include <numbers>

#include "tools/generate-assets/Fonts.h"
#include "tools/generate-assets/Images.h"

namespace gen {

namespace {

constexpr int kWidth = 275;
constexpr int kHeight = 116;

constexpr Color kBlue = makeColor(22, 42, 104);
constexpr Color kOlive = makeColor(112, 108, 40);
constexpr Color kDeep = makeColor(8, 12, 32);
constexpr Color kPanelDark = makeColor(10, 12, 38);
constexpr Color kPlateTop = makeColor(78, 92, 142);
constexpr Color kPlateBottom = makeColor(32, 40, 82);
constexpr Color kLabel = makeColor(214, 220, 236);

// Phase of a logarithmic spiral around (cx, cy) with a given number of arms.
double spiral(double x, double y, double cx, double cy, double arms, double twist) {
    const double dx = x - cx;
    const double dy = (y - cy) * 1.3;
    const double r = std::hypot(dx, dy) + 1.0;
    const double angle = std::atan2(dy, dx);
    return std::sin(arms * angle + twist * std::log(r) + 0.2 * r);
}

// The swirl under everything: two spirals turning against each other, with a fine grain.
void drawSwirl(Raster& image) {
    Noise grain(0x5EED1234u);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            // Four samples per pixel keep the tight centres of the spirals from aliasing.
            double t = 0.0;
            for (double sy : {-0.25, 0.25}) {
                for (double sx : {-0.25, 0.25}) {
                    const double v = 0.6 * spiral(x + sx, y + sy, 70, 62, 5, 9.0) +
                                     0.4 * spiral(x + sx, y + sy, 206, 58, -4, -8.0);
                    // Sharpen the bands so the swirl reads as strands, not haze.
                    t += 0.125 + 0.125 * std::tanh(2.2 * v);
                }
            }
            Color c = mix(kBlue, kOlive, t);
            // Darken towards the edges and the bottom.
            const double ex = std::abs(x - kWidth / 2.0) / (kWidth / 2.0);
            const double ey = std::abs(y - kHeight / 2.0) / (kHeight / 2.0);
            c = scale(c, 1.0 - 0.22 * (ex * ex + ey * ey) + 0.035 * grain.next());
            image.setPixel(x, y, c);
        }
    }
}

void drawTitleBar(Raster& image) {
    constexpr Color top = makeColor(58, 72, 126);
    constexpr Color bottom = makeColor(18, 24, 58);
    for (int y = 0; y < 14; ++y) {
        hline(image, 0, kWidth - 1, y, mix(top, bottom, y / 13.0));
    }
    hline(image, 0, kWidth - 1, 0, makeColor(132, 146, 196));
    hline(image, 0, kWidth - 1, 13, makeColor(6, 8, 22));
    hline(image, 0, kWidth - 1, 14, scale(kDeep, 0.8));

    // The name, centred between the grooves.
    const Font& font = nameFont();
    constexpr std::u32string_view name = U"PLIMOR";
    const int nameWidth = textWidth(font, name);
    const int nameLeft = 134 - nameWidth / 2;
    const int nameRight = nameLeft + nameWidth - 1;

    // Grooves: light and dark lines on both sides of the name.
    auto grooves = [&](int x1, int x2) {
        for (int y = 4; y <= 9; y += 2) {
            hline(image, x1, x2, y, makeColor(104, 118, 164));
            hline(image, x1 + 1, x2 + 1, y + 1, makeColor(12, 16, 40));
        }
    };
    grooves(19, nameLeft - 7);
    grooves(nameRight + 7, 239);

    // Olive end caps of the grooves.
    for (int x : {17, nameLeft - 5, nameRight + 5, 241}) {
        plimor::fillRect(image, x, 4, x + 1, 11, makeColor(150, 146, 64));
    }

    const Shape letters = textShape(font, name);
    paint(image, letters, nameLeft + 1, 4, makeColor(6, 8, 22));
    paint(image, letters, nameLeft, 3, plimor::kWhite);

    // The four small title-bar buttons.
    for (int x : {6, 244, 254, 264}) {
        raisedPlate(image, x, 3, 9, 9, makeColor(92, 108, 164), makeColor(40, 48, 92));
    }
}

void drawBody(Raster& image) {
    // Window edge below the title bar.
    vline(image, 0, 15, kHeight - 1, makeColor(96, 108, 150));
    vline(image, kWidth - 1, 15, kHeight - 1, makeColor(4, 6, 16));
    hline(image, 0, kWidth - 1, kHeight - 1, makeColor(4, 6, 16));

    // Clutter bar slot.
    sunkenPanel(image, 10, 22, 8, 43, kPanelDark);

    // The display: play state, time, visualisation.
    sunkenPanel(image, 20, 22, 87, 42, kGlyphBack);
    // A faint rule between the time and the visualisation.
    hline(image, 23, 103, 41, mix(kGlyphBack, plimor::kWhite, 0.14));
    // The colon between minutes and seconds.
    plimor::fillRect(image, 72, 29, 74, 31, plimor::kWhite);
    plimor::fillRect(image, 72, 34, 74, 36, plimor::kWhite);

    // Song title, bit rate and sample rate read-outs.
    sunkenPanel(image, 108, 24, 160, 12, kGlyphBack);
    sunkenPanel(image, 109, 41, 19, 10, kGlyphBack);
    sunkenPanel(image, 154, 41, 14, 10, kGlyphBack);
    drawText(image, labelFont(), U"KBPS", 131, 44, kLabel);
    drawText(image, labelFont(), U"KHZ", 170, 44, kLabel);

    // Mono and stereo lamps.
    sunkenPanel(image, 210, 39, 59, 16, kPanelDark);

    // Volume and balance sit on sunken strips.
    sunkenPanel(image, 107, 57, 68, 13, kPanelDark);
    sunkenPanel(image, 177, 57, 38, 13, kPanelDark);

    // Volume: a sunken wedge that widens to the right, blue to olive.
    constexpr int volLeft = 110;
    constexpr int volRight = 171;
    constexpr int wedgeBase = 67;
    for (int x = volLeft; x <= volRight; ++x) {
        const double t = double(x - volLeft) / (volRight - volLeft);
        const int height = 1 + int(std::lround(6 * t));
        const Color fill = mix(makeColor(40, 80, 170), makeColor(176, 170, 60), t);
        vline(image, x, wedgeBase - height, wedgeBase - 1, fill);
    }
    // Balance: the player draws it from the volume sheet's columns 9 to 46.
    plimor::copyRect(image, 177 + 1, 57 + 1, Raster(image), 116 + 1, 57 + 1, 38 - 2, 13 - 2);

    // Equaliser and playlist buttons.
    raisedPlate(image, 219, 58, 23, 12, kPlateTop, kPlateBottom);
    raisedPlate(image, 242, 58, 23, 12, kPlateTop, kPlateBottom);

    // Position bar track.
    sunkenPanel(image, 16, 75, 248, 4, kPanelDark);

    // Transport buttons, eject, shuffle and repeat.
    for (int x : {16, 39, 62, 85}) {
        raisedPlate(image, x, 88, 23, 18, kPlateTop, kPlateBottom);
    }
    raisedPlate(image, 108, 88, 22, 18, kPlateTop, kPlateBottom);
    raisedPlate(image, 136, 89, 22, 16, kPlateTop, kPlateBottom);
    raisedPlate(image, 164, 89, 46, 15, kPlateTop, kPlateBottom);
    raisedPlate(image, 210, 89, 28, 15, kPlateTop, kPlateBottom);
}

// A round badge with the initial in the bottom-right corner.
void drawBadge(Raster& image) {
    constexpr int size = 22;
    constexpr int left = 245;
    constexpr int top = 87;
    const Shape outer = disc(size);
    const Shape inner = disc(size - 4);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (outer.at(x, y)) {
                const double t = double(x + y) / (2.0 * size);
                image.setPixel(left + x, top + y,
                               mix(makeColor(210, 206, 120), makeColor(60, 58, 20), t));
            }
            if (inner.at(x - 2, y - 2)) {
                const double t = double(y) / size;
                image.setPixel(left + x, top + y, mix(makeColor(40, 66, 150), kDeep, t));
            }
        }
    }
    const Shape letter = nameFont().glyph(U'P');
    const int lx = left + (size - letter.width()) / 2 + 1;
    const int ly = top + (size - letter.height()) / 2;
    paint(image, letter, lx + 1, ly + 1, kDeep);
    paint(image, letter, lx, ly, plimor::kWhite);
}

}  // namespace

Raster mainImage() {
    Raster image(kWidth, kHeight, 24);
    drawSwirl(image);
    drawTitleBar(image);
    drawBody(image);
    drawBadge(image);
    return image;
}

}  // namespace gen
