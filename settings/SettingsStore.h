#pragma once

#include <memory>

#include <QString>

class QSettings;

namespace plimor {

// The seven values kept between runs, in the order they are written. "Version" is not
// held here: it is always written as kSettingsVersion and never consulted on reading.
struct StoredSettings {
    QString WorkingDir;
    QString TemplateDir;
    QString MaskDir;
    QString WinampDir;
    QString Template;
    QString Mask;
};

inline constexpr char kSettingsVersion[] = "0.03";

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

    // Writes "WorkingDir", "TemplateDir", "MaskDir", "WinampDir", "Version" ("0.03"),
    // "Template", "Mask" in that order, each as a string (an empty text as an empty
    // string), each replacing any value of that name whatever its kind, then flushes the
    // store. When the store cannot be written, throws
    // plimor::Error("Failed to set data for '<name>'") naming the first of the seven that
    // did not reach the store ("WorkingDir" when the file or key could not be created).
    void writeAll(const StoredSettings& values);

  private:
    std::unique_ptr<QSettings> settings_;
};

// The folder holding the program file, without a trailing separator except for the root
// folder ("/" on POSIX, "C:/" on Windows).
QString programFolder();

// The default folders of the template and mask sets: the folder of the shipped sets
// (shippedSetsFolder: <prefix>/share/plimor for an installed program, else the program
// folder) followed by "/Templates" and "/Masks", joined plainly (the root folder "/"
// gives "//Templates").
QString defaultTemplatesFolder(const QString& programFolder);
QString defaultMasksFolder(const QString& programFolder);

}  // namespace plimor
