/*
 * Turns message bodies into frames and a received stream back into bodies. The checksum covers the
 * plain body, so it is computed before enciphering on the way out and checked after deciphering on
 * the way in. FrameReader keeps a header it has read until the body is complete, so a frame may
 * arrive in pieces.
 */
#include "fishing/framing/Frames.h"

#include <numeric>
#include <utility>

namespace lkpy_game {
namespace {

constexpr uint16_t kTag = 100;
constexpr size_t kHeaderSize = 12;
/// Of a frame that is sent, and of a body that is received.
constexpr size_t kLongest = 10'239;

} // namespace

uint16_t frameChecksum(wire::ByteView body)
{
    uint32_t sum = 0;
    for (size_t i = 0; i < body.size(); ++i)
        sum += i % 2 == 0 ? body[i] : body[i] << 8;
    // The first fold can carry again, so the return adds the carry once more: 0x1FFFF becomes
    // 0x10000 and then 1, before the complement.
    sum = (sum >> 16) + (sum & UINT16_MAX);
    return static_cast<uint16_t>(~(sum + (sum >> 16)));
}

void encipher(std::span<uint8_t> body, std::string_view key)
{
    std::array<uint8_t, 256> state{};
    std::iota(state.begin(), state.end(), uint8_t{0});
    uint8_t j = 0;
    for (size_t i = 0; i < state.size(); ++i) {
        j += state[i] + key[i % key.size()];
        std::swap(state[i], state[j]);
    }

    uint8_t i = j = 0;
    for (uint8_t& byte : body) {
        j += state[++i];
        std::swap(state[i], state[j]);
        byte ^= state[static_cast<uint8_t>(state[i] + state[j])];
    }
}

std::optional<wire::Bytes> makeFrame(wire::Bytes body, std::string_view key)
{
    if (body.empty() || kHeaderSize + body.size() > kLongest)
        return std::nullopt;
    wire::Writer frame(kHeaderSize + body.size());
    frame.u16(0, kTag).u32(2, static_cast<uint32_t>(body.size())).u32(8, frameChecksum(body));
    encipher(body, key);
    return frame.bytes(kHeaderSize, body).bytes();
}

void FrameReader::reset()
{
    m_buffer.Allocate(kBufferSize);
    m_header.reset();
}

bool FrameReader::takeBodies(std::vector<wire::Bytes>& bodies)
{
    while (true) {
        if (!m_header) {
            std::array<uint8_t, kHeaderSize> bytes{};
            if (!m_buffer.Read(bytes))
                return true;
            wire::Reader in(bytes);
            // A body longer than the buffer could never arrive whole, and waiting for it would
            // stall the stream.
            if (in.u16(0) != kTag || in.u32(2) > kBufferSize)
                return false;
            m_header = {in.u32(2), in.u32(8)};
        }
        if (m_buffer.GetSize() < m_header->length)
            return true;

        // Clearing the header makes the next round read a new one. Bodies of 10,240 to 30,000
        // bytes are awaited and then skipped.
        const Header header = *std::exchange(m_header, std::nullopt);
        if (header.length == 0 || header.length > kLongest) {
            m_buffer.Remove(header.length);
            continue;
        }
        wire::Bytes body(header.length);
        m_buffer.Read(body);
        encipher(body, m_key);
        if (frameChecksum(body) != header.checksum)
            return false;
        bodies.push_back(std::move(body));
    }
}

} // namespace lkpy_game
