// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The skin report on the page "Skin": an opened skin's findings as it was read, made when it
// is opened, and "Check" on the skin as saving writes it, a skin made here included.
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include "app/SkinPage.h"
#include "app/UndoHistory.h"
#include "app/picture/PictureReader.h"
#include "check/SkinCheck.h"
#include "skin/SkinReader.h"
#include "tests/gui/test_skin_fixture.h"

namespace {

using namespace plimor_test;

const SkinPage::Controls& skinPage(const TfrmMain& w) {
    return ui(w).tabSkin->controls();
}

plimor::Raster decode(std::span<const std::uint8_t> bytes) {
    return plimor::decodePicture(bytes);
}

// The report's rows as findings.
std::vector<plimor::Finding> shownFindings(const TfrmMain& w) {
    const QTreeWidget* list = skinPage(w).lstReport;
    std::vector<plimor::Finding> findings;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = list->topLevelItem(i);
        plimor::Finding finding;
        const QString severity = row->text(0);
        finding.severity = severity == QStringLiteral("Error")     ? plimor::Severity::Error
                           : severity == QStringLiteral("Warning") ? plimor::Severity::Warning
                                                                   : plimor::Severity::Note;
        EXPECT_TRUE(severity == QStringLiteral("Error") || severity == QStringLiteral("Warning") ||
                    severity == QStringLiteral("Note"))
            << severity.toStdString();
        finding.file = row->text(1).toStdString();
        finding.message = row->text(2).toStdString();
        finding.advice = row->text(3).toStdString();
        EXPECT_EQ(row->toolTip(2).toStdString(), plimor::findingLine(finding));
        findings.push_back(finding);
    }
    return findings;
}

bool mentions(const std::vector<plimor::Finding>& findings, const std::string& file) {
    for (const plimor::Finding& finding : findings) {
        if (finding.file == file) {
            return true;
        }
    }
    return false;
}

TEST_F(SkinWindowTest, AnOpenedSkinIsReportedOnAsItWasRead) {
    TfrmMain& w = start();
    EXPECT_EQ(skinPage(w).lstReport->topLevelItemCount(), 0);
    dialogs.openAnswers.push_back(skinArchive());
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(dialogs.errors().empty());

    // The rows are checkSkin's findings on the archive, in its order.
    const std::vector<plimor::Finding> want =
        plimor::checkSkin(plimor::readSkinSource(local(skinArchive())), decode);
    ASSERT_FALSE(want.empty());
    EXPECT_EQ(shownFindings(w), want);
    EXPECT_TRUE(mentions(want, "eqmain.bmp"));  // which it lacks
    // A chosen finding shows in full below the list.
    skinPage(w).lstReport->setCurrentItem(skinPage(w).lstReport->topLevelItem(0));
    EXPECT_EQ(skinPage(w).lblFinding->text().toStdString(), plimor::findingLine(want[0]));
    EXPECT_TRUE(
        skinPage(w).lblReport->text().startsWith(QStringLiteral("Theirs.WSZ as it was opened: ")))
        << skinPage(w).lblReport->text().toStdString();

    // Taken back: no report; again: its report.
    w.UndoClick(&w);
    EXPECT_EQ(skinPage(w).lstReport->topLevelItemCount(), 0);
    w.RedoClick(&w);
    EXPECT_EQ(shownFindings(w), want);
}

TEST_F(SkinWindowTest, CheckReportsOnTheSkinAsSavingWritesIt) {
    TfrmMain& w = start();
    // A skin made here has no error and no warning.
    skinPage(w).btnCheck->click();
    EXPECT_TRUE(dialogs.errors().empty());
    EXPECT_TRUE(
        skinPage(w).lblReport->text().startsWith(QStringLiteral("The skin as saving writes it: ")));
    EXPECT_TRUE(skinPage(w).lblReport->text().contains(QStringLiteral("0 errors, 0 warnings")) ||
                skinPage(w).lblReport->text().contains(QStringLiteral("no findings")))
        << skinPage(w).lblReport->text().toStdString();
    for (const plimor::Finding& finding : shownFindings(w)) {
        EXPECT_EQ(finding.severity, plimor::Severity::Note) << plimor::findingLine(finding);
    }

    // Text colours too close to read: the check says so of text.bmp.
    visColorPage(w).Clr3->setColor(plimor::makeColor(90, 90, 90));
    visColorPage(w).Clr4->setColor(plimor::makeColor(100, 100, 100));
    skinPage(w).btnCheck->click();
    const std::vector<plimor::Finding> low = shownFindings(w);
    EXPECT_TRUE(mentions(low, "text.bmp"));
    EXPECT_TRUE(skinPage(w).lblReport->text().contains(QStringLiteral("warning")));

    // An opened skin: the files it lacked are written from the built-in skin, so the
    // check of what saving writes no longer misses eqmain.bmp. The colours changed above
    // are not saved: they are given up.
    dialogs.openAnswers.push_back(skinArchive());
    dialogs.unsavedAnswers.push_back(Dialogs::UnsavedChanges::Discard);
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(dialogs.callsOf(ScriptedDialogs::Kind::Unsaved).size(), 1u);
    EXPECT_TRUE(mentions(shownFindings(w), "eqmain.bmp"));
    skinPage(w).btnCheck->click();
    plimor::SkinSource written = plimor::readSkinSource(local(skinArchive()));
    written.files = documentOf(w).skinFiles().files;
    EXPECT_EQ(shownFindings(w), plimor::checkSkin(written, decode));
    for (const plimor::Finding& finding : shownFindings(w)) {
        EXPECT_NE(finding.file, "eqmain.bmp") << plimor::findingLine(finding);
    }
}

}  // namespace
