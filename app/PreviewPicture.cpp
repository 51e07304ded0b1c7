// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/PreviewPicture.h"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <memory>

#include "app/PlaylistFont.h"
#include "app/picture/PictureReader.h"
#include "document/SkinPicture.h"
#include "image/Error.h"

// Draws a skin's preview into a raster and encodes it as PNG in memory, throwing if the encoding
// fails. Without a QGuiApplication the text masker stays empty.
std::vector<std::uint8_t> skinPreviewPng(const plimor::SkinDocument& document, int scale) {
    plimor::TextMasker text;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
        auto font = std::make_shared<PlaylistFont>();
        font->setFamily(document.playlistLook().font);
        // The lambda shares ownership of the font, so the font and its cached masks live as long
        // as any copy of the masker.
        text = [font](std::string_view line) { return font->mask(line); };
    }
    const plimor::Raster picture = plimor::skinPreviewPicture(document, text, scale);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!plimor::imageOfRaster(picture).save(&buffer, "PNG")) {
        throw plimor::Error("Cannot write the preview picture as PNG");
    }
    return {png.begin(), png.end()};
}
