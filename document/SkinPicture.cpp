// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "document/SkinPicture.h"

#include "player/Visualisation.h"

namespace plimor {

namespace {

// Draws a still picture of a skin. A fixed player state is filled in, a sample spectrum is drawn
// in the document's own colours and attached to it, and the stacked windows are rendered once
// before being enlarged.
constexpr int kSampleSongSeconds = 210;
constexpr int kSampleElapsed = 42;

}  // namespace

PlayerState previewPlayerState() {
    PlayerState state;
    state.titleActive = true;
    state.title = "Plimor - Player preview of the skin (3:30)";
    state.kbps = 128;
    state.khz = 44;
    state.channels = Channels::Stereo;
    state.playState = PlayState::Playing;
    state.elapsedSeconds = kSampleElapsed;
    // The cast keeps the division from truncating to 0: 42 / 210 gives 0.2.
    state.position = double(kSampleElapsed) / kSampleSongSeconds;
    return state;
}

Raster skinPreviewPicture(const SkinDocument& document, const TextMasker& text, int scale) {
    PlayerState state = previewPlayerState();
    const std::array<int, 76> spectrum = sampleSpectrum();
    const Raster visualisation = drawVisualisation(document.visPalette(), spectrum);
    // The state holds only a pointer, so this local image has to outlive the renderPlayerStack
    // call below.
    state.visualisation = &visualisation;
    state.visualisationOrigin = {0, 0};
    const SkinImageSet sheets = document.playerSheets();
    const StackLook look{&sheets, document.playlistLook(), text};
    // The main window too from the sheets the player reads (finished when the option is on).
    const Raster stack = renderPlayerStack(sheets, state, EqualizerState{}, samplePlaylist(), look);
    return zoomNearest(stack, scale);
}

}  // namespace plimor
