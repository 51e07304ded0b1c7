// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "controls/ColorBox.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

#include "viscolor/ColorText.h"

// Keeps one colour both as a value and as three bytes, paints it into a raster that paintEvent
// copies to the widget, and passes mouse, key and drop input to stored handlers. Colour changes
// end in showColor, which stores, fills and then describes; setColor adds the signal and then the
// handler. A drag carries the box's process id and address, from which dragSourceOf can find the
// live box again. At the end a box and its sibling frame are put together for a layout, where the
// size must be set before the colour.
TColorBox::TColorBox(QWidget* parent)
    // An image control's picture always holds a bitmap: a blank one of the control's size
    // until something else is assigned.
    : TColorBox(parent, plimor::Raster::blank(kDefaultSize, kDefaultSize)) {
    Fill();
}

// Does not fill, so the given picture stays as handed over until a colour is assigned or Fill is
// called.
TColorBox::TColorBox(QWidget* parent, plimor::Raster picture)
    : QWidget(parent), FPicture(std::move(picture)) {
    resize(kDefaultSize, kDefaultSize);
    // Without tracking, Qt sends move events only while a button is held, and FOnMouseMove would
    // miss plain hovering.
    setMouseTracking(true);
    setAcceptDrops(true);
}

void TColorBox::setRed(std::uint8_t value) {
    FRed = value;
    setColor(plimor::makeColor(FRed, FGreen, FBlue));
}

void TColorBox::setGreen(std::uint8_t value) {
    FGreen = value;
    setColor(plimor::makeColor(FRed, FGreen, FBlue));
}

void TColorBox::setBlue(std::uint8_t value) {
    FBlue = value;
    setColor(plimor::makeColor(FRed, FGreen, FBlue));
}

// There is no check for an unchanged value, so a handler that adjusts its own box should use
// showColor; setColor would call it again.
void TColorBox::setColor(plimor::Color value) {
    showColor(value);
    emit colorAssigned(this);
    if (FOnColorChange) {
        FOnColorChange(this);
    }
}

// FColor must be set before Fill and describeColor, which both read it.
void TColorBox::showColor(plimor::Color value) {
    FColor = value;
    FRed = std::uint8_t(plimor::redOf(value));
    FGreen = std::uint8_t(plimor::greenOf(value));
    FBlue = std::uint8_t(plimor::blueOf(value));
    Fill();
    describeColor();
}

void TColorBox::setCaption(const QString& caption) {
    FCaption = caption;
    setAccessibleName(caption);
    describeColor();
}

void TColorBox::describeColor() {
    if (FCaption.isEmpty()) {
        return;
    }
    setToolTip(QString::fromStdString(plimor::colorBoxTooltip(FCaption.toStdString(), FColor)));
    setAccessibleDescription(QString::fromStdString(plimor::colorValuesText(FColor)));
}

// The area comes from the control's present size. Resizing does not fill again, so pixels
// uncovered by a larger box keep their old content until the next fill.
void TColorBox::Fill() {
    // Only the three colour bytes are painted; a high byte in Color is kept but not drawn.
    plimor::fillRect(FPicture, 0, 0, width(), height(), FColor & 0xFFFFFFu);
    update();
}

void TColorBox::setPicture(plimor::Raster picture) {
    FPicture = std::move(picture);
    update();
}

QMimeData* TColorBox::dragData() const {
    auto* mime = new QMimeData;
    // The process id is decimal and the address hexadecimal, as in "4242:7f3a10c0:name". The name
    // comes last and dragSourceOf reads only the first two parts, so a colon in the name does no
    // harm.
    mime->setData(kDragMimeType, QByteArray::number(QCoreApplication::applicationPid()) + ':' +
                                     QByteArray::number(quintptr(this), 16) + ':' +
                                     objectName().toUtf8());
    return mime;
}

void TColorBox::BeginDrag() {
    auto* drag = new QDrag(this);
    drag->setMimeData(dragData());
    drag->setPixmap(grab());
    drag->setHotSpot(QPoint(width() / 2, height() / 2));
    // Emitted before exec, which does not return until the drag is over.
    emit dragStarted(this);
    drag->exec(Qt::CopyAction);
}

// The source Qt reports can be any object, not just a colour box, so callers have to check its
// type.
QObject* TColorBox::dragSourceOf(const QDropEvent* event) {
    if (QObject* source = event->source()) {
        return source;
    }
    const QMimeData* mime = event->mimeData();
    if (mime == nullptr || !mime->hasFormat(kDragMimeType)) {
        return nullptr;
    }
    const QList<QByteArray> parts = mime->data(kDragMimeType).split(':');
    bool pidOk = false;
    bool addressOk = false;
    // The order matters: the size test guards parts[0] and parts[1], and the comparison sets pidOk
    // before it is read. An address means something only in its own process, so another process id
    // ends the search.
    if (parts.size() < 2 || parts[0].toLongLong(&pidOk) != QCoreApplication::applicationPid() ||
        !pidOk) {
        return nullptr;
    }
    const quintptr address = parts[1].toULongLong(&addressOk, 16);
    if (!addressOk) {
        return nullptr;
    }
    // Only a box that is alive now is taken; the address is compared, never followed.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (quintptr(widget) == address) {
            // If the address now belongs to some other kind of widget, the cast gives nullptr.
            return qobject_cast<TColorBox*>(widget);
        }
    }
    return nullptr;
}

