// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/batch/Batch.h"

#include <ctime>
#include <filesystem>
#include <ostream>
#include <string_view>

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>

#include "app/PreviewPicture.h"
#include "app/picture/PictureReader.h"
#include "check/SkinCheck.h"
#include "document/SkinBundle.h"
#include "document/SkinPicture.h"
#include "image/Bmp.h"
#include "image/Error.h"
#include "image/FileIO.h"
#include "skin/CompleteSkin.h"
#include "skin/Finish.h"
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

void BatchSkin::open(const std::string& path) {
    document_.openSkin(path,
                       [](std::span<const std::uint8_t> bytes) { return decodePicture(bytes); });
}

void BatchSkin::chooseTemplateSet(const std::string& folder, const std::string& setName) {
    document_.chooseTemplateSet(folder, setName, document_.steps());
}

void BatchSkin::chooseMaskSet(const std::string& folder, const std::string& setName) {
    document_.chooseMaskSet(folder, setName, document_.steps());
}

void BatchSkin::loadMain(const std::string& path, FitMode fit, const std::optional<Rect>& crop) {
    // The options answer what the window asks in its fit dialog.
    const auto choose = [&](int width, int height) {
        const FitChoice choice{fit, crop.value_or(defaultCrop(width, height))};
        if (fit == FitMode::Fill && needsFit(width, height) &&
            !cropInside(choice.crop, width, height)) {
            const Rect& c = choice.crop;
            throw Error("The frame " + std::to_string(c.x) + "," + std::to_string(c.y) + "," +
                            std::to_string(c.width) + "," + std::to_string(c.height) +
                            " does not lie inside the picture of " + std::to_string(width) + " x " +
                            std::to_string(height) + " pixels",
                        path);
        }
        return choice;
    };
    FittedPicture read = readFittedPicture(path, choose);
    // A picture that is not 275 x 116 is fitted, and finished.
    const bool finish = finishesByDefault(read.width, read.height);
    document_.loadMain(std::move(read.image), finish, document_.steps());
}

void BatchSkin::loadColorFile(const std::string& path) {
    document_.loadColorFile(path);
}

void BatchSkin::suggestColors() {
    document_.suggestColors();
}

void BatchSkin::assignColor(int slot, Color color) {
    document_.editor().assign(slot, color);
}

void BatchSkin::saveAll(const std::string& folder) const {
    saveAllSheets(document_.skinImages(), folder);
}

void BatchSkin::saveCompleteExtras(const SkinImageSet& images, const std::string& folder) const {
    // The sheets are encoded as they are written.
    std::vector<SkinFileData> files = completeSheetFiles(images, true);
    files.push_back(pleditFile(document_.playlistColors()));
    saveCompleteSkin(folder, files);
}

void BatchSkin::saveVisual(const std::string& folder) const {
    editor().saveVisual(folder);
}

void BatchSkin::saveCompleteExtras(const std::string& folder) const {
    saveCompleteExtras(document_.skinImages(), folder);
}

std::vector<SkinFileData> BatchSkin::files() const {
    return document_.skinFiles().files;
}

void BatchSkin::saveSkin(const std::string& folder) const {
    if (document_.openedSkin() != nullptr) {
        document_.saveSkinFolder(folder);
        return;
    }
    // The skin's images are made once for every file.
    const SkinImageSet images = document_.skinImages();
    saveAllSheets(images, folder);
    saveVisual(folder);
    saveCompleteExtras(images, folder);
}

namespace {

// Fonts need a QGuiApplication; the batch tool has none unless it draws text. One on the
// offscreen platform needs no display. Where the program already runs a Qt application of
// another kind, the playlist is drawn without text.
bool ensureGuiApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    }
    static int argc = 3;
    static char program[] = "plimor-batch";
    static char platformOption[] = "-platform";
    static char platform[] = "offscreen";
    static char* argv[] = {program, platformOption, platform, nullptr};
    // Starting one without a runtime folder for the user warns that it picks one; that is
    // no concern of the batch tool's user.
    static QtMessageHandler previous = nullptr;
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith(QLatin1String("QStandardPaths: ")) && previous != nullptr) {
                previous(type, context, text);
            }
        });
    static const std::unique_ptr<QGuiApplication> application =
        std::make_unique<QGuiApplication>(argc, argv);
    qInstallMessageHandler(previous);
    return true;
}

}  // namespace

void BatchSkin::savePreview(const std::string& path, int scale) const {
    ensureGuiApplication();  // the playlist's text needs one
    std::vector<std::uint8_t> png;
    try {
        png = skinPreviewPng(document_, scale);
    } catch (const Error&) {
        throw Error("Cannot write the preview picture as PNG", path);
    }
    if (path == kStandardOutputArgument) {
        writeStandardOutput(png);
    } else {
        writeFileAtomic(path, png);
    }
}

void BatchSkin::saveArchive(const std::string& path) const {
    // The bitmaps go into the archive as they are encoded.
    writeArchive(completeSkinArchiveFiles(document_), path);
}

void runBatch(const BatchOptions& options) {
    BatchSkin skin;
    if (options.open) {
        skin.open(*options.open);
    } else {
        skin.activate();
    }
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
    if (options.finish) {
        skin.setFinishing(*options.finish);
    }
    if (options.loadColor) {
        skin.loadColorFile(*options.loadColor);
    }
    for (const SlotColor& assignment : options.colors) {
        skin.assignColor(assignment.slot, assignment.color);
    }
    if (!options.out.empty()) {
        // The folder is made when missing; if that fails, the first file says so.
        std::error_code ignored;
        std::filesystem::create_directories(options.out, ignored);
        skin.saveSkin(options.out);
    }
    if (options.wsz) {
        skin.saveArchive(*options.wsz);
    }
    if (options.preview) {
        skin.savePreview(*options.preview, options.previewScale);
    }
}

int runCheck(const std::string& path, std::ostream& out) {
    const SkinSource skin = readSkinSource(path);
    const std::vector<Finding> findings =
        checkSkin(skin, [](std::span<const std::uint8_t> bytes) { return decodePicture(bytes); });
    for (const Finding& finding : findings) {
        out << escapeControlCharacters(findingLine(finding)) << "\n";
    }
    return hasErrors(findings) ? 1 : 0;
}

int batchMain(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    Command command;
    try {
        command = parseArguments(arguments);
        if (command.kind == Command::Kind::Run) {
            resolveSets(command.options);
        }
    } catch (const UsageError& e) {
        // The message quotes arguments cut short and escaped; escaping the line again keeps
        // it one harmless line whatever a message holds.
        err << escapeControlCharacters(std::string(kProgram) + ": " + e.what()) << "\n"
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
        if (command.options.check) {
            return runCheck(*command.options.check, out);
        }
        runBatch(command.options);
    } catch (const std::exception& e) {
        err << errorLine(e) << "\n";
        code = 1;
    }
    setPipeWaitNotice({});
    return code;
}

}  // namespace plimor::batch
