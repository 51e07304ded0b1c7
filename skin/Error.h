#pragma once

#include <stdexcept>
#include <string>

namespace plimor {

// The one exception type of the program. Its message is what the user reads in the
// error box (or on standard error, for the batch tool), so it is written for people.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace plimor
