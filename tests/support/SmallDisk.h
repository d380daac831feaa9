#pragma once

#include <filesystem>
#include <string>

namespace support {

/// Whether the calling thread, and the threads that it starts from now on, see the folder as a new, empty file system
/// of that size ("64k"), in a mount namespace that nothing else on the machine shares. False where this machine lets no
/// test mount one; a process with other threads needs the right to mount for that.
bool mountSmallFilesystem(const std::filesystem::path& folder, const std::string& size);

/// A folder that is a full disk to what the test's thread writes there next, holding what it held: made on a small
/// file system of the thread's own, which is filled up to the last byte but the room asked for. The folder is itself
/// again when this goes.
class FullDisk {
public:
    explicit FullDisk(std::filesystem::path folder, size_t room = 0);
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk();

    /// False where this machine lets no test mount a file system.
    bool ready() const { return m_ready; }
    /// Frees the room that filled the disk; what was written stays.
    void makeRoom();

private:
    std::filesystem::path m_folder;
    bool m_ready = false;
};

} // namespace support
