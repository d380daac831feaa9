#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

/// One MD5 computation (RFC 1321) in progress.
struct md5_state {
    uint64_t bitCount = 0;
    std::array<uint32_t, 4> words{};
    std::array<uint8_t, 64> block{};
};

using md5_digest = std::array<uint8_t, 16>;

void md5_init(md5_state& state);
void md5_append(md5_state& state, std::string_view bytes);
md5_digest md5_finish(md5_state& state);

/// The digest of a text as 32 lower-case hex digits.
std::string md5_passwd(std::string_view text);
/// The digest of a text as 32 upper-case hex digits, the form in which the servers expect it.
std::string MD5Encrypt(std::string_view text);
/// Whether the text has the form of MD5Encrypt's: 32 upper-case hex digits.
bool isMd5Text(std::string_view text);
