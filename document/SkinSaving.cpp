// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "document/SkinSaving.h"

#include "document/SkinBundle.h"
#include "image/Paths.h"
#include "skin/CompleteSkin.h"
#include "skin/SkinArchive.h"

namespace plimor {

// Remembers one place to write a skin together with the opened skin it belongs to, and picks the
// way of saving from that pair. The pointers are compared on every query, so a place left from
// another skin reads as None and its path is not used. Two null pointers match as well, which lets
// a skin made here keep its place. The two "save as" methods write first and remember afterwards.
bool SkinSaveTarget::current(const SkinDocument& document) const noexcept {
    return kind_ != Kind::None && skin_ == document.openedSkin();
}

SkinSaveTarget::Kind SkinSaveTarget::kind(const SkinDocument& document) const noexcept {
    return current(document) ? kind_ : Kind::None;
}

bool SkinSaveTarget::known(const SkinDocument& document) const noexcept {
    return current(document) || document.openedSkin() != nullptr;
}

void SkinSaveTarget::save(const SkinDocument& document, const WorkMonitor& monitor) const {
    switch (kind(document)) {
        case Kind::Archive:
            document.saveSkinArchive(path_, monitor);
            break;
        case Kind::Folder:
            // Without an opened skin there are no original files to carry over, so the whole set
            // is generated from the document.
            if (document.openedSkin() != nullptr) {
                document.saveSkinFolder(path_);
            } else {
                saveCompleteSkin(path_, completeSkinFileContents(document));
            }
            break;
        case Kind::None:
            document.saveSkin(monitor);
            break;
    }
}

void SkinSaveTarget::saveArchive(const SkinDocument& document, const std::string& path,
                                 const WorkMonitor& monitor) {
    const std::string name = withSkinArchiveExtension(path);
    // If this throws, the three members below keep their earlier values.
    document.saveSkinArchive(name, monitor);
    kind_ = Kind::Archive;
    path_ = name;
    skin_ = document.openedSkin();
}

void SkinSaveTarget::saveFolder(const SkinDocument& document, const std::string& folder) {
    // A place that could not be written is not remembered.
    SkinSaveTarget next;
    next.kind_ = Kind::Folder;
    next.path_ = withoutTrailingSeparators(folder);
    next.skin_ = document.openedSkin();
    // The place already matches the document here, so save() takes its Folder case.
    next.save(document);
    *this = std::move(next);
}

}  // namespace plimor
