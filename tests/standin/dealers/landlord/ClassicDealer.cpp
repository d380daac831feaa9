/*
 * Finds the landlord by bidding and leaves the tricks to the base class. A deal leads to `begin`,
 * which asks the first chair; each answer goes through `bid`, which asks the next chair, deals
 * again or hands the bottom cards to the highest bidder and starts the tricks. Messages and timers
 * both end in `bid`, which takes the bidder from `m_current`.
 */
#include "tests/standin/dealers/landlord/PlayingDealer.h"

namespace standin::landlord {
namespace {

/// The classic game: each chair bids once, and the cards are dealt again when nobody does.
class ClassicDealer : public PlayingDealer {
public:
    explicit ClassicDealer(Table& table) : PlayingDealer(table, {2, 3, 103, 104, 105, 28, 35}) {}

    SceneRecord scene(Player& player) override
    {
        if (!table().playing())
            return {0, Bytes(4).i32(0, baseScore())};
        const Cards& hand = m_hands[player.chair];
        if (!m_inTricks) {
            // The three bids end at byte 14 and the 17 cards fill the rest of the 31 bytes.
            Bytes record = Bytes(31).u8(1, secondsUsed()).i32(4, baseScore()).u16(8, m_current).u8(10, m_highest);
            return {100, record.raw(11, m_bids).raw(14, hand)};
        }
        Bytes record = Bytes(63).u8(0, secondsUsed()).i32(4, baseScore()).u16(9, m_banker).u16(11, m_current);
        record.u8(13, m_highest).u16(14, m_turnChair).u8(16, m_turnCards.size()).raw(17, m_turnCards);
        return {101, record.raw(37, m_bottom).raw(40, hand).raw(60, cardCounts().data())};
    }

    void onGameMessage(Player& player, uint16_t sub, const Bytes& body) override
    {
        if (sub != 1)
            return PlayingDealer::onGameMessage(player, sub, body);
        if (!m_inTricks && isAsked(player) && body.size() == 1 && body.u8(0) <= 3)
            bid(body.u8(0));
    }

private:
    static constexpr double kDealSeconds = 4;

    void begin(int first) override
    {
        m_bids = {};
        m_highest = 0;
        // Each chair is sent its own hand only.
        for (int chair = 0; chair < 3; ++chair)
            table().send(chair, 100, Bytes(23).u16(0, first).u16(2, first).raw(6, m_hands[chair]));
        askToBid(first, kDealSeconds);
    }

    int64_t stakeAgainst(int) const override { return m_highest; }

    void askToBid(int chair, double robotDelay = 0)
    {
        ask(
            chair, [this] { bid(appetite(m_hands[m_current])); }, robotDelay);
    }

    void bid(int score)
    {
        const int chair = m_current;
        const bool raises = score > m_highest;
        // 255 marks an answer that did not raise, because 0 has to keep meaning that the chair has
        // not answered yet.
        m_bids[chair] = static_cast<uint8_t>(raises ? score : 255);
        if (raises) {
            m_highest = score;
            m_banker = chair;
        }
        // A bid of 3 cannot be raised, and a next chair that has already answered means the circle
        // is complete.
        const bool over = m_highest == 3 || m_bids[next(chair)] != 0;
        const int following = over ? kNone : next(chair);
        table().broadcast(101, Bytes(6).u16(0, following).u16(2, chair).u8(4, m_highest).u8(5, m_bids[chair]));
        if (!over)
            return askToBid(following);
        // The last bidder sits two behind the first, so this moves the start on by one: after a
        // round of bids from chair 0, chair 2 is last and chair 1 begins.
        if (m_highest == 0)
            return deal(next(next(chair)));
        takeBottomCards(m_banker);
        table().broadcast(102, Bytes(8).u16(0, m_banker).u16(2, m_banker).u8(4, m_highest).raw(5, m_bottom));
        startTricks();
    }

    std::array<uint8_t, 3> m_bids{};
    int m_highest = 0;
};

const DealerFor<ClassicDealer> kRegistration{200};

} // namespace
} // namespace standin::landlord
