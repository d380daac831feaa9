/*
 * Reads the engine's clock in milliseconds or seconds, and turns seconds into local-time text. The
 * text functions differ only in their pattern and all end in localTimeText.
 */
#include "core/TimeText.h"

#include "engine/Clock.h"

#include <array>
#include <ctime>

int64_t getsystemtomillisecond()
{
    return engine::clock().wallMilliseconds();
}

std::string getCurrentTime()
{
    return localTimeText(engine::clock().wallSeconds(), "%H/%M");
}

std::string getFormatTime()
{
    return localTimeText(engine::clock().wallSeconds(), "%Y%m%d%H%M%S");
}

std::string getFormatTime2()
{
    return localTimeText(engine::clock().wallSeconds(), "%Y-%m-%d %H:%M:%S");
}

std::string getTimeStr(int64_t secondsSinceEpoch)
{
    return localTimeText(secondsSinceEpoch, "%Y/%m/%d");
}

std::string localTimeText(int64_t secondsSinceEpoch, const char* pattern)
{
    const std::time_t time = secondsSinceEpoch;
    std::tm local{};
    if (!localtime_r(&time, &local))
        return {};
    // strftime gives 0 when the result and its terminator exceed 64 bytes, so an overlong pattern
    // yields an empty string.
    std::array<char, 64> text{};
    return {text.data(), std::strftime(text.data(), text.size(), pattern, &local)};
}
