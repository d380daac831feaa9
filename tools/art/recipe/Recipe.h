#pragma once

#include "recipe/Model.h"

#include <filesystem>

namespace art {

/// Reads a recipe file. Includes are looked for beside the including file, then below `root`.
std::vector<Output> readRecipe(const std::filesystem::path& file, const std::filesystem::path& root);

} // namespace art
