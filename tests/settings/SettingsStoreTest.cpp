// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The settings store against real INI files in temporary folders.
#include <cctype>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QRect>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include "image/Error.h"
#include "settings/SettingsStore.h"
#include "tests/settings/TestFolders.h"

namespace plimor {
namespace {

using test::local;
using test::readBytes;
using test::writeBytes;

const QStringList kNames{"WorkingDir", "TemplateDir", "MaskDir", "WinampDir",
                         "Version",    "Template",    "Mask"};

// The message of the plimor::Error that reading a value raises, or nothing.
std::optional<std::string> readError(const SettingsStore& store, const QString& name) {
    try {
        store.ReadRegString(name);
    } catch (const Error& error) {
        return error.what();
    }
    return std::nullopt;
}

class SettingsStoreTest : public ::testing::Test {
  protected:
    QTemporaryDir dir;
    int copies = 0;

    QString path(const QString& name = "plimor.conf") const { return dir.filePath(name); }

    // Qt keeps what it parsed of a file for as long as the file is unchanged, so a second
    // store on the same path in the same process may see the values as they were set, not
    // as they were written. A copy under a new name is parsed from its bytes.
    std::unique_ptr<SettingsStore> reopenFromDisk(const QString& file) {
        const QString copy = dir.filePath(QString("copy%1.conf").arg(++copies));
        writeBytes(copy, readBytes(file));
        return std::make_unique<SettingsStore>(copy);
    }

