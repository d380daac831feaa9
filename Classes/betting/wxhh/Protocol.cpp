/*
 * Turns the server's raw records into typed structs by reading at fixed byte offsets, so an offset
 * must change together with the record it describes.
 */
#include "betting/wxhh/Protocol.h"

namespace wxhh_game {
namespace {

using table::betting::kChairs;

template <size_t N>
std::array<int64_t, N> readAmounts(wire::Reader& in, size_t offset)
{
    return in.array<N>(offset, sizeof(int64_t), [&](size_t at) { return table::betting::readAmount(in, at); });
}

RoadBill readRoad(wire::Reader& in, size_t offset)
{
    return in.cards<kRoadLength>(offset, isCardOrNone);
}

} // namespace

std::optional<CMD_S_GameFree> CMD_S_GameFree::decode(wire::Reader in)
{
    return in.accept(CMD_S_GameFree{in.u8(0), in.i64(8)});
}

std::optional<CMD_S_GameStart> CMD_S_GameStart::decode(wire::Reader in)
{
    return in.accept(CMD_S_GameStart{in.u8(4), in.u8(6)});
}

std::optional<CMD_S_GameEnd> CMD_S_GameEnd::decode(wire::Reader in)
{
    // The last blocks lie end to end: the road's 100 cards fill bytes 808 to 907, so the suit
    // counts begin at 908.
    return in.accept(CMD_S_GameEnd{in.card(0), in.u8(1), readAmounts<kChairs>(in, 8), readRoad(in, 808),
                                   in.array<uint8_t, kAreas>(908)});
}

std::optional<CMD_S_UserPoint> CMD_S_UserPoint::decode(wire::Reader in)
{
    // The amounts begin at byte 8 and take 5 * 8 bytes, which makes 48.
    in.requireSize(48);
    return in.accept(CMD_S_UserPoint{in.chair(0, kChairs), readAmounts<kAreas>(in, 8)});
}

std::optional<SceneRecord> SceneRecord::decode(uint8_t status, wire::Reader in)
{
    // The road begins at 66 in free time and at 1 otherwise, with the game count right behind its
    // 100 cards: 66 + 100 = 166 and 1 + 100 = 101.
    switch (Phase{status}) {
    case Phase::Free:
        return in.accept(SceneRecord{true, in.u8(0), readRoad(in, 66), in.u8(166)});
    case Phase::Betting:
    case Phase::Result:
        return in.accept(SceneRecord{false, in.u8(0), readRoad(in, 1), in.u8(101)});
    }
    return std::nullopt;
}

} // namespace wxhh_game
