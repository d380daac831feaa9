/*
 * Runs a player's video-poker round through the states Idle, HandInPlay and LuckTime. Button
 * presses and server messages end in small steps that change the members, tell m_view what to show
 * and send the next request. A round goes from startHand through onSendCard, deal, drawCards and
 * judge to a GameEnd request, with the double-up game in between after a win played by hand. The
 * server's own GameEnd then reaches onGameEnd, which books the score and leads to afterGame.
 * Delayed steps share one schedule key, so resetData can cancel whichever is pending.
 */
#include "duel/att/AttGameScene.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "core/AudioMgr.h"
#include "core/HeaderRequest.h"
#include "core/LabelFit.h"
#include "core/ModeLayer.h"
#include "duel/att/Lobby.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "table/Deliver.h"

using namespace engine;

namespace att_game {

namespace {

constexpr table::TableTraits kTable{
    .relogon = table::Relogon::SitAnywhere, .reconnects = true, .usesRoomBank = true, .closesRoomOnExit = true};

/// The one delayed step that can be pending.
constexpr char kStepKey[] = "nextStep";
// The wait before an automatic draw, after the judging of an automatic draw that kept some cards,
// and after a double-up game.
constexpr float kPauseSeconds = 2;
// Replaces kPauseSeconds when no card was held and all five were dealt anew.
constexpr float kPauseAfterNewHand = 3;
/// Between the end of a hand and its result, or the next automatic game.
constexpr float kPauseAfterHand = 1.2F;
constexpr char kNotEnoughGold[] = "金币不足!";

constexpr BottomRow kNoButtons{};

// Leaves the first four places empty, which hides those buttons and makes the fifth the only
// choice.
constexpr BottomRow onlyLast(Key key)
{
    return {std::nullopt, std::nullopt, std::nullopt, std::nullopt, key};
}

// The payload defaults to empty for requests such as EnterLuckTime, which consist of their number
// alone.
void send(ClientSub sub, wire::ByteView payload = {})
{
    NetworkMgr::getInstance().sendData(Room_Game, sub, payload);
}

void refuse(const char* text)
{
    HallDataMgr::getInstance().AddpopLayer("", text, ModeType::Message);
}

// Reads of the gold in this class go through here, also when onBetScore and onGameEnd work out the
// new amount to store.
int64_t ownGold()
{
    return duel::bounded(HallDataMgr::getInstance().gold);
}

} // namespace

std::shared_ptr<Scene> AttGameScene::createScene()
{
    auto scene = make<Scene>();
    scene->add<AttGameScene>();
    return scene;
}

// The view binds its buttons while it is being constructed, but the lambda runs on a later press,
// when the members declared after m_view exist too.
AttGameScene::AttGameScene() : m_view(*this, [this](Key key) { sendMessageWithButtonAction(key); }) {}

void AttGameScene::init()
{
    initCustomButton();
    initUserInfo();
    resetData();
    showIdleButtons();
    m_view.showGameProcess(GameProcessType::Normal);
    // Added after the widgets have their starting content, so that a restored game is drawn over
    // that content and not wiped by it.
    m_session = &add<table::TableSession>(*this, kTable);
    if (!AudioMgr::getInstance().filterAudio())
        audio().playMusic("sound/BACK_MUSIC.wav", false);
}

void AttGameScene::initCustomButton()
{
    ui::onClick(m_view.root(), "Btn_Back", [this] { onBackKey(); });
    ui::onClick(m_view.root(), "Btn_Set", [this] {
        playSound("RECORDINSURE");
        m_view.root().add<AttSettingLayer>();
    });
}

void AttGameScene::initUserInfo()
{
    Node& root = m_view.root();
    ui::setText(root, "NickNameLab", HallDataMgr::getInstance().nickName);
    Labellengthdeal(ui::get(root, "NickNameLab"), 200);
    Node& frame = ui::get(root, "headFrame");
    auto& head = frame.addChild(HeaderRequest::createOwn());
    head.setHeadSize(60);
    head.setPosition(frame.size().center());
    ui::onClick(root, "head", [&root] {
        playSound("RECORDINSURE");
        root.add<AttUserInfo>();
    });
    m_view.updateUserGold(ownGold());
}

// Clears what belongs to one round. m_state and m_autoRun stay as they are, because onGameEnd
// still reads them afterwards to choose how the round finishes.
void AttGameScene::resetData()
{
    // A step left over from the old round would otherwise act on the new one.
    unschedule(kStepKey);
    m_holding = false;
    m_bet = 0;
    m_guessCount = 0;
    m_dealt = {};
    m_finalCards = {};
    m_view.updateBet(0);
}

void AttGameScene::onBackKey()
{
    AudioMgr::getInstance().playEffect("sound_res/back.wav");
    // The flag says whether a round is open. It is already false during the pause after onGameEnd,
    // which sets the state to Idle before that pause begins.
    m_session->requestLeave(m_state != PlayState::Idle);
}

void AttGameScene::replaceScene()
{
    table::goToLobby(AttRoomLayer::createScene());
}

void AttGameScene::onGameMessage(uint16_t sub, wire::Reader in)
{
    switch (ServerSub{sub}) {
    case ServerSub::SendCard:
        return table::deliver(in, *this, &AttGameScene::onSendCard);
    case ServerSub::GameEnd:
        return table::deliver(in, *this, &AttGameScene::onGameEnd);
    case ServerSub::BetScore:
        return table::deliver(in, *this, &AttGameScene::onBetScore);
    case ServerSub::GuessResult:
        return table::deliver(in, *this, &AttGameScene::onGuessResult);
    case ServerSub::LogCards:
        return table::deliver(in, *this, &AttGameScene::onLogCards);
    case ServerSub::LuckTimeCard:
        return table::deliver(in, *this, &AttGameScene::onLuckTimeCard);
    case ServerSub::ShowAgain:
        // ShowAgain brings no cards of its own: the last set in m_luckyCards runs again with a new
        // clock. Outside the double-up game it is ignored.
        if (m_state == PlayState::LuckTime) {
            cycleLuckyCards();
            startLuckClock();
        }
        return;
    }
}

// Rebuilds the screen from the server's snapshot. Each handler calls restore first and then adds
// what its state needs.
void AttGameScene::onGameScene(uint8_t status, wire::Reader in)
{
    switch (PlayState{status}) {
    case PlayState::Idle:
        return table::deliver(in, *this, &AttGameScene::onGameSceneFree);
    case PlayState::HandInPlay:
        return table::deliver(in, *this, &AttGameScene::onGameScenePlaying);
    case PlayState::LuckTime:
        return table::deliver(in, *this, &AttGameScene::onGameSceneLuckTime);
    }
}

void AttGameScene::sendMessageWithButtonAction(Key key)
{
    switch (key) {
    case Key::Record:
        playSound("RECORDINSURE");
        m_view.showBottomBtnStatus({Key::ReturnFromRecord});
        return m_view.showRecordLayer(m_machine.record);
    case Key::ReturnFromRecord:
        playSound("RECORDINSURE");
        showIdleButtons();
        return m_view.showGameProcess(GameProcessType::Normal);
    case Key::Add:
        return addBet();
    case Key::Subtract:
        playSound("ADDSUBSCORE");
        // Raising the bet to at least 1 first keeps the unsigned subtraction from wrapping: 5
        // becomes 4, and 0 stays 0.
        return changeBet(std::max(m_bet, 1U) - 1);
    case Key::Max:
        return betMost();
    case Key::Score:
        playSound("RECORDINSURE");
        return takeScore();
    case Key::Auto:
        return startAuto();
    case Key::CancelAuto:
        playSound("STARTBT");
        // The hand in play still draws and ends by itself, since drawCards tests for anything but
        // Off. Pressed in the pause between two games, this makes afterGame show the run's result
        // instead of starting another game.
        m_autoRun = AutoRun::LastGame;
        return m_view.showBottomBtnStatus(kNoButtons);
    case Key::Start:
        return start();
    case Key::Big:
    case Key::Small:
        return guess(key == Key::Big);
    case Key::Finish:
        m_view.luckTime().freeze();
        m_view.showBottomBtnStatus(kNoButtons);
        return sendMessageWithGameEnd();
    default:
        return;
    }
}

// The common part of the three snapshots. resetData has to come first because it zeroes m_bet, and
// m_machine must be set before credits() divides by its rate. Automatic play is switched off here;
// onGameScenePlaying turns it on again afterwards if needed.
void AttGameScene::restore(PlayState state, const MachineInfo& machine, uint32_t bet)
{
    resetData();
    m_state = state;
    m_autoRun = AutoRun::Off;
    m_machine = machine;
    m_bet = bet;
    m_view.updateBouns(machine.bonus);
    m_view.updateBet(bet);
    m_view.updateCreDit(credits());
    m_view.showGameProcess(GameProcessType::Normal);
    m_view.removeHandCards();
}

void AttGameScene::onGameSceneFree(const CMD_S_AttStatusFree& status)
{
    restore(PlayState::Idle, status.machine, 0);
    showIdleButtons();
}

void AttGameScene::onGameScenePlaying(const CMD_S_AttStatusPlay& status)
{
    restore(PlayState::HandInPlay, status.machine, status.bet);
    // A restored run finishes this hand and stops. Its result counts from the gold at this moment,
    // as the amount at the run's real start is not kept in the snapshot.
    m_autoRun = status.autoRun ? AutoRun::LastGame : AutoRun::Off;
    m_runStartGold = ownGold();
    // Start is visible while the cards are still being dealt, but drawCards ignores it until deal
    // has set m_holding.
    m_view.showBottomBtnStatus(onlyLast(status.autoRun ? Key::CancelAuto : Key::Start));
    deal(status.cards, status.held);
}

void AttGameScene::onGameSceneLuckTime(const CMD_S_AttStatusLuckTime& status)
{
    restore(PlayState::LuckTime, status.machine, status.bet);
    m_luckyCards = status.luckyCards;
    // Must be set before openLuckTime, which builds the panel's title from these cards.
    m_finalCards = status.finalCards;
    m_guessCount = status.guessed.size();
    openLuckTime();
    m_view.luckTime().showLuckTimeStatus(status.guessed);
    cycleLuckyCards();
    startLuckClock();
}

// Whole credits only: 1050 gold at 100 per credit gives 10. A rate of zero, as before the first
// snapshot may be the case, yields 0 instead of a division by zero.
int64_t AttGameScene::credits() const
{
    return m_machine.goldPerCredit == 0 ? 0 : ownGold() / m_machine.goldPerCredit;
}

void AttGameScene::changeBet(uint32_t bet)
{
    m_bet = bet;
    m_view.updateBet(bet);
    // The stake is only shown as deducted; the gold itself changes in onBetScore, once the server
    // has taken it.
    m_view.updateCreDit(credits() - bet);
    showIdleButtons();
}

// The fifth button depends on the bet: Auto at zero, Start otherwise. changeBet therefore calls
// this after each change.
void AttGameScene::showIdleButtons()
{
    m_view.showBottomBtnStatus({Key::Record, Key::Add, Key::Subtract, Key::Max, m_bet == 0 ? Key::Auto : Key::Start});
}

void AttGameScene::addBet()
{
    playSound("ADDSUBSCORE");
    // The next credit must be covered as well. With 3 credits a bet of 2 can rise to 3, but one
    // more press drops it to 0 and shows the message.
    const bool affordable = credits() > m_bet;
    changeBet(affordable ? std::min(m_bet + 1, kMaxBet) : 0);
    if (!affordable)
        refuse(kNotEnoughGold);
}

void AttGameScene::betMost()
{
    playSound("RECORDINSURE");
    if (credits() >= kMaxBet)
        changeBet(kMaxBet);
    else
        refuse(kNotEnoughGold);
}

// One button has three meanings, chosen by m_state: draw the held hand, ask for the next double-up
// cards, or place the bet.
void AttGameScene::start()
{
    if (m_state == PlayState::HandInPlay) {
        drawCards();
    } else if (m_state == PlayState::LuckTime) {
        requestLuckyCards();
    } else if (m_bet == 0) {
        refuse("下注为0!");
    } else {
        playSound("STARTBT");
        m_view.showBottomBtnStatus(kNoButtons);
        startHand();
    }
}

void AttGameScene::startAuto()
{
    playSound("STARTBT");
    if (credits() < kMaxBet) {
        refuse(kNotEnoughGold);
        m_autoRun = AutoRun::Off;
        showIdleButtons();
        return;
    }
    // The gold is noted only when a run begins. afterGame calls this again for each further game
    // with m_autoRun still Running, so the noted amount survives until the run's result is shown.
    if (std::exchange(m_autoRun, AutoRun::Running) == AutoRun::Off)
        m_runStartGold = ownGold();
    // changeBet puts the idle buttons back, so the cancel button has to be set after it.
    changeBet(kMaxBet);
    m_view.showBottomBtnStatus(onlyLast(Key::CancelAuto));
    startHand();
}

void AttGameScene::startHand()
{
    m_state = PlayState::HandInPlay;
    m_view.showGameProcess(GameProcessType::Normal);
    // The bet goes out before the ready request, so the server has the stake when it learns that
    // the player is ready.
    send(ClientSub::Bet, CMD_C_AttBet{m_bet}.encode());
    GameDataMgr::getInstance().requestReady();
}

void AttGameScene::onBetScore(const CMD_S_AttBetScore& taken)
{
    // Widening to 64 bits before multiplying keeps a large stake from overflowing. For example, 5
    // credits at 100 gold take 500 off.
    HallDataMgr::getInstance().gold = ownGold() - int64_t{taken.credits} * m_machine.goldPerCredit;
    m_view.updateCreDit(credits());
    m_view.updateBet(m_bet);
}

void AttGameScene::onSendCard(const CMD_S_AttSendCard& cards)
{
    playSound("GAME_START");
    m_state = PlayState::HandInPlay;
    m_view.showGameProcess(GameProcessType::Normal);
    // In an automatic run the cancel button has to stay usable during the deal.
    if (m_autoRun == AutoRun::Off)
        m_view.showBottomBtnStatus(kNoButtons);
    deal(cards, AttGameLogic::AnalyseHeldCard(cards.first).held);
}

// Shows the first five cards, then marks the holds and opens the hand for drawing. Drawing waits
// for the Start button, or for a timer in an automatic run. The holds are captured by value
// because the callback runs after the caller's data may be gone.
void AttGameScene::deal(const CMD_S_AttSendCard& cards, const HeldFlags& held)
{
    unschedule(kStepKey);
    m_holding = false;
    m_dealt = cards;
    m_view.animationWithSendCard(cards.first, [this, held] {
        m_view.showRetainCard(held);
        m_holding = true;
        if (m_autoRun == AutoRun::Off)
            m_view.showBottomBtnStatus(onlyLast(Key::Start));
        else
            scheduleOnce(kStepKey, kPauseSeconds, [this] { drawCards(); });
    });
}

void AttGameScene::drawCards()
{
    // Clearing the flag while testing it lets each hand be drawn once, whether a press or the
    // timer gets here first.
    if (!std::exchange(m_holding, false))
        return;
    playSound("STARTBT");
    const bool automatic = m_autoRun != AutoRun::Off;
    if (!automatic)
        m_view.showBottomBtnStatus(kNoButtons);
    const auto judgeWithWait = [this, automatic](float seconds) {
        return [this, wait = automatic ? std::optional(seconds) : std::nullopt] { judge(wait); };
    };

    // Holds are read from the cards on screen, and must be read before judge calls fixCards, which
    // removes the markers. Replacements go by position: with the first and fourth held, places 2,
    // 3 and 5 take the replacements of the same places.
    const HeldFlags held = m_view.heldCards();
    for (size_t index = 0; index < kHandSize; ++index)
        m_finalCards[index] = held[index] ? m_dealt.first[index] : m_dealt.replacements[index];
    const auto heldCount = static_cast<size_t>(std::ranges::count(held, true));
    if (heldCount == kHandSize) {
        judge(std::nullopt);
    } else if (heldCount == 0) {
        // With nothing held, the whole hand is dealt afresh and no HoldCard request is sent.
        m_view.animationWithSendCard(m_finalCards, judgeWithWait(kPauseAfterNewHand));
    } else {
        send(ClientSub::HoldCard, CMD_C_AttHoldCard{held, m_finalCards}.encode());
        m_view.animationWithDraw(m_finalCards, judgeWithWait(kPauseSeconds));
    }
}

void AttGameScene::judge(std::optional<float> automaticWait)
{
    m_view.fixCards();
    const auto endGame = [this] { sendMessageWithGameEnd(); };
    if (automaticWait) {
        // An automatic hand ends the same way won or lost, after the wait, so it passes one
        // callback for both.
        const auto endLater = [this, endGame, wait = *automaticWait] { scheduleOnce(kStepKey, wait, endGame); };
        m_view.animationWithJudgeWin(m_finalCards, endLater, endLater);
        return;
    }
    const auto offerDoubleUp = [this] {
        openLuckTime();
        offerNextGuess();
        startLuckClock();
    };
    m_view.animationWithJudgeWin(m_finalCards, offerDoubleUp, endGame);
}

void AttGameScene::onLogCards(const CMD_S_AttLogCards& log)
{
    for (const Card card : log.cards)
        logInfo(format("%d", card));
}

void AttGameScene::openLuckTime()
{
    m_state = PlayState::LuckTime;
    // The double-up game is played by hand, so entering it ends automatic play.
    m_autoRun = AutoRun::Off;
    m_view.removeHandCards();
    m_view.showGameProcess(GameProcessType::LuckTime);
    m_view.luckTime().showLuckTimeTitle(m_finalCards);
}

void AttGameScene::offerNextGuess()
{
    m_view.showBottomBtnStatus(onlyLast(Key::Start));
    m_view.luckTime().showLuckTimeButton(false, true);
}

void AttGameScene::startLuckClock()
{
    m_view.luckTime().showLuckTimeClock([this] { takeScore(); });
}

void AttGameScene::requestLuckyCards()
{
    playSound("STARTBT");
    m_view.showBottomBtnStatus(kNoButtons);
    // The empty callback means that this clock running out does not take the score while the
    // request is under way.
    m_view.luckTime().showLuckTimeClock([] {});
    if (m_guessCount >= kMaxGuesses) {
        sendMessageWithGameEnd();
        return;
    }
    // The first request of a round enters the double-up game; later ones continue it.
    send(m_guessCount == 0 ? ClientSub::EnterLuckTime : ClientSub::ContinueLuckTime);
    playSound("LUCKYTIME");
}

void AttGameScene::onLuckTimeCard(const CMD_S_AttLuckTimeCard& lucky)
{
    // Kept even outside the double-up game, but shown only within it.
    m_luckyCards = lucky.cards;
    if (m_state == PlayState::LuckTime)
        cycleLuckyCards();
}

void AttGameScene::cycleLuckyCards()
{
    m_view.showBottomBtnStatus(kNoButtons);
    m_view.luckTime().animationWithLuckTimeCard(m_luckyCards);
}

void AttGameScene::guess(bool big)
{
    playSound("RECORDINSURE");
    LuckTimeView& panel = m_view.luckTime();
    // The panel is stopped before its card index and shown card are read, so the request names the
    // card the player sees. The count is raised first as well: the first guess is sent as number
    // 1.
    panel.freeze();
    ++m_guessCount;
    const CMD_C_AttGuess request{panel.getLuckTimeCardIndex(), m_guessCount, big, panel.shownCard()};
    send(ClientSub::Guess, request.encode());
}

void AttGameScene::onGuessResult(const CMD_S_AttGuessResult& result)
{
    if (m_state != PlayState::LuckTime)
        return;
    // An undecided guess offers the next one without starting the clock; a won one starts it too.
    // A lost one only plays its sound.
    if (!result.last.decided) {
        m_view.luckTime().animationWithGuess(false, result.count, [this] { offerNextGuess(); });
    } else if (result.last.won) {
        playSound("GUESSWIN");
        m_view.luckTime().animationWithGuess(true, result.count, [this] {
            offerNextGuess();
            startLuckClock();
        });
    } else {
        playSound("GUESSLOSE");
    }
}

// Reports the bet and final cards from the members, so it has to run before resetData clears them.
void AttGameScene::sendMessageWithGameEnd()
{
    const Chair chair = HallDataMgr::getInstance().chair;
    send(ClientSub::GameEnd, CMD_C_AttGameEnd{chair, m_bet, m_finalCards}.encode());
}

// Reached from the Score button and from the double-up clock. The state stays LuckTime until the
// server's GameEnd arrives.
void AttGameScene::takeScore()
{
    m_view.showBottomBtnStatus(kNoButtons);
    m_view.showGameProcess(GameProcessType::Normal);
    sendMessageWithGameEnd();
}

void AttGameScene::onGameEnd(const CMD_S_AttGameEnd& end)
{
    m_machine = end.machine;
    m_view.updateBouns(m_machine.bonus);
    resetData();
    // A negative score leaves the gold alone, as the stake already came off in onBetScore.
    if (end.score >= 0) {
        HallDataMgr::getInstance().gold = ownGold() + end.score;
        m_view.updateCreDit(credits());
    }
    m_view.updateUserGold(ownGold());
    playSound(end.score > 0 ? "GAME_WIN" : "GAME_LOSE");

    // The score is copied because finish runs after a pause, when the message may no longer exist.
    const auto finish = [this, score = end.score] { afterGame(score); };
    const PlayState ended = std::exchange(m_state, PlayState::Idle);
    if (ended == PlayState::LuckTime) {
        m_view.luckTime().freeze();
        m_view.showBottomBtnStatus(kNoButtons);
        // Must follow resetData, which cancels anything under the same key.
        scheduleOnce(kStepKey, kPauseSeconds, finish);
    } else if (ended == PlayState::HandInPlay && m_view.hasHand()) {
        // The drawn hand stays in sight under the result, until the next deal.
        m_view.settleHand();
        scheduleOnce(kStepKey, kPauseAfterHand, finish);
    } else {
        // Without a hand there is no result to show, and nothing to run on from.
        m_autoRun = AutoRun::Off;
        showIdleButtons();
    }
}

void AttGameScene::afterGame(int64_t score)
{
    m_view.showGameProcess(GameProcessType::Normal);
    if (m_autoRun == AutoRun::Running) {
        // A run does not place another bet while the player is leaving the table.
        if (!m_session->isLeaving())
            startAuto();
        return;
    }
    const bool ranAutomatically = std::exchange(m_autoRun, AutoRun::Off) == AutoRun::LastGame;
    // A finished run shows its total, not the last score: started at 1000 gold and ended at 1300,
    // it shows 300.
    m_view.showGameEnd(ranAutomatically ? ownGold() - m_runStartGold : score);
    showIdleButtons();
}

} // namespace att_game
