// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "skin/Finish.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "image/ColorMath.h"
#include "skin/CompleteSkin.h"

namespace plimor {

namespace {

namespace g = geometry;

// ---- rectangles and pictures --------------------------------------------------------------

Rect intersection(const Rect& a, const Rect& b) noexcept {
    const int x0 = std::max(a.x, b.x);
    const int y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.right(), b.right());
    const int y1 = std::min(a.bottom(), b.bottom());
    return x0 < x1 && y0 < y1 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{};
}

Rect extentOf(const Raster& r) noexcept {
    return {0, 0, r.width(), r.height()};
}

// The picture at 24 bits per pixel.
Raster as24(const Raster& picture) {
    if (picture.depth() == 24 || picture.empty()) {
        return picture;
    }
    Raster out(picture.width(), picture.height(), 24);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            out.setPixel(x, y, picture.pixel(x, y));
        }
    }
    return out;
}

// The mean colour of the part of the area inside the picture; black when none is.
Color meanColor(const Raster& picture, const Rect& area) {
    const Rect r = intersection(area, extentOf(picture));
    long long red = 0;
    long long green = 0;
    long long blue = 0;
    const long long n = (long long)r.width * r.height;
    if (n == 0) {
        return kBlack;
    }
    for (int y = r.y; y < r.bottom(); ++y) {
        for (int x = r.x; x < r.right(); ++x) {
            const Color c = picture.pixel(x, y);
            red += redOf(c);
            green += greenOf(c);
            blue += blueOf(c);
        }
    }
    return makeColor(int((red + n / 2) / n), int((green + n / 2) / n), int((blue + n / 2) / n));
}

// The picture within the area smoothed by a box of the given radius; samples are taken
// only inside the area (and the picture), so nothing of the surroundings bleeds in. Row
// by row from the area's top-left corner.
std::vector<Color> smoothed(const Raster& picture, const Rect& area, int radius) {
    const Rect r = intersection(area, extentOf(picture));
    std::vector<Color> out(std::size_t(std::max(0, r.width * r.height)));
    for (int y = r.y; y < r.bottom(); ++y) {
        for (int x = r.x; x < r.right(); ++x) {
            int red = 0;
            int green = 0;
            int blue = 0;
            int n = 0;
            for (int sy = std::max(r.y, y - radius); sy <= std::min(r.bottom() - 1, y + radius);
                 ++sy) {
                for (int sx = std::max(r.x, x - radius); sx <= std::min(r.right() - 1, x + radius);
                     ++sx) {
                    const Color c = picture.pixel(sx, sy);
                    red += redOf(c);
                    green += greenOf(c);
                    blue += blueOf(c);
                    ++n;
                }
            }
            out[std::size_t((y - r.y) * r.width + (x - r.x))] =
                makeColor((red + n / 2) / n, (green + n / 2) / n, (blue + n / 2) / n);
        }
    }
    return out;
}

// ---- symbol edges ---------------------------------------------------------------------------

// A picture pixel beside this symbol pixel keeps its required contrast: on the side of it
// where the design grey lies.
void tighten(LuminanceBand& band, Color symbol) noexcept {
    // A hair more than required, so that rounding never leaves an edge just short.
    const double ratio = requiredEdgeContrast(symbol) * 1.0005;
    if (ratio <= 1.0005) {
        return;
    }
    const ContrastLimits limits = contrastLimits(symbol, ratio);
    if (relativeLuminance(symbol) > relativeLuminance(kDesignGrey)) {
        band.high = std::min(band.high, std::max(0.0, limits.darkerTo));
    } else {
        band.low = std::max(band.low, std::min(1.0, limits.lighterFrom));
    }
}

constexpr Point kNeighbours[] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};

