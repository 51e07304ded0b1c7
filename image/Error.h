// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 quenlad
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace plimor {

// The one exception type of the program. Its message is what the user reads in the
// error box (or on standard error, for the batch tool), so it is written for people.
// An error about one file also names that file apart from the message, so that the
// batch tool can say which file a message such as "Stream write error" is about; the
// window shows the message alone.
class Error : public std::runtime_error {
  public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
    Error(const std::string& message, const std::string& file)
        : std::runtime_error(message), file_(std::make_shared<const std::string>(file)) {}

    // The file the message concerns; empty when it concerns none.
    const std::string& file() const noexcept {
        static const std::string none;
        return file_ ? *file_ : none;
    }
    // Names the file the message concerns, unless a file is already named.
    void concern(const std::string& file) {
        if (!file_) {
            file_ = std::make_shared<const std::string>(file);
        }
    }

  private:
    std::shared_ptr<const std::string> file_;  // shared: copying an exception cannot fail
};

// Runs f; an Error it raises names `file` as the file it concerns, unless it already
// names one.
template <typename F>
decltype(auto) concerningFile(const std::string& file, F&& f) {
    try {
        return f();
    } catch (Error& e) {
        e.concern(file);
        throw;
    }
}

// The text the user reads for an error message: the message with a full stop added when
// its last character sorts after ".", as the error box shows it.
inline std::string errorBoxMessage(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return text;
}

// The text with every control character written as an escape of four characters
// ("\x1b"), so that no byte of it steers a terminal: the C0 controls, DEL, the C1 controls
// (U+0080 to U+009F) and every byte that is not part of well-formed UTF-8. Everything
// else, other languages' letters included, stays as it is.
std::string escapeControlCharacters(std::string_view text);

// How many characters of a file's content a message quotes at most.
inline constexpr std::size_t kMaxQuotedCharacters = 40;

// A piece of a file's content as a message quotes it: its first kMaxQuotedCharacters
// characters (a UTF-8 sequence counts as one and is never cut) followed by "..." when
// there are more, with control characters escaped.
std::string quotedInput(std::string_view text);

// quotedInput in double quotes: how a message names a piece of input ("\"clr11\"").
std::string inQuotes(std::string_view text);

}  // namespace plimor
