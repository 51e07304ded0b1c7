// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/FitDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/picture/PictureReader.h"

namespace {

// Each wheel notch or + / - press changes the frame's width by a tenth.
constexpr double kResizeFactor = 1.1;

}  // namespace

// The frame is kept in pixels of the full picture, whatever size is shown; scale_ is the number of
// view pixels per picture pixel and converts between the two.
FitFrameView::FitFrameView(QImage shown, int pictureWidth, int pictureHeight, double scale,
                           QWidget* parent)
    : QWidget(parent),
      shown_(std::move(shown)),
      pictureWidth_(pictureWidth),
      pictureHeight_(pictureHeight),
      scale_(scale),
      frame_(plimor::defaultCrop(pictureWidth, pictureHeight)) {
    setObjectName(QStringLiteral("FitView"));
    // The size is read from the member because the parameter has already been moved from.
    setFixedSize(shown_.size());
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::SizeAllCursor);
}

// Only the image and the scale change. The frame stays as it is, being in picture pixels, and no
// frameChanged is emitted.
void FitFrameView::setShown(QImage shown, double scale) {
    shown_ = std::move(shown);
    scale_ = scale;
    setFixedSize(shown_.size());
    update();
}

void FitFrameView::setFrame(const plimor::Rect& frame) {
    // A frame without width is refused, and an unchanged one emits no signal, so a move that leads
    // nowhere does not make the dialog compute its result again.
    if (frame == frame_ || frame.width <= 0) {
        return;
    }
    frame_ = frame;
    update();
    emit frameChanged();
}

// The edges are rounded, not the size, so the drawn frame ends where its right edge falls in the
// view. With x 3, width 5 and scale 0.5, the edges are 2 and 4, two pixels wide; rounding the
// width by itself would give three. QRect takes its last pixel inclusively, hence the - 1.
QRect FitFrameView::frameInView() const {
    const int left = int(std::lround(frame_.x * scale_));
    const int top = int(std::lround(frame_.y * scale_));
    const int right = int(std::lround((frame_.x + frame_.width) * scale_));
    const int bottom = int(std::lround((frame_.y + frame_.height) * scale_));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// The distance in picture pixels that moves the frame by about one view pixel: 4 at scale 0.25.
// For an enlarged picture the quotient can round to 0, so at least 1 is returned and the arrow
// keys still move the frame.
int FitFrameView::step() const noexcept {
    return std::max(1, int(std::lround(1.0 / scale_)));
}

void FitFrameView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
    // The dialog disables the view when the chosen mode uses no frame; the picture is then drawn
    // plain, without dimming or outline.
    if (!isEnabled()) {
        return;
    }
    // Outside the frame the picture is dimmed.
    const QRect inside = frameInView();
    QRegion outside(rect());
    outside -= QRegion(inside);
    painter.setClipRegion(outside);
    painter.fillRect(rect(), QColor(0, 0, 0, 128));
    painter.setClipping(false);
    painter.setPen(QPen(Qt::white, 1, Qt::DashLine));
    // drawRect() with a one-pixel pen covers one pixel more than the rectangle's width and height,
    // so the rectangle is made smaller to keep the dashes inside the frame.
    painter.drawRect(inside.adjusted(0, 0, -1, -1));
}

void FitFrameView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    if (!frameInView().contains(at)) {
        // The frame jumps to be centred where the user pressed, and is dragged from there.
        setFrame(plimor::frameAround(at.x() / scale_, at.y() / scale_, frame_.width, pictureWidth_,
                                     pictureHeight_));
    }
    // The frame is remembered after a possible jump, so the drag starts from the frame the user
    // now sees.
    dragging_ = true;
    dragStart_ = at;
    dragFrame_ = frame_;
}

void FitFrameView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    // The distance is measured from the press, not from the last event, and applied to the frame
    // as it was then. Rounding errors therefore do not add up: at scale 0.75 a drag of three view
    // pixels moves 4 picture pixels, while three separate moves of one would give only 3.
    const QPoint delta = event->position().toPoint() - dragStart_;
    setFrame(plimor::moveFrame(dragFrame_, int(std::lround(delta.x() / scale_)),
                               int(std::lround(delta.y() / scale_)), pictureWidth_,
                               pictureHeight_));
}