// Keeps every symbol edge of the area readable: each picture pixel (the mask's key) beside
// symbol pixels takes the luminance nearest its own at which it keeps the contrast each of
// them requires (requiredEdgeContrast of the mask's colour) with the colour the sheet
// shows there, on whichever side of it is nearer.
void keepSymbolEdges(Raster& sheet, const Raster& mask, const Rect& area) {
    if (mask.empty() || sheet.empty()) {
        return;
    }
    const Color key = mask.pixel(0, mask.height() - 1);
    const Rect r = intersection(intersection(area, extentOf(sheet)), extentOf(mask));
    std::vector<ContrastLimits> needs;
    for (int y = r.y; y < r.bottom(); ++y) {
        for (int x = r.x; x < r.right(); ++x) {
            if (mask.pixel(x, y) != key) {
                continue;
            }
            needs.clear();
            for (const Point d : kNeighbours) {
                const int qx = x + d.x;
                const int qy = y + d.y;
                if (!r.contains(qx, qy) || mask.pixel(qx, qy) == key) {
                    continue;
                }
                // A hair more than required, so that rounding never leaves an edge short.
                const double ratio = requiredEdgeContrast(mask.pixel(qx, qy)) * 1.0005;
                if (ratio > 1.0005) {
                    needs.push_back(contrastLimits(sheet.pixel(qx, qy), ratio));
                }
            }
            const auto feasible = [&](double l) {
                return std::all_of(needs.begin(), needs.end(), [l](const ContrastLimits& n) {
                    return l <= n.darkerTo || l >= n.lighterFrom;
                });
            };
            const Color own = sheet.pixel(x, y);
            const double l = relativeLuminance(own);
            if (needs.empty() || feasible(l)) {
                continue;
            }
            // The nearest luminance that keeps them all: one of the limits.
            double best = -1.0;
            bool darker = false;
            for (const ContrastLimits& n : needs) {
                for (const double candidate : {n.darkerTo, n.lighterFrom}) {
                    if (candidate >= 0.0 && candidate <= 1.0 && feasible(candidate) &&
                        (best < 0.0 || std::abs(candidate - l) < std::abs(best - l))) {
                        best = candidate;
                        darker = candidate < l;
                    }
                }
            }
            if (best >= 0.0) {
                sheet.setPixel(
                    x, y,
                    darker ? withLuminanceIn(own, 0.0, best) : withLuminanceIn(own, best, 1.0));
            }
        }
    }
}

// ---- the main picture -------------------------------------------------------------------------

// How much of the panel is the panel's tone (the rest is the picture, smoothed), and of the
// tone how much is the picture's mean colour (the rest is the text background).
constexpr double kPanelShare = 0.72;
constexpr double kPanelPictureTint = 0.2;
constexpr int kPanelSmoothing = 3;
// A face: its picture smoothed, mostly its mean colour, lighter at the top and darker at
// the foot, with a bevel.
constexpr int kFaceSmoothing = 2;
constexpr double kFaceMeanShare = 0.7;
constexpr double kFaceTopLight = 0.10;
constexpr double kFaceFootDark = 0.12;
constexpr double kBevelLight = 0.28;
constexpr double kBevelDark = 0.35;
// A box's sunken frame.
constexpr double kBoxEdgeDark = 0.6;
constexpr double kBoxEdgeLight = 0.22;

bool inPanel(int x, int y) noexcept {
    return std::any_of(kDisplayPanel.begin(), kDisplayPanel.end(),
                       [&](const Rect& r) { return r.contains(x, y); });
}

