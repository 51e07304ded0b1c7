// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "settings/SettingsStore.h"

#include <utility>
#include <vector>

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include "image/Error.h"
#include "skin/SetsFolder.h"

namespace plimor {

namespace {

constexpr char kOrganisation[] = "quenlad";
constexpr char kApplication[] = "plimor";

Error invalidType(const QString& name) {
    return Error("Invalid data type for '" + name.toStdString() + "'");
}

Error failedToSet(const QString& name) {
    return Error("Failed to set data for '" + name.toStdString() + "'");
}

}  // namespace

SettingsStore::SettingsStore()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            kOrganisation, kApplication)) {
    settings_->setFallbacksEnabled(false);
}

SettingsStore::SettingsStore(const QString& iniFilePath)
    : settings_(std::make_unique<QSettings>(iniFilePath, QSettings::IniFormat)) {
    settings_->setFallbacksEnabled(false);
}

SettingsStore::~SettingsStore() = default;

QString SettingsStore::location() const {
    return settings_->fileName();
}

bool SettingsStore::isEmpty() const {
    return settings_->allKeys().isEmpty();
}

QString SettingsStore::ReadRegString(const QString& name) const {
    const QVariant value = settings_->value(name);
    if (!value.isValid()) {
        return {};  // no such value (an INI "@Invalid()" reads the same)
    }
    switch (value.metaType().id()) {
        case QMetaType::QString: {
            QString text = value.toString();
            const qsizetype nul = text.indexOf(QChar(u'\0'));
            if (nul >= 0) {
                text.truncate(nul);
            }
            return text;
        }
        case QMetaType::QByteArray:
            if (value.toByteArray().isEmpty()) {
                return {};
            }
            break;
        case QMetaType::QStringList:
            if (value.toStringList().isEmpty()) {
                return {};
            }
            break;
        case QMetaType::QVariantList:
            if (value.toList().isEmpty()) {
                return {};
            }
            break;
        default:
            break;
    }
    throw invalidType(name);
}

void SettingsStore::writeAll(const StoredSettings& values) {
    std::vector<std::pair<QString, QString>> entries;
    for (const Setting& setting : kSettings) {
        const QString name = QString::fromLatin1(setting.key);
        if (setting.key == kVersionSetting.key) {
            entries.emplace_back(name, QString::fromLatin1(kSettingsVersion));
        } else {
            const auto given = values.find(name);
            entries.emplace_back(name, given != values.end() ? given->second : QString());
        }
    }

    // The registry takes each value at once and reports a refusal straight away; an INI
    // file is written whole by sync(), all or nothing. An error status from opening the
    // store (an unreadable or malformed file) stays in status() and hides later ones, so
    // a write is judged only by a status that was clean before it.
    const QSettings::Status before = settings_->status();
    for (const auto& [name, text] : entries) {
        settings_->setValue(name, text);
        if (before == QSettings::NoError && settings_->status() != QSettings::NoError) {
            throw failedToSet(name);
        }
    }
    settings_->sync();
    const QSettings::Status after = settings_->status();
    if (after == QSettings::NoError) {
        return;
    }
    if (before != QSettings::NoError || after == QSettings::FormatError) {
        // The error may be the one of reading the old file. A store opened afresh reads
        // the file again: clean now means our write replaced it.
        const std::unique_ptr<QSettings> fresh =
            settings_->format() == QSettings::IniFormat
                ? std::make_unique<QSettings>(settings_->fileName(), QSettings::IniFormat)
                : std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                              kOrganisation, kApplication);
        if (fresh->status() == QSettings::NoError) {
            return;
        }
    }
    // The file is replaced whole or not at all, so none of the values reached it.
    throw failedToSet(entries.front().first);
}

}  // namespace plimor
