#pragma once

#include "betting/brnn/GameLogic.h"
#include "table/betting/Betting.h"

// The records of hundred-player bull. The wire numbers the areas from 1; everything here counts them from 0.
namespace brnn_game {

using table::betting::Phase;

constexpr size_t kAreas = 4;
/// The banker's hand comes first, then one for each area.
constexpr size_t kHands = kAreas + 1;
constexpr size_t kTrendLength = 10;

using Stakes = table::betting::Stakes<kAreas>;
using Deal = std::array<Hand, kHands>;

enum class ServerSub : uint16_t {
    Free = 99,
    Start = 100,
    PlaceJetton = 101,
    End = 102,
    ApplyBanker = 103,
    ChangeBanker = 104,
    Record = 106,
    PlaceJettonFailure = 107,
    CancelBanker = 108,
};

enum class ClientSub : uint16_t { PlaceJetton = 1, ApplyBanker = 2, CancelBanker = 3 };

struct CMD_S_GameFree {
    int timeLeft;

    static std::optional<CMD_S_GameFree> decode(wire::Reader in);
};

/// Who holds the bank, and with how much.
struct CMD_S_ChangeBanker {
    Chair chair;
    int64_t gold;

    static std::optional<CMD_S_ChangeBanker> decode(wire::Reader in);
};

struct CMD_S_GameStart {
    CMD_S_ChangeBanker banker;
    int64_t personalLimit;
    int timeLeft;

    static std::optional<CMD_S_GameStart> decode(wire::Reader in);
};

/// A bet, placed or refused.
struct CMD_S_PlaceJetton {
    Chair chair;
    size_t area;
    int64_t amount;

    static std::optional<CMD_S_PlaceJetton> decode(wire::Reader in);
    wire::Writer request() const;
};

struct CMD_S_GameEnd {
    Deal cards{};
    int64_t bankerResult = 0;
    int64_t ownResult = 0;

    static std::optional<CMD_S_GameEnd> decode(wire::Reader in);
};

/// Somebody joins or leaves the queue for the bank.
struct CMD_S_ApplyBanker {
    Chair chair;

    static std::optional<CMD_S_ApplyBanker> decode(wire::Reader in);
};

/// For each area, whether it beat the banker.
using tagServerGameRecord = std::array<bool, kAreas>;

struct CMD_S_Record {
    /// The newest games, oldest first.
    std::array<tagServerGameRecord, kTrendLength> games;

    static std::optional<CMD_S_Record> decode(wire::Reader in);
};

/// A limit of 0 is none.
struct TableTerms {
    Chair banker = kNoChair;
    /// The system holds the bank while no player does.
    bool systemBanker = false;
    /// The least gold with which a player may apply for the bank.
    int64_t bankerCondition = 0;
    int64_t personalLimit = 0;
    int64_t areaLimit = 0;
};

struct Round {
    Phase phase = Phase::Free;
    Stakes totals;
    Stakes own;
    CMD_S_GameEnd end;
};

/// Either scene record.
struct SceneRecord {
    int timeLeft = 0;
    TableTerms terms;
    Round round;

    static std::optional<SceneRecord> decode(uint8_t status, wire::Reader in);
};

} // namespace brnn_game
