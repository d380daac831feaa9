/*
 * Gives a test a uniquely named folder under the system's temporary directory, writes and reads
 * files in it by relative name, and removes it with the object. A separate search finds renamed
 * copies beside a path.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace support {

TempFolder::TempFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "gamehall-test-XXXXXX";
    // mkdtemp replaces the six X's in place, so the pattern is the folder's real path only after
    // this call.
    if (!::mkdtemp(pattern.data()))
        throw std::system_error(errno, std::generic_category(), "Cannot make " + pattern);
    m_path = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code a failed removal does not throw, which in a destructor would end the
    // process.
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::string TempFolder::write(const std::string& name, std::string_view content) const
{
    const std::filesystem::path file = m_path / name;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

std::string TempFolder::read(const std::string& name) const
{
    std::ifstream in(m_path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::filesystem::path> keptAside(const std::filesystem::path& path)
{
    std::vector<std::filesystem::path> kept;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
        if (entry.path().filename().string().starts_with(path.filename().string() + ".damaged-"))
            kept.push_back(entry.path());
    }
    return kept;
}

} // namespace support
