// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/SkinPage.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cstdint>
#include <optional>
#include <span>

#include "app/Dialogs.h"
#include "app/PreviewPicture.h"
#include "app/picture/PictureReader.h"
#include "check/SkinCheck.h"
#include "image/FileIO.h"
#include "image/Paths.h"
#include "skin/SkinArchive.h"

namespace {

// The program's picture reader for the sheets of a skin that are not BMP.
plimor::Raster decodeSheet(std::span<const std::uint8_t> bytes) {
    // The same reader serves opening a skin and checking it, so both judge a sheet by what this
    // program itself can decode.
    return plimor::decodePicture(bytes);
}

// What the report says before anything was checked.
constexpr const char* kNothingChecked =
    "Check tells what keeps players from showing the skin as meant.";

// The report's columns.
enum Column { kSeverityColumn, kFileColumn, kFindingColumn, kAdviceColumn };

// The length is passed along with the pointer, so the name need not end in a null character.
// Raising the first letter relies on a name of at least one character; an empty one would be
// indexed out of range.
QString severityText(plimor::Severity severity) {
    QString text = QString::fromLatin1(plimor::severityName(severity).data(),
                                       qsizetype(plimor::severityName(severity).size()));
    text[0] = text[0].toUpper();
    return text;
}

// A note leaves the switch and gets the information icon below, as would a value that no case
// names. There is no default label, so compilers that warn about unhandled enumerators can point
// here when a severity is added.
QStyle::StandardPixmap severityIcon(plimor::Severity severity) {
    switch (severity) {
        case plimor::Severity::Error:
            return QStyle::SP_MessageBoxCritical;
        case plimor::Severity::Warning:
            return QStyle::SP_MessageBoxWarning;
        case plimor::Severity::Note:
            break;
    }
    return QStyle::SP_MessageBoxInformation;
}

// "1 error", "2 warnings".
QString counted(qsizetype count, const char* one, const char* many) {
    // Only exactly 1 takes the singular: 0 gives "0 errors", 1 gives "1 error", 2 gives "2
    // errors".
    return QStringLiteral("%1 %2").arg(count).arg(QString::fromLatin1(count == 1 ? one : many));
}

}  // namespace

// Only the reference to the environment is kept, so the environment must outlive the page. The
// control pointers stay null until build() runs.
SkinPage::SkinPage(PageEnvironment& environment, QWidget* parent)
    : LazyPage(parent), env_(environment) {
    setObjectName(QStringLiteral("tabSkin"));
}

// Building comes first, so a caller outside the page never receives the null pointers the struct
// starts with.
const SkinPage::Controls& SkinPage::controls() {
    ensureBuilt();
    return ui_;
}

// The order matters: wire() connects controls that buildControls() creates, and refresh() writes
// into them. refresh() returns early while built() is false, so the base class has to count the
// page as built by the time it is called here.
void SkinPage::build() {
    buildControls();
    wire();
    refresh();  // what the page has missed while it was not built
}

