/*
 * Decodes the server's golden-flower records from fixed byte offsets. Chairs, stakes and times are
 * checked as they are read, and accept turns the finished record into the optional that the table
 * receives.
 */
#include "duel/zjh/Protocol.h"

namespace zjh_game {

using namespace duel;

namespace {

// The product of the two, taken five times over, fits 64 bits.
constexpr int64_t kLargestCell = 1'000'000'000'000;
// The largest product is 10^18, and five times that is 5 * 10^18, still below the signed limit of
// about 9.22 * 10^18.
constexpr int64_t kLargestTimes = 1'000'000;

int64_t readTimes(wire::Reader& in, size_t offset)
{
    return in.ranged<int64_t>(offset, 0, kLargestTimes);
}

// Shared by the start and the status record. The five flags from byte 36 end at 41, where the
// status record goes on.
CMD_S_GameStart readGame(wire::Reader& in)
{
    return {.maxStake = readLimit(in, 0),
            .lCellScore = in.ranged<int64_t>(8, 0, kLargestCell),
            .currentTimes = readTimes(in, 16),
            .scoreLimit = readLimit(in, 24),
            .banker = in.chairOrNone(32, kChairs),
            .current = in.chairOrNone(34, kChairs),
            .playing = readFlags(in, 36)};
}

} // namespace

std::optional<CMD_S_GameStart> CMD_S_GameStart::decode(wire::Reader in)
{
    return in.accept(readGame(in));
}

std::optional<CMD_S_StatusPlay> CMD_S_StatusPlay::decode(wire::Reader in)
{
    return in.accept(CMD_S_StatusPlay{readGame(in), readFlags(in, 41), readStakes(in, 46)});
}

std::optional<CMD_S_AddScore> CMD_S_AddScore::decode(wire::Reader in)
{
    return in.accept(
        CMD_S_AddScore{in.chairOrNone(0, kChairs), in.chair(2, kChairs), readStake(in, 6), readTimes(in, 14)});
}

std::optional<CMD_S_GameEnd> CMD_S_GameEnd::decode(wire::Reader in)
{
    const auto hand = [&](size_t at) { return in.array<Card, kHandSize>(at); };
    const auto opponents = [&](size_t at) { return in.array<Chair, kChairs - 1>(at); };
    // The parts adjoin: five scores of 8 bytes run from 8 to 48, five hands of 3 bytes to 63, and
    // then each chair has 8 bytes for four opponents.
    return in.accept(
        CMD_S_GameEnd{readScores(in, 8), in.array<kChairs>(48, kHandSize, hand), in.array<kChairs>(63, 8, opponents)});
}

std::optional<CMD_S_CompareCard> CMD_S_CompareCard::decode(wire::Reader in)
{
    in.requireAtLeast(10);
    // The next turn may belong to nobody, but both compared chairs and the loser must be real
    // chairs.
    return in.accept(CMD_S_CompareCard{
        in.chairOrNone(0, kChairs), {in.chair(2, kChairs), in.chair(4, kChairs)}, in.chair(6, kChairs)});
}

std::optional<CMD_S_LookCard> CMD_S_LookCard::decode(wire::Reader in)
{
    return in.accept(CMD_S_LookCard{in.chair(0, kChairs), in.array<Card, kHandSize>(2)});
}

} // namespace zjh_game
