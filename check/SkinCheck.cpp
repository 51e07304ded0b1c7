// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "check/SkinCheck.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <unordered_map>

#include "image/Error.h"
#include "image/Paths.h"
#include "skin/PleditText.h"
#include "viscolor/ColorFile.h"
#include "viscolor/Contrast.h"

namespace plimor {

namespace {

std::string sizeText(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height);
}

std::string ratioText(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f:1", double(int(ratio * 10)) / 10);
    return text;
}

// What players show in a sheet's place when they cannot use the skin's.
std::string_view sheetRole(std::string_view stem) noexcept {
    struct Role {
        std::string_view stem;
        std::string_view role;
    };
    static constexpr Role kRoles[] = {
        {"main", "the main window's background"},
        {"titlebar", "the title bars and their buttons"},
        {"cbuttons", "the transport buttons"},
        {"monoster", "the mono and stereo lamps"},
        {"shufrep", "the shuffle, repeat, equaliser and playlist buttons"},
        {"volume", "the volume slider"},
        {"posbar", "the position bar"},
        {"text", "the song title's letters"},
        {"numbers", "the time's digits"},
        {"playpaus", "the play state lamp"},
        {"eqmain", "the equaliser"},
        {"eq_ex", "the rolled-up equaliser"},
        {"pledit", "the playlist"},
        {"balance", "the balance slider"},
    };
    for (const Role& r : kRoles) {
        if (r.stem == stem) {
            return r.role;
        }
    }
    return "it";
}

// The files players read besides the sheets and the two text files.
bool playersRead(std::string_view name) {
    const std::string_view base = baseName(name);
    static constexpr std::string_view kNames[] = {"region.txt", "gen.bmp",     "genex.bmp",
                                                  "mb.bmp",     "video.bmp",   "avs.bmp",
                                                  "skin.hints", "nums_ex.bmp", "nums_ex.png"};
    for (const std::string_view known : kNames) {
        if (sameIgnoringCase(base, known)) {
            return true;
        }
    }
    return sameIgnoringCase(extensionOf(base), "cur");
}

// The two colours a glyph sheet is mostly drawn in: the most frequent one (the background)
// and the most frequent of the others (the glyphs).
bool glyphColors(const Raster& sheet, Color& background, Color& glyphs) {
    std::unordered_map<Color, int> counts;
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            ++counts[sheet.pixel(x, y)];
        }
    }
    if (counts.size() < 2) {
        return false;
    }
    const int pixels = sheet.width() * sheet.height();
    std::vector<std::pair<int, Color>> ranked;
    for (const auto& [color, count] : counts) {
        ranked.emplace_back(count, color);
    }
    // The most frequent first; the lower colour value first among equals, so that the
    // result does not depend on the map's order.
    std::sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    // Only a sheet mostly in two colours tells them apart this way; one drawn in gradients
    // or pictures is left alone.
    if (2 * (ranked[0].first + ranked[1].first) < pixels) {
        return false;
    }
    background = ranked[0].second;
    glyphs = ranked[1].second;
    return true;
}

class Checker {
  public:
    Checker(const SkinSource& skin, const std::vector<SheetReading>& sheets)
        : skin_(skin), sheets_(sheets) {}

    std::vector<Finding> run() {
        for (const SheetReading& reading : sheets_) {
            checkSheet(reading);
        }
        checkGlyphContrast("text", "the song title's letters");
        checkGlyphContrast("numbers", "the time's digits");
        checkVisColor();
        checkPleditText();
        checkNames();
        return std::move(findings_);
    }

  private:
    void add(Severity severity, std::string file, std::string message, std::string advice = {}) {
        findings_.push_back({severity, std::move(file), std::move(message), std::move(advice)});
    }

