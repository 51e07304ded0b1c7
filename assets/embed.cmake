# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 quenlad
# Writes OUTPUT, a C++ source that holds every file in INPUTS gzip-compressed (the
# pictures are mostly flat areas, so the program carries a twentieth of their size) and
# the lookup function builtinAsset(), which inflates them. Run at build time by the
# plimor_assets target.
set(body "#include \"assets/Assets.h\"\n\n#include <zlib.h>\n\nnamespace plimor {\nnamespace {\n")
set(table "")
set(index 0)
foreach(file IN LISTS INPUTS)
    get_filename_component(name "${file}" NAME)
    file(SIZE "${file}" size)
    set(packed "${OUTPUT}.${index}.gz")
    file(ARCHIVE_CREATE OUTPUT "${packed}" PATHS "${file}" FORMAT raw COMPRESSION GZip
         COMPRESSION_LEVEL 9)
    file(READ "${packed}" hex HEX)
    file(REMOVE "${packed}")
    # The gzip header's time stamp (bytes 4 to 7) is zeroed, so that the same pictures
    # always give the same source.
    string(SUBSTRING "${hex}" 0 8 head)
    string(SUBSTRING "${hex}" 16 -1 tail)
    set(hex "${head}00000000${tail}")
    string(LENGTH "${hex}" hexLength)
    math(EXPR packedSize "${hexLength} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
    string(APPEND body "const unsigned char asset${index}[${packedSize}] = {\n${bytes}};\n")
    string(APPEND table "    {\"${name}\", asset${index}, ${packedSize}, ${size}},\n")
    math(EXPR index "${index} + 1")
endforeach()
string(APPEND body "
struct Entry {
    std::string_view name;
    const unsigned char* packed;
    unsigned packedSize;
    std::size_t size;
};

const Entry entries[] = {
${table}    {\"\", nullptr, 0, 0},
};

}  // namespace

std::vector<std::uint8_t> builtinAsset(std::string_view fileName) {
    for (const Entry& e : entries) {
        if (e.name.empty() || e.name != fileName) {
            continue;
        }
        std::vector<std::uint8_t> bytes(e.size);
        z_stream stream{};
        if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) {
            return {};
        }
        stream.next_in = const_cast<unsigned char*>(e.packed);
        stream.avail_in = e.packedSize;
        stream.next_out = bytes.data();
        stream.avail_out = static_cast<uInt>(bytes.size());
        const int result = inflate(&stream, Z_FINISH);
        const bool whole = result == Z_STREAM_END && stream.total_out == e.size;
        inflateEnd(&stream);
        return whole ? bytes : std::vector<std::uint8_t>{};
    }
    return {};
}

}  // namespace plimor
")
file(WRITE "${OUTPUT}.tmp" "${body}")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
