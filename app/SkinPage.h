// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QString>
#include <QWidget>
#include <vector>

#include "app/LazyPage.h"
#include "app/PageEnvironment.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;

namespace plimor {
struct Finding;
struct OpenedSkin;
}  // namespace plimor

// The page "Skin": the skin as a whole. It opens a skin made elsewhere (a .wsz archive or a
// skin folder) into the document, saves a preview picture of it, tells where the skin being worked
// on comes from, and shows the skin report: what in the skin keeps players from showing it as
// meant, each finding with its file and what to do. The report is of an opened skin as it was read,
// made when it is opened; "Check" reports on the skin as saving writes it now.
class SkinPage : public LazyPage {
    Q_OBJECT

  public:
    struct Controls {
        QLabel* lblSkin = nullptr;  // where the skin comes from
        QPushButton* btnOpenSkin = nullptr;
        QPushButton* btnOpenSkinFolder = nullptr;
        QPushButton* btnSavePreview = nullptr;
        QComboBox* cmbPreviewScale = nullptr;  // 1x or 2x
        QPushButton* btnCheck = nullptr;
        QLabel* lblReport = nullptr;       // what was checked, and how many findings
        QTreeWidget* lstReport = nullptr;  // one row per finding: severity, file, finding, advice
        QLabel* lblFinding = nullptr;      // the chosen finding in full
    };

    // The filters of "Open skin..."'s dialog and "Save preview picture..."'s.
    static constexpr const char* dlgOpenSkinFilter = "Winamp skin|*.wsz *.WSZ";
    static constexpr const char* dlgSavePreviewFilter = "PNG picture|*.png";

    explicit SkinPage(PageEnvironment& environment, QWidget* parent = nullptr);

    // The controls, built first when the page has not been shown yet.
    const Controls& controls();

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
    // "Save preview picture...": the three windows stacked as the Player page shows them,
    // focused, as a PNG at the chosen scale; ".png" is added to a name without extension.
    void btnSavePreviewClick(QObject* Sender);
    // "Check": the report on the skin as saving writes it (the document's skin files).
    void btnCheckClick(QObject* Sender);

  private:
    void build() override;
    void buildControls();
    void wire();
    // Shows a report: what was checked, and its findings.
    void showReport(const QString& checked, const std::vector<plimor::Finding>& findings);

    PageEnvironment& env_;
    Controls ui_;
    // The opened skin the report was last made for on opening (nullptr: none).
    const plimor::OpenedSkin* reported_ = nullptr;
};