    void checkSheet(const SheetReading& reading) {
        const SkinSheet& sheet = *reading.sheet;
        const std::string size = sizeText(sheet.width, sheet.height);
        const std::string name(sheet.fileName);
        if (reading.file.empty()) {
            const std::string add = "Add " + name + " (" + size + ")";
            if (sheet.stem == "eqmain" || sheet.stem == "pledit") {
                this->add(Severity::Error, name,
                          "missing: Audacious refuses the whole skin and shows its own; Winamp "
                          "and Webamp take " +
                              std::string(sheetRole(sheet.stem)) + " from their base skin",
                          add);
            } else if (sheet.stem == "balance") {
                this->add(Severity::Note, name,
                          "missing: players draw the balance slider from the volume sheet");
            } else {
                this->add(Severity::Warning, name,
                          "missing: players show " + std::string(sheetRole(sheet.stem)) +
                              " from their own base skin",
                          add);
            }
            return;
        }
        if (!reading.read) {
            add(Severity::Error, reading.file,
                "cannot be read (" + reading.error + "): players show " +
                    std::string(sheetRole(sheet.stem)) + " from their own base skin",
                "Save it again as an uncompressed BMP of " + size);
            return;
        }
        if (sheet.stem == "numbers" &&
            sameIgnoringCase(baseName(reading.file).substr(0, 7), kNumbersExStem)) {
            add(Severity::Note, "numbers.bmp",
                "missing: players take the time's digits from " + reading.file);
        }
        if (reading.format == PictureFormat::Png) {
            add(Severity::Warning, reading.file,
                "a PNG picture: Audacious and Webamp read it, Winamp does not and shows " +
                    std::string(sheetRole(sheet.stem)) + " from its base skin",
                "Save it as a BMP of the same name");
        } else if (reading.format != PictureFormat::Bmp) {
            add(Severity::Warning, reading.file,
                "neither a BMP nor a PNG picture: most players cannot read it",
                "Save it as a BMP of the same name");
        }
        const int width = reading.raster.width();
        const int height = reading.raster.height();
        if (width < sheet.width || height < sheet.height) {
            add(Severity::Warning, reading.file,
                "is " + sizeText(width, height) + " where players read " + size +
                    ": what it lacks is left undrawn",
                "Redraw it at " + size);
        } else if (sheet.stem == "main" && (width > sheet.width || height > sheet.height)) {
            add(Severity::Note, reading.file,
                "is " + sizeText(width, height) + ": players show its top-left " + size);
        }
    }

    const SheetReading* reading(std::string_view stem) const {
        for (const SheetReading& r : sheets_) {
            if (r.sheet->stem == stem) {
                return &r;
            }
        }
        return nullptr;
    }

    void checkGlyphContrast(std::string_view stem, std::string_view what) {
        const SheetReading* r = reading(stem);
        Color background = kBlack;
        Color glyphs = kBlack;
        if (r == nullptr || !r->read || !glyphColors(r->raster, background, glyphs)) {
            return;
        }
        const double ratio = contrastRatio(background, glyphs);
        if (ratio < kReadableContrast) {
            add(Severity::Warning, r->file,
                std::string(what) + " stand at a contrast of " + ratioText(ratio) +
                    " to their background, below the " + ratioText(kReadableContrast) +
                    " that reads well",
                "Make the glyphs lighter or the background darker (or the other way round)");
        }
    }

    void checkVisColor() {
        const SkinFileData* file = findSkinFile(skin_, kVisColorName);
        if (file == nullptr) {
            add(Severity::Warning, "viscolor.txt",
                "missing: players draw the visualisation in their own colours",
                "Add a viscolor.txt of 24 lines \"R,G,B\"");
            return;
        }
        const SkinVisColors read = readSkinVisColors(file->bytes);
        for (const int line : read.badLines) {
            add(Severity::Warning, file->name,
                "line " + std::to_string(line + 1) +
                    " is not three numbers from 0 to 255 separated by commas: players keep "
                    "their own colour for it",
                "Write it as \"R,G,B\"");
        }
        constexpr int kAnalyserLines = 18;
        if (read.lines < kAnalyserLines) {
            add(Severity::Warning, file->name,
                "has " + std::to_string(read.lines) + " lines: players keep their own colours " +
                    "for lines " + std::to_string(read.lines + 1) + " to 24, the analyser's " +
                    "among them",
                "Give it 24 lines");
        } else if (read.lines < kSkinVisColors) {
            const std::string missing = read.lines + 1 == kSkinVisColors
                                            ? "line 24 (the peak dots)"
                                            : "lines " + std::to_string(read.lines + 1) +
                                                  " to 24 (the oscilloscope and the peak dots)";
            add(Severity::Note, file->name,
                "has " + std::to_string(read.lines) + " lines: players keep their own colour for " +
                    missing);
        }
    }

