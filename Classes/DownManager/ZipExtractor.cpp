/*
 * Unpacks a zip archive in two passes over its entries: the first checks each name and the links
 * on the disk, and the second writes. Listing the names walks the archive in the same way, so one
 * filter judges the names for both, and the first refusal ends the walk. A write error travels
 * back to the caller in a `WriteFailure`.
 */
#include "DownManager/ZipExtractor.h"

#include <fcntl.h>
#include <minizip/unzip.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/SuddenEnd.h"

namespace fs = std::filesystem;

namespace {

using Archive = std::unique_ptr<void, decltype([](unzFile archive) { unzClose(archive); })>;

/// The name of the archive's current entry, unless the entry is a link or the name is unsafe.
std::optional<std::string> safeEntryName(unzFile archive)
{
    unz_file_info64 info{};
    std::array<char, 1024> buffer{};
    // A name of 1023 bytes is the longest that is taken; a longer one would arrive cut off, and
    // the checks below would judge another name.
    if (unzGetCurrentFileInfo64(archive, &info, buffer.data(), buffer.size(), nullptr, 0, nullptr, 0) != UNZ_OK ||
        info.size_filename >= buffer.size())
        return std::nullopt;
    // Built from the stored length, so a zero byte inside the name is kept and `isContainedPath`
    // can refuse it.
    std::string name(buffer.data(), info.size_filename);
    // Has to come before the check, else "..\x" would count as one step that is not "..".
    std::ranges::replace(name, '\\', '/');
    // The upper half of the attributes holds the Unix mode, which marks a link.
    const auto unixMode = info.external_fa >> 16;
    if (S_ISLNK(unixMode) || !isContainedPath(name))
        return std::nullopt;
    return name;
}

/// Whether the way from the folder to the name passes a link that is already on the disk.
bool passesLink(fs::path path, const fs::path& name)
{
    std::error_code ignored;
    // `path` grows by one step at a time: for a/b it tests folder/a and then folder/a/b. A step
    // that does not exist yet is no link.
    return std::ranges::any_of(name, [&](const fs::path& step) { return fs::is_symlink(path /= step, ignored); });
}

/// The bytes written, 0 for a folder; nothing when the entry did not unpack.
std::optional<uint64_t> writeEntry(unzFile archive, const fs::path& target, WriteFailure& failure)
{
    std::error_code error;
    fs::create_directories(target.parent_path(), error);
    if (error) {
        failure = {target.parent_path(), error.value()};
        return std::nullopt;
    }
    // For a name that ends in a slash the parent path is the folder itself, so it has just been
    // made.
    if (!target.has_filename())
        return 0;
    if (unzOpenCurrentFile(archive) != UNZ_OK)
        return std::nullopt;

    // A sudden end of the game leaves no file of the package half-written.
    const engine::sudden::FileWrite writing;
    const int file = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0)
        failure = {target, errno};
    std::array<char, 16384> block{};
    int size = 0;
    uint64_t written = 0;
    // An error that `failure` already holds stops the loop before the first block, so it must be
    // empty when unpacking begins.
    while (!failure && (size = unzReadCurrentFile(archive, block.data(), block.size())) > 0) {
        if (!engine::writeAll(file, {block.data(), size_t(size)}))
            failure = {target, errno};
        written += size;
    }
    if (file >= 0 && ::close(file) != 0 && !failure)
        failure = {target, errno};
    // minizip reports a checksum mismatch here, once the whole entry has been read.
    const bool checksumHolds = unzCloseCurrentFile(archive) == UNZ_OK;
    return checksumHolds && size == 0 && !failure ? std::optional(written) : std::nullopt;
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
    // Read as text, without making a path of it: a package's check runs this for each of its files.
    if (name.empty() || name.starts_with('/') || name.find('\0') != name.npos)
        return false;
    // Compares whole steps: "a/../b" gives "a" and then "..", and is refused, while "a..b" is a
    // single step and passes.
    for (size_t start = 0; start <= name.size();) {
        const size_t end = std::min(name.find('/', start), name.size());
        if (name.substr(start, end - start) == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::optional<std::vector<UnpackedFile>> extractZip(const fs::path& archive, const fs::path& folder,
                                                    WriteFailure* failure)
{
    const Archive zip(unzOpen64(archive.c_str()));
    std::vector<UnpackedFile> unpacked;
    WriteFailure ignored;
    const auto write = [&](const std::string& name) {
        const auto size = writeEntry(zip.get(), folder / name, failure ? *failure : ignored);
        if (size && !name.ends_with('/'))
            unpacked.push_back({name, *size});
        return size.has_value();
    };
    // A failure in the second pass leaves the files written before it on the disk, and their list
    // is dropped.
    if (zip && everyEntry(zip.get(), [&](const std::string& name) { return !passesLink(folder, name); }) &&
        everyEntry(zip.get(), write))
        return unpacked;
    return std::nullopt;
}

std::optional<std::vector<std::string>> archiveEntryNames(const fs::path& archive)
{
    const Archive zip(unzOpen64(archive.c_str()));
    std::vector<std::string> names;
    const auto keep = [&names](const std::string& name) {
        names.push_back(name);
        return true;
    };
    if (zip && everyEntry(zip.get(), keep))
        return names;
    return std::nullopt;
}

bool WriteFailure::isDiskFull() const
{
    return error == ENOSPC || error == EDQUOT;
}

std::string WriteFailure::describe() const
{
    return engine::format("%scannot write %s (%s)", isDiskFull() ? "the disk is full: " : "", file.c_str(),
                          std::strerror(error));
}
