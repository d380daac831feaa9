#pragma once

#include "RivOrIdi/GameSceneUI/Protocol.h"
#include "table/landlord/TableLayer.h"

namespace ddz_game {

/// The classic table. To the common screen it adds the bidding, the scores of its bars and its voices.
class GameLayer : public landlord::TableLayer {
public:
    explicit GameLayer(UIMessageInterface& scene);

    void startGame(const CMD_S_StartGame& start);
    void updateCallBanker(const CMD_S_CallScore& call);
    void updateGameBanker(const CMD_S_GameBanker& banker);
    void restoreCalling(const CMD_S_SceneCallScore& scene);
    void restorePlaying(const CMD_S_ScenePlaying& scene);
    void refreshUserScore() override;

private:
    using Dir = landlord::Dir;

    void init() override;
    void updateDiZhu(int64_t baseScore) override;
    void reSetNewGame() override;
    void showDeal() override;
    void showOutCardsEffect(Dir dir, landlord::CardSpan cards, landlord::CardType type, bool beats) override;
    void playPassVoice(Dir dir) override;
    void updateGameResult(landlord::tagGameResult result, const CMD_S_GameOver& conclusion) override;

    void askToCall(Dir dir, int elapsed);
    /// Dims the bids that would not raise the highest call.
    void calcuteScoreBtn();
    void userCallScore(Bid bid);
    void updateCallScoreAni(Dir dir, Bid bid, bool restoring);
    void showCalledScore(const std::string& text);

    engine::Node& m_topMenu;
    engine::Node& m_callPanel;
    landlord::BottomCards& m_bottomCards;
    Bid m_highestCall = kNoCall;
};

} // namespace ddz_game
