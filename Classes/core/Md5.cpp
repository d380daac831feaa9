/*
 * Computes MD5 digests and their hex text. A state goes through `md5_init`, any number of
 * `md5_append` calls and one `md5_finish`; bytes collect in a block that is mixed into the four
 * words whenever it fills. `md5_passwd` gives lower-case text and `MD5Encrypt` upper-case, the
 * only case `isMd5Text` accepts.
 */
#include "core/Md5.h"

#include "engine/Text.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

constexpr size_t kBlockSize = 64;
constexpr size_t kLengthOffset = 56;
constexpr int kRotations[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

/// The RFC defines its additive constants as the integer part of 2^32 * |sin(step + 1)|.
const std::array<uint32_t, 64> kSines = [] {
    std::array<uint32_t, 64> sines{};
    // Step 0 gives 0xd76aa478. The sine of a whole number never reaches 1, so the result fits 32
    // bits.
    for (size_t step = 0; step < sines.size(); ++step)
        sines[step] = uint32_t(std::ldexp(std::abs(std::sin(double(step + 1))), 32));
    return sines;
}();

uint32_t wordAt(const std::array<uint8_t, kBlockSize>& block, size_t index)
{
    uint32_t word = 0;
    for (size_t byte = 0; byte < 4; ++byte)
        word |= uint32_t(block[index * 4 + byte]) << (8 * byte);
    return word;
}

void transform(md5_state& state)
{
    auto [a, b, c, d] = state.words;
    for (size_t step = 0; step < kSines.size(); ++step) {
        const size_t round = step / 16;
        const uint32_t mixes[] = {(b & c) | (~b & d), (d & b) | (~d & c), b ^ c ^ d, c ^ (b | ~d)};
        const size_t indices[] = {step, 5 * step + 1, 3 * step + 5, 7 * step};
        // Step 17 is in round 1 and reads word (5 * 17 + 1) % 16 = 6. Sums wrap at 32 bits, as MD5
        // requires.
        const uint32_t sum = a + mixes[round] + kSines[step] + wordAt(state.block, indices[round] % 16);
        a = d;
        d = c;
        c = b;
        // `b` still holds its old value here, which `c` has just taken over.
        b += std::rotl(sum, kRotations[round][step % 4]);
    }
    state.words = {state.words[0] + a, state.words[1] + b, state.words[2] + c, state.words[3] + d};
}

size_t pendingBytes(const md5_state& state)
{
    return state.bitCount / 8 % kBlockSize;
}

void appendByte(md5_state& state, uint8_t byte)
{
    state.block[pendingBytes(state)] = byte;
    state.bitCount += 8;
    // The count is back at 0 only when the 64th byte has gone in, so a full block never waits
    // between calls.
    if (pendingBytes(state) == 0)
        transform(state);
}

} // namespace

void md5_init(md5_state& state)
{
    state = {.words = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476}};
}

void md5_append(md5_state& state, std::string_view bytes)
{
    for (const char byte : bytes)
        appendByte(state, uint8_t(byte));
}

md5_digest md5_finish(md5_state& state)
{
    // Saved first, because the padding below also raises the count.
    const uint64_t bitCount = state.bitCount;
    appendByte(state, 0x80);
    // Three bytes of text take 0x80 and 52 zeros to reach 56, and the 8 length bytes complete the
    // block. After 60 bytes, the zeros run on into a second block.
    while (pendingBytes(state) != kLengthOffset)
        appendByte(state, 0);
    // The last length byte fills the block and so triggers the final `transform`. The state is
    // then used up and needs `md5_init` again.
    for (int shift = 0; shift < 64; shift += 8)
        appendByte(state, uint8_t(bitCount >> shift));

    md5_digest digest{};
    for (size_t byte = 0; byte < digest.size(); ++byte)
        digest[byte] = uint8_t(state.words[byte / 4] >> (8 * (byte % 4)));
    return digest;
}

std::string md5_passwd(std::string_view text)
{
    md5_state state;
    md5_init(state);
    md5_append(state, text);
    std::string hex;
    for (const uint8_t byte : md5_finish(state))
        hex += engine::format("%02x", byte);
    return hex;
}

std::string MD5Encrypt(std::string_view text)
{
    std::string hex = md5_passwd(text);
    std::ranges::transform(hex, hex.begin(), [](char digit) { return digit >= 'a' ? char(digit - 'a' + 'A') : digit; });
    return hex;
}

bool isMd5Text(std::string_view text)
{
    return text.size() == 32 && text.find_first_not_of("0123456789ABCDEF") == std::string_view::npos;
}
