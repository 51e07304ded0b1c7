// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/PlayerPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>

#include "app/ImageView.h"
#include "app/PlayerView.h"
#include "app/PlaylistColorsPanel.h"
#include "skin/Geometry.h"
#include "skin/PleditText.h"
#include "viscolor/Editor.h"
#include "viscolor/Preview.h"

namespace {

constexpr int kMaxZoom = 3;

// The small visualiser of the rolled-up window: its columns and its height.
constexpr int kShadeColumns = 38;
constexpr int kShadeHeight = 5;

// Floor division, for the mouse left of or above the picture while dragging.
int toPixel(int coordinate, int zoom) {
    // Plain integer division rounds towards zero, so at zoom 3 a coordinate of -1 would land on
    // pixel 0, inside the picture. Here it gives (-1 - 3 + 1) / 3 = -1, and -4 gives -2.
    return coordinate >= 0 ? coordinate / zoom : (coordinate - zoom + 1) / zoom;
}

// The elements that follow the mouse while held. mouseMoved ignores a drag that began on any other
// element of the main window.
bool isSlider(plimor::PlayerElement e) {
    return e == plimor::PlayerElement::Volume || e == plimor::PlayerElement::Balance ||
           e == plimor::PlayerElement::Position;
}

}  // namespace

// Makes no controls; build() does that later and takes the toggles' first values from state_. The
// timers are set up and connected here but stand still until showEvent starts them.
PlayerPage::PlayerPage(PageEnvironment& environment, QWidget* parent)
    : LazyPage(parent), env_(environment) {
    setObjectName(QStringLiteral("tabPlayer"));
    state_.title = "Plimor - Player preview of the skin (3:30)";
    state_.kbps = 128;
    state_.khz = 44;
    state_.channels = plimor::Channels::Stereo;

    clock_.setInterval(kClockMs);
    frameTimer_.setInterval(kFrameMs);
    connect(&clock_, &QTimer::timeout, this, &PlayerPage::clockTick);
    connect(&frameTimer_, &QTimer::timeout, this, &PlayerPage::frameTick);
}

PlayerPage::~PlayerPage() = default;

// Every control gets its first value before its signal is connected, so building the page causes
// no redraw.
void PlayerPage::build() {
    auto* zoomLabel = new QLabel(QStringLiteral("Zoom"), this);
    ui_.cmbZoom = new QComboBox(this);
    ui_.cmbZoom->setObjectName(QStringLiteral("cmbZoom"));
    for (int z = 1; z <= kMaxZoom; ++z) {
        // Each entry carries its zoom as data. The entries also stand in order without gaps, and
        // setZoom relies on that to turn a zoom into an index (zoom - 1).
        ui_.cmbZoom->addItem(QStringLiteral("%1x").arg(z), z);
    }
    zoomLabel->setBuddy(ui_.cmbZoom);
    ui_.chkActiveTitle = new QCheckBox(QStringLiteral("Active title bar"), this);
    ui_.chkActiveTitle->setObjectName(QStringLiteral("chkActiveTitle"));
    ui_.chkActiveTitle->setChecked(state_.titleActive);
    ui_.chkShade = new QCheckBox(QStringLiteral("Window shade"), this);
    ui_.chkShade->setObjectName(QStringLiteral("chkShade"));
    ui_.chkShade->setChecked(state_.shade);

    view_ = new PlayerView(*this);
    ui_.scrollPlayer = new QScrollArea(this);
    ui_.scrollPlayer->setObjectName(QStringLiteral("scrollPlayer"));
    // The view keeps the size redraw() gives it, that of the zoomed picture; the scroll area must
    // not stretch it.
    ui_.scrollPlayer->setWidgetResizable(false);
    ui_.scrollPlayer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The view was made without a parent; the scroll area owns it from here on, and view_ is just
    // a way to reach it.
    ui_.scrollPlayer->setWidget(view_);

    auto* controls = new QHBoxLayout;
    controls->addWidget(zoomLabel);
    controls->addWidget(ui_.cmbZoom);
    controls->addSpacing(16);
    controls->addWidget(ui_.chkActiveTitle);
    controls->addWidget(ui_.chkShade);
    controls->addStretch(1);
    ui_.playlistColors = new PlaylistColorsPanel(env_, this);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addWidget(ui_.playlistColors);
    layout->addWidget(ui_.scrollPlayer, 1);
    // Room below for the window's "Exit" button, which lies over every page.
    layout->setContentsMargins(8, 8, 8, 36);

    // Also the way setZoom takes effect: it changes the index, and this handler sets zoom_ and
    // redraws.
    connect(ui_.cmbZoom, &QComboBox::currentIndexChanged, this, [this](int index) {
        zoom_ = ui_.cmbZoom->itemData(index).toInt();
        redraw();
    });
    connect(ui_.chkActiveTitle, &QCheckBox::toggled, this, [this](bool on) {
        state_.titleActive = on;
        redraw();
    });
    connect(ui_.chkShade, &QCheckBox::toggled, this, [this](bool on) {
        state_.shade = on;
        redraw();
    });
}

