// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// Pictures of the formats "Load main" reads, made in memory from a raster: PNG, JPEG, WebP
// and TIFF by Qt's writers, GIF by a small writer of our own (Qt has none), and the
// damaged variants the readers must refuse.

#include <zlib.h>
#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageWriter>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "image/Raster.h"

namespace plimor_test {

inline QImage qimageOf(const plimor::Raster& raster) {
    QImage image(raster.width(), raster.height(), QImage::Format_RGB32);
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            const plimor::Color c = raster.pixel(x, y);
            image.setPixel(x, y, qRgb(plimor::redOf(c), plimor::greenOf(c), plimor::blueOf(c)));
        }
    }
    return image;
}

// A GIF of at most 256 colours, its LZW data written as plain 9-bit codes with a clear
// code every 250 pixels, so that the code size never grows.
inline QByteArray encodeGif(const plimor::Raster& raster) {
    std::map<plimor::Color, int> index;
    std::vector<plimor::Color> palette;
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            if (index.emplace(raster.pixel(x, y), int(palette.size())).second) {
                palette.push_back(raster.pixel(x, y));
            }
        }
    }
    if (palette.size() > 256) {
        throw std::runtime_error("a GIF holds at most 256 colours");
    }
    palette.resize(256, plimor::kBlack);
    QByteArray out("GIF89a");
    const auto put16 = [&out](int v) {
        out.append(char(v & 0xFF));
        out.append(char(v >> 8));
    };
    put16(raster.width());
    put16(raster.height());
    out.append(char(0xF7));  // a global colour table of 256 entries
    out.append(char(0));
    out.append(char(0));
    for (const plimor::Color c : palette) {
        out.append(char(plimor::redOf(c)));
        out.append(char(plimor::greenOf(c)));
        out.append(char(plimor::blueOf(c)));
    }
    out.append(char(0x2C));
    put16(0);
    put16(0);
    put16(raster.width());
    put16(raster.height());
    out.append(char(0));
    out.append(char(8));  // the smallest code size
    QByteArray data;
    std::uint32_t bits = 0;
    int count = 0;
    const auto code = [&](int value) {
        bits |= std::uint32_t(value) << count;
        count += 9;
        while (count >= 8) {
            data.append(char(bits & 0xFF));
            bits >>= 8;
            count -= 8;
        }
    };
    int sinceClear = 0;
    code(256);
    for (int y = 0; y < raster.height(); ++y) {
        for (int x = 0; x < raster.width(); ++x) {
            if (sinceClear == 250) {
                code(256);
                sinceClear = 0;
            }
            code(index[raster.pixel(x, y)]);
            ++sinceClear;
        }
    }
    code(257);
    if (count > 0) {
        data.append(char(bits & 0xFF));
    }
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        out.append(char(block.size()));
        out.append(block);
    }
    out.append(char(0));
    out.append(char(0x3B));
    return out;
}

// The picture in a format: "png", "jpg", "gif", "webp" or "tiff". JPEG at its best
// quality, WebP lossless.
inline QByteArray encodePicture(const plimor::Raster& raster, const std::string& format) {
    if (format == "gif") {
        return encodeGif(raster);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, QByteArray::fromStdString(format == "jpg" ? "jpeg" : format));
    writer.setQuality(100);
    if (!writer.write(qimageOf(raster))) {
        throw std::runtime_error("cannot write " + format + ": " +
                                 writer.errorString().toStdString());
    }
    return bytes;
}

// The first half of the file.
inline QByteArray truncated(const QByteArray& bytes) {
    return bytes.left(bytes.size() / 2);
}

// The file with its data scrambled from the picture's coded data on to just before its
// end, where the reader finds it damaged.
inline QByteArray corrupted(const QByteArray& bytes, const std::string& format) {
    QByteArray damaged = bytes;
    qsizetype from = damaged.size() / 3;
    if (format == "webp") {
        // A lossy or lossless frame has no checksum; its header's signature breaks it.
        const qsizetype vp8 = damaged.indexOf("VP8");
        from = vp8 >= 0 ? vp8 + 8 : from;
    }
    for (qsizetype i = from; i < damaged.size() - 4; ++i) {
        damaged[i] = char((std::uint8_t(damaged[i]) * 7 + 13) & 0xFF);
    }
    return damaged;
}

// The file with a header that claims a size of tens of thousands of pixels a side.
inline QByteArray hugeHeader(const QByteArray& bytes, const std::string& format) {
    QByteArray b = bytes;
    auto* p = reinterpret_cast<uchar*>(b.data());
    if (format == "png") {
        qToBigEndian<quint32>(60000, p + 16);
        qToBigEndian<quint32>(60000, p + 20);
        qToBigEndian<quint32>(quint32(crc32(0, p + 12, 17)), p + 29);
    } else if (format == "jpg") {
        for (qsizetype i = 2; i + 9 < b.size(); ++i) {
            if (p[i] == 0xFF && (p[i + 1] == 0xC0 || p[i + 1] == 0xC1 || p[i + 1] == 0xC2)) {
                qToBigEndian<quint16>(60000, p + i + 5);
                qToBigEndian<quint16>(60000, p + i + 7);
                break;
            }
        }
    } else if (format == "gif") {
        qToLittleEndian<quint16>(65000, p + 6);
        qToLittleEndian<quint16>(65000, p + 8);
        const qsizetype descriptor = 13 + 256 * 3;
        qToLittleEndian<quint16>(65000, p + descriptor + 5);
        qToLittleEndian<quint16>(65000, p + descriptor + 7);
    } else if (format == "webp") {
        const qsizetype vp8l = b.indexOf("VP8L");
        if (vp8l >= 0) {
            // 14 bits of width - 1 and of height - 1 after the signature byte 0x2F.
            const quint32 sizes = 0x3FFFu | (0x3FFFu << 14);
            quint32 word = qFromLittleEndian<quint32>(p + vp8l + 9);
            word = (word & 0xF0000000u) | sizes;
            qToLittleEndian<quint32>(word, p + vp8l + 9);
        } else {
            const qsizetype start = b.indexOf("\x9d\x01\x2a");
            qToLittleEndian<quint16>(0x3FFF, p + start + 3);
            qToLittleEndian<quint16>(0x3FFF, p + start + 5);
        }
    } else if (format == "tiff") {
        const bool little = p[0] == 'I';
        const auto get16 = [&](qsizetype at) {
            return little ? qFromLittleEndian<quint16>(p + at) : qFromBigEndian<quint16>(p + at);
        };
        const auto get32 = [&](qsizetype at) {
            return little ? qFromLittleEndian<quint32>(p + at) : qFromBigEndian<quint32>(p + at);
        };
        const qsizetype directory = get32(4);
        const int entries = get16(directory);
        for (int k = 0; k < entries; ++k) {
            const qsizetype entry = directory + 2 + 12 * k;
            const int tag = get16(entry);
            if (tag != 256 && tag != 257) {
                continue;
            }
            if (get16(entry + 2) == 3) {
                little ? qToLittleEndian<quint16>(60000, p + entry + 8)
                       : qToBigEndian<quint16>(60000, p + entry + 8);
            } else {
                little ? qToLittleEndian<quint32>(60000, p + entry + 8)
                       : qToBigEndian<quint32>(60000, p + entry + 8);
            }
        }
    }
    return b;
}

// sRGB decoding and encoding, written out from their definition.
inline double srgbToLinear(double c) {
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
inline double linearToSrgb(double l) {
    const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    return std::clamp(c * 255.0, 0.0, 255.0);
}

}  // namespace plimor_test
