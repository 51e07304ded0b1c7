#include "app/MainWindow.h"

#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSlider>
#include <QStringList>
#include <QTabWidget>
#include <QThread>
#include <exception>
#include <vector>

#include "app/Dialogs.h"
#include "app/FontWarmup.h"
#include "app/PlayerPage.h"
#include "settings/Catalogue.h"
#include "settings/SettingsStore.h"
#include "skin/Bmp.h"
#include "skin/Error.h"
#include "skin/Pipeline.h"
#include "skin/SkinFiles.h"
#include "viscolor/Slots.h"

#ifndef PLIMOR_RELEASE
#define PLIMOR_RELEASE "0.3"
#endif

namespace {

// The window's client area at 96 dots per inch.
constexpr int kClientWidth = 536;
constexpr int kClientHeight = 423;

// Text sizes: 11 pixels for every control, 13 for the colour label and the radio buttons.
constexpr int kFontPixels = 11;
constexpr int kLargeFontPixels = 13;

QFont windowFont(int pixels) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

// A label takes the size of its text; the height given is kept when the text needs less.
QLabel* makeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  int width, int height) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(left, top, width, height);
    const QSize hint = label->sizeHint();
    label->resize(hint.width(), std::max(height, hint.height()));
    return label;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& text, int left, int top,
                        int width, int height) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(left, top, width, height);
    button->setAutoDefault(false);
    return button;
}

QGroupBox* makeGroupBox(QWidget* parent, const char* name, const QString& title, int left, int top,
                        int width, int height) {
    auto* box = new QGroupBox(title, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(left, top, width, height);
    return box;
}

QLineEdit* makeEdit(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(left, top, width, height);
    return edit;
}

// An editable drop-down list: unsorted, empty, showing "default". Typed text is never
// added as an entry and never completed, so the list's text is exactly what was typed.
QComboBox* makeList(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(true);
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    list->setDuplicatesEnabled(true);
    list->setGeometry(left, top, width, height);
    list->setEditText(QStringLiteral("default"));
    return list;
}

QRadioButton* makeRadio(QWidget* parent, const plimor::ColorSlot& slot, int top, int width) {
    auto* radio = new QRadioButton(QString::fromLatin1(slot.caption), parent);
    radio->setObjectName(QString::fromLatin1(slot.radioName));
    radio->setProperty("Tag", slot.tag);
    radio->setFont(windowFont(kLargeFontPixels));
    // Wide enough for the whole caption with the fonts at hand, but never reaching the
    // colour box of its row at 200.
    radio->setGeometry(8, top, std::max(width, std::min(radio->sizeHint().width(), 192)), 17);
    return radio;
}

}  // namespace

QString applicationTitle() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString errorBoxText(const QString& message) {
    return QString::fromStdString(plimor::errorBoxMessage(message.toStdString()));
}

TfrmMain::TfrmMain(TDialogs& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs) {
    buildWindow();
    wireEvents();
    run([this] { FormCreate(this); });
}

TfrmMain::~TfrmMain() = default;

// ---------------------------------------------------------------------------------------
// Layout

TImage* TfrmMain::makeImage(plimor::SkinImage& image, QWidget* parent, int left, int top) {
    auto* control = new TImage(image, parent);
    control->move(left, top);
    imageControls_.append(control);
    return control;
}

