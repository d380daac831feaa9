#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace art {

using Words = std::vector<std::string>;

/// A line of a recipe, split at the blanks outside quotes, braces and brackets. The words keep their quotes.
struct Line {
    std::string where;
    size_t indent = 0;
    Words words;
};

/// The lines that are not empty, with comments dropped and continuations joined.
std::vector<Line> readLines(const std::string& text, const std::string& fileName);

/// The position of the brace or bracket that closes the one at `open`.
size_t findClosing(std::string_view text, size_t open);

/// Splits at the separators outside quotes, braces and brackets.
Words split(std::string_view text, char separator);

/// Drops the quotes and resolves \n and \".
std::string unquote(std::string_view text);

/// The UTF-8 characters of a text.
Words characters(std::string_view text);

double toNumber(std::string_view text);
std::string toText(double number);

/// Lists the names of a table for a message.
template <class Table>
std::string keysOf(const Table& table)
{
    std::string keys;
    for (const auto& entry : table)
        keys += (keys.empty() ? "" : " ") + std::string(entry.first);
    return keys;
}

} // namespace art
