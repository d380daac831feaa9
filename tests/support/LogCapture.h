#pragma once

#include "engine/Log.h"

#include <mutex>
#include <string>
#include <vector>

namespace support {

/// Collects the log while it lives. When it goes, it fails the running test for every resource error that was not
/// expected, and prints the log's tail if the test has failed. With GAMEHALL_TEST_LOG set it echoes every line.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// Allows the resource errors that contain the text, and fails the test if there is none by its end.
    void expectResourceError(std::string text);

    std::vector<std::string> lines() const;
    /// How many lines contain the text.
    size_t count(std::string_view text) const;
    bool contains(std::string_view text) const { return count(text) > 0; }
    /// Forgets the lines so far, but not the resource errors among them.
    void clear();

private:
    void checkResourceErrors() const;
    void printTail() const;

    mutable std::mutex m_mutex;
    std::vector<std::string> m_lines;
    std::vector<std::string> m_resourceErrors;
    std::vector<std::string> m_expected;
    engine::Token m_capture;
};

} // namespace support
