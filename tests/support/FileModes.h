#pragma once

namespace support {

/// Makes the file modes hold for the calling thread, and for the threads that it starts meanwhile, as they hold for a
/// player: while it lives, the thread lacks the capabilities that let root read, write and search any file. A file
/// of mode 0000, or of another user's with 0600, then cannot be opened. Elsewhere the modes hold already.
class FileModesHold {
public:
    FileModesHold();
    FileModesHold(const FileModesHold&) = delete;
    FileModesHold& operator=(const FileModesHold&) = delete;
    ~FileModesHold();

private:
    bool m_lowered = false;
    unsigned m_effective[2] = {};
};

} // namespace support