void drawPanel(Raster& main, const FinishColors& colors) {
    const Raster picture = main;
    const Color tone = mixColors(
        colors.textBackground,
        mixColors(meanColor(picture, kDisplayPanel[0]), meanColor(picture, kDisplayPanel[1]), 0.5),
        kPanelPictureTint);
    for (const Rect& part : kDisplayPanel) {
        const Rect r = intersection(part, extentOf(main));
        const std::vector<Color> calm = smoothed(picture, r, kPanelSmoothing);
        for (int y = r.y; y < r.bottom(); ++y) {
            for (int x = r.x; x < r.right(); ++x) {
                main.setPixel(x, y,
                              mixColors(calm[std::size_t((y - r.y) * r.width + (x - r.x))], tone,
                                        kPanelShare));
            }
        }
    }
    // A thin sunken bevel along the panel's outline: dark where it faces up or left, light
    // where it faces down or right. Every bevel pixel is worked out from the flat panel
    // before any is drawn; only those pixels are held, not a copy of the picture.
    struct BevelPixel {
        int x;
        int y;
        Color color;
    };
    std::vector<BevelPixel> bevel;
    for (const Rect& part : kDisplayPanel) {
        const Rect r = intersection(part, extentOf(main));
        for (int y = r.y; y < r.bottom(); ++y) {
            for (int x = r.x; x < r.right(); ++x) {
                const bool facesUp = !inPanel(x, y - 1) || !inPanel(x - 1, y);
                const bool facesDown = !inPanel(x, y + 1) || !inPanel(x + 1, y);
                if (facesUp) {
                    bevel.push_back({x, y, mixColors(main.pixel(x, y), kBlack, kBoxEdgeDark)});
                } else if (facesDown) {
                    bevel.push_back({x, y, mixColors(main.pixel(x, y), kWhite, kBoxEdgeLight)});
                }
            }
        }
    }
    for (const BevelPixel& p : bevel) {
        main.setPixel(p.x, p.y, p.color);
    }
}

// A sunken box: its frame dark at the top and left and light at the bottom and right, its
// inside filled (when fill is given) in one colour.
void sunkenBox(Raster& main, const Rect& box, Color edgeOf) {
    const Color dark = mixColors(edgeOf, kBlack, kBoxEdgeDark);
    const Color light = mixColors(edgeOf, kWhite, kBoxEdgeLight);
    for (int x = box.x; x < box.right(); ++x) {
        main.setPixel(x, box.y, dark);
        main.setPixel(x, box.bottom() - 1, light);
    }
    for (int y = box.y + 1; y < box.bottom() - 1; ++y) {
        main.setPixel(box.x, y, dark);
        main.setPixel(box.right() - 1, y, light);
    }
}

void filledBox(Raster& main, const Rect& box, Color fill) {
    fillRect(main, box.x + 1, box.y + 1, box.right() - 1, box.bottom() - 1, fill);
    sunkenBox(main, box, fill);
}

void drawBoxes(Raster& main, const FinishColors& colors) {
    // Time above the rule, visualisation below it.
    const Rect& tv = kTimeAndVisBox;
    fillRect(main, tv.x + 1, tv.y + 1, tv.right() - 1, kTimeVisRuleY, colors.numbersBackground);
    fillRect(main, tv.x + 1, kTimeVisRuleY, tv.right() - 1, tv.bottom() - 1, colors.visBackground);
    if (colors.numbersBackground == colors.visBackground) {
        for (int x = tv.x + 3; x < tv.right() - 3; ++x) {
            main.setPixel(x, kTimeVisRuleY, mixColors(colors.visBackground, kWhite, 0.12));
        }
    }
    sunkenBox(main, tv, colors.numbersBackground);
    // The colon between the minutes and the seconds, which the player does not draw.
    const int colonX =
        (g::mainwin::kDigitX[1] + g::mainwin::kDigitWidth + g::mainwin::kDigitX[2]) / 2 - 1;
    fillRect(main, colonX, 29, colonX + 2, 31, colors.numbersForeground);
    fillRect(main, colonX, 34, colonX + 2, 36, colors.numbersForeground);

    for (const Rect& box : {kMarqueeBox, kKbpsBox, kKhzBox}) {
        filledBox(main, box, colors.textBackground);
    }
}

// A word of capital letters in the skin's font: the glyphs' own pixels (those that are not
// the sheet's background, its pixel (0, 0)) with their top-left corner at `at`.
void drawLabel(Raster& main, const Raster& font, std::string_view word, Point at) {
    if (font.empty()) {
        return;
    }
    const Color back = font.pixel(0, 0);
    const int w = g::text::kGlyphWidth;
    const int h = g::text::kGlyphHeight;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const int column = word[i] - 'A';
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const Color c = font.pixel(column * w + x, y);
                if (c != back && c != kInvalidColor) {
                    main.setPixel(at.x + int(i) * w + x, at.y + y, c);
                }
            }
        }
    }
}

