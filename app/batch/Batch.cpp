// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/batch/Batch.h"

#include <ctime>
#include <filesystem>
#include <ostream>
#include <string_view>

#include "app/picture/PictureReader.h"
#include "document/SkinBundle.h"
#include "image/Bmp.h"
#include "image/Error.h"
#include "image/FileIO.h"
#include "skin/CompleteSkin.h"
#include "skin/Pipeline.h"
#include "skin/SkinFiles.h"
#include "viscolor/Slots.h"

#ifndef PLIMOR_VERSION
#define PLIMOR_VERSION "unknown"
#endif

namespace plimor::batch {

namespace {

constexpr std::string_view kProgram = "plimor-batch";
// The --wsz value that means standard output.
constexpr std::string_view kStandardOutputArgument = "-";

// The skin archive to its target: "-" is standard output, anything else a file, written
// as every skin file is (a pipe or a device is written into, never replaced).
void writeArchive(const std::vector<SkinFileData>& files, const std::string& target) {
    const std::time_t now = std::time(nullptr);
    if (target == kStandardOutputArgument) {
        writeStandardOutputFrom([&](FileSink& sink) { writeSkinArchive(files, now, sink); });
    } else {
        saveSkinArchive(files, target, now);
    }
}

// An error as standard error shows it: the program, the file it concerns when there is
// one, and the message as the window's error box shows it, with control characters
// escaped so that no name or content steers the terminal.
std::string errorLine(const std::exception& error) {
    std::string line(kProgram);
    line += ": ";
    if (const auto* own = dynamic_cast<const Error*>(&error); own && !own->file().empty()) {
        line += own->file() + ": ";
    }
    line += errorBoxMessage(error.what());
    return escapeControlCharacters(line);
}

}  // namespace

BatchSkin::BatchSkin() {
    document_.keepGlyphOriginals();
}

void BatchSkin::activate() {
    document_.activate(document_.steps());
}

void BatchSkin::chooseTemplateSet(const std::string& folder, const std::string& setName) {
    document_.chooseTemplateSet(folder, setName, document_.steps());
}

void BatchSkin::chooseMaskSet(const std::string& folder, const std::string& setName) {
    document_.chooseMaskSet(folder, setName, document_.steps());
}

void BatchSkin::loadMain(const std::string& path, FitMode fit,
                         const std::optional<CropRect>& crop) {
    MainPicture read = readMainPicture(path);
    // The options answer what the window asks in its fit dialog.
    const FitChoice choice{fit, crop.value_or(defaultCrop(read.width(), read.height()))};
    if (fit == FitMode::Fill && needsFit(read.width(), read.height()) &&
        !cropInside(choice.crop, read.width(), read.height())) {
        const CropRect& c = choice.crop;
        throw Error("The frame " + std::to_string(c.x) + "," + std::to_string(c.y) + "," +
                        std::to_string(c.width) + "," + std::to_string(c.height) +
                        " does not lie inside the picture of " + std::to_string(read.width()) +
                        " x " + std::to_string(read.height()) + " pixels",
                    path);
    }
    document_.loadMain(fitMainPicture(std::move(read), choice), document_.steps());
}

void BatchSkin::loadColorFile(const std::string& path) {
    document_.loadColorFile(path);
}

void BatchSkin::suggestColors() {
    document_.editor().suggestColors();
}

void BatchSkin::assignColor(int slot, Color color) {
    document_.editor().assign(slot, color);
}

void BatchSkin::saveAll(const std::string& folder) const {
    saveAllSheets(images(), folder);
}

void BatchSkin::saveVisual(const std::string& folder) const {
    editor().saveVisual(folder);
}

void BatchSkin::saveCompleteExtras(const std::string& folder) const {
    saveCompleteSkin(folder, completeSkinExtraFiles(images(), editor().color(kSlotTextFore),
                                                    editor().color(kSlotTextBack), true));
}

std::vector<SkinFileData> BatchSkin::files() const {
    return completeSkinFileContents(editor());
}

void BatchSkin::saveArchive(const std::string& path) const {
    // The bitmaps go into the archive as they are encoded.
    writeArchive(completeSkinArchiveFiles(editor()), path);
}

void runBatch(const BatchOptions& options) {
    BatchSkin skin;
    skin.activate();
    if (options.templateName) {
        skin.chooseTemplateSet(options.templatesDir.value_or(""), *options.templateName);
    }
    if (options.maskName) {
        skin.chooseMaskSet(options.masksDir.value_or(""), *options.maskName);
    }
    if (options.main) {
        skin.loadMain(*options.main, options.fit, options.crop);
    }
    if (options.suggestColors) {
        skin.suggestColors();
    }
    if (options.loadColor) {
        skin.loadColorFile(*options.loadColor);
    }
    for (const SlotColor& assignment : options.colors) {
        skin.assignColor(assignment.slot, assignment.color);
    }
    // The folder is made when missing; if that fails, the first file says so.
    std::error_code ignored;
    std::filesystem::create_directories(options.out, ignored);
    skin.saveAll(options.out);
    skin.saveVisual(options.out);
    skin.saveCompleteExtras(options.out);
    if (options.wsz) {
        skin.saveArchive(*options.wsz);
    }
}

int batchMain(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    Command command;
    try {
        command = parseArguments(arguments);
        if (command.kind == Command::Kind::Run) {
            resolveSets(command.options);
        }
    } catch (const UsageError& e) {
        err << kProgram << ": " << e.what() << "\n"
            << "Try \"" << kProgram << " --help\" for more information.\n";
        return 2;
    }
    switch (command.kind) {
        case Command::Kind::Help:
            out << helpText();
            return 0;
        case Command::Kind::Version:
            out << kProgram << " " << PLIMOR_VERSION << "\n";
            return 0;
        case Command::Kind::Run:
            break;
    }
    // A named pipe that no program reads yet would keep the run waiting without a word.
    setPipeWaitNotice([&err](const std::string& path) {
        err << escapeControlCharacters(std::string(kProgram) + ": " + path +
                                       ": waiting for a program to read the named pipe")
            << std::endl;
    });
    int code = 0;
    try {
        runBatch(command.options);
    } catch (const std::exception& e) {
        err << errorLine(e) << "\n";
        code = 1;
    }
    setPipeWaitNotice({});
    return code;
}

}  // namespace plimor::batch
