// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "document/History.h"

#include <utility>

namespace plimor {

namespace {

// The preview, which every restore draws anew.
constexpr SkinImage SkinImageSet::*kPreview = &SkinImageSet::imgVisColorExample;

// Keeps undo steps as pairs of snapshots that share equal images, and counts the memory they take.
// A caller captures moments around a change and passes them to record; undo and redo only move
// done_ and return the moment, which the caller restores with restoreInto. hold and release must
// stay paired with the steps kept, or bytes_ and the trimming based on it go wrong. Positions are
// compared with the saved mark as dropped_ + done_, so they survive the loss of old steps.
std::size_t pixelBytes(const Raster& raster) noexcept {
    return raster.stride() * std::size_t(raster.height());
}

}  // namespace

namespace {

// Whether two documents hold the same values besides their images: the slot colours, the
// finishing option and the playlist's colours (given or following the text colours).
bool sameValues(const SkinDocument& a, const SkinDocument& b) {
    return a.editor().state().colors == b.editor().state().colors &&
           a.finishing() == b.finishing() && a.playlistColorsGiven() == b.playlistColorsGiven() &&
           a.playlistColors() == b.playlistColors();
}

}  // namespace

bool sameSkin(const SkinDocument& a, const SkinDocument& b) {
    if (!sameValues(a, b)) {
        return false;
    }
    SkinImageSet images = a.images();
    // Giving both sides the same preview takes it out of the comparison below.
    images.imgVisColorExample = b.images().imgVisColorExample;
    return images == b.images();
}

void restoreSkin(SkinDocument& document, const SkinDocument& saved) {
    // Taken out first, because assigning the saved document replaces the editor that holds them.
    const VisRandom random = document.editor().random();
    const int position = document.editor().position();
    document = saved;
    document.editor().random() = random;
    document.editor().setPosition(position);
    document.editor().redrawPreview();
}

// ---------------------------------------------------------------------------------------

SkinSnapshot SkinSnapshot::capture(const SkinDocument& document, const SkinSnapshot* previous) {
    SkinSnapshot snapshot;
    auto rest = std::make_shared<SkinDocument>(document);
    for (std::size_t i = 0; i < kSkinImages.size(); ++i) {
        Raster& raster = (rest->images().*kSkinImages[i]).raster;
        if (kSkinImages[i] != kPreview) {
            const bool shared = previous != nullptr && previous->valid() &&
                                previous->images_[i] != nullptr && *previous->images_[i] == raster;
            // The raster is moved out of the private copy, so a changed image is not copied a
            // second time. Reusing the previous pointer also lets later comparisons skip the
            // pixels.
            snapshot.images_[i] =
                shared ? previous->images_[i] : std::make_shared<const Raster>(std::move(raster));
        }
        // Empties shared images and the preview too; the preview's entry in images_ stays null.
        raster = Raster();
    }
    snapshot.rest_ = std::move(rest);
    return snapshot;
}

void SkinSnapshot::restoreInto(SkinDocument& document) const {
    if (!valid()) {
        return;
    }
    SkinDocument saved = *rest_;
    for (std::size_t i = 0; i < kSkinImages.size(); ++i) {
        SkinImage& image = saved.images().*kSkinImages[i];
        // A null entry is the preview: the document's present raster fills the place until
        // restoreSkin redraws it.
        image.raster =
            images_[i] != nullptr ? *images_[i] : (document.images().*kSkinImages[i]).raster;
    }
    restoreSkin(document, saved);
}

bool SkinSnapshot::sameSkin(const SkinSnapshot& other) const {
    if (!valid() || !other.valid()) {
        return valid() == other.valid();
    }
    if (!sameValues(*rest_, *other.rest_)) {
        return false;
    }
    for (std::size_t i = 0; i < kSkinImages.size(); ++i) {
        const Image& a = images_[i];
        const Image& b = other.images_[i];
        // Equal pointers settle a shared image without reading pixels; a null on one side only
        // counts as a difference.
        if (a != b && (a == nullptr || b == nullptr || *a != *b)) {
            return false;
        }
    }
    return true;
}

bool SkinSnapshot::sameSkin(const SkinDocument& document) const {
    if (!valid() || !sameValues(*rest_, document)) {
        return false;
    }
    for (std::size_t i = 0; i < kSkinImages.size(); ++i) {
        if (images_[i] != nullptr && *images_[i] != (document.images().*kSkinImages[i]).raster) {
            return false;
        }
    }
    return true;
}

std::size_t SkinSnapshot::otherBytes() const noexcept {
    if (!valid()) {
        return 0;
    }
    // The glyph originals stay inside each moment's own document, so they are counted for every
    // moment, unlike shared images.
    const GlyphOriginals& originals = rest_->editor().originals();
    return sizeof(SkinDocument) + pixelBytes(originals.TextOriginal) +
           pixelBytes(originals.NumbersOriginal) + pixelBytes(originals.PlayOriginal);
}

// ---------------------------------------------------------------------------------------

void UndoHistory::record(std::string name, SkinSnapshot before, SkinSnapshot after, int mergeKey) {
    // Returning before anything is forgotten keeps the redo steps when nothing changed.
    if (before.sameSkin(after)) {
        return;
    }
    // Decided before forget, after which done_ always equals steps_.size() and undone steps would
    // no longer show. At the saved mark no merge is made, since it would change the very moment
    // the mark points to.
    const bool merge = mergeable_ && mergeKey != 0 && done_ > 0 && done_ == steps_.size() &&
                       steps_.back().mergeKey == mergeKey && !atSaved();
    forget(done_, steps_.size());  // what was undone is forgotten
    // With dropped_ 2 and done_ 3 the history stands at 5, so a mark at 6 lay among the undone
    // steps, while one at 5 stays.
    if (saved_ && *saved_ > dropped_ + done_) {
        saved_.reset();  // the saved moment lay among the forgotten steps
    }
    if (merge) {
        Step& last = steps_.back();
        // Released before being overwritten, while its image pointers are still there to be
        // counted out.
        release(last.after);
        last.after = std::move(after);
        hold(last.after);
        if (last.before.sameSkin(last.after)) {
            forget(steps_.size() - 1, steps_.size());  // the picks came back where they started
        }
    } else {
        steps_.push_back(Step{std::move(name), std::move(before), std::move(after), mergeKey});
        hold(steps_.back().before);
        hold(steps_.back().after);
    }
    done_ = steps_.size();
    mergeable_ = true;
    trim();
}

std::string UndoHistory::undoName() const {
    return canUndo() ? steps_[done_ - 1].name : std::string();
}

std::string UndoHistory::redoName() const {
    return canRedo() ? steps_[done_].name : std::string();
}

// Needs canUndo, as done_ is unsigned and would wrap at 0. With done_ 3 it becomes 2 and
// steps_[2].before is returned. The reference points into steps_, so use it before the next record
// or clear.
const SkinSnapshot& UndoHistory::undo() {
    mergeable_ = false;
    --done_;
    return steps_[done_].before;
}

// The mirror of undo: from done_ 2 it goes to 3 and returns steps_[2].after.
const SkinSnapshot& UndoHistory::redo() {
    mergeable_ = false;
    ++done_;
    return steps_[done_ - 1].after;
}

SkinSnapshot UndoHistory::current() const {
    if (steps_.empty()) {
        return {};
    }
    return done_ > 0 ? steps_[done_ - 1].after : steps_.front().before;
}

void UndoHistory::markSaved() noexcept {
    // Trimming leaves this sum unchanged: 2 dropped and 3 done is 5, and after one more is
    // dropped, 3 and 2 is still 5.
    saved_ = dropped_ + done_;
    mergeable_ = false;
}

bool UndoHistory::atSaved() const noexcept {
    return saved_ && *saved_ == dropped_ + done_;
}

void UndoHistory::clear() noexcept {
    steps_.clear();
    held_.clear();
    done_ = 0;
    dropped_ = 0;
    saved_ = 0;
    bytes_ = 0;
    mergeable_ = false;
}

void UndoHistory::hold(const SkinSnapshot& moment) {
    bytes_ += moment.otherBytes();
    for (const SkinSnapshot::Image& image : moment.images()) {
        // The null test comes first so that the preview never gets an entry in held_. Only an
        // image's first holder adds its pixels.
        if (image != nullptr && held_[image.get()]++ == 0) {
            bytes_ += pixelBytes(*image);
        }
    }
}

void UndoHistory::release(const SkinSnapshot& moment) {
    bytes_ -= moment.otherBytes();
    for (const SkinSnapshot::Image& image : moment.images()) {
        if (image == nullptr) {
            continue;
        }
        // The entry must exist, so release only moments that were held before.
        const auto held = held_.find(image.get());
        if (--held->second == 0) {
            bytes_ -= pixelBytes(*image);
            held_.erase(held);
        }
    }
}

// Leaves done_ alone; record sets it afterwards. An empty range changes nothing.
void UndoHistory::forget(std::size_t first, std::size_t last) {
    for (std::size_t i = first; i < last; ++i) {
        release(steps_[i].before);
        release(steps_[i].after);
    }
    steps_.erase(steps_.begin() + std::ptrdiff_t(first), steps_.begin() + std::ptrdiff_t(last));
}

void UndoHistory::trim() {
    // The oldest steps go while the rest is over the budget; the newest always stays,
    // whatever it costs.
    std::size_t drop = 0;
    // Releasing a step may free little when later steps share its images, so the total is tested
    // again after each one. The erase waits until the end, so the remaining steps shift once.
    while (bytes_ > budget_ && steps_.size() - drop > 1) {
        release(steps_[drop].before);
        release(steps_[drop].after);
        ++drop;
    }
    if (drop == 0) {
        return;
    }
    steps_.erase(steps_.begin(), steps_.begin() + std::ptrdiff_t(drop));
    done_ -= std::min(done_, drop);
    dropped_ += drop;
    // A mark equal to dropped_ is kept: it is the moment before the oldest remaining step, still
    // reached by undoing everything.
    if (saved_ && *saved_ < dropped_) {
        saved_.reset();  // the saved moment went with the oldest steps
    }
}

}  // namespace plimor
