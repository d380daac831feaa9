/*
 * Runs the game table: ties the controls to the stake, plays turns as chains of timed steps and
 * applies the server's messages. A turn goes from startTurn through refill and explosionGem to the
 * landing and back to awaitBoard, until no group explodes and finishTurn clears the board. A board
 * can arrive while the last one is still being played, so it waits in m_nextBoard, and m_phase
 * decides when it is used. The delayed steps run on m_boardArea, whose schedule resetTurn clears.
 */
#include "slots/lhdb/GameLayer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/AudioMgr.h"
#include "engine/Log.h"
#include "engine/ui/Ui.h"
#include "slots/lhdb/GameIndianaLayer.h"
#include "slots/lhdb/Lobby.h"
#include "slots/lhdb/Panels.h"

namespace lhdb_game {

using namespace engine;

namespace {

constexpr table::TableTraits kTable{.chairQuery = table::ChairQuery::WholeTable,
                                    .relogon = table::Relogon::AskForScene,
                                    .reconnects = true,
                                    .usesRoomBank = true,
                                    .closesRoomOnExit = true};

constexpr int kTagTreasureRoom = 45;
constexpr int kTreasureRoomZ = 1;
constexpr int kPanelZ = 2;
constexpr int kPercentPerStep = 5;

constexpr float kRefillInterval = 0.1F;
constexpr float kJudgingDelay = 0.7F;
constexpr float kExplosionInterval = 1.5F;
constexpr float kLandingDelay = 1;
constexpr float kLandingSeconds = 0.1F;
constexpr float kTurnWinSeconds = 1;
constexpr float kFlyOffSeconds = 1.5F;

} // namespace

std::shared_ptr<Scene> GameLayer::createScene()
{
    auto scene = make<Scene>();
    scene->add<GameLayer>();
    return scene;
}

GameLayer::GameLayer()
    : m_layout(ui::get(ui::addLayout(*this, "game_res/Table.json"), "main")), m_boardArea(ui::get(m_layout, "board")),
      m_board(m_state, m_boardArea, ui::get(m_layout, "scores")), m_progress(m_state, m_layout, m_boardArea),
      m_ticker(m_layout.addAt<GameWininfo>({.position = {835, 525}}))
{
}

void GameLayer::init()
{
    m_session = &add<table::TableSession>(*this, kTable);
    loadlightAnim();
    bindControls();
    // Shows the state as it was constructed; onGameScene draws everything again from the server's
    // record.
    m_progress.restore(false);
    updatelinescore();
    placeSlider();
}

void GameLayer::onEnterTransitionDidFinish()
{
    sendGameReady();
}

void GameLayer::replaceScene()
{
    table::goToLobby(RoomLayer::createScene());
}

void GameLayer::bindControls()
{
    // Gives each control bound through it the click sound before its action. The slider is bound
    // separately and makes no sound.
    const auto bind = [this](const char* name, std::function<void()> action) {
        ui::onClick(m_layout, name, [action = std::move(action)] {
            AudioMgr::getInstance().playEffect("sound_res/BUTTON_SOUND.wav");
            action();
        });
    };
    bind("start", [this] { startTurn(); });
    bind("hosting", [this] {
        // Switching on during a turn starts nothing at once, as startTurn refuses, but finishTurn
        // then goes on to the next turn. Switching off lets the present turn play to its end.
        setHosting(!m_hosting);
        if (m_hosting)
            startTurn();
    });
    bind("fewer_lines", [this] { setLineCount(m_state.lineCount - 1); });
    bind("more_lines", [this] { setLineCount(m_state.lineCount + 1); });
    bind("lower_value", [this] { stepLineValue(-kLineValueStep); });
    bind("higher_value", [this] { stepLineValue(kLineValueStep); });
    bind("quit", [this] { showQiut(); });
    bind("help", [this] { addAt<GameHelpLayer>({.z = kPanelZ}); });
    bind("settings", [this] { addAt<SettingLayer>({.z = kPanelZ}); });
    ui::get<ui::Slider>(m_layout, "slider").onChange([this](int percent) { sliderEvent(percent); });
}

void GameLayer::setLineCount(int count)
{
    // A count out of range is neither stored nor sent, so the button does nothing at either end.
    if (count < 1 || count > kMostLines)
        return;
    m_state.lineCount = count;
    updatelinescore();
    sendChangeLineCount(count);
}

void GameLayer::setLineValue(int value)
{
    // An unchanged value is dropped as well, so moving the slider within one step sends nothing to
    // the server.
    if (value < kLineValueStep || value > kHighestLineValue || value == m_state.lineValue)
        return;
    m_state.lineValue = value;
    updatelinescore();
    sendChangeLineValue(value);
}

void GameLayer::stepLineValue(int by)
{
    setLineValue(m_state.lineValue + by);
    // The slider is placed from the state, so it stays right even when the new value was refused.
    placeSlider();
}

void GameLayer::placeSlider()
{
    // Each step of the line value is five percent: three steps put the slider at 15.
    ui::get<ui::Slider>(m_layout, "slider").setPercent(m_state.lineValue * kPercentPerStep / kLineValueStep);
}

void GameLayer::sliderEvent(int percent)
{
    // Whole division rounds down to a step: 17 percent gives three steps. Below 5 percent the
    // result is zero, which setLineValue refuses.
    setLineValue(percent / kPercentPerStep * kLineValueStep);
}

void GameLayer::updatelinescore()
{
    const std::string value = std::to_string(m_state.lineValue);
    ui::get<AtlasLabel>(m_layout, "line_count").setText(std::to_string(m_state.lineCount));
    ui::get<AtlasLabel>(m_layout, "line_value").setText(value);
    for (int line = 0; line < kMostLines; ++line) {
        auto& label = ui::get<AtlasLabel>(m_layout, format("marker_value_%d", line));
        label.setText(value);
        // With three lines chosen, markers 0 to 2 show. The hidden ones get the value too, so it
        // is right when they appear.
        label.setVisible(line < m_state.lineCount);
        ui::get(m_layout, format("marker_%d", line)).setVisible(label.isVisible());
    }
}

void GameLayer::updatebuttonstates(bool enabled)
{
    // Hosting, quit, help and settings are not listed, so they stay usable during a turn.
    for (const char* name : {"start", "fewer_lines", "more_lines", "lower_value", "higher_value"})
        ui::get<ui::Button>(m_layout, name).setActive(enabled);
    ui::get<ui::Slider>(m_layout, "slider").setEnabled(enabled);
}

void GameLayer::setHosting(bool hosting)
{
    m_hosting = hosting;
    ui::get<ui::Button>(m_layout, "hosting")
        .setNormalPicture(hosting ? "game_res/bt_canclehos.png" : "game_res/bt_hosting.png");
}

void GameLayer::setPhase(Phase phase)
{
    m_phase = phase;
    // The buttons follow the phase, so a change of phase has to go through here.
    updatebuttonstates(isIdle());
}

// Without a delay the step runs before this returns, not on a later frame.
void GameLayer::later(float seconds, std::function<void()> step)
{
    if (seconds > 0)
        m_boardArea.after(seconds, std::move(step));
    else
        step();
}

void GameLayer::startTurn()
{
    if (!isIdle() || m_session->isLeaving())
        return;
    // The stake is paid only from Phase::Idle. A turn taken up again after a restore with gems on
    // the board goes on without a second payment.
    const bool newTurn = m_phase == Phase::Idle;
    if (newTurn && !m_state.payStake()) {
        HallDataMgr::getInstance().AddpopLayer("", "金币不足", ModeType::Message);
        // Without this, hosting would stay switched on although no turn can start.
        cancelhosting();
        return;
    }
    m_progress.showgamesocre();
    // A board left over from earlier must not be taken for the answer to the request below.
    m_nextBoard.reset();
    setPhase(Phase::AwaitingBoard);
    sendApplyGem(newTurn);
}

void GameLayer::awaitBoard()
{
    setPhase(Phase::AwaitingBoard);
    // If the board came during the animations, it is played now; otherwise onGameMessageGem calls
    // refill when it arrives.
    if (m_nextBoard)
        refill();
}

void GameLayer::refill()
{
    // Needs a board in m_nextBoard. Taking it out makes room for the next one, while m_dealt
    // serves this round up to the landing.
    m_dealt = *std::exchange(m_nextBoard, std::nullopt);
    setPhase(Phase::Playing);
    m_boardArea.schedule("gemfall", kRefillInterval, [this] {
        // One gem appears every 0.1 seconds. The first call that finds no gap ends the timer, and
        // the judging follows 0.7 seconds later.
        if (m_board.gemupdate(m_dealt))
            return;
        m_boardArea.unschedule("gemfall");
        later(kJudgingDelay, [this] { explosionGem(); });
    });
}

void GameLayer::explosionGem()
{
    const auto groups = m_state.explode(m_dealt);
    if (groups.empty()) {
        finishTurn();
        return;
    }
    if (groups.front().type == kDrill)
        m_progress.updateBrick();
    // The next board is requested while the explosions still play. The phase is Playing, so an
    // early answer is stored and not played over them.
    sendApplyGem(false);

    // Three groups explode at 0, 1.5 and 3 seconds, and the landing follows at 4. Each callback
    // holds its own copy of the group, because the list ends with this method.
    for (size_t i = 0; i < groups.size(); ++i)
        later(kExplosionInterval * i, [this, group = groups[i]] { m_board.explode(group); });
    later(kExplosionInterval * (groups.size() - 1) + kLandingDelay, [this] {
        const bool moved = m_board.LandingGemBottom(m_dealt);
        // If no gem had to fall, there is no movement to wait for and the next board is taken up
        // directly.
        later(moved ? kLandingSeconds : 0, [this] { awaitBoard(); });
    });
}

void GameLayer::finishTurn()
{
    // Taking the win out of the state leaves the next turn to start from zero.
    const int64_t win = std::exchange(m_state.turnWin, 0);
    if (win != 0) {
        m_progress.showgamesocre();
        m_board.showTurnWin(win);
    }
    // After a win the gems fly off at 1 second and the turn ends at 2.5; without one these happen
    // at 0 and 1.5 seconds.
    const float pause = win != 0 ? kTurnWinSeconds : 0;
    later(pause, [this] { m_board.gemAway(); });
    later(pause + kFlyOffSeconds, [this] {
        m_board.gemscoreremove();
        // Must come before startTurn, which does nothing unless the table is idle.
        setPhase(Phase::Idle);
        if (m_hosting)
            startTurn();
    });
}

void GameLayer::resetTurn()
{
    // Steps of the old turn would otherwise go on to change the restored board.
    m_boardArea.unscheduleAll();
    m_state.turnWin = 0;
    cancelhosting();
    // Gems still on the board mean an unfinished turn, which the next start continues without a
    // new stake.
    setPhase(m_board.restore() ? Phase::Restored : Phase::Idle);
}

void GameLayer::onGameScene(uint8_t, wire::Reader in)
{
    const auto record = CMD_S_Status::decode(in);
    if (!record)
        return;
    // The state is replaced first, because all the calls below draw from it.
    m_state = GameState{*record};
    resetTurn();
    m_progress.restore();
    updatelinescore();
    placeSlider();
    // A scene at the treasure level with the flag unset opens the treasure room in the same way as
    // the server's own message does.
    if (record->level == kTreasureLevel && !record->treasureFlag)
        onGameMessageIndiana(record->treasure);
}

void GameLayer::onGameMessage(uint16_t sub, wire::Reader in)
{
    const auto handle = [this](const auto& record, auto handler) {
        // A message that could not be decoded is dropped without any effect.
        if (record)
            (this->*handler)(*record);
    };
    // Codes without a case are ignored.
    switch (ServerSub{sub}) {
    case ServerSub::Gem:
        return handle(CMD_S_Gem::decode(in), &GameLayer::onGameMessageGem);
    case ServerSub::LevelChange:
        return handle(decodeLevel(in), &GameLayer::onGameMessageLevelChange);
    case ServerSub::Indiana:
        return handle(CMD_S_Indiana::decode(in), &GameLayer::onGameMessageIndiana);
    case ServerSub::GameOver:
        return handle(CMD_S_GameOver::decode(in), &GameLayer::onGameMessageGameOver);
    case ServerSub::BetFail:
        return handle(decodeBetFail(in), &GameLayer::onGameMessageBetFail);
    case ServerSub::Storage:
        return handle(decodeStorage(in), &GameLayer::onGameMessageStorage);
    case ServerSub::WinInfo:
        return handle(CMD_S_WinInfo::decode(in), &GameLayer::onGameMessageWininfo);
    }
}

void GameLayer::onGameMessageGem(const CMD_S_Gem& dealt)
{
    // A newer board replaces one that has not been played yet.
    m_nextBoard = dealt;
    if (m_phase == Phase::AwaitingBoard)
        refill();
}

void GameLayer::onGameMessageLevelChange(int32_t level)
{
    m_state.level = level;
    m_progress.updatelevel();
}

void GameLayer::onGameMessageIndiana(const CMD_S_Indiana& treasure)
{
    // A room that is still open goes first, so there is one at a time.
    m_treasureRoom.remove();
    m_treasureRoom = addAt<GameIndianaLayer>({.z = kTreasureRoomZ, .tag = kTagTreasureRoom}, treasure, m_state,
                                             [this] { initdata(); });
    cancelhosting();
}

void GameLayer::onGameMessageGameOver(const CMD_S_GameOver& record)
{
    m_state.points = record.points;
    m_progress.showgamesocre();
    // The result goes to the treasure room if it belongs there and the room is open, and the room
    // holds it until the ball has finished. Otherwise the summary shows here, or, with no room
    // open, only the balances change.
    if (!record.inTreasureRoom)
        showEnd();
    else if (m_treasureRoom)
        m_treasureRoom->setEnddata(record);
    cancelhosting();
}

void GameLayer::onGameMessageBetFail(const Points& points)
{
    // The server's balances overwrite what payStake left, and resetTurn ends the wait for a board
    // that will not be played.
    m_state.points = points;
    m_progress.showgamesocre();
    resetTurn();
}

void GameLayer::onGameMessageStorage(int64_t storage)
{
    // The state gets the new storage while the old one is passed on as the figure to count from.
    m_progress.countStorageFrom(std::exchange(m_state.storage, storage));
}

void GameLayer::onGameMessageWininfo(const CMD_S_WinInfo& win)
{
    m_ticker.addwininfo(win);
}

void GameLayer::showEnd()
{
    m_summary.remove();
    m_summary = add<SummaryDialog>(m_state.points, size().width / 2, [this] { initdata(); });
}

// Begins the game again after a summary or the treasure room is closed. The state is restarted
// before the board and the progress are drawn from it, and the server is told last.
void GameLayer::initdata()
{
    m_state.restart();
    resetTurn();
    m_progress.restore();
    sendGameReady();
}

void GameLayer::showQiut()
{
    // A second tap on quit opens no second dialog.
    if (m_quitDialog)
        return;
    m_quitDialog = addAt<QuitDialog>({.z = kPanelZ}, m_state.points, [this](bool keepProgress) {
        // If the session is already leaving, no further exit message is sent. Otherwise the
        // message goes out before the session leaves.
        if (m_session->isLeaving())
            return;
        sendExit(keepProgress);
        m_session->leave();
    });
}

} // namespace lhdb_game
