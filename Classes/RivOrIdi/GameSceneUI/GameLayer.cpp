#include "RivOrIdi/GameSceneUI/GameLayer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "RivOrIdi/GameSceneUI/TableStyle.h"
#include "core/AudioMgr.h"
#include "core/CUtilEx.h"
#include "engine/Log.h"
#include "engine/ui/Ui.h"

namespace ddz_game {
namespace {

using namespace landlord;
namespace act = engine::act;
namespace ui = engine::ui;
using engine::format;
using engine::logInfo;
using Tip = GameEffectLayer::emGameTip;

constexpr float kBottomCardSpacing = 150;
constexpr size_t kLongestGold = 8;

/// The bottom cards lie large on the table during the bidding, and then small in the top menu.
constexpr engine::Vec2 kBottomCardsOnTable{0.5, 0.75};
constexpr float kScaleOnTable = 0.6f;
struct MenuPlace {
    float belowTop;
    float scale;
};
constexpr MenuPlace kInMenu{43, 0.26f};
constexpr MenuPlace kRestoredInMenu{30, 0.22f};
constexpr float kToMenuSeconds = 0.5f;

engine::Vec2 pointIn(const engine::Node& menu, MenuPlace place)
{
    return {menu.size().width / 2, menu.size().height - place.belowTop};
}

std::string buttonOf(Bid bid)
{
    return "score_btn" + std::to_string(bid + 1);
}

} // namespace

GameLayer::GameLayer(UIMessageInterface& scene)
    : TableLayer(scene, kTableStyle), m_topMenu(ui::get(root(), "btn_layout")),
      m_callPanel(ui::get(root(), "callscore_control")),
      m_bottomCards(m_topMenu.add<BottomCards>(kCardSheet, engine::Vec2(0, kCardRestY), kBottomCardSpacing))
{
}

void GameLayer::init()
{
    TableLayer::init();
    for (Bid bid = kNoCall; bid <= kHighestBid; ++bid)
        ui::onClick(m_callPanel, buttonOf(bid), [this, bid] { userCallScore(bid); });
}

void GameLayer::refreshUserScore()
{
    if (const auto gold = ownGoldText(kLongestGold, kLongestGold))
        ui::get<ui::TextAtlas>(root(), "info/score_atlas").setText(*gold);
}

void GameLayer::updateDiZhu(int64_t baseScore)
{
    ui::get<ui::TextAtlas>(root(), "info/dizhu_atlas").setText(std::to_string(baseScore));
}

void GameLayer::showCalledScore(const std::string& text)
{
    ui::setText(m_topMenu, "gamecall_text", text);
    ui::get<ui::TextAtlas>(root(), "info/Jiaofen").setText(text);
}

void GameLayer::reSetNewGame()
{
    TableLayer::reSetNewGame();
    m_highestCall = kNoCall;
    m_bottomCards.removeAllChildren();
    m_bottomCards.stopAllActions();
    showCalledScore("");
}

void GameLayer::startGame(const CMD_S_StartGame& start)
{
    onGameStart(start.hand, [this, first = dirOf(start.firstCaller)] { askToCall(first, 0); });
    m_highestCall = kNoCall;
}

void GameLayer::showDeal()
{
    m_bottomCards.setPosition(m_topMenu.convertFromWorld(onScreen(kBottomCardsOnTable)));
    m_bottomCards.setScale(kScaleOnTable);
    m_bottomCards.showBacks();
}

void GameLayer::updateCallBanker(const CMD_S_CallScore& call)
{
    const Dir caller = dirOf(call.caller);
    m_highestCall = std::max(m_highestCall, call.bid);
    updateCallScoreAni(caller, call.bid, false);
    if (caller != Dir::Own)
        AudioMgr::getInstance().playAddScoreAudio(userAt(caller), call.bid);
    askToCall(dirOf(call.current), 0);
}

void GameLayer::updateCallScoreAni(Dir dir, Bid bid, bool restoring)
{
    if (bid == kNoCall)
        return seats().showTip(dir, "game_tips_callscore0.png");
    seats().showTip(dir, format("call_point_%d7.png", bid - 1));
    if (!restoring)
        seats().tip(dir).runAction(act::repeat(GameEffectLayer::animation(format("%d_score_key", bid)), 2));
}

void GameLayer::askToCall(Dir dir, int elapsed)
{
    trusteeship().closeQuestion();
    seats().stopClocks();
    if (dir == Dir::None)
        return;
    const auto decline = [this] { userCallScore(kNoCall); };
    startTurnClock(dir, elapsed, kCallClock, decline);
    effects().showGameTip(dir == Dir::Own ? Tip::None : Tip::OthersCalling);
    if (dir != Dir::Own)
        return;
    calcuteScoreBtn();
    trusteeship().ask(m_callPanel, decline);
}

void GameLayer::calcuteScoreBtn()
{
    for (Bid bid = 1; bid <= kHighestBid; ++bid)
        CUtilEx::enableBtn(&ui::get<ui::Button>(m_callPanel, buttonOf(bid)), bid > m_highestCall);
}

void GameLayer::userCallScore(Bid bid)
{
    sendAnswer(static_cast<uint16_t>(Sub::CallScore), CMD_C_CallScore(bid));
    AudioMgr::getInstance().playAddScoreAudio(userAt(Dir::Own), bid);
}

void GameLayer::updateGameBanker(const CMD_S_GameBanker& banker)
{
    showBanker(banker.banker);
    showCalledScore(std::to_string(banker.bid));
    hand(dirOf(banker.banker)).addCards(banker.bottomCards);
    m_bottomCards.showCards(banker.bottomCards);
    m_bottomCards.runAction(act::spawn(act::moveTo(kToMenuSeconds, pointIn(m_topMenu, kInMenu)),
                                       act::scaleTo(kToMenuSeconds, kInMenu.scale)));
    startLead(dirOf(banker.banker));
}

void GameLayer::restoreCalling(const CMD_S_SceneCallScore& scene)
{
    logInfo(format("叫分时间:%d", scene.elapsed));
    logInfo("游戏场景:叫分");
    updateDiZhu(scene.baseScore);
    Chair highestCaller = scene.current;
    for (Chair chair = 0; chair < kSeats; ++chair) {
        const std::optional<Bid> bid = scene.bids[chair];
        if (bid.value_or(kNoCall) > m_highestCall) {
            m_highestCall = *bid;
            highestCaller = chair;
        }
        if (bid && chair != scene.current)
            updateCallScoreAni(dirOf(chair), *bid, true);
    }
    logInfo(format("叫分:已叫分玩家--%d,叫分--%d,当前玩家--%d", seatNumber(highestCaller), m_highestCall,
                   seatNumber(scene.current)));
    updateUserCards(scene.hand,
                    [this, current = dirOf(scene.current), elapsed = scene.elapsed] { askToCall(current, elapsed); });
}

void GameLayer::restorePlaying(const CMD_S_ScenePlaying& scene)
{
    logInfo("游戏场景:进行");
    updateDiZhu(scene.baseScore);
    restoreHands(scene.hands);
    showBanker(scene.banker.banker);
    showCalledScore(std::to_string(scene.banker.bid));
    m_bottomCards.setPosition(pointIn(m_topMenu, kRestoredInMenu));
    m_bottomCards.setScale(kRestoredInMenu.scale);
    m_bottomCards.showCards(scene.banker.bottomCards);
    restoreTrick(scene.trick);
}

void GameLayer::showOutCardsEffect(Dir dir, CardSpan cards, CardType type, bool beats)
{
    AudioMgr& audio = AudioMgr::getInstance();
    if (hasWings(type, cards.size()))
        type = CardType::TripleStraight;

    if (type == CardType::Single)
        audio.playOutSingleCardAudio(userAt(dir), cardValue(cards[0]));
    else if (type == CardType::Bomb)
        effects().showBombEffect();
    else if (beats && type != CardType::Rocket)
        audio.playCompaireAudio(userAt(dir), true);
    else if (type != CardType::Invalid)
        audio.playOutCardWithTypeAudio(userAt(dir), static_cast<int>(type));

    if (type == CardType::TripleStraight)
        effects().showAirplaneEffect();
    else if (type == CardType::Rocket)
        effects().showRocketShootEffect();
}

void GameLayer::playPassVoice(Dir dir)
{
    AudioMgr::getInstance().playCompaireAudio(userAt(dir), false);
}

void GameLayer::updateGameResult(tagGameResult result, const CMD_S_GameOver& conclusion)
{
    GameDataMgr& game = GameDataMgr::getInstance();
    for (Chair chair = 0; chair < kSeats; ++chair) {
        const bool isBanker = chair == game.getBankerInfo().chair;
        if (isBanker ? conclusion.spring : conclusion.antiSpring)
            result.settle[chair].flag = isBanker ? Spring::Spring : Spring::AntiSpring;
    }
    resultPanel().showGameResult(result);
    AudioMgr::getInstance().playGameConcludeAudio();
}

} // namespace ddz_game
