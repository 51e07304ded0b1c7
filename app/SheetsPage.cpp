// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/SheetsPage.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/Dialogs.h"
#include "app/Layout.h"
#include "image/Bmp.h"
#include "image/Paths.h"
#include "skin/Catalogue.h"
#include "skin/SkinFiles.h"

namespace {

using Controls = SheetsPage::Controls;
using layout::makeButton;
using layout::makeGroupBox;

// Each list of sets: its control, the setting that keeps its text, the file that marks
// its sets, its change handler and the name of the undo step that handler makes.
struct SetListRow {
    // A member pointer, since the control exists only after build(). list() applies it to the
    // page's ui_.
    QComboBox* Controls::*list;
    const plimor::Setting& setting;
    std::string_view marker;
    void (SheetsPage::*change)(QObject*);
    // Only marked for translation here; wire() translates it with tr() when the change runs.
    const char* stepName;
};
// Templates come first and masks second. rowOf(), stateOf() and the array from readSetNames() all
// rely on this order, so a change here must be made there too.
constexpr SetListRow kSetLists[] = {
    {&Controls::cmbTemplates, plimor::kTemplateSetting, plimor::kTemplateSetMarker,
     &SheetsPage::cmbTemplatesChange, QT_TRANSLATE_NOOP("SheetsPage", "Choose template")},
    {&Controls::cmbMasks, plimor::kMaskSetting, plimor::kMaskSetMarker, &SheetsPage::cmbMasksChange,
     QT_TRANSLATE_NOOP("SheetsPage", "Choose mask")},
};

const SetListRow& rowOf(SetList list) {
    return kSetLists[list == SetList::Templates ? 0 : 1];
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
    // Only a starting text: build() replaces it with the text kept in the list's state.
    list->setEditText(QStringLiteral("default"));
    // The list takes a set only when the user picks or types it. Qt would also pick the
    // entry named by the text whenever the text field loses the focus (to the list's own
    // popup, say): a set loaded that nobody chose, and an undo step nobody made.
    QObject::disconnect(list->lineEdit(), &QLineEdit::editingFinished, list, nullptr);
    return list;
}

// The sets a folder holds for a marker.
QStringList setsIn(const QString& folder, const QString& marker) {
    QStringList sets;
    // Folder and marker are converted to the core's path strings and the found names back to Qt's,
    // in the order the scan gives them.
    for (const std::string& set : plimor::scanSets(localPath(folder), localPath(marker))) {
        sets.append(qtPath(set));
    }
    return sets;
}

// A page without a tab: the sheets page's own until the window adds it to its page
// control, built with the sheets page before it is first shown.
class CompanionPage final : public LazyPage {
  public:
    CompanionPage(SheetsPage& sheets, const char* name) : LazyPage(&sheets), sheets_(sheets) {
        setObjectName(QString::fromLatin1(name));
        // As a child of the sheets page it would otherwise appear on top of that page when the
        // page is shown.
        hide();
    }

  protected:
    // A companion makes no controls of its own. Building the sheets page fills both companions
    // through buildMainPage() and buildMaskPage(), so whichever of the three pages is needed first
    // builds them all.
    void build() override { sheets_.ensureBuilt(); }

  private:
    SheetsPage& sheets_;
};

}  // namespace

// The two companion pages exist from here on, still empty, so they can be placed in a page control
// before anything is built.
SheetsPage::SheetsPage(PageEnvironment& environment, QWidget* parent)
    : LazyPage(parent), env_(environment) {
    setObjectName(QStringLiteral("TabWinamp"));
    ui_.TabMain = new CompanionPage(*this, "TabMain");
    ui_.TabMask = new CompanionPage(*this, "TabMask");
}

// Not const, because the first call may build the page.
const SheetsPage::Controls& SheetsPage::controls() {
    ensureBuilt();
    return ui_;
}

// ---------------------------------------------------------------------------------------
// Layout

TImage* SheetsPage::makeImage(plimor::SkinImage& image, QWidget* parent, int left, int top) {
    auto* control = new TImage(image, parent);
    control->move(left, top);
    // refresh() reaches only the controls in this list, so an image control made without
    // makeImage() would not be redrawn by it.
    images_.append(control);
    return control;
}

