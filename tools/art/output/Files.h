#pragma once

#include <filesystem>
#include <string>

namespace art {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file);

/// Makes the folders and replaces the file in one step, so that no reader sees half of it.
void writeFile(const fs::path& file, const std::string& bytes);

/// A hash of the bytes in hex digits.
std::string digest(const std::string& bytes);

} // namespace art
