#pragma once

#include "core/ModeLayer.h"
#include "slots/lhdb/Protocol.h"
#include "slots/lhdb/Sprites.h"

namespace lhdb_game {

/// The treasure room: a ball bounces down a pyramid of gems to the exit that the server has chosen.
class GameIndianaLayer : public engine::Layer {
public:
    /// `onClosed` is called when the player closes the summary; the room then removes itself.
    GameIndianaLayer(const CMD_S_Indiana& treasure, const CMD_S_Status& status, std::function<void()> onClosed);

    /// The summary shows once this has come and the ball has finished.
    void setEnddata(const CMD_S_GameOver& record);

private:
    static constexpr int kBounces = 4;

    void onExit() override;

    /// The prizes and the start button.
    void initwithdata(const CMD_S_Indiana& treasure);
    /// The storage and the balances.
    void initwithGamedata(const CMD_S_Status& status);
    void buildPyramid();
    void beginIndiana(int32_t exit);
    void ballstopcallback();
    void showGameOver();

    std::function<void()> m_onClosed;
    engine::Ref<GameBall> m_ball;
    /// Whether each bounce goes to the left.
    std::array<bool, kBounces> m_path{};
    int m_bounces = 0;
    /// The balances shown since the room opened.
    Points m_held;
    std::optional<Points> m_result;
    /// Stands while the ball has finished and the server's result has not come.
    engine::Ref<ModeLayer> m_resultWait;
    engine::Ref<> m_summary;
};

} // namespace lhdb_game
