// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The least any program with the main window's first page pays: its visible controls as
// plain Qt widgets, with the same texts, fonts and places, and no skin work, no settings
// and no hidden pages. Its end point is its first activation.
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>

#include "bench/startup/Report.h"
#include "viscolor/Slots.h"

namespace {

QFont sansSerif(int pixels) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    return font;
}

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    EndPointWindow window;
    window.setWindowTitle(QStringLiteral("Plimor"));
    window.resize(536, 423);
    window.setFont(sansSerif(11));

    auto* tabs = new QTabWidget(&window);
    tabs->setGeometry(0, 0, 536, 423);
    auto* page = new QWidget;
    tabs->addTab(page, QStringLiteral("VisColor"));
    for (const char* name : {"Winamp bitmaps", "Settings", "Player"}) {
        tabs->addTab(new QWidget, QString::fromLatin1(name));
    }

    auto* label = new QLabel(QStringLiteral("Color (R, G, B)"), page);
    label->setFont(sansSerif(13));
    label->move(8, 17);
    label->adjustSize();
    for (int i = 0; i < plimor::kSlotCount; ++i) {
        const plimor::ColorSlot& slot = plimor::kColorSlots[std::size_t(i)];
        auto* radio = new QRadioButton(text(slot.caption), page);
        radio->setFont(sansSerif(13));
        radio->setGeometry(8, 44 + 27 * i, radio->sizeHint().width(), 17);
        auto* box = new QFrame(page);
        box->setGeometry(200, 44 + 27 * i, 25, 25);
        box->setAutoFillBackground(true);
        QPalette palette = box->palette();
        palette.setColor(QPalette::Window, QColor::fromRgb(plimor::redOf(slot.layoutColor),
                                                           plimor::greenOf(slot.layoutColor),
                                                           plimor::blueOf(slot.layoutColor)));
        box->setPalette(palette);
    }
    auto* slider = new QSlider(Qt::Vertical, page);
    slider->setGeometry(168, 254, 30, 65);
    slider->setTickPosition(QSlider::TicksRight);
    // The five pictures of the page, at their sizes.
    const QRect pictures[] = {{242, 17, 275, 118},
                              {242, 140, 275, 118},
                              {240, 272, 155, 18},
                              {240, 296, 99, 13},
                              {240, 318, 42, 9}};
    for (const QRect& place : pictures) {
        QImage picture(place.size(), QImage::Format_RGB32);
        picture.fill(QColor(0, 0, 128));
        auto* shown = new QLabel(page);
        shown->setPixmap(QPixmap::fromImage(picture));
        shown->setGeometry(place);
    }
    const std::pair<const char*, int> buttons[] = {
        {"Load main", 19}, {"Load color", 104}, {"Save visual", 353}};
    for (const auto& [caption, left] : buttons) {
        (new QPushButton(QString::fromLatin1(caption), page))->setGeometry(left, 361, 75, 25);
    }
    (new QPushButton(QStringLiteral("Exit"), &window))->setGeometry(442, 385, 75, 25);

    window.show();
    window.activateWindow();
    return app.exec();
}
