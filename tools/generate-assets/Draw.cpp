// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "tools/generate-assets/Draw.h"

#include <algorithm>
#include <cmath>

namespace gen {

namespace {

// Blends colours, builds small on/off shapes and draws both into rasters. Colour results pass
// through one rounding and clamping step, so they stay within 0 to 255. Shapes are made from text
// rows or simple geometry, can be turned into new shapes, and reach a picture through paint, which
// touches only the pixels of set cells. Lines are one-pixel rectangles, and frames, plates and
// panels are built from them. A small generator supplies repeatable noise from its own state.
int clampChannel(double v) {
    return std::clamp(int(std::lround(v)), 0, 255);
}

}  // namespace

// A t of 0 gives a and 1 gives b; values outside are held to those ends. Mixing 18 towards 255 by
// 0.35 gives 100.95, rounded to 101.
Color mix(Color a, Color b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    auto channel = [t](int from, int to) { return clampChannel(from + (to - from) * t); };
    return makeColor(channel(plimor::redOf(a), plimor::redOf(b)),
                     channel(plimor::greenOf(a), plimor::greenOf(b)),
                     channel(plimor::blueOf(a), plimor::blueOf(b)));
}

Color scale(Color c, double f) {
    return makeColor(clampChannel(plimor::redOf(c) * f), clampChannel(plimor::greenOf(c) * f),
                     clampChannel(plimor::blueOf(c) * f));
}

Shape::Shape(int width, int height)
    : width_(width), height_(height), bits_(std::size_t(width * height), 0) {}

// The widest row sets the width; shorter rows stay off on their right, and characters other than
// '#' count as off.
Shape Shape::fromRows(std::initializer_list<std::string_view> rows) {
    int width = 0;
    for (std::string_view row : rows) {
        width = std::max(width, int(row.size()));
    }
    Shape shape(width, int(rows.size()));
    int y = 0;
    for (std::string_view row : rows) {
        for (int x = 0; x < int(row.size()); ++x) {
            shape.set(x, y, row[std::size_t(x)] == '#');
        }
        ++y;
    }
    return shape;
}

// Cells outside read as off, which lets outline ask for neighbours beyond the edge.
bool Shape::at(int x, int y) const noexcept {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return false;
    }
    return bits_[std::size_t(y * width_ + x)] != 0;
}

void Shape::set(int x, int y, bool on) noexcept {
    // Without this check an x past the right edge would land in the next row, since the cells are
    // stored row after row.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return;
    }
    bits_[std::size_t(y * width_ + x)] = on ? 1 : 0;
}

void Shape::add(const Shape& other, int x, int y) noexcept {
    for (int sy = 0; sy < other.height(); ++sy) {
        for (int sx = 0; sx < other.width(); ++sx) {
            if (other.at(sx, sy)) {
                set(x + sx, y + sy);
            }
        }
    }
}

Shape Shape::outline() const {
    Shape result(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // Only the four direct neighbours count, and the shape's border counts as off, so a 3
            // x 3 box loses just its centre.
            if (at(x, y) && (!at(x - 1, y) || !at(x + 1, y) || !at(x, y - 1) || !at(x, y + 1))) {
                result.set(x, y);
            }
        }
    }
    return result;
}

Shape Shape::grown() const {
    Shape result(width_ + 2, height_ + 2);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (!at(x, y)) {
                continue;
            }
            for (int dy = 0; dy < 3; ++dy) {
                for (int dx = 0; dx < 3; ++dx) {
                    // The result has a one-cell margin all round: source cell (x, y) becomes the 3
                    // x 3 block centred on (x + 1, y + 1). To line up with the original, it must
                    // be painted one pixel further left and up.
                    result.set(x + dx, y + dy);
                }
            }
        }
    }
    return result;
}

Shape Shape::mirrored() const {
    Shape result(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            result.set(width_ - 1 - x, y, at(x, y));
        }
    }
    return result;
}

