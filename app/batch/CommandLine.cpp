// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// plimor-batch's command line: the one table of options, read by QCommandLineParser and
// shown by --help; checking the values, finding the chosen sets.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/batch/Batch.h"
#include "image/Color.h"
#include "image/Error.h"
#include "image/Fit.h"
#include "image/Paths.h"
#include "skin/Catalogue.h"
#include "viscolor/ColorText.h"
#include "viscolor/Slots.h"

namespace plimor::batch {

namespace {

// Where --help lists an option: among the steps, or among the options of the output.
enum class Group { Steps, Output };

// One option of the command line. A switch has no value name. Only --color may be given
// more than once.
struct OptionSpec {
    std::string_view name;       // the long name, without "--"
    std::string_view shortName;  // one letter, or empty
    // qtOption hands this to QCommandLineOption, where an empty value name is what makes the
    // parser refuse a value. The same emptiness tells refusal which of its two checks applies to
    // the option.
    std::string_view valueName;  // what --help calls the value; empty for a switch
    Group group;
    std::string_view help;    // the lines --help shows beside it
    // When this is set, optionLines writes the slots after help and then helpAfterSlots; without
    // it helpAfterSlots is not shown.
    bool listsSlots = false;  // --help lists the colour slots after the lines
    std::string_view helpAfterSlots = {};
};

// A row here is enough for an option to be parsed, checked for repeats and empty values, and
// listed by --help. Its value still has to be copied into BatchOptions by parseArguments, and the
// usage lines in helpText are written by hand. The rows of the Steps group stand in the order
// runBatch applies them, because the help text promises that order.
constexpr OptionSpec kOptionSpecs[] = {
    {"open", "", "SKIN", Group::Steps,
     "start from a skin made elsewhere instead of the built-in\n"
     "start: a skin folder or a .wsz archive (also with its\n"
     "files in one sub-folder), its sheets in any letter case,\n"
     "BMP or PNG; a sheet it lacks or that cannot be read is\n"
     "the built-in skin's. --out and --wsz write every file it\n"
     "came with, those no step changed byte for byte. Archives\n"
     "with absolute or \"..\" paths, more than 500 entries, an\n"
     "entry over 32 MB or 64 MB in all unpacked, or an archive\n"
     "inside are refused"},
    {"template", "", "NAME", Group::Steps,
     "choose the template set NAME (a sub-folder of the\n"
     "templates folder, letter case ignored) as picking it in\n"
     "the list does: load its volume.bmp, TitleBar.bmp and\n"
     "PosBar.bmp, compose the sheets, lay the masks"},
    {"templates", "", "DIR", Group::Steps,
     "the folder of template sets (default: the shipped\n"
     "ones, in ../share/plimor/Templates from the program's\n"
     "folder, or in Templates beside an uninstalled program)"},
    {"mask", "", "NAME", Group::Steps,
     "choose the mask set NAME likewise: load its cbuttons.bmp,\n"
     "monoster.bmp, titlebar.bmp and shufrep.bmp, compose, lay\n"
     "the masks"},
    {"masks", "", "DIR", Group::Steps,
     "the folder of mask sets (default: the shipped ones, in\n"
     "../share/plimor/Masks from the program's folder, or in\n"
     "Masks beside an uninstalled program)"},
    {"main", "", "PICTURE", Group::Steps,
     "load the main picture (275 x 116) as \"Load main\" does:\n"
     "cut the regions, compose, lay the masks, reset the\n"
     "colour editor. A BMP, PNG, JPEG, GIF, WebP or TIFF\n"
     "file; pictures other than BMP become 24-bit bitmaps"},
    {"fit", "", "MODE", Group::Steps,
     "how a main picture of another size than 275 x 116 is\n"
     "fitted: keep (the default) takes it as it is, fill\n"
     "scales the frame's contents to 275 x 116, inside\n"
     "scales the whole picture to fit and fills the rest\n"
     "with its average colour"},
    {"crop", "", "X,Y,W,H", Group::Steps,
     "the frame of --fit fill, in the picture's pixels from\n"
     "its top-left corner (default: the largest frame of\n"
     "the main window's proportions, centred)"},
    {"suggest-colors", "", "", Group::Steps,
     "pick all ten colour slots from the main picture as\n"
     "\"Suggest colours\" does: the backgrounds from its darkest\n"
     "large area, the foregrounds and the visualisation\n"
     "gradient from its dominant colours, every glyph pair\n"
     "at a contrast ratio of 4.5:1 or more"},
    {"finish", "", "", Group::Steps,
     "finish the skin: a display panel under the display,\n"
     "calm button faces that keep every symbol readable,\n"
     "volume and balance tracks, evenly dimmed inactive title\n"
     "bars (the default for a main picture that is fitted)"},
    {"no-finish", "", "", Group::Steps,
     "write the skin unfinished, the sheets exactly as the\n"
     "regions, composition and masks make them (the default\n"
     "for a 275 x 116 main bitmap and for an opened skin)"},
    {"load-color", "", "FILE", Group::Steps,
     "load a visualisation colour file as \"Load color\" does:\n"
     "its lines 0, 1, 2 and 17 set clr1, clr2, clr9 and clr10"},
    {"color", "", "SLOT=R,G,B", Group::Steps,
     "give a colour slot a colour, as picking it does; may be\n"
     "repeated and is applied in the order given. SLOT is one\n"
     "of (in any letter case)",
     true, "and R, G and B are whole numbers from 0 to 255."},
    {"out", "", "DIR", Group::Output, "the folder to write into (required; made when missing)"},
    {"wsz", "", "FILE.wsz", Group::Output,
     "also write the skin archive FILE.wsz: a zip file holding\n"
     "those sixteen files at its root, which the player\n"
     "installs as a skin. It replaces an earlier FILE.wsz only\n"
     "when complete. \"-\" writes it to standard output; a\n"
     "named pipe or a device is written into, never replaced."},
    {"preview", "", "FILE.png", Group::Output,
     "also write a picture of the player's three windows as\n"
     "the Player page stacks them, focused: the main window at\n"
     "the top left (275 x 116), the equaliser below it and the\n"
     "playlist below that (\"-\": standard output)"},
    {"preview-scale", "", "N", Group::Output,
     "draw every pixel of the picture as N x N (1 to 8;\n"
     "default 1)"},
    {"check", "", "SKIN", Group::Output,
     "report on a skin folder or .wsz instead, one line per\n"
     "finding (\"error:\", \"warning:\" or \"note:\", the file,\n"
     "what is wrong and what to do), and write nothing. Exit\n"
     "status 1 when a finding is an error, else 0; it takes\n"
     "no other option"},
    {"help", "h", "", Group::Output, "show this text and exit"},
    {"version", "", "", Group::Output, "show the version and exit"},
};

// The repeat check in parseArguments passes over this name; every other option, switches included,
// may be given once.
constexpr std::string_view kRepeatable = "color";

// The length is passed along because a string_view need not end in a null character.
QString qtText(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Arguments are bytes, and a file name need not be UTF-8: each byte becomes one
// character on the way into the parser and that byte again on the way out.
QString fromBytes(std::string_view bytes) {
    // Latin-1 maps the bytes 0 to 255 onto the characters U+0000 to U+00FF. The two UTF-8 bytes C3
    // A9 thus become two characters inside the parser, not one, and toBytes turns them back into
    // the same two bytes.
    return QString::fromLatin1(bytes.data(), qsizetype(bytes.size()));
}
// The way back is exact only for characters up to U+00FF, which holds for everything that came in
// through fromBytes.
std::string toBytes(const QString& text) {
    return text.toLatin1().toStdString();
}

// "--name", or "-n" for a one-letter name.
std::string dashed(std::string_view name) {
    std::string option = name.size() == 1 ? "-" : "--";
    option += name;
    return option;
}

QCommandLineOption qtOption(const OptionSpec& spec) {
    QStringList names{qtText(spec.name)};
    // Both names belong to one QCommandLineOption, so values and isSet treat them as the same
    // option, whichever was typed.
    if (!spec.shortName.empty()) {
        names.prepend(qtText(spec.shortName));
    }
    return QCommandLineOption(names, qtText(spec.help), qtText(spec.valueName));
}

// How often an option was given, with or without its value.
qsizetype timesGiven(const QCommandLineParser& parser, const OptionSpec& spec) {
    qsizetype count = 0;
    // The parser lists the names as they were typed, once for each time, so an option with a short
    // name has to be counted under both. Comparing this count with the number of values is how
    // refusal finds a missing value.
    for (const QString& name : parser.optionNames()) {
        count += name == qtText(spec.name) ||
                 (!spec.shortName.empty() && name == qtText(spec.shortName));
    }
    return count;
}

// What is wrong when the parser refused the arguments: an unknown option, an option
// whose value is missing at the end, or a value given to a switch.
std::string refusal(const QCommandLineParser& parser, const std::vector<std::string>& arguments) {
    // Unknown options are reported first, and only the first of them. The checks below look at
    // known options alone and would not find the cause.
    if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
        const std::string name = toBytes(unknown.constFirst());
        // A long option as it was written: "--x" and "--x=..." rather than "-x".
        const bool long_ =
            name.size() > 1 || std::any_of(arguments.begin(), arguments.end(), [&](const auto& a) {
                // The parser reports a name without its dashes, so a single letter could have been
                // written either way. For "--x=1" the name is "x" and the match on "--x=" gives
                // "--x"; for "-x" nothing matches and the message says "-x".
                return a == "--" + name || a.starts_with("--" + name + "=");
            });
        return "unknown option " + inQuotes((long_ ? "--" : "-") + name);
    }
    for (const OptionSpec& spec : kOptionSpecs) {
        // An option is counted even when its value is missing. With "--out" as the last argument
        // it was given once but has no values, and 1 > 0 names it as the one at fault.
        if (!spec.valueName.empty() &&
            timesGiven(parser, spec) > parser.values(qtText(spec.name)).size()) {
            return dashed(spec.name) + " needs a value";
        }
    }
    for (const OptionSpec& spec : kOptionSpecs) {
        // The parser does not say which switch was given a value, so the raw arguments are
        // searched for its name followed by "=", as in "--finish=1".
        const std::string withValue = dashed(spec.name) + "=";
        if (spec.valueName.empty() &&
            std::any_of(arguments.begin(), arguments.end(),
                        [&](const std::string& a) { return a.starts_with(withValue); })) {
            return dashed(spec.name) + " takes no value";
        }
    }
    // For any other failure the parser's own message is passed on, quoted like user input because
    // it can contain parts of the arguments.
    return quotedInput(toBytes(parser.errorText()));
}

// "SLOT=R,G,B".
SlotColor parseSlotColor(std::string_view text) {
    // This never returns, as it always throws. The return type only lets callers write "return
    // fail(...)", which ends the branch for the compiler as well.
    const auto fail = [&](const std::string& why) -> SlotColor {
        throw UsageError("--color " + quotedInput(text) + ": " + why);
    };
    // The text is split at the first "=": "clr1=0,0,0" gives the name "clr1" and the values
    // "0,0,0". A second "=" stays in the values, for parseColorValues to judge.
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return fail("expected SLOT=R,G,B, for example clr1=0,0,0");
    }
    const std::string_view name = text.substr(0, equals);
    const ColorSlot* slot = findColorSlot(name);
    if (slot == nullptr) {
        return fail("unknown slot " + inQuotes(name) + "; the slots are clr1 to clr10");
    }
    std::string whyNot;
    const std::optional<Color> color = parseColorValues(text.substr(equals + 1), &whyNot);
    if (!color) {
        return fail(whyNot);
    }
    // The slot's number from the table is returned, not the name as typed, so the letter case of
    // the argument goes no further than this.
    return {slot->tag, *color};
}

// "X,Y,W,H": four whole numbers, W and H above 0.
Rect parseCrop(std::string_view text) {
    int values[4] = {};
    std::string_view rest = text;
    for (int i = 0; i < 4; ++i) {
        // The first three numbers end at a comma and the fourth takes all that is left. In
        // "1,2,3,4,5" the fourth is therefore "4,5", whose comma fails the digit test, so extra
        // numbers are refused.
        const std::size_t comma = i < 3 ? rest.find(',') : rest.size();
        const std::string_view digits = rest.substr(0, comma);
        // With too few commas find returns npos, which is caught here before comma + 1 is used
        // below. Six digits at most keep a number to 999999, so the sum in the loop cannot
        // overflow an int.
        bool valid = comma != std::string_view::npos && !digits.empty() && digits.size() <= 6;
        int value = 0;
        // Text already found wrong is replaced by an empty view, so an overlong number is never
        // added up. For "550" the value goes 5, 55, 550; a sign or a space counts as a wrong
        // character.
        for (const char c : valid ? digits : std::string_view()) {
            valid = valid && c >= '0' && c <= '9';
            value = value * 10 + (c - '0');
        }
        // Zero is refused for the width and the height only; X and Y may be 0, the top-left
        // corner. Whether the frame lies inside the picture is not known here: BatchSkin::loadMain
        // checks that once it has the picture's size.
        if (!valid || (i >= 2 && value == 0)) {
            throw UsageError("--crop " + quotedInput(text) +
                             ": expected X,Y,W,H in whole pixels with W and H above 0, for "
                             "example 0,0,550,232");
        }
        values[i] = value;
        rest = i < 3 ? rest.substr(comma + 1) : std::string_view();
    }
    return {values[0], values[1], values[2], values[3]};
}

// The set of that name among the sets the folder holds, as the list would show it.
std::string resolveSet(const std::string& folder, const std::string& name, std::string_view marker,
                       std::string_view kind, std::string_view option) {
    const std::vector<std::string> sets = scanSets(folder, marker);
    // A negative index means that no set matched. On a match the list's own entry is returned
    // instead of the typed name, so the later steps work with the name as scanSets gave it.
    const int index = findEntryIgnoringCase(sets, name);
    if (index >= 0) {
        return sets[std::size_t(index)];
    }
    std::string message = std::string(option) + ": there is no " + std::string(kind) + " set " +
                          inQuotes(name) + " in " + escapeControlCharacters(folder);
    if (sets.empty()) {
        message += " (it holds no " + std::string(kind) + " sets)";
    } else {
        message += " (its sets: ";
        // The separator is put before every entry but the first, which leaves no comma at the end
        // of the list.
        for (std::size_t i = 0; i < sets.size(); ++i) {
            message += (i > 0 ? ", " : "") + escapeControlCharacters(sets[i]);
        }
        message += ")";
    }
    throw UsageError(message);
}

// The lines of --help for the options of one group.
std::string optionLines(Group group) {
    constexpr std::size_t kColumn = 23;  // where the option's text begins
    const std::string indent(kColumn, ' ');
    std::string lines;
    // The first line is written without an indent, because the caller has already filled the
    // column with a label or with spaces. A further indent is added only while text remains:
    // "a\nb" gives "a", then an indented "b", and no trailing spaces after it.
    const auto addText = [&](std::string_view text) {
        while (!text.empty()) {
            const std::size_t end = std::min(text.find('\n'), text.size());
            lines += std::string(text.substr(0, end)) + "\n";
            // The last line has no newline to skip, so the step is limited to what is left;
            // remove_prefix must not go past the end of the view.
            text.remove_prefix(std::min(end + 1, text.size()));
            if (!text.empty()) {
                lines += indent;
            }
        }
    };
    for (const OptionSpec& spec : kOptionSpecs) {
        if (spec.group != group) {
            continue;
        }
        std::string label = "  ";
        if (!spec.shortName.empty()) {
            label += dashed(spec.shortName) + ", ";
        }
        label += dashed(spec.name);
        if (!spec.valueName.empty()) {
            label += ' ';
            label += spec.valueName;
        }
        // The label is padded to the column but always gets at least one space. "  --preview
        // FILE.png" has 20 characters and grows to 23, while a label of 25 would grow to 26 and
        // push its first line of text out of the column.
        label.resize(std::max(label.size() + 1, kColumn), ' ');
        lines += label;
        addText(spec.help);
        if (spec.listsSlots) {
            for (const ColorSlot& slot : kColorSlots) {
                std::string slotName = "clr" + std::to_string(slot.tag);
                // Names are padded to 8 characters so that the captions line up: "clr1" gets four
                // spaces and "clr10" three.
                slotName.resize(8, ' ');
                lines += indent + "  " + slotName + std::string(slot.caption) + "\n";
            }
            // addText does not indent its first line, so the indent after the list of slots is
            // written here.
            lines += indent;
            addText(spec.helpAfterSlots);
        }
    }
    return lines;
}

}  // namespace

