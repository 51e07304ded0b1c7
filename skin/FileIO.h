#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace plimor {

// Reads a whole file; "Cannot open file %s" with the path when it cannot be opened.
std::vector<std::uint8_t> readWholeFile(const std::string& path);

// Writes a whole file atomically: the bytes go to a temporary file in the same folder,
// which is renamed over the target only when complete. "Cannot create file %s" with the
// path when the file cannot be created, "Stream write error" when writing fails; a
// failure leaves any earlier file of that name whole and no stray file behind.
void writeFileAtomic(const std::string& path, std::span<const std::uint8_t> bytes);

}  // namespace plimor
