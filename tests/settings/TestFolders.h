// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// Real files and folders for the settings tests.
#include <string>

#include <gtest/gtest.h>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

namespace plimor::test {

// Converts paths to the file system's encoding and writes, reads and creates real files and
// folders for the tests.
inline std::string local(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// ASSERT macros need a void function and leave only this helper; the calling test runs on.
inline void writeBytes(const QString& path, const QByteArray& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath())) << local(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << local(path);
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file that cannot be opened reads the same as an empty one.
inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void makeFolder(const QString& path) {
    ASSERT_TRUE(QDir().mkpath(path)) << local(path);
}

}  // namespace plimor::test
