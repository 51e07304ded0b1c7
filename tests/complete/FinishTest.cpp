// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The finishing step measured on pictures of every kind users bring (busy, pale, photos,
// near-monochrome, dark), with the built-in masks and every shipped mask set: a table of
// pictures by checks, each check a number held against its limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "document/SkinBundle.h"
#include "document/SkinDocument.h"
#include "image/ColorMath.h"
#include "skin/CompleteSkin.h"
#include "skin/Finish.h"
#include "tests/common/WallpaperPictures.h"
#include "viscolor/Preview.h"
#include "viscolor/Suggest.h"

namespace plimor {
namespace {

namespace g = geometry;

const std::string kMaskSets = PLIMOR_MASK_SETS_DIR;

// A mask set: empty for the built-in masks, else a shipped set's name.
const char* const kMaskSetNames[] = {"", "default", "bold", "neon"};

// A document brought up as the window does, with a mask set, a fitted picture and the
// suggested colours.
SkinDocument skinOf(const Raster& picture, const std::string& maskSet, bool finish) {
    SkinDocument d;
    d.keepGlyphOriginals();
    d.activate(d.steps());
    if (!maskSet.empty()) {
        d.chooseMaskSet(kMaskSets, maskSet, d.steps());
    }
    d.loadMain(picture, finish, d.steps());
    d.suggestColors();
    return d;
}

// What a check sees: the finished skin, and the same mask set on the plain grey the
// masks are designed on, not finished.
struct Case {
    std::string name;
    const SkinDocument* document;
    const SkinImageSet* finished;
    const SkinImageSet* grey;
};

// A check: empty when the skin keeps it, else what it measured.
using Check = std::function<std::string(const Case&)>;

std::string percent(double share) {
    std::ostringstream out;
    out.precision(1);
    out << std::fixed << share * 100.0 << "%";
    return out.str();
}

// ---- symbol edges ---------------------------------------------------------------------------

// Every edge between a symbol pixel and a picture pixel of the symbol areas: its contrast
// on the finished skin is at least kSymbolContrast, or its contrast on the grey when that
// is less; for most of each area's edges.
constexpr double kEdgeShare = 0.98;

std::string symbolEdges(const Case& c) {
    for (const SymbolArea& area : kSymbolAreas) {
        const Raster& mask = (c.finished->*area.mask).raster;
        const Raster& sheet = (c.finished->*area.sheet).raster;
        const Raster& grey = (c.grey->*area.sheet).raster;
        if (mask.empty()) {
            continue;
        }
        const Color key = mask.pixel(0, mask.height() - 1);
        int edges = 0;
        int kept = 0;
        double worst = 21.0;
        const Rect& r = area.area;
        for (int y = r.y; y < r.bottom(); ++y) {
            for (int x = r.x; x < r.right(); ++x) {
                if (mask.pixel(x, y) != key) {
                    continue;
                }
                for (const Point d : {Point{-1, 0}, Point{1, 0}, Point{0, -1}, Point{0, 1}}) {
                    const int qx = x + d.x;
                    const int qy = y + d.y;
                    if (!r.contains(qx, qy) || mask.pixel(qx, qy) == key) {
                        continue;
                    }
                    const double designed = contrastRatio(grey.pixel(x, y), grey.pixel(qx, qy));
                    const double need = std::min(kSymbolContrast, designed);
                    const double got = contrastRatio(sheet.pixel(x, y), sheet.pixel(qx, qy));
                    ++edges;
                    kept += got >= need - 1e-9 ? 1 : 0;
                    worst = std::min(worst, got / need);
                }
            }
        }
        if (edges > 0 && kept < kEdgeShare * edges) {
            std::ostringstream out;
            out << (c.finished->*area.sheet).name << " (" << r.x << ", " << r.y
                << "): " << percent(double(kept) / edges) << " of " << edges
                << " edges keep their contrast";
            return out.str();
        }
    }
    return {};
}

// ---- the display ----------------------------------------------------------------------------

// Where the player draws each read-out, the main picture holds exactly the colour the
// player draws its background in: the read-out blends into its box.
std::string displayBlends(const Case& c) {
    const Raster& main = c.finished->imgMain.raster;
    const ColorEditorCore& e = c.document->editor();
    struct Readout {
        const char* what;
        Rect place;
        Color back;
    };
    const Readout readouts[] = {
        {"visualisation", g::mainwin::kVisualisation, e.color(kSlotBackground)},
        {"minutes",
         {g::mainwin::kDigitX[0], g::mainwin::kDigitY, 21, g::mainwin::kDigitHeight},
         e.color(kSlotNumbersBack)},
        {"seconds",
         {g::mainwin::kDigitX[2], g::mainwin::kDigitY, 21, g::mainwin::kDigitHeight},
         e.color(kSlotNumbersBack)},
        {"song title", g::mainwin::kMarquee, e.color(kSlotTextBack)},
        {"kbps", g::mainwin::kKbps, e.color(kSlotTextBack)},
        {"kHz", g::mainwin::kKhz, e.color(kSlotTextBack)},
    };
    for (const Readout& r : readouts) {
        for (int y = r.place.y; y < r.place.bottom(); ++y) {
            for (int x = r.place.x; x < r.place.right(); ++x) {
                if (main.pixel(x, y) != r.back) {
                    return std::string(r.what) + " at (" + std::to_string(x) + ", " +
                           std::to_string(y) + ")";
                }
            }
        }
    }
    return {};
}

// The panel is calm: where it shows the picture (not a box, label, face or its outline),
// the picture's detail is mostly gone. Measured as the sum of the luminance steps between
// neighbours there, against the same over the picture.
bool plainPanel(int x, int y) {
    const auto inPanel = [](int px, int py) {
        return std::any_of(kDisplayPanel.begin(), kDisplayPanel.end(),
                           [&](const Rect& r) { return r.contains(px, py); });
    };
    if (!inPanel(x, y) || !inPanel(x - 1, y) || !inPanel(x + 1, y) || !inPanel(x, y - 1) ||
        !inPanel(x, y + 1)) {
        return false;
    }
    const Rect busy[] = {kTimeAndVisBox,
                         kMarqueeBox,
                         kKbpsBox,
                         kKhzBox,
                         kLampsBox,
                         g::mainwin::kClutterBar,
                         {kKbpsLabel.x, kKbpsLabel.y, 20, 6},
                         {kKhzLabel.x, kKhzLabel.y, 15, 6}};
    return std::none_of(std::begin(busy), std::end(busy), [&](const Rect& r) {
        return Rect{r.x - 1, r.y - 1, r.width + 2, r.height + 2}.contains(x, y);
    });
}

std::string panelIsCalm(const Case& c) {
    const Raster& finished = c.finished->imgMain.raster;
    const Raster& picture = c.document->images().imgMain.raster;
    double before = 0.0;
    double after = 0.0;
    for (int y = 0; y < 116; ++y) {
        for (int x = 0; x < 275; ++x) {
            if (!plainPanel(x, y) || !plainPanel(x + 1, y)) {
                continue;
            }
            before += std::abs(relativeLuminance(picture.pixel(x, y)) -
                               relativeLuminance(picture.pixel(x + 1, y)));
            after += std::abs(relativeLuminance(finished.pixel(x, y)) -
                              relativeLuminance(finished.pixel(x + 1, y)));
        }
    }
    return after <= 0.5 * before + 1.0
               ? std::string()
               : "detail " + std::to_string(after) + " of the picture's " + std::to_string(before);
}

// ---- colours ----------------------------------------------------------------------------------

std::string playlistContrasts(const Case& c) {
    const PlaylistColors p = c.document->playlistColors();
    for (const PlaylistContrastRule& rule : kPlaylistContrastRules) {
        const double ratio = playlistContrast(p, rule);
        if (ratio < rule.ratio) {
            return std::to_string(int(rule.text)) + " on " + std::to_string(int(rule.background)) +
                   ": " + std::to_string(ratio);
        }
    }
    return {};
}

std::string spectrumSpread(const Case& c) {
    const ColorEditorCore& e = c.document->editor();
    const Color top = e.color(kSlotTop);
    const Color bottom = e.color(kSlotBottom);
    const Color back = e.color(kSlotBackground);
    if (contrastRatio(top, bottom) < kGradientSpread) {
        return "top to foot " + std::to_string(contrastRatio(top, bottom));
    }
    for (int n = 0; n < kMaxBarHeight; ++n) {
        if (contrastRatio(gradientColor(top, bottom, n), back) < 3.0) {
            return "row " + std::to_string(n) + " on the background " +
                   std::to_string(contrastRatio(gradientColor(top, bottom, n), back));
        }
    }
    return {};
}

// ---- sliders --------------------------------------------------------------------------------

// Each volume and balance frame differs from the one below it, and the track fills more
// with every frame: the pixels of the groove's middle row that differ from the silent
// frame's never grow fewer.
std::string tracksFollowTheLevel(const Case& c) {
    struct Slider {
        const char* what;
        const Raster* sheet;
        int x;
        int width;
    };
    const Slider sliders[] = {
        {"volume", &c.finished->volume.raster, 0, g::volume::kWidth},
        {"balance", &c.finished->balance.raster, g::volume::kBalanceFrameX,
         g::mainwin::kBalance.width},
    };
    for (const Slider& s : sliders) {
        int filled = -1;
        for (int i = 0; i < g::volume::kFrames; ++i) {
            const int top = g::volume::kFrameHeight * i;
            int differ = 0;
            int fromPrevious = 0;
            for (int y = 0; y < g::mainwin::kVolume.height; ++y) {
                for (int x = s.x; x < s.x + s.width; ++x) {
                    if (i > 0 && s.sheet->pixel(x, top + y) !=
                                     s.sheet->pixel(x, top - g::volume::kFrameHeight + y)) {
                        ++fromPrevious;
                    }
                }
            }
            for (int x = s.x; x < s.x + s.width; ++x) {
                differ += s.sheet->pixel(x, top + 6) != s.sheet->pixel(x, 6) ? 1 : 0;
            }
            if (i > 0 && fromPrevious == 0) {
                return std::string(s.what) + " frame " + std::to_string(i) + " is frame " +
                       std::to_string(i - 1);
            }
            if (differ < filled) {
                return std::string(s.what) + " frame " + std::to_string(i) + " fills less";
            }
            filled = differ;
        }
    }
    return {};
}

// ---- fixed colours ----------------------------------------------------------------------------

// No sheet shows the built-in display blue or its light edge: the boxes are in the skin's
// colours (none of the suggestions here is that blue).
std::string noFixedBlue(const Case& c) {
    const Color fixed[] = {makeColor(0x08, 0x08, 0xA8), makeColor(0x5E, 0x5E, 0xC6)};
    const std::pair<const char*, const Raster*> sheets[] = {
        {"main", &c.finished->imgMain.raster},    {"titlebar", &c.finished->titlebar.raster},
        {"pledit", &c.finished->pledit.raster},   {"eqmain", &c.finished->eqmain.raster},
        {"eq_ex", &c.finished->eq_ex.raster},     {"cbuttons", &c.finished->CButtons.raster},
        {"shufrep", &c.finished->shufrep.raster}, {"monoster", &c.finished->monoster.raster},
    };
    for (const auto& [name, sheet] : sheets) {
        for (int y = 0; y < sheet->height(); ++y) {
            for (int x = 0; x < sheet->width(); ++x) {
                const Color p = sheet->pixel(x, y);
                if (p == fixed[0] || p == fixed[1]) {
                    return std::string(name) + " (" + std::to_string(x) + ", " + std::to_string(y) +
                           ")";
                }
            }
        }
    }
    return {};
}

// ---- inactive title bars ------------------------------------------------------------------------

struct BarPair {
    const char* what;
    ImageMember sheet;
    Rect active;
    Point inactive;
    bool keepsDisplay = false;
};

const BarPair kBars[] = {
    {"main", &SkinImageSet::titlebar, g::titlebar::kActive, g::titlebar::kInactive.origin()},
    {"main rolled up", &SkinImageSet::titlebar, {27, 30, 275, 13}, {27, 43}, true},
    {"equaliser", &SkinImageSet::eqmain, g::eqmain::kTitleActive,
     g::eqmain::kTitleInactive.origin()},
    {"equaliser rolled up", &SkinImageSet::eq_ex, g::eq_ex::kTitleActive,
     g::eq_ex::kTitleInactive.origin()},
    // The playlist's top with its buttons, and its rolled-up bar's end with its buttons.
    {"playlist", &SkinImageSet::pledit, {0, 0, 178, 20}, {0, 21}},
    {"playlist rolled up", &SkinImageSet::pledit, g::pledit::kShadeRightActive,
     g::pledit::kShadeRight.origin()},
};

// Every inactive pixel darker and no more colourful than the active one, by nearly the
// same factor everywhere, and no detail added: the inactive bar's steps between
// neighbours at most those of the active one. The rolled-up main window's display, which
// the player draws into, keeps its colours.
std::string inactiveBarsDimmedEvenly(const Case& c) {
    for (const BarPair& bar : kBars) {
        const Raster& sheet = (c.finished->*bar.sheet).raster;
        double activeSteps = 0.0;
        double inactiveSteps = 0.0;
        double lowRatio = 1.0;
        double highRatio = 0.0;
        for (int y = 0; y < bar.active.height; ++y) {
            for (int x = 0; x < bar.active.width; ++x) {
                const Color a = sheet.pixel(bar.active.x + x, bar.active.y + y);
                const Color i = sheet.pixel(bar.inactive.x + x, bar.inactive.y + y);
                if (a == i) {
                    if (relativeLuminance(a) < 0.002 || bar.keepsDisplay) {
                        continue;  // black stays black; the rolled-up display is drawn into
                    }
                    return std::string(bar.what) + " at " + std::to_string(x) + ", " +
                           std::to_string(y) + " is not dimmed";
                }
                const double la = relativeLuminance(a);
                const double li = relativeLuminance(i);
                if (li > la || chromaOf(i) > chromaOf(a)) {
                    return std::string(bar.what) + " at " + std::to_string(x) + ", " +
                           std::to_string(y) + " is not dimmed";
                }
                if (la > 0.05) {
                    lowRatio = std::min(lowRatio, li / la);
                    highRatio = std::max(highRatio, li / la);
                }
                if (x > 0) {
                    const Color pa = sheet.pixel(bar.active.x + x - 1, bar.active.y + y);
                    const Color pi = sheet.pixel(bar.inactive.x + x - 1, bar.inactive.y + y);
                    activeSteps += std::abs(la - relativeLuminance(pa));
                    inactiveSteps += std::abs(li - relativeLuminance(pi));
                }
            }
        }
        if (inactiveSteps > activeSteps) {
            return std::string(bar.what) + ": a pattern added";
        }
        if (highRatio > 0.0 && (highRatio - lowRatio > 0.3 || highRatio > 0.7)) {
            return std::string(bar.what) + ": dimmed from " + std::to_string(lowRatio) + " to " +
                   std::to_string(highRatio);
        }
    }
    return {};
}

struct NamedCheck {
    const char* what;
    Check check;
};

const NamedCheck kChecks[] = {
    {"symbol edges", symbolEdges},
    {"display read-outs blend into their boxes", displayBlends},
    {"the panel is calm", panelIsCalm},
    {"playlist contrasts", playlistContrasts},
    {"spectrum spread", spectrumSpread},
    {"slider tracks follow the level", tracksFollowTheLevel},
    {"no fixed blue", noFixedBlue},
    {"inactive title bars dimmed evenly", inactiveBarsDimmedEvenly},
};

TEST(Finish, EveryPictureWithEveryMaskSetKeepsEveryCheck) {
    const std::vector<test::WallpaperPicture> pictures = test::wallpaperPictures();
    const Raster grey = test::paintPicture([](int, int) { return kDesignGrey; });
    for (const char* maskSet : kMaskSetNames) {
        const SkinImageSet greySkin = skinOf(grey, maskSet, false).skinImages();
        for (const test::WallpaperPicture& p : pictures) {
            const SkinDocument document = skinOf(p.picture, maskSet, true);
            ASSERT_TRUE(document.finishing());
            const SkinImageSet finished = document.skinImages();
            const Case c{p.name, &document, &finished, &greySkin};
            for (const NamedCheck& check : kChecks) {
                const std::string failure = check.check(c);
                EXPECT_TRUE(failure.empty())
                    << p.name << ", masks \"" << (*maskSet ? maskSet : "built-in") << "\", "
                    << check.what << ": " << failure;
            }
        }
    }
}

// ---- what finishing leaves alone ----------------------------------------------------------

TEST(Finish, ABitmapOfThePlayersSizeIsTakenAsDrawn) {
    const Raster picture = test::photoPicture();
    SkinDocument d;
    d.keepGlyphOriginals();
    d.activate(d.steps());
    d.loadMain(picture, d.steps());
    EXPECT_FALSE(d.finishing());
    // Its files are those of the steps alone.
    EXPECT_EQ(d.skinImages(), completeSkinImages(d.images()));
    EXPECT_EQ(completeSkinFileContents(d), completeSkinFileContents(d.editor()));

    // A fitted picture is finished; the pipeline's images stay as the steps made them.
    SkinDocument fitted = d;
    fitted.loadMain(picture, true, fitted.steps());
    EXPECT_TRUE(fitted.finishing());
    EXPECT_EQ(fitted.images().imgMain, d.images().imgMain);
    EXPECT_EQ(fitted.images().titlebar, d.images().titlebar);
    EXPECT_EQ(fitted.images().CButtons, d.images().CButtons);
    EXPECT_NE(fitted.skinImages().imgMain, d.skinImages().imgMain);
    // The option is the document's: off again, the files are the steps' alone.
    fitted.setFinishing(false);
    EXPECT_EQ(completeSkinFileContents(fitted), completeSkinFileContents(d));

    EXPECT_FALSE(finishesByDefault(275, 116));
    EXPECT_TRUE(finishesByDefault(276, 116));
    EXPECT_TRUE(finishesByDefault(1920, 1080));
}

TEST(Finish, TheSameSkinEveryTimeAndThePipelinesImagesUntouched) {
    const SkinDocument d = skinOf(test::busyNoisePicture(), "", true);
    const SkinImageSet before = d.images();
    const SkinImageSet once = d.skinImages();
    EXPECT_EQ(d.skinImages(), once);
    EXPECT_EQ(d.images(), before);
    // The finished main picture is a 24-bit picture of the same size.
    EXPECT_EQ(once.imgMain.raster.width(), 275);
    EXPECT_EQ(once.imgMain.raster.height(), 116);
    EXPECT_EQ(once.imgMain.raster.depth(), 24);
}

TEST(Finish, TheDisplayBoxesTakeTheSkinsColours) {
    SkinDocument d = skinOf(test::paleGradientPicture(), "", true);
    d.editor().assign(kSlotTextBack, makeColor(200, 30, 40));
    d.editor().assign(kSlotBackground, makeColor(20, 90, 30));
    const SkinImageSet f = d.skinImages();
    // The rolled-up main window's display in the text background, the playlist's time too,
    // its visualiser's well in the visualisation background.
    EXPECT_EQ(f.titlebar.raster.pixel(27 + 100, 29 + 5), makeColor(200, 30, 40));
    EXPECT_EQ(f.pledit.raster.pixel(126 + 80, 72 + 26), makeColor(200, 30, 40));
    EXPECT_EQ(f.pledit.raster.pixel(205 + 30, 15), makeColor(20, 90, 30));
    // The colons inside them in the text colour.
    EXPECT_EQ(f.titlebar.raster.pixel(27 + 143, 29 + 5), d.editor().color(kSlotTextFore));
    EXPECT_EQ(f.pledit.raster.pixel(126 + 84, 72 + 24), d.editor().color(kSlotTextFore));
}

TEST(Finish, FacesKeepEverySymbolReadableOnTheGrey) {
    // A face's band always holds the grey the masks are designed on, with every mask set.
    SkinDocument d;
    d.keepGlyphOriginals();
    d.activate(d.steps());
    for (const char* maskSet : kMaskSetNames) {
        if (*maskSet) {
            d.chooseMaskSet(kMaskSets, maskSet, d.steps());
        }
        for (const Rect& face : kButtonFaces) {
            const LuminanceBand band = faceBand(d.images(), face);
            EXPECT_LE(band.low, relativeLuminance(kDesignGrey) + 1e-3) << maskSet;
            EXPECT_GE(band.high, relativeLuminance(kDesignGrey) - 1e-3) << maskSet;
        }
    }
}

}  // namespace
}  // namespace plimor
