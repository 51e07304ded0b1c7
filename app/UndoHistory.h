// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

#include "document/SkinDocument.h"

class QUndoStack;

// Undo and redo of the user's changes of the skin. Each step keeps the skin before and
// after the change: the document (every image and the slot colours) and what the window
// shows beside it that the user chose, the texts of the two set lists. The history copies,
// compares and puts back the document itself; it reaches the window only through two
// calls, capture (the window's part as it stands) and restore (put that part back and
// show the skin anew).
class UndoHistory : public QObject {
    Q_OBJECT

  public:
    // The window's part of a step. The lists' texts change before their change events
    // run, so a step's "before" takes them from the last state recorded or restored.
    struct WindowState {
        QString templateText;
        QString maskText;
        friend bool operator==(const WindowState&, const WindowState&) = default;
    };
    using Capture = std::function<WindowState()>;
    using Restore = std::function<void(const WindowState&)>;

    // Undo keeps this many steps; each holds two copies of the skin's images (1 to 2 MB).
    static constexpr int kLimit = 40;

    UndoHistory(plimor::SkinDocument& document, Capture capture, Restore restore,
                QObject* parent = nullptr);
    ~UndoHistory() override;

    QUndoStack* stack() const noexcept { return stack_; }

    // Where undo stops: the skin as it stands now. Only the window's part is taken now;
    // the document is copied when the first change is recorded, from the document as it
    // then stands, which is where that change starts.
    void markStart();

    // Runs a user's change of the skin as one step that undo takes back: the skin before
    // it is kept, and the step is recorded when it changed the skin (also when it stopped
    // at an error part way). A change inside another is part of the outer one.
    // Consecutive palette picks into the same slot (`paletteSlot`, 1 to 10) are one step.
    void record(const QString& text, const std::function<void()>& change, int paletteSlot = 0);

    void undo();
    void redo();

  private:
    struct State {
        std::optional<plimor::SkinDocument> document;  // none: not copied yet
        WindowState window;
        bool sameAs(const State& other) const;
    };
    class Step;

    std::shared_ptr<State> capture() const;
    void restore(std::shared_ptr<const State> state);

    plimor::SkinDocument& document_;
    Capture capture_;
    Restore restore_;
    QUndoStack* stack_ = nullptr;
    int recording_ = 0;  // changes being recorded, nested
    // The skin after the last step recorded or restored, or where undo stops.
    std::shared_ptr<const State> last_;
};
