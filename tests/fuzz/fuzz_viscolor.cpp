// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// Feeds each input to the colour file reader as "Load color" reads a file: the text is
// cut into lines and lines 0, 1, 2 and 17 are parsed. Any input must either give the
// four colours or fail with the program's own error; each colour read must come back
// unchanged through the colour file writer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "image/Error.h"
#include "viscolor/ColorFile.h"
#include "viscolor/Editor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::pair<int, plimor::Color>> assigned;
    try {
        plimor::applyVisColorText(std::span(data, size), [&](int slot, plimor::Color c) {
            if (c > 0xFFFFFFu) {
                std::abort();  // a parsed colour keeps the low 8 bits of each field
            }
            assigned.emplace_back(slot, c);
        });
    } catch (const plimor::Error&) {
        return 0;
    }
    if (assigned.size() != 4) {
        std::abort();
    }
    const std::string text = plimor::visColorFileText(assigned[0].second, assigned[1].second,
                                                      assigned[2].second, assigned[3].second);
    std::vector<plimor::Color> back;
    plimor::applyVisColorText(
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()),
        [&](int, plimor::Color c) { back.push_back(c); });
    for (std::size_t i = 0; i < 4; ++i) {
        if (back[i] != assigned[i].second) {
            std::abort();
        }
    }
    return 0;
}
