#pragma once

#include "fishing/framing/CircularBuffer.h"

// A frame is a 12-byte header (tag, body length, two spare bytes, checksum of the plain body) and the enciphered body.
namespace lkpy_game {

/// The ones' complement of the sum of the 16-bit words.
uint16_t frameChecksum(wire::ByteView body);
/// RC4 with a fresh key schedule, so it also deciphers. The key must not be empty.
void encipher(std::span<uint8_t> body, std::string_view key);
/// Nothing for a body that is empty or too long.
std::optional<wire::Bytes> makeFrame(wire::Bytes body, std::string_view key);

/// Cuts a received stream into bodies.
class FrameReader {
public:
    explicit FrameReader(std::string key) : m_key(std::move(key)) {}

    /// Where the stream goes in.
    CircularBuffer& buffer() { return m_buffer; }
    void reset();
    /// Appends the bodies that are complete, without the empty and the oversized. False when the stream is broken.
    bool takeBodies(std::vector<wire::Bytes>& bodies);

private:
    static constexpr size_t kBufferSize = 30'000;

    struct Header {
        uint32_t length;
        uint32_t checksum;
    };

    std::string m_key;
    CircularBuffer m_buffer{kBufferSize};
    /// Read, while its body is still on the way.
    std::optional<Header> m_header;
};

} // namespace lkpy_game