Shape Shape::dotted() const {
    Shape result(width_, height_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // The checkerboard starts at the shape's own corner, wherever it is painted; a 2 x 3
            // box keeps three of its six cells.
            result.set(x, y, at(x, y) && (x + y) % 2 == 0);
        }
    }
    return result;
}

void paint(Raster& target, const Shape& shape, int x, int y, Color c) {
    for (int sy = 0; sy < shape.height(); ++sy) {
        for (int sx = 0; sx < shape.width(); ++sx) {
            if (shape.at(sx, sy)) {
                target.setPixel(x + sx, y + sy, c);
            }
        }
    }
}

void hline(Raster& target, int x1, int x2, int y, Color c) {
    // x2 belongs to the line, while fillRect stops before its end coordinates, hence the + 1.
    plimor::fillRect(target, x1, y, x2 + 1, y + 1, c);
}

void vline(Raster& target, int x, int y1, int y2, Color c) {
    plimor::fillRect(target, x, y1, x + 1, y2 + 1, c);
}

void frame(Raster& target, int x, int y, int w, int h, Color light, Color dark) {
    hline(target, x, x + w - 1, y, light);
    vline(target, x, y, y + h - 1, light);
    // The dark lines start one pixel in, so the top right and bottom left corners stay light.
    hline(target, x + 1, x + w - 1, y + h - 1, dark);
    vline(target, x + w - 1, y + 1, y + h - 1, dark);
}

void raisedPlate(Raster& target, int x, int y, int w, int h, Color top, Color bottom) {
    for (int row = 0; row < h; ++row) {
        // A plate one row high would otherwise divide by zero.
        const double t = h > 1 ? double(row) / double(h - 1) : 0.0;
        hline(target, x, x + w - 1, y + row, mix(top, bottom, t));
    }
    frame(target, x, y, w, h, mix(top, plimor::kWhite, 0.45), scale(bottom, 0.45));
}

void sunkenPanel(Raster& target, int x, int y, int w, int h, Color fill) {
    plimor::fillRect(target, x, y, x + w, y + h, fill);
    // The dark shade goes in as the light argument and the light one as dark, which makes the
    // panel look sunken.
    frame(target, x, y, w, h, scale(fill, 0.35), mix(fill, plimor::kWhite, 0.35));
}

Shape triangleRight(int height) {
    const int half = height / 2;
    Shape shape(half + 1, height);
    for (int y = 0; y < height; ++y) {
        // Height 5 gives rows of 1, 2, 3, 2 and 1 cells, in a shape three columns wide.
        const int reach = half - std::abs(y - half);
        for (int x = 0; x <= reach; ++x) {
            shape.set(x, y);
        }
    }
    return shape;
}

Shape triangleUp(int width) {
    const int half = width / 2;
    Shape shape(width, half + 1);
    for (int x = 0; x < width; ++x) {
        const int reach = half - std::abs(x - half);
        for (int y = 0; y <= reach; ++y) {
            shape.set(x, half - y);
        }
    }
    return shape;
}

Shape box(int width, int height) {
    Shape shape(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            shape.set(x, y);
        }
    }
    return shape;
}

Shape ring(int diameter, double thickness) {
    Shape shape(diameter, diameter);
    // Distances run between pixel centres, so a diameter of 5 has its centre at 2.
    const double c = (diameter - 1) / 2.0;
    const double outer = diameter / 2.0;
    const double inner = outer - thickness;
    for (int y = 0; y < diameter; ++y) {
        for (int x = 0; x < diameter; ++x) {
            const double d = std::hypot(x - c, y - c);
            shape.set(x, y, d < outer - 0.25 && d >= inner - 0.25);
        }
    }
    return shape;
}

Shape disc(int diameter) {
    // A thickness equal to the diameter makes the inner limit negative, so no hole is left.
    return ring(diameter, diameter);
}

double Noise::next() noexcept {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The remainder 0 to 20000 maps to -1 to 1 in steps of 0.0001. A state of zero would stay zero
    // and yield -1 each time, so it must start at another value.
    return double(state_ % 20001u) / 10000.0 - 1.0;
}

}  // namespace gen