    std::unique_ptr<SettingsStore> storeWithText(const QByteArray& iniText) {
        const QString file = dir.filePath(QString("hand%1.conf").arg(++copies));
        writeBytes(file, iniText);
        return std::make_unique<SettingsStore>(file);
    }
};

TEST_F(SettingsStoreTest, FirstRunReadsEveryValueAsEmptyAndCreatesNothing) {
    const SettingsStore store(path());
    for (const QString& name : kNames) {
        EXPECT_EQ(store.ReadRegString(name), QString()) << local(name);
    }
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(SettingsStoreTest, WritesTheSevenValuesAndReadsThemBack) {
    StoredSettings values;
    values["WorkingDir"] = "";  // empty texts are stored as empty strings, not left out
    values["TemplateDir"] = "/opt/plimor/Templates, dark";
    values["MaskDir"] = "C:\\Skins\\Masks";
    values["WinampDir"] = "";
    values["Template"] = "@Variant(not really)";
    values["Mask"] = QString::fromUtf8("ma\xc3\x9f \"quoted\" ; = [x]");
    SettingsStore(path()).writeAll(values);

    const auto stored = reopenFromDisk(path());
    EXPECT_EQ(stored->ReadRegString("WorkingDir"), values["WorkingDir"]);
    EXPECT_EQ(stored->ReadRegString("TemplateDir"), values["TemplateDir"]);
    EXPECT_EQ(stored->ReadRegString("MaskDir"), values["MaskDir"]);
    EXPECT_EQ(stored->ReadRegString("WinampDir"), values["WinampDir"]);
    EXPECT_EQ(stored->ReadRegString("Version"), QString("0.03"));
    EXPECT_EQ(stored->ReadRegString("Template"), values["Template"]);
    EXPECT_EQ(stored->ReadRegString("Mask"), values["Mask"]);

    // Every value is present in the file, the empty ones included.
    QSettings raw(dir.filePath("copy1.conf"), QSettings::IniFormat);
    QStringList keys = raw.allKeys();
    keys.sort();
    QStringList expected = kNames;
    expected.sort();
    EXPECT_EQ(keys, expected);
}

TEST_F(SettingsStoreTest, WritingReplacesValuesOfOtherKindsAndKeepsOtherNames) {
    const auto old = storeWithText(
        "[General]\nTemplateDir=@ByteArray(raw)\nMask=a, "
        "b\nVersion=@Variant(\\0\\0\\0\\x2\\0\\0\\0*)"
        "\nLastUsed=kept\n");
    StoredSettings values;
    values["TemplateDir"] = "/t";
    values["Mask"] = "default";
    old->writeAll(values);

    const auto stored = reopenFromDisk(old->location());
    EXPECT_EQ(stored->ReadRegString("TemplateDir"), QString("/t"));
    EXPECT_EQ(stored->ReadRegString("Mask"), QString("default"));
    EXPECT_EQ(stored->ReadRegString("Version"), QString("0.03"));
    EXPECT_EQ(stored->ReadRegString("LastUsed"), QString("kept"));
}

TEST_F(SettingsStoreTest, WritesOverAFileQtCannotParseCleanly) {
    // A section header without its bracket and a line without "=": Qt reads what it can and
    // reports a format error, which must not be taken for a failed write.
    const auto old = storeWithText("[General\nnot a setting\nWorkingDir=/w\n");
    StoredSettings values;
    values["WorkingDir"] = "/new";
    values["Template"] = "dark";
    ASSERT_NO_THROW(old->writeAll(values));

    const auto stored = reopenFromDisk(old->location());
    EXPECT_EQ(stored->ReadRegString("WorkingDir"), QString("/new"));
    EXPECT_EQ(stored->ReadRegString("Template"), QString("dark"));
}

// How each kind of value in the INI file reads: its text, or the error.
struct ReadCase {
    const char* what;
    QByteArray line;  // the value's text in the file, after "TemplateDir="
    std::optional<QString> text;
};

void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.what;
}

const ReadCase kReadCases[] = {
    {"plain text", "/home/me/Templates", QString("/home/me/Templates")},
    {"empty text", "", QString("")},
    {"quoted text with a comma", "\"a, b\"", QString("a, b")},
    {"escaped backslashes", "C:\\\\Skins\\\\T", QString("C:\\Skins\\T")},
    {"text ends at its first NUL", "@String(ab\\0\\x63\\x64)", QString("ab")},
    {"invalid value counts as absent", "@Invalid()", QString("")},
    {"bytes without data", "@ByteArray()", QString("")},
    // The INI format has no number kind: digits are text (a folder may be named 42).
    {"digits", "42", QString("42")},
    {"number", "@Variant(\\0\\0\\0\\x2\\0\\0\\0*)", std::nullopt},
    {"raw bytes", "@ByteArray(raw)", std::nullopt},
    {"list of strings", "a, b", std::nullopt},
    {"list with an empty item", "a,", std::nullopt},
    {"rectangle", "@Rect(1 2 3 4)", std::nullopt},
    {"small number variant", "@Variant(\\0\\0\\0\\x82\\0\\x5)", std::nullopt},
};

class SettingsStoreReadTest : public SettingsStoreTest,
                              public ::testing::WithParamInterface<ReadCase> {};

TEST_P(SettingsStoreReadTest, ReadsASingleStringOrRefusesTheKind) {
    const ReadCase& c = GetParam();
    const auto store =
        storeWithText("[General]\nWorkingDir=/w\nTemplateDir=" + c.line + "\nMaskDir=/m\n");
    EXPECT_EQ(store->ReadRegString("WorkingDir"), QString("/w"));
    if (c.text) {
        EXPECT_EQ(store->ReadRegString("TemplateDir"), *c.text);
    } else {
        EXPECT_EQ(readError(*store, "TemplateDir"), "Invalid data type for 'TemplateDir'");
    }
    EXPECT_EQ(store->ReadRegString("MaskDir"), QString("/m"));
}

INSTANTIATE_TEST_SUITE_P(Kinds, SettingsStoreReadTest, ::testing::ValuesIn(kReadCases),
                         [](const auto& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p != '\0'; ++p) {
                                 name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             }
                             return name;
                         });

TEST_F(SettingsStoreTest, ValuesOfOtherKindsWrittenByQtAreRefused) {
    const std::vector<std::pair<QString, QVariant>> values{
        {"WorkingDir", QByteArray("raw")},
        {"TemplateDir", QStringList{"a", "b"}},
        {"MaskDir", QDate(2020, 1, 2)},
        {"WinampDir", QRect(1, 2, 3, 4)},
        {"Template", QVariant::fromValue<short>(5)},
    };
    {
        QSettings writer(path(), QSettings::IniFormat);
        for (const auto& [name, value] : values) {
            writer.setValue(name, value);
        }
        writer.setValue("Mask", 42);
        writer.sync();
        ASSERT_EQ(writer.status(), QSettings::NoError);
    }
    const auto stored = reopenFromDisk(path());
    for (const auto& [name, value] : values) {
        EXPECT_EQ(readError(*stored, name), "Invalid data type for '" + local(name) + "'");
    }
    // Qt writes an int into an INI file as plain text.
    EXPECT_EQ(stored->ReadRegString("Mask"), QString("42"));
}

// A store that cannot be written names the first value, "WorkingDir": the file is
// replaced whole or not at all, so nothing of the write reaches it.
TEST_F(SettingsStoreTest, StoreWhoseFolderIsAFileCannotBeWritten) {
    writeBytes(path("blocker"), "I am a file");
    const QString file = path("blocker") + "/plimor.conf";
    SettingsStore store(file);
    StoredSettings values;
    values["TemplateDir"] = "/t";
    try {
        store.writeAll(values);
        FAIL() << "the write was reported as done";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Failed to set data for 'WorkingDir'");
    }
    EXPECT_EQ(readBytes(path("blocker")), QByteArray("I am a file"));
}

TEST_F(SettingsStoreTest, StoreThatIsAFolderCannotBeWritten) {
    test::makeFolder(path());
    SettingsStore store(path());
    for (const QString& name : kNames) {
        EXPECT_EQ(store.ReadRegString(name), QString()) << local(name);
    }
    try {
        store.writeAll(StoredSettings{});
        FAIL() << "the write was reported as done";
    } catch (const Error& error) {
        EXPECT_STREQ(error.what(), "Failed to set data for 'WorkingDir'");
    }
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

TEST(SettingsStoreUserScope, LivesInTheUsersConfigurationFolder) {
    const QString expected =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
        "/quenlad/plimor.conf";
    ASSERT_TRUE(expected.startsWith(QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"))))
        << "the tests must not touch the real store";
    StoredSettings values;
    values["WorkingDir"] = "/work";
    values["Template"] = "default";
    SettingsStore().writeAll(values);

    EXPECT_EQ(SettingsStore().location(), expected);
    const QByteArray text = readBytes(expected);
    EXPECT_TRUE(text.contains("WorkingDir=/work\n")) << text.constData();
    EXPECT_TRUE(text.contains("Version=0.03\n")) << text.constData();
    EXPECT_TRUE(text.contains("WinampDir=\n")) << text.constData();
    EXPECT_EQ(SettingsStore().ReadRegString("Template"), QString("default"));
}

}  // namespace
}  // namespace plimor
