// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The layout: every control at its place in its parent, the five pages with three tabs,
// the page control filling the window, "Exit" on every page, the masks' key colour shown
// transparent.
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QTabBar>
#include <QTabWidget>

#include "app/PlayerPage.h"
#include "app/SkinPage.h"
#include "tests/gui/WindowTest.h"

namespace {

using namespace plimor_test;

// One row of expected layout. All four numbers are relative to the direct parent, so a nested
// control needs its parent's row added: imgMain at 10, 17 inside boxMain at 11, 38 stands at 21,
// 55 on TabMain.
struct Place {
    const char* name;
    const char* parent;  // the object name of the parent widget
    int left, top, width, height;
};

// Controls whose size is fixed by the layout (labels take the size of their text and are
// checked apart).
constexpr Place kPlaces[] = {
    {"PageControl1", "frmMain", 0, 0, 536, 423},
    {"btnExit", "frmMain", 442, 385, 75, 25},
    {"ColorBox1", "frmMain", 488, 162, 25, 25},
    {"ColorBox2", "frmMain", 488, 146, 25, 25},
    // VisColor
    {"TrbVisualisation", "tabVisColor", 168, 254, 30, 65},
    {"clrCurrent", "tabVisColor", 200, 17, 25, 25},
    {"clr1", "tabVisColor", 200, 44, 25, 25},
    {"clr2", "tabVisColor", 200, 71, 25, 25},
    {"Clr3", "tabVisColor", 200, 98, 25, 25},
    {"Clr4", "tabVisColor", 200, 125, 25, 25},
    {"clr5", "tabVisColor", 200, 152, 25, 25},
    {"clr6", "tabVisColor", 200, 179, 25, 25},
    {"Clr7", "tabVisColor", 200, 206, 25, 25},
    {"Clr8", "tabVisColor", 200, 233, 25, 25},
    {"clr9", "tabVisColor", 200, 260, 25, 25},
    {"clr10", "tabVisColor", 200, 287, 25, 25},
    {"imgVisColorMain", "tabVisColor", 242, 17, 275, 118},
    {"imgVisColorExample", "tabVisColor", 242, 140, 275, 118},
    {"imgText", "tabVisColor", 240, 272, 155, 18},
    {"imgNumbers", "tabVisColor", 240, 296, 99, 13},
    {"imgPlay", "tabVisColor", 240, 318, 42, 9},
    {"btnLoad", "tabVisColor", 19, 361, 75, 25},
    {"btnLoadViscolor", "tabVisColor", 104, 361, 75, 25},
    {"btnSaveVisual", "tabVisColor", 353, 361, 75, 25},
    // Main image
    {"boxMain", "TabMain", 11, 38, 295, 145},
    {"boxButtons", "TabMain", 11, 193, 295, 145},
    {"imgMain", "boxMain", 10, 17, 275, 118},
    {"imgTitle", "boxButtons", 11, 20, 275, 15},
    {"imgMenu", "boxButtons", 20, 42, 8, 43},
    {"imgMono", "boxButtons", 221, 61, 29, 12},
    {"imgSter", "boxButtons", 249, 61, 29, 12},
    {"imgVolume", "boxButtons", 117, 77, 68, 15},
    {"imgEQ", "boxButtons", 229, 78, 46, 12},
    {"imgPosbar", "boxButtons", 15, 94, 250, 10},
    {"imgButtons", "boxButtons", 26, 108, 114, 18},
    {"imgEject", "boxButtons", 146, 109, 22, 16},
    {"imgShuffle", "boxButtons", 174, 109, 47, 15},
    {"imgReplay", "boxButtons", 220, 109, 28, 15},
    // Winamp bitmaps
    {"GroupBox2", "TabWinamp", 11, 8, 177, 49},
    {"cmbTemplates", "GroupBox2", 11, 16, 154, 21},
    {"GroupBox1", "TabWinamp", 195, 8, 177, 49},
    {"cmbMasks", "GroupBox1", 11, 16, 154, 21},
    {"boxTitleBMP", "TabWinamp", 9, 63, 364, 114},
    {"titlebar", "boxTitleBMP", 9, 17, 344, 87},
    {"boxPosbarBMP", "TabWinamp", 9, 179, 364, 38},
    {"Posbar", "boxPosbarBMP", 8, 17, 307, 10},
    {"boxShufRepBMP", "TabWinamp", 8, 227, 114, 116},
    {"shufrep", "boxShufRepBMP", 11, 19, 92, 85},
    {"boxButtonsBMP", "TabWinamp", 129, 227, 156, 116},
    {"CButtons", "boxButtonsBMP", 11, 19, 136, 36},
    {"boxMonostereoBMP", "TabWinamp", 291, 227, 83, 116},
    {"monoster", "boxMonostereoBMP", 11, 19, 58, 24},
    {"boxVolumeBMP", "TabWinamp", 379, 7, 110, 336},
    {"ScrollBox1", "boxVolumeBMP", 9, 19, 91, 308},
    {"volume", "ScrollBox1Content", 3, 0, 70, 433},
    {"btnSave", "TabWinamp", 353, 361, 75, 25},
    // Masks
    {"boxMaskshufrep", "TabMask", 12, 45, 113, 111},
    {"imgMaskShufRep", "boxMaskshufrep", 8, 15, 92, 85},
    {"boxMaskTitleBar", "TabMask", 132, 45, 365, 111},
    {"imgMaskTitleBar", "boxMaskTitleBar", 9, 15, 344, 87},
    {"boxMaskMonoster", "TabMask", 12, 162, 111, 55},
    {"imgMaskMonoSter", "boxMaskMonoster", 8, 19, 58, 24},
    {"boxMaskCButtons", "TabMask", 133, 162, 157, 66},
    {"imgMaskcbuttons", "boxMaskCButtons", 11, 17, 136, 36},
    // Settings
    {"EditWorkingdir", "TabSettings", 91, 24, 334, 21},
    {"btnWorkingDir", "TabSettings", 432, 24, 25, 21},
    {"EditWinampDir", "TabSettings", 91, 56, 334, 21},
    {"btnWinampDir", "TabSettings", 431, 56, 25, 21},
    {"EditTemplateDir", "TabSettings", 91, 89, 334, 21},
    {"btnTemplateDir", "TabSettings", 431, 89, 25, 21},
    {"EditMaskDir", "TabSettings", 91, 118, 334, 21},
    {"Button1", "TabSettings", 431, 117, 25, 21},
    {"btnSaveSettings", "TabSettings", 353, 361, 75, 25},
};

// Looks each control up by object name anywhere below the window, then checks its direct parent
// and its exact rectangle separately. Renaming, reparenting or moving a control therefore needs
// the same change in kPlaces.
TEST_F(WindowTest, EveryControlStandsAtItsPlaceInItsParent) {
    TfrmMain& w = create();
    builtPages(w);
    for (const Place& place : kPlaces) {
        // The checks below share their lines across all rows, so the trace is what names the
        // failing control.
        SCOPED_TRACE(place.name);
        auto* control = w.findChild<QWidget*>(QString::fromLatin1(place.name));
        // A missing control ends the whole test here, because the next lines dereference the
        // pointer; a wrong parent or rectangle only marks a failure and the loop goes on.
        ASSERT_NE(control, nullptr);
        ASSERT_NE(control->parentWidget(), nullptr);
        // The parent is compared as well as the rectangle, since the same coordinates inside
        // another box would put the control somewhere else in the window.
        EXPECT_EQ(control->parentWidget()->objectName(), QString::fromLatin1(place.parent));
        EXPECT_EQ(control->geometry(), QRect(place.left, place.top, place.width, place.height));
    }
}

// Text widths depend on the font, so positions are checked exactly but widths only against
// sizeHint(), the least width that shows the text uncut.
TEST_F(WindowTest, LabelsAndRadioButtonsShowTheirWholeText) {
    struct Text {
        const char* name;
        const char* parent;
        int left, top;
        QString text;
    };
    const Text labels[] = {
        {"LabelRGB", "tabVisColor", 8, 17, QStringLiteral("Color (R, G, B)")},
        {"txtWorkingdir", "TabSettings", 24, 24, QStringLiteral("Workingdir")},
        {"txtWinampDir", "TabSettings", 24, 56, QStringLiteral("WinampDir")},
        {"txtTemplateDir", "TabSettings", 24, 88, QStringLiteral("TemplateDir")},
        {"txtMaskDir", "TabSettings", 23, 118, QStringLiteral("Maskdir")},
    };
    TfrmMain& w = create();
    builtPages(w);
    for (const Text& expected : labels) {
        SCOPED_TRACE(expected.name);
        auto* label = w.findChild<QLabel*>(QString::fromLatin1(expected.name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->parentWidget()->objectName(), QString::fromLatin1(expected.parent));
        EXPECT_EQ(label->pos(), QPoint(expected.left, expected.top));
        EXPECT_EQ(label->text(), expected.text);
        EXPECT_GE(label->width(), label->sizeHint().width());
    }
    // Label1: the product name and its release, then about lines every 16 pixels.
    EXPECT_TRUE(settingsPage(w).Label1->text().startsWith(QStringLiteral("Plimor ")));
    EXPECT_EQ(settingsPage(w).Label1->pos(), QPoint(24, 176));
    ASSERT_FALSE(settingsPage(w).aboutLines.isEmpty());
    int top = 192;
    for (QLabel* line : settingsPage(w).aboutLines) {
        EXPECT_EQ(line->pos(), QPoint(24, top));
        EXPECT_GE(line->width(), line->sizeHint().width());
        top += 16;
    }
    // After the loop top is one step past the last line, so top - 16 is where that line stands.
    // Ending at 272 also fixes the number of lines: 192, 208, 224, 240, 256 and 272 make six, and
    // adding or dropping one fails here.
    EXPECT_EQ(top - 16, 272);

    // The order is part of the test: the index gives both the expected row and the expected tag.
    // The digits in the names do not match the tags; RadioButton1 has index 3 and so tag 4.
    const QRadioButton* radios[] = {visColorPage(w).rabVisBack,   visColorPage(w).RabVisFore,
                                    visColorPage(w).radTextBack,  visColorPage(w).RadioButton1,
                                    visColorPage(w).RadioButton2, visColorPage(w).RadioButton3,
                                    visColorPage(w).RadioButton4, visColorPage(w).RadioButton5,
                                    visColorPage(w).rabVisTop,    visColorPage(w).RabVisBottom};
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        // Rows are 27 pixels apart, from 44 for the first to 44 + 27 * 9 = 287 for the last, the
        // same tops as clr1 to clr10 in kPlaces, so each button lines up with a colour box. Those
        // boxes begin at x 200, and QRect::right() is the last column inside the rectangle, hence
        // the limit of 199 below.
        EXPECT_EQ(radios[i]->pos(), QPoint(8, 44 + 27 * i));
        EXPECT_EQ(TfrmMain::tagOf(radios[i]), i + 1);
        EXPECT_GE(radios[i]->width(), radios[i]->sizeHint().width());
        // The text ends before the colour box of its row.
        EXPECT_LE(radios[i]->geometry().right(), 199);
        // pixelSize() gives -1 for a font set in points, so this also requires the size to be set
        // in pixels, which keeps the text independent of the screen's resolution.
        EXPECT_EQ(radios[i]->font().pixelSize(), 13);
    }
    EXPECT_EQ(visColorPage(w).LabelRGB->font().pixelSize(), 13);
    // The button has the smaller 11 pixel font, unlike the radio buttons and LabelRGB on the same
    // page.
    EXPECT_EQ(visColorPage(w).btnLoad->font().pixelSize(), 11);
}

TEST_F(WindowTest, SevenPagesFiveTabs) {
    TfrmMain& w = create();
    // The title carries the mark of unsaved changes, shown only while there are any.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("[*]Plimor"));
    EXPECT_FALSE(w.isWindowModified());
    EXPECT_EQ(w.size(), QSize(536, 423));
    const std::pair<QWidget*, QString> pages[] = {
        {ui(w).tabVisColor, QStringLiteral("VisColor")},
        {ui(w).TabMain, QStringLiteral("Main image")},
        {ui(w).TabWinamp, QStringLiteral("Winamp bitmaps")},
        {ui(w).TabMask, QStringLiteral("Masks")},
        {ui(w).TabSettings, QStringLiteral("Settings")},
        {ui(w).tabPlayer, QStringLiteral("Player")},  // after the others, so their order stays
        {ui(w).tabSkin, QStringLiteral("Skin")},
    };
    // A page whose tab is hidden still counts and keeps its index, so this is seven although five
    // tabs show.
    ASSERT_EQ(ui(w).PageControl1->count(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(ui(w).PageControl1->widget(i), pages[i].first);
        EXPECT_EQ(ui(w).PageControl1->tabText(i), pages[i].second);
    }
    EXPECT_TRUE(ui(w).PageControl1->isTabVisible(0));
    // Indexes 1 and 3 are TabMain and TabMask in the table above. They are hidden, not removed;
    // removing them would shift the index of every page after them.
    EXPECT_FALSE(ui(w).PageControl1->isTabVisible(1));
    EXPECT_TRUE(ui(w).PageControl1->isTabVisible(2));
    EXPECT_FALSE(ui(w).PageControl1->isTabVisible(3));
    EXPECT_TRUE(ui(w).PageControl1->isTabVisible(4));
    EXPECT_TRUE(ui(w).PageControl1->isTabVisible(5));
    EXPECT_TRUE(ui(w).PageControl1->isTabVisible(6));
    EXPECT_EQ(ui(w).PageControl1->currentWidget(), ui(w).tabVisColor);
    // The working pages keep their images.
    EXPECT_EQ(sheetsPage(w).imgMain->parentWidget(), sheetsPage(w).boxMain);
    // The main image must be there right after create(), even though the page that holds its
    // control has no tab.
    EXPECT_FALSE(imagesOf(w).imgMain.empty());
}

// Sends the keys that switch pages, to the page control and to its tab bar, and checks after each
// press that neither hidden page has become current.
TEST_F(WindowTest, TheKeysNeverReachThePagesWithoutATab) {
    TfrmMain& w = start();
    // Both pages are enabled, so it cannot be a disabled state that keeps the keys away from them.
    EXPECT_TRUE(ui(w).TabMain->isEnabled());
    EXPECT_TRUE(ui(w).TabMask->isEnabled());
    // Qt reports Tab pressed with Shift as Key_Backtab, which is why the backward row uses that
    // key together with the Shift modifier.
    const std::pair<QWidget*, QKeyCombination> keys[] = {
        {ui(w).PageControl1, Qt::ControlModifier | Qt::Key_Tab},
        {ui(w).PageControl1, Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_Backtab},
        {ui(w).PageControl1->tabBar(), QKeyCombination(Qt::Key_Right)},
        {ui(w).PageControl1->tabBar(), QKeyCombination(Qt::Key_Left)},
    };
    for (const auto& [target, key] : keys) {
        // With five visible tabs, four steps lead from one end to the other, so six presses of a
        // key that moves one tab at a time go past every place where a hidden page could be
        // entered. The current page is not reset between rows; each key starts where the one
        // before it stopped.
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(target, key.key(), key.keyboardModifiers());
            EXPECT_NE(ui(w).PageControl1->currentWidget(), ui(w).TabMain);
            EXPECT_NE(ui(w).PageControl1->currentWidget(), ui(w).TabMask);
        }
    }
}

TEST_F(WindowTest, ExitShowsOnEveryPageAndThePageControlFollowsTheWindow) {
    TfrmMain& w = start();
    for (QWidget* page :
         std::initializer_list<QWidget*>{ui(w).tabVisColor, ui(w).TabWinamp, ui(w).TabSettings}) {
        ui(w).PageControl1->setCurrentWidget(page);
        // btnExit is a child of the window, not of a page, and overlaps the page control.
        // childAt() returns the topmost visible widget at the point, so this fails if a page
        // covers the button after a switch.
        EXPECT_EQ(w.childAt(ui(w).btnExit->geometry().center()), ui(w).btnExit);
    }
    w.resize(800, 600);
    // Lets the event loop run so that pending resize events are handled before the geometry is
    // read.
    QTest::qWait(10);
    EXPECT_EQ(ui(w).PageControl1->geometry(), QRect(0, 0, 800, 600));
    // Only the page control grows with the window; the buttons keep their designed places instead
    // of moving with the lower right corner.
    EXPECT_EQ(ui(w).btnExit->geometry(), QRect(442, 385, 75, 25));
    EXPECT_EQ(sheetsPage(w).btnSave->geometry(), QRect(353, 361, 75, 25));
}

TEST_F(WindowTest, TheVolumeSheetScrollsVerticallyOnly) {
    TfrmMain& w = start();
    ui(w).PageControl1->setCurrentWidget(ui(w).TabWinamp);
    QTest::qWait(10);
    EXPECT_EQ(sheetsPage(w).ScrollBox1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // A frame would take its width from the 308 pixels of visible height that the scroll range
    // below is based on.
    EXPECT_EQ(sheetsPage(w).ScrollBox1->frameShape(), QFrame::NoFrame);
    // The sheet is 433 pixels high and the box shows 308, so the bar must reach at least 125 for
    // the last row to come into view.
    EXPECT_GE(sheetsPage(w).ScrollBox1->verticalScrollBar()->maximum(), 433 - 308);
    EXPECT_EQ(sheetsPage(w).volume->parentWidget(), sheetsPage(w).ScrollBox1->widget());
}

TEST_F(WindowTest, MaskControlsShowTheirKeyColourTransparent) {
    // The lowest byte of a plimor colour is red, as the plain conversion below confirms: 0x0000FF
    // comes out as qRgb(255, 0, 0).
    plimor::Raster mask = solid(4, 3, 0x0000FF);
    mask.setPixel(1, 1, 0x00FF00);
    // The key is the bottom-left pixel, at 0, 2 in this image of 4 by 3. Every pixel of that
    // colour turns transparent, while the single green one at 1, 1 stays visible.
    const QImage shown = toQImageWithKey(mask, mask.pixel(0, 2));
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    EXPECT_EQ(shown.pixel(1, 1), qRgb(0, 255, 0));
    const QImage plain = toQImage(mask);
    EXPECT_EQ(plain.pixel(0, 0), qRgb(255, 0, 0));

    TfrmMain& w = create();
    for (TImage* control : {sheetsPage(w).imgMaskcbuttons, sheetsPage(w).imgMaskShufRep,
                            sheetsPage(w).imgMaskMonoSter, sheetsPage(w).imgMaskTitleBar}) {
        EXPECT_TRUE(control->keyTransparent()) << control->objectName().toStdString();
    }
    // A sheet is drawn in full, since its bottom-left pixel is part of the picture and not a key.
    EXPECT_FALSE(sheetsPage(w).CButtons->keyTransparent());
}

TEST_F(WindowTest, OnlySheetsAndMasksOfferSaveAs) {
    TfrmMain& w = start();
    ASSERT_EQ(sheetsPage(w).pmnSave->actions().size(), 1);
    EXPECT_EQ(sheetsPage(w).mnuSave->text(), QStringLiteral("Save as"));

    ui(w).PageControl1->setCurrentWidget(ui(w).tabVisColor);
    for (TImage* image : {visColorPage(w).imgVisColorMain, visColorPage(w).imgVisColorExample,
                          visColorPage(w).imgText}) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                image->mapToGlobal(QPoint(2, 2)));
        // sendEvent() returns only after the event has been handled, so the menu's visibility can
        // be checked at once.
        QApplication::sendEvent(image, &event);
        EXPECT_FALSE(sheetsPage(w).pmnSave->isVisible()) << image->objectName().toStdString();
    }
    ui(w).PageControl1->setCurrentWidget(ui(w).TabWinamp);
    // The four masks belong to TabMask, which is not the current page here; sending the event
    // directly to the control reaches it all the same.
    for (TImage* image : {sheetsPage(w).titlebar, sheetsPage(w).Posbar, sheetsPage(w).shufrep,
                          sheetsPage(w).CButtons, sheetsPage(w).monoster, sheetsPage(w).volume,
                          sheetsPage(w).imgMaskShufRep, sheetsPage(w).imgMaskTitleBar,
                          sheetsPage(w).imgMaskMonoSter, sheetsPage(w).imgMaskcbuttons}) {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                                image->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(image, &event);
        EXPECT_TRUE(sheetsPage(w).pmnSave->isVisible()) << image->objectName().toStdString();
        // The one menu serves all these images, so it must be known which image it was opened on
        // for "Save as" to write the right one.
        EXPECT_EQ(popupComponent(w), image);
        // Without hiding it, a menu left open by this image would make the visibility check pass
        // for the next one.
        sheetsPage(w).pmnSave->hide();
    }
}

}  // namespace

