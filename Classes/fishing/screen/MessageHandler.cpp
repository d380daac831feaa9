/*
 * Applies the server's game messages to the table's objects. GameMessageResult guards and times
 * each message, dispatch chooses the handler, and apply decodes the record for most of them. The
 * handlers change fish, cannons, locks and bullets directly, but what concerns the own seat's
 * bullet kind and exchanged total goes through the gunner, which keeps its own copy. Ordinary fish
 * get their paths later from the worker, while a change of scene uses formations that are built
 * beforehand.
 */
#include "fishing/screen/MessageHandler.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "fishing/protocol/Requests.h"

namespace lkpy_game {

using engine::format;
using engine::logInfo;
using engine::logWarning;

namespace {

constexpr uint32_t kSlowMessageMs = 100;

/// The formations by scene kind. They have a million points between them, so all tables share them.
struct Formations {
    // The order of these calls is the scene kind: kind 0 uses BuildSceneKind1Trace, kind 4 uses
    // BuildSceneKind5Trace. The second formation draws random numbers while it is built, so its
    // shape is settled once and then stays the same.
    Formations()
    {
        add(BuildSceneKind1Trace);
        add([] { return BuildSceneKind2Trace([](int count) { return engine::random().below(count); }); });
        add(BuildSceneKind3Trace);
        add(BuildSceneKind4Trace);
        add(BuildSceneKind5Trace);
    }

    void add(Formation (*build)())
    {
        const uint32_t start = GetTickCount();
        byKind.push_back(build());
        logInfo(format("BuildSceneTrace%zu using %u", byKind.size(), GetTickCount() - start));
    }

    std::vector<Formation> byKind;
};

void logMismatch(ServerSub sub)
{
    logWarning(format("LKPY游戏消息数据不匹配 (%d)", static_cast<int>(sub)));
}

} // namespace

// The step is taken by reference and read after the work has thrown, so a caller that counts up
// during the work gets the number of the failing step in the log; a copy would show the starting
// value. What the work changed before it threw stays changed.
void runGuarded(const char* name, const int& step, const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::exception& error) {
        logWarning(format("catch exception %s() %d %s", name, step, error.what()));
    } catch (...) {
        logWarning(format("catch exception %s() %d", name, step));
    }
}

MessageHandler::MessageHandler(TableObjects& table, Gunner& gunner)
    : m_table(table), m_gunner(gunner), m_formations(engine::service<Formations>().byKind)
{
}

// An exception in a handler costs that one message, and later ones are still handled. Messages
// that take 100 ms or more are logged with their time.
void MessageHandler::GameMessageResult(uint16_t sub, wire::Reader in)
{
    const uint32_t start = GetTickCount();
    runGuarded("GameMessageResult", sub, [&] { dispatch(ServerSub{sub}, in); });
    if (const uint32_t took = GetTickCount() - start; took >= kSlowMessageMs)
        logInfo(format("Process Msg(%d) using time %u ", sub, took));
}

// The record type is deduced from the handler, so decoder and handler cannot drift apart. A
// message that does not decode is dropped without a log entry.
template <class Record>
void MessageHandler::apply(wire::Reader in, void (MessageHandler::*handler)(const Record&))
{
    if (const auto record = Record::decode(in))
        (this->*handler)(*record);
}

void MessageHandler::dispatch(ServerSub sub, wire::Reader in)
{
    // The value comes straight from the network and may match no case; the switch then does
    // nothing.
    switch (sub) {
    case ServerSub::GameConfig:
        return OnSubGameConfig(in);
    case ServerSub::FishTrace:
        return OnSubFishTrace(in);
    case ServerSub::ExchangeFishScore:
        return apply(in, &MessageHandler::OnSubExchangeFishScore);
    case ServerSub::UserFire:
        return apply(in, &MessageHandler::OnSubUserFire);
    case ServerSub::CatchFish:
        return apply(in, &MessageHandler::OnSubCatchFish);
    case ServerSub::BulletIonTimeout:
        return apply(in, &MessageHandler::OnSubBulletIonTimeout);
    case ServerSub::LockTimeout:
        return OnSubLockTimeout();
    case ServerSub::CatchSweepFish:
        return apply(in, &MessageHandler::OnSubCatSweepFish);
    case ServerSub::CatchSweepFishResult:
        return apply(in, &MessageHandler::OnSubCatSweepFishResult);
    case ServerSub::HitFishLK:
        return apply(in, &MessageHandler::OnSubHitFishLK);
    case ServerSub::SwitchScene:
        return apply(in, &MessageHandler::OnSubSwitchScene);
    case ServerSub::ReqRecord:
        return OnSubReqRecord();
    case ServerSub::SetRecord:
        return apply(in, &MessageHandler::OnSubSetRecord);
    case ServerSub::GameStatus:
        return OnSubGameStatus(in);
    case ServerSub::StockOperateResult:
    case ServerSub::SceneEnd:
        return;
    }
}

