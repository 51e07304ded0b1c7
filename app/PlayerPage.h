// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "app/LazyPage.h"
#include "app/PageEnvironment.h"
#include "app/PlaylistFont.h"

#include "image/Color.h"
#include "image/Raster.h"
#include "player/PlayerPreview.h"
#include "player/PlayerWindows.h"
#include "player/Visualisation.h"
#include "skin/ImageSet.h"
#include "viscolor/Random.h"

class QCheckBox;
class QComboBox;
class QScrollArea;
class PlayerView;
class PlaylistColorsPanel;

// The page "Player": the player drawn from the skin as the players draw it, at a
// whole-number zoom, and ready to be tried with the mouse: the main window, and below it,
// as the player docks them, the equaliser and the playlist. The title-bar focus and the
// window-shade mode apply to all three. The page only reads the document: the sheets the
// player reads (an opened skin's own, or the complete skin made from the main bitmap,
// finished when the option is on), its playlist's colours and font, and the
// visualisation colours of its VisColor.txt with the colour editor's bar height; it draws
// into pictures of its own.
class PlayerPage : public LazyPage {
    Q_OBJECT

  public:
    // The page's controls, built when the page is first shown (or its view asked for): a
    // page nobody opens costs nothing.
    struct Controls {
        QComboBox* cmbZoom = nullptr;
        QCheckBox* chkActiveTitle = nullptr;
        QCheckBox* chkShade = nullptr;
        QScrollArea* scrollPlayer = nullptr;
        // The playlist's four colours, editable, between the toggles and the player.
        PlaylistColorsPanel* playlistColors = nullptr;
    };

    // What the player plays while it is tried out.
    static constexpr int kSongSeconds = 210;
    static constexpr int kClockMs = 1000;  // the running time and the paused blink
    static constexpr int kFrameMs = 50;    // the marquee's pixel and half a bars frame

    explicit PlayerPage(PageEnvironment& environment, QWidget* parent = nullptr);
    ~PlayerPage() override;

    // Draws the window anew from the images and colours as they stand now. While the page
    // is hidden this only notes that the picture is out of date.
    void refresh();

    // What the page shows: the three windows at the chosen zoom (drawn now if out of date).
    const QImage& shownImage();
    // The same unzoomed, 24 bits per pixel.
    const plimor::Raster& rendered();
    // The sheets the three windows are drawn from (the document's player sheets), and what
    // pledit.txt says.
    const plimor::SkinImageSet& completeSheets();
    const plimor::PlaylistLook& playlistLook();
    // The family the playlist is written in (pledit.txt's, or the system's sans-serif).
    QString playlistFontFamily();

    int zoom() const noexcept { return zoom_; }
    void setZoom(int zoom);  // 1 to 3, through the zoom choice

    const plimor::PlayerState& state() const noexcept { return state_; }
    // Takes over a state (the toggles follow it) and draws it.
    void setState(const plimor::PlayerState& state);
    const plimor::EqualizerState& equalizer() const noexcept { return equalizer_; }
    void setEqualizer(const plimor::EqualizerState& equalizer);
    const plimor::PlaylistState& playlist() const noexcept { return playlist_; }

    // One tick of each timer, as the timers run them.
    void clockTick();
    void frameTick();
    bool animating() const noexcept { return clock_.isActive(); }

    const Controls& controls();
    // The drawn window, the mouse's way in.
    QWidget* view();

  protected:
    void build() override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    friend class PlayerView;
    void mousePressed(QPoint pos);
    // The second press of a double-click: a press, and on a playlist entry, that entry
    // played.
    void mouseDoubleClicked(QPoint pos);
    void mouseMoved(QPoint pos);
    void mouseReleased(QPoint pos);
    void playStateChanged(plimor::PlayState before);
    void syncToggles();
    void redraw();
    void drawVisualisation();
    void updateSheets();

    PageEnvironment& env_;
    Controls ui_;
    plimor::PlayerState state_;
    int zoom_ = 1;
    bool dirty_ = true;
    bool sheetsDirty_ = true;

    // What the windows are drawn from, taken from the document when the skin changes: the
    // player's sheets, the look pledit.txt gives the playlist, the visualisation colours;
    // and what the windows show.
    plimor::SkinImageSet complete_;
    plimor::PlaylistLook look_;
    plimor::VisPalette palette_{};
    PlaylistFont font_;
    plimor::EqualizerState equalizer_;
    plimor::PlaylistState playlist_ = plimor::samplePlaylist();
    plimor::StackWindow mouseWindow_ = plimor::StackWindow::None;  // where the mouse went down

    // The visualisation as the players draw it from the skin's colours, its bars as high
    // as the colour editor's preview draws them at its bar height, from a random source of
    // the page's own (the editor's sequence stays untouched): random_ stands at the start
    // of the shown bars, so that a redraw in new colours keeps their heights. shade_ is
    // the rolled-up window's small visualiser.
    plimor::Raster vis_;
    plimor::Raster shade_;
    plimor::VisRandom random_;
    int frames_ = 0;

    plimor::Raster frame_;
    QImage shown_;
    PlayerView* view_ = nullptr;
    QTimer clock_;
    QTimer frameTimer_;
};
