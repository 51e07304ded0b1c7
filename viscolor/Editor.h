// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "image/Color.h"
#include "skin/ImageSet.h"
#include "viscolor/Glyphs.h"
#include "viscolor/Random.h"
#include "viscolor/Slots.h"

namespace plimor {

// Assigns a colour to slot 1..10 the way the colour box does: store it, then run the
// slot's change handler to its end before returning.
using SlotAssign = std::function<void(int slot, Color color)>;

// The reset of the colour editor from the images, in this order: imgVisColorMain and
// imgVisColorExample become copies of imgMain; then clr1 := imgText (0, 0),
// clr2 := imgText (0, 1), Clr3 := imgText (0, 0), Clr4 := white, clr5 := imgNumbers (0, 0),
// clr6 := white, Clr7 := imgPlay (0, 0), Clr8 := white. Each pixel is read from its sheet
// as it stands after the previous assignment's handler has run. clr9 and clr10 keep their
// colours.
void resetColors(SkinImageSet& images, const SlotAssign& assign);

// Takes the four colours of a colour file's text: line 0 to clr1, line 1 to clr2, line 2
// to clr9 and line 17 to clr10, each assigned right after its own line is parsed. A
// missing or bad line ends the load with its error; the slots assigned before keep their
// new colours.
void applyVisColorText(std::span<const std::uint8_t> bytes, const SlotAssign& assign);

// "Load color" once a file is chosen: reads it whole, a regular file of at most
// kMaxColorFileBytes ("Cannot open file %s", and then no slot changes), and applies it as
// above. Every error names the file (Error::file).
void loadVisColorFile(const std::string& path, const SlotAssign& assign);

// The names "Save visual" writes into the chosen folder, in the order it writes them.
inline constexpr const char* kVisColorFileName = "VisColor.txt";
inline constexpr const char* kTextFileName = "text.bmp";
inline constexpr const char* kNumbersFileName = "numbers.bmp";
inline constexpr const char* kPlayFileName = "playpaus.bmp";

// "Save visual" once a folder is chosen: writes folder + "/VisColor.txt" from the four
// colours, then imgText, imgNumbers and imgPlay as "text.bmp", "numbers.bmp" and
// "playpaus.bmp", each file replaced atomically. The first failure ends the save with
// its error ("Cannot create file %s" with the full path); files written before stay.
void saveVisualFiles(const std::string& folder, Color clr1, Color clr2, Color clr9, Color clr10,
                     const SkinImageSet& images);

// The colour editor without a window: the ten slot colours, the bar-height position, the
// program's random source and the untouched glyph copies, over the skin's images. Every
// assignment runs the slot's handler exactly as the window's colour boxes do, so a
// caller without a window gets the same images, the same preview and the same files.
class ColorEditorCore {
  public:
    // Everything the editor holds besides the images, as a plain value: it can be kept
    // and given back whole.
    struct State {
        std::array<Color, kSlotCount> colors{};
        int position = 0;
        VisRandom random;
        GlyphOriginals originals;
    };

    // The slots start with their layout colours, the position at 0, the random source at
    // its start; no handler runs. Take the glyph copies with keepGlyphOriginals before assigning.
    explicit ColorEditorCore(SkinImageSet& images);
    ColorEditorCore(const ColorEditorCore&) = delete;
    ColorEditorCore& operator=(const ColorEditorCore&) = delete;

    const State& state() const noexcept { return state_; }
    // Takes the state over whole; no handler runs and the images are not touched.
    void setState(const State& state) { state_ = state; }

    SkinImageSet& images() noexcept { return images_; }
    const SkinImageSet& images() const noexcept { return images_; }

    // The window's show event: the untouched glyph copies.
    void keepGlyphOriginals();

    Color color(int slot) const { return state_.colors.at(std::size_t(slot - 1)); }

    // Stores the colour in the slot and runs the slot's handler.
    void assign(int slot, Color color);

    // Stores the colour in the slot and runs nothing: for a caller whose own control took
    // the colour and that runs the slot's handler itself.
    void setColor(int slot, Color color) { state_.colors.at(std::size_t(slot - 1)) = color; }

    // A callable for resetColors and the colour file that assigns through this editor.
    SlotAssign assigner();

    // The track bar's position (0 to 16): set from code, without redrawing.
    int position() const noexcept { return state_.position; }
    void setPosition(int position) noexcept { state_.position = position; }

    // The user's scroll of the track bar: takes over the position, then a full redraw.
    void scrollBarHeight(int position);

    // The handlers.
    void redrawPreview();  // full redraw
    void redrawGrid();     // grid, then one pass of bars
    void drawBars();       // one pass of bars
    void rebuildText();
    void rebuildNumbers();
    void rebuildPlay();
    void runHandler(SlotHandler handler);

    void resetColors();
    void loadColorFile(const std::string& path);
    // "Suggest colours": all ten slots from the main picture, in slot order.
    void suggestColors();
    void saveVisual(const std::string& folder) const;

    VisRandom& random() noexcept { return state_.random; }
    const VisRandom& random() const noexcept { return state_.random; }
    const GlyphOriginals& originals() const noexcept { return state_.originals; }

  private:
    void rebuild(const GlyphSheet& glyphs);

    SkinImageSet& images_;
    State state_;
};

}  // namespace plimor
