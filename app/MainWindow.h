// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QList>
#include <QString>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "app/ImageView.h"
#include "app/MainWindowControls.h"
#include "app/PageEnvironment.h"
#include "controls/ColorBox.h"
#include "document/SkinDocument.h"
#include "image/Color.h"
#include "viscolor/Slots.h"

class QAction;
class QMimeData;
class QUndoStack;
class Dialogs;
class UndoHistory;

namespace plimor_test {
class WindowTest;
}

// The program's one window. It owns every control (TfrmMainControls, held privately) and
// the skin's document, which holds every image and the colour editor; its handlers keep
// the names of the controls and events that run them, call the document for the work and
// then show its state. Every event reaches its handler through one error dispatcher
// (run), which shows a failure in the error box and lets the program go on.
//
// Layout: MainWindowLayout.cpp; event wiring: MainWindowWiring.cpp; the settings and the
// sets: MainWindowSettings.cpp; the colour editor: MainWindowVisColor.cpp.
class TfrmMain : public QWidget, private TfrmMainControls {
    Q_OBJECT
    friend class plimor_test::WindowTest;  // the tests reach the controls and the document

  public:
    // Builds the layout (no handler runs), then runs FormCreate. All dialogs go through
    // `dialogs`, which must outlive the window.
    explicit TfrmMain(Dialogs& dialogs, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // ---- Non-visual components ----
    // dlgOpen's filter is plimor::mainPictureFilter(): every picture first, then bitmaps.
    static constexpr const char* OdlViscolorFilter = "viscolor|viscolor.txt";

    // ---- Start-up and exit ----
    void FormCreate(QObject* Sender);
    void FormShow(QObject* Sender);  // MainWindowVisColor.cpp: the glyph copies
    void FormActivate(QObject* Sender);
    void btnExitClick(QObject* Sender);

    // ---- Settings and the template and mask catalogue ----
    void ReadSettings(QObject* Sender);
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

    // ---- The skin pipeline and the skin bitmap files ----
    void CopyButtons();
    void btnMakeClick(QObject* Sender);
    void btnApplyMasksClick(QObject* Sender);
    void btnLoadClick(QObject* Sender);
    void btnSaveClick(QObject* Sender);
    void mnuSaveClick(QObject* Sender);

    // ---- Pictures of any format, by dialog, drop or command line (MainWindowPicture.cpp) ----
    // "Load main" once the file is chosen: read the picture; when it is not 275 x 116, ask
    // in "Fit picture" how to fit it (Cancel leaves everything as it was); then cut,
    // compose, overlay and reset the colour editor.
    void loadMainPicture(const QString& path, QObject* Sender);
    // Loads the first dropped file the window takes: a file named viscolor.txt (any
    // letter case) as "Load color" does, a picture as "Load main" does.
    void dropFiles(const QList<QUrl>& urls);
    // Whether a drop holds a file the window takes.
    static bool takesDrop(const QMimeData* data);
    // A picture to load as "Load main" does once the activation sequence has run.
    void openAfterActivation(const QString& path) { startPicture_ = path; }

    // ---- The colour editor (MainWindowVisColor.cpp) ----
    void VisColorInit();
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
    void TrbVisualisationChange();
    void ClrTextChange(QObject* Sender);
    void clrNumbersChange(QObject* Sender);
    void ClrPlayChange(QObject* Sender);
    void ReplaceColor(TImage* image, plimor::Color from, plimor::Color to);
    void btnSaveVisualClick(QObject* Sender);
    void btnLoadViscolorClick(QObject* Sender);
    // "Load color" once the file is chosen.
    void loadVisColorFile(const QString& path);

    // ---- Exact colours, keys and suggestions (MainWindowColorTools.cpp) ----
    // Every colour the user gives to slots (a palette pick, the dialog, a drop, a paste,
    // the suggestion) goes through here, one user action at a time.
    void assignSlotColors(const std::vector<plimor::SlotColor>& colors);
    // The same for one box: a slot goes through assignSlotColors; any other box is simply
    // assigned.
    void assignBoxColor(TColorBox* box, plimor::Color color);
    void clrCopy(QObject* Sender);
    void clrPaste(QObject* Sender);
    void btnSuggestColorsClick(QObject* Sender);
    // Shows or hides each glyph pair's warning mark for the slots' colours now.
    void UpdateContrastMarks();

    // ---- Undo and redo (MainWindowUndo.cpp) ----
    // Runs a user's change of the skin as one step that Undo takes back (UndoHistory::record).
    void recordChange(const QString& text, const std::function<void()>& change,
                      int paletteSlot = 0);
    void UndoClick(QObject* Sender);
    void RedoClick(QObject* Sender);
    QUndoStack* undoStack() const noexcept;

    // ---- The event boundary ----
    // Runs one event's handler. At the event boundary a failure (plimor::Error or any
    // other exception) stops the handler where it failed, keeps what it had done, and
    // shows its message in the error box; nothing passes on to the event loop. A handler
    // that runs inside another one at the same event-loop level (a change event caused by
    // the outer handler's own assignment) is no boundary: its failure passes on and stops
    // the outer handler too, as if the change event's code stood in the outer handler.
    // Handlers reached from the nested loop of a dialog or a drag are boundaries of their
    // own. After each boundary the image controls show the images anew.
    void run(const std::function<void()>& handler);

    // The dialogs. While one is open, events of its nested event loop are boundaries of
    // their own.
    Dialogs& dialogs() noexcept { return dialogs_; }

    // Shows the document as it stands now: every image control's image, and every colour
    // slot's colour in its box (without running the slot's handler).
    void refreshImages();

    // The radio button's tag, the slot number it selects (0 for other objects).
    static int tagOf(const QObject* sender);

    // The image controls in creation order.
    const QList<TImage*>& imageControls() const noexcept { return imageControls_; }

    // Whether the activation sequence has started (it runs once per run).
    bool activated() const noexcept { return activated_; }

  protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // The document's step as the window runs it: through its handler of that name.
    void runStep(plimor::SkinStep step, QObject* Sender);
    plimor::SkinStepRunner steps(QObject* Sender);

    // The colour slot the box holds (1 to 10), or 0 for any other object.
    int slotOf(const QObject* box) const;
    TColorBox* slotBox(int slot) const;
    // A handler's first step: the track bar's position, and the colour the sender's box
    // now holds when it is a slot's, into the document's editor.
    void takeSlotColor(QObject* Sender);
    void refreshSlots();

    // Runs after the activation sequence: queues the picture of openAfterActivation.
    void afterActivation();

    // Builds one page of the layout.
    void buildWindow();
    void buildVisColorPage();
    void wireEvents();
    // The colour tools of the "VisColor" page and the window's place on the desktop.
    void buildColorTools();
    void wireColorTools();
    void buildUndo();

    UndoHistory* undo_ = nullptr;
    QAction* actUndo = nullptr;
    QAction* actRedo = nullptr;

    TImage* makeImage(plimor::SkinImage& image, QWidget* parent, int left, int top);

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
        QString workingFolder() const override;
        QString setsFolder(SetList list) const override;

      private:
        TfrmMain& window_;
    };

    plimor::SkinDocument document_;
    Environment env_{*this};
    TColorBox* SelectedColorBox = nullptr;
    plimor::Color ColorDialogColor = plimor::kBlack;  // the colour last confirmed in the dialog

    Dialogs& dialogs_;
    bool syncingSlots_ = false;  // the boxes are being shown the document's colours
    std::vector<int> levels_;    // the event-loop level of each running handler, outermost first
    bool shown_ = false;
    bool activated_ = false;
    QList<TImage*> imageControls_;
    QString startPicture_;
};

// The application's title: the program file's name without its extension.
QString applicationTitle();

// The error box's text: the message with a full stop added when its last character sorts
// after ".".
QString errorBoxText(const QString& message);
