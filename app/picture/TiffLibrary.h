// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <tiffio.h>

#include <cstdarg>

namespace plimor {

// The functions of libtiff the picture reader calls. libtiff is not linked: it is loaded
// the first time it is asked for, so that starting the window does not load it and the
// many libraries it needs. Only the declarations of tiffio.h are used, for the types.
struct TiffLibrary {
    decltype(&TIFFOpenOptionsAlloc) openOptionsAlloc = nullptr;
    decltype(&TIFFOpenOptionsFree) openOptionsFree = nullptr;
    decltype(&TIFFOpenOptionsSetMaxSingleMemAlloc) openOptionsSetMaxSingleMemAlloc = nullptr;
    decltype(&TIFFOpenOptionsSetErrorHandlerExtR) openOptionsSetErrorHandler = nullptr;
    decltype(&TIFFOpenOptionsSetWarningHandlerExtR) openOptionsSetWarningHandler = nullptr;
    decltype(&TIFFClientOpenExt) clientOpen = nullptr;
    decltype(&TIFFClose) close = nullptr;
    decltype(&TIFFIsTiled) isTiled = nullptr;
    decltype(&TIFFIsCODECConfigured) isCodecConfigured = nullptr;
    decltype(&TIFFTileSize) tileSize = nullptr;
    decltype(&TIFFReadBufferSetup) readBufferSetup = nullptr;
    decltype(&TIFFGetField) getField = nullptr;
    decltype(&TIFFGetFieldDefaulted) getFieldDefaulted = nullptr;
    decltype(&TIFFRGBAImageOK) rgbaImageOK = nullptr;
    decltype(&TIFFRGBAImageBegin) rgbaImageBegin = nullptr;
    decltype(&TIFFRGBAImageGet) rgbaImageGet = nullptr;
    decltype(&TIFFRGBAImageEnd) rgbaImageEnd = nullptr;
};

// libtiff, loaded the first time on any thread (once, safely from several threads);
// nullptr when it cannot be loaded or lacks a function of the table. Loading it replaces
// libtiff's own message handlers, for the whole program, by ones that hand the messages
// to the TiffMessages living on the thread that gives them, and otherwise do what
// libtiff's would (write them to standard error).
const TiffLibrary* tiffLibrary();

// While one lives on a thread, the messages libtiff gives on that thread come here
// instead of reaching standard error: they are taken from the file, say nothing the user
// can act on, and would come before the program's own message. Kept: the first error,
// and whether a message said the data ended early (a JPEG-compressed picture's data cut
// short is only reported by a warning). The innermost one on the thread hears them.
class TiffMessages {
  public:
    TiffMessages() noexcept;
    ~TiffMessages();
    TiffMessages(const TiffMessages&) = delete;
    TiffMessages& operator=(const TiffMessages&) = delete;

    // The first error, as libtiff wrote it ("" when there was none).
    const char* firstError() const noexcept { return error_; }
    // Whether a warning said the data ends before the picture does (a decoder that then
    // fills the rest in).
    bool endedEarly() const noexcept { return endedEarly_; }
    // Whether an error said so.
    bool cutShort() const noexcept { return cutShort_; }

    // A message, as libtiff's handlers receive it.
    void error(const char* format, va_list arguments) noexcept;
    void warning(const char* format, va_list arguments) noexcept;

    // The one living on this thread, or nullptr.
    static TiffMessages* current() noexcept;

  private:
    TiffMessages* outer_ = nullptr;
    char error_[160] = {};
    bool endedEarly_ = false;
    bool cutShort_ = false;
};

}  // namespace plimor
