/*
 * Runs the variant's table on top of the common landlord screen. The server's messages drive a
 * round: the start deals the hands, calling and robbing ask one seat at a time, the landlord gets
 * the bottom cards, the seats answer about doubling, and the lead begins. An answer that the
 * player clicks is sent and spoken at once, but its tip and its effect on the landlord wait for
 * the server's message. The multiple is worked out anew from `m_doubleInfo`, the own chair and
 * `m_bankerChair`, so a new landlord is set before the factors. The restore methods rebuild the
 * same state from a record.
 */
#include "HLRivOrIdi/GameSceneUI/GameLayer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "DataMgrSrc/NetworkMgr.h"
#include "HLRivOrIdi/GameSceneUI/TableStyle.h"
#include "core/AudioMgr.h"
#include "core/CUtilEx.h"
#include "engine/Log.h"
#include "engine/ui/Ui.h"
#include "table/GameRoleInfoLayer.h"

namespace hlland_game {

/// One of the three things that a player says yes or no to.
struct Question {
    Sub sub;
    const char* panel;
    const char* yesButton;
    const char* noButton;
    const char* yesTip;
    const char* noTip;
    // Called through `speak` with the user and the answer's number.
    void (AudioMgr::*voice)(AudioMgr::UserId, int);
};

namespace {

using namespace landlord;
namespace ui = engine::ui;
using engine::format;
using engine::logInfo;
using Tip = GameEffectLayer::emGameTip;

constexpr Question kCall{Sub::CallBanker,
                         "callscore_control",
                         "call_btn",
                         "nocall_btn",
                         "game_callbanker.png",
                         "game_tips_callscore0.png",
                         &AudioMgr::playHL_CallBankerAudio};
constexpr Question kRob{Sub::RodBanker,
                        "rod_control",
                        "rod_btn",
                        "norod_btn",
                        "game_rodbanker.png",
                        "game_norodbanker.png",
                        &AudioMgr::playHL_RodBankerAudio};
constexpr Question kDouble{
    Sub::DoubleScore,    "addscore_control",           "double_btn", "nodouble_btn", "game_double.png",
    "game_nodouble.png", &AudioMgr::playHL_DoubleAudio};

/// The first caller has a second more.
constexpr int kFirstCallElapsed = -1;

constexpr size_t kLongestGold = 9;
constexpr size_t kCutGold = 7;
constexpr size_t kLongestScore = 8;
constexpr size_t kCutScore = 6;
constexpr engine::Color kWinColor{27, 255, 66};
constexpr engine::Color kLossColor{254, 232, 51};

Chair ownChair()
{
    return HallDataMgr::getInstance().chair;
}

// A seat that has not answered gets the blank picture, which also wipes a tip left from an earlier
// question.
const char* tipOf(const Question& question, Answer answer)
{
    return answer == Answer::Yes ? question.yesTip : answer == Answer::No ? question.noTip : "blank.png";
}

void speak(const Question& question, uint32_t user, Answer answer)
{
    if (answer != Answer::None)
        (AudioMgr::getInstance().*question.voice)(user, static_cast<int>(answer));
}

} // namespace

GameLayer::GameLayer(UIMessageInterface& scene) : TableLayer(scene, kTableStyle), m_topMenu(root()), m_infoBar(root())
{
}

void GameLayer::init()
{
    TableLayer::init();
    // The handlers keep the pointer to the question, which is fine for these constants because
    // they live as long as the program.
    for (const Question* question : {&kCall, &kRob, &kDouble}) {
        for (const Answer given : {Answer::Yes, Answer::No}) {
            ui::onClick(root(), given == Answer::Yes ? question->yesButton : question->noButton, [=, this] {
                answer(*question, given);
                // The own voice is played at the click, and `showAnswer` leaves it out when the
                // server's message arrives, so it is not heard twice. An answer given by
                // `askInTurn` or `updateDoubleValidity` for the player stays silent.
                speak(*question, userAt(Dir::Own), given);
            });
        }
    }
    table::onButton(root(), "chat_btn", [this] { showChatPanel(); });
    readyPanel().addReadyButton("validstart_btn", [this] { startWithShownCards(); });
    onResultButton("btnValidStart", [this] {
        markExitIfAntiCheat();
        startWithShownCards();
    });
    ui::onClick(root(), "valid_btn", [this] {
        // Tells the server how many cards the hand holds at the moment of the click, which may be
        // fewer than a full hand during the deal.
        openCard(hand(Dir::Own).getHandCardCount());
        AudioMgr::getInstance().playHL_ValidCard(userAt(Dir::Own));
    });
}

std::shared_ptr<table::RoleInfoPanel> GameLayer::makeInfoPanel() const
{
    return engine::make<table::GrowingRoleInfoLayer>();
}

void GameLayer::refreshUserScore()
{
    if (const auto gold = ownGoldText(kLongestGold, kCutGold))
        m_infoBar.showGold(*gold);
    m_infoBar.refreshUserInfo();
}

// Only logs the base score; nothing on the table changes.
void GameLayer::updateDiZhu(int64_t baseScore)
{
    logInfo("游戏底分:" + std::to_string(baseScore));
}

// `m_selfShown` is left as it is: the player may have chosen to start with shown cards before the
// round begins, and `showDeal` still has to read that. `updateGameResult` is where it is cleared.
void GameLayer::reSetNewGame()
{
    TableLayer::reSetNewGame();
    m_topMenu.reSetTopMenu();
    m_doubleInfo = {};
    m_bankerChair = kNoChair;
}

// Replaces the factor of one source and leaves the others, so the same message received twice does
// not raise the multiple twice.
void GameLayer::setGameTimes(tagGameDoubleInfo::Source source, uint32_t times)
{
    m_doubleInfo.times[source] = times;
    updateGameMultiple();
}

void GameLayer::updateGameMultiple()
{
    const uint64_t multiple = m_doubleInfo.multiple(ownChair(), m_bankerChair);
    logInfo("倍数--" + std::to_string(multiple));
    m_topMenu.showMultiple(multiple);
}

// Shown hands

void GameLayer::startWithShownCards()
{
    // Nothing has been dealt yet, so the count is 0. The choice goes out before the ready request,
    // so that it is known when the round starts.
    openCard(0);
    requestReady();
}

// Marks the hand as shown and withdraws the button before sending, without waiting for the server.
// The count travels in a single byte.
void GameLayer::openCard(size_t count)
{
    m_selfShown = true;
    offerShowing(false);
    NetworkMgr::getInstance().sendData(Room_Game, Sub::OpenCard, wire::Writer(1).u8(0, static_cast<uint8_t>(count)));
}

void GameLayer::offerShowing(bool offered)
{
    CUtilEx::enableBtn(&ui::get<ui::Button>(root(), "valid_btn"), offered, !offered);
}

void GameLayer::onUserPlaying(Dir dir)
{
    // The button appears for the own seat alone, and not once the hand is shown or play has begun.
    if (dir == Dir::Own && !m_selfShown && phase() != Phase::Playing)
        offerShowing(true);
}

void GameLayer::updateUserValidCards(const CMD_S_ValidCard& shown)
{
    // The deal is finished first, because the branch below depends on how many cards the hand
    // holds.
    finishDeal();
    // For the own seat the message brings nothing but the new factor. Another seat's hand is
    // filled when it is still empty, and otherwise its cards are opened in place.
    if (const Dir dir = dirOf(shown.player); dir != Dir::Own) {
        if (hand(dir).getHandCardCount() == 0)
            hand(dir).updateCardsNode(shown.cards);
        else
            hand(dir).openCards(shown.cards);
        AudioMgr::getInstance().playHL_ValidCard(userAt(dir));
    }
    setGameTimes(tagGameDoubleInfo::ShownCards, shown.shownTimes);
}

// Finding the landlord

void GameLayer::startGame(const CMD_S_GameStart& start)
{
    // The first question waits for the callback of `onGameStart`. `current` is copied because the
    // message may be gone by then.
    onGameStart(start.hand, [this, current = start.current] { askInTurn(kCall, current, kFirstCallElapsed); });
    setGameTimes(tagGameDoubleInfo::Start, start.startTimes);
}

void GameLayer::showDeal()
{
    m_topMenu.bottomCards().showBacks();
    if (!m_selfShown)
        return;
    effects().showGameTip(Tip::ShownStart);
    AudioMgr::getInstance().playHL_ValidCard(userAt(Dir::Own));
}

// Closes the previous question and stops the clocks before the turn moves on, so at most one seat
// is being asked. A chair without a seat on the screen, such as `kNoChair`, ends the asking. The
// callback keeps a reference to `question`, so pass one of the constants and never a temporary.
void GameLayer::askInTurn(const Question& question, Chair chair, int elapsed)
{
    trusteeship().closeQuestion();
    seats().stopClocks();
    const Dir dir = dirOf(chair);
    if (dir != Dir::None)
        startTurnClock(dir, elapsed, kQuestionClock, [this] { trusteeship().gameTrusteeship(true); });
    if (dir == Dir::Own)
        trusteeship().ask(ui::get(root(), question.panel), [this, &question] { answer(question, Answer::No); });
}

// Unlike `askInTurn` this stops no other clock, because the seats decide about doubling at the
// same time. `mayDouble` affects only the yes button, so the player can still decline.
void GameLayer::updateDoubleValidity(Dir dir, bool mayDouble, int elapsed)
{
    startTurnClock(dir, elapsed, kQuestionClock, [this] { trusteeship().gameTrusteeship(true); });
    if (dir != Dir::Own)
        return;
    CUtilEx::enableBtn(&ui::get<ui::Button>(root(), kDouble.yesButton), mayDouble);
    // Even a trustee leaves this question to the player until its time is up.
    trusteeship().offer(ui::get(root(), kDouble.panel), [this] { answer(kDouble, Answer::No); });
}

void GameLayer::answer(const Question& question, Answer answer)
{
    sendAnswer(static_cast<uint16_t>(question.sub), wire::Writer(1).put(0, answer));
}

void GameLayer::showAnswer(const Question& question, Chair chair, Answer answer)
{
    const Dir dir = dirOf(chair);
    if (dir == Dir::None)
        return;
    seats().showTip(dir, tipOf(question, answer));
    if (dir != Dir::Own)
        speak(question, userAt(dir), answer);
}

void GameLayer::updateCallBanker(const CMD_S_CallBanker& call)
{
    showAnswer(kCall, call.player, call.answer);
    // A refusal leaves the last caller as the landlord for now.
    if (call.answer == Answer::Yes)
        m_bankerChair = call.player;
    askInTurn(kCall, call.current, 0);
}

void GameLayer::updateRodBanker(const CMD_S_RodBanker& rob)
{
    showAnswer(kRob, rob.player, rob.answer);
    // With chair 0 as the landlord and chair 2 answering, a yes makes it 2, and a no keeps the 0
    // that the message names. It is set before the factor, because `setGameTimes` works out the
    // multiple with it.
    m_bankerChair = rob.answer == Answer::Yes ? rob.player : rob.banker;
    setGameTimes(tagGameDoubleInfo::Robbing, rob.rodTimes);
    askInTurn(kRob, rob.current, 0);
}

void GameLayer::updateGameBanker(const CMD_S_BankerInfo& banker)
{
    m_bankerChair = banker.banker;
    showBanker(banker.banker);
    hand(dirOf(banker.banker)).addCards(sortedCards(banker.bottomCards));
    m_topMenu.bottomCards().flipTo(banker.bottomCards);
    m_topMenu.updateBackCardType(banker.bottomType, static_cast<uint8_t>(banker.bottomTimes));
    AudioMgr::getInstance().playHL_BankerInfoAudio();
    setGameTimes(tagGameDoubleInfo::BottomCards, banker.bottomTimes);
    // Each seat gets its clock from the start, as doubling goes by no turn.
    for (Chair chair = 0; chair < kSeats; ++chair)
        updateDoubleValidity(dirOf(chair), banker.mayDouble[chair], 0);
}

void GameLayer::updateDoubleScore(const CMD_S_DoubleScore& doubling)
{
    showAnswer(kDouble, doubling.player, doubling.answer);
    // Stops the clock of the seat that answered; the others may still be deciding.
    seats().clock(dirOf(doubling.player)).stopCountDown();
    if (doubling.player == ownChair())
        trusteeship().closeQuestion();
    // Recorded before the multiple is worked out, which reads it.
    m_doubleInfo.doubled[doubling.player] = doubling.answer;
    updateGameMultiple();
}

void GameLayer::updateStartOutCards(const CMD_S_StartOutCard& start)
{
    m_bankerChair = start.banker;
    offerShowing(false);
    seats().clearAddScoreState();
    startLead(dirOf(start.current));
}

// Restoring

void GameLayer::restoreGame(const RestoredGame& game)
{
    updateDiZhu(game.baseScore);
    restoreHands(game.hands);
    m_selfShown = game.shown[ownChair()];
    // Depends on `phase()`, so the restored phase must be set before this runs.
    offerShowing(!m_selfShown && phase() != Phase::Playing);
    m_bankerChair = game.banker;
    m_doubleInfo = game.doubleInfo;
    updateGameMultiple();
    // Without a landlord the bottom cards are still secret, so their backs are shown and the rest
    // is skipped.
    if (game.banker == kNoChair)
        return m_topMenu.bottomCards().showBacks();

    showBanker(game.banker);
    m_topMenu.bottomCards().showCards(game.bottomCards);
    // The type is worked out from the cards here, while `updateGameBanker` takes it from the
    // message. The factor comes from the record.
    const int type = static_cast<int>(GetBackCardType(game.bottomCards));
    const auto times = static_cast<uint8_t>(m_doubleInfo.times[tagGameDoubleInfo::BottomCards]);
    logInfo(format("底牌类型loigc:%d,倍数:%d", type, times));
    m_topMenu.updateBackCardType(type, times);
}

void GameLayer::restoreAnswers(const Question& question, const Answers& answers)
{
    for (Chair chair = 0; chair < kSeats; ++chair)
        seats().showTip(dirOf(chair), tipOf(question, answers[chair]));
}

void GameLayer::restoreCalling(const RestoredGame& game)
{
    logInfo("游戏场景:叫地主");
    restoreGame(game);
    restoreAnswers(kCall, game.calls);
    askInTurn(kCall, game.current, game.elapsed);
}

void GameLayer::restoreRobbing(const RestoredGame& game)
{
    logInfo("游戏场景:抢地主");
    restoreGame(game);
    restoreAnswers(kRob, game.robs);
    askInTurn(kRob, game.current, game.elapsed);
}

void GameLayer::restoreDoubling(const RestoredGame& game)
{
    logInfo("游戏场景:加倍");
    restoreGame(game);
    restoreAnswers(kDouble, game.doubleInfo.doubled);
    // The question comes back with the time already used, and only when the record holds no answer
    // of the player's.
    if (game.doubleInfo.doubled[ownChair()] == Answer::None)
        updateDoubleValidity(Dir::Own, true, game.elapsed);
}

void GameLayer::restorePlaying(const RestoredGame& game)
{
    logInfo("游戏场景:进行");
    restoreGame(game);
    restoreTrick(game.trick);
    // A bomb that lies on the table is counted in the record already.
    setGameTimes(tagGameDoubleInfo::Bombs, game.doubleInfo.times[tagGameDoubleInfo::Bombs]);
}

// Playing

void GameLayer::showOutCardsEffect(Dir dir, CardSpan cards, CardType type, bool beats)
{
    AudioMgr& audio = AudioMgr::getInstance();
    const uint32_t user = userAt(dir);
    if (type == CardType::Invalid)
        return;
    if (type == CardType::Single) {
        // Reads the first card, so a single must come with its card.
        audio.playHL_OutSingleCardAudio(user, cardValue(cards[0]));
    } else if (type == CardType::Bomb) {
        audio.playHL_BombAudio(user);
        effects().showBombEffect();
    } else if (type == CardType::Rocket) {
        audio.playHL_OutCardWithTypeAudio(user, static_cast<int>(type));
        // The order of the cases decides what is heard: singles, bombs and rockets keep their own
        // voice even when they beat a trick, while a pair or a plane that beats one gets the
        // general voice and no plane effect.
        effects().showRocketShootEffect();
    } else if (beats) {
        audio.playHL_CompaireAudio(user, true);
    } else if (hasWings(type, cards.size())) {
        audio.playHL_PlaneAudio(user);
        effects().showAirplaneEffect();
    } else {
        audio.playHL_OutCardWithTypeAudio(user, static_cast<int>(type));
    }
    // Each bomb or rocket doubles the factor, and an unset 0 counts as 1: three of them give 2, 4
    // and 8.
    if (isBombOrRocket(type))
        setGameTimes(tagGameDoubleInfo::Bombs, 2 * std::max(1u, m_doubleInfo.times[tagGameDoubleInfo::Bombs]));
}

void GameLayer::playPassVoice(Dir dir)
{
    AudioMgr::getInstance().playHL_CompaireAudio(userAt(dir), false);
}

void GameLayer::updateGameResult(tagGameResult result, const CMD_S_GameConclude& conclusion)
{
    m_selfShown = false;
    offerShowing(false);
    result.settle[ownChair()].nameColor = kWinColor;
    for (Chair chair = 0; chair < kSeats; ++chair) {
        tagSettle& line = result.settle[chair];
        // A score of 0 takes the loss colour.
        line.scoreColor = conclusion.scores[chair] > 0 ? kWinColor : kLossColor;
        // Eight characters still fit. "-12345678" has nine and becomes "-12345...".
        if (line.score.size() > kLongestScore)
            line.score = line.score.substr(0, kCutScore) + "...";
    }

    // Holds copies, because it may run after the tip, when the arguments are gone. An own score of
    // 0 plays no sound.
    const auto show = [this, result, ownScore = conclusion.scores[ownChair()]] {
        resultPanel().showGameResult(result);
        if (ownScore != 0)
            AudioMgr::getInstance().playHL_GameEndAudio(ownScore > 0);
    };
    // If both flags are set, the anti-spring tip wins. The result waits for the tip, and comes at
    // once when there is none.
    if (conclusion.antiSpring || conclusion.spring)
        effects().showGameTip(conclusion.antiSpring ? Tip::AntiSpring : Tip::Spring, show);
    else
        show();
}

} // namespace hlland_game
