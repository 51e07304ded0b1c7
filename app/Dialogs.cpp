// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/Dialogs.h"

#include <QColorDialog>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <utility>

#include "app/FitDialog.h"

#include "image/Paths.h"

namespace {

// "[Vv][Ii]scolor.txt" -> "viscolor.txt": the name an any-case pattern matches, in small
// letters.
QString readablePattern(const QString& pattern) {
    // Each bracket holding exactly two characters is replaced by the second one, so "[Vv]" gives
    // "v"; the result is in small letters only because the filters write the capital first. A
    // bracket with one character or three stays as it is.
    static const QRegularExpression pair(QStringLiteral("\\[(.)(.)\\]"));
    QString readable = pattern;
    readable.replace(pair, QStringLiteral("\\2"));
    return readable;
}

}  // namespace

// The bracket is looked for anywhere in the text given, so it matters what is passed: qtFileFilter
// passes one pattern, runFileDialog the whole filter with its descriptions.
bool hasAnyCasePattern(const QString& filter) {
    return filter.contains(QLatin1Char('['));
}

QString qtFileFilter(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    // Text without a "|" has no pattern to pair with a description and goes back unchanged.
    if (parts.size() < 2) {
        return filter;
    }
    QStringList entries;
    // Parts are taken two at a time, and a last description without a pattern is dropped:
    // "A|*.a|B" has three parts and yields only "A (*.a)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString description = parts[i];
        if (hasAnyCasePattern(parts[i + 1])) {
            description += QStringLiteral(" (") + readablePattern(parts[i + 1]) + QLatin1Char(')');
        }
        entries << description + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

std::string localPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

QString qtPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString withoutTrailingSeparator(const QString& folder) {
    return qtPath(plimor::withoutTrailingSeparators(localPath(folder)));
}

namespace {

// The one place where the open and save dialogs are set up. Cancelling and accepting with no file
// selected both come back as no value, so callers have a single case to handle.
std::optional<QString> runFileDialog(QWidget* parent, QFileDialog::AcceptMode mode,
                                     const QString& filter, const QString& startFolder,
                                     const QString& presetName, bool askToReplace = false,
                                     const QString& defaultSuffix = QString()) {
    QFileDialog dialog(parent, QString(), startFolder, qtFileFilter(filter));
    dialog.setAcceptMode(mode);
    // A typed name of a file that does not exist is taken as it is; saving neither asks
    // before replacing a file nor adds an extension, unless asked to.
    dialog.setFileMode(QFileDialog::AnyFile);
    // The option is a negative one, hence the inversion: it is set, and Qt's question suppressed,
    // unless the caller wants the question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !askToReplace);
    // An empty suffix, the default argument, makes the dialog add none.
    dialog.setDefaultSuffix(defaultSuffix);
    // An any-case pattern is shown by the name it matches, not as a row of brackets.
    dialog.setOption(QFileDialog::HideNameFilterDetails, hasAnyCasePattern(filter));
    if (!presetName.isEmpty()) {
        dialog.selectFile(presetName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace

std::optional<QString> QtDialogs::openFile(QWidget* parent, const QString& filter,
                                           const QString& startFolder, const QString& presetName) {
    return runFileDialog(parent, QFileDialog::AcceptOpen, filter, startFolder, presetName);
}

std::optional<QString> QtDialogs::saveFile(QWidget* parent, const QString& filter,
                                           const QString& startFolder, const QString& presetName) {
    return runFileDialog(parent, QFileDialog::AcceptSave, filter, startFolder, presetName);
}

std::optional<QString> QtDialogs::saveFileAskingToReplace(QWidget* parent, const QString& filter,
                                                          const QString& startFolder,
                                                          const QString& presetName,
                                                          const QString& defaultSuffix) {
    return runFileDialog(parent, QFileDialog::AcceptSave, filter, startFolder, presetName, true,
                         defaultSuffix);
}

std::optional<QString> QtDialogs::chooseFolder(QWidget* parent, const QString& caption,
                                               const QString& initialFolder) {
    const QString folder = QFileDialog::getExistingDirectory(parent, caption, initialFolder,
                                                             QFileDialog::ShowDirsOnly);
    // Qt reports a cancelled folder dialog as an empty string, which becomes the missing value
    // that this interface uses for cancelling.
    if (folder.isEmpty()) {
        return std::nullopt;
    }
    return withoutTrailingSeparator(folder);
}

std::optional<plimor::Color> QtDialogs::chooseColor(QWidget* parent, plimor::Color initialColor,
                                                    const QString& title) {
    const QColor initial(plimor::redOf(initialColor), plimor::greenOf(initialColor),
                         plimor::blueOf(initialColor));
    const QColor chosen = QColorDialog::getColor(initial, parent, title);
    // A cancelled colour dialog returns an invalid QColor. The test must be on validity, since
    // black is a valid choice.
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return plimor::makeColor(chosen.red(), chosen.green(), chosen.blue());
}

void QtDialogs::showError(QWidget* parent, const QString& title, const QString& message) {
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, parent);
    box.exec();
}

Dialogs::UnsavedChanges QtDialogs::askToSaveChanges(QWidget* parent, const QString& title,
                                                    const QString& message) {
    QMessageBox box(QMessageBox::Warning, title, message,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Save);
    box.exec();
    // The clicked button is translated back to its standard value. With no clicked button this
    // gives NoButton, which falls to the default case, so changes are discarded only on an
    // explicit Discard.
    switch (box.standardButton(box.clickedButton())) {
        case QMessageBox::Save:
            return UnsavedChanges::Save;
        case QMessageBox::Discard:
            return UnsavedChanges::Discard;
        default:
            return UnsavedChanges::Cancel;  // Cancel, Escape, or the box closed
    }
}

std::optional<plimor::FitChoice> QtDialogs::fitPicture(QWidget* parent,
                                                       const plimor::PixelView& picture) {
    FitDialog dialog(picture, parent);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.choice();
}

namespace {

// The progress of long work: a dialog of its own beside the window, not modal, which
// shows itself once the work has taken 400 ms.
class ProgressDialog final : public WorkProgress {
  public:
    ProgressDialog(QWidget* parent, const QString& label, std::function<void()> cancel)
        : dialog_(new QProgressDialog(label, QObject::tr("Cancel"), 0, kSteps, parent)) {
        // A modal QProgressDialog processes events inside setValue(); a non-modal one leaves that
        // to the event loop that is already running and keeps the parent window open to input.
        dialog_->setWindowModality(Qt::NonModal);
        dialog_->setWindowTitle(parent != nullptr ? parent->window()->windowTitle() : label);
        // Reaching the last step would otherwise reset and hide the dialog while the work may
        // still be finishing. With both settings off, it stays until this object is destroyed or
        // the user cancels.
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->setMinimumDuration(400);
        dialog_->setValue(0);
        // The dialog is also the context of the connection, so the callback cannot run after the
        // dialog is deleted. The lambda owns the callback, which therefore outlives the
        // constructor's argument.
        QObject::connect(dialog_.data(), &QProgressDialog::canceled, dialog_.data(),
                         [cancel = std::move(cancel)] { cancel(); });
    }
    // If the parent was destroyed first, it has deleted the dialog and the QPointer is null;
    // deleting null does nothing, so there is no second deletion.
    ~ProgressDialog() override { delete dialog_.data(); }
    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;

    void setDone(double done) override {
        if (dialog_ && !dialog_->wasCanceled()) {
            // The fraction is cut down, not rounded: 0.4567 becomes step 456, and step 1000 is
            // reached only when the work reports 1.
            dialog_->setValue(int(done * kSteps));
        }
    }

  private:
    static constexpr int kSteps = 1000;
    // The parent widget owns the dialog as well, so this pointer has to notice when the dialog
    // goes away first.
    QPointer<QProgressDialog> dialog_;
};

}  // namespace

std::unique_ptr<WorkProgress> QtDialogs::showProgress(QWidget* parent, const QString& label,
                                                      std::function<void()> cancel) {
    return std::make_unique<ProgressDialog>(parent, label, std::move(cancel));
}