void SkinPage::buildControls() {
    ui_.lblSkin = new QLabel(this);
    ui_.lblSkin->setObjectName(QStringLiteral("lblSkin"));
    ui_.lblSkin->setTextInteractionFlags(Qt::TextSelectableByMouse);
    ui_.lblSkin->setWordWrap(true);
    ui_.btnOpenSkin = new QPushButton(QStringLiteral("Open skin..."), this);
    ui_.btnOpenSkin->setObjectName(QStringLiteral("btnOpenSkin"));
    ui_.btnOpenSkin->setToolTip(QStringLiteral("Open a skin archive (.wsz) (Ctrl+O)"));
    ui_.btnOpenSkinFolder = new QPushButton(QStringLiteral("Open skin folder..."), this);
    ui_.btnOpenSkinFolder->setObjectName(QStringLiteral("btnOpenSkinFolder"));
    ui_.btnOpenSkinFolder->setToolTip(QStringLiteral("Open a skin kept as files in a folder"));
    ui_.btnSavePreview = new QPushButton(QStringLiteral("Save preview picture..."), this);
    ui_.btnSavePreview->setObjectName(QStringLiteral("btnSavePreview"));
    ui_.btnSavePreview->setToolTip(
        QStringLiteral("Save the three windows, stacked and focused, as a PNG picture"));
    ui_.cmbPreviewScale = new QComboBox(this);
    ui_.cmbPreviewScale->setObjectName(QStringLiteral("cmbPreviewScale"));
    // The item's data carries the factor as a number and btnSavePreviewClick() reads that, so the
    // visible label can be reworded without changing the scale.
    ui_.cmbPreviewScale->addItem(QStringLiteral("1x"), 1);
    ui_.cmbPreviewScale->addItem(QStringLiteral("2x"), 2);
    ui_.cmbPreviewScale->setAccessibleName(QStringLiteral("Preview picture scale"));
    ui_.btnSavePreview->setAutoDefault(false);
    ui_.btnCheck = new QPushButton(QStringLiteral("Check"), this);
    ui_.btnCheck->setObjectName(QStringLiteral("btnCheck"));
    ui_.btnCheck->setToolTip(QStringLiteral("Check the skin as saving writes it"));
    // In a dialog, push buttons are auto-default unless told otherwise, and Enter could then press
    // one of them; opening a skin or running a check should take a deliberate click.
    for (QPushButton* button : {ui_.btnOpenSkin, ui_.btnOpenSkinFolder, ui_.btnCheck}) {
        button->setAutoDefault(false);
    }
    ui_.lblReport = new QLabel(this);
    ui_.lblReport->setObjectName(QStringLiteral("lblReport"));
    ui_.lblReport->setWordWrap(true);
    ui_.lblReport->setText(QString::fromLatin1(kNothingChecked));
    ui_.lstReport = new QTreeWidget(this);
    ui_.lstReport->setObjectName(QStringLiteral("lstReport"));
    // The labels stand in the order of the column enum, which showReport() uses to fill the cells;
    // a column added or moved must change in both places.
    ui_.lstReport->setHeaderLabels({QStringLiteral("Severity"), QStringLiteral("File"),
                                    QStringLiteral("Finding"), QStringLiteral("What to do")});
    ui_.lstReport->setRootIsDecorated(false);
    // With this set the view measures one row and applies its height to all, which keeps long
    // reports quick to lay out.
    ui_.lstReport->setUniformRowHeights(true);
    ui_.lstReport->setSelectionMode(QAbstractItemView::SingleSelection);
    ui_.lstReport->setAccessibleName(QStringLiteral("Skin report"));
    // The two text columns share the spare width equally, so the last one must not claim it alone.
    // Severity and file are fitted to their contents in showReport(), once there are rows to
    // measure.
    ui_.lstReport->header()->setStretchLastSection(false);
    ui_.lstReport->header()->setSectionResizeMode(kFindingColumn, QHeaderView::Stretch);
    ui_.lstReport->header()->setSectionResizeMode(kAdviceColumn, QHeaderView::Stretch);
    ui_.lblFinding = new QLabel(this);
    ui_.lblFinding->setObjectName(QStringLiteral("lblFinding"));
    ui_.lblFinding->setWordWrap(true);
    ui_.lblFinding->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Two lines' room, so that choosing a finding does not move the list.
    ui_.lblFinding->setMinimumHeight(2 * ui_.lblFinding->fontMetrics().lineSpacing());
    ui_.lblFinding->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* commands = new QHBoxLayout;
    commands->addWidget(ui_.btnOpenSkin);
    commands->addWidget(ui_.btnOpenSkinFolder);
    commands->addStretch(1);
    commands->addWidget(ui_.btnSavePreview);
    commands->addWidget(ui_.cmbPreviewScale);
    auto* check = new QHBoxLayout;
    check->addWidget(ui_.btnCheck, 0, Qt::AlignTop);
    check->addWidget(ui_.lblReport, 1);
    // Constructed with the page as parent, this layout becomes the page's own; addLayout() below
    // hands it the two rows, so none of them needs deleting. Only the report list has a stretch
    // factor, so extra height goes to it.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(ui_.lblSkin);
    layout->addLayout(commands);
    layout->addSpacing(6);
    layout->addLayout(check);
    layout->addWidget(ui_.lstReport, 1);
    layout->addWidget(ui_.lblFinding);
    // Room below for the window's "Exit" button, which lies over every page.
    layout->setContentsMargins(8, 8, 8, 36);
}