// A calm face: the picture smoothed and mostly its mean colour, lighter at the top and
// darker at the foot, its luminance within the band, with a bevel (none for a plate in a
// box).
void drawFace(Raster& main, const Rect& face, const LuminanceBand& band, bool bevel) {
    const Rect r = intersection(face, extentOf(main));
    if (r.width == 0) {
        return;
    }
    const Color mean = meanColor(main, r);
    const std::vector<Color> calm = smoothed(main, r, kFaceSmoothing);
    for (int y = r.y; y < r.bottom(); ++y) {
        const double t = r.height > 1 ? double(y - r.y) / (r.height - 1) : 0.5;
        for (int x = r.x; x < r.right(); ++x) {
            Color c =
                mixColors(calm[std::size_t((y - r.y) * r.width + (x - r.x))], mean, kFaceMeanShare);
            c = t < 0.5 ? mixColors(c, kWhite, kFaceTopLight * (1.0 - 2.0 * t))
                        : mixColors(c, kBlack, kFaceFootDark * (2.0 * t - 1.0));
            main.setPixel(x, y, withLuminanceIn(c, band.low, band.high));
        }
    }
    if (!bevel) {
        return;
    }
    // The bevel over the face just drawn; the rows and columns it runs along do not cross
    // (a one-row or one-column face reads both of its edges before drawing them).
    for (int x = r.x; x < r.right(); ++x) {
        const Color top = main.pixel(x, r.y);
        const Color foot = main.pixel(x, r.bottom() - 1);
        main.setPixel(x, r.y, mixColors(top, kWhite, kBevelLight));
        main.setPixel(x, r.bottom() - 1, mixColors(foot, kBlack, kBevelDark));
    }
    for (int y = r.y + 1; y < r.bottom() - 1; ++y) {
        const Color left = main.pixel(r.x, y);
        const Color right = main.pixel(r.right() - 1, y);
        main.setPixel(r.x, y, mixColors(left, kWhite, kBevelLight));
        main.setPixel(r.right() - 1, y, mixColors(right, kBlack, kBevelDark));
    }
}

// ---- the sheets ------------------------------------------------------------------------------

// The volume and balance tracks: a groove across the slider (a dark line above it, a
// light one below) holding the picture darkened towards the text background, filled in
// the level's colour between fillFrom and fillTo.
constexpr int kTrackTop = 4;  // the dark line; the groove is the three rows below it
constexpr double kGrooveShare = 0.55;
constexpr double kFillShare = 0.8;

void drawTrack(Raster& sheet, int x0, int x1, int top, int fillFrom, int fillTo, Color fill,
               Color groove) {
    for (int x = x0; x <= x1; ++x) {
        const auto put = [&](int y, Color towards, double share) {
            sheet.setPixel(x, y, mixColors(sheet.pixel(x, y), towards, share));
        };
        put(top + kTrackTop, kBlack, 0.35);
        const bool filled = x >= fillFrom && x <= fillTo;
        for (int y = top + kTrackTop + 1; y <= top + kTrackTop + 3; ++y) {
            put(y, filled ? fill : groove, filled ? kFillShare : kGrooveShare);
        }
        put(top + kTrackTop + 4, kWhite, 0.2);
    }
}

void drawSliderTracks(SkinImageSet& images, const FinishColors& colors) {
    namespace vol = g::volume;
    Raster& volume = images.volume.canvas();
    Raster& balance = images.balance.canvas();
    const int last = vol::kFrames - 1;
    for (int i = 0; i < vol::kFrames; ++i) {
        const double level = double(i) / last;
        const Color fill = mixColors(colors.visBottom, colors.visTop, level);
        const int top = vol::kFrameHeight * i;
        // Volume: from the left end to the knob's centre (7 to 61 from silent to full).
        const int knobCentre = 7 + (i * 54 + last / 2) / last;
        drawTrack(volume, 2, vol::kWidth - 3, top, 2, knobCentre, fill, colors.textBackground);
        // Balance: from the centre out to the knob's centre, both ways (the same frame
        // serves left and right).
        const int centre = vol::kBalanceFrameX + 19;
        const int reach = (i * 12 + last / 2) / last;
        drawTrack(balance, vol::kBalanceFrameX + 2, vol::kBalanceFrameX + 35, top, centre - reach,
                  centre + reach, fill, colors.textBackground);
    }
}

