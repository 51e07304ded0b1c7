// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// BMP decoding and encoding: this codec against Qt's QImage BMP reader and writer and
// stb_image (decoding; stb_image_write for 24-bit encoding), on a 4096 x 4096 24-bit
// image, a 4096 x 4096 8-bit paletted image and a 4096 x 4096 RLE8 image.
#include <benchmark/benchmark.h>
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "image/Bmp.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
// The patterns below depend on this side: x / 16 just reaches 255 at x = 4095. It is also a
// multiple of 4, so BMP rows of 8 or 24 bits need no padding.
constexpr int kSide = 4096;

// A xorshift generator. The state must not be zero, since zero only gives zero again. Each file
// starts from a fixed seed, so every run measures the same bytes; a state of 1 becomes 270369.
std::uint32_t nextRandom(std::uint32_t& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state;
}

// A photo-like 24-bit picture: smooth gradients with a little noise.
Bytes trueColourFile() {
    plimor::Raster image(kSide, kSide, 24);
    std::uint32_t seed = 1;
    for (int y = 0; y < kSide; ++y) {
        std::uint8_t* row = image.row(y);
        for (int x = 0; x < kSide; ++x) {
            // One value from 0 to 15 is shared by the three channels. The casts below keep the low
            // 8 bits, so 255 + 15 is stored as 14.
            const std::uint32_t noise = nextRandom(seed) & 15;
            row[3 * x] = std::uint8_t(x / 16 + noise);
            row[3 * x + 1] = std::uint8_t(y / 16 + noise);
            row[3 * x + 2] = std::uint8_t((x + y) / 32 + noise);
        }
    }
    return plimor::encodeBmp(image);
}

std::vector<plimor::Color> palette256() {
    std::vector<plimor::Color> palette(256);
    for (int i = 0; i < 256; ++i) {
        // As 7 is odd, i * 7 modulo 256 takes a different value for each entry. Entry 40 is
        // makeColor(40, 24, 215), from 280 & 255 = 24.
        palette[std::size_t(i)] = plimor::makeColor(i, (i * 7) & 255, 255 - i);
    }
    return palette;
}

Bytes palettedFile() {
    plimor::Raster image(kSide, kSide, 8);
    image.setPalette(palette256());
    std::uint32_t seed = 7;
    for (int y = 0; y < kSide; ++y) {
        std::uint8_t* row = image.row(y);
        for (int x = 0; x < kSide; ++x) {
            // Blocks of 8 x 8 pixels whose index rises to the right and with y, modulo 256, with
            // noise in the two lowest bits: at x = 80, y = 40 the base is 10 + 5 = 15, and noise 2
            // makes it 13.
            row[x] = std::uint8_t((x / 8 + y / 8) ^ (nextRandom(seed) & 3));
        }
    }
    return plimor::encodeBmp(image);
}

// RLE8 with what a drawing compresses to: mostly runs of 1 to 64 pixels, with an
// absolute stretch of 12 pixels now and then.
Bytes rleFile() {
    Bytes stream;
    std::uint32_t seed = 3;
    for (int y = 0; y < kSide; ++y) {
        int x = 0;
        while (x < kSide) {
            const std::uint32_t r = nextRandom(seed);
            // About one draw in eight becomes an absolute stretch, provided the row still has room
            // for all 12 pixels.
            if ((r & 7) == 0 && kSide - x >= 12) {
                // A zero and a count of 3 or more open an absolute stretch, whose bytes are pixels
                // as they stand. It must fill an even number of bytes; 12 does, so no padding byte
                // follows.
                stream.push_back(0);
                stream.push_back(12);
                for (int i = 0; i < 12; ++i) {
                    stream.push_back(std::uint8_t(nextRandom(seed)));
                }
                x += 12;
                continue;
            }
            // Separate bits of r give the length and the index: r = 0x00AB0501 makes a run of 5 +
            // 1 = 6 pixels of index 171. Cutting n to the rest of the row keeps it from crossing
            // the edge, and it is at least 1, as a zero count would start an escape.
            const int n = std::min(int(r >> 8 & 63) + 1, kSide - x);
            stream.push_back(std::uint8_t(n));
            stream.push_back(std::uint8_t(r >> 16));
            x += n;
        }
        // The escape 0, 0 ends a row; after the last row, 0, 1 ends the bitmap.
        stream.push_back(0);
        stream.push_back(0);
    }
    stream.push_back(0);
    stream.push_back(1);

    // File header, info header and palette, 1078 bytes in all. They start as zeros, so only the
    // fields that differ from zero are set below.
    Bytes file(14 + 40 + 256 * 4);
    // Writes the low byte first whatever the machine's byte order: 4096 is stored as 00 10 00 00.
    auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            file[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
        }
    };
    file[0] = 'B';
    file[1] = 'M';
    // The stream isn't appended yet, so the file's size is the sum of both, and file.size() alone
    // is the offset of the pixel data.
    put32(2, std::uint32_t(file.size() + stream.size()));
    put32(10, std::uint32_t(file.size()));
    put32(14, 40);
    put32(18, kSide);
    // A positive height means the rows are stored from the bottom up, so the stream's first row is
    // the lowest one.
    put32(22, kSide);
    file[26] = 1;
    file[28] = 8;
    put32(30, 1);  // RLE8
    put32(34, std::uint32_t(stream.size()));
    const std::vector<plimor::Color> palette = palette256();
    for (std::size_t i = 0; i < 256; ++i) {
        // Palette entries are four bytes in the order blue, green, red, reserved; the last stays
        // zero.
        file[54 + 4 * i] = std::uint8_t(plimor::blueOf(palette[i]));
        file[54 + 4 * i + 1] = std::uint8_t(plimor::greenOf(palette[i]));
        file[54 + 4 * i + 2] = std::uint8_t(plimor::redOf(palette[i]));
    }
    file.insert(file.end(), stream.begin(), stream.end());
    return file;
}