// Each button's handler runs inside env_.run(). The two that open a skin are also wrapped in
// recordChange(), because they replace the document's skin; saving a preview and checking only
// read it and make no undo step.
void SkinPage::wire() {
    connect(ui_.btnOpenSkin, &QPushButton::clicked, this, [this] {
        env_.run([this] {
            env_.recordChange(tr("Open skin"), [this] { btnOpenSkinClick(ui_.btnOpenSkin); });
        });
    });
    connect(ui_.btnOpenSkinFolder, &QPushButton::clicked, this, [this] {
        env_.run([this] {
            env_.recordChange(tr("Open skin"),
                              [this] { btnOpenSkinFolderClick(ui_.btnOpenSkinFolder); });
        });
    });
    // The chosen finding in full below the list, where the columns cut it short.
    connect(ui_.lstReport, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) {
                // The text comes from the row's tooltip, where showReport() has put the whole
                // finding. With no current row the pointer is null and the label is emptied.
                ui_.lblFinding->setText(current != nullptr ? current->toolTip(kFindingColumn)
                                                           : QString());
            });
    connect(ui_.btnSavePreview, &QPushButton::clicked, this,
            [this] { env_.run([this] { btnSavePreviewClick(ui_.btnSavePreview); }); });
    connect(ui_.btnCheck, &QPushButton::clicked, this,
            [this] { env_.run([this] { btnCheckClick(ui_.btnCheck); }); });
}

// The folder test comes first, so a folder counts whatever its name. Anything else is judged by
// its extension alone, without being opened: a path that does not exist can still pass, and
// reading it is left to openSkin().
bool SkinPage::isSkinPath(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir()) {
        return true;
    }
    const std::string name = QFile::encodeName(info.fileName()).toStdString();
    return plimor::sameIgnoringCase(plimor::extensionOf(name),
                                    std::string_view(plimor::kSkinArchiveExtension).substr(1));
}

// The sender is ignored, so the handler can be called without a click. An empty optional means the
// dialog was cancelled, and nothing has been touched by then.
void SkinPage::btnOpenSkinClick(QObject*) {
    const std::optional<QString> name = env_.dialogs().openFile(
        this, QString::fromLatin1(dlgOpenSkinFilter), env_.workingFolder(), QString());
    if (!name) {
        return;
    }
    openSkin(*name);
}

void SkinPage::btnOpenSkinFolderClick(QObject*) {
    const std::optional<QString> folder = env_.dialogs().chooseFolder(
        this, QString::fromLatin1(BrowseDirectoryDlg1Caption), env_.workingFolder());
    if (!folder) {
        return;
    }
    openSkin(*folder);
}

void SkinPage::openSkin(const QString& path) {
    // Unsaved work is asked about first; the opened skin is the skin as saved.
    if (!env_.maySkinBeReplaced()) {
        return;
    }
    // The window is told only after the document has taken the skin. If opening throws,
    // skinLoaded() is skipped and the error passes on to the caller.
    env_.document().openSkin(localPath(path), decodeSheet);
    env_.skinLoaded();
}

void SkinPage::btnSavePreviewClick(QObject*) {
    std::optional<QString> name =
        env_.dialogs().saveFile(this, QString::fromLatin1(dlgSavePreviewFilter),
                                env_.workingFolder(), QStringLiteral("preview.png"));
    if (!name) {
        return;
    }
    // Any suffix the user typed is kept: "preview" becomes "preview.png", while "my.skin" stays as
    // it is because "skin" counts as its suffix. The content is PNG either way.
    if (QFileInfo(*name).suffix().isEmpty()) {
        *name += QStringLiteral(".png");
    }
    // Going through controls() builds the page if needed, so the scale can be read even when the
    // page was never shown.
    const int scale = controls().cmbPreviewScale->currentData().toInt();
    // The picture is finished in memory before the write function is entered, so a failure while
    // drawing it leaves an existing file alone.
    plimor::writeFileAtomic(localPath(*name), skinPreviewPng(env_.document(), scale));
}

void SkinPage::btnCheckClick(QObject*) {
    const plimor::SkinDocument& document = env_.document();
    plimor::SkinSource skin;
    // A skin made here has no opened source, and the path, archive and folder fields then keep
    // their defaults. The files come from the document in both cases, so the report covers edits
    // made since opening.
    if (const plimor::OpenedSkin* opened = document.openedSkin()) {
        skin.path = opened->source.path;
        skin.archive = opened->source.archive;
        skin.folder = opened->source.folder;
    }
    skin.files = document.skinFiles().files;
    // reported_ is left alone here, so a later refresh() with the same opened skin does not
    // replace this report.
    showReport(QStringLiteral("The skin as saving writes it"),
               plimor::checkSkin(skin, decodeSheet));
}

