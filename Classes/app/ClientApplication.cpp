#include "app/ClientApplication.h"

#include "DataMgrSrc/GameConfigMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "app/Games.h"
#include "core/AreaLoader.h"
#include "core/GameEvents.h"
#include "core/GameTable.h"
#include "core/MultiPlatformMgr.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Director.h"

namespace {

/// After this long in the background the watchdog gives the seat up.
constexpr int64_t kWatchdogSeconds = 90;
/// A return after this long ends the stay even if the device slept and the watchdog with it.
constexpr int64_t kReturnLimitSeconds = 119;
/// A longer absence is taken for a clock that was set.
constexpr int64_t kLongestPlausibleSeconds = 100'000;

} // namespace

void ClientApplication::launch()
{
    HallDataMgr& hall = HallDataMgr::getInstance();
    hall.mainSystemSize = engine::director().frameSize();
    hall.toMainSystemScale();
    // Made now, since the watchdog's thread must not be the first to ask.
    NetworkMgr::getInstance();

    GameConfigMgr::getInstance().loadConfig();
    fillGameTable(GameTable::getInstance());
    GameTable::getInstance().openLogin(SceneChange::Direct);
    hall.readConfig();
    MultiPlatformMgr::getInstance();
    engine::audio().playMusic("sound_res/menuBGMMono.mp3");
    getAreaConfig();
}

void ClientApplication::enterBackground()
{
    if (m_watchdog)
        return;
    engine::director().stopAnimation();
    engine::audio().pauseMusic();
    engine::audio().pauseAllEffects();

    HallDataMgr& hall = HallDataMgr::getInstance();
    hall.inBackground = true;
    hall.backgroundTime = engine::clock().wallSeconds();
    m_watchdog.emplace(kWatchdogSeconds, backruntimeover);
}

void ClientApplication::enterForeground()
{
    if (!m_watchdog)
        return;
    // The watchdog ends first, so that it never works beside a frame.
    const bool seatGivenUp = m_watchdog->stop();
    m_watchdog.reset();

    engine::director().startAnimation();
    engine::audio().resumeMusic();
    engine::audio().resumeAllEffects();
    HallDataMgr& hall = HallDataMgr::getInstance();
    hall.inBackground = false;

    const int64_t absence = engine::clock().wallSeconds() - hall.backgroundTime;
    const bool tooLate = absence > kReturnLimitSeconds && absence <= kLongestPlausibleSeconds;
    if (absence <= kReturnLimitSeconds)
        engine::events().post(qvNd_EnterForeground);
    if (tooLate || seatGivenUp) {
        backruntimeover();
        GameTable::getInstance().openLogin(SceneChange::Direct);
    }
}

void ClientApplication::backruntimeover()
{
    NetworkMgr& network = NetworkMgr::getInstance();
    if (HallDataMgr::getInstance().inGame)
        network.sendLeaveGame();
    network.Disconnect(Data_Room);
    network.Disconnect(Data_Load);
}
