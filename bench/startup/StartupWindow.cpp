// The main window as the program starts it (see app/main.cpp), ending as soon as its
// activation sequence has run. Dialogs are scripted, so that an error box cannot wait for a person.
#include <QApplication>
#include <QEvent>

#include "Dialogs.h"
#include "FontWarmup.h"
#include "MainWindow.h"
#include "Report.h"

namespace {

class TimedWindow : public TfrmMain {
  public:
    using TfrmMain::TfrmMain;

  protected:
    bool event(QEvent* e) override {
        const bool result = TfrmMain::event(e);
        if (e->type() == QEvent::WindowActivate && activated() && !reported_) {
            reported_ = true;
            reportStartupEnd();
            QCoreApplication::exit(0);
        }
        return result;
    }

  private:
    bool reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    const FontWarmup fonts;
    QApplication app(argc, argv);
    TScriptedDialogs dialogs;
    TimedWindow window(dialogs);
    window.show();
    const int code = app.exec();
    return code == 0 && dialogs.errors().empty() ? 0 : 1;
}