void TfrmMain::buildWindow() {
    // The controls below measure their texts.
    FontWarmup::finish();

    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Plimor"));
    setFont(windowFont(kFontPixels));
    resize(kClientWidth, kClientHeight);

    // Two colour boxes lie beneath the page control, where nobody sees or reaches them.
    ColorBox1 = makeLayoutColorBox(this, QStringLiteral("ColorBox1"), 488, 162,
                                   plimor::makeColor(0, 0, 128));
    ColorBox2 = makeLayoutColorBox(this, QStringLiteral("ColorBox2"), 488, 146,
                                   plimor::makeColor(0, 0, 128));

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setGeometry(0, 0, kClientWidth, kClientHeight);

    const auto addPage = [this](QWidget*& page, const char* name, const QString& text) {
        page = new QWidget;
        page->setObjectName(QString::fromLatin1(name));
        PageControl1->addTab(page, text);
    };
    addPage(tabVisColor, "tabVisColor", QStringLiteral("VisColor"));
    addPage(TabMain, "TabMain", QStringLiteral("Main image"));
    addPage(TabWinamp, "TabWinamp", QStringLiteral("Winamp bitmaps"));
    addPage(TabMask, "TabMask", QStringLiteral("Masks"));
    addPage(TabSettings, "TabSettings", QStringLiteral("Settings"));
    // The working pages keep their controls and images but have no tab, and the keys that
    // step through the pages (Ctrl+Tab, the arrows on the tabs) pass them by: a disabled
    // tab is skipped. The pages themselves stay enabled.
    for (QWidget* page : {TabMain, TabMask}) {
        const int index = PageControl1->indexOf(page);
        PageControl1->setTabVisible(index, false);
        PageControl1->setTabEnabled(index, false);
        page->setEnabled(true);
    }
    PageControl1->setCurrentWidget(tabVisColor);

    buildVisColorPage();
    buildMainPage();
    buildWinampPage();
    buildMaskPage();
    buildSettingsPage();

    // "Exit" lies above the page control, in the lower right corner of every page.
    btnExit = makeButton(this, "btnExit", QStringLiteral("Exit"), 442, 385, 75, 25);
    btnExit->raise();

    pmnSave = new QMenu(this);
    pmnSave->setObjectName(QStringLiteral("pmnSave"));
    mnuSave = pmnSave->addAction(QStringLiteral("Save as"));
    mnuSave->setObjectName(QStringLiteral("mnuSave"));

    // The page "Player" comes after the others: the player's main window drawn from the
    // images, its visualisation in the colour editor's slots.
    tabPlayer = new PlayerPage(images, [this] {
        return PlayerPage::VisColors{clr1->Color(), clr2->Color(), clr9->Color(), clr10->Color(),
                                     TrbVisualisation->sliderPosition()};
    });
    tabPlayer->setObjectName(QStringLiteral("tabPlayer"));
    PageControl1->addTab(tabPlayer, QStringLiteral("Player"));

    buildColorTools();
}

void TfrmMain::buildVisColorPage() {
    QWidget* page = tabVisColor;
    LabelRGB = makeLabel(page, "LabelRGB", QStringLiteral("Color (R, G, B)"), 8, 17, 84, 16);
    LabelRGB->setFont(windowFont(kLargeFontPixels));
    LabelRGB->adjustSize();

    QRadioButton** radios[] = {&rabVisBack,   &RabVisFore,   &radTextBack,  &RadioButton1,
                               &RadioButton2, &RadioButton3, &RadioButton4, &RadioButton5,
                               &rabVisTop,    &RabVisBottom};
    const int radioWidths[] = {185, 185, 185, 185, 185, 185, 185, 185, 137, 153};
    for (int i = 0; i < plimor::kSlotCount; ++i) {
        *radios[i] =
            makeRadio(page, plimor::kColorSlots[std::size_t(i)], 44 + 27 * i, radioWidths[i]);
    }

    TrbVisualisation = new QSlider(Qt::Vertical, page);
    TrbVisualisation->setObjectName(QStringLiteral("TrbVisualisation"));
    TrbVisualisation->setRange(0, 16);
    TrbVisualisation->setValue(0);
    TrbVisualisation->setTickInterval(1);
    TrbVisualisation->setTickPosition(QSlider::TicksRight);
    TrbVisualisation->setSingleStep(1);
    TrbVisualisation->setPageStep(1);
    // Position 0 at the top, as the bars are tallest there.
    TrbVisualisation->setInvertedAppearance(true);
    TrbVisualisation->setInvertedControls(true);
    TrbVisualisation->setGeometry(168, 254, 30, 65);

    clrCurrent = makeLayoutColorBox(page, QStringLiteral("clrCurrent"), 200, 17, plimor::kBlack);
    TColorBox** boxes[] = {&clr1, &clr2, &Clr3, &Clr4, &clr5, &clr6, &Clr7, &Clr8, &clr9, &clr10};
    for (int i = 0; i < plimor::kSlotCount; ++i) {
        const plimor::ColorSlot& slot = plimor::kColorSlots[std::size_t(i)];
        *boxes[i] = makeLayoutColorBox(page, QString::fromLatin1(slot.boxName), 200, 44 + 27 * i,
                                       slot.layoutColor);
    }

    imgVisColorMain = makeImage(images.imgVisColorMain, page, 242, 17);
    imgVisColorMain->setMouseTracking(true);
    imgVisColorExample = makeImage(images.imgVisColorExample, page, 242, 140);
    imgText = makeImage(images.imgText, page, 240, 272);
    imgNumbers = makeImage(images.imgNumbers, page, 240, 296);
    imgPlay = makeImage(images.imgPlay, page, 240, 318);
    imgPlay->setAutoSize(true);

    btnLoad = makeButton(page, "btnLoad", QStringLiteral("Load main"), 19, 361, 75, 25);
    btnLoadViscolor =
        makeButton(page, "btnLoadViscolor", QStringLiteral("Load color"), 104, 361, 75, 25);
    btnSaveVisual =
        makeButton(page, "btnSaveVisual", QStringLiteral("Save visual"), 353, 361, 75, 25);
}

