#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace plimor {

// The bytes of a built-in file compiled into the program (a BMP file of assets/builtin/,
// by its file name, e.g. "main.bmp"); an empty span when there is no such file.
std::span<const std::uint8_t> builtinAsset(std::string_view fileName);

}  // namespace plimor
