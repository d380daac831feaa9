/*
 * Turns the server's records into a phase, a table state and what the view shows. Messages arrive
 * as raw bytes, are decoded, and then pass through enter, which sets the icon, the clock and the
 * chips together. The banker and the terms have to be stored before enter runs, since the chips'
 * limits are computed from them there.
 */
#include "betting/brhj/GameLayer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "betting/brhj/GameShow.h"
#include "betting/brhj/Lobby.h"
#include "table/Deliver.h"

namespace brhj {
namespace {

using table::deliver;

constexpr table::TableTraits kTable{.usesRoomBank = true, .closesRoomOnExit = true};
constexpr int kTagLayer = 10;

} // namespace

std::shared_ptr<engine::Scene> GameLayer::createScene()
{
    auto scene = engine::make<engine::Scene>();
    scene->addAt<GameLayer>({.tag = kTagLayer});
    return scene;
}

void GameLayer::init()
{
    m_session = &add<table::TableSession>(*this, kTable);
    m_view = &add<GameShow>([this] { onBackKey(); });
}

void GameLayer::replaceScene()
{
    table::goToLobby(RoomLayer::createScene());
}

void GameLayer::onGameScene(uint8_t status, wire::Reader in)
{
    // A record that does not decode leaves the phase, the state and the view as they were.
    if (const auto scene = SceneRecord::decode(status, in)) {
        // Assigning a fresh state also resets the stakes and the cards, which the scene record
        // does not supply.
        m_state = {.terms = scene->terms, .banker = scene->banker};
        enter(scene->phase, scene->seconds);
    }
}

void GameLayer::onGameMessage(uint16_t sub, wire::Reader in)
{
    switch (ServerSub{sub}) {
    case ServerSub::Free:
        return deliver(in, *this, &GameLayer::onGameMessageFree);
    case ServerSub::Start:
        return deliver(in, *this, &GameLayer::onGameMessageGameStart);
    case ServerSub::End:
        return deliver(in, *this, &GameLayer::onGameMessageGameGameEnd);
    // Nothing is read from this record; one of exactly the right size only has the chips worked
    // out again.
    case ServerSub::AddGold:
        if (in.size() == kAddGoldSize)
            updateButtonControl();
    }
}

void GameLayer::onGameMessageFree(const CMD_S_GameFree& free)
{
    m_view->clearHands();
    enter(Phase::Free, free.seconds);
}

void GameLayer::onGameMessageGameGameEnd(const CMD_S_GameEnd& end)
{
    // The phase changes before the cards are looked at, so betting ends even when the record
    // brings no usable hands.
    enter(Phase::Result, end.seconds);
    if (end.hands) {
        // DeduceWinner compares the hands held in the state, so they must be stored first.
        m_state.cards = *end.hands;
        m_view->showHands(m_state.cards, m_state.DeduceWinner());
    }
}

void GameLayer::onGameMessageGameStart(const CMD_S_GameStart& start)
{
    m_view->clearHands();
    m_state.banker = start.banker;
    // Only the personal cap is renewed; the area cap, the banker's share and the betting flag stay
    // as the last scene record set them.
    m_state.terms.personalCap = start.personalCap;
    enter(Phase::Betting, start.seconds);
}

void GameLayer::enter(Phase phase, int seconds)
{
    m_phase = phase;
    m_view->setTimeType(phase == Phase::Free      ? TimeType::Free
                        : phase == Phase::Betting ? TimeType::Betting
                                                  : TimeType::Showing);
    m_view->setClockTime(seconds);
    updateButtonControl();
}

void GameLayer::updateButtonControl()
{
    const auto& hall = HallDataMgr::getInstance();
    const Chair chair = m_state.banker.chair;
    // Without a banker there is nobody to bet against, and the banker cannot bet against himself.
    if (m_phase != Phase::Betting || !m_state.terms.bettingAllowed || chair == kNoChair || chair == hall.chair) {
        m_view->disableJetons();
        return;
    }
    const UserPtr banker = hall.getUserDataByChair(chair);
    // This limit uses the banker's gold as the hall knows it now, while GetUserMaxJetton uses the
    // gold from the last record; the smaller result wins. A banker the hall does not know counts
    // as having 0 gold, which enables no chip.
    const int64_t ownLimit = std::min(m_state.terms.personalCap, m_state.bankerLimit(banker ? banker->gold : 0));
    m_view->updateJeton(std::min(ownLimit - m_state.ownBets.total(), m_state.GetUserMaxJetton(kAnyArea)));
}

} // namespace brhj
