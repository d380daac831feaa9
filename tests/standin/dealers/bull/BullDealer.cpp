/*
 * Ranks bull hands and runs the parts of a round that do not depend on the variant. Once everybody
 * is ready, hands are dealt and beginRound takes over; the variant later calls awaitOpening, and
 * the last hand to be opened leads to finish, which announces, settles and ends the round. Timers
 * remember m_step and do nothing if it has changed since they were set.
 */
#include "tests/standin/dealers/bull/BullDealer.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace standin::bull {
namespace {

/// A little longer than the client's clock.
constexpr double kPatience = 35;

int valueOf(uint8_t card)
{
    return card & 0x0F;
}

bool isJoker(uint8_t card)
{
    return card >= 0x4E;
}

std::pair<int, int> topCard(const Hand& hand)
{
    // Value decides first and the whole byte, with the suit in its high half, breaks ties. Jokers
    // have the values 14 and 15 and so stand above a king.
    std::pair<int, int> top;
    for (const uint8_t card : hand)
        top = std::max(top, {valueOf(card), card});
    return top;
}

} // namespace

int bullOf(const Hand& hand)
{
    // Five face cards give 5 + 7 = 12, and four with a ten give 11. Jokers do not count as faces
    // here.
    const auto faces = std::ranges::count_if(hand, [](uint8_t card) { return !isJoker(card) && valueOf(card) > 10; });
    if (faces == 5 || (faces == 4 && std::ranges::count(hand, 10, valueOf) == 1))
        return static_cast<int>(faces) + 7;

    int best = 0;
    // Each bit pattern splits the hand in two, a set bit putting its card into group 1. Only
    // patterns with two set bits count, which leaves the ten ways to choose a pair beside three
    // cards.
    for (unsigned pair = 0; pair < 32; ++pair) {
        std::array<int, 2> sums{};
        std::array<bool, 2> wild{};
        for (size_t i = 0; i < hand.size(); ++i) {
            sums[pair >> i & 1] += std::min(valueOf(hand[i]), 10);
            wild[pair >> i & 1] |= isJoker(hand[i]);
        }
        // The three must add up to a multiple of ten or hold a joker. The pair then counts by its
        // last digit, with 10 in place of 0: a sum of 13 gives 3 and 20 gives 10.
        if (std::popcount(pair) == 2 && (wild[0] || sums[0] % 10 == 0))
            best = std::max(best, wild[1] ? 10 : (sums[1] - 1) % 10 + 1);
    }
    return best;
}

void BullDealer::onSit(Player&)
{
    if (!m_running)
        table().fillWithRobots(table().chairs());
}

void BullDealer::onReady(Player&)
{
    table().after(0.5, [this] { startIfReady(); });
}

void BullDealer::onLeave(Player& player)
{
    // When a participant leaves, the round is called off with zero for everybody; an onlooker's
    // leaving does not disturb it.
    if (m_running && m_seats[player.chair].plays)
        finish(std::vector<int64_t>(m_seats.size()));
}

void BullDealer::startIfReady()
{
    // Several players may have set this timer, and m_running lets just the first one deal.
    if (m_running || !table().allReady() || table().players().size() < 2)
        return;
    const auto deck = table().chairs() == 6 ? random().deck({0x4E, 0x4F}) : random().deck();
    m_seats.assign(table().chairs(), {});
    for (const Player* player : table().players()) {
        m_seats[player->chair].plays = true;
        std::copy_n(deck.begin() + 5 * player->chair, 5, m_seats[player->chair].hand.begin());
    }
    m_running = true;
    table().startRound();
    beginRound();
}

void BullDealer::actFor(int chair, double robotSeconds, std::function<void()> action)
{
    table().after(table().at(chair)->robot ? robotSeconds : kPatience, [this, step = m_step, action] {
        if (step == m_step)
            action();
    });
}

void BullDealer::awaitOpening()
{
    nextStep();
    m_opening = true;
    for (const int chair : playingChairs())
        actFor(chair, 2.5 + 0.3 * chair, [this, chair] { open(chair); });
}

void BullDealer::open(int chair)
{
    // The exchange comes last so that a refused call leaves the mark alone. It also makes a second
    // opening, by message or by timer, harmless.
    if (!m_opening || !m_seats[chair].plays || std::exchange(m_seats[chair].opened, true))
        return;
    announceOpen(chair);
    if (std::ranges::any_of(m_seats, [](const Seat& seat) { return seat.plays && !seat.opened; }))
        return;
    // If a player leaves during this second, finish has already run and changed the step, so the
    // round is not settled twice.
    table().after(1, [this, step = m_step] {
        if (step == m_step)
            finish(scores());
    });
}

void BullDealer::finish(const std::vector<int64_t>& scores)
{
    nextStep();
    m_running = m_opening = false;
    announceEnd(scores);
    for (const int chair : playingChairs())
        table().settle(*table().at(chair), scores[chair]);
    table().endRound();
}

bool BullDealer::beats(int chair, int other) const
{
    const auto rank = [this](int at) { return std::pair(bullOf(m_seats[at].hand), topCard(m_seats[at].hand)); };
    return rank(chair) > rank(other);
}

Bytes BullDealer::hands() const
{
    Bytes cards;
    // Empty chairs keep their five zero bytes, so a hand is found at five times its chair.
    for (const Seat& seat : m_seats)
        cards.append(Bytes::of(seat.hand));
    return cards;
}

std::vector<int> BullDealer::playingChairs() const
{
    std::vector<int> chairs;
    for (int chair = 0; chair < std::ssize(m_seats); ++chair) {
        if (m_seats[chair].plays)
            chairs.push_back(chair);
    }
    return chairs;
}

} // namespace standin::bull
