# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
# Writes OUTPUT, a C++ source that holds every file in INPUTS (or every file of INPUT_DIR)
# as it is, and the lookup function FUNCTION (builtinAsset() unless given), declared in
# HEADER (assets/Assets.h unless given). They are not compressed: the window reads the
# pictures where they lie as it starts. Run at build time by the targets that embed files.
if(NOT FUNCTION)
    set(FUNCTION builtinAsset)
endif()
if(NOT HEADER)
    set(HEADER assets/Assets.h)
endif()
if(INPUT_DIR)
    file(GLOB INPUTS "${INPUT_DIR}/*")
    list(SORT INPUTS)
endif()
set(body "#include \"${HEADER}\"\n\nnamespace plimor {\nnamespace {\n")
set(table "")
set(index 0)
foreach(file IN LISTS INPUTS)
    get_filename_component(name "${file}" NAME)
    file(SIZE "${file}" size)
    file(READ "${file}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
    string(APPEND body "const std::uint8_t asset${index}[${size}] = {\n${bytes}};\n")
    string(APPEND table "    {\"${name}\", asset${index}, ${size}},\n")
    math(EXPR index "${index} + 1")
endforeach()
string(APPEND body "
struct Entry {
    std::string_view name;
    const std::uint8_t* bytes;
    std::size_t size;
};

const Entry entries[] = {
${table}    {\"\", nullptr, 0},
};

}  // namespace

std::span<const std::uint8_t> ${FUNCTION}(std::string_view fileName) {
    for (const Entry& e : entries) {
        if (!e.name.empty() && e.name == fileName) {
            return {e.bytes, e.size};
        }
    }
    return {};
}

}  // namespace plimor
")
file(WRITE "${OUTPUT}.tmp" "${body}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