const PlayerPage::Controls& PlayerPage::controls() {
    ensureBuilt();
    return ui_;
}

QWidget* PlayerPage::view() {
    ensureBuilt();
    return view_;
}

// ---------------------------------------------------------------------------------------
// Drawing

void PlayerPage::refresh() {
    // The panel exists once build() has run, but the skin can change before the page is ever
    // opened.
    if (ui_.playlistColors != nullptr) {
        ui_.playlistColors->refresh();
    }
    // Two marks, because the picture goes stale far more often than its sources. The timers and
    // the mouse redraw from the sheets already held; this is the place that has them read from the
    // document again.
    dirty_ = true;
    sheetsDirty_ = true;
    if (isVisible()) {
        redraw();
    }
}

// Sets the visualisation part of state_ before each rendering. The heights come from a copy of
// random_, so calling this again without a frameTick in between gives the same bars, even when the
// colours have changed.
void PlayerPage::drawVisualisation() {
    // The bars as high as the colour editor's preview draws them at its bar height, one per
    // column of the area; none while the player is stopped.
    std::array<int, plimor::geometry::mainwin::kVisualisation.width> heights{};
    std::array<int, kShadeColumns> small{};
    // A paused player counts as playing here: its bars stay, and they stand still because
    // frameTick moves random_ on in the Playing state alone.
    const bool playing = state_.playState != plimor::PlayState::Stopped;
    if (playing) {
        plimor::VisRandom bars = random_;
        // The further the colour editor's position, the lower the bars: position 0 leaves the full
        // kMaxBarHeight as the range. The clamp keeps the range from going below kMaxBarHeight -
        // kMaxPosition.
        const int range = plimor::kMaxBarHeight -
                          std::clamp(env_.document().editor().position(), 0, plimor::kMaxPosition);
        for (int k = 0; k < plimor::kBarColumns; ++k) {
            const int height = bars.draw(range) + 1;
            // The loop makes all kBarColumns draws even if the area has fewer columns, so that the
            // number of draws stays that of frameTick. Heights past the area are dropped, and
            // columns past the draws stay 0.
            if (std::size_t(k) < heights.size()) {
                heights[std::size_t(k)] = height;
            }
        }
        // The small visualiser: two columns of the area to one, five rows for sixteen.
        for (std::size_t k = 0; k < small.size(); ++k) {
            // Reads up to index 2 * 37 + 1 = 75, so the area has to be at least 76 columns wide;
            // the array does not check the index.
            const int height = std::max(heights[2 * k], heights[2 * k + 1]);
            // Rounds up, so that any bar that is there keeps at least one row. With a full height
            // of 16, height 1 gives (5 + 15) / 16 = 1, height 4 gives 35 / 16 = 2, height 16 gives
            // 95 / 16 = 5, and 0 stays 0.
            small[k] = (height * kShadeHeight + plimor::kMaxBarHeight - 1) / plimor::kMaxBarHeight;
        }
    }
    vis_ = plimor::drawVisualisation(palette_, heights);
    shade_ = plimor::drawSmallVisualiser(palette_, small);
    // state_ points into this page's own rasters. The pointers are set anew before each rendering,
    // so whatever a state passed to setState held here is replaced.
    state_.visualisation = &vis_;
    state_.visualisationOrigin = {0, 0};
    state_.shadeVisualisation = playing ? &shade_ : nullptr;
}

