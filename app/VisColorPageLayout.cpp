// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The page "VisColor": its controls at their places, the wiring of their events through
// the event boundary, and showing the document.
#include <QAbstractSlider>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QStyle>
#include <algorithm>

#include "app/Layout.h"
#include "app/VisColorPage.h"
#include "viscolor/Contrast.h"
#include "viscolor/Glyphs.h"

namespace {

using Controls = VisColorPage::Controls;

// The colour slots' boxes and the radio buttons that select them, in slot order: slot
// i + 1 at index i, as in plimor::kColorSlots (viscolor/Slots.h).
constexpr std::array<TColorBox * Controls::*, plimor::kSlotCount> kSlotBoxes{
    &Controls::clr1, &Controls::clr2, &Controls::Clr3, &Controls::Clr4, &Controls::clr5,
    &Controls::clr6, &Controls::Clr7, &Controls::Clr8, &Controls::clr9, &Controls::clr10};
constexpr std::array<QRadioButton * Controls::*, plimor::kSlotCount> kSlotRadios{
    &Controls::rabVisBack,   &Controls::RabVisFore,   &Controls::radTextBack,
    &Controls::RadioButton1, &Controls::RadioButton2, &Controls::RadioButton3,
    &Controls::RadioButton4, &Controls::RadioButton5, &Controls::rabVisTop,
    &Controls::RabVisBottom};

// The warning mark's size and its gap to the colour boxes.
constexpr int kMarkSize = 14;
constexpr int kMarkGap = 2;
// The gap between two buttons of a row.
constexpr int kButtonGap = 10;

QRadioButton* makeRadio(QWidget* parent, const plimor::ColorSlot& slot, int top, int width) {
    auto* radio = new QRadioButton(QString::fromLatin1(slot.caption), parent);
    radio->setObjectName(QString::fromLatin1(slot.radioName));
    radio->setProperty("Tag", slot.tag);
    radio->setFont(layout::windowFont(layout::kLargeFontPixels));
    // Wide enough for the whole caption with the fonts at hand, but never reaching the
    // colour box of its row at 200.
    radio->setGeometry(8, top, std::max(width, std::min(radio->sizeHint().width(), 192)), 17);
    return radio;
}

}  // namespace

VisColorPage::VisColorPage(PageEnvironment& environment, QWidget* parent)
    : QWidget(parent), env_(environment) {
    setObjectName(QStringLiteral("tabVisColor"));
    build();
    buildTools();
    buildFinish();
    wire();
    wireTools();
}

TColorBox* VisColorPage::slotBox(int slot) const {
    return ui_.*kSlotBoxes.at(std::size_t(slot - 1));
}

int VisColorPage::slotOf(const QObject* box) const {
    for (const plimor::ColorSlot& slot : plimor::kColorSlots) {
        if (slotBox(slot.tag) == box) {
            return slot.tag;
        }
    }
    return 0;
}

int VisColorPage::tagOf(const QObject* sender) {
    return sender != nullptr ? sender->property("Tag").toInt() : 0;
}

// ---------------------------------------------------------------------------------------
// Layout

TImage* VisColorPage::makeImage(plimor::SkinImage& image, int left, int top) {
    auto* control = new TImage(image, this);
    control->move(left, top);
    images_.append(control);
    return control;
}

void VisColorPage::build() {
    using layout::makeButton;
    ui_.LabelRGB =
        layout::makeLabel(this, "LabelRGB", QStringLiteral("Color (R, G, B)"), 8, 17, 84, 16);
    ui_.LabelRGB->setFont(layout::windowFont(layout::kLargeFontPixels));
    ui_.LabelRGB->adjustSize();

    const int radioWidths[] = {185, 185, 185, 185, 185, 185, 185, 185, 137, 153};
    for (std::size_t i = 0; i < plimor::kColorSlots.size(); ++i) {
        ui_.*kSlotRadios[i] =
            makeRadio(this, plimor::kColorSlots[i], 44 + 27 * int(i), radioWidths[i]);
    }

    QSlider* trb = new QSlider(Qt::Vertical, this);
    trb->setObjectName(QStringLiteral("TrbVisualisation"));
    trb->setRange(0, 16);
    trb->setValue(0);
    trb->setTickInterval(1);
    trb->setTickPosition(QSlider::TicksRight);
    trb->setSingleStep(1);
    trb->setPageStep(1);
    // Position 0 at the top, as the bars are tallest there.
    trb->setInvertedAppearance(true);
    trb->setInvertedControls(true);
    trb->setGeometry(168, 254, 30, 65);
    ui_.TrbVisualisation = trb;

    ui_.clrCurrent =
        makeLayoutColorBox(this, QStringLiteral("clrCurrent"), 200, 17, plimor::kBlack);
    for (std::size_t i = 0; i < plimor::kColorSlots.size(); ++i) {
        const plimor::ColorSlot& slot = plimor::kColorSlots[i];
        ui_.*kSlotBoxes[i] = makeLayoutColorBox(this, QString::fromLatin1(slot.boxName), 200,
                                                44 + 27 * int(i), slot.layoutColor);
    }

    plimor::SkinImageSet& images = env_.document().images();
    ui_.imgVisColorMain = makeImage(images.imgVisColorMain, 242, 17);
    ui_.imgVisColorMain->setMouseTracking(true);
    ui_.imgVisColorExample = makeImage(images.imgVisColorExample, 242, 140);
    ui_.imgText = makeImage(images.imgText, 240, 272);
    ui_.imgNumbers = makeImage(images.imgNumbers, 240, 296);
    ui_.imgPlay = makeImage(images.imgPlay, 240, 318);
    ui_.imgPlay->setAutoSize(true);

    ui_.btnLoad = makeButton(this, "btnLoad", QStringLiteral("Load main"), 19, 361, 75, 25);
    ui_.btnLoadViscolor =
        makeButton(this, "btnLoadViscolor", QStringLiteral("Load color"), 104, 361, 75, 25);
    ui_.btnSaveVisual =
        makeButton(this, "btnSaveVisual", QStringLiteral("Save visual"), 353, 361, 75, 25);
}

