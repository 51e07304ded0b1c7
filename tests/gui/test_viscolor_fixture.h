// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// Helpers of the colour editor's window tests: pointer and drag events delivered to real
// controls, and the rules of the preview picture to check it against.

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/MainWindow.h"
#include "controls/ColorBox.h"
#include "tests/gui/WindowTest.h"
#include "viscolor/Preview.h"
#include "viscolor/Random.h"

namespace viscolor_test {

using plimor::Color;
using plimor::makeColor;
using plimor_test::imagesOf;
using plimor_test::originalsOf;
using plimor_test::randomOf;
using plimor_test::selectedColorBox;
using plimor_test::settingsPage;
using plimor_test::sheetsPage;
using plimor_test::ui;
using plimor_test::visColorPage;

inline constexpr Color kBuiltinBackground = makeColor(8, 8, 168);

// Pointer movement over a control at `at`, with the buttons and keys held.
inline void moveMouse(QWidget* widget, QPoint at, Qt::MouseButtons buttons = Qt::NoButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(QEvent::MouseMove, QPointF(at), widget->mapToGlobal(QPointF(at)),
                      Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

// The drag-enter, drag-move and, when both are accepted, the drop events of a drag of
// `from` over the centre of `onto`, as the platform delivers them. Returns whether the
// drop took place.
inline bool dropOnto(TColorBox* from, QWidget* onto) {
    const std::unique_ptr<QMimeData> data(from->dragData());
    const QPoint at = onto->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(onto, &enter);
    if (!enter.isAccepted()) {
        return false;
    }
    QDragMoveEvent move(at, Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(onto, &move);
    if (!move.isAccepted()) {
        return false;
    }
    QDropEvent drop(QPointF(at), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(onto, &drop);
    return true;
}

// The bar heights of one pass: 77 draws with range 16 - position, each plus one.
using Heights = std::array<int, plimor::kBarColumns>;

inline Heights drawPass(plimor::VisRandom& random, int position) {
    Heights heights{};
    for (int& h : heights) {
        h = random.draw(16 - position) + 1;
    }
    return heights;
}

// Row f of every bar: each channel bottom + f * step, step = (top - bottom) >> 4 with the
// sign kept, cut to 8 bits.
inline Color barColor(Color top, Color bottom, int f) {
    int channel[3];
    for (int c = 0; c < 3; ++c) {
        const int t = int(top >> (8 * c) & 0xFF);
        const int b = int(bottom >> (8 * c) & 0xFF);
        const int step = (t - b) >> 4;
        channel[c] = (b + f * step) & 0xFF;
    }
    return makeColor(channel[0], channel[1], channel[2]);
}

// Checks the preview's bars, rows f = 0..15 above y = 59 in columns 0..76, against the
// drawing rules: the passes `beforeDots` were drawn, then the dots of the grid colour over
// the whole grid, then the passes `afterDots`; the rest of the area holds the background.
// (A full redraw alone: no passes before the dots, two after. A full redraw and then a
// grid change: two before, one after.) Returns the first pixel that differs, or "".
inline std::string compareBars(const plimor::Raster& preview, Color background, Color grid,
                               Color top, Color bottom, const std::vector<Heights>& beforeDots,
                               const std::vector<Heights>& afterDots) {
    const auto tallest = [](const std::vector<Heights>& passes, int k) {
        int h = 0;
        for (const Heights& pass : passes) {
            h = std::max(h, pass[std::size_t(k)]);
        }
        return h;
    };
    for (int k = 0; k < plimor::kBarColumns; ++k) {
        const int before = tallest(beforeDots, k);
        const int after = tallest(afterDots, k);
        for (int f = 0; f < 16; ++f) {
            const int x = 24 + k;
            const int y = 59 - f;
            const bool dot = k % 2 == 0 && f % 2 == 1;
            Color want;
            if (f < after) {
                want = barColor(top, bottom, f);
            } else if (dot) {
                want = grid;
            } else if (f < before) {
                want = barColor(top, bottom, f);
            } else if (x == 100) {
                continue;  // the main image's own pixel
            } else {
                want = background;
            }
            if (preview.pixel(x, y) != want) {
                return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is " +
                       std::to_string(preview.pixel(x, y)) + ", expected " + std::to_string(want);
            }
        }
    }
    return {};
}

// The window's ten slots in slot order.
inline std::array<TColorBox*, 10> slotBoxes(TfrmMain& w) {
    return {visColorPage(w).clr1, visColorPage(w).clr2, visColorPage(w).Clr3, visColorPage(w).Clr4,
            visColorPage(w).clr5, visColorPage(w).clr6, visColorPage(w).Clr7, visColorPage(w).Clr8,
            visColorPage(w).clr9, visColorPage(w).clr10};
}

}  // namespace viscolor_test
