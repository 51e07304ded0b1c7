// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

// The player's two other windows, the equaliser and the playlist, drawn from the sheets
// of the complete skin (eqmain.bmp, eq_ex.bmp, pledit.bmp) and the playlist's pledit.txt,
// and stacked below the main window as the player docks them: main window, equaliser,
// playlist, each under the one before. The main window's title-bar focus and window-shade
// mode (PlayerState) apply to all three; its equaliser and playlist buttons show or hide
// those windows (equalizerOn, playlistOn), and a hidden window leaves the stack. Drawing
// only reads the images.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "image/Raster.h"
#include "player/PlayerPreview.h"
#include "skin/Geometry.h"
#include "skin/ImageSet.h"
#include "skin/PleditText.h"

namespace plimor {

// ---- The equaliser ----------------------------------------------------------------------

// Everything on the equaliser that the mouse can press. The eleven sliders come first, so
// that a slider's number is its index in EqualizerState::sliders.
enum class EqElement : int {
    None = -1,
    Preamp = 0,
    Band1,
    Band2,
    Band3,
    Band4,
    Band5,
    Band6,
    Band7,
    Band8,
    Band9,
    Band10,
    On,
    Auto,
    Presets,
    Close,
};

inline constexpr int kEqSliders = 1 + geometry::eqwin::kBands;  // the preamp and the bands
inline constexpr int kEqSliderTop = 100;  // a slider's value at the top (+12 dB); 0 at its foot

struct EqualizerState {
    bool on = true;
    bool autoOn = false;
    // Preamplifier, then the ten bands: 0 (foot) to 100 (top), 50 is flat.
    std::array<int, kEqSliders> sliders{50, 68, 74, 66, 56, 46, 40, 44, 54, 62, 66};
    EqElement pressed = EqElement::None;  // the element the mouse went down on
    int grabOffset = 0;                   // where in the grabbed knob, from its top
};

// ---- The playlist -----------------------------------------------------------------------

struct PlaylistEntry {
    std::string title;  // UTF-8
    int seconds = 0;
};

// What the mouse can press on the playlist: an entry, and the title bar's two buttons.
enum class PlaylistElement { None, Entry, Shade, Close };

struct PlaylistState {
    std::vector<PlaylistEntry> entries;
    int selected = -1;  // the entry drawn on the selection colour, -1 for none
    int playing = -1;   // the entry drawn in the colour of the playing one
    PlaylistElement pressed = PlaylistElement::None;  // the title-bar button held down
};

// A few entries, the first playing and the third selected.
PlaylistState samplePlaylist();

// What one line of text looks like in the playlist's font: the coverage of each pixel of
// the text's line box, 0 (nothing) to 255 (full), row after row.
struct TextMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;
};

// Writes a line of UTF-8 text in the playlist's font. The core knows no fonts: the caller
// brings the font pledit.txt names (or the one that stands in for it).
using TextMasker = std::function<TextMask(std::string_view text)>;

// Lays the colour over the target through the mask with its top-left corner at (x, y):
// each pixel becomes the blend of what it was and the colour by its coverage. Only the
// part inside clip and inside the target is touched.
void drawTextMask(Raster& target, const Rect& clip, int x, int y, const TextMask& mask,
                  Color color) noexcept;

// The entry's line as the playlist shows it: "N. title" and its time as m:ss.
std::string playlistEntryText(int number, const PlaylistEntry& entry);
std::string playlistEntryTime(const PlaylistEntry& entry);

// The texts of the playlist's bottom right corner: the length of the selection and of the
// whole list ("m:ss/m:ss"), and the playing time as the players split it into minutes
// (three characters, right-aligned, with a minus sign for the time remaining) and seconds
// (two digits); both empty while the player is stopped or blinks the time away.
struct PlaylistTimes {
    std::string lengths;
    std::string minutes;
    std::string seconds;
};
PlaylistTimes playlistTimes(const PlaylistState& playlist, const PlayerState& player);

// The rolled-up playlist's line: the playing entry as "N. title (m:ss)"; empty when
// nothing plays.
std::string playlistShadeText(const PlaylistState& playlist);

// ---- The stack ----------------------------------------------------------------------------

enum class StackWindow { Main, Equalizer, Playlist, None };

inline constexpr int kEqualizerHeight = geometry::eqwin::kWindow.height;
inline constexpr int kPlaylistWidth = geometry::plwin::kWidth;
inline constexpr int kPlaylistHeight = geometry::plwin::kOpenHeight;

