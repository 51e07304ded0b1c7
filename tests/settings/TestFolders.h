#pragma once

// Real files and folders for the settings and catalogue tests.
#include <string>

#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include "skin/Bmp.h"
#include "skin/Raster.h"

namespace plimor::test {

inline std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

inline void writeBytes(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath())) << local(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << local(path);
    ASSERT_EQ(file.write(bytes), bytes.size());
}

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void makeFolder(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(path)) << local(path);
}

// A small paletted image whose size tells the files apart.
inline Raster smallPicture(int width, int height, int depth) {
    Raster image(width, height, depth);
    if (depth <= 8) {
        image.setPalette({kBlack, kWhite, makeColor(200, 10, 10)});
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, (x + y) % 2 != 0 ? kWhite : makeColor(200, 10, 10));
        }
    }
    return image;
}

inline void writeBmp(const QString& path, const Raster& image) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath())) << local(path);
    saveBmpFile(image, local(path));
}

}  // namespace plimor::test
