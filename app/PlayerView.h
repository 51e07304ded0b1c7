// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QWidget>

class PlayerPage;

// The drawn window of the page "Player": shows the page's picture unscaled and hands the
// mouse to the page in the picture's pixels.
class PlayerView : public QWidget {
  public:
    explicit PlayerView(PlayerPage& page);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    PlayerPage& page_;
};
