// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Draws Plimor's application icon: a small player window with a title strip, a spectrum
// of bars and a row of buttons, with three colour swatches beside it, on a dark rounded
// tile.
//
//   generate-icon OUTPUT_DIR
//
// writes OUTPUT_DIR/hicolor/<N>x<N>/apps/io.github.quenlad.Plimor.png for N = 16, 32, 48,
// 64, 128 and 256. Everything is drawn from code with fixed numbers, so the same source
// gives the same files. The smallest sizes leave out the details they cannot show.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <cstdio>

namespace {

constexpr const char* kIconName = "io.github.quenlad.Plimor";
constexpr int kSizes[] = {16, 32, 48, 64, 128, 256};

// All drawing is in a 256 x 256 design space.
constexpr double kDesign = 256.0;

QColor rgb(int r, int g, int b) {
    return QColor(r, g, b);
}

void drawTile(QPainter& p) {
    QLinearGradient fill(0, 8, 0, 248);
    fill.setColorAt(0.0, rgb(58, 62, 140));
    fill.setColorAt(1.0, rgb(22, 22, 58));
    QPainterPath tile;
    tile.addRoundedRect(QRectF(8, 8, 240, 240), 44, 44);
    p.fillPath(tile, fill);
    p.setPen(QPen(rgb(112, 118, 214), 4));
    p.drawPath(tile);
}

void drawPlayer(QPainter& p, int size) {
    const bool detailed = size >= 48;
    // The window body, a metal plate.
    QLinearGradient metal(0, 58, 0, 190);
    metal.setColorAt(0.0, rgb(196, 202, 220));
    metal.setColorAt(1.0, rgb(108, 114, 138));
    QPainterPath body;
    body.addRoundedRect(QRectF(26, 58, 204, 132), 10, 10);
    p.fillPath(body, metal);
    p.setPen(QPen(rgb(30, 30, 50), 4));
    p.drawPath(body);

    // The title strip.
    QLinearGradient title(26, 0, 230, 0);
    title.setColorAt(0.0, rgb(255, 196, 40));
    title.setColorAt(1.0, rgb(244, 92, 30));
    p.fillRect(QRectF(30, 62, 196, 20), title);

    // The visualisation: black with a spectrum of bars, green at the bottom, red on top.
    const QRectF vis(40, 92, 116, detailed ? 58 : 86);
    p.fillRect(vis, rgb(8, 10, 16));
    QLinearGradient spectrum(0, vis.bottom(), 0, vis.top());
    spectrum.setColorAt(0.0, rgb(40, 220, 80));
    spectrum.setColorAt(0.6, rgb(250, 230, 40));
    spectrum.setColorAt(1.0, rgb(250, 50, 40));
    static constexpr double kDetailed[] = {0.55, 0.9, 0.7, 0.4, 0.8, 0.6, 0.3, 0.5};
    static constexpr double kPlain[] = {0.6, 0.95, 0.45};
    const double* heights = detailed ? kDetailed : kPlain;
    const int bars = detailed ? 8 : 3;
    const double gap = detailed ? 4 : 8;
    const double width = (vis.width() - gap * (bars + 1)) / bars;
    for (int i = 0; i < bars; ++i) {
        const double h = (vis.height() - 2 * gap) * heights[i];
        p.fillRect(QRectF(vis.left() + gap + i * (width + gap), vis.bottom() - gap - h, width, h),
                   spectrum);
    }

    // The time display and the buttons.
    p.fillRect(QRectF(166, 92, 54, detailed ? 26 : 86), rgb(8, 10, 16));
    if (detailed) {
        p.setPen(Qt::NoPen);
        p.setBrush(rgb(40, 220, 80));
        for (int i = 0; i < 3; ++i) {
            p.drawRect(QRectF(172 + i * 16, 98, 10, 14));
        }
        for (int i = 0; i < 5; ++i) {
            QPainterPath button;
            button.addRoundedRect(QRectF(40 + i * 30, 160, 24, 20), 4, 4);
            p.fillPath(button, rgb(70, 74, 96));
        }
    }
}

// Three overlapping colour drops: the colours a skin is made of.
void drawSwatches(QPainter& p) {
    p.setPen(QPen(rgb(20, 20, 40), 4));
    const struct {
        double x, y;
        QColor color;
    } drops[] = {
        {182, 166, rgb(232, 52, 60)},
        {206, 190, rgb(52, 196, 96)},
        {172, 200, rgb(56, 120, 236)},
    };
    for (const auto& drop : drops) {
        p.setBrush(drop.color);
        p.drawEllipse(QRectF(drop.x - 26, drop.y - 26, 52, 52));
    }
}

QImage drawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.scale(size / kDesign, size / kDesign);
    drawTile(p);
    drawPlayer(p, size);
    if (size >= 32) {
        drawSwatches(p);
    }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: generate-icon OUTPUT_DIR\n");
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    for (const int size : kSizes) {
        const QString folder = QStringLiteral("%1/hicolor/%2x%2/apps").arg(root).arg(size);
        const QString file = QStringLiteral("%1/%2.png").arg(folder, QLatin1String(kIconName));
        if (!QDir().mkpath(folder) || !drawIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "generate-icon: cannot write %s\n", qPrintable(file));
            return 1;
        }
        std::printf("%s\n", qPrintable(file));
    }
    return 0;
}
