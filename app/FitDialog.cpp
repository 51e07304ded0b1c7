// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/FitDialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "app/picture/PictureReader.h"

namespace {

// Each wheel notch or + / - press changes the frame's width by a tenth.
constexpr double kResizeFactor = 1.1;

}  // namespace

FitFrameView::FitFrameView(QImage shown, int pictureWidth, int pictureHeight, double scale,
                           QWidget* parent)
    : QWidget(parent),
      shown_(std::move(shown)),
      pictureWidth_(pictureWidth),
      pictureHeight_(pictureHeight),
      scale_(scale),
      frame_(plimor::defaultCrop(pictureWidth, pictureHeight)) {
    setObjectName(QStringLiteral("FitView"));
    setFixedSize(shown_.size());
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::SizeAllCursor);
}

void FitFrameView::setFrame(const plimor::Rect& frame) {
    if (frame == frame_ || frame.width <= 0) {
        return;
    }
    frame_ = frame;
    update();
    emit frameChanged();
}

QRect FitFrameView::frameInView() const {
    const int left = int(std::lround(frame_.x * scale_));
    const int top = int(std::lround(frame_.y * scale_));
    const int right = int(std::lround((frame_.x + frame_.width) * scale_));
    const int bottom = int(std::lround((frame_.y + frame_.height) * scale_));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

int FitFrameView::step() const noexcept {
    return std::max(1, int(std::lround(1.0 / scale_)));
}

void FitFrameView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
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
    dragging_ = true;
    dragStart_ = at;
    dragFrame_ = frame_;
}

void FitFrameView::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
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
    const int notches = event->angleDelta().y() / 120;
    if (notches == 0) {
        event->ignore();
        return;
    }
    resizeFrame(std::pow(kResizeFactor, notches));
    event->accept();
}

void FitFrameView::keyPressEvent(QKeyEvent* event) {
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
        case Qt::Key_Equal:
            resizeFrame(kResizeFactor);
            break;
        case Qt::Key_Minus:
            resizeFrame(1.0 / kResizeFactor);
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
}

void FitFrameView::resizeFrame(double factor) {
    setFrame(plimor::scaleFrame(frame_, factor, pictureWidth_, pictureHeight_));
}

// ---------------------------------------------------------------------------------------

FitDialog::FitDialog(const plimor::PixelView& picture, QWidget* parent)
    : QDialog(parent), picture_(picture) {
    setObjectName(QStringLiteral("FitDialog"));
    setWindowTitle(QStringLiteral("Fit picture"));

    // The picture is shown whole, at most at the view's size.
    const double scale =
        std::min(double(kViewWidth) / picture.width, double(kViewHeight) / picture.height);
    const int shownWidth = std::max(1, int(std::lround(picture.width * scale)));
    const int shownHeight = std::max(1, int(std::lround(picture.height * scale)));
    shown_ = plimor::resizeRegion(picture, {0, 0, picture.width, picture.height}, shownWidth,
                                  shownHeight);
    view_ = new FitFrameView(plimor::imageOfRaster(shown_), picture.width, picture.height,
                             double(shownWidth) / picture.width, this);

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
    }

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
    choices->addStretch(1);

    auto* row = new QHBoxLayout;
    row->addWidget(view_, 0, Qt::AlignTop);
    row->addSpacing(12);
    row->addLayout(choices);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(intro);
    layout->addLayout(row);
    layout->addWidget(hint);
    layout->addWidget(buttons_);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(view_, &FitFrameView::frameChanged, this, &FitDialog::updateResult);
    connect(group, &QButtonGroup::buttonToggled, this, [this](QAbstractButton*, bool checked) {
        if (checked) {
            updateResult();
        }
    });
    updateResult();
    view_->setFocus();
}

plimor::FitChoice FitDialog::choice() const {
    plimor::FitChoice choice;
    choice.mode = rabInside_->isChecked() ? plimor::FitMode::Inside
                  : rabKeep_->isChecked() ? plimor::FitMode::Keep
                                          : plimor::FitMode::Fill;
    choice.crop = view_->frame();
    return choice;
}

void FitDialog::updateResult() {
    const plimor::FitChoice current = choice();
    view_->setEnabled(current.mode == plimor::FitMode::Fill);
    if (current.mode == plimor::FitMode::Keep) {
        result_ = plimor::Raster();
        // The part of the picture the player's regions are cut from.
        const plimor::Rect corner{0, 0, std::min(picture_.width, plimor::kMainPictureWidth),
                                  std::min(picture_.height, plimor::kMainPictureHeight)};
        resultShown_ = plimor::Raster::blank(plimor::kMainPictureWidth, plimor::kMainPictureHeight);
        plimor::copyRect(resultShown_, 0, 0, plimor::copyRegion(picture_, corner), 0, 0,
                         corner.width, corner.height);
    } else {
        result_ = plimor::fitPixels(picture_, current);
        resultShown_ = result_;
    }
    resultLabel_->setPixmap(QPixmap::fromImage(plimor::imageOfRaster(resultShown_)));
}
