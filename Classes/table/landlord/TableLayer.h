#pragma once

#include "table/CardTableLayer.h"
#include "table/landlord/GameEffectLayer.h"
#include "table/landlord/GameResultLayer.h"
#include "table/landlord/PlayPanel.h"
#include "table/landlord/PlayRecords.h"
#include "table/landlord/ReadyPanel.h"
#include "table/landlord/TableCards.h"
#include "table/landlord/TableSeats.h"
#include "table/landlord/Trusteeship.h"

namespace landlord {

/// All that the two tables differ in by numbers alone. Places are shares of the screen.
struct TableStyle {
    RuleSet rules;
    uint16_t playSub;
    uint16_t passSub;
    SoundControlTraits settings;
    SeatsStyle seats;
    /// The own clock stands beside whichever buttons are up.
    engine::Vec2 readyClock;
    engine::Vec2 playClock;
    BySeat<engine::Vec2> handPlaces;
    HandLook ownHand;
    HandLook otherHands;
    BySeat<TrickPlace> tricks;
    EffectStyle effects;
    /// From the dealing sound to the first card.
    float dealDelay;
    bool completesSelection;
    /// Whether the own play counts as the last set at once, and not only with the server's echo.
    bool recordsOwnPlay;
    bool resultButtonsClick;
};

enum class Phase {
    Free,
    /// From the deal until the first lead is due.
    Choosing,
    Playing,
    Ended,
};

/// The screen of a landlord table, apart from how the landlord is found: getting ready, the deal, the tricks and the
/// end of a round. It is given decoded records, and sends the own plays and passes.
class TableLayer : public table::CardTableLayer {
public:
    TableLayer(UIMessageInterface& scene, const TableStyle& style);

    /// Comes before every game message. A deal that is still under way ends, without its first question.
    void setGameStatus(Phase phase);
    /// Comes before every scene record, and takes whatever the table showed away.
    void beginRestore(Phase phase);

    void updateOnGameStateFree(const CMD_S_StatusFree& status);
    void updateUserStatus(const UserData& user);
    virtual void refreshUserScore() = 0;

    void updateUserOutCards(const CMD_S_OutCard& play);
    void updateUserPass(const CMD_S_PassCard& pass);
    void updateGameOver(const CMD_S_GameConclude& conclusion);

    /// The back button and the back key.
    void leave();

protected:
    static constexpr int kTurnSeconds = 30;

    void init() override;
    table::SeatNode* seatOf(Chair chair) const override;

    // What each game does in its own way
    virtual void updateDiZhu(int64_t baseScore) = 0;
    /// Empties the table of the last round.
    virtual void reSetNewGame();
    /// The server has marked the player at that seat as playing.
    virtual void onUserPlaying(Dir /*dir*/) {}
    /// The dealt cards have appeared.
    virtual void showDeal() = 0;
    /// The voices and effects of a play. `beats` tells whether it has beaten the last set.
    virtual void showOutCardsEffect(Dir dir, CardSpan cards, CardType type, bool beats) = 0;
    virtual void playPassVoice(Dir dir) = 0;
    /// Finishes the result in the game's manner and shows it.
    virtual void updateGameResult(tagGameResult result, const CMD_S_GameConclude& conclusion) = 0;

    void requestReady();
    /// In an anti-cheat room, getting ready gives the table up for another, also once the ready clock has run out.
    static void markExitIfAntiCheat();
    void onResultButton(std::string_view name, std::function<void()> action);

    /// Begins a round with these own cards. `firstQuestion` follows the deal.
    void onGameStart(const Cards& cards, std::function<void()> firstQuestion);
    /// Deals as a round does, without beginning one.
    void updateUserCards(const Cards& cards, std::function<void()> firstQuestion);
    /// Ends a deal that is under way and asks its first question.
    void finishDeal();
    /// Puts up hands that are given by chair.
    void restoreHands(const std::array<Cards, kSeats>& hands);
    void showBanker(Chair chair);
    void startLead(Dir dir);
    void restoreTrick(const RestoredTrick& trick);

    /// Starts a seat's clock for its turn. Only the own one moves to `ownPlace` and calls `expired`.
    void startTurnClock(Dir dir, int elapsed, engine::Vec2 ownPlace, std::function<void()> expired);
    /// Sends the own seat's answer to the open question.
    void sendAnswer(uint16_t sub, wire::ByteView payload);
    uint32_t userAt(Dir dir) const { return m_seats[dir].userId(); }
    /// The own gold for a digit strip, with "." for a minus sign; a text of more than `longest` characters keeps
    /// `kept` of them and ends in "///". None while the own user is not known.
    static std::optional<std::string> ownGoldText(size_t longest, size_t kept);

    Phase phase() const { return m_phase; }
    engine::Node& root() const { return m_root; }
    CardsNode& hand(Dir dir) const { return *m_hands[dir]; }
    TableSeats& seats() { return m_seats; }
    GameEffectLayer& effects() const { return m_effects; }
    GameResultLayer& resultPanel() const { return m_result; }
    ReadyPanel& readyPanel() { return m_readyPanel; }
    Trusteeship& trusteeship() { return m_trusteeship; }

private:
    /// A deal whose first question has not been asked yet.
    struct Deal {
        BySeat<Cards> cards;
        std::function<void()> firstQuestion;
        bool shown = false;
    };

    void reSet();
    void switchToBeReady();
    void changeTable();

    void dealCards();
    void settleDeal();

    void setCurrentRoundCards(CardSpan cards, Dir player, Dir current);
    void onOutCards(Dir dir, int elapsed);
    void checkOutCards();
    void userOutCards(const Cards& cards);
    void onCardsOut(Dir dir, const Cards& cards, const CardSprites& sprites);
    void showPass(Dir dir);

    const TableStyle m_style;
    Phase m_phase = Phase::Free;
    /// Whether the table still shows a round's cards.
    bool m_showsRound = false;
    std::optional<Deal> m_deal;
    CGameLogic m_logic;

    engine::Node& m_root;
    const BySeat<CardsNode*> m_hands;
    TrickArea& m_trick;
    GameEffectLayer& m_effects;
    GameResultLayer& m_result;
    TableSeats m_seats;
    ReadyPanel m_readyPanel;
    PlayPanel m_playPanel;
    Trusteeship m_trusteeship;
};

} // namespace landlord
