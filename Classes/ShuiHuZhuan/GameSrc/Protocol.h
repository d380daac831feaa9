#pragma once

#include "ShuiHuZhuan/GameSrc/GameLogic.h"
#include "core/Wire.h"

// The reel machine's messages and requests. A symbol that does not exist is read as symbol 0.
namespace shz_game {

/// No amount is larger, so that doubling one or adding two cannot overflow.
constexpr int64_t kMostCoins = 1'000'000'000'000'000'000;

enum class ServerSub : uint16_t { Spin = 100, Dice = 103, RingTurn = 105, RingRun = 106 };
enum class Stake : uint8_t { Half, All, Double };
enum class Guess : uint8_t { Small, Middle, Big };

/// The scene record.
struct BetLevels {
    int64_t cellScore = 0;
    /// The levels in use, of which there is at least one.
    std::vector<int64_t> values{0};

    static std::optional<BetLevels> decode(wire::Reader in);
};

struct SpinResult {
    int64_t win = 0;
    Grid grid{};
    bool grantsBonus = false;

    bool hasWon() const { return win > 0; }
    static std::optional<SpinResult> decode(wire::Reader in);
};

struct DiceResult {
    /// The server's word: they may be no faces of a die.
    std::array<uint8_t, 2> dice{};
    /// 0 or less is a loss.
    int64_t amount = 0;

    static std::optional<DiceResult> decode(wire::Reader in);
};

/// One turn of the bonus ring.
struct SHZ_GameThreeStart {
    RingReels reels{};
    /// It waits for the turns before it instead of opening the bonus.
    bool queued = false;
    int64_t win = 0;

    static std::optional<SHZ_GameThreeStart> decode(wire::Reader in);
};

/// One run of the ring's light.
struct SHZ_GameThreeKaiJiang {
    /// The server's word: it may lie beyond the ring.
    uint8_t stop = 0;
    int64_t win = 0;

    static std::optional<SHZ_GameThreeKaiJiang> decode(wire::Reader in);
};

void sendStart(size_t betIndex);
void sendCollect();
void sendStake(Stake stake);
void sendGuess(Guess guess);
void sendBonusReady();
void sendBonusOver();

} // namespace shz_game
