// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QDialog>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <array>

#include "image/Fit.h"
#include "image/Raster.h"

class QDialogButtonBox;
class QLabel;
class QRadioButton;
class QSpinBox;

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
    // Shows another picture of the same one at `scale` view pixels per picture pixel.
    void setShown(QImage shown, double scale);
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
// picture. It shows the picture with the crop frame, the frame's x, y, width and height as
// fields that can be typed, the 275 x 116 result as it stands, and the three choices "Crop
// to fill" (the default), "Fit inside" and "Use as it is". The result of "Use as it is"
// shows the part of the picture the player's regions are cut from, on black as the player
// shows it. OK takes the choice; Cancel leaves everything as it was.
//
// The dialog fits the screen it opens on: the picture is shown smaller where the screen
// has less room. A large picture is worked on through a copy of at most kWorkingPixels
// pixels, so that moving the frame stays at display rate on the largest pictures; the
// result at full quality is made once the frame rests (and whenever result() is asked).
class FitDialog final : public QDialog {
    Q_OBJECT

  public:
    // The picture's pixels must outlive the dialog. `available` is the room the dialog may
    // take, its window frame included; an empty size takes the available area of the
    // parent's screen (or of the primary screen).
    explicit FitDialog(const plimor::PixelView& picture, QWidget* parent = nullptr,
                       QSize available = {});

    plimor::FitChoice choice() const;
    // The result as it stands at full quality, 275 x 116 (empty for "Use as it is").
    const plimor::Raster& result();
    // Whether the result shown is made from the working copy and waits for the frame to
    // rest to be made at full quality.
    bool resultPending() const noexcept { return pending_; }

    FitFrameView* view() const noexcept { return view_; }
    QRadioButton* rabFill() const noexcept { return rabFill_; }
    QRadioButton* rabInside() const noexcept { return rabInside_; }
    QRadioButton* rabKeep() const noexcept { return rabKeep_; }
    QDialogButtonBox* buttons() const noexcept { return buttons_; }
    // The frame's fields: x, y, width and height in picture pixels.
    QSpinBox* frameField(int index) const { return fields_.at(std::size_t(index)); }
    QLabel* resultLabel() const noexcept { return resultLabel_; }

    // The largest size the picture is shown at.
    static constexpr int kViewWidth = 520;
    static constexpr int kViewHeight = 360;
    // The smallest: below it the frame cannot be aimed.
    static constexpr int kMinViewSide = 120;
    // A picture larger than this many pixels is worked on through a smaller copy.
    static constexpr long long kWorkingPixels = 2'000'000;
    // How long the frame must rest before the result is made at full quality.
    static constexpr int kRestMilliseconds = 150;

  private:
    void updateResult();
    void makeFullResult();
    void showResult();
    void showFrameInFields();
    void takeFieldsFrame(int changedField);
    void fitViewToRoom(QSize available);

    plimor::PixelView picture_;
    plimor::Raster working_;     // the picture at most kWorkingPixels large (empty: itself)
    double workingScale_ = 1.0;  // working pixels per picture pixel
    plimor::Raster result_;
    plimor::Raster resultShown_;  // what the result label shows
    bool pending_ = false;
    QTimer rest_;
    FitFrameView* view_ = nullptr;
    QLabel* resultLabel_ = nullptr;
    QRadioButton* rabFill_ = nullptr;
    QRadioButton* rabInside_ = nullptr;
    QRadioButton* rabKeep_ = nullptr;
    std::array<QSpinBox*, 4> fields_{};
    QDialogButtonBox* buttons_ = nullptr;
};
