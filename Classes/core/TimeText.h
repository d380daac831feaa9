#pragma once

#include <cstdint>
#include <string>

// The wall clock, and its local time as texts.

/// Milliseconds since the epoch. Any thread may ask.
int64_t getsystemtomillisecond();

/// "09/05": hour and minute, for a digit strip that draws "/" as its separator.
std::string getCurrentTime();

/// "20240131090507"
std::string getFormatTime();

/// "2024-01-31 09:05:07"
std::string getFormatTime2();

/// "2024/01/31"
std::string getTimeStr(int64_t secondsSinceEpoch);

/// A time in the local zone by a strftime pattern; empty for a time that the calendar cannot express.
std::string localTimeText(int64_t secondsSinceEpoch, const char* pattern);
