#pragma once

#include "slots/lhdb/BoardView.h"
#include "slots/lhdb/ProgressView.h"
#include "table/TableSession.h"

namespace lhdb_game {

class GameIndianaLayer;
class GameWininfo;

/// The gem game's table: takes the player's choices and the server's messages, and paces a turn.
class GameLayer : public engine::Layer, public table::TableListener {
public:
    static std::shared_ptr<engine::Scene> createScene();
    GameLayer();

    void onGameMessage(uint16_t sub, wire::Reader in) override;
    void onGameScene(uint8_t status, wire::Reader in) override;
    void onBackKey() override { showQiut(); }
    void replaceScene() override;

private:
    enum class Phase {
        Idle,
        /// Idle, with the gems of an unfinished turn, which goes on without a stake.
        Restored,
        /// The gems have landed, and the next board has not come yet.
        AwaitingBoard,
        /// Gems fall, explode or fly off.
        Playing,
    };

    void init() override;
    void onEnterTransitionDidFinish() override;

    void bindControls();
    void setLineCount(int count);
    void setLineValue(int value);
    void stepLineValue(int by);
    /// Not while the player drags it: the thumb would jump back from under the finger.
    void placeSlider();
    void sliderEvent(int percent);
    void updatelinescore();
    void updatebuttonstates(bool enabled);
    void setHosting(bool hosting);
    void cancelhosting() { setHosting(false); }

    bool isIdle() const { return m_phase == Phase::Idle || m_phase == Phase::Restored; }
    void setPhase(Phase phase);
    void later(float seconds, std::function<void()> step);
    void startTurn();
    void awaitBoard();
    void refill();
    void explosionGem();
    void finishTurn();
    /// Drops whatever turn is under way, and shows the state's gems at rest.
    void resetTurn();

    void onGameMessageGem(const CMD_S_Gem& dealt);
    void onGameMessageLevelChange(int32_t level);
    void onGameMessageIndiana(const CMD_S_Indiana& treasure);
    void onGameMessageGameOver(const CMD_S_GameOver& record);
    void onGameMessageBetFail(const Points& points);
    void onGameMessageStorage(int64_t storage);
    void onGameMessageWininfo(const CMD_S_WinInfo& win);

    void showEnd();
    void initdata();
    void showQiut();

    GameState m_state;
    engine::Node& m_layout;
    /// Also runs the timers of the turn.
    engine::Node& m_boardArea;
    BoardView m_board;
    ProgressView m_progress;
    GameWininfo& m_ticker;
    table::TableSession* m_session = nullptr;
    engine::Ref<GameIndianaLayer> m_treasureRoom;
    engine::Ref<> m_summary;
    engine::Ref<> m_quitDialog;

    Phase m_phase = Phase::Idle;
    CMD_S_Gem m_dealt;
    /// The board that has come while the last one was still playing.
    std::optional<CMD_S_Gem> m_nextBoard;
    bool m_hosting = false;
};

} // namespace lhdb_game
