// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <optional>
#include <string>

#include "image/Color.h"
#include "image/Raster.h"

namespace plimor {

// A colour picked from the palette picture and the label text that shows it.
struct Pick {
    Color color = kBlack;
    std::string label;
};

// The label text for a picked colour: "Color (R, G, B) = (R, G, B) ", ending with a blank.
std::string pickLabel(Color color);

// What pointer movement over the palette picture at (x, y) picks: nothing outside the
// picture or when the picture has another depth than 24 bits per pixel (the label and the
// current colour then keep what they show).
std::optional<Pick> pickAt(const Raster& palette, int x, int y);

}  // namespace plimor
