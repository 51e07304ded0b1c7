// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// plimor-batch's command line: reading the options, checking their values, finding the
// chosen sets, and the --help text.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/batch/Batch.h"
#include "image/Color.h"
#include "image/Fit.h"
#include "image/Paths.h"
#include "skin/Catalogue.h"
#include "viscolor/Slots.h"

namespace plimor::batch {

namespace {

// "SLOT=R,G,B".
SlotColor parseSlotColor(std::string_view text) {
    const auto fail = [&](const std::string& why) -> SlotColor {
        throw UsageError("--color " + std::string(text) + ": " + why);
    };
    const std::size_t equals = text.find('=');
    if (equals == std::string_view::npos) {
        return fail("expected SLOT=R,G,B, for example clr1=0,0,0");
    }
    const std::string_view name = text.substr(0, equals);
    const ColorSlot* slot = findColorSlot(name);
    if (slot == nullptr) {
        return fail("unknown slot \"" + std::string(name) + "\"; the slots are clr1 to clr10");
    }
    std::string_view rest = text.substr(equals + 1);
    int channels[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = i < 2 ? rest.find(',') : rest.size();
        if (comma == std::string_view::npos) {
            return fail("expected three values R,G,B");
        }
        const std::optional<int> value = parseChannel(rest.substr(0, comma));
        if (!value) {
            std::string message = "\"";
            message += rest.substr(0, comma);
            message += "\" is not a whole number from 0 to 255";
            return fail(message);
        }
        channels[i] = *value;
        rest = i < 2 ? rest.substr(comma + 1) : std::string_view();
    }
    return {slot->tag, makeColor(channels[0], channels[1], channels[2])};
}

// "X,Y,W,H": four whole numbers, W and H above 0.
CropRect parseCrop(std::string_view text) {
    int values[4] = {};
    std::string_view rest = text;
    for (int i = 0; i < 4; ++i) {
        const std::size_t comma = i < 3 ? rest.find(',') : rest.size();
        const std::string_view digits = rest.substr(0, comma);
        bool valid = comma != std::string_view::npos && !digits.empty() && digits.size() <= 6;
        int value = 0;
        for (const char c : valid ? digits : std::string_view()) {
            valid = valid && c >= '0' && c <= '9';
            value = value * 10 + (c - '0');
        }
        if (!valid || (i >= 2 && value == 0)) {
            throw UsageError("--crop " + std::string(text) +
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
    const int index = findEntryIgnoringCase(sets, name);
    if (index >= 0) {
        return sets[std::size_t(index)];
    }
    std::string message = std::string(option) + ": there is no " + std::string(kind) + " set \"" +
                          name + "\" in " + folder;
    if (sets.empty()) {
        message += " (it holds no " + std::string(kind) + " sets)";
    } else {
        message += " (its sets: ";
        for (std::size_t i = 0; i < sets.size(); ++i) {
            message += (i > 0 ? ", " : "") + sets[i];
        }
        message += ")";
    }
    throw UsageError(message);
}

}  // namespace

Command parseArguments(const std::vector<std::string>& arguments) {
    Command command;
    BatchOptions& o = command.options;
    const auto single = [](std::optional<std::string>& slot, std::string_view option,
                           std::string value) {
        if (slot) {
            throw UsageError(std::string(option) + " is given more than once");
        }
        slot = std::move(value);
    };
    bool haveOut = false;
    bool haveFit = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h" || argument == "--help") {
            command.kind = Command::Kind::Help;
            return command;
        }
        if (argument == "--version") {
            command.kind = Command::Kind::Version;
            return command;
        }
        if (argument.size() < 2 || argument[0] != '-') {
            throw UsageError("unexpected argument \"" + argument + "\"");
        }
        std::string option = argument;
        std::optional<std::string> value;
        if (const std::size_t equals = argument.find('='); equals != std::string::npos) {
            option = argument.substr(0, equals);
            value = argument.substr(equals + 1);
        }
        if (option == "--suggest-colors") {
            if (value) {
                throw UsageError("--suggest-colors takes no value");
            }
            if (o.suggestColors) {
                throw UsageError("--suggest-colors is given more than once");
            }
            o.suggestColors = true;
            continue;
        }
        static constexpr std::string_view kOptions[] = {
            "--out",        "--main",  "--templates", "--template", "--masks", "--mask",
            "--load-color", "--color", "--wsz",       "--fit",      "--crop"};
        bool known = false;
        for (const std::string_view name : kOptions) {
            known = known || option == name;
        }
        if (!known) {
            throw UsageError("unknown option \"" + option + "\"");
        }
        if (!value) {
            if (i + 1 >= arguments.size()) {
                throw UsageError(option + " needs a value");
            }
            value = arguments[++i];
        }
        if (value->empty()) {
            throw UsageError(option + " needs a value that is not empty");
        }
        if (option == "--out") {
            if (haveOut) {
                throw UsageError("--out is given more than once");
            }
            haveOut = true;
            o.out = withoutTrailingSeparators(*value);
        } else if (option == "--main") {
            single(o.main, option, *value);
        } else if (option == "--templates") {
            single(o.templatesDir, option, withoutTrailingSeparators(*value));
        } else if (option == "--template") {
            single(o.templateName, option, *value);
        } else if (option == "--masks") {
            single(o.masksDir, option, withoutTrailingSeparators(*value));
        } else if (option == "--mask") {
            single(o.maskName, option, *value);
        } else if (option == "--load-color") {
            single(o.loadColor, option, *value);
        } else if (option == "--color") {
            o.colors.push_back(parseSlotColor(*value));
        } else if (option == "--fit") {
            if (haveFit) {
                throw UsageError("--fit is given more than once");
            }
            haveFit = true;
            const std::optional<FitMode> mode = fitModeFromName(*value);
            if (!mode) {
                throw UsageError("--fit " + *value + ": expected fill, inside or keep");
            }
            o.fit = *mode;
        } else if (option == "--crop") {
            if (o.crop) {
                throw UsageError("--crop is given more than once");
            }
            o.crop = parseCrop(*value);
        } else {
            single(o.wsz, option, *value);
        }
    }
    if (!haveOut) {
        throw UsageError("--out DIR is required: the folder the skin's files go into");
    }
    if (o.templatesDir && !o.templateName) {
        throw UsageError("--templates is given without --template NAME");
    }
    if (o.masksDir && !o.maskName) {
        throw UsageError("--masks is given without --mask NAME");
    }
    if (o.crop && o.fit != FitMode::Fill) {
        throw UsageError("--crop is given without --fit fill");
    }
    if ((haveFit || o.crop) && !o.main) {
        throw UsageError(std::string(haveFit ? "--fit" : "--crop") + " is given without --main");
    }
    return command;
}

void resolveSets(BatchOptions& options) {
    if (options.templateName) {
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

std::string helpText() {
    std::string slotLines;
    for (const ColorSlot& slot : kColorSlots) {
        std::string name = "clr" + std::to_string(slot.tag);
        name.resize(8, ' ');
        slotLines += "                         " + name + std::string(slot.caption) + "\n";
    }
    return "Usage: plimor-batch --out DIR [--main PICTURE [--fit fill|inside|keep]\n"
           "                    [--crop X,Y,W,H]] [--templates DIR] [--template NAME]\n"
           "                    [--masks DIR] [--mask NAME] [--suggest-colors]\n"
           "                    [--load-color VISCOLOR.txt] [--color SLOT=R,G,B]...\n"
           "                    [--wsz FILE.wsz]\n"
           "\n"
           "Makes a classic Winamp skin without a window. It runs the same steps as\n"
           "Plimor's window and writes the same files, byte for byte.\n"
           "\n"
           "It starts as the window does on a first run: the built-in images, the\n"
           "regions cut out of the main picture, the sheets composed, the masks laid over\n"
           "them and the colour editor reset from the glyph sheets. Then, in this order,\n"
           "each step only when its option is given:\n"
           "\n"
           "  --template NAME      choose the template set NAME (a sub-folder of the\n"
           "                       templates folder, letter case ignored) as picking it in\n"
           "                       the list does: load its volume.bmp, TitleBar.bmp and\n"
           "                       PosBar.bmp, compose the sheets, lay the masks\n"
           "  --templates DIR      the folder of template sets (default: the shipped\n"
           "                       ones, in ../share/plimor/Templates from the program's\n"
           "                       folder, or in Templates beside an uninstalled program)\n"
           "  --mask NAME          choose the mask set NAME likewise: load its cbuttons.bmp,\n"
           "                       monoster.bmp, titlebar.bmp and shufrep.bmp, compose, lay\n"
           "                       the masks\n"
           "  --masks DIR          the folder of mask sets (default: the shipped ones, in\n"
           "                       ../share/plimor/Masks from the program's folder, or in\n"
           "                       Masks beside an uninstalled program)\n"
           "  --main PICTURE       load the main picture (275 x 116) as \"Load main\" does:\n"
           "                       cut the regions, compose, lay the masks, reset the\n"
           "                       colour editor. A BMP, PNG, JPEG, GIF, WebP or TIFF\n"
           "                       file; pictures other than BMP become 24-bit bitmaps\n"
           "  --fit MODE           how a main picture of another size than 275 x 116 is\n"
           "                       fitted: keep (the default) takes it as it is, fill\n"
           "                       scales the frame's contents to 275 x 116, inside\n"
           "                       scales the whole picture to fit and fills the rest\n"
           "                       with its average colour\n"
           "  --crop X,Y,W,H       the frame of --fit fill, in the picture's pixels from\n"
           "                       its top-left corner (default: the largest frame of\n"
           "                       the main window's proportions, centred)\n"
           "  --suggest-colors     pick all ten colour slots from the main picture as\n"
           "                       \"Suggest colours\" does: the backgrounds from its darkest\n"
           "                       large area, the foregrounds and the visualisation\n"
           "                       gradient from its dominant colours, every glyph pair\n"
           "                       at a contrast ratio of 4.5:1 or more\n"
           "  --load-color FILE    load a visualisation colour file as \"Load color\" does:\n"
           "                       its lines 0, 1, 2 and 17 set clr1, clr2, clr9 and clr10\n"
           "  --color SLOT=R,G,B   give a colour slot a colour, as picking it does; may be\n"
           "                       repeated and is applied in the order given. SLOT is one\n"
           "                       of (in any letter case)\n" +
           slotLines +
           "                       and R, G and B are whole numbers from 0 to 255.\n"
           "\n"
           "Then it writes into DIR what \"Save all\" and \"Save visual\" write, and then\n"
           "the rest of the complete skin (the equaliser, playlist and balance windows), as\n"
           "\"Save complete skin\" does, replacing files of the same names:\n"
           "\n"
           "  main.bmp Volume.bmp cButtons.bmp monoster.bmp shufrep.bmp titlebar.bmp\n"
           "  posbar.bmp VisColor.txt text.bmp numbers.bmp playpaus.bmp\n"
           "  eqmain.bmp eq_ex.bmp pledit.bmp balance.bmp pledit.txt\n"
           "\n"
           "  --out DIR            the folder to write into (required; made when missing)\n"
           "  --wsz FILE.wsz       also write the skin archive FILE.wsz: a zip file holding\n"
           "                       those sixteen files at its root, which the player\n"
           "                       installs as a skin. It replaces an earlier FILE.wsz only\n"
           "                       when complete. \"-\" writes it to standard output; a\n"
           "                       named pipe or a device is written into, never replaced.\n"
           "  -h, --help           show this text and exit\n"
           "  --version            show the version and exit\n"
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
