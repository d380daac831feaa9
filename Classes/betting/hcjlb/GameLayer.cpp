/*
 * Drives one table through free time, betting and result. A joining player gets the current state
 * through onGameScene; later changes come through onGameMessage, which decodes a record and hands
 * it to this layer, the bank panel or the board. The phase handlers first write the table's data
 * and then end in, or pass through, enterPhase, which redraws the board and restarts the clock. A
 * round's result waits in m_lastEnd until free time. What the player asks for leaves through send.
 */
#include "betting/hcjlb/GameLayer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "betting/hcjlb/Lobby.h"
#include "core/SoundOptions.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/ui/Ui.h"
#include "table/betting/wheel/Widgets.h"
#include "table/panels/BankPanels.h"

using namespace engine;
using namespace table::wheel;

namespace hcjlb_game {
namespace {

constexpr table::TableTraits kTable{
    .leave = table::kQuietLeave, .closesRoomOnExit = true, .musicAfter = "sound_res/LOAD_BACK.mp3"};
constexpr int kTagBank = 31;
constexpr int kBankZ = 100;

// The payload may stay empty because applying for the bank and withdrawing carry no data; a bet
// does.
void send(Request request, wire::ByteView payload = {})
{
    NetworkMgr::getInstance().sendData(Room_Game, request, payload);
}

// Converts area by area, so the total of the result is the sum of the figures on display.
Stakes shown(const Stakes& stakes, const TableState& table)
{
    Stakes result;
    for (size_t area = 0; area < kLogos; ++area)
        result.add(area, table.shown(stakes[area]));
    return result;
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
    // showSound sets the volumes to plain 0 or 1 for this table, so the session holds an action
    // that applies the hall's volumes again.
    m_session->hold(Token([] { HallDataMgr::getInstance().applyVolumes(); }));
    m_board = &add<LogoBoard>(
        m_table,
        BoardTraits{.sendBet = [](size_t area, int64_t amount) { send(Request::PlaceJetton, encodeBet(area, amount)); },
                    .sendInsureInfo = [this] { sendInsureInfo(); }});
    // The clock looks up its nodes in the board's layout, so the board must exist first. The same
    // goes for uiLayerinit.
    m_clock = &add<PhaseClock>(m_board->layout());
    uiLayerinit();
}

void GameLayer::uiLayerinit()
{
    Node& layout = m_board->layout();
    // One button serves for applying and withdrawing. The handler reads the tag at the moment of
    // the tap, so whoever changes the tag changes the request that is sent.
    ui::Button& apply = m_board->bankerPanel().button();
    apply.onClick(
        [&apply] { send(apply.tag() == BankerPanel::kTagApply ? Request::ApplyBanker : Request::CancelBanker); });
    ui::onClick(layout, "bankBtn", [this] { openBank(); });
    ui::onClick(layout, "rightTopBg/exitBtn", [this] { onBackKey(); });
    ui::onClick(layout, "soundBtn", [this] {
        SoundOptions::setMuted(!SoundOptions::isMuted());
        // Kept at once: the table has no settings panel whose closing would store it.
        SoundOptions::save();
        showSound();
    });
    showSound();
    initBetButtons();
}

void GameLayer::initBetButtons()
{
    Node& panel = ui::get(m_board->layout(), "betBg");
    LogoBar& bar = m_board->bar();
    // Holds a reference to the board's panels, not to a local, so the handlers below can keep
    // their copies after this method returns.
    const auto close = [&panels = m_board->panels()] {
        panels.allowSwipes(true);
        panels.moveBGToCenter(CENTER_BG::Wheel);
    };
    // Every tap has sent its own bet, so confirming has nothing to send.
    ui::onClick(panel, "ensureBtn", [&bar, close] {
        bar.bets().panel.clear();
        close();
    });
    ui::onClick(panel, "continueBetBtn", [&bar] { bar.repeatLastRound(); });
    ui::onClick(panel, "cancelBetBtn", [&bar, close] {
        bar.cancelPanelBets();
        close();
    });
    ui::onClick(panel, "closeBtn", close);
}

void GameLayer::showSound() const
{
    constexpr char kMutedPicture[] = "studioUi/bank/anniu4.png";
    const bool muted = SoundOptions::isMuted();
    ui::get<ui::Button>(m_board->layout(), "soundBtn")
        .setPictures(muted ? kMutedPicture : "studioUi/anniu3.png", kMutedPicture);
    // Sound that is switched on plays at full volume here, whatever level the hall has.
    audio().setMusicVolume(muted ? 0 : 1);
    audio().setEffectsVolume(muted ? 0 : 1);
}

void GameLayer::openBank()
{
    if (!HallDataMgr::getInstance().bankEnabled)
        return hall::showHint("请先开通银行");
    // The tag is how sendInsureInfo finds out that the bank panel is open.
    addAt<GameBankLayer>({.z = kBankZ, .tag = kTagBank});
}

void GameLayer::sendInsureInfo()
{
    // A query opens a new login connection, which would cut off a request of the bank panel.
    if (!child(kTagBank))
        m_balance.sendInsureInfo();
}

void GameLayer::replaceScene()
{
    table::goToLobby(RoomLayer::createScene());
}

void GameLayer::OnUserStatus(const UserPtr& user)
{
    // Users who enter come this way too, as OnUserEnter forwards here. The board hears of a user
    // only if track returns true.
    if (m_table.users.track(user))
        m_board->onUserTracked(user);
}

void GameLayer::OnUserScore(const UserPtr& user)
{
    // The users are asked for by chair, all but the own one, so nothing else brings the own bank's gold after a round.
    // While the light runs the gold would tell the outcome early: the light's stop shows it.
    if (BankerPanel& bank = m_board->bankerPanel(); bank.isOwnBank() && !m_board->wheel().isRunning())
        bank.setBankInfo(*user);
}

void GameLayer::onGameScene(uint8_t status, wire::Reader in)
{
    // Betting and result share one record type. Any other status, or a record that fails to
    // decode, leaves the table as it is.
    const Phase phase{status};
    if (phase == Phase::Free) {
        if (const auto scene = CMD_S_StatusFree::decode(in))
            onGameSceneFree(*scene);
    } else if (phase == Phase::Betting || phase == Phase::Result) {
        if (const auto scene = CMD_S_StatusPlay::decode(in))
            onGameScenePlay(phase, *scene);
    }
}

void GameLayer::onGameMessage(uint16_t sub, wire::Reader in)
{
    // The decoders return an empty optional for a record they refuse, and such a record is dropped
    // here before it reaches a handler. Passing the receiver along lets one helper serve the
    // layer, the bank panel and the board.
    const auto deliver = [](const auto& record, auto* receiver, auto handler) {
        if (record)
            (receiver->*handler)(*record);
    };
    BankerPanel* bank = &m_board->bankerPanel();
    // Sub has a fixed underlying type, so any 16-bit number converts to it; one that isn't listed
    // matches no case and is ignored.
    switch (Sub{sub}) {
    case Sub::Free:
        return deliver(CMD_S_GameFree::decode(in), this, &GameLayer::onGamingFree);
    case Sub::Start:
        return deliver(CMD_S_GameStart::decode(in), this, &GameLayer::onGameSceneStart);
    case Sub::PlaceJetton:
        return deliver(CMD_S_PlaceJetton::decode(in), this, &GameLayer::onPlaceJetton);
    case Sub::End:
        return deliver(CMD_S_GameEnd::decode(in), this, &GameLayer::onGameSceneEnd);
    case Sub::ApplyBanker:
        return deliver(decodeApplicant(in), bank, &BankerPanel::onApplyBanker);
    case Sub::ChangeBanker:
        return deliver(decodeNewBanker(in), bank, &BankerPanel::onChangeBanker);
    case Sub::Records:
        return deliver(decodeRecords(in), m_board, &LogoBoard::onGameRecord);
    case Sub::CancelBanker:
        return deliver(decodeApplicant(in), bank, &BankerPanel::onCancelBanker);
    }
}

void GameLayer::restoreTable(int32_t ratio, const Banker& banker)
{
    // The ratio goes in first, because amounts are converted with it from here on, such as the
    // stakes in onGameScenePlay right after this call. The banker is stored before showBanker
    // draws him.
    m_table.ratio = ratio;
    m_board->ownPanel().updateMyChipNum();
    m_board->bankerPanel().banker() = banker;
    sendRequestAllUser();
    m_board->bankerPanel().showBanker();
}

void GameLayer::onGameSceneFree(const CMD_S_StatusFree& scene)
{
    restoreTable(scene.ratio, scene.banker);
    m_board->bankerPanel().showRounds();
    m_board->panels().place(CENTER_BG::Wheel);
    m_board->bar().bets().confirmedTotal = 0;
    enterFreePhase(scene.seconds);
}

void GameLayer::onGameScenePlay(Phase phase, const CMD_S_StatusPlay& scene)
{
    logInfo(format("cbGameStatus %d", scene.status));
    restoreTable(scene.ratio, scene.banker);
    setUsable(m_board->bankerPanel().button(), scene.mayApply);

    LogoBets& bets = m_board->bar().bets();
    bets.limit = scene.limit;
    bets.totals = shown(scene.totals, m_table);
    // All these bets come from the server, so the own and the confirmed ones start out equal and
    // none is pending.
    bets.own = bets.confirmed = shown(scene.own, m_table);
    bets.confirmedTotal = bets.confirmed.total();

    m_board->panels().place(phase == Phase::Betting ? CENTER_BG::Bets : CENTER_BG::Wheel);
    // Draws the bets as well, so they have to be restored before this call.
    enterPhase(phase, scene.seconds);
}

void GameLayer::onGamingFree(const CMD_S_GameFree& free)
{
    sendInsureInfo();
    m_board->bar().clearAllBet();
    hall::announce(UserDataChange::Unspecified);
    // The exchange empties m_lastEnd, so a result is booked once. A player who joined after the
    // round's end message has none, and then neither the score nor the records change.
    if (const auto end = std::exchange(m_lastEnd, std::nullopt)) {
        m_table.ownScore = table::betting::bounded(m_table.ownScore + end->ownResult);
        m_board->addRecord(logoAt(end->position));
    }
    m_board->ownPanel().showScore();
    enterFreePhase(free.seconds);
}

void GameLayer::onGameSceneStart(const CMD_S_GameStart& start)
{
    m_board->bar().bets().limit = start.limit;
    // Confirmed bets count per round, so the sum starts again at zero before the first bet
    // arrives.
    m_board->bar().bets().confirmedTotal = 0;
    m_board->ownPanel().updateMyChipNum();
    // Swiping stays off during betting until the player closes the bet panel or free time begins.
    m_board->panels().allowSwipes(false);
    m_board->panels().moveBGToCenter(CENTER_BG::Bets);

    BankerPanel& bank = m_board->bankerPanel();
    bank.banker().chair = start.banker;
    bank.banker().gold = start.bankerGold;
    sendRequestAllUser();
    // A banker who is another player needs no branch, since the request above asks for his record.
    if (start.banker == kNoChair)
        bank.setSystemBankInfo();
    else if (bank.isOwnBank())
        // The users are asked for by chair, all but the own one, so the own bank is shown from the own record.
        bank.showBanker();
    bank.updateButton(!bank.isOwnBank());
    enterPhase(Phase::Betting, start.seconds);
}

void GameLayer::onPlaceJetton(const CMD_S_PlaceJetton& bet)
{
    // Areas are logged from 1, as the server counts them: area 0 appears as 1.
    logInfo(format("PlaceJetton %zu", bet.area + 1));
    // Own bets are reported back in this message too; the chair tells the bar whose bet it is.
    m_board->bar().addBet(bet.area, m_table.shown(bet.amount), isOwnChair(bet.chair));
}

void GameLayer::onGameSceneEnd(const CMD_S_GameEnd& end)
{
    // Only stored for now: booking the score and the record at once would tell the outcome while
    // the wheel still runs.
    m_lastEnd = end;
    m_board->panels().allowSwipes(false);
    m_board->panels().moveBGToCenter(CENTER_BG::Wheel);
    m_board->wheel().runTo(end.position);
    enterPhase(Phase::Result, end.seconds);
    showResult("bank", end.bankerResult);
    showResult("my", end.ownResult);

    BankerPanel& bank = m_board->bankerPanel();
    // Rounds and score reach the banker's record here and when joining; the start of a round
    // brings just the chair and the gold.
    bank.banker().rounds = end.bankerRounds;
    bank.banker().score = end.bankerScore;
    bank.showRounds();
}

void GameLayer::showResult(const std::string& whose, int64_t result) const
{
    // The strips draw '/' as their own sign.
    const std::string text = "/" + m_table.text(std::abs(result));
    // Both strips are visited so that the one from an earlier round gets hidden. For "my", -500
    // shows myDecreaseNum and hides myIncreaseNum; a result of 0 counts as a gain.
    for (const bool isLoss : {false, true}) {
        auto& digits = ui::get<AtlasLabel>(m_board->layout(), whose + (isLoss ? "DecreaseNum" : "IncreaseNum"));
        digits.setText(text);
        digits.setVisible(isLoss == (result < 0));
    }
}

void GameLayer::enterFreePhase(int seconds)
{
    // Shared by joining and by the server's free message, so both leave the swipes, the wheel and
    // the bank button in the same state.
    m_board->panels().allowSwipes(true);
    m_board->wheel().reset();
    m_board->bankerPanel().updateButton();
    enterPhase(Phase::Free, seconds);
}

void GameLayer::enterPhase(Phase phase, int seconds)
{
    // onBackKey reads this phase to tell the session whether a round is under way.
    m_phase = phase;
    m_board->changeStateUi(phase);
    // Draws the figures as they stand, so callers change the bets beforehand.
    m_board->bar().updateAllBetNum();
    m_clock->openScondCount(seconds, phase == Phase::Betting);
}

} // namespace hcjlb_game