void drawGraphBackground(SkinImageSet& images, const FinishColors& colors) {
    const Rect& graph = g::eqmain::kGraphBackground;
    Raster& eqmain = images.eqmain.canvas();
    fillRect(eqmain, graph.x, graph.y, graph.right(), graph.bottom(), colors.visBackground);
    const Color dots = mixColors(colors.visBackground, colors.visGrid, 0.7);
    for (const int row : {4, 14}) {
        for (int x = graph.x; x < graph.right(); x += 2) {
            eqmain.setPixel(x, graph.y + row, dots);
        }
    }
    // The mask's own drawing over it again: the 0 dB line, the curve's colours.
    overlayMask(eqmain, images.imgMaskEqmain.raster);
}

// The built-in masks draw the player's small displays in the display blue of the
// built-in glyph sheets, with a sunken frame.
constexpr Color kDisplayBlue = makeColor(8, 8, 168);
constexpr double kDisplayEdgeDark = 0.65;
constexpr double kDisplayEdgeLight = 0.35;

Color displayDark(Color fill) noexcept {
    return mixColors(fill, kBlack, kDisplayEdgeDark);
}
Color displayLight(Color fill) noexcept {
    return mixColors(fill, kWhite, kDisplayEdgeLight);
}

bool isDisplayBlue(Color maskPixel) noexcept {
    return maskPixel == kDisplayBlue || maskPixel == displayDark(kDisplayBlue) ||
           maskPixel == displayLight(kDisplayBlue);
}

struct DisplayBoxes {
    ImageMember sheet;
    ImageMember mask;
    Rect area;
    bool visualisation;  // drawn in the visualisation's background, else the text's
};

constexpr DisplayBoxes kDisplayBoxes[] = {
    {&SkinImageSet::titlebar, &SkinImageSet::imgMaskTitleBar, {27, 29, 275, 27}, false},
    {&SkinImageSet::pledit, &SkinImageSet::imgMaskPledit, g::pledit::kVisBackground, true},
    {&SkinImageSet::pledit, &SkinImageSet::imgMaskPledit, g::pledit::kBottomLeft, false},
    {&SkinImageSet::pledit, &SkinImageSet::imgMaskPledit, g::pledit::kBottomRight, false},
};

void recolourDisplayBoxes(SkinImageSet& images, const FinishColors& colors) {
    for (const DisplayBoxes& boxes : kDisplayBoxes) {
        Raster& sheet = (images.*boxes.sheet).canvas();
        const Raster& mask = (images.*boxes.mask).raster;
        const Color fill = boxes.visualisation ? colors.visBackground : colors.textBackground;
        const Rect r = intersection(intersection(boxes.area, extentOf(sheet)), extentOf(mask));
        const Color key = mask.pixel(0, mask.height() - 1);
        for (int y = r.y; y < r.bottom(); ++y) {
            for (int x = r.x; x < r.right(); ++x) {
                const Color m = mask.pixel(x, y);
                // Drawn inside a box, between two of its pixels: in the text colour.
                const bool inside = m != key && !isDisplayBlue(m) &&
                                    mask.pixel(x - 1, y) == kDisplayBlue &&
                                    mask.pixel(x + 1, y) == kDisplayBlue;
                if (inside) {
                    sheet.setPixel(x, y, colors.textForeground);
                } else if (m == kDisplayBlue) {
                    sheet.setPixel(x, y, fill);
                } else if (m == displayDark(kDisplayBlue)) {
                    sheet.setPixel(x, y, displayDark(fill));
                } else if (m == displayLight(kDisplayBlue)) {
                    sheet.setPixel(x, y, displayLight(fill));
                }
            }
        }
    }
}

