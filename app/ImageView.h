// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QImage>
#include <QWidget>

#include "image/Raster.h"
#include "skin/ImageSet.h"

class QContextMenuEvent;
class QMouseEvent;
class QPaintEvent;

// Converts an image for display: every pixel through the image's own colour access. With
// a key colour, pixels of that colour come out fully transparent.
QImage toQImage(const plimor::Raster& raster);
QImage toQImageWithKey(const plimor::Raster& raster, plimor::Color key);

// The image control: shows one skin image unscaled at its top-left corner. Where the
// control is larger than the image, or holds no image, the page behind shows through.
// The skin image belongs to the window's image set; the control only shows it and
// reports the mouse.
class TImage : public QWidget {
    Q_OBJECT

  public:
    TImage(plimor::SkinImage& image, QWidget* parent);

    plimor::SkinImage& image() noexcept { return image_; }
    const plimor::SkinImage& image() const noexcept { return image_; }

    // Masks show their key colour, the bottom-left pixel, as transparent.
    void setKeyTransparent(bool on);
    bool keyTransparent() const noexcept { return keyTransparent_; }

    // The control follows the size of its image (where the image is not empty).
    void setAutoSize(bool on);

    // Shows the image as it stands now (call after the image has changed).
    void refresh();

    // What the control shows: the image converted for display, key colour transparent
    // for masks.
    const QImage& shownImage();

  signals:
    // Pointer movement in the control's (and so the picture's) pixel coordinates.
    void mouseMoved(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    // The left button pressed and released over the control.
    void clicked();
    // A right-click: the popup menu's place on the screen.
    void popupRequested(const QPoint& globalPos);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    plimor::SkinImage& image_;
    bool keyTransparent_ = false;
    bool autoSize_ = false;
    bool pressed_ = false;
    bool dirty_ = true;
    QImage shown_;
};
