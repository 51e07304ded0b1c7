// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/SkinPage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdint>
#include <optional>
#include <span>

#include "app/Dialogs.h"
#include "app/picture/PictureReader.h"
#include "image/Paths.h"
#include "skin/SkinArchive.h"

namespace {

// The program's picture reader for the sheets of a skin that are not BMP.
plimor::Raster decodeSheet(std::span<const std::uint8_t> bytes) {
    return plimor::decodePicture(bytes);
}

}  // namespace

SkinPage::SkinPage(PageEnvironment& environment, QWidget* parent)
    : QWidget(parent), env_(environment) {
    setObjectName(QStringLiteral("tabSkin"));
    build();
    wire();
}

void SkinPage::build() {
    ui_.lblSkin = new QLabel(this);
    ui_.lblSkin->setObjectName(QStringLiteral("lblSkin"));
    ui_.lblSkin->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ui_.lblSkin->setWordWrap(true);
    ui_.btnOpenSkin = new QPushButton(QStringLiteral("Open skin..."), this);
    ui_.btnOpenSkin->setObjectName(QStringLiteral("btnOpenSkin"));
    ui_.btnOpenSkin->setToolTip(QStringLiteral("Open a skin archive (.wsz) (Ctrl+O)"));
    ui_.btnOpenSkinFolder = new QPushButton(QStringLiteral("Open skin folder..."), this);
    ui_.btnOpenSkinFolder->setObjectName(QStringLiteral("btnOpenSkinFolder"));
    ui_.btnOpenSkinFolder->setToolTip(QStringLiteral("Open a skin kept as files in a folder"));
    for (QPushButton* button : {ui_.btnOpenSkin, ui_.btnOpenSkinFolder}) {
        button->setAutoDefault(false);
    }

    auto* commands = new QHBoxLayout;
    commands->addWidget(ui_.btnOpenSkin);
    commands->addWidget(ui_.btnOpenSkinFolder);
    commands->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui_.lblSkin);
    layout->addLayout(commands);
    layout->addStretch(1);
    // Room below for the window's "Exit" button, which lies over every page.
    layout->setContentsMargins(8, 8, 8, 36);
}

void SkinPage::wire() {
    connect(ui_.btnOpenSkin, &QPushButton::clicked, this, [this] {
        env_.run([this] {
            env_.recordChange(tr("Open skin"), [this] { btnOpenSkinClick(ui_.btnOpenSkin); });
        });
    });
    connect(ui_.btnOpenSkinFolder, &QPushButton::clicked, this, [this] {
        env_.run([this] {
            env_.recordChange(tr("Open skin"),
                              [this] { btnOpenSkinFolderClick(ui_.btnOpenSkinFolder); });
        });
    });
}

bool SkinPage::isSkinPath(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) {
        return true;
    }
    const std::string name = QFile::encodeName(info.fileName()).toStdString();
    return plimor::sameIgnoringCase(plimor::extensionOf(name),
                                    std::string_view(plimor::kSkinArchiveExtension).substr(1));
}

void SkinPage::btnOpenSkinClick(QObject*) {
    const std::optional<QString> name = env_.dialogs().openFile(
        this, QString::fromLatin1(dlgOpenSkinFilter), env_.workingFolder(), QString());
    if (!name) {
        return;
    }
    openSkin(*name);
}

void SkinPage::btnOpenSkinFolderClick(QObject*) {
    const std::optional<QString> folder = env_.dialogs().chooseFolder(
        this, QString::fromLatin1(BrowseDirectoryDlg1Caption), env_.workingFolder());
    if (!folder) {
        return;
    }
    openSkin(*folder);
}

void SkinPage::openSkin(const QString& path) {
    env_.document().openSkin(localPath(path), decodeSheet);
}

void SkinPage::refresh() {
    const plimor::OpenedSkin* opened = env_.document().openedSkin();
    if (opened == nullptr) {
        ui_.lblSkin->setText(QStringLiteral("A skin made here from a picture."));
        return;
    }
    ui_.lblSkin->setText(QStringLiteral("%1 opened from %2.")
                             .arg(opened->source.archive ? QStringLiteral("A skin archive")
                                                         : QStringLiteral("A skin folder"),
                                  QDir::toNativeSeparators(qtPath(opened->source.path))));
}