// The checks run from the parser's own refusal through single values to combinations of options,
// and the first that fails throws. No file is looked at here; the names of sets are looked up
// later, by resolveSets.
Command parseArguments(const std::vector<std::string>& arguments) {
    QCommandLineParser parser;
    for (const OptionSpec& spec : kOptionSpecs) {
        parser.addOption(qtOption(spec));
    }
    // QCommandLineParser takes the first entry for the program's name and skips it. Without this
    // entry the first real argument would be lost.
    QStringList list{QStringLiteral("plimor-batch")};
    for (const std::string& argument : arguments) {
        list << fromBytes(argument);
    }
    // parse only reports failure, where process would print a message and end the program. That
    // leaves the exit code and the output streams to batchMain.
    const bool parsed = parser.parse(list);

    // --help and --version win over everything else; the first of them given counts.
    Command command;
    // This comes before the result of the parse is looked at, so "--help" beside an unknown option
    // still shows the help. The names are in the order given, which decides between --help and
    // --version.
    for (const QString& name : parser.optionNames()) {
        if (name == QLatin1String("h") || name == QLatin1String("help")) {
            command.kind = Command::Kind::Help;
            return command;
        }
        if (name == QLatin1String("version")) {
            command.kind = Command::Kind::Version;
            return command;
        }
    }
    if (!parsed) {
        throw UsageError(refusal(parser, arguments));
    }
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty()) {
        throw UsageError("unexpected argument " + inQuotes(toBytes(stray.constFirst())));
    }
    for (const OptionSpec& spec : kOptionSpecs) {
        const std::string option = dashed(spec.name);
        for (const QString& value : parser.values(qtText(spec.name))) {
            // The parser accepts "--out=" and an empty next argument as values, so they are
            // refused here. The code below can then take an empty out folder to mean that --out
            // was not given.
            if (value.isEmpty()) {
                throw UsageError(option + " needs a value that is not empty");
            }
        }
        // Counting the names given, rather than the values, catches a repeated switch as well,
        // since a switch has no values.
        if (spec.name != kRepeatable && timesGiven(parser, spec) > 1) {
            throw UsageError(option + " is given more than once");
        }
    }

    // Each option's one value, as given.
    const auto value = [&](std::string_view name) -> std::optional<std::string> {
        // At most one value can be present for the names asked for here, because repeats were
        // refused above; the first is therefore the whole answer.
        const QStringList values = parser.values(qtText(name));
        return values.isEmpty() ? std::nullopt : std::optional(toBytes(values.constFirst()));
    };
    // This is for the three options that name a folder: out, templates and masks. Other paths go
    // through value and stay exactly as typed.
    const auto folder = [&](std::string_view name) -> std::optional<std::string> {
        const std::optional<std::string> given = value(name);
        return given ? std::optional(withoutTrailingSeparators(*given)) : std::nullopt;
    };
    BatchOptions& o = command.options;
    o.check = value("check");
    // A check returns before the demand for an output, which it would otherwise fail. Every name
    // given is compared, so even a harmless extra option is refused instead of being silently
    // ignored.
    if (o.check) {
        // The report alone: nothing is made or written.
        for (const QString& name : parser.optionNames()) {
            if (name != QLatin1String("check")) {
                throw UsageError("--check takes no other option");
            }
        }
        return command;
    }
    o.open = value("open");
    o.preview = value("preview");
    if (const std::optional<std::string> scale = value("preview-scale")) {
        // The size is tested first, so the character read after it is sure to exist. One digit is
        // all that is allowed: "08" and "+2" are refused, and "4" becomes 4 by subtracting '0'.
        if (scale->size() != 1 || (*scale)[0] < '1' || (*scale)[0] > '8') {
            throw UsageError("--preview-scale " + quotedInput(*scale) +
                             ": expected a whole number from 1 to 8");
        }
        if (!o.preview) {
            throw UsageError("--preview-scale is given without --preview");
        }
        o.previewScale = (*scale)[0] - '0';
    }
    const std::optional<std::string> out = folder("out");
    // Any one of the three outputs is enough. Without --out the folder stays empty, which runBatch
    // reads as an order to write no folder.
    if (!out && !value("wsz") && !o.preview) {
        throw UsageError(
            "--out DIR is required (or --wsz FILE.wsz, or --preview FILE.png): where the skin "
            "goes");
    }
    o.out = out.value_or("");
    o.main = value("main");
    o.templatesDir = folder("templates");
    o.templateName = value("template");
    o.masksDir = folder("masks");
    o.maskName = value("mask");
    o.loadColor = value("load-color");
    // A switch has no value to fetch, so the parser is asked whether it was given.
    o.suggestColors = parser.isSet(QStringLiteral("suggest-colors"));
    // These are two separate options to the parser, so the repeat check above does not notice when
    // both are given.
    if (parser.isSet(QStringLiteral("finish")) && parser.isSet(QStringLiteral("no-finish"))) {
        throw UsageError("--finish and --no-finish are both given: choose one");
    }
    // With neither switch the field stays unset. runBatch then does not call setFinishing, and
    // what loadMain derived from the picture's size stands.
    if (parser.isSet(QStringLiteral("finish"))) {
        o.finish = true;
    } else if (parser.isSet(QStringLiteral("no-finish"))) {
        o.finish = false;
    }
    // The order given is kept because runBatch assigns in that order: of two colours for the same
    // slot, the later one is assigned last.
    for (const QString& color : parser.values(QStringLiteral("color"))) {
        o.colors.push_back(parseSlotColor(toBytes(color)));
    }
    o.wsz = value("wsz");
    // The option is kept beside o.fit, whose default is Keep. Otherwise "--fit keep" could not be
    // told from no --fit at all, and the check for --main below needs to know.
    const std::optional<std::string> fit = value("fit");
    if (fit) {
        const std::optional<FitMode> mode = fitModeFromName(*fit);
        if (!mode) {
            throw UsageError("--fit " + quotedInput(*fit) + ": expected fill, inside or keep");
        }
        o.fit = *mode;
    }
    if (const std::optional<std::string> crop = value("crop")) {
        o.crop = parseCrop(*crop);
    }

    // Options that depend on each other are compared only after all values have been read, so
    // their order on the command line does not matter. A malformed value is reported before a
    // missing partner.
    if (o.templatesDir && !o.templateName) {
        throw UsageError("--templates is given without --template NAME");
    }
    if (o.masksDir && !o.maskName) {
        throw UsageError("--masks is given without --mask NAME");
    }
    if (o.crop && o.fit != FitMode::Fill) {
        throw UsageError("--crop is given without --fit fill");
    }
    if ((fit || o.crop) && !o.main) {
        throw UsageError(std::string(fit ? "--fit" : "--crop") + " is given without --main");
    }
    return command;
}

