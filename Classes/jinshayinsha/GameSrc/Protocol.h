#pragma once

#include "jinshayinsha/GameSrc/Animals.h"
#include "table/betting/Betting.h"

// The animal wheel's records.
namespace jsys_game {

using Stakes = table::betting::Stakes<kAreas>;
/// By area.
using Multipliers = std::array<int32_t, kAreas>;

enum class Sub : uint16_t {
    GameFree = 101,
    GameStart = 102,
    GameEnd = 103,
    PlayBet = 104,
    PlayBetFail = 105,
    BetClear = 106,
    AdminCommand = 107,
    SendSpeak = 108,
    SendAccount = 109,
    RefreshPlayerInfo = 120,
};

enum class Request : uint16_t { LogoBet = 11, PlayBet = 102, BetClear = 103 };

enum class SceneStatus : uint8_t { Free = 0, Betting = 100, Drawing = 101, Wait = 200, Ended = 255 };

struct CMD_S_GameStart {
    int seconds;
    Multipliers multipliers;

    static std::optional<CMD_S_GameStart> decode(wire::Reader in);
};

struct CMD_S_GameEnd {
    int firstCell = 0;
    /// Only after a shark.
    std::optional<int> secondCell;
    /// Added to the gold shark's multiplier.
    int32_t bonus = 0;
    /// The player's win or loss.
    int64_t result = 0;
    int64_t prizeMoney = 0;

    static std::optional<CMD_S_GameEnd> decode(wire::Reader in);
};

struct CMD_S_PlayBet {
    Chair chair;
    size_t area;
    int64_t amount;

    static std::optional<CMD_S_PlayBet> decode(wire::Reader in);
};

struct CMD_S_BetClear {
    Chair chair;
    Stakes withdrawn;

    static std::optional<CMD_S_BetClear> decode(wire::Reader in);
};

struct CMD_S_StatusPlay {
    int seconds;
    int64_t ownMoney;
    Multipliers multipliers;
    Stakes totals;
    Stakes own;
    /// Oldest first, without the empty entries.
    std::vector<int> pastCells;

    static std::optional<CMD_S_StatusPlay> decode(wire::Reader in);
};

wire::Writer encodeBet(size_t area, int64_t amount);
/// A bet of the eight-logo bar, whose logos count from 0.
wire::Writer encodeLogoBet(size_t logo, int64_t amount);

} // namespace jsys_game
