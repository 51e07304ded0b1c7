// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Plimor: makes a classic Winamp skin out of one picture.
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

#include "app/Desktop.h"
#include "app/Dialogs.h"
#include "app/FontWarmup.h"
#include "app/MainWindow.h"

#ifndef PLIMOR_VERSION
#define PLIMOR_VERSION "unknown"
#endif

namespace {

void describe(QCommandLineParser& parser) {
    parser.setApplicationDescription(
        QStringLiteral("Makes a classic Winamp skin out of one picture."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("PICTURE"),
        QStringLiteral("A picture (BMP, PNG, JPEG, GIF, WebP or TIFF) to load as \"Load main\" "
                       "does, or a skin (a .wsz archive or a skin folder) to open as \"Open "
                       "skin...\" does, once the program has started."),
        QStringLiteral("[PICTURE]"));
}

// A wrong command line: what is wrong, then the usage, on standard error; exit code 2.
[[noreturn]] void refuse(const QCommandLineParser& parser, const QString& what) {
    std::fputs(qPrintable(QStringLiteral("plimor: %1\n\n").arg(what) + parser.helpText()), stderr);
    std::exit(2);
}

// The pictures (or skins) named on the command line: at most one.
void checkPictures(const QCommandLineParser& parser) {
    const qsizetype count = parser.positionalArguments().size();
    if (count > 1) {
        refuse(parser,
               QStringLiteral("one picture at most can be opened; %1 were named.").arg(count));
    }
}

}  // namespace

int main(int argc, char** argv) {
    // First of all, so that the font configuration loads while the rest starts.
    const FontWarmup fonts;
    QCoreApplication::setApplicationVersion(QStringLiteral(PLIMOR_VERSION));
    if (argc > 1) {
        // --help and --version are answered before the window system is reached, so that
        // they work with no display.
        const QCoreApplication early(argc, argv);
        QCommandLineParser parser;
        describe(parser);
        (void)parser.parse(QCoreApplication::arguments());  // errors are told below
        if (parser.isSet(QStringLiteral("help"))) {
            parser.showHelp(0);
        }
        if (parser.isSet(QStringLiteral("version"))) {
            parser.showVersion();
        }
        checkPictures(parser);
    }
    QApplication app(argc, argv);
    setUpDesktopIdentity();
    QCommandLineParser parser;
    describe(parser);
    parser.process(app);
    checkPictures(parser);
    const QStringList pictures = parser.positionalArguments();
    QtDialogs dialogs;
    TfrmMain frmMain(dialogs);
    if (!pictures.isEmpty()) {
        frmMain.openAfterActivation(QFileInfo(pictures.constFirst()).absoluteFilePath());
    }
    frmMain.show();
    app.exec();
    return 0;
}
