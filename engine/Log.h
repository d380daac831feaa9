#pragma once

#include "engine/Text.h"
#include "engine/Token.h"

namespace engine {

enum class LogLevel {
    Info,
    Warning,
    /// A picture, layout or widget that the code names is missing or broken. Tests fail on these.
    Resource,
};

/// Writes one line to the standard error, or to the captures if there are any. Any thread may log.
void log(LogLevel level, const std::string& line);
inline void logInfo(const std::string& line)
{
    log(LogLevel::Info, line);
}
inline void logWarning(const std::string& line)
{
    log(LogLevel::Warning, line);
}
inline void logResourceError(const std::string& line)
{
    log(LogLevel::Resource, line);
}

/// Receives every line, on the thread that logs it and under the log's lock, until the token ends.
Token captureLog(std::function<void(LogLevel, const std::string&)> capture);

} // namespace engine
