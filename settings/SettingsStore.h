// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string_view>

#include <QString>

class QSettings;

namespace plimor {

// What stands in for a value that reads as empty text.
enum class SettingDefault {
    None,             // the empty text stays
    TemplatesFolder,  // the default templates folder (skin/Catalogue.h)
    MasksFolder,      // the default masks folder
};

// One value kept between runs: its name in the store and what an empty value reads as.
// The window binds each value to the control that shows it by the constant below, so that
// the compiler checks every binding.
struct Setting {
    std::string_view key;
    SettingDefault whenEmpty = SettingDefault::None;
};

inline constexpr Setting kWorkingDirSetting{"WorkingDir"};
inline constexpr Setting kTemplateDirSetting{"TemplateDir", SettingDefault::TemplatesFolder};
inline constexpr Setting kMaskDirSetting{"MaskDir", SettingDefault::MasksFolder};
inline constexpr Setting kWinampDirSetting{"WinampDir"};
// Shown by no control: always written as kSettingsVersion and never consulted on reading.
inline constexpr Setting kVersionSetting{"Version"};
inline constexpr Setting kTemplateSetting{"Template"};
inline constexpr Setting kMaskSetting{"Mask"};

inline constexpr char kSettingsVersion[] = "0.03";

// The seven values, in the order they are written and read.
inline constexpr std::array<Setting, 7> kSettings{
    kWorkingDirSetting, kTemplateDirSetting, kMaskDirSetting, kWinampDirSetting,
    kVersionSetting,    kTemplateSetting,    kMaskSetting,
};

// The texts to write, by value name. A name that is missing writes empty text; "Version"
// is never taken from here.
using StoredSettings = std::map<QString, QString>;

// The per-user settings store: organisation "quenlad", application "plimor". On Windows
// the values live in the registry under HKEY_CURRENT_USER\Software\quenlad\plimor; on
// other systems in the INI file quenlad/plimor.conf under the user's configuration
// folder (~/.config unless XDG_CONFIG_HOME says otherwise). Only that one place is
// consulted: no organisation-wide or system-wide fallbacks.
//
// Each store object opens the store when it is made and closes it when it is destroyed,
// so the window makes one for reading and one for writing. Reading never creates the
// file or key.
class SettingsStore {
  public:
    // The user's own store.
    SettingsStore();
    // An INI file at an explicit path (tests, tools).
    explicit SettingsStore(const QString& iniFilePath);
    ~SettingsStore();

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Where the values live (the INI file, or the registry key's path on Windows).
    QString location() const;

    // Reads one value as text:
    // - no such value: empty text;
    // - a single string: its text, up to its first NUL character;
    // - a value that exists with no data (an empty byte array or list): empty text;
    // - anything else (a number, raw bytes, a list of strings, any other variant):
    //   throws plimor::Error("Invalid data type for '<name>'").
    // In the INI file a value is a single string when Qt reads it back as one: plain
    // text, a quoted "text, with commas", or @String(...). A comma-separated list, and
    // @ByteArray(...), @Variant(...), @Rect/@Size/@Point/@DateTime(...) are other kinds.
    // The INI format has no number kind: a number written there (Qt writes int, double
    // and bool values as plain text) reads back as that text. The registry keeps its
    // kinds: a DWORD/QWORD, REG_BINARY or REG_MULTI_SZ value is not a single string.
    QString ReadRegString(const QString& name) const;

    // Whether the store holds no value at all: the program's first run for this user.
    bool isEmpty() const;

    // Writes the values of kSettings in its order ("Version" as "0.03"), each as a string (an empty
    // text as an empty string), each replacing any value of that name whatever its kind, then
    // flushes the store. When the store cannot be written, throws plimor::Error("Failed to set data
    // for '<name>'") naming the first of the seven that did not reach the store ("WorkingDir" when
    // the file or key could not be created).
    void writeAll(const StoredSettings& values);

  private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace plimor
