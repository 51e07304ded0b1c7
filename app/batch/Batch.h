// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <iosfwd>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "document/SkinDocument.h"
#include "image/Color.h"
#include "image/Fit.h"
#include "skin/ImageSet.h"
#include "skin/SkinArchive.h"
#include "viscolor/Editor.h"

namespace plimor::batch {

// A wrong option or value on the command line; its message says what is wrong.
class UsageError : public std::runtime_error {
  public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

// What the command line asks for. Every path is used as given.
struct BatchOptions {
    std::string out;                          // --out: the folder the files go into
    std::optional<std::string> main;          // --main: the main bitmap
    std::optional<std::string> templatesDir;  // --templates: folder of template sets
    std::optional<std::string> templateName;  // --template: the set to choose
    std::optional<std::string> masksDir;      // --masks: folder of mask sets
    std::optional<std::string> maskName;      // --mask: the set to choose
    std::optional<std::string> loadColor;     // --load-color: a VisColor.txt to load
    bool suggestColors = false;               // --suggest-colors
    std::optional<bool> finish;               // --finish / --no-finish: else by the picture
    std::vector<SlotColor> colors;            // --color, in the order given
    std::optional<std::string> wsz;           // --wsz: the skin archive to write
    FitMode fit = FitMode::Keep;              // --fit: how a main picture of another size is fitted
    std::optional<Rect> crop;                 // --crop: the frame of --fit fill
    std::optional<std::string> open;          // --open: a skin folder or .wsz to start from
    std::optional<std::string> check;         // --check: a skin to report on (nothing else runs)
    std::optional<std::string> preview;       // --preview: the PNG picture of the three windows
    int previewScale = 1;                     // --preview-scale: 1 or more

    friend bool operator==(const BatchOptions&, const BatchOptions&) = default;
};

// The command line read: either a run, or a request for the help or the version text.
struct Command {
    enum class Kind { Run, Help, Version };
    Kind kind = Kind::Run;
    BatchOptions options;
};

// Reads the arguments (without the program name) with QCommandLineParser. Options take
// their value as the next argument or after "=" (--out=DIR); --suggest-colors takes none;
// every value comes back byte for byte, UTF-8 or not. -h or --help, and --version, win over
// everything else. Throws UsageError, quoting what it refuses cut short and escaped
// (quotedInput), for an unknown option, a missing or empty value, a value given to
// --suggest-colors, a repeated option other than --color, a stray argument, a --color
// that is not SLOT=R,G,B with SLOT clr1 to clr10 (any letter case) and R, G, B from 0 to
// 255, a --templates without --template, a --masks without --mask, or no --out; a --fit
// other than fill, inside or keep, a --crop that is not X,Y,W,H (whole numbers, W and H
// above 0), a --crop without --fit fill, or a --fit or --crop without --main.
Command parseArguments(const std::vector<std::string>& arguments);

// Fills in the folders of the sets, the program's own Templates and Masks folders when
// none is given, and makes each chosen set name the list entry that picking it would
// give (the folder's name with A to Z in lower case). Throws UsageError when the folder
// holds no set of that name (letter case ignored), naming the sets it does hold.
void resolveSets(BatchOptions& options);

// The text of --help.
std::string helpText();

// The window without a window: the skin's document, brought up as the window starts on a
// first run with no stored settings. Each method runs the document's sequence that the
// window's handler it is named after runs.
class BatchSkin {
  public:
    // The built-in images, the slots at their layout colours and the untouched glyph
    // copies (the window's show event). The activation sequence has not run yet.
    BatchSkin();
    BatchSkin(const BatchSkin&) = delete;
    BatchSkin& operator=(const BatchSkin&) = delete;

    // The activation sequence with no set stored: cut, compose, overlay, reset the editor.
    void activate();
    // "Open skin...": the skin folder or .wsz becomes the document in place of the
    // built-in start (SkinDocument::openSkin; PNG sheets read by the picture reader).
    void open(const std::string& path);
    // Picking a template set or a mask set in its list: load the set's files over the
    // images they replace (missing files are skipped), compose, overlay.
    void chooseTemplateSet(const std::string& folder, const std::string& setName);
    void chooseMaskSet(const std::string& folder, const std::string& setName);
    // "Load main" once the file is chosen: read it (a failure leaves everything as it was),
    // fit it as `fit` says when it is not 275 x 116 (Fill without a frame takes the largest
    // centred one, as the window's fit dialog offers first; a frame beyond the picture is
    // an error), then cut, compose, overlay and reset the editor. A picture that is not
    // 275 x 116 is finished (skin/Finish.h), one that is is not.
    void loadMain(const std::string& path, FitMode fit = FitMode::Keep,
                  const std::optional<Rect>& crop = std::nullopt);
    // "Load color" once the file is chosen.
    void loadColorFile(const std::string& path);
    // "Suggest colours": all ten slots from the main picture.
    void suggestColors();
    // Whether the skin's files are the finished skin, whatever the picture's size said.
    void setFinishing(bool on) noexcept { document_.setFinishing(on); }
    // A colour assigned to a slot; the slot's change handler runs.
    void assignColor(int slot, Color color);
    // "Save all" and "Save visual" into a folder: the skin's images (finished when the
    // document's option is on), the editor's colour file and glyph sheets.
    void saveAll(const std::string& folder) const;
    void saveVisual(const std::string& folder) const;
    // The five files of the complete skin that "Save all" and "Save visual" do not write
    // (eqmain.bmp, eq_ex.bmp, pledit.bmp, balance.bmp, pledit.txt with the document's
    // playlist colours), into a folder.
    void saveCompleteExtras(const std::string& folder) const;
    // Every file of the complete skin (of an opened skin: every file it came with too),
    // and the skin archive that holds them.
    std::vector<SkinFileData> files() const;
    // The whole skin into a folder: what saveAll, saveVisual and saveCompleteExtras write,
    // or for an opened skin every file of SkinDocument::skinFiles.
    void saveSkin(const std::string& folder) const;
    // The picture of the three windows (skinPreviewPicture) as a PNG file, the playlist
    // written in the font pledit.txt names ("-" writes it to standard output).
    void savePreview(const std::string& path, int scale) const;
    // "-" writes the archive to standard output.
    void saveArchive(const std::string& path) const;

    const SkinImageSet& images() const noexcept { return document_.images(); }
    const SkinDocument& document() const noexcept { return document_; }
    const ColorEditorCore& editor() const noexcept { return document_.editor(); }

  private:
    void saveCompleteExtras(const SkinImageSet& images, const std::string& folder) const;
    SkinDocument document_;
};

// Makes the skin the options describe and writes its files: the activation sequence, then
// each given step in order (template set, mask set, main bitmap, suggested colours, colour
// file, colours),
// then "Save all", "Save visual", the rest of the complete skin and the archive. The sets
// must be resolved. Stops at the first failure with its plimor::Error; what was written
// before stays.
void runBatch(const BatchOptions& options);

// --check: reads the skin and writes one line per finding of its check (findingLine) to
// `out`. Returns the exit code: 1 when a finding is an error, else 0. A skin that cannot be
// read at all raises its plimor::Error.
int runCheck(const std::string& skin, std::ostream& out);

// The program: parses, resolves and runs, writing the help or version to `out` and every
// message to `err`. Returns the exit code: 0 done, 1 an error (its message as the window's
// error box shows it, after "plimor-batch: " and the file it concerns, with control
// characters escaped), 2 a wrong option or value.
int batchMain(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

}  // namespace plimor::batch
