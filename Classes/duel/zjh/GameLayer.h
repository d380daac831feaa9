#pragma once

#include "duel/common/DuelTable.h"
#include "duel/zjh/Protocol.h"

namespace table {
class Countdown;
}

namespace zjh_game {

/// The golden-flower table. GameLayer.cpp shows what the server reports; GameLayerControls.cpp is the player's side.
class GameLayer : public duel::DuelTable {
public:
    static std::shared_ptr<engine::Scene> createScene() { return duel::sceneWith<GameLayer>(); }

    GameLayer();

private:
    void init() override;
    void onGameMessage(uint16_t sub, wire::Reader in) override;
    void onGameScene(uint8_t status, wire::Reader in) override;
    void replaceScene() override;
    void setUserInfo(engine::Node& panel, const UserData& user) override;
    void onSeated(Chair chair) override { setLooked(chair, m_looked[chair]); }
    void onOwnReady(bool entering) override;
    void userInfoEvent(const duel::Seat& seat) override;

    void onGameSceneFree();
    void onGameScenePlay(const CMD_S_StatusPlay& status);
    void onGameSceneStart(const CMD_S_GameStart& start);
    void onGameSceneAddScore(const CMD_S_AddScore& stake);
    void onGameSceneGiveUp(const CMD_S_GiveUp& giveUp);
    void onGameScenePlayerExit(const CMD_S_PlayerExit& exit);
    void onGameSceneLookCard(const CMD_S_LookCard& look);
    void onGameSceneCompareCard(const CMD_S_CompareCard& comparison);
    void onGameSceneEnd(const CMD_S_GameEnd& end);

    void setUpGame(const CMD_S_GameStart& game, const ByChair<int64_t>& bets);
    void dealHand(Chair chair, int order, int players);
    void passTurn(Chair chair);
    void setLooked(Chair chair, bool looked);
    void breakCards(Chair chair);
    void showFaces(Chair chair, const Hand& hand);
    void showCardType(Chair chair, Hand hand);
    void moveCards(Chair chair, engine::Vec2 to, float scale);
    /// The place in the middle that no hand holds, that side's when it is free.
    size_t freeDuelPlace(size_t side) const;
    /// Sends home the hands that no other comparison still holds.
    void endDuel(const std::array<Chair, 2>& chairs);
    void cancelComparison();
    float cardScale(Chair chair) const;
    void showTotal(int64_t total);

    void uiLayerinit();
    void presentButtomBtn();
    void hideButtomBtn();
    void presentButtomAddBtn();
    void hideButtomAddBtn();
    void showAddAmounts();
    void hideControls();
    void hideChoiceMarks();
    /// What following costs before it is doubled for a player who has looked.
    int64_t baseStake() const { return m_game.lCellScore * m_game.currentTimes; }
    /// Sends the amount, doubled after looking, and returns what was sent.
    int64_t sendStake(int64_t amount, bool forComparison);
    void look();
    void compare();
    void sendCompare(Chair opponent);
    void sendGiveUp();
    void slideCardTypes();
    void openScondCountByChairId(Chair chair);
    void secondSchedule(int left);
    void closeScondCount();

    table::Countdown& m_countdown;
    /// The "countBg" of the seat that counts.
    engine::Node* m_clock = nullptr;
    /// Where the card areas lie, by seat.
    ByChair<engine::Vec2> m_cardPlaces;
    /// `currentTimes` and `current` follow the play.
    CMD_S_GameStart m_game;
    ByChair<bool> m_looked{};
    /// Whose hand the end of the game has shown.
    ByChair<bool> m_turnedUp{};
    Chair m_winner = 0;
    /// From the own compare button until the cards start back.
    bool m_bIsCompare = false;
    /// How many comparisons under way hold each chair's hand in the middle, and where it stands there. A chair in two
    /// comparisons close together goes home when the later one ends.
    ByChair<int> m_duelHolds{};
    ByChair<std::optional<size_t>> m_duelPlace{};
};

} // namespace zjh_game
