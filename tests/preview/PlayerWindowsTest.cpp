// The equaliser and the playlist drawn from their sheets, stacked under the main window,
// and the mouse on the equaliser's sliders and buttons.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "skin/CompleteSkin.h"
#include "skin/PlayerWindows.h"
#include "tests/preview/PreviewTestImages.h"

namespace plimor::test {
namespace {

constexpr ImageMember kEq = &SkinImageSet::eqmain;
constexpr ImageMember kEqEx = &SkinImageSet::eq_ex;
constexpr ImageMember kPl = &SkinImageSet::pledit;

// The sheets of the other windows in colours of their own (numbers after the main
// window's images).
SkinImageSet windowSheets() {
    SkinImageSet set = syntheticSet();
    int n = int(kPreviewImages.size());
    for (const auto& [member, w, h] :
         {std::tuple{kEq, 275, 315}, std::tuple{kEqEx, 275, 56}, std::tuple{kPl, 280, 186}}) {
        Raster r(w, h, 24);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                r.setPixel(x, y, uniqueColor(n, x, y));
            }
        }
        (set.*member).raster = std::move(r);
        ++n;
    }
    return set;
}

// A window rectangle that must equal the sheet's rectangle of the same size at (sx, sy).
struct Expect {
    const char* what;
    PlayerRect window;
    ImageMember sheet;
    int sx;
    int sy;
};

