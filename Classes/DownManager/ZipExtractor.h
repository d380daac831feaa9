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

/// A file that could not be written, and the errno of the failure.
struct WriteFailure {
    std::filesystem::path file;
    int error = 0;

    explicit operator bool() const { return error != 0; }
    bool isDiskFull() const;
    /// For a log line. A full disk says so in words of its own.
    std::string describe() const;
};

/// Unpacks an untrusted archive into a folder, keeping its folder structure, and tells which files it wrote. An archive
/// with a link, or with a name that would lead out of the folder, is refused before anything is written. A file that
/// cannot be written is told to `failure`.
std::optional<std::vector<UnpackedFile>>
extractZip(const std::filesystem::path& archive, const std::filesystem::path& folder, WriteFailure* failure = nullptr);

/// The names of an archive's entries, a folder's ending in a slash, in the archive's order; nothing when the archive
/// does not read, or holds a link or a name that would lead out of the folder, which `extractZip` refuses.
std::optional<std::vector<std::string>> archiveEntryNames(const std::filesystem::path& archive);
