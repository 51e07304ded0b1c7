// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/Desktop.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <array>
#include <map>

#ifndef PLIMOR_APP_ID
#error "PLIMOR_APP_ID names the desktop entry"
#endif

namespace {

// The sizes the icon's files are drawn in, as the desktop entry installs them.
constexpr std::array<int, 6> kIconSides{16, 32, 48, 64, 128, 256};

// The program's icon from its PNG files in the resources, each file read when a size
// drawn from it is first asked for, and read as PNG outright: a reader left to find out
// what a file holds loads every image plugin there is first, which costs more than
// building the whole window. The icon looks the same in every mode and state.
class ProgramIconEngine final : public QIconEngine {
  public:
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = sideFor(size);
        return QSize(side, side).scaled(size, Qt::KeepAspectRatio).boundedTo(QSize(side, side));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const QPixmap& drawn = load(sideFor(size));
        const QSize wanted = actualSize(size, mode, state);
        return drawn.size() == wanted
                   ? drawn
                   : drawn.scaled(wanted, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio =
            painter->device() != nullptr ? painter->device()->devicePixelRatio() : 1;
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : kIconSides) {
            sizes.append(QSize(side, side));
        }
        return sizes;
    }

    QString key() const override { return QStringLiteral("plimor-program-icon"); }
    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }

  private:
    // The smallest side at least as large as the size asked for, else the largest.
    static int sideFor(const QSize& size) {
        const int wanted = std::max(size.width(), size.height());
        for (const int side : kIconSides) {
            if (side >= wanted) {
                return side;
            }
        }
        return kIconSides.back();
    }

    const QPixmap& load(int side) {
        QPixmap& pixmap = loaded_[side];
        if (pixmap.isNull()) {
            QImageReader reader(
                QStringLiteral(":/icons/%1x%1/apps/%2.png").arg(side).arg(desktopFileId()), "png");
            reader.setAutoDetectImageFormat(false);
            pixmap = QPixmap::fromImage(reader.read());
        }
        return pixmap;
    }

    std::map<int, QPixmap> loaded_;
};

}  // namespace

QString desktopFileId() {
    return QStringLiteral(PLIMOR_APP_ID);
}

QIcon programIcon() {
    return QIcon(new ProgramIconEngine);
}

void setUpDesktopIdentity() {
    // The name the user knows the program by, which titles its message boxes too.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Plimor"));
    QGuiApplication::setDesktopFileName(desktopFileId());
    QGuiApplication::setWindowIcon(programIcon());
}
