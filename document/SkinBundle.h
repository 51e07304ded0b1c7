// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <vector>

#include "document/SkinDocument.h"
#include "image/Color.h"
#include "skin/ImageSet.h"
#include "skin/SkinArchive.h"
#include "viscolor/Editor.h"

namespace plimor {

// Every file of the skin as the save commands write it, in the order they write them:
// the seven files of "Save all" (main.bmp, Volume.bmp, cButtons.bmp, monoster.bmp,
// shufrep.bmp, titlebar.bmp, posbar.bmp), then the four of "Save visual" (VisColor.txt
// from the four colours, text.bmp, numbers.bmp, playpaus.bmp). Each file's bytes come from
// the encoder its save command uses, so a file here equals the file saved from the same
// state byte for byte.
std::vector<SkinFileData> skinFileContents(const SkinImageSet& images, Color clr1, Color clr2,
                                           Color clr9, Color clr10);

// The same from a colour editor: its images and its slots clr1, clr2, clr9 and clr10.
std::vector<SkinFileData> skinFileContents(const ColorEditorCore& editor);

// Every file of the complete skin, which players that demand the other windows accept:
// the eleven files of skinFileContents, then the five of completeSkinExtraFiles
// (eqmain.bmp, eq_ex.bmp, pledit.bmp, balance.bmp, and pledit.txt from the text
// foreground and background slots Clr4 and Clr3).
std::vector<SkinFileData> completeSkinFileContents(const ColorEditorCore& editor);

// The same from the images and the six colours the files take: clr1, clr2, clr9 and clr10
// for VisColor.txt, the text foreground and background (Clr4, Clr3) for pledit.txt.
std::vector<SkinFileData> completeSkinFileContents(const SkinImageSet& images, Color clr1,
                                                   Color clr2, Color clr9, Color clr10,
                                                   Color textForeground, Color textBackground);

// The files of completeSkinFileContents with every bitmap given as its image (shared, not
// copied), encoded only as it is written: what a skin archive is made from, so that a large
// main picture is never held as bytes beside its image (saveSkinArchive).
std::vector<SkinFileData> completeSkinArchiveFiles(const ColorEditorCore& editor);

// Every file of the skin a document makes from a picture, in the order of
// completeSkinFileContents: main.bmp and the six sheets from its skinImages (finished
// when the option is on), VisColor.txt and the glyph sheets from its editor, the four
// sheets of the other windows from its skinImages and pledit.txt from its
// playlistColors.
std::vector<SkinFileData> completeSkinFileContents(const SkinDocument& document);
// The same with the main window's bitmaps given as their images, as
// completeSkinArchiveFiles gives them.
std::vector<SkinFileData> completeSkinArchiveFiles(const SkinDocument& document);

}  // namespace plimor