void PlayerPage::updateSheets() {
    // After every change of the skin (refresh), not on every frame.
    if (!sheetsDirty_) {
        return;
    }
    const plimor::SkinDocument& document = env_.document();
    complete_ = document.playerSheets();
    look_ = document.playlistLook();
    palette_ = document.visPalette();
    font_.setFamily(look_.font);
    // Cleared last: should one of the reads above throw, the mark stays and the next redraw reads
    // everything again.
    sheetsDirty_ = false;
}

// The one path from state to picture. The order matters: updateSheets supplies the palette
// drawVisualisation draws with, and that in turn sets the rasters state_ points to, which the
// rendering then reads. It works before the controls are built and while the page is hidden, too.
void PlayerPage::redraw() {
    updateSheets();
    drawVisualisation();
    // Refers to complete_ and, through the lambda, to font_, so it is made afresh for this one
    // rendering and not kept.
    const plimor::StackLook look{&complete_, look_,
                                 [this](std::string_view text) { return font_.mask(text); }};
    frame_ = plimor::renderPlayerStack(complete_, state_, equalizer_, playlist_, look);
    // The zoom is applied to a finished picture; frame_ stays unzoomed for rendered().
    shown_ = toQImage(plimor::zoomNearest(frame_, zoom_));
    dirty_ = false;
    // Before build() there is no view, yet the picture is ready for callers of shownImage() or
    // rendered().
    if (view_ == nullptr) {
        return;
    }
    // The picture's size follows the zoom, so the view is resized with it; that is also what gives
    // the scroll area its range.
    if (view_->size() != shown_.size()) {
        view_->setFixedSize(shown_.size());
    }
    // Only asks for a paint. When it comes, shownImage() finds dirty_ cleared and hands out the
    // picture without drawing it again.
    view_->update();
}

const QImage& PlayerPage::shownImage() {
    if (dirty_) {
        redraw();
    }
    return shown_;
}

const plimor::Raster& PlayerPage::rendered() {
    if (dirty_) {
        redraw();
    }
    return frame_;
}

const plimor::SkinImageSet& PlayerPage::completeSheets() {
    // Testing dirty_ is enough for the sheets, the look and the font as well: sheetsDirty_ is
    // never set without dirty_, and redraw() clears both.
    if (dirty_) {
        redraw();
    }
    return complete_;
}

const plimor::PlaylistLook& PlayerPage::playlistLook() {
    if (dirty_) {
        redraw();
    }
    return look_;
}

QString PlayerPage::playlistFontFamily() {
    if (dirty_) {
        redraw();
    }
    return font_.family();
}

void PlayerPage::setEqualizer(const plimor::EqualizerState& equalizer) {
    equalizer_ = equalizer;
    redraw();
}

void PlayerPage::setZoom(int zoom) {
    ensureBuilt();
    // Out-of-range values go to the nearest choice: 0 becomes 1x at index 0, and 5 becomes 3x at
    // index 2. Choosing the current index again sends no signal and so draws nothing.
    ui_.cmbZoom->setCurrentIndex(std::clamp(zoom, 1, kMaxZoom) - 1);
}

void PlayerPage::setState(const plimor::PlayerState& state) {
    state_ = state;
    syncToggles();
    redraw();
}

void PlayerPage::syncToggles() {
    ensureBuilt();
    // Without the blockers each setChecked that changes a box would run its toggled handler and
    // redraw; the callers redraw once themselves when state_ is complete.
    const QSignalBlocker blockTitle(ui_.chkActiveTitle);
    const QSignalBlocker blockShade(ui_.chkShade);
    ui_.chkActiveTitle->setChecked(state_.titleActive);
    ui_.chkShade->setChecked(state_.shade);
}

