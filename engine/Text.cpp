/*
 * Formats text and converts between UTF-8, UTF-16 and UTF-32. UTF-8 input is repaired before the
 * library decodes it; UTF-16 input is joined into code points and passed to the UTF-32 overload,
 * which replaces those that are not valid.
 */
#include "engine/Text.h"

#include <cstdarg>
#include <cstdio>
#include <iterator>

#include <utf8cpp/utf8.h>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isLeadSurrogate(char32_t unit)
{
    return unit >= 0xD800 && unit < 0xDC00;
}

bool isTrailSurrogate(char32_t unit)
{
    return unit >= 0xDC00 && unit < 0xE000;
}

std::string repaired(std::string_view utf8)
{
    // The library throws on a sequence that the end of the text cuts short, so the text gets a harmless tail.
    const std::string padded = std::string(utf8) + ' ';
    std::string valid;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    valid.pop_back();
    return valid;
}

} // namespace

std::string format(const char* pattern, ...)
{
    va_list measuring;
    // `vsnprintf` uses up its argument list, so measuring and writing need one each.
    va_list writing;
    va_start(measuring, pattern);
    va_copy(writing, measuring);
    // A formatting error gives a negative length, which becomes an empty text.
    std::string text(std::max(0, std::vsnprintf(nullptr, 0, pattern, measuring)), '\0');
    // The extra byte is for the terminator, which lands on the string's own: "%d" with 42 measures
    // 2 and writes 3.
    std::vsnprintf(text.data(), text.size() + 1, pattern, writing);
    va_end(writing);
    va_end(measuring);
    return text;
}

std::u32string toUtf32(std::string_view utf8)
{
    const std::string valid = repaired(utf8);
    std::u32string text;
    utf8::utf8to32(valid.begin(), valid.end(), std::back_inserter(text));
    return text;
}

std::u16string toUtf16(std::string_view utf8)
{
    const std::string valid = repaired(utf8);
    std::u16string text;
    utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(text));
    return text;
}

std::string toUtf8(std::u32string_view text)
{
    std::string utf8;
    for (const char32_t point : text) {
        // `utf8::append` throws on an invalid code point, so it is replaced first.
        const bool valid = point <= 0x10FFFF && !isLeadSurrogate(point) && !isTrailSurrogate(point);
        utf8::append(valid ? point : kReplacement, std::back_inserter(utf8));
    }
    return utf8;
}

std::string toUtf8(std::u16string_view text)
{
    std::u32string points;
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        // D83D followed by DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. A surrogate without its
        // partner is passed on as it is and becomes U+FFFD in the other overload.
        if (isLeadSurrogate(point) && i + 1 < text.size() && isTrailSurrogate(text[i + 1]))
            point = 0x10000 + ((point - 0xD800) << 10) + (text[++i] - 0xDC00);
        points += point;
    }
    return toUtf8(points);
}

} // namespace engine
