// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QWidget>

#include "image/Fit.h"
#include "image/Raster.h"

class QDialogButtonBox;
class QLabel;
class QRadioButton;

// The picture with the crop frame, shown at `scale` view pixels per picture pixel. The
// frame is moved by dragging it (a press outside it centres it there) or by the arrow keys
// (one view pixel a press, ten with Shift), and resized by the wheel or the + and - keys,
// always keeping the main window's proportions and staying inside the picture.
class FitFrameView final : public QWidget {
    Q_OBJECT

  public:
    FitFrameView(QImage shown, int pictureWidth, int pictureHeight, double scale,
                 QWidget* parent = nullptr);

    const plimor::Rect& frame() const noexcept { return frame_; }
    void setFrame(const plimor::Rect& frame);
    // The frame's rectangle in view pixels.
    QRect frameInView() const;
    // One press of an arrow key moves the frame by this many picture pixels.
    int step() const noexcept;

    QSize sizeHint() const override { return shown_.size(); }

  signals:
    void frameChanged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void resizeFrame(double factor);

    QImage shown_;
    int pictureWidth_;
    int pictureHeight_;
    double scale_;
    plimor::Rect frame_;
    bool dragging_ = false;
    QPoint dragStart_;
    plimor::Rect dragFrame_;
};

// "Fit picture": asks how a picture of another size than 275 x 116 becomes the main
// picture. It shows the picture with the crop frame, the 275 x 116 result as it stands,
// and the three choices "Crop to fill" (the default), "Fit inside" and "Use as it is".
// The result of "Use as it is" shows the part of the picture the player's regions are cut
// from. OK takes the choice; Cancel leaves everything as it was.
class FitDialog final : public QDialog {
    Q_OBJECT

  public:
    // The picture's pixels must outlive the dialog.
    explicit FitDialog(const plimor::PixelView& picture, QWidget* parent = nullptr);

    plimor::FitChoice choice() const;
    // The result as it stands, 275 x 116 (empty for "Use as it is").
    const plimor::Raster& result() const noexcept { return result_; }

    FitFrameView* view() const noexcept { return view_; }
    QRadioButton* rabFill() const noexcept { return rabFill_; }
    QRadioButton* rabInside() const noexcept { return rabInside_; }
    QRadioButton* rabKeep() const noexcept { return rabKeep_; }
    QDialogButtonBox* buttons() const noexcept { return buttons_; }

    // The largest size the picture is shown at.
    static constexpr int kViewWidth = 520;
    static constexpr int kViewHeight = 360;

  private:
    void updateResult();

    plimor::PixelView picture_;
    plimor::Raster shown_;  // the picture at the view's size
    plimor::Raster result_;
    plimor::Raster resultShown_;  // what the result label shows
    FitFrameView* view_ = nullptr;
    QLabel* resultLabel_ = nullptr;
    QRadioButton* rabFill_ = nullptr;
    QRadioButton* rabInside_ = nullptr;
    QRadioButton* rabKeep_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
};