void VisColorPage::buildTools() {
    // The slots are known by their captions and take the focus in slot order.
    TColorBox* previous = nullptr;
    for (int slot = 1; slot <= plimor::kSlotCount; ++slot) {
        TColorBox* box = slotBox(slot);
        box->setCaption(QString::fromLatin1(plimor::colorSlot(slot).caption));
        box->setFocusPolicy(Qt::StrongFocus);
        if (previous != nullptr) {
            setTabOrder(previous, box);
        }
        previous = box;
    }

    // "Suggest colours" in the free space of the button row, between "Load color" and
    // "Save visual", as wide as its text needs.
    QPushButton* suggest = new QPushButton(QStringLiteral("Suggest colours"), this);
    suggest->setObjectName(QStringLiteral("btnSuggestColors"));
    suggest->setAutoDefault(false);
    const QPushButton* before = ui_.btnLoadViscolor;
    const int left = before->x() + before->width() + kButtonGap;
    const int room = ui_.btnSaveVisual->x() - kButtonGap - left;
    suggest->setGeometry(left, before->y(),
                         std::min(room, std::max(before->width(), suggest->sizeHint().width())),
                         before->height());
    setTabOrder(ui_.btnLoadViscolor, suggest);
    ui_.btnSuggestColors = suggest;

    // The guide: one quiet line in the free row above the buttons, from "Load main" to the
    // right edge of the pictures.
    auto* guide = new QLabel(QString::fromLatin1(kGuideText), this);
    guide->setObjectName(QStringLiteral("lblGuide"));
    guide->setForegroundRole(QPalette::PlaceholderText);
    guide->setGeometry(ui_.btnLoad->x(), 336, 517 - ui_.btnLoad->x(), 18);
    guide->hide();
    ui_.lblGuide = guide;

    // A warning mark to the right of each glyph pair's two boxes, centred between them.
    const QPixmap warning =
        style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(kMarkSize, kMarkSize);
    for (std::size_t i = 0; i < plimor::kGlyphSheets.size(); ++i) {
        const plimor::GlyphSheet& glyphs = plimor::kGlyphSheets[i];
        const TColorBox* back = slotBox(glyphs.slot1);
        const TColorBox* fore = slotBox(glyphs.slot2);
        const QString pair = QString::fromLatin1(plimor::glyphPairName(glyphs));
        auto* mark = new QLabel(this);
        mark->setObjectName(QStringLiteral("txt%1Contrast").arg(pair));
        mark->setPixmap(warning);
        mark->setAccessibleName(QStringLiteral("%1 contrast warning").arg(pair));
        const int centre = (back->y() + fore->y() + fore->height()) / 2;
        mark->setGeometry(back->x() + back->width() + kMarkGap, centre - kMarkSize / 2, kMarkSize,
                          kMarkSize);
        mark->hide();
        ui_.contrastMarks[i] = mark;
    }
}

// ---------------------------------------------------------------------------------------
// Wiring

namespace {

// The page's handler of a slot's change, by the handler the slot's table row names.
void (VisColorPage::*changeHandler(plimor::SlotHandler handler))(QObject*) {
    switch (handler) {
        case plimor::SlotHandler::FullRedraw:
            return &VisColorPage::clr1ColorChange;
        case plimor::SlotHandler::Grid:
            return &VisColorPage::clr2ColorChange;
        case plimor::SlotHandler::Text:
            return &VisColorPage::ClrTextChange;
        case plimor::SlotHandler::Numbers:
            return &VisColorPage::clrNumbersChange;
        case plimor::SlotHandler::Play:
            return &VisColorPage::ClrPlayChange;
    }
    return &VisColorPage::clr1ColorChange;
}

}  // namespace

