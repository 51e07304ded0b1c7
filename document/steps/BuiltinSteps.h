// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "document/MadeSteps.h"

namespace plimor {

// The pipeline's steps on the built-in images (SkinImageSet::builtin()) as the build made
// them with this program's code: what the window's activation would make again.
const MadeSteps& builtinMadeSteps();

// A file the build made of them, by its name (MadeSteps::forEachChange); empty when
// there is no such file.
std::span<const std::uint8_t> builtinStepFile(std::string_view fileName);

}  // namespace plimor