void TfrmMain::buildMainPage() {
    QWidget* page = TabMain;
    boxMain = makeGroupBox(page, "boxMain", QStringLiteral("Main bitmap"), 11, 38, 295, 145);
    boxButtons =
        makeGroupBox(page, "boxButtons", QStringLiteral("Extracted Buttons"), 11, 193, 295, 145);
    imgMain = makeImage(images.imgMain, boxMain, 10, 17);
    imgTitle = makeImage(images.imgTitle, boxButtons, 11, 20);
    imgMenu = makeImage(images.imgMenu, boxButtons, 20, 42);
    imgMono = makeImage(images.imgMono, boxButtons, 221, 61);
    imgSter = makeImage(images.imgSter, boxButtons, 249, 61);
    imgVolume = makeImage(images.imgVolume, boxButtons, 117, 77);
    imgEQ = makeImage(images.imgEQ, boxButtons, 229, 78);
    imgPosbar = makeImage(images.imgPosbar, boxButtons, 15, 94);
    imgButtons = makeImage(images.imgButtons, boxButtons, 26, 108);
    imgEject = makeImage(images.imgEject, boxButtons, 146, 109);
    imgShuffle = makeImage(images.imgShuffle, boxButtons, 174, 109);
    imgReplay = makeImage(images.imgReplay, boxButtons, 220, 109);
}

void TfrmMain::buildWinampPage() {
    QWidget* page = TabWinamp;
    GroupBox2 = makeGroupBox(page, "GroupBox2", QStringLiteral("Templates"), 11, 8, 177, 49);
    cmbTemplates = makeList(GroupBox2, "cmbTemplates", 11, 16, 154, 21);
    GroupBox1 = makeGroupBox(page, "GroupBox1", QStringLiteral("Masks"), 195, 8, 177, 49);
    cmbMasks = makeList(GroupBox1, "cmbMasks", 11, 16, 154, 21);

    boxTitleBMP =
        makeGroupBox(page, "boxTitleBMP", QStringLiteral("Titlebar.bmp"), 9, 63, 364, 114);
    titlebar = makeImage(images.titlebar, boxTitleBMP, 9, 17);
    boxPosbarBMP =
        makeGroupBox(page, "boxPosbarBMP", QStringLiteral("Posbar.bmp"), 9, 179, 364, 38);
    Posbar = makeImage(images.Posbar, boxPosbarBMP, 8, 17);
    boxShufRepBMP =
        makeGroupBox(page, "boxShufRepBMP", QStringLiteral("Shufrep.bmp"), 8, 227, 114, 116);
    shufrep = makeImage(images.shufrep, boxShufRepBMP, 11, 19);
    boxButtonsBMP =
        makeGroupBox(page, "boxButtonsBMP", QStringLiteral("Cbuttons.bmp"), 129, 227, 156, 116);
    CButtons = makeImage(images.CButtons, boxButtonsBMP, 11, 19);
    boxMonostereoBMP =
        makeGroupBox(page, "boxMonostereoBMP", QStringLiteral("Monoster.bmp"), 291, 227, 83, 116);
    monoster = makeImage(images.monoster, boxMonostereoBMP, 11, 19);

    boxVolumeBMP =
        makeGroupBox(page, "boxVolumeBMP", QStringLiteral("Volume.bmp"), 379, 7, 110, 336);
    ScrollBox1 = new QScrollArea(boxVolumeBMP);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setGeometry(9, 19, 91, 308);
    ScrollBox1->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ScrollBox1Content"));
    content->setAutoFillBackground(false);
    volume = makeImage(images.volume, content, 3, 0);
    content->resize(volume->x() + volume->width(), volume->y() + volume->height());
    ScrollBox1->setWidget(content);

    btnSave = makeButton(page, "btnSave", QStringLiteral("Save all"), 353, 361, 75, 25);
    // The complete skin's commands on the same row, to the left of "Save all", each wide
    // enough for its text.
    btnSaveComplete =
        makeButton(page, "btnSaveComplete", QStringLiteral("Save complete skin"), 0, 361, 75, 25);
    btnSaveComplete->resize(std::max(75, btnSaveComplete->sizeHint().width()), 25);
    btnSaveComplete->move(btnSave->x() - 6 - btnSaveComplete->width(), 361);
    btnSaveArchive =
        makeButton(page, "btnSaveArchive", QStringLiteral("Save skin..."), 0, 361, 75, 25);
    btnSaveArchive->resize(std::max(75, btnSaveArchive->sizeHint().width()), 25);
    btnSaveArchive->move(btnSaveComplete->x() - 6 - btnSaveArchive->width(), 361);
}

