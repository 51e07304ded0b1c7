#include "ImageView.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

QImage toQImage(const plimor::Raster& raster) {
    if (raster.empty()) {
        return {};
    }
    QImage out(raster.width(), raster.height(), QImage::Format_RGB32);
    for (int y = 0; y < raster.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < raster.width(); ++x) {
            const plimor::Color c = raster.pixel(x, y);
            line[x] = qRgb(plimor::redOf(c), plimor::greenOf(c), plimor::blueOf(c));
        }
    }
    return out;
}

QImage toQImageWithKey(const plimor::Raster& raster, plimor::Color key) {
    if (raster.empty()) {
        return {};
    }
    QImage out(raster.width(), raster.height(), QImage::Format_ARGB32);
    for (int y = 0; y < raster.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < raster.width(); ++x) {
            const plimor::Color c = raster.pixel(x, y);
            line[x] = c == key ? qRgba(0, 0, 0, 0)
                               : qRgb(plimor::redOf(c), plimor::greenOf(c), plimor::blueOf(c));
        }
    }
    return out;
}

TImage::TImage(plimor::SkinImage& image, QWidget* parent) : QWidget(parent), image_(image) {
    setObjectName(QString::fromStdString(image.name));
    resize(image.controlWidth, image.controlHeight);
    refresh();
}

void TImage::setKeyTransparent(bool on) {
    keyTransparent_ = on;
    refresh();
}

void TImage::setAutoSize(bool on) {
    autoSize_ = on;
    refresh();
}

void TImage::refresh() {
    const plimor::Raster& r = image_.raster;
    shown_ = keyTransparent_ && !r.empty() ? toQImageWithKey(r, r.pixel(0, r.height() - 1))
                                           : toQImage(r);
    if (autoSize_ && !r.empty() && size() != QSize(r.width(), r.height())) {
        resize(r.width(), r.height());
    }
    update();
}

void TImage::paintEvent(QPaintEvent*) {
    if (shown_.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, shown_);
}

void TImage::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    emit mouseMoved(event->buttons(), event->modifiers(), p.x(), p.y());
}

void TImage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
    }
}

void TImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_) {
        return;
    }
    pressed_ = false;
    if (rect().contains(event->position().toPoint())) {
        emit clicked();
    }
}

void TImage::contextMenuEvent(QContextMenuEvent* event) {
    emit popupRequested(event->globalPos());
}
