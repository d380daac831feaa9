#pragma once

#include "core/Wire.h"
#include "fishing/rules/Kinds.h"
#include "fishing/rules/MathAide.h"

// What the fishing server sends. A record that decodes has sound seats and bullet kinds.
namespace lkpy_game {

enum class ServerSub : uint16_t {
    GameConfig = 100,
    FishTrace = 101,
    ExchangeFishScore = 102,
    UserFire = 103,
    CatchFish = 104,
    BulletIonTimeout = 105,
    LockTimeout = 106,
    CatchSweepFish = 107,
    CatchSweepFishResult = 108,
    HitFishLK = 109,
    SwitchScene = 110,
    StockOperateResult = 111,
    SceneEnd = 112,
    ReqRecord = 113,
    SetRecord = 114,
    GameStatus = 118,
};

/// The room of a record's list of fish.
constexpr size_t kMostListedFish = 300;

struct CMD_S_GameConfig {
    /// Speeds and sizes come out multiplied by `scale`, all but the sweep box.
    static std::optional<TableConfig> decode(wire::Reader in, float scale);
};

struct CMD_S_FishTrace {
    static constexpr int kFewestControls = 2;
    static constexpr int kMostControls = 5;

    std::array<FPoint, kMostControls> controls;
    /// How many of them are used. Unchecked.
    int32_t count;
    FishKind kind;
    FishId id;
    bool curved;

    /// All the fish of a message, without those of an unknown kind.
    static std::vector<CMD_S_FishTrace> decode(wire::Reader in);
};

struct CMD_S_ExchangeFishScore {
    Chair seat;
    int64_t fishScore;
    int64_t exchanged;

    static std::optional<CMD_S_ExchangeFishScore> decode(wire::Reader in);
};

/// One bullet, as the server and the requests know it.
struct Shot {
    BulletKind kind = 0;
    int32_t bulletId = 0;
    Chair seat = 0;
    /// The seat whose client plays this shot for a robot.
    Chair proxy = kNoChair;
    /// The aim angle. It may be no number.
    float angle = 0;
    int32_t multiple = 0;
    FishId lockFishId = kNoFish;

    bool isPlayedBy(Chair chair) const { return isSeat(chair) && (seat == chair || proxy == chair); }
};

struct CMD_S_UserFire {
    Shot shot;
    /// The cost, as a negative amount.
    int64_t fishScore;

    static std::optional<CMD_S_UserFire> decode(wire::Reader in);
};

struct CMD_S_CatchFish {
    Chair seat;
    FishId id;
    FishKind kind;
    bool turnsIon;
    int64_t fishScore;

    static std::optional<CMD_S_CatchFish> decode(wire::Reader in);
};

struct CMD_S_BulletIonTimeout {
    Chair seat;

    static std::optional<CMD_S_BulletIonTimeout> decode(wire::Reader in);
};

struct CMD_S_CatchSweepFish {
    Chair seat;
    FishId id;

    static std::optional<CMD_S_CatchSweepFish> decode(wire::Reader in);
};

struct CMD_S_CatchSweepFishResult {
    Chair seat;
    FishId id;
    int64_t fishScore;
    std::vector<FishId> swept;

    static std::optional<CMD_S_CatchSweepFishResult> decode(wire::Reader in);
};

struct CMD_S_HitFishLK {
    Chair seat;
    FishId id;
    int32_t multiple;

    static std::optional<CMD_S_HitFishLK> decode(wire::Reader in);
};

/// Only its size is checked: the wave comes even when the formation cannot be used.
struct CMD_S_SwitchScene {
    int32_t sceneKind;
    int32_t count;
    std::array<FishKind, kMostListedFish> kinds;
    std::array<FishId, kMostListedFish> ids;

    static std::optional<CMD_S_SwitchScene> decode(wire::Reader in);
};

struct CMD_S_SetRecord {
    int64_t value;

    static std::optional<CMD_S_SetRecord> decode(wire::Reader in);
};

/// The scene record.
struct CMD_S_GameStatus {
    static constexpr size_t kSize = 132;

    PerSeat<int64_t> fishScore;
    PerSeat<int64_t> exchanged;

    static std::optional<CMD_S_GameStatus> decode(wire::Reader in);
};

} // namespace lkpy_game
