#pragma once

#include "fishing/protocol/Records.h"

// What the client sends to the fishing server, and the one value that it stores for it.
namespace lkpy_game {

/// Buys one step of fish score, or sells all of it.
void SendExchangeFishScore(bool buy);
void SendUserFire(BulletKind kind, float angle, int32_t multiple, FishId lockFishId);
void SendCatchFish(FishId fish, const Shot& shot);
/// Lists no more than `kMostListedFish`.
void SendCatchSweepFish(Chair seat, FishId sweepFish, std::span<const FishId> swept);
void SendHitFishLK(FishId fish);
void SendProxyFire(const Shot& shot);
void SendTimeAndRecord(int32_t minMultiple);

/// Rooms with the same minimum multiple share a record. One that is missing or damaged reads as 0.
int64_t getScoreFromConfig(int32_t minMultiple);
void setScoreToConfig(int32_t minMultiple, int64_t value);

} // namespace lkpy_game