namespace {

using namespace plimor_test;

// Converts channel by channel, because the two types order their bytes differently: 0x0000FF is
// red as a plimor colour but blue as a QRgb.
QRgb rgbOf(plimor::Color c) {
    return qRgb(plimor::redOf(c), plimor::greenOf(c), plimor::blueOf(c));
}

// The window as it shows with and without one control.
std::pair<QImage, QImage> withAndWithout(TfrmMain& w, QWidget* control) {
    // Hiding comes first so that the control is visible again on return. The pair holds the grab
    // with the control first, the one without it second.
    control->hide();
    const QImage without = w.grab().toImage();
    control->show();
    const QImage with = w.grab().toImage();
    return {with, without};
}

TEST_F(WindowTest, ImageControlsShowTheirImageUnscaledAtTheTopLeft) {
    TfrmMain& w = start();
    // A picture with distinct red, green and blue, smaller than its control.
    plimor::Raster picture(200, 100, 24);
    // Red rises with x while blue falls, so swapped channels show: at 0, 0 red is 0 and blue 255.
    // Green reaches 99 * 2 = 198 at most and stays within a byte.
    for (int y = 0; y < 100; ++y) {
        for (int x = 0; x < 200; ++x) {
            picture.setPixel(x, y, plimor::makeColor(x, y * 2, 255 - x));
        }
    }
    imagesOf(w).imgVisColorMain.raster = picture;
    visColorPage(w).imgVisColorMain->refresh();
    // Not const, because std::tie assigns the second pair of grabs to the same two names further
    // down.
    auto [with, without] = withAndWithout(w, visColorPage(w).imgVisColorMain);
    // The grabs cover the whole window, so a control's pixels are found by adding its offset in
    // the window. This takes one image pixel per widget unit, as at a device pixel ratio of 1.
    const QPoint origin = visColorPage(w).imgVisColorMain->mapTo(&w, QPoint(0, 0));
    // Includes the last column and row of the picture, 199 and 99; a stretched or centred picture
    // would show other colours there.
    for (const QPoint p : {QPoint(0, 0), QPoint(199, 0), QPoint(17, 53), QPoint(199, 99)}) {
        EXPECT_EQ(with.pixel(origin + p), rgbOf(picture.pixel(p.x(), p.y())))
            << p.x() << "," << p.y();
    }
    // Beyond the picture the control shows the page behind it.
    for (const QPoint p : {QPoint(200, 0), QPoint(0, 100), QPoint(274, 117)}) {
        // The points are the first column and the first row past the picture, and the last pixel
        // of the control of 275 by 118. Comparing with the grab without the control avoids
        // assuming a background colour.
        EXPECT_EQ(with.pixel(origin + p), without.pixel(origin + p)) << p.x() << "," << p.y();
    }

    // A mask shows its key colour (the bottom-left pixel) as the page behind it.
    plimor::Raster mask = solid(136, 36, 0x0000FF);
    mask.setPixel(10, 10, 0x00FF00);
    imagesOf(w).imgMaskcbuttons.raster = mask;
    sheetsPage(w).imgMaskcbuttons->refresh();
    // The mask's page has to be current before the grabs, since a control on another page does not
    // appear in them.
    ui(w).PageControl1->setCurrentWidget(ui(w).TabMask);
    std::tie(with, without) = withAndWithout(w, sheetsPage(w).imgMaskcbuttons);
    const QPoint maskOrigin = sheetsPage(w).imgMaskcbuttons->mapTo(&w, QPoint(0, 0));
    EXPECT_EQ(with.pixel(maskOrigin + QPoint(10, 10)), qRgb(0, 255, 0));
    // The pixel at 20, 20 has the key colour, so hiding the control must make no difference there,
    // whereas the green pixel above has to be drawn.
    EXPECT_EQ(with.pixel(maskOrigin + QPoint(20, 20)), without.pixel(maskOrigin + QPoint(20, 20)));
}

}  // namespace
