// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
// One skin made by the batch tool (the function its main calls, with the arguments a user
// gives), beside the floor of any such run: reading the main bitmap and writing the eleven
// files with no processing. Files go to the temporary folder (TMPDIR), where each file is
// written as the program always writes: to a temporary file, synced, then renamed.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "app/batch/Batch.h"
#include "image/Bmp.h"
#include "image/Raster.h"

namespace {

namespace fs = std::filesystem;

// A work folder with a 275 x 116 main bitmap in it, removed at the end.
struct Workspace {
    fs::path root;
    std::string picture;
    std::string out;

    Workspace() {
        std::string pattern = (fs::temp_directory_path() / "plimor-batch-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        root = pattern;
        picture = (root / "main.bmp").string();
        out = (root / "out").string();
        fs::create_directories(out);
        plimor::Raster image(275, 116, 24);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                image.setPixel(x, y, plimor::makeColor(x, y * 2, x ^ y));
            }
        }
        plimor::saveBmpFile(image, picture);
    }
    ~Workspace() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

void BM_BatchMakesOneSkin(benchmark::State& state) {
    Workspace work;
    std::vector<std::string> arguments = {"--out", work.out, "--main", work.picture};
    if (state.range(0) != 0) {
        arguments.insert(arguments.end(), {"--wsz", (work.root / "skin.wsz").string()});
    }
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        if (plimor::batch::batchMain(arguments, out, err) != 0) {
            state.SkipWithError(err.str().c_str());
            break;
        }
    }
}
BENCHMARK(BM_BatchMakesOneSkin)->ArgName("wsz")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The floor: the main bitmap read and the eleven files of a finished skin written, with
// no step of the pipeline in between.
void BM_ReadMainAndWriteElevenFiles(benchmark::State& state) {
    Workspace work;
    plimor::batch::BatchSkin skin;
    skin.activate();
    skin.loadMain(work.picture);
    for (auto _ : state) {
        benchmark::DoNotOptimize(plimor::loadPictureFile(work.picture));
        skin.saveAll(work.out);
        skin.saveVisual(work.out);
    }
}
BENCHMARK(BM_ReadMainAndWriteElevenFiles)->Unit(benchmark::kMillisecond);

}  // namespace
