#pragma once

#include "fishing/objects/Fish.h"
#include "fishing/objects/LockFishManager.h"
#include "fishing/objects/Prizes.h"

namespace lkpy_game {

/// What the fish manager tells the table.
class FishListener {
public:
    virtual ~FishListener() = default;

    /// A net that this client plays has touched a fish.
    virtual void onFishNetted(FishId fish, const Shot& shot) = 0;
    /// One of this client's bullets has struck the fish with the growing multiple.
    virtual void onFishLKHit(FishId fish, const Shot& shot) = 0;
    virtual void onPrizeFishCaught() = 0;
};

struct LockTarget {
    FishId id = kNoFish;
    FishKind kind = kNoFishKind;
};

/// Owns the table's fish: moves and draws them, answers hit tests, applies catches and keeps the locks on their fish.
/// Wherever it takes an id, a fish that is missing or not active yet is ignored.
class FishManager {
public:
    FishManager(Stage& stage, const CannonManager& cannons, LockFishManager& locks, CoinManager& coins,
                FishListener& listener);

    /// A new fish, still without a trace and inactive. Null when the table holds absurdly many.
    Fish* ActiveFish(FishKind kind, FishId id, const FishTraits& traits);
    /// Starts the fish off, unless it has gone meanwhile.
    void deliverTrace(uint64_t serial, FishTrace trace);

    void OnFrame();
    void OnRender(FPoint offset);
    void endFreeze() { m_frozen = false; }

    Fish* GetFish(FishId id) const;
    size_t GetFishKindCount(FishKind kind) const;
    size_t count() const { return m_fish.size(); }

    bool BulletHitTest(FPoint point, const Shot& shot);
    /// Reports at most two fish, and only for the nets that this client plays.
    void NetHitTest(FPoint point, const Shot& shot);

    void CatchFish(Chair seat, FishId id, int64_t score);
    /// The fish that a sweep fish takes along; nothing when the id is no sweep fish's.
    std::optional<std::vector<FishId>> CatchSweepFish(FishId id, const TableConfig& config) const;
    void CatchSweepFishResult(Chair seat, FishId id, int64_t score, std::span<const FishId> swept);
    void HitFishLK(FishId id, int32_t multiple);

    /// A big fish in sight, of the next kind after the previous target's. Without one the previous target stays.
    LockTarget LockFish(LockTarget previous = {}) const;
    std::optional<FPoint> LockFishReachPos(FishId id, size_t ticks) const;

    /// Marks the fish so far as those of the old scene.
    void SceneSwitchIterator() { m_oldSceneFish = m_fish.size(); }
    /// Clears them away, and starts the formation.
    void FreeSceneSwitchFish();

private:
    Pool<Fish>& poolOf(FishKind kind);
    std::unique_ptr<Fish> AllocFish(FishKind kind);
    void RecycleFish(std::unique_ptr<Fish> fish);
    /// Returns whether there was such a fish.
    bool catchOne(FishId id, int64_t score, std::optional<Chair> coinsTo);
    void followLocks();

    Stage& m_stage;
    const CannonManager& m_cannons;
    LockFishManager& m_locks;
    CoinManager& m_coins;
    FishListener& m_listener;
    /// In the order of their coming.
    std::vector<std::unique_ptr<Fish>> m_fish;
    Pool<Fish> m_plainPool;
    Pool<Fish> m_groupPool;
    Pool<Fish> m_lkPool;
    uint64_t m_lastSerial = 0;
    /// While the scene switches, this many at the front of the list belong to the old one.
    size_t m_oldSceneFish = 0;
    bool m_frozen = false;
};

} // namespace lkpy_game
