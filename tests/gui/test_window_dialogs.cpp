// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The desktop's dialogs behind the seam: filters, the open dialog taking the typed name of
// a file that does not exist, the save dialog neither asking before replacing a file nor
// adding an extension, folder results without a trailing separator.
#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

#include "tests/gui/WindowTest.h"

namespace {

using namespace plimor_test;

TEST(DialogSeam, FiltersAndFolderResults) {
    EXPECT_EQ(qtFileFilter(QStringLiteral("Bitmap|*.bmp")), QStringLiteral("Bitmap (*.bmp)"));
    EXPECT_EQ(qtFileFilter(QStringLiteral("viscolor|viscolor.txt")),
              QStringLiteral("viscolor (viscolor.txt)"));
    EXPECT_EQ(withoutTrailingSeparator(QStringLiteral("/home/user/skins/")),
              QStringLiteral("/home/user/skins"));
    EXPECT_EQ(withoutTrailingSeparator(QStringLiteral("/home/user/skins")),
              QStringLiteral("/home/user/skins"));
    EXPECT_EQ(withoutTrailingSeparator(QStringLiteral("/")), QStringLiteral("/"));
}

// Answers the next modal dialog that opens with `answer`; a dialog still open after a
// while is rejected, so that a dialog that asks more than expected fails the test
// instead of waiting for a person. The timers end with `context`.
void answerNextDialog(QObject* context, std::function<void(QWidget*)> answer) {
    QTimer::singleShot(50, context, [answer] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            answer(dialog);
        } else {
            ADD_FAILURE() << "no dialog open";
        }
    });
    QTimer::singleShot(3000, context, [] {
        while (QWidget* dialog = QApplication::activeModalWidget()) {
            ADD_FAILURE() << "a dialog was left open: " << dialog->metaObject()->className() << " "
                          << dialog->windowTitle().toStdString();
            if (auto* d = qobject_cast<QDialog*>(dialog)) {
                d->reject();
            } else {
                dialog->close();
            }
        }
    });
}

// Types a name into the file dialog's name field and presses Enter, as a person does.
void typeAndConfirm(QWidget* dialog, const QString& name) {
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(field, nullptr);
    field->setText(name);
    QTest::keyClick(field, Qt::Key_Return);
}

class QtDialogsTest : public WindowTest {
  protected:
    QtDialogs qt;
    QObject context;  // ends the answering timers with the test
};

TEST_F(QtDialogsTest, TheOpenDialogTakesTheTypedNameOfAFileThatDoesNotExist) {
    const QString name = path(QStringLiteral("not there.bmp"));
    const QString start = QDir(files.path()).absolutePath();
    answerNextDialog(&context, [&](QWidget* dialog) {
        auto* fileDialog = qobject_cast<QFileDialog*>(dialog);
        ASSERT_NE(fileDialog, nullptr);
        EXPECT_EQ(fileDialog->nameFilters(), QStringList{QStringLiteral("Bitmap (*.bmp)")});
        EXPECT_EQ(fileDialog->directory().absolutePath(), start);
        typeAndConfirm(dialog, name);
    });
    const std::optional<QString> chosen =
        qt.openFile(nullptr, QStringLiteral("Bitmap|*.bmp"), files.path(), QString());
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, name);
}

