/*
 * Runs a landlord round from the moment all are ready to the pay-out. `deal` hands over to the
 * game's own `begin`, which must end in `takeBottomCards` and `startTricks`; from there `play` and
 * `pass` ask the next chair until a hand is empty and `conclude` settles. `m_current` names the
 * chair whose answer counts, and `ask` pairs it with a timer that answers in its place.
 */
#include "tests/standin/dealers/landlord/PlayingDealer.h"

#include "tests/standin/Room.h"

#include <algorithm>

namespace standin::landlord {
namespace {

constexpr double kRobotSeconds = 1.2;
/// Well beyond the deal and the client's own clock, which answers for a player who is still there.
constexpr double kPatienceSeconds = 45;

} // namespace

void PlayingDealer::onReady(Player& player)
{
    if (m_rounds > 0 && (table().info().rule & kRuleAntiCheat))
        return table().room().moveToAnotherTable(player);
    if (!table().allReady())
        return;
    table().startRound();
    // The last player to get ready begins, shifted by one chair for each round this table has
    // already started.
    deal((player.chair + m_rounds++) % 3);
}

void PlayingDealer::onGameMessage(Player& player, uint16_t sub, const Bytes& body)
{
    if (!m_inTricks || !isAsked(player))
        return;
    // The first byte counts the cards, and the body must hold exactly that many more. A pass needs
    // cards to pass on, so whoever leads has to play.
    if (sub == m_wire.play && body.size() == 1u + body.u8(0))
        play(body.slice(1, body.u8(0)).data());
    else if (sub == m_wire.pass && !m_turnCards.empty())
        pass();
}

void PlayingDealer::onLeave(Player& player)
{
    if (player.status == Status::Playing)
        table().settle(player, -4 * baseScore());
}

void PlayingDealer::deal(int first)
{
    // Seventeen cards for each chair and the last three for the bottom use up a deck of 54.
    const Cards deck = random().deck({0x4E, 0x4F});
    for (int chair = 0; chair < 3; ++chair)
        m_hands[chair].assign(deck.begin() + 17 * chair, deck.begin() + 17 * (chair + 1));
    m_bottom.assign(deck.end() - 3, deck.end());
    m_banker = m_turnChair = kNone;
    m_turnCards.clear();
    m_bombs = 0;
    m_plays = {};
    begin(first);
}

void PlayingDealer::ask(int chair, std::function<void()> act, double robotDelay)
{
    m_current = chair;
    m_askedAt = table().now();
    const double delay = table().at(chair)->robot ? kRobotSeconds + robotDelay : kPatienceSeconds;
    // Timers are left running, so each remembers its number. If question 7 is answered early and 8
    // follows, the timer of 7 finds a newer number and does nothing. `kNone` covers a turn that
    // closed without a new question.
    table().after(delay, [this, act, question = ++m_questions] {
        if (question == m_questions && m_current != kNone)
            act();
    });
}

void PlayingDealer::takeBottomCards(int banker)
{
    m_banker = banker;
    m_current = kNone;
    m_hands[banker].insert(m_hands[banker].end(), m_bottom.begin(), m_bottom.end());
}

void PlayingDealer::startTricks()
{
    m_inTricks = true;
    askToPlay(m_banker);
}

Bytes PlayingDealer::cardCounts() const
{
    return Bytes(3).u8(0, m_hands[0].size()).u8(1, m_hands[1].size()).u8(2, m_hands[2].size());
}

void PlayingDealer::askToPlay(int chair)
{
    ask(chair, [this] { playAsRobot(); });
}

// Also plays for a person whose time has run out. It bombs only against an opponent with fewer
// than 10 cards, and leaves a partner's set above rank 10 alone unless the answer empties the
// hand.
void PlayingDealer::playAsRobot()
{
    const Cards& hand = m_hands[m_current];
    if (m_turnCards.empty())
        return play(chooseLead(hand));
    const Shape turn = *shapeOf(m_turnCards);
    const bool partner = m_current != m_banker && m_turnChair != m_banker;
    const Cards answer = chooseAnswer(hand, turn, !partner && m_hands[m_turnChair].size() < 10);
    if (answer.empty() || (partner && turn.top > 10 && answer.size() < hand.size()))
        return pass();
    play(answer);
}

void PlayingDealer::play(const Cards& cards)
{
    const int chair = m_current;
    Cards rest = m_hands[chair];
    std::erase_if(rest, [&](uint8_t card) { return std::ranges::count(cards, card) > 0; });
    const auto shape = shapeOf(cards);
    // The sizes add up only if every card is in the hand and none is named twice: one card sent
    // twice from a hand of 17 leaves 16, and 16 + 2 is not 17. A refused play changes nothing and
    // the turn stays open.
    const bool held = rest.size() + cards.size() == m_hands[chair].size();
    if (!held || !shape || (!m_turnCards.empty() && !shape->beats(*shapeOf(m_turnCards))))
        return;

    m_hands[chair] = rest;
    m_turnCards = cards;
    m_turnChair = chair;
    m_bombs += shape->isBomb();
    ++m_plays[chair];
    const int following = rest.empty() ? kNone : next(chair);
    table().broadcast(m_wire.played,
                      Bytes(5 + cards.size()).u8(0, cards.size()).u16(1, following).u16(3, chair).raw(5, cards));
    if (!rest.empty())
        return askToPlay(following);
    m_current = kNone;
    table().after(kRobotSeconds, [this, chair] { conclude(chair); });
}

void PlayingDealer::pass()
{
    const int following = next(m_current);
    // Coming back to the chair that played last means both others passed, so the table is cleared
    // and that chair leads.
    const bool trickOver = following == m_turnChair;
    if (trickOver)
        m_turnCards.clear();
    table().broadcast(m_wire.passed, Bytes(5).u8(0, trickOver).u16(1, following).u16(3, m_current));
    askToPlay(following);
}

void PlayingDealer::conclude(int winner)
{
    const int farmers[] = {next(m_banker), next(next(m_banker))};
    const bool spring = m_plays[farmers[0]] + m_plays[farmers[1]] == 0;
    const bool antiSpring = winner != m_banker && m_plays[m_banker] == 1;
    std::array<int64_t, 3> scores{};
    for (const int farmer : farmers) {
        // The shift applies to the whole product: base score 10, stake 3, one bomb and a spring
        // give 30 << 2 = 120 from this farmer. The landlord's score mirrors both farmers, so the
        // three add up to zero.
        const int64_t stake = baseScore() * stakeAgainst(farmer) << (m_bombs + (spring || antiSpring));
        scores[farmer] = winner == m_banker ? -stake : stake;
        scores[m_banker] -= scores[farmer];
    }

    Bytes record(m_wire.cardCounts + 3 + 54);
    record.array(4, 8, scores).u8(m_wire.springFlags, spring).u8(m_wire.springFlags + 1, antiSpring);
    Bytes left = cardCounts();
    // The remaining hands follow one another without gaps; the three counts before them tell where
    // each ends.
    for (const Cards& hand : m_hands)
        left.append(Bytes::of(hand));
    m_inTricks = false;
    table().broadcast(m_wire.concluded, record.raw(m_wire.cardCounts, left.data()));
    for (Player* player : table().players())
        table().settle(*player, scores[player->chair]);
    table().endRound();
}

} // namespace standin::landlord
