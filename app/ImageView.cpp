// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/ImageView.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>
#include <cstdint>

// Turns rasters into Qt images and shows them in a control that keeps one converted copy. A change
// to the image or to a display setting goes through refresh(), which only marks that copy stale
// and asks for a repaint; shownImage() converts again when the copy is next needed, for painting
// or for a caller. Mouse events leave the control as signals, with a click built from a press and
// a release.
QImage toQImage(const plimor::Raster& raster) {
    if (raster.empty()) {
        return {};
    }
    QImage out(raster.width(), raster.height(), QImage::Format_RGB32);
    if (raster.depth() == 24) {
        // The rows hold blue, green, red, as a BMP keeps them. Qt converts that format a
        // pixel at a time through a generic path, at twice the cost of this loop.
        for (int y = 0; y < raster.height(); ++y) {
            const std::uint8_t* in = raster.row(y);
            auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < raster.width(); ++x, in += 3) {
                // Bytes 0x10, 0x20, 0x30 in the row become 0xFF302010: red from the third byte,
                // alpha fully opaque.
                line[x] = 0xFF000000u | QRgb(in[2]) << 16 | QRgb(in[1]) << 8 | QRgb(in[0]);
            }
        }
        return out;
    }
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
    // RGB32 has no usable alpha, so the copy must become ARGB32 before pixels can be made
    // transparent. The converted pixels are opaque, as is the value qRgb() builds, so whole 32-bit
    // values can be compared.
    QImage out = toQImage(raster).convertToFormat(QImage::Format_ARGB32);
    const QRgb keyRgb = qRgb(plimor::redOf(key), plimor::greenOf(key), plimor::blueOf(key));
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            if (line[x] == keyRgb) {
                line[x] = qRgba(0, 0, 0, 0);
            }
        }
    }
    return out;
}

// Holds a reference to the image, which must therefore outlive the control.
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
    // The picture is converted for display when the control is next painted, so that
    // controls nobody sees cost nothing.
    dirty_ = true;
    const plimor::Raster& r = image_.raster;
    // Resizing only on a real difference leaves a control that already fits alone; an empty image
    // keeps the last size.
    if (autoSize_ && !r.empty() && size() != QSize(r.width(), r.height())) {
        resize(r.width(), r.height());
    }
    update();
}

const QImage& TImage::shownImage() {
    if (dirty_) {
        const plimor::Raster& r = image_.raster;
        // The key is read at each conversion, so a changed picture brings its own. The empty check
        // comes first because row height - 1 would be -1.
        shown_ = keyTransparent_ && !r.empty() ? toQImageWithKey(r, r.pixel(0, r.height() - 1))
                                               : toQImage(r);
        dirty_ = false;
    }
    return shown_;
}

void TImage::paintEvent(QPaintEvent*) {
    const QImage& shown = shownImage();
    if (shown.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(0, 0, shown);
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
    // Only a release that follows a left press on this control counts, and the flag is cleared
    // even when the pointer has left, so dragging off cancels the click.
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
