// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QString>
#include <functional>

#include "image/Work.h"

class Dialogs;
class QWidget;

// Long work (reading and fitting a large picture, writing a skin archive) run on a thread
// of its own while the window's thread goes on answering events. Its progress is shown
// through the dialogs seam (Dialogs::showProgress), whose Cancel asks the work to stop.
//
// The work gets a monitor that reports how far it has come and throws WorkCancelled once
// Cancel is pressed; it must touch nothing that the window's thread uses meanwhile (it
// works on copies, and the window applies its result afterwards). While it runs, the
// calling thread waits in a local event loop, so that the window paints and answers
// clicks; events handled there run at boundaries of their own.
//
// Returns true when the work ran to its end, false when it was cancelled (by Cancel, or
// because the application is ending): whatever it made is then to be dropped. A failure
// of the work (plimor::Error or any other exception) is thrown again on the calling
// thread once the work has ended. The work has always ended when this returns.
bool runInBackground(Dialogs& dialogs, QWidget* parent, const QString& label,
                     const std::function<void(const plimor::WorkMonitor&)>& work);