// The name ends the benchmark's name and also decides below which stb benchmarks are registered.
struct Case {
    const char* name;
    Bytes file;
};

std::vector<Case>& cases() {
    // Built once, on the first call. The registered benchmarks keep references to the elements, so
    // the vector must not be changed afterwards.
    static std::vector<Case> all = {
        {"rgb24", trueColourFile()}, {"pal8", palettedFile()}, {"rle8", rleFile()}};
    return all;
}

void setCounters(benchmark::State& state) {
    // Counts pixels, so the reported rate is pixels per second. The product must be 64-bit: at
    // 4096 x 4096 it passes the range of a 32-bit int after 128 iterations.
    state.SetItemsProcessed(std::int64_t(state.iterations()) * kSide * kSide);
}

void decodeOurs(benchmark::State& state, const Case& c) {
    for (auto _ : state) {
        // The raster is made and destroyed in each iteration, so allocating and freeing it are
        // part of the time.
        plimor::Raster image = plimor::decodeBmp(c.file);
        benchmark::DoNotOptimize(image.bits());
    }
    setCounters(state);
}

void decodeQt(benchmark::State& state, const Case& c) {
    for (auto _ : state) {
        QImage image = QImage::fromData(c.file.data(), int(c.file.size()), "BMP");
        if (image.isNull()) {
            state.SkipWithError("Qt cannot read it");
            return;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
    setCounters(state);
}

void decodeStb(benchmark::State& state, const Case& c) {
    for (auto _ : state) {
        int w = 0;
        int h = 0;
        int channels = 0;
        stbi_uc* pixels =
            stbi_load_from_memory(c.file.data(), int(c.file.size()), &w, &h, &channels, 0);
        if (!pixels) {
            state.SkipWithError("stb_image cannot read it (it has no RLE support)");
            return;
        }
        benchmark::DoNotOptimize(pixels);
        // Freed in each iteration, as the other decoders' pictures are, so the timings cover the
        // same work.
        stbi_image_free(pixels);
    }
    setCounters(state);
}

void encodeOurs(benchmark::State& state, const Case& c) {
    // Decoded before the loop, so only the encoding is timed.
    const plimor::Raster image = plimor::decodeBmp(c.file);
    for (auto _ : state) {
        Bytes out = plimor::encodeBmp(image);
        benchmark::DoNotOptimize(out.data());
    }
    setCounters(state);
}

void encodeQt(benchmark::State& state, const Case& c) {
    const QImage image = QImage::fromData(c.file.data(), int(c.file.size()), "BMP");
    for (auto _ : state) {
        QByteArray out;
        QBuffer buffer(&out);
        buffer.open(QIODevice::WriteOnly);
        // If Qt could not read the file, image is null and save() returns false, which ends the
        // benchmark with this error.
        if (!image.save(&buffer, "BMP")) {
            state.SkipWithError("Qt cannot write it");
            return;
        }
        benchmark::DoNotOptimize(out.data());
    }
    setCounters(state);
}

// stb_image_write writes 24 bits only, so it is timed on the 24-bit case alone.
void encodeStb(benchmark::State& state, const Case& c) {
    int w = 0;
    int h = 0;
    int channels = 0;
    // Asks for 3 channels whatever the file holds, to match the 3 given to the writer below.
    stbi_uc* pixels =
        stbi_load_from_memory(c.file.data(), int(c.file.size()), &w, &h, &channels, 3);
    for (auto _ : state) {
        Bytes out;
        // Room for the 54 header bytes and the unpadded rows, so that the vector doesn't grow
        // while it is timed.
        out.reserve(std::size_t(w) * std::size_t(h) * 3 + 54);
        // The writer hands over the file in pieces, and each call appends one to the vector passed
        // as context.
        stbi_write_bmp_to_func(
            [](void* context, void* data, int size) {
                auto* o = static_cast<Bytes*>(context);
                const auto* p = static_cast<const std::uint8_t*>(data);
                o->insert(o->end(), p, p + size);
            },
            &out, w, h, 3, pixels);
        benchmark::DoNotOptimize(out.data());
    }
    stbi_image_free(pixels);
    setCounters(state);
}

// Its initializer runs before main, so the benchmarks are registered by the time main runs them.
// The names join both parts, as in "decode/ours/rgb24".
const bool registered = [] {
    for (const Case& c : cases()) {
        const std::string n = c.name;
        using Fn = void (*)(benchmark::State&, const Case&);
        const std::pair<const char*, Fn> all[] = {{"decode/ours/", decodeOurs},
                                                  {"decode/qt/", decodeQt},
                                                  {"decode/stb/", decodeStb},
                                                  {"encode/ours/", encodeOurs},
                                                  {"encode/qt/", encodeQt}};
        for (const auto& [prefix, fn] : all) {
            if (std::string(prefix) == "decode/stb/" && n == "rle8") {
                continue;  // stb_image reads no RLE
            }
            // std::cref passes the case by reference; without it each registration would copy a
            // whole file.
            benchmark::RegisterBenchmark((prefix + n).c_str(), fn, std::cref(c))
                ->Unit(benchmark::kMillisecond);
        }
        if (n == "rgb24") {
            benchmark::RegisterBenchmark(("encode/stb/" + n).c_str(), encodeStb, std::cref(c))
                ->Unit(benchmark::kMillisecond);
        }
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
