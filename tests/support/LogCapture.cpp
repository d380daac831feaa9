/*
 * Gathers log lines through a callback that lasts as long as its token, and judges them when the
 * object is destroyed. The callback and the readers share the list of lines under one mutex.
 * Resource errors also go to a second list, which the final check matches both ways against the
 * expected texts.
 */
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <set>

namespace support {
namespace {

constexpr size_t kTailLines = 60;

bool holds(std::string_view line, std::string_view text)
{
    return line.find(text) != std::string_view::npos;
}

} // namespace

LogCapture::LogCapture()
{
    const bool echo = std::getenv("GAMEHALL_TEST_LOG") != nullptr;
    m_capture = engine::captureLog([this, echo](engine::LogLevel level, const std::string& line) {
        const std::lock_guard lock(m_mutex);
        m_lines.push_back(line);
        if (level == engine::LogLevel::Resource)
            m_resourceErrors.push_back(line);
        if (echo)
            std::cerr << line << '\n';
    });
}

// The order matters: the capture ends first, because the steps after it read the lists without the
// lock. The check comes before the tail, so a failure that it adds gets the tail printed too.
LogCapture::~LogCapture()
{
    m_capture.reset();
    checkResourceErrors();
    if (testing::Test::HasFailure())
        printTail();
}

void LogCapture::expectResourceError(std::string text)
{
    m_expected.push_back(std::move(text));
}

std::vector<std::string> LogCapture::lines() const
{
    const std::lock_guard lock(m_mutex);
    return m_lines;
}

size_t LogCapture::count(std::string_view text) const
{
    const std::lock_guard lock(m_mutex);
    return std::ranges::count_if(m_lines, [&](const std::string& line) { return holds(line, text); });
}

void LogCapture::clear()
{
    const std::lock_guard lock(m_mutex);
    m_lines.clear();
}

void LogCapture::checkResourceErrors() const
{
    // The set drops duplicates: an error logged three times fails the test once.
    const std::set errors(m_resourceErrors.begin(), m_resourceErrors.end());
    for (const std::string& error : errors) {
        if (std::ranges::none_of(m_expected, [&](const std::string& text) { return holds(error, text); }))
            ADD_FAILURE() << "Resource error: " << error;
    }
    for (const std::string& text : m_expected) {
        if (std::ranges::none_of(errors, [&](const std::string& error) { return holds(error, text); }))
            ADD_FAILURE() << "No resource error mentioned " << text;
    }
}

void LogCapture::printTail() const
{
    std::cout << "---- The log's last lines ----\n";
    // Taking the smaller number keeps the unsigned subtraction from wrapping: 100 lines start at
    // 40, and 10 lines start at 0.
    for (size_t i = m_lines.size() - std::min(m_lines.size(), kTailLines); i < m_lines.size(); ++i)
        std::cout << m_lines[i] << '\n';
}

} // namespace support
