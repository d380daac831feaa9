#pragma once

#include "tests/standin/Dealer.h"
#include "tests/standin/dealers/landlord/Robot.h"

#include <array>

namespace standin::landlord {

/// The part of a round that both landlord games run alike: the deal, the turns, the tricks and the pay-out. Each game
/// adds its way of finding the landlord.
class PlayingDealer : public Dealer {
public:
    void onSit(Player&) override { table().fillWithRobots(3); }
    void onReady(Player& player) override;
    void onGameMessage(Player& player, uint16_t sub, const Bytes& body) override;
    void onLeave(Player& player) override;

protected:
    /// The sub commands of the tricks, and where the conclusion has its spring flags and its card counts.
    struct Wire {
        uint16_t play, pass, played, passed, concluded;
        size_t springFlags, cardCounts;
    };

    PlayingDealer(Table& table, Wire wire) : Dealer(table), m_wire(wire) {}

    /// The cards have been dealt and `first` is to be asked first.
    virtual void begin(int first) = 0;
    /// What the landlord wins from a farmer, in base scores, before bombs and springs.
    virtual int64_t stakeAgainst(int farmer) const = 0;

    static int next(int chair) { return (chair + 1) % 3; }
    void deal(int first);
    /// Gives a chair the turn. A robot does `act` after a moment, and a person who stays silent after a long time.
    void ask(int chair, std::function<void()> act, double robotDelay = 0);
    /// Whether it is this player's turn.
    bool isAsked(const Player& player) const { return player.chair == m_current; }
    int secondsUsed() const { return std::min(29, static_cast<int>(table().now() - m_askedAt)); }
    void takeBottomCards(int banker);
    void startTricks();
    int64_t baseScore() const { return table().info().cellScore; }
    Bytes cardCounts() const;

    std::array<Cards, 3> m_hands;
    Cards m_bottom;
    int m_current = kNone;
    int m_banker = kNone;
    bool m_inTricks = false;
    Cards m_turnCards;
    int m_turnChair = kNone;
    int m_bombs = 0;

private:
    void askToPlay(int chair);
    void playAsRobot();
    void play(const Cards& cards);
    void pass();
    void conclude(int winner);

    Wire m_wire;
    int m_rounds = 0;
    int m_questions = 0;
    double m_askedAt = 0;
    std::array<int, 3> m_plays{};
};

} // namespace standin::landlord
