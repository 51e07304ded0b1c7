// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The main window as the program starts it (see app/main.cpp), ending as soon as its
// activation sequence has run. Dialogs are scripted (the tests' ScriptedDialogs), so that an
// error box cannot wait for a person.
#include <QApplication>
#include <QEvent>

#include "app/FontWarmup.h"
#include "app/MainWindow.h"
#include "bench/startup/Report.h"
#include "tests/common/ScriptedDialogs.h"

namespace {

class TimedWindow : public TfrmMain {
  public:
    using TfrmMain::TfrmMain;

  protected:
    bool event(QEvent* e) override {
        const bool result = TfrmMain::event(e);
        endPoint_.check(e, activated());
        return result;
    }

  private:
    EndPoint endPoint_;
};

}  // namespace

int main(int argc, char** argv) {
    const FontWarmup fonts;
    QApplication app(argc, argv);
    ScriptedDialogs dialogs;
    TimedWindow window(dialogs);
    window.show();
    const int code = app.exec();
    return code == 0 && dialogs.errors().empty() ? 0 : 1;
}