TEST_F(QtDialogsTest, TheSaveDialogNeitherAsksNorAddsAnExtension) {
    // An existing file is replaced without a question.
    const QString existing = path(QStringLiteral("titlebar.bmp"));
    writeBytes(existing, "old");
    answerNextDialog(&context, [&](QWidget* dialog) { typeAndConfirm(dialog, existing); });
    std::optional<QString> chosen =
        qt.saveFile(nullptr, QStringLiteral("Bitmaps|*.bmp"), files.path(), QString());
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, existing);

    // A name typed without an extension comes back without one.
    const QString bare = path(QStringLiteral("bare"));
    answerNextDialog(&context, [&](QWidget* dialog) { typeAndConfirm(dialog, bare); });
    chosen = qt.saveFile(nullptr, QStringLiteral("Bitmaps|*.bmp"), files.path(),
                         QStringLiteral("CButtons.bmp"));
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, bare);

    // The preset name stands in the dialog.
    answerNextDialog(&context, [&](QWidget* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(name->text(), QStringLiteral("CButtons.bmp"));
        qobject_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_FALSE(qt.saveFile(nullptr, QStringLiteral("Bitmaps|*.bmp"), files.path(),
                             QStringLiteral("CButtons.bmp"))
                     .has_value());
}

TEST_F(QtDialogsTest, TheErrorBoxHasAnErrorIconOneButtonAndTheTitle) {
    answerNextDialog(&context, [](QWidget* dialog) {
        auto* box = qobject_cast<QMessageBox*>(dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Plimor"));
        EXPECT_EQ(box->text(), QStringLiteral("Stream read error."));
        EXPECT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        box->accept();
    });
    qt.showError(nullptr, QStringLiteral("Plimor"), QStringLiteral("Stream read error."));
}

// A whole skin replaces a file only when the user says so, as Qt's dialogs ask; a name
// typed without an extension gets ".wsz" before that question.
TEST_F(QtDialogsTest, TheSkinSaveDialogAsksBeforeReplacingAFile) {
    writeBytes(path(QStringLiteral("skin.wsz")), "an earlier skin");
    for (const bool replace : {false, true}) {
        SCOPED_TRACE(replace);
        int asked = 0;
        answerNextDialog(&context, [&](QWidget* dialog) {
            answerNextDialog(&context, [&](QWidget* question) {
                auto* box = qobject_cast<QMessageBox*>(question);
                ASSERT_NE(box, nullptr);
                EXPECT_TRUE(box->text().contains(QStringLiteral("skin.wsz")));
                ++asked;
                box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            typeAndConfirm(dialog, path(QStringLiteral("skin")));  // until the question ends
            if (!replace) {
                ASSERT_TRUE(dialog->isVisible());  // the dialog stays for another name
                qobject_cast<QDialog*>(dialog)->reject();
            }
        });
        const std::optional<QString> chosen =
            qt.saveFileAskingToReplace(nullptr, QStringLiteral("Winamp skin|*.wsz"), files.path(),
                                       QString(), QStringLiteral("wsz"));
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(chosen, replace ? std::optional<QString>(path(QStringLiteral("skin.wsz")))
                                  : std::nullopt);
    }
}

TEST_F(QtDialogsTest, TheUnsavedChangesBoxOffersSaveDiscardAndCancel) {
    const std::pair<QMessageBox::StandardButton, Dialogs::UnsavedChanges> cases[] = {
        {QMessageBox::Save, Dialogs::UnsavedChanges::Save},
        {QMessageBox::Discard, Dialogs::UnsavedChanges::Discard},
        {QMessageBox::Cancel, Dialogs::UnsavedChanges::Cancel},
    };
    for (const auto& [button, answer] : cases) {
        answerNextDialog(&context, [button](QWidget* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Plimor"));
            EXPECT_EQ(box->standardButtons(),
                      QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
            EXPECT_EQ(box->defaultButton(), box->button(QMessageBox::Save));
            box->button(button)->click();
        });
        EXPECT_EQ(qt.askToSaveChanges(nullptr, QStringLiteral("Plimor"),
                                      QStringLiteral("The skin has changes that are not saved.")),
                  answer);
    }
}

// A filter that matches any letter case shows the name it matches, not its brackets.
TEST_F(QtDialogsTest, AnAnyCaseFilterShowsAReadableName) {
    const QString filter = QStringLiteral("viscolor|[Vv][Ii][Ss][Cc][Oo][Ll][Oo][Rr].[Tt][Xx][Tt]");
    EXPECT_TRUE(hasAnyCasePattern(filter));
    EXPECT_FALSE(hasAnyCasePattern(QStringLiteral("Bitmap|*.bmp")));
    answerNextDialog(&context, [](QWidget* dialog) {
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_NE(types, nullptr);
        EXPECT_EQ(types->currentText(), QStringLiteral("viscolor (viscolor.txt)"));
        qobject_cast<QDialog*>(dialog)->reject();
    });
    EXPECT_FALSE(qt.openFile(nullptr, filter, files.path(), QString()).has_value());
}

}  // namespace
