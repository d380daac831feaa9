/*
 * Keeps the list of fish and answers what bullets, locks and catch results ask of it. A fish
 * enters through ActiveFish and starts to swim when deliverTrace brings its path. OnFrame moves
 * the fish, recycles the finished ones and then lets the locks follow. Hits and catches are passed
 * on to the listener, and coins to the coin manager. During a scene switch the old fish are the
 * first ones in the list, so nothing may be removed until FreeSceneSwitchFish clears them.
 */
#include "fishing/objects/FishManager.h"

#include <algorithm>

namespace lkpy_game {
namespace {

constexpr size_t kMostFish = 2000;
constexpr int kFishPerNet = 2;

bool canBeFollowed(const Fish& fish)
{
    return fish.isInSight() && !fish.isCaught();
}

FishKind nextLockableKind(FishKind kind)
{
    // After the last kind the remainder is 0, which is raised to the first lockable kind.
    return std::max((kind + 1) % kFishKinds, kFirstLockableFish);
}

} // namespace

FishManager::FishManager(Stage& stage, const CannonManager& cannons, LockFishManager& locks, CoinManager& coins,
                         FishListener& listener)
    : m_stage(stage), m_cannons(cannons), m_locks(locks), m_coins(coins), m_listener(listener)
{
}

// Each pool holds objects of a single class, so the choice here must agree with AllocFish;
// otherwise a kind could be given an object of the wrong class.
Pool<Fish>& FishManager::poolOf(FishKind kind)
{
    if (kind == kFishLK)
        return m_lkPool;
    return isGroupFish(kind) ? m_groupPool : m_plainPool;
}

std::unique_ptr<Fish> FishManager::AllocFish(FishKind kind)
{
    Pool<Fish>& pool = poolOf(kind);
    if (kind == kFishLK)
        return pool.take<FishLK>(m_stage);
    return isGroupFish(kind) ? pool.take<FishSanSi>(m_stage) : pool.take(m_stage);
}

void FishManager::RecycleFish(std::unique_ptr<Fish> fish)
{
    fish->Uninit();
    Pool<Fish>& pool = poolOf(fish->kind());
    pool.put(std::move(fish));
}

Fish* FishManager::ActiveFish(FishKind kind, FishId id, const FishTraits& traits)
{
    // Callers have to expect null once the list is full.
    if (m_fish.size() >= kMostFish)
        return nullptr;
    Fish& fish = *m_fish.emplace_back(AllocFish(kind));
    // A fresh serial for each life lets deliverTrace tell a reused object from the fish that a
    // trace was meant for.
    fish.Init(++m_lastSerial, kind, id, traits);
    return &fish;
}

void FishManager::deliverTrace(uint64_t serial, FishTrace trace)
{
    const auto fish = std::ranges::find(m_fish, serial, &Fish::serial);
    // The fish may have been recycled before its trace arrived; the trace is then dropped.
    if (fish == m_fish.end())
        return;
    (*fish)->setTrace(std::move(trace));
    (*fish)->activate();
}

void FishManager::OnFrame()
{
    const bool switching = m_oldSceneFish > 0;
    // OnFrame stands first so that fish keep moving during a scene switch, though none is
    // released.
    const auto stepsOff = [&](Fish& fish) { return fish.OnFrame(m_frozen) && !switching; };
    releaseIf(m_fish, stepsOff, std::bind_front(&FishManager::RecycleFish, this));
    followLocks();
}

void FishManager::followLocks()
{
    for (Chair seat = 0; seat < kSeats; ++seat) {
        const FishId id = m_locks.GetLockFishID(seat);
        if (id == kNoFish)
            continue;
        // Looked up after the fish have moved, so a lock points at this tick's position.
        if (const Fish* fish = GetFish(id); fish && canBeFollowed(*fish)) {
            // canBeFollowed requires the fish to be in sight, which implies a current position.
            m_locks.UpdateLockTrace(seat, *fish->GetCurPos());
            continue;
        }
        m_locks.ClearLockTrace(seat);
        // A new target is picked just for the player's own seat; the other seats merely lose their
        // trace.
        if (seat == m_stage.ownChair) {
            const LockTarget next = LockFish();
            m_locks.SetLockFishID(seat, next.id);
            m_locks.SetLockFishKind(seat, next.kind);
        }
    }
}

void FishManager::OnRender(FPoint offset)
{
    for (const auto& fish : m_fish)
        fish->OnRender(offset);
}

Fish* FishManager::GetFish(FishId id) const
{
    // A fish still waiting for its trace is not found, so it can be neither caught nor followed.
    const auto fish =
        std::ranges::find_if(m_fish, [id](const auto& one) { return one->id() == id && one->isActive(); });
    return fish == m_fish.end() ? nullptr : fish->get();
}

size_t FishManager::GetFishKindCount(FishKind kind) const
{
    return std::ranges::count(m_fish, kind, &Fish::kind);
}

bool FishManager::BulletHitTest(FPoint point, const Shot& shot)
{
    for (const auto& fish : m_fish) {
        if (!fish->HitTest(point, shot.lockFishId))
            continue;
        // Shots of other players open their nets too, but are not reported.
        if (fish->kind() == kFishLK && shot.isPlayedBy(m_stage.ownChair))
            m_listener.onFishLKHit(fish->id(), shot);
        return true;
    }
    return false;
}

void FishManager::NetHitTest(FPoint point, const Shot& shot)
{
    if (!shot.isPlayedBy(m_stage.ownChair))
        return;
    int netted = 0;
    for (const auto& fish : m_fish) {
        if (!fish->HitTest(point, shot.lockFishId))
            continue;
        m_listener.onFishNetted(fish->id(), shot);
        // The first two fish hit, in list order, are reported; the rest go free.
        if (++netted == kFishPerNet)
            return;
    }
}

bool FishManager::catchOne(FishId id, int64_t score, std::optional<Chair> coinsTo)
{
    Fish* fish = GetFish(id);
    // A fish past the end of its trace has no place for a score or coins and does not count as
    // caught.
    const auto point = fish ? fish->GetCurPos() : std::nullopt;
    if (!point)
        return false;
    fish->CatchFish(score);
    if (fish->kind() >= kFirstPrizeFish)
        m_listener.onPrizeFishCaught();
    if (coinsTo)
        m_coins.BuildCoin(*point, m_cannons.GetCannonPos(*coinsTo), score);
    return true;
}

void FishManager::CatchFish(Chair seat, FishId id, int64_t score)
{
    // A caught fish stays in the list while it dies, so the second lookup finds it again.
    if (catchOne(id, score, seat) && GetFish(id)->kind() == kFishFreeze)
        m_frozen = true;
}

void FishManager::CatchSweepFishResult(Chair seat, FishId id, int64_t score, std::span<const FishId> swept)
{
    catchOne(id, score, seat);
    for (const FishId other : swept)
        catchOne(other, 0, std::nullopt);
}

std::optional<std::vector<FishId>> FishManager::CatchSweepFish(FishId id, const TableConfig& config) const
{
    const Fish* sweeper = GetFish(id);
    // No value means that there is no such fish or that its kind does not sweep; an empty list
    // means that nothing was taken along.
    if (!sweeper)
        return std::nullopt;
    std::vector<FishId> swept;
    const auto centre = sweeper->GetCurPos();
    if (!centre)
        return swept;
    const FishKind kind = sweeper->kind();
    if (kind != kFishBoxSweep && kind != kFishScreenSweep && !isKingFish(kind))
        return std::nullopt;

    const auto box = BoundingBox::CreateBoundingBox(config.sweepWidth, config.sweepHeight, *centre);
    const auto takesAlong = [&](const Fish& fish) {
        if (kind == kFishBoxSweep)
            return box.ComputeCollision(*fish.GetCurPos());
        // A screen sweep takes whatever is in sight, and a king takes its ordinary kind:
        // kFirstKingFish + 3 takes kind 3.
        return kind == kFishScreenSweep || fish.kind() == kind - kFirstKingFish;
    };
    for (const auto& fish : m_fish) {
        // Being in sight is tested before takesAlong, which reads the position without checking
        // it.
        if (fish.get() != sweeper && fish->isInSight() && takesAlong(*fish))
            swept.push_back(fish->id());
    }
    return swept;
}

void FishManager::HitFishLK(FishId id, int32_t multiple)
{
    if (Fish* fish = GetFish(id); fish && fish->kind() == kFishLK)
        fish->setMultiple(multiple);
}

LockTarget FishManager::LockFish(LockTarget previous) const
{
    const auto firstOf = [&](FishKind kind) -> const Fish* {
        for (const auto& fish : m_fish) {
            const bool fits = kind == kNoFishKind ? fish->kind() >= kFirstLockableFish : fish->kind() == kind;
            if (fits && fish->id() != previous.id && canBeFollowed(*fish))
                return fish.get();
        }
        return nullptr;
    };

    FishKind kind = previous.kind;
    // Enough tries for one full round that ends on the previous kind. If 10 to 19 were lockable, a
    // lock on 18 would try 19, then 10, and so on up to 18, where a different fish may still be
    // found.
    for (FishKind tried = kFirstLockableFish; tried < kFishKinds; ++tried) {
        if (kind != kNoFishKind)
            kind = nextLockableKind(kind);
        if (const Fish* fish = firstOf(kind))
            return {fish->id(), fish->kind()};
    }
    // With nothing else to lock, an existing lock stays.
    return previous.id > kNoFish ? previous : LockTarget();
}

std::optional<FPoint> FishManager::LockFishReachPos(FishId id, size_t ticks) const
{
    const Fish* fish = GetFish(id);
    return fish ? fish->positionAfter(ticks) : std::nullopt;
}

void FishManager::FreeSceneSwitchFish()
{
    size_t position = 0;
    // Counts on the fish being visited once each in list order, so that the first m_oldSceneFish
    // are the old ones.
    const auto isOld = [&](const Fish&) { return position++ < m_oldSceneFish; };
    releaseIf(m_fish, isOld, std::bind_front(&FishManager::RecycleFish, this));
    // Back at 0, it lets OnFrame release finished fish again.
    m_oldSceneFish = 0;
    // The new scene's fish start together, now that the old ones are gone.
    for (const auto& fish : m_fish)
        fish->activate();
}

} // namespace lkpy_game
