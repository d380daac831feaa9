/*
 * Runs the table as a state machine driven by the server's messages. A phase message stores its
 * data, changes the bets, the view or the show as needed, and sets the buttons for the new phase.
 * A click on a bet button asks the bet book for amounts and sends them, but the totals on the
 * board change only when the server echoes the bet. The own gold is read from the shared hall data
 * whenever it is needed and not kept here.
 */
#include "betting/wxhh/GameLayer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "betting/wxhh/DrawShow.h"
#include "betting/wxhh/Lobby.h"
#include "betting/wxhh/TableView.h"
#include "core/AudioMgr.h"
#include "engine/Caches.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"
#include "table/Deliver.h"
#include "table/panels/BankPanels.h"
#include "table/panels/ExchangeLayer.h"
#include "table/panels/GameHornLayer.h"
#include "table/panels/PersonDataLayer.h"
#include "table/panels/SettingPanels.h"

namespace wxhh_game {
namespace {

using namespace engine;
using table::deliver;

constexpr table::TableTraits kTable{.level = "FiveStar",
                                    .chairQuery = table::ChairQuery::WholeTable,
                                    .relogon = table::Relogon::SitAnywhere,
                                    .leavesWhenRefused = true,
                                    .reconnects = true,
                                    .reconnectsInForeground = true,
                                    .usesRoomBank = true,
                                    .closesRoomOnExit = true,
                                    .music = "sound_res/ingameBGMMono.mp3",
                                    .musicAfter = "sound_res/menuBGMMono.mp3"};

constexpr int kTagBankPanel = 60;

int64_t ownGold()
{
    return HallDataMgr::getInstance().gold;
}

/// The scene records carry the road without its counts.
SuitCounts countSuits(const RoadBill& road)
{
    SuitCounts counts{};
    for (const Card card : road) {
        if (card != kNoCard)
            ++counts[cardColor(card)];
    }
    return counts;
}

} // namespace

std::shared_ptr<Scene> GameLayer::createScene()
{
    auto scene = make<Scene>();
    scene->add<GameLayer>();
    return scene;
}

// The order matters: the show looks up its nodes in the view's layout, and the last two calls
// write to the view.
void GameLayer::init()
{
    m_session = &add<table::TableSession>(*this, kTable);
    m_view = &add<TableView>();
    m_draw = &add<DrawShow>(m_view->layout(), [this](int64_t score) { m_view->ShowCurrentGameScore(score); });
    ui::onClick(m_view->layout(), "Button_return", [this] { onBackKey(); });
    bindBetButtons();
    bindPanelButtons();
    updateselfscore();
    UpdateButtonContron();
}

void GameLayer::onBackKey()
{
    AudioMgr::getInstance().playEffect("sound_res/back.wav");
    m_session->requestLeave(m_phase != Phase::Free);
}

void GameLayer::onExit()
{
    textures().removeUnused();
}

void GameLayer::bindBetButtons()
{
    Node& layout = m_view->layout();
    // The gold is read at the moment of the click, not when the handler is bound, so the check
    // uses the current amount.
    for (size_t area = 0; area < kAreas; ++area)
        ui::onClick(layout, nameOfArea("Button_add_", area),
                    [this, area] { OnAddScore(ClientSub::AddPoints, m_bets.add(area, ownGold())); });
    ui::onClick(layout, "Button_continue", [this] { OnAddScore(ClientSub::AddPoints, m_bets.repeat(ownGold())); });
    ui::onClick(layout, "Button_clear", [this] { OnAddScore(ClientSub::ClearPoints, m_bets.clear()); });
    ui::onClick(layout, "Button_switch_chip", [this] {
        m_bets.OnSwitchChip();
        m_view->ShowCurrentChip(m_bets.chip());
    });
}

void GameLayer::bindPanelButtons()
{
    Node& layout = m_view->layout();
    // The opener is moved into the handler, which outlives this call. The button itself is left
    // invisible.
    const auto bindHidden = [&](const char* name, std::function<void()> open) {
        ui::onClick(layout, name, [open = std::move(open)] {
            AudioMgr::getInstance().playEffect("sound_res/open_alert.wav");
            open();
        }).setVisible(false);
    };
    bindHidden("Button_setting", [this] { add<SettingLayer>(); });
    bindHidden("Button_add_score", [this] { add<ExchangeLayer>(); });
    bindHidden("Button_add_bean", [this] { add<ExchangeLayer>(); });
    bindHidden("Button_bank", [this] {
        addChild(BankLayer::createWithGame()).setTag(kTagBankPanel);
        // A panel opened during a game has to learn at once that the phase is not free, rather
        // than at the next change.
        UpdateButtonContron();
    });
    ui::onClick(layout, "Button_head", [this] { add<PersonDataLayer>(); });
    ui::onClick(layout, "Button_horn", [this] { add<GameHornLayer>(); });
}

void GameLayer::replaceScene()
{
    table::goToLobby(RoomLayer::createScene());
}

void GameLayer::OnUserScore(const UserPtr& user)
{
    // Stored before the label is redrawn, since updateselfscore reads the gold back from the hall
    // data.
    HallDataMgr::getInstance().gold = user->gold;
    updateselfscore();
}

void GameLayer::onGameScene(uint8_t status, wire::Reader in)
{
    const auto scene = SceneRecord::decode(status, in);
    if (!scene)
        return;
    // Who comes in during a game waits for the next start, so only free time sets the phase.
    if (scene->isFree)
        m_phase = Phase::Free;
    m_road = scene->road;
    m_suitCounts = countSuits(m_road);
    m_gameCount = scene->gameCount;
    m_view->ShowGameTime(m_phase, scene->timeLeft);
    m_view->ShowCurrentChip(m_bets.chip());
    showBoard();
    // A scene record never sets Result, so this holds only when an End message came earlier, as
    // after a reconnect. The show still has that draw and plays it again.
    if (m_phase == Phase::Result)
        m_draw->ShowSwitchEffect();
}

void GameLayer::onGameMessage(uint16_t sub, wire::Reader in)
{
    // A sub number that is not listed falls out of the switch and is ignored.
    switch (ServerSub{sub}) {
    case ServerSub::Free:
        return deliver(in, *this, &GameLayer::onGameMessageFree);
    case ServerSub::Start:
        return deliver(in, *this, &GameLayer::onGameMessageStart);
    case ServerSub::End:
        return deliver(in, *this, &GameLayer::onGameMessageEnd);
    case ServerSub::PointsAdded:
    // A withdrawal comes as negative amounts, so one handler can add both kinds.
    case ServerSub::PointsCleared:
        logInfo(format("CMD_S_UserPoint =%zu", in.size()));
        return deliver(in, *this, &GameLayer::onGameMessageUserPoint);
    }
}

void GameLayer::onGameMessageFree(const CMD_S_GameFree& free)
{
    logInfo(format("onGameMessageFree%d", free.timeLeft));
    m_phase = Phase::Free;
    // Emptied before showBoard, which would otherwise draw the last game's stakes. The bets that
    // can be repeated survive this.
    m_bets.onFree();
    m_view->ShowGameTime(m_phase, free.timeLeft);
    m_draw->ShowGirls();
    updateselfscore();
    showBoard();
}

void GameLayer::onGameMessageStart(const CMD_S_GameStart& start)
{
    m_phase = Phase::Betting;
    // Kept for the End message, which brings a new road but no count of its own.
    m_gameCount = start.gameCount;
    m_bets.onStart();
    m_view->ShowGameTime(m_phase, start.timeLeft);
    UpdateButtonContron();
    AudioMgr::getInstance().playGameStartAudio();
}

void GameLayer::onGameMessageUserPoint(const CMD_S_UserPoint& bet)
{
    // An echo from any chair adds to the table's totals; only one from the own chair confirms the
    // player's bets.
    m_bets.onEcho(bet.points, bet.chair == HallDataMgr::getInstance().chair);
    m_view->ShowAddInfo(m_bets.confirmed(), m_bets.all());
    UpdateButtonContron();
}

void GameLayer::onGameMessageEnd(const CMD_S_GameEnd& end)
{
    m_phase = Phase::Result;
    m_road = end.road;
    m_suitCounts = end.suitCounts;
    m_view->ShowRoadBill(m_road, m_gameCount, m_suitCounts);
    m_view->ShowGameTime(m_phase, end.timeLeft);
    // The payout can still be worked out here because the pending stakes last until the Free
    // message. With 1,000 on an area that pays 40 tenths the win is 4,000, whatever the net score
    // is.
    m_draw->reveal({end.card, end.scoreOf(HallDataMgr::getInstance().chair), m_bets.winFor(end.card)});
    UpdateButtonContron();
}

void GameLayer::OnAddScore(ClientSub sub, const std::optional<Amounts>& amounts)
{
    // Without amounts the gold did not cover the bet and nothing is sent. The buttons are set
    // either way, since a bet makes clearing possible and a clear ends that.
    if (amounts)
        NetworkMgr::getInstance().sendData(Room_Game, sub, wire::Writer(sizeof(Amounts)).array(0, *amounts));
    UpdateButtonContron();
}

void GameLayer::showBoard()
{
    m_view->ShowRoadBill(m_road, m_gameCount, m_suitCounts);
    m_view->ShowAddInfo(m_bets.confirmed(), m_bets.all());
    m_view->ShowCurrentGameScore(0);
    UpdateButtonContron();
}

void GameLayer::updateselfscore()
{
    m_view->updateselfscore(ownGold());
}

void GameLayer::UpdateButtonContron()
{
    const bool betting = m_phase == Phase::Betting;
    for (size_t area = 0; area < kAreas; ++area)
        m_view->UpdateButtonState(nameOfArea("Button_add_", area), betting);
    m_view->UpdateButtonState("Button_switch_chip", betting);
    m_view->UpdateButtonState("Button_clear", betting && m_bets.canClear());
    m_view->UpdateButtonState("Button_continue", betting && m_bets.canRepeat(ownGold()));
    // The lookup gives null while no bank panel is open, and then there is nobody to tell about
    // the phase.
    if (auto* bank = child<BankLayer>(kTagBankPanel))
        bank->updategamesave(m_phase == Phase::Free);
}

} // namespace wxhh_game
