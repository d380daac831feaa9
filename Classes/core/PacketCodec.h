#pragma once

#include "core/Commands.h"
#include "core/Wire.h"

/// The header in front of every packet.
struct tagPacketHead {
    static constexpr size_t kSize = 8;

    uint8_t dataKind = 0;
    uint8_t checkCode = 0;
    /// The header included.
    uint16_t packetSize = 0;
    uint16_t mainCommand = 0;
    uint16_t subCommand = 0;

    static tagPacketHead read(wire::ByteView packet);
};

constexpr size_t kMaxPacketSize = 16384;
constexpr size_t kMaxPayloadSize = kMaxPacketSize - tagPacketHead::kSize;

/// A plain packet, ready to be mapped.
wire::Bytes makePacket(Command main, Command sub, wire::ByteView payload = {});

/// The byte substitution and check code that cover a packet from its commands to its end.
class PacketCodec {
public:
    /// With the table of the stand-in servers.
    PacketCodec();
    /// From a send table of 512 hex digits; nothing unless it holds every byte value once.
    static std::optional<PacketCodec> fromHex(std::string_view digits);

    /// Maps a whole packet in place and fills in its data kind, check code and size.
    void mappedBuffer(std::span<uint8_t> packet) const;
    /// Unmaps a whole packet in place. False when its check code is wrong.
    bool unMappedBuffer(std::span<uint8_t> packet) const;

private:
    using Table = std::array<uint8_t, 256>;

    explicit PacketCodec(const Table& send);

    Table m_send;
    Table m_receive{};
};
