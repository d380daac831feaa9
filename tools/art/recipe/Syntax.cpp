/*
 * Splits recipe text into lines and words and converts between text and numbers. The scanning
 * functions step with `endOfUnit`, which jumps over a quoted or bracketed part as a whole, so
 * separators, hash signs and closing brackets inside such a part do not count. `endOfUnit` and
 * `findClosing` call each other to follow nested brackets. `readLines` joins continued rows first,
 * then cuts comments, then splits.
 */
#include "recipe/Syntax.h"

#include "recipe/Model.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

namespace art {
namespace {

/// The last position of the quoted text, the bracketed text or the single character that starts at `at`.
size_t endOfUnit(std::string_view text, size_t at)
{
    if (text[at] == '{' || text[at] == '(')
        return findClosing(text, at);
    if (text[at] != '"')
        return at;
    // A backslash skips the next character too, so \" does not end the quote.
    for (++at; at < text.size(); at += text[at] == '\\' ? 2 : 1) {
        if (text[at] == '"')
            return at;
    }
    throw BadValue("a quote is not closed");
}

std::string_view withoutComment(std::string_view line)
{
    for (size_t at = 0; at < line.size(); at = endOfUnit(line, at) + 1) {
        if (line[at] != '#')
            continue;
        // Elsewhere a hash sign starts a colour.
        const bool first = line.find_first_not_of(' ') == at;
        // `box # note` ends at the hash, while `box #ff0000` keeps its colour. At position 0
        // `first` is true, so `at - 1` is never read there. The rest of a comment is not scanned
        // and may hold an open quote.
        if (first || (line[at - 1] == ' ' && (at + 1 == line.size() || line[at + 1] == ' ')))
            return line.substr(0, at);
    }
    return line;
}

} // namespace

std::vector<Line> readLines(const std::string& text, const std::string& fileName)
{
    std::vector<Line> lines;
    std::istringstream in(text);
    int number = 0;
    for (std::string row; std::getline(in, row);) {
        Line line{.where = fileName + ":" + std::to_string(++number)};
        // A row ending in a backslash continues in the next one. If rows 3 and 4 are joined, the
        // line is reported as 3 and the next one as 5.
        for (std::string more; row.ends_with('\\') && std::getline(in, more); ++number) {
            row.pop_back();
            row += more.erase(0, more.find_first_not_of(" \t"));
        }
        std::ranges::replace_if(
            row, [](char c) { return c == '\t' || c == '\r'; }, ' ');
        // A tab counts as one blank. A blank row gives npos here, but it has no words and is
        // dropped below.
        line.indent = row.find_first_not_of(' ');
        line.words = locate(line.where, [&] { return split(withoutComment(row), ' '); });
        // Several blanks in a row leave empty pieces; a quoted empty text still has its quotes and
        // stays.
        std::erase(line.words, "");
        if (!line.words.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

size_t findClosing(std::string_view text, size_t open)
{
    const char closing = text[open] == '{' ? '}' : ')';
    // In `{a(})}` the result is 5: the inner brackets are skipped as a unit, along with the brace
    // in them.
    for (size_t at = open + 1; at < text.size(); at = endOfUnit(text, at) + 1) {
        if (text[at] == closing)
            return at;
    }
    throw BadValue(std::string("'") + text[open] + "' is not closed");
}

Words split(std::string_view text, char separator)
{
    Words parts;
    size_t start = 0;
    for (size_t at = 0; at < text.size(); at = endOfUnit(text, at) + 1) {
        if (text[at] == separator) {
            parts.emplace_back(text.substr(start, at - start));
            start = at + 1;
        }
    }
    // The rest is added even if empty, so there is at least one part and callers may read the
    // first unchecked.
    parts.emplace_back(text.substr(start));
    return parts;
}

std::string unquote(std::string_view text)
{
    std::string plain;
    for (size_t at = 0; at < text.size(); ++at) {
        // Any character but n after a backslash stands for itself; a backslash at the very end is
        // kept.
        if (text[at] == '\\' && at + 1 < text.size())
            plain += text[++at] == 'n' ? '\n' : text[at];
        else if (text[at] != '"')
            plain += text[at];
    }
    return plain;
}

Words characters(std::string_view text)
{
    Words result;
    for (char byte : text) {
        const bool continues = (byte & 0xC0) == 0x80;
        // A continuation byte at the very start opens an entry too, as `back` needs one.
        if (!continues || result.empty())
            result.emplace_back();
        result.back() += byte;
    }
    return result;
}

double toNumber(std::string_view text)
{
    double number = 0;
    // `from_chars` does not accept a leading plus, so it is skipped. The whole text must be used
    // up, which refuses `12px`, and the check for finite values refuses `inf` and `nan`.
    const auto [end, error] = std::from_chars(text.begin() + text.starts_with('+'), text.end(), number);
    if (error != std::errc() || end != text.end() || !std::isfinite(number))
        throw BadValue("'" + std::string(text) + "' is not a number");
    return number;
}

std::string toText(double number)
{
    constexpr double kPrecision = 1e4;
    std::ostringstream out;
    // The default of six digits would shorten 123456.5.
    out.precision(15);
    out << std::round(number * kPrecision) / kPrecision + 0.0; // adding zero turns -0 into 0
    return out.str();
}

} // namespace art
