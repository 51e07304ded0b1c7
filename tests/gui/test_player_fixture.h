// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// The page "Player" of the real window: helpers of its tests. Sprites are checked on the
// shown picture, each pixel of a place against the pixel of its sheet.
#include <QMouseEvent>

#include "app/PlayerPage.h"
#include "tests/gui/WindowTest.h"

namespace plimor_test {

using plimor::Rect;
using Member = plimor::SkinImage plimor::SkinImageSet::*;

// The images the player is drawn from, at the sizes the player reads.
struct Sheet {
    Member image;
    int width;
    int height;
};
inline constexpr Sheet kSheets[] = {
    {&plimor::SkinImageSet::imgMain, 275, 116},  {&plimor::SkinImageSet::titlebar, 344, 87},
    {&plimor::SkinImageSet::CButtons, 136, 36},  {&plimor::SkinImageSet::monoster, 58, 24},
    {&plimor::SkinImageSet::shufrep, 92, 85},    {&plimor::SkinImageSet::volume, 68, 433},
    {&plimor::SkinImageSet::Posbar, 307, 10},    {&plimor::SkinImageSet::imgText, 155, 18},
    {&plimor::SkinImageSet::imgNumbers, 99, 13}, {&plimor::SkinImageSet::imgPlay, 42, 9},
};

// A colour no other pixel of any of these sheets has, so that a sprite taken from a
// wrong place or sheet shows.
inline plimor::Color uniqueColor(int sheet, int x, int y) {
    return plimor::Color(sheet + 1) << 18 | plimor::Color(y) << 9 | plimor::Color(x);
}

inline QRgb rgbOf(plimor::Color c) {
    return qRgb(plimor::redOf(c), plimor::greenOf(c), plimor::blueOf(c)) & 0xFFFFFF;
}

// A sprite of a sheet and where the player shows it.
struct Sprite {
    const char* what;
    Member sheet;
    int sx;
    int sy;
    Rect place;
};

// Every pixel of the place (each one a zoom x zoom block) shows the sprite's pixel.
inline ::testing::AssertionResult shows(PlayerPage& page, const plimor::SkinImageSet& images,
                                        const Sprite& s) {
    const QImage& shown = page.shownImage();
    const int z = page.zoom();
    const plimor::Raster& sheet = (images.*s.sheet).raster;
    for (int j = 0; j < s.place.height; ++j) {
        for (int i = 0; i < s.place.width; ++i) {
            const QRgb want = rgbOf(sheet.pixel(s.sx + i, s.sy + j));
            for (int k = 0; k < z * z; ++k) {
                const int x = (s.place.x + i) * z + k % z;
                const int y = (s.place.y + j) * z + k / z;
                if (!shown.valid(x, y) || (shown.pixel(x, y) & 0xFFFFFF) != (want & 0xFFFFFF)) {
                    return ::testing::AssertionFailure()
                           << s.what << " differs at (" << s.place.x + i << ", " << s.place.y + j
                           << ") of the player";
                }
            }
        }
    }
    return ::testing::AssertionSuccess();
}

class PlayerPageTest : public WindowTest {
  protected:
    // The started window with the page "Player" shown.
    PlayerPage& open() {
        TfrmMain& w = start();
        ui(w).PageControl1->setCurrentWidget(ui(w).tabPlayer);
        EXPECT_TRUE(ui(w).tabPlayer->isVisible());
        return *ui(w).tabPlayer;
    }

    // Puts sheets of unique colours in place of the skin's.
    void uniqueSheets() {
        for (std::size_t n = 0; n < std::size(kSheets); ++n) {
            const Sheet& s = kSheets[n];
            plimor::Raster r(s.width, s.height, 24);
            for (int y = 0; y < s.height; ++y) {
                for (int x = 0; x < s.width; ++x) {
                    r.setPixel(x, y, uniqueColor(int(n), x, y));
                }
            }
            (imagesOf(*window).*s.image).raster = std::move(r);
        }
        window->refreshImages();
    }

    // Where a mouse event lands for a pixel of the unzoomed player: its block's middle.
    QPoint at(int x, int y) const {
        const int z = ui(*window).tabPlayer->zoom();
        return {x * z + z / 2, y * z + z / 2};
    }
    QPoint centre(Rect r) const { return at(r.x + r.width / 2, r.y + r.height / 2); }

    void press(QPoint p) {
        QTest::mousePress(ui(*window).tabPlayer->view(), Qt::LeftButton, {}, p);
    }
    void release(QPoint p) {
        QTest::mouseRelease(ui(*window).tabPlayer->view(), Qt::LeftButton, {}, p);
    }
    void dragTo(QPoint p) {
        QWidget* view = ui(*window).tabPlayer->view();
        QMouseEvent move(QEvent::MouseMove, p, view->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    }
};

using S = plimor::SkinImageSet;

}  // namespace plimor_test
