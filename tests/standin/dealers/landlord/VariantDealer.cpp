/*
 * Finds the landlord by calling and robbing, then lets each chair double before the base class
 * runs the tricks. `m_phase` decides which message counts: `call` either deals again or opens the
 * robbing, `announceRobbing` asks chairs until none is left, and `startDoubling` waits for three
 * answers. Along the way `m_times` gathers one multiple for each source, and `stakeAgainst`
 * multiplies them at the end.
 */
#include "tests/standin/dealers/landlord/PlayingDealer.h"

#include <algorithm>
#include <utility>

namespace standin::landlord {
namespace {

/// The variant: one chair calls, those who have not declined may rob once, and then everybody may double.
class VariantDealer : public PlayingDealer {
public:
    explicit VariantDealer(Table& table) : PlayingDealer(table, {5, 6, 106, 107, 109, 31, 37}) {}

    SceneRecord scene(Player& player) override
    {
        if (!table().playing())
            return {0, Bytes(4).u32(0, baseScore())};
        const int used = secondsUsed();
        Bytes record = Bytes(128).array(0, 1, {used, used, used, 0, 0, used}).u32(6, baseScore()).u16(10, m_banker);
        switch (m_inTricks ? Playing : m_phase) {
        case Calling:
            // Order matters: the four multiples reach to byte 23, and the shown flags and calls
            // then overwrite the last two. In the robbing record below only the fourth is
            // overwritten, and the later records keep all four.
            record.u16(14, m_current).array(16, 2, m_times).raw(20, m_shown).raw(23, m_calls);
            return {100, withHands(record, player, 26, 17)};
        case Robbing:
            record.u16(16, m_current).array(18, 2, m_times).raw(24, m_shown).raw(27, m_calls).raw(30, m_robs);
            return {101, withHands(record, player, 36, 17)};
        case Doubling:
            record.array(14, 2, m_times).raw(22, m_shown).raw(25, m_calls).raw(28, m_robs).raw(31, m_doubles);
            return {102, withHands(record.raw(34, m_bottom).raw(37, cardCounts().data()), player, 40, 20)};
        default:
            record.u16(12, m_current).array(14, 2, m_times).u16(22, 1 << m_bombs).u16(24, 1).raw(36, m_shown);
            record.u16(39, m_turnChair).u8(41, m_turnCards.size()).raw(42, m_turnCards);
            return {103, withHands(record.raw(62, m_bottom).raw(65, cardCounts().data()), player, 68, 20)};
        }
    }

    // Sub 1 before the round is a promise to show the cards, which `begin` redeems; during the
    // round it shows them at once. Doubling has no turns, so any chair may answer then.
    void onGameMessage(Player& player, uint16_t sub, const Bytes& body) override
    {
        const bool yes = body.u8(0) == kYes;
        if (sub == 1 && !table().playing())
            m_showsAtStart[player.chair] = true;
        else if (sub == 1 && m_phase != Playing)
            show(player.chair, 2);
        else if (sub == 2 && m_phase == Calling && isAsked(player))
            call(yes);
        else if (sub == 3 && m_phase == Robbing && isAsked(player))
            rob(yes);
        else if (sub == 4 && m_phase == Doubling)
            doubleStake(player.chair, yes);
        else
            PlayingDealer::onGameMessage(player, sub, body);
    }

private:
    enum Phase { Calling, Robbing, Doubling, Playing };
    // Indexes `m_times`.
    enum Source { Start, ShownCards, Robbed, BottomCards };
    using ByChair = std::array<uint8_t, 3>;

    static constexpr uint8_t kYes = 1;
    // An answer is never stored as 0, which stands for a chair that has not answered.
    static constexpr uint8_t kNo = 2;
    static constexpr double kDealSeconds = 7.6;
    static constexpr double kDoublingSeconds = 35;

    // Puts each hand in its chair's place but fills in only the viewer's own and those shown
    // openly, then cuts the record behind the third place.
    Bytes withHands(Bytes& record, const Player& viewer, size_t offset, size_t places) const
    {
        for (size_t chair = 0; chair < 3; ++chair)
            if (chair == viewer.chair || m_shown[chair])
                record.raw(offset + chair * places, m_hands[chair]);
        return record.slice(0, offset + 3 * places);
    }

    void begin(int first) override
    {
        // The timers for showing and doubling carry no question number. One left from an earlier
        // deal would otherwise act on the new cards, so this has to come before new ones are set.
        table().cancelTimers();
        m_phase = Calling;
        m_times = {1, 1, 1, 1};
        m_shown = m_calls = m_robs = m_doubles = {};
        for (int chair = 0; chair < 3; ++chair) {
            table().send(chair, 100, Bytes(26).u16(0, first).u16(2, first).u16(4, 1).raw(9, m_hands[chair]));
            const bool boldRobot = table().at(chair)->robot && appetite(m_hands[chair]) == 3;
            // The exchange uses the promise up, so a second deal does not show the cards again. A
            // person who promised gets a multiple of 5, a robot with full appetite 2.
            if (std::exchange(m_showsAtStart[chair], false) || boldRobot)
                table().after(kDealSeconds, [this, chair, boldRobot] { show(chair, boldRobot ? 2 : 5); });
        }
        askToCall(first, kDealSeconds);
    }

    int64_t stakeAgainst(int farmer) const override
    {
        const int doublings = (m_doubles[farmer] == kYes) + (m_doubles[m_banker] == kYes);
        // The shift covers the whole product, and each farmer has a stake of their own. Cards
        // shown for 2 and one robbery for 2 make 4; if this farmer and the landlord both double,
        // it becomes 16.
        return m_times[Start] * m_times[ShownCards] * m_times[Robbed] * m_times[BottomCards] << doublings;
    }

