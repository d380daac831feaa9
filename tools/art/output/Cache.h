#pragma once

#include "output/Files.h"
#include "recipe/Model.h"

namespace art {

/// Drawn files, kept under their description's hash in the user's cache folder so that all builds share them.
/// Without a usable folder everything is simply drawn again.
class Cache {
public:
    Cache();

    /// Changes whenever the output or this program does.
    std::string keyOf(const Output& output) const;

    /// Like `produce`, but draws only what is not kept yet.
    std::vector<std::string> fetch(const Output& output) const;

private:
    std::string m_program;
    fs::path m_folder;
};

} // namespace art
