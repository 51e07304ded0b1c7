// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/UndoHistory.h"

#include <QUndoCommand>
#include <QUndoStack>

#include "document/History.h"

namespace {

// The id of palette picks, which merge when they go into the same slot.
constexpr int kPalettePickId = 1;

}  // namespace

bool UndoHistory::State::sameAs(const State& other) const {
    return window == other.window && document && other.document &&
           plimor::sameSkin(*document, *other.document);
}

// One step: the state before and after it. The change has been made when the step is
// pushed, so its first redo does nothing.
class UndoHistory::Step : public QUndoCommand {
  public:
    Step(UndoHistory& history, const QString& text, std::shared_ptr<const State> before,
         std::shared_ptr<const State> after, int paletteSlot)
        : QUndoCommand(text),
          history_(history),
          before_(std::move(before)),
          after_(std::move(after)),
          paletteSlot_(paletteSlot) {}

    void undo() override { history_.restore(before_); }
    void redo() override {
        if (done_) {
            history_.restore(after_);
        }
        done_ = true;
    }
    int id() const override { return paletteSlot_ > 0 ? kPalettePickId : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* pick = dynamic_cast<const Step*>(other);
        if (pick == nullptr || pick->paletteSlot_ != paletteSlot_) {
            return false;
        }
        after_ = pick->after_;
        return true;
    }

  private:
    UndoHistory& history_;
    std::shared_ptr<const State> before_;
    std::shared_ptr<const State> after_;
    int paletteSlot_;
    bool done_ = false;
};

UndoHistory::UndoHistory(plimor::SkinDocument& document, Capture capture, Restore restore,
                         QObject* parent)
    : QObject(parent),
      document_(document),
      capture_(std::move(capture)),
      restore_(std::move(restore)),
      stack_(new QUndoStack(this)) {
    stack_->setUndoLimit(kLimit);
}

UndoHistory::~UndoHistory() = default;

std::shared_ptr<UndoHistory::State> UndoHistory::capture() const {
    return std::make_shared<State>(State{document_, capture_()});
}

void UndoHistory::markStart() {
    last_ = std::make_shared<State>(State{std::nullopt, capture_()});
}

void UndoHistory::restore(std::shared_ptr<const State> state) {
    plimor::restoreSkin(document_, *state->document);
    last_ = state;
    restore_(state->window);
}

void UndoHistory::record(const QString& text, const std::function<void()>& change,
                         int paletteSlot) {
    if (recording_ > 0) {
        change();
        return;
    }
    // The skin before the step: the last state when nothing has changed the document since
    // (consecutive steps share it), else the document as it stands with the window's last
    // part.
    std::shared_ptr<const State> before = last_;
    if (before == nullptr || !before->document || !plimor::sameSkin(*before->document, document_)) {
        std::shared_ptr<State> now = capture();
        if (last_ != nullptr) {
            now->window = last_->window;
        }
        before = now;
    }
    const auto push = [&] {
        std::shared_ptr<const State> after = capture();
        if (after->sameAs(*before)) {
            return;
        }
        last_ = after;
        stack_->push(new Step(*this, text, before, after, paletteSlot));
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
    stack_->undo();
}

void UndoHistory::redo() {
    stack_->redo();
}
