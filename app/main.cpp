// Plimor: makes a classic Winamp skin out of one picture.
#include <QApplication>

#include "Dialogs.h"
#include "MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TQtDialogs dialogs;
    TfrmMain frmMain(dialogs);
    frmMain.show();
    app.exec();
    return 0;
}
