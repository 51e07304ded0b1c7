// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QString>
#include <functional>

#include "document/SkinDocument.h"
#include "image/Work.h"

class Dialogs;
class QObject;

// The two lists of sets on the "Winamp bitmaps" page, each fed from its folder on the
// "Settings" page.
enum class SetList { Templates, Masks };

// What a page of the main window sees of the rest of it: the skin's document, the dialogs,
// the event boundary, undo's record of a change, and the folders the settings keep. The
// window hands one to each page it makes; a page knows nothing else of the window or of
// the other pages.
class PageEnvironment {
  public:
    virtual plimor::SkinDocument& document() = 0;
    virtual Dialogs& dialogs() = 0;

    // Runs one event's handler at the event boundary: a failure stops the handler, is
    // shown in the error box, and passes on to nothing. After the boundary every page
    // shows the document anew.
    virtual void run(const std::function<void()>& handler) = 0;

    // Runs a user's change of the skin as one step that undo takes back. Consecutive
    // palette picks into the same slot (`paletteSlot`, 1 to 10) are one step.
    virtual void recordChange(const QString& text, const std::function<void()>& change,
                              int paletteSlot = 0) = 0;

    // The document's sequences as the window runs them: each step through the window's
    // handler of that name (the wait cursor of the mask overlay, the settings at
    // activation).
    virtual plimor::SkinStepRunner steps(QObject* sender) = 0;

    // Runs long work (reading and fitting a large picture, writing an archive) away from
    // the window's thread, its progress shown with a Cancel button (runInBackground). The
    // window paints and switches pages meanwhile; the pages' controls wait for the work's
    // end. True when the work ran to its end; false when it was cancelled (drop what it
    // made). The work's failure is thrown again here.
    virtual bool runLongWork(const QString& label,
                             const std::function<void(const plimor::WorkMonitor&)>& work) = 0;

    // Before a skin is loaded over the one being edited: when that has unsaved changes,
    // asks whether to save them first (Save, Discard, Cancel). Whether to go on.
    virtual bool maySkinBeReplaced() = 0;
    // A skin was loaded: it is the skin as saved, with no unsaved changes.
    virtual void skinLoaded() = 0;

    // The folder the file dialogs start in: the working folder, or while none is set, the
    // user's pictures folder (the home folder where there is none).
    virtual QString workingFolder() const = 0;
    // The folder a list's sets are found in.
    virtual QString setsFolder(SetList list) const = 0;

  protected:
    ~PageEnvironment() = default;
};
