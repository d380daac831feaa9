/*
 * Translates between the machine's raw messages and its typed records, and sends the player's
 * requests. Each decoder demands the record's full size before it reads at fixed offsets, then
 * passes the result through the reader's accept, so callers get an optional and must be ready for
 * an empty one. Only the start request goes to the frame room; the others share the local send
 * helper and the game room.
 */
#include "ShuiHuZhuan/GameSrc/Protocol.h"

#include "DataMgrSrc/NetworkMgr.h"

namespace shz_game {
namespace {

enum class ClientSub : uint16_t { Stake = 1, Guess, BonusReady, Collect, BonusOver };

constexpr size_t kMostBetLevels = 8;
constexpr uint8_t kBonusMarker = 5;

int64_t readCoins(wire::Reader& in, size_t offset)
{
    return in.ranged<int64_t>(offset, -kMostCoins, kMostCoins);
}

template <size_t N>
std::array<Symbol, N> readSymbols(wire::Reader& in, size_t offset)
{
    auto symbols = in.array<Symbol, N>(offset);
    // Symbols above kWild become 0.
    std::ranges::replace_if(
        symbols, [](Symbol symbol) { return symbol > kWild; }, Symbol{0});
    return symbols;
}

void send(ClientSub sub, wire::ByteView body = {})
{
    NetworkMgr::getInstance().sendData(Room_Game, sub, body);
}

} // namespace

std::optional<BetLevels> BetLevels::decode(wire::Reader in)
{
    in.requireSize(69);
    const int64_t cellScore = in.ranged<int32_t>(0, 0, INT32_MAX);
    // This bound keeps cellScore * value * kLines within kMostCoins. A cell score of 0 is divided
    // as 1.
    const int64_t highest = kMostCoins / kLines / std::max<int64_t>(cellScore, 1);
    // A count byte of 0 still reads one level and 200 reads eight, which end at byte 5 + 8 * 8 =
    // 69, the size required above.
    const size_t count = std::clamp<size_t>(in.u8(4), 1, kMostBetLevels);
    return in.accept(BetLevels{
        cellScore, in.list(5, count, sizeof(int64_t), [&](size_t at) { return in.ranged<int64_t>(at, 0, highest); })});
}

std::optional<SpinResult> SpinResult::decode(wire::Reader in)
{
    in.requireSize(25);
    return in.accept(SpinResult{readCoins(in, 0), readSymbols<kCells>(in, 8), in.u8(23) == kBonusMarker});
}

std::optional<DiceResult> DiceResult::decode(wire::Reader in)
{
    in.requireSize(10);
    return in.accept(DiceResult{in.array<uint8_t, 2>(0), readCoins(in, 2)});
}

std::optional<SHZ_GameThreeStart> SHZ_GameThreeStart::decode(wire::Reader in)
{
    in.requireSize(13);
    return in.accept(SHZ_GameThreeStart{readSymbols<4>(in, 0), in.flag(4), readCoins(in, 5)});
}

std::optional<SHZ_GameThreeKaiJiang> SHZ_GameThreeKaiJiang::decode(wire::Reader in)
{
    in.requireSize(13);
    return in.accept(SHZ_GameThreeKaiJiang{in.u8(0), readCoins(in, 5)});
}

void sendStart(size_t betIndex)
{
    NetworkMgr::getInstance().sendData(Room_Frame, FrameSub::Ready,
                                       wire::Writer(8).u32(0, static_cast<uint32_t>(betIndex)));
}

void sendCollect()
{
    send(ClientSub::Collect);
}

void sendStake(Stake stake)
{
    send(ClientSub::Stake, wire::Writer(1).put(0, stake));
}

void sendGuess(Guess guess)
{
    send(ClientSub::Guess, wire::Writer(1).put(0, guess));
}

void sendBonusReady()
{
    send(ClientSub::BonusReady);
}

void sendBonusOver()
{
    send(ClientSub::BonusOver);
}

} // namespace shz_game