void TfrmMain::buildMaskPage() {
    QWidget* page = TabMask;
    boxMaskshufrep =
        makeGroupBox(page, "boxMaskshufrep", QStringLiteral("Mask for Shufrep"), 12, 45, 113, 111);
    imgMaskShufRep = makeImage(images.imgMaskShufRep, boxMaskshufrep, 8, 15);
    boxMaskTitleBar = makeGroupBox(page, "boxMaskTitleBar", QStringLiteral("Mask for TitleBar"),
                                   132, 45, 365, 111);
    imgMaskTitleBar = makeImage(images.imgMaskTitleBar, boxMaskTitleBar, 9, 15);
    boxMaskMonoster = makeGroupBox(page, "boxMaskMonoster", QStringLiteral("Mask for Monoster"), 12,
                                   162, 111, 55);
    imgMaskMonoSter = makeImage(images.imgMaskMonoSter, boxMaskMonoster, 8, 19);
    boxMaskCButtons = makeGroupBox(page, "boxMaskCButtons", QStringLiteral("Mask for CButtons"),
                                   133, 162, 157, 66);
    imgMaskcbuttons = makeImage(images.imgMaskcbuttons, boxMaskCButtons, 11, 17);
    for (TImage* mask : {imgMaskShufRep, imgMaskTitleBar, imgMaskMonoSter, imgMaskcbuttons}) {
        mask->setKeyTransparent(true);
    }
}

void TfrmMain::buildSettingsPage() {
    QWidget* page = TabSettings;
    txtWorkingdir = makeLabel(page, "txtWorkingdir", QStringLiteral("Workingdir"), 24, 24, 51, 13);
    EditWorkingdir = makeEdit(page, "EditWorkingdir", 91, 24, 334, 21);
    btnWorkingDir = makeButton(page, "btnWorkingDir", QStringLiteral(".."), 432, 24, 25, 21);
    txtWinampDir = makeLabel(page, "txtWinampDir", QStringLiteral("WinampDir"), 24, 56, 52, 13);
    EditWinampDir = makeEdit(page, "EditWinampDir", 91, 56, 334, 21);
    btnWinampDir = makeButton(page, "btnWinampDir", QStringLiteral(".."), 431, 56, 25, 21);
    txtTemplateDir =
        makeLabel(page, "txtTemplateDir", QStringLiteral("TemplateDir"), 24, 88, 57, 13);
    EditTemplateDir = makeEdit(page, "EditTemplateDir", 91, 89, 334, 21);
    btnTemplateDir = makeButton(page, "btnTemplateDir", QStringLiteral(".."), 431, 89, 25, 21);
    txtMaskDir = makeLabel(page, "txtMaskDir", QStringLiteral("Maskdir"), 23, 118, 37, 13);
    EditMaskDir = makeEdit(page, "EditMaskDir", 91, 118, 334, 21);
    Button1 = makeButton(page, "Button1", QStringLiteral(".."), 431, 117, 25, 21);

    Label1 = makeLabel(page, "Label1", QStringLiteral("Plimor " PLIMOR_RELEASE), 24, 176, 154, 13);
    const QString about[] = {
        QStringLiteral("Makes a classic Winamp skin out of one 275 x 116 picture."),
        QStringLiteral("Load the main bitmap on the VisColor page, choose a template set"),
        QStringLiteral("and a mask set on the Winamp bitmaps page, then press Save all."),
        QStringLiteral("Template and mask sets are sub-folders of the folders above."),
        QStringLiteral("The folders and the chosen sets are kept by Save settings."),
        QStringLiteral("Free software, without any warranty."),
    };
    int top = 192;
    int index = 2;
    for (const QString& line : about) {
        const QByteArray name = "Label" + QByteArray::number(index++);
        aboutLines.append(makeLabel(page, name.constData(), line, 24, top, 0, 13));
        top += 16;
    }

    btnSaveSettings =
        makeButton(page, "btnSaveSettings", QStringLiteral("Save settings"), 353, 361, 75, 25);
}

