/*
 * Drives a fishing table from two timers, one that moves its objects and one that draws them.
 * Touches and bar commands end in calls to the gunner, game messages go to m_messages, and the
 * session handles leaving and then calls replaceScene. The frame tick also fires for a held
 * finger, hands finished fish paths over from the worker and ends a change of scene. The draw tick
 * also watches how long ago the last shot was. m_userIds remembers who sits where, so that a
 * player who leaves can be found again.
 */
#include "fishing/screen/LkpyLevelMap.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/AudioMgr.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "fishing/Lobby.h"
#include "fishing/protocol/Requests.h"

namespace lkpy_game {

using namespace engine;

namespace {

constexpr uint32_t kIdleWarningMs = 50'000;
constexpr uint32_t kIdleLimitMs = 60'000;
constexpr int kTunes = 4;
constexpr int kOpeningTunes = 3;
constexpr float kNodeReportSeconds = 5;

table::TableTraits traitsOf(const Title& title)
{
    return {.level = title.level,
            .chairQuery = table::ChairQuery::WholeTable,
            .usesRoomBank = true,
            .musicAfter = "sound_res/LOAD_BACK.mp3",
            .hornStripY = 535};
}

/// Runs the steps in order. One that throws is logged by its number and ends the tick.
template <class... Steps>
void runSteps(const char* name, Steps... steps)
{
    int number = 0;
    // The comma fold runs the steps from left to right and counts up before each one. runGuarded
    // sees the counter by reference, so if the third step throws, the log says 3 and the later
    // steps wait for the next tick, which starts at 1 again.
    runGuarded(name, number, [&] { ((++number, steps()), ...); });
}

} // namespace

std::shared_ptr<Scene> LkpyLevelMap::createScene()
{
    auto scene = make<Scene>();
    scene->add<LkpyLevelMap>();
    return scene;
}

// The members are built in the order of the header, and these depend on it: the bar takes its
// picture from m_table, the gunner refers to table and bar, and the message handler refers to
// table and gunner.
LkpyLevelMap::LkpyLevelMap()
    : m_table(*this, Title::of(HallDataMgr::getInstance().gameKind), HallDataMgr::getInstance().chair, *this),
      m_bar(make<ButtonBar>(m_table.stage.resources.texture("images/gui/selfinfo.png"),
                            std::bind_front(&LkpyLevelMap::onCommand, this))),
      m_gunner(m_table, *m_bar), m_messages(m_table, m_gunner), m_musicIndex(engine::random().below(kOpeningTunes))
{
}

LkpyLevelMap::~LkpyLevelMap()
{
    logInfo("LkpyLevelMap destroy");
}

void LkpyLevelMap::init()
{
    // The loudspeaker's strips go into the session's parent, which must lie above the fish.
    auto& overlay = addAt({.z = kZBar});
    m_session = &overlay.add<table::TableSession>(*this, traitsOf(m_table.stage.title));
    overlay.addChild(m_bar);
    m_table.cannons.ShowHereInfo(m_table.stage.ownChair);
    listenToTouches();
    PlayBackMusic();

    schedule("draw", kTickSeconds, [this] { OnProcessDrawGameScene(); });
    schedule("frame", kTickSeconds, [this] { OnProcessFrameGameScene(); });
    schedule("report", kNodeReportSeconds, [this] { logInfo(format("child obj = %zu", children().size())); });
}

void LkpyLevelMap::onExit()
{
    logInfo("LkpyLevelMap::onExit()");
    // The ticks end before the worker does, so no further frame asks a stopped worker for results.
    unscheduleAll();
    m_table.worker.stop();
}

void LkpyLevelMap::listenToTouches()
{
    // The point is kept as well as shot at, because the frame tick calls shootAtTouch again. A
    // finger held still therefore goes on firing, at the pace that the gunner allows.
    const auto follow = [this](const Touch& touch) {
        m_touch = touch.location;
        shootAtTouch();
        return true;
    };
    // Without this the frame tick would go on shooting at the place where the finger was lifted.
    const auto lift = [this](const Touch&) { m_touch.reset(); };
    setTouchListener({.began = follow, .moved = follow, .ended = lift, .cancelled = lift, .swallows = false});
}

void LkpyLevelMap::shootAtTouch()
{
    if (m_touch)
        m_gunner.SetMePaoGuanAngle(m_table.stage.view.lkpy_LativePosToSrcPos(convertFromWorld(*m_touch)));
}

void LkpyLevelMap::onCommand(ButtonBar::Command command)
{
    using enum ButtonBar::Command;
    switch (command) {
    case ReturnHall:
        return OnProcessBtnReturnHall();
    case HuanPao:
        return m_gunner.onproesshuanpao(false);
    case ShangFen:
        return m_gunner.OnProcessBtnShangFen();
    case XiaFen:
        return m_gunner.OnProcessBtnXiaFen();
    case Lock:
        return m_gunner.OnProcessBtnLock();
    case Unlock:
        return m_gunner.OnProcessBtnUnlock();
    case AutoShoot:
        return m_gunner.OnProcessBtnAutoShoot();
    }
}

void LkpyLevelMap::OnProcessBtnReturnHall()
{
    // Once the session is leaving there is nothing left to ask.
    if (m_session->isLeaving())
        return;
    AudioMgr::getInstance().playEffect("sound_res/back.wav");
    // The question box is not owned by the table and may be answered late, so the callback goes
    // through m_lifetime, which ends with the table.
    HallDataMgr::getInstance()
        .AddpopLayer("系统提示", "您正在游戏中，确实要退出吗？", ModeType::Question)
        ->setEnsureCallback(m_lifetime.guard([this] {
            ReturnToHall();
            logInfo("exit ensurecallback");
        }));
}

void LkpyLevelMap::replaceScene()
{
    logInfo("LkpyLevelMap::eventLeaveGame");
    eventLeaveGame();
}

void eventLeaveGame()
{
    auto& hall = HallDataMgr::getInstance();
    // The gold is stored before the lobby is created, so that the lobby finds the new amount.
    // Without an own record the old amount stays.
    if (const UserPtr own = hall.getUserData(hall.userId))
        hall.gold = own->gold;
    table::goToLobby(DeskLayer::createScene());
}

// The numbers in the log follow the order of the steps: 2 is the sea, 5 the fish, 10 the bullets.
// Automatic fire and a held finger can both ask for a shot in one tick, but a shot restarts the
// interval, so the second request merely aims. Fish move before locks and bullets, which thus meet
// this tick's positions.
void LkpyLevelMap::OnProcessFrameGameScene()
{
    TableObjects& table = m_table;
    const auto moveSea = [&] {
        if (table.background.OnFrame(kTickSeconds))
            finishSceneSwitch();
    };
    // Paths are delivered before the fish move, so a path that has just arrived counts in the same
    // tick. The serial says which fish a path was worked out for.
    const auto moveFish = [&] {
        for (TraceWorker::Result& result : table.worker.takeResults())
            table.fish.deliverTrace(result.serial, std::move(result.trace));
        table.fish.OnFrame();
    };
    // clang-format off
    runSteps("OnProcessFrameGameScene",
             [&] { m_gunner.TestAutoShoot(); },
             moveSea,
             [&] { shootAtTouch(); },
             [&] { table.shake.UpdateShakeScreen(kTickSeconds); },
             moveFish,
             [&] { table.cannons.OnFrame(); },
             [&] { table.locks.OnFrame(); },
             [&] { table.coins.OnFrame(); },
             [&] { table.bingo.OnFrame(kTickSeconds); },
             [&] { table.bullets.OnFrame(); },
             [&] { table.message.OnFrame(); });
    // clang-format on
}

void LkpyLevelMap::OnProcessDrawGameScene()
{
    TableObjects& table = m_table;
    // Read once for the whole tick, so that everything that shakes shifts by the same amount. The
    // cannons are drawn without it.
    const FPoint offset = table.shake.offset();
    // clang-format off
    runSteps("OnProcessDrawGameScene",
             [&] { table.background.OnRender(offset); },
             [&] { table.cannons.OnRender(); },
             [&] { table.locks.OnRender(offset); },
             [&] { table.coins.OnRender(offset); },
             [&] { table.fish.OnRender(offset); },
             [&] { table.bullets.OnRender(offset); },
             [&] { checkIdleTime(); });
    // clang-format on
}

// The counterpart of MessageHandler::OnSubSwitchScene, which forbids firing when the change
// begins. Firing stays off until the background reports its end here.
void LkpyLevelMap::finishSceneSwitch()
{
    logInfo("OnProcessFrameGameScene Switch");
    m_table.fish.FreeSceneSwitchFish();
    m_gunner.allowFire(true);
    PlayBackMusic();
}

void LkpyLevelMap::checkIdleTime()
{
    const uint32_t lastShot = m_gunner.lastShotTime();
    // Unsigned, so the difference survives a wrap of the tick count.
    const uint32_t idle = GetTickCount() - lastShot;
    if (idle > kIdleLimitMs)
        ReturnToHall();
    else if (idle > kIdleWarningMs && std::exchange(m_warnedAfter, lastShot) != lastShot)
        m_table.message.AddMessage("超过一分钟不发射子弹将自动退出房间！");
}

void LkpyLevelMap::PlayBackMusic()
{
    // The index runs from 0 to 3 and the file names from 1 to 4. A table that opens with index 2
    // plays bgm3, then bgm4, then bgm1, one step for each change of scene.
    AudioMgr::getInstance().playBackgroudAudio(true, gettexturefullpath2(format("sounds/bgm%d.mp3", m_musicIndex + 1)));
    m_musicIndex = (m_musicIndex + 1) % kTunes;
}

void LkpyLevelMap::onFishNetted(FishId fish, const Shot& shot)
{
    // Takes back one of the shots counted in Gunner::fire, which stops at 20 unanswered ones.
    m_gunner.countAnswer();
    SendCatchFish(fish, shot);
}

void LkpyLevelMap::onFishLKHit(FishId fish, const Shot& shot)
{
    // Hits with a smaller multiple are not reported.
    if (shot.multiple == m_table.config.maxMultiple)
        SendHitFishLK(fish);
}

bool LkpyLevelMap::seatUser(const UserData& user)
{
    // The chair is checked before it serves as an index below. Onlookers and users of other tables
    // are turned away here, so callers may pass anyone.
    if (user.table != HallDataMgr::getInstance().table || user.status == UserStatus::LookOn || !isSeat(user.chair))
        return false;
    m_userIds[user.chair] = user.userId;
    m_table.cannons.ShowCannon(user.chair, true);
    return true;
}

void LkpyLevelMap::OnUserEnter(const UserPtr& user)
{
    if (seatUser(*user))
        logInfo(format("userEnter(NickName=%s ChairId=%d)", user->nickName.c_str(), user->chair));
}

void LkpyLevelMap::OnUserStatus(const UserPtr& user)
{
    logInfo(format("用户状态 %s_%d", user->nickName.c_str(), static_cast<int>(user->status)));
    // The chair is looked up by user id in the table's own list, so it does not matter what chair
    // the record names by now. An id of 0 marks the seat as empty.
    for (Chair chair = 0; chair < kSeats; ++chair) {
        if (!isAtTable(user->status) && m_userIds[chair] == user->userId) {
            m_userIds[chair] = 0;
            OnProcessLeaveRoomMsg(chair);
        }
    }
    // Covers a user whose new status gives them a seat, such as an onlooker who sits down.
    seatUser(*user);
}

void LkpyLevelMap::OnProcessEnterRoomMsg(Chair /*chair*/)
{
    // The chair passed in is not used: each seat with a user gets its cannon shown, and no cannon
    // is hidden here.
    for (Chair chair = 0; chair < kSeats; ++chair) {
        if (HallDataMgr::getInstance().getUserDataByChair(chair))
            m_table.cannons.ShowCannon(chair, true);
    }
}

void LkpyLevelMap::OnProcessLeaveRoomMsg(Chair chair)
{
    m_table.cannons.ResetFishScore(chair);
    m_table.cannons.ShowCannon(chair, false);
    // Its line would run from an empty seat, and whoever sits down next would aim at that fish.
    m_table.locks.ClearLockTrace(chair);
}

void LkpyLevelMap::OnProcessSystemMsg(int /*kind*/, const std::string& text)
{
    m_table.message.AddMessage(text);
}

} // namespace lkpy_game
