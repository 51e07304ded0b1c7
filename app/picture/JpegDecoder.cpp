// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/picture/JpegDecoder.h"

// jpeglib.h needs the definitions of <cstdio> first.
#include <cstdio>
// clang-format off
#include <jpeglib.h>
// clang-format on

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

#include "image/Error.h"
#include "image/PictureHeader.h"

namespace plimor {

namespace {

constexpr std::size_t kChunk = 64 * 1024;

// What libjpeg's callbacks share with the decoder. libjpeg reports errors by calling
// error_exit, which must not return: it jumps back into the function that last set
// `jump`, each of which holds nothing that would have to be destroyed.
struct JpegState {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    jpeg_source_mgr source{};
    jpeg_progress_mgr progress{};
    std::jmp_buf jump{};

    const ByteSource* bytes = nullptr;
    const WorkMonitor* monitor = nullptr;
    std::uint64_t offset = 0;
    std::vector<JOCTET> buffer;
    bool cutShort = false;  // the data ended before the picture did
    bool readFailed = false;
    bool cancelled = false;
    bool scanning = false;  // reading the scans before the first row
    char message[JMSG_LENGTH_MAX] = {};
};

JpegState& stateOf(j_common_ptr info) {
    return *static_cast<JpegState*>(info->client_data);
}

void onError(j_common_ptr info) {
    JpegState& state = stateOf(info);
    if (state.message[0] == '\0') {
        (*info->err->format_message)(info, state.message);
    }
    std::longjmp(state.jump, 1);
}

// Warnings (stray bytes, a damaged profile) do not stop the picture and are no concern of
// the user's; an early end is told by the source itself.
void onMessage(j_common_ptr, int) {}
void onOutput(j_common_ptr) {}

void initSource(j_decompress_ptr) {}
void termSource(j_decompress_ptr) {}

boolean fillInput(j_decompress_ptr info) {
    JpegState& state = stateOf(reinterpret_cast<j_common_ptr>(info));
    std::size_t got = 0;
    try {
        got =
            state.bytes->readAt(state.offset, std::span(state.buffer.data(), state.buffer.size()));
    } catch (...) {
        state.readFailed = true;
        std::longjmp(state.jump, 1);
    }
    state.offset += got;
    if (got == 0) {
        // The data ends here: an end marker stands in for the rest, as libjpeg's own
        // sources do, and what is missing is told as a cut-short picture.
        state.cutShort = true;
        state.buffer[0] = JOCTET(0xFF);
        state.buffer[1] = JOCTET(JPEG_EOI);
        got = 2;
    }
    state.source.next_input_byte = state.buffer.data();
    state.source.bytes_in_buffer = got;
    return TRUE;
}

void skipInput(j_decompress_ptr info, long count) {
    if (count <= 0) {
        return;
    }
    jpeg_source_mgr& source = *info->src;
    if (std::size_t(count) <= source.bytes_in_buffer) {
        source.next_input_byte += count;
        source.bytes_in_buffer -= std::size_t(count);
        return;
    }
    JpegState& state = stateOf(reinterpret_cast<j_common_ptr>(info));
    state.offset += std::uint64_t(count) - source.bytes_in_buffer;
    source.bytes_in_buffer = 0;
    source.next_input_byte = state.buffer.data();
}

// The progress of the scans libjpeg reads before the first row (all of a progressive
// picture's), told as the first half of the work.
void onProgress(j_common_ptr info) {
    JpegState& state = stateOf(info);
    const jpeg_progress_mgr& p = *info->progress;
    if (!state.scanning || p.pass_limit <= 0 || p.total_passes <= 0) {
        return;
    }
    const double done =
        (p.completed_passes + double(p.pass_counter) / double(p.pass_limit)) / p.total_passes;
    try {
        state.monitor->progress(0.5 * std::min(1.0, done));
    } catch (...) {
        state.cancelled = true;
        std::longjmp(state.jump, 1);
    }
}

bool readHeader(JpegState& state) {
    if (setjmp(state.jump)) {
        return false;
    }
    jpeg_save_markers(&state.info, JPEG_APP0 + 1, 0xFFFF);
    if (jpeg_read_header(&state.info, TRUE) != JPEG_HEADER_OK) {
        return false;
    }
    const J_COLOR_SPACE in = state.info.jpeg_color_space;
    state.info.out_color_space = in == JCS_CMYK || in == JCS_YCCK ? JCS_CMYK : JCS_EXT_BGR;
    return true;
}

bool start(JpegState& state) {
    if (setjmp(state.jump)) {
        return false;
    }
    return jpeg_start_decompress(&state.info) == TRUE;
}

bool readRow(JpegState& state, JSAMPROW row) {
    if (setjmp(state.jump)) {
        return false;
    }
    JSAMPROW rows[1] = {row};
    return jpeg_read_scanlines(&state.info, rows, 1) == 1;
}

}  // namespace

struct JpegDecoder::State : JpegState {
    explicit State(const ByteSource& source, const WorkMonitor& watcher) {
        bytes = &source;
        monitor = &watcher;
        buffer.resize(kChunk);
        info.err = jpeg_std_error(&errors);
        errors.error_exit = onError;
        errors.emit_message = onMessage;
        errors.output_message = onOutput;
        jpeg_create_decompress(&info);
        info.client_data = static_cast<JpegState*>(this);
        this->source.init_source = initSource;
        this->source.fill_input_buffer = fillInput;
        this->source.skip_input_data = skipInput;
        this->source.resync_to_restart = jpeg_resync_to_restart;
        this->source.term_source = termSource;
        info.src = &this->source;
        progress.progress_monitor = onProgress;
        info.progress = &progress;
    }
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() { jpeg_destroy_decompress(&info); }