// The top of each window in the stack (0 for the main window; for a hidden window, where
// the next one begins), and the stack's height, with the windows the player's state shows.
int stackTop(StackWindow window, const PlayerState& player) noexcept;
int stackHeight(const PlayerState& player) noexcept;
// The window under row y of the stack; None outside it.
StackWindow stackWindowAt(const PlayerState& player, int y) noexcept;
// The same with both other windows shown.
int stackTop(StackWindow window, bool shade) noexcept;
int stackHeight(bool shade) noexcept;
StackWindow stackWindowAt(bool shade, int y) noexcept;

// What the three windows are drawn from besides the main window's images.
struct StackLook {
    // Its eqmain, eq_ex, pledit, balance (for the main window's balance slider, when it
    // has one) and the font the playlist's corner and rolled-up line are written in.
    const SkinImageSet* sheets = nullptr;
    PlaylistLook playlist;
    TextMasker text;  // none: the entries are drawn without text
};

// The equaliser (275 x 116, shaded 275 x 14) and the playlist (275 x 232, shaded 275 x 14)
// in the focus and mode of the main window's state; the rolled-up equaliser's small
// sliders show the main window's volume and balance, and the playlist's texts in the
// skin's font (imgText of the sheets) its playing time.
Raster renderEqualizer(const SkinImageSet& sheets, const PlayerState& player,
                       const EqualizerState& eq);
Raster renderPlaylist(const SkinImageSet& sheets, const PlayerState& player,
                      const PlaylistState& playlist, const PlaylistLook& look,
                      const TextMasker& text);

// The main window drawn from images, with the equaliser and the playlist below it when
// the player's state shows them.
Raster renderPlayerStack(const SkinImageSet& images, const PlayerState& player,
                         const EqualizerState& eq, const PlaylistState& playlist,
                         const StackLook& look);

// ---- Geometry and the mouse on the equaliser ---------------------------------------------

// Where an element lies on the equaliser (in shade mode, on its shaded title bar); an empty
// rectangle for an element the mode does not show.
Rect eqElementRect(EqElement element, bool shade) noexcept;
EqElement eqHitTest(bool shade, int x, int y) noexcept;

// A slider's knob: its top's offset from the slider's top, and the background frame (0
// to 27) for a value.
int eqKnobTop(int value) noexcept;
int eqSliderFrame(int value) noexcept;
// The row (0 to 18) of the response graph for a value.
int eqGraphRow(int value) noexcept;

// The rolled-up equaliser's small sliders: the knob's offset in its slider and the x of
// its sprite in eq_ex.bmp.
struct ShadeKnob {
    int offset = 0;
    int spriteX = 0;
};
ShadeKnob eqShadeVolumeKnob(int volume) noexcept;    // 0 to 100
ShadeKnob eqShadeBalanceKnob(int balance) noexcept;  // -100 to 100

// Mouse down at (x, y) of the equaliser: presses the element there; a slider's knob is
// grabbed where it was hit, or, for a press on its track, jumps to centre on the mouse.
EqElement eqPressAt(EqualizerState& eq, bool shade, int x, int y) noexcept;
// Mouse moved with the button down: a grabbed knob follows y.
void eqDragTo(EqualizerState& eq, int y) noexcept;
// Mouse up at (x, y): "on" and "auto" switch when the mouse is still over them; nothing
// stays pressed afterwards.
void eqReleaseAt(EqualizerState& eq, bool shade, int x, int y) noexcept;

// ---- Geometry and the mouse on the playlist -----------------------------------------------

// Where an element lies on the playlist (Entry: the list between the frame's sides, not
// shown rolled up).
Rect playlistElementRect(PlaylistElement element, bool shade) noexcept;
PlaylistElement playlistHitTest(bool shade, int x, int y) noexcept;
// Mouse down at (x, y) of the playlist: a title-bar button shows pressed until the mouse
// is up; a press on an entry selects it, one on the list below the entries selects none.
PlaylistElement playlistPressAt(PlaylistState& playlist, bool shade, int x, int y) noexcept;
// Mouse up at (x, y): the shade button, when the mouse is still over it, rolls the windows
// up or down (the player's shade mode); nothing stays pressed afterwards.
void playlistReleaseAt(PlaylistState& playlist, PlayerState& player, int x, int y) noexcept;
// A double-click at (x, y) of the playlist, as the players take it: on an entry, the entry
// is selected and becomes the playing one, and the player plays it from its start with its
// title and length in the marquee. Whether an entry was started.
bool playlistDoubleClickAt(PlaylistState& playlist, PlayerState& player, int x, int y);

}  // namespace plimor