void VisColorPage::wire() {
    connect(ui_.imgVisColorMain, &TImage::clicked, this,
            [this] { env_.run([this] { imgVisColorMainClick(ui_.imgVisColorMain); }); });
    connect(ui_.imgVisColorMain, &TImage::mouseMoved, this,
            [this](Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y) {
                env_.run([&] {
                    imgVisColorMainMouseMove(ui_.imgVisColorMain, buttons, modifiers, x, y);
                });
            });
    for (QRadioButton* Controls::*member : kSlotRadios) {
        QRadioButton* radio = ui_.*member;
        // A radio button's click runs whenever it becomes checked, by the user or by code.
        connect(radio, &QRadioButton::toggled, this, [this, radio](bool checked) {
            if (checked) {
                env_.run([&] { RadioButtonClick(radio); });
            }
        });
    }
    // The track bar's position is the document's, wherever it comes from. Its change
    // follows every scroll action of the user, once the new position has been taken over;
    // setting the position from code runs nothing.
    connect(ui_.TrbVisualisation, &QAbstractSlider::valueChanged, this,
            [this](int position) { env_.document().editor().setPosition(position); });
    connect(
        ui_.TrbVisualisation, &QAbstractSlider::actionTriggered, this,
        [this](int) { env_.run([this] { clr1ColorChange(ui_.TrbVisualisation); }); },
        Qt::QueuedConnection);

    const auto mouseMove = [this](TColorBox* sender, Qt::MouseButtons buttons,
                                  Qt::KeyboardModifiers modifiers, int x, int y) {
        env_.run([&] { clrMouseMove(sender, buttons, modifiers, x, y); });
    };
    const auto dragDrop = [this](TColorBox* sender, QObject* source, int x, int y) {
        env_.run([&] { clrDragDrop(sender, source, x, y); });
    };
    ui_.clrCurrent->setOnMouseMove(mouseMove);
    ui_.clrCurrent->setOnDragDrop(dragDrop);
    // Each slot's box runs the change handler of its slot, inside the assignment that
    // caused it.
    for (const plimor::ColorSlot& slot : plimor::kColorSlots) {
        TColorBox* box = slotBox(slot.tag);
        box->setOnColorChange([this, handler = changeHandler(slot.handler)](TColorBox* sender) {
            env_.run([&] { (this->*handler)(sender); });
        });
        box->setOnDblClick([this](TColorBox* sender) { env_.run([&] { ColorDblClick(sender); }); });
        box->setOnMouseMove(mouseMove);
        box->setOnDragOver([this](TColorBox* sender, QObject* source, int x, int y) {
            bool accept = false;
            env_.run([&] { clrDragOver(sender, source, x, y, accept); });
            return accept;
        });
        box->setOnDragDrop(dragDrop);
    }

    connect(ui_.btnLoad, &QPushButton::clicked, this, [this] {
        env_.run(
            [this] { env_.recordChange(tr("Load main"), [this] { btnLoadClick(ui_.btnLoad); }); });
    });
    connect(ui_.btnLoadViscolor, &QPushButton::clicked, this, [this] {
        env_.run([this] {
            env_.recordChange(tr("Load color"),
                              [this] { btnLoadViscolorClick(ui_.btnLoadViscolor); });
        });
    });
    connect(ui_.btnSaveVisual, &QPushButton::clicked, this,
            [this] { env_.run([this] { btnSaveVisualClick(ui_.btnSaveVisual); }); });
}

void VisColorPage::wireTools() {
    for (int slot = 1; slot <= plimor::kSlotCount; ++slot) {
        TColorBox* box = slotBox(slot);
        box->setOnCopy([this](TColorBox* sender) { env_.run([&] { clrCopy(sender); }); });
        box->setOnPaste([this](TColorBox* sender) { env_.run([&] { clrPaste(sender); }); });
    }
    connect(ui_.btnSuggestColors, &QPushButton::clicked, this,
            [this] { env_.run([this] { btnSuggestColorsClick(ui_.btnSuggestColors); }); });
    UpdateContrastMarks();
}

void VisColorPage::takeGridBox(TColorBox* box) {
    box->setOnDblClick([this](TColorBox* sender) { env_.run([&] { ColorDblClick(sender); }); });
    box->setOnColorChange(
        [this](TColorBox* sender) { env_.run([&] { clr2ColorChange(sender); }); });
}

void VisColorPage::selectFirstSlot() {
    ui_.rabVisBack->setChecked(true);
}

// ---------------------------------------------------------------------------------------
// Showing the document

void VisColorPage::refresh() {
    for (TImage* control : images_) {
        control->refresh();
    }
    // The boxes show the slots' colours; their handlers ran in the document.
    const plimor::ColorEditorCore& editor = env_.document().editor();
    for (int slot = 1; slot <= plimor::kSlotCount; ++slot) {
        if (slotBox(slot)->Color() != editor.color(slot)) {
            slotBox(slot)->showColor(editor.color(slot));
        }
    }
    UpdateContrastMarks();
    if (ui_.chkFinish->isChecked() != env_.document().finishing()) {
        ui_.chkFinish->setChecked(env_.document().finishing());
    }
}
