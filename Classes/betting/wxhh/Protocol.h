#pragma once

#include "table/betting/Betting.h"

// The records of five-suit betting. An area's number is the colour of the cards that win it.
namespace wxhh_game {

using table::betting::Phase;

constexpr size_t kAreas = 5;
constexpr size_t kRoadLength = 100;

using Stakes = table::betting::Stakes<kAreas>;
using Amounts = Stakes::Amounts;
/// The drawn cards, oldest first, and `kNoCard` behind them.
using RoadBill = std::array<Card, kRoadLength>;
using SuitCounts = std::array<uint8_t, kAreas>;

enum class ServerSub : uint16_t { Free = 99, Start = 100, End = 101, PointsAdded = 110, PointsCleared = 111 };
enum class ClientSub : uint16_t { AddPoints = 5, ClearPoints = 11 };

struct CMD_S_GameFree {
    int timeLeft;
    int64_t freeValue;

    static std::optional<CMD_S_GameFree> decode(wire::Reader in);
};

struct CMD_S_GameStart {
    int timeLeft;
    int gameCount;

    static std::optional<CMD_S_GameStart> decode(wire::Reader in);
};

struct CMD_S_GameEnd {
    Card card;
    int timeLeft;
    std::array<int64_t, table::betting::kChairs> userScores;
    RoadBill road;
    SuitCounts suitCounts;

    static std::optional<CMD_S_GameEnd> decode(wire::Reader in);
    /// 0 for a chair that the record does not have.
    int64_t scoreOf(Chair chair) const { return chair < userScores.size() ? userScores[chair] : 0; }
};

/// What a player has added to each area; negative when bets are cleared.
struct CMD_S_UserPoint {
    Chair chair;
    Amounts points;

    static std::optional<CMD_S_UserPoint> decode(wire::Reader in);
};

/// Either scene record.
struct SceneRecord {
    bool isFree;
    int timeLeft;
    RoadBill road;
    int gameCount;

    static std::optional<SceneRecord> decode(uint8_t status, wire::Reader in);
};

} // namespace wxhh_game
