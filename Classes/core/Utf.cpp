/*
 * Decodes UTF-8 into code points and those into UTF-16 units, and encodes units back. Both string
 * converters to UTF-16 share convert(), which stops at the first refused character; they differ in
 * whether a terminator is written and a refusal reported.
 */
#include "core/Utf.h"

#include "engine/Text.h"

#include <algorithm>
#include <bit>

namespace {

constexpr size_t kLongestSequence = 6;
constexpr char32_t kLastSingleUnit = 0xFFFF;
constexpr char32_t kLastAccepted = 0xEFFFF;

struct Conversion {
    size_t needed = 0;
    size_t written = 0;
    bool refused = false;
};

Conversion convert(std::string_view utf8, std::span<char16_t> field)
{
    Conversion result;
    while (!utf8.empty()) {
        char32_t codePoint = 0;
        const size_t bytes = UTF8_To_UCS4(utf8, codePoint);
        const size_t units = bytes > 0 ? UCS4_To_UTF16(codePoint) : 0;
        if (units == 0) {
            result.refused = true;
            break;
        }
        // The count keeps growing after the field is full, so it measures the whole text, and no
        // later, shorter character slips in behind one that did not fit. For a field of 2, 'a',
        // U+1F600 and 'b' give needed 4 and written 1.
        result.needed += units;
        if (result.needed <= field.size())
            result.written += UCS4_To_UTF16(codePoint, field.subspan(result.written));
        utf8.remove_prefix(bytes);
    }
    return result;
}

} // namespace

size_t UTF8_To_UCS4(std::string_view utf8, char32_t& codePoint)
{
    if (utf8.empty())
        return 0;
    const auto lead = uint8_t(utf8.front());
    const size_t size = std::countl_one(lead);
    if (size == 0) {
        codePoint = lead;
        return 1;
    }
    if (size == 1 || size > kLongestSequence || size > utf8.size())
        return 0;

    // The leading ones of the lead byte give the length, and the shifted mask removes them: 0xE4
    // has three, so 0x7F >> 3 keeps its low four bits, 0x4.
    char32_t value = lead & (0x7F >> size);
    for (const char byte : utf8.substr(1, size - 1)) {
        if ((byte & 0xC0) != 0x80)
            return 0;
        value = value << 6 | (byte & 0x3F);
    }
    codePoint = value;
    return size;
}

size_t UCS4_To_UTF16(char32_t codePoint, std::span<char16_t> units)
{
    if (codePoint > kLastAccepted)
        return 0;
    if (codePoint <= kLastSingleUnit) {
        if (!units.empty())
            units[0] = char16_t(codePoint);
        return 1;
    }
    if (units.size() >= 2) {
        // 0xD7C0 is 0xD800 less 0x40, which takes off the 0x10000 offset: U+1F600 becomes 0xD83D,
        // 0xDE00.
        units[0] = char16_t((codePoint >> 10) + 0xD7C0);
        units[1] = char16_t((codePoint & 0x3FF) | 0xDC00);
    }
    return 2;
}

size_t UTF8Str_To_UTF16Str_BYTE(std::string_view utf8, std::span<char16_t> units)
{
    const Conversion result = convert(utf8, units.empty() ? units : units.first(units.size() - 1));
    if (!units.empty())
        units[result.written] = 0;
    return result.refused ? 0 : result.needed;
}

size_t UTF8Str_To_UTF16Str(std::string_view utf8, std::span<char16_t> field)
{
    return convert(utf8, field).written;
}

std::string QVConverUnicodeToUtf8WithArray(std::span<const char16_t> field)
{
    return engine::toUtf8(std::u16string_view(field.begin(), std::ranges::find(field, u'\0')));
}

std::string QVConverUnicodeToUtf8(char16_t unit)
{
    const auto trail = [unit](int shift) { return char(0x80 | (unit >> shift & 0x3F)); };
    if (unit < 0x80)
        return {char(unit)};
    if (unit < 0x800)
        return {char(0xC0 | unit >> 6), trail(0)};
    return {char(0xE0 | unit >> 12), trail(6), trail(0)};
}

size_t QVConverUtf8ToUnicode(char16_t& unit, std::string_view utf8)
{
    char32_t codePoint = 0;
    // Three bytes at most decode to 0xFFFF or less, so the cast to one unit loses nothing; a
    // longer sequence counts as cut short.
    const size_t bytes = UTF8_To_UCS4(utf8.substr(0, 3), codePoint);
    if (bytes > 0)
        unit = char16_t(codePoint);
    return bytes;
}
