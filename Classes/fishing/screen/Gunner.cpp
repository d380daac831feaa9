/*
 * Turns a point on the table into an aimed shot and passes it through a chain of limits.
 * SetMePaoGuanAngle remembers the point and calls Shoot, and TestAutoShoot calls Shoot again with
 * the remembered point. Shoot turns the gun and checks direction, permission and interval; fire
 * then checks multiple, score and unanswered shots before it charges the score and sends the
 * request. The multiple and the bullet kind are changed together, through setMultiple and setIon.
 */
#include "fishing/screen/Gunner.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "engine/Log.h"
#include "fishing/protocol/Requests.h"
#include "fishing/rules/Scores.h"

namespace lkpy_game {
namespace {

constexpr uint32_t kShotIntervalMs = 300;
constexpr int kMostUnanswered = 20;

void tell(const char* text)
{
    HallDataMgr::getInstance().AddpopLayer("", text, ModeType::Message);
}

} // namespace

Gunner::Gunner(TableObjects& table, ButtonBar& bar) : m_table(table), m_bar(bar), m_chair(table.stage.ownChair) {}

void Gunner::SetMePaoGuanAngle(FPoint point)
{
    engine::logInfo(engine::format("SetMePaoGuanAngle %u", GetTickCount()));
    m_lastTouch = point;
    Shoot(point);
}

void Gunner::Shoot(FPoint point)
{
    if (!isSeat(m_chair))
        return;
    CannonManager& cannons = m_table.cannons;
    // Automatic fire is switched off with the message, since otherwise the next ticks would bring
    // it up again. The gun still turns below, and fire makes its own check against the multiple.
    if (cannons.GetFishScore(m_chair) < HallDataMgr::getInstance().room.cellScore) {
        tell("分数不够，请上分");
        setAutoShoot(false);
    }

    const FPoint target = m_table.locks.GetLockFishID(m_chair) != kNoFish ? m_table.locks.LockPos(m_chair) : point;
    const float angle = MathAide::CalcAngle(target, cannons.GetCannonPos(m_chair));
    cannons.SetCurrentAngle(m_chair, angle);
    // The angle is already set, so the gun follows the finger even when no shot leaves.
    if (cannons.CanFire(m_chair, target) && m_canFire && TestShootTime())
        fire(angle);
}

void Gunner::fire(float angle)
{
    engine::logInfo(engine::format("SetMePaoGuanAngle True %u", GetTickCount()));
    CannonManager& cannons = m_table.cannons;
    // Comes before the score check, so that the score is compared with the multiple that will
    // really be charged.
    if (m_multiple < m_table.config.minMultiple || m_multiple > m_table.config.maxMultiple)
        resetMultiple();
    if (cannons.GetFishScore(m_chair) < m_multiple || m_unanswered >= kMostUnanswered)
        return;

    ++m_unanswered;
    // One time stamp serves both the 300 ms between shots and the idle check in LkpyLevelMap.
    restartIdleTime();
    cannons.SetFishScore(m_chair, -int64_t{m_multiple});
    cannons.Fire(m_chair, m_kind);
    SendUserFire(m_kind, angle, m_multiple, m_table.locks.GetLockFishID(m_chair));
    lkpy_PlaySound("sounds/fire.wav");
}

bool Gunner::TestShootTime() const
{
    // The unsigned difference stays right when the tick count wraps: from 4294967200 to 204 it
    // gives 300, and the shot may go.
    return GetTickCount() - m_lastShotTime >= kShotIntervalMs;
}

void Gunner::TestAutoShoot()
{
    if (m_autoShoot && TestShootTime())
        Shoot(m_lastTouch);
}

void Gunner::setAutoShoot(bool on)
{
    m_autoShoot = on;
    m_bar.showAutoShoot(on);
}

void Gunner::setMultiple(int32_t multiple)
{
    // Must be stored first, because setIon works out the bullet kind from it.
    m_multiple = multiple;
    m_table.cannons.SetCannonMulriple(m_chair, multiple);
    setIon(isIon(m_kind));
}

void Gunner::setIon(bool ion)
{
    m_kind = withIon(reband(m_kind, m_multiple), ion);
    m_table.cannons.Switch(m_chair, m_kind);
}

void Gunner::onproesshuanpao(bool decrease)
{
    setMultiple(nextMultiple(m_multiple, decrease, m_table.config));
    lkpy_PlaySound("sounds/cannonSwitch.wav");
}

void Gunner::OnProcessBtnLock()
{
    if (!isSeat(m_chair))
        return;
    LockFishManager& locks = m_table.locks;
    locks.ClearLockTrace(m_chair);
    const LockTarget target = m_table.fish.LockFish({kNoFish, locks.GetLockFishKind(m_chair)});
    locks.SetLockFishID(m_chair, target.id);
    locks.SetLockFishKind(m_chair, target.kind);
}

void Gunner::OnProcessBtnUnlock()
{
    if (isSeat(m_chair))
        m_table.locks.ClearLockTrace(m_chair);
}

void Gunner::exchange(bool buy)
{
    if (!isSeat(m_chair))
        return;
    const auto& hall = HallDataMgr::getInstance();
    const ExchangeRate& rate = m_table.config.exchange;
    const auto remaining = remainingGold(hall.gold, m_exchanged, rate);
    const auto step = remaining ? purchaseStep(*remaining, rate, hall.room.cellScore) : std::nullopt;
    const int64_t fishScore = m_table.cannons.GetFishScore(m_chair);
    // Without a remaining amount neither direction goes on; a missing step stops buying only.
    if (!remaining || (buy && !step)) {
        tell("游戏分数不足，请充值。。。");
        return;
    }
    if (!buy && fishScore <= 0)
        return;

    // Selling gives back everything: a fish score of 500 makes a change of -500.
    const int64_t change = buy ? *step : -fishScore;
    m_table.cannons.SetFishScore(m_chair, change);
    m_exchanged = addScores(m_exchanged, change);
    m_bar.ShowMeScore(*remainingGold(hall.gold, m_exchanged, rate));
    lkpy_PlaySound("sounds/gold.wav");
    // Only the direction is sent. The total counted here in advance is replaced when
    // OnSubExchangeFishScore calls setExchanged.
    SendExchangeFishScore(buy);
}

} // namespace lkpy_game