    // The failure that stopped libjpeg, as the reader says it.
    [[noreturn]] void fail() const {
        if (cancelled) {
            throw WorkCancelled();
        }
        if (readFailed) {
            throw Error("Stream read error");
        }
        if (cutShort) {
            throw Error(std::string(refusal::kTruncated) +
                        ": the JPEG picture's data ends before its last row");
        }
        throw Error(std::string(refusal::kDamaged) + ": the JPEG picture's data cannot be decoded" +
                    (message[0] != '\0' ? std::string(" (") + message + ")" : std::string()));
    }

    Orientation orientation;
    bool decoded = false;
};

JpegDecoder::JpegDecoder(const ByteSource& source, const WorkMonitor& monitor)
    : state_(std::make_unique<State>(source, monitor)) {
    if (!readHeader(*state_)) {
        state_->fail();
    }
    for (jpeg_saved_marker_ptr m = state_->info.marker_list; m != nullptr; m = m->next) {
        if (m->marker == JPEG_APP0 + 1 && m->data_length >= 6 &&
            std::memcmp(m->data, "Exif\0\0", 6) == 0) {
            state_->orientation = exifOrientation(m->data, m->data_length);
            break;
        }
    }
}

JpegDecoder::~JpegDecoder() = default;

int JpegDecoder::width() const noexcept {
    return int(state_->info.image_width);
}

int JpegDecoder::height() const noexcept {
    return int(state_->info.image_height);
}

Orientation JpegDecoder::orientation() const noexcept {
    return state_->orientation;
}

void JpegDecoder::decodeRows(const std::function<void(int y, const std::uint8_t* bgr)>& row) {
    State& state = *state_;
    if (state.decoded) {
        throw Error("The JPEG picture was decoded already");
    }
    state.decoded = true;
    state.scanning = true;
    const bool started = start(state);
    state.scanning = false;
    if (!started) {
        state.fail();
    }
    const int width = int(state.info.output_width);
    const int height = int(state.info.output_height);
    const bool cmyk = state.info.out_color_space == JCS_CMYK;
    std::vector<std::uint8_t> samples(std::size_t(width) * (cmyk ? 4 : 3));
    std::vector<std::uint8_t> bgr(cmyk ? std::size_t(width) * 3 : 0);
    const WorkMonitor rows = state.monitor->part(0.5, 1);
    const RowProgress progress(rows, height);
    for (int y = 0; y < height; ++y) {
        if (!readRow(state, samples.data())) {
            state.fail();
        }
        if (state.cutShort) {
            state.fail();
        }
        const std::uint8_t* out = samples.data();
        if (cmyk) {
            // Adobe's CMYK, stored inverted: each channel already says how much light is left.
            const std::uint8_t* in = samples.data();
            for (int x = 0; x < width; ++x, in += 4) {
                const int k = in[3];
                bgr[std::size_t(x) * 3] = std::uint8_t(k * in[2] / 255);
                bgr[std::size_t(x) * 3 + 1] = std::uint8_t(k * in[1] / 255);
                bgr[std::size_t(x) * 3 + 2] = std::uint8_t(k * in[0] / 255);
            }
            out = bgr.data();
        }
        row(y, out);
        progress.row(y);
    }
}

Raster JpegDecoder::decode() {
    Raster raster = Raster::unfilled(width(), height(), 24);
    const std::size_t used = std::size_t(width()) * 3;
    decodeRows([&](int y, const std::uint8_t* bgr) {
        std::uint8_t* out = raster.row(y);
        std::memcpy(out, bgr, used);
        std::memset(out + used, 0, raster.stride() - used);
    });
    return raster;
}

}  // namespace plimor
