#pragma once

#include "ShuiHuZhuan/GameSrc/MachineLayer.h"
#include "ShuiHuZhuan/GameSrc/Protocol.h"
#include "core/ModeLayer.h"

namespace shz_game {

/// What a spin's win has come to in the double-up.
struct DoubleUpOutcome {
    /// The part of the win that the first stake left out, which the server paid out at once.
    int64_t credited = 0;
    /// The stake of the last guess.
    int64_t staked = 0;
    /// What the dice gave back: the amount taken, or 0 after a loss. None while the last guess is unanswered.
    std::optional<int64_t> returned;

    int64_t total() const { return credited + returned.value_or(0); }
};

/// The double-up: the player stakes a win on two dice, again and again, until they take it or lose.
class Game2Layer : public MachineLayer {
public:
    /// `onOver` hears what the player leaves with, also when the dice have not come.
    Game2Layer(int64_t offeredStake, std::function<void(const DoubleUpOutcome&)> onOver);

    void onGameMassage(uint16_t sub, wire::Reader in) override;
    /// Dice that come when no guess waits for them are the reels' own, late for an earlier double-up.
    bool takes(uint16_t sub) const override { return ServerSub{sub} != ServerSub::Dice || m_guessOutstanding; }
    void onExit() override;

private:
    enum class GameStatus { ChoosingStake, Shaking, Guessing, Opening, Won, Over };

    void setGameStatus(GameStatus status);
    void stake(Stake choice, int64_t amount);
    void guess(Guess choice, const char* button);
    void onGameStart(const DiceResult& result);
    void finish(std::optional<int64_t> returned);

    void initWaittingView();
    void initDiceView(int64_t stakeInPlay);
    void initOpenDiceCup();
    void initGame2Result();
    void playDealer(const engine::Action& action, engine::Vec2 offset);
    /// Gives the sprites of those names, which end in the die's number, the pictures of the rolled faces.
    void showDice(const char* namePattern, const char* picturePattern);

    const int64_t m_offeredStake;
    std::function<void(const DoubleUpOutcome&)> m_onOver;
    int64_t m_credited = 0;
    int64_t m_stakeInPlay = 0;
    DiceResult m_result;
    bool m_guessOutstanding = false;
    /// The hall's wait, from a guess until the dice come.
    engine::Ref<ModeLayer> m_diceWait;
};

} // namespace shz_game
