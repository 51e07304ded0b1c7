// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <cstdint>
#include <vector>

#include "document/SkinDocument.h"

// "Save preview picture..." and plimor-batch --preview: the skin's three windows stacked,
// focused (skinPreviewPicture), as a PNG file's bytes, at a whole-number scale. The
// playlist's entries are written in the font pledit.txt names where a QGuiApplication
// runs; elsewhere they are drawn without text. Raises plimor::Error when the picture
// cannot be encoded.
std::vector<std::uint8_t> skinPreviewPng(const plimor::SkinDocument& document, int scale);
