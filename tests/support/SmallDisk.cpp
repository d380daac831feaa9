/*
 * Makes a folder behave like a nearly full disk by mounting a small tmpfs over it, in a mount
 * namespace apart from the rest of the system. FullDisk saves the folder's content, mounts, copies
 * the content back and then fills the space with a file, leaving about the requested room.
 * makeRoom deletes that file to end the shortage, and the destructor takes the mount away.
 */
#include "tests/support/SmallDisk.h"

#include "tests/support/TempFolder.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <fstream>

namespace support {
namespace {

namespace fs = std::filesystem;

constexpr char kFiller[] = ".filler";

} // namespace

bool mountSmallFilesystem(const fs::path& folder, const std::string& size)
{
    const auto mapIds = [] {
        const std::string uid = std::to_string(getuid()), gid = std::to_string(getgid());
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
        return true;
    };
    // Of a process with several threads, this takes only the calling thread into the new namespace.
    const bool ownNamespace = unshare(CLONE_NEWNS) == 0 || (unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && mapIds());
    // Mounts are made private first, so that the tmpfs does not spread to the namespace this one
    // was copied from.
    return ownNamespace && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("tmpfs", folder.c_str(), "tmpfs", 0, ("size=" + size).c_str()) == 0;
}

FullDisk::FullDisk(fs::path folder, size_t room) : m_folder(std::move(folder))
{
    // What the folder holds goes onto the new file system, which has room for it and a little more.
    const TempFolder held;
    std::uintmax_t bytes = 0;
    fs::copy(m_folder, held.path(), fs::copy_options::recursive);
    for (const auto& entry : fs::recursive_directory_iterator(held.path()))
        bytes += entry.is_regular_file() ? entry.file_size() + 4096 : 4096;
    if (!mountSmallFilesystem(m_folder, std::to_string(bytes + room + (1 << 20))))
        return;
    fs::copy(held.path(), m_folder, fs::copy_options::recursive);

    const int filler = ::open((m_folder / kFiller).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string block(4096, 'x');
    // Writes blocks until one no longer fits, then halves the size, from 4096 down to 1, to use up
    // the last bytes too.
    for (size_t size = block.size(); size > 0; size /= 2) {
        while (::write(filler, block.data(), size) == ssize_t(size)) {
        }
    }
    const off_t filled = ::lseek(filler, 0, SEEK_END);
    // Cutting the filler's end gives back the room asked for; a filler smaller than that is cut to
    // nothing, not to a negative length.
    [[maybe_unused]] const int cut = ::ftruncate(filler, std::max<off_t>(filled - off_t(room), 0));
    ::fsync(filler);
    ::close(filler);
    m_ready = true;
}

FullDisk::~FullDisk()
{
    // MNT_DETACH takes the mount out of the folder at once, even if a file on it is still open.
    if (m_ready)
        ::umount2(m_folder.c_str(), MNT_DETACH);
}

void FullDisk::makeRoom()
{
    std::error_code ignored;
    fs::remove(m_folder / kFiller, ignored);
}

} // namespace support
