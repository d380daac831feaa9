/*
 * Declares the table screen that shows the variant's messages and records. The update methods
 * follow a running round and the restore methods rebuild one after a return to the table; both end
 * in the same private steps for asking, showing answers and working out the multiple. The
 * overrides put the variant's own parts into the common screen's flow.
 */
#pragma once

#include "HLRivOrIdi/GameSceneUI/Protocol.h"
#include "HLRivOrIdi/GameSceneUI/TableBars.h"
#include "table/landlord/TableLayer.h"

namespace hlland_game {

// Defined in the .cpp; a reference is all that is needed here.
struct Question;

/// The variant's table. To the common screen it adds calling, robbing and doubling, shown hands, the multiple, chat
/// and its voices.
class GameLayer : public landlord::TableLayer {
public:
    explicit GameLayer(UIMessageInterface& scene);

    void startGame(const CMD_S_GameStart& start);
    void updateCallBanker(const CMD_S_CallBanker& call);
    void updateRodBanker(const CMD_S_RodBanker& rob);
    void updateGameBanker(const CMD_S_BankerInfo& banker);
    void updateDoubleScore(const CMD_S_DoubleScore& doubling);
    void updateUserValidCards(const CMD_S_ValidCard& shown);
    void updateStartOutCards(const CMD_S_StartOutCard& start);

    void restoreCalling(const RestoredGame& game);
    void restoreRobbing(const RestoredGame& game);
    void restoreDoubling(const RestoredGame& game);
    void restorePlaying(const RestoredGame& game);
    void refreshUserScore() override;

private:
    using Dir = landlord::Dir;

    void init() override;
    std::shared_ptr<table::RoleInfoPanel> makeInfoPanel() const override;
    void updateDiZhu(int64_t baseScore) override;
    void reSetNewGame() override;
    void onUserPlaying(Dir dir) override;
    void showDeal() override;
    void showOutCardsEffect(Dir dir, landlord::CardSpan cards, landlord::CardType type, bool beats) override;
    void playPassVoice(Dir dir) override;
    void updateGameResult(landlord::tagGameResult result, const landlord::CMD_S_GameConclude& conclusion) override;

    /// Gives the turn of calling or robbing to a chair.
    void askInTurn(const Question& question, Chair chair, int elapsed);
    // May be called for several seats in a row, as one call leaves the other clocks running.
    void updateDoubleValidity(Dir dir, bool mayDouble, int elapsed);
    void answer(const Question& question, Answer answer);
    void showAnswer(const Question& question, Chair chair, Answer answer);
    void restoreAnswers(const Question& question, const Answers& answers);
    void restoreGame(const RestoredGame& game);

    void startWithShownCards();
    // `count` is the number of cards held at that moment, 0 before the deal.
    void openCard(size_t count);
    void offerShowing(bool offered);

    void setGameTimes(tagGameDoubleInfo::Source source, uint32_t times);
    void updateGameMultiple();

    TopMenu m_topMenu;
    InfoBar m_infoBar;
    tagGameDoubleInfo m_doubleInfo;
    // Provisional while seats call and rob, and settled by `updateGameBanker`; the multiple
    // depends on it.
    Chair m_bankerChair = kNoChair;
    // Outlasts `reSetNewGame`, since it can be set before the round starts.
    bool m_selfShown = false;
};

} // namespace hlland_game
