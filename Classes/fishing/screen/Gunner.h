#pragma once

#include "fishing/screen/ButtonBar.h"
#include "fishing/screen/TableObjects.h"

namespace lkpy_game {

/// The player at their own cannon: aiming, the limits on shots, the multiple, locking, and buying and selling fish
/// score. Costs are taken at once; a bullet appears only when the server repeats the shot.
class Gunner {
public:
    Gunner(TableObjects& table, ButtonBar& bar);

    /// Turns the gun to the point, or to the locked fish, and fires if the limits allow.
    void Shoot(FPoint point);
    /// The same, and automatic fire goes there from now on.
    void SetMePaoGuanAngle(FPoint point);
    void TestAutoShoot();
    void OnProcessBtnAutoShoot() { setAutoShoot(!m_autoShoot); }

    void onproesshuanpao(bool decrease);
    /// Locks a big fish; again, one of another kind.
    void OnProcessBtnLock();
    void OnProcessBtnUnlock();
    /// These two buy one step of fish score, and sell all of it.
    void OnProcessBtnShangFen() { exchange(true); }
    void OnProcessBtnXiaFen() { exchange(false); }

    /// Starts again from the room's smallest multiple.
    void resetMultiple() { setMultiple(m_table.config.minMultiple); }
    void setIon(bool ion);
    BulletKind bulletKind() const { return m_kind; }
    void setExchanged(int64_t fishScore) { m_exchanged = fishScore; }
    void allowFire(bool allowed) { m_canFire = allowed; }
    /// A catch request has gone out, which makes room for another shot.
    void countAnswer() { m_unanswered = std::max(0, m_unanswered - 1); }

    uint32_t lastShotTime() const { return m_lastShotTime; }
    void restartIdleTime() { m_lastShotTime = GetTickCount(); }

private:
    bool TestShootTime() const;
    void fire(float angle);
    void setAutoShoot(bool on);
    void exchange(bool buy);
    void setMultiple(int32_t multiple);

    TableObjects& m_table;
    ButtonBar& m_bar;
    const Chair m_chair;
    int32_t m_multiple = kDefaultMultiple;
    BulletKind m_kind = kDefaultBulletKind;
    /// The fish score that has been bought at this table, less what was sold.
    int64_t m_exchanged = 0;
    int m_unanswered = 0;
    uint32_t m_lastShotTime = GetTickCount();
    FPoint m_lastTouch = kTableCentre;
    bool m_canFire = true;
    bool m_autoShoot = false;
};

} // namespace lkpy_game
