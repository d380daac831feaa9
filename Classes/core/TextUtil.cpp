/*
 * Measures, cuts, classifies and encodes UTF-8 text. Two walks over the bytes count differently
 * and must not be mixed: `splitByLeadByte` goes by the lead byte and serves length, width and
 * cutting, while `walkInput` takes a byte of 0x80 or above for the start of three. Whole texts are
 * tested for blanks and emoji by code point instead, after a conversion to UTF-32, with the help
 * of range tables.
 */
#include "core/TextUtil.h"

#include "core/Utf.h"
#include "engine/Text.h"

#include <algorithm>
#include <cstdio>
#include <span>
#include <vector>

namespace {

constexpr int kWideCharacterBytes = 3;

/// A lead byte of size 0 makes one character with the continuation bytes behind it, so that no cut splits an emoji.
std::vector<std::string_view> splitByLeadByte(std::string_view text)
{
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        size_t size = getUnicodeSize(uint8_t(text.front()));
        if (size == 0) {
            size = 1;
            while (size < text.size() && (text[size] & 0xC0) == 0x80)
                ++size;
        }
        characters.push_back(text.substr(0, size));
        // The piece is shorter than `size` when the text breaks off: E4 B8 at the end gives two
        // bytes, and removing three would be undefined.
        text.remove_prefix(characters.back().size());
    }
    return characters;
}

struct InputWalk {
    int characters = 0;
    int bytes = 0;
};

InputWalk walkInput(std::string_view text)
{
    if (text.empty())
        std::puts("str is not string");
    InputWalk walk;
    // The total can pass the text's size, so it is compared before each read. An emoji of four
    // bytes counts as two characters and six bytes.
    for (; size_t(walk.bytes) < text.size(); ++walk.characters)
        walk.bytes += uint8_t(text[walk.bytes]) < 0x80 ? 1 : kWideCharacterBytes;
    return walk;
}

using CodeRange = std::pair<char32_t, char32_t>;

bool isInRanges(char32_t codePoint, std::span<const CodeRange> ranges)
{
    return std::ranges::any_of(
        ranges, [=](const CodeRange& range) { return range.first <= codePoint && codePoint <= range.second; });
}

bool isEmoji(char32_t codePoint)
{
    // Both ends belong to a range. 0x1F600 lies in the last one and 0x1F900 in none; 0x2192, an
    // arrow, counts as well.
    constexpr CodeRange kRanges[] = {{0x00A9, 0x00A9}, {0x00AE, 0x00AE}, {0x2100, 0x27FF}, {0x2934, 0x2935},
                                     {0x2B05, 0x2B07}, {0x2B1B, 0x2B1C}, {0x2B50, 0x2B50}, {0x2B55, 0x2B55},
                                     {0x3030, 0x3030}, {0x303D, 0x303D}, {0x3297, 0x3299}, {0x1D000, 0x1F77F}};
    return isInRanges(codePoint, kRanges);
}

/// The characters that Unicode counts as white space.
bool isWhiteSpace(char32_t codePoint)
{
    constexpr CodeRange kRanges[] = {{0x0009, 0x000D}, {0x0020, 0x0020}, {0x0085, 0x0085}, {0x00A0, 0x00A0},
                                     {0x1680, 0x1680}, {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F},
                                     {0x205F, 0x205F}, {0x3000, 0x3000}};
    return isInRanges(codePoint, kRanges);
}

/// The format characters of Unicode 15.0 (category Cf): joiners, direction marks, the byte order mark, tags.
bool isFormatCharacter(char32_t codePoint)
{
    constexpr CodeRange kRanges[] = {{0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
                                     {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
                                     {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
                                     {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
                                     {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
                                     {0xE0020, 0xE007F}};
    return isInRanges(codePoint, kRanges);
}

} // namespace

std::string_view headOfBytes(std::string_view text, size_t most)
{
    if (text.size() <= most)
        return text;
    size_t end = most;
    // `text[end]` is the first byte to be dropped; while it continues a character, the cut moves
    // back. Two characters of three bytes each, cut at 4, keep 3 bytes.
    while (end > 0 && (uint8_t(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

int getUnicodeSize(uint8_t lead)
{
    if (lead < 0x80)
        return 1;
    // Continuation bytes and the leads of four-byte characters get 0, which tells
    // `splitByLeadByte` to count for itself.
    if (lead < 0xC0 || lead >= 0xF0)
        return 0;
    return lead < 0xE0 ? 2 : 3;
}

int getStringLength(std::string_view text)
{
    return int(splitByLeadByte(text).size());
}

int getTextWidth(std::string_view text, int fontSize)
{
    int width = 0;
    // A one-byte piece is half as wide, rounded down: at size 25, "a中" takes 12 + 25 = 37.
    for (const auto character : splitByLeadByte(text))
        width += character.size() == 1 ? fontSize / 2 : fontSize;
    return width;
}

std::string getStringByWidth(std::string_view text, int fontSize, int width, bool ellipsis, char fill)
{
    constexpr int kRoomForFill = 3;
    std::string head;
    int used = 0;
    for (const auto character : splitByLeadByte(text)) {
        const bool narrow = character.size() == 1;
        // The division comes first, so sizes 20 to 24 all give 12.
        used += narrow ? fontSize / 5 * 3 : fontSize;
        if (used > width) {
            if (!ellipsis)
                return head;
            // The head is cut once more, without ellipsis, so the recursion ends there. At size 20
            // and width 42, three wide characters overflow at 60; the head of two takes 40, more
            // than 42 - 3, so one remains before the two fills. The fills themselves are not
            // measured.
            return getStringByWidth(head, fontSize, narrow ? width : width - kRoomForFill, false) + fill + fill;
        }
        head += character;
    }
    return head;
}

int strLength(std::string_view text)
{
    return walkInput(text).characters;
}

int getTheoryStrLength(std::string_view text)
{
    return walkInput(text).bytes;
}

bool isBlank(std::string_view text)
{
    // An empty text is blank too, as `all_of` holds for no elements.
    return std::ranges::all_of(engine::toUtf32(text), [](char32_t codePoint) {
        return isWhiteSpace(codePoint) || isFormatCharacter(codePoint);
    });
}

bool isEmojiCharacter(uint8_t byte)
{
    // True for each byte of a non-ASCII character, and for the bytes below the space except 0,
    // tab, line feed and carriage return.
    return byte >= 0x80 || (byte > 0 && byte < ' ' && byte != '\t' && byte != '\n' && byte != '\r');
}

bool isEmojiString(std::string_view text)
{
    return UTF8Str_To_UTF16Str_BYTE(text) > 0 && std::ranges::any_of(engine::toUtf32(text), isEmoji);
}

std::string URLEncode(std::string_view text)
{
    constexpr std::string_view kKept = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._*";
    std::string encoded;
    // Works byte by byte, so 中 becomes %E4%B8%AD. The cast below keeps a negative `char` from
    // being widened to FFFFFFE4.
    for (const char byte : text) {
        if (kKept.find(byte) != kKept.npos)
            encoded += byte;
        else if (byte == ' ')
            encoded += '+';
        else
            encoded += engine::format("%%%02X", uint8_t(byte));
    }
    return encoded;
}
