/*
 * Reads the classic game's records from fixed byte offsets and writes the one message for a bid.
 * Each decoder fills its record with range-checked reads and passes it through `accept`, which
 * makes the optional result. The values in the braces follow the order of the fields in the
 * header, so moving a field there means moving its read here.
 */
#include "RivOrIdi/GameSceneUI/Protocol.h"

namespace ddz_game {
namespace {

using landlord::kBottomCards;
using landlord::kDealtCards;
using landlord::readCards;

/// The server reports "no call" as 255, although it is sent as 0.
Bid readBid(wire::Reader& in, size_t offset)
{
    constexpr uint8_t kReportedNoCall = 255;
    return in.u8(offset) == kReportedNoCall ? kNoCall : in.ranged<uint8_t>(offset, kNoCall, kHighestBid);
}

} // namespace

std::optional<CMD_S_StartGame> CMD_S_StartGame::decode(wire::Reader in)
{
    return in.accept(CMD_S_StartGame{in.chair(0, kSeats), in.chairOrNone(2, kSeats), readCards(in, 6, kDealtCards)});
}

std::optional<CMD_S_CallScore> CMD_S_CallScore::decode(wire::Reader in)
{
    return in.accept(CMD_S_CallScore{in.chairOrNone(0, kSeats), in.chair(2, kSeats), readBid(in, 5)});
}

std::optional<CMD_S_GameBanker> CMD_S_GameBanker::decode(wire::Reader in)
{
    return in.accept(
        CMD_S_GameBanker{in.chair(0, kSeats), in.chair(2, kSeats), readBid(in, 4), readCards(in, 5, kBottomCards)});
}

std::optional<CMD_S_SceneCallScore> CMD_S_SceneCallScore::decode(wire::Reader in)
{
    // A zero byte means that the chair has not been asked, while a pass is 255. The bytes 0, 255,
    // 2 thus give none, `kNoCall` and 2.
    const auto bidIfAny = [&](size_t at) { return in.flag(at) ? std::optional(readBid(in, at)) : std::nullopt; };
    return in.accept(CMD_S_SceneCallScore{in.u8(1), in.i32(4), in.chair(8, kSeats), in.array<kSeats>(11, 1, bidIfAny),
                                          readCards(in, 14, kDealtCards)});
}

std::optional<CMD_S_ScenePlaying> CMD_S_ScenePlaying::decode(wire::Reader in, Chair ownChair)
{
    // The chair at 11 is read twice, once for the banker's record and once for the trick. The byte
    // at 16 is the number of cards that start at 17.
    CMD_S_ScenePlaying record{
        .baseScore = in.i32(4),
        .banker = {in.chair(9, kSeats), in.chair(11, kSeats), readBid(in, 13), readCards(in, 37, kBottomCards)},
        .trick = {in.chair(11, kSeats), in.chairOrNone(14, kSeats), readCards(in, 17, in.u8(16)), in.u8(0)},
        .hands = {}};
    // The record has room for one hand's faces, at 40, and a card count for each chair from 60 on.
    for (Chair chair = 0; chair < kSeats; ++chair)
        record.hands[chair] = landlord::readHand(in, 40, in.u8(60 + chair), chair == ownChair);
    return in.accept(std::move(record));
}

wire::Writer CMD_C_CallScore(Bid bid)
{
    return wire::Writer(1).u8(0, static_cast<uint8_t>(bid));
}

} // namespace ddz_game
