// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// The peak memory of plimor-batch making a skin from a 64-megapixel picture (8192 x 8192)
// of every format it reads, taken as it is (--fit keep, also with --wsz), or fitted (fill,
// inside); and from 36-megapixel pictures of 16 bits a channel. Each run is one process,
// measured by /usr/bin/time (its peak resident memory and processor time), so that
// nothing of this program's own memory is counted.
//
// The counters: peak_MB, and peak_x24, the peak over the picture's own size at 24 bits a
// pixel (3 bytes a pixel). The goals: at most 2.5 times that size as it is, at most 350 MB
// fitted.
//
// The program run is the plimor-batch built beside this benchmark, or the one named by
// PLIMOR_BENCH_BATCH (so that another build, such as an earlier version's, is measured by
// the same benchmark in the same run). The pictures are written once into the temporary
// folder (TMPDIR) and kept there for later runs: about 700 MB.

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QColor>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "image/Bmp.h"
#include "image/Raster.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSide = 8192;      // 64 megapixels
constexpr int kDeepSide = 6144;  // 36 megapixels

std::string batchProgram() {
    const char* named = std::getenv("PLIMOR_BENCH_BATCH");
    return named != nullptr && *named != '\0' ? named : PLIMOR_BATCH_PROGRAM;
}

fs::path pictureFolder() {
    const fs::path folder = fs::temp_directory_path() / "plimor-memory-bench";
    fs::create_directories(folder);
    return folder;
}

// A photo's light: smooth gradients with fine grain.
QRgb photoPixel(int x, int y, int side, unsigned& seed) {
    seed = seed * 1103515245u + 12345u;
    const int grain = int((seed >> 16) & 15) - 8;
    const double u = double(x) / side;
    const double v = double(y) / side;
    const int r = int(128 + 100 * std::sin(6 * u + 2 * v)) + grain;
    const int g = int(120 + 90 * std::cos(5 * v - 3 * u)) + grain;
    const int b = int(110 + 80 * std::sin(9 * u * v + 1)) + grain;
    return qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

const QImage& photo() {
    static const QImage image = [] {
        QImage p(kSide, kSide, QImage::Format_RGB32);
        unsigned seed = 12345;
        for (int y = 0; y < kSide; ++y) {
            auto* line = reinterpret_cast<QRgb*>(p.scanLine(y));
            for (int x = 0; x < kSide; ++x) {
                line[x] = photoPixel(x, y, kSide, seed);
            }
        }
        return p;
    }();
    return image;
}

void writeBytes(const fs::path& path, const char* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary);
    out.write(data, std::streamsize(size));
}

// A GIF of the photo in 256 colours (3 bits red and green, 2 blue), its LZW data plain
// 9-bit codes with a clear code every 250 pixels.
void writeGif(const fs::path& path) {
    const QImage& p = photo();
    std::string out("GIF89a");
    const auto put16 = [&out](int v) {
        out += char(v & 0xFF);
        out += char(v >> 8);
    };
    put16(kSide);
    put16(kSide);
    out += char(0xF7);
    out += char(0);
    out += char(0);
    for (int i = 0; i < 256; ++i) {
        out += char((i >> 5) * 255 / 7);
        out += char(((i >> 2) & 7) * 255 / 7);
        out += char((i & 3) * 255 / 3);
    }
    out += char(0x2C);
    put16(0);
    put16(0);
    put16(kSide);
    put16(kSide);
    out += char(0);
    out += char(8);
    std::string data;
    std::uint32_t bits = 0;
    int count = 0;
    const auto code = [&](int value) {
        bits |= std::uint32_t(value) << count;
        count += 9;
        while (count >= 8) {
            data += char(bits & 0xFF);
            bits >>= 8;
            count -= 8;
        }
    };
    int sinceClear = 0;
    code(256);
    for (int y = 0; y < kSide; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(p.constScanLine(y));
        for (int x = 0; x < kSide; ++x) {
            if (sinceClear == 250) {
                code(256);
                sinceClear = 0;
            }
            const QRgb c = line[x];
            code((qRed(c) >> 5) << 5 | (qGreen(c) >> 5) << 2 | qBlue(c) >> 6);
            ++sinceClear;
        }
    }
    code(257);
    if (count > 0) {
        data += char(bits & 0xFF);
    }
    for (std::size_t at = 0; at < data.size(); at += 255) {
        const std::string block = data.substr(at, 255);
        out += char(block.size());
        out += block;
    }
    out += char(0);
    out += char(0x3B);
    writeBytes(path, out.data(), out.size());
}

void writeWithQt(const QImage& image, const fs::path& path, const char* format, int quality,
                 bool progressive = false, int compression = 0) {
    QImageWriter writer(QString::fromStdString(path.string()), format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    writer.setCompression(compression);
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", path.c_str(),
                     writer.errorString().toStdString().c_str());
        std::abort();
    }
}

