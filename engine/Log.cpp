/*
 * Sends each line either to the connected captures or, when there are none, to the standard error,
 * with one mutex over both the choice and the output.
 */
#include "engine/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

std::mutex logMutex;
Signal<LogLevel, const std::string&> captures;

const char* prefixOf(LogLevel level)
{
    switch (level) {
    case LogLevel::Warning:
        return "warning: ";
    case LogLevel::Resource:
        return "resource error: ";
    case LogLevel::Info:
        break;
    }
    return "";
}

} // namespace

void log(LogLevel level, const std::string& line)
{
    const std::lock_guard lock(logMutex);
    if (captures.size() > 0)
        captures(level, line);
    else
        std::fprintf(stderr, "%s%s\n", prefixOf(level), line.c_str());
}

Token captureLog(std::function<void(LogLevel, const std::string&)> capture)
{
    const std::lock_guard lock(logMutex);
    // Ending the token takes the mutex too. It is not recursive, so a capture must neither log nor
    // end its own token.
    return Token([connection = std::make_shared<Token>(captures.connect(std::move(capture)))] {
        const std::lock_guard endLock(logMutex);
        connection->reset();
    });
}

} // namespace engine
