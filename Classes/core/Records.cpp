/*
 * Turns the server's records into structs by reading each field at a fixed byte offset. The
 * decoders pass the filled struct through the reader's accept, which yields it or nothing.
 * UserData::UpdateData builds on this to change a user in place, and tagTableStatus::read serves
 * entries inside a larger message.
 */
#include "core/Records.h"

#include "core/Commands.h"

std::optional<tagUserFixedInfo> tagUserFixedInfo::decode(wire::Reader in)
{
    // The offsets are those of the packed record, not of the struct: gold follows the status byte
    // directly at 21. Byte 15 is skipped, and the last field ends at 57, which is kSize.
    return in.accept(tagUserFixedInfo{
        .gameId = in.u32(0),
        .userId = in.u32(4),
        .faceId = in.u16(8),
        .customFaceId = in.u32(10),
        .gender = in.u8(14),
        .table = in.u16(16),
        .chair = in.u16(18),
        .status = in.get<UserStatus>(20),
        .gold = in.i64(21),
        .ingot = in.i64(29),
        .wins = in.u32(37),
        .losses = in.u32(41),
        .draws = in.u32(45),
        .flees = in.u32(49),
        .experience = in.u32(53),
    });
}

void UserData::UpdateData(wire::Reader record)
{
    const auto fixed = decode(record);
    if (!fixed)
        return;
    // Assigns the fixed part only, so nickName survives.
    tagUserFixedInfo::operator=(*fixed);

    // The extension block starts right behind the fixed part: its size is at 57, its type at 59
    // and its data at 61.
    const tagExtDataHead head{record.u16(kSize), record.get<tagExtDataHead::Type>(kSize + 2)};
    if (head.type == tagExtDataHead::Type::NickName) {
        // dataSize counts bytes, the name UTF-16 units: 20 bytes are 10 units. The cap holds
        // whatever size the record claims.
        const size_t units = std::min(head.dataSize / sizeof(char16_t), kNickNameUnits);
        nickName = record.tailText(kSize + tagExtDataHead::kSize, units);
    }
}

std::optional<UserScore> UserScore::decode(wire::Reader in)
{
    in.requireSize(32);
    return in.accept(UserScore{in.u32(0), in.i64(4), in.u32(12), in.u32(16), in.u32(20), in.u32(24), in.u32(28)});
}

std::optional<tagTableUserInfo> tagTableUserInfo::decode(wire::Reader in)
{
    in.requireSize(9);
    return in.accept(tagTableUserInfo{in.u32(0), in.u16(4), in.u16(6), in.get<UserStatus>(8)});
}

// Takes the reader by reference and an offset, so a caller can read entries kSize bytes apart from
// one reader.
tagTableStatus tagTableStatus::read(wire::Reader& in, size_t offset)
{
    return {in.flag(offset), in.flag(offset + 1), in.u32(offset + 2)};
}

bool tagGameServer::hasPassword() const
{
    constexpr uint16_t kPasswordFlag = 2;
    return (flags & kPasswordFlag) != 0;
}

std::optional<tagGameServer> tagGameServer::decode(wire::Reader in)
{
    constexpr size_t kAddressUnits = 64;
    // Bytes 2 and 3 and 44 to 47 are not read. The address takes 64 two-byte units from 48 on and
    // so ends at 176, which is kSize.
    return in.accept(tagGameServer{
        .kind = in.u16(0),
        .sortKey = in.u16(4),
        .serverId = in.u16(6),
        .flags = in.u16(8),
        .serverType = in.u16(10),
        .grade = in.u16(12),
        .port = in.u16(14),
        .cellScore = in.i64(16),
        .minimumScore = in.i64(24),
        .serverRule = in.u32(32),
        .onlineCount = in.u32(36),
        .secondOnlineCount = in.u32(40),
        .address = in.text(48, kAddressUnits),
    });
}

std::optional<tagLevelInfo> tagLevelInfo::decode(wire::Reader in)
{
    return in.accept(tagLevelInfo{in.u16(0), in.u32(2), in.u32(6), in.i64(10), in.i64(18)});
}

std::optional<TrumpetData> TrumpetData::decode(wire::Reader in)
{
    TrumpetData horn{in.text(10, kNickNameUnits) + ":", in.tailText(74, kChatUnits)};
    // Drops every slash from the message, so "a/b" becomes "ab"; the sender's name keeps its own.
    std::erase(horn.message, '/');
    return in.accept(std::move(horn));
}