::testing::AssertionResult matches(const Raster& out, const SkinImageSet& set, const Expect& e) {
    const Raster& sheet = (set.*e.sheet).raster;
    for (int y = 0; y < e.window.height; ++y) {
        for (int x = 0; x < e.window.width; ++x) {
            const Color got = out.pixel(e.window.x + x, e.window.y + y);
            const Color want = sheet.pixel(e.sx + x, e.sy + y);
            if (got != want || want == kInvalidColor) {
                return ::testing::AssertionFailure()
                       << e.what << ": window (" << e.window.x + x << ", " << e.window.y + y
                       << ") holds " << std::hex << got << ", want " << want << std::dec;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// Every band flat except where a case sets it.
EqualizerState flat() {
    EqualizerState eq;
    eq.sliders.fill(50);
    return eq;
}

struct EqCase {
    const char* name;
    bool active;
    EqualizerState eq;
    std::vector<Expect> expects;
};

TEST(EqualizerDrawing, EverySpriteLiesAtItsPlace) {
    const SkinImageSet set = windowSheets();
    EqualizerState lit = flat();
    lit.autoOn = true;
    lit.sliders[0] = 100;  // preamp at the top: frame 27, knob at the top
    lit.sliders[10] = 0;   // the last band at the foot: frame 0, knob 51 down
    EqualizerState pressed = flat();
    pressed.on = false;
    pressed.pressed = EqElement::Band3;
    EqualizerState onPressed = flat();
    onPressed.pressed = EqElement::On;
    EqualizerState presets = flat();
    presets.pressed = EqElement::Presets;
    EqualizerState close = flat();
    close.pressed = EqElement::Close;
    const EqCase cases[] = {
        {"lit, sliders at both ends",
         true,
         lit,
         {
             {"background left of the buttons", {0, 14, 14, 102}, kEq, 0, 14},
             {"background under the graph", {86, 36, 113, 2}, kEq, 86, 36},
             {"active title bar", {0, 0, 264, 3}, kEq, 0, 134},
             {"close", {264, 3, 9, 9}, kEq, 0, 116},
             {"on, lit", {14, 18, 26, 12}, kEq, 69, 119},
             {"auto, lit", {40, 18, 32, 12}, kEq, 95, 119},
             {"presets", {217, 18, 44, 12}, kEq, 224, 164},
             {"preamp frame 27 above its knob", {21, 49, 1, 52}, kEq, 13 + 15 * 13, 164 + 65 + 11},
             {"preamp knob at the top", {22, 38, 11, 11}, kEq, 0, 164},
             {"last band frame 0", {78 + 18 * 9, 38, 14, 51}, kEq, 13, 164},
             {"last band knob at the foot", {79 + 18 * 9, 89, 11, 11}, kEq, 0, 164},
             {"flat band frame 14 beside its knob", {78, 38, 1, 63}, kEq, 13, 164 + 65},
             {"flat band knob in the middle", {79, 64, 11, 11}, kEq, 0, 164},
         }},
        {"inactive, a band and nothing lit",
         false,
         pressed,
         {
             {"inactive title bar", {0, 0, 264, 3}, kEq, 0, 149},
             {"on, off", {14, 18, 26, 12}, kEq, 10, 119},
             {"auto, off", {40, 18, 32, 12}, kEq, 36, 119},
             {"pressed knob", {79 + 18 * 2, 64, 11, 11}, kEq, 0, 176},
             {"other knobs at rest", {79 + 18 * 3, 64, 11, 11}, kEq, 0, 164},
         }},
        {"on pressed", true, onPressed, {{"on, lit and pressed", {14, 18, 26, 12}, kEq, 187, 119}}},
        {"presets pressed", true, presets, {{"presets pressed", {217, 18, 44, 12}, kEq, 224, 176}}},
        {"close pressed", true, close, {{"close pressed", {264, 3, 9, 9}, kEq, 0, 125}}},
    };
    for (const EqCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerState player;
        player.titleActive = c.active;
        const Raster out = renderEqualizer(set, player, c.eq);
        ASSERT_EQ(out.width(), 275);
        ASSERT_EQ(out.height(), 116);
        for (const Expect& e : c.expects) {
            EXPECT_TRUE(matches(out, set, e));
        }
    }
}

TEST(EqualizerDrawing, TheGraphShowsThePreampLineAndTheCurveInTheRowColours) {
    const SkinImageSet set = windowSheets();
    const Raster& eqmain = set.eqmain.raster;
    EqualizerState eq = flat();
    eq.sliders[0] = 0;  // preamp line on the graph's lowest row
    const Raster out = renderEqualizer(set, PlayerState{}, eq);
    // All bands flat: the curve is the middle row (9), each pixel in row 9's colour.
    for (int x = 0; x < 113; ++x) {
        SCOPED_TRACE(x);
        EXPECT_EQ(out.pixel(86 + x, 17 + 9), eqmain.pixel(115, 294 + 9));
        EXPECT_EQ(out.pixel(86 + x, 17 + 18), eqmain.pixel(x, 314));
        EXPECT_EQ(out.pixel(86 + x, 17 + 8), eqmain.pixel(x, 294 + 8));
        EXPECT_EQ(out.pixel(86 + x, 17 + 10), eqmain.pixel(x, 294 + 10));
    }

    // A step from the first band at the top to the second at the foot: the curve runs from
    // row 0 at the left edge to row 18 at the second band, with no gap between columns.
    eq.sliders[1] = 100;
    eq.sliders[2] = 0;
    const Raster step = renderEqualizer(set, PlayerState{}, eq);
    EXPECT_EQ(step.pixel(86, 17), eqmain.pixel(115, 294));
    const int secondBand = 86 + 112 / 9 + 1;  // band 2 lies at 12.4: column 13 is at the foot
    EXPECT_EQ(step.pixel(secondBand, 17 + 18), eqmain.pixel(115, 294 + 18));
    for (int row = 0; row < 19; ++row) {
        bool found = false;
        for (int x = 86; x <= secondBand; ++x) {
            found = found || step.pixel(x, 17 + row) == eqmain.pixel(115, 294 + row);
        }
        EXPECT_TRUE(found) << "row " << row << " of the curve";
    }
}

TEST(EqualizerDrawing, ShadedItIsTheShadedTitleBar) {
    const SkinImageSet set = windowSheets();
    for (bool active : {true, false}) {
        PlayerState player;
        player.shade = true;
        player.titleActive = active;
        const Raster out = renderEqualizer(set, player, flat());
        ASSERT_EQ(out.height(), 14);
        EXPECT_TRUE(
            matches(out, set, {"shaded title", {0, 0, 264, 14}, kEqEx, 0, active ? 0 : 15}));
        EXPECT_TRUE(matches(out, set, {"close", {264, 3, 9, 9}, kEqEx, 11, 38}));
    }
}

// A font of boxes: every character a 4 x 7 block of full coverage, so that where the
// text lies shows in the text's colour.
TextMask boxFont(std::string_view text) {
    TextMask m;
    m.width = 4 * int(text.size());
    m.height = 7;
    m.coverage.assign(std::size_t(m.width * m.height), 255);
    return m;
}

TEST(PlaylistDrawing, TheFrameIsTiledFromItsSprites) {
    const SkinImageSet set = windowSheets();
    for (bool active : {true, false}) {
        SCOPED_TRACE(active ? "active" : "inactive");
        PlayerState player;
        player.titleActive = active;
        const int ty = active ? 0 : 21;
        const Raster out = renderPlaylist(set, player, samplePlaylist(), PlaylistLook{}, boxFont);
        ASSERT_EQ(out.width(), 275);
        ASSERT_EQ(out.height(), 232);
        const Expect expects[] = {
            {"top left corner", {0, 0, 25, 20}, kPl, 0, ty},
            {"top tile", {25, 0, 25, 20}, kPl, 127, ty},
            {"top tile again", {50, 0, 25, 20}, kPl, 127, ty},
            {"top tile before the title", {75, 0, 12, 20}, kPl, 127, ty},
            {"title", {87, 0, 100, 20}, kPl, 26, ty},
            {"top tile cut by the title", {187, 0, 13, 20}, kPl, 139, ty},
            {"top tile after the title", {200, 0, 25, 20}, kPl, 127, ty},
            {"last top tile", {225, 0, 25, 20}, kPl, 127, ty},
            {"top right corner", {250, 0, 25, 20}, kPl, 153, ty},
            {"left side", {0, 20, 12, 29}, kPl, 0, 42},
            {"left side repeated", {0, 165, 12, 29}, kPl, 0, 42},
            {"right side", {255, 20, 5, 29}, kPl, 31, 42},
            {"right side below the knob", {255, 49, 20, 29}, kPl, 31, 42},
            {"scroll knob", {260, 20, 8, 18}, kPl, 52, 53},
            {"bottom left", {0, 194, 125, 38}, kPl, 0, 72},
            {"bottom right", {125, 194, 150, 38}, kPl, 126, 72},
        };
        for (const Expect& e : expects) {
            EXPECT_TRUE(matches(out, set, e));
        }
    }
}

TEST(PlaylistDrawing, EntriesTakeTheColoursOfPleditTxt) {
    const SkinImageSet set = windowSheets();
    PlaylistLook look;
    look.normal = makeColor(10, 200, 10);
    look.current = makeColor(250, 250, 250);
    look.normalBackground = makeColor(5, 5, 40);
    look.selectedBackground = makeColor(0, 0, 180);
    const PlaylistState list = samplePlaylist();
    ASSERT_EQ(list.playing, 0);
    ASSERT_EQ(list.selected, 2);
    const Raster out = renderPlaylist(set, PlayerState{}, list, look, boxFont);

    // Row i spans y = 20 + 13 i to 32 + 13 i; its text (7 rows high) is centred: rows 3
    // to 9 of the row. "N. " is 3 characters: the title starts at x = 14 + 12.
    const auto rowY = [](int i) { return 20 + 13 * i; };
    for (int i = 0; i < int(list.entries.size()); ++i) {
        SCOPED_TRACE(i);
        const Color background = i == 2 ? look.selectedBackground : look.normalBackground;
        const Color ink = i == 0 ? look.current : look.normal;
        EXPECT_EQ(out.pixel(12, rowY(i)), background);        // left edge, above the text
        EXPECT_EQ(out.pixel(254, rowY(i) + 12), background);  // right edge, below it
        EXPECT_EQ(out.pixel(14, rowY(i) + 3), ink);           // the number's first pixel
        EXPECT_EQ(out.pixel(13, rowY(i) + 3), background);    // the pad before it
        EXPECT_EQ(out.pixel(14, rowY(i) + 2), background);    // the row above the text
        // The time, right-aligned 2 pixels from the area's right edge (x = 254).
        const int timeWidth = 4 * int(playlistEntryTime(list.entries[std::size_t(i)]).size());
        EXPECT_EQ(out.pixel(252, rowY(i) + 5), ink);
        EXPECT_EQ(out.pixel(253, rowY(i) + 5), background);
        EXPECT_EQ(out.pixel(253 - timeWidth, rowY(i) + 5), ink);
        EXPECT_EQ(out.pixel(252 - timeWidth, rowY(i) + 5), background);
    }
    // Below the last entry, the background alone.
    const int below = rowY(int(list.entries.size())) + 4;
    for (int x = 12; x < 255; ++x) {
        EXPECT_EQ(out.pixel(x, below), look.normalBackground) << x;
    }
    // Without a font the rows still show their backgrounds.
    const Raster plain = renderPlaylist(set, PlayerState{}, list, look, TextMasker{});
    EXPECT_EQ(plain.pixel(14, rowY(0) + 3), look.normalBackground);
    EXPECT_EQ(plain.pixel(14, rowY(2) + 3), look.selectedBackground);
}

TEST(PlaylistDrawing, ALongTitleStopsBeforeTheTime) {
    const SkinImageSet set = windowSheets();
    PlaylistState list;
    list.entries = {{std::string(100, 'x'), 65}};
    PlaylistLook look;
    const Raster out = renderPlaylist(set, PlayerState{}, list, look, boxFont);
    // "1:05" is 16 pixels wide from x = 237; the title stops 2 pixels before it.
    EXPECT_EQ(out.pixel(236, 25), look.normalBackground);
    EXPECT_EQ(out.pixel(235, 25), look.normalBackground);
    EXPECT_EQ(out.pixel(234, 25), look.normal);
    EXPECT_EQ(out.pixel(237, 25), look.normal);
    EXPECT_EQ(playlistEntryTime(list.entries[0]), "1:05");
    EXPECT_EQ(playlistEntryText(1, list.entries[0]).substr(0, 4), "1. x");
}

TEST(PlaylistDrawing, ShadedItIsTheShadedBar) {
    const SkinImageSet set = windowSheets();
    for (bool active : {true, false}) {
        PlayerState player;
        player.shade = true;
        player.titleActive = active;
        const Raster out = renderPlaylist(set, player, samplePlaylist(), PlaylistLook{}, boxFont);
        ASSERT_EQ(out.height(), 14);
        EXPECT_TRUE(matches(out, set, {"left", {0, 0, 25, 14}, kPl, 72, 42}));
        EXPECT_TRUE(matches(out, set, {"tile", {25, 0, 25, 14}, kPl, 72, 57}));
        EXPECT_TRUE(matches(out, set, {"tile cut", {200, 0, 25, 14}, kPl, 72, 57}));
        EXPECT_TRUE(matches(out, set, {"right", {225, 0, 50, 14}, kPl, 99, active ? 42 : 57}));
    }
}

TEST(TextMaskDrawing, CoverageBlendsTheColourOverWhatLiesBelowWithinTheClip) {
    Raster target(6, 2, 24);
    fillRect(target, 0, 0, 6, 2, makeColor(0, 100, 200));
    TextMask mask;
    mask.width = 4;
    mask.height = 1;
    mask.coverage = {0, 128, 255, 255};
    drawTextMask(target, PlayerRect{0, 0, 3, 2}, 0, 1, mask, makeColor(255, 0, 100));
    EXPECT_EQ(target.pixel(0, 1), makeColor(0, 100, 200));   // no coverage
    EXPECT_EQ(target.pixel(1, 1), makeColor(128, 50, 150));  // half way
    EXPECT_EQ(target.pixel(2, 1), makeColor(255, 0, 100));   // full
    EXPECT_EQ(target.pixel(3, 1), makeColor(0, 100, 200));   // outside the clip
    EXPECT_EQ(target.pixel(2, 0), makeColor(0, 100, 200));   // above the mask
    // A mask that lies about its size draws nothing; one off the image is clipped.
    mask.coverage.pop_back();
    drawTextMask(target, PlayerRect{0, 0, 6, 2}, 0, 0, mask, kWhite);
    EXPECT_EQ(target.pixel(2, 0), makeColor(0, 100, 200));
    mask.coverage.push_back(255);
    drawTextMask(target, PlayerRect{-10, -10, 100, 100}, 4, -1, mask, kWhite);
    EXPECT_EQ(target.pixel(5, 0), makeColor(0, 100, 200));
}

TEST(PlayerStack, TheWindowsLieUnderEachOtherInEitherMode) {
    const SkinImageSet set = windowSheets();
    const PlaylistState list = samplePlaylist();
    const EqualizerState eq;
    for (bool shade : {false, true}) {
        for (bool active : {true, false}) {
            SCOPED_TRACE(testing::Message() << "shade " << shade << ", active " << active);
            PlayerState player;
            player.shade = shade;
            player.titleActive = active;
            StackLook look{&set, PlaylistLook{}, boxFont};
            const Raster stack = renderPlayerStack(set, player, eq, list, look);
            const int mainHeight = shade ? 14 : 116;
            const int eqHeight = shade ? 14 : 116;
            const int plHeight = shade ? 14 : 232;
            ASSERT_EQ(stack.width(), 275);
            ASSERT_EQ(stack.height(), mainHeight + eqHeight + plHeight);
            EXPECT_EQ(stackTop(StackWindow::Equalizer, shade), mainHeight);
            EXPECT_EQ(stackTop(StackWindow::Playlist, shade), mainHeight + eqHeight);
            const Raster parts[] = {renderPlayer(set, player), renderEqualizer(set, player, eq),
                                    renderPlaylist(set, player, list, look.playlist, boxFont)};
            int top = 0;
            for (const Raster& part : parts) {
                Raster cut(part.width(), part.height(), 24);
                copyRect(cut, 0, 0, stack, 0, top, part.width(), part.height());
                EXPECT_EQ(cut, part) << "at " << top;
                top += part.height();
            }
        }
    }
    EXPECT_EQ(stackWindowAt(false, 115), StackWindow::Main);
    EXPECT_EQ(stackWindowAt(false, 116), StackWindow::Equalizer);
    EXPECT_EQ(stackWindowAt(false, 232), StackWindow::Playlist);
    EXPECT_EQ(stackWindowAt(false, 463), StackWindow::Playlist);
    EXPECT_EQ(stackWindowAt(false, 464), StackWindow::None);
    EXPECT_EQ(stackWindowAt(true, 13), StackWindow::Main);
    EXPECT_EQ(stackWindowAt(true, 14), StackWindow::Equalizer);
    EXPECT_EQ(stackWindowAt(true, 28), StackWindow::Playlist);
    EXPECT_EQ(stackWindowAt(true, 42), StackWindow::None);
    EXPECT_EQ(stackWindowAt(true, -1), StackWindow::None);
}

TEST(PlayerStack, TheDefaultSkinsWindowsComeFromItsCompleteSheets) {
    const SkinImageSet complete = completeSkinImages(SkinImageSet::builtin());
    ASSERT_FALSE(complete.eqmain.empty());
    ASSERT_FALSE(complete.pledit.empty());
    PlayerState player;
    const Raster eq = renderEqualizer(complete, player, flat());
    EXPECT_TRUE(matches(eq, complete, {"title", {0, 0, 264, 3}, kEq, 0, 134}));
    const Raster pl = renderPlaylist(complete, player, samplePlaylist(), PlaylistLook{}, {});
    EXPECT_TRUE(matches(pl, complete, {"corner", {0, 0, 25, 20}, kPl, 0, 0}));
}

// ---- the mouse on the equaliser ----

TEST(EqualizerMouse, HitTest) {
    struct Hit {
        int x, y;
        EqElement element;
    };
    const Hit hits[] = {
        {21, 38, EqElement::Preamp},   {34, 100, EqElement::Preamp}, {35, 60, EqElement::None},
        {21, 37, EqElement::None},     {21, 101, EqElement::None},   {78, 38, EqElement::Band1},
        {91, 60, EqElement::Band1},    {92, 60, EqElement::None},    {96, 60, EqElement::Band2},
        {240, 100, EqElement::Band10}, {14, 18, EqElement::On},      {40, 18, EqElement::Auto},
        {260, 29, EqElement::Presets}, {272, 11, EqElement::Close},  {0, 0, EqElement::None},
    };
    for (const Hit& h : hits) {
        EXPECT_EQ(eqHitTest(false, h.x, h.y), h.element) << h.x << ", " << h.y;
    }
    EXPECT_EQ(eqHitTest(true, 21, 10), EqElement::None);
    EXPECT_EQ(eqHitTest(true, 264, 3), EqElement::Close);
}

TEST(EqualizerMouse, AKnobFollowsTheMouseBetweenTheSlidersEnds) {
    EqualizerState eq = flat();  // knobs 26 pixels down: rows 64 to 74
    // Grabbed 3 pixels into the knob: it keeps that hold.
    EXPECT_EQ(eqPressAt(eq, false, 100, 67), EqElement::Band2);
    EXPECT_EQ(eq.grabOffset, 3);
    EXPECT_EQ(eq.sliders[2], 50);
    eqDragTo(eq, 41);  // knob top at 38: the top
    EXPECT_EQ(eq.sliders[2], 100);
    eqDragTo(eq, 0);  // beyond the top
    EXPECT_EQ(eq.sliders[2], 100);
    eqDragTo(eq, 38 + 51 + 3);  // the foot
    EXPECT_EQ(eq.sliders[2], 0);
    eqDragTo(eq, 500);
    EXPECT_EQ(eq.sliders[2], 0);
    eqReleaseAt(eq, false, 300, 500);  // released anywhere: the value stays
    EXPECT_EQ(eq.pressed, EqElement::None);
    EXPECT_EQ(eq.sliders[2], 0);
    eqDragTo(eq, 38);  // nothing is held
    EXPECT_EQ(eq.sliders[2], 0);
    for (int i = 0; i < kEqSliders; ++i) {
        EXPECT_EQ(eq.sliders[std::size_t(i)], i == 2 ? 0 : 50) << i;
    }

    // A press on the track: the knob centres on the mouse at once.
    eqPressAt(eq, false, 25, 38 + 5);
    EXPECT_EQ(eq.pressed, EqElement::Preamp);
    EXPECT_EQ(eq.grabOffset, 5);
    EXPECT_EQ(eq.sliders[0], 100);
    EXPECT_EQ(eqKnobTop(eq.sliders[0]), 0);
    EXPECT_EQ(eqSliderFrame(100), 27);
    EXPECT_EQ(eqSliderFrame(0), 0);
    EXPECT_EQ(eqKnobTop(0), 51);
}

TEST(EqualizerMouse, OnAndAutoSwitchWhenReleasedOverThem) {
    EqualizerState eq;
    const bool on = eq.on;
    eqPressAt(eq, false, 20, 22);
    EXPECT_EQ(eq.pressed, EqElement::On);
    eqReleaseAt(eq, false, 20, 22);
    EXPECT_EQ(eq.on, !on);
    eqPressAt(eq, false, 50, 22);
    eqReleaseAt(eq, false, 150, 22);  // moved off before the release
    EXPECT_FALSE(eq.autoOn);
    eqPressAt(eq, false, 50, 22);
    eqReleaseAt(eq, false, 50, 22);
    EXPECT_TRUE(eq.autoOn);
    eqPressAt(eq, false, 220, 22);
    eqReleaseAt(eq, false, 220, 22);  // presets: a pressed look, no switch
    EXPECT_EQ(eq.on, !on);
    EXPECT_TRUE(eq.autoOn);
}

}  // namespace
}  // namespace plimor::test
