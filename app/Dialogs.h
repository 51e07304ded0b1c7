// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "image/Color.h"
#include "image/Fit.h"

class QWidget;

// A progress indication of long work (BackgroundWork), shown while the work runs and
// closed when this is destroyed.
class WorkProgress {
  public:
    virtual ~WorkProgress() = default;
    // How much of the work is done, from 0 to 1.
    virtual void setDone(double done) = 0;
};

// Every dialog the main window shows goes through this one interface, so that tests can
// answer them without a person. Filters are given as "Description|pattern" (one entry).
// A result without a value means the user cancelled.
class Dialogs {
  public:
    virtual ~Dialogs() = default;

    // A file-open dialog that also accepts the typed name of a file that does not exist.
    // An empty start folder leaves the starting place to the dialog.
    virtual std::optional<QString> openFile(QWidget* parent, const QString& filter,
                                            const QString& startFolder,
                                            const QString& presetName) = 0;

    // A file-save dialog that neither asks before replacing a file nor adds an
    // extension: the name comes back exactly as the user left it.
    virtual std::optional<QString> saveFile(QWidget* parent, const QString& filter,
                                            const QString& startFolder,
                                            const QString& presetName) = 0;

    // A file-save dialog as Qt's asks: before replacing an existing file it asks whether
    // to, and a name typed without an extension gets `defaultSuffix` (before that
    // question). Used for whole skins, which replace a file the user may still want.
    virtual std::optional<QString> saveFileAskingToReplace(QWidget* parent, const QString& filter,
                                                           const QString& startFolder,
                                                           const QString& presetName,
                                                           const QString& defaultSuffix) = 0;

    // A folder-browse dialog with the given caption and initial selection. The result has
    // no trailing separator, except for the root folder.
    virtual std::optional<QString> chooseFolder(QWidget* parent, const QString& caption,
                                                const QString& initialFolder) = 0;

    // The colour dialog, opened on the given colour, titled with what the colour is for (the
    // slot's caption; the dialog's own title when empty).
    virtual std::optional<plimor::Color> chooseColor(QWidget* parent, plimor::Color initialColor,
                                                     const QString& title) = 0;

    // The error box: an error icon, one OK button, the title and the message as given.
    virtual void showError(QWidget* parent, const QString& title, const QString& message) = 0;

    // What to do with unsaved changes before they would be lost: save them first, discard
    // them, or cancel what would lose them.
    enum class UnsavedChanges { Save, Discard, Cancel };
    virtual UnsavedChanges askToSaveChanges(QWidget* parent, const QString& title,
                                            const QString& message) = 0;

    // "Fit picture": how a picture of another size than 275 x 116 becomes the main
    // picture (FitDialog). It opens on "Crop to fill" with the largest centred frame.
    virtual std::optional<plimor::FitChoice> fitPicture(QWidget* parent,
                                                        const plimor::PixelView& picture) = 0;

    // The progress of long work, with a Cancel button, that leaves the window usable
    // while it shows (no modal loop). `cancel` runs on the window's thread when the user
    // presses Cancel. It may show itself only once the work takes a noticeable time.
    virtual std::unique_ptr<WorkProgress> showProgress(QWidget* parent, const QString& label,
                                                       std::function<void()> cancel) = 0;
};

// The caption of the window's folder-browse dialog (BrowseDirectoryDlg1), which every page
// that asks for a folder opens.
inline constexpr const char* BrowseDirectoryDlg1Caption = "Select Folder";

// The dialogs of the desktop: QFileDialog, QColorDialog and QMessageBox.
class QtDialogs final : public Dialogs {
  public:
    std::optional<QString> openFile(QWidget* parent, const QString& filter,
                                    const QString& startFolder, const QString& presetName) override;
    std::optional<QString> saveFile(QWidget* parent, const QString& filter,
                                    const QString& startFolder, const QString& presetName) override;
    std::optional<QString> saveFileAskingToReplace(QWidget* parent, const QString& filter,
                                                   const QString& startFolder,
                                                   const QString& presetName,
                                                   const QString& defaultSuffix) override;
    std::optional<QString> chooseFolder(QWidget* parent, const QString& caption,
                                        const QString& initialFolder) override;
    std::optional<plimor::Color> chooseColor(QWidget* parent, plimor::Color initialColor,
                                             const QString& title) override;
    void showError(QWidget* parent, const QString& title, const QString& message) override;
    UnsavedChanges askToSaveChanges(QWidget* parent, const QString& title,
                                    const QString& message) override;
    std::optional<plimor::FitChoice> fitPicture(QWidget* parent,
                                                const plimor::PixelView& picture) override;
    std::unique_ptr<WorkProgress> showProgress(QWidget* parent, const QString& label,
                                               std::function<void()> cancel) override;
};

// "Bitmap|*.bmp" -> "Bitmap (*.bmp)": a filter as the Qt file dialogs take it. Several
// entries alternate descriptions and patterns ("Pictures|*.png *.bmp|Bitmap|*.bmp"). A
// pattern that matches any letter case ("[Vv][Ii]...") is shown as the name it matches
// ("viscolor|[Vv][Ii][Ss]...[Tt]" -> "viscolor (viscolor.txt) ([Vv][Ii]...)", which the dialog
// shows without its last part when its details are hidden).
QString qtFileFilter(const QString& filter);
// Whether a filter holds a pattern that matches any letter case.
bool hasAnyCasePattern(const QString& filter);

// A path as the core and the file system take it (the text in the file system's own
// encoding), and such a path as text.
std::string localPath(const QString& path);
QString qtPath(const std::string& path);

// A folder path without a trailing separator, except for the root folder (the core's
// rule, plimor::withoutTrailingSeparators).
QString withoutTrailingSeparator(const QString& folder);