    void checkPleditText() {
        const SkinFileData* file = findSkinFile(skin_, kPleditTextName);
        if (file == nullptr) {
            add(Severity::Warning, "pledit.txt",
                "missing: players write the playlist in their own colours and font",
                "Add a pledit.txt with a [Text] section: Normal, Current, NormalBG, SelectedBG "
                "as #RRGGBB, and Font");
            return;
        }
        const std::string_view text(reinterpret_cast<const char*>(file->bytes.data()),
                                    file->bytes.size());
        bool hasSection = false;
        const std::vector<PleditEntry> entries = pleditTextEntries(text, &hasSection);
        if (!hasSection) {
            add(Severity::Warning, file->name,
                "has no [Text] section: players write the playlist in their own colours",
                "Begin it with a line [Text]");
            return;
        }
        const auto find = [&](std::string_view key) -> const PleditEntry* {
            for (const PleditEntry& e : entries) {
                if (sameIgnoringCase(e.key, key)) {
                    return &e;
                }
            }
            return nullptr;
        };
        for (const std::string_view key : kPleditColorKeys) {
            const PleditEntry* entry = find(key);
            Color c;
            if (entry == nullptr) {
                add(Severity::Warning, file->name,
                    "has no " + std::string(key) + "=: players take their own colour for it",
                    "Add " + std::string(key) + "=#RRGGBB");
            } else if (!parseHexColor(entry->value, c)) {
                add(Severity::Warning, file->name,
                    std::string(key) + "=" + quotedInput(entry->value) +
                        " is not a colour: players take their own",
                    "Write it as #RRGGBB");
            }
        }
        if (find("Font") == nullptr) {
            add(Severity::Note, file->name, "names no Font: players write the playlist in theirs");
        }
        const PlaylistLook look = readPleditText(text);
        struct Pair {
            std::string_view what;
            Color text;
            Color background;
        };
        const Pair pairs[] = {
            {"Normal on NormalBG (the entries)", look.normal, look.normalBackground},
            {"Current on NormalBG (the playing entry)", look.current, look.normalBackground},
            {"Normal on SelectedBG (the selected entry)", look.normal, look.selectedBackground},
        };
        for (const Pair& pair : pairs) {
            const double ratio = contrastRatio(pair.text, pair.background);
            if (ratio < kReadableContrast) {
                add(Severity::Warning, file->name,
                    std::string(pair.what) + " stands at a contrast of " + ratioText(ratio) +
                        ", below the " + ratioText(kReadableContrast) + " that reads well",
                    "Choose colours further apart");
            }
        }
    }

    void checkNames() {
        // Names that differ only in letter case.
        std::map<std::string, std::vector<std::string>> byFolded;
        for (const SkinFileData& file : skin_.files) {
            byFolded[foldCase(file.name)].push_back(file.name);
        }
        for (const auto& [folded, names] : byFolded) {
            if (names.size() < 2) {
                continue;
            }
            std::string list;
            for (std::size_t i = 0; i < names.size(); ++i) {
                list += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
            }
            add(Severity::Warning, names.front(),
                list +
                    " differ only in letter case: a player takes one of them, and unpacked on "
                    "Windows one replaces the other",
                "Keep one of them");
        }
        // Files no player reads.
        for (const SkinFileData& file : skin_.files) {
            bool used = playersRead(file.name) ||
                        sameIgnoringCase(baseName(file.name), kVisColorName) ||
                        sameIgnoringCase(baseName(file.name), kPleditTextName);
            for (const SheetReading& r : sheets_) {
                used = used || r.file == file.name;
            }
            // A second picture of a sheet (main.png beside main.bmp) is not read.
            for (const SheetReading& r : sheets_) {
                const std::string stem(r.sheet->stem);
                const std::string_view base = baseName(file.name);
                if (!r.file.empty() && r.file != file.name &&
                    (sameIgnoringCase(base, stem + ".bmp") ||
                     sameIgnoringCase(base, stem + ".png"))) {
                    add(Severity::Note, file.name,
                        "players read " + r.file + " instead; it is kept as it is");
                    used = true;
                }
            }
            if (!used) {
                add(Severity::Note, file.name, "no player reads it; it is kept as it is");
            }
        }
    }

    const SkinSource& skin_;
    const std::vector<SheetReading>& sheets_;
    std::vector<Finding> findings_;
};

}  // namespace

std::vector<Finding> checkSkin(const SkinSource& skin, const std::vector<SheetReading>& sheets) {
    return Checker(skin, sheets).run();
}

std::vector<Finding> checkSkin(const SkinSource& skin, const PictureDecoder& decode) {
    return checkSkin(skin, readSkinSheets(skin, decode));
}

std::string_view severityName(Severity severity) noexcept {
    switch (severity) {
        case Severity::Error:
            return "error";
        case Severity::Warning:
            return "warning";
        case Severity::Note:
            break;
    }
    return "note";
}

std::string findingLine(const Finding& finding) {
    std::string line(severityName(finding.severity));
    line += ": ";
    line += finding.file;
    line += ": ";
    line += finding.message;
    line += '.';
    if (!finding.advice.empty()) {
        line += ' ';
        line += finding.advice;
        line += '.';
    }
    return line;
}

bool hasErrors(const std::vector<Finding>& findings) noexcept {
    return std::any_of(findings.begin(), findings.end(),
                       [](const Finding& f) { return f.severity == Severity::Error; });
}

}  // namespace plimor
