// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Undo's moments and its history: a moment restores the skin exactly and costs only the
// images its step changed; the history keeps steps by the memory they take, merges picks
// into one slot, names its steps and knows whether the skin is as it was last saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "document/History.h"
#include "viscolor/Slots.h"

namespace plimor {
namespace {

// A document as the window holds it after start-up.
SkinDocument startedDocument() {
    SkinDocument document;
    document.keepGlyphOriginals();
    document.activate(document.steps());
    return document;
}

// A picture of its own for every seed, so that each load changes every sheet.
Raster pictureFor(int seed) {
    Raster picture(275, 116, 24);
    for (int y = 0; y < 116; ++y) {
        for (int x = 0; x < 275; ++x) {
            picture.setPixel(
                x, y,
                makeColor((x + seed * 7) & 0xFF, (y * 3 + seed) & 0xFF, (x ^ y ^ seed) & 0xFF));
        }
    }
    return picture;
}

// Records one step made by `change` on the document, as the window does.
void change(UndoHistory& history, SkinDocument& document, const std::string& name,
            const std::function<void()>& make, int mergeKey = 0) {
    SkinSnapshot before = history.current();
    if (!before.valid() || !before.sameSkin(document)) {
        before = SkinSnapshot::capture(document, before.valid() ? &before : nullptr);
    }
    make();
    SkinSnapshot after = SkinSnapshot::capture(document, &before);
    history.record(name, std::move(before), std::move(after), mergeKey);
}

std::size_t sharedImages(const SkinSnapshot& a, const SkinSnapshot& b) {
    std::size_t shared = 0;
    for (std::size_t i = 0; i < a.images().size(); ++i) {
        shared += a.images()[i] != nullptr && a.images()[i] == b.images()[i];
    }
    return shared;
}

TEST(SkinSnapshot, RestoresTheSkinExactlyAndDrawsThePreviewAnew) {
    SkinDocument document = startedDocument();
    const SkinDocument original = document;
    const SkinSnapshot moment = SkinSnapshot::capture(document);
    EXPECT_TRUE(moment.sameSkin(document));

    document.loadMain(pictureFor(3), document.steps());
    document.editor().assign(kSlotTextFore, makeColor(200, 10, 10));
    ASSERT_FALSE(moment.sameSkin(document));

    moment.restoreInto(document);
    EXPECT_TRUE(sameSkin(document, original));
    EXPECT_TRUE(moment.sameSkin(document));
    EXPECT_FALSE(document.images().imgVisColorExample.empty());
}

// A step keeps only what it changed: a text colour changes the text glyphs (and the
// preview, which no moment keeps); every other image is shared with the moment before.
TEST(SkinSnapshot, ShareTheImagesTheirStepDidNotChange) {
    SkinDocument document = startedDocument();
    const SkinSnapshot before = SkinSnapshot::capture(document);
    document.editor().assign(kSlotTextFore, makeColor(1, 200, 1));
    const SkinSnapshot after = SkinSnapshot::capture(document, &before);
    const std::size_t kept = kSkinImages.size() - 1;  // all but the preview
    EXPECT_EQ(sharedImages(before, after), kept - 1);
    const auto text =
        std::size_t(std::find(kSkinImages.begin(), kSkinImages.end(), &SkinImageSet::imgText) -
                    kSkinImages.begin());
    EXPECT_NE(after.images()[text], before.images()[text]);
}

// The notes a moment carries (what the editor showed beside the skin) come back with it,
// but are no part of the skin: two moments that differ only in them hold the same skin,
// and a step between them is no step.
TEST(SkinSnapshot, NotesComeBackWithTheMomentButAreNoPartOfTheSkin) {
    SkinDocument document = startedDocument();
    SkinSnapshot before = SkinSnapshot::capture(document);
    before.setNotes({"default", "default"});
    SkinSnapshot typed = SkinSnapshot::capture(document, &before);
    typed.setNotes({"dar", "default"});
    EXPECT_TRUE(typed.sameSkin(before));
    UndoHistory history;
    history.record("Choose template", before, typed);
    EXPECT_FALSE(history.canUndo());

    document.loadMain(pictureFor(5), document.steps());
    SkinSnapshot after = SkinSnapshot::capture(document, &before);
    after.setNotes({"dark", "default"});
    history.record("Choose template", before, after);
    ASSERT_TRUE(history.canUndo());
    EXPECT_EQ(history.undo().notes(), (std::vector<std::string>{"default", "default"}));
    EXPECT_EQ(history.redo().notes(), (std::vector<std::string>{"dark", "default"}));
}

TEST(UndoHistory, KeepsEveryStepOfALongSessionAndNamesThem) {
    SkinDocument document = startedDocument();
    UndoHistory history;
    // Colour picks, loads and every kind in turn: far more than forty steps.
    for (int i = 0; i < 300; ++i) {
        if (i % 50 == 0) {
            change(history, document, "Load main",
                   [&] { document.loadMain(pictureFor(i), document.steps()); });
        } else {
            const int slot = kSlotTextBack + i % 6;
            change(history, document, "Colour " + std::to_string(i), [&] {
                document.editor().assign(slot, makeColor(i & 0xFF, 255 - (i & 0xFF), 7));
            });
        }
    }
    EXPECT_EQ(history.size(), 300u);
    EXPECT_LE(history.bytes(), history.budget());
    EXPECT_EQ(history.undoName(), "Colour 299");
    EXPECT_EQ(history.redoName(), "");

    const SkinDocument last = document;
    while (history.canUndo()) {
        history.undo().restoreInto(document);
    }
    EXPECT_TRUE(sameSkin(document, startedDocument()));
    EXPECT_EQ(history.redoName(), "Load main");
    while (history.canRedo()) {
        history.redo().restoreInto(document);
    }
    EXPECT_TRUE(sameSkin(document, last));
}

// A small budget: the oldest steps go, the newest always stays, the memory stays bounded.
TEST(UndoHistory, DropsTheOldestStepsPastItsBudget) {
    SkinDocument document = startedDocument();
    const std::size_t budget = std::size_t(3) << 20;
    UndoHistory history(budget);
    for (int i = 0; i < 12; ++i) {
        change(history, document, "Load main " + std::to_string(i),
               [&] { document.loadMain(pictureFor(i), document.steps()); });
        EXPECT_LE(history.bytes(), budget) << i;
    }
    EXPECT_LT(history.size(), 12u);
    EXPECT_GE(history.size(), 2u);
    EXPECT_EQ(history.undoName(), "Load main 11");

    UndoHistory tiny(1);
    change(tiny, document, "Load main",
           [&] { document.loadMain(pictureFor(40), document.steps()); });
    EXPECT_EQ(tiny.size(), 1u);
}

TEST(UndoHistory, MergesConsecutivePicksIntoOneSlot) {
    const struct {
        const char* what;
        std::vector<int> keys;  // each step's merge key (0: no merging), in order
        std::size_t steps;
    } cases[] = {
        {"picks into one slot", {4, 4, 4}, 1},
        {"picks into two slots", {4, 5, 4}, 3},
        {"other steps", {0, 0}, 2},
        {"a pick after another step", {0, 4, 4}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SkinDocument document = startedDocument();
        UndoHistory history;
        int shade = 0;
        for (const int key : c.keys) {
            change(
                history, document, "Pick colour",
                [&] {
                    document.editor().assign(key > 0 ? key : kSlotTop,
                                             makeColor(++shade * 20, 0, 0));
                },
                key);
        }
        EXPECT_EQ(history.size(), c.steps);
    }

    // Nothing merges into a step that was undone and redone.
    SkinDocument document = startedDocument();
    UndoHistory history;
    change(
        history, document, "Pick colour", [&] { document.editor().assign(4, kRed); }, 4);
    history.undo().restoreInto(document);
    history.redo().restoreInto(document);
    change(
        history, document, "Pick colour", [&] { document.editor().assign(4, kNavy); }, 4);
    EXPECT_EQ(history.size(), 2u);
}

TEST(UndoHistory, AStepThatChangesNothingIsNotRecorded) {
    SkinDocument document = startedDocument();
    UndoHistory history;
    const Color now = document.editor().color(kSlotTextFore);
    change(history, document, "Pick colour", [&] { document.editor().assign(kSlotTextFore, now); });
    EXPECT_FALSE(history.canUndo());
}

TEST(UndoHistory, KnowsWhetherTheSkinIsAsLastSaved) {
    SkinDocument document = startedDocument();
    UndoHistory history;
    EXPECT_TRUE(history.atSaved());
    const auto pick = [&](Color color) {
        change(history, document, "Pick colour",
               [&] { document.editor().assign(kSlotTop, color); });
    };
    pick(kNavy);
    EXPECT_FALSE(history.atSaved());
    history.undo().restoreInto(document);
    EXPECT_TRUE(history.atSaved()) << "back where it started";
    history.redo().restoreInto(document);
    history.markSaved();
    EXPECT_TRUE(history.atSaved());
    pick(kWhite);
    EXPECT_FALSE(history.atSaved());
    history.undo().restoreInto(document);
    EXPECT_TRUE(history.atSaved());
    history.undo().restoreInto(document);
    EXPECT_FALSE(history.atSaved());
    // A new step from here forgets the saved moment for good.
    pick(makeColor(1, 2, 3));
    EXPECT_FALSE(history.atSaved());
    history.undo().restoreInto(document);
    EXPECT_FALSE(history.atSaved());
}

}  // namespace
}  // namespace plimor
