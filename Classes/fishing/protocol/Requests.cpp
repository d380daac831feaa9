/*
 * Packs the player's actions into binary requests of fixed size and sends them to the game room
 * through one helper. It also keeps a number per minimum multiple in a small JSON file, which
 * SendTimeAndRecord reads back and sends along with the tick count.
 */
#include "fishing/protocol/Requests.h"

#include "DataMgrSrc/NetworkMgr.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "fishing/threads/Sync.h"

namespace lkpy_game {
namespace {

enum class ClientSub : uint16_t {
    ExchangeFishScore = 1,
    UserFire = 2,
    CatchFish = 3,
    CatchSweepFish = 4,
    HitFishLK = 5,
    ProxyFire = 10,
    TimeAndRecord = 11,
};

void SendSocketData(ClientSub sub, const wire::Writer& request)
{
    NetworkMgr::getInstance().sendData(Room_Game, sub, request);
}

std::string recordPath(int32_t minMultiple)
{
    // The minimum multiple is part of the name: 100 gives fishconfig100.
    return engine::files().writablePath() + engine::format("fishconfig%d", minMultiple);
}

} // namespace

void SendExchangeFishScore(bool buy)
{
    SendSocketData(ClientSub::ExchangeFishScore, wire::Writer(1).flag(0, buy));
}

void SendUserFire(BulletKind kind, float angle, int32_t multiple, FishId lockFishId)
{
    wire::Writer request(20);
    request.i32(0, kind).f32(4, angle).i32(8, multiple).i32(12, lockFishId).u32(16, GetTickCount());
    SendSocketData(ClientSub::UserFire, request);
}

void SendCatchFish(FishId fish, const Shot& shot)
{
    wire::Writer request(26);
    // Offsets are fixed by the layout, so the bytes from 10 to 17, which are not filled here,
    // still have to be there.
    request.u16(0, shot.seat).i32(2, fish).i32(6, shot.kind).i32(18, shot.bulletId).i32(22, shot.multiple);
    SendSocketData(ClientSub::CatchFish, request);
}

void SendCatchSweepFish(Chair seat, FishId sweepFish, std::span<const FishId> swept)
{
    // The request has room for exactly 300 ids, 15 + 300 * 4 = 1215 bytes, so a longer list is
    // cut. The count written below is that of the cut list and matches the ids that follow.
    const auto listed = swept.first(std::min(swept.size(), kMostListedFish));
    wire::Writer request(1215);
    request.u16(0, seat).i32(2, sweepFish).i32(10, static_cast<int32_t>(listed.size())).array(15, listed);
    SendSocketData(ClientSub::CatchSweepFish, request);
}

void SendHitFishLK(FishId fish)
{
    SendSocketData(ClientSub::HitFishLK, wire::Writer(4).i32(0, fish));
}

void SendProxyFire(const Shot& shot)
{
    SendSocketData(ClientSub::ProxyFire,
                   wire::Writer(14).u16(0, shot.seat).i32(2, shot.bulletId).i32(6, shot.multiple).i32(10, shot.kind));
}

void SendTimeAndRecord(int32_t minMultiple)
{
    SendSocketData(ClientSub::TimeAndRecord,
                   wire::Writer(12).i64(0, getScoreFromConfig(minMultiple)).u32(8, GetTickCount()));
}

int64_t getScoreFromConfig(int32_t minMultiple)
{
    const std::string text = engine::files().read(recordPath(minMultiple)).value_or("");
    // A missing or empty file is the normal first start and gives 0 without a warning.
    if (text.empty())
        return 0;
    std::string error;
    const engine::Json value = engine::Json::parse(text, &error)["val"];
    if (!error.empty())
        engine::logWarning("GetParseError");
    // After a failed parse, or when the value is missing or no integer, the result falls back to
    // 0.
    return value.isInteger() ? value.asInt64() : 0;
}

void setScoreToConfig(int32_t minMultiple, int64_t value)
{
    // Writes the form that getScoreFromConfig reads, such as {"val":1500}. The text is logged only
    // if the write succeeded.
    const std::string text = R"({"val":)" + std::to_string(value) + "}";
    if (engine::writeFileAtomically(recordPath(minMultiple), text))
        engine::logInfo(text);
}

} // namespace lkpy_game