// Builds this page and both companions in one go, then moves the lists' state into their controls,
// and connects everything last.
void SheetsPage::build() {
    plimor::SkinImageSet& images = env_.document().images();
    ui_.GroupBox2 = makeGroupBox(this, "GroupBox2", QStringLiteral("Templates"), 11, 8, 177, 49);
    ui_.cmbTemplates = makeList(ui_.GroupBox2, "cmbTemplates", 11, 16, 154, 21);
    ui_.GroupBox1 = makeGroupBox(this, "GroupBox1", QStringLiteral("Masks"), 195, 8, 177, 49);
    ui_.cmbMasks = makeList(ui_.GroupBox1, "cmbMasks", 11, 16, 154, 21);

    ui_.boxTitleBMP =
        makeGroupBox(this, "boxTitleBMP", QStringLiteral("Titlebar.bmp"), 9, 63, 364, 114);
    ui_.titlebar = makeImage(images.titlebar, ui_.boxTitleBMP, 9, 17);
    ui_.boxPosbarBMP =
        makeGroupBox(this, "boxPosbarBMP", QStringLiteral("Posbar.bmp"), 9, 179, 364, 38);
    ui_.Posbar = makeImage(images.Posbar, ui_.boxPosbarBMP, 8, 17);
    ui_.boxShufRepBMP =
        makeGroupBox(this, "boxShufRepBMP", QStringLiteral("Shufrep.bmp"), 8, 227, 114, 116);
    ui_.shufrep = makeImage(images.shufrep, ui_.boxShufRepBMP, 11, 19);
    ui_.boxButtonsBMP =
        makeGroupBox(this, "boxButtonsBMP", QStringLiteral("Cbuttons.bmp"), 129, 227, 156, 116);
    ui_.CButtons = makeImage(images.CButtons, ui_.boxButtonsBMP, 11, 19);
    ui_.boxMonostereoBMP =
        makeGroupBox(this, "boxMonostereoBMP", QStringLiteral("Monoster.bmp"), 291, 227, 83, 116);
    ui_.monoster = makeImage(images.monoster, ui_.boxMonostereoBMP, 11, 19);

    ui_.boxVolumeBMP =
        makeGroupBox(this, "boxVolumeBMP", QStringLiteral("Volume.bmp"), 379, 7, 110, 336);
    ui_.ScrollBox1 = new QScrollArea(ui_.boxVolumeBMP);
    ui_.ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ui_.ScrollBox1->setFrameShape(QFrame::NoFrame);
    ui_.ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui_.ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ui_.ScrollBox1->setWidgetResizable(false);
    ui_.ScrollBox1->setGeometry(9, 19, 91, 308);
    ui_.ScrollBox1->viewport()->setAutoFillBackground(false);
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("ScrollBox1Content"));
    content->setAutoFillBackground(false);
    ui_.volume = makeImage(images.volume, content, 3, 0);
    // The scroll area does not resize its content, so the content must be given its size by hand:
    // the image's size plus its offset, here 3 pixels more in width. Without this the scrolling
    // range would not fit the image.
    content->resize(ui_.volume->x() + ui_.volume->width(), ui_.volume->y() + ui_.volume->height());
    // The content was made without a parent; the scroll area takes ownership of it here.
    ui_.ScrollBox1->setWidget(content);

    ui_.btnSave = makeButton(this, "btnSave", QStringLiteral("Save all"), 353, 361, 75, 25);

    buildMainPage();
    buildMaskPage();

    ui_.pmnSave = new QMenu(this);
    ui_.pmnSave->setObjectName(QStringLiteral("pmnSave"));
    ui_.mnuSave = ui_.pmnSave->addAction(QStringLiteral("Save as"));
    ui_.mnuSave->setObjectName(QStringLiteral("mnuSave"));

    // From now on the list controls hold the lists.
    for (const SetList which : {SetList::Templates, SetList::Masks}) {
        const ListState& state = stateOf(which);
        // list() returns null while built() is false, so this loop relies on built() being true
        // already while build() runs.
        QComboBox* box = list(which);
        // Filling an empty combo box selects its first entry, and setting the index rewrites the
        // text, so the order matters. With entries A and B, index -1 and text "default", the field
        // reads "A", then nothing, then "default".
        box->addItems(state.entries);
        box->setCurrentIndex(state.index);
        box->setEditText(state.text);
    }
    // Must follow buildMaskPage(), because it connects the mask images as well as the sheets.
    wire();
}

