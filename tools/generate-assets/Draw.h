// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// Small drawing helpers for the asset generator: colour arithmetic, one-bit shapes,
// lines, bevelled plates and panels, rings. Everything is deterministic.

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "image/Color.h"
#include "image/Raster.h"

namespace gen {

using plimor::Color;
using plimor::makeColor;
using plimor::Raster;

// The colour between a (t = 0) and b (t = 1), t clamped to [0, 1].
Color mix(Color a, Color b, double t);

// Each channel multiplied by f, clamped to [0, 255].
Color scale(Color c, double f);

// A one-bit picture: the set pixels of a width x height box.
class Shape {
  public:
    Shape() = default;
    Shape(int width, int height);

    // Rows of text, '#' for a set pixel; the widest row gives the width.
    static Shape fromRows(std::initializer_list<std::string_view> rows);

    int width() const noexcept { return width_; }
    int height() const noexcept { return height_; }
    bool at(int x, int y) const noexcept;
    void set(int x, int y, bool on = true) noexcept;

    // Sets every pixel of other, placed with its corner at (x, y).
    void add(const Shape& other, int x, int y) noexcept;

    // The set pixels that touch an unset pixel (or the edge) above, below, left or right.
    Shape outline() const;

    // The set pixels and their eight neighbours, in a box one pixel larger on every side.
    Shape grown() const;

    // The shape mirrored left to right.
    Shape mirrored() const;

    // Every other pixel, in a checkerboard: a dotted, dimmer version of the shape.
    Shape dotted() const;

  private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bits_;
};

// Paints the set pixels of a shape with its top-left corner at (x, y).
void paint(Raster& target, const Shape& shape, int x, int y, Color c);

// Inclusive horizontal and vertical runs of pixels.
void hline(Raster& target, int x1, int x2, int y, Color c);
void vline(Raster& target, int x, int y1, int y2, Color c);

// A one-pixel frame around the w x h box at (x, y): light on the top and left edges,
// dark on the bottom and right edges.
void frame(Raster& target, int x, int y, int w, int h, Color light, Color dark);

// A raised plate: a vertical gradient from top to bottom with a light top/left edge and
// a dark bottom/right edge.
void raisedPlate(Raster& target, int x, int y, int w, int h, Color top, Color bottom);

// A sunken panel: a dark top/left edge, a light bottom/right edge and a flat fill.
void sunkenPanel(Raster& target, int x, int y, int w, int h, Color fill);

// Shapes of basic figures, each in its own tight box.
Shape triangleRight(int height);  // odd height; width (height + 1) / 2
Shape triangleUp(int width);      // odd width; height (width + 1) / 2
Shape box(int width, int height);
// A ring of the given outer diameter and line thickness (in pixels).
Shape ring(int diameter, double thickness);
Shape disc(int diameter);

// A tiny deterministic generator (xorshift) for textures.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1u) {}
    // A value in [-1, 1].
    double next() noexcept;

  private:
    std::uint32_t state_;
};

}  // namespace gen