// ---------------------------------------------------------------------------------------
// Event wiring: every binding goes through the dispatcher.

void TfrmMain::wireEvents() {
    connect(btnExit, &QPushButton::clicked, this,
            [this] { run([this] { btnExitClick(btnExit); }); });

    // Page "VisColor".
    connect(imgVisColorMain, &TImage::clicked, this,
            [this] { run([this] { imgVisColorMainClick(imgVisColorMain); }); });
    connect(imgVisColorMain, &TImage::mouseMoved, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y) {
                run([&] { imgVisColorMainMouseMove(imgVisColorMain, buttons, modifiers, x, y); });
            });
    for (QRadioButton* radio :
         {rabVisBack, RabVisFore, radTextBack, RadioButton1, RadioButton2, RadioButton3,
          RadioButton4, RadioButton5, rabVisTop, RabVisBottom}) {
        // A radio button's click runs whenever it becomes checked, by the user or by code.
        connect(radio, &QRadioButton::toggled, this, [this, radio](bool checked) {
            if (checked) {
                run([&] { RadioButtonClick(radio); });
            }
        });
    }
    // The track bar's change follows every scroll action of the user, once the new
    // position has been taken over; setting the position from code runs nothing.
    connect(
        TrbVisualisation, &QAbstractSlider::actionTriggered, this,
        [this](int) { run([this] { clr1ColorChange(TrbVisualisation); }); }, Qt::QueuedConnection);

    const auto mouseMove = [this](TColorBox* sender, Qt::MouseButtons buttons,
                                  Qt::KeyboardModifiers modifiers, int x, int y) {
        run([&] { clrMouseMove(sender, buttons, modifiers, x, y); });
    };
    const auto dragDrop = [this](TColorBox* sender, QObject* source, int x, int y) {
        run([&] { clrDragDrop(sender, source, x, y); });
    };
    clrCurrent->setOnMouseMove(mouseMove);
    clrCurrent->setOnDragDrop(dragDrop);
    for (TColorBox* box : {clr1, clr2, Clr3, Clr4, clr5, clr6, Clr7, Clr8, clr9, clr10}) {
        box->setOnDblClick([this](TColorBox* sender) { run([&] { ColorDblClick(sender); }); });
        box->setOnMouseMove(mouseMove);
        box->setOnDragOver([this](TColorBox* sender, QObject* source, int x, int y) {
            bool accept = false;
            run([&] { clrDragOver(sender, source, x, y, accept); });
            return accept;
        });
        box->setOnDragDrop(dragDrop);
    }
    // A colour change runs inside the assignment that caused it.
    const auto change = [this](void (TfrmMain::*handler)(QObject*)) {
        return [this, handler](TColorBox* sender) { run([&] { (this->*handler)(sender); }); };
    };
    clr1->setOnColorChange(change(&TfrmMain::clr1ColorChange));
    clr9->setOnColorChange(change(&TfrmMain::clr1ColorChange));
    clr10->setOnColorChange(change(&TfrmMain::clr1ColorChange));
    clr2->setOnColorChange(change(&TfrmMain::clr2ColorChange));
    Clr3->setOnColorChange(change(&TfrmMain::ClrTextChange));
    Clr4->setOnColorChange(change(&TfrmMain::ClrTextChange));
    clr5->setOnColorChange(change(&TfrmMain::clrNumbersChange));
    clr6->setOnColorChange(change(&TfrmMain::clrNumbersChange));
    Clr7->setOnColorChange(change(&TfrmMain::ClrPlayChange));
    Clr8->setOnColorChange(change(&TfrmMain::ClrPlayChange));
    for (TColorBox* box : {ColorBox1, ColorBox2}) {
        box->setOnDblClick([this](TColorBox* sender) { run([&] { ColorDblClick(sender); }); });
        box->setOnColorChange(change(&TfrmMain::clr2ColorChange));
    }

    connect(btnLoad, &QPushButton::clicked, this,
            [this] { run([this] { btnLoadClick(btnLoad); }); });
    connect(btnLoadViscolor, &QPushButton::clicked, this,
            [this] { run([this] { btnLoadViscolorClick(btnLoadViscolor); }); });
    connect(btnSaveVisual, &QPushButton::clicked, this,
            [this] { run([this] { btnSaveVisualClick(btnSaveVisual); }); });

    // Page "Winamp bitmaps". A list's change runs only for the user's picking or typing.
    connect(cmbTemplates, &QComboBox::textActivated, this,
            [this] { run([this] { cmbTemplatesChange(cmbTemplates); }); });
    connect(cmbTemplates->lineEdit(), &QLineEdit::textEdited, this,
            [this] { run([this] { cmbTemplatesChange(cmbTemplates); }); });
    connect(cmbMasks, &QComboBox::textActivated, this,
            [this] { run([this] { cmbMasksChange(cmbMasks); }); });
    connect(cmbMasks->lineEdit(), &QLineEdit::textEdited, this,
            [this] { run([this] { cmbMasksChange(cmbMasks); }); });
    connect(btnSave, &QPushButton::clicked, this,
            [this] { run([this] { btnSaveClick(btnSave); }); });
    connect(btnSaveArchive, &QPushButton::clicked, this,
            [this] { run([this] { btnSaveArchiveClick(btnSaveArchive); }); });
    connect(btnSaveComplete, &QPushButton::clicked, this,
            [this] { run([this] { btnSaveCompleteClick(btnSaveComplete); }); });

    // The popup menu of the sheets and the masks.
    for (TImage* image : {titlebar, Posbar, shufrep, CButtons, monoster, volume, imgMaskShufRep,
                          imgMaskTitleBar, imgMaskMonoSter, imgMaskcbuttons}) {
        connect(image, &TImage::popupRequested, this, [this, image](const QPoint& pos) {
            PopupComponent = image;
            pmnSave->popup(pos);
        });
    }
    connect(mnuSave, &QAction::triggered, this, [this] { run([this] { mnuSaveClick(mnuSave); }); });

    // Page "Settings". An edit's change runs on every real change of its text.
    connect(EditTemplateDir, &QLineEdit::textChanged, this,
            [this] { run([this] { EditTemplateDirChange(EditTemplateDir); }); });
    connect(EditMaskDir, &QLineEdit::textChanged, this,
            [this] { run([this] { EditMaskDirChange(EditMaskDir); }); });
    connect(btnWorkingDir, &QPushButton::clicked, this,
            [this] { run([this] { btnWorkingDirClick(btnWorkingDir); }); });
    connect(btnWinampDir, &QPushButton::clicked, this,
            [this] { run([this] { btnWinampDirClick(btnWinampDir); }); });
    connect(btnTemplateDir, &QPushButton::clicked, this,
            [this] { run([this] { btnTemplateDirClick(btnTemplateDir); }); });
    connect(Button1, &QPushButton::clicked, this,
            [this] { run([this] { Button1Click(Button1); }); });
    connect(btnSaveSettings, &QPushButton::clicked, this,
            [this] { run([this] { btnSaveSettingsClick(btnSaveSettings); }); });

    wireColorTools();
}