// The controls belong to the TabMain companion but are kept in this page's ui_ and images_, so
// refresh() covers them too.
void SheetsPage::buildMainPage() {
    plimor::SkinImageSet& images = env_.document().images();
    QWidget* page = ui_.TabMain;
    ui_.boxMain = makeGroupBox(page, "boxMain", QStringLiteral("Main bitmap"), 11, 38, 295, 145);
    ui_.boxButtons =
        makeGroupBox(page, "boxButtons", QStringLiteral("Extracted Buttons"), 11, 193, 295, 145);
    ui_.imgMain = makeImage(images.imgMain, ui_.boxMain, 10, 17);
    ui_.imgTitle = makeImage(images.imgTitle, ui_.boxButtons, 11, 20);
    ui_.imgMenu = makeImage(images.imgMenu, ui_.boxButtons, 20, 42);
    ui_.imgMono = makeImage(images.imgMono, ui_.boxButtons, 221, 61);
    ui_.imgSter = makeImage(images.imgSter, ui_.boxButtons, 249, 61);
    ui_.imgVolume = makeImage(images.imgVolume, ui_.boxButtons, 117, 77);
    ui_.imgEQ = makeImage(images.imgEQ, ui_.boxButtons, 229, 78);
    ui_.imgPosbar = makeImage(images.imgPosbar, ui_.boxButtons, 15, 94);
    ui_.imgButtons = makeImage(images.imgButtons, ui_.boxButtons, 26, 108);
    ui_.imgEject = makeImage(images.imgEject, ui_.boxButtons, 146, 109);
    ui_.imgShuffle = makeImage(images.imgShuffle, ui_.boxButtons, 174, 109);
    ui_.imgReplay = makeImage(images.imgReplay, ui_.boxButtons, 220, 109);
}

void SheetsPage::buildMaskPage() {
    plimor::SkinImageSet& images = env_.document().images();
    QWidget* page = ui_.TabMask;
    ui_.boxMaskshufrep =
        makeGroupBox(page, "boxMaskshufrep", QStringLiteral("Mask for Shufrep"), 12, 45, 113, 111);
    ui_.imgMaskShufRep = makeImage(images.imgMaskShufRep, ui_.boxMaskshufrep, 8, 15);
    ui_.boxMaskTitleBar = makeGroupBox(page, "boxMaskTitleBar", QStringLiteral("Mask for TitleBar"),
                                       132, 45, 365, 111);
    ui_.imgMaskTitleBar = makeImage(images.imgMaskTitleBar, ui_.boxMaskTitleBar, 9, 15);
    ui_.boxMaskMonoster = makeGroupBox(page, "boxMaskMonoster", QStringLiteral("Mask for Monoster"),
                                       12, 162, 111, 55);
    ui_.imgMaskMonoSter = makeImage(images.imgMaskMonoSter, ui_.boxMaskMonoster, 8, 19);
    ui_.boxMaskCButtons = makeGroupBox(page, "boxMaskCButtons", QStringLiteral("Mask for CButtons"),
                                       133, 162, 157, 66);
    ui_.imgMaskcbuttons = makeImage(images.imgMaskcbuttons, ui_.boxMaskCButtons, 11, 17);
    // Only the four masks are switched to key transparency; the sheets and the main page's images
    // keep their default.
    for (TImage* mask :
         {ui_.imgMaskShufRep, ui_.imgMaskTitleBar, ui_.imgMaskMonoSter, ui_.imgMaskcbuttons}) {
        mask->setKeyTransparent(true);
    }
}

// ---------------------------------------------------------------------------------------
// Wiring

