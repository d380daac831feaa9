#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whether a name from outside stays below the folder that it is appended to: relative, and without "..".
bool isContainedPath(std::string_view name);

/// A file that an archive held, by its name below the folder that it was unpacked into.
struct UnpackedFile {
    std::string name;
    uint64_t size = 0;
};

/// Unpacks an untrusted archive into a folder, keeping its folder structure, and tells which files it wrote. An archive
/// with a link, or with a name that would lead out of the folder, is refused before anything is written.
std::optional<std::vector<UnpackedFile>> extractZip(const std::filesystem::path& archive,
                                                    const std::filesystem::path& folder);
