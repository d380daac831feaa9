#pragma once

#include "output/Files.h"

namespace art {

/// Brings `build`/Resources and `build`/Packages up to date with the folder `source`: all of it, or only the package
/// named. Prints the faults and returns whether there were none; what is sound is built in either case.
bool buildResources(const fs::path& source, const fs::path& build, const std::string& onlyPackage);

} // namespace art