// ---------------------------------------------------------------------------------------
// The event boundary

void TfrmMain::run(const std::function<void()>& handler) {
    // A handler inside another handler at the same event-loop level (a change event
    // caused by the outer handler's own assignment) lets its failure reach the outer
    // handler. A handler reached from the nested loop of a dialog or a drag is a
    // boundary of its own.
    const int level = QThread::currentThread()->loopLevel();
    if (!levels_.empty() && levels_.back() == level) {
        levels_.push_back(level);
        struct Pop {
            std::vector<int>& levels;
            ~Pop() { levels.pop_back(); }
        } pop{levels_};
        handler();  // may throw: the outer handler's boundary catches it
        return;
    }
    levels_.push_back(level);
    QString message;
    bool failed = false;
    try {
        handler();
    } catch (const std::exception& e) {
        failed = true;
        message = QString::fromStdString(e.what());
    } catch (...) {
        failed = true;
        message = QStringLiteral("Unknown error");
    }
    levels_.pop_back();
    try {
        refreshImages();
        if (failed) {
            dialogs_.showError(this, applicationTitle(), errorBoxText(message));
        }
    } catch (...) {
        // Nothing may cross the event loop; a failing error box has nothing left to show.
    }
}

void TfrmMain::refreshImages() {
    for (TImage* control : imageControls_) {
        control->refresh();
    }
    if (tabPlayer != nullptr) {
        tabPlayer->refresh();
    }
}

