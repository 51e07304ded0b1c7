// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// "Save preview picture..." on the page "Skin": the three windows stacked and focused as a
// PNG, at 1x or 2x, through the save dialog.
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QPushButton>

#include "app/SkinPage.h"
#include "tests/gui/test_player_fixture.h"
#include "tests/gui/test_skin_fixture.h"

namespace {

using namespace plimor_test;
using Kind = ScriptedDialogs::Kind;

// The test never turns to the page "Skin": click() also works on a button whose page is not the
// current one.
const SkinPage::Controls& skinPage(const TfrmMain& w) {
    return ui(w).tabSkin->controls();
}

TEST_F(SkinWindowTest, SavePreviewPictureWritesTheStackedWindowsAsAPng) {
    TfrmMain& w = start();
    dialogs.openAnswers.push_back(skinArchive());
    QTest::keyClick(&w, Qt::Key_O, Qt::ControlModifier);
    ASSERT_TRUE(dialogs.errors().empty());
    const plimor::Raster main = patterned(275, 116, 1);

    // Cancel writes nothing.
    skinPage(w).btnSavePreview->click();
    // With no save answer queued the dialog counts as cancelled, but its filter and preset name
    // are recorded all the same.
    ASSERT_EQ(dialogs.callsOf(Kind::Save).size(), 1u);
    EXPECT_EQ(dialogs.callsOf(Kind::Save)[0].filter, QStringLiteral("PNG picture|*.png"));
    EXPECT_EQ(dialogs.callsOf(Kind::Save)[0].presetName, QStringLiteral("preview.png"));
    EXPECT_TRUE(QDir(files.path()).entryList({QStringLiteral("*.png")}).isEmpty());

    // One save: the entry picked in the scale list, the name typed, the file expected on disk and
    // the factor. "shot" gains ".png", while "big.PNG" stays as typed because its ending counts in
    // any case.
    struct Case {
        int scaleIndex;
        QString typed;
        QString written;
        int scale;
    };
    const Case cases[] = {
        {0, path(QStringLiteral("shot")), path(QStringLiteral("shot.png")), 1},
        {1, path(QStringLiteral("big.PNG")), path(QStringLiteral("big.PNG")), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        skinPage(w).cmbPreviewScale->setCurrentIndex(c.scaleIndex);
        dialogs.saveAnswers.push_back(c.typed);
        skinPage(w).btnSavePreview->click();
        EXPECT_TRUE(dialogs.errors().empty());
        QImage picture;
        // Naming the format makes the load fail if the file holds something other than a PNG.
        ASSERT_TRUE(picture.load(c.written, "PNG"));
        // The main window at the top left, the equaliser below it, the playlist below that.
        EXPECT_EQ(picture.size(), QSize(275 * c.scale, 464 * c.scale));
        // Points below the title bar's 14 rows, where the main bitmap itself shows.
        for (const QPoint p : {QPoint(3, 50), QPoint(270, 100), QPoint(1, 20)}) {
            // Walks the block that one skin pixel becomes. At 2x, k from 0 to 3 takes (3, 50) to
            // (6, 100), (7, 100), (6, 101) and (7, 101); all must be equal, so smoothed scaling
            // would fail.
            for (int k = 0; k < c.scale * c.scale; ++k) {
                EXPECT_EQ(
                    picture.pixel(p.x() * c.scale + k % c.scale, p.y() * c.scale + k / c.scale) &
                        0xFFFFFF,
                    rgbOf(main.pixel(p.x(), p.y())))
                    << p.x() << ", " << p.y();
            }
        }
        // The first pixel of pledit.bmp belongs to the focused title bar, so this checks both the
        // playlist's place and its focus.
        const int playlistTop = plimor::stackTop(plimor::StackWindow::Playlist, false);
        EXPECT_EQ(picture.pixel(0, playlistTop * c.scale) & 0xFFFFFF,
                  rgbOf(patterned(280, 186, 12).pixel(0, 0)));
    }
}

}  // namespace
