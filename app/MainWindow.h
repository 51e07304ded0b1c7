#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "app/ImageView.h"
#include "controls/ColorBox.h"
#include "skin/ImageSet.h"
#include "viscolor/Glyphs.h"
#include "viscolor/Random.h"
#include "viscolor/Slots.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSlider;
class QTabWidget;
class PlayerPage;
class TDialogs;

// The program's one window. It owns every control and, through `images`, every skin
// image; its handlers keep the names of the controls and events that run them and call
// the core for the work. Every event reaches its handler through one error dispatcher
// (run), which shows a failure in the error box and lets the program go on.
//
// The handlers of the colour editor page live in MainWindowVisColor.cpp.
class TfrmMain : public QWidget {
    Q_OBJECT

  public:
    // Builds the layout (no handler runs), then runs FormCreate. All dialogs go through
    // `dialogs`, which must outlive the window.
    explicit TfrmMain(TDialogs& dialogs, QWidget* parent = nullptr);
    ~TfrmMain() override;

    // ---- The skin's images (the controls show them) and the editor's state ----
    plimor::SkinImageSet images = plimor::SkinImageSet::builtin();
    plimor::VisRandom random;          // the preview's random source
    plimor::GlyphOriginals originals;  // TextOriginal, NumbersOriginal, PlayOriginal
    TColorBox* SelectedColorBox = nullptr;
    plimor::Color ColorDialogColor = plimor::kBlack;  // the colour last confirmed in the dialog
    QObject* PopupComponent = nullptr;                // the image the popup menu was opened on

    // ---- Directly on the window ----
    QTabWidget* PageControl1 = nullptr;
    QPushButton* btnExit = nullptr;
    TColorBox* ColorBox1 = nullptr;
    TColorBox* ColorBox2 = nullptr;

    // ---- Pages, in order ----
    QWidget* tabVisColor = nullptr;
    QWidget* TabMain = nullptr;
    QWidget* TabWinamp = nullptr;
    QWidget* TabMask = nullptr;
    QWidget* TabSettings = nullptr;
    PlayerPage* tabPlayer = nullptr;  // the player drawn from the images, after the others

    // ---- Page "VisColor" ----
    QLabel* LabelRGB = nullptr;
    QRadioButton* rabVisBack = nullptr;
    QRadioButton* RabVisFore = nullptr;
    QRadioButton* radTextBack = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QRadioButton* RadioButton4 = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QRadioButton* rabVisTop = nullptr;
    QRadioButton* RabVisBottom = nullptr;
    QSlider* TrbVisualisation = nullptr;
    TColorBox* clrCurrent = nullptr;
    TColorBox* clr1 = nullptr;
    TColorBox* clr2 = nullptr;
    TColorBox* Clr3 = nullptr;
    TColorBox* Clr4 = nullptr;
    TColorBox* clr5 = nullptr;
    TColorBox* clr6 = nullptr;
    TColorBox* Clr7 = nullptr;
    TColorBox* Clr8 = nullptr;
    TColorBox* clr9 = nullptr;
    TColorBox* clr10 = nullptr;
    TImage* imgVisColorMain = nullptr;
    TImage* imgVisColorExample = nullptr;
    TImage* imgText = nullptr;
    TImage* imgNumbers = nullptr;
    TImage* imgPlay = nullptr;
    QPushButton* btnLoad = nullptr;
    QPushButton* btnLoadViscolor = nullptr;
    QPushButton* btnSaveVisual = nullptr;
    QPushButton* btnSuggestColors = nullptr;  // in the free space of the button row
    // The warning marks beside the text, numbers and play pairs (in the order of the
    // glyph sheets): shown while the pair's contrast is too low to read.
    std::array<QLabel*, 3> contrastMarks{};

    // ---- Page "Main image" (no tab) ----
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

    // ---- Page "Winamp bitmaps" ----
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
    QPushButton* btnSaveArchive = nullptr;   // the skin archive (.wsz)
    QPushButton* btnSaveComplete = nullptr;  // every file of the complete skin into a folder

