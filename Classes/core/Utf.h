#pragma once

#include <span>
#include <string>
#include <string_view>

// Conversions between the client's UTF-8 and UTF-16 fields. Wire records use wire::Reader and wire::Writer instead.

/// Decodes the sequence of 1 to 6 bytes at the front. Returns the bytes used, 0 when it is malformed or cut short.
size_t UTF8_To_UCS4(std::string_view utf8, char32_t& codePoint);

/// Returns the units of the code point, 0 when it lies above U+EFFFF. Writes them if `units` has room.
size_t UCS4_To_UTF16(char32_t codePoint, std::span<char16_t> units = {});

/// Writes the text and a terminator as far as whole characters fit. Returns the units of the whole text, or 0 when a
/// character is refused.
size_t UTF8Str_To_UTF16Str_BYTE(std::string_view utf8, std::span<char16_t> units = {});

/// Writes as many whole characters as fit, and no terminator. Returns the units written.
size_t UTF8Str_To_UTF16Str(std::string_view utf8, std::span<char16_t> field);

/// The text of a field, which ends at its first zero unit or with the field.
std::string QVConverUnicodeToUtf8WithArray(std::span<const char16_t> field);

/// The 1 to 3 bytes of one unit.
std::string QVConverUnicodeToUtf8(char16_t unit);

/// Decodes one character of 1 to 3 bytes. Returns the bytes used, or 0 and leaves `unit` alone.
size_t QVConverUtf8ToUnicode(char16_t& unit, std::string_view utf8);
