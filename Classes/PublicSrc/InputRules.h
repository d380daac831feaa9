#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Checks of what the player types into the account, bank and personal screens.
namespace hall {

/// The lengths that accounts, nick names and passwords may have.
constexpr int kShortestName = 6;
constexpr int kLongestName = 32;

constexpr bool isNameLength(int length)
{
    return length >= kShortestName && length <= kLongestName;
}

bool hasSpace(std::string_view text);

/// The width of an account or nick name: a character beyond ASCII is taken for three bytes and counts 2.
int getaccountlength(std::string_view text);

/// Nothing unless the text is all digits and fits 63 bits.
std::optional<int64_t> parseAmount(std::string_view text);
/// Whether the text is a number above the limit, however long it is.
bool exceedsAmount(std::string_view text, int64_t limit);

/// The in-game panels' password rule. A refusal is shown as a hint that begins with the field's name.
bool checkStrlength(std::string_view password, const std::string& fieldName);
/// The rule for a bank's first password, typed twice: each passes `checkStrlength` and the two are the same.
bool checkNewBankPassword(std::string_view password, std::string_view repeated);

} // namespace hall
