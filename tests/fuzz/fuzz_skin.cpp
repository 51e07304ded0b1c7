// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Feeds each input to the skin reader as "Open skin..." reads a .wsz: the archive is
// unpacked within its limits, its sheets found and decoded, its VisColor.txt and pledit.txt
// read, and the skin checked. Any input must either be refused with the program's own error
// or give files whose names are safe and whose sizes keep within the limits.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "check/SkinCheck.h"
#include "image/Error.h"
#include "skin/PleditText.h"
#include "skin/SkinReader.h"
#include "viscolor/ColorFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    plimor::SkinReadLimits limits;
    limits.files = 64;
    limits.fileBytes = 1u << 20;
    limits.totalBytes = 2u << 20;
    plimor::SkinSource skin;
    try {
        skin = plimor::skinSourceFromArchive(std::span(data, size), "fuzz.wsz", limits);
    } catch (const plimor::Error&) {
        return 0;
    }
    std::uint64_t total = 0;
    for (const plimor::SkinFileData& file : skin.files) {
        if (plimor::safeSkinFileName(file.name) != file.name ||
            file.bytes.size() > limits.fileBytes) {
            std::abort();
        }
        total += file.bytes.size();
    }
    if (skin.files.size() > limits.files || total > limits.totalBytes) {
        std::abort();
    }
    // Every sheet through the BMP codec (no other format here), and the check over it all.
    const std::vector<plimor::Finding> findings = plimor::checkSkin(skin, plimor::PictureDecoder{});
    for (const plimor::Finding& finding : findings) {
        if (finding.file.empty() || finding.message.empty()) {
            std::abort();
        }
    }
    return 0;
}
