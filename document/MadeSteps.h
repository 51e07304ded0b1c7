// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "document/SkinDocument.h"

namespace plimor {

// The pipeline's steps (kPipelineSteps) as they once ran on an image set: the images each
// step began with and those it left. The steps depend on the images alone, so a step that
// begins with images equal to those it began with here may take what it left instead of
// doing the work again.
class MadeSteps {
  public:
    // The steps, run on `start`.
    static MadeSteps run(const SkinImageSet& start);

    // The steps that `run` made on `start`, put together again from the images each step
    // changed, as forEachChange names them; `files` gives a file's bytes by its name, and
    // must outlive every image made from them (decodeBmpInPlace).
    using FileLookup = std::function<std::span<const std::uint8_t>(std::string_view name)>;
    static MadeSteps fromChanges(const SkinImageSet& start, const FileLookup& files);

    // Every image a step changed, with the name of the BMP file it is kept in:
    // "<step>-<image>.bmp", the steps counted from 1 in the order of kPipelineSteps.
    void forEachChange(
        const std::function<void(const std::string& fileName, const Raster& image)>& visit) const;

    // When `step` began here with images equal to `images`, they become what it left and
    // this returns true; otherwise nothing changes.
    bool take(SkinStep step, SkinImageSet& images) const;

    // The images before the first step (0) and after each.
    const SkinImageSet& state(std::size_t index) const { return states_.at(index); }

  private:
    std::array<SkinImageSet, kPipelineSteps.size() + 1> states_;
};

}  // namespace plimor