void MessageHandler::onGameScene(wire::Reader in)
{
    const auto record = CMD_S_GameStatus::decode(in);
    if (!record)
        return;
    // Each seat is treated as if an exchange message had come for it, which also gives the gunner
    // the own seat's exchanged total.
    for (Chair seat = 0; seat < kSeats; ++seat)
        OnSubExchangeFishScore({seat, record->fishScore[seat], record->exchanged[seat]});
    m_gunner.allowFire(true);
    // The time before the scene arrived does not count as idling.
    m_gunner.restartIdleTime();
    SendTimeAndRecord(m_table.config.minMultiple);
}

void MessageHandler::OnSubGameConfig(wire::Reader in)
{
    const auto config = CMD_S_GameConfig::decode(in, m_table.stage.view.scale().x);
    if (!config)
        return logMismatch(ServerSub::GameConfig);
    // Stored first, because resetMultiple reads the smallest multiple from the table's config. The
    // bullet kind that follows from it is then shown on all seats.
    m_table.config = *config;
    m_gunner.resetMultiple();
    for (Chair seat = 0; seat < kSeats; ++seat) {
        m_table.cannons.Switch(seat, m_gunner.bulletKind());
        m_table.cannons.SetCannonMulriple(seat, config->minMultiple);
    }
}

void MessageHandler::OnSubGameStatus(wire::Reader in)
{
    // Only the length is checked here; the scores of this record are applied in onGameScene.
    if (in.size() != CMD_S_GameStatus::kSize)
        logMismatch(ServerSub::GameStatus);
}

void MessageHandler::OnSubFishTrace(wire::Reader in)
{
    // Fish that are announced while the scene changes are dropped.
    if (m_table.background.IsSwitchingScene())
        return;
    std::vector<FishTraceInfo> requests;
    for (const CMD_S_FishTrace& record : CMD_S_FishTrace::decode(in)) {
        const FishTraits& traits = m_table.config.fish[record.kind];
        // The fish is active at once, but its path is worked out by the worker. The request
        // carries the serial, by which LkpyLevelMap's frame tick later delivers the result.
        if (const Fish* fish = m_table.fish.ActiveFish(record.kind, record.id, traits))
            requests.push_back({fish->serial(), record, traits.speed});
        else
            logWarning("Active Fish Error (fish==null)");
    }
    m_table.worker.request(requests);
}

void MessageHandler::OnSubExchangeFishScore(const CMD_S_ExchangeFishScore& record)
{
    m_table.cannons.SetFishScore(record.seat, record.fishScore);
    // Replaces the gunner's total instead of adding to it, and so settles what Gunner::exchange
    // counted in advance.
    if (isOwn(record.seat))
        m_gunner.setExchanged(record.exchanged);
}

// Returns true only if the fish was chosen here and the shot's angle was turned to it. When the
// server names the fish, the lock is noted and the angle stays as sent.
bool MessageHandler::aimAtLockedFish(Shot& shot)
{
    LockFishManager& locks = m_table.locks;
    const bool choosesFish = shot.lockFishId == kAnyFish;
    if (choosesFish) {
        const FishId held = locks.GetLockFishID(shot.seat);
        // A fish that the seat already holds is preferred to a new choice.
        shot.lockFishId = held != kNoFish ? held : m_table.fish.LockFish().id;
    }
    // Set before the checks, so that a shot without a fish also clears the seat's old lock, and
    // LockPos below finds the new one.
    locks.SetLockFishID(shot.seat, shot.lockFishId);
    if (shot.lockFishId <= kNoFish)
        return false;

    const Fish* fish = m_table.fish.GetFish(shot.lockFishId);
    locks.SetLockFishKind(shot.seat, fish ? fish->kind() : kNoFishKind);
    if (!fish)
        locks.SetLockFishID(shot.seat, kNoFish);
    if (!fish || !choosesFish)
        return false;

    const FPoint target = locks.LockPos(shot.seat);
    if (!m_table.cannons.CanFire(shot.seat, target)) {
        // The fish is out of the gun's reach, so the bullet flies without a target, though the
        // seat keeps its lock.
        shot.lockFishId = kNoFish;
        return false;
    }
    shot.angle = MathAide::CalcAngle(target, m_table.cannons.GetCannonPos(shot.seat));
    return true;
}

