#pragma once

#include "core/Seat.h"
#include "engine/Node.h"

#include <map>

namespace lkpy_game {

class CMessageIn;

/// The base of a fishing table: hooks for the events of a room, and numbered countdowns that its owner ticks.
class LevelMap : public engine::Layer {
public:
    static constexpr uint32_t kAllTimers = 0;

    virtual void OnProcessPlayerGameStartMes() {}
    virtual void OnProcessPlayerGameOverMes() {}
    virtual void OnProcessPlayerRoomMes(CMessageIn& /*message*/) {}
    virtual void OnProcessEnterRoomMsg(Chair /*chair*/) {}
    virtual void OnProcessLeaveRoomMsg(Chair /*chair*/) {}
    virtual void OnProcessOfflineRoomMes(Chair /*chair*/) {}
    virtual void OnProcessReadyingMes(Chair /*chair*/) {}
    virtual void OnProcessReEnterRoomMes(Chair /*chair*/, CMessageIn& /*message*/) {}
    virtual void OnProcessSystemMsg(int /*kind*/, const std::string& /*text*/) {}
    virtual void OnProcessTimerMsg(uint32_t /*timer*/, int /*remaining*/) {}
    virtual void updateusermoney() {}
    virtual void OnProcessUpdateUserMoney(Chair /*chair*/) {}

    void StartTimer(uint32_t timer, int count) { m_timers[timer] = {count, true}; }

    void StopTimer(uint32_t timer)
    {
        for (auto& [id, item] : m_timers) {
            if (timer == kAllTimers || timer == id)
                item.active = false;
        }
    }

    void StopAllTimer() { StopTimer(kAllTimers); }

    /// Counts every running timer down. One that stands at 0 is reported once more, and stops.
    void OnEventTimer()
    {
        for (auto& [id, item] : m_timers) {
            if (!item.active)
                continue;
            item.active = item.remaining > 0;
            if (item.active)
                --item.remaining;
            OnProcessTimerMsg(id, item.remaining);
        }
    }

private:
    struct tagSubTimerItem {
        int remaining = 0;
        bool active = false;
    };

    std::map<uint32_t, tagSubTimerItem> m_timers;
};

} // namespace lkpy_game
