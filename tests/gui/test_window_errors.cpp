// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The one error dispatcher at the event boundary and the error box it shows.
#include <QCursor>
#include <QPushButton>
#include <stdexcept>

#include "image/Error.h"
#include "tests/gui/WindowTest.h"

namespace {

using namespace plimor_test;

TEST(ErrorBoxText, AddsAFullStopOnlyAfterCharactersThatSortAfterIt) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Stream read error"), QStringLiteral("Stream read error.")},
        {QStringLiteral("Cannot open file /a/b.bmp"), QStringLiteral("Cannot open file /a/b.bmp.")},
        {QStringLiteral("Ends in a folder /"), QStringLiteral("Ends in a folder /.")},  // '/' > '.'
        {QStringLiteral("Digit 7"), QStringLiteral("Digit 7.")},
        {QStringLiteral("Already."), QStringLiteral("Already.")},
        {QStringLiteral("Invalid data type for 'X'"), QStringLiteral("Invalid data type for 'X'")},
        {QStringLiteral("Unknown picture file extension (.png)"),
         QStringLiteral("Unknown picture file extension (.png)")},
        {QStringLiteral("Dash -"), QStringLiteral("Dash -")},  // '-' < '.'
        {QStringLiteral("Shout!"), QStringLiteral("Shout!")},
        {QString(), QString()},
        {QStringLiteral("Umlaut \u00fc"), QStringLiteral("Umlaut \u00fc.")},
    };
    for (const auto& [message, shown] : cases) {
        EXPECT_EQ(errorBoxText(message), shown) << message.toStdString();
    }
}

TEST(ApplicationTitle, IsTheProgramFileNameWithoutExtension) {
    EXPECT_EQ(applicationTitle(), QStringLiteral("test_gui_window"));
}

TEST_F(WindowTest, AFailingHandlerStopsWhereItFailedAndTheProgramGoesOn) {
    TfrmMain& w = create();
    int step = 0;
    w.run([&] {
        step = 1;
        throw plimor::Error("Something broke");
    });
    EXPECT_EQ(step, 1);
    auto errors = dialogs.callsOf(ScriptedDialogs::Kind::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].title, applicationTitle());
    EXPECT_EQ(errors[0].message, QStringLiteral("Something broke."));

    // Any other exception is shown the same way.
    w.run([] { throw std::runtime_error("List index out of bounds (17)"); });
    EXPECT_EQ(dialogs.errors().back(), QStringLiteral("List index out of bounds (17)"));

    // A handler run inside another handler is no boundary: its failure ends the outer
    // handler too, and one box is shown.
    dialogs.calls.clear();
    step = 0;
    w.run([&] {
        step = 1;
        w.run([] { throw plimor::Error("inner"); });
        step = 2;
    });
    EXPECT_EQ(step, 1);
    EXPECT_EQ(dialogs.errors(), std::vector<QString>{QStringLiteral("inner.")});

    // The program goes on: the next event's handler runs normally.
    dialogs.calls.clear();
    w.run([&] { step = 3; });
    EXPECT_EQ(step, 3);
    EXPECT_TRUE(dialogs.errors().empty());
}

TEST_F(WindowTest, EachKeystrokeInAListIsAnEventOfItsOwn) {
    // "b" and "ba" name no set and regenerate; "bad" fails at its first file: one error
    // box, and the typing goes on afterwards.
    const QString templates = path(QStringLiteral("T"));
    writeBytes(templates + QStringLiteral("/bad/volume.bmp"), "not a bitmap, just some words");
    TfrmMain& w = create();
    settingsPage(w).EditTemplateDir->setText(templates);
    sheetsPage(w).cmbTemplates->setEditText(QString());
    QTest::keyClicks(sheetsPage(w).cmbTemplates->lineEdit(), QStringLiteral("bad"));
    EXPECT_EQ(dialogs.errors(), std::vector<QString>{QStringLiteral("Bitmap image is not valid.")});
    EXPECT_EQ(imagesOf(w).CButtons.raster.width(), 136);  // composed for "b" and "ba"
    QTest::keyClicks(sheetsPage(w).cmbTemplates->lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(sheetsPage(w).cmbTemplates->currentText(), QStringLiteral("badx"));
    EXPECT_EQ(dialogs.errors().size(), 1u);
}

TEST_F(WindowTest, TheMaskOverlayLeavesOneArrowCursor) {
    TfrmMain& w = start();
    for (int i = 0; i < 3; ++i) {
        w.btnApplyMasksClick(nullptr);
    }
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    // The override cursors do not pile up: one restore clears it.
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
