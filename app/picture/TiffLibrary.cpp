// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#include "app/picture/TiffLibrary.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace plimor {

namespace {

// The head of this thread's chain of living TiffMessages. Each one keeps the previous head in
// outer_, so they must be destroyed on the thread that made them, innermost first, or the head
// would point at a dead object.
thread_local TiffMessages* currentMessages = nullptr;

// libtiff's handlers as they were before ours: what a message goes to when no
// TiffMessages lives on its thread.
std::atomic<TIFFErrorHandler> previousWarning{nullptr};
std::atomic<TIFFErrorHandler> previousError{nullptr};

void onWarning(const char* module, const char* format, va_list arguments) {
    if (TiffMessages* messages = TiffMessages::current(); messages != nullptr) {
        messages->warning(format, arguments);
    } else if (const TIFFErrorHandler previous = previousWarning.load(); previous != nullptr) {
        previous(module, format, arguments);
    }
}

void onError(const char* module, const char* format, va_list arguments) {
    if (TiffMessages* messages = TiffMessages::current(); messages != nullptr) {
        messages->error(format, arguments);
    } else if (const TIFFErrorHandler previous = previousError.load(); previous != nullptr) {
        previous(module, format, arguments);
    }
}

// The cast accepts any name with any pointer type, so the compiler can't notice a name paired with
// the wrong member. A missing symbol leaves the pointer null and returns false, which ends the &&
// chain in load().
template <typename Function>
bool find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

const TiffLibrary* load() {
    // RTLD_LOCAL keeps libtiff's symbols out of the lookups of libraries loaded later. The handle
    // is not closed on any path, because the table and the installed handlers go on pointing into
    // the library.
    void* library = dlopen(PLIMOR_TIFF_LIBRARY, RTLD_LAZY | RTLD_LOCAL);
    if (library == nullptr) {
        return nullptr;
    }
    using SetHandler = TIFFErrorHandler (*)(TIFFErrorHandler);
    SetHandler setWarning = nullptr;
    SetHandler setError = nullptr;
    // Both setters are looked up before either is called, so the two handlers are replaced
    // together or not at all.
    if (find(library, "TIFFSetWarningHandler", setWarning) &&
        find(library, "TIFFSetErrorHandler", setError)) {
        previousWarning = setWarning(&onWarning);
        previousError = setError(&onError);
    }
    // Static, because its address is handed out and must stay valid after load() returns.
    static TiffLibrary table;
    TiffLibrary& t = table;
    const bool complete =
        find(library, "TIFFOpenOptionsAlloc", t.openOptionsAlloc) &&
        find(library, "TIFFOpenOptionsFree", t.openOptionsFree) &&
        find(library, "TIFFOpenOptionsSetMaxSingleMemAlloc", t.openOptionsSetMaxSingleMemAlloc) &&
        find(library, "TIFFOpenOptionsSetErrorHandlerExtR", t.openOptionsSetErrorHandler) &&
        find(library, "TIFFOpenOptionsSetWarningHandlerExtR", t.openOptionsSetWarningHandler) &&
        find(library, "TIFFClientOpenExt", t.clientOpen) && find(library, "TIFFClose", t.close) &&
        find(library, "TIFFIsTiled", t.isTiled) &&
        find(library, "TIFFIsCODECConfigured", t.isCodecConfigured) &&
        find(library, "TIFFTileSize", t.tileSize) &&
        find(library, "TIFFReadBufferSetup", t.readBufferSetup) &&
        find(library, "TIFFGetField", t.getField) &&
        find(library, "TIFFGetFieldDefaulted", t.getFieldDefaulted) &&
        find(library, "TIFFRGBAImageOK", t.rgbaImageOK) &&
        find(library, "TIFFRGBAImageBegin", t.rgbaImageBegin) &&
        find(library, "TIFFRGBAImageGet", t.rgbaImageGet) &&
        find(library, "TIFFRGBAImageEnd", t.rgbaImageEnd);
    // A partly filled table never leaves here, so callers need only test the table's pointer, not
    // each function.
    return complete ? &table : nullptr;
}

}  // namespace

const TiffLibrary* tiffLibrary() {
    // The result of the first call is kept even when it is nullptr: a failed load isn't tried
    // again while the program runs.
    static const TiffLibrary* const library = load();
    return library;
}

TiffMessages::TiffMessages() noexcept : outer_(currentMessages) {
    currentMessages = this;
}

TiffMessages::~TiffMessages() {
    currentMessages = outer_;
}

TiffMessages* TiffMessages::current() noexcept {
    return currentMessages;
}

namespace {

// Whether a message of libtiff's (or of a library under it) holds one of the words, in
// any letter case.
bool mentions(const char* message, std::initializer_list<const char*> words) noexcept {
    // As large as the buffers of both callers, so nothing more is cut off here. Only the message
    // is lowered, so the words must be given in lower case: "Premature end of JPEG file" matches
    // "premature end".
    char text[160];
    std::snprintf(text, sizeof text, "%s", message);
    for (char* c = text; *c != '\0'; ++c) {
        *c = char(*c >= 'A' && *c <= 'Z' ? *c - 'A' + 'a' : *c);
    }
    return std::any_of(words.begin(), words.end(),
                       [&](const char* w) { return std::strstr(text, w) != nullptr; });
}

}  // namespace

void TiffMessages::error(const char* format, va_list arguments) noexcept {
    // Formatted into a local buffer first, because arguments can be walked only once and a later
    // error must still be searched for the words though its text isn't kept.
    char text[sizeof error_];
    std::vsnprintf(text, sizeof text, format, arguments);
    // An empty error_ means that no error was kept yet.
    if (error_[0] == '\0') {
        std::memcpy(error_, text, sizeof text);
    }
    // Once set, the flag stays set. It may come from a later error than the one firstError()
    // returns.
    cutShort_ =
        cutShort_ || mentions(text, {"premature end", "not enough data", "not terminated with eoi",
                                     "read error", "unexpected end"});
}

void TiffMessages::warning(const char* format, va_list arguments) noexcept {
    // The text is needed only for the search; a warning never fills error_.
    char text[sizeof error_];
    std::vsnprintf(text, sizeof text, format, arguments);
    // libjpeg's words, under libtiff's JPEG compression, for data that ends early.
    endedEarly_ = endedEarly_ || mentions(text, {"premature end"});
}

}  // namespace plimor
