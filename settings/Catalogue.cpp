/*
 * Finds the folders that hold template and mask sets and loads their pictures over those of a
 * SkinImageSet, matching names regardless of letter case. findCaseInsensitive does the matching on
 * disk: setFilePath calls it for the set's folder and again for the file in it, and scanSets calls
 * it to look for the marker in a plain sub-folder. The two load functions hand a table of files to
 * loadSet, which asks setFilePath for each path and decodes what it finds. No listing is kept
 * between calls, so a lookup sees the disk as it is then.
 */
#include "settings/Catalogue.h"

#include <span>
#include <string>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include "skin/Bmp.h"
#include "skin/CompleteSkin.h"

namespace plimor {

namespace {

QString joined(const QString& folder, const QString& name) {
    return folder + QLatin1Char('/') + name;
}

bool isKind(const QFileInfo& info, EntryKind kind) {
    switch (kind) {
        case EntryKind::File:
            return info.isFile();
        case EntryKind::Folder:
            return info.isDir();
        case EntryKind::Any:
            break;
    }
    return info.exists();
}

// Every entry of a folder, hidden ones included, in the order the file system gives them.
QDirIterator entriesOf(const QString& folder) {
    // An empty folder text names the root: "" + "/" + name is "/name".
    const QString path = folder.isEmpty() ? QStringLiteral("/") : folder;
    return QDirIterator(path,
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A folder that counts as a set folder during a scan: a plain directory, not a link to
// one (nor a junction or a hidden folder where the system has such attributes).
bool isPlainFolder(const QFileInfo& info) {
    // isDir() follows links, so a link to a folder has to be ruled out separately.
    return info.isDir() && !info.isSymLink() && !info.isJunction() && !info.isHidden();
}

void loadSet(SkinImageSet& images, const QString& folder, const QString& setName,
             std::span<const SkinFile> files) {
    for (const SkinFile& file : files) {
        const QString path = setFilePath(
            folder, setName, QString::fromUtf8(file.name.data(), qsizetype(file.name.size())));
        if (path.isEmpty()) {
            continue;  // a missing file keeps the picture the image has
        }
        // Decoded into a local first: if loadBmpFile throws, this image still has its old picture.
        Raster picture = loadBmpFile(QFile::encodeName(path).toStdString());
        (images.*file.image).raster = std::move(picture);
    }
}

}  // namespace

QString lowerAsciiOnly(const QString& text) {
    QString lower = text;
    for (QChar& c : lower) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) {
            c = QChar(c.unicode() + ('a' - 'A'));
        }
    }
    return lower;
}

QString findCaseInsensitive(const QString& folder, const QString& name, EntryKind kind) {
    const QString exact = joined(folder, name);
    // Trying the exact name first lets "Blue" win over "blue" where both exist, whatever order the
    // folder lists them in, and spares the walk.
    if (isKind(QFileInfo(exact), kind)) {
        return exact;
    }
    if (name.isEmpty()) {
        return {};
    }
    QDirIterator it = entriesOf(folder);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        if (info.fileName().compare(name, Qt::CaseInsensitive) == 0 && isKind(info, kind)) {
            return joined(folder, info.fileName());
        }
    }
    return {};
}

QString setFilePath(const QString& folder, const QString& setName, const QString& fileName) {
    const QString setFolder = findCaseInsensitive(folder, setName, EntryKind::Folder);
    // This must stop here: an empty folder text means the root, so the next lookup would search
    // "/" for the file.
    if (setFolder.isEmpty()) {
        return {};
    }
    return findCaseInsensitive(setFolder, fileName, EntryKind::File);
}

QStringList scanSets(const QString& folder, const QString& marker) {
    QStringList sets;
    QDirIterator it = entriesOf(folder);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        const QString name = info.fileName();
        if (name.startsWith(QLatin1Char('.')) || !isPlainFolder(info)) {
            continue;
        }
        // The lookup uses the name as it is on disk; only the returned name is lower-cased, and
        // setFilePath can still find the folder from it.
        if (!findCaseInsensitive(joined(folder, name), marker, EntryKind::File).isEmpty()) {
            sets.append(lowerAsciiOnly(name));
        }
    }
    return sets;
}

int findEntryIgnoringCase(const QStringList& entries, const QString& name) {
    if (name.isEmpty()) {
        return -1;
    }
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].compare(name, Qt::CaseInsensitive) == 0) {
            return int(i);
        }
    }
    return -1;
}

void loadTemplateSet(SkinImageSet& images, const QString& folder, const QString& setName) {
    loadSet(images, folder, setName, kTemplateSetFiles);
}

void loadMaskSet(SkinImageSet& images, const QString& folder, const QString& setName) {
    loadSet(images, folder, setName, kMaskSetFiles);
    // Reached only if loadSet did not throw. A name with no file in the set gives an empty path.
    loadOptionalWindowMasks(images, [&](std::string_view name) {
        return QFile::encodeName(
                   setFilePath(folder, setName,
                               QString::fromUtf8(name.data(), qsizetype(name.size()))))
            .toStdString();
    });
}

}  // namespace plimor
