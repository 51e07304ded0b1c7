// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// Main pictures of the kinds users bring, made by code: busy noise and patterns, pale
// gradients, photo-like scenes, near-monochrome and dark pictures. Each is 275 x 116 (a
// picture already fitted) and the same on every run.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "image/Raster.h"

namespace plimor::test {

// A small deterministic generator for the pictures' grain.
class PictureNoise {
  public:
    explicit PictureNoise(std::uint32_t seed) : state_(seed) {}
    // 0 to 255.
    int next() {
        state_ = state_ * 1664525u + 1013904223u;
        return int(state_ >> 24);
    }
    // -amount to amount.
    int grain(int amount) { return next() * (2 * amount + 1) / 256 - amount; }

  private:
    std::uint32_t state_;
};

inline int clampByte(double v) {
    return std::clamp(int(std::lround(v)), 0, 255);
}

inline Color blendRgb(Color a, Color b, double t) {
    return makeColor(clampByte(redOf(a) + (redOf(b) - redOf(a)) * t),
                     clampByte(greenOf(a) + (greenOf(b) - greenOf(a)) * t),
                     clampByte(blueOf(a) + (blueOf(b) - blueOf(a)) * t));
}

struct WallpaperPicture {
    std::string name;
    Raster picture;
};

template <typename F>
Raster paintPicture(F&& colour) {
    Raster r(275, 116, 24);
    for (int y = 0; y < r.height(); ++y) {
        for (int x = 0; x < r.width(); ++x) {
            r.setPixel(x, y, colour(x, y));
        }
    }
    return r;
}

// Every pixel a random colour of the whole range.
inline Raster busyNoisePicture() {
    PictureNoise noise(0xB05Eu);
    return paintPicture(
        [&](int, int) { return makeColor(noise.next(), noise.next(), noise.next()); });
}

// Fine stripes and checks of strong colours, light and dark side by side.
inline Raster busyPatternPicture() {
    const Color colours[] = {makeColor(250, 240, 40), makeColor(20, 20, 30),
                             makeColor(240, 60, 160), makeColor(250, 250, 250),
                             makeColor(30, 160, 220)};
    return paintPicture([&](int x, int y) {
        const int band = ((x / 3) + (y / 4) * 2 + ((x + y) / 7)) % 5;
        return colours[band];
    });
}

// A pale pastel gradient, lightest at the top left: no dark area anywhere.
inline Raster paleGradientPicture() {
    PictureNoise noise(0x9A1Eu);
    return paintPicture([&](int x, int y) {
        const double t = (x / 274.0 + y / 115.0) / 2.0;
        const Color c = blendRgb(makeColor(250, 246, 236), makeColor(196, 214, 240), t);
        const int g = noise.grain(3);
        return makeColor(clampByte(redOf(c) + g), clampByte(greenOf(c) + g),
                         clampByte(blueOf(c) + g));
    });
}

// A pale sky with soft white and pink clouds.
inline Raster paleCloudsPicture() {
    return paintPicture([](int x, int y) {
        const double clouds = 0.5 + 0.25 * std::sin(x / 17.0 + std::sin(y / 9.0)) +
                              0.25 * std::sin(y / 11.0 - x / 29.0);
        return blendRgb(makeColor(214, 228, 246), makeColor(252, 236, 240), clouds);
    });
}

// A landscape photo: sky gradient, a sun, a dark tree line, a grassy field with grain.
inline Raster photoPicture() {
    PictureNoise noise(0xF070u);
    return paintPicture([&](int x, int y) {
        const int g = noise.grain(14);
        const double horizon = 58 + 6 * std::sin(x / 23.0) + 3 * std::sin(x / 5.0);
        Color c;
        if (std::hypot(x - 210.0, y - 22.0) < 11.0) {
            c = makeColor(255, 236, 170);
        } else if (y < horizon - 8) {
            c = blendRgb(makeColor(70, 130, 205), makeColor(200, 215, 230), y / horizon);
        } else if (y < horizon) {
            c = makeColor(22, 40, 24);
        } else {
            c = blendRgb(makeColor(96, 140, 50), makeColor(150, 130, 60), (y - horizon) / 58.0);
        }
        return makeColor(clampByte(redOf(c) + g), clampByte(greenOf(c) + g),
                         clampByte(blueOf(c) + g));
    });
}

// A portrait-like photo: a warm face-coloured oval on a blurred dark green background.
inline Raster portraitPicture() {
    PictureNoise noise(0xFACEu);
    return paintPicture([&](int x, int y) {
        const int g = noise.grain(8);
        const double d = std::hypot((x - 140.0) / 60.0, (y - 60.0) / 48.0);
        const Color back = blendRgb(makeColor(30, 60, 40), makeColor(80, 110, 70),
                                    0.5 + 0.5 * std::sin(x / 31.0 + y / 19.0));
        const Color face =
            blendRgb(makeColor(236, 190, 160), makeColor(190, 130, 100), std::clamp(d, 0.0, 1.0));
        const Color c = d < 1.0 ? face : back;
        return makeColor(clampByte(redOf(c) + g), clampByte(greenOf(c) + g),
                         clampByte(blueOf(c) + g));
    });
}

// Mid greys in a narrow band with grain: the whole picture nearly one colour.
inline Raster nearGreyPicture() {
    PictureNoise noise(0x6A3Eu);
    return paintPicture([&](int x, int y) {
        const int v = 118 + int(10 * std::sin(x / 40.0 + y / 30.0)) + noise.grain(4);
        return makeColor(v, v, v + 2);
    });
}

// Sepia in a narrow band of warm browns.
inline Raster sepiaPicture() {
    PictureNoise noise(0x5E91u);
    return paintPicture([&](int x, int y) {
        const double t = 0.5 + 0.5 * std::sin(x / 13.0) * std::cos(y / 17.0);
        const Color c = blendRgb(makeColor(150, 120, 90), makeColor(180, 150, 110), t);
        const int g = noise.grain(5);
        return makeColor(clampByte(redOf(c) + g), clampByte(greenOf(c) + g),
                         clampByte(blueOf(c) + g));
    });
}

// A night picture: nearly black with faint blue texture.
inline Raster darkPicture() {
    PictureNoise noise(0xDA4Bu);
    return paintPicture([&](int x, int y) {
        const int v = 8 + int(6 * std::sin(x / 21.0) * std::sin(y / 13.0)) + noise.grain(3);
        return makeColor(clampByte(v), clampByte(v + 2), clampByte(v + 12));
    });
}

// Neon lines on black.
inline Raster darkNeonPicture() {
    return paintPicture([](int x, int y) {
        const int wave = int(58 + 40 * std::sin(x / 19.0));
        if (std::abs(y - wave) < 2) {
            return makeColor(255, 40, 200);
        }
        if ((x + 2 * y) % 37 < 2) {
            return makeColor(40, 240, 255);
        }
        return makeColor(6, 4, 12);
    });
}

// A bright, saturated picture: yellow and orange halves.
inline Raster brightPicture() {
    return paintPicture([](int x, int y) {
        return (x + y / 2) < 150 ? makeColor(255, 224, 0) : makeColor(255, 140, 20);
    });
}

// Every picture above.
inline std::vector<WallpaperPicture> wallpaperPictures() {
    return {
        {"busy noise", busyNoisePicture()},
        {"busy pattern", busyPatternPicture()},
        {"pale gradient", paleGradientPicture()},
        {"pale clouds", paleCloudsPicture()},
        {"photo", photoPicture()},
        {"portrait", portraitPicture()},
        {"near grey", nearGreyPicture()},
        {"sepia", sepiaPicture()},
        {"dark", darkPicture()},
        {"dark neon", darkNeonPicture()},
        {"bright", brightPicture()},
    };
}

}  // namespace plimor::test