QImage deepPhoto() {
    QImage p(kDeepSide, kDeepSide, QImage::Format_RGBX64);
    unsigned seed = 777;
    for (int y = 0; y < kDeepSide; ++y) {
        auto* line = reinterpret_cast<QRgba64*>(p.scanLine(y));
        for (int x = 0; x < kDeepSide; ++x) {
            const QRgb c = photoPixel(x, y, kDeepSide, seed);
            line[x] =
                QRgba64::fromRgba64(quint16(qRed(c) * 257 + (x & 255)), quint16(qGreen(c) * 257),
                                    quint16(qBlue(c) * 257), 0xFFFF);
        }
    }
    return p;
}

struct Picture {
    const char* name;
    int side;
};

// The picture of that name, written first when it is not there yet.
fs::path picture(const std::string& name) {
    const fs::path path = pictureFolder() / name;
    if (fs::exists(path)) {
        return path;
    }
    const fs::path part = path.string() + ".part";
    if (name == "photo.bmp") {
        plimor::Raster r = plimor::Raster::unfilled(kSide, kSide, 24);
        for (int y = 0; y < kSide; ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(photo().constScanLine(y));
            std::uint8_t* out = r.row(y);
            for (int x = 0; x < kSide; ++x, out += 3) {
                out[0] = std::uint8_t(qBlue(line[x]));
                out[1] = std::uint8_t(qGreen(line[x]));
                out[2] = std::uint8_t(qRed(line[x]));
            }
        }
        plimor::saveBmpFile(r, part.string());
    } else if (name == "photo.png") {
        writeWithQt(photo(), part, "png", 50);
    } else if (name == "photo.jpg") {
        writeWithQt(photo(), part, "jpeg", 90);
    } else if (name == "progressive.jpg") {
        writeWithQt(photo(), part, "jpeg", 90, true);
    } else if (name == "photo.gif") {
        writeGif(part);
    } else if (name == "photo.webp") {
        writeWithQt(photo(), part, "webp", 80);
    } else if (name == "photo.tiff") {
        writeWithQt(photo(), part, "tiff", 100, false, 1);
    } else if (name == "deep.png") {
        writeWithQt(deepPhoto(), part, "png", 50);
    } else if (name == "deep.tiff") {
        writeWithQt(deepPhoto(), part, "tiff", 100, false, 1);
    }
    fs::rename(part, path);
    return path;
}

struct Measured {
    int exitCode = -1;
    double peakMb = 0;
    double cpuSeconds = 0;
};

// Runs the batch program through /usr/bin/time and reads what it measured.
Measured runMeasured(const std::vector<std::string>& arguments) {
    const fs::path report = pictureFolder() / ("time-" + std::to_string(::getpid()) + ".txt");
    std::vector<std::string> all{"/usr/bin/time", "-f",          "%M %U %S", "-o",
                                 report.string(), batchProgram()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& a : all) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    Measured m;
    const pid_t child = ::fork();
    if (child == 0) {
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    m.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(report);
    std::string line;
    while (std::getline(in, line)) {
        long kib = 0;
        double user = 0;
        double system = 0;
        if (std::sscanf(line.c_str(), "%ld %lf %lf", &kib, &user, &system) == 3) {
            m.peakMb = kib / 1024.0;
            m.cpuSeconds = user + system;
        }
    }
    fs::remove(report);
    return m;
}

void BM_PeakMemory(benchmark::State& state, const std::string& file, int side,
                   const std::string& fit, bool wsz) {
    const fs::path path = picture(file);
    const fs::path out = pictureFolder() / ("out-" + std::to_string(::getpid()));
    std::vector<std::string> arguments{"--out",       out.string(), "--main",
                                       path.string(), "--fit",      fit};
    if (wsz) {
        arguments.insert(arguments.end(), {"--wsz", (out / "skin.wsz").string()});
    }
    Measured m;
    for (auto _ : state) {
        m = runMeasured(arguments);
        if (m.exitCode != 0) {
            state.SkipWithError(
                ("plimor-batch failed with exit code " + std::to_string(m.exitCode)).c_str());
            break;
        }
    }
    fs::remove_all(out);
    const double own24 = double(side) * side * 3 / (1024.0 * 1024.0);
    state.counters["peak_MB"] = m.peakMb;
    state.counters["peak_x24"] = m.peakMb / own24;
    state.counters["cpu_s"] = m.cpuSeconds;
}

const bool registered = [] {
    const Picture pictures[] = {
        {"photo.bmp", kSide},       {"photo.png", kSide},    {"photo.jpg", kSide},
        {"progressive.jpg", kSide}, {"photo.gif", kSide},    {"photo.webp", kSide},
        {"photo.tiff", kSide},      {"deep.png", kDeepSide}, {"deep.tiff", kDeepSide},
    };
    for (const Picture& p : pictures) {
        for (const char* fit : {"keep", "fill", "inside"}) {
            benchmark::RegisterBenchmark(
                (std::string("BM_PeakMemory/") + p.name + "/" + fit).c_str(),
                [p, fit](benchmark::State& s) { BM_PeakMemory(s, p.name, p.side, fit, false); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
        benchmark::RegisterBenchmark(
            (std::string("BM_PeakMemory/") + p.name + "/keep+wsz").c_str(),
            [p](benchmark::State& s) { BM_PeakMemory(s, p.name, p.side, "keep", true); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