// Both the folder and the name are written back into the options, as runBatch takes them from
// there without looking them up again. batchMain calls this before the run starts, so a wrong set
// name ends with code 2 and nothing written. The template set is resolved first; if it fails, the
// mask set is not looked at.
void resolveSets(BatchOptions& options) {
    if (options.templateName) {
        // The program's own folder is filled in only when none was given, so the error message can
        // name the folder that was really searched.
        if (!options.templatesDir) {
            options.templatesDir = defaultTemplatesFolder(programFolder());
        }
        options.templateName = resolveSet(*options.templatesDir, *options.templateName,
                                          kTemplateSetMarker, "template", "--template");
    }
    if (options.maskName) {
        if (!options.masksDir) {
            options.masksDir = defaultMasksFolder(programFolder());
        }
        options.maskName =
            resolveSet(*options.masksDir, *options.maskName, kMaskSetMarker, "mask", "--mask");
    }
}

// The lists of options come from the table and follow it, but the usage lines, the names of the
// files and the exit codes are plain text here. They have to be changed by hand together with
// parseArguments, the files saved and batchMain.
std::string helpText() {
    return "Usage: plimor-batch --out DIR [--open SKIN] [--main PICTURE\n"
           "                    [--fit fill|inside|keep] [--crop X,Y,W,H]]\n"
           "                    [--templates DIR] [--template NAME]\n"
           "                    [--masks DIR] [--mask NAME] [--suggest-colors]\n"
           "                    [--finish | --no-finish]\n"
           "                    [--load-color VISCOLOR.txt] [--color SLOT=R,G,B]...\n"
           "                    [--wsz FILE.wsz] [--preview FILE.png [--preview-scale N]]\n"
           "       plimor-batch --check SKIN\n"
           "\n"
           "Makes a classic Winamp skin without a window. It runs the same steps as\n"
           "Plimor's window and writes the same files, byte for byte.\n"
           "\n"
           "It starts as the window does on a first run: the built-in images, the\n"
           "regions cut out of the main picture, the sheets composed, the masks laid over\n"
           "them and the colour editor reset from the glyph sheets. Then, in this order,\n"
           "each step only when its option is given:\n"
           "\n" +
           optionLines(Group::Steps) +
           "\n"
           "Then it writes into DIR what \"Save all\" and \"Save visual\" write, and then\n"
           "the rest of the complete skin (the equaliser, playlist and balance windows), as\n"
           "\"Save complete skin\" does, replacing files of the same names:\n"
           "\n"
           "  main.bmp Volume.bmp cButtons.bmp monoster.bmp shufrep.bmp titlebar.bmp\n"
           "  posbar.bmp VisColor.txt text.bmp numbers.bmp playpaus.bmp\n"
           "  eqmain.bmp eq_ex.bmp pledit.bmp balance.bmp pledit.txt\n"
           "\n" +
           optionLines(Group::Output) +
           "\n"
           "An option's value is the next argument, or follows \"=\" (--out=DIR).\n"
           "The window's stored settings are neither read nor written.\n"
           "\n"
           "Exit status: 0 when every file is written; 1 after an error, whose message\n"
           "(the one the window shows, after the name of the file it concerns) goes to\n"
           "standard error: the steps after it do not run and files written before it\n"
           "stay; 2 for a wrong option or value.\n";
}
}  // namespace plimor::batch