    // ---- Page "Masks" (no tab) ----
    QGroupBox* boxMaskshufrep = nullptr;
    TImage* imgMaskShufRep = nullptr;
    QGroupBox* boxMaskTitleBar = nullptr;
    TImage* imgMaskTitleBar = nullptr;
    QGroupBox* boxMaskMonoster = nullptr;
    TImage* imgMaskMonoSter = nullptr;
    QGroupBox* boxMaskCButtons = nullptr;
    TImage* imgMaskcbuttons = nullptr;

    // ---- Page "Settings" ----
    QLabel* txtWorkingdir = nullptr;
    QLineEdit* EditWorkingdir = nullptr;
    QPushButton* btnWorkingDir = nullptr;
    QLabel* txtWinampDir = nullptr;
    QLineEdit* EditWinampDir = nullptr;
    QPushButton* btnWinampDir = nullptr;
    QLabel* txtTemplateDir = nullptr;
    QLineEdit* EditTemplateDir = nullptr;
    QPushButton* btnTemplateDir = nullptr;
    QLabel* txtMaskDir = nullptr;
    QLineEdit* EditMaskDir = nullptr;
    QPushButton* Button1 = nullptr;
    QLabel* Label1 = nullptr;
    QList<QLabel*> aboutLines;  // the lines below Label1
    QPushButton* btnSaveSettings = nullptr;

    // ---- Non-visual components ----
    QMenu* pmnSave = nullptr;
    QAction* mnuSave = nullptr;
    static constexpr const char* dlgOpenFilter = "Bitmap|*.bmp";
    static constexpr const char* dlgSaveFilter = "Bitmaps|*.bmp";
    static constexpr const char* dlgSkinArchiveFilter = "Winamp skin|*.wsz";
    static constexpr const char* OdlViscolorFilter = "viscolor|viscolor.txt";
    static constexpr const char* BrowseDirectoryDlg1Caption = "Select Folder";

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
    // The complete skin: as one archive, or as files in a folder (MainWindowSkinFiles.cpp).
    void btnSaveArchiveClick(QObject* Sender);
    void btnSaveCompleteClick(QObject* Sender);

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

    // ---- Exact colours, keys and suggestions (MainWindowColorTools.cpp) ----
    // Every colour the user gives to slots (a palette pick, the dialog, a drop, a paste,
    // the suggestion) goes through here, one user action at a time.
    void assignSlotColors(const std::vector<plimor::SlotColor>& colors);
    // The same for one box: a slot goes through assignSlotColors; any other box is simply
    // assigned.
    void assignBoxColor(TColorBox* box, plimor::Color color);
    TColorBox* slotBox(int slot) const;      // slot 1 to 10
    int slotOf(const TColorBox* box) const;  // 0 for a box that is no slot
    void clrCopy(QObject* Sender);
    void clrPaste(QObject* Sender);
    void btnSuggestColorsClick(QObject* Sender);
    // Shows or hides each glyph pair's warning mark for the slots' colours now.
    void UpdateContrastMarks();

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
    TDialogs& dialogs() noexcept { return dialogs_; }

    // Shows every image control's image as it stands now.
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

  private:
    // Builds one page of the layout.
    void buildWindow();
    void buildVisColorPage();
    void buildMainPage();
    void buildWinampPage();
    void buildMaskPage();
    void buildSettingsPage();
    void wireEvents();
    // The colour tools of the "VisColor" page and the window's place on the desktop.
    void buildColorTools();
    void wireColorTools();

    TImage* makeImage(plimor::SkinImage& image, QWidget* parent, int left, int top);

    TDialogs& dialogs_;
    std::vector<int> levels_;  // the event-loop level of each running handler, outermost first
    bool shown_ = false;
    bool activated_ = false;
    QList<TImage*> imageControls_;
};

// The application's title: the program file's name without its extension.
QString applicationTitle();

// The error box's text: the message with a full stop added when its last character sorts
// after ".".
QString errorBoxText(const QString& message);
