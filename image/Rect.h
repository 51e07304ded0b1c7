// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

namespace plimor {

// A pixel position: column then row, counted from the top-left pixel (0, 0) of an image.
struct Point {
    int x = 0;
    int y = 0;
    friend constexpr bool operator==(Point, Point) = default;
};

// A rectangle of pixels: its top-left corner, width and height. The one rectangle of the
// program: the frame of a picture, the regions cut out of the main bitmap, the sprites of
// the sheets and the places the player draws them.
struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr bool contains(int px, int py) const noexcept {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    constexpr int right() const noexcept { return x + width; }    // exclusive
    constexpr int bottom() const noexcept { return y + height; }  // exclusive
    constexpr Point origin() const noexcept { return {x, y}; }
    // The same size with the top-left corner at (px, py).
    constexpr Rect at(int px, int py) const noexcept { return {px, py, width, height}; }
    constexpr Rect at(Point p) const noexcept { return at(p.x, p.y); }
    friend constexpr bool operator==(Rect, Rect) = default;
};

}  // namespace plimor
