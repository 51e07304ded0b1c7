// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace plimor {

// The bytes of a built-in file compiled into the program (a BMP file of assets/builtin/,
// by its file name, e.g. "main.bmp"); empty when there is no such file.
std::span<const std::uint8_t> builtinAsset(std::string_view fileName);

}  // namespace plimor
