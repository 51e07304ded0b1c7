// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/PlaylistFont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>

// Picks an installed font family and turns lines of text into coverage masks, each drawn once and
// then cached by its exact text. setFamily() maps a requested name through resolveFamily() and
// empties the cache when the resolved family changes. mask() falls back to the sans-serif family
// if no family was ever set.
QString PlaylistFont::resolveFamily(const QString& requested) {
    if (!requested.isEmpty() && QFontDatabase::hasFamily(requested)) {
        return requested;
    }
    QFont sans(QStringLiteral("Sans Serif"));
    sans.setStyleHint(QFont::SansSerif);
    return QFontInfo(sans).family();
}

void PlaylistFont::setFamily(const std::string& requested) {
    if (resolved_ && requested == requested_) {
        return;
    }
    requested_ = requested;
    resolved_ = true;
    const QString family = resolveFamily(QString::fromStdString(requested));
    // Two requested names can resolve to the same family, and the masks already drawn then stay
    // valid.
    if (family == family_ && !masks_.empty()) {
        return;
    }
    family_ = family;
    font_ = QFont(family_);
    font_.setPixelSize(kPixelSize);
    font_.setStyleHint(QFont::SansSerif);
    // Whole pixels, as the player writes its entries: every pixel is the text's colour or
    // the row's.
    font_.setStyleStrategy(QFont::NoAntialias);
    // This ends the life of every reference mask() has returned.
    masks_.clear();
}

const plimor::TextMask& PlaylistFont::mask(std::string_view text) {
    const std::string key(text);
    if (const auto found = masks_.find(key); found != masks_.end()) {
        return found->second;
    }
    if (!resolved_) {
        setFamily(std::string());
    }
    const QString line = QString::fromUtf8(text.data(), qsizetype(text.size()));
    const QFontMetrics metrics(font_);
    // The player shows no more than a row's width; a longer line is cut there anyway.
    constexpr int kWidest = 1024;
    // The extra pixel gives even an empty line a width of 1. An advance of 47 gives 48, and one of
    // 2000 is cut to 1024.
    const int width = std::clamp(metrics.horizontalAdvance(line) + 1, 1, kWidest);
    const int height = std::max(metrics.height(), 1);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setFont(font_);
        painter.setPen(Qt::white);
        painter.drawText(0, metrics.ascent(), line);
    }
    plimor::TextMask mask;
    mask.width = width;
    mask.height = height;
    mask.coverage.resize(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            // The pen is opaque white on a transparent image, so a pixel's alpha alone is its
            // coverage, stored row by row.
            mask.coverage[std::size_t(y) * std::size_t(width) + std::size_t(x)] =
                std::uint8_t(qAlpha(row[x]));
        }
    }
    return masks_.emplace(key, std::move(mask)).first->second;
}
