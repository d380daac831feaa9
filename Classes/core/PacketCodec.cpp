/*
 * Lays out packets and covers them with a byte substitution and a check code. makePacket writes
 * the commands and the payload; mappedBuffer then substitutes everything from the main command on
 * and fills in the first four header bytes. unMappedBuffer goes the other way with the inverse
 * table. Both work in place and need a packet that holds at least the header.
 */
#include "core/PacketCodec.h"

#include <bitset>
#include <charconv>

namespace {

constexpr size_t kDataKindAt = 0;
constexpr size_t kCheckCodeAt = 1;
constexpr size_t kSizeAt = 2;
constexpr size_t kMainAt = 4;
constexpr size_t kSubAt = 6;
constexpr uint8_t kMapped = 0x01;

constexpr std::array<uint8_t, 256> standInTable()
{
    std::array<uint8_t, 256> table{};
    // As 167 is odd, each byte value comes up exactly once modulo 256, which the inverse table
    // relies on: 0 gives 13, 1 gives 180, 2 gives 91.
    for (size_t i = 0; i < table.size(); ++i)
        table[i] = static_cast<uint8_t>(i * 167 + 13);
    return table;
}

} // namespace

tagPacketHead tagPacketHead::read(wire::ByteView packet)
{
    wire::Reader in(packet);
    return {in.u8(kDataKindAt), in.u8(kCheckCodeAt), in.u16(kSizeAt), in.u16(kMainAt), in.u16(kSubAt)};
}

wire::Bytes makePacket(Command main, Command sub, wire::ByteView payload)
{
    wire::Writer packet(tagPacketHead::kSize + payload.size());
    return packet.u16(kMainAt, main.number).u16(kSubAt, sub.number).bytes(tagPacketHead::kSize, payload).bytes();
}

PacketCodec::PacketCodec() : PacketCodec(standInTable()) {}

PacketCodec::PacketCodec(const Table& send) : m_send(send)
{
    for (size_t plain = 0; plain < send.size(); ++plain)
        m_receive[send[plain]] = static_cast<uint8_t>(plain);
}

std::optional<PacketCodec> PacketCodec::fromHex(std::string_view digits)
{
    Table send{};
    if (digits.size() != 2 * send.size())
        return std::nullopt;
    std::bitset<256> seen;
    for (size_t i = 0; i < send.size(); ++i) {
        const char* pair = digits.data() + 2 * i;
        // Both characters must be consumed: "4g" stops after the first and is refused.
        if (std::from_chars(pair, pair + 2, send[i], 16).ptr != pair + 2)
            return std::nullopt;
        seen.set(send[i]);
    }
    // With 256 entries, all bits are set only if no value is repeated.
    return seen.all() ? std::optional(PacketCodec(send)) : std::nullopt;
}

void PacketCodec::mappedBuffer(std::span<uint8_t> packet) const
{
    uint8_t sum = 0;
    for (uint8_t& byte : packet.subspan(kMainAt)) {
        // The sum is taken over the plain bytes, before the substitution. If they add up to 300,
        // the sum is 44 and the check code 212; the receiver gets 212 + 300 = 512, which is 0 in a
        // byte.
        sum += byte;
        byte = m_send[byte];
    }
    packet[kDataKindAt] |= kMapped;
    packet[kCheckCodeAt] = static_cast<uint8_t>(-sum);
    // Low byte first: a size of 300 is stored as 44, 1.
    packet[kSizeAt] = static_cast<uint8_t>(packet.size());
    packet[kSizeAt + 1] = static_cast<uint8_t>(packet.size() >> 8);
}

bool PacketCodec::unMappedBuffer(std::span<uint8_t> packet) const
{
    // A packet without the mapped bit is left as it is, and its check code is not looked at.
    if ((packet[kDataKindAt] & kMapped) == 0)
        return true;
    uint8_t sum = packet[kCheckCodeAt];
    for (uint8_t& byte : packet.subspan(kMainAt)) {
        byte = m_receive[byte];
        sum += byte;
    }
    return sum == 0;
}
