#pragma once

#include "output/Files.h"

#include <vector>

namespace art {

/// Packs the files `names` of the archive's own folder. The same files always give the same bytes.
void writeZip(const fs::path& archive, const std::vector<std::string>& names);

} // namespace art
