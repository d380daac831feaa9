/*
 * Drives a turn from the bet to the collected win. A request sets Requested, the server's spin
 * sets Spinning, and a timer or the start button brings on ShowingResult; closeTurn then opens the
 * bonus, starts the automatic countdown or returns to Ready. The timed steps share the name
 * kNextStep, so that a new step takes the place of the old one. Side games are pushed as scenes on
 * top, and messages go to them first if they take the sub. The double-up reports back through a
 * callback that rewrites the win in m_result.
 */
#include "ShuiHuZhuan/GameSrc/shz_GameLayer.h"

#include "DataMgrSrc/GameDataMgr.h"
#include "DataMgrSrc/HallDataMgr.h"
#include "ShuiHuZhuan/GameSrc/Game3Layer.h"
#include "ShuiHuZhuan/GameSrc/Lobby.h"
#include "ShuiHuZhuan/GameSrc/shz_SettingLayer.h"
#include "core/AudioMgr.h"
#include "engine/Log.h"
#include "engine/ui/Ui.h"

namespace shz_game {

using namespace engine;

namespace {

constexpr table::TableTraits kTable{.leave = {.waitPopUp = table::LeaveTraits::WaitPopUp::Never, .marksExit = true},
                                    .closesRoomOnExit = true};

/// The timer of the turn's next step; there is never more than one.
constexpr char kNextStep[] = "step";
constexpr char kGoodLuck[] = "祝您好运！";
constexpr char kWinTip[] = "恭喜中奖！";
constexpr uint8_t kStatusFree = 0;
constexpr int kPanelZ = 100;
constexpr float kSpinSeconds = 3;
constexpr float kWinSeconds = 4;
constexpr float kLossSeconds = 0.5F;
constexpr int kCountdownSeconds = 3;
constexpr float kMenuSeconds = 0.5F;

} // namespace

std::shared_ptr<Scene> GameLayer::createScene()
{
    auto scene = make<Scene>();
    scene->addAt<GameLayer>({.tag = kTag});
    return scene;
}

// The reels look up their nodes in the layout, which the base constructor has loaded by then.
GameLayer::GameLayer() : MachineLayer("shz_res/SHZ_Game1Layer.csb"), m_reels(*this) {}

void GameLayer::init()
{
    m_session = &add<table::TableSession>(*this, kTable);
    GameDataMgr::getInstance().setIsExit(false);
    bindButtons();
    enableGame2Btn(false);
    showTip(kGoodLuck);
    showFigure("Text_yaxian", kLines);
    startDecorations();
}

void GameLayer::onEnter()
{
    // Entering again means that no side game covers the reels, so messages and gold come back to
    // this layer.
    m_sideGame = {};
    AudioMgr::getInstance().stopBackGroundMusic();
    // While a side game was on top, score updates were shown there only.
    showGold(HallDataMgr::getInstance().gold);
}

void GameLayer::replaceScene()
{
    table::goToLobby(RoomLayer::createScene());
}

void GameLayer::bindButtons()
{
    // Adds the click sound to the action. The two menu buttons below are bound without it.
    const auto bind = [this](const char* name, std::function<void()> action) {
        ui::onClick(*this, name, [action = std::move(action)] {
            AudioMgr::getInstance().playClickAudio();
            action();
        });
    };
    bind("Button_setting", [this] { addAt<SettingLayer>({.z = kPanelZ}); });
    bind("Button_help", [this] { addAt<HelpLayer>({.z = kPanelZ}); });
    bind("Button_back", [this] { m_session->leave(); });
    bind("Button_Start", [this] { onStartButton(); });
    bind("Button_Auto", [this] { onAutoButton(); });
    bind("Button_Game2", [this] { openDoubleUp(); });
    bind("Button_Max", [this] {
        if (m_betsKnown)
            setBetIndex(m_bets.values.size() - 1);
    });
    // Index 0 exists even before the scene record arrives, so this button and the next need no
    // m_betsKnown.
    bind("Button_Min", [this] { setBetIndex(0); });
    bind("Button_Sub", [this] { setBetIndex(m_betIndex > 0 ? m_betIndex - 1 : 0); });
    bind("Button_Add", [this] {
        AudioMgr::getInstance().playSHZ_Game1AddScoreAudio();
        if (m_betsKnown)
            setBetIndex(m_betIndex + 1);
    });
    ui::onClick(*this, "Button_show", [this] { showTopMenu(); });
    ui::onClick(*this, "Button_hide", [this] { hideTopMenu(); });
}

void GameLayer::startDecorations()
{
    play("Node_dagu", Clip{"game1/game1_action1/aa%02d.png", 28, 0.1F, 0}.looped());
    play("Node_Title", Clip{"game1/game1_action4/aa%02d.png", 9, 0.3F, 0}.looped());
    play("Node_qizhi1", Clip{"game1/game1_action2/aa%02d.png", 42, 0.1F, 0}.looped());
    play("Node_qizhi2", Clip{"game1/game1_action3/aa (%d).png", 53}.looped());
    play("Node_btnEff", Clip{"game2/Btn_light%d.png", 10}.looped());
    const Action rise = act::moveBy(0.5F, {0, 10});
    node("Sprite_jiantou").runAction(act::forever(act::sequence(rise, rise.reversed())));
}

void GameLayer::setBetIndex(size_t index)
{
    // Values are never empty, so the subtraction cannot wrap. With three levels, index 3 becomes
    // 2, which also makes the add button stay at the top level.
    m_betIndex = std::min(index, m_bets.values.size() - 1);
    showFigure("Text_yafen", m_bets.values[m_betIndex]);
    showFigure("Text_zongyafen", totalBet());
}

void GameLayer::onGameScene(uint8_t status, wire::Reader in)
{
    const auto bets = BetLevels::decode(in);
    // Any other status, or a record that does not decode, leaves the current bets untouched.
    if (status != kStatusFree || !bets)
        return;
    m_bets = *bets;
    m_betsKnown = true;
    // Applies the chosen index to the new levels, cut down if there are now fewer.
    setBetIndex(m_betIndex);
}

void GameLayer::OnUserScore(const UserPtr& user)
{
    // The hall's gold is what startIfAffordable compares with the bet, so it is updated whichever
    // layer is on top.
    HallDataMgr::getInstance().gold = user->gold;
    topLayer().showGold(user->gold);
}

void GameLayer::onGameMessage(uint16_t sub, wire::Reader in)
{
    layerFor(sub).onGameMassage(sub, in);
}

void GameLayer::onGameMassage(uint16_t sub, wire::Reader in)
{
    // Dice reach the reels only if no side game took them, so they belong to a double-up that has
    // stopped waiting.
    if (ServerSub{sub} == ServerSub::Dice) {
        if (const auto dice = DiceResult::decode(in))
            onLateDice(*dice);
        return;
    }
    // Other subs and broken records end up as an empty result and are ignored.
    const auto result = ServerSub{sub} == ServerSub::Spin ? SpinResult::decode(in) : std::nullopt;
    if (result)
        onGameStart(*result);
}

void GameLayer::onGameStart(const SpinResult& result)
{
    m_result = result;
    game1Begin();
}

void GameLayer::onStartButton()
{
    // A press during the spin shows the result early. While a request is unanswered or a result is
    // showing, a press does nothing.
    if (m_gameMode == GameMode::Spinning) {
        game1Result();
    } else if (m_gameMode == GameMode::Ready || (m_gameMode == GameMode::Countdown && m_auto)) {
        collect();
        startIfAffordable();
    }
}

void GameLayer::onAutoButton()
{
    setAuto(!m_auto);
    // Outside Ready only the flag changes; closeTurn or countDown reads it when the running turn
    // gets there.
    if (!m_auto || m_gameMode != GameMode::Ready)
        return;
    if (m_result.hasWon())
        collect();
    requestStart();
}

void GameLayer::setAuto(bool on)
{
    m_auto = on;
    node("Sprite_Select").setVisible(on);
}

void GameLayer::collect()
{
    // Drops a waiting countdown, which would otherwise collect and start a second time.
    unschedule(kNextStep);
    m_gameMode = GameMode::Ready;
    enableGame2Btn(false);
    showTip(kGoodLuck);
    sendCollect();
}

void GameLayer::startIfAffordable()
{
    auto& hall = HallDataMgr::getInstance();
    if (hall.gold >= totalBet()) {
        requestStart();
        return;
    }
    hall.AddpopLayer("提示", "游戏币不足", ModeType::Message);
    // Without this, automatic play would stay on although the start was refused.
    setAuto(false);
}

void GameLayer::requestStart()
{
    if (m_session->isLeaving())
        return;
    // Leaving Ready before the answer comes keeps further presses from sending a second start.
    m_gameMode = GameMode::Requested;
    m_paidBet = totalBet();
    sendStart(m_betIndex);
}

void GameLayer::game1Begin()
{
    m_gameMode = GameMode::Spinning;
    // From here on the figures belong to the new spin, so late dice may change the tip but not the
    // win.
    m_unansweredOnReels = false;
    // The banner of the previous win may still be pending if the player went on quickly.
    unschedule("banner");
    enableGame2Btn(false);
    showFigure("Text_getCoins", 0);
    m_reels.spin(m_result.grid);
    game1ActionBanner(false);
    // A spin by hand shows the stop picture, an automatic one keeps the start picture.
    updateStartButtonState(m_auto);
    scheduleOnce(kNextStep, kSpinSeconds, [this] { game1Result(); });
}

void GameLayer::game1Result()
{
    m_gameMode = GameMode::ShowingResult;
    showFigure("Text_getCoins", m_result.win);
    if (m_reels.showResult(m_result))
        scheduleOnce("banner", kWinSeconds, [this] { showWinBanner(); });
    updateStartButtonState(true);
    if (!m_auto)
        game1ActionBanner(true);
    // Reuses the name of the spin's timer, so a result shown early is not shown again when the
    // three seconds end. A win stays for 4 seconds, a loss for half a second.
    scheduleOnce(kNextStep, m_result.hasWon() ? kWinSeconds : kLossSeconds, [this] { closeTurn(); });
}

void GameLayer::closeTurn()
{
    // The bonus comes before the double-up and the countdown. The mode stays ShowingResult during
    // the extra second, so the start button cannot begin another spin.
    if (m_result.grantsBonus) {
        showTip("即将进入小玛丽");
        scheduleOnce(kNextStep, 1, [this] { openBonus(); });
        return;
    }
    enableGame2Btn(m_result.hasWon());
    if (m_auto && m_result.hasWon()) {
        m_gameMode = GameMode::Countdown;
        countDown(kCountdownSeconds);
        return;
    }
    m_gameMode = GameMode::Ready;
    m_reels.showAllNormal();
    showTip(m_result.hasWon() ? kWinTip : kGoodLuck);
    if (m_auto)
        startIfAffordable();
}

// From 3 the tips read 3, 2, 1, one second apart, and the call with 0 collects. While a side game
// is set, the tip stays at 1 and the step repeats each second, so the win is not collected during
// a double-up.
void GameLayer::countDown(int secondsLeft)
{
    // A double-up that was asked for in this very frame has not covered the layer yet, and still holds the win.
    if (secondsLeft > 0 || m_sideGame) {
        showTip(format("%ds后自动开始游戏", std::max(secondsLeft, 1)));
        scheduleOnce(kNextStep, 1, [this, secondsLeft] { countDown(secondsLeft - 1); });
        return;
    }
    collect();
    // A shortage is told even when the player has stopped automatic play meanwhile.
    if (m_auto || HallDataMgr::getInstance().gold < totalBet())
        startIfAffordable();
}

void GameLayer::openDoubleUp()
{
    // Switched off first, so that a second press cannot open the double-up again.
    enableGame2Btn(false);
    pushSideGame(make<Game2Layer>(m_result.win, [this](const DoubleUpOutcome& outcome) { onDoubleUpOver(outcome); }));
}

void GameLayer::onDoubleUpOver(const DoubleUpOutcome& outcome)
{
    showDoubleUpOutcome(outcome);
    // The countdown writes its own tip every second.
    if (m_gameMode == GameMode::Countdown)
        return;
    if (!outcome.returned)
        showTip(format("比倍押注%lld，等待结果", static_cast<long long>(outcome.staked)));
    else
        showTip(m_result.hasWon() ? kWinTip : kGoodLuck);
}

void GameLayer::showDoubleUpOutcome(const DoubleUpOutcome& outcome)
{
    // What the spin has won in the end is what was paid out before the dice, and what they gave back.
    m_unanswered = outcome.returned ? std::nullopt : std::optional(outcome);
    m_unansweredOnReels = !outcome.returned;
    // The result now carries the new total, which a further double-up would stake and the banner
    // shows.
    m_result.win = outcome.total();
    showFigure("Text_getCoins", m_result.win);
    node("Node_Tips").setVisible(false);
}

void GameLayer::onLateDice(const DiceResult& dice)
{
    if (!m_unanswered)
        return;
    // Taking the outcome out settles it once; a further dice message finds nothing and is dropped.
    DoubleUpOutcome outcome = *std::exchange(m_unanswered, std::nullopt);
    // A negative amount is a loss too: -500 becomes 0, and the tip below tells of a lost stake.
    outcome.returned = std::max<int64_t>(dice.amount, 0);
    // Once the reels have spun again, the figures are the new spin's: only the tip tells what became of the stake.
    if (m_unansweredOnReels) {
        showDoubleUpOutcome(outcome);
        if (m_result.hasWon())
            showWinBanner();
    }
    if (*outcome.returned > 0)
        showTip(format("比倍赢得%lld", static_cast<long long>(*outcome.returned)));
    else
        showTip(format("比倍押注%lld已输", static_cast<long long>(outcome.staked)));
}

void GameLayer::openBonus()
{
    m_gameMode = GameMode::Ready;
    showTip(kGoodLuck);
    // Takes the bet paid for this spin, as the bet buttons may have changed the total since.
    pushSideGame(make<Game3Layer>(m_paidBet));
}

void GameLayer::pushSideGame(const std::shared_ptr<MachineLayer>& game)
{
    // With another scene already on top, a second request is dropped, and m_sideGame keeps
    // pointing to the game that was pushed.
    if (m_session->isLeaving() || director().topScene() != parent())
        return;
    auto scene = make<Scene>();
    m_sideGame = scene->addChild(game, 0, kTag);
    director().pushScene(std::move(scene), {Transition::Kind::Fade, 0.3F});
}

void GameLayer::showTip(const std::string& tip)
{
    ui::setText(*this, "Text_Tips", tip);
}

void GameLayer::showWinBanner()
{
    constexpr int kCaptionWidth = 300;
    Node& banner = node("Node_Tips");
    auto& figure = ui::get<AtlasLabel>(banner, "Text_Win");
    figure.setText(std::to_string(m_result.win));
    // Shifts the banner by half the difference between figure and caption: a figure 200 wide puts
    // it 50 right of the middle, one of 300 exactly there.
    banner.setPositionX(size().width / 2 - (figure.size().width - kCaptionWidth) / 2);
    banner.setVisible(true);
    banner.scheduleOnce("hide", 1, [&banner] { banner.setVisible(false); });
}

void GameLayer::showTopMenu()
{
    Node& menu = node("Node_Topmenu");
    node("Button_show").setVisible(false);
    menu.stopAllActions();
    menu.runAction(act::moveTo(kMenuSeconds, {0, menu.position().y}));
}

void GameLayer::hideTopMenu()
{
    Node& menu = node("Node_Topmenu");
    // Stops a slide that is still running, so that two moves do not pull at the menu together.
    menu.stopAllActions();
    // The show button returns only after the menu has slid out by a full screen width.
    menu.runAction(act::sequence(act::moveTo(kMenuSeconds, {-size().width, menu.position().y}),
                                 [this] { node("Button_show").setVisible(true); }));
}

void GameLayer::enableGame2Btn(bool enable)
{
    node("Node_btnEff").setVisible(enable);
    ui::get<ui::Button>(*this, "Button_Game2").setActive(enable);
}

void GameLayer::game1ActionBanner(bool resting)
{
    node("Node_qizhi1").setVisible(resting);
    node("Node_qizhi2").setVisible(!resting);
}

void GameLayer::updateStartButtonState(bool start)
{
    const std::string stem = start ? "shz_res/game1/game1_start" : "shz_res/game1/game1_stop";
    ui::get<ui::Button>(*this, "Button_Start").setPictures(stem + "_01.png", stem + "_02.png");
}

} // namespace shz_game