// An inactive title bar made from the active one.
struct InactiveBar {
    ImageMember sheet;
    ImageMember mask;
    Rect active;
    Point inactive;
};

constexpr InactiveBar kInactiveBars[] = {
    {&SkinImageSet::titlebar, &SkinImageSet::imgMaskTitleBar, g::titlebar::kActive,
     g::titlebar::kInactive.origin()},
    // The rolled-up bars share a row: the inactive bar's first is the active one's last.
    {&SkinImageSet::titlebar,
     &SkinImageSet::imgMaskTitleBar,
     {g::titlebar::kShadeActive.x, g::titlebar::kShadeActive.y + 1, g::titlebar::kShadeActive.width,
      g::titlebar::kShadeActive.height - 1},
     {g::titlebar::kShadeInactive.x, g::titlebar::kShadeInactive.y + 1}},
    {&SkinImageSet::eqmain, &SkinImageSet::imgMaskEqmain, g::eqmain::kTitleActive,
     g::eqmain::kTitleInactive.origin()},
    {&SkinImageSet::eq_ex, &SkinImageSet::imgMaskEqEx, g::eq_ex::kTitleActive,
     g::eq_ex::kTitleInactive.origin()},
    {&SkinImageSet::pledit,
     &SkinImageSet::imgMaskPledit,
     {0, g::pledit::kActiveY, g::pledit::kTopRight.right(), g::plwin::kTopHeight},
     {0, g::pledit::kInactiveY}},
    {&SkinImageSet::pledit, &SkinImageSet::imgMaskPledit, g::pledit::kShadeRightActive,
     g::pledit::kShadeRight.origin()},
};

// Every inactive bar the active one dimmed, pixel for pixel; a display box the player
// draws into keeps its colours, which the player's drawing in it has too.
void dimInactiveTitleBars(SkinImageSet& images) {
    for (const InactiveBar& bar : kInactiveBars) {
        Raster& sheet = (images.*bar.sheet).canvas();
        const Raster& mask = (images.*bar.mask).raster;
        const Raster active = sheet;
        for (int y = 0; y < bar.active.height; ++y) {
            for (int x = 0; x < bar.active.width; ++x) {
                const int sx = bar.active.x + x;
                const int sy = bar.active.y + y;
                if (!active.contains(sx, sy)) {
                    continue;
                }
                const Color c = active.pixel(sx, sy);
                sheet.setPixel(bar.inactive.x + x, bar.inactive.y + y,
                               isDisplayBlue(mask.pixel(sx, sy)) ? c : dimmedTitleColor(c));
            }
        }
    }
}

// The mask laid over a sheet of the main window, or nullptr.
ImageMember maskOf(ImageMember sheet) noexcept {
    for (const MaskOverlay& overlay : kMaskOverlays) {
        if (overlay.sheet == sheet) {
            return overlay.mask;
        }
    }
    return nullptr;
}

// Tightens the band by the symbols of every symbol area within the rectangle of a sheet.
void tightenBySheet(LuminanceBand& band, const SkinImageSet& images, ImageMember sheet,
                    const Rect& place) {
    const ImageMember mask = maskOf(sheet);
    if (mask == nullptr || place.width == 0) {
        return;
    }
    for (const SymbolArea& area : kSymbolAreas) {
        if (area.sheet != sheet) {
            continue;
        }
        const Rect r = intersection(place, area.area);
        if (r.width == 0) {
            continue;
        }
        const LuminanceBand b = symbolBand((images.*mask).raster, r);
        band.low = std::max(band.low, b.low);
        band.high = std::min(band.high, b.high);
    }
}

}  // namespace

bool finishesByDefault(int width, int height) noexcept {
    return width != g::mainwin::kWindow.width || height != g::mainwin::kWindow.height;
}

double requiredEdgeContrast(Color symbolPixel) noexcept {
    return std::min(kSymbolContrast, contrastRatio(symbolPixel, kDesignGrey));
}

