// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>

#include "image/Color.h"
#include "image/Raster.h"

class QDragEnterEvent;
class QMimeData;
class QDragMoveEvent;
class QDropEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

// The swatch control: an image control that holds one colour, both as one colour value
// and as its three bytes, shows it by filling its picture, and announces every
// assignment of it through OnColorChange.
//
// The picture is drawn at the control's top-left corner, unscaled and clipped to the
// control; where it does not reach, the window behind shows through. Filling paints the
// picture's pixels under the control's area only; the picture is never resized.
//
// Mouse movement, double-clicks and drag and drop are handed to the window through the
// On... handlers, each called with the box as sender. A box without a drag-over handler
// refuses every drop.
//
// A box with a caption shows it, with its colour as "R, G, B" and "#RRGGBB", in its
// tooltip, and is known by it to accessibility tools. A box that takes the focus shows it
// with a black and white outline, and hands its keys to the window: Space and Enter as a
// double-click, the copy and paste keys to OnCopy and OnPaste.
class TColorBox : public QWidget {
    Q_OBJECT

  public:
    using TNotifyEvent = std::function<void(TColorBox* sender)>;
    using TMouseMoveEvent = std::function<void(TColorBox* sender, Qt::MouseButtons buttons,
                                               Qt::KeyboardModifiers modifiers, int x, int y)>;
    // Returns whether the box accepts a drop of `source` (the object the drag started
    // from; nullptr for a drag from another program).
    using TDragOverEvent = std::function<bool(TColorBox* sender, QObject* source, int x, int y)>;
    using TDragDropEvent = std::function<void(TColorBox* sender, QObject* source, int x, int y)>;

    // The size an image control has when nothing sets one.
    static constexpr int kDefaultSize = 105;
    // The mime type of a dragged box. Its data identifies the box within this process:
    // "<process id>:<address>:<object name>".
    static constexpr const char* kDragMimeType = "application/x-plimor-colorbox";

    // A box of the default size holding a black picture of that size, colour 0, all
    // bytes 0 and no handler.
    explicit TColorBox(QWidget* parent = nullptr);
    // A box of the default size holding `picture` as it is, colour 0, all bytes 0 and no
    // handler.
    TColorBox(QWidget* parent, plimor::Raster picture);

    std::uint8_t Red() const noexcept { return FRed; }
    std::uint8_t Green() const noexcept { return FGreen; }
    std::uint8_t Blue() const noexcept { return FBlue; }
    plimor::Color Color() const noexcept { return FColor; }

    // Store the byte, then assign Color from the three bytes (high byte zero).
    void setRed(std::uint8_t value);
    void setGreen(std::uint8_t value);
    void setBlue(std::uint8_t value);

    // Stores the value whole, takes its three low bytes as Red, Green and Blue, fills,
    // and then runs OnColorChange to its end, also when the value is unchanged.
    void setColor(plimor::Color value);

    // Stores, fills and describes the value as setColor does, without announcing it:
    // colorAssigned is not emitted and OnColorChange does not run. For a box that shows a
    // colour held elsewhere, whenever that colour has changed.
    void showColor(plimor::Color value);

    // The caption the box is known by: its tooltip's first line and its accessible name.
    QString caption() const { return FCaption; }
    void setCaption(const QString& caption);

    const TNotifyEvent& OnColorChange() const noexcept { return FOnColorChange; }
    // Stores the handler; nothing is filled or called.
    void setOnColorChange(TNotifyEvent handler) { FOnColorChange = std::move(handler); }

    // Paints the picture's pixels 0 <= x < width(), 0 <= y < height() in the colour.
    void Fill();

    const plimor::Raster& picture() const noexcept { return FPicture; }
    // Replaces the picture; the colour is not painted until the next fill.
    void setPicture(plimor::Raster picture);

    void setOnMouseMove(TMouseMoveEvent handler) { FOnMouseMove = std::move(handler); }
    void setOnDblClick(TNotifyEvent handler) { FOnDblClick = std::move(handler); }
    void setOnDragOver(TDragOverEvent handler) { FOnDragOver = std::move(handler); }
    void setOnDragDrop(TDragDropEvent handler) { FOnDragDrop = std::move(handler); }
    void setOnCopy(TNotifyEvent handler) { FOnCopy = std::move(handler); }
    void setOnPaste(TNotifyEvent handler) { FOnPaste = std::move(handler); }

    // Starts dragging this box at once and returns when the drag has ended (dropped or
    // cancelled). The drag has the box as its source and carries dragData().
    void BeginDrag();

    // What a drag of this box carries.
    QMimeData* dragData() const;

    // The object a drag started from: the drag's source, or, where the platform does not
    // tell it, the colour box of this process that the drag's data names. nullptr for a
    // drag from another program.
    static QObject* dragSourceOf(const QDropEvent* event);

  signals:
    // Emitted by BeginDrag as the drag starts.
    void dragStarted(TColorBox* sender);
    // Emitted by every assignment of the colour, once it is stored and filled and before
    // OnColorChange runs.
    void colorAssigned(TColorBox* sender);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    bool acceptsDrag(QDragMoveEvent* event);
    void describeColor();

    // In the order the box keeps them.
    std::uint8_t FBlue = 0;
    std::uint8_t FRed = 0;
    std::uint8_t FGreen = 0;
    plimor::Color FColor = 0;
    TNotifyEvent FOnColorChange;

    plimor::Raster FPicture;
    TMouseMoveEvent FOnMouseMove;
    TNotifyEvent FOnDblClick;
    TDragOverEvent FOnDragOver;
    TDragDropEvent FOnDragDrop;
    TNotifyEvent FOnCopy;
    TNotifyEvent FOnPaste;
    QString FCaption;
};

// A colour box as the main window's layout places one: at (left, top), 25 by 25 pixels,
// with a 105 by 105 picture of 24 bits per pixel (so the swatch shows the exact colour)
// filled with `color`, and a thin line around it, one pixel outside the box, so that a
// swatch of the page's own colour (white, say) still shows where it is. No handler is
// attached yet, so nothing is notified.
TColorBox* makeLayoutColorBox(QWidget* parent, const QString& name, int left, int top,
                              plimor::Color color);