void FitFrameView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = false;
    }
    QWidget::mouseReleaseEvent(event);
}

void FitFrameView::wheelEvent(QWheelEvent* event) {
    // Qt reports 120 for one notch of a common wheel. A delta of 240 gives two notches and a
    // factor of 1.21, a negative one shrinks the frame, and an event of less than a notch is
    // ignored here and passed on to the parent.
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0) {
        event->ignore();
        return;
    }
    resizeFrame(std::pow(kResizeFactor, notches));
    event->accept();
}

void FitFrameView::keyPressEvent(QKeyEvent* event) {
    // Shift makes the step ten times as long: at scale 0.25 an arrow key moves the frame by 4
    // picture pixels, or by 40 with Shift.
    const int distance = step() * (event->modifiers() & Qt::ShiftModifier ? 10 : 1);
    switch (event->key()) {
        case Qt::Key_Left:
            setFrame(plimor::moveFrame(frame_, -distance, 0, pictureWidth_, pictureHeight_));
            break;
        case Qt::Key_Right:
            setFrame(plimor::moveFrame(frame_, distance, 0, pictureWidth_, pictureHeight_));
            break;
        case Qt::Key_Up:
            setFrame(plimor::moveFrame(frame_, 0, -distance, pictureWidth_, pictureHeight_));
            break;
        case Qt::Key_Down:
            setFrame(plimor::moveFrame(frame_, 0, distance, pictureWidth_, pictureHeight_));
            break;
        case Qt::Key_Plus:
        // On many keyboards + is the shifted = key, so = is taken too and enlarging works without
        // Shift.
        case Qt::Key_Equal:
            resizeFrame(kResizeFactor);
            break;
        case Qt::Key_Minus:
            resizeFrame(1.0 / kResizeFactor);
            break;
        default:
            // Other keys go to the base class, and the return skips accept() below, so that keys
            // such as Escape and Enter still reach the dialog.
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void FitFrameView::resizeFrame(double factor) {
    setFrame(plimor::scaleFrame(frame_, factor, pictureWidth_, pictureHeight_));
}

// ---------------------------------------------------------------------------------------

namespace {

// The picture scaled by `scale`, at least one pixel each way.
plimor::Raster scaledPicture(const plimor::PixelView& picture, double scale) {
    // A very flat or narrow picture could round to 0 on one side: 3000 x 2 at scale 0.1 becomes
    // 300 x 1.
    const int width = std::max(1, int(std::lround(picture.width * scale)));
    const int height = std::max(1, int(std::lround(picture.height * scale)));
    return plimor::resizeRegion(picture, {0, 0, picture.width, picture.height}, width, height);
}

// The room of the screen the dialog opens on.
QSize screenRoom(const QWidget* parent) {
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry().size() : QSize(1024, 768);
}

// What the window manager's frame and title bar take around a dialog, about.
constexpr QSize kWindowFrame(16, 40);

// The position in these arrays is the field's number everywhere: 0 is x, 1 is y, 2 the width, 3
// the height. The limits, the values in showFrameInFields and the cases in takeFieldsFrame must
// keep the same order.
constexpr const char* kFieldNames[4] = {"EditFrameX", "EditFrameY", "EditFrameWidth",
                                        "EditFrameHeight"};
constexpr const char* kFieldLabels[4] = {"x", "y", "Width", "Height"};

}  // namespace

FitDialog::FitDialog(const plimor::PixelView& picture, QWidget* parent, QSize available)
    : QDialog(parent), picture_(picture) {
    setObjectName(QStringLiteral("FitDialog"));
    setWindowTitle(QStringLiteral("Fit picture"));

    // A large picture is shown and previewed from a working copy of it.
    const double pixels = double(picture.width) * picture.height;
    if (pixels > double(kWorkingPixels)) {
        // The scale applies to both sides, so the pixel count falls with its square: a picture of
        // four times kWorkingPixels gets scale 0.5.
        workingScale_ = std::sqrt(double(kWorkingPixels) / pixels);
        working_ = scaledPicture(picture, workingScale_);
    }
    // The timer is started again at each change of the frame of a large picture, so the costly
    // full-size result is made only after the frame has been still for the whole interval.
    rest_.setSingleShot(true);
    rest_.setInterval(kRestMilliseconds);
    connect(&rest_, &QTimer::timeout, this, [this] {
        makeFullResult();
        showResult();
    });

    // A one-pixel image stands in until fitViewToRoom, which can choose the real size only when
    // the layout is complete.
    view_ = new FitFrameView(QImage(1, 1, QImage::Format_RGB32), picture.width, picture.height, 1.0,
                             this);

    auto* intro =
        new QLabel(QStringLiteral("The picture is %1 x %2 pixels; the main window is %3 x %4.")
                       .arg(picture.width)
                       .arg(picture.height)
                       .arg(plimor::kMainPictureWidth)
                       .arg(plimor::kMainPictureHeight),
                   this);
    auto* hint = new QLabel(QStringLiteral("Drag the frame or move it with the arrow keys; "
                                           "resize it with the wheel or + and -."),
                            this);
    hint->setWordWrap(true);

    // The frame as numbers, in picture pixels; a value is taken when it is confirmed.
    auto* fields = new QGridLayout;
    const int limits[4] = {picture.width - 1, picture.height - 1, picture.width, picture.height};
    for (int i = 0; i < 4; ++i) {
        auto* field = new QSpinBox(this);
        field->setObjectName(QString::fromLatin1(kFieldNames[i]));
        // Positions start at 0 and sizes at 1. The upper limits are only rough, since they ignore
        // the rest of the frame; takeFieldsFrame settles what the frame can really take.
        field->setRange(i < 2 ? 0 : 1, std::max(1, limits[i]));
        field->setKeyboardTracking(false);
        field->setAccessibleName(
            QStringLiteral("Frame %1").arg(QString::fromLatin1(kFieldLabels[i]).toLower()));
        auto* label = new QLabel(QString::fromLatin1(kFieldLabels[i]) + QLatin1Char(':'), this);
        label->setBuddy(field);
        // Two label and field pairs go in each row: x in columns 0 and 1, y in 2 and 3, and width
        // and height below them.
        fields->addWidget(label, i / 2, 2 * (i % 2));
        fields->addWidget(field, i / 2, 2 * (i % 2) + 1);
        // Connected after setRange, which raises the size fields from 0 to 1 and would otherwise
        // call takeFieldsFrame before the remaining fields exist.
        connect(field, &QSpinBox::valueChanged, this, [this, i] { takeFieldsFrame(i); });
        fields_[std::size_t(i)] = field;
    }
    fields->setColumnStretch(4, 1);

    resultLabel_ = new QLabel(this);
    resultLabel_->setObjectName(QStringLiteral("FitResult"));
    resultLabel_->setFixedSize(plimor::kMainPictureWidth, plimor::kMainPictureHeight);
    resultLabel_->setFrameShape(QFrame::NoFrame);

    rabFill_ = new QRadioButton(QStringLiteral("Crop to fill"), this);
    rabFill_->setObjectName(QStringLiteral("rabFill"));
    rabInside_ = new QRadioButton(QStringLiteral("Fit inside"), this);
    rabInside_->setObjectName(QStringLiteral("rabInside"));
    rabKeep_ = new QRadioButton(QStringLiteral("Use as it is"), this);
    rabKeep_->setObjectName(QStringLiteral("rabKeep"));
    rabFill_->setChecked(true);
    auto* group = new QButtonGroup(this);
    for (QRadioButton* button : {rabFill_, rabInside_, rabKeep_}) {
        group->addButton(button);
        // A click chooses without taking the keys: the arrows keep moving the frame.
        button->setFocusPolicy(Qt::TabFocus);
    }
    auto* keepNote = new QLabel(
        QStringLiteral("\"Use as it is\" keeps the picture at its own size as the main bitmap; "
                       "the player shows only its top-left %1 x %2 pixels and cuts its "
                       "buttons from there.")
            .arg(plimor::kMainPictureWidth)
            .arg(plimor::kMainPictureHeight),
        this);
    keepNote->setObjectName(QStringLiteral("FitKeepNote"));
    keepNote->setWordWrap(true);
    keepNote->setFixedWidth(plimor::kMainPictureWidth);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* choices = new QVBoxLayout;
    choices->addWidget(new QLabel(QStringLiteral("Result:"), this));
    choices->addWidget(resultLabel_);
    choices->addSpacing(8);
    choices->addWidget(rabFill_);
    choices->addWidget(rabInside_);
    choices->addWidget(rabKeep_);
    choices->addWidget(keepNote);
    choices->addStretch(1);

    auto* pictureColumn = new QVBoxLayout;
    pictureColumn->addWidget(view_, 0, Qt::AlignTop | Qt::AlignLeft);
    pictureColumn->addLayout(fields);
    pictureColumn->addStretch(1);

    auto* row = new QHBoxLayout;
    row->addLayout(pictureColumn);
    row->addSpacing(12);
    row->addLayout(choices);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(row);
    layout->addWidget(hint);
    layout->addWidget(buttons_);
    // The dialog follows its layout's size hint and cannot be resized by hand, so the size picked
    // for the view settles the size of the whole dialog.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // This must come after all rows are in the layout, because it measures them. A size given by
    // the caller takes the place of the screen's.
    fitViewToRoom(available.isEmpty() ? screenRoom(parent) : available);

    connect(view_, &FitFrameView::frameChanged, this, [this] {
        showFrameInFields();
        updateResult();
    });
    // Switching modes toggles two buttons, one off and one on; only the one turned on is acted
    // upon, so the result is computed once.
    connect(group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool checked) {
        if (checked) {
            updateResult();
            // updateResult has just enabled the view again, which has to happen first because a
            // disabled widget cannot take the focus.
            if (rabFill_->isChecked()) {
                view_->setFocus();
            }
        }
    });
    // The signals were connected after the view got its first frame, so the fields and the result
    // are filled in by hand once.
    showFrameInFields();
    updateResult();
    view_->setFocus();
}

void FitDialog::fitViewToRoom(QSize available) {
    // The picture takes what the rest of the dialog leaves of the room, at most the view's
    // largest size: the rest is measured once, with the picture shown at its largest.
    const plimor::PixelView source = working_.empty() ? picture_ : plimor::viewOf(working_);
    const auto show = [&](QSize box) {
        // The smaller ratio makes the whole picture fit and keeps its shape: 1000 x 500 in a box
        // of 400 x 400 is shown at 0.4, as 400 x 200.
        const double scale =
            std::min(double(box.width()) / source.width, double(box.height()) / source.height);
        const plimor::Raster shown = scaledPicture(source, scale);
        // The view keeps the image after the raster is gone: a copy of its own.
        view_->setShown(plimor::imageOfRaster(shown).copy(),
                        double(shown.width()) / picture_.width);
    };
    const QSize largest(kViewWidth, kViewHeight);
    show(largest);
    const QSize rest = layout()->sizeHint() - view_->size();
    const QSize room = available - kWindowFrame - rest;
    // On a small screen the room left can be tiny or even negative; the lower bound then wins and
    // the dialog may be larger than the room.
    const QSize box(std::clamp(room.width(), kMinViewSide, kViewWidth),
                    std::clamp(room.height(), kMinViewSide, kViewHeight));
    if (box != largest) {
        show(box);
    }
}

plimor::FitChoice FitDialog::choice() const {
    plimor::FitChoice choice;
    choice.mode = rabInside_->isChecked() ? plimor::FitMode::Inside
                  : rabKeep_->isChecked() ? plimor::FitMode::Keep
                                          : plimor::FitMode::Fill;
    choice.crop = view_->frame();
    return choice;
}

// The full result may still be waiting for the timer, for instance when OK is pressed right after
// a drag, so it is made here first. It is empty in Keep mode, and the reference shows whatever a
// later change puts there.
const plimor::Raster& FitDialog::result() {
    if (pending_) {
        makeFullResult();
    }
    return result_;
}

void FitDialog::showFrameInFields() {
    const plimor::Rect& frame = view_->frame();
    const int values[4] = {frame.x, frame.y, frame.width, frame.height};
    for (int i = 0; i < 4; ++i) {
        // Without the blocker, setting the first field would call takeFieldsFrame while the others
        // still hold old values.
        const QSignalBlocker quiet(fields_[std::size_t(i)]);
        fields_[std::size_t(i)]->setValue(values[i]);
    }
}

void FitDialog::takeFieldsFrame(int changedField) {
    const plimor::Rect& frame = view_->frame();
    const int value = fields_[std::size_t(changedField)]->value();
    plimor::Rect wanted = frame;
    switch (changedField) {
        case 0:
            // moveFrame takes a distance, not a position: with the frame at x 30, typing 50 asks
            // for a move of 20.
            wanted = plimor::moveFrame(frame, value - frame.x, 0, picture_.width, picture_.height);
            break;
        case 1:
            wanted = plimor::moveFrame(frame, 0, value - frame.y, picture_.width, picture_.height);
            break;
        case 2:
            wanted = plimor::frameWithWidth(frame, value, picture_.width, picture_.height);
            break;
        default:
            // The frame is resized by its width alone, so a typed height is first turned into the
            // width that belongs to it.
            wanted = plimor::frameWithWidth(frame, plimor::frameWidthFor(value), picture_.width,
                                            picture_.height);
            break;
    }
    // If the frame ends up unchanged, setFrame emits nothing, so the refresh below has to be
    // called directly or the field would keep the refused value.
    view_->setFrame(wanted);
    // A value the frame could not take shows what the frame took instead.
    showFrameInFields();
}

void FitDialog::updateResult() {
    const plimor::FitChoice current = choice();
    const bool framed = current.mode == plimor::FitMode::Fill;
    view_->setEnabled(framed);
    for (QSpinBox* field : fields_) {
        field->setEnabled(framed);
    }
    // Any waiting full-size computation is dropped before the mode is looked at. Left running, the
    // timer could fill result_ after a switch to Keep, where it has to stay empty.
    rest_.stop();
    pending_ = false;
    if (current.mode == plimor::FitMode::Keep) {
        result_ = plimor::Raster();
        // The part of the picture the player's regions are cut from, on the black the
        // player shows around a smaller one.
        const plimor::Rect corner{0, 0, std::min(picture_.width, plimor::kMainPictureWidth),
                                  std::min(picture_.height, plimor::kMainPictureHeight)};
        // A picture of 200 x 300 has a corner of 200 x 116, which leaves the last 75 columns of
        // the preview uncovered.
        resultShown_ = plimor::Raster(plimor::kMainPictureWidth, plimor::kMainPictureHeight, 24);
        plimor::copyRect(resultShown_, 0, 0, plimor::copyRegion(picture_, corner), 0, 0,
                         corner.width, corner.height);
    } else if (working_.empty()) {
        // A picture small enough to need no working copy is fitted at full quality at once, so
        // nothing is left pending.
        result_ = plimor::fitPixels(picture_, current);
        resultShown_ = result_;
    } else {
        // From the working copy now, at full quality once the frame rests.
        plimor::FitChoice scaled = current;
        const plimor::Rect& crop = current.crop;
        const auto at = [this](int v) { return int(std::lround(v * workingScale_)); };
        scaled.crop = {at(crop.x), at(crop.y), std::max(1, at(crop.width)),
                       std::max(1, at(crop.height))};
        // Position and size are rounded separately and can together pass the edge. At scale 0.5, a
        // crop with x 3 and width 5 in a picture 8 wide becomes x 2 and width 3 in a copy 4 wide,
        // so the width is cut to 2.
        scaled.crop.width = std::min(scaled.crop.width, working_.width() - scaled.crop.x);
        scaled.crop.height = std::min(scaled.crop.height, working_.height() - scaled.crop.y);
        resultShown_ = plimor::fitPixels(plimor::viewOf(working_), scaled);
        // From here result_ is out of date until the timer or result() calls makeFullResult; only
        // the preview matches the frame.
        pending_ = true;
        rest_.start();
    }
    showResult();
}

// Stopping the timer keeps the same result from being computed twice when result() gets here
// first. The label is not touched; the timer's handler updates it afterwards.
void FitDialog::makeFullResult() {
    rest_.stop();
    pending_ = false;
    result_ = plimor::fitPixels(picture_, choice());
    resultShown_ = result_;
}

// The label shows resultShown_, not result_, which is empty in Keep mode and can lag behind the
// frame for a large picture.
void FitDialog::showResult() {
    // The pixmap must not share the pixels of a raster that the next frame replaces.
    resultLabel_->setPixmap(QPixmap::fromImage(plimor::imageOfRaster(resultShown_).copy()));
}
