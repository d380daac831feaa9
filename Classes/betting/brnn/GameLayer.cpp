/*
 * Runs the table from the server's messages: they change m_state, and the views are then drawn
 * from it. A scene record restores a round that is under way; after that the messages lead from
 * free time through betting to the result. The result is a chain of delayed steps sharing one tag:
 * types, collecting, paying, handing out, score. Messages that open a phase cancel that chain
 * before they touch the round. Taps go the other way: own bets and banker requests are sent and
 * booked at once, without waiting for an answer.
 */
#include "betting/brnn/GameLayer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "PublicSrc/Prompts.h"
#include "betting/brnn/BetControls.h"
#include "betting/brnn/GoldLayer.h"
#include "betting/brnn/HandsLayer.h"
#include "betting/brnn/Lobby.h"
#include "betting/brnn/Panels.h"
#include "betting/brnn/TableFrame.h"
#include "table/Deliver.h"
#include "table/panels/BankPanels.h"

namespace brnn_game {
namespace {

using namespace engine;
using table::deliver;
using table::betting::bounded;

constexpr table::TableTraits kTable{.level = "niu100",
                                    .chairQuery = table::ChairQuery::WholeTable,
                                    .relogon = table::Relogon::SitAtSharedTable,
                                    .leavesWhenRefused = true,
                                    .reconnects = true,
                                    .usesRoomBank = true,
                                    .closesRoomOnExit = true,
                                    .music = "sound_res/ingameBGMMono.mp3",
                                    .musicAfter = "sound_res/menuBGMMono.mp3"};

// Shared by the pending steps of the result, so that stopAction can drop them without knowing
// which ones are waiting.
constexpr int kResultStepTag = 55;
// From the end of betting
constexpr float kOpenSeconds = 4;
// Runs alongside kOpenSeconds, not after it: both delays start in onGameMessageEnd, so collecting
// begins 10 - 4 = 6 seconds after showniudot.
constexpr float kCollectSeconds = 10;
// From the banker's collecting
constexpr float kPaySeconds = 0.6F;
// From the banker's paying
constexpr float kHandOutSeconds = 0.85F;
// Also counted from the banker's paying, which puts the score 2 - 0.85 = 1.15 seconds after the
// coins begin to leave the areas.
constexpr float kPanelSeconds = 2;
/// A latecomer waits out the result and the free time behind it in one countdown.
constexpr int kRestSeconds = 5;

Chair ownChair()
{
    return HallDataMgr::getInstance().chair;
}

void send(ClientSub sub, wire::ByteView payload = {})
{
    NetworkMgr::getInstance().sendData(Room_Game, sub, payload);
}

} // namespace

std::shared_ptr<Scene> GameLayer::createScene()
{
    auto scene = make<Scene>();
    scene->add<GameLayer>();
    return scene;
}

// The views are added before setOwnScore, which already writes through m_frame. Their order counts
// too: m_amounts follows m_gold so that the amounts lie above the coins.
void GameLayer::init()
{
    m_session = &add<table::TableSession>(*this, kTable);
    m_frame = &add<TableFrame>([this](Tag button) { touchEvent(button); });
    m_areas = &add<BetAreas>([this](size_t area) { areatouchEvent(area); });
    m_chips = &add<ChipBar>();
    m_gold = &add<GoldLayer>();
    m_amounts = &add<AreaAmounts>();
    m_hands = &add<HandsLayer>(m_state);
    setOwnScore(ownUser()->gold);
}

// m_state goes away with this layer, so its score is handed to the hall before the scene changes.
void GameLayer::replaceScene()
{
    HallDataMgr::getInstance().gold = m_state.ownScore;
    table::goToLobby(RoomLayer::createScene());
}

// Copies in the opposite direction to replaceScene: here the hall's gold is the source, and the
// user record and the shown score follow it.
void GameLayer::onUserDataChanged(UserDataChange)
{
    ownUser()->gold = HallDataMgr::getInstance().gold;
    setOwnScore(ownUser()->gold);
}

void GameLayer::onForeground()
{
    clearTable();
    removeChildByTag(kTagResultPanel);
}

// The terms can name a banker whose user is not known yet, so he is drawn again once he enters.
// Without the kNoChair test, a user without a seat would match a table whose banker chair is
// kNoChair.
void GameLayer::OnUserEnter(const UserPtr& user)
{
    if (user->chair != kNoChair && user->chair == m_state.terms.banker)
        m_frame->showBanker(m_state.terms);
}

// restoreTerms has to come first because it clears the table and would wipe a round restored
// before it. When the record does not decode, the terms already held stay in force and the banker
// is drawn from them.
void GameLayer::onGameScene(uint8_t status, wire::Reader in)
{
    if (const auto scene = SceneRecord::decode(status, in)) {
        restoreTerms(scene->terms);
        if (scene->round.phase == Phase::Free)
            onGameSceneFree(scene->timeLeft);
        else
            onGameScenePlaying(*scene);
    }
    m_frame->showBanker(m_state.terms);
}

// The role follows the banker's chair. A player who was banker and is no longer falls back to
// None, while a Waiting role passes through unchanged.
void GameLayer::restoreTerms(const TableTerms& terms)
{
    m_chips->deselect();
    clearTable();
    m_state.terms = terms;
    if (terms.banker == ownChair())
        setRole(BankerRole::Banker);
    else if (m_state.role == BankerRole::Banker)
        setRole(BankerRole::None);
}

void GameLayer::onGameSceneFree(int timeLeft)
{
    m_frame->showCountDown(Phase::Free, timeLeft);
    offerChips();
}

void GameLayer::onGameScenePlaying(const SceneRecord& scene)
{
    const Phase phase = scene.round.phase;
    // Without a stake the player skips the result and sees the free time at once: 7 seconds left
    // become a countdown of 7 + 5 = 12. The scene's round is not taken over in this case.
    if (phase == Phase::Result && !scene.round.own.any())
        return onGameSceneFree(scene.timeLeft + kRestSeconds);
    // The round goes in before the drawing, as showBets and updateBankPanel read it from m_state.
    // No result steps are queued here: a player who comes back during the result gets the cards
    // without their animation.
    m_state.round = scene.round;
    showBets();
    updateBankPanel();
    if (phase == Phase::Betting) {
        m_frame->showCountDown(phase, scene.timeLeft);
        m_gold->addgoldtoArea(scene.round.totals);
    } else {
        m_frame->hideCountDown();
        m_hands->sendCardNoAnim();
    }
}

void GameLayer::onGameMessage(uint16_t sub, wire::Reader in)
{
    // The parameter type of the named handler decides which record is read from the message. A
    // number without a case has no effect.
    switch (ServerSub{sub}) {
    case ServerSub::Free:
        return deliver(in, *this, &GameLayer::onGameMessageFree);
    case ServerSub::Start:
        return deliver(in, *this, &GameLayer::onGameMessageStart);
    case ServerSub::PlaceJetton:
        return deliver(in, *this, &GameLayer::onGameMessagePlaceJetton);
    case ServerSub::End:
        return deliver(in, *this, &GameLayer::onGameMessageEnd);
    case ServerSub::ApplyBanker:
        return deliver(in, *this, &GameLayer::onGameMessageApplyBanker);
    case ServerSub::ChangeBanker:
        return deliver(in, *this, &GameLayer::onGameMessageChangeBanker);
    case ServerSub::Record:
        return deliver(in, *this, &GameLayer::onGameMessageRecord);
    case ServerSub::PlaceJettonFailure:
        return deliver(in, *this, &GameLayer::onGameMessagePlaceJettonFailure);
    case ServerSub::CancelBanker:
        return deliver(in, *this, &GameLayer::onGameMessageCancelBanker);
    }
}

void GameLayer::onGameMessageFree(const CMD_S_GameFree& free)
{
    m_frame->showCountDown(Phase::Free, free.timeLeft);
    offerChips();
    clearTable();
    removeChildByTag(kTagResultPanel);
}

void GameLayer::onGameMessageStart(const CMD_S_GameStart& start)
{
    stopAction(kResultStepTag);
    m_state.terms.banker = start.banker.chair;
    m_state.terms.personalLimit = start.personalLimit;
    // Set before updateBankPanel, which reads the phase to tell the panel whether this is free
    // time.
    m_state.round.phase = Phase::Betting;
    // The terms take the chair even when its user is unknown; the banker is then drawn by
    // OnUserEnter.
    if (const UserPtr banker = getUserByChairID(start.banker.chair)) {
        banker->gold = start.banker.gold;
        m_frame->showBanker(m_state.terms);
    }
    m_frame->showCountDown(Phase::Betting, start.timeLeft);
    offerChips();
    updateBankPanel();
}

void GameLayer::onGameMessagePlaceJetton(const CMD_S_PlaceJetton& bet)
{
    // The player's own bet was booked and its coin thrown in areatouchEvent, so counting it here
    // again would double it.
    if (bet.chair == ownChair())
        return;
    m_state.round.totals.add(bet.area, bet.amount);
    showBets();
    m_gold->showgoldmove(bet.amount, bet.area, false);
    // Bets by others can use up what the banker is able to cover. The chips go off below zero, not
    // at zero, and are left alone when bankerGold is empty.
    if (const auto gold = bankerGold(); gold && m_state.bankerRoom(*gold) < 0)
        m_chips->disableAll();
}

void GameLayer::onGameMessagePlaceJettonFailure(const CMD_S_PlaceJetton& bet)
{
    if (bet.chair != ownChair())
        return;
    // Takes back what areatouchEvent booked ahead of the answer, but no more than lies there: a
    // refused 100 against an own stake of 60 removes 60, so the stake cannot turn negative.
    m_state.addOwnBet(bet.area, -std::min(bet.amount, m_state.round.own[bet.area]));
    showBets();
}

void GameLayer::onGameMessageApplyBanker(const CMD_S_ApplyBanker& applicant)
{
    m_state.queue.addBankwaituser(applicant.chair);
}

void GameLayer::onGameMessageCancelBanker(const CMD_S_ApplyBanker& applicant)
{
    m_state.queue.removewaituser(applicant.chair);
}

void GameLayer::onGameMessageChangeBanker(const CMD_S_ChangeBanker& banker)
{
    m_state.queue.removewaituser(banker.chair);
    // The role is settled while terms.banker still holds the previous chair; once that is
    // overwritten, a player who loses the bank could not be recognised. A waiting player keeps his
    // role when someone else takes over.
    if (banker.chair == ownChair())
        setRole(BankerRole::Banker);
    else if (m_state.terms.banker == ownChair())
        setRole(BankerRole::None);
    m_state.terms.banker = banker.chair;
    if (const UserPtr user = getUserByChairID(banker.chair))
        user->gold = banker.gold;
    m_frame->showBanker(m_state.terms);
}

// Stores the outcome before queueing the steps, since they read it from m_state when they run. Two
// steps are queued here; collectLostBets queues what comes after it, because those delays depend
// on whether coins moved.
void GameLayer::onGameMessageEnd(const CMD_S_GameEnd& end)
{
    stopAction(kResultStepTag);
    m_state.round.end = end;
    m_state.round.phase = Phase::Result;
    m_frame->hideCountDown();
    m_chips->disableAll();
    m_hands->sendCard();
    afterInResult(kOpenSeconds, [this] { m_hands->showniudot(); });
    afterInResult(kCollectSeconds, [this] { collectLostBets(); });
}

// Several steps can wait under the tag at the same time, as the hand-outs of different areas and
// the score do.
void GameLayer::afterInResult(float seconds, std::function<void()> step)
{
    runAction(act::sequence(act::delay(seconds), std::move(step)), kResultStepTag);
}

void GameLayer::collectLostBets()
{
    bool collects = false;
    for (size_t area = 0; area < kAreas; ++area) {
        // The order of the conditions matters: showgoldmoveToZ does the sweeping as a side effect,
        // so it has to run before the total is looked at. Coins on an area with a total of 0 still
        // go away, but they cause no pause before the paying.
        if (!m_state.outcomeOf(area).won && m_gold->showgoldmoveToZ(area) && m_state.round.totals[area] > 0)
            collects = true;
    }
    if (collects)
        afterInResult(kPaySeconds, [this] { payWonBets(); });
    else
        payWonBets();
}

// Pays the won areas side by side: the banker's coins join each heap, and 0.85 seconds later the
// heap is split between the player and the others. If nobody bet on a won area, the score follows
// at once.
void GameLayer::payWonBets()
{
    bool pays = false;
    for (size_t area = 0; area < kAreas; ++area) {
        const AreaOutcome outcome = m_state.outcomeOf(area);
        const int64_t total = m_state.round.totals[area];
        if (!outcome.won || total == 0)
            continue;
        pays = true;
        // A total of 300 at a multiple of 3 brings coins for 900, on top of the coins of the
        // stakes.
        m_gold->showgoldmoveToArea(area, total * outcome.multiple);
        const int64_t own = m_state.round.own[area];
        // When the whole total is the player's, SIZE_MAX asks for the entire heap, and
        // showgoldmoveToUser cuts it down to the coins present. Otherwise an own stake of 100 at a
        // multiple of 3 entitles him to the coins for 300.
        const size_t ownCoins = own == total ? SIZE_MAX : getgoldnumbyScore(own * outcome.multiple);
        afterInResult(kHandOutSeconds, [this, area, ownCoins] { m_gold->showgoldmoveToUser(area, ownCoins); });
    }
    if (pays)
        afterInResult(kPanelSeconds, [this] { showGameEndScore(); });
    else
        showGameEndScore();
}

// Ends the chain: the gold changes here and not when the End message arrives, so the score moves
// after the coins have been shown.
void GameLayer::showGameEndScore()
{
    const UserPtr own = ownUser();
    own->gold = bounded(own->gold) + m_state.round.end.ownResult;
    setOwnScore(own->gold);
    // When the player holds the bank, both pointers name the same user, and the test keeps
    // bankerResult from being added on top of ownResult.
    if (const UserPtr banker = getUserByChairID(m_state.terms.banker); banker && banker != own)
        banker->gold = bounded(banker->gold) + m_state.round.end.bankerResult;
    m_frame->showBanker(m_state.terms);

    tagServerGameRecord game{};
    for (size_t area = 0; area < kAreas; ++area)
        game[area] = m_state.outcomeOf(area).won;
    m_state.trend.push(game);
    // A player without a stake gets no panel, though the trend has grown for him as well.
    if (m_state.round.own.any() || m_state.role == BankerRole::Banker)
        showResultPanel(*this, m_state);
}

void GameLayer::touchEvent(Tag button)
{
    if (button == kTagReturn)
        ReturnEventWithShare();
    else if (button == kTagBankerButton)
        onBankerButton();
    else
        openPanel(button);
}

// Serves the return button and the back key. requestLeave is told whether the player has a stake
// in a round under way; in free time that is false.
void GameLayer::ReturnEventWithShare()
{
    playSound("back.wav");
    m_session->requestLeave(m_state.round.phase != Phase::Free && m_state.round.own.any());
}

// A player who is not banker gets the applicants' list, whose choice comes back as a role through
// askForRole. The bank itself can be given up in free time alone.
void GameLayer::onBankerButton()
{
    if (m_state.role != BankerRole::Banker)
        showApplyBankerList(*this, m_state, [this](BankerRole role) { askForRole(role); });
    else if (m_state.round.phase == Phase::Free)
        askForRole(BankerRole::None);
    else
        hall::showMessage(hall::kSystemTitle, "只有在休息状态下，才能下庄");
}

void GameLayer::openPanel(Tag button)
{
    playSound("open_alert.wav");
    switch (button) {
    case kTagBankButton:
        addChild(BankLayer::createWithGame(), kPanelZ, kTagBankPanel);
        // A panel opened in the middle of a round has to learn the phase now; later changes reach
        // it through the same call.
        return updateBankPanel();
    case kTagHornButton:
        return showEditHorn(*this);
    case kTagPlayersButton:
        return showUserList(*this);
    case kTagTrendButton:
        return showGameRecord(*this, m_state.trend.games());
    default:
        // Buttons without a case ask about a person. A null user gets as far as showUserInfo only
        // when the banker's chair is kNoChair; a banker with a chair but no known user opens
        // nothing.
        const UserPtr user = button == kTagOwnHeadButton ? ownUser() : getUserByChairID(m_state.terms.banker);
        if (m_state.hasBanker() && (user || m_state.terms.banker == kNoChair))
            showUserInfo(*this, user);
    }
}

// Queue and role change together with the request, ahead of the answer. CancelBanker serves both
// for leaving the queue and for giving up the bank; terms.banker is left to the server's messages.
void GameLayer::askForRole(BankerRole role)
{
    if (role == BankerRole::Waiting) {
        send(ClientSub::ApplyBanker);
        m_state.queue.addBankwaituser(ownChair());
    } else {
        send(ClientSub::CancelBanker);
        m_state.queue.removewaituser(ownChair());
    }
    setRole(role);
}

void GameLayer::areatouchEvent(size_t area)
{
    const auto amount = m_chips->value();
    if (m_state.round.phase != Phase::Betting || !amount || m_state.role == BankerRole::Banker)
        return;
    // Asked before the bet is booked, so the state does not yet contain the amount being checked.
    if (const auto refusal = m_state.refusalOf(area, *amount, bankerGold())) {
        explain(*refusal);
        return;
    }
    send(ClientSub::PlaceJetton, CMD_S_PlaceJetton{ownChair(), area, *amount}.request());
    // onGameMessagePlaceJettonFailure undoes this booking if the server declines. offerChips comes
    // last so that the chips are judged with the new stake in place.
    m_state.addOwnBet(area, *amount);
    showBets();
    m_gold->showgoldmove(*amount, area, true);
    offerChips();
}

void GameLayer::explain(Refusal refusal)
{
    switch (refusal) {
    case Refusal::NoBanker:
        return hall::showMessage("", "无人坐庄，不能下注");
    case Refusal::PersonalLimit:
        return hall::showReminder("已超过个人最大下注值");
    case Refusal::AreaLimit:
        return hall::showReminder("已超过该区域最大下注值");
    case Refusal::BankerLimit:
        // bankerGold is dereferenced without a test, so BankerLimit may be the answer only when a
        // banker's gold was passed to refusalOf.
        m_chips->disableAbove(m_state.bankerRoom(*bankerGold()));
        return hall::showReminder("总下注已超过庄家下注上限");
    }
}

void GameLayer::setRole(BankerRole role)
{
    m_state.role = role;
    m_frame->updateApplyBankerButton(role);
}

void GameLayer::setOwnScore(int64_t score)
{
    m_state.ownScore = bounded(score);
    m_frame->updateselfscore(m_state.ownScore);
}

// Draws from m_state alone, so it has to follow each change of the stakes. The score is included
// because addOwnBet does not go through setOwnScore.
void GameLayer::showBets()
{
    m_amounts->updateAreaScore(m_state.round.totals);
    m_amounts->updateAreaSelfScore(m_state.round.own);
    m_frame->updateselfscore(m_state.ownScore);
}

// The room is worked out from the gold in the user record, not from ownScore.
void GameLayer::offerChips()
{
    if (m_state.role == BankerRole::Banker)
        m_chips->disableAll();
    else
        m_chips->updateScoreButton(m_state.ownRoom(ownUser()->gold));
}

void GameLayer::updateBankPanel()
{
    if (auto* bank = child<BankLayer>(kTagBankPanel))
        bank->updategamesave(m_state.round.phase == Phase::Free);
}

// The steps are stopped before the data goes, since they would otherwise run on stakes and
// outcomes that are gone. The drawing comes last so that it shows the emptied state.
void GameLayer::clearTable()
{
    stopAction(kResultStepTag);
    m_state.clearData();
    m_hands->clearCardList();
    m_gold->clearGold();
    showBets();
    updateBankPanel();
}

std::optional<int64_t> GameLayer::bankerGold() const
{
    const UserPtr banker = getUserByChairID(m_state.terms.banker);
    return banker ? std::optional(banker->gold) : std::nullopt;
}

} // namespace brnn_game
