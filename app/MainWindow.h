// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <vector>

#include "app/PageEnvironment.h"
#include "document/SkinDocument.h"
#include "document/SkinSaving.h"

class QAction;
class QCloseEvent;
class QComboBox;
class QMenu;
class QMimeData;
class QPushButton;
class QTabWidget;
class QToolButton;
class Dialogs;
class PlayerPage;
class SettingsPage;
class SheetsPage;
class SkinPage;
class TColorBox;
class UndoHistory;
class VisColorPage;

namespace plimor_test {
class WindowTest;
}

// The program's one window. It owns the skin's document, which holds every image and the
// colour editor, and assembles the pages that show it; each page builds and owns its
// controls and sees the window only through a PageEnvironment. The window owns the event
// boundary (run), through which every event reaches its handler and which shows a failure
// in the error box, and the undo history.
//
// The handlers keep the names of the controls and events that run them. The window runs
// the start-up events and the steps that prepare the skin; every other handler of that
// name hands the event to the page whose control raises it (MainWindowHandlers.cpp).
class TfrmMain : public QWidget {
    Q_OBJECT
    friend class plimor_test::WindowTest;  // the tests reach the document

  public:
    // The window's own controls: the page control with its pages, "Exit", and two colour
    // boxes beneath the page control. The pages' controls are the pages' own.
    struct Controls {
        QTabWidget* PageControl1 = nullptr;
        QPushButton* btnExit = nullptr;
        TColorBox* ColorBox1 = nullptr;
        TColorBox* ColorBox2 = nullptr;

        VisColorPage* tabVisColor = nullptr;
        QWidget* TabMain = nullptr;  // no tab; built by the "Winamp bitmaps" page
        SheetsPage* TabWinamp = nullptr;
        QWidget* TabMask = nullptr;  // no tab; built by the "Winamp bitmaps" page
        SettingsPage* TabSettings = nullptr;
        PlayerPage* tabPlayer = nullptr;  // the player drawn from the images, after the others
        SkinPage* tabSkin = nullptr;      // the skin as a whole: opening one, its report

        // Beside the tabs, over every page: "Edit" with undo and redo by name, and "Save
        // skin", the one command that saves the whole skin, with its menu.
        QToolButton* btnEdit = nullptr;
        QMenu* mnuEdit = nullptr;
        QAction* actUndo = nullptr;  // "Undo Choose mask"; Ctrl+Z
        QAction* actRedo = nullptr;  // Ctrl+Shift+Z, Ctrl+Y
        QToolButton* btnSaveSkin = nullptr;
        QMenu* mnuSaveSkin = nullptr;
        QAction* actSaveSkin = nullptr;        // "Save skin"; Ctrl+S
        QAction* actSaveSkinAs = nullptr;      // "Save skin as..." (.wsz); Ctrl+Shift+S
        QAction* actSaveSkinFolder = nullptr;  // "Save skin to folder..."
    };

    // Builds the layout (no handler runs), then runs FormCreate. All dialogs go through
    // `dialogs`, which must outlive the window.
    explicit TfrmMain(Dialogs& dialogs, QWidget* parent = nullptr);
    ~TfrmMain() override;

    const Controls& controls() const noexcept { return ui_; }

