#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace plimor {

// The one exception type of the program. Its message is what the user reads in the
// error box (or on standard error, for the batch tool), so it is written for people.
class Error : public std::runtime_error {
  public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

// The text the user reads for an error message: the message with a full stop added when
// its last character sorts after ".", as the error box shows it.
inline std::string errorBoxMessage(std::string_view message) {
    std::string text(message);
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') {
        text += '.';
    }
    return text;
}

}  // namespace plimor
