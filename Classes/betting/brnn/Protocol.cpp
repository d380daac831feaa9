/*
 * Reads the server's records from fixed byte offsets into the game's structs, and writes the
 * request for a bet. The small read helpers serve both the single messages and the two scene
 * records, which hold the same values at different offsets. A decoded record passes through the
 * reader's accept, and the caller gets an empty optional when it is refused.
 */
#include "betting/brnn/Protocol.h"

namespace brnn_game {
namespace {

using namespace table::betting;

/// A hand pays up to tenfold, so a player may stake a tenth of what the server names.
int64_t readPersonalLimit(wire::Reader& in, size_t offset)
{
    // A named 50,000 becomes 5,000, and 0, which means no limit, stays 0.
    return readLimit(in, offset) / 10;
}

CMD_S_ChangeBanker readBanker(wire::Reader& in)
{
    return {in.chairOrNone(0, kChairs), readAmount(in, 2)};
}

Deal readDeal(wire::Reader& in, size_t offset)
{
    // The hands lie end to end, kHandSize bytes apart, and isGameCard is the test for each card.
    return in.array<kHands>(offset, kHandSize, [&](size_t at) { return in.cards<kHandSize>(at, isGameCard); });
}

SceneRecord readFreeScene(wire::Reader& in)
{
    return {.timeLeft = in.u8(0),
            .terms = {.banker = in.chairOrNone(9, kChairs),
                      .systemBanker = in.flag(29),
                      .bankerCondition = readLimit(in, 30),
                      .personalLimit = readPersonalLimit(in, 1),
                      .areaLimit = readLimit(in, 38)}};
}

SceneRecord readPlayingScene(wire::Reader& in)
{
    // Both lists of bets begin with an entry that belongs to no area.
    const auto phase = in.ranged<Phase>(183, Phase::Betting, Phase::Result);
    // The totals fill bytes 8 to 39 and the own bets 48 to 79, so the skipped entries lie at 0 and
    // 40. Cards are read only in the result phase; while betting, the deal stays zeroed.
    return {.timeLeft = in.u8(182),
            .terms = {.banker = in.chairOrNone(129, kChairs),
                      .systemBanker = in.flag(149),
                      .bankerCondition = readLimit(in, 88),
                      .personalLimit = readPersonalLimit(in, 80),
                      .areaLimit = readLimit(in, 96)},
            .round = {.phase = phase,
                      .totals = brnn_game::Stakes::read(in, 8),
                      .own = brnn_game::Stakes::read(in, 48),
                      .end = {phase == Phase::Result ? readDeal(in, 104) : Deal(), readAmount(in, 150),
                              readAmount(in, 158)}}};
}

} // namespace

std::optional<CMD_S_GameFree> CMD_S_GameFree::decode(wire::Reader in)
{
    return in.accept(CMD_S_GameFree{in.u8(0)});
}

std::optional<CMD_S_ChangeBanker> CMD_S_ChangeBanker::decode(wire::Reader in)
{
    return in.accept(readBanker(in));
}

std::optional<CMD_S_GameStart> CMD_S_GameStart::decode(wire::Reader in)
{
    // The banker takes bytes 0 to 9, so the limit follows at 10 and the time at 18.
    return in.accept(CMD_S_GameStart{readBanker(in), readPersonalLimit(in, 10), in.u8(18)});
}

std::optional<CMD_S_PlaceJetton> CMD_S_PlaceJetton::decode(wire::Reader in)
{
    // The range check comes before the subtraction, so wire areas 1 to 4 become 0 to 3 and a 0
    // cannot wrap around.
    return in.accept(CMD_S_PlaceJetton{in.chair(0, kChairs), in.ranged<uint8_t>(2, 1, kAreas) - 1U, readStake(in, 3)});
}

wire::Writer CMD_S_PlaceJetton::request() const
{
    // The request carries no chair, so area and amount lie at 0 and 1 instead of 2 and 3.
    return wire::Writer(9).u8(0, static_cast<uint8_t>(area + 1)).i64(1, amount);
}

std::optional<CMD_S_GameEnd> CMD_S_GameEnd::decode(wire::Reader in)
{
    return in.accept(CMD_S_GameEnd{readDeal(in, 1), readAmount(in, 28), readAmount(in, 48)});
}

std::optional<CMD_S_ApplyBanker> CMD_S_ApplyBanker::decode(wire::Reader in)
{
    return in.accept(CMD_S_ApplyBanker{in.chair(0, kChairs)});
}

std::optional<CMD_S_Record> CMD_S_Record::decode(wire::Reader in)
{
    const size_t count = in.size() / kAreas;
    if (count < kTrendLength)
        return std::nullopt;
    const auto readGame = [&](size_t at) {
        return in.array<kAreas>(at, 1, [&](size_t flag) { return in.flag(flag); });
    };
    // Takes the last ten games: with 64 bytes there are 16, and reading starts at (16 - 10) * 4 =
    // 24. Fewer than ten were refused above, which also keeps this subtraction from wrapping.
    return CMD_S_Record{in.array<kTrendLength>((count - kTrendLength) * kAreas, kAreas, readGame)};
}

std::optional<SceneRecord> SceneRecord::decode(uint8_t status, wire::Reader in)
{
    // The status comes straight from the server; a value that is none of the three phases ends in
    // the empty result below.
    switch (Phase{status}) {
    case Phase::Free:
        return in.accept(readFreeScene(in));
    case Phase::Betting:
    case Phase::Result:
        return in.accept(readPlayingScene(in));
    }
    return std::nullopt;
}

} // namespace brnn_game
