// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The colours suggested for pictures of every kind users bring, measured: the playlist's
// contrasts, the spectrum's spread and legibility, the peak dots; and the marks the
// playlist's colours get.
#include <gtest/gtest.h>

#include <string>

#include "image/ColorMath.h"
#include "tests/common/WallpaperPictures.h"
#include "viscolor/ColorText.h"
#include "viscolor/Contrast.h"
#include "viscolor/Preview.h"
#include "viscolor/Suggest.h"

namespace plimor {
namespace {

// One measured property of the suggestion for a picture.
struct SuggestionCheck {
    const char* what;
    // The failure's description, or empty when the suggestion keeps it.
    std::string (*check)(const SuggestedColors& colors);
};

// Cuts the six decimals of to_string to four characters without rounding, so 4.499 reads 4.49:1
// and cannot pass for 4.5:1 in a failure message; 12.345678 reads 12.3:1.
std::string ratioText(double ratio) {
    return std::to_string(ratio).substr(0, 4) + ":1";
}

// The lambdas capture nothing, which lets them convert to the plain function pointers of the
// struct. A new property needs only a new entry here, as the test walks the whole table.
const SuggestionCheck kChecks[] = {
    {"the playlist's contrasts",
     [](const SuggestedColors& s) -> std::string {
         for (const PlaylistContrastRule& rule : kPlaylistContrastRules) {
             const double ratio = playlistContrast(s.playlist, rule);
             if (ratio < rule.ratio) {
                 // The first broken rule ends the check, so later pairs may fail as well without
                 // being named.
                 return playlistPairName(rule) + " " + ratioText(ratio);
             }
         }
         return {};
     }},
    {"the playing entry differs from the others",
     [](const SuggestedColors& s) -> std::string {
         const Color a = s.playlist.normal;
         const Color b = s.playlist.current;
         const int d = std::abs(redOf(a) - redOf(b)) + std::abs(greenOf(a) - greenOf(b)) +
                       std::abs(blueOf(a) - blueOf(b));
         // The distance is the sum of the three channel differences, 0 to 765. Black against (21,
         // 21, 21) gives 63 and fails; (22, 21, 21) gives 64 and passes.
         return d >= 64 ? std::string() : colorHexText(a) + " and " + colorHexText(b);
     }},
    {"the selection shows on the list",
     [](const SuggestedColors& s) -> std::string {
         const Color a = s.playlist.selectedBackground;
         const Color b = s.playlist.normalBackground;
         const int d = std::abs(redOf(a) - redOf(b)) + std::abs(greenOf(a) - greenOf(b)) +
                       std::abs(blueOf(a) - blueOf(b));
         return d >= 30 ? std::string() : colorHexText(a) + " on " + colorHexText(b);
     }},
    {"the spectrum's spread",
     [](const SuggestedColors& s) -> std::string {
         // The slot constants are tags counted from 1, while the colour array starts at 0, hence
         // the - 1 at each access.
         const double spread =
             contrastRatio(s.slotColors[kSlotTop - 1], s.slotColors[kSlotBottom - 1]);
         return spread >= kGradientSpread ? std::string() : "top to foot " + ratioText(spread);
     }},
    {"every bar colour reads on the background",
     [](const SuggestedColors& s) -> std::string {
         const Color background = s.slotColors[kSlotBackground - 1];
         // Each row is measured, not just the two ends, because a blend of two legible colours can
         // itself be illegible: black and white both read on a middle grey, but the greys between
         // them do not.
         for (int n = 0; n < kMaxBarHeight; ++n) {
             const Color row =
                 gradientColor(s.slotColors[kSlotTop - 1], s.slotColors[kSlotBottom - 1], n);
             if (contrastRatio(row, background) < kLegibleContrast) {
                 return "row " + std::to_string(n) + " " + colorHexText(row) + " " +
                        ratioText(contrastRatio(row, background));
             }
         }
         return {};
     }},
    {"the peak dots read on the background",
     [](const SuggestedColors& s) -> std::string {
         const Color background = s.slotColors[kSlotBackground - 1];
         // The peak colour has no slot in this check; it is derived from the background and the
         // top colour, so changing either can break it.
         const Color peak = peakDotColor(background, s.slotColors[kSlotTop - 1]);
         return contrastRatio(peak, background) >= 4.5 ? std::string() : colorHexText(peak);
     }},
};

TEST(SuggestedColours, EveryKindOfPictureKeepsEveryCheck) {
    for (const test::WallpaperPicture& p : test::wallpaperPictures()) {
        const SuggestedColors colors = suggestColors(p.picture);
        // The two entry points must agree on the slot colours, and the next line requires a
        // repeated call to give an equal result.
        EXPECT_EQ(colors.slotColors, suggestSlotColors(p.picture)) << p.name;
        EXPECT_EQ(suggestColors(p.picture), colors) << p.name << ": not the same twice";
        for (const SuggestionCheck& check : kChecks) {
            const std::string failure = check.check(colors);
            // EXPECT lets the loops go on after a failure, so one run reports the failing checks
            // of all pictures.
            EXPECT_TRUE(failure.empty()) << p.name << ", " << check.what << ": " << failure;
        }
    }
}

TEST(SuggestedColours, TheSpectrumKeepsAFootThatAlreadyReads) {
    // Orange on a dark panel reads; the foot stays orange and the top goes lighter.
    const Raster picture = test::paintPicture(
        [](int x, int) { return x < 180 ? makeColor(12, 14, 22) : makeColor(230, 130, 30); });
    const SuggestedColors colors = suggestColors(picture);
    EXPECT_EQ(colors.slotColors[kSlotBottom - 1], makeColor(230, 130, 30));
    EXPECT_GT(relativeLuminance(colors.slotColors[kSlotTop - 1]),
              relativeLuminance(colors.slotColors[kSlotBottom - 1]));
}

TEST(PlaylistMarks, NameThePairAndTheRatioItNeeds) {
    PlaylistColors colors;
    colors.normal = kWhite;
    colors.current = makeColor(255, 255, 0);
    colors.normalBackground = kBlack;
    colors.selectedBackground = makeColor(200, 200, 200);
    // White on light grey and yellow on light grey fail; both on black read.
    const auto& rules = kPlaylistContrastRules;
    // The indexes rely on the order of the rule table: entries 2 and 3 must be the two pairs on
    // the selection background, text first.
    EXPECT_FALSE(playlistContrastWarning(colors, rules[0]).has_value());
    EXPECT_FALSE(playlistContrastWarning(colors, rules[1]).has_value());
    // By the usual luminance formula white on (200, 200, 200) has a contrast of about 1.67 and
    // yellow about 1.56, so the expected 1.6 and 1.5 are cut, not rounded.
    EXPECT_EQ(playlistContrastWarning(colors, rules[2]).value_or(""),
              "Playlist text on Selection background: hard to read on its background, "
              "contrast 1.6:1 (4.5:1 or more is legible)");
    EXPECT_EQ(playlistContrastWarning(colors, rules[3]).value_or(""),
              "Playing entry on Selection background: hard to read on its background, "
              "contrast 1.5:1 (3:1 or more is legible)");
    // Guarded, every mark goes; the list's background stays.
    const PlaylistColors guarded = guardedPlaylistColors(colors);
    for (const PlaylistContrastRule& rule : rules) {
        EXPECT_FALSE(playlistContrastWarning(guarded, rule).has_value()) << playlistPairName(rule);
    }
    EXPECT_EQ(guarded.normalBackground, kBlack);
    // Text and list background both stay, yet white failed on the old selection background, so the
    // guard can only have met that rule by changing selectedBackground.
    EXPECT_EQ(guarded.normal, kWhite);
    // Colours that keep the rules are left as they are.
    EXPECT_EQ(guardedPlaylistColors(guarded), guarded);
}

}  // namespace
}  // namespace plimor
