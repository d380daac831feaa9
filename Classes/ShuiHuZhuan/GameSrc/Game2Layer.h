#pragma once

#include "ShuiHuZhuan/GameSrc/MachineLayer.h"
#include "ShuiHuZhuan/GameSrc/Protocol.h"
#include "core/ModeLayer.h"

namespace shz_game {

/// The double-up: the player stakes a win on two dice, again and again, until they take it or lose.
class Game2Layer : public MachineLayer {
public:
    /// `onOver` hears what the player leaves with: the amount taken, or 0 after a loss.
    Game2Layer(int64_t offeredStake, std::function<void(int64_t kept)> onOver);

    void onGameMassage(uint16_t sub, wire::Reader in) override;
    void onExit() override;

private:
    enum class GameStatus { ChoosingStake, Shaking, Guessing, Opening, Won, Over };

    void setGameStatus(GameStatus status);
    void stake(Stake choice, int64_t amount);
    void guess(Guess choice, const char* button);
    void onGameStart(const DiceResult& result);
    void finish(int64_t kept);

    void initWaittingView();
    void initDiceView(int64_t stakeInPlay);
    void initOpenDiceCup();
    void initGame2Result();
    void playDealer(const engine::Action& action, engine::Vec2 offset);
    /// Gives the sprites of those names, which end in the die's number, the pictures of the rolled faces.
    void showDice(const char* namePattern, const char* picturePattern);

    const int64_t m_offeredStake;
    std::function<void(int64_t)> m_onOver;
    DiceResult m_result;
    /// The hall's wait, from a guess until the dice come.
    engine::Ref<ModeLayer> m_diceWait;
};

} // namespace shz_game
