// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The main window: the event boundary, the start-up events and the steps that prepare the
// skin, as the window runs them.
#include "app/MainWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QThread>
#include <algorithm>
#include <exception>

#include "app/Dialogs.h"
#include "app/PlayerPage.h"
#include "app/SettingsPage.h"
#include "app/SheetsPage.h"
#include "app/SkinPage.h"
#include "app/UndoHistory.h"
#include "app/VisColorPage.h"
#include "document/steps/BuiltinSteps.h"
#include "image/Error.h"

QString applicationTitle() {
    // The display name is the application's name unless set, which Qt takes from the
    // program file's name.
    return QGuiApplication::applicationDisplayName();
}

QString errorBoxText(const QString& message) {
    return QString::fromStdString(plimor::errorBoxMessage(message.toStdString()));
}

TfrmMain::TfrmMain(Dialogs& dialogs, QWidget* parent) : QWidget(parent), dialogs_(dialogs) {
    // The activation's extraction, composition and masks on the built-in images were made
    // when the program was built.
    document_.takeStepsFrom(&plimor::builtinMadeSteps());
    buildWindow();
    wireWindow();
    buildUndo();
    buildSkinCommands();
    buildSaveSkin();
    setAcceptDrops(true);  // pictures, colour files and skins dropped anywhere on the window
    run([this] { FormCreate(this); });
}

TfrmMain::~TfrmMain() {
    // The pages go first, while the document and the environment they see still live.
    delete ui_.PageControl1;
}

QString TfrmMain::Environment::workingFolder() const {
    const QString folder = window_.ui_.TabSettings->workingFolder();
    if (!folder.isEmpty()) {
        return folder;
    }
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QFileInfo(pictures).isDir() ? pictures : QDir::homePath();
}

QString TfrmMain::Environment::setsFolder(SetList list) const {
    return window_.ui_.TabSettings->setsFolder(list);
}

// ---------------------------------------------------------------------------------------
// The event boundary

void TfrmMain::run(const std::function<void()>& handler) {
    // A handler inside another handler at the same event-loop level (a change event
    // caused by the outer handler's own assignment) lets its failure reach the outer
    // handler. A handler reached from the nested loop of a dialog or a drag is a
    // boundary of its own.
    const int level = QThread::currentThread()->loopLevel();
    if (!levels_.empty() && levels_.back() == level) {
        levels_.push_back(level);
        struct Pop {
            std::vector<int>& levels;
            ~Pop() { levels.pop_back(); }
        } pop{levels_};
        handler();  // may throw: the outer handler's boundary catches it
        return;
    }
    levels_.push_back(level);
    QString message;
    bool failed = false;
    try {
        handler();
    } catch (const std::exception& e) {
        failed = true;
        message = QString::fromStdString(e.what());
    } catch (...) {
        failed = true;
        message = QStringLiteral("Unknown error");
    }
    levels_.pop_back();
    try {
        refreshImages();
        if (failed) {
            dialogs_.showError(this, applicationTitle(), errorBoxText(message));
        }
    } catch (...) {
        // Nothing may cross the event loop; a failing error box has nothing left to show.
    }
}

void TfrmMain::refreshImages() {
    ui_.tabVisColor->refresh();
    ui_.TabWinamp->refresh();
    ui_.tabPlayer->refresh();
    ui_.tabSkin->refresh();
}

// ---------------------------------------------------------------------------------------
// Start-up and exit

bool TfrmMain::event(QEvent* event) {
    // Qt activates the window on every return to it; the activation sequence runs only
    // on the first.
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        const bool result = QWidget::event(event);
        run([this] { FormActivate(this); });
        afterActivation();
        undo_->markStart();  // the skin as activation leaves it is where undo stops, unchanged
        return result;
    }
    return QWidget::event(event);
}

void TfrmMain::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (shown_) {
        return;
    }
    shown_ = true;
    run([this] { FormShow(this); });
    // Centred once, on the screen the window opens on.
    if (const QScreen* screen = this->screen()) {
        const QRect area = screen->geometry();
        const QSize outer = frameGeometry().size();
        move(area.x() + std::max(0, (area.width() - outer.width()) / 2),
             area.y() + std::max(0, (area.height() - outer.height()) / 2));
    }
    // The window becomes the active window, with the keyboard focus on the page control.
    ui_.PageControl1->setFocus();
    activateWindow();
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    ui_.PageControl1->setGeometry(rect());
}

void TfrmMain::FormCreate(QObject*) {
    ui_.tabVisColor->selectFirstSlot();
}

void TfrmMain::FormShow(QObject*) {
    document_.keepGlyphOriginals();
}

void TfrmMain::FormActivate(QObject*) {
    document_.activate(steps(this));
}

void TfrmMain::btnExitClick(QObject*) {
    // Unsaved changes are saved or discarded first, or the program goes on.
    if (maySkinBeReplaced()) {
        QCoreApplication::exit(0);
    }
}

// ---------------------------------------------------------------------------------------
// The steps that prepare the skin

void TfrmMain::runStep(plimor::SkinStep step, QObject* Sender) {
    switch (step) {
        case plimor::SkinStep::RestoreSettings:
            ReadSettings(Sender);
            break;
        case plimor::SkinStep::ExtractRegions:
            CopyButtons();
            break;
        case plimor::SkinStep::Compose:
            btnMakeClick(Sender);
            break;
        case plimor::SkinStep::ApplyMasks:
            btnApplyMasksClick(Sender);
            break;
        case plimor::SkinStep::ResetColors:
            VisColorInit();
            break;
    }
}

plimor::SkinStepRunner TfrmMain::steps(QObject* Sender) {
    return [this, Sender](plimor::SkinStep step) { runStep(step, Sender); };
}

void TfrmMain::CopyButtons() {
    document_.runStep(plimor::SkinStep::ExtractRegions);
}

void TfrmMain::btnMakeClick(QObject*) {
    document_.runStep(plimor::SkinStep::Compose);
}

void TfrmMain::btnApplyMasksClick(QObject*) {
    if (QApplication::overrideCursor() != nullptr) {
        QApplication::changeOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    document_.runStep(plimor::SkinStep::ApplyMasks);
    // From now on every control shows the arrow, edit fields too.
    QApplication::changeOverrideCursor(Qt::ArrowCursor);
}

void TfrmMain::VisColorInit() {
    document_.runStep(plimor::SkinStep::ResetColors);
}