void TColorBox::paintEvent(QPaintEvent* /*event*/) {
    // Copies only the overlap: a 25 by 25 box over a 105 by 105 picture draws 25 by 25, while a
    // box 200 wide draws 105 columns and leaves the rest unpainted.
    const int w = std::min(width(), FPicture.width());
    const int h = std::min(height(), FPicture.height());
    if (w <= 0 || h <= 0) {
        return;
    }
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const plimor::Color c = FPicture.pixel(x, y);
            // Going through the three channels keeps this independent of the byte order of
            // plimor::Color, and drops any high byte.
            line[x] = qRgb(plimor::redOf(c), plimor::greenOf(c), plimor::blueOf(c));
        }
    }
    QPainter painter(this);
    painter.drawImage(0, 0, image);
    if (hasFocus()) {
        // A white line with a black dashed one inside it shows on any colour.
        const QRect outer = QRect(0, 0, w, h).adjusted(1, 1, -2, -2);
        painter.setPen(QPen(Qt::white, 1));
        // drawRect reaches one pixel past the rectangle's width. On a 25 by 25 box the white line
        // runs from pixel 1 to 23 and the black one from 2 to 22.
        painter.drawRect(outer);
        painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
        painter.drawRect(outer.adjusted(1, 1, -1, -1));
    }
}

void TColorBox::mouseMoveEvent(QMouseEvent* event) {
    if (FOnMouseMove) {
        const QPoint p = event->position().toPoint();
        FOnMouseMove(this, event->buttons(), event->modifiers(), p.x(), p.y());
    }
}

void TColorBox::mouseDoubleClickEvent(QMouseEvent* /*event*/) {
    if (FOnDblClick) {
        FOnDblClick(this);
    }
}

void TColorBox::keyPressEvent(QKeyEvent* event) {
    const auto call = [event, this](const TNotifyEvent& handler) {
        if (handler) {
            handler(this);
        }
        // Accepted even without a handler, so the key does not travel on to the parent.
        event->accept();
    };
    if (event->matches(QKeySequence::Copy)) {
        call(FOnCopy);
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        call(FOnPaste);
        return;
    }
    // Enter on the keypad carries KeypadModifier, which is masked out; Ctrl+Enter is not plain and
    // goes to the base class.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        // Holding the key down opens the dialog once.
        if (!event->isAutoRepeat()) {
            call(FOnDblClick);
        } else {
            event->accept();
        }
        return;
    }
    QWidget::keyPressEvent(event);
}

// Serves both enter and move events, so the handler is asked again at each new position and may
// accept just part of the box.
bool TColorBox::acceptsDrag(QDragMoveEvent* event) {
    const QPoint p = event->position().toPoint();
    const bool accept = FOnDragOver && FOnDragOver(this, dragSourceOf(event), p.x(), p.y());
    if (accept) {
        event->acceptProposedAction();
    } else {
        event->ignore();
    }
    return accept;
}

void TColorBox::dragEnterEvent(QDragEnterEvent* event) {
    acceptsDrag(event);
}

void TColorBox::dragMoveEvent(QDragMoveEvent* event) {
    acceptsDrag(event);
}

void TColorBox::dropEvent(QDropEvent* event) {
    event->acceptProposedAction();
    if (FOnDragDrop) {
        const QPoint p = event->position().toPoint();
        FOnDragDrop(this, dragSourceOf(event), p.x(), p.y());
    }
}

namespace {

// The line around a swatch: a widget of its own just behind the box, one pixel larger
// each way, that follows the box wherever it moves, shows or hides.
class SwatchFrame final : public QWidget {
  public:
    // The frame is a child of the box's parent because stackUnder works only between siblings;
    // that parent also owns it. The first follow() picks up the geometry the box already has.
    explicit SwatchFrame(TColorBox* box) : QWidget(box->parentWidget()), box_(box) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        box->installEventFilter(this);
        follow();
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_) {
            switch (event->type()) {
                case QEvent::Move:
                case QEvent::Resize:
                case QEvent::Show:
                case QEvent::Hide:
                    follow();
                    break;
                default:
                    break;
            }
        }
        // The base returns false, so the box still handles the events watched here.
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(palette().color(QPalette::Dark));
        // One less each way, since drawRect would otherwise put its right and bottom lines outside
        // the widget.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }

  private:
    void follow() {
        // A box at (10, 20) of 25 by 25 gives a frame at (9, 19) of 27 by 27.
        setGeometry(box_->geometry().adjusted(-1, -1, 1, 1));
        // isVisibleTo ignores whether the window itself is shown yet, so the frame is not hidden
        // merely because it was made before the window appeared.
        setVisible(box_->isVisibleTo(parentWidget()));
        stackUnder(box_);
    }

    TColorBox* box_;
};

}  // namespace

TColorBox* makeLayoutColorBox(QWidget* parent, const QString& name, int left, int top,
                              plimor::Color color) {
    // The picture keeps the default size, but only the part under the control is ever
    // coloured: the rest is left to the system's zeroed pages and costs nothing.
    auto* box = new TColorBox(
        parent, plimor::Raster::sparse(TColorBox::kDefaultSize, TColorBox::kDefaultSize, 24));
    box->setObjectName(name);
    // Must come before setColor: at the constructor's default size Fill would cover all 105 by 105
    // pixels and touch the whole sparse picture.
    box->setGeometry(left, top, 25, 25);
    box->setColor(color);
    new SwatchFrame(box);
    return box;
}
