/*
 * Turns whole numbers into display text, either shortened to a unit of ten thousand or a hundred
 * million, or with separators between groups of three digits.
 */
#include "core/ScoreText.h"

#include <algorithm>

namespace {

constexpr int64_t kWan = 10'000;
constexpr int64_t kYi = 100'000'000;
constexpr std::string_view kDigits = "0123456789";

/// The score in `unit`s with two decimals.
std::string inUnits(int64_t score, int64_t unit)
{
    // The score must be at least `unit`, so that three digits or more stand here: 12345 / 100
    // gives 123, then 1.23.
    std::string text = std::to_string(score / (unit / 100));
    return text.insert(text.size() - 2, ".");
}

std::string grouped(std::string number, std::string_view separator)
{
    constexpr size_t kGroup = 3;
    // Without a digit both ends fall on the text's size, and it comes back unchanged.
    const size_t first = std::min(number.find_first_of(kDigits), number.size());
    size_t end = std::min(number.find_first_not_of(kDigits, first), number.size());
    // Working from the right keeps `first` valid: -1234567 gets its separators at 5 and then at 2.
    while (end - first > kGroup) {
        end -= kGroup;
        number.insert(end, separator);
    }
    return number;
}

} // namespace

std::string getScoreString(int64_t score)
{
    constexpr size_t kLongestWanText = 5;
    if (score < kWan)
        return std::to_string(score);
    if (score >= kYi)
        return inUnits(score, kYi) + "亿";
    // 12345678 becomes 1234.56, is cut to 1234. and loses its point below.
    std::string text = inUnits(score, kWan).substr(0, kLongestWanText);
    if (text.back() == '.')
        text.pop_back();
    return text + "万";
}

std::string getScorewithComma(int64_t score, std::string_view separator)
{
    return grouped(std::to_string(score), separator);
}

std::string getScoreWithLength(int64_t score, int length)
{
    const std::string text = std::to_string(score);
    return std::string(std::max(0, length - int(text.size())), '0') + text;
}

std::string getGoldStr(std::string_view number, char separator)
{
    return grouped(std::string(number), {&separator, 1});
}