int TfrmMain::tagOf(const QObject* sender) {
    return sender != nullptr ? sender->property("Tag").toInt() : 0;
}

// ---------------------------------------------------------------------------------------
// Start-up and exit

bool TfrmMain::event(QEvent* event) {
    // Qt activates the window on every return to it; the activation sequence runs only
    // on the first.
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        const bool result = QWidget::event(event);
        run([this] { FormActivate(this); });
        return result;
    }
    return QWidget::event(event);
}

void TfrmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) {
        return;
    }
    shown_ = true;
    run([this] { FormShow(this); });
    // Centred once, on the screen the window opens on.
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        const QSize outer = frameGeometry().size();
        move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
             area.y() + std::max(0, (area.height() - outer.height()) / 2));
    }
    // The window becomes the active window, with the keyboard focus on the page control.
    PageControl1->setFocus();
    activateWindow();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PageControl1->setGeometry(rect());
}

void TfrmMain::FormCreate(QObject*) {
    rabVisBack->setChecked(true);
}

void TfrmMain::FormActivate(QObject*) {
    ReadSettings(this);
    CopyButtons();
    btnMakeClick(this);
    btnApplyMasksClick(this);
    VisColorInit();
}

void TfrmMain::btnExitClick(QObject*) {
    QCoreApplication::exit(0);
}

// ---------------------------------------------------------------------------------------
// Settings and the template and mask catalogue

void TfrmMain::ReadSettings(QObject*) {
    QString heldTemplate;
    QString heldMask;
    {
        const plimor::SettingsStore store;
        EditWorkingdir->setText(store.ReadRegString(QStringLiteral("WorkingDir")));
        EditTemplateDir->setText(store.ReadRegString(QStringLiteral("TemplateDir")));
        if (EditTemplateDir->text().isEmpty()) {
            EditTemplateDir->setText(plimor::defaultTemplatesFolder(plimor::programFolder()));
        }
        EditMaskDir->setText(store.ReadRegString(QStringLiteral("MaskDir")));
        if (EditMaskDir->text().isEmpty()) {
            EditMaskDir->setText(plimor::defaultMasksFolder(plimor::programFolder()));
        }
        EditWinampDir->setText(store.ReadRegString(QStringLiteral("WinampDir")));
        heldTemplate = store.ReadRegString(QStringLiteral("Template"));
        heldMask = store.ReadRegString(QStringLiteral("Mask"));
    }

    // Rescan both lists and reselect the stored sets, loading each one found.
    const auto entries = [](const QComboBox* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) {
            items.append(list->itemText(i));
        }
        return items;
    };
    RescanDirs(cmbTemplates, EditTemplateDir->text(), QString::fromLatin1(plimor::kTemplateMarker));
    if (const int i = plimor::findEntryIgnoringCase(entries(cmbTemplates), heldTemplate); i >= 0) {
        cmbTemplates->setCurrentIndex(i);
        cmbTemplatesChange(cmbTemplates);
    }
    RescanDirs(cmbMasks, EditMaskDir->text(), QString::fromLatin1(plimor::kMaskMarker));
    if (const int i = plimor::findEntryIgnoringCase(entries(cmbMasks), heldMask); i >= 0) {
        cmbMasks->setCurrentIndex(i);
        cmbMasksChange(cmbMasks);
    }
}

void TfrmMain::btnSaveSettingsClick(QObject*) {
    plimor::SettingsStore store;
    store.writeAll({EditWorkingdir->text(), EditTemplateDir->text(), EditMaskDir->text(),
                    EditWinampDir->text(), cmbTemplates->currentText(), cmbMasks->currentText()});
}

