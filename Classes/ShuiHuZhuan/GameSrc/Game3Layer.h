#pragma once

#include "ShuiHuZhuan/GameSrc/MachineLayer.h"
#include "ShuiHuZhuan/GameSrc/Protocol.h"
#include "core/ModeLayer.h"

#include <deque>

namespace shz_game {

/// The bonus ring: plays the server's turns and runs in order, and closes after the last run.
class Game3Layer : public MachineLayer {
public:
    explicit Game3Layer(int64_t baseBet);

    void onGameMassage(uint16_t sub, wire::Reader in) override;

private:
    enum class Phase { Opening, AwaitingTurn, AwaitingRun, Showing };

    void onEnter() override;
    void onExit() override;
    /// Waiting for a record, the ring shows a spinner; one that never comes takes the player back to the reels.
    void setPhase(Phase phase);
    void onGameStart(const SHZ_GameThreeStart& turn);
    void onGameResult(const SHZ_GameThreeKaiJiang& run);

    void game3Begin();
    void lightLamp(const SHZ_GameThreeStart& turn);
    void game3Run(int start);
    void runLight(int start, int stop);
    void markPrize(int stop);
    void finishRun(int stop);
    void showPrize(int64_t amount);
    engine::Node& lightAt(int place);

    const int64_t m_baseBet;
    Phase m_phase = Phase::Opening;
    std::deque<SHZ_GameThreeStart> m_turns;
    std::deque<SHZ_GameThreeKaiJiang> m_runs;
    engine::Ref<ModeLayer> m_recordWait;
};

} // namespace shz_game
