// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/UndoHistory.h"

#include <string>
#include <utility>
#include <vector>

namespace {

std::vector<std::string> notesOf(const UndoHistory::WindowState& state) {
    return {state.templateText.toStdString(), state.maskText.toStdString()};
}

UndoHistory::WindowState windowOf(const plimor::SkinSnapshot& moment) {
    const std::vector<std::string>& notes = moment.notes();
    if (notes.size() != 2) {
        return {};
    }
    return {QString::fromStdString(notes[0]), QString::fromStdString(notes[1])};
}

}  // namespace

UndoHistory::UndoHistory(plimor::SkinDocument& document, Capture capture, Restore restore,
                         QObject* parent)
    : QObject(parent),
      document_(document),
      capture_(std::move(capture)),
      restore_(std::move(restore)) {}

UndoHistory::~UndoHistory() = default;

plimor::SkinSnapshot UndoHistory::capture(const plimor::SkinSnapshot* previous) const {
    plimor::SkinSnapshot moment = plimor::SkinSnapshot::capture(document_, previous);
    moment.setNotes(notesOf(capture_()));
    return moment;
}

void UndoHistory::markStart() {
    steps_.clear();
    last_ = capture(nullptr);
    emit changed();
}

void UndoHistory::restore(const plimor::SkinSnapshot& moment) {
    moment.restoreInto(document_);
    last_ = moment;
    restore_(windowOf(moment));
}

QString UndoHistory::undoText() const {
    return QString::fromStdString(steps_.undoName());
}

QString UndoHistory::redoText() const {
    return QString::fromStdString(steps_.redoName());
}

void UndoHistory::record(const QString& text, const std::function<void()>& change,
                         int paletteSlot) {
    if (recording_ > 0) {
        change();
        return;
    }
    // The skin before the step: the last moment when nothing has changed the document
    // since (consecutive steps share it), else the document as it stands with the lists'
    // texts of the last moment.
    plimor::SkinSnapshot before = last_;
    if (!before.valid() || !before.sameSkin(document_)) {
        before = plimor::SkinSnapshot::capture(document_, last_.valid() ? &last_ : nullptr);
        before.setNotes(last_.valid() ? last_.notes() : notesOf(capture_()));
    }
    const auto push = [&] {
        plimor::SkinSnapshot after = capture(&before);
        if (after.sameSkin(before)) {
            return;  // the skin is as it was: no step, whatever the lists show
        }
        last_ = after;
        steps_.record(text.toStdString(), std::move(before), std::move(after), paletteSlot);
        emit changed();
    };
    ++recording_;
    try {
        change();
    } catch (...) {
        --recording_;
        push();  // what the change did before it failed can be taken back too
        throw;
    }
    --recording_;
    push();
}

void UndoHistory::undo() {
    if (steps_.canUndo()) {
        restore(steps_.undo());
        emit changed();
    }
}

void UndoHistory::redo() {
    if (steps_.canRedo()) {
        restore(steps_.redo());
        emit changed();
    }
}

void UndoHistory::markSaved() {
    steps_.markSaved();
    if (!last_.valid() || !last_.sameSkin(document_)) {
        last_ = capture(last_.valid() ? &last_ : nullptr);
    }
    emit changed();
}

bool UndoHistory::modified() const {
    return !steps_.atSaved() || !last_.valid() || !last_.sameSkin(document_);
}