void SheetsPage::wire() {
    // A list's change runs only for the user's picking or typing, as one undo step.
    for (const SetListRow& row : kSetLists) {
        QComboBox* list = ui_.*row.list;
        // The row can be captured by reference because kSetLists lives as long as the program.
        const auto change = [this, list, &row] {
            // The handler runs inside recordChange(), so what it does to the document falls within
            // the undo step named by the row.
            env_.run(
                [&] { env_.recordChange(tr(row.stepName), [&] { (this->*row.change)(list); }); });
        };
        // Picking an entry comes through this signal, typing through the next. The typing signal
        // fires on every edit, so typing "abc" runs the change three times, the first two with an
        // unfinished name.
        connect(list, &QComboBox::textActivated, this, change);
        connect(list->lineEdit(), &QLineEdit::textEdited, this, change);
        list->installEventFilter(this);  // which hands its keys to the text field
        list->lineEdit()->installEventFilter(this);
    }
    // Wraps a handler so that it runs inside env_.run() and gets the button as its sender.
    const auto click = [this](QPushButton* button, void (SheetsPage::*handler)(QObject*)) {
        connect(button, &QPushButton::clicked, this,
                [this, button, handler] { env_.run([&] { (this->*handler)(button); }); });
    };
    click(ui_.btnSave, &SheetsPage::btnSaveClick);

    // The popup menu of the sheets and the masks.
    for (TImage* image :
         {ui_.titlebar, ui_.Posbar, ui_.shufrep, ui_.CButtons, ui_.monoster, ui_.volume,
          ui_.imgMaskShufRep, ui_.imgMaskTitleBar, ui_.imgMaskMonoSter, ui_.imgMaskcbuttons}) {
        connect(image, &TImage::popupRequested, this, [this, image](const QPoint& pos) {
            // Must be set before the menu opens, since mnuSaveClick() learns only from it which
            // image to save.
            PopupComponent = image;
            ui_.pmnSave->popup(pos);
        });
    }
    connect(ui_.mnuSave, &QAction::triggered, this,
            [this] { env_.run([this] { mnuSaveClick(ui_.mnuSave); }); });
}

