#pragma once

#include <filesystem>
#include <string_view>

/// Whether a name from outside stays below the folder that it is appended to: relative, and without "..".
bool isContainedPath(std::string_view name);

/// Unpacks an untrusted archive into a folder, keeping its folder structure. An archive with a link, or with a name
/// that would lead out of the folder, is refused before anything is written.
bool extractZip(const std::filesystem::path& archive, const std::filesystem::path& folder);