void TfrmMain::RescanDirs(QComboBox* list, const QString& folder, const QString& marker) {
    // Emptying the list clears its text field too: keep the text as it was.
    const QString text = list->currentText();
    list->clear();
    list->addItems(plimor::scanSets(folder, marker));
    list->setCurrentIndex(-1);
    list->setEditText(text);
}

void TfrmMain::EditTemplateDirChange(QObject*) {
    RescanDirs(cmbTemplates, EditTemplateDir->text(), QString::fromLatin1(plimor::kTemplateMarker));
}

void TfrmMain::EditMaskDirChange(QObject*) {
    RescanDirs(cmbMasks, EditMaskDir->text(), QString::fromLatin1(plimor::kMaskMarker));
}

void TfrmMain::cmbTemplatesChange(QObject* Sender) {
    plimor::loadTemplateSet(images, EditTemplateDir->text(), cmbTemplates->currentText());
    btnMakeClick(Sender);
    btnApplyMasksClick(Sender);
}

void TfrmMain::cmbMasksChange(QObject* Sender) {
    plimor::loadMaskSet(images, EditMaskDir->text(), cmbMasks->currentText());
    btnMakeClick(Sender);
    btnApplyMasksClick(Sender);
}

namespace {

// The folder choice of the four ".." buttons: the edit's text is the initial selection,
// and a confirmed folder becomes its text.
void chooseFolderFor(TfrmMain& window, QLineEdit* edit) {
    const std::optional<QString> folder = window.dialogs().chooseFolder(
        &window, QString::fromLatin1(TfrmMain::BrowseDirectoryDlg1Caption), edit->text());
    if (folder) {
        edit->setText(*folder);
    }
}

}  // namespace

void TfrmMain::btnWorkingDirClick(QObject*) {
    chooseFolderFor(*this, EditWorkingdir);
}

void TfrmMain::btnWinampDirClick(QObject*) {
    chooseFolderFor(*this, EditWinampDir);
}

void TfrmMain::btnTemplateDirClick(QObject*) {
    chooseFolderFor(*this, EditTemplateDir);
}

void TfrmMain::Button1Click(QObject*) {
    chooseFolderFor(*this, EditMaskDir);
}

// ---------------------------------------------------------------------------------------
// The skin pipeline and the skin bitmap files

void TfrmMain::CopyButtons() {
    plimor::CopyButtons(images);
}

void TfrmMain::btnMakeClick(QObject*) {
    plimor::composeSheets(images);
}

void TfrmMain::btnApplyMasksClick(QObject*) {
    if (QApplication::overrideCursor() != nullptr) {
        QApplication::changeOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    plimor::applyMasks(images);
    // From now on every control shows the arrow, edit fields too.
    QApplication::changeOverrideCursor(Qt::ArrowCursor);
}

namespace {

std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

}  // namespace

void TfrmMain::btnLoadClick(QObject* Sender) {
    const std::optional<QString> name = dialogs_.openFile(this, QString::fromLatin1(dlgOpenFilter),
                                                          EditWorkingdir->text(), QString());
    if (!name) {
        return;
    }
    // Read first: a file that cannot be read leaves the main image as it was.
    plimor::Raster picture = plimor::loadPictureFile(localPath(*name));
    images.imgMain.raster = std::move(picture);
    CopyButtons();
    btnMakeClick(Sender);
    btnApplyMasksClick(Sender);
    VisColorInit();
}

void TfrmMain::btnSaveClick(QObject*) {
    const std::optional<QString> folder = dialogs_.chooseFolder(
        this, QString::fromLatin1(BrowseDirectoryDlg1Caption), EditWorkingdir->text());
    if (!folder) {
        return;
    }
    plimor::saveAllSheets(images, localPath(*folder));
}

void TfrmMain::mnuSaveClick(QObject*) {
    auto* control = qobject_cast<TImage*>(PopupComponent);
    if (control == nullptr) {
        return;
    }
    const std::optional<QString> name =
        dialogs_.saveFile(this, QString::fromLatin1(dlgSaveFilter), EditWorkingdir->text(),
                          control->objectName() + QStringLiteral(".bmp"));
    if (!name) {
        return;
    }
    plimor::saveBmpFile(control->image().raster, localPath(*name));
}
