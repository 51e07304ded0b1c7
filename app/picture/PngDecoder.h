// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include "image/FileIO.h"
#include "image/Raster.h"
#include "image/Work.h"

namespace plimor {

// Decodes a PNG picture with libpng straight into a 24-bit raster, a row at a time: every
// colour type and depth (16-bit channels rounded to 8, grey made RGB, a palette looked
// up), interlaced or not, transparent pixels laid over black. Nothing of the picture's
// size is allocated but the raster itself. The header should have been checked first
// (checkPictureHeader). Failures raise plimor::Error with the reason alone ("truncated:
// ...", "damaged: ..."); the monitor hears the progress and may stop it.
Raster decodePng(const ByteSource& source, const WorkMonitor& monitor = {});

}  // namespace plimor