    void show(int chair, int times)
    {
        if (std::exchange(m_shown[chair], true))
            return;
        // Shows do not add up, the highest counts: a 2 after a 5 leaves 5.
        m_times[ShownCards] = std::max(m_times[ShownCards], times);
        const Cards& hand = m_hands[chair];
        Bytes record = Bytes(7).u16(2, m_times[ShownCards]).u16(4, chair).u8(6, hand.size());
        table().broadcast(105, record.append(Bytes::of(hand)));
    }

    void askToCall(int chair, double robotDelay = 0)
    {
        ask(
            chair, [this] { call(appetite(m_hands[m_current]) >= 1); }, robotDelay);
    }

    void call(bool yes)
    {
        const int chair = m_current;
        m_calls[chair] = yes ? kYes : kNo;
        // The first yes ends the calling. Chairs that were not asked by then keep 0 and may still
        // rob, unlike those that declined.
        const bool more = !yes && m_calls[next(chair)] == 0;
        table().broadcast(101, Bytes(5).u16(0, more ? next(chair) : kNone).u16(2, chair).u8(4, m_calls[chair]));
        if (more)
            return askToCall(next(chair));
        if (!yes)
            return deal(next(next(chair)));
        m_banker = chair;
        m_phase = Robbing;
        announceRobbing(kNone, chair);
    }

    void rob(bool yes)
    {
        m_robs[m_current] = yes ? kYes : kNo;
        if (yes) {
            // The latest robber is the landlord. If chair 0 calls and 1, 2 and 0 then rob in turn,
            // the multiple goes 2, 4, 8 and chair 0 has the role back.
            m_banker = m_current;
            m_times[Robbed] *= 2;
        }
        announceRobbing(m_current, m_current);
    }

    /// Tells the answer of `answered`, if any, and asks the first chair behind `last` that may still rob.
    void announceRobbing(int answered, int last)
    {
        int following = kNone;
        // The nearer chair comes second so that it overwrites the farther one. A caller who is
        // still landlord is skipped and gets a turn only after being robbed.
        for (const int chair : {next(next(last)), next(last)})
            if (chair != m_banker && m_calls[chair] != kNo && m_robs[chair] == 0)
                following = chair;
        Bytes record = Bytes(9).u16(0, m_times[Robbed]).u16(2, m_banker).u16(4, following).u16(6, answered);
        table().broadcast(103, record.u8(8, answered == kNone ? 0 : m_robs[answered]));
        if (following == kNone)
            return startDoubling();
        ask(following, [this] { rob(appetite(m_hands[m_current]) >= 2); });
    }

    /// The type and the multiple of the bottom cards. Only jokers and triples pay here.
    std::pair<int, int> bottomBonus() const
    {
        const auto jokers = std::ranges::count_if(m_bottom, [](uint8_t card) { return card >= 0x4E; });
        const bool pair = shapeOf({m_bottom[0], m_bottom[1]}) || shapeOf({m_bottom[1], m_bottom[2]}) ||
                          shapeOf({m_bottom[0], m_bottom[2]});
        if (jokers == 2)
            return {5, 4};
        // Three cards form a valid set only as a triple, since a single run needs five.
        if (shapeOf(m_bottom))
            return {6, 4};
        // A lone joker with 7 and 9 gives type 4 and doubles; with 7 and 7 the pair cancels that
        // and the multiple stays 1.
        return jokers == 1 && !pair ? std::pair(4, 2) : std::pair(0, 1);
    }

    void startDoubling()
    {
        m_phase = Doubling;
        // Must come before the robots decide below, so that the landlord's appetite includes the
        // bottom cards. It also closes the last turn.
        takeBottomCards(m_banker);
        const auto [type, times] = bottomBonus();
        m_times[BottomCards] = times;
        Bytes record = Bytes(13).u16(0, m_banker).u16(2, m_banker).u16(4, times).raw(6, m_bottom).u8(9, type);
        table().broadcast(102, record.raw(10, {1, 1, 1}));
        for (const Player* player : table().players()) {
            const int chair = player->chair;
            const bool yes = player->robot && appetite(m_hands[chair]) >= 2;
            // Robots answer after 1.5, 2 and 2.5 seconds by chair. For a person the timer says no
            // after 35 seconds.
            table().after(player->robot ? 1.5 + 0.5 * chair : kDoublingSeconds, [=, this] { doubleStake(chair, yes); });
        }
    }

    void doubleStake(int chair, bool yes)
    {
        // Only the first answer counts, which silences the timer of a person who has answered and
        // keeps the start below from being scheduled twice.
        if (m_doubles[chair] != 0)
            return;
        m_doubles[chair] = yes ? kYes : kNo;
        table().broadcast(104, Bytes(3).u16(0, chair).u8(2, m_doubles[chair]));
        if (std::ranges::count(m_doubles, 0) > 0)
            return;
        table().after(1, [this] {
            m_phase = Playing;
            table().broadcast(108, Bytes(4).u16(0, m_banker).u16(2, m_banker));
            startTricks();
        });
    }

    Phase m_phase = Calling;
    std::array<int, 4> m_times{};
    std::array<bool, 3> m_showsAtStart{};
    ByChair m_shown{};
    ByChair m_calls{};
    ByChair m_robs{};
    ByChair m_doubles{};
};

const DealerFor<VariantDealer> kRegistration{26};

} // namespace
} // namespace standin::landlord