void SkinPage::showReport(const QString& checked, const std::vector<plimor::Finding>& findings) {
    ensureBuilt();
    ui_.lstReport->clear();
    // The severity's numeric value is the index, here and in the summary below, so the enumerators
    // must lie within 0 to 2. A further severity needs a longer array and its own part in the
    // summary.
    qsizetype counts[3] = {0, 0, 0};
    QList<QTreeWidgetItem*> rows;
    for (const plimor::Finding& finding : findings) {
        ++counts[int(finding.severity)];
        auto* row = new QTreeWidgetItem;
        row->setIcon(kSeverityColumn, style()->standardIcon(severityIcon(finding.severity)));
        row->setText(kSeverityColumn, severityText(finding.severity));
        row->setText(kFileColumn, QString::fromStdString(finding.file));
        row->setText(kFindingColumn, QString::fromStdString(finding.message));
        row->setText(kAdviceColumn, QString::fromStdString(finding.advice));
        // The whole finding as one line where the columns cut it.
        const QString line = QString::fromStdString(plimor::findingLine(finding));
        // This walks the enum from first to last column, so those two must stay its ends for every
        // cell to get the tooltip.
        for (int column = kSeverityColumn; column <= kAdviceColumn; ++column) {
            row->setToolTip(column, line);
        }
        rows.append(row);
    }
    // The rows were created without a parent; the tree takes ownership here, and clear() deletes
    // them before the next report.
    ui_.lstReport->addTopLevelItems(rows);
    for (int column : {kSeverityColumn, kFileColumn}) {
        ui_.lstReport->resizeColumnToContents(column);
    }
    using plimor::Severity;
    // Once there is a finding, all three counts are spelled out, zeros included: one error and two
    // notes give "1 error, 0 warnings, 2 notes".
    const QString summary =
        findings.empty()
            ? QStringLiteral("no findings")
            : QStringList{counted(counts[int(Severity::Error)], "error", "errors"),
                          counted(counts[int(Severity::Warning)], "warning", "warnings"),
                          counted(counts[int(Severity::Note)], "note", "notes")}
                  .join(QStringLiteral(", "));
    // Both texts go in through one arg() call, which substitutes in a single pass. A file name
    // containing "%2" therefore stays as it is, where chained calls would replace it.
    ui_.lblReport->setText(QStringLiteral("%1: %2.").arg(checked, summary));
}

void SkinPage::refresh() {
    // A page not built yet shows the document when it is built.
    if (!built()) {
        return;
    }
    // Null means that the skin did not come from an archive or folder. The origin label is
    // rewritten on every refresh, unlike the report further down.
    const plimor::OpenedSkin* opened = env_.document().openedSkin();
    if (opened == nullptr) {
        ui_.lblSkin->setText(QStringLiteral("A skin made here from a picture."));
    } else {
        ui_.lblSkin->setText(QStringLiteral("%1 opened from %2.")
                                 .arg(opened->source.archive ? QStringLiteral("A skin archive")
                                                             : QStringLiteral("A skin folder"),
                                      QDir::toNativeSeparators(qtPath(opened->source.path))));
    }
    // An opened skin is reported on as it was read, once, when it becomes the document's
    // (opened, or back through undo or redo).
    if (opened == reported_) {
        return;
    }
    // Skins are compared by address, not by content. The pointer is stored before the check runs,
    // so a check that throws is not repeated on every later refresh.
    reported_ = opened;
    // Reached when an opened skin gives way to one made here, for instance by undoing the opening;
    // the old skin's findings must not stay in the list. On a fresh page both pointers are null,
    // so the early return above has already kept the initial text.
    if (opened == nullptr) {
        ui_.lstReport->clear();
        ui_.lblReport->setText(QString::fromLatin1(kNothingChecked));
        return;
    }
    // This check takes the source and the sheets held with the opened skin, so later edits do not
    // enter it; btnCheckClick() passes the document's current files and the reader instead.
    showReport(QStringLiteral("%1 as it was opened")
                   .arg(QFileInfo(qtPath(opened->source.path)).fileName()),
               plimor::checkSkin(opened->source, opened->sheets));
}
