// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QWidget>

// A page whose controls are built just before it is first shown, or when they are first
// asked for: a page nobody opens costs the start-up nothing. Until then the page keeps
// what its controls would show in plain values of its own.
class LazyPage : public QWidget {
  public:
    explicit LazyPage(QWidget* parent = nullptr) : QWidget(parent) {}

    bool built() const noexcept { return built_; }

    // Builds the controls unless they are built.
    void ensureBuilt() {
        if (!built_) {
            built_ = true;
            build();
        }
    }

    // Built before it shows, so that the new controls show with it.
    void setVisible(bool visible) override {
        if (visible) {
            ensureBuilt();
        }
        QWidget::setVisible(visible);
    }

  protected:
    // Makes the controls, gives them what the page has kept, and wires them.
    virtual void build() = 0;

  private:
    bool built_ = false;
};
