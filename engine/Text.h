#pragma once

#include <string>
#include <string_view>

namespace engine {

/// printf into a string.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);

/// Conversions between encodings. Malformed input becomes U+FFFD.
std::u32string toUtf32(std::string_view utf8);
std::u16string toUtf16(std::string_view utf8);
std::string toUtf8(std::u32string_view text);
std::string toUtf8(std::u16string_view text);

} // namespace engine