bool SheetsPage::eventFilter(QObject* watched, QEvent* event) {
    // A list's text field would take the undo and redo keys for its own typing, which a
    // set's change has already recorded as the skin's step: the keys go to the window.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeyCombination combination = key->keyCombination();
        // The standard undo and redo keys differ between platforms, so Ctrl+Shift+Z and Ctrl+Y are
        // also tested by name and work on each of them.
        const bool undoKeys = key->matches(QKeySequence::Undo) ||
                              key->matches(QKeySequence::Redo) ||
                              combination == (Qt::CTRL | Qt::SHIFT | Qt::Key_Z) ||
                              combination == (Qt::CTRL | Qt::Key_Y);
        if (undoKeys) {
            event->ignore();  // the override refused: the window's shortcut runs
            // Returning true keeps the event from the field, while its ignored state lets Qt offer
            // it further up.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Before the page is built images_ is empty, and this does nothing.
void SheetsPage::refresh() {
    for (TImage* control : images_) {
        control->refresh();
    }
}

// ---------------------------------------------------------------------------------------
// The lists of sets

QComboBox* SheetsPage::list(SetList list) const {
    // Null tells the caller that no control exists yet and that the list's data is in stateOf().
    return built() ? ui_.*rowOf(list).list : nullptr;
}

SheetsPage::ListState& SheetsPage::stateOf(SetList list) {
    // The same order as kSetLists: templates in slot 0, masks in slot 1.
    return lists_[list == SetList::Templates ? 0 : 1];
}

const SheetsPage::ListState& SheetsPage::stateOf(SetList list) const {
    return lists_[list == SetList::Templates ? 0 : 1];
}

void SheetsPage::RescanDirs(QComboBox* list, const QString& folder, const QString& marker) {
    // Emptying the list clears its text field too: keep the text as it was.
    const QString text = list->currentText();
    list->clear();
    list->addItems(setsIn(folder, marker));
    // Adding entries to the emptied box selects the first one, which nobody chose. The selection
    // is removed, and the kept text goes back even if no entry bears that name any more.
    list->setCurrentIndex(-1);
    list->setEditText(text);
}

// Reads the folder anew into the control or, before the page is built, into the stored state.
// Either way the text stays, no entry is selected and no change handler runs, so the document
// keeps the set it has.
void SheetsPage::rescan(SetList list) {
    const QString marker = qtPath(std::string(rowOf(list).marker));
    if (QComboBox* box = this->list(list)) {
        RescanDirs(box, env_.setsFolder(list), marker);
        return;
    }
    ListState& state = stateOf(list);
    state.entries = setsIn(env_.setsFolder(list), marker);
    state.index = -1;
}

QStringList SheetsPage::entries(SetList list) const {
    const QComboBox* box = this->list(list);
    if (box == nullptr) {
        return stateOf(list).entries;
    }
    // Copied entry by entry, so callers get the same kind of list before and after building.
    QStringList items;
    for (int i = 0; i < box->count(); ++i) {
        items.append(box->itemText(i));
    }
    return items;
}

// Looks for the name among the current entries without regard to case and selects the match. If
// nothing matches, the list stays as it was and the result is false. No change handler runs, so a
// caller that wants the set loaded must see to that itself.
bool SheetsPage::reselect(SetList list, const QString& name) {
    const QStringList items = entries(list);
    std::vector<std::string> names;
    for (const QString& item : items) {
        names.push_back(localPath(item));
    }
    const int index = plimor::findEntryIgnoringCase(names, localPath(name));
    if (index < 0) {
        return false;
    }
    // Selecting an entry shows its text.
    if (QComboBox* box = this->list(list)) {
        box->setCurrentIndex(index);
    } else {
        stateOf(list).index = index;
        // The entry's own spelling is taken: asking for "blue" when the folder holds "Blue" leaves
        // "Blue" as the text, just as the built control would show it.
        stateOf(list).text = items[index];
    }
    return true;
}

// The text may be half typed or name no entry at all; it is not checked against the list.
QString SheetsPage::setText(SetList list) const {
    const QComboBox* box = this->list(list);
    return box != nullptr ? box->currentText() : stateOf(list).text;
}

void SheetsPage::showSetText(SetList list, const QString& text) {
    // Setting a list's text from code runs no change event.
    if (QComboBox* box = this->list(list)) {
        box->setEditText(text);
    } else {
        stateOf(list).text = text;
    }
}

std::array<QString, 2> SheetsPage::readSetNames(const plimor::SettingsStore& store) const {
    std::array<QString, 2> names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Slot 0 gets the template set's name and slot 1 the mask set's. The names are only
        // returned, so if a read fails with an error the lists are still untouched.
        names[i] = store.ReadRegString(QString::fromLatin1(kSetLists[i].setting.key));
    }
    return names;
}

void SheetsPage::storeSetNames(plimor::StoredSettings& values) const {
    for (const SetList which : {SetList::Templates, SetList::Masks}) {
        // Stores the text rather than the selected entry, so a typed name that matches no entry is
        // kept as well.
        values[QString::fromLatin1(rowOf(which).setting.key)] = setText(which);
    }
}

void SheetsPage::cmbTemplatesChange(QObject* Sender) {
    // Folder and set name are passed separately and read at the moment of the change, so the
    // handler works on the text the user has just picked or typed.
    env_.document().chooseTemplateSet(localPath(env_.setsFolder(SetList::Templates)),
                                      localPath(setText(SetList::Templates)), env_.steps(Sender));
}

void SheetsPage::cmbMasksChange(QObject* Sender) {
    env_.document().chooseMaskSet(localPath(env_.setsFolder(SetList::Masks)),
                                  localPath(setText(SetList::Masks)), env_.steps(Sender));
}

// ---------------------------------------------------------------------------------------
// Saving

void SheetsPage::btnSaveClick(QObject*) {
    const std::optional<QString> folder = env_.dialogs().chooseFolder(
        this, QString::fromLatin1(BrowseDirectoryDlg1Caption), env_.workingFolder());
    // Leaving the dialog without a folder ends the command before anything is written.
    if (!folder) {
        return;
    }
    // The main window's files as the skin has them: finished when the option is on.
    plimor::saveAllSheets(env_.document().skinImages(),
                          plimor::withoutTrailingSeparators(localPath(*folder)));
}

void SheetsPage::mnuSaveClick(QObject*) {
    // The cast also gives null when no image has been recorded, and the command then does nothing.
    auto* control = qobject_cast<TImage*>(PopupComponent);
    if (control == nullptr) {
        return;
    }
    // The dialog starts in the working folder and suggests the image control's object name with
    // .bmp added.
    const std::optional<QString> name =
        env_.dialogs().saveFile(this, QString::fromLatin1(dlgSaveFilter), env_.workingFolder(),
                                control->objectName() + QStringLiteral(".bmp"));
    if (!name) {
        return;
    }
    // Writes the raster this one control shows, whereas btnSaveClick() takes its sheets from the
    // document's skinImages().
    plimor::saveBmpFile(control->image().raster, localPath(*name));
}
