#pragma once

#include "RivOrIdi/GameSceneUI/PrizeService.h"
#include "core/UIBase.h"

#include <array>

namespace engine {
class AtlasLabel;
class Sprite;
} // namespace engine

namespace ddz_game {

/// The prize wheel that a player may spin every 30 seconds while an anti-cheat room looks for a table. The prize is the
/// `PrizeService`'s choice. A wheel that is still up after 70 seconds gives up the wait and returns to the lobby.
class PrizeLayer : public UILayer {
protected:
    void init() override;

private:
    enum class WorkState { Countdown, Ready, Spinning, Stopped };

    void SetWorkState(WorkState state);
    void setTickTime(float seconds);
    void Move();
    void Disnumber(int seconds);
    void stepWheel();
    void lightSlot(bool lit);
    void closeResult();

    WorkState m_workState = WorkState::Countdown;
    /// The seconds left of the countdown, or the steps taken of the spin.
    int m_counter = 0;
    int m_spinTarget = 0;
    int m_currentSlot = 0;
    std::array<engine::Sprite*, PrizeService::kSlots> m_slots{};
    engine::AtlasLabel* m_digits = nullptr;
    engine::ui::Widget* m_startButton = nullptr;
    engine::Node* m_resultPanel = nullptr;
};

} // namespace ddz_game
