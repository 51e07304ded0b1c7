// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "document/SkinDocument.h"

namespace plimor {

// Whether two documents hold the same skin: the same slot colours, finishing option and
// playlist colours (given or following the text colours), and every image the same pixel
// for pixel, apart from the visualisation preview, which is drawn from a random source
// and so differs after every redraw.
bool sameSkin(const SkinDocument& a, const SkinDocument& b);

// Takes the skin of `saved` back into `document`, exactly: its images, slot colours,
// finishing option and playlist colours.
// What belongs to the moment rather than to the skin stays as it is: the random source
// goes on with its sequence, and the bar-height position is kept. The preview is then
// drawn anew from those, with the restored colours.
void restoreSkin(SkinDocument& document, const SkinDocument& saved);

// One moment of the skin as undo keeps it. The images are held apart from the rest of the
// document and shared, read only, with the moment it was taken after wherever they are
// the same pixel for pixel, so that a step costs only the images it changed. The
// visualisation preview is not kept: it is drawn anew when the moment is restored.
class SkinSnapshot {
  public:
    SkinSnapshot() = default;

    // The skin of the document now; its images that equal those of `previous` (when given)
    // are shared with it.
    static SkinSnapshot capture(const SkinDocument& document,
                                const SkinSnapshot* previous = nullptr);

    // Whether the snapshot holds a moment (a default one holds none).
    bool valid() const noexcept { return rest_ != nullptr; }

    // Takes the moment back into the document as restoreSkin does.
    void restoreInto(SkinDocument& document) const;

    // Whether the two moments hold the same skin, in the sense of sameSkin.
    bool sameSkin(const SkinSnapshot& other) const;
    bool sameSkin(const SkinDocument& document) const;

    // The images' pixel buffers, for counting what a history holds.
    using Image = std::shared_ptr<const Raster>;
    const std::array<Image, kSkinImages.size()>& images() const noexcept { return images_; }
    // What the moment holds besides its images (its slot colours, glyph originals...).
    std::size_t otherBytes() const noexcept;

    // What the editor showed beside the skin at that moment and gives back with it (the
    // texts of the window's set lists). Notes are no part of the skin: sameSkin ignores
    // them.
    const std::vector<std::string>& notes() const noexcept { return notes_; }
    void setNotes(std::vector<std::string> notes) { notes_ = std::move(notes); }

  private:
    std::shared_ptr<const SkinDocument> rest_;  // the document with its images left empty
    std::array<Image, kSkinImages.size()> images_{};
    std::vector<std::string> notes_;
};

// The user's steps that undo takes back and redo makes again, newest last, each named as
// the menu shows it ("Choose mask"). The history is bounded by the memory its moments
// take (images shared between moments counted once), not by a count of steps: when a new
// step takes it past its budget, the oldest steps go.
class UndoHistory {
  public:
    static constexpr std::size_t kDefaultBudget = std::size_t(128) << 20;

    explicit UndoHistory(std::size_t byteBudget = kDefaultBudget) : budget_(byteBudget) {}

    // Records a step from `before` to `after`. Nothing is recorded when the two hold the
    // same skin. Steps undone and not redone are forgotten. A step whose merge key is not
    // zero and equals the key of the step before it (with nothing undone in between)
    // becomes part of that step: one undo takes both back.
    void record(std::string name, SkinSnapshot before, SkinSnapshot after, int mergeKey = 0);

    bool canUndo() const noexcept { return done_ > 0; }
    bool canRedo() const noexcept { return done_ < steps_.size(); }
    // The names of the step undo and redo would take; empty when there is none.
    std::string undoName() const;
    std::string redoName() const;

    // Steps back: the moment to restore (before the last step done). Only when canUndo.
    const SkinSnapshot& undo();
    // Steps forward: the moment to restore (after the next step). Only when canRedo.
    const SkinSnapshot& redo();

    // The moment the history stands at: after the last step done, or before the first
    // step when none is done; invalid when nothing was recorded.
    SkinSnapshot current() const;

    std::size_t size() const noexcept { return steps_.size(); }
    std::size_t bytes() const noexcept { return bytes_; }
    std::size_t budget() const noexcept { return budget_; }

    // The saved mark: the moment the history stands at now is the skin as last saved or
    // loaded. atSaved tells whether the history stands there again (after undoing and
    // redoing back to it, say); once the steps that led there are gone, it never does.
    void markSaved() noexcept;
    bool atSaved() const noexcept;

    // Forgets every step; the saved mark stands where the history stands.
    void clear() noexcept;

  private:
    struct Step {
        std::string name;
        SkinSnapshot before;
        SkinSnapshot after;
        int mergeKey = 0;
    };
    void trim();
    // Counts a moment's memory in, or out: an image shared by several moments counts once.
    void hold(const SkinSnapshot& moment);
    void release(const SkinSnapshot& moment);
    // Forgets the steps [first, last).
    void forget(std::size_t first, std::size_t last);

    std::vector<Step> steps_;
    std::unordered_map<const Raster*, std::size_t> held_;  // the moments holding each image
    std::size_t done_ = 0;  // steps done: steps_[0, done_) can be undone
    std::size_t budget_;
    std::size_t bytes_ = 0;
    // The saved mark, as a count of steps done counted from the first step ever recorded
    // (dropped steps included); nothing when it can no longer be reached.
    std::optional<std::size_t> saved_ = 0;
    std::size_t dropped_ = 0;  // steps dropped from the oldest end
    bool mergeable_ = false;   // the last step may take the next one in
};

}  // namespace plimor