void MessageHandler::OnSubUserFire(const CMD_S_UserFire& record)
{
    // Copies the record, because the shot and its cost may be changed below.
    auto [shot, cost] = record;
    CannonManager& cannons = m_table.cannons;
    if (std::isnan(shot.angle))
        logWarning("OnSubUserFire angle isnan");

    const int32_t largest = m_table.config.maxMultiple;
    const bool aimedHere = aimAtLockedFish(shot);
    // The own player may stand in for another seat's shot. It is then raised to the largest
    // multiple, provided that seat can pay: with a largest multiple of 1000 the cost becomes
    // -1000, and the bullet kind is adjusted to match.
    if (aimedHere && isSeat(shot.proxy) && isOwn(shot.proxy) && cannons.GetFishScore(shot.seat) >= largest) {
        shot.multiple = largest;
        shot.kind = reband(shot.kind, largest);
        cost = -int64_t{largest};
        SendProxyFire(shot);
    }

    // For the own seat Gunner::fire has already charged the score, fired the cannon and played the
    // sound; doing it here would count the shot twice.
    if (!isOwn(shot.seat)) {
        cannons.SetCannonMulriple(shot.seat, shot.multiple);
        cannons.SetFishScore(shot.seat, cost);
        cannons.Fire(shot.seat, shot.kind);
        lkpy_PlaySound("sounds/fire.wav");
    }
    // An angle that is no finite number leaves the gun pointing where it was.
    if (std::isfinite(shot.angle))
        cannons.SetCurrentAngle(shot.seat, shot.angle);
    m_table.bullets.Fire(cannons.GetCannonPos(shot.seat), shot, m_table.config.bullets[shot.kind]);
}

void MessageHandler::OnSubCatchFish(const CMD_S_CatchFish& record)
{
    m_table.fish.CatchFish(record.seat, record.id, record.fishScore);
    m_table.cannons.SetFishScore(record.seat, record.fishScore);
    if (spinsPrizeWheel(record.kind))
        m_table.bingo.SetBingoInfo(record.seat, record.fishScore);
    // This message can only switch the ion state on; OnSubBulletIonTimeout switches it off.
    if (record.turnsIon)
        setIon(record.seat, true);
}

void MessageHandler::OnSubBulletIonTimeout(const CMD_S_BulletIonTimeout& record)
{
    setIon(record.seat, false);
}

void MessageHandler::setIon(Chair seat, bool ion)
{
    // The gunner keeps the kind for its next shots, so switching just the cannon would leave the
    // own player firing the old kind.
    if (isOwn(seat))
        m_gunner.setIon(ion);
    else
        m_table.cannons.Switch(seat, withIon(m_table.cannons.GetCurrentBulletKind(seat), ion));
}

void MessageHandler::OnSubLockTimeout()
{
    m_table.fish.endFreeze();
}

void MessageHandler::OnSubCatSweepFish(const CMD_S_CatchSweepFish& record)
{
    // Only the client of the player who made the catch works out what is swept along and reports
    // it. The other seats see the outcome through OnSubCatSweepFishResult.
    if (!isOwn(record.seat))
        return;
    if (const auto swept = m_table.fish.CatchSweepFish(record.id, m_table.config))
        SendCatchSweepFish(record.seat, record.id, *swept);
}

void MessageHandler::OnSubCatSweepFishResult(const CMD_S_CatchSweepFishResult& record)
{
    m_table.fish.CatchSweepFishResult(record.seat, record.id, record.fishScore, record.swept);
    m_table.cannons.SetFishScore(record.seat, record.fishScore);
    m_table.bingo.SetBingoInfo(record.seat, record.fishScore);
}

void MessageHandler::OnSubHitFishLK(const CMD_S_HitFishLK& record)
{
    m_table.fish.HitFishLK(record.id, record.multiple);
}

void MessageHandler::OnSubSwitchScene(const CMD_S_SwitchScene& record)
{
    // These steps come before the checks, so the sea changes even if the formation cannot be used.
    // Firing is allowed again in LkpyLevelMap::finishSceneSwitch.
    m_gunner.allowFire(false);
    m_table.background.SetSwitchSceneStyle();
    m_table.fish.SceneSwitchIterator();
    logInfo(format("switch_scene %d  fish_count=%d", record.sceneKind, record.count));
    // Five formations are built, so kinds 0 to 4 pass and 5 brings no fish.
    if (record.sceneKind < 0 || record.sceneKind >= std::ssize(m_formations))
        return;
    const Formation& formation = m_formations[record.sceneKind];
    // Kinds and ids are matched to the formation by position, so the counts have to be equal.
    if (record.count != std::ssize(formation))
        return;

    for (size_t i = 0; i < formation.size(); ++i) {
        const FishKind kind = record.kinds[i];
        // Leaves out this one place; the others keep their index and so their path.
        if (!isFishKind(kind))
            continue;
        if (Fish* fish = m_table.fish.ActiveFish(kind, record.ids[i], m_table.config.fish[kind])) {
            // The path is ready, so these fish do not go through the worker.
            fish->setTrace(formation[i].trace);
            fish->SetFishStop(formation[i].stop);
        }
    }
    logInfo(format("switch_scene %d finish", record.sceneKind));
}

void MessageHandler::OnSubReqRecord()
{
    SendTimeAndRecord(m_table.config.minMultiple);
}

void MessageHandler::OnSubSetRecord(const CMD_S_SetRecord& record)
{
    // Passes the same smallest multiple as both SendTimeAndRecord calls, so the three should
    // change together.
    setScoreToConfig(m_table.config.minMultiple, record.value);
}

} // namespace lkpy_game
