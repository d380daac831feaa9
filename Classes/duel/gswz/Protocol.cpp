/*
 * Decodes the stud table's server records from fixed byte offsets. Each decoder reads its fields
 * through the reader's checks and ends in `accept`, which gives nothing when a requirement has
 * failed. A chair that acts must exist, while the chair whose turn is next may be none.
 */
#include "duel/gswz/Protocol.h"

namespace gswz_game {

using namespace duel;

namespace {

Limits readLimits(wire::Reader& in)
{
    // Only the low half of the cell score counts.
    return {in.ranged<int32_t>(0, 0, INT32_MAX), readLimit(in, 8), readLimit(in, 16), readStake(in, 24)};
}

} // namespace

std::optional<CMD_S_GameStart> CMD_S_GameStart::decode(wire::Reader in)
{
    return in.accept(
        CMD_S_GameStart{readLimits(in), in.chairOrNone(32, kChairs), in.u8(34), in.array<Card, kChairs>(35)});
}

std::optional<CMD_S_StatusPlay> CMD_S_StatusPlay::decode(wire::Reader in)
{
    CMD_S_StatusPlay status{.limits = readLimits(in),
                            .roundStakes = readStakes(in, 32),
                            .earlierStakes = readStakes(in, 72),
                            .current = in.chairOrNone(113, kChairs),
                            .playing = readFlags(in, 115)};
    // The counts start at 120 and the hands at 125, five bytes apart: chair 1 has its count at 121
    // and its cards from 130. Limiting the count keeps a hand out of the next chair's bytes.
    for (size_t chair = 0; chair < kChairs; ++chair)
        status.cards[chair] = in.list<Card>(125 + kHandSize * chair, in.ranged<uint8_t>(120 + chair, 0, kHandSize));
    return in.accept(std::move(status));
}

std::optional<CMD_S_AddScore> CMD_S_AddScore::decode(wire::Reader in)
{
    return in.accept(
        CMD_S_AddScore{in.chairOrNone(0, kChairs), in.chair(2, kChairs), readStake(in, 4), readStake(in, 12)});
}

std::optional<CMD_S_GiveUp> CMD_S_GiveUp::decode(wire::Reader in)
{
    return in.accept(
        CMD_S_GiveUp{in.chair(0, kChairs), in.chairOrNone(2, kChairs), readLimit(in, 4), readLimit(in, 12)});
}

std::optional<CMD_S_SendCard> CMD_S_SendCard::decode(wire::Reader in)
{
    // The rounds follow one another from byte 13, with one card byte per chair.
    const auto round = [&](size_t at) { return in.array<Card, kChairs>(at); };
    return in.accept(
        CMD_S_SendCard{in.chairOrNone(0, kChairs), readLimit(in, 4), in.list(13, in.u8(12), kChairs, round)});
}

std::optional<CMD_S_GameEnd> CMD_S_GameEnd::decode(wire::Reader in)
{
    return in.accept(CMD_S_GameEnd{in.array<Card, kChairs>(0), readScores(in, 5)});
}

std::optional<CMD_S_GetWinner> CMD_S_GetWinner::decode(wire::Reader in)
{
    const auto flags = in.array<uint16_t, kChairs>(2);
    const auto winner = std::ranges::find(flags, 1);
    // Without a flag the index would lie one past the last chair, so the record is refused.
    in.require(winner != flags.end());
    return in.accept(CMD_S_GetWinner{static_cast<Chair>(winner - flags.begin())});
}

} // namespace gswz_game
