/*
 * Plays the double-up game with two dice: the player stakes, the cup shakes, the player guesses,
 * the server sends the dice, and the cup opens on the outcome. A win can be taken or staked again,
 * which leads back to the shake. `setGameStatus` decides which buttons work, and timed steps under
 * one key lead from stage to stage. Each way out passes through `finish`, which reports the round
 * to `m_onOver` and closes the layer.
 */
#include "ShuiHuZhuan/GameSrc/Game2Layer.h"

#include "DataMgrSrc/HallDataMgr.h"
#include "core/AudioMgr.h"
#include "engine/Log.h"
#include "engine/ui/Ui.h"

namespace shz_game {

using namespace engine;

namespace {

constexpr char kNextStep[] = "step";
constexpr float kShakeSeconds = 3.5F;
// One second before the shake ends, so the desk and the gold start to move while the guess buttons
// are still shut.
constexpr float kThumpDelay = 2.5F;
constexpr float kOutcomeSeconds = 3;

constexpr Clip kDealerWaits{"game2/dealer/wait/a (%d).png", 8};
constexpr Clip kDealerShakes{"game2/dealer/action/aa%d.png", 29};
constexpr Clip kDealerOpens{"game2/dealer/open/aa (%d).png", 14};
constexpr Clip kDealerFumes{"game2/dealer/angry/a (%d).png", 26};
constexpr Clip kDealerGloats{"game2/dealer/win/a (%d).png", 7};
constexpr Clip kDesk{"game2/desk/desk%d.png", 5};
constexpr Clip kGold{"game2/Gold_action/gold%d.png", 4};

/// One of the two onlookers.
struct Guest {
    const char* node;
    Clip waits;
    // Plays while the cup shakes, and again at 0.05 seconds a frame while it opens; `wins` is kept
    // for a result that is won.
    Clip cheers;
    Clip wins;
    Clip loses;
};

constexpr Guest kGuests[] = {
    {"Node_left",
     {"game2/people_left/wait/aa (%d).png", 27},
     {"game2/people_left/win/aa (%d).png", 29},
     {"game2/people_left/win2/aa (%d).png", 56},
     {"game2/people_left/lose/aa (%d).png", 36}},
    {"Node_right",
     {"game2/people_right/wait/aa (%d).png", 51, 0.5F},
     {"game2/people_right/win/aa (%d).png", 29},
     {"game2/people_right/win2/aa (%d).png", 18},
     {"game2/people_right/lose/aa (%d).png", 26}},
};

// Takes the clip by value, so the new pace leaves the shared constant as it was.
Action atPace(Clip clip, float frameSeconds)
{
    clip.frameSeconds = frameSeconds;
    return clip.once();
}

// Guards the picture names and the result sound, which exist for real faces only; any other value
// hides its die.
bool isFace(uint8_t die)
{
    return die >= 1 && die <= 6;
}

} // namespace

Game2Layer::Game2Layer(int64_t offeredStake, std::function<void(const DoubleUpOutcome&)> onOver)
    : MachineLayer("shz_res/SHZ_Game2Layer.csb"), m_offeredStake(offeredStake), m_onOver(std::move(onOver))
{
    ui::onClick(*this, "Button_half", [this] { stake(Stake::Half, m_offeredStake / 2); });
    ui::onClick(*this, "Button_all", [this] { stake(Stake::All, m_offeredStake); });
    ui::onClick(*this, "Button_double", [this] { stake(Stake::Double, m_offeredStake * 2); });
    ui::onClick(*this, "Button_small", [this] { guess(Guess::Small, "Button_small"); });
    ui::onClick(*this, "Button_middle", [this] { guess(Guess::Middle, "Button_middle"); });
    ui::onClick(*this, "Button_big", [this] { guess(Guess::Big, "Button_big"); });
    ui::onClick(*this, "Button_Get", [this] { finish(m_result.amount); });
    // The winnings go straight into the next shake without a stake message, and `m_credited` keeps
    // what the first choice left.
    ui::onClick(*this, "Button_Go", [this] { initDiceView(m_result.amount); });
    // A gold face greys to a light one that reads as lit beside the other shut buttons.
    ui::get<ui::Button>(*this, "Button_Go").setDisabledPicture("ui/button_blue_disabled.png");
    node("game2_light").runAction(act::forever(act::blink(2, 4)));
    showFigure("Text_Yafen", offeredStake);
    setGameStatus(GameStatus::ChoosingStake);
    initWaittingView();
}

void Game2Layer::setGameStatus(GameStatus status)
{
    const auto enableIn = [this, status](GameStatus wanted, std::initializer_list<const char*> names) {
        for (const char* name : names)
            ui::get<ui::Button>(*this, name).setActive(status == wanted);
    };
    // `Shaking`, `Opening` and `Over` are in none of these lists, so all eight buttons are shut in
    // those stages.
    enableIn(GameStatus::ChoosingStake, {"Button_half", "Button_all", "Button_double"});
    enableIn(GameStatus::Guessing, {"Button_small", "Button_middle", "Button_big"});
    enableIn(GameStatus::Won, {"Button_Get", "Button_Go"});
    node("Node_light").setVisible(status == GameStatus::Guessing);
}

void Game2Layer::stake(Stake choice, int64_t amount)
{
    auto& hall = HallDataMgr::getInstance();
    // Only doubling can exceed the offer, so only it is checked. The gold has to cover the whole
    // doubled amount: 200 for an offer of 100.
    if (choice == Stake::Double && hall.gold < amount) {
        hall.AddpopLayer("提示", "游戏币不足, 请选择其他倍率", ModeType::Message);
        return;
    }
    sendStake(choice);
    // The part of the offer that is not staked. Of an offer of 100, half leaves 50 and all leaves
    // 0; doubling would give -100 and is held at 0. An odd offer of 101 stakes 50 and leaves 51.
    m_credited = std::max<int64_t>(m_offeredStake - amount, 0);
    initDiceView(amount);
}

void Game2Layer::guess(Guess choice, const char* button)
{
    // Shuts the guess buttons before anything is sent, so one shake takes one guess.
    setGameStatus(GameStatus::Opening);
    Node& chip = node("Sprite_Gold");
    chip.setPosition(node(button).position());
    chip.setVisible(true);
    sendGuess(choice);
    m_guessOutstanding = true;
    // Without the dice the stake is neither won nor lost: the reels take the result when it comes.
    m_diceWait = HallDataMgr::getInstance().AddwaitLayer("", [this] { finish(std::nullopt); });
}

// `returned` is the amount won, 0 for a loss, or none when the dice never came. Half of an offer
// of 100, staked and lost, reports 50, 50 and 0. The report is made before `close`, while the
// layer is still up.
void Game2Layer::finish(std::optional<int64_t> returned)
{
    m_guessOutstanding = false;
    setGameStatus(GameStatus::Over);
    sendCollect();
    m_onOver({m_credited, m_stakeInPlay, returned});
    close();
}

void Game2Layer::onGameMassage(uint16_t sub, wire::Reader in)
{
    // Other messages, and dice that do not decode, change nothing here, so the wait that `guess`
    // began goes on.
    const auto result = takes(sub) && ServerSub{sub} == ServerSub::Dice ? DiceResult::decode(in) : std::nullopt;
    if (result)
        onGameStart(*result);
}

void Game2Layer::onExit()
{
    // The wait's callback holds `this`, so it must not outlive the layer.
    m_diceWait.remove();
}

void Game2Layer::onGameStart(const DiceResult& result)
{
    // Comes first, so that the wait can no longer end the round while the dice are being shown.
    m_diceWait.remove();
    m_guessOutstanding = false;
    m_result = result;
    initOpenDiceCup();
}

void Game2Layer::playDealer(const Action& action, Vec2 offset)
{
    play("Node_dealer", action).setPosition(offset);
}

void Game2Layer::showDice(const char* namePattern, const char* picturePattern)
{
    int number = 0;
    for (const uint8_t die : m_result.dice) {
        auto& sprite = ui::get<Sprite>(*this, format(namePattern, ++number));
        sprite.setVisible(isFace(die));
        if (isFace(die))
            sprite.setPicture(format(picturePattern, die));
    }
}

void Game2Layer::initWaittingView()
{
    // Clears the last throw and the chip. This runs on opening, before each guess and after a win,
    // so no old dice are left beside a new choice.
    for (const char* name : {"Node_saizi", "Sprite_result1", "Sprite_result2", "Sprite_Gold"})
        node(name).setVisible(false);
    AudioMgr::getInstance().playSHZ_Game2BgAudio();
    playDealer(kDealerWaits.looped(), {});
    for (const Guest& guest : kGuests)
        play(guest.node, guest.waits.looped());
}

void Game2Layer::initDiceView(int64_t stakeInPlay)
{
    setGameStatus(GameStatus::Shaking);
    m_stakeInPlay = stakeInPlay;
    showFigure("Text_Yafen", stakeInPlay);
    playDealer(kDealerShakes.once(), {7, 14});
    AudioMgr::getInstance().playSHZ_Game2DickAudio();
    for (const Guest& guest : kGuests)
        play(guest.node, guest.cheers.once());
    play("Node_Desk", act::sequence(act::delay(kThumpDelay), kDesk.once()));
    play("Node_Gold", act::sequence(act::delay(kThumpDelay), kGold.once()));
    // The guess opens only now, 3.5 seconds after the stake.
    scheduleOnce(kNextStep, kShakeSeconds, [this] {
        AudioMgr::getInstance().playSHZ_Game2WaitChoiceAudio();
        setGameStatus(GameStatus::Guessing);
        initWaittingView();
    });
}

void Game2Layer::initOpenDiceCup()
{
    setGameStatus(GameStatus::Opening);
    playDealer(kDealerOpens.once(), {-2, 11});
    for (const Guest& guest : kGuests)
        play(guest.node, atPace(guest.cheers, 0.05F));
    // The pictures are set at once, but `Node_saizi` stays hidden for another half second, until
    // the cup is partly open.
    showDice("Node_saizi%d", "shz_res/game2/saizi/result%d.png");
    scheduleOnce(kNextStep, 0.5F, [this] {
        node("Node_saizi").setVisible(true);
        // The sound is chosen by the sum, 2 to 12, so it is left out unless both dice have a face.
        if (std::ranges::all_of(m_result.dice, isFace))
            AudioMgr::getInstance().playSHZ_Game2ResultAudio(m_result.dice[0] + m_result.dice[1]);
        // Uses the key again from within its own callback, which puts the outcome 1.5 seconds
        // after the opening began.
        scheduleOnce(kNextStep, 1, [this] { initGame2Result(); });
    });
}

void Game2Layer::initGame2Result()
{
    const bool won = m_result.amount > 0;
    showFigure("Text_GetCoins", m_result.amount);
    showDice("Sprite_result%d", "shz_res/game2/saizi/siazi%d.png");
    for (const Guest& guest : kGuests)
        play(guest.node, (won ? guest.wins : guest.loses).once());
    if (won)
        AudioMgr::getInstance().playSHZ_Game2WinAudio();
    else
        AudioMgr::getInstance().playSHZ_Game2LoseAudio();

    if (m_result.amount == 0) {
        playDealer(act::repeat(atPace(kDealerGloats, 0.3F), 2), {-3.5, 14});
    } else {
        // The dealer's mood is the reverse of the player's: he fumes at a win.
        playDealer((won ? kDealerFumes : kDealerGloats).once(), {21, 21});
        // Has its own key, so it runs beside the next step and hides the dice a second before it.
        scheduleOnce("cover", 2, [this] { node("Node_saizi").setVisible(false); });
    }
    scheduleOnce(kNextStep, kOutcomeSeconds, [this, won] {
        // A loss ends the round by itself after three seconds, while a win waits for the player to
        // take it or go on.
        if (!won)
            return finish(0);
        setGameStatus(GameStatus::Won);
        initWaittingView();
    });
}

} // namespace shz_game
