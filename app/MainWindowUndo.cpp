// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Undo and redo of the user's changes of the skin: each change keeps the skin as it was
// before and as it is after (the images, the slot colours and the two set lists' texts),
// and taking it back or doing it again puts that state back whole.
#include <QAction>
#include <QComboBox>
#include <QKeySequence>
#include <QSlider>
#include <QUndoCommand>
#include <QUndoStack>

#include "app/MainWindow.h"
#include "document/History.h"

namespace {

// Undo keeps this many steps; each holds a copy of the skin's images (1 to 2 MB).
constexpr int kUndoLimit = 40;
// The id of palette picks, which merge when they go into the same slot.
constexpr int kPalettePickId = 1;

}  // namespace

struct TfrmMain::SkinState {
    plimor::SkinDocument document;
    QString templateText;
    QString maskText;

    bool sameAs(const SkinState& other) const {
        return templateText == other.templateText && maskText == other.maskText &&
               plimor::sameSkin(document, other.document);
    }
};

// One step: the state before and after it. The change has been made when the step is
// pushed, so its first redo does nothing.
class SkinChange : public QUndoCommand {
  public:
    SkinChange(TfrmMain& window, const QString& text,
               std::shared_ptr<const TfrmMain::SkinState> before,
               std::shared_ptr<const TfrmMain::SkinState> after, int paletteSlot)
        : QUndoCommand(text),
          window_(window),
          before_(std::move(before)),
          after_(std::move(after)),
          paletteSlot_(paletteSlot) {}

    void undo() override { window_.restoreState(before_); }
    void redo() override {
        if (done_) {
            window_.restoreState(after_);
        }
        done_ = true;
    }
    int id() const override { return paletteSlot_ > 0 ? kPalettePickId : -1; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* pick = dynamic_cast<const SkinChange*>(other);
        if (pick == nullptr || pick->paletteSlot_ != paletteSlot_) {
            return false;
        }
        after_ = pick->after_;
        return true;
    }

  private:
    TfrmMain& window_;
    std::shared_ptr<const TfrmMain::SkinState> before_;
    std::shared_ptr<const TfrmMain::SkinState> after_;
    int paletteSlot_;
    bool done_ = false;
};

void TfrmMain::buildUndo() {
    undoStack_ = new QUndoStack(this);
    undoStack_->setUndoLimit(kUndoLimit);
    // Anywhere in the window; an edit with the focus takes back its own typing first.
    actUndo = new QAction(tr("Undo"), this);
    actUndo->setObjectName(QStringLiteral("actUndo"));
    actUndo->setShortcuts(QKeySequence::Undo);
    actRedo = new QAction(tr("Redo"), this);
    actRedo->setObjectName(QStringLiteral("actRedo"));
    actRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* action : {actUndo, actRedo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        action->setEnabled(false);
        addAction(action);
    }
    connect(undoStack_, &QUndoStack::canUndoChanged, actUndo, &QAction::setEnabled);
    connect(undoStack_, &QUndoStack::canRedoChanged, actRedo, &QAction::setEnabled);
    connect(actUndo, &QAction::triggered, this, [this] { run([this] { UndoClick(actUndo); }); });
    connect(actRedo, &QAction::triggered, this, [this] { run([this] { RedoClick(actRedo); }); });
}

std::shared_ptr<TfrmMain::SkinState> TfrmMain::captureState() {
    return std::make_shared<SkinState>(
        SkinState{document_, cmbTemplates->currentText(), cmbMasks->currentText()});
}

void TfrmMain::markUndoStart() {
    lastState_ = captureState();
}

void TfrmMain::restoreState(std::shared_ptr<const SkinState> state) {
    plimor::restoreSkin(document_, state->document);
    // Setting a list's text from code runs no change event.
    cmbTemplates->setEditText(state->templateText);
    cmbMasks->setEditText(state->maskText);
    lastState_ = std::move(state);
    refreshImages();
}

void TfrmMain::recordChange(const QString& text, const std::function<void()>& change,
                            int paletteSlot) {
    if (recording_ > 0) {
        change();
        return;
    }
    // The skin before the step: the last recorded state when nothing has changed it since
    // (consecutive steps share it), else the skin as it stands with the lists' last texts.
    std::shared_ptr<const SkinState> before = lastState_;
    if (before == nullptr || !plimor::sameSkin(before->document, document_)) {
        std::shared_ptr<SkinState> now = captureState();
        if (lastState_ != nullptr) {
            now->templateText = lastState_->templateText;
            now->maskText = lastState_->maskText;
        }
        before = now;
    }
    const auto push = [&] {
        std::shared_ptr<const SkinState> after = captureState();
        if (after->sameAs(*before)) {
            return;
        }
        lastState_ = after;
        undoStack_->push(new SkinChange(*this, text, before, after, paletteSlot));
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

void TfrmMain::UndoClick(QObject*) {
    undoStack_->undo();
}

void TfrmMain::RedoClick(QObject*) {
    undoStack_->redo();
}
