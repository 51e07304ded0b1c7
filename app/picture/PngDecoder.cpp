// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/picture/PngDecoder.h"

#include <png.h>

#include <QRgb>
#include <csetjmp>
#include <cstring>
#include <string>
#include <vector>

#include "image/Bmp.h"
#include "image/Error.h"

namespace plimor {

namespace {

// What libpng's callbacks share with the decoder: where the data is read from, and the
// first error libpng raised.
struct PngState {
    const ByteSource* source = nullptr;
    std::uint64_t offset = 0;
    bool cutShort = false;
    char error[128] = {};
};

PngState& stateOf(png_structp png) {
    return *static_cast<PngState*>(png_get_io_ptr(png));
}

void readBytes(png_structp png, png_bytep out, png_size_t count) {
    PngState& state = stateOf(png);
    std::size_t got = 0;
    try {
        got = state.source->readAt(state.offset, std::span(out, count));
    } catch (...) {
        got = 0;  // a read error: the data ends here
    }
    state.offset += got;
    if (got < count) {
        state.cutShort = true;
        png_error(png, "the file ends before the picture does");
    }
}

void onError(png_structp png, png_const_charp message) {
    auto* state = static_cast<PngState*>(png_get_error_ptr(png));
    if (state->error[0] == '\0') {
        std::strncpy(state->error, message, sizeof state->error - 1);
    }
    png_longjmp(png, 1);
}

// libpng's warnings (an odd profile, a bad ancillary chunk) do not stop the picture and
// are no concern of the user's: they are dropped.
void onWarning(png_structp, png_const_charp) {}

// The picture's layout once the transformations are set: BGR or BGRA rows.
struct PngLayout {
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int passes = 1;
    bool alpha = false;
    std::size_t rowBytes = 0;
};

// libpng reports errors by a long jump back into the function that set it up: these two
// hold nothing that has to be destroyed between the jump's setting and its landing.
bool readHeader(png_structp png, png_infop info, PngLayout& layout) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_set_user_limits(png, 65535, 65535);
    png_read_info(png, info);
    int depth = 0;
    int colourType = 0;
    int interlace = 0;
    png_get_IHDR(png, info, &layout.width, &layout.height, &depth, &colourType, &interlace, nullptr,
                 nullptr);
    if (colourType == PNG_COLOR_TYPE_PALETTE) {
        png_set_palette_to_rgb(png);
    }
    if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8) {
        png_set_expand_gray_1_2_4_to_8(png);
    }
    if (png_get_valid(png, info, PNG_INFO_tRNS)) {
        png_set_tRNS_to_alpha(png);
    }
    if (depth == 16) {
        png_set_scale_16(png);
    }
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
        png_set_gray_to_rgb(png);
    }
    png_set_bgr(png);
    layout.passes = interlace == PNG_INTERLACE_ADAM7 ? PNG_INTERLACE_ADAM7_PASSES : 1;
    png_read_update_info(png, info);
    layout.alpha = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0;
    layout.rowBytes = png_get_rowbytes(png, info);
    return true;
}

bool readRow(png_structp png, png_bytep row) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_read_row(png, row, nullptr);
    return true;
}

// The libpng structures, freed whatever happens.
class PngReader {
  public:
    explicit PngReader(PngState& state) {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, onError, onWarning);
        if (png_ != nullptr) {
            info_ = png_create_info_struct(png_);
        }
        if (png_ == nullptr || info_ == nullptr) {
            png_destroy_read_struct(&png_, &info_, nullptr);
            throw std::bad_alloc();
        }
        png_set_read_fn(png_, &state, readBytes);
    }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }
    png_structp png() const noexcept { return png_; }
    png_infop info() const noexcept { return info_; }

  private:
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
};

[[noreturn]] void failed(const PngState& state) {
    if (state.cutShort) {
        throw Error("truncated: the file ends before the PNG picture does");
    }
    const std::string message = state.error;
    if (message.find("Not enough image data") != std::string::npos ||
        message.find("Read Error") != std::string::npos) {
        throw Error("truncated: the PNG picture's data ends before its last row");
    }
    throw Error("damaged: the PNG picture's data cannot be decoded (" + quotedInput(message) + ")");
}

// One row of the picture's pixels (BGR or BGRA) into the raster's row, from column `first`
// every `step` columns; transparent pixels are laid over black as Qt premultiplies them.
void placeRow(const std::uint8_t* in, std::size_t count, bool alpha, std::uint8_t* out,
              std::size_t first, std::size_t step) {
    out += first * 3;
    if (!alpha) {
        if (step == 1) {
            std::memcpy(out, in, count * 3);
            return;
        }
        for (std::size_t i = 0; i < count; ++i, in += 3, out += step * 3) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
        }
        return;
    }
    for (std::size_t i = 0; i < count; ++i, in += 4, out += step * 3) {
        const QRgb laid = qPremultiply(qRgba(in[2], in[1], in[0], in[3]));
        out[0] = std::uint8_t(qBlue(laid));
        out[1] = std::uint8_t(qGreen(laid));
        out[2] = std::uint8_t(qRed(laid));
    }
}

}  // namespace

Raster decodePng(const ByteSource& source, const WorkMonitor& monitor) {
    PngState state;
    state.source = &source;
    PngReader reader(state);
    PngLayout layout;
    if (!readHeader(reader.png(), reader.info(), layout)) {
        failed(state);
    }
    if (layout.width == 0 || layout.height == 0 || layout.width > 65535 ||
        std::int64_t(layout.width) * layout.height > kMaxPicturePixels) {
        throw Error("too large: the PNG picture's size is beyond the program's limit");
    }
    const int width = int(layout.width);
    const int height = int(layout.height);
    Raster image = Raster::unfilled(width, height, 24);
    // The padding at each row's end stays zero.
    const std::size_t used = std::size_t(width) * 3;
    for (int y = 0; y < height; ++y) {
        std::memset(image.row(y) + used, 0, image.stride() - used);
    }
    std::vector<std::uint8_t> row(layout.rowBytes);
    const int rowsInAll = height;
    int rowsDone = 0;
    const RowProgress progress(monitor, rowsInAll * (layout.passes == 1 ? 1 : 2));
    for (int pass = 0; pass < layout.passes; ++pass) {
        // Without interlacing there is one pass of every row; an interlaced picture comes
        // as seven small pictures, each pixel of which is placed where it belongs.
        const bool interlaced = layout.passes > 1;
        const std::size_t columns =
            interlaced ? PNG_PASS_COLS(layout.width, pass) : std::size_t(layout.width);
        const int rows =
            interlaced ? (columns == 0 ? 0 : int(PNG_PASS_ROWS(layout.height, pass))) : height;
        for (int i = 0; i < rows; ++i) {
            if (!readRow(reader.png(), row.data())) {
                failed(state);
            }
            const int y = interlaced ? int(PNG_ROW_FROM_PASS_ROW(i, pass)) : i;
            const std::size_t first = interlaced ? PNG_PASS_START_COL(pass) : 0;
            const std::size_t step = interlaced ? std::size_t(1) << PNG_PASS_COL_SHIFT(pass) : 1;
            placeRow(row.data(), columns, layout.alpha, image.row(y), first, step);
            // An interlaced picture's seven passes make about twice its rows in all.
            progress.row(std::min(++rowsDone, rowsInAll * 2) - 1);
        }
    }
    return image;
}

}  // namespace plimor
