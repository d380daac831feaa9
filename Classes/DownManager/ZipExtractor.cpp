#include "DownManager/ZipExtractor.h"

#include <minizip/unzip.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/SuddenEnd.h"

namespace fs = std::filesystem;

namespace {

using Archive = std::unique_ptr<void, decltype([](unzFile archive) { unzClose(archive); })>;

/// The name of the archive's current entry, unless the entry is a link or the name is unsafe.
std::optional<std::string> safeEntryName(unzFile archive)
{
    unz_file_info64 info{};
    std::array<char, 1024> buffer{};
    if (unzGetCurrentFileInfo64(archive, &info, buffer.data(), buffer.size(), nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename >= buffer.size())
        return std::nullopt;
    std::string name(buffer.data(), info.size_filename);
    std::ranges::replace(name, '\\', '/');
    const auto unixMode = info.external_fa >> 16;
    if (S_ISLNK(unixMode) || !isContainedPath(name))
        return std::nullopt;
    return name;
}

/// Whether the way from the folder to the name passes a link that is already on the disk.
bool passesLink(fs::path path, const fs::path& name)
{
    std::error_code ignored;
    return std::ranges::any_of(name, [&](const fs::path& step) { return fs::is_symlink(path /= step, ignored); });
}

/// The bytes written; nothing for a folder.
std::optional<uint64_t> writeEntry(unzFile archive, const fs::path& target)
{
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error)
        return std::nullopt;
    if (!target.has_filename())
        return 0;
    if (unzOpenCurrentFile(archive) != UNZ_OK)
        return std::nullopt;

    // A sudden end of the game leaves no file of the package half-written.
    const engine::sudden::FileWrite writing;
    std::ofstream file(target, std::ios::binary);
    std::array<char, 16384> block{};
    int size = 0;
    uint64_t written = 0;
    while (file && (size = unzReadCurrentFile(archive, block.data(), block.size())) > 0) {
        file.write(block.data(), size);
        written += size;
    }
    file.close();
    const bool checksumHolds = unzCloseCurrentFile(archive) == UNZ_OK;
    return checksumHolds && size == 0 && file ? std::optional(written) : std::nullopt;
}

template <class Visit>
bool everyEntry(unzFile archive, Visit visit)
{
    int status = unzGoToFirstFile(archive);
    for (; status == UNZ_OK; status = unzGoToNextFile(archive)) {
        const auto name = safeEntryName(archive);
        if (!name || !visit(*name))
            return false;
    }
    return status == UNZ_END_OF_LIST_OF_FILE;
}

} // namespace

bool isContainedPath(std::string_view name)
{
    const fs::path path(name);
    return !name.empty() && name.find('\0') == name.npos && path.is_relative() &&
           std::ranges::none_of(path, [](const fs::path& step) { return step == ".."; });
}

std::optional<std::vector<UnpackedFile>> extractZip(const fs::path& archive, const fs::path& folder)
{
    const Archive zip(unzOpen64(archive.c_str()));
    std::vector<UnpackedFile> unpacked;
    const auto write = [&](const std::string& name) {
        const auto size = writeEntry(zip.get(), folder / name);
        if (size && !name.ends_with('/'))
            unpacked.push_back({name, *size});
        return size.has_value();
    };
    if (zip && everyEntry(zip.get(), [&](const std::string& name) { return !passesLink(folder, name); }) &&
        everyEntry(zip.get(), write))
        return unpacked;
    return std::nullopt;
}
