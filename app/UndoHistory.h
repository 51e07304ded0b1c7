// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QObject>
#include <QString>
#include <functional>

#include "document/History.h"
#include "document/SkinDocument.h"

// Undo and redo of the user's changes of the skin, in the window. The steps are the core's
// history (plimor::UndoHistory: moments that share the images they did not change, bounded
// by memory, named, with the saved mark); a moment also keeps what the window shows beside
// the skin that the user chose, the texts of the two set lists. The history reaches the
// window only through two calls, capture (the window's part as it stands) and restore
// (put that part back and show the skin anew).
class UndoHistory : public QObject {
    Q_OBJECT

  public:
    // The window's part of a moment. The lists' texts change before their change events
    // run, so a step's "before" takes them from the last moment recorded or restored.
    struct WindowState {
        QString templateText;
        QString maskText;
        friend bool operator==(const WindowState&, const WindowState&) = default;
    };
    using Capture = std::function<WindowState()>;
    using Restore = std::function<void(const WindowState&)>;

    UndoHistory(plimor::SkinDocument& document, Capture capture, Restore restore,
                QObject* parent = nullptr);
    ~UndoHistory() override;

    // Where undo stops, and the skin as saved: the skin as it stands now. Every step is
    // forgotten.
    void markStart();

    // Runs a user's change of the skin as one step that undo takes back: the skin before
    // it is kept, and the step is recorded when it changed the skin (also when it stopped
    // at an error part way); a change of the lists' texts alone is no step. A change
    // inside another is part of the outer one. Consecutive palette picks into the same
    // slot (`paletteSlot`, 1 to 10) are one step.
    void record(const QString& text, const std::function<void()>& change, int paletteSlot = 0);

    bool canUndo() const noexcept { return steps_.canUndo(); }
    bool canRedo() const noexcept { return steps_.canRedo(); }
    // The names of the steps undo and redo take ("Choose mask"); empty when there is none.
    QString undoText() const;
    QString redoText() const;
    void undo();
    void redo();

    // The skin as it stands is the skin as saved (or loaded).
    void markSaved();
    // Whether the skin differs from what was last saved or loaded: the history does not
    // stand at the saved mark, or the document changed since the last moment it knows.
    bool modified() const;

    // The steps, for the window's tests.
    const plimor::UndoHistory& steps() const noexcept { return steps_; }

  signals:
    // After every step recorded, undone or redone, and after the saved mark moved.
    void changed();

  private:
    plimor::SkinSnapshot capture(const plimor::SkinSnapshot* previous) const;
    void restore(const plimor::SkinSnapshot& moment);

    plimor::SkinDocument& document_;
    Capture capture_;
    Restore restore_;
    plimor::UndoHistory steps_;
    int recording_ = 0;  // changes being recorded, nested
    // The skin after the last step recorded or restored, or where undo stops.
    plimor::SkinSnapshot last_;
};
