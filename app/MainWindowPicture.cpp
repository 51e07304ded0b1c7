// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The main window's ways in for files from outside: pictures, colour files and skins
// dropped anywhere on the window, and the picture or skin named on the command line. The
// "VisColor" page loads pictures and colour files as "Load main" and "Load color" do; the
// page "Skin" opens skins as "Open skin..." does.
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QMimeData>
#include <optional>
#include <string_view>

#include "app/MainWindow.h"
#include "app/SkinPage.h"
#include "app/UndoHistory.h"
#include "app/VisColorPage.h"
#include "app/picture/PictureReader.h"
#include "image/Paths.h"

namespace {

// The name "Save visual" writes and "Load color" reads.
constexpr std::string_view kVisColorName = "viscolor.txt";

bool isVisColorFile(const QString& path) {
    return plimor::sameIgnoringCase(QFile::encodeName(QFileInfo(path).fileName()).toStdString(),
                                    kVisColorName);
}

// The first local file of a drop that the window takes, or nothing.
std::optional<QString> droppedFile(const QList<QUrl>& urls) {
    for (const QUrl& url : urls) {
        if (!url.isLocalFile()) {
            continue;
        }
        const QString path = url.toLocalFile();
        if (isVisColorFile(path) || SkinPage::isSkinPath(path) || plimor::isMainPictureName(path)) {
            return path;
        }
    }
    return std::nullopt;
}

}  // namespace

bool TfrmMain::takesDrop(const QMimeData* data) {
    return data != nullptr && data->hasUrls() && droppedFile(data->urls()).has_value();
}

void TfrmMain::dropFiles(const QList<QUrl>& urls) {
    const std::optional<QString> path = droppedFile(urls);
    if (!path) {
        return;
    }
    if (isVisColorFile(*path)) {
        ui_.tabVisColor->loadVisColorFile(*path);
    } else if (SkinPage::isSkinPath(*path)) {
        ui_.tabSkin->openSkin(*path);
    } else {
        ui_.tabVisColor->loadMainPicture(*path, this);
    }
}

void TfrmMain::dragEnterEvent(QDragEnterEvent* event) {
    if (takesDrop(event->mimeData())) {
        event->acceptProposedAction();
    }
}

void TfrmMain::dragMoveEvent(QDragMoveEvent* event) {
    if (takesDrop(event->mimeData())) {
        event->acceptProposedAction();
    }
}

void TfrmMain::dropEvent(QDropEvent* event) {
    if (!takesDrop(event->mimeData())) {
        return;
    }
    event->acceptProposedAction();
    // The drop ends first, so that the file manager is not kept waiting while the fit
    // dialog is open; the files are loaded as the next event.
    const QList<QUrl> urls = event->mimeData()->urls();
    QMetaObject::invokeMethod(
        this,
        [this, urls] {
            run([this, &urls] { recordChange(tr("Drop file"), [&] { dropFiles(urls); }); });
        },
        Qt::QueuedConnection);
}

void TfrmMain::afterActivation() {
    if (startPicture_.isEmpty()) {
        return;
    }
    const QString path = startPicture_;
    startPicture_.clear();
    QMetaObject::invokeMethod(
        this,
        [this, path] {
            run([this, &path] {
                if (SkinPage::isSkinPath(path)) {
                    ui_.tabSkin->openSkin(path);
                } else {
                    ui_.tabVisColor->loadMainPicture(path, this);
                }
            });
            // The picture or skin the program was started with is where undo stops, and
            // the skin as it was opened: no unsaved changes yet.
            undo_->markStart();
        },
        Qt::QueuedConnection);
}