// ---------------------------------------------------------------------------------------
// The running player: the timers run only while the page is shown

void PlayerPage::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    ensureBuilt();
    clock_.start();
    frameTimer_.start();
    // Catches up on a refresh() that came while the page was hidden, or makes the first picture.
    if (dirty_) {
        redraw();
    }
}

// With the timers stopped the song stands still while the page is hidden and goes on from the same
// second when it is shown again.
void PlayerPage::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    clock_.stop();
    frameTimer_.stop();
}

void PlayerPage::clockTick() {
    switch (state_.playState) {
        case plimor::PlayState::Playing:
            // Runs from 0 to 209 and then starts over: (209 + 1) % 210 = 0.
            state_.elapsedSeconds = (state_.elapsedSeconds + 1) % kSongSeconds;
            // While the position knob is held it belongs to the mouse; the time runs on, but must
            // not pull the knob away. Otherwise second 105 puts it at 105 / 210 = 0.5.
            if (state_.pressed != plimor::PlayerElement::Position) {
                state_.position = double(state_.elapsedSeconds) / kSongSeconds;
            }
            state_.timeVisible = true;
            break;
        case plimor::PlayState::Paused:
            state_.timeVisible = !state_.timeVisible;  // the player blinks the paused time
            break;
        case plimor::PlayState::Stopped:
            // Nothing changes with the clock in a stopped player, so there is nothing to redraw.
            return;
    }
    redraw();
}

void PlayerPage::frameTick() {
    // The marquee moves on in every play state, also when stopped or paused.
    ++state_.scrollOffset;
    // New bars every other frame while playing: the page's own source moves on by one
    // pass of draws.
    if (state_.playState == plimor::PlayState::Playing && ++frames_ % 2 == 0) {
        for (int k = 0; k < plimor::kBarColumns; ++k) {
            // The result is not used. The number of draws must match the loop in
            // drawVisualisation, which draws from a copy and leaves random_ where it was.
            random_.draw(0);
        }
    }
    redraw();
}

// Brings the displayed figures in line after an action that may have changed the play state; the
// caller passes the state from before the action. Without a change it leaves everything alone, so
// an ordinary click does not disturb a paused player's blinking time.
void PlayerPage::playStateChanged(plimor::PlayState before) {
    using plimor::PlayState;
    if (state_.playState == before) {
        return;
    }
    if (state_.playState == PlayState::Stopped) {
        // A stopped player shows no time, no knob to seek with and no stream figures.
        state_.elapsedSeconds = 0;
        state_.position = 0.0;
        state_.positionKnob = false;
        state_.timeVisible = false;
        state_.kbps = 0;
        state_.khz = 0;
        state_.channels = plimor::Channels::None;
    } else {
        state_.positionKnob = true;
        state_.timeVisible = true;
        state_.kbps = 128;
        state_.khz = 44;
        state_.channels = plimor::Channels::Stereo;
    }
}

// ---------------------------------------------------------------------------------------
// Trying it out with the mouse

// The mouse belongs to the window it went down on until it is up again: the main window's
// elements, or the equaliser's or the playlist's in that window's own coordinates.

void PlayerPage::mousePressed(QPoint pos) {
    const int x = toPixel(pos.x(), zoom_);
    const int y = toPixel(pos.y(), zoom_);
    // Remembered until the release, so that moves and the release go to this window even when the
    // mouse has left it.
    mouseWindow_ = plimor::stackWindowAt(state_.shade, y);
    const int top = plimor::stackTop(mouseWindow_, state_.shade);
    if (mouseWindow_ == plimor::StackWindow::Equalizer) {
        plimor::eqPressAt(equalizer_, state_.shade, x, y - top);
    } else if (mouseWindow_ == plimor::StackWindow::Playlist) {
        plimor::playlistPressAt(playlist_, state_.shade, x, y - top);
    } else {
        // Takes every press outside the equaliser and the playlist. The coordinates are passed as
        // they are, without subtracting a top.
        plimor::pressAt(state_, x, y);
    }
    redraw();
}

