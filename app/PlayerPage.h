#pragma once

#include <QImage>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "skin/Color.h"
#include "skin/ImageSet.h"
#include "skin/PlayerPreview.h"
#include "skin/Raster.h"
#include "viscolor/Random.h"

class QCheckBox;
class QComboBox;
class QScrollArea;
class PlayerView;

// The page "Player": the player's main window drawn from the skin's images as they stand
// now, at a whole-number zoom, and ready to be tried with the mouse. The page only reads
// the images; it draws into pictures of its own.
class PlayerPage : public QWidget {
    Q_OBJECT

  public:
    // The colour editor's slots the visualisation is drawn with, and the bar-height
    // position (0 to 16) of its track bar.
    struct VisColors {
        plimor::Color background = plimor::kBlack;
        plimor::Color grid = plimor::kBlack;
        plimor::Color top = plimor::kBlack;
        plimor::Color bottom = plimor::kBlack;
        int position = 0;
    };
    using VisColorSource = std::function<VisColors()>;

    // What the player plays while it is tried out.
    static constexpr int kSongSeconds = 210;
    static constexpr int kClockMs = 1000;  // the running time and the paused blink
    static constexpr int kFrameMs = 50;    // the marquee's pixel and half a bars frame

    PlayerPage(const plimor::SkinImageSet& images, VisColorSource colors,
               QWidget* parent = nullptr);
    ~PlayerPage() override;

    // Draws the window anew from the images and colours as they stand now. While the page
    // is hidden this only notes that the picture is out of date.
    void refresh();

    // What the page shows: the window at the chosen zoom (drawn now if out of date).
    const QImage& shownImage();
    // The same window unzoomed, 24 bits per pixel.
    const plimor::Raster& rendered();

    int zoom() const noexcept { return zoom_; }
    void setZoom(int zoom);  // 1 to 3, through the zoom choice

    const plimor::PlayerState& state() const noexcept { return state_; }
    // Takes over a state (the toggles follow it) and draws it.
    void setState(const plimor::PlayerState& state);

    // One tick of each timer, as the timers run them.
    void clockTick();
    void frameTick();
    bool animating() const noexcept { return clock_.isActive(); }

    // The controls of the page, built when the page is first shown (or its view asked
    // for): a page nobody opens costs nothing.
    QComboBox* cmbZoom = nullptr;
    QCheckBox* chkActiveTitle = nullptr;
    QCheckBox* chkShade = nullptr;
    QScrollArea* scrollPlayer = nullptr;
    QWidget* view();

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    friend class PlayerView;
    void mousePressed(QPoint pos);
    void mouseMoved(QPoint pos);
    void mouseReleased(QPoint pos);
    void playStateChanged(plimor::PlayState before);
    void ensureControls();
    void syncToggles();
    void redraw();
    void drawVisualisation();

    const plimor::SkinImageSet& images_;
    VisColorSource colors_;
    plimor::PlayerState state_;
    int zoom_ = 1;
    bool dirty_ = true;

    // The visualisation is drawn as the colour editor draws its preview, into pictures
    // of the page's own, with a random source of its own (the editor's sequence stays
    // untouched): random_ stands at the start of the shown bars, so that a redraw in new
    // colours keeps their heights. grid_ is the background and its dots; vis_ is the same
    // one row lower with the bars on it, as the editor's bars stand on the row below its
    // background block and the player's bars stand on the area's lowest row.
    plimor::SkinImage grid_{"playerVisualisationGrid", 275, 118};
    plimor::SkinImage vis_{"playerVisualisation", 275, 118};
    plimor::VisRandom random_;
    int frames_ = 0;

    plimor::Raster frame_;
    QImage shown_;
    PlayerView* view_ = nullptr;
    QTimer clock_;
    QTimer frameTimer_;
};
