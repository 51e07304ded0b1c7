// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <string>

#include "document/SkinDocument.h"

namespace plimor {

// Where "Save skin" writes the skin without asking: the archive or folder it was last
// saved as, or, until it is saved anywhere, back where an opened skin came from. A place
// belongs to the skin it was saved from: once another skin is opened, it is forgotten.
class SkinSaveTarget {
  public:
    enum class Kind { None, Archive, Folder };

    // Whether "Save skin" knows where to write the document's skin.
    bool known(const SkinDocument& document) const noexcept;
    // The place remembered for the document (None when it would write back where an opened
    // skin came from, or when there is none).
    Kind kind(const SkinDocument& document) const noexcept;
    const std::string& path() const noexcept { return path_; }

    // "Save skin": every file of the skin where it is known to go. Only when known.
    void save(const SkinDocument& document, const WorkMonitor& monitor = {}) const;
    // "Save skin as...": every file as one skin archive (the name gets ".wsz" when it has
    // no extension), remembered for the next "Save skin".
    // The monitor hears an archive's progress and may stop it (nothing is remembered then).
    void saveArchive(const SkinDocument& document, const std::string& path,
                     const WorkMonitor& monitor = {});
    // Every file into a folder, remembered for the next "Save skin". A skin made here is
    // written as plimor-batch writes it; an opened skin with its own files.
    void saveFolder(const SkinDocument& document, const std::string& folder);

  private:
    bool current(const SkinDocument& document) const noexcept;

    Kind kind_ = Kind::None;
    std::string path_;
    const OpenedSkin* skin_ = nullptr;  // the opened skin the place was saved from
};

}  // namespace plimor
