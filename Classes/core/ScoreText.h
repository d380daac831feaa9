#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Scores and gold as the screens show them.

/// The short form, cut and never rounded: 9999, 1.23万, 1234万, 1.00亿. A negative score stays as it is.
std::string getScoreString(int64_t score);

/// Digits in groups of three: -1,234,567.
std::string getScorewithComma(int64_t score, std::string_view separator = ",");

/// Padded with zeros on the left up to `length`.
std::string getScoreWithLength(int64_t score, int length);

/// Groups the integer part of a number text, leaving a sign and a fraction alone.
std::string getGoldStr(std::string_view number, char separator = ',');
