// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>

#include "app/ImageView.h"
#include "app/LazyPage.h"
#include "app/PageEnvironment.h"
#include "settings/SettingsStore.h"

class QAction;
class QComboBox;
class QGroupBox;
class QMenu;
class QPushButton;
class QScrollArea;

// The page "Winamp bitmaps": the template and mask lists, the six composed sheets and the
// commands that save them. It also builds the two pages without a tab that show what the
// sheets are made from: "Main image" (the main bitmap and the regions cut out of it) and
// "Masks" (the four masks laid over the sheets); the window adds them to its page control.
// A right-click on a sheet or a mask opens the menu "Save as". The whole skin is saved by
// the window's "Save skin". The lists are filled at start-up; the controls of the three
// pages are built when one of them is first shown.
class SheetsPage : public LazyPage {
    Q_OBJECT

  public:
    // The controls of the three pages, under the names the layout gives them.
    struct Controls {
        // "Winamp bitmaps"
        QGroupBox* GroupBox2 = nullptr;
        QComboBox* cmbTemplates = nullptr;
        QGroupBox* GroupBox1 = nullptr;
        QComboBox* cmbMasks = nullptr;
        QGroupBox* boxTitleBMP = nullptr;
        TImage* titlebar = nullptr;
        QGroupBox* boxPosbarBMP = nullptr;
        TImage* Posbar = nullptr;
        QGroupBox* boxShufRepBMP = nullptr;
        TImage* shufrep = nullptr;
        QGroupBox* boxButtonsBMP = nullptr;
        TImage* CButtons = nullptr;
        QGroupBox* boxMonostereoBMP = nullptr;
        TImage* monoster = nullptr;
        QGroupBox* boxVolumeBMP = nullptr;
        QScrollArea* ScrollBox1 = nullptr;
        TImage* volume = nullptr;
        QPushButton* btnSave = nullptr;

        // "Main image" (no tab)
        QWidget* TabMain = nullptr;
        QGroupBox* boxMain = nullptr;
        QGroupBox* boxButtons = nullptr;
        TImage* imgMain = nullptr;
        TImage* imgTitle = nullptr;
        TImage* imgMenu = nullptr;
        TImage* imgMono = nullptr;
        TImage* imgSter = nullptr;
        TImage* imgVolume = nullptr;
        TImage* imgEQ = nullptr;
        TImage* imgPosbar = nullptr;
        TImage* imgButtons = nullptr;
        TImage* imgEject = nullptr;
        TImage* imgShuffle = nullptr;
        TImage* imgReplay = nullptr;

        // "Masks" (no tab)
        QWidget* TabMask = nullptr;
        QGroupBox* boxMaskshufrep = nullptr;
        TImage* imgMaskShufRep = nullptr;
        QGroupBox* boxMaskTitleBar = nullptr;
        TImage* imgMaskTitleBar = nullptr;
        QGroupBox* boxMaskMonoster = nullptr;
        TImage* imgMaskMonoSter = nullptr;
        QGroupBox* boxMaskCButtons = nullptr;
        TImage* imgMaskcbuttons = nullptr;

        // The popup menu of the sheets and the masks.
        QMenu* pmnSave = nullptr;
        QAction* mnuSave = nullptr;
    };

    // The filter of the save dialog (dlgSave).
    static constexpr const char* dlgSaveFilter = "Bitmaps|*.bmp";

    explicit SheetsPage(PageEnvironment& environment, QWidget* parent = nullptr);

    const Controls& controls();
    // The two pages without a tab, for the window's page control (which then owns them).
    QWidget* mainImagePage() const noexcept { return ui_.TabMain; }
    QWidget* maskPage() const noexcept { return ui_.TabMask; }

    // Shows the document's images anew.
    void refresh();

    // ---- The lists of sets ----
    // Fills the list with the sets the folder holds for the marker, keeping the text it
    // shows.
    static void RescanDirs(QComboBox* list, const QString& folder, const QString& marker);
    // The same with the list's own folder and marker.
    void rescan(SetList list);
    // Selects the first entry that matches the name regardless of letter case; whether
    // there was one. Selecting runs no change event.
    bool reselect(SetList list, const QString& name);
    // The text a list shows, and showing a text without running its change event.
    QString setText(SetList list) const;
    void showSetText(SetList list, const QString& text);
    // The names of the chosen sets from the settings, in the order they are read, and
    // the lists' texts as the settings store them.
    std::array<QString, 2> readSetNames(const plimor::SettingsStore& store) const;
    void storeSetNames(plimor::StoredSettings& values) const;

    // ---- The handlers ----
    void cmbTemplatesChange(QObject* Sender);
    void cmbMasksChange(QObject* Sender);
    void btnSaveClick(QObject* Sender);
    void mnuSaveClick(QObject* Sender);

    // The image the popup menu was last opened on.
    QObject* popupComponent() const noexcept { return PopupComponent; }

  protected:
    void build() override;
    // Undo and redo keys in a set list's text field go to the window's commands.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // A list of sets until the page is built: its entries, the entry selected (-1 for
    // none) and the text it shows. Then the list control holds them.
    struct ListState {
        QStringList entries;
        int index = -1;
        QString text = QStringLiteral("default");
    };

    void buildMainPage();
    void buildMaskPage();
    void wire();
    TImage* makeImage(plimor::SkinImage& image, QWidget* parent, int left, int top);
    QComboBox* list(SetList list) const;  // nullptr until built
    QStringList entries(SetList list) const;
    ListState& stateOf(SetList list);
    const ListState& stateOf(SetList list) const;

    PageEnvironment& env_;
    Controls ui_;
    std::array<ListState, 2> lists_;
    QList<TImage*> images_;             // every image control of the three pages
    QObject* PopupComponent = nullptr;  // the image the popup menu was opened on
};