LuminanceBand symbolBand(const Raster& mask, const Rect& area) {
    LuminanceBand band;
    if (mask.empty()) {
        return band;
    }
    const Color key = mask.pixel(0, mask.height() - 1);
    const Rect r = intersection(area, extentOf(mask));
    for (int y = r.y; y < r.bottom(); ++y) {
        for (int x = r.x; x < r.right(); ++x) {
            if (mask.pixel(x, y) != key) {
                continue;
            }
            for (const Point d : kNeighbours) {
                if (r.contains(x + d.x, y + d.y)) {
                    const Color symbol = mask.pixel(x + d.x, y + d.y);
                    if (symbol != key) {
                        tighten(band, symbol);
                    }
                }
            }
        }
    }
    return band;
}

LuminanceBand faceBand(const SkinImageSet& images, const Rect& onMain) {
    LuminanceBand band;
    // Where composition draws the regions that hold this part of the picture.
    for (const Region& region : kRegions) {
        const SkinImage& image = images.*region.image;
        const Rect cut{region.x, region.y, image.controlWidth, image.controlHeight};
        const Rect part = intersection(onMain, cut);
        if (part.width == 0) {
            continue;
        }
        const auto land = [&](const SheetDraw& draw) {
            if (draw.region == region.image) {
                tightenBySheet(band, images, draw.sheet,
                               part.at(part.x - region.x + draw.x, part.y - region.y + draw.y));
            }
        };
        std::for_each(kSheetDraws.begin(), kSheetDraws.end(), land);
        std::for_each(kLateSheetDraws.begin(), kLateSheetDraws.end(), land);
    }
    // And the title-bar cells, copied from the picture.
    for (const TitleCell& cell : kTitleCells) {
        const Rect part =
            intersection(onMain, {cell.mainX, cell.mainY, kTitleCellSize, kTitleCellSize});
        if (part.width != 0) {
            tightenBySheet(
                band, images, &SkinImageSet::titlebar,
                part.at(part.x - cell.mainX + cell.titleX, part.y - cell.mainY + cell.titleY));
        }
    }
    return band;
}

Raster finishedMainPicture(const SkinImageSet& images, const FinishColors& colors) {
    Raster main = as24(images.imgMain.raster);
    if (main.empty()) {
        return main;
    }
    drawPanel(main, colors);
    drawBoxes(main, colors);
    drawLabel(main, images.imgText.raster, "KBPS", kKbpsLabel);
    drawLabel(main, images.imgText.raster, "KHZ", kKhzLabel);
    // The lamps' plate is the panel, kept where the lamps read, in a sunken box.
    const Rect& lamps = kButtonFaces.back();
    drawFace(main, lamps, faceBand(images, lamps), false);
    sunkenBox(main, kLampsBox, meanColor(main, lamps));
    for (std::size_t i = 0; i + 1 < kButtonFaces.size(); ++i) {
        drawFace(main, kButtonFaces[i], faceBand(images, kButtonFaces[i]), true);
    }
    return main;
}

SkinImageSet finishingPicture(const SkinImageSet& images, const FinishColors& colors) {
    SkinImageSet finished = images;
    loadCompleteSkinMasks(finished);
    finished.imgMain.raster = finishedMainPicture(finished, colors);
    return finished;
}

void finishSheets(SkinImageSet& finished, const FinishColors& colors) {
    drawSliderTracks(finished, colors);
    drawGraphBackground(finished, colors);
    recolourDisplayBoxes(finished, colors);
    for (const SymbolArea& area : kSymbolAreas) {
        keepSymbolEdges((finished.*area.sheet).canvas(), (finished.*area.mask).raster, area.area);
    }
    dimInactiveTitleBars(finished);
}

Color dimmedTitleColor(Color active) noexcept {
    const int grey =
        (299 * redOf(active) + 587 * greenOf(active) + 114 * blueOf(active) + 500) / 1000;
    return mixColors(mixColors(active, makeColor(grey, grey, grey), 0.5), kBlack, 0.4);
}

}  // namespace plimor
