// Plimor: makes a classic Winamp skin out of one picture.
#include <QApplication>
#include <QCommandLineParser>

#include "app/Desktop.h"
#include "app/Dialogs.h"
#include "app/FontWarmup.h"
#include "app/MainWindow.h"

int main(int argc, char** argv) {
    // First of all, so that the font configuration loads while the rest starts.
    const FontWarmup fonts;
    QApplication app(argc, argv);
    setUpDesktopIdentity();
    QApplication::setApplicationVersion(QStringLiteral(PLIMOR_VERSION));
    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("Makes a classic Winamp skin out of one picture, in a window."));
    options.addHelpOption();
    options.addVersionOption();
    options.process(app);
    TQtDialogs dialogs;
    TfrmMain frmMain(dialogs);
    frmMain.show();
    app.exec();
    return 0;
}
