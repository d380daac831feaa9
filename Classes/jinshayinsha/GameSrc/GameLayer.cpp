/*
 * Turns the server's messages into work states and has the bet panel, the ring and the show carry
 * them out. A draw goes from Running, through Shark if it has a second cell, to Result, each step
 * started by the callback of the one before. A free message can set `m_state` to Free in the
 * middle of this, so `m_drawUnderWay` is what tells whether a draw still plays. The callbacks read
 * `m_draw`, so an old draw has to be finished before a new one is stored.
 */
#include "jinshayinsha/GameSrc/GameLayer.h"

#include "engine/Log.h"
#include "engine/ui/Ui.h"
#include "jinshayinsha/GameSrc/AnimalArt.h"
#include "jinshayinsha/GameSrc/Lobby.h"
#include "table/betting/wheel/LogoBoard.h"

using namespace engine;
using table::wheel::LogoBoard;

namespace jsys_game {
namespace {

constexpr table::TableTraits kTable{
    .leave = table::kQuietLeave, .closesRoomOnExit = true, .musicAfter = "sound_res/LOAD_BACK.mp3", .hornStripY = 430};
constexpr int kBetPanelZ = 100;

void logMessage(const char* name)
{
    logInfo(std::string("networkGRGame   JSYS_SUB_S_") + name);
}

void sendLogoBet(size_t logo, int64_t amount)
{
    NetworkMgr::getInstance().sendData(Room_Game, Request::LogoBet, encodeLogoBet(logo, amount));
}

} // namespace

std::shared_ptr<Scene> GameLayer::createScene()
{
    auto scene = make<Scene>();
    scene->add<GameLayer>();
    return scene;
}

void GameLayer::init()
{
    m_session = &add<table::TableSession>(static_cast<TableListener&>(*this), kTable);
    m_session->hold(loadAnimalArt());
    m_layout = &ui::addLayout(*this, "GameRes/lotteryLayor.csb");
    // A leave asked for on the panel passes true in every state, the back key only outside Free.
    m_betPanel = &addAt<UserListLayer>({.z = kBetPanelZ}, [this] { m_session->requestLeave(true); });
    m_countdown = &add<table::Countdown>([this](int left) { secondSchedule(left); });
    m_ring = &add<LightRing>(*m_layout);
    // The show keeps a reference to `m_multipliers`, so values set later reach it without another
    // call.
    m_show.emplace(*m_layout, m_multipliers);
    // The strip fetches its panel sprites while it is being built, so the bet panel has to exist
    // by now.
    m_history.emplace(*m_layout, std::bind_front(&UserListLayer::getHistory, m_betPanel));
    ui::onClick(*m_layout, "btExit", [this] { onBackKey(); });
    showClock(false);
}

LogoBoard& GameLayer::addSidePanels()
{
    using table::wheel::BoardTraits;
    // Only the first call adds the panels, and later ones return the same board. Until then the
    // pointer is null, which `OnUserStatus` checks.
    if (!m_sidePanels) {
        m_sidePanels = &add<LogoBoard>(m_table, BoardTraits{.sendBet = sendLogoBet,
                                                            .sendInsureInfo = [this] { m_balance.sendInsureInfo(); },
                                                            .lead = table::wheel::SlidingPanels::Lead::WayLeft});
    }
    return *m_sidePanels;
}

void GameLayer::replaceScene()
{
    table::goToLobby(RoomLayer::createScene());
}

void GameLayer::OnUserStatus(const UserPtr& user)
{
    if (m_table.users.track(user) && m_sidePanels)
        m_sidePanels->onUserTracked(user);
}

void GameLayer::onGameScene(uint8_t status, wire::Reader in)
{
    switch (SceneStatus{status}) {
    case SceneStatus::Free:
        onGameSceneFree();
        return logInfo("onGameScene GAME_STATUS_FREE");
    case SceneStatus::Betting:
    // Both phases send the same record. If it does not decode, the table stays as it is and only
    // the log line is written.
    case SceneStatus::Drawing:
        if (const auto scene = CMD_S_StatusPlay::decode(in))
            onGameScenePlay(*scene);
        return logInfo("onGameScene GAME_STATUS_PLAY");
    case SceneStatus::Wait:
        return logInfo("onGameScene GAME_STATUS_WAIT");
    case SceneStatus::Ended:
        return logInfo("onGameScene GAME_STATUS_ENDED");
    }
}

void GameLayer::onGameMessage(uint16_t sub, wire::Reader in)
{
    // A number without a case is ignored, and a record that does not decode changes nothing.
    switch (Sub{sub}) {
    case Sub::GameFree:
        logMessage("GAME_FREE");
        return onGamingFree();
    case Sub::GameStart:
        logMessage("GAME_START");
        if (const auto start = CMD_S_GameStart::decode(in))
            onGameSceneStart(*start);
        return;
    case Sub::GameEnd:
        logMessage("GAME_END");
        if (const auto end = CMD_S_GameEnd::decode(in))
            onGameSceneEnd(*end);
        return;
    case Sub::PlayBet:
        if (const auto bet = CMD_S_PlayBet::decode(in))
            m_betPanel->onPlaceJetton(*bet);
        return;
    case Sub::BetClear:
        if (const auto clear = CMD_S_BetClear::decode(in))
            m_betPanel->OnBetClear(*clear);
        return;
    case Sub::PlayBetFail:
        return logMessage("PLAY_BET_FAIL");
    case Sub::AdminCommand:
        return logMessage("AMDIN_COMMAND");
    case Sub::SendSpeak:
        return logMessage("SEND_SPEAK");
    case Sub::SendAccount:
        return logMessage("SEND_ACCOUNT");
    case Sub::RefreshPlayerInfo:
        return logMessage("REFRESH_PLAYERINFO");
    }
}

void GameLayer::onGameSceneFree()
{
    setDigits("ZhongFen", table::wheel::ownUser().gold);
    setDigits("DeFen", 0);
    ui::get(*m_layout, "AtlasLabel_4").setVisible(false);
}

void GameLayer::onGameScenePlay(const CMD_S_StatusPlay& scene)
{
    m_betPanel->SetPlayerBet(scene.own);
    m_betPanel->SetPlayerAllBet(scene.totals);
    m_betPanel->SetSelfScore(scene.ownMoney);
    setMultipliers(scene.multipliers);
    openScondCount(scene.seconds);
    // The cells come oldest first, which is the order in which the strip takes its entries.
    for (const int cell : scene.pastCells)
        m_history->RecordHistory(GetAnimal(cell));
}

void GameLayer::onGamingFree()
{
    // A draw that is under way plays on, however many free messages come, and is recorded by the next one after it.
    if (!m_drawUnderWay) {
        // The middle is emptied before the recorded animal sets out from there for the strip.
        clearStage();
        recordDraw();
    }
    SetWorkState(GAME_STATE::Free);
}

void GameLayer::finishDraw()
{
    // The next round does not wait for the show: the draw's result is counted at once and it takes its place in
    // the strip, as a free message would have put it there.
    if (m_drawUnderWay)
        SetWorkState(GAME_STATE::Result);
    recordDraw();
}

void GameLayer::recordDraw()
{
    // The first call clears the flag, so a free message and the start message after it record a
    // draw only once. Of a pair, only the shark goes into the strip.
    if (std::exchange(m_drawUnrecorded, false))
        m_history->RecordHistory(GetAnimal(m_draw.firstCell), m_draw.secondCell.has_value());
}

void GameLayer::onGameSceneStart(const CMD_S_GameStart& start)
{
    // Comes before `setMultipliers`, because the result of the old draw is still shown with the
    // old multipliers.
    finishDraw();
    SetWorkState(GAME_STATE::Betting);
    setMultipliers(start.multipliers);
    openScondCount(start.seconds);
    m_betPanel->Visible(true);
}

void GameLayer::onGameSceneEnd(const CMD_S_GameEnd& end)
{
    m_betPanel->Visible(false);
    // `finishDraw` reads the previous draw from `m_draw`, so the new one may be stored only after
    // it.
    finishDraw();
    m_draw = end;
    m_drawUnrecorded = true;
    SetWorkState(GAME_STATE::Running);
    m_betPanel->SetPrizeScore(end.prizeMoney);
    setDigits("ZhongFen", end.prizeMoney);
    setDigits("DeFen", 0);
}

void GameLayer::setMultipliers(const Multipliers& multipliers)
{
    m_multipliers = multipliers;
    m_betPanel->SetAnimalMutiple(multipliers);
}

void GameLayer::SetWorkState(GAME_STATE state)
{
    m_state = state;
    switch (state) {
    // Nothing is stopped here, since a draw may still be playing when the free message comes.
    case GAME_STATE::Free:
        break;
    case GAME_STATE::Betting:
        clearStage();
        m_drawUnderWay = false;
        break;
    case GAME_STATE::Running:
        clearStage();
        m_drawUnderWay = true;
        // Whether there is a second run is decided on landing, from `m_draw`, which stays the same
        // for the whole run.
        m_ring->runTo(m_draw.firstCell,
                      [this] { SetWorkState(m_draw.secondCell ? GAME_STATE::Shark : GAME_STATE::Result); });
        break;
    case GAME_STATE::Shark:
        // This state is entered only with a second cell, so reading it in the callback is valid.
        // The second run starts once the shark's loops are over.
        m_show->showShark(
            m_draw, [this] { m_ring->runOnTo(*m_draw.secondCell, [this] { SetWorkState(GAME_STATE::Result); }); });
        break;
    case GAME_STATE::Result:
        m_drawUnderWay = false;
        m_show->showResult(m_draw);
        m_betPanel->SetGetScore(m_draw.result);
        // A loss shows as 0 here: a result of -500 gives 0, while the bet panel gets the -500.
        setDigits("DeFen", std::max<int64_t>(m_draw.result, 0));
        break;
    }
}

// Besides clearing the picture, this drops the steps that the ring and the show still have
// pending. Their callbacks would otherwise move a round that has ended on to its next state.
void GameLayer::clearStage()
{
    closeScondCount();
    m_ring->stop();
    m_show->StopAnimal();
}

void GameLayer::openScondCount(int seconds)
{
    closeScondCount();
    // A count that has run out, as in the scene of a draw, shows no clock at all.
    if (seconds <= 0)
        return;
    // The number is written before the clock appears, so that it does not open with the one left
    // from the last count.
    secondSchedule(seconds);
    showClock(true);
    m_countdown->start(seconds, [this] { closeScondCount(); });
}

void GameLayer::closeScondCount()
{
    m_countdown->stop();
    showClock(false);
}

void GameLayer::secondSchedule(int left)
{
    setDigits("NaoZhong", left);
    m_betPanel->SetAlarmClock(std::to_string(left));
}

void GameLayer::showClock(bool shown)
{
    ui::get(*m_layout, "ControlNaoZhong").setVisible(shown);
    ui::get(*m_layout, "NaoZhong").setVisible(shown);
}

void GameLayer::setDigits(std::string_view name, int64_t number)
{
    ui::get<AtlasLabel>(*m_layout, name).setText(std::to_string(number));
}

} // namespace jsys_game
