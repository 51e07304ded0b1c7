// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include "image/FileIO.h"
#include "image/Raster.h"
#include "image/Work.h"

namespace plimor {

// Decodes a TIFF picture's first directory with libtiff (loaded at run time, see
// TiffLibrary.h) straight into a 24-bit raster, a band of rows at a time, through
// libtiff's RGBA interface: every colour model, depth, planar and tiled layout libtiff
// converts (16-bit channels rounded to 8, grey and palette made RGB), transparent pixels
// laid over black, and each pixel put where the picture's orientation says (as Qt turns
// TIFF pictures). The bytes are read from the source where libtiff asks; nothing of the
// picture's size is allocated but the raster itself (and the strips libtiff decodes).
// The header should have been checked first (checkPictureHeader). Failures raise
// plimor::Error with the reason alone ("truncated: ...", "damaged: ...", "unsupported
// depth: ...", "unsupported kind of picture: ..."); the monitor hears the progress and
// may stop it. libtiff's messages never reach standard error.
Raster decodeTiff(const ByteSource& source, const WorkMonitor& monitor = {});

}  // namespace plimor
