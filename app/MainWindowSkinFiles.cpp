// The main window's commands that write the complete skin: every file into one skin
// archive, or every file into a folder. Both take the files from the core's bundle, the
// same bytes the batch tool writes.
#include <QFile>
#include <QLineEdit>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "app/Dialogs.h"
#include "app/MainWindow.h"
#include "skin/CompleteSkin.h"
#include "skin/SkinArchive.h"
#include "viscolor/SkinBundle.h"

namespace {

std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// Every file of the complete skin from the window's images and colour slots. The sheets
// of the other windows are made on a copy of the images: what the window shows stays.
std::vector<plimor::SkinFileData> completeSkinFiles(const TfrmMain& window) {
    return plimor::completeSkinFileContents(
        window.images, window.clr1->Color(), window.clr2->Color(), window.clr9->Color(),
        window.clr10->Color(), window.Clr4->Color(), window.Clr3->Color());
}

}  // namespace

void TfrmMain::btnSaveArchiveClick(QObject*) {
    const std::optional<QString> name = dialogs_.saveFile(
        this, QString::fromLatin1(dlgSkinArchiveFilter), EditWorkingdir->text(), QString());
    if (!name) {
        return;
    }
    // All files are made before anything is written; the archive replaces the file of that
    // name only once it is whole. A name typed without an extension gets ".wsz".
    plimor::saveSkinArchive(completeSkinFiles(*this),
                            plimor::withSkinArchiveExtension(localPath(*name)), std::time(nullptr));
}

void TfrmMain::btnSaveCompleteClick(QObject*) {
    const std::optional<QString> folder = dialogs_.chooseFolder(
        this, QString::fromLatin1(BrowseDirectoryDlg1Caption), EditWorkingdir->text());
    if (!folder) {
        return;
    }
    std::string path = localPath(*folder);
    // The files go into the folder with one separator, also in the root folder.
    while (!path.empty() && path.back() == '/') {
        path.pop_back();
    }
    plimor::saveCompleteSkin(path, completeSkinFiles(*this));
}
