/*
 * Decodes the server's messages by reading fields at fixed byte offsets. Apart from the fish
 * traces, a decoder reads its fields, checks seats and kinds on the way, and passes the result
 * through the reader's accept, which yields an optional. Fish traces come as a list of equal
 * entries, from which single ones can be dropped. The layouts are packed, so a field may start at
 * an odd offset and the sizes have to match to the byte.
 */
#include "fishing/protocol/Records.h"

namespace lkpy_game {

std::optional<TableConfig> CMD_S_GameConfig::decode(wire::Reader in, float scale)
{
    constexpr float kFishHaste = 1.2F;
    in.requireSize(892);
    const auto number = [&](size_t offset) { return static_cast<float>(in.i32(offset)); };
    // The traits lie in columns, one array of 32-bit numbers per trait, and `at` is the kind's
    // byte offset within each. Kind 3 has offset 12 and reads from 40, 200, 360, 520 and 680.
    const auto fish = [&](size_t at) {
        return FishTraits{in.i32(28 + at), number(188 + at) * scale * kFishHaste, number(348 + at) * scale,
                          number(508 + at) * scale, number(668 + at) * scale};
    };
    // Two columns of 32 bytes, which end exactly at the required 892.
    const auto bullet = [&](size_t at) { return BulletTraits{number(828 + at) * scale, number(860 + at) * scale}; };
    return in.accept(TableConfig{{in.i32(0), in.i32(4), in.i32(8)},
                                 in.i32(12),
                                 in.i32(16),
                                 number(20),
                                 number(24),
                                 in.array<kFishKinds>(0, sizeof(int32_t), fish),
                                 in.array<kBulletKinds>(0, sizeof(int32_t), bullet)});
}

std::vector<CMD_S_FishTrace> CMD_S_FishTrace::decode(wire::Reader in)
{
    constexpr size_t kSize = 56;
    // An entry is ten floats and four integers, 56 bytes, so 112 bytes hold two fish. A length
    // that does not divide evenly gives no fish at all.
    if (in.size() % kSize != 0)
        return {};
    // The five x values come first and the five y values after them: control 2 has its x at 8 and
    // its y at 28.
    const auto control = [&](size_t at) { return FPoint{in.get<float>(at), in.get<float>(at + 20)}; };
    auto fish = in.list(0, in.size() / kSize, kSize, [&](size_t at) {
        return CMD_S_FishTrace{in.array<kMostControls>(at, sizeof(float), control), in.i32(at + 40), in.i32(at + 44),
                               in.i32(at + 48), in.i32(at + 52) != 0};
    });
    // One unknown kind costs only that fish, not the whole message.
    std::erase_if(fish, [](const CMD_S_FishTrace& one) { return !isFishKind(one.kind); });
    return fish;
}

std::optional<CMD_S_ExchangeFishScore> CMD_S_ExchangeFishScore::decode(wire::Reader in)
{
    in.requireSize(18);
    return in.accept(CMD_S_ExchangeFishScore{in.chair(0, kSeats), in.i64(2), in.i64(10)});
}

std::optional<CMD_S_UserFire> CMD_S_UserFire::decode(wire::Reader in)
{
    in.requireSize(32);
    // The kind and the seat are checked against their ranges, but the proxy at 10 is read as it
    // stands, since having no proxy is a normal case.
    const Shot shot{in.ranged<BulletKind>(0, 0, kBulletKinds - 1),
                    in.i32(4),
                    in.chair(8, kSeats),
                    in.u16(10),
                    in.get<float>(12),
                    in.i32(16),
                    in.i32(20)};
    return in.accept(CMD_S_UserFire{shot, in.i64(24)});
}

std::optional<CMD_S_CatchFish> CMD_S_CatchFish::decode(wire::Reader in)
{
    // The one-byte flag at 10 puts the score at 11, which makes 2 + 4 + 4 + 1 + 8 = 19 bytes.
    in.requireSize(19);
    return in.accept(CMD_S_CatchFish{in.chair(0, kSeats), in.i32(2), in.i32(6), in.flag(10), in.i64(11)});
}

std::optional<CMD_S_BulletIonTimeout> CMD_S_BulletIonTimeout::decode(wire::Reader in)
{
    in.requireSize(2);
    return in.accept(CMD_S_BulletIonTimeout{in.chair(0, kSeats)});
}

std::optional<CMD_S_CatchSweepFish> CMD_S_CatchSweepFish::decode(wire::Reader in)
{
    in.requireSize(6);
    return in.accept(CMD_S_CatchSweepFish{in.chair(0, kSeats), in.i32(2)});
}

std::optional<CMD_S_CatchSweepFishResult> CMD_S_CatchSweepFishResult::decode(wire::Reader in)
{
    in.requireSize(1218);
    // The message has room for 300 ids whatever the count: 18 + 300 * 4 = 1218. The bound is one
    // higher because a full list is still valid.
    const size_t count = in.index<int32_t>(14, kMostListedFish + 1);
    return in.accept(CMD_S_CatchSweepFishResult{in.chair(0, kSeats), in.i32(2), in.i64(6), in.list<FishId>(18, count)});
}

std::optional<CMD_S_HitFishLK> CMD_S_HitFishLK::decode(wire::Reader in)
{
    in.requireSize(10);
    return in.accept(CMD_S_HitFishLK{in.chair(0, kSeats), in.i32(2), in.i32(6)});
}

std::optional<CMD_S_SwitchScene> CMD_S_SwitchScene::decode(wire::Reader in)
{
    // Both lists are read in full, 8 + 1200 + 1200 bytes, and the count is passed on unchecked, so
    // users have to limit it themselves.
    in.requireSize(2408);
    return in.accept(CMD_S_SwitchScene{in.i32(0), in.i32(4), in.array<FishKind, kMostListedFish>(8),
                                       in.array<FishId, kMostListedFish>(1208)});
}

std::optional<CMD_S_SetRecord> CMD_S_SetRecord::decode(wire::Reader in)
{
    return in.accept(CMD_S_SetRecord{in.i64(0)});
}

std::optional<CMD_S_GameStatus> CMD_S_GameStatus::decode(wire::Reader in)
{
    constexpr uint32_t kCheckValue = 30;
    in.requireSize(kSize);
    // The first word has to hold this value before the two score tables of 64 bytes each count as
    // a scene record.
    in.require(in.u32(0) == kCheckValue);
    return in.accept(CMD_S_GameStatus{in.array<int64_t, kSeats>(4), in.array<int64_t, kSeats>(68)});
}

} // namespace lkpy_game
