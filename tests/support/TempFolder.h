#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace support {

/// A fresh folder that is deleted, with all it holds, when this object goes.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return m_path; }

    /// Writes a file, making the folders on its way, and returns its full path.
    std::string write(const std::string& name, std::string_view content) const;
    /// Empty when there is no such file.
    std::string read(const std::string& name) const;

private:
    std::filesystem::path m_path;
};

/// The names beside a path that keep what stood at it when it was moved aside: its name, ".damaged-" and the time.
std::vector<std::filesystem::path> keptAside(const std::filesystem::path& path);

} // namespace support
