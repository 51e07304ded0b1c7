// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "document/History.h"

namespace plimor {

bool sameSkin(const SkinDocument& a, const SkinDocument& b) {
    if (a.editor().state().colors != b.editor().state().colors || a.finishing() != b.finishing() ||
        a.playlistColorsGiven() != b.playlistColorsGiven() ||
        a.playlistColors() != b.playlistColors()) {
        return false;
    }
    SkinImageSet images = a.images();
    images.imgVisColorExample = b.images().imgVisColorExample;
    return images == b.images();
}

void restoreSkin(SkinDocument& document, const SkinDocument& saved) {
    const VisRandom random = document.editor().random();
    const int position = document.editor().position();
    document = saved;
    document.editor().random() = random;
    document.editor().setPosition(position);
    document.editor().redrawPreview();
}

}  // namespace plimor