void PlayerPage::mouseDoubleClicked(QPoint pos) {
    // Qt sends the second press as a double-click event in place of a press event, so the press
    // has to be handled here. It also sets mouseWindow_, which the next test reads.
    mousePressed(pos);
    if (mouseWindow_ != plimor::StackWindow::Playlist) {
        return;
    }
    // Taken before the call below, which may change state_.playState, so that playStateChanged can
    // compare.
    const plimor::PlayState before = state_.playState;
    if (plimor::playlistDoubleClickAt(
            playlist_, state_, toPixel(pos.x(), zoom_),
            toPixel(pos.y(), zoom_) - plimor::stackTop(mouseWindow_, state_.shade))) {
        playStateChanged(before);
        syncToggles();
        redraw();
    }
}

void PlayerPage::mouseMoved(QPoint pos) {
    if (mouseWindow_ == plimor::StackWindow::Playlist) {
        return;
    }
    if (mouseWindow_ == plimor::StackWindow::Equalizer) {
        const plimor::EqualizerState before = equalizer_;
        plimor::eqDragTo(equalizer_,
                         toPixel(pos.y(), zoom_) -
                             plimor::stackTop(plimor::StackWindow::Equalizer, state_.shade));
        // Moves come in quick succession, and many leave the sliders where they are; those cost no
        // redraw.
        if (equalizer_.sliders != before.sliders) {
            redraw();
        }
        return;
    }
    if (!isSlider(state_.pressed)) {
        return;
    }
    const plimor::PlayerState before = state_;
    plimor::dragTo(state_, toPixel(pos.x(), zoom_));
    if (state_.volume != before.volume || state_.balance != before.balance ||
        state_.position != before.position) {
        redraw();
    }
}

void PlayerPage::mouseReleased(QPoint pos) {
    const plimor::StackWindow window = mouseWindow_;
    // Cleared at once, before any of the returns below, so that later moves no longer reach the
    // equaliser; the copy decides who gets this release.
    mouseWindow_ = plimor::StackWindow::None;
    if (window == plimor::StackWindow::Equalizer) {
        plimor::eqReleaseAt(equalizer_, state_.shade, toPixel(pos.x(), zoom_),
                            toPixel(pos.y(), zoom_) -
                                plimor::stackTop(plimor::StackWindow::Equalizer, state_.shade));
        redraw();
        return;
    }
    if (window == plimor::StackWindow::Playlist) {
        plimor::playlistReleaseAt(playlist_, state_, toPixel(pos.x(), zoom_),
                                  toPixel(pos.y(), zoom_) - plimor::stackTop(window, state_.shade));
        syncToggles();
        redraw();
        return;
    }
    // The pressed element, the play state and the hit test are all taken before releaseAt, which
    // works on the same state_.
    const plimor::PlayerElement pressed = state_.pressed;
    const plimor::PlayState before = state_.playState;
    const int x = toPixel(pos.x(), zoom_);
    const int y = toPixel(pos.y(), zoom_);
    const bool over =
        pressed != plimor::PlayerElement::None && plimor::hitTest(state_, x, y) == pressed;
    plimor::releaseAt(state_, x, y);
    if (pressed == plimor::PlayerElement::Position) {
        // Seeking: position 0.5 gives second 105. The far right gives 210, which the remainder
        // turns into 0, the start of the song.
        state_.elapsedSeconds = int(std::lround(state_.position * kSongSeconds)) % kSongSeconds;
    } else if (over && (pressed == plimor::PlayerElement::Previous ||
                        pressed == plimor::PlayerElement::Next)) {
        state_.elapsedSeconds = 0;  // the song starts again
        state_.position = 0.0;
    }
    // Comes after the seeking above, so that when the release stopped the player, its zeros are
    // what remains.
    playStateChanged(before);
    // The release may have changed the title or shade state; the check boxes follow without
    // sending signals.
    syncToggles();
    redraw();
}
