#pragma once

#include "core/Seat.h"

#include <array>
#include <cstddef>
#include <cstdint>

// The seats, fish and bullets of the fishing table, and what a room's server says about them.
namespace lkpy_game {

constexpr size_t kSeats = 8;
template <class T>
using PerSeat = std::array<T, kSeats>;

constexpr bool isSeat(Chair chair)
{
    return chair < kSeats;
}

/// 0 to 19 are ordinary fish.
using FishKind = int32_t;
constexpr FishKind kFirstLockableFish = 15;
constexpr FishKind kFirstPrizeFish = 17;
/// The server raises its multiple while it swims.
constexpr FishKind kFishLK = 20;
constexpr FishKind kFishFreeze = 21;
/// These two take along the fish around them, and all that are in sight.
constexpr FishKind kFishBoxSweep = 22;
constexpr FishKind kFishScreenSweep = 23;
/// Three or four small fish in a row.
constexpr FishKind kFirstGroupFish = 24;
/// A king takes along every fish of the kind that lies this much below its own.
constexpr FishKind kFirstKingFish = 30;
constexpr FishKind kFishKinds = 40;
constexpr FishKind kNoFishKind = kFishKinds;

constexpr bool isFishKind(FishKind kind)
{
    return kind >= 0 && kind < kFishKinds;
}
constexpr bool isGroupFish(FishKind kind)
{
    return kind >= kFirstGroupFish && kind < kFirstKingFish;
}
constexpr bool isKingFish(FishKind kind)
{
    return kind >= kFirstKingFish && kind < kFishKinds;
}
constexpr bool spinsPrizeWheel(FishKind kind)
{
    return (kind >= kFirstPrizeFish && kind <= kFishLK) || isGroupFish(kind);
}

inline constexpr std::array FishName{"小黄刺鱼", "小草鱼", "热带黄鱼", "大眼金鱼", "热带紫鱼",   "小丑鱼", "河豚鱼",
                                     "狮头鱼",   "灯笼鱼", "海龟",     "神仙鱼",   "蝴蝶鱼",     "铃铛鱼", "剑鱼",
                                     "魔鬼鱼",   "大白鲨", "大金鲨",   "双头企鹅", "巨型黄金鲨", "金龙",   "李逵",
                                     "水浒传",   "忠义堂", "爆炸飞镖", "宝箱",     "元宝鱼"};

using FishId = int32_t;
constexpr FishId kNoFish = 0;
/// In a shot's record: the client is to choose the fish to lock.
constexpr FishId kAnyFish = -1;

/// The four sizes (bands) of ordinary bullets, and then the same four as ion bullets.
using BulletKind = int32_t;
constexpr BulletKind kBands = 4;
constexpr BulletKind kBulletKinds = 2 * kBands;

constexpr bool isIon(BulletKind kind)
{
    return kind >= kBands;
}
constexpr BulletKind bandOf(BulletKind kind)
{
    return kind % kBands;
}
constexpr BulletKind withIon(BulletKind kind, bool ion)
{
    return bandOf(kind) + (ion ? kBands : 0);
}
/// The size that goes with the multiple, ion if the kind is.
constexpr BulletKind reband(BulletKind kind, int32_t multiple)
{
    return withIon((multiple >= 100) + (multiple >= 1000) + (multiple >= 5000), isIon(kind));
}

/// What every cannon has until the configuration comes.
constexpr int32_t kDefaultMultiple = 1000;
constexpr BulletKind kDefaultBulletKind = reband(0, kDefaultMultiple);

struct FishTraits {
    int32_t multiple = 0;
    /// The distance between two points of its trace.
    float speed = 0;
    float width = 0;
    float height = 0;
    float hitRadius = 0;
};

struct BulletTraits {
    float speed = 0;
    float netRadius = 0;
};

/// `gold` buys `fishScore`, `count` at a time.
struct ExchangeRate {
    int32_t gold = 1;
    int32_t fishScore = 1;
    int32_t count = 1;
};

struct TableConfig {
    ExchangeRate exchange;
    int32_t minMultiple = 1;
    int32_t maxMultiple = 9900;
    float sweepWidth = 0;
    float sweepHeight = 0;
    std::array<FishTraits, kFishKinds> fish{};
    std::array<BulletTraits, kBulletKinds> bullets{};
};

} // namespace lkpy_game
