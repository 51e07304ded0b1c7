// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QString>
#include <QWidget>

#include "app/PageEnvironment.h"

class QLabel;
class QPushButton;

// The page "Skin": the skin as a whole. It opens a skin made elsewhere (a .wsz archive or a
// skin folder) into the document and tells where the skin being worked on comes from.
class SkinPage : public QWidget {
    Q_OBJECT

  public:
    struct Controls {
        QLabel* lblSkin = nullptr;  // where the skin comes from
        QPushButton* btnOpenSkin = nullptr;
        QPushButton* btnOpenSkinFolder = nullptr;
    };

    // The filter of "Open skin..."'s dialog.
    static constexpr const char* dlgOpenSkinFilter = "Winamp skin|*.wsz *.WSZ";

    explicit SkinPage(PageEnvironment& environment, QWidget* parent = nullptr);

    const Controls& controls() const noexcept { return ui_; }

    // Shows the document anew.
    void refresh();

    // Whether a path names a skin to open rather than a picture: a folder, or a file with
    // the extension of a skin archive (any letter case).
    static bool isSkinPath(const QString& path);

    // ---- The handlers ----
    // "Open skin...": a skin archive chosen in the file dialog; "Open skin folder...": a
    // folder chosen in the folder dialog. Cancel leaves everything as it was.
    void btnOpenSkinClick(QObject* Sender);
    void btnOpenSkinFolderClick(QObject* Sender);
    // Opens the skin at the path (also for a dropped skin and the command line): a skin
    // that cannot be read leaves the document as it was.
    void openSkin(const QString& path);

  private:
    void build();
    void wire();

    PageEnvironment& env_;
    Controls ui_;
};
