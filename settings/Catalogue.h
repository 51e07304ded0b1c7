#pragma once

#include <QString>
#include <QStringList>

#include "skin/ImageSet.h"
#include "skin/SkinFiles.h"

namespace plimor {

// Template and mask sets: one sub-folder per set inside the templates folder or the masks
// folder. Paths are joined plainly: folder + "/" + name, so an empty folder text means
// the root folder "/". Folder and file names are matched regardless of letter case, as
// the file systems the sets come from do.

// The markers of the two kinds of set: the first file of each kind (skin/SkinFiles.h).
inline constexpr char kTemplateMarker[] = "volume.bmp";
inline constexpr char kMaskMarker[] = "cbuttons.bmp";
static_assert(kTemplateSetMarker == kTemplateMarker && kMaskSetMarker == kMaskMarker);

// The sets that a folder holds for a marker, in the order the folder enumeration yields
// them (not sorted). An entry is listed when it is a real sub-folder (a directory, not a
// symbolic link), its name does not begin with ".", and it holds a FILE named by the
// marker, found regardless of letter case. Each entry is the folder name with only the
// letters A to Z lower-cased. A missing or unreadable folder gives an empty list.
QStringList scanSets(const QString& folder, const QString& marker);

// Lower-cases the letters A to Z only; every other character is left alone.
QString lowerAsciiOnly(const QString& text);

// What kind of entry a case-insensitive lookup accepts. Files and folders are taken as
// the file system resolves them (a symbolic link to a file counts as a file).
enum class EntryKind { Any, File, Folder };

// The entry of folder named name regardless of letter case: the exact name when an entry
// of the wanted kind has it, otherwise the first entry of that kind, in enumeration order,
// whose name equals name ignoring case. Returns folder + "/" + the entry's name as it is on
// disk, or empty text when there is none. An empty name gives folder + "/" (the folder
// itself) when that is a folder and folders are wanted.
QString findCaseInsensitive(const QString& folder, const QString& name,
                            EntryKind kind = EntryKind::Any);

// The path of a set's file: folder + "/" + setName + "/" + fileName with the set folder
// and the file found regardless of letter case ("TitleBar.bmp" finds "titlebar.bmp" or
// "TITLEBAR.BMP"). Empty text when no such FILE exists (a folder of that name does not
// count).
QString setFilePath(const QString& folder, const QString& setName, const QString& fileName);

// The index of the first entry whose whole text equals name ignoring letter case, or -1.
// An empty name matches nothing.
int findEntryIgnoringCase(const QStringList& entries, const QString& name);

// Loads the files of a set over the images they replace, in the fixed order of
// kTemplateSetFiles / kMaskSetFiles (skin/SkinFiles.h): each file that exists replaces
// its image's whole picture in the file's own size and depth; a missing file is skipped
// silently. A file that exists but cannot be read throws the codec's plimor::Error; the
// files after it are not loaded and the images loaded before it keep their new pictures.
// Nothing is regenerated here: the caller runs composeSheets and applyMasks. A mask set
// then loads its optional masks of the other windows (loadOptionalWindowMasks).
void loadTemplateSet(SkinImageSet& images, const QString& folder, const QString& setName);
void loadMaskSet(SkinImageSet& images, const QString& folder, const QString& setName);

}  // namespace plimor
