// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "document/MadeSteps.h"

#include "image/Bmp.h"

namespace plimor {

namespace {

// Keeps the images before and after every pipeline step, so that states_[i] is what step i of
// kPipelineSteps began with and states_[i + 1] what it left. The states come either from running
// the steps or from laying stored bitmaps over the starting images; take then looks a step up by
// the images it began with. File names carry the index of the state a step left, so the first
// step's files start with "1-".
std::string changeFileName(std::size_t step, const SkinImage& image) {
    return std::to_string(step) + "-" + image.name + ".bmp";
}

}  // namespace

MadeSteps MadeSteps::run(const SkinImageSet& start) {
    MadeSteps made;
    made.states_[0] = start;
    for (std::size_t i = 0; i < kPipelineSteps.size(); ++i) {
        made.states_[i + 1] = made.states_[i];
        runPipelineStep(made.states_[i + 1], kPipelineSteps[i]);
    }
    return made;
}

MadeSteps MadeSteps::fromChanges(const SkinImageSet& start, const FileLookup& files) {
    MadeSteps made;
    made.states_[0] = start;
    for (std::size_t i = 1; i < made.states_.size(); ++i) {
        made.states_[i] = made.states_[i - 1];
        for (SkinImage SkinImageSet::*member : kSkinImages) {
            SkinImage& image = made.states_[i].*member;
            // An empty span means the step left this image alone, and the copy from the state
            // before stands.
            if (const std::span<const std::uint8_t> bytes = files(changeFileName(i, image));
                !bytes.empty()) {
                image.raster = decodeBmpInPlace(bytes);
            }
        }
    }
    return made;
}

void MadeSteps::forEachChange(
    const std::function<void(const std::string& fileName, const Raster& image)>& visit) const {
    for (std::size_t i = 1; i < states_.size(); ++i) {
        for (SkinImage SkinImageSet::*member : kSkinImages) {
            const SkinImage& after = states_[i].*member;
            if (!(after == states_[i - 1].*member)) {
                visit(changeFileName(i, after), after.raster);
            }
        }
    }
}

bool MadeSteps::take(SkinStep step, SkinImageSet& images) const {
    for (std::size_t i = 0; i < kPipelineSteps.size(); ++i) {
        // Both the step and the whole image set must match, since another starting set would have
        // led to other results.
        if (kPipelineSteps[i] == step && images == states_[i]) {
            images = states_[i + 1];
            return true;
        }
    }
    return false;
}

}  // namespace plimor