    // ---- Start-up and exit ----
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);
    void FormActivate(QObject* Sender);
    void btnExitClick(QObject* Sender);

    // ---- The whole skin and unsaved changes (MainWindowSave.cpp) ----
    // "Save skin": where the skin was last saved (or, for an opened skin not saved
    // elsewhere, where it came from); the first time, as "Save skin as..." does.
    void btnSaveSkinClick(QObject* Sender);
    // "Save skin as...": asks for a skin archive (.wsz), asking before replacing one.
    void actSaveSkinAsClick(QObject* Sender);
    // "Save skin to folder...": asks for a folder and writes every file into it.
    void actSaveSkinFolderClick(QObject* Sender);
    // Before unsaved changes would be lost (Exit, closing the window, a skin loaded over
    // them): asks Save, Discard or Cancel. Whether to go on: the skin is unchanged, was
    // saved, or its changes are to be discarded.
    bool maySkinBeReplaced();
    // The skin as it stands is the skin as saved or loaded: the title loses its mark.
    void markSkinSaved();
    // A skin was loaded (opened, or named on the command line): it is the skin as saved.
    // Within a recorded change, once the change's step is recorded.
    void skinLoaded();
    // Whether the skin differs from what was last saved or loaded.
    bool skinModified() const;

    // ---- The steps that prepare the skin ----
    void ReadSettings(QObject* Sender);
    void CopyButtons();
    void btnMakeClick(QObject* Sender);
    void btnApplyMasksClick(QObject* Sender);
    void VisColorInit();

    // ---- Settings and the template and mask catalogue ----
    void btnSaveSettingsClick(QObject* Sender);
    void RescanDirs(QComboBox* list, const QString& folder, const QString& marker);
    void EditTemplateDirChange(QObject* Sender);
    void EditMaskDirChange(QObject* Sender);
    void cmbTemplatesChange(QObject* Sender);
    void cmbMasksChange(QObject* Sender);
    void btnWorkingDirClick(QObject* Sender);
    void btnWinampDirClick(QObject* Sender);
    void btnTemplateDirClick(QObject* Sender);
    void Button1Click(QObject* Sender);

    // ---- The skin bitmap files ----
    void btnLoadClick(QObject* Sender);
    void btnSaveClick(QObject* Sender);
    void mnuSaveClick(QObject* Sender);

    // ---- The colour editor ----
    void RadioButtonClick(QObject* Sender);
    void imgVisColorMainMouseMove(QObject* Sender, Qt::MouseButtons Buttons,
                                  Qt::KeyboardModifiers Modifiers, int X, int Y);
    void imgVisColorMainClick(QObject* Sender);
    void ColorDblClick(QObject* Sender);
    void clrMouseMove(QObject* Sender, Qt::MouseButtons Buttons, Qt::KeyboardModifiers Modifiers,
                      int X, int Y);
    void clrDragOver(QObject* Sender, QObject* Source, int X, int Y, bool& Accept);
    void clrDragDrop(QObject* Sender, QObject* Source, int X, int Y);
    void clr1ColorChange(QObject* Sender);
    void clr2ColorChange(QObject* Sender);
    void ClrTextChange(QObject* Sender);
    void clrNumbersChange(QObject* Sender);
    void ClrPlayChange(QObject* Sender);
    void btnSaveVisualClick(QObject* Sender);
    void btnLoadViscolorClick(QObject* Sender);

    // The radio button's tag, the slot number it selects (0 for other objects).
    static int tagOf(const QObject* sender);

    // ---- Undo and redo (MainWindowUndo.cpp) ----
    // Runs a user's change of the skin as one step that Undo takes back (UndoHistory).
    void recordChange(const QString& text, const std::function<void()>& change,
                      int paletteSlot = 0);
    void UndoClick(QObject* Sender);
    void RedoClick(QObject* Sender);
    const UndoHistory& undoHistory() const noexcept { return *undo_; }

    // ---- The event boundary ----
    // Runs one event's handler. At the event boundary a failure (plimor::Error or any
    // other exception) stops the handler where it failed, keeps what it had done, and
    // shows its message in the error box; nothing passes on to the event loop. A handler
    // that runs inside another one at the same event-loop level (a change event caused by
    // the outer handler's own assignment) is no boundary: its failure passes on and stops
    // the outer handler too, as if the change event's code stood in the outer handler.
    // Handlers reached from the nested loop of a dialog or a drag are boundaries of their
    // own. After each boundary the pages show the document anew.
    void run(const std::function<void()>& handler);

    // Shows the document as it stands now on every page: every image control's image,
    // and every colour slot's colour in its box.
    void refreshImages();

    // A picture to load as "Load main" does, or a skin to open (a .wsz or a folder), once
    // the activation sequence has run (the command line's).
    void openAfterActivation(const QString& path) { startPicture_ = path; }

    // Runs long work off the window's thread (MainWindowWork.cpp): see
    // PageEnvironment::runLongWork.
    bool runLongWork(const QString& label,
                     const std::function<void(const plimor::WorkMonitor&)>& work);
    // Whether long work is running.
    bool working() const noexcept { return working_ > 0; }

    // Whether the activation sequence has started (it runs once per run).
    bool activated() const noexcept { return activated_; }

  protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // What the pages see of the window.
    class Environment final : public PageEnvironment {
      public:
        explicit Environment(TfrmMain& window) : window_(window) {}
        plimor::SkinDocument& document() override { return window_.document_; }
        Dialogs& dialogs() override { return window_.dialogs_; }
        void run(const std::function<void()>& handler) override { window_.run(handler); }
        void recordChange(const QString& text, const std::function<void()>& change,
                          int paletteSlot) override {
            window_.recordChange(text, change, paletteSlot);
        }
        plimor::SkinStepRunner steps(QObject* sender) override { return window_.steps(sender); }
        bool runLongWork(const QString& label,
                         const std::function<void(const plimor::WorkMonitor&)>& work) override {
            return window_.runLongWork(label, work);
        }
        QString workingFolder() const override;
        QString setsFolder(SetList list) const override;
        bool maySkinBeReplaced() override { return window_.maySkinBeReplaced(); }
        void skinLoaded() override { window_.skinLoaded(); }

      private:
        TfrmMain& window_;
    };

    // Makes the pages and the window's own controls (MainWindowLayout.cpp). Building the
    // layout runs no handler.
    void buildWindow();
    void wireWindow();
    void buildUndo();
    // "Open skin..." anywhere in the window (Ctrl+O), MainWindowSkin.cpp.
    void buildSkinCommands();
    void buildSaveSkin();
    // The menu's texts of undo and redo, and the title's mark, as the history stands.
    void showHistory();

    // The document's step as the window runs it: through its handler of that name.
    void runStep(plimor::SkinStep step, QObject* Sender);
    plimor::SkinStepRunner steps(QObject* Sender);

    // Files dropped on the window and the command line's picture (MainWindowPicture.cpp).
    // Loads the first dropped file the window takes: a file named viscolor.txt (any
    // letter case) as "Load color" does, a skin archive (.wsz) or a skin folder as "Open
    // skin..." does, a picture as "Load main" does.
    void dropFiles(const QList<QUrl>& urls);
    // Whether a drop holds a file the window takes.
    static bool takesDrop(const QMimeData* data);
    // Runs after the activation sequence: queues the picture of openAfterActivation.
    void afterActivation();

    Dialogs& dialogs_;
    plimor::SkinDocument document_;
    Environment env_{*this};
    Controls ui_;
    UndoHistory* undo_ = nullptr;
    QAction* actOpenSkin = nullptr;
    plimor::SkinSaveTarget saveTarget_;  // where "Save skin" writes

    std::vector<int> levels_;  // the event-loop level of each running handler, outermost first
    bool shown_ = false;
    bool activated_ = false;
    int working_ = 0;                    // long works running, nested
    int recording_ = 0;                  // changes being recorded, nested
    bool loadedWhileRecording_ = false;  // a skin loaded within the change being recorded
    QString startPicture_;
};

// The application's title, which the error boxes carry: its display name ("Plimor", set at
// start-up), by default the program file's name without its extension.
QString applicationTitle();

// The error box's text: the message with a full stop added when its last character sorts
// after ".".
QString errorBoxText(const QString& message);
